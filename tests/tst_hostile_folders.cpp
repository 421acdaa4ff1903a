/*
 * Checks that one awkward directory entry, oversized file or crowded folder neither stops the
 * window from starting nor spoils its later use. Each data row names a kind of content, which is
 * created on disk beside one ordinary list before the window opens. The test then compares the
 * file list, counter, column count and messages with the row, works through the ordinary list, and
 * finally returns to the awkward one. Preparation must come first, because the window receives its
 * files when it is opened.
 */
#include "main_fixture.h"

#include "scripted_services.h"
#include "placement.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A listening Unix socket at a path of the current folder, closed with the test row.
class SocketFile
{
public:
    explicit SocketFile(const char *path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // Zeroing the structure matters: the copy below leaves the last byte of sun_path
        // untouched, so the path stays terminated even if it fills the array.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
        // The chain stops at the first failing call and leaves bound() false. A successful bind is
        // what creates the directory entry.
        m_bound = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::listen(m_fd, 1) == 0;
    }
    ~SocketFile()
    {
        // The descriptor is -1 if socket() failed. Closing it does not unlink the entry at the
        // path.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// Writes a big file in pieces, so that no test holds it twice.
void putRepeated(const TestFolder &folder, const QString &name, const QByteArray &head, const QByteArray &piece,
                 qsizetype times, const QByteArray &tail)
{
    QFile file(folder.path() + QLatin1Char('/') + name);
    // A failed check returns from this helper alone, so the caller has to ask whether the test has
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head);
    for (qsizetype i = 0; i < times; ++i)
        file.write(piece);
    file.write(tail);
}

// Fills the folder with one hostile thing named "a.vtrl" (or many files), beside good.vtrl.
void prepare(const QString &kind, const TestFolder &folder, std::unique_ptr<SocketFile> &socket)
{
    folder.put(QStringLiteral("good.vtrl"), "0eff00 green\n");
    const QByteArray hostile = "a.vtrl";
    // The system calls below need the path as bytes in the file system's encoding.
    const QByteArray hostilePath = QFile::encodeName(folder.filePath(QString::fromLatin1(hostile)));
    if (kind == u"directory") {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.vtrl")));
    } else if (kind == u"FIFO") {
        // A blocking open for reading would wait here until some process opened the FIFO for
        // writing.
        QCOMPARE(::mkfifo(hostilePath.constData(), 0600), 0);
    } else if (kind == u"socket") {
        socket = std::make_unique<SocketFile>(hostilePath.constData());
        QVERIFY(socket->bound());
    } else if (kind == u"dangling link") {
        // The relative target is resolved in the link's own directory, where nothing of that name
        // is created, so opening gives ENOENT.
        QCOMPARE(::symlink("gone.vtrl", hostilePath.constData()), 0);
    } else if (kind == u"link loop") {
        // The link names itself, so resolving it never ends and opening gives ELOOP.
        QCOMPARE(::symlink("a.vtrl", hostilePath.constData()), 0);
    } else if (kind == u"binary") {
        QByteArray bytes;
        // 7919 is odd, so 256 consecutive values of i yield each byte value once, in the order 0,
        // 239, 222 and so on; line ends and NULs are among them.
        for (int i = 0; i < 64 * 1024; ++i)
            bytes.append(char((i * 7919) % 256));
        folder.put(QString::fromLatin1(hostile), bytes);
    } else if (kind == u"NUL bytes") {
        folder.put(QString::fromLatin1(hostile), QByteArray(1 << 20, '\0'));
    } else if (kind == u"one line of 100 MB") {
        // The one color stands at the very start, and no newline follows in the whole file.
        putRepeated(folder, QString::fromLatin1(hostile), "abcdef ", QByteArray(1 << 20, 'x'), 100, QByteArray());
    } else if (kind == u"1 000 000 short lines") {
        // The only color comes after all the notes, so a count of 1 shows that reading got to the
        // end.
        putRepeated(folder, QString::fromLatin1(hostile), QByteArray(), "# a note\n", 1000000, "123456 last\n");
    } else if (kind == u"CR only") {
        // The last color has no line end after it, yet it counts towards the expected three.
        folder.put(QString::fromLatin1(hostile), "111111 one\r222222 two\rcol=8\r333333");
    } else if (kind == u"invalid UTF-8") {
        folder.put(QString::fromLatin1(hostile), "abcdef gr\xfcn\n\xc3\x28\n123456 \xff\xfe\xed\xa0\x80\n");
    } else if (kind == u"10 000 files") {
        // Zero padding to five digits gives f00000 to f09999; with good.vtrl that makes 10001
        // entries.
        for (int i = 0; i < 10000; ++i)
            folder.put(QStringLiteral("f%1.vtrl").arg(i, 5, 10, QLatin1Char('0')), "0000ff\n");
    }
}

} // namespace

