/*
 * Feeds palette files, stylesheets, pictures and archives to the readers, and entries to the
 * writers, and compares whole results as text or bytes. A reader turns bytes into an Imported with
 * lines, a refusal and what was left out; write() turns entries into the bytes of a Format, and
 * many tests send its output back through the matching reader. listed() condenses an import into
 * color list text, so that colors, names, notes and order are checked in one string. Input is
 * built byte by byte where the layout matters, encoded by QImage for pictures, or taken from
 * fixtures and optional npm packages. The tests share no changing state and can run in any order.
 */
#include "color_code.h"
#include "color_spaces.h"
#include "css_color.h"
#include "written_value.h"
#include "palette_files.h"
#include "palette_formats.h"
#include "text_codec.h"
#include "zip_archive.h"
#include "copy_templates.h"

#include "color_formats.h"
#include "color_list.h"
#include "file_fixture.h"
#include "file_services.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QBuffer>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <cstring>

using namespace Palettes;

namespace {

// JSON written with single quotes, which C++ strings need not escape.
QByteArray json(const char *text)
{
    // Each single quote becomes a double one, so the text can't contain an apostrophe of its own.
    // {'a': 1} becomes {"a": 1}; backslash escapes are left for the JSON reader.
    return QByteArray(text).replace('\'', '"');
}


// Texts separated by "|".
QStringList split(const char *texts)
{
    // Decoded as UTF-8 so that names like "grün" can be written plainly. Empty parts are kept, so
    // positions still match the list compared with.
    return QString::fromUtf8(texts).split(u'|');
}

// CRC-32 as PNG chunks carry it.
quint32 crc32(const QByteArray &bytes)
{
    // Starts with all bits set and ends inverted, as CRC-32 is defined; leaving out either step
    // gives another sum.
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // Works from the lowest bit up: the register moves right by one and takes in the
        // polynomial when the bit that fell out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    // pictureRefused_data() needs a correct sum: a decoder could reject a chunk for a wrong one,
    // and the test would then not reach the check of the picture's size.
    return ~crc;
}

// What a color list holding the import shows, without the comment naming its source.
QString listed(const Imported &imported)
{
    // The first line of the text is the comment with the source's name, so the "x" given here is
    // dropped with it. An import without lines gives an empty string.
    return colorListText(imported, QStringLiteral("x")).section(u'\n', 1);
}

// The custom properties of a stylesheet whose names begin with prefix, "name value" each in
// order; a hex value as its code (#000 is the code 000000, no written value).
QStringList declarations(const QByteArray &css, QStringView prefix)
{
    // Works line by line, so it finds a property where its declaration begins a line, as in the
    // theme files and exports read here.
    QStringList found;
    for (const QByteArray &line : css.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        // The prefix is tested after trimming, so the indentation of a block doesn't matter;
        // selectors, at-rules and closing braces have no such beginning and drop out.
        if (!text.startsWith(prefix) || !text.contains(u':'))
            continue;
        QString value = text.section(u':', 1).section(u';', 0, 0).trimmed();
        // Hex values are brought to one spelling so that #fff and #ffffff compare equal. One with
        // alpha digits stays as written, since the six-digit code could not hold its alpha.
        if (const std::optional<CssColor::Color> hex = value.startsWith(u'#') ? CssColor::color(value) : std::nullopt; hex && !hex->alphaGiven)
            value = ColorCode::fromRgb(hex->rgb);
        found << text.section(u':', 0, 0) + u' ' + value;
    }
    return found;
}

// An import written as a Tailwind theme, as the command line's --export tailwind writes it.
QByteArray asTailwind(const Imported &imported)
{
    // Goes by way of color list text, not straight from the import, so names, written values and
    // notes must survive being a list as well.
    return write(Format::Tailwind, colorsOf(colorListText(imported, QStringLiteral("x"))).entries, QString(), std::nullopt);
}

// Reads back a color list text as the program reads lists.
struct Collector : ColorSink
{
    // One "code|description" string per color; the bar keeps an empty description visible, as in
    // "000000|".
    QStringList rows;
    bool appendColor(QStringView code, QStringView description) override
    {
        rows << code.toString() + u'|' + description.toString();
        return true;
    }
};

QStringList readBack(const QString &text)
{
    // The leading :: picks the function that fills a ColorSink; the one used at the end of
    // roundTrips() takes bytes and returns an Imported.
    Collector collector;
    ::readColorList(text, collector);
    return collector.rows;
}

// An Adobe Swatch Exchange file put together by hand, block by block.
class AseBytes
{
public:
    // The block count is whatever the caller says and is not compared with the blocks added later,
    // so that a test can write a file whose count is false.
    explicit AseBytes(quint32 blocks, quint16 version = 1)
    {
        m_bytes = "ASEF";
        u16(version);
        u16(0);
        u32(blocks);
    }
    // Blocks are appended in call order and each call returns the object, so a whole file reads as
    // one chain ending in bytes().
    AseBytes &group(const QString &name) { return block(0xC001, nameBytes(name)); }
    AseBytes &groupEnd() { return block(0xC002, {}); }
    // The body is the name, four letters of color model, the values as big-endian floats and a
    // closing 16-bit field. Model names of three letters need a trailing blank, as in "RGB ".
    AseBytes &color(const QString &name, const char model[5], const QList<float> &values)
    {
        QByteArray body = nameBytes(name) + QByteArray(model, 4);
        for (const float value : values) {
            quint32 bits;
            // Copies the float's bits unchanged into an integer, which can then be put in
            // big-endian order; a cast would convert the number instead.
            std::memcpy(&bits, &value, 4);
            body += be32(bits);
        }
        body += be16(2);
        return block(0x0001, body);
    }
    // Appends bytes as they are, without adding a type or a length, so that broken blocks can be
    // written.
    AseBytes &raw(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

    // The two byte helpers are public and static because the swatch and broken-file tests build
    // other layouts with them too.
    static QByteArray be16(quint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        return QByteArray(b, 2);
    }
    static QByteArray be32(quint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        return QByteArray(b, 4);
    }

private:
    // The length in front counts UTF-16 units including the closing zero. "Red" is stored as 4,
    // three units and 0, ten bytes in all.
    static QByteArray nameBytes(const QString &name)
    {
        QByteArray bytes = be16(quint16(name.size() + 1));
        for (const QChar c : name)
            bytes += be16(c.unicode());
        return bytes + be16(0);
    }
    // The 32-bit length covers the body alone, without the six bytes of type and length before it.
    AseBytes &block(quint16 type, const QByteArray &body)
    {
        u16(type);
        u32(quint32(body.size()));
        m_bytes += body;
        return *this;
    }
    void u16(quint16 v) { m_bytes += be16(v); }
    void u32(quint32 v) { m_bytes += be32(v); }

    QByteArray m_bytes;
};

} // namespace

class TestPaletteFormats : public QObject
{
    Q_OBJECT

private slots:
    // One palette with good rows, a repeated one, a nameless one and three bad ones, with CR LF
    // line breaks.
    void gimpPalette()
    {
        const Imported imported = readGpl("GIMP Palette\r\n"
                                          "Name: Brand colors\r\n"
                                          "Columns: 3\r\n"
                                          "# made by hand\r\n"
                                          "255   0   0\tRed\r\n"
                                          "  0 128   0 Green\r\n"
                                          "  0 128   0 Green\r\n"
                                          "  0   0 255\r\n"
                                          "not a row\r\n"
                                          "300   0   0 too bright\r\n"
                                          " 12  34\r\n");
        // Bad rows don't refuse the palette; they are reported by line in leftOut.
        QVERIFY(imported.refusal.isEmpty());
        QCOMPARE(imported.columns, std::optional<int>(3));
        // The name line comes back as a comment, while the palette's own comment is dropped. The
        // repeated green stays twice, and the row without a name ends after its code.
        QCOMPARE(listed(imported), QStringLiteral("Col=3\n# Name: Brand colors\nff0000 Red\n008000 Green\n008000 Green\n0000ff\n"));
        QCOMPARE(imported.leftOut, QList<int>({9, 10, 11}));
    }

    // Rows as GIMP reads them: each number from its leading digits, as atoi reads it; a row without
    // three numbers 0-255 is left out and its line told.
    void gimpPaletteRows_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("line"); // "" when left out
        QTest::newRow("plain") << QByteArray("1 2 3 name") << "010203 name";
        // Blanks and tabs before a number and a plus sign are accepted.
        QTest::newRow("tabs, sign") << QByteArray("\t+1\t2\t3\tname") << "010203 name";
        // The first number ends at the point and the rest of the word is skipped, so the row is 1,
        // 2, 3 and not 1, 5, 2.
        QTest::newRow("a fraction") << QByteArray("1.5 2 3") << "010203";
        // The letters stuck to the third number are skipped with it, so this color gets no name.
        QTest::newRow("a name stuck to a number") << QByteArray("1 2 3name") << "010203";
        QTest::newRow("hex is its leading 0") << QByteArray("0x10 0 0 x") << "000000 x";
        // A leading zero does not mean octal: 0255 is 255.
        QTest::newRow("leading zeros") << QByteArray("0255 0 0") << "ff0000";
        // Reads as 0, which is in range; the sign alone doesn't rule the row out.
        QTest::newRow("minus zero") << QByteArray("-0 0 0") << "000000";
        QTest::newRow("256") << QByteArray("256 0 0") << "";
        // Must be left out as too large. A number that wrapped round on overflow could land
        // between 0 and 255 by chance.
        QTest::newRow("a very long number") << QByteArray("99999999999999999999 0 0") << "";
        QTest::newRow("negative") << QByteArray("-1 0 0") << "";
        QTest::newRow("two numbers") << QByteArray("1 2") << "";
        QTest::newRow("a word") << QByteArray("red 0 0") << "";
        // The bytes are a full-width digit one, which Unicode counts as a digit; only ASCII digits
        // make a number here.
        QTest::newRow("full-width digits") << QByteArray("\xef\xbc\x91 2 3") << "";
        // Rows of sixteen bytes and more, where the numbers are read sixteen bytes at a time.
        QTest::newRow("as GIMP writes it") << QByteArray("  7  42 255\tSky blue") << "072aff Sky blue";
        // The fixed-width layout needs the range check as well: 256 fits its three places but is
        // no component.
        QTest::newRow("as GIMP writes it, 256") << QByteArray("256   0   0\tToo red") << "";
        // The numbers are the first three words, 0, 1 and 0. What follows them is the name, digits
        // or not.
        QTest::newRow("in GIMP's places, not its numbers") << QByteArray("0 1 0 2 0 3 name") << "000100 2 0 3 name";
        QTest::newRow("plain, long") << QByteArray("12 0 255  a long name") << "0c00ff a long name";
        // The third number is four characters long, so it doesn't fit a three-digit place, yet it
        // reads as 3.
        QTest::newRow("plain, four digits") << QByteArray("1 2 0003 sixteen+") << "010203 sixteen+";
    }

