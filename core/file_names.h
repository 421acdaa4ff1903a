#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes. A name is held as text in which every byte that is not part of valid
// UTF-8 stands as a lone surrogate U+DC80 to U+DCFF, so that it goes back to its own bytes.
namespace FileNames {

QString fromBytes(const QByteArray &name);
QByteArray toBytes(const QString &name);

// The name as the user sees it: each byte that is not UTF-8 shows as U+FFFD.
QString shown(const QString &name);

} // namespace FileNames
