// The main window's color table on any bytes: read straight from the bytes into the table (its
// Latin-1 and UTF-16 keeping of descriptions, its capacity), it holds the entries that the color
// list reader hands a plain sink, code for code and description for description, up to its
// capacity; read again after a clear, it holds the same.
#include "fuzz_check.h"

#include "color_code.h"
#include "color_list.h"
#include "color_table.h"

#include <QStringList>

namespace {

struct Entries : ColorSink
{
    QStringList codes;
    QStringList descriptions;

    bool appendColor(QStringView code, QStringView description) override
    {
        codes << code.toString();
        descriptions << description.toString();
        return true;
    }
};

void requireSame(const ColorTable &table, const Entries &entries)
{
    const qsizetype expected = std::min<qsizetype>(entries.codes.size(), ColorTable::capacity);
    require(table.count() == expected, "the table holds every entry up to its capacity");
    for (int i = 0; i < table.count(); ++i) {
        require(table.code(i) == entries.codes[i], "the table keeps each code");
        require(table.rgb(i) == ColorCode::toRgb(entries.codes[i]), "the table's color is its code's");
        require(table.description(i) == entries.descriptions[i], "the table keeps each description");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    Entries entries;
    readColorList(QByteArrayView(bytes), entries);

    ColorTable table;
    const ColorListRead read = readColorList(QByteArrayView(bytes), table);
    require(read.colors == entries.codes.size(), "a full table still counts every color line");
    requireSame(table, entries);

    // Room made beforehand, as the window makes it for a file, changes nothing.
    table.clear();
    table.reserve(bytes.size() / 7, bytes.size());
    readColorList(QByteArrayView(bytes), table);
    requireSame(table, entries);
    return 0;
}
