/*
 * Builds the benchmark's input texts in memory: color lists, stylesheets and design tokens. Each
 * value is computed from the running number alone, so the same argument gives the same bytes in
 * every run. The two color list builders share one line writer; the others format each entry into
 * a fixed buffer and append it to a text reserved up front from an estimated size.
 */
#include "fixtures.h"

#include <cstdio>
#include <iterator>

namespace {

const char *const words[] = {"warm",     "grey",  "slate", "Grün",    "café au lait", "ocean",
                             "deep",     "naïve", "olive", "crème",   "night sky",    "tomato",
                             "lavender", "rose",  "sand",  "smørbrød", "moss",        "steel"};
constexpr int wordCount = int(std::size(words));

void appendColorLine(QByteArray &text, int n)
{
    // The multiplier is odd, so its products modulo 2^24 differ for all n below 2^24, scattered
    // instead of rising step by step.
    const unsigned value = (unsigned(n) * 2654435761u) & 0xFFFFFFu;
    // The extra bit keeps leading zeros: n = 0 gives 1000000 in hex, and cutting the first digit
    // leaves 000000.
    const QByteArray code = QByteArray::number(value | 0x1000000u, 16).mid(1);
    text += n % 7 == 0 ? code.toUpper() : code;
    text += ' ';
    text += words[n % wordCount];
    text += ' ';
    // The second word moves on once per 18 lines: n = 20 reads "slate grey 20".
    text += words[(n / wordCount) % wordCount];
    text += ' ';
    text += QByteArray::number(n);
    text += '\n';
}

} // namespace

QByteArray colorListOf(int lines)
{
    QByteArray text;
    text.reserve(qsizetype(lines) * 36);
    for (int n = 0; n < lines; ++n)
        appendColorLine(text, n);
    return text;
}

QByteArray stylesheetOf(int colors)
{
    QByteArray text = "/* A site's stylesheet */\n:root {\n";
    text.reserve(qsizetype(colors) * 104);
    char line[160];
    for (int n = 0; n < colors; ++n) {
        const unsigned v = (unsigned(n) * 2654435761u) & 0xFFFFFFu;
        const unsigned r = v >> 16, g = (v >> 8) & 0xff, b = v & 0xff;
        switch (n % 4) {
        case 0:
            std::snprintf(line, sizeof line, "  --color-%d: #%06x; /* %s */\n", n, v, words[n % wordCount]);
            break;
        case 1:
            std::snprintf(line, sizeof line, ".card-%d .title { color: #%06x; margin: 0 auto; padding: 4px 8px; }\n", n, v);
            break;
        case 2:
            std::snprintf(line, sizeof line, ".badge-%d:hover { background: rgba(%u, %u, %u, 0.5); border: 1px solid; }\n",
                          n, r, g, b);
            break;
        default:
            // The hsl() numbers are taken from the same bits and brought into range; they are no
            // conversion of v.
            std::snprintf(line, sizeof line, "$shade-%d: hsl(%u, %u%%, %u%%); // %s\n", n, v % 360, g % 101, b % 101,
                          words[n % wordCount]);
            break;
        }
        text += line;
    }
    return text + "}\n";
}

QByteArray colorListOfSize(qsizetype bytes)
{
    QByteArray text;
    text.reserve(bytes + 64);
    // Lines go in whole, so the result can pass the asked size by up to a comment and a color
    // line.
    for (int n = 0; text.size() < bytes; ++n) {
        if (n % 5 == 0)
            text += "a comment line about the colors below, with umlauts: äöü\n";
        appendColorLine(text, n);
    }
    return text;
}

QByteArray oklchStylesheetOf(int colors)
{
    QByteArray text = ":root {\n";
    text.reserve(qsizetype(colors) * 44);
    char line[96];
    for (int n = 0; n < colors; ++n) {
        // All 32 bits stay here, as the hue takes the upper 16: n = 1 gives lightness 49.50%,
        // chroma 0.3610 and hue 45.03.
        const unsigned v = unsigned(n) * 2654435761u;
        // Chroma 0.02 to 0.1 stays inside at these lightnesses; 0.3 and up is outside at every hue.
        const double chroma = n % 2 == 0 ? 0.02 + (v % 80) / 1000.0 : 0.3 + (v % 100) / 1000.0;
        std::snprintf(line, sizeof line, "  --c-%d: oklch(%.2f%% %.4f %.2f);\n", n, 40 + (v >> 8) % 40 + 0.5,
                      chroma, (v >> 16) % 36000 / 100.0);
        text += line;
    }
    text += "}\n";
    return text;
}

QByteArray tokensOf(int tokens)
{
    QByteArray text = "{\n";
    text.reserve(qsizetype(tokens) * 44);
    char token[160];
    for (int n = 0; n < tokens; ++n) {
        // A group opens with its "$type", so each token can start with a comma and none trails. At
        // n = 100 the text closes g0 and opens g1.
        if (n % 100 == 0)
            text += (n == 0 ? "" : "\n},\n") + QByteArray("\"g") + QByteArray::number(n / 100) + "\": {\"$type\": \"color\"";
        const unsigned v = (unsigned(n) * 2654435761u) & 0xFFFFFFu;
        // The alias at 7 names the token just before it, which is in the same group and holds a
        // plain hex value: c107 points to {g1.c106}.
        if (n % 10 == 3)
            std::snprintf(token, sizeof token, ",\n\"c%d\": {\"$value\": {\"colorSpace\": \"srgb\", \"components\": [%.3f, %.3f, %.3f]}}", n,
                          (v >> 16) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0);
        else if (n % 10 == 7)
            std::snprintf(token, sizeof token, ",\n\"c%d\": {\"$value\": \"{g%d.c%d}\"}", n, n / 100, n - 1);
        else if (n % 50 == 1)
            std::snprintf(token, sizeof token, ",\n\"c%d\": {\"$value\": \"#%06x\", \"$description\": \"Colour %d\"}", n, v, n);
        else
            std::snprintf(token, sizeof token, ",\n\"c%d\": {\"$value\": \"#%06x\"}", n, v);
        text += token;
    }
    text += "\n}\n}\n";
    return text;
}
