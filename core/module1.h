#pragma once

#include <QString>

// The program-wide settings and the three color-code operations.
// A color code is six characters "rrggbb" of 0-9 and a-f (lower case only).
// A color value is red + 256 * green + 65536 * blue.
namespace Module1 {

inline QString sMixCode;   // handed to and from the mixer
inline QString sDefCode;   // "c0ffc0" once the main window has started
inline QString sExt;       // ".vtrl" once the main window has started
inline QString sFile;      // the current color list file, without extension
inline int nHexGap = 0;    // 39 once the main window has started

// Assigns sDefCode, nHexGap and sExt, in this order.
void assignSettings();

// Puts every setting back to its value before start-up (for a fresh main window in tests).
void resetSettings();

bool IsColorCode(const QString &text);

// n is 0 to 255; two lower-case hexadecimal digits, high digit first.
QString HexByte(int n);

// code must pass IsColorCode.
int CodeToColor(const QString &code);

} // namespace Module1
