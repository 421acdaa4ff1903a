/*
 * Keeps the last previewed code with its written form and description, so that a copy or a list
 * line carries those words only while its color is still that one.
 */
#include "previewed_color.h"

#include "color_code.h"
#include "color_formats.h"

std::optional<PreviewedColor::Pasted> PreviewedColor::pasted(const QString &text)
{
    // A plain code in either case is no paste: previewCode then keeps the written value its caller
    // passed.
    if (ColorCode::isColorCode(text.toLower()))
        return std::nullopt;
    const std::optional<ColorFormats::Pasted> color = ColorFormats::pastedColor(text);
    if (!color)
        return std::nullopt;
    return Pasted {ColorCode::fromRgb(color->color), text.trimmed(), ColorFormats::colorNotes(color->alpha, color->outside)};
}

void PreviewedColor::set(const QString &code, const QString &written, const QString &description)
{
    m_code = code;
    m_written = written;
    m_description = description;
}

QString PreviewedColor::clipOf(const QString &code, const Settings &settings) const
{
    const QString lower = code.toLower();
    if (!ColorCode::isColorCode(lower))
        return ColorFormats::clipText(code, settings.clipFormat());
    // Matches because previewCode stores the code in lower case; a code typed since then copies
    // without the old words.
    const bool previewed = lower == m_code;
    return CopyTemplates::clipOfColor(ColorCode::toRgb(lower), previewed ? m_description : QString(), previewed ? m_written : QString(),
                                      CopyTemplates::clipChoice(settings));
}

QString PreviewedColor::listLine(QRgb color) const
{
    const QString code = ColorCode::fromRgb(color);
    // m_code can hold an invalid text while the strip keeps its earlier color; the nearest CSS
    // name is then used.
    const QString written = m_code == code ? m_written : QString();
    return code + u' ' + (written.isEmpty() ? ColorFormats::nearestCssName(color) : written);
}
