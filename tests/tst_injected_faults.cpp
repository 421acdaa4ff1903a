/*
 * Provokes file failures under the main window and the list editor and checks what the user is
 * told and what stays on screen. A test puts real files in a TestFolder, puts InjectedFaults
 * between them and the window, and sets its target, its kind of fault and its error number.
 * ScriptedServices takes the place of the dialogs: it hands out answers queued beforehand and
 * records the prompts, which the test then compares. A fault may be set before the window opens or
 * after a good start. Window tests finish with answersAfterwards, which uses the window once more.
 */
#include "file_faults.h"
#include "main_fixture.h"

#include "file_services.h"
#include "scripted_services.h"
#include "placement.h"
#include "list_editor.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// The window still takes input after a failure: Try previews a typed code, a click on the first
// swatch previews its color, and neither shows a message.
void answersAfterwards(MainWindow *window, const ScriptedServices &services)
{
    // Counted first, because the caller has already provoked messages of its own; the last
    // comparison then covers just what happens in here.
    const qsizetype prompts = services.prompts.size();
    auto *codeEdit = child<QLineEdit>(window, MainWindow::codeEditName);
    codeEdit->setText(QStringLiteral("123456"));
    QTest::mouseClick(child<QPushButton>(window, MainWindow::tryButtonName), Qt::LeftButton);
    QCOMPARE(preview(window), QColor(0x12, 0x34, 0x56));
    // Where the only list could not be read the table is empty and there is no swatch to click, so
    // just the Try half runs.
    if (window->table().count() > 0) {
        auto *grid = child<SwatchGrid>(window, MainWindow::swatchGridName);
        QTest::mouseClick(grid, Qt::LeftButton, {}, swatchCentre(grid, 0));
        QCOMPARE(codeEdit->text(), window->table().code(0));
        QCOMPARE(preview(window).rgb(), window->table().rgb(0));
    }
    QCOMPARE(services.prompts.size(), prompts);
}

} // namespace

class TestInjectedFaults : public QObject
{
    Q_OBJECT

private slots:
    // A list that cannot be read is told of once an action, as a warning naming the file and
    // why: at start-up, at a click (and again at a later click, a new action), and while the
    // folder is followed, once however often the list changes. The list shown before stays.
    void anUnreadableListIsToldOnceAnAction_data()
    {
        // The way picks the branch that provokes the failure, the number is the errno value the
        // fault reports and the message must explain.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("number");
        QTest::newRow("a click, permission denied") << "click" << EACCES;
        QTest::newRow("a click, input/output error") << "click" << EIO;
        QTest::newRow("a click, too many open files") << "click" << EMFILE;
        QTest::newRow("a click, interrupted") << "click" << EINTR;
        QTest::newRow("at start-up, the only list") << "start-up" << EACCES;
        QTest::newRow("following the folder") << "following" << EACCES;
    }

