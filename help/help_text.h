#pragma once

#include <QByteArray>
#include <QString>

// The built-in English help text, kept as two stored texts; lines end in a line feed alone.
namespace HelpText {

// The start of the text to the end of the fourth paragraph, ending in two line feeds.
QString firstPart();
// From the mixer paragraph to the end, with no line feed at its end.
QString secondPart();
// What the program does besides: the section the help window shows below the English text.
QString beyondTheBasics();

// The text of a local help file's bytes: decoded as UTF-8 or Latin-1, every line end (CR LF, CR,
// LF) a line feed.
QString localText(const QByteArray &bytes);

} // namespace HelpText

// The text the main window hands to the help window: the two stored texts joined.
QString helpText();
