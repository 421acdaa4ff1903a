// Any bytes as a color list, written in each exchanged palette format and read back: the same
// codes (as many as the format holds), Photoshop swatches and Krita palettes the same names
// too; and the code
// exports well formed: Android's resources parse, with names of its rules, each once.
#include "round_trip_check.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <tuple>

namespace {

// rows() drops the comment lines and puts the code at the front of each row, codes() then cuts the
// row to 6 characters: "ff0000|red" becomes "ff0000".
QStringList codesOf(const Palettes::Imported &imported)
{
    return codes(rows(imported));
}

} // namespace

// Works in three stages on one list: formats that have a reader are written and read back, the
// Android XML is parsed, and four code exports are matched line by line against a pattern.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Palettes::ListColors list = listOf(data, size);
    if (list.entries.isEmpty())
        return 0;
    using Palettes::Format;
    const QStringList expected = rows(list.entries, Ends::Kept);
    const Palettes::Imported aco = Palettes::readAco(Palettes::write(Format::Aco, list.entries, QString(), std::nullopt));
    // first() must not be asked for more rows than there are, hence the minimum: 3 colors compare
    // 3 rows, 70000 colors the leading 65535, as the swatch file counts its colors in 16 bits.
    require(rows(aco) == expected.first(std::min<qsizetype>(expected.size(), 65535)), "Photoshop swatches keep codes and names");
    const Palettes::Imported krita = Palettes::readKrita(Palettes::write(Format::Krita, list.entries, QStringLiteral("list"), list.columns));
    QStringList inXml = expected;
    // standIns() leaves U+FFFE and U+FFFF alone, being neither control characters nor surrogates,
    // but XML 1.0 does not allow them. The change is made in a copy, as expected is used again
    // below.
    for (QString &row : inXml)
        row.replace(QChar(0xfffe), QChar::ReplacementCharacter).replace(QChar(0xffff), QChar::ReplacementCharacter);
    require(rows(krita) == inXml, "a Krita palette keeps codes and names (XML's two noncharacters as stand-ins)");
    // A list that names no column count comes back with 16, not with none.
    require(krita.columns == list.columns.value_or(16), "a Krita palette keeps the column count");
    for (const Format format : {Format::Act, Format::Jasc, Format::PaintNet, Format::Sketch, Format::Procreate}) {
        const QByteArray bytes = Palettes::write(format, list.entries, QString(), std::nullopt);
        const Palettes::Imported back = format == Format::Act        ? Palettes::readAct(bytes)
                                        : format == Format::Jasc     ? Palettes::readPal(bytes)
                                        : format == Format::PaintNet ? Palettes::readPaintNet(bytes)
                                        : format == Format::Sketch   ? Palettes::readSketch(bytes)
                                                                     : Palettes::readProcreate(bytes);
        // Without a limit value_or() falls back to the list's own size, so 3 colors give 3. held
        // cannot exceed expected.size(), which first(held) relies on.
        const qsizetype held = std::min(expected.size(), Palettes::mostColors(format).value_or(expected.size()));
        QStringList codesBack = codesOf(back);
        if (format == Format::Procreate)
            require(codesBack.size() <= expected.size(), "Procreate swatches keep no more than they were given");
        // A color table is black past its colors; a fully transparent color is left out of those
        // that keep alpha, as by every reader.
        if (format == Format::Act)
            codesBack = codesBack.first(held);
        if (format == Format::Act || format == Format::Jasc)
            require(codesBack == codes(expected).first(held), "an exchanged palette keeps the codes");
        else if (format != Format::Procreate)
            require(codesBack.size() <= held, "an exchanged palette keeps no more than it holds");
    }
    QXmlStreamReader xml(Palettes::write(Format::Android, list.entries, QString(), std::nullopt));
    static const QRegularExpression resourceName(QStringLiteral("^[a-z][a-z0-9_]*$"));
    QSet<QString> names;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"resources")
            continue;
        // A missing attribute gives an empty string, which the pattern refuses because it wants at
        // least one letter.
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        require(resourceName.match(name).hasMatch() && !names.contains(name), "an Android name of its rules, once");
        names.insert(name);
        // Moves past the element's end. Without it the next readNextStartElement() would meet the
        // end tag, return false and stop the loop after one color.
        xml.skipCurrentElement();
    }
    // Each name was new when inserted, so the size of the set is the number of elements read.
    require(!xml.hasError() && names.size() == list.entries.size(), "Android's resources parse, a color each");
    // The other code: each color a declaration of its language's shape, each name once.
    static const QRegularExpression scss(QStringLiteral("^\\$([^\\s:$\"]+): (#[0-9a-f]{6}|rgba\\([0-9, .e-]+\\));( // [^\\n]*)?$"));
    static const QRegularExpression less(QStringLiteral("^@([a-z][a-z0-9-]*): (#[0-9a-f]{6}|rgba\\([0-9, .e-]+\\));( // [^\\n]*)?$"));
    static const QRegularExpression swift(QStringLiteral("^    static let ([a-z][a-zA-Z0-9]*) = Color\\(red: [0-9.e-]+, green: [0-9.e-]+, blue: [0-9.e-]+(, opacity: [0-9.e-]+)?\\)$"));
    static const QRegularExpression dart(QStringLiteral("^  static const Color ([a-z][a-zA-Z0-9]*) = Color\\(0x[0-9A-F]{8}\\);$"));
    for (const auto &[format, declaration, start] : {std::tuple {Format::Scss, &scss, u'$'}, std::tuple {Format::Less, &less, u'@'},
                                                     std::tuple {Format::Swift, &swift, u's'}, std::tuple {Format::Flutter, &dart, u's'}}) {
        QSet<QString> declared;
        for (const QString &line : QString::fromUtf8(Palettes::write(format, list.entries, QStringLiteral("list"), std::nullopt)).split(u'\n')) {
            const QString trimmed = line.trimmed();
            // Both Swift and Dart declarations begin with "static ", so the letter s alone would
            // also let in a line starting with "struct". "$palette: (" begins like a SCSS variable
            // but has no color value and would fail the pattern.
            if (!trimmed.startsWith(start) || (start == u's' && !trimmed.startsWith(QStringLiteral("static "))) || line == u"$palette: (")
                continue;
            // The untrimmed line is matched, because the Swift and Dart patterns include the
            // indentation of four and two spaces.
            const QRegularExpressionMatch match = declaration->match(line);
            require(match.hasMatch() && !declared.contains(match.captured(1)), "a declaration of the language's shape, a name once");
            declared.insert(match.captured(1));
        }
        require(declared.size() == list.entries.size(), "a declaration a color");
    }
    return 0;
}
