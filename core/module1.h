#pragma once

#include <QString>

// The program's constants and the three color-code operations.
// A color code is six characters "rrggbb" of 0-9 and a-f (lower case only).
// A color value is red + 256 * green + 65536 * blue.
namespace Module1 {

inline const QString sDefCode = QStringLiteral("c0ffc0"); // the code the program starts with
inline const QString sExt = QStringLiteral(".vtrl");      // the extension of color list files
inline constexpr int nHexGap = 'a' - '9' - 1;             // from the digit after "9" to "a"

bool IsColorCode(const QString &text);

// n is 0 to 255; two lower-case hexadecimal digits, high digit first.
QString HexByte(int n);

// code must pass IsColorCode.
int CodeToColor(const QString &code);

} // namespace Module1