class TestHostileFolders : public QObject
{
    Q_OBJECT

private slots:
    void hostileFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qsizetype>("names");   // entries in the file list
        QTest::addColumn<QString>("first");     // the counter once start-up has read the first file
        QTest::addColumn<int>("columns");       // the column count afterwards
        QTest::addColumn<int>("error");         // the number of the one message, 0 for none

        // Not listed: never opened, so they can neither block nor fail.
        QTest::newRow("directory") << "directory" << qsizetype(1) << "Colors: 1" << 4 << 0;
        QTest::newRow("FIFO") << "FIFO" << qsizetype(1) << "Colors: 1" << 4 << 0;
        QTest::newRow("socket") << "socket" << qsizetype(1) << "Colors: 1" << 4 << 0;
        // Listed, and their open fails once: the table was never filled.
        QTest::newRow("dangling link") << "dangling link" << qsizetype(2) << "" << 4 << ENOENT;
        QTest::newRow("link loop") << "link loop" << qsizetype(2) << "" << 4 << ELOOP;
        // Read as they are.
        QTest::newRow("binary") << "binary" << qsizetype(2) << "Colors: 0" << 4 << 0;
        QTest::newRow("NUL bytes") << "NUL bytes" << qsizetype(2) << "Colors: 0" << 4 << 0;
        QTest::newRow("one line of 100 MB") << "one line of 100 MB" << qsizetype(2) << "Colors: 1" << 4 << 0;
        QTest::newRow("1 000 000 short lines") << "1 000 000 short lines" << qsizetype(2) << "Colors: 1" << 4 << 0;
        // The col=8 line changes the column count from the 4 expected in the other rows, which
        // shows that a lone CR ends a line.
        QTest::newRow("CR only") << "CR only" << qsizetype(2) << "Colors: 3" << 8 << 0;
        QTest::newRow("invalid UTF-8") << "invalid UTF-8" << qsizetype(2) << "Colors: 2" << 4 << 0;
        QTest::newRow("10 000 files") << "10 000 files" << qsizetype(10001) << "Colors: 1" << 4 << 0;
    }

    void hostileFolder()
    {
        QFETCH(QString, kind);
        QFETCH(qsizetype, names);
        QFETCH(QString, first);
        QFETCH(int, columns);
        QFETCH(int, error);
        TestFolder folder;
        // Declared before the window and after the folder, so the socket keeps listening until the
        // window is gone and closes before the folder object is destroyed.
        std::unique_ptr<SocketFile> socket;
        prepare(kind, folder, socket);
        // A failed check inside prepare() only leaves that function; without this test the window
        // would open on a half-made folder.
        if (QTest::currentTestFailed())
            return;
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);

        const QStringList shown = listed(window.get());
        QCOMPARE(shown.size(), names);
        // Two names mean the awkward entry is listed beside good; with 1 it is left out, and with
        // 10001 there is no entry called a.
        QCOMPARE(shown.contains(QStringLiteral("a")), names == 2);
        QCOMPARE(counter(window.get()), first);
        QCOMPARE(window->columns(), columns);
        // Only the end of the message is compared, so its opening words are free to differ. The
        // number goes in before the path is appended, so a percent sign in the path cannot be
        // taken for a placeholder.
        const QString failure = QStringLiteral(" (%1)\n\"a.vtrl\"\nin: ").arg(error) + folder.path();
        QCOMPARE(services.messages().size(), error ? 1 : 0);
        if (error)
            QVERIFY(services.messages().at(0).endsWith(failure));

        // The window answers: the good list reads, a swatch click previews, Try still works.
        clickFile(window.get(), QStringLiteral("good"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
        auto *grid = child<SwatchGrid>(window.get(), MainWindow::swatchGridName);
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 0));
        auto *codeEdit = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        // The counter reads 1 for several of the awkward lists too; this code is what proves that
        // good.vtrl was loaded.
        QCOMPARE(codeEdit->text(), QStringLiteral("0eff00"));
        QCOMPARE(preview(window.get()), QColor(0x0e, 0xff, 0x00));
        codeEdit->setText(QStringLiteral("123456"));
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::tryButtonName), Qt::LeftButton);
        QCOMPARE(preview(window.get()), QColor(0x12, 0x34, 0x56));
        // The total is unchanged since start-up, so reading the good list and previewing added no
        // message.
        QCOMPARE(services.messages().size(), error ? 1 : 0);

        // Going back to the hostile list gives the same answer again, once.
        if (names == 2) {
            clickFile(window.get(), QStringLiteral("a"));
            // The count is cumulative: one message from start-up and one from this click.
            QCOMPARE(services.messages().size(), error ? 2 : 0);
            if (!error)
                QCOMPARE(counter(window.get()), first);
        }
    }
};

QTEST_MAIN(TestHostileFolders)
#include "tst_hostile_folders.moc"
