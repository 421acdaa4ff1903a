#pragma once

#include <QByteArray>
#include <QtGlobal>

// A color list of the given number of color lines with descriptions, some of them non-ASCII and
// some codes in upper case, without column line or end line.
QByteArray colorListOf(int lines);

// A color list of at least the given size in bytes: comments and color lines in turn.
QByteArray colorListOfSize(qsizetype bytes);

// A stylesheet of about 100 bytes a color: custom properties, rules with hex, rgba() and hsl()
// values, comments; every color different.
QByteArray stylesheetOf(int colors);

// A stylesheet of custom properties in oklch(), about 40 bytes a color, every other one outside
// sRGB.
QByteArray oklchStylesheetOf(int colors);

// Design tokens of the given number of colors, about 40 bytes a token: groups of a hundred
// under a "$type", most values "#rrggbb", one in ten a color object, one in ten an alias, some
// described.
QByteArray tokensOf(int tokens);