    void anUnreadableListIsToldOnceAnAction()
    {
        QFETCH(QString, way);
        QFETCH(int, number);
        const bool startUp = way == u"start-up";
        // At start-up b.vtrl stands alone, so the window has to open the failing file itself. The
        // other ways need a.vtrl as a readable list to start on.
        const QList<std::pair<QString, QByteArray>> lists = startUp ? QList<std::pair<QString, QByteArray>>{{QStringLiteral("b.vtrl"), "bbbbbb\n"}}
                                                                    : QList<std::pair<QString, QByteArray>>{{QStringLiteral("a.vtrl"), "aaaaaa first\n"},
                                                                                                             {QStringLiteral("b.vtrl"), "bbbbbb second\n"}};
        const auto fails = [number] { return WindowOnLists::Fault{QStringLiteral("b.vtrl"), InjectedFaults::Read::OpenFails, number}; };
        // For start-up the fault has to be in place before the window exists; otherwise the
        // constructor gets just the file name and the fault is switched on further down.
        WindowOnLists on(lists, startUp ? fails() : WindowOnLists::Fault{QStringLiteral("b.vtrl")});
        // These names refer to the members of on, so setting files.read below changes the file
        // layer the open window is already using.
        auto &[folder, files, services, window] = on;
        const QString message = expectedFailure(folder.path(), number, QStringLiteral("\"b.vtrl\""));
        if (way == u"click") {
            files.read = InjectedFaults::Read::OpenFails;
            files.number = number;
            files.opens = 0;
            clickFile(window.get(), 1);
            QCOMPARE(files.opens, 2); // the click, and the reselection that ends the chain
            // A later click is a new action: its failure is shown again, once.
            clickFile(window.get(), 1);
            QCOMPARE(services.messages(), QStringList({message, message}));
        } else if (way == u"following") {
            clickFile(window.get(), 1);
            files.read = InjectedFaults::Read::OpenFails;
            files.number = number;
            // Three rounds write 100000, 100001 and 100002, so the content differs each time a
            // change is told, and still one message may come.
            for (int i = 0; i < 3; ++i) {
                folder.put(QStringLiteral("b.vtrl"), QByteArray::number(100000 + i) + "\n");
                tellChange(*window, false);
            }
            QCOMPARE(services.messages(), QStringList{message});
        } else {
            QCOMPARE(services.messages(), QStringList{message});
            // Two opens but one message: what counts is the action, not how often the file was
            // tried.
            QCOMPARE(files.opens, 2);
            QCOMPARE(window->windowTitle(), QStringLiteral("Vantrel: Color for Html Files"));
        }
        QCOMPARE(services.prompts.at(0).messageKind, Services::Warning);
        QCOMPARE(services.prompts.at(0).title, QStringLiteral("Vantrel"));
        // What stays is the last list read well: a.vtrl before the click, but b.vtrl's old bbbbbb
        // while following, since there the click succeeded before the fault was set.
        QCOMPARE(codes(window.get()), startUp ? QStringList() : QStringList{way == u"click" ? QStringLiteral("aaaaaa") : QStringLiteral("bbbbbb")});
        QCOMPARE(listed(window.get()), startUp ? QStringList{QStringLiteral("b")} : (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        answersAfterwards(window.get(), services);
    }

    void readBreakingOffKeepsWholeLines_data()
    {
        // The lines end at offsets 11, 23, 36 and 48, with LF, CR LF, a lone CR and LF. The
        // readable numbers below cut into these bytes: 19 leaves "bbbbbb t" of the second line, 22
        // stops just behind its CR.
        const QByteArray file = "aaaaaa one\nbbbbbb two\r\ncccccc three\rdddddd four\n";
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("readable");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("lastDescription");
        QTest::newRow("nothing read") << file << qsizetype(0) << QStringList() << QString();
        QTest::newRow("inside the first code") << file << qsizetype(3) << QStringList() << QString();
        QTest::newRow("after a line feed") << file << qsizetype(11) << QStringList{QStringLiteral("aaaaaa")} << QStringLiteral("one");
        QTest::newRow("inside a description") << file << qsizetype(19) << QStringList{QStringLiteral("aaaaaa")} << QStringLiteral("one");
        QTest::newRow("between CR and LF") << file << qsizetype(22) << QStringList{QStringLiteral("aaaaaa"), QStringLiteral("bbbbbb")} << QStringLiteral("two");
        QTest::newRow("after a lone CR") << file << qsizetype(36) << QStringList{QStringLiteral("aaaaaa"), QStringLiteral("bbbbbb"), QStringLiteral("cccccc")}
                                         << "three";
        // 47 of 48 bytes: "dddddd four" is there in full, but without its line feed nothing tells
        // that it is whole, so it is left out.
        QTest::newRow("last line without its end") << file << qsizetype(file.size() - 1)
                                                   << QStringList{QStringLiteral("aaaaaa"), QStringLiteral("bbbbbb"), QStringLiteral("cccccc")} << QStringLiteral("three");
        QTest::newRow("column line cut short") << QByteArray("col=2\ncol=16\n123456\n") << qsizetype(11)
                                               << QStringList() << QString();
    }

    void readBreakingOffKeepsWholeLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, readable);
        QFETCH(QStringList, codes);
        QFETCH(QString, lastDescription);
        TestFolder folder;
        folder.put(QStringLiteral("a.vtrl"), "eeeeee\n");
        folder.put(QStringLiteral("b.vtrl"), bytes);
        ScriptedServices services;
        InjectedFaults files(folder.path());
        files.target = QStringLiteral("b.vtrl");
        files.read = InjectedFaults::Read::BreaksOff;
        files.number = EIO;
        files.readable = readable;
        const auto window = openMain(files, services);

        clickFile(window.get(), 1);
        QCOMPARE(services.prompts.size(), 0); // once open, a failure shows no message
        // The counter was not reset after start-up, so 1 also shows that b.vtrl was not opened
        // before the click.
        QCOMPARE(files.opens, 1);
        // With nothing readable the list is empty and not a.vtrl's eeeeee: a file that opened
        // replaces the list shown before. The :: is needed because the local codes hides the
        // helper function.
        QCOMPARE(::codes(window.get()), codes);
        if (!codes.isEmpty())
            QCOMPARE(window->table().description(int(codes.size()) - 1), lastDescription);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: ") + QString::number(codes.size()));
        // "col=16" cut off after "col=1" is no line of the file: "col=2" counts.
        QCOMPARE(window->columns(), bytes.startsWith("col=") ? 2 : 4);
        answersAfterwards(window.get(), services);
    }

