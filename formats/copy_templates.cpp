/*
 * Writes a color as text by a pattern, checks a pattern for fields it cannot fill, and picks the
 * form in which a color is copied. One walk over the pattern serves both filling and checking, so
 * the two agree on what counts as a field. Both ask the same lookup for a field's text, and its
 * empty result is what marks a field as unknown. For copying, the settings are first gathered into
 * a choice, which is then applied to a color without reading the settings again.
 */
#include "copy_templates.h"

#include "color_code.h"
#include "color_formats.h"
#include "palette_formats.h"

#include <QCoreApplication>

namespace CopyTemplates {

namespace {

// A name made of the description as the code exports make names; "color" where it gives none.
QString nameOf(const QString &description, QRgb color, Palettes::NameCase nameCase)
{
    // The written value is split off first, so that only the description's words go into the name.
    const QString words = Palettes::asciiName(WrittenValue::split(description, color).name);
    return words.isEmpty() ? QStringLiteral("color") : Palettes::codeName(words, nameCase);
}

// No value means the field is unknown; an empty text is a known field with nothing to show, as
// {description} gives for an empty description. Names match in their exact case, which keeps "hex"
// and "HEX" apart.
std::optional<QString> value(QStringView field, QRgb color, const QString &description)
{
    using ColorFormats::Format;
    const auto number = [](int n) { return QString::number(n); };
    if (field == u"hex")
        return ColorCode::fromRgb(color);
    if (field == u"HEX")
        return ColorCode::fromRgb(color).toUpper();
    if (field == u"r")
        return number(qRed(color));
    if (field == u"g")
        return number(qGreen(color));
    if (field == u"b")
        return number(qBlue(color));
    if (field == u"h")
        return number(ColorFormats::hslOf(color).hue);
    if (field == u"s")
        return number(ColorFormats::hslOf(color).saturation);
    if (field == u"l")
        return number(ColorFormats::hslOf(color).lightness);
    const std::pair<const char16_t *, Format> forms[] = {{u"rgb", Format::Rgb},     {u"hsl", Format::Hsl}, {u"oklch", Format::Oklch},
                                                         {u"oklab", Format::Oklab}, {u"lab", Format::Lab}, {u"lch", Format::Lch},
                                                         {u"hwb", Format::Hwb},     {u"p3", Format::DisplayP3}};
    for (const auto &[word, format] : forms) {
        if (field == word)
            return ColorFormats::formatted(color, format);
    }
    if (field == u"name")
        return nameOf(description, color, Palettes::NameCase::Kebab);
    if (field == u"snake_name")
        return nameOf(description, color, Palettes::NameCase::Snake);
    if (field == u"camelName")
        return nameOf(description, color, Palettes::NameCase::Camel);
    if (field == u"description")
        return description;
    return std::nullopt;
}

// Walks a pattern: each piece of text as it stands, each field through the callback.
template<typename Text, typename Field>
void walk(const QString &pattern, Text text, Field field)
{
    qsizetype k = 0;
    while (k < pattern.size()) {
        const QChar c = pattern[k];
        // Doubled braces are tested before a field is opened: "{{{r}}}" gives the text "{", the
        // field "r" and the text "}".
        if ((c == u'{' || c == u'}') && k + 1 < pattern.size() && pattern[k + 1] == c) {
            text(QString(c));
            k += 2;
            continue;
        }
        // A single "}" outside a field lands here too and is plain text.
        if (c != u'{') {
            text(QString(c));
            ++k;
            continue;
        }
        const qsizetype end = pattern.indexOf(u'}', k + 1);
        if (end < 0) {
            // The rest of the pattern is handed over from its brace on; it holds no "}", by which
            // unknownField tells it from a closed field.
            field(QStringView(), pattern.sliced(k));
            return;
        }
        field(QStringView(pattern).sliced(k + 1, end - k - 1), pattern.sliced(k, end - k + 1));
        k = end + 1;
    }
}

} // namespace

// Kept in step with value() by hand: unknownField and filled ask value(), not this list.
QStringList fields()
{
    return {QStringLiteral("{hex}"), QStringLiteral("{HEX}"), QStringLiteral("{r}"), QStringLiteral("{g}"), QStringLiteral("{b}"),
            QStringLiteral("{h}"), QStringLiteral("{s}"), QStringLiteral("{l}"), QStringLiteral("{rgb}"), QStringLiteral("{hsl}"),
            QStringLiteral("{oklch}"), QStringLiteral("{oklab}"), QStringLiteral("{lab}"), QStringLiteral("{lch}"), QStringLiteral("{hwb}"),
            QStringLiteral("{p3}"), QStringLiteral("{name}"), QStringLiteral("{snake_name}"), QStringLiteral("{camelName}"),
            QStringLiteral("{description}")};
}

std::optional<QString> unknownField(const QString &pattern)
{
    std::optional<QString> unknown;
    walk(pattern, [](const QString &) {}, [&](QStringView field, const QString &written) {
        // Whether a field is known depends on its name alone, so any color and an empty
        // description will do here.
        if (!unknown && (written.size() < 2 || !written.endsWith(u'}') || !value(field, 0xff000000, QString())))
            unknown = written.endsWith(u'}') ? field.toString() : QString();
    });
    return unknown;
}

QString filled(const QString &pattern, QRgb color, const QString &description)
{
    QString out;
    walk(pattern, [&](const QString &text) { out += text; }, [&](QStringView field, const QString &written) {
        // The inserted text is not walked again, so braces in a description stay as they are.
        out += value(field, color, description).value_or(written);
    });
    return out;
}

ClipChoice clipChoice(const Settings &settings)
{
    // The values go in by position, in the order of ClipChoice's members.
    return {settings.clipFormat(), copyFormatNamed(settings.copyFormats(), settings.clipCopyFormat()), settings.preferWritten()};
}

QString clipOfColor(QRgb color, const QString &description, const QString &written, const ClipChoice &choice)
{
    // The value as written wins even over the user's own format; a color without one falls through
    // to the formats below.
    if (choice.preferWritten && !written.isEmpty())
        return written;
    if (choice.own)
        return filled(choice.own->pattern, color, description);
    return ColorFormats::formatted(color, choice.format);
}

QList<Template> codeForms()
{
    // The "#" and "$" before a brace are plain text. The fixed FF is the opaque alpha: 1a2b3c
    // gives Color(0xFF1A2B3C).
    return {{QCoreApplication::translate("CopyTemplates", "SCSS variable"), QStringLiteral("${name}: #{hex};")},
            {QCoreApplication::translate("CopyTemplates", "Flutter color"), QStringLiteral("Color(0xFF{HEX})")},
            {QCoreApplication::translate("CopyTemplates", "Android color"), QStringLiteral("<color name=\"{snake_name}\">#FF{HEX}</color>")}};
}

} // namespace CopyTemplates
