// Color lists (.vtrl) and plain hex (.hex) as palettes: read as the list reader reads them,
// hex written a code a line.
#include "palette_lines.h"

#include "color_code.h"
#include "color_list.h"
#include "text_codec.h"
#include "text_lines.h"


namespace Palettes {

namespace {

struct Collect : ColorSink
{
    QList<Entry> entries;
    bool appendColor(QStringView code, QStringView description) override
    {
        entries.append({ColorCode::toRgb(code), description.toString()});
        return true;
    }
};

} // namespace

ListColors colorsOf(const QString &text)
{
    Collect collect;
    // A color line takes seven characters at the least, and lists hold little else.
    collect.entries.reserve(text.size() / 16);
    const ColorListRead read = ::readColorList(text, collect);
    return {collect.entries, read.columns};
}

QString titleOf(const QString &text)
{
    for (TextLines::Reader reader(text); !reader.atEnd();) {
        const QStringView line = reader.next().text;
        if (line == u"****")
            break;
        if (line.size() >= 6 && ColorCode::sixDigits(line.utf16()))
            continue;
        if (line.startsWith(u"col=", Qt::CaseInsensitive))
            continue;
        QStringView title = line.trimmed();
        while (title.startsWith(u'#'))
            title = title.sliced(1).trimmed();
        if (!title.isEmpty())
            return title.toString();
    }
    return QString();
}

Imported readColorList(const QByteArray &bytes)
{
    const ListColors colors = colorsOf(TextCodec::decodeText(bytes));
    Imported imported;
    imported.columns = colors.columns;
    for (const Entry &entry : colors.entries)
        imported.lines.append(colorLine(entry.color, entry.description));
    return imported;
}

QByteArray plainHex(const QList<Entry> &entries)
{
    QByteArray bytes;
    bytes.reserve(entries.size() * 7);
    for (const Entry &entry : entries)
        bytes += ColorCode::fromRgb(entry.color).toLatin1() + '\n';
    return bytes;
}

} // namespace Palettes
