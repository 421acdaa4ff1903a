/*
 * Feeds short texts to readColorList and compares the entries and the column count it reports,
 * then checks which names colorListNames picks from a real directory. The reader hands each entry
 * to a ColorSink, here a Collector that turns it into one row of text and can refuse more, while
 * the column count comes back in the return value. QtTest runs lineKinds once per row of
 * lineKinds_data, with a new Collector each time, so no entries carry over. The directory test
 * needs a Unix system, since it makes a fifo and a socket.
 */
#include "color_code.h"
#include "color_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Collects what the reader hands over, as "code|description" rows; stops after limit entries.
struct Collector : ColorSink
{
    QStringList rows;
    int limit = 1 << 30;
    bool appendColor(QStringView code, QStringView description) override
    {
        // Refuses before storing: with limit 2 the third call returns false and rows still holds
        // two.
        if (rows.size() >= limit)
            return false;
        rows << code.toString() + u'|' + description.toString();
        return true;
    }
};

} // namespace

class TestColorList : public QObject
{
    Q_OBJECT

private slots:

    void lineKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("columns"); // 0: no column line accepted

        QTest::newRow("code and description") << QStringLiteral("c0ffc0 light green") << QStringList{QStringLiteral("c0ffc0|light green")} << 0;
        QTest::newRow("upper case, no separator") << QStringLiteral("C0FFC0light green") << QStringList{QStringLiteral("c0ffc0|light green")} << 0;
        QTest::newRow("code alone") << QStringLiteral("0eff00") << QStringList{QStringLiteral("0eff00|")} << 0;
        // A leading space switches a color line off, yet a column line may be indented, as the "
        // Col= 16 wide" row shows.
        QTest::newRow("indented: switched off") << " 0eff00 indented" << QStringList{} << 0;
        QTest::newRow("too short") << "c0ff" << QStringList{} << 0;
        // The tab is no separator and stays, while the spaces at the end are dropped.
        QTest::newRow("tab stays in description") << QStringLiteral("c0ffc0\tgreen  ") << QStringList{QStringLiteral("c0ffc0|\tgreen")} << 0;
        QTest::newRow("col=8") << "col=8" << QStringList{} << 8;
        QTest::newRow("indented Col= 16 wide") << "  Col= 16 wide" << QStringList{} << 16;
        QTest::newRow("col=8.9 takes the whole part") << "col=8.9" << QStringList{} << 8;
        QTest::newRow("col=0") << "col=0" << QStringList{} << 0;
        QTest::newRow("col=33") << "col=33" << QStringList{} << 0;
        QTest::newRow("col=") << "col=" << QStringList{} << 0;
        QTest::newRow("col=abc") << "col=abc" << QStringList{} << 0;
        QTest::newRow("col=-4") << "col=-4" << QStringList{} << 0;
        QTest::newRow("col =8 is no column line") << "col =8" << QStringList{} << 0;
        QTest::newRow("col=1 and col=32") << "col=1\ncol=32" << QStringList{} << 32;
        // Spaces between digits are skipped, so "1 6" is 16; in "16 wide" the letter ends the
        // number.
        QTest::newRow("col=1 6 gives 16") << "col=1 6" << QStringList{} << 16;
        // 1e400 is beyond the range of a double, so the line is ignored and the 5 before it
        // stands.
        QTest::newRow("col=1e400 cannot be read") << "col=5\ncol=1e400" << QStringList{} << 5;
        QTest::newRow("col=&H10") << "COL=&H10" << QStringList{} << 16;
        QTest::newRow("later accepted one counts") << "col=3\ncol=7" << QStringList{} << 7;
        QTest::newRow("out of range keeps the earlier") << "col=3\ncol=40" << QStringList{} << 3;
        // The end line stops the whole reading: neither ffffff nor col=9 after it counts.
        QTest::newRow("end line") << QStringLiteral("000000\n****\nffffff\ncol=9") << QStringList{QStringLiteral("000000|")} << 0;
        QTest::newRow("end line with spaces") << "  ****  \n000000" << QStringList{} << 0;
        QTest::newRow("five stars are no end") << QStringLiteral("*****\n000000") << QStringList{QStringLiteral("000000|")} << 0;
        QTest::newRow("stars with text are no end") << QStringLiteral("**** end\n000000") << QStringList{QStringLiteral("000000|")} << 0;
        QTest::newRow("duplicates stay") << QStringLiteral("000000\n000000") << QStringList{QStringLiteral("000000|"), QStringLiteral("000000|")} << 0;
        QTest::newRow("CR LF") << QStringLiteral("000000 a\r\n111111 b\r\n") << QStringList{QStringLiteral("000000|a"), QStringLiteral("111111|b")} << 0;
        QTest::newRow("CR only") << QStringLiteral("000000 a\r111111 b") << QStringList{QStringLiteral("000000|a"), QStringLiteral("111111|b")} << 0;
        QTest::newRow("LF only") << QStringLiteral("000000 a\n111111 b") << QStringList{QStringLiteral("000000|a"), QStringLiteral("111111|b")} << 0;
        QTest::newRow("LF CR is two breaks") << QStringLiteral("000000\n\r111111") << QStringList{QStringLiteral("000000|"), QStringLiteral("111111|")} << 0;
        QTest::newRow("empty text") << "" << QStringList{} << 0;
        QTest::newRow("comments only") << "my colors\n\n# none" << QStringList{} << 0;
        // The length 10 is given because the string would otherwise end at the NUL.
        QTest::newRow("NUL in description") << QString::fromUtf16(u"abcdef x\0y", 10) << QStringList{QString::fromUtf16(u"abcdef|x\0y", 10)} << 0;
        QTest::newRow("non-ASCII before code") << QString::fromUtf8("é00000") << QStringList{} << 0;
    }

    void lineKinds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(int, columns);
        Collector sink;
        const ColorListRead read = readColorList(text, sink);
        QCOMPARE(sink.rows, entries);
        // The 0 in the data rows stands for an empty optional.
        QCOMPARE(read.columns.value_or(0), columns);
    }

    void columnBoundsAreTheCallers()
    {
        Collector sink;
        // 12 would pass under the default bounds, which let 32 through; with 10 as the caller's
        // upper bound it is refused, and 10 itself still fits.
        QCOMPARE(readColorList(u"col=12", sink, 1, 10).columns, std::nullopt);
        QCOMPARE(readColorList(u"col=10", sink, 1, 10).columns, std::optional(10));
    }

    void sinkStopsTheReading()
    {
        Collector sink;
        sink.limit = 2;
        // The sink refuses 222222, which ends the reading, so col=9 is never reached and no column
        // count comes back.
        const ColorListRead read = readColorList(u"000000\n111111\n222222\ncol=9\n", sink);
        QCOMPARE(sink.rows.size(), 2);
        QCOMPARE(read.columns, std::nullopt);
    }

    void listsOnlyColorListFiles()
    {
        QTemporaryDir dir;
        // Makes an empty file. The lambda returns nothing because a failing QVERIFY leaves by a
        // bare return.
        const auto put = [&](const char *name) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        put("b.vtrl");
        put("Blue.vtrl");
        put("a b.vtrl");
        put("-dash.vtrl");
        put("grün.vtrl");
        put("other.txt");
        put("x.vtrl.bak");
        put(".hidden.vtrl");
        put("upper.VTRL");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.vtrl")));
        // Opening a fifo to read can block until something writes to it, so a list of readable
        // files must leave it out.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.vtrl"))).constData(), 0600) == 0);
        const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("socket.vtrl")));
        qstrncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path);
        // bind() creates the socket's directory entry, which stays after the descriptor is closed.
        QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(socketFd);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.vtrl")), dir.filePath(QStringLiteral("link.vtrl"))));
        // Links are listed whatever they lead to: a file, nothing, or, in the next one,
        // themselves.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling.vtrl"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop.vtrl")), dir.filePath(QStringLiteral("loop.vtrl"))));

        // Sorted by character code, not by the rules of a language: '-' and '.' come first, then
        // capitals, so "Blue" stands before "a b". The folder, fifo and socket are missing, and so
        // is upper.VTRL, as the suffix is matched by case.
        const QStringList expected = {QStringLiteral("-dash.vtrl"), QStringLiteral(".hidden.vtrl"), QStringLiteral("Blue.vtrl"), QStringLiteral("a b.vtrl"),
                                      QStringLiteral("b.vtrl"), QStringLiteral("dangling.vtrl"),
                                      QString::fromUtf8("grün.vtrl"), QStringLiteral("link.vtrl"), QStringLiteral("loop.vtrl")};
        QCOMPARE(colorListNames(dir.path(), QStringLiteral(".vtrl")), expected);
    }
};

QTEST_GUILESS_MAIN(TestColorList)
#include "tst_color_list.moc"
