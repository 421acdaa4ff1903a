#pragma once

#include <QStringList>

#include <memory>

class QWidget;

// The least a start of the main window can be: the same kinds and number of controls at the same
// places, with the same texts and faces, and a grid that paints `colors` rectangles from a fixed
// table in the main window's default four columns. It reads no file and no setting.
std::unique_ptr<QWidget> bareMainWindow(const QStringList &files, int colors);
