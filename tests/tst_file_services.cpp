/*
 * Checks file operations against a real temporary folder, and the conversion between a file's
 * bytes and its text. Tests prepare files directly through absolute paths, call the services with
 * names relative to the folder, then compare the reported errno value and what is on the disk. All
 * tests share one folder, and some compare its whole listing, so each has to leave it empty:
 * cleanup removes files after every test, and a test that makes a folder removes that itself.
 */
#include "file_services.h"
#include "text_codec.h"

#include "file_faults.h"
#include "file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// m_dir has to stay declared before m_files, which is built from its path: members are initialised
// in the order of their declaration.
class TestFileServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The services work in the folder; the process's current directory is elsewhere.
    FileServices m_files {m_dir.path()};
    FileServices &files() { return m_files; }
    QString at(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // With the two folders equal, a service that resolved names against the current directory
    // would pass unnoticed.
    void initTestCase() { QVERIFY(m_dir.isValid() && QDir::currentPath() != m_dir.path()); }
    void cleanup()
    {
        // QFile::remove takes away files and links, not directories. The link is removed itself,
        // not the file it points to.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(m_dir.filePath(name));
    }

    void failureMessageShape()
    {
        const FileError error = FileError::fromErrno(ENOENT);
        QCOMPARE(error.number, ENOENT);
        QCOMPARE(error.description, QString::fromLocal8Bit(std::strerror(ENOENT)));
        // The number in parentheses is the errno value, 2 for ENOENT, and the folder stands on a
        // line of its own after the quoted name.
        QCOMPARE(files().failureMessage(error, FileServices::Action::Writing, QStringLiteral("blues.vtrl")),
                 error.description + QStringLiteral(" (2)\nWhen writing \"blues.vtrl\"\nin: ") + m_dir.path());
        QCOMPARE(quotedPath(QString()), QStringLiteral("\"\""));
    }

    void readAll()
    {
        // The length is given because the data holds a NUL, at which the plain constructor would
        // stop: 6 digits, CR, LF, NUL and "x" make 10 bytes, of which it would keep 8.
        put(at(QStringLiteral("a.vtrl")), QByteArray("c0ffc0\r\n\0x", 10));
        const ReadResult read = files().readAll(QStringLiteral("a.vtrl"));
        QVERIFY(read.complete());
        QCOMPARE(read.bytes, QByteArray("c0ffc0\r\n\0x", 10));

        // Larger than a read's piece; and a file that says it is empty but is not, as /proc's are.
        const QByteArray big = QByteArray("0123456789abcdef").repeated(20000);
        // 16 bytes repeated 20000 times make 320000, so the content must be put together from
        // several pieces without loss.
        put(at(QStringLiteral("big.vtrl")), big);
        QCOMPARE(files().readAll(QStringLiteral("big.vtrl")).bytes, big);
        QVERIFY(files().readAll(QStringLiteral("/proc/self/status")).bytes.startsWith("Name:"));
        put(at(QStringLiteral("empty.vtrl")), QByteArray());
        // An empty file and a missing one both yield no bytes; complete() and opened are what tell
        // them apart.
        QVERIFY(files().readAll(QStringLiteral("empty.vtrl")).complete());
        QVERIFY(files().readAll(QStringLiteral("empty.vtrl")).bytes.isEmpty());

        const ReadResult missing = files().readAll(QStringLiteral("none.vtrl"));
        QVERIFY(!missing.opened);
        QCOMPARE(missing.error.number, ENOENT);

        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("dir.vtrl")));
        const ReadResult dir = files().readAll(QStringLiteral("dir.vtrl"));
        QVERIFY(!dir.opened);
        // Linux lets a directory be opened for reading and fails only the read itself, with
        // EISDIR. The result must still count as not opened.
        QCOMPARE(dir.error.number, EISDIR);
        QDir(m_dir.path()).rmdir(QStringLiteral("dir.vtrl"));
    }

    void writeReplacesAndFollowsLinks()
    {
        put(at(QStringLiteral("target.vtrl")), "old");
        // The link's target is relative, so it is resolved from the folder the link is in.
        QVERIFY(QFile::link(QStringLiteral("target.vtrl"), at(QStringLiteral("link.vtrl"))));
        QVERIFY(!files().write(QStringLiteral("link.vtrl"), "new").failed());
        // Saving by renaming a new file over the name would turn the link into a plain file and
        // leave target.vtrl at "old". The write has to go to the file behind the link.
        QVERIFY(QFileInfo(at(QStringLiteral("link.vtrl"))).isSymLink());
        QCOMPARE(contents(at(QStringLiteral("target.vtrl"))), QByteArray("new"));

        QVERIFY(!files().write(QStringLiteral("fresh.vtrl"), QByteArray("\0\r", 2)).failed());
        QCOMPARE(contents(at(QStringLiteral("fresh.vtrl"))), QByteArray("\0\r", 2));
    }

    // The message names what failed, as the save file saw it, not what a later call left in errno.
    void writeFailureLeavesOldFile()
    {
        put(at(QStringLiteral("kept.vtrl")), "kept");
        FileError error;
        {
            const FileSizeLimit limit(1024);
            // 4096 bytes against a limit of 1024 make the write fail part of the way, with EFBIG.
            // The result is kept outside the block so that the checks run after the limit's scope
            // has ended.
            error = files().write(QStringLiteral("kept.vtrl"), QByteArray(4096, 'x'));
        }
        QCOMPARE(contents(at(QStringLiteral("kept.vtrl"))).size(), 4);
        QCOMPARE(error.number, EFBIG);
        QCOMPARE(error.description, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(contents(at(QStringLiteral("kept.vtrl"))), QByteArray("kept"));
        // The old file is the only one listed, so the failed save left no partial file under a
        // visible name.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.vtrl")});
    }

    void renameNeverReplaces()
    {
        // The two names differ only in case, so this needs a file system that tells them apart. A
        // plain POSIX rename would replace the second file without an error.
        put(at(QStringLiteral("blues.vtrl")), "b");
        put(at(QStringLiteral("Blues.vtrl")), "B");
        const FileError taken = files().rename(QStringLiteral("blues.vtrl"), QStringLiteral("Blues.vtrl"));
        QCOMPARE(taken.number, EEXIST);
        QCOMPARE(contents(at(QStringLiteral("blues.vtrl"))), QByteArray("b"));
        QCOMPARE(contents(at(QStringLiteral("Blues.vtrl"))), QByteArray("B"));

        QVERIFY(!files().rename(QStringLiteral("blues.vtrl"), QStringLiteral("greens.vtrl")).failed());
        QCOMPARE(contents(at(QStringLiteral("greens.vtrl"))), QByteArray("b"));
        QVERIFY(!files().exists(QStringLiteral("blues.vtrl")));

        // Renaming a file to its own name succeeds although that name is taken; it is the
        // exception to EEXIST.
        QVERIFY(!files().rename(QStringLiteral("greens.vtrl"), QStringLiteral("greens.vtrl")).failed());
        QCOMPARE(files().rename(QStringLiteral("gone.vtrl"), QStringLiteral("x.vtrl")).number, ENOENT);
        // Joined to the folder's path, an empty name would mean the folder itself, which exists.
        // It must be reported as missing instead.
        QCOMPARE(files().rename(QString(), QStringLiteral("x.vtrl")).number, ENOENT);
    }

    // A folder of files appears whole or not at all, and never over another.
    void writeFolder()
    {
        // No entry stands for a directory: red.colorset and notes have to be made from the paths
        // of the files in them.
        const QList<std::pair<QString, QByteArray>> catalog = {{QStringLiteral("Contents.json"), "{}"},
                                                               {QStringLiteral("red.colorset/Contents.json"), "r"},
                                                               {QStringLiteral("red.colorset/notes/a"), "n"}};
        QVERIFY(!files().writeFolder(QStringLiteral("Blues.xcassets"), catalog).failed());
        QCOMPARE(contents(at(QStringLiteral("Blues.xcassets/red.colorset/notes/a"))), QByteArray("n"));
        QCOMPARE(contents(at(QStringLiteral("Blues.xcassets/Contents.json"))), QByteArray("{}"));
        // Taken: nothing changes.
        QCOMPARE(files().writeFolder(QStringLiteral("Blues.xcassets"), {{QStringLiteral("Contents.json"), "new"}}).number, EEXIST);
        QCOMPARE(contents(at(QStringLiteral("Blues.xcassets/Contents.json"))), QByteArray("{}"));
        // A write that fails half way (the same file twice) leaves nothing behind, not even the
        // hidden folder it was built in.
        QCOMPARE(files().writeFolder(QStringLiteral("Half.xcassets"), {{QStringLiteral("a"), "1"}, {QStringLiteral("a"), "2"}}).number, EEXIST);
        // QDir::Hidden is needed for this check, since a leftover build folder would not be listed
        // without it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList {QStringLiteral("Blues.xcassets")});
        // No path leaves the folder.
        for (const QString &bad : {QStringLiteral("../out"), QStringLiteral("/etc/x"), QStringLiteral("a//b"), QStringLiteral("./a")})
            QCOMPARE(files().writeFolder(QStringLiteral("Bad.xcassets"), {{bad, "x"}}).number, EINVAL);
        // The four paths step upwards, start at the root, have an empty part and have a "." part.
        // Each is refused before even an empty Bad.xcassets appears.
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("Bad.xcassets"))));
        QDir(at(QStringLiteral("Blues.xcassets"))).removeRecursively();
    }

    void remove()
    {
        put(at(QStringLiteral("a.vtrl")), "a");
        QVERIFY(!files().remove(QStringLiteral("a.vtrl")).failed());
        QVERIFY(!files().exists(QStringLiteral("a.vtrl")));
        QCOMPARE(files().remove(QString()).number, ENOENT);
        QCOMPARE(files().remove(QStringLiteral("a.vtrl")).number, ENOENT);
    }

    void textCodecRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ascii") << QByteArray("c0ffc0 green\r\n") << true;
        QTest::newRow("utf-8") << QByteArray("c0ffc0 gr\xc3\xbcn") << true;
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // "\xbfc0" would be read as one number.
        QTest::newRow("utf-8 bom") << QByteArray("\xef\xbb\xbf" "c0ffc0") << true;
        QTest::newRow("latin-1") << QByteArray("c0ffc0 gr\xfcn") << false;
        QTest::newRow("truncated utf-8") << QByteArray("x\xc3") << false;
        QTest::newRow("nul bytes") << QByteArray("\0\0a", 3) << true;
        // These two bytes would spell "/", which fits in one; UTF-8 allows only the shortest form.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        // U+FFFE is not a character, but its encoding is well formed, so it stays UTF-8.
        QTest::newRow("noncharacter") << QByteArray("\xef\xbf\xbe") << true;
        // A mark at the start does not settle the encoding: one invalid byte later makes the whole
        // file Latin-1, and the three mark bytes must then survive as ordinary characters.
        QTest::newRow("bom, then latin-1") << QByteArray("\xef\xbb\xbf" "\xfc") << false;
    }

    void textCodecRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const TextCodec::Decoded decoded = TextCodec::decode(bytes);
        QCOMPARE(decoded.encoding == TextCodec::Encoding::Utf8, utf8);
        QCOMPARE(TextCodec::encodingOf(bytes), decoded.encoding);
        QVERIFY(!decoded.text.startsWith(QChar(0xFEFF)));
        // The text, the encoding and the flag for the mark together must restore the exact bytes,
        // so that saving an unchanged file changes nothing in it.
        QCOMPARE(TextCodec::encode(decoded.text, decoded.encoding, decoded.byteOrderMark), bytes);
    }
};

QTEST_APPLESS_MAIN(TestFileServices)
#include "tst_file_services.moc"