    void gimpPaletteRows()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, line);
        const Imported imported = readGpl("GIMP Palette\n#\n" + row + "\n");
        QCOMPARE(listed(imported), line.isEmpty() ? QString() : line + u'\n');
        QCOMPARE(imported.leftOut, line.isEmpty() ? QList<int>{3} : QList<int>{});
    }

    // Counts from 1 to 32 are taken. Anything else counts as not said, which is not the same as
    // refusing the file.
    void gimpPaletteColumns_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("columns"); // 0: none
        QTest::newRow("1") << QByteArray("Columns: 1") << 1;
        QTest::newRow("32") << QByteArray("Columns: 32") << 32;
        QTest::newRow("0") << QByteArray("Columns: 0") << 0;
        QTest::newRow("33") << QByteArray("Columns: 33") << 0;
        QTest::newRow("absent") << QByteArray() << 0;
    }

    void gimpPaletteColumns()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, columns);
        // With no "Columns" row the second line is empty, which must not disturb the color after
        // it.
        const Imported imported = readGpl("GIMP Palette\n" + line + "\n1 2 3 x\n");
        QCOMPARE(imported.columns, columns ? std::optional<int>(columns) : std::nullopt);
    }

    // The header line is required, even for a file whose rows would read well; an empty file lacks
    // it too.
    void gimpPaletteNeedsItsHeader()
    {
        QVERIFY(!readGpl("Name: x\n255 0 0 red\n").refusal.isEmpty());
        QVERIFY(!readGpl("").refusal.isEmpty());
        // 100 000 bad lines: refused row by row, quickly, nothing taken.
        const Imported bad = readGpl("GIMP Palette\n" + QByteArray("12 x 3 bad\n").repeated(100000));
        // The header is there, so the file counts as a palette; that none of its rows can be read
        // is no reason to refuse it.
        QVERIFY(bad.refusal.isEmpty());
        QCOMPARE(bad.lines.size(), 0);
    }

    // A picture's dominant colors, the largest share first, each with its share; the same
    // picture gives the same colors each time; transparent pixels do not count.
    void picture_data()
    {
        // The name is passed to the reader and comes back in each description, so the expected
        // lines contain it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lines");
        // Red and blue squares of 100 x 100 over a green band of 200 x 60.
        QImage blocks(200, 160, QImage::Format_RGB32);
        // Green fills the picture first and the two squares are painted over its upper 100 rows.
        // Of 32000 pixels, 12000 stay green (37.5 %, shown as 38) and each square has 10000 (31.25
        // %, shown as 31).
        blocks.fill(QColor(0x00, 0xa0, 0x00));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                blocks.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        // Encodes into memory; a quality of -1 leaves the choice to the format's writer.
        const auto encoded = [&](const QImage &image, const char *format, int quality = -1) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format, quality);
            return bytes;
        };
        // arg() replaces every %1 in the text, so the name is put into all three lines at once.
        const QString shares = QStringLiteral("00a000 from %1, 38 %\nff0000 from %1, 31 %\n0000ff from %1, 31 %\n");
        QTest::newRow("png") << "blocks.png" << encoded(blocks, "PNG") << shares.arg(QStringLiteral("blocks.png"));
        QTest::newRow("bmp") << "blocks.bmp" << encoded(blocks, "BMP") << shares.arg(QStringLiteral("blocks.bmp"));
        // Quality 100 asks for lossless WebP. Lossy coding would change colors along the edges,
        // and the shares below would no longer be certain.
        QTest::newRow("webp, lossless") << "blocks.webp" << encoded(blocks, "WEBP", 100) << shares.arg(QStringLiteral("blocks.webp"));
        // Taken from a file because Qt reads GIF but does not write it.
        QFile gif(QStringLiteral(VANTREL_FIXTURES "/blocks.gif"));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QTest::newRow("gif") << "blocks.gif" << gif.readAll() << shares.arg(QStringLiteral("blocks.gif"));
        // Clearing the lower 60 rows leaves the two squares of 10000 pixels. The shares are of the
        // visible pixels, so each is 50 % and not 31 %.
        QImage half = blocks.convertToFormat(QImage::Format_ARGB32);
        for (int y = 100; y < 160; ++y)
            for (int x = 0; x < 200; ++x)
                half.setPixel(x, y, qRgba(0, 0, 0, 0));
        QTest::newRow("transparent pixels") << "half.png" << encoded(half, "PNG")
                                            << QStringLiteral("ff0000 from half.png, 50 %\n0000ff from half.png, 50 %\n");
        // A picture without a visible pixel is no error: the refusal stays empty and there are no
        // lines.
        QImage clear(8, 8, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QTest::newRow("nothing shows") << "clear.png" << encoded(clear, "PNG") << QString();
    }

    void picture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lines);
        // The picture reader is handed in as a function, which lets a program without one use the
        // same read().
        const Imported imported = read(name, bytes, &readPicture);
        QVERIFY(imported.refusal.isEmpty());
        QCOMPARE(listed(imported), lines);
        // Where no picture reader is linked (the command line's own program), a picture is refused.
        QVERIFY(read(name, bytes).lines.isEmpty());
        QVERIFY(!read(name, bytes).refusal.isEmpty());
    }

    // A file's name goes into each description: a line break or an escape in it does not.
    void pictureNamedOddly()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "PNG"));
        // The line break turns into a blank, since a real one would split the row of the list in
        // two; the escape character becomes U+FFFD.
        QCOMPARE(listed(readPicture(png, QStringLiteral("two\nlines\x1b.png"))),
                 QStringLiteral("ff0000 from two lines\ufffd.png, 100 %\n"));
    }

    // A photograph-like picture: 16 colors, the same each time, its largest share first.
    void pictureOfManyColors()
    {
        // Red, green and blue run separately across the picture, giving far more colors than a
        // palette should hold.
        QImage image(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, (x + y) % 256));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPEG", 85));
        const Imported first = readPicture(jpeg, QStringLiteral("photo.jpg"));
        // Sixteen is the most the reader returns for this picture, however many colors it has.
        QCOMPARE(first.lines.size(), 16);
        // Reading the same bytes a second time must give the same text, so the choice of colors
        // can't depend on chance.
        QCOMPARE(listed(readPicture(jpeg, QStringLiteral("photo.jpg"))), listed(first));
        // Above any percentage, so the first share always passes.
        int previous = 101;
        for (const Line &line : first.lines) {
            // A description looks like "from photo.jpg, 12 %". The part after the comma is " 12
            // %", whose second field between blanks is the 12; a name with a comma in it would
            // break this.
            const int share = line.text.section(u',', 1).section(u' ', 1, 1).toInt();
            // Equal shares may follow each other, since the percentages are rounded.
            QVERIFY(share <= previous);
            previous = share;
        }
    }

    // Only real pixels are sampled: a wide, low picture of flat stripes, or a large one of
    // sixteen flat colors, gives exactly its colors, none blended.
    void pictureColorsAreItsOwn()
    {
        const QRgb stripes[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0),
                                qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(0, 0, 0), qRgb(255, 255, 255)};
        // Eight stripes, each two rows high, in a picture 2048 wide. Scaling it down smoothly
        // would mix neighboring stripes into colors it does not have.
        QImage low(2048, 16, QImage::Format_RGB32);
        for (int y = 0; y < low.height(); ++y)
            for (int x = 0; x < low.width(); ++x)
                low.setPixel(x, y, stripes[y / 2]);
        // Tiles of 400 x 300 make four columns and four rows; red and green take the values 0, 85,
        // 170 and 255, which gives 16 colors.
        QImage large(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                large.setPixel(x, y, qRgb((x / 400) * 85, (y / 300) * 85, 128));
        for (const QImage &image : {low, large}) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(image.save(&buffer, "PNG"));
            // Collected from the picture itself, so the comparison holds for whatever the loops
            // above painted.
            QSet<QRgb> inPicture;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inPicture.insert(image.pixel(x, y));
            QSet<QRgb> found;
            for (const Line &line : readPicture(png, QStringLiteral("p.png")).lines)
                found.insert(line.color);
            // Comparing sets checks both directions: no color of the picture is missing and none
            // is added. The order, which depends on the shares, is left aside.
            QCOMPARE(found, inPicture);
        }
    }

    // A picture cut short is damaged, whatever its decoder says: refused with a message, at
    // every cut (Qt's JPEG reader fills what is missing with grey and says it read it).
    void damagedPicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // A picture with changing content, so that its data is spread over the file and a cut
        // loses part of the image.
        QImage image(120, 90, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
        const auto encoded = [&](const char *format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format, 90);
            return bytes;
        };
        QFile gif(QStringLiteral(VANTREL_FIXTURES "/blocks.gif"));
        gif.open(QIODevice::ReadOnly);
        const QList<std::pair<QString, QByteArray>> pictures = {{QStringLiteral("cut.jpg"), encoded("JPEG")},
                                                                {QStringLiteral("cut.png"), encoded("PNG")},
                                                                {QStringLiteral("cut.gif"), gif.readAll()}};
        for (const auto &[name, bytes] : pictures) {
            // Cuts at half, four fifths and nearly the end reach the decoders at different stages,
            // before or after much of the picture is read.
            for (const double part : {0.5, 0.8, 0.95}) {
                // Rounded down to whole bytes: 0.5 of 1001 bytes is 500.
                const qsizetype cut = qsizetype(double(bytes.size()) * part);
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2 of %3").arg(name).arg(cut).arg(bytes.size()))) << bytes.left(cut) << name;
            }
            // The smallest possible loss. A decoder may well deliver the whole picture here, so
            // the reader has to notice the missing end itself.
            QTest::newRow(qPrintable(name + QStringLiteral(" without its last byte"))) << bytes.chopped(1) << name;
        }
    }

    void damagedPicturesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const Imported imported = read(name, bytes, &readPicture);
        // Either message is right, depending on the format and on how much the decoder could make
        // of the part left.
        QVERIFY2(imported.refusal == QStringLiteral("is damaged: only part of the picture could be read")
                     || imported.refusal == QStringLiteral("is not a picture that can be read"),
                 qPrintable(imported.refusal));
        // Rows decoded before the cut must not become colors.
        QVERIFY(imported.lines.isEmpty());
    }

    void pictureRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        // A PNG that says it is 20000 x 6000: refused from its header, before anything decodes.
        const auto chunk = [](const QByteArray &type, const QByteArray &data) {
            QByteArray bytes(4, '\0');
            qToBigEndian(quint32(data.size()), bytes.data());
            bytes += type + data;
            QByteArray crc(4, '\0');
            qToBigEndian(crc32(type + data), crc.data());
            return bytes + crc;
        };
        // The 13 bytes are the PNG header: width, height, then one byte each for bit depth, color
        // type and three settings left at 0.
        QByteArray header(13, '\0');
        // 20000 x 6000 is 120 million pixels, above the limit of 100 million.
        qToBigEndian(quint32(20000), header.data());
        qToBigEndian(quint32(6000), header.data() + 4);
        // Eight bits per channel and color type 2, plain red, green and blue, so that nothing but
        // the size is unusual.
        header[8] = 8;
        header[9] = 2;
        // qCompress() puts four bytes of length before the zlib stream, which PNG does not have,
        // hence mid(4). The data holds ten bytes, far too few for such a picture, so decoding it
        // would fail in another way than by size.
        const QByteArray huge = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(QByteArray(10, '\0')).mid(4))
                                + chunk("IEND", QByteArray());
        QTest::newRow("over 100 megapixels") << huge << "is a picture of more than 100 megapixels";
        // A palette file under a picture's name: the content decides, not the extension.
        QTest::newRow("not a picture") << QByteArray("GIMP Palette\n") << "is not a picture that can be read";
        // The first 20 bytes are the signature, the chunk's length and type, and the width; the
        // height is missing, so the size can't be known.
        QTest::newRow("cut short") << huge.left(20) << "is not a picture that can be read";
    }

    void pictureRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QCOMPARE(read(QStringLiteral("p.png"), bytes, &readPicture).refusal, refusal);
    }

    void text_data()
    {
        // Each row gives a source text and the full list expected from it: code, name, written
        // value and notes, in order of appearance.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lines");
        // Six-digit hex is lower-cased, and each digit of a three-digit one is doubled: #f00 is
        // ff0000. Plain hex leaves no written value behind the name.
        QTest::newRow("custom properties") << QByteArray(":root {\n  --brand-blue: #1E3A5F;\n  --brand-red:#f00;\n}\n")
                                           << "1e3a5f --brand-blue\nff0000 --brand-red\n";
        // An at-rule's condition tests a color; the palette is inside its block.
        QTest::newRow("conditions of at-rules") << QByteArray("@supports (color: color(display-p3 1 1 1)) {\n  @media (color-gamut: p3) {\n"
                                                              "    .dark { --gray-1: color(display-p3 0.067 0.067 0.067); }\n  }\n}\n"
                                                              "@media (prefers-color-scheme: dark) and (color: #000) { a { color: #fff } }\n")
                                                << "111111 --gray-1 color(display-p3 0.067 0.067 0.067)\nffffff a\n";
        // A custom property holding more than a color (a shadow, a gradient) is none; a color in
        // an ordinary declaration is read as ever.
        QTest::newRow("shadows and gradients") << QByteArray("--shadow-sm: 0 1px 3px 0 rgb(0 0 0 / 0.1), 0 1px 2px -1px rgb(0 0 0 / 0.1);\n"
                                                             "--fade: linear-gradient(#fff, #000);\n--ring: #3b82f6 !important;\n"
                                                             "--line: 1px solid #ff0000;\nbox-shadow: 0 0 0 1px #00ff00;\n")
                                               << "3b82f6 --ring\n00ff00\n";
        // A value that goes on below its property, as Tailwind's theme writes its text shadows,
        // is the property's: a shadow is still none, a color alone still one.
        QTest::newRow("values below their property") << QByteArray("@theme {\n  --text-shadow-sm:\n    0px 1px 0px rgb(0 0 0 / 0.075), 0px 1px 1px rgb(0 0 0 / 0.075);\n"
                                                                   "  --accent:\n    #3b82f6;\n  box-shadow:\n    0 0 0 1px #00ff00;\n}\n")
                                                     << "3b82f6 --accent\n00ff00 @theme\n";
        // The sign in front is kept as part of the name, which tells the two languages apart.
        QTest::newRow("sass and less variables") << QByteArray("$brand: #123456;\n@accent: #abcdef;\n")
                                                 << "123456 $brand\nabcdef @accent\n";
        // A hex value is told in full by the code, so only the name follows it; rgb(1, 2, 3) is
        // kept as written behind the name.
        QTest::newRow("a JSON key") << QByteArray("{\n  \"primary\": \"#336699\",\n  \"bg\": \"rgb(1, 2, 3)\"\n}")
                                    << "336699 primary\n010203 bg rgb(1, 2, 3)\n";
        // A selector spread over two lines is joined with one blank. Here the hex color inside a
        // border counts, although it isn't the whole value.
        QTest::newRow("the selector") << QByteArray("a.button:hover,\n.link { color: teal; border: 1px solid #000 }\n")
                                      << "008080 a.button:hover, .link\n000000 a.button:hover, .link\n";
        // A color is named after the innermost open block. When h1 closes, the next color belongs
        // to the @media block again.
        QTest::newRow("nested blocks") << QByteArray("@media print {\n  h1 {\n    color: #111;\n  }\n  color: #222;\n}")
                                       << "111111 h1\n222222 @media print\n";
        // The attribute's own word, fill, is no name for the color, so the line has just the code.
        QTest::newRow("no name") << QByteArray("<rect fill=\"#FF8000\"/>") << "ff8000\n";
        // Alpha 80 is 128 of 255, told as 50 %. The last value has alpha f, which is opaque, so it
        // gets no note and no written value.
        QTest::newRow("alpha") << QByteArray("--shade: #00000080;\n--veil: rgba(255, 255, 255, .25);\n--full: #fffF;\n")
                               << "000000 --shade #00000080 (50 % opaque)\nffffff --veil rgba(255, 255, 255, .25) (25 % opaque)\nffffff --full\n";
        // Fully transparent colors are left out; one under half a percent is not "0 %".
        QTest::newRow("alpha under one percent") << QByteArray("--faint: rgb(0 0 0 / 0.3%);\n--one: rgb(0 0 0 / 0.6%);\n--clear: #0000;\n")
                                                 << "000000 --faint rgb(0 0 0 / 0.3%) (less than 1 % opaque)\n000000 --one rgb(0 0 0 / 0.6%) (1 % opaque)\n";
        // The hsl() values can be worked out by hand: hue 240 at lightness 50 % is pure blue, hue
        // 120 at 25 % is half-strength green, 008000.
        QTest::newRow("rgb and hsl forms")
            << QByteArray("a{x: rgb(100% 0% 0%); y: hsl(240, 100%, 50%); z: hsla(120deg 100% 25% / 0.5); w: RGB(0,0,255)}")
            << "ff0000 a rgb(100% 0% 0%)\n0000ff a hsl(240, 100%, 50%)\n008000 a hsla(120deg 100% 25% / 0.5) (50 % opaque)\n";
        // What counts as a repeat is color and name together: --b keeps its white, and --a keeps
        // white and black but its second white goes. The first place is the one kept.
        QTest::newRow("each pair once, in order") << QByteArray("--a: #fff;\n--b: #fff;\n--a: #fff;\n--a: #000;\n")
                                                  << "ffffff --a\nffffff --b\n000000 --a\n";
        // Words like "blue" are too common to take inside a longer value, so the border gives
        // nothing, while "red" and "tan" stand alone.
        QTest::newRow("names only as a whole value") << QByteArray("p { color: red; border: 1px solid blue; x: tan }\n")
                                                     << "ff0000 p\nd2b48c p\n";
        // Near misses: a character reference, a link's fragment, five and seven digits, a hash
        // word that goes on after a hyphen, an rgb() with two numbers, a color in a comment, and a
        // hash straight after a letter.
        QTest::newRow("no false colors")
            << QByteArray("&#123; page.html#add #abcde #1234567 #fade-in rgb(1, 2) color: bold; /* #ff0000 */ x#fff")
            << "";
        // The byte fc is no valid UTF-8, so the text is read as Latin-1, where it is ü. The name
        // survives instead of the file being refused.
        QTest::newRow("invalid UTF-8") << QByteArray("--gr\xfcn: #00ff00;\n") << QString::fromUtf8("00ff00 --grün\n");
        // A hex color counts only where a value stands.
        QTest::newRow("selectors") << QByteArray("#add { color: #111 }\n#decade, #cafe { }\na:hover #bed { color: #123 }\n")
                                   << "111111 #add\n112233 a:hover #bed\n";
        // A hash in url(), in a longer string or in a link refers to something else. The same #fab
        // as the whole value of fill is a color and is the one expected.
        QTest::newRow("fragments and strings")
            << QByteArray("a { background: url(#bad); content: \"#020202 in a string\"; }\n<a href=\"#fab\">x</a>\n"
                          "<use xlink:href='#fed'/>\n<rect fill=\"#fab\"/>\n")
            << "ffaabb\n";
        // Each color of a list counts, also where the list goes on in the next line; they share
        // the selector as their name.
        QTest::newRow("lists of values") << QByteArray("p {\n  box-shadow: 0 0 0 1px #fff,\n    0 1px 2px #000;\n"
                                                       "  background: linear-gradient(90deg, #f00, #00f);\n}\n")
                                         << "ffffff p\n000000 p\nff0000 p\n0000ff p\n";
        // Codes standing alone at the start of a line are taken. The word after the second is
        // neither its name nor a color of its own.
        QTest::newRow("a list of codes") << QByteArray("#ff0000\n  #00ff00 green\n") << "ff0000\n00ff00\n";
        // Without line breaks the key nearest to the value still names it: c, not the b that holds
        // it.
        QTest::newRow("minified JSON") << QByteArray("{\"a\":\"#336699\",\"b\":{\"c\":\"#fff\"}}") << "336699 a\nffffff c\n";
        // Three ways to write alpha 0 are left out. #0008 has alpha 88, 136 of 255, which is 53 %.
        QTest::newRow("fully transparent") << QByteArray("--a: rgba(0, 0, 0, 0);\n--b: #0000;\n--c: transparent;\n--d: #0008;\n")
                                           << "000000 --d #0008 (53 % opaque)\n";
        // GTK themes: each color its own name, in order, repeats kept.
        QTest::newRow("GTK defined colors") << QByteArray("@define-color theme_fg_color #5c616c;\n"
                                                          "@define-color theme_bg_color #f5f6f7;\n"
                                                          "@define-color borders shade(#f5f6f7, 0.8);\n"
                                                          "@define-color fg_color #5c616c;\n")
                                            << "5c616c theme_fg_color\nf5f6f7 theme_bg_color\nf5f6f7 borders\n5c616c fg_color\n";
        // Spaces other than sRGB are converted to a code and the value is kept as written,
        // capitals included. hwb(120 25% 25%) gives 25 % white, 40, and green at 75 %, bf.
        QTest::newRow("CSS Color 4 functions")
            << QByteArray("a {\n  --x: oklch(63.7% 0.237 25.331);\n  --y: lab(29.2345% 39.3825 20.0664);\n"
                          "  --z: hwb(120 25% 25%);\n  --w: COLOR(srgb 100% 50% 0%);\n  --m: color-mix(in srgb, red, blue);\n}")
            << "fb2c36 --x oklch(63.7% 0.237 25.331)\n7d2329 --y lab(29.2345% 39.3825 20.0664)\n40bf40 --z hwb(120 25% 25%)\n"
               "ff8000 --w COLOR(srgb 100% 50% 0%)\n800080 --m color-mix(in srgb, red, blue)\n";
        // When both notes apply, the one about opacity comes first. The code is the color brought
        // into sRGB, the same with and without alpha.
        QTest::newRow("outside sRGB, with alpha")
            << QByteArray("--blue: oklch(62.3% 0.214 259.815);\n--veil: oklch(62.3% 0.214 259.815 / 50%);\n")
            << "2b7fff --blue oklch(62.3% 0.214 259.815) (outside sRGB)\n2b7fff --veil oklch(62.3% 0.214 259.815 / 50%) (50 % opaque) (outside sRGB)\n";
        // A stray quote must not become a name, nor upset the search for one; the value is taken
        // without any.
        QTest::newRow("a quote alone before the colon") << QByteArray("\": rgb(1 2 3);\n") << "010203 rgb(1 2 3)\n";
        // A name's notes are part of what makes a color once.
        QTest::newRow("the same name, its notes apart")
            << QByteArray("--a: oklch(62.3% 0.214 259.815);\n--a: oklch(62.3% 0.214 259.815);\n--a: #2b7fff;\n"
                          "--a: oklch(62.3% 0.214 259.815 / 50%);\n--a: oklch(62.3% 0.214 259.815 / 0.5);\n")
            << "2b7fff --a oklch(62.3% 0.214 259.815) (outside sRGB)\n2b7fff --a\n"
               "2b7fff --a oklch(62.3% 0.214 259.815 / 50%) (50 % opaque) (outside sRGB)\n";
        // None of these has a fixed color in the file itself, so nothing is taken, not even the
        // plain #ff0000 or #fff inside them.
        QTest::newRow("values that need a variable")
            << QByteArray("--a: rgb(var(--r) 0 0);\n--b: oklch(from #ff0000 l c h);\n--c: light-dark(#fff, #000);\n"
                          "--d: color-mix(in srgb, #ff0000, var(--x));\n--e: currentColor;\n")
            << "";
        // A comment is taken as the description where it would give the property's name: "pale
        // green" makes --pale-green. "a note" does not make --x, so that property's own name
        // stays.
        QTest::newRow("this program's export comments")
            << QByteArray(":root {\n  --pale-green: #c0ffc0; /* pale green */\n  --x: #000000; /* a note */\n"
                          "  --color-color-3: #ffffff; /* \xe9\x9d\x92 */\n  --color-4: #ffffff; /* a note */\n}\n")
            << QString::fromUtf8("c0ffc0 pale green\n000000 --x\nffffff 青\nffffff --color-4\n");
    }

    void text()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, lines);
        // Calls the text reader directly, so the result doesn't depend on a file name.
        const Imported imported = readText(text);
        QVERIFY(imported.refusal.isEmpty());
        QCOMPARE(listed(imported), lines);
        // Every line reads back as it was made.
        for (const Line &line : imported.lines)
            QVERIFY(readBack(ColorCode::fromRgb(line.color) + u' ' + line.text)
                    == QStringList{ColorCode::fromRgb(line.color) + u'|' + line.text});
    }

    void binaryIsNotText()
    {
        // The literal is split because the E would otherwise count as a further hex digit of \x7f,
        // and the explicit length keeps the zero bytes in it.
        QVERIFY(!readText(QByteArray("\x7f" "ELF\x02\x01\0\0#ffffff", 13)).refusal.isEmpty());
    }

    void swatchExchange()
    {
        // Seven blocks: the group's start, five colors and the group's end. The number must agree
        // with the calls, since the builder doesn't count.
        const QByteArray bytes = AseBytes(7)
                                     .group(QStringLiteral("Brand"))
                                     .color(QStringLiteral("Red"), "RGB ", {1, 0, 0})
                                     .color(QStringLiteral("Mid grey"), "Gray", {0.5f})
                                     .color(QStringLiteral("Cyan ink"), "CMYK", {1, 0, 0, 0})
                                     .color(QStringLiteral("Paper"), "LAB ", {1, 0, 0})
                                     .color(QString(), "LAB ", {0, 0, 0})
                                     .groupEnd()
                                     .bytes();
        const Imported imported = readAse(bytes);
        QCOMPARE(imported.refusal, QString());
        // The group becomes a pair of comments around its colors. Gray 0.5 is 127.5 of 255 and
        // rounds to 80, CMYK 1, 0, 0, 0 is cyan with a note, and the swatch without a name is
        // listed by its lab() alone.
        QCOMPARE(listed(imported), QStringLiteral("# Group: Brand\nff0000 Red\n808080 Mid grey\n00ffff Cyan ink (from CMYK)\n"
                                                  "ffffff Paper lab(100 0 0)\n000000 lab(0 0 0)\n# End of group: Brand\n"));
        // A LAB swatch comes in as lab() with the file's digits, mapped into sRGB as CSS maps it
        // (a mid grey is 777777); a red beyond sRGB says so.
        const Imported lab = readAse(AseBytes(2)
                                         .color(QStringLiteral("grey"), "LAB ", {0.5f, 0, 0})
                                         .color(QStringLiteral("red"), "LAB ", {0.5429f, 80.81f, 69.89f})
                                         .bytes());
        // Lightness is stored as a fraction of 1 and told on the scale to 100, so 0.5 becomes
        // lab(50 0 0).
        QCOMPARE(listed(lab).section(u'\n', 0, 0), QStringLiteral("777777 grey lab(50 0 0)"));
        // Compared by its beginning, as a note that the color lies outside sRGB may follow.
        QVERIFY2(lab.lines[1].text.startsWith(QStringLiteral("red lab(54.29 80.81 69.89)")), qPrintable(lab.lines[1].text));
        // The swatch's color must equal what the CSS reader makes of the same lab() text, so both
        // ways share one mapping.
        QCOMPARE(lab.lines[1].color, CssColor::color(u"lab(54.29 80.81 69.89)")->rgb);

        // Written out again, each is a LAB swatch of the same numbers (as 32-bit floats), named
        // without it; an oklch() goes out as LAB too, a display-p3 color as RGB under its whole
        // description.
        QList<Entry> entries;
        // The lines go back out as entries with the descriptions they came in with, which hold the
        // written value the writer looks for.
        for (const Line &line : lab.lines)
            entries.append({line.color, line.text});
        entries.append({0xfffb2c36, QStringLiteral("--color-red-500 oklch(63.7% 0.237 25.331)")});
        entries.append({0xffff0b0c, QStringLiteral("p3 color(display-p3 1 0 0) (outside sRGB)")});
        const Imported back = readAse(write(Format::Ase, entries, QString(), std::nullopt));
        QCOMPARE(back.lines.size(), 4);
        // The lab() digits must be the same after passing through 32-bit floats, so they can't
        // show the floats' extra places, such as 54.2900009.
        QCOMPARE(back.lines[0].text, lab.lines[0].text);
        QCOMPARE(back.lines[1].text, lab.lines[1].text);
        QCOMPARE(back.lines[1].color, lab.lines[1].color);
        // split() separates the written value from name and notes, and inSpace() gives its
        // numbers, so the converted color can be compared by value.
        const std::optional<CssColor::InSpace> red = CssColor::inSpace(WrittenValue::split(back.lines[2].text, back.lines[2].color).written);
        QVERIFY2(red && back.lines[2].text.startsWith(QStringLiteral("--color-red-500 lab(")), qPrintable(back.lines[2].text));
        // 63.7% is 0.637 here. The tolerance below allows for the rounding of 32-bit floats and of
        // the printed digits.
        const ColorSpaces::Coords expected = ColorSpaces::convert(ColorSpaces::Space::Oklch, ColorSpaces::Space::Lab, {0.637, 0.237, 25.331});
        for (size_t k = 0; k < 3; ++k)
            QVERIFY2(std::abs(red->coords[k] - expected[k]) < 1e-4, qPrintable(back.lines[2].text));
        // Although the swatch now holds LAB numbers, it must read back to the code of the original
        // oklch() color.
        QCOMPARE(back.lines[2].color, 0xfffb2c36);
        // The display-p3 color went out as RGB, so its written value lives on in the swatch's name
        // and must come back from there unchanged.
        QCOMPARE(back.lines[3].text, entries[3].description);
    }

    // Whole or not at all: lengths that disagree with the file refuse it.
    void brokenSwatchExchange_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A correct one-color file that rows below cut or extend, so each of them differs from it
        // in a single way.
        const QByteArray good = AseBytes(1).color(QStringLiteral("Red"), "RGB ", {1, 0, 0}).bytes();
        QTest::newRow("cut short") << good.chopped(3);
        // The header promises two blocks and the file ends after one.
        QTest::newRow("more blocks said than there are") << AseBytes(2).color(QStringLiteral("Red"), "RGB ", {1, 0, 0}).bytes();
        // The length is near the top of 32 bits. Added to a 32-bit position it would wrap round
        // and seem to fit, so it has to be compared with the bytes left.
        QTest::newRow("a length past the end") << AseBytes(1).raw(AseBytes::be16(1) + AseBytes::be32(0xfffffff0)).bytes();
        // The length fits the file, but the parts of a color made of zeros end well before 40
        // bytes.
        QTest::newRow("a block longer than its parts") << AseBytes(1).raw(AseBytes::be16(1) + AseBytes::be32(40) + QByteArray(40, '\0')).bytes();
        // The name claims 200 units in a block of four bytes; the limit is the end of the block,
        // not the end of the file.
        QTest::newRow("a name longer than its block")
            << AseBytes(1).raw(AseBytes::be16(1) + AseBytes::be32(4) + AseBytes::be16(200) + AseBytes::be16(0)).bytes();
        // One byte too many refuses the file too: the blocks must end exactly where the bytes do.
        QTest::newRow("bytes after the last block") << good + "x";
        QTest::newRow("an unknown model") << AseBytes(1).color(QStringLiteral("x"), "HSB ", {1, 0, 0}).bytes();
        // The count is 4294967295 and nothing follows. The reader has to stop at the end of the
        // bytes instead of working by the count.
        QTest::newRow("four billion blocks") << AseBytes(0xffffffff).bytes();
        QTest::newRow("version 2") << AseBytes(0, 2).bytes();
        // Apart from its last signature letter this is a correct file of no blocks, so nothing but
        // the signature can be the reason.
        QTest::newRow("no signature") << QByteArray("ASEX\0\1\0\0\0\0\0\0", 12);
    }

    void brokenSwatchExchange()
    {
        QFETCH(QByteArray, bytes);
        const Imported imported = readAse(bytes);
        QVERIFY(!imported.refusal.isEmpty());
        // Colors read before the fault was met must be gone as well.
        QCOMPARE(imported.lines.size(), 0);
    }

    // Files that are no ASE file this reader takes say why.
    void swatchExchangeRefusalsSayWhy()
    {
        // Version 1 with its two bytes swapped reads as 0x0100, which is how the other byte order
        // shows behind a normal signature.
        QCOMPARE(readAse(AseBytes(0, 0x0100).bytes()).refusal,
                 QStringLiteral("is an Adobe Swatch Exchange file in little-endian byte order, which is not read"));
        // Here the signature itself is reversed: FESA for ASEF.
        QCOMPARE(readAse(QByteArray("FESA\0\1\0\0\0\0\0\0", 12)).refusal,
                 QStringLiteral("is an Adobe Swatch Exchange file in little-endian byte order, which is not read"));
        // A value that is not a number has no place in a color and would slip through plain range
        // comparisons, which are false for it.
        QCOMPARE(readAse(AseBytes(1).color(QStringLiteral("x"), "RGB ", {std::nanf(""), 0, 0}).bytes()).refusal,
                 QStringLiteral("holds a color value that is not a finite number"));
    }

    void writers()
    {
        // Chosen for their names: one to be simplified, one empty, one that simplifies to the same
        // as the first, and one with the end of a CSS comment in it.
        const QList<Entry> entries = {{0xffff0000, QStringLiteral("Brand Red")}, {0xff00ff00, QString()},
                                      {0xff0000ff, QStringLiteral("brand-red")}, {0xff123456, QStringLiteral("a */ b")}};
        // Numbers are padded to three places and a tab precedes the name, even an empty one, which
        // leaves the second row ending in a tab.
        QCOMPARE(write(Format::Gpl, entries, QStringLiteral("brand"), 4),
                 QByteArray("GIMP Palette\nName: brand\nColumns: 4\n#\n255   0   0\tBrand Red\n  0 255   0\t\n"
                            "  0   0 255\tbrand-red\n 18  52  86\ta */ b\n"));
        // The color without a description is named by its place, color-2. The third simplifies to
        // brand-red, which is taken, so it gets -2.
        QCOMPARE(write(Format::Css, entries, QStringLiteral("brand"), std::nullopt),
                 QByteArray(":root {\n  --brand-red: #ff0000;\n  --color-2: #00ff00;\n  --brand-red-2: #0000ff;\n"
                            "  --a-b: #123456;\n}\n"));
        // Letters of every script stay in a CSS name; a comment says what letters were lost.
        QCOMPARE(write(Format::Css, {{0xff00ff00, QString::fromUtf8("Grün")}, {0xff0000ff, QString::fromUtf8("青")},
                                     {0xffff0000, QString::fromUtf8("a\U00020000 */")}},
                       QString(), std::nullopt),
                 QByteArray(":root {\n  --gr\xc3\xbcn: #00ff00;\n  --\xe9\x9d\x92: #0000ff;\n"
                            "  --a: #ff0000; /* a\xf0\xa0\x80\x80 *\\/ */\n}\n"));
        // One code per line and nothing else; descriptions are lost in this format.
        QCOMPARE(write(Format::Hex, entries, QString(), std::nullopt), QByteArray("ff0000\n00ff00\n0000ff\n123456\n"));
        QCOMPARE(write(Format::Tailwind, entries, QString(), std::nullopt),
                 QByteArray("@theme {\n  --color-brand-red: #ff0000; /* Brand Red */\n  --color-color-2: #00ff00; /**/\n"
                            "  --color-brand-red-2: #0000ff; /* brand-red */\n  --color-a-b: #123456; /* a *\\/ b */\n}\n"));
        // Braces and points have a meaning in token references, as in {base.blue}, so in the
        // group's name each becomes a hyphen.
        QCOMPARE(write(Format::Tokens, entries.first(2), QStringLiteral("My {brand}.colors"), std::nullopt),
                 QByteArray("{\n  \"My -brand--colors\": {\n    \"$type\": \"color\",\n"
                            "    \"brand-red\": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [1, 0, 0], "
                            "\"hex\": \"#ff0000\"},\n      \"$description\": \"Brand Red\"\n    },\n"
                            "    \"color-2\": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [0, 1, 0], "
                            "\"hex\": \"#00ff00\"},\n      \"$description\": \"\"\n    }\n  }\n}\n"));
        // The third line is there even when no column count is known, and then says 0, which the
        // reader takes as none.
        QCOMPARE(write(Format::Gpl, entries.first(1), QStringLiteral("x"), std::nullopt).split('\n').at(2), QByteArray("Columns: 0"));
        // A list's name holds no line break or control character in the header.
        QCOMPARE(write(Format::Gpl, entries.first(1), QStringLiteral("a\nb\x1b[31m"), std::nullopt).split('\n').at(1),
                 QByteArray("Name: a\xef\xbf\xbd" "b\xef\xbf\xbd[31m"));
        // A description's lone surrogates and control characters are written as U+FFFD.
        const char16_t odd[] = {0xd800, u'x', 0xdc00, 0xe9, 0x85, u'\t', 0xd83d, 0xde00};
        // Index 4 is the first color, after the four header lines. The two single surrogates and
        // the control character 85 are replaced, é and the tab stay, and the valid pair d83d de00
        // is written as one four-byte character.
        QCOMPARE(write(Format::Gpl, {{0xff010203, QString(reinterpret_cast<const QChar *>(odd), std::size(odd))}}, QStringLiteral("x"), 1)
                     .split('\n').at(4),
                 QByteArray("  1   2   3\t\xef\xbf\xbdx\xef\xbf\xbd\xc3\xa9\xef\xbf\xbd\t\xf0\x9f\x98\x80"));
    }

    // A list written in each format reads back to the same codes, and to the same descriptions
    // and column count where the format keeps them.
    void roundTrips()
    {
        // A NUL in a description (found by the fuzzer) must not make the CSS file binary.
        const QList<Entry> entries = {{0xffc0ffc0, QStringLiteral("pale green")}, {0xff000000, QString()},
                                      {0xff0eff00, QString::fromUtf8("grün, \u00e9t\u00e9 \U0001F600")},
                                      {0xffc0ffc0, QStringLiteral("pale green")}, {0xff123456, QStringView(u"pa\0\0x\tb", 7).toString()}};
        // Skips comment lines, such as the one a palette's name becomes, so that colors alone are
        // compared.
        const auto codes = [](const Imported &imported) {
            QStringList all;
            for (const Line &line : imported.lines)
                if (!line.comment)
                    all << ColorCode::fromRgb(line.color);
            return all;
        };
        // Like codes(), but with the description behind a bar, which keeps empty descriptions
        // apart from missing lines.
        const auto described = [](const Imported &imported) {
            QStringList all;
            for (const Line &line : imported.lines)
                if (!line.comment)
                    all << ColorCode::fromRgb(line.color) + u'|' + line.text;
            return all;
        };
        QStringList expected;
        QStringList expectedDescribed;
        // The expected lists are made from the entries themselves, in order and with the repeated
        // pale green kept twice.
        for (const Entry &entry : entries) {
            expected << ColorCode::fromRgb(entry.color);
            expectedDescribed << ColorCode::fromRgb(entry.color) + u'|' + entry.description;
        }
        // Control characters come back as stand-ins: no export and no import passes one on.
        expectedDescribed.last() = QString::fromUtf8("123456|pa\uFFFD\uFFFDx\tb");
        // A column count of 8 is written and must come back with the colors.
        const Imported gpl = readGpl(write(Format::Gpl, entries, QStringLiteral("list"), 8));
        QCOMPARE(described(gpl), expectedDescribed);
        QCOMPARE(gpl.columns, std::optional<int>(8));
        QCOMPARE(described(readAse(write(Format::Ase, entries, QString(), std::nullopt))), expectedDescribed);
        // Only the codes are compared for CSS, since its property names are simplified and the
        // descriptions can't be had back in full.
        QCOMPARE(codes(readText(write(Format::Css, entries, QString(), std::nullopt))), expected);
        QCOMPARE(described(readTokens(write(Format::Tokens, entries, QStringLiteral("list"), std::nullopt))), expectedDescribed);
        // Every description comes back as it was, an empty one too; a comment holds no control
        // characters but the tab. What would end a comment, or look like what stands for it, too.
        const QList<Entry> odd = {{0xff010101, QStringLiteral("a*/b")}, {0xff020202, QStringLiteral("x*\\/y \\")},
                                  {0xff030303, QStringLiteral("tab\there")}, {0xff040404, QString()}, {0xff050505, QStringLiteral("--color-x")}};
        // No replacement is expected for these: the escaping in the comment has to be undone
        // exactly, even where a description already holds the escaped form *\/.
        QStringList oddDescribed;
        for (const Entry &entry : odd)
            oddDescribed << ColorCode::fromRgb(entry.color) + u'|' + entry.description;
        QCOMPARE(described(readText(write(Format::Tailwind, odd, QString(), std::nullopt))), oddDescribed);
        // In a theme the two zero characters come back as blanks, not as U+FFFD; the other
        // descriptions are as before.
        QStringList tailwindDescribed = expectedDescribed;
        tailwindDescribed.last() = QStringLiteral("123456|pa  x\tb");
        QCOMPARE(described(readText(write(Format::Tailwind, entries, QString(), std::nullopt))), tailwindDescribed);
        // A color without a name of its own goes out under its place's, "color-2-2" where another
        // color took "color-2", and comes back without one (found by the fuzzer).
        const QList<Entry> placed = {{0xff010101, QStringLiteral("color-2")}, {0xff020202, QString()}};
        // The second color has no name and stands in second place, but color-2 is taken by the
        // first. The name it gets instead must be recognized on reading and dropped.
        const QStringList placedDescribed = {QStringLiteral("010101|color-2"), QStringLiteral("020202|")};
        QCOMPARE(described(readTokens(write(Format::Tokens, placed, QStringLiteral("list"), std::nullopt))), placedDescribed);
        QCOMPARE(described(readText(write(Format::Tailwind, placed, QString(), std::nullopt))), placedDescribed);
        // Valid JSON, whatever the descriptions hold.
        QJsonParseError error;
        // The quote in the list's name tests the escaping of a name, next to that of the
        // descriptions.
        QJsonDocument::fromJson(write(Format::Tokens, entries, QStringLiteral("li\"st"), std::nullopt), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Through tokens from a GIMP palette and back to one.
        const Imported viaTokens = readTokens(write(Format::Tokens, entries, QStringLiteral("list"), std::nullopt));
        // Rebuilt from the lines alone, to show that tokens lose nothing a GIMP palette would
        // hold: the bytes written from both lists must be equal.
        QList<Entry> back;
        for (const Line &line : viaTokens.lines)
            back.append({line.color, line.text});
        QCOMPARE(write(Format::Gpl, back, QStringLiteral("list"), 8), write(Format::Gpl, entries, QStringLiteral("list"), 8));
        // The hex format is a plain list of codes, so it is read back as a color list.
        QCOMPARE(codes(readColorList(write(Format::Hex, entries, QString(), std::nullopt))), expected);
    }

    // Written values go out in the stylesheet formats and come back as they were: in a Tailwind
    // theme as the values themselves, in CSS as #rrggbb and then, where a browser reads the form,
    // an @supports block for each form that sets them (read back as the same colors, once).
    void writtenValuesRoundTrip()
    {
        // Each description is name, written value and notes in one string; the color beside it is
        // the opaque sRGB form that older browsers would get.
        const QList<Entry> entries = {{0xfffb2c36, QStringLiteral("--color-red-500 oklch(63.7% 0.237 25.331)")},
                                      {0xffff0b0c, QStringLiteral("p3 red color(display-p3 1 0 0) (outside sRGB)")},
                                      {0xffff0000, QStringLiteral("veil rgb(255 0 0 / 50%) (50 % opaque)")},
                                      {0xffff0000, QStringLiteral("half #ff000080 (50 % opaque)")},
                                      {0xff00c950, QStringLiteral("--color-green-500 oklch(72.3% 0.219 149.579) (outside sRGB)")},
                                      {0xff336699, QStringLiteral("--plain")}};
        // The same strings are expected from every format below, so notes must be made anew from
        // the value and not be doubled.
        QStringList expected;
        for (const Entry &entry : entries)
            expected << ColorCode::fromRgb(entry.color) + u'|' + entry.description;
        // No comment lines are skipped here, so an extra line would show as a difference.
        const auto described = [](const Imported &imported) {
            QStringList all;
            for (const Line &line : imported.lines)
                all << ColorCode::fromRgb(line.color) + u'|' + line.text;
            return all;
        };
        const QByteArray css = write(Format::Css, entries, QString(), std::nullopt);
        // The plain hex form comes first, for readers that don't know the newer one.
        QVERIFY2(css.contains("  --color-red-500: #fb2c36;"), css.constData());
        // Colors of one form share one block in list order: both oklch() values are in it although
        // other entries stand between them. The notes are not written out.
        QVERIFY2(css.contains("@supports (color: oklch(0 0 0 / 0)) {\n  :root {\n    --color-red-500: oklch(63.7% 0.237 25.331);\n"
                              "    --color-green-500: oklch(72.3% 0.219 149.579);\n  }\n}\n"), css.constData());
        QVERIFY2(css.contains("@supports (color: color(display-p3 0 0 0)) {\n  :root {\n    --p3-red: color(display-p3 1 0 0);\n"), css.constData());
        // Eight-digit hex is a form of its own and needs its own test, here with the short #0000.
        QVERIFY2(css.contains("@supports (color: #0000) {\n  :root {\n    --half: #ff000080;\n"), css.constData());
        // Every property with a written value occurs twice in the file, yet must give one line,
        // with the later value and in the place of the first.
        QCOMPARE(described(readText(css)), expected);
        QCOMPARE(described(readText(write(Format::Tailwind, entries, QString(), std::nullopt))), expected);
        // Tokens write a written value as a color object in its own space, and read it back.
        const QByteArray tokens = write(Format::Tokens, entries, QStringLiteral("list"), std::nullopt);
        // Percentages become fractions, 63.7% to 0.637, and the hex member holds the sRGB color
        // for readers that don't know the space.
        QVERIFY2(tokens.contains("{\"colorSpace\": \"oklch\", \"components\": [0.637, 0.237, 25.331], \"hex\": \"#fb2c36\"}"), tokens.constData());
        // rgb(255 0 0 / 50%) is told as parts of 1, and its alpha has a member of its own because
        // the hex there is opaque.
        QVERIFY2(tokens.contains("{\"colorSpace\": \"srgb\", \"components\": [1, 0, 0], \"alpha\": 0.5, \"hex\": \"#ff0000\"}"), tokens.constData());
        QCOMPARE(described(readTokens(tokens)), expected);
        // A stylesheet of the same shape by hand: its later value is the written one.
        QCOMPARE(described(readText(":root { --a: #fb2c36; }\n@supports (color: oklch(0 0 0)) { :root { --a: oklch(63.7% 0.237 25.331); } }\n")),
                 QStringList{QStringLiteral("fb2c36|--a oklch(63.7% 0.237 25.331)")});
        // Declared once more after that, the same color once; then the next.
        QCOMPARE(described(readText(":root{--a:#fb2c36}\n@supports (color: oklch(0 0 0)){:root{--a: oklch(63.7% 0.237 25.331)}}\n"
                                    ":root{--a:#fb2c36; --b: #000}\n")),
                 (QStringList{QStringLiteral("fb2c36|--a oklch(63.7% 0.237 25.331)"), QStringLiteral("000000|--b")}));
        // Radix's shape: its own sRGB fallback, then the P3 color, which CSS maps to other digits.
        QCOMPARE(described(readText(":root, .light { --blue-4: #d5efff; --blue-9: #0090ff; }\n@supports (color: color(display-p3 1 1 1)) {\n"
                                    "  @media (color-gamut: p3) { :root, .light { --blue-4: color(display-p3 0.853 0.932 1); } }\n}\n")),
                 (QStringList{QStringLiteral("d5eeff|--blue-4 color(display-p3 0.853 0.932 1) (outside sRGB)"), QStringLiteral("0090ff|--blue-9")}));
    }

    // A tokens file of every color space the format names: each color comes in with its written
    // value, goes out in its own space and comes back the same.
    void tokensOfEverySpace()
    {
        // One token for each space, with components in that space's own ranges: hsl counts percent
        // to 100, the RGB spaces count to 1. One has the component 'none' and an alpha as well.
        const QByteArray file = json("{'$type': 'color',"
            " 'srgb': {'$value': {'colorSpace': 'srgb', 'components': [0.5, 0.25, 0.75]}},"
            " 'linear': {'$value': {'colorSpace': 'srgb-linear', 'components': [0.2, 0.4, 0.6]}},"
            " 'hsl': {'$value': {'colorSpace': 'hsl', 'components': [200, 50, 40]}},"
            " 'hwb': {'$value': {'colorSpace': 'hwb', 'components': [200, 20, 30]}},"
            " 'lab': {'$value': {'colorSpace': 'lab', 'components': [50, 20, -30]}},"
            " 'lch': {'$value': {'colorSpace': 'lch', 'components': [50, 40, 300]}},"
            " 'oklab': {'$value': {'colorSpace': 'oklab', 'components': [0.6, 0.1, -0.1]}},"
            " 'oklch': {'$value': {'colorSpace': 'oklch', 'components': [0.6, 0.15, 'none'], 'alpha': 0.25}},"
            " 'p3': {'$value': {'colorSpace': 'display-p3', 'components': [1, 0, 0]}},"
            " 'a98': {'$value': {'colorSpace': 'a98-rgb', 'components': [0.3, 0.6, 0.2]}},"
            " 'prophoto': {'$value': {'colorSpace': 'prophoto-rgb', 'components': [0.4, 0.5, 0.3]}},"
            " 'rec2020': {'$value': {'colorSpace': 'rec2020', 'components': [0.5, 0.5, 0.5]}},"
            " 'xyz65': {'$value': {'colorSpace': 'xyz-d65', 'components': [0.2, 0.3, 0.4]}},"
            " 'xyz50': {'$value': {'colorSpace': 'xyz-d50', 'components': [0.3, 0.3, 0.2]}}}");
        const Imported in = readTokens(file);
        // Fourteen tokens, none left out; the indexes used below depend on the order of the file.
        QCOMPARE(in.lines.size(), 14);
        QStringList lines;
        QList<Entry> entries;
        for (const Line &line : in.lines) {
            // Without a written value a color would go out again as plain sRGB, and the comparison
            // at the end could no longer tell whether its space was kept.
            QVERIFY2(!WrittenValue::split(line.text, line.color).written.isEmpty(), qPrintable(line.text));
            lines << ColorCode::fromRgb(line.color) + u' ' + line.text;
            entries.append({line.color, line.text});
        }
        // 'none' stays a word in the written value and is not turned into 0.
        QVERIFY2(lines.at(7).endsWith(QStringLiteral(" oklch oklch(0.6 0.15 none / 0.25) (25 % opaque)")), qPrintable(lines.at(7)));
        // Equal components make a grey, so the code has three equal parts in whatever space it was
        // given.
        QCOMPARE(lines.at(11), QStringLiteral("787878 rec2020 color(rec2020 0.5 0.5 0.5)"));
        const QByteArray out = write(Format::Tokens, entries, QStringLiteral("spaces"), std::nullopt);
        // The components must be the file's own digits, not numbers converted to sRGB and back.
        QVERIFY2(out.contains("\"colorSpace\": \"xyz-d50\", \"components\": [0.3, 0.3, 0.2]"), out.constData());
        QVERIFY2(out.contains("\"colorSpace\": \"oklch\", \"components\": [0.6, 0.15, \"none\"], \"alpha\": 0.25"), out.constData());
        QStringList back;
        for (const Line &line : readTokens(out).lines)
            back << ColorCode::fromRgb(line.color) + u' ' + line.text;
        // Both passes must agree in codes, names, values and notes for all fourteen.
        QCOMPARE(back, lines);
    }

    void designTokens_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("lines");
        // The name is the path of keys joined by hyphens, and the type set on the outer group
        // holds for tokens further in.
        QTest::newRow("nested groups, inherited type") << QByteArray(json("{'brand': {'$type': 'color', 'blue': {'500': {'$value': '#336699'}}}}"))
                                                       << "336699 brand-blue-500\n";
        // A token's own type decides even against its value: b looks like a color but is called a
        // dimension, so it is left out.
        QTest::newRow("the token's own type") << QByteArray(json("{'a': {'$value': '#ff0000', '$type': 'color'}, 'b': {'$value': '#00ff00', '$type': 'dimension'}}"))
                                              << "ff0000 a\n";
        // QJsonObject keeps its keys sorted, so a reader going through it would give a before z.
        QTest::newRow("file order, not name order") << QByteArray(json("{'$type': 'color', 'z': {'$value': '#000001'}, 'a': {'$value': '#000002'}}"))
                                                    << "000001 z\n000002 a\n";
        // Each color keeps its own space as a written value. The last one names a space that isn't
        // read, so its hex member is used and there is no written value.
        QTest::newRow("color spaces") << QByteArray(json("{'$type': 'color',"
                                         "              'p3': {'$value': {'colorSpace': 'display-p3', 'components': [0.9175, 0.2003, 0.1386]}},"
                                         "              'hsl': {'$value': {'colorSpace': 'hsl', 'components': [120, 100, 50]}},"
                                         "              'ok': {'$value': {'colorSpace': 'oklch', 'components': [0.623, 0.214, 259.815]}},"
                                         "              'none': {'$value': {'colorSpace': 'oklch', 'components': [0.5, 'none', 'none']}},"
                                         "              'alpha': {'$value': {'colorSpace': 'srgb', 'components': [1, 1, 1], 'alpha': 0.5}},"
                                         "              'unknown': {'$value': {'colorSpace': 'cmyk', 'components': [0, 0, 0], 'hex': '#abcdef'}}}"))
                                      << "ff0000 p3 color(display-p3 0.9175 0.2003 0.1386)\n00ff00 hsl hsl(120 100% 50%)\n"
                                         "2b7fff ok oklch(0.623 0.214 259.815) (outside sRGB)\n636363 none oklch(0.5 none none)\n"
                                         "ffffff alpha color(srgb 1 1 1 / 0.5) (50 % opaque)\nabcdef unknown\n";
        // An alias takes the color of the token it names, through another alias if need be. One
        // that names nothing, and two that name each other, are left out without an endless
        // search.
        QTest::newRow("aliases") << QByteArray(json("{'$type': 'color', 'base': {'blue': {'$value': '#0000ff'}},"
                                         "              'link': {'$value': '{base.blue}'}, 'chain': {'$value': '{link}'},"
                                         "              'missing': {'$value': '{base.red}'}, 'loop1': {'$value': '{loop2}'}, 'loop2': {'$value': '{loop1}'}}"))
                                 << "0000ff base-blue\n0000ff link\n0000ff chain\n";
        // With no type anywhere, the value decides: a hex color is taken, a length is not.
        QTest::newRow("untyped tokens count when plainly colors") << QByteArray(json("{'a': {'$value': '#123456'}, 'b': {'$value': '16px'}}"))
                                                                  << "123456 a\n";
        // The token's key is its name; a description that says something else does not replace it.
        QTest::newRow("a description that is not the name") << QByteArray(json("{'$type': 'color', 'primary': {'$value': '#336699', '$description': 'Links and buttons'}}"))
                                                             << "336699 primary\n";
        // Style Dictionary's older form, as its example base.json has it: named by the path, and
        // its aliases with or without ".value".
        QTest::newRow("the older form") << QByteArray(json("{'color': {'base': {'red': {'value': '#ff0000', 'type': 'color'},"
                                                           "  'gray': {'light': {'value': '#cccccc', 'comment': 'gray-light'}}},"
                                                           "  'font': {'value': {'size': {'value': '16px'}}},"
                                                           "  'danger': {'value': '{color.base.red.value}'}, 'muted': {'value': '{color.base.gray.light}'}}}"))
                                        << "ff0000 color-base-red\ncccccc color-base-gray-light\nff0000 color-danger\ncccccc color-muted\n";
        // A token is known at its object's end: what its members looked like is dropped.
        QTest::newRow("a value after groups") << QByteArray(json("{'g': {'inner': {'$value': '#010101'}, '$value': '#020202'}, 'h': {'$value': '#030303'}}"))
                                              << "020202 g\n030303 h\n";
        // The type comes last in both groups, so tokens must wait for their group's end: "red"
        // then counts as a color, and c is dropped as a dimension.
        QTest::newRow("a group's type after its tokens") << QByteArray(json("{'g': {'a': {'$value': 'red'}, 'b': {'$value': '#0000ff'}, '$type': 'color'},"
                                                                         "  'd': {'c': {'$value': '#00ff00'}, '$type': 'dimension'}}"))
                                                         << "ff0000 g-a\n0000ff g-b\n";
        // Both tokens of the same path are kept, and a later alias gets the color of the second.
        QTest::newRow("the same path twice, the alias to the last") << QByteArray(json("{'a': {'$value': '#111111'}, 'a': {'$value': '#222222'}, 'b': {'$value': '{a}'}}"))
                                                                    << "111111 a\n222222 a\n222222 b\n";
        // Escaped names, a control character made printable, and a byte order mark kept as the
        // character it is.
        QTest::newRow("escapes") << QByteArray(json("{'caf\\u00e9': {'a\\nb': {'$value': '#abcdef'}, '\\ufeffx': {'$value': '#000001'}},"
                                                    " '\\ud83d\\ude00': {'$value': '#000002', '$description': '\\u0007bell'}}"))
                                 << QStringLiteral("abcdef caf\u00e9-a b\n000001 caf\u00e9-\ufeffx\n000002 \U0001F600\n");
    }

    // An alias chain deeper than the reader follows leaves its tokens out, and the import says so.
    void aliasesTooDeep()
    {
        // Builds t0 as a color and t1 to t40 as aliases, each naming the one before it, so tN is N
        // steps away from the color.
        QByteArray chain = "{\"$type\": \"color\", \"t0\": {\"$value\": \"#112233\"}";
        for (int k = 1; k <= 40; ++k)
            chain += ", \"t" + QByteArray::number(k) + "\": {\"$value\": \"{t" + QByteArray::number(k - 1) + "}\"}";
        chain += "}";
        const Imported imported = readTokens(chain);
        // The color itself and the aliases up to the limit are kept. With the limit of 32 that the
        // message names, this is 33 lines, and 40 - 32 = 8 are left out.
        QCOMPARE(imported.lines.size(), 1 + maxAliasDepth);
        QCOMPARE(imported.tooDeep, 40 - maxAliasDepth);
        // Goes through the import as the program does it, to check that the count reaches the user
        // in words.
        const PaletteFiles::Import import = PaletteFiles::importBytes(QStringLiteral("deep.tokens.json"), chain);
        QCOMPARE(import.message.text, QStringLiteral("8 tokens of \"deep.tokens.json\" name aliases more than 32 deep, and are left out."));
    }

    // Read into lines, or straight into a color list's text as a file is imported: the same.
    void designTokens()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, lines);
        QCOMPARE(listed(readTokens(json)), lines);
        // This way writes list text while reading, without an Imported in between, so the two
        // readers could drift apart; every row is run through both.
        const ListText streamed = readAsColorList(QStringLiteral("t.tokens.json"), json, QStringLiteral("t.tokens.json"));
        QCOMPARE(QString::fromUtf8(streamed.text), QStringLiteral("# Imported from t.tokens.json\n") + lines);
        // None of the rows expects a comment line, so the number of line breaks is the number of
        // colors.
        QCOMPARE(streamed.colors, lines.count(u'\n'));
    }

    // LibreOffice and Scribus palettes: each color with its own name, in order, repeats kept.
    void xmlPalettes()
    {
        // Two colors share a code and differ in name; both must be kept, unlike in a stylesheet
        // with one name for both.
        const QByteArray soc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<ooo:color-table xmlns:ooo=\"http://openoffice.org/2004/office\" "
                               "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">\n"
                               "  <draw:color draw:name=\"Dark Red 2\" draw:color=\"#c9211e\"/>\n"
                               "  <draw:color draw:name=\"Red\" draw:color=\"#ff0000\"/>\n"
                               "  <draw:color draw:name=\"Also red\" draw:color=\"#ff0000\"/>\n"
                               "</ooo:color-table>\n";
        // read() picks the reader by the file's name, and an XML file by its content as well, as
        // the last check of this test shows.
        QCOMPARE(listed(read(QStringLiteral("standard.soc"), soc)), QStringLiteral("c9211e Dark Red 2\nff0000 Red\nff0000 Also red\n"));
        const QByteArray scribus = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SCRIBUSCOLORS Name=\"Farben\">\n"
                                   "<COLOR NAME=\"Blau\" RGB=\"#0000ff\"/>\n"
                                   "<COLOR NAME=\"Cyan\" CMYK=\"#ff000000\" Spot=\"0\"/>\n"
                                   "</SCRIBUSCOLORS>\n";
        // Full cyan without other inks gives 00ffff, with a note that the code was converted.
        QCOMPARE(listed(read(QStringLiteral("Farben.xml"), scribus)), QStringLiteral("0000ff Blau\n00ffff Cyan (from CMYK)\n"));
        // Well-formed, but its root is another element; that is a different message from a table
        // that is broken.
        QCOMPARE(readLibreOffice("<html/>").refusal, QStringLiteral("is not a LibreOffice color table"));
        // A table that breaks off or is not well formed says what is wrong, and where.
        const QByteArray head = "<?xml version=\"1.0\"?>\n<ooo:color-table xmlns:ooo=\"a\" xmlns:draw=\"b\">\n";
        QCOMPARE(readLibreOffice(head + "  <draw:color draw:name=\"Red\" draw:col").refusal,
                 QStringLiteral("is not a whole LibreOffice color table: Premature end of document (line 3)"));
        QCOMPARE(readLibreOffice(head + "<draw:color draw:name=\"a&#0;\" draw:color=\"#ff0000\"/>\n</ooo:color-table>\n").refusal,
                 QStringLiteral("is not a whole LibreOffice color table: Invalid character reference (line 3)"));
        QByteArray entities = "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\">";
        for (char level = 'b'; level <= 'f'; ++level) // each entity ten of the one before
            entities += QByteArray("<!ENTITY ") + level + " \"" + (QByteArray("&") + char(level - 1) + ';').repeated(10) + "\">";
        // The entity a is ten letters and each of the next five is ten times the one before, so f
        // would stand for a million letters in a file of a few hundred bytes.
        const QByteArray bomb = "<?xml version=\"1.0\"?>\n" + entities + "]>\n<ooo:color-table xmlns:ooo=\"a\" xmlns:draw=\"b\">\n"
                              "<draw:color draw:name=\"&f;\" draw:color=\"#ff0000\"/>\n</ooo:color-table>\n";
        // Compared by its beginning because the rest of the sentence comes from Qt's XML reader.
        QVERIFY(readLibreOffice(bomb).refusal.startsWith(QStringLiteral("is not a whole LibreOffice color table: Entity expands")));
        // Any other XML is text.
        QCOMPARE(listed(read(QStringLiteral("icon.xml"), "<svg><rect fill=\"#abcdef\"/></svg>")), QStringLiteral("abcdef\n"));
    }

    // One rule says what is text for every text format: a known binary signature, or more than
    // 1 % control bytes in the first 4 KB, is none; in text a NUL or other control character is a
    // stand-in character, in a stylesheet as in design tokens (and in a GIMP palette).
    void whatIsText()
    {
        const QString standIn(QChar::ReplacementCharacter);
        // Two hundred blanks keep one control character below the limit of 1 %: with 38 bytes of
        // text it is 1 in 238. Alone it would be 1 in 38, and the text would be taken for binary.
        const QByteArray margin(200, ' ');
        // The zero byte is inside a comment and must neither end the text nor hide the colors. The
        // length is given because the literal holds a zero.
        QCOMPARE(listed(readText(margin + QByteArray("--a: #ff0000;\n--b: #00ff00; /* x\0y */\n", 38))), QStringLiteral("ff0000 --a\n00ff00 --b\n"));
        QCOMPARE(listed(readTokens(margin + QByteArray("{\"a\0b\": {\"$value\": \"#112233\", \"$type\": \"color\"}}", 48))),
                 QStringLiteral("112233 a") + standIn + QStringLiteral("b\n"));
        // A property name with such a character in it is not used as a name, so the color is
        // listed under its selector.
        QCOMPARE(listed(read(QStringLiteral("x.css"), margin + QByteArray("a { --n\0: #123456 }", 19))), QStringLiteral("123456 a\n"));
        // Each sample is harmless text but for its first bytes, so the signature alone must
        // decide.
        for (const QByteArray &binary : {QByteArray("\x89PNG\r\n\x1a\n--a: #ff0000;"), QByteArray("\x7f" "ELF --a: #ff0000;"),
                                         QByteArray("PK\x03\x04 --a: #ff0000;"), QByteArray("%PDF-1.7 --a: #ff0000;")})
            QCOMPARE(readText(binary).refusal, QStringLiteral("is not text"));
        // 1400 bytes with two control characters are 0.14 % and pass. The 40 zero bytes put in
        // later make 42, which is 3 %.
        QByteArray mostlyText = QByteArray("--a: #ff0000;\n").repeated(100);
        mostlyText[7] = '\x01';
        mostlyText[20] = '\x1b';
        QCOMPARE(readText(mostlyText).refusal, QString());
        mostlyText.replace(100, 40, QByteArray(40, '\0'));
        QCOMPARE(readText(mostlyText).refusal, QStringLiteral("is not text"));
    }

    void tokensFilesWithoutTokensAreText()
    {
        // Valid JSON without a token in it is tried as text next, where the key names the color.
        QCOMPARE(listed(read(QStringLiteral("theme.json"), json("{'primary': '#336699'}"))), QStringLiteral("336699 primary\n"));
        // Not JSON at all, so the extension alone doesn't hold the file to the tokens format.
        QCOMPARE(listed(read(QStringLiteral("x.tokens"), "--a: #010203;")), QStringLiteral("010203 --a\n"));
        // Asked directly, the tokens reader does refuse JSON that breaks off; falling back to text
        // is up to read().
        QVERIFY(!readTokens("{\"a\": ").refusal.isEmpty());
    }

    // A stylesheet in the shape of Tailwind CSS 4's theme: oklch() colors, some outside sRGB, among
    // other custom properties; its shadows are no palette colors.
    void tailwindTheme()
    {
        // The fixture's name and order of colors are known here, so the test can list them in
        // full; an extra name would mean that another property was taken for a color.
        QFile file(QStringLiteral(VANTREL_FIXTURES "/tailwind-theme.css"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Imported imported = readText(file.readAll());
        QStringList names;
        for (const Line &line : imported.lines)
            names << line.text.section(u' ', 0, 0);
        QCOMPARE(names, QStringList({QStringLiteral("--color-red-50"), QStringLiteral("--color-red-500"), QStringLiteral("--color-red-950"), QStringLiteral("--color-green-500"),
                                     QStringLiteral("--color-blue-500"), QStringLiteral("--color-slate-900"), QStringLiteral("--color-black"), QStringLiteral("--color-white")}));
        // Looks a color up by its property name and gives an empty string for one that is absent,
        // so the comparison fails with a readable message.
        const auto colorOf = [&](const char *name) {
            for (const Line &line : imported.lines)
                if (line.text.section(u' ', 0, 0) == QLatin1String(name))
                    return ColorCode::fromRgb(line.color);
            return QString();
        };
        QCOMPARE(colorOf("--color-red-500"), QStringLiteral("fb2c36"));
        QCOMPARE(colorOf("--color-green-500"), QStringLiteral("00c950"));
        QCOMPARE(colorOf("--color-blue-500"), QStringLiteral("2b7fff"));
        // Index 4 is --color-blue-500 by the list above, and its color lies outside sRGB.
        QVERIFY(imported.lines[4].text.endsWith(QStringLiteral("(outside sRGB)")));

        // Exported as a theme, every color comes back as Tailwind wrote it.
        file.seek(0);
        // The first readAll() left the file at its end, which is why it was moved back to the
        // start.
        const QByteArray theme = file.readAll();
        // Compares name and value of every color property in the file's order, so changes in
        // comments or spacing don't count.
        QCOMPARE(declarations(asTailwind(imported), u"--color-"), declarations(theme, u"--color-"));
    }

    // The real thing, where tools/install-deps could fetch it: Tailwind CSS 4's theme, imported
    // and written as a theme, gives back every color property with its value as written.
    void tailwindFromNpm()
    {
        QFile file(QStringLiteral(VANTREL_NPM "/tailwindcss/theme.css"));
        // The package is optional, so a missing one skips the test instead of failing it.
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("no tailwindcss@4 in build-npm/ (npm or the network was missing when tools/install-deps ran)");
        const QByteArray theme = file.readAll();
        const QStringList expected = declarations(theme, u"--color-");
        // Without this, a theme in which declarations() found nothing would compare as equal to an
        // empty export.
        QVERIFY(expected.size() >= 288);
        // Includes the colors told in hex, which declarations() brings to a common spelling on
        // both sides.
        QCOMPARE(declarations(asTailwind(readText(theme)), u"--color-"), expected);
    }

    // Radix's colors: each file's color(display-p3 …) declarations come back as written, through
    // a CSS export (its @supports block) and through a Tailwind theme.
    void radixFromNpm()
    {
        const QDir folder(QStringLiteral(VANTREL_NPM "/@radix-ui/colors"));
        const QStringList files = folder.entryList({QStringLiteral("*.css")}, QDir::Files);
        if (files.isEmpty())
            QSKIP("no @radix-ui/colors in build-npm/ (npm or the network was missing when tools/install-deps ran)");
        // Counts the display-p3 declarations over all files, for the check at the end.
        qsizetype wide = 0;
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray css = file.readAll();
            // Fully transparent colors are none to show, in every import.
            QStringList expected;
            // A color ending in "/ 0)" is fully transparent, and the import leaves those out, so
            // they can't be expected back.
            for (const QString &declaration : declarations(css, u"--")) {
                if (declaration.contains(u"display-p3") && !declaration.endsWith(u"/ 0)"))
                    expected << declaration;
            }
            // A file may declare the same property with the same value for several selectors,
            // while the import keeps one of them.
            expected.removeDuplicates();
            wide += expected.size();
            const Imported imported = readText(css);
            // The list text is read again before writing, as when a user saves the import and
            // exports it later.
            const QList<Entry> entries = colorsOf(colorListText(imported, name)).entries;
            QStringList exported;
            // The export also holds an sRGB form of each property, which this filter passes over.
            for (const QString &declaration : declarations(write(Format::Css, entries, QString(), std::nullopt), u"--")) {
                if (declaration.contains(u"display-p3"))
                    exported << declaration;
            }
            QCOMPARE(exported, expected);
            QStringList themed;
            for (const QString &declaration : declarations(asTailwind(imported), u"--color-")) {
                // The theme puts "color-" into each name. The eight characters "--color-" are cut
                // off and "--" put back: --color-blue-4 becomes --blue-4.
                if (declaration.contains(u"display-p3"))
                    themed << QStringLiteral("--") + declaration.sliced(8);
            }
            QCOMPARE(themed, expected);
        }
        // Guards against comparing empty lists, should the files change their shape so that
        // nothing is found.
        QVERIFY(wide > 1000);
    }

    void propertyNames_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        // Letters are lower-cased and a run of other characters becomes a single hyphen, so two
        // blanks give one.
        QTest::newRow("spaces") << "Pale  Green" << "pale-green";
        QTest::newRow("kept") << "brand-blue-2" << "brand-blue-2";
        // Letters with accents stay letters; only the slash is replaced.
        QTest::newRow("non-ASCII") << QString::fromUtf8("Grün/Blau") << QString::fromUtf8("grün-blau");
        QTest::newRow("letters of any script") << QString::fromUtf8("ÄÖÜ !") << QString::fromUtf8("äöü");
        // A description without a letter or digit gives an empty name, and the writers then use
        // the color's place instead.
        QTest::newRow("nothing left") << QString::fromUtf8("!? *") << "";
        // Hyphens at either end are cut, so a name can't begin with more of them than the writer
        // puts there.
        QTest::newRow("ends trimmed") << "--x--" << "x";
    }

    void propertyNames()
    {
        QFETCH(QString, description);
        QFETCH(QString, name);
        QCOMPARE(propertyName(description), name);
    }

    // Files that cannot be imported say why and give nothing.
    // A GIMP palette read straight into color list lines gives the lines its reader's result
    // gives, whatever the rows hold and wherever the columns are said.
    void gplStraightToLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as GIMP writes it") << QByteArray("GIMP Palette\nName: brand\nColumns: 4\n#\n255   0   0\tRed\n  0 255   0\t\n");
        // The count stands after the first color, yet in the list text it belongs at the top, so a
        // reader writing as it goes can't finish that part first.
        QTest::newRow("columns after the rows") << QByteArray("GIMP Palette\n1 2 3 a\nColumns: 7\n4 5 6\n");
        // The second count is out of range; both ways of reading must agree on what is left of the
        // first.
        QTest::newRow("columns said twice, the last invalid") << QByteArray("GIMP Palette\nColumns: 7\n1 2 3 a\nColumns: 99\n");
        // Mixes single CR with CR LF, and has an empty line between two CRs; both readers must
        // count lines alike.
        QTest::newRow("CR breaks, CR LF breaks") << QByteArray("GIMP Palette\r1 2 3 a\r\n4 5 6 b\r\r7 8 9 c");
        QTest::newRow("byte order mark, UTF-8 names")
            << QByteArray("\xef\xbb\xbfGIMP Palette\n1 2 3 gr\xc3\xbcn\n4 5 6 \xf0\x9f\x98\x80 \n");
        // One invalid byte is enough to have the text read as Latin-1, which a reader working on
        // the bytes has to notice too.
        QTest::newRow("latin-1 name") << QByteArray("GIMP Palette\n1 2 3 gr\xfcn\n");
        // Several hard rows at once: an escape in a name, numbers too large, too few numbers,
        // signs, a number with a letter stuck to it, and tabs around the name.
        QTest::newRow("control characters, rows left out")
            << QByteArray("GIMP Palette\n1 2 3 a\x1b[31m\n300 0 0 x\n1 2\nnot a row\n  -0 +5 7x\tb  \t\n");
        QTest::newRow("no rows") << QByteArray("GIMP Palette\nName: x\n");
        QTest::newRow("refused") << QByteArray("1 2 3 a\n");
        QTest::newRow("a byte order mark inside") << QByteArray("GIMP Palette\n\xef\xbb\xbfName: x\n1 2 3 \xef\xbb\xbf" "a\n");
    }

    void gplStraightToLines()
    {
        QFETCH(QByteArray, bytes);
        const Imported imported = readGpl(bytes);
        // A byte order mark other than the file's first is a character (U+FEFF) of its line.
        if (QByteArrayView(bytes).sliced(1).contains("\xef\xbb\xbf")) {
            // The search above starts at the second byte, so a mark at the very start of the file
            // doesn't lead here.
            QCOMPARE(imported.leftOut, QList<int>{2});
            QCOMPARE(imported.lines.constLast().text, QString(QChar(0xfeff)) + u'a');
        }
        // The column count may be written as a setting or as a comment; both forms are compared.
        for (const bool columnsAsComment : {false, true}) {
            const ListText listed = readAsColorList(QStringLiteral("p.gpl"), bytes, QStringLiteral("p.gpl"), columnsAsComment);
            QCOMPARE(listed.refusal, imported.refusal);
            QCOMPARE(listed.leftOut, imported.leftOut);
            // A refused file has no text worth comparing; its refusal was compared above.
            if (imported.refusal.isEmpty())
                QCOMPARE(QString::fromUtf8(listed.text), colorListText(imported, QStringLiteral("p.gpl"), columnsAsComment));
            // Comment lines, such as the palette's name, don't count as colors.
            QCOMPARE(listed.colors, std::count_if(imported.lines.cbegin(), imported.lines.cend(), [](const Line &line) { return !line.comment; }));
        }
    }

    // A list written as a GIMP palette as it is read gives the bytes its entries give.
    void gplOfListBytes_data()
    {
        QTest::addColumn<QByteArray>("list");
        // Capitals, blanks around a description, a line that is no color and a color without
        // description: each is treated by the list reader's rules, which the direct writer must
        // share.
        QTest::newRow("plain") << QByteArray("ff0000 red\n00FF00  green  \nnot a color\n0000ff\n");
        // Has a count that is valid and one above 32, then a line of asterisks with a color after
        // it.
        QTest::newRow("columns, end line") << QByteArray("col=4\nff0000 a\nCOL=40\n****\n00ff00 after the end\n");
        QTest::newRow("CR and CR LF breaks, byte order mark") << QByteArray("\xef\xbb\xbf" "ff0000 a\r00ff00 b\r\n0000ff c");
        QTest::newRow("UTF-8 with control characters")
            << QByteArray("ff0000 gr\xc3\xbcn\x1b[31m\n00ff00 \xc2\x85next \xe2\x80\xa8 \xf0\x9f\x98\x80\tx\n");
        // The bytes 85, 7f and a0 are control characters or a special blank in Latin-1, so they
        // test the same replacements in text that isn't UTF-8.
        QTest::newRow("latin-1") << QByteArray("ff0000 gr\xfcn \x85 \x7f \xa0\n");
        QTest::newRow("no colors") << QByteArray("just text\n");
        // More than one piece, the column line at the very end.
        QByteArray big;
        // Starting at 0x100000 and rising by 37 keeps every code at six digits, the last being
        // 1b4a7b, and makes the output far larger than one piece.
        for (int i = 0; i < 20000; ++i)
            big += QByteArray::number(0x100000 + i * 37, 16) + " color number " + QByteArray::number(i) + " gr\xc3\xbcn\n";
        // The palette's header comes before its rows but needs the column count from the last
        // line, so the list must be looked through before the first piece is written.
        QTest::newRow("big, columns last") << big + "col=7\n";
    }

    void gplOfListBytes()
    {
        QFETCH(QByteArray, list);
        const ListColors colors = colorsOf(TextCodec::decodeText(list));
        // A list without colors gives no bytes at all, not a header without rows.
        const QByteArray expected = colors.entries.isEmpty() ? QByteArray()
                                                             : write(Format::Gpl, colors.entries, QStringLiteral("li\tst"), colors.columns);
        // The tab in the name goes through the header's own rules for characters in both ways of
        // writing.
        QCOMPARE(gimpPaletteOfList(list, QStringLiteral("li\tst")), expected);

        // Written out a piece at a time, no piece much above 64 KB; a failed write is the last.
        QByteArray pieces;
        qsizetype largest = 0;
        // The function is called once for each piece and says by its result whether that piece
        // could be written.
        const qsizetype written = writeGimpPaletteOfList(list, QStringLiteral("li\tst"), [&](QByteArrayView piece) {
            pieces += piece;
            largest = std::max(largest, piece.size());
            return true;
        });
        QCOMPARE(pieces, expected);
        QCOMPARE(written, colors.entries.size());
        // The allowance of 4096 bytes above 64 KB is for the row that crosses the mark, as a row
        // is not split.
        QVERIFY(largest <= 64 * 1024 + 4096);
        int calls = 0;
        // The first piece succeeds and the second fails. The result is then 0, whatever was
        // already written, and the function must not be called a third time.
        QCOMPARE(writeGimpPaletteOfList(list, QStringLiteral("li\tst"), [&](QByteArrayView) { return ++calls > 1 ? false : true; }), 0);
        // The expected 2 also shows that even a short list goes out in at least two pieces, while
        // a list without colors causes no call.
        QCOMPARE(calls, expected.isEmpty() ? 0 : 2);
    }

    void importFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // "" when imported
        QTest::newRow("a stylesheet") << "site.css" << QByteArray("--x: #abc;\n") << "";
        // The extension is compared without regard to case.
        QTest::newRow("a palette by its name") << "p.GPL" << QByteArray("GIMP Palette\n1 2 3 a\n") << "";
        // Plain text in which nothing is found is a message of its own, not a refusal.
        QTest::newRow("no colors") << "notes.txt" << QByteArray("nothing here\n") << "\"notes.txt\" holds no colors.";
        // For .gpl the name settles the format: the file isn't tried as ordinary text when the
        // header is missing.
        QTest::newRow("not the format its name says") << "p.gpl" << QByteArray("1 2 3 a\n")
                                                      << "\"p.gpl\" is not a GIMP palette.";
        // Three control bytes of seven are far above 1 %, so the color behind them isn't looked
        // at. The length is given because the text starts with a zero.
        QTest::newRow("binary named .css") << "b.css" << QByteArray("\0\1\2#fff", 7) << "\"b.css\" is not text.";
        QTest::newRow("NUL bytes") << "n.txt" << QByteArray(64, '\0') << "\"n.txt\" is not text.";
    }

    void importFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        FileServices files(dir.path());
        put(dir.filePath(name), bytes);
        // Reads a real file in a temporary folder, so opening and reading are tested along with
        // the format.
        const PaletteFiles::Import imported = PaletteFiles::importFile(files, dir.filePath(name));
        QCOMPARE(imported.message.text, message);
        // Either there are lines or there is a message in these rows, never both.
        QCOMPARE(imported.lines.isEmpty(), !message.isEmpty());
        // The source comment carries the file's name without its folder.
        if (message.isEmpty())
            QVERIFY(imported.lines.startsWith("# Imported from " + name.toUtf8() + '\n'));
    }

    // Photoshop swatches laid out as Adobe's file format document gives them: version 1's colors,
    // then version 2's, with names; each color space's numbers read as it defines them.
    void photoshopSwatches()
    {
        // Four numbers are stored for each swatch whatever its space needs; unused ones are 0.
        struct Swatch
        {
            quint16 space;
            std::array<quint16, 4> values;
            QString name;
        };
        // Scales differ by space: 32896 of 65535 is 80 in hex, a hue of 21845 is a third of 65535
        // and so 120 degrees, and LAB numbers are hundredths, 5000 for 50 and -2000 stored as a
        // 16-bit two's complement. The last swatch's space isn't read.
        const QList<Swatch> swatches = {
            {0, {65535, 32896, 0, 0}, QStringLiteral("Orange")},
            {1, {21845, 65535, 65535, 0}, QStringLiteral("HSB green")}, // a third of the turn
            {2, {65535, 0, 65535, 65535}, QStringLiteral("Magenta ink")}, // 0 is full ink
            {7, {5000, quint16(qint16(-2000)), 3000, 0}, QStringLiteral("Olive")},
            {8, {10000, 0, 0, 0}, QStringLiteral("Paper")},
            {3, {12, 0, 0, 0}, QStringLiteral("A Pantone")},
        };
        // Builds one section: version, count and swatches. Version 2 adds a name to each, with a
        // 32-bit length that counts the closing zero.
        const auto section = [&](quint16 version, qsizetype count) {
            QByteArray bytes = AseBytes::be16(version) + AseBytes::be16(quint16(count));
            for (const Swatch &swatch : swatches.first(count)) {
                bytes += AseBytes::be16(swatch.space);
                for (const quint16 value : swatch.values)
                    bytes += AseBytes::be16(value);
                if (version == 2) {
                    bytes += AseBytes::be32(quint32(swatch.name.size() + 1));
                    for (const QChar c : swatch.name)
                        bytes += AseBytes::be16(c.unicode());
                    bytes += AseBytes::be16(0);
                }
            }
            return bytes;
        };
        const QByteArray v1 = section(1, swatches.size()), v2 = section(2, swatches.size());
        // The second section repeats the first with names, so each color must be listed once,
        // under its name.
        const Imported both = read(QStringLiteral("x.aco"), v1 + v2);
        QCOMPARE(both.refusal, QString());
        QCOMPARE(listed(both), QStringLiteral("ff8000 Orange\n00ff00 HSB green\nff00ff Magenta ink (from CMYK)\n"
                                              "618041 Olive lab(50 -20 30)\nffffff Paper\n"));
        // Counted once although the swatch stands in both sections.
        QCOMPARE(both.otherSpaces, 1);
        // Version 1 alone has no names; a version 2 that breaks off leaves version 1's colors.
        QCOMPARE(listed(readAco(v1)), QStringLiteral("ff8000\n00ff00\nff00ff (from CMYK)\n618041 lab(50 -20 30)\nffffff\n"));
        // With the second section incomplete the colors come from the first, without names;
        // nothing is refused.
        QCOMPARE(listed(readAco(v1 + v2.chopped(3))), listed(readAco(v1)));
        // A file holding just version 2 is complete as well.
        QCOMPARE(listed(readAco(v2)), listed(both));
        // Here no whole section is left to fall back on, so the file is refused.
        QCOMPARE(readAco(v1.chopped(1)).refusal, QStringLiteral("is not a whole Photoshop swatches file"));
        QCOMPARE(readAco("8BPS").refusal, QStringLiteral("is not a Photoshop swatches file"));
        // The message that counts what was left out.
        QTemporaryDir dir;
        // The same bytes as a file, to see the count reach the user as a sentence in the singular.
        put(dir.filePath(QStringLiteral("brand.aco")), v1 + v2);
        FileServices files(dir.path());
        QCOMPARE(PaletteFiles::importFile(files, dir.filePath(QStringLiteral("brand.aco"))).message.text,
                 QStringLiteral("1 swatch of \"brand.aco\" is in a color space that is not read, and is left out."));
    }

    void binaryAndTextPalettes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("refusal");
        // A table is 256 colors of three bytes. The first nine bytes set red, green and blue, and
        // the 253 others stay black, which is a color like any other here.
        QByteArray table(768, '\0');
        table.replace(0, 9, QByteArray::fromHex("ff000000ff000000ff"));
        QTest::newRow("ACT of 256") << "t.act" << table
                                    << QStringLiteral("ff0000\n00ff00\n0000ff\n") + QStringLiteral("000000\n").repeated(253) << QString();
        // The longer form: three colors used, the second transparent.
        QTest::newRow("ACT of 3") << "t.act" << table + QByteArray::fromHex("00030001") << QStringLiteral("ff0000\n0000ff\n") << QString();
        // One byte short of 768: this format has no signature, so its size is what identifies it.
        QTest::newRow("ACT of another size") << "t.act" << table.chopped(1) << QString() << QStringLiteral("is not a Photoshop color table");
        // The header announces four rows. A fourth number in a row is ignored, "bad" uses up one
        // of the four without giving a color, and 9 9 9 is the fifth and not read.
        QTest::newRow("JASC") << "t.pal" << QByteArray("JASC-PAL\r\n0100\r\n4\r\n255 0 0\r\n0 128 0 255\r\nbad\r\n1 2 3\r\n9 9 9\r\n")
                              << QStringLiteral("ff0000\n008000\n010203\n") << QString();
        QTest::newRow("JASC of another version") << "t.pal" << QByteArray("JASC-PAL\n0200\n1\n1 2 3\n") << QString()
                                                 << QStringLiteral("is a JASC palette of a version other than 0100");
        QTest::newRow("not JASC") << "t.pal" << QByteArray("GIMP Palette\n") << QString() << QStringLiteral("is not a JASC palette");
        // A RIFF form, a chunk before the data chunk, then the entries: red, green, blue, flags.
        const auto le32 = [](quint32 v) { return QByteArray::fromHex(QByteArray::number(qToBigEndian(v), 16).rightJustified(8, '0')); };
        // Two 16-bit numbers come first, the second being the count of 2 in little-endian order,
        // then four bytes for each color, of which the last is no part of the color.
        const QByteArray data = QByteArray::fromHex("000302001020300040506000");
        // The first chunk has three bytes and a padding byte that its length doesn't count, as
        // RIFF keeps chunks at even positions. A reader that forgets it misses the data chunk.
        const QByteArray chunks = "LIST" + le32(3) + "abc" + QByteArray(1, '\0') + "data" + le32(quint32(data.size())) + data;
        // The outer length covers the four letters of the form and all chunks after them.
        QTest::newRow("RIFF") << "t.pal" << "RIFF" + le32(quint32(4 + chunks.size())) + "PAL " + chunks << QStringLiteral("102030\n405060\n")
                              << QString();
        QTest::newRow("RIFF cut short") << "t.pal" << "RIFF" + le32(99) + "PAL " + chunks.chopped(5) << QString()
                                        << QStringLiteral("is not a whole RIFF palette");
        // Eight digits with alpha in front: 80 is 50 %, and the last one, with alpha 00, is left
        // out. The first comment line is what tells this file from other text.
        QTest::newRow("Paint.NET") << "t.txt" << QByteArray("; paint.net Palette File\n;a comment\n\nFFFF0000\n8000ff00\n00123456\n")
                                   << QStringLiteral("ff0000\n00ff00 (50 % opaque)\n") << QString();
        // Any other text file is text, as before.
        QTest::newRow("other .txt") << "t.txt" << QByteArray("FFFF0000\n:root { --brand: #123456; }\n") << QStringLiteral("123456 --brand\n") << QString();
        // Android's resources: alpha first, the short forms too; other resources passed over.
        QTest::newRow("Android") << "colors.xml"
                                 << QByteArray("<?xml version=\"1.0\"?>\n<resources>\n  <string name=\"app\">x</string>\n"
                                               "  <color name=\"veil\">#80FF0000</color>\n  <color name=\"green\">#0f0</color>\n"
                                               "  <color name=\"gone\">#00123456</color>\n  <color name=\"odd\">red</color>\n</resources>\n")
                                 << QStringLiteral("ff0000 veil (50 % opaque)\n00ff00 green\n") << QString();
        // 0.502 of 255 is 128, or 80. An entry with a word for a number is passed over, and so is
        // the one with alpha 0.
        QTest::newRow("Sketch 1.4") << "t.sketchpalette"
                                    << json("{'compatibleVersion': '1.4', 'colors': [{'red': 1, 'green': 0.502, 'blue': 0, 'alpha': 1},"
                                            " {'red': 0, 'green': 0, 'blue': 1, 'alpha': 0.25}, {'red': 'x'}, {'red': 0, 'green': 0, 'blue': 0, 'alpha': 0}]}")
                                    << QStringLiteral("ff8000\n0000ff (25 % opaque)\n") << QString();
        // The older form has strings. Hex in either length is taken, a color's name is not.
        QTest::newRow("Sketch 1.0") << "t.sketchpalette" << json("{'colors': ['#FF8000', '#00f', 'red']}") << QStringLiteral("ff8000\n0000ff\n")
                                    << QString();
        // The key is spelled differently, so no list of colors is found and the file is refused
        // instead of giving an empty import.
        QTest::newRow("not Sketch") << "t.sketchpalette" << json("{'colours': []}") << QString() << QStringLiteral("is not a Sketch palette");
    }

    void binaryAndTextPalettes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lines);
        QFETCH(QString, refusal);
        const Imported imported = read(name, bytes);
        QCOMPARE(imported.refusal, refusal);
        // For a refused file the lines don't matter, so they are not compared.
        if (refusal.isEmpty())
            QCOMPARE(listed(imported), lines);
    }

    // Written in each palette format and read back: the same codes; names where the format keeps
    // them; alpha where it keeps that; and a note for what it could not take.
    void exchangeRoundTrips()
    {
        const QList<Entry> entries = {{0xffc0ffc0, QStringLiteral("pale green")}, {0xff000000, QString()},
                                      {0xff0eff00, QString::fromUtf8("grün \U0001F600")},
                                      {0xffff0000, QStringLiteral("veil rgb(255 0 0 / 50%) (50 % opaque)")}};
        QStringList codes;
        for (const Entry &entry : entries)
            codes << ColorCode::fromRgb(entry.color);
        // Names the file by the format's own extension, so read() must find the matching reader by
        // itself.
        const auto back = [](Format format, const QList<Entry> &written) {
            return read(QStringLiteral("x.") + extension(format), write(format, written, QStringLiteral("list"), std::nullopt));
        };
        for (const Format format : {Format::Aco, Format::Act, Format::Jasc, Format::PaintNet, Format::Sketch, Format::Krita, Format::Procreate,
                                    Format::Android}) {
            const Imported imported = back(format, entries);
            QStringList read;
            for (const Line &line : imported.lines)
                if (!line.comment)
                    read << ColorCode::fromRgb(line.color);
            // Some formats return more colors than were written, such as a table filled up to 256,
            // so only the first ones are compared. If fewer come back, the shorter list makes the
            // comparison fail.
            QCOMPARE(read.first(std::min<qsizetype>(read.size(), codes.size())), codes);
        }
        // Photoshop swatches keep whole descriptions; Paint.NET and Sketch palettes keep alpha.
        QString described;
        for (const Entry &entry : entries)
            described += ColorCode::fromRgb(entry.color) + (entry.description.isEmpty() ? QString() : u' ' + entry.description) + u'\n';
        // The description with its written value is the swatch's name here, so alpha survives as
        // text although the format has none.
        QCOMPARE(listed(back(Format::Aco, entries)), described);
        // The column count is 16 when none is given; the check after the next ones gives 8 and
        // gets 8.
        QCOMPARE(listed(back(Format::Krita, entries)), QStringLiteral("Col=16\n# Name: list\n") + described);
        QCOMPARE(back(Format::Procreate, entries).lines.last().text, QStringLiteral("(50 % opaque)"));
        QCOMPARE(back(Format::Android, entries).lines.last().text, QStringLiteral("veil (50 % opaque)"));
        QCOMPARE(read(QStringLiteral("x.kpl"), write(Format::Krita, entries, QStringLiteral("list"), 8)).columns, std::optional<int>(8));
        QCOMPARE(back(Format::PaintNet, entries).lines.last().text, QStringLiteral("(50 % opaque)"));
        QCOMPARE(back(Format::Sketch, entries).lines.last().text, QStringLiteral("(50 % opaque)"));
        // The note is for what the file format itself holds, so it appears although the name keeps
        // the alpha in words.
        QCOMPARE(exportNote(Format::Aco, entries), QStringLiteral("1 color has alpha; Photoshop swatches have none: written opaque."));
        QCOMPARE(exportNote(Format::PaintNet, entries), QString());
        // Formats that hold a number of colors take the first of them, and say so.
        QList<Entry> many;
        // Red counts from 0 to 255 and green takes the overflow, so all 300 colors differ and a
        // position can be told from its color.
        for (int n = 0; n < 300; ++n)
            many.append({qRgb(n % 256, n / 256, 7), QString()});
        QCOMPARE(back(Format::Act, many).lines.size(), 256);
        // The last one kept is number 255, counted from 0, which has red 255 and green 0.
        QCOMPARE(back(Format::Act, many).lines.last().color, qRgb(255, 0, 7));
        QCOMPARE(back(Format::PaintNet, many).lines.size(), 96);
        QCOMPARE(exportNote(Format::Act, many), QStringLiteral("Photoshop color tables hold 256 colors: the first 256 of 300 are written."));
        QCOMPARE(exportNote(Format::PaintNet, many), QStringLiteral("Paint.NET palettes hold 96 colors: the first 96 of 300 are written."));
        QCOMPARE(exportNote(Format::Jasc, many), QString());
        QCOMPARE(exportNote(Format::Procreate, many), QStringLiteral("Procreate palettes hold 30 colors: written as 10 palettes in one file."));
        const Imported sets = back(Format::Procreate, many);
        // 300 colors plus one comment line for each of the ten palettes.
        QCOMPARE(sets.lines.size(), 300 + 10);
        QCOMPARE(sets.lines.at(31).text, QStringLiteral("Palette: list 2"));
        QCOMPARE(back(Format::Jasc, many).lines.size(), 300);
    }

    // Names in code as each language wants them: unique, never a keyword, never a digit first.
    void codeNames_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("names");
        // The same ten descriptions for every language: a digit first, none at all, a repeat in
        // other case, a letter outside ASCII, and words that some languages reserve.
        const QStringList descriptions = {QStringLiteral("Brand Red"), QStringLiteral("500"), QString(), QStringLiteral("brand red"),
                                          QString::fromUtf8("Grün"), QStringLiteral("new"), QStringLiteral("default"),
                                          QStringLiteral("red"), QStringLiteral("import"), QStringLiteral("palette")};
        // "palette" becomes color-palette here because the export declares a $palette map of its
        // own.
        QTest::newRow("scss") << int(Format::Scss) << descriptions
                              << split("brand-red|color-500|color-3|brand-red-2|grün|new|default|red|import|color-palette");
        // Names are kept to ASCII, so ü becomes u. "import" gets a prefix since @import already
        // means something in Less.
        QTest::newRow("less") << int(Format::Less) << descriptions
                              << split("brand-red|color-500|color-3|brand-red-2|grun|new|default|red|color-import|palette");
        // Words are joined by underscores; "new", "default" and "import" are keywords of Java and
        // can't name a resource.
        QTest::newRow("android") << int(Format::Android) << descriptions
                                 << split("brand_red|color_500|color_3|brand_red_2|grun|color_new|color_default|red|color_import|palette");
        // "red" gets a prefix as the names are declared in an extension of Color, which has a red
        // already. "new" is not reserved in this language and stays.
        QTest::newRow("swift") << int(Format::Swift) << descriptions
                               << split("brandRed|color500|color3|brandRed2|grun|new|colorDefault|colorRed|colorImport|palette");
        // Here "new" is a keyword and "red" is free, the other way round from Swift.
        QTest::newRow("flutter") << int(Format::Flutter) << descriptions
                                 << split("brandRed|color500|color3|brandRed2|grun|colorNew|colorDefault|red|colorImport|palette");
    }

    void codeNames()
    {
        QFETCH(int, format);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, names);
        QList<Entry> entries;
        // One color for all, since the names alone are checked.
        for (const QString &description : descriptions)
            entries.append({0xff102030, description});
        const QString code = QString::fromUtf8(write(Format(format), entries, QStringLiteral("brand"), std::nullopt));
        // The name each declaration gives, in order.
        static const QRegularExpression declared(QStringLiteral("^(?:\\$|@|    <color name=\"|    static let |  static const Color )([^:\" =]+)"),
                                                 QRegularExpression::MultilineOption);
        QStringList found;
        // Takes the captured name of each declaration in file order, so names and descriptions can
        // be compared by position.
        for (const QRegularExpressionMatch &match : declared.globalMatch(code))
            found << match.captured(1);
        // The pattern for SCSS variables also matches the map at the end of the file, which isn't
        // a color.
        if (Format(format) == Format::Scss)
            found.removeLast(); // the map's own "$palette: ("
        QCOMPARE(found, names);
    }

    // Each code export as its own compiler or reader takes it: Sass and Less compile it, Android's
    // resource rules hold, Swift and Dart declarations are well formed.
    void codeExportsCompile()
    {
        // The fourth description holds a line comment, the end of a block comment and quotes,
        // which would break the code if copied into it as they are.
        const QList<Entry> entries = {{0xffff0000, QStringLiteral("Brand Red")}, {0xff00ff00, QStringLiteral("red")},
                                      {0xffff0000, QStringLiteral("veil rgb(255 0 0 / 50%) (50 % opaque)")},
                                      {0xff123456, QString::fromUtf8("Grün // */ \"x\"")}, {0xff000000, QStringLiteral("2nd")}};
        QTemporaryDir dir;
        // Writes the source into the temporary folder, runs the program on it there and returns
        // whether it succeeded along with all its output, so a failure can be shown with the
        // compiler's own message.
        const auto compile = [&](const QString &program, const QStringList &arguments, const QByteArray &input, const QString &name) {
            put(dir.filePath(name), input);
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Debian's Node finds its packages there; a Node of another origin is told so.
            environment.insert(QStringLiteral("NODE_PATH"), QStringLiteral("/usr/share/nodejs"));
            process.setProcessEnvironment(environment);
            // The imported colors file lies in the same folder, and the import names it without a
            // path.
            process.setWorkingDirectory(dir.path());
            process.start(program, arguments + QStringList {name});
            process.waitForFinished(60000);
            // Both are needed: a program that crashed may still have an exit code of 0.
            return std::pair {process.exitCode() == 0 && process.exitStatus() == QProcess::NormalExit,
                              QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
        };
        // A missing compiler gives a warning and not a skip, since QSKIP would leave out the rest
        // of this test too.
        if (QStandardPaths::findExecutable(QStringLiteral("sassc")).isEmpty()) {
            qWarning("sassc is not installed (tools/install-deps installs it): the SCSS export is not compiled");
        } else {
            // The underscore marks a Sass partial, which is imported without it as 'colors'.
            put(dir.filePath(QStringLiteral("_colors.scss")), write(Format::Scss, entries, QString(), std::nullopt));
            // Uses two variables by name and then loops over the map, so both parts of the export
            // are compiled.
            const auto [ok, css] = compile(QStringLiteral("sassc"), {}, "@import 'colors';\n.a { color: $brand-red; border-color: $color-2nd; }\n"
                                                                      "@each $name, $color in $palette { .c-#{$name} { color: $color; } }\n",
                                           QStringLiteral("use.scss"));
            QVERIFY2(ok, qPrintable(css));
            // The map gives one rule for each color. The 50 % color must come out as rgba(), which
            // shows that its alpha reached the compiler.
            for (const char *rule : {".a {\n  color: #ff0000;\n  border-color: #000000; }", ".c-red {\n  color: #00ff00; }",
                                     ".c-veil {\n  color: rgba(255, 0, 0, 0.5); }", ".c-grün-x {\n  color: #123456; }"})
                QVERIFY2(css.contains(QString::fromUtf8(rule)), qPrintable(css));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("lessc")).isEmpty()) {
            qWarning("lessc is not installed (tools/install-deps installs node-less): the Less export is not compiled");
        } else {
            put(dir.filePath(QStringLiteral("colors.less")), write(Format::Less, entries, QString(), std::nullopt));
            // Takes the names as Less has them, with grun-x for the description that starts with
            // "Grün".
            const auto [ok, css] = compile(QStringLiteral("lessc"), {}, "@import 'colors';\n.a { color: @brand-red; background: @veil; border-color: @grun-x; }\n",
                                           QStringLiteral("use.less"));
            QVERIFY2(ok, qPrintable(css));
            QVERIFY2(css.contains(QStringLiteral(".a {\n  color: #ff0000;\n  background: rgba(255, 0, 0, 0.5);\n  border-color: #123456;\n}")), qPrintable(css));
        }
        // Android: a resources element of colors, each name [a-z][a-z0-9_]* and unique, each
        // value #AARRGGBB.
        QXmlStreamReader xml(write(Format::Android, entries, QString(), std::nullopt));
        // Names and values are collected in parallel, in file order.
        QStringList names, values;
        static const QRegularExpression resourceName(QStringLiteral("^[a-z][a-z0-9_]*$")), argb(QStringLiteral("^#[0-9A-F]{8}$"));
        // Steps into the resources element first; after that readElementText() reads each color to
        // its end, so that the next call finds its neighbor.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"resources")
                continue;
            QCOMPARE(xml.name(), u"color");
            names << xml.attributes().value(QLatin1String("name")).toString();
            values << xml.readElementText();
            QVERIFY2(resourceName.match(names.last()).hasMatch(), qPrintable(names.last()));
            QVERIFY(argb.match(values.last()).hasMatch());
        }
        // The loop ends on a fault in the XML just as it does at the end, so the two have to be
        // told apart here.
        QVERIFY(!xml.hasError());
        // The value with 50 % alpha is written 80 in front; the others are opaque.
        QCOMPARE(values, (split("#FFFF0000|#FF00FF00|#80FF0000|#FF123456|#FF000000")));
        // A set drops repeats, so equal sizes mean that no name occurs twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // Swift and Dart: every line a declaration of the shape each language has, or a comment
        // that ends with its line.
        static const QRegularExpression swiftLine(QStringLiteral(
            "^(import SwiftUI|extension Color \\{|\\}|    /// [^\\n]*|    static let [a-zA-Z][a-zA-Z0-9]* = Color\\(red: [0-9.e-]+, green: "
            "[0-9.e-]+, blue: [0-9.e-]+(, opacity: [0-9.e-]+)?\\)|)$"));
        // Each line must match in full. The pattern ends with an empty alternative, which lets
        // blank lines pass.
        for (const QString &line : QString::fromUtf8(write(Format::Swift, entries, QString(), std::nullopt)).split(u'\n'))
            QVERIFY2(swiftLine.match(line).hasMatch(), qPrintable(line));
        static const QRegularExpression dartLine(QStringLiteral(
            "^(import 'dart:ui';|class [A-Z][a-zA-Z0-9]* \\{|  [A-Z][a-zA-Z0-9]*\\._\\(\\);|\\}|  /// [^\\n]*|"
            "  static const Color [a-z][a-zA-Z0-9]* = Color\\(0x[0-9A-F]{8}\\);|)$"));
        // The list's name starts with a digit, which a Dart class name may not.
        for (const QString &line : QString::fromUtf8(write(Format::Flutter, entries, QStringLiteral("2024 brand"), std::nullopt)).split(u'\n'))
            QVERIFY2(dartLine.match(line).hasMatch(), qPrintable(line));
        // The class name gets a word in front of the digits and a capital for each further word.
        QVERIFY(write(Format::Flutter, entries, QStringLiteral("2024 brand"), std::nullopt).contains("class Palette2024Brand {"));
    }

    // Krita's and Procreate's ZIP palettes, made here as their formats describe them.
    void archivePalettes()
    {
        // Without the library this test fails instead of being skipped, since every check below
        // needs archives.
        QVERIFY2(ZipArchive::available(), "libzip4 is installed by tools/install-deps");
        // Holds colors in five models, two of them inside a group, and a count of four columns.
        // The XYZ entry is the one that isn't read.
        const QByteArray colorSet =
            "<?xml version=\"1.0\"?>\n<ColorSet version=\"1.0\" name=\"Brand\" columns=\"4\" rows=\"2\">\n"
            " <ColorSetEntry name=\"Red\" id=\"1\" spot=\"false\" bitdepth=\"U8\"><RGB space=\"sRGB-elle-V2-srgbtrc.icc\" r=\"1\" g=\"0\" b=\"0\"/>"
            "<Position row=\"0\" column=\"0\"/></ColorSetEntry>\n"
            " <Group name=\"Inks\" rows=\"1\">\n"
            "  <ColorSetEntry name=\"Cyan\"><CMYK c=\"1\" m=\"0\" y=\"0\" k=\"0\"/></ColorSetEntry>\n"
            "  <ColorSetEntry name=\"Mid\"><Lab L=\"50\" a=\"0\" b=\"0\"/></ColorSetEntry>\n"
            " </Group>\n"
            " <ColorSetEntry name=\"Paper\"><Gray g=\"1\"/></ColorSetEntry>\n"
            " <ColorSetEntry name=\"Odd\"><XYZ x=\"0.5\" y=\"0.5\" z=\"0.5\"/></ColorSetEntry>\n"
            "</ColorSet>\n";
        // Packs the given files in order. The result is an optional that is used unchecked, so a
        // failed write would end the test run.
        const auto zip = [](const QList<std::pair<QString, QByteArray>> &files) { return *ZipArchive::write(files, true); };
        const Imported krita = read(QStringLiteral("b.kpl"), zip({{QStringLiteral("mimetype"), "krita/x-colorset"}, {QStringLiteral("colorset.xml"), colorSet}}));
        QCOMPARE(krita.refusal, QString());
        // Name and group become comments, CMYK gets a note, and the Lab entry keeps its numbers as
        // lab(). The color after the group stands outside it again.
        QCOMPARE(listed(krita), QStringLiteral("Col=4\n# Name: Brand\nff0000 Red\n# Group: Inks\n00ffff Cyan (from CMYK)\n777777 Mid lab(50 0 0)\n"
                                               "# End of group\nffffff Paper\n"));
        QCOMPARE(krita.columns, std::optional<int>(4));
        QCOMPARE(krita.otherSpaces, 1);
        // A good archive without the file of colors in it.
        QCOMPARE(read(QStringLiteral("b.kpl"), zip({{QStringLiteral("mimetype"), "x"}})).refusal, QStringLiteral("is not a Krita palette"));
        // The same XML, not packed. It could be read, but the format is an archive.
        QCOMPARE(read(QStringLiteral("b.kpl"), colorSet).refusal, QStringLiteral("is not a ZIP archive that can be read"));
        // Compared by its beginning; what follows is the XML reader's own account of the fault.
        QVERIFY(read(QStringLiteral("b.kpl"), zip({{QStringLiteral("colorset.xml"), colorSet.chopped(20)}}))
                    .refusal.startsWith(QStringLiteral("is not a whole Krita palette: ")));
        // A file that inflates past what an import takes is refused before it is inflated: 65 MB
        // of blanks in an archive of some 64 KB.
        const QByteArray bomb = zip({{QStringLiteral("mimetype"), "krita/x-colorset"}, {QStringLiteral("colorset.xml"), QByteArray(PaletteFiles::maxImportBytes + (1 << 20), ' ')}});
        // The archive itself is far below the limit, so a check of the imported file's size alone
        // would let it through.
        QVERIFY(bomb.size() < 1 << 20);
        QCOMPARE(read(QStringLiteral("b.kpl"), bomb).refusal, QStringLiteral("holds a file larger than the 64 MB an import may take"));

        // Hue is a fraction of the full turn here, so 0.6667 is 240 degrees, blue. Empty places in
        // a palette are null and must be passed over.
        const QByteArray swatches = json("[{'name': 'Sunset', 'swatches': [{'hue': 0, 'saturation': 1, 'brightness': 1, 'alpha': 1, 'colorSpace': 0},"
                                         " null, {'hue': 0.5, 'saturation': 0.5, 'brightness': 0.5, 'alpha': 0.5}]},"
                                         " {'name': 'Night', 'swatches': [{'hue': 0.6667, 'saturation': 1, 'brightness': 0.5}]}]");
        const Imported procreate = read(QStringLiteral("s.swatches"), zip({{QStringLiteral("Swatches.json"), swatches}}));
        QCOMPARE(procreate.refusal, QString());
        // Half hue, saturation and brightness give a largest part of 80 and a smallest of 40,
        // hence 408080.
        QCOMPARE(listed(procreate), QStringLiteral("# Palette: Sunset\nff0000\n408080 (50 % opaque)\n# Palette: Night\n000080\n"));
        // The content would be right, but it isn't under the name the format prescribes.
        QCOMPARE(read(QStringLiteral("s.swatches"), zip({{QStringLiteral("other.json"), swatches}})).refusal,
                 QStringLiteral("is not a Procreate swatches file"));
    }

    // Copy formats: each field of a pattern filled, braces doubled for braces, and the first field
    // that is none told.
    void copyFormats()
    {
        using CopyTemplates::filled;
        // Checks the numbers of c0ffc0: hue 120, saturation 100 and lightness 88, since (255 +
        // 192) / 2 is 87.6 % of 255.
        QCOMPARE(filled(QStringLiteral("{hex} {HEX} {r},{g},{b} {h} {s}% {l}%"), 0xffc0ffc0, QString()),
                 QStringLiteral("c0ffc0 C0FFC0 192,255,192 120 100% 88%"));
        // Three braces are a doubled one, which stands for a brace, and one that opens the field;
        // the same holds in reverse at its end.
        QCOMPARE(filled(QStringLiteral("{{{hex}}} {rgb} {oklch}"), 0xffc0ffc0, QString()),
                 QStringLiteral("{c0ffc0} rgb(192, 255, 192) ") + ColorFormats::formatted(0xffc0ffc0, ColorFormats::Format::Oklch));
        // Names without the written value and notes, as the code exports make them.
        QCOMPARE(filled(QStringLiteral("{name} {snake_name} {camelName} | {description}"), 0xfffb2c36,
                        QStringLiteral("Brand Red oklch(63.7% 0.237 25.331)")),
                 QStringLiteral("brand-red brand_red brandRed | Brand Red oklch(63.7% 0.237 25.331)"));
        // A name can't begin with a digit in many languages, so it gets the same prefix as in the
        // code exports.
        QCOMPARE(filled(QStringLiteral("{name}"), 0xff000000, QStringLiteral("500")), QStringLiteral("color-500"));
        // A single color has no place in a list, so without a description the name is "color" with
        // no number.
        QCOMPARE(filled(QStringLiteral("{name}"), 0xff000000, QString()), QStringLiteral("color"));
        // A field that isn't known and one that is not closed are both left in the text as they
        // were written.
        QCOMPARE(filled(QStringLiteral("{nope} {hex"), 0xff000000, QString()), QStringLiteral("{nope} {hex"));
        using CopyTemplates::unknownField;
        // Doubled braces around x are no field, and a single closing brace is no error.
        QCOMPARE(unknownField(QStringLiteral("--{name}: #{hex}; {{x}} }")), std::nullopt);
        // There are two unknown fields; the first one is reported.
        QCOMPARE(unknownField(QStringLiteral("{hex} {colour} {nope}")), std::optional<QString>(QStringLiteral("colour")));
        // An empty string is an answer, "a field without a name", and differs from nullopt, which
        // means that all is well.
        QCOMPARE(unknownField(QStringLiteral("{}")), std::optional<QString>(QString()));
        // A brace that isn't closed is reported the same way as an empty field, even though the
        // word in it would be known.
        QCOMPARE(unknownField(QStringLiteral("#{hex")), std::optional<QString>(QString()));
        for (const QString &field : CopyTemplates::fields())
            QCOMPARE(unknownField(field), std::nullopt);
    }

    void bigFiles()
    {
        QTemporaryDir dir;
        FileServices files(dir.path());
        // 60 MB of a stylesheet is read; a file over 64 MB is not even opened.
        QByteArray big = QByteArray(":root { --x: #123456; }\n");
        // The rules that follow hold no color, so the whole text has to be read and still yields
        // the one property from its first line.
        big += QByteArray(".rule { margin: 0; padding: 1px 2px; }\n").repeated(60 * 1024 * 1024 / 40);
        put(dir.filePath(QStringLiteral("big.css")), big);
        const PaletteFiles::Import read = PaletteFiles::importFile(files, dir.filePath(QStringLiteral("big.css")));
        // Drops the comment naming the source and compares all that remains.
        QCOMPARE(read.lines.sliced(read.lines.indexOf('\n') + 1), QByteArray("123456 --x\n"));

        QFile huge(dir.filePath(QStringLiteral("huge.css")));
        // resize() sets the size without writing the contents, so a file one byte over the limit
        // costs next to nothing.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(PaletteFiles::maxImportBytes + 1));
        huge.close();
        const PaletteFiles::Import refused = PaletteFiles::importFile(files, huge.fileName());
        QVERIFY(refused.lines.isEmpty());
        // Marked as failed, because the file could not be read at all.
        QVERIFY(refused.message.failed);
        // The message has the form of a system error: the text and number of EFBIG, 27 on Linux,
        // and then what was being done.
        QVERIFY(refused.message.text.startsWith(QString::fromLocal8Bit(std::strerror(EFBIG)) + QStringLiteral(" (27)\nWhen reading \"")));
    }
};

// Runs with a core application and so without a display; QImage and the readers need no window
// system.
QTEST_GUILESS_MAIN(TestPaletteFormats)
#include "tst_palette_formats.moc"
