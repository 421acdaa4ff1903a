/*
 * Checks the line splitting in TextLines against one table of texts, read once as UTF-16 and once
 * as UTF-8 bytes. Each row of lines_data() runs lines(), which turns every line back into its text
 * plus a mark for the break that ended it. Comparing those strings checks the text and the kind of
 * break together. Both readers must give the same lines and finish one position past the end.
 */
#include "text_lines.h"

#include <QTest>

// Lines and their breaks, as every reader of lines gets them.
class TestTextLines : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines"); // each line's text, then its break: | LF, ¦ CR LF, ¬ CR
        QTest::newRow("empty") << QString() << QStringList{QString()};
        QTest::newRow("no break") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
        QTest::newRow("LF at the end") << QStringLiteral("a\n") << QStringList{QStringLiteral("a|"), QString()};
        QTest::newRow("each kind") << QStringLiteral("a\nb\r\nc\rd")
                                   << QStringList{QStringLiteral("a|"), QStringLiteral("b¦"), QStringLiteral("c¬"), QStringLiteral("d")};
        // Only CR followed by LF joins into one break. In the other order the LF ends "a", and the
        // CR then ends an empty line of its own.
        QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb")
                                             << QStringList{QStringLiteral("a|"), QStringLiteral("¬"), QStringLiteral("b")};
        QTest::newRow("CR at the very end") << QStringLiteral("a\r") << QStringList{QStringLiteral("a¬"), QString()};
        QTest::newRow("only CRs, LF later") << QStringLiteral("a\rb\rc\nd")
                                            << QStringList{QStringLiteral("a¬"), QStringLiteral("b¬"), QStringLiteral("c|"), QStringLiteral("d")};
        // Tab, form feed, vertical tab and the control character 1 stay in the text; only the LF
        // and the closing CR LF split it.
        QTest::newRow("long lines, controls kept")
            << QStringLiteral("0123456789\tabc\f\vdef\n\x01\x0d\x0a") << QStringList{QStringLiteral("0123456789\tabc\f\vdef|"),
                                                                                    QStringLiteral("\x01¦"), QString()};
    }

    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QStringList read;
        TextLines::Reader reader(text);
        while (!reader.atEnd()) {
            const TextLines::Line line = reader.next();
            // Indexed by the value of the break, so the order of the marks is tied to that of the
            // enum: 1 is LF, 2 is CR LF, 3 is CR. Index 0 is a filler, as a line without a break
            // gets no mark.
            const char16_t *marks = u"\0|¦¬";
            read << line.text.toString() + (line.end == TextLines::Break::None ? QString() : QString(QChar(marks[int(line.end)])));
        }
        QCOMPARE(read, lines);
        // The last line has no break but is counted as if it had one of length 1: "a\r" has size 2
        // and ends at 3, after the empty line at 2.
        QCOMPARE(reader.position(), text.size() + 1);

        // The same lines read from the text's bytes.
        const QByteArray bytes = text.toUtf8();
        QStringList fromBytes;
        TextLines::ByteReader byteReader(bytes);
        while (!byteReader.atEnd()) {
            const TextLines::ByteLine line = byteReader.next();
            const char16_t *marks = u"\0|¦¬";
            fromBytes << QString::fromUtf8(line.text)
                             + (line.end == TextLines::Break::None ? QString() : QString(QChar(marks[int(line.end)])));
        }
        QCOMPARE(fromBytes, lines);
        QCOMPARE(byteReader.position(), bytes.size() + 1);
    }
};

QTEST_APPLESS_MAIN(TestTextLines)
#include "tst_text_lines.moc"
