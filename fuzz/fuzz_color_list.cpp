// The color list reader on any bytes: every entry is a color code, the column count is one the
// scroll bar takes, there are no more entries than lines, and a sink that takes fewer entries
// stops the reading at the same place. Read from the bytes it gives what it gives read from the
// decoded text, and so does the GIMP palette written as a list is read.
#include "fuzz_check.h"

#include "color_code.h"
#include "text_codec.h"
#include "color_list.h"
#include "palette_formats.h"

#include <QStringList>

namespace {

struct Entries : ColorSink
{
    qsizetype limit = -1;
    QStringList codes;
    QStringList descriptions;

    bool appendColor(QStringView code, QStringView description) override
    {
        codes << code.toString();
        descriptions << description.toString();
        return limit < 0 || codes.size() < limit;
    }
};

// Counted here on its own: CR LF, CR and LF each end a line; a last line needs no end.
qsizetype lineCount(const QString &text)
{
    qsizetype lines = 0;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (text[i] == u'\r' || text[i] == u'\n') {
            ++lines;
            open = false;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString text = TextCodec::decodeText(bytes);
    Entries all;
    const ColorListRead read = readColorList(text, all);

    require(!read.columns || (*read.columns >= 1 && *read.columns <= 32), "the column count is 1 to 32 or none");
    require(read.lines <= lineCount(text), "no more lines read than the text has");
    require(all.codes.size() <= read.lines, "no more entries than lines");
    require(read.colors == all.codes.size(), "a sink that takes everything gets every color line");
    for (qsizetype i = 0; i < all.codes.size(); ++i) {
        require(ColorCode::isColorCode(all.codes[i]), "every entry is a color code");
        const QString &description = all.descriptions[i];
        require(!description.contains(u'\r') && !description.contains(u'\n'), "a description is one line");
        require(!description.startsWith(u' ') && !description.endsWith(u' '), "a description is trimmed");
    }

    Entries first;
    first.limit = 2;
    const ColorListRead counted = readColorList(text, first);
    require(first.codes == all.codes.first(std::min<qsizetype>(2, all.codes.size())),
            "a sink that is full stops the reading after the same entries");
    require(counted.colors == read.colors, "the color lines a full sink did not take are counted");

    Entries fromBytes;
    const ColorListRead readBytes = readColorList(QByteArrayView(bytes), fromBytes);
    require(fromBytes.codes == all.codes && fromBytes.descriptions == all.descriptions, "the bytes give the same entries");
    require(readBytes.columns == read.columns && readBytes.lines == read.lines && readBytes.colors == read.colors,
            "the bytes give the same lines and columns");

    const Palettes::ListColors colors = Palettes::colorsOf(text);
    const QByteArray palette = colors.entries.isEmpty()
                                 ? QByteArray()
                                 : Palettes::write(Palettes::Format::Gpl, colors.entries, QStringLiteral("list"), colors.columns);
    require(Palettes::gimpPaletteOfList(bytes, QStringLiteral("list")) == palette, "the same GIMP palette");
    return 0;
}
