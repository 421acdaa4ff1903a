#include "editor_text.h"

#include <QRandomGenerator>
#include <QTest>

using EditorText::Break;

namespace {

// One letter per line, so the breaks of a whole file compare as a short string: a, LF, b, CR LF, c
// gives LW and a dot.
QString breaksOf(const EditorText::Text &text)
{
    QString kinds;
    for (const EditorText::Line &line : text.lines) {
        switch (line.end) {
        case Break::None:
            kinds += u'.';
            break;
        case Break::Lf:
            kinds += u'L';
            break;
        case Break::CrLf:
            kinds += u'W';
            break;
        case Break::Cr:
            kinds += u'R';
            break;
        }
    }
    return kinds;
}

// Bytes of a few random lines: ASCII, a Latin-1 letter, characters the text box takes for breaks,
// each line ended by LF, CR LF or CR (the last one maybe not at all); sometimes a byte that is not
// UTF-8, which makes the whole file Latin-1, and sometimes a byte order mark.
QByteArray randomFile(QRandomGenerator &random, int lines)
{
    static const QList<QByteArray> pieces = {"ff0000 red", " ", "\xc3\xa9", "\xe2\x80\xa8", "\xe2\x80\xa9",
                                             "\xef\xb7\x90", "\xc2\xa0", "", "#"};
    static const QList<QByteArray> breaks = {"\n", "\r\n", "\r"};
    QByteArray bytes = random.bounded(8) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
    for (int line = 0; line < lines; ++line) {
        // Zero to three pieces, so empty lines occur. An empty line ended by LF after a line ended
        // by CR merges with it into one CR LF, so a file can have fewer lines than asked for.
        for (int n = random.bounded(4); n > 0; --n)
            bytes += pieces[random.bounded(int(pieces.size()))];
        if (random.bounded(10) == 0)
            bytes += '\xfc';
        // The last line gets a break about half of the time; reading then finds one more, empty
        // line after it.
        if (line + 1 < lines || random.bounded(2))
            bytes += breaks[random.bounded(int(breaks.size()))];
    }
    return bytes;
}

} // namespace

class TestEditorText : public QObject
{
    Q_OBJECT

private slots:
    void linesAndBreaks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("breaks"); // L = LF, W = CR LF, R = CR, . = none