    void vanishedBetweenListingAndOpening_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("another file left") << true;
        QTest::newRow("the only file") << false;
    }

    void vanishedBetweenListingAndOpening()
    {
        QFETCH(bool, another);
        TestFolder folder;
        if (another)
            folder.put(QStringLiteral("a.vtrl"), "aaaaaa\n");
        folder.put(QStringLiteral("b.vtrl"), "bbbbbb\n");
        ScriptedServices services;
        InjectedFaults files(folder.path());
        files.target = QStringLiteral("b.vtrl");
        const auto window = openMain(files, services);
        // Set after the window has listed the folder, so that the name is still known when the
        // open finds no file.
        files.read = InjectedFaults::Read::Vanishes;
        files.opens = 0;

        if (another)
            clickFile(window.get(), 1);
        else
            window->showList(); // the only file is the current one: read it again
        QCOMPARE(services.messages(), QStringList{expectedFailure(folder.path(), ENOENT, QStringLiteral("\"b.vtrl\""))});
        // One open here, against two for a click on a file that is refused: a vanished file is not
        // tried again.
        QCOMPARE(files.opens, 1);
        QCOMPARE(listed(window.get()), another ? QStringList{QStringLiteral("a")} : QStringList());
        QCOMPARE(codes(window.get()), another ? QStringList{QStringLiteral("aaaaaa")} : QStringList());
        QCOMPARE(counter(window.get()), another ? QStringLiteral("Colors: 1") : QStringLiteral("Colors: 0"));
        // Without another file to turn to, the window keeps the name "b" although neither a listed
        // file nor a color is left.
        QCOMPARE(window->listName(), another ? QStringLiteral("a") : QStringLiteral("b"));
        answersAfterwards(window.get(), services);
    }

    // The editor's own tests inject write, rename and read faults; a failed delete is here.
    void editorDeleteFailureKeepsTheFile()
    {
        TestFolder folder;
        folder.put(QStringLiteral("blues.vtrl"), "0000ff blue\r\n");
        ScriptedServices services;
        InjectedFaults files(folder.path());
        files.target = QStringLiteral("blues.vtrl");
        files.removeError = EACCES;
        ListEditor edit(QStringLiteral("blues"), files, services);
        edit.load();
        edit.show();
        // The typed x makes the text differ from the file, so the checks below can tell a kept
        // text from one read again.
        QTest::keyClicks(edit.findChild<QPlainTextEdit *>(QString::fromLatin1(ListEditor::textEditName)), QStringLiteral("x"));
        services.answers.enqueue(QMessageBox::Ok);
        edit.findChild<QAction *>(QString::fromLatin1(ListEditor::deleteActionName))->trigger();

        // The question comes first and is answered with Ok from the queue; the failure follows as
        // a second message.
        QCOMPARE(services.messages(),
                 QStringList({QStringLiteral("Delete blues ?"), expectedFailure(folder.path(), EACCES, QStringLiteral("When deleting \"blues.vtrl\""))}));
        QCOMPARE(services.prompts.last().messageKind, Services::Warning);
        QCOMPARE(folder.contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\r\n"));
        // The editor stays open with its text, and its file.
        QVERIFY(edit.isVisible());
        QCOMPARE(edit.listName(), QStringLiteral("blues"));
        QCOMPARE(edit.findChild<QPlainTextEdit *>(QString::fromLatin1(ListEditor::textEditName))->toPlainText(), QStringLiteral("x0000ff blue\n"));
        QCOMPARE(files.opens, 1);
    }

    // A folder that takes no files: the editor says so when it opens, and the text goes
    // elsewhere as a color list, byte for byte as Save would write it.
    void readOnlyFolderIsNoDeadEnd()
    {
        TestFolder folder;
        folder.put(QStringLiteral("blues.vtrl"), "my blues\r\n0000ff blue\r\n");
        ScriptedServices services;
        InjectedFaults files(folder.path());
        files.folderReadOnly = true;
        QTemporaryDir elsewhere;
        // The name is given without an extension; the export has to add .vtrl, which is the file
        // read back below.
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("mine")), QStringLiteral("Color list (*.vtrl)")});
        ListEditor edit(QStringLiteral("blues"), files, services);
        edit.load();
        // The message is due from load() itself, before the window is shown, so the user knows
        // before typing.
        QCOMPARE(services.messages().size(), 1);
        QVERIFY(services.messages().first().endsWith(QStringLiteral(" cannot be written: your changes cannot be saved here.\n"
                                                                    "Export them as a color list to a folder of your own.")));
        edit.show();
        QTest::keyClicks(edit.findChild<QPlainTextEdit *>(QString::fromLatin1(ListEditor::textEditName)), QStringLiteral("x"));
        edit.findChild<QAction *>(QString::fromLatin1(ListEditor::exportActionName))->trigger();
        // The x lands in the first line and both CR LF breaks survive, although the text box holds
        // them as single breaks.
        QCOMPARE(::contents(elsewhere.filePath(QStringLiteral("mine.vtrl"))), QByteArray("xmy blues\r\n0000ff blue\r\n"));
        QCOMPARE(services.messages().size(), 1);
    }
};

// The class stands in this source file, so the moc output has to be included after it; without
// that the meta-object code of Q_OBJECT is missing at link time.
QTEST_MAIN(TestInjectedFaults)
#include "tst_injected_faults.moc"
