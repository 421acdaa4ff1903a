#pragma once

#include <QByteArray>
#include <QString>

// The built-in help text, kept as two stored texts; lines end in a line feed alone.
namespace HelpText {

// The text as it stands, or in the language of the translation loaded.
enum Language { English, Translated };

// The start of the text to the end of the fourth paragraph, ending in two line feeds.
QString firstPart(Language language = English);
// From the mixer paragraph to the end, with no line feed at its end.
QString secondPart(Language language = English);
// What the program does besides: the section the help window shows below the text.
QString beyondTheBasics(Language language = English);
// The whole text with that section in the language loaded, or nothing where it would read as the
// English text does (no translation loaded, or English).
QString translated();

// The text of a local help file's bytes: decoded as UTF-8 or Latin-1, every line end (CR LF, CR,
// LF) a line feed.
QString localText(const QByteArray &bytes);

} // namespace HelpText

// The text the main window hands to the help window: the two stored texts joined.
QString helpText();
