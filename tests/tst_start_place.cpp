/*
 * Checks how command line arguments become the place where the window starts: a folder, perhaps a
 * list in it, or an error text. Each test parses its arguments and hands the result to startPlace.
 * The files they name are made once in a temporary folder that all tests share, and as most
 * arguments are relative paths, tests set the current folder first.
 */
#include "command_line.h"

#include "file_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Where the window starts, from the command line.
class TestStartPlace : public QObject
{
    Q_OBJECT

    QString m_start;
    QTemporaryDir m_dir;

    // Puts the program's name in front, as parseCommandLine takes the whole argument list with the
    // name as its first entry.
    CommandLine parse(const QStringList &arguments) { return parseCommandLine(QStringList{QStringLiteral("vantrel")} + arguments); }

private slots:
    void initTestCase()
    {
        m_start = QDir::currentPath();
        // Must come before the first use of the library, so that it is made in the temporary
        // folder and not among the user's own data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("lists/sub"))));
        put(m_dir.filePath(QStringLiteral("lists/blues.vtrl")), "0000ff blue\n");
        put(m_dir.filePath(QStringLiteral("lists/notes.txt")), "x\n");
        // An installed program: bin/vantrel beside share/vantrel/palettes.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("prefix/share/vantrel/palettes"))));
        put(m_dir.filePath(QStringLiteral("prefix/share/vantrel/palettes/greys.vtrl")), "808080 grey\n");
        put(m_dir.filePath(QStringLiteral("prefix/share/vantrel/palettes/reds.vtrl")), "ff0000 red\n");
    }
    // Runs after each test and each data row, so a current folder set by one does not carry over
    // to the next.
    void cleanup() { QDir::setCurrent(m_start); }

    void places_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder"); // under the test's folder
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("error");
        QTest::newRow("a folder") << QStringList{QStringLiteral("lists/sub")} << QStringLiteral("lists/sub") << QStringLiteral("") << QStringLiteral("");
        QTest::newRow("a list") << QStringList{QStringLiteral("lists/blues.vtrl")} << QStringLiteral("lists") << QStringLiteral("blues") << QStringLiteral("");
        // A named list wins over the library, even with the option standing first.
        QTest::newRow("a list before --library") << QStringList{QStringLiteral("--library"), QStringLiteral("lists/blues.vtrl")} << QStringLiteral("lists") << QStringLiteral("blues") << QStringLiteral("");
        QTest::newRow("nothing there") << QStringList{QStringLiteral("lists/gone")} << QStringLiteral("") << QStringLiteral("") << QStringLiteral("lists/gone: no such folder or file");
        // The file does exist, so it is its ending that gets it refused.
        QTest::newRow("not a list") << QStringList{QStringLiteral("lists/notes.txt")} << QStringLiteral("") << QStringLiteral("")
                                    << "lists/notes.txt: not a folder or a color list (*.vtrl)";
    }

    void places()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(QString, list);
        QFETCH(QString, error);
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const CommandLine command = parse(arguments);
        QCOMPARE(command.action, CommandLine::Action::Window);
        const StartPlace place = startPlace(command, QString());
        QCOMPARE(place.error, error);
        // With an error expected, the folder and the list are not compared.
        if (error.isEmpty()) {
            QCOMPARE(place.folder, m_dir.filePath(folder));
            QCOMPARE(place.list, list);
        }
    }

    void noArgumentsIsTheCurrentFolder()
    {
        QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("lists"))));
        const StartPlace place = startPlace(parse({}), QString());
        QCOMPARE(place.folder, m_dir.filePath(QStringLiteral("lists")));
        QCOMPARE(place.error, QString());
    }

    // The library is made on first use with a copy of the samples; after that it is the user's.
    void library()
    {
        const QString library = m_dir.filePath(QStringLiteral("data/vantrel"));
        QCOMPARE(libraryFolder(), library);
        // No file is made at this path; it only serves to find the samples, from prefix/bin over
        // to prefix/share/vantrel/palettes.
        const QString program = m_dir.filePath(QStringLiteral("prefix/bin/vantrel"));
        const StartPlace first = startPlace(parse({QStringLiteral("--library")}), program);
        QCOMPARE(first.error, QString());
        QCOMPARE(first.folder, library);
        QCOMPARE(QDir(library).entryList(QDir::Files), (QStringList{QStringLiteral("greys.vtrl"), QStringLiteral("reds.vtrl")}));
        QCOMPARE(contents(library + QStringLiteral("/reds.vtrl")), QByteArray("ff0000 red\n"));

        // One sample is changed and the other removed before the second start. A fresh copy would
        // undo the change, and filling in missing files would bring greys.vtrl back; neither may
        // happen once the library exists.
        put(library + QStringLiteral("/reds.vtrl"), "mine\n");
        QVERIFY(QFile::remove(library + QStringLiteral("/greys.vtrl")));
        QCOMPARE(startPlace(parse({QStringLiteral("--library")}), program).error, QString());
        QCOMPARE(QDir(library).entryList(QDir::Files), QStringList{QStringLiteral("reds.vtrl")});
        QCOMPARE(contents(library + QStringLiteral("/reds.vtrl")), QByteArray("mine\n"));
    }
};

// Runs the tests without an application object, so the code under test has to work without one.
QTEST_APPLESS_MAIN(TestStartPlace)
#include "tst_start_place.moc"