        // No bytes at all still make one line, empty and without a break.
        QTest::newRow("empty") << QByteArray() << QStringList{QStringLiteral("")} << QStringLiteral(".");
        QTest::newRow("no final break") << QByteArray("a\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringLiteral("L.");
        // What follows the last break is a line of its own, even when empty, so n breaks give n +
        // 1 lines and the last line ends in none.
        QTest::newRow("final break") << QByteArray("a\r\n") << QStringList{QStringLiteral("a"), QStringLiteral("")} << QStringLiteral("W.");
        QTest::newRow("cr only") << QByteArray("a\rb\r") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("")} << QStringLiteral("RR.");
        // The first CR is followed by another CR and stands alone (R); the second is followed by
        // LF and pairs with it (W).
        QTest::newRow("cr before cr lf") << QByteArray("a\r\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")} << QStringLiteral("RW.");
        QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")} << QStringLiteral("LR.");
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << QStringLiteral("LWR.");
        QTest::newRow("only breaks") << QByteArray("\n\n") << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("")} << QStringLiteral("LL.");
    }

    void linesAndBreaks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, breaks);
        const EditorText::Text text = EditorText::fromBytes(bytes);
        QStringList texts;
        for (const EditorText::Line &line : text.lines)
            texts << line.text;
        QCOMPARE(texts, lines);
        QCOMPARE(breaksOf(text), breaks);
        QCOMPARE(EditorText::toBytes(text), bytes);
    }

    void bytesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The byte FC followed by n is not valid UTF-8, so these bytes can only be kept as
        // Latin-1.
        QTest::newRow("latin-1") << QByteArray("c0ffc0 gr\xfcn\r\n\xa0nbsp\x85nel");
        QTest::newRow("utf-8") << QByteArray("c0ffc0 gr\xc3\xbcn\n");
        // The literal is split because a hex escape takes in all hex digits that follow and would
        // swallow the c. The split literals below have the same reason.
        QTest::newRow("utf-8 bom") << QByteArray("\xef\xbb\xbf" "c0ffc0\r\n");
        // The length is given because the array would otherwise end at the first NUL.
        QTest::newRow("nul bytes") << QByteArray("a\0b\r\n\0", 6);
        QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8" "b");
        QTest::newRow("paragraph separator") << QByteArray("a\xe2\x80\xa9" "b");
        QTest::newRow("frame marks") << QByteArray("\xef\xb7\x90" "a" "\xef\xb7\x91");
        QTest::newRow("truncated utf-8") << QByteArray("ok\xc3");
        // U+7FFFF is the surrogate pair D9BF DFFF: its second half is no stand-in (found by fuzzing).
        QTest::newRow("pair ending like a stand-in") << QByteArray("\xf1\xbf\xbf\xbf");
        QTest::newRow("ending with a break") << QByteArray("a\r\nb\r\n");
        QTest::newRow("mixed breaks, empty lines") << QByteArray("\n\r\r\na\n\n");
    }

    void bytesRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        const EditorText::Text text = EditorText::fromBytes(bytes);
        QCOMPARE(EditorText::toBytes(text), bytes);
        // Given whole, as the text box holds it (lines apart by U+2029), the same bytes.
        QString raw;
        QList<EditorText::Break> ends;
        for (const EditorText::Line &line : text.lines) {
            // Asks the list of breaks whether a line came before, not the text: when a file starts
            // with an empty line, raw is still empty at the second one and the separator would be
            // lost.
            if (!ends.isEmpty())
                raw += QChar::ParagraphSeparator;
            raw += line.text;
            ends.append(line.end);
        }
        QCOMPARE(EditorText::toBytes(raw, ends, text.format), bytes);
    }

    // The text box would break a line at these characters; a line read from a file stays whole.
    void breakLikeCharactersStayInTheirLine()
    {
        const EditorText::Text text = EditorText::fromBytes("a\xe2\x80\xa8" "b\xe2\x80\xa9" "c\xef\xb7\x90");
        QCOMPARE(text.lines.size(), 1);
        const QString line = text.lines.first().text;
        QCOMPARE(line.size(), 6);
        for (const QChar c : line) {
            QVERIFY(c != QChar(QChar::LineSeparator));
            QVERIFY(c != QChar(QChar::ParagraphSeparator));
            QVERIFY(c.unicode() != 0xFDD0);
        }
    }

    // A break typed at the end of the first line is written as the file's first line ends.
    void typedBreakFollowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nx\nb\n");
        QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArray("a\rx\rb\r");
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArray("a\r\nx\r\nb");
        QTest::newRow("the first break decides") << QByteArray("a\nb\r\n") << QByteArray("a\nx\nb\r\n");
        QTest::newRow("one line: CR LF") << QByteArray("a") << QByteArray("a\r\nx");
        QTest::newRow("new: CR LF") << QByteArray() << QByteArray("\r\nx");
    }

    void typedBreakFollowsTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        EditorText::Text text = EditorText::fromBytes(file);
        text.lines.first().text += QChar(QChar::LineSeparator) + QStringLiteral("x");
        QCOMPARE(EditorText::toBytes(text), written);
    }

    // A byte order mark is the encoding's, not the first line's, and is written back.
    void byteOrderMarkStaysOutOfTheText()
    {
        const EditorText::Text text = EditorText::fromBytes("\xef\xbb\xbf" "ff0000 red\n");
        QCOMPARE(text.lines.first().text, QStringLiteral("ff0000 red"));
        QVERIFY(text.format.byteOrderMark);
        QCOMPARE(EditorText::toBytes(text), QByteArray("\xef\xbb\xbf" "ff0000 red\n"));
    }

    void latin1TextGainingWideCharacterBecomesUtf8()
    {
        EditorText::Text text = EditorText::fromBytes("gr\xfcn\n");
        QCOMPARE(text.format.encoding, TextCodec::Encoding::Latin1);
        QCOMPARE(EditorText::toBytes(text), QByteArray("gr\xfcn\n"));
        // U+0100 is beyond FF, the highest character of Latin-1, so the whole text changes
        // encoding: the byte FC already there becomes C3 BC, and the new character C4 80.
        text.lines.first().text += QChar(0x0100);
        QCOMPARE(EditorText::toBytes(text), QByteArray("gr\xc3\xbcn\xc4\x80\n"));
    }

    // The lines kept from the bytes read, and new lines between them, make the bytes that the
    // whole text would make.
    void splicedBytesAreTheWholeTextsBytes()
    {
        // The fixed seed gives the same files on each run, so a failing round can be repeated.
        QRandomGenerator random(23);
        for (int round = 0; round < 3000; ++round) {
            const QByteArray original = randomFile(random, 1 + random.bounded(6));
            const EditorText::Text read = EditorText::fromBytes(original);
            const qsizetype lineCount = read.lines.size();
            // head lines are kept from the start and tail lines from the end. Together they are at
            // most lineCount - 1, so at least one line is replaced and bounded() is never given 0.
            // With 5 lines and head 2, tail is 0 to 2.
            const qsizetype head = random.bounded(int(lineCount));
            const qsizetype tail = random.bounded(int(lineCount - head));
            const EditorText::Text typed = EditorText::fromBytes(randomFile(random, 1 + random.bounded(3)));

            // The expected result: kept lines around the new ones, in the format of the file first
            // read. The format found in the typed bytes plays no part.
            EditorText::Text whole{read.lines.mid(0, head), read.format};
            QString raw;
            QList<Break> ends;
            for (EditorText::Line line : typed.lines) {
                if (!raw.isEmpty() || !ends.isEmpty())
                    raw += QChar::ParagraphSeparator;
                raw += line.text;
                // The last typed line has no break of its own. With kept lines after it, it needs
                // one, or it would run into the first of them.
                if (line.end == Break::None && tail > 0)
                    line.end = Break::Lf;
                // Without a tail, the last typed line ends the file. The list still gets a break
                // for it while whole keeps None, so the results agree only if splicedBytes()
                // leaves that last entry unwritten.
                ends.append(line.end == Break::None ? read.format.typed : line.end);
                whole.lines.append(line);
            }
            whole.lines.append(read.lines.mid(lineCount - tail));

            const QByteArray spliced = EditorText::splicedBytes(original, lineCount, head, tail, raw, ends, read.format);
            const QByteArray expected = EditorText::toBytes(whole);
            // With a null result splicedBytes() declines. That is accepted only for a Latin-1
            // file, and only if no line was kept or the expected bytes hold no FC. UTF-8 never
            // contains that byte, so finding it proves that the text stayed Latin-1 and the kept
            // bytes were still usable.
            if (spliced.isNull()) {
                QCOMPARE(read.format.encoding, TextCodec::Encoding::Latin1);
                QVERIFY(!expected.contains('\xfc') || head + tail == 0);
                continue;
            }
            QCOMPARE(spliced, expected);
        }
    }

    // A color line goes after the last color line of the list's data: before its end line, which
    // is "****" with spaces around it as the list's reader takes it, and never after colors the
    // end line hides.
    void colorLineGoesWhereTheListShowsIt_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("before the end line") << QByteArray("000000 black\n****\nffffff hidden\n")
                                             << QByteArray("000000 black\nff0001 red\n****\nffffff hidden\n");
        QTest::newRow("an end line between spaces") << QByteArray("000000 black\n  ****  \nffffff hidden\n")
                                                    << QByteArray("000000 black\nff0001 red\n  ****  \nffffff hidden\n");
        QTest::newRow("no end line, comments after") << QByteArray("000000 black\nnotes\n")
                                                     << QByteArray("000000 black\nff0001 red\nnotes\n");
        // Without a break of its own a file takes the editor's, CR LF.
        QTest::newRow("no final break") << QByteArray("000000 black") << QByteArray("000000 black\r\nff0001 red");
        QTest::newRow("empty") << QByteArray() << QByteArray("ff0001 red\r\n");
    }
    void colorLineGoesWhereTheListShowsIt()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, expected);
        QCOMPARE(EditorText::withColorLine(list, QStringLiteral("ff0001 red")), expected);
    }
};

// Only text and bytes are handled, so no application object is created.
QTEST_APPLESS_MAIN(TestEditorText)
#include "tst_editor_text.moc"
