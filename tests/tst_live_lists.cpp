#include "file_faults.h"
#include "list_editor.h"
#include "main_fixture.h"
#include "mixer_dialog.h"
#include "folder_watch.h"

#include "scripted_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QDialog>
#include <QScrollBar>
#include <QSignalSpy>
#include <QFile>

#include <algorithm>
#include <cerrno>

namespace {

constexpr int second = 1000;

} // namespace

// The main window follows its folder. A few tests see another program's changes arrive through the
// platform's watch; the rest tell the window of a change through the watch's signal.
class TestLiveLists : public QObject
{
    Q_OBJECT

private slots:
    // The watch tells whether the folder's entries changed or only the watched file: a change
    // inside the shown list needs no new listing of the folder.
    void theWatchTellsWhatChanged()
    {
        TestFolder folder;
        folder.put(QStringLiteral("a.vtrl"), "aaaaaa\n");
        FolderWatch watch;
        watch.watchFolder(folder.path());
        watch.watchFile(folder.filePath(QStringLiteral("a.vtrl")));
        QSignalSpy told(&watch, &FolderWatch::changed);
        QFile file(folder.filePath(QStringLiteral("a.vtrl")));
        QVERIFY(file.open(QIODevice::Append));
        file.write("bbbbbb\n");
        file.close();
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, second);
        QCOMPARE(told.takeFirst().at(0).toBool(), false);
        folder.put(QStringLiteral("b.vtrl"), "cccccc\n");
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, second);
        QCOMPARE(told.takeFirst().at(0).toBool(), true);
    }

    void listsComeAndGo()
    {
        WindowOnLists on({{QStringLiteral("b.vtrl"), "bbbbbb\n"}});
        auto &[folder, files, services, window] = on;
        folder.put(QStringLiteral("a.vtrl"), "aaaaaa\n");
        QTRY_COMPARE_WITH_TIMEOUT(listed(window.get()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}), second);
        QCOMPARE(window->listName(), QStringLiteral("b")); // the shown list stays shown
        QCOMPARE(selectedRow(window.get()), 1);
        QVERIFY(QFile::rename(folder.filePath(QStringLiteral("a.vtrl")), folder.filePath(QStringLiteral("c.vtrl"))));
        QTRY_COMPARE_WITH_TIMEOUT(listed(window.get()), (QStringList{QStringLiteral("b"), QStringLiteral("c")}), second);
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("c.vtrl"))));
        QTRY_COMPARE_WITH_TIMEOUT(listed(window.get()), QStringList{QStringLiteral("b")}, second);
        folder.put(QStringLiteral("notes.txt"), "not a list\n");
        tellChange(*window, true);
        QCOMPARE(listed(window.get()), QStringList{QStringLiteral("b")});
        QCOMPARE(services.messages(), QStringList());
    }

    // Written in place or replaced by a rename, the shown list is read again; the user's column
    // count stays unless the file sets one.
    void theShownListFollowsItsFile()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
        auto &[folder, files, services, window] = on;
        child<QScrollBar>(window.get(), MainWindow::columnsBarName)->setValue(7);
        folder.put(QStringLiteral("a.vtrl"), "111111\n222222\n");
        QTRY_COMPARE_WITH_TIMEOUT(codes(window.get()), (QStringList{QStringLiteral("111111"), QStringLiteral("222222")}), second);
        QCOMPARE(window->columns(), 7);
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));

        // As most editors save: a new file renamed over the old one.
        folder.put(QStringLiteral(".a.vtrl.swp"), "Col=3\n333333\n");
        QVERIFY(::rename(QFile::encodeName(folder.filePath(QStringLiteral(".a.vtrl.swp"))).constData(),
                         QFile::encodeName(folder.filePath(QStringLiteral("a.vtrl"))).constData()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(codes(window.get()), QStringList{QStringLiteral("333333")}, second);
        QCOMPARE(window->columns(), 3);

        // And again, after the rename: the new file is followed too.
        folder.put(QStringLiteral("a.vtrl"), "444444\n");
        QTRY_COMPARE_WITH_TIMEOUT(codes(window.get()), QStringList{QStringLiteral("444444")}, second);
        QCOMPARE(services.messages(), QStringList());
    }

    // A telling is one read of the shown list, a folder of 10 000 new lists refilled once; when
    // a burst of changes is told is the watch's own rule (tst_change_bursts).
    void oneReadATelling()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}}, WindowOnLists::Fault{QStringLiteral("a.vtrl")});
        auto &[folder, files, services, window] = on;
        files.opens = 0;
        for (int i = 0; i < 20; ++i)
            folder.put(QStringLiteral("a.vtrl"), QByteArray::number(100000 + i) + "\n");
        tellChange(*window, false);
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("100019")});
        QCOMPARE(files.opens, 1);

        files.opens = 0;
        for (int i = 0; i < 10000; ++i)
            folder.put(QStringLiteral("list-%1.vtrl").arg(i, 5, 10, QLatin1Char('0')), "bbbbbb\n");
        tellChange(*window, true);
        QCOMPARE(listed(window.get()).size(), 10001);
        QCOMPARE(files.opens, 1);
        QCOMPARE(window->listName(), QStringLiteral("a"));
    }

    // While the message about a list that cannot be read is open, its own event loop reads
    // nothing: further changes bring no second box on top of it, and none after it.
    void messagesDoNotStack()
    {
        struct BoxWithALoop : ScriptedServices
        {
            TestFolder *folder = nullptr;
            MainWindow *window = nullptr;
            int open = 0;
            int deepest = 0;
            QMessageBox::StandardButton message(const QString &text, MessageKind kind) override
            {
                ++open;
                deepest = std::max(deepest, open);
                for (int i = 0; i < 3 && open == 1; ++i) {
                    folder->put(QStringLiteral("a.vtrl"), QByteArray::number(200000 + i) + "\n");
                    tellChange(*window, false);
                }
                --open;
                return ScriptedServices::message(text, kind);
            }
        };
        TestFolder folder;
        folder.put(QStringLiteral("a.vtrl"), "aaaaaa\n");
        BoxWithALoop services;
        services.folder = &folder;
        InjectedFaults files(folder.path());
        files.target = QStringLiteral("a.vtrl");
        const auto window = openMain(files, services);
        services.window = window.get();
        files.read = InjectedFaults::Read::OpenFails;
        files.number = EACCES;
        folder.put(QStringLiteral("a.vtrl"), "100000\n");
        tellChange(*window, false);
        QCOMPARE(services.deepest, 1);
        QCOMPARE(services.messages().size(), 1);
    }

    // Nothing is read again while the editor or the mixer is open; what changed shows after.
    void nothingIsReadWhileAModalWindowIsOpen()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
        auto &[folder, files, services, window] = on;
        QStringList whileOpen;
        services.modalActions.enqueue([&](QDialog &mixer) {
            folder.put(QStringLiteral("a.vtrl"), "bbbbbb\n");
            tellChange(*window, false);
            whileOpen = codes(window.get());
            QTest::mouseClick(child<QPushButton>(&mixer, MixerDialog::cancelButtonName), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::setButtonName), Qt::LeftButton);
        QCOMPARE(whileOpen, QStringList{QStringLiteral("aaaaaa")});
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("bbbbbb")});

        services.modalActions.enqueue([&](QDialog &editor) {
            folder.put(QStringLiteral("a.vtrl"), "cccccc\n");
            tellChange(*window, false);
            whileOpen = codes(window.get());
            child<QAction>(&editor, ListEditor::cancelActionName)->trigger();
        });
        clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeActionLabelName));
        QCOMPARE(whileOpen, QStringList{QStringLiteral("bbbbbb")});
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("cccccc")});
    }

    // A list another program adds while the mixer is open shows in the names once it closes, even
    // when a change inside the shown list was told after it: the held change keeps that the
    // entries changed.
    void aListAddedWhileAModalWindowIsOpenShowsAfter()
    {
        WindowOnLists on({{QStringLiteral("b.vtrl"), "bbbbbb\n"}});
        auto &[folder, files, services, window] = on;
        QStringList whileOpen;
        services.modalActions.enqueue([&](QDialog &mixer) {
            folder.put(QStringLiteral("a.vtrl"), "aaaaaa\n");
            tellChange(*window, true);
            folder.put(QStringLiteral("b.vtrl"), "cccccc\n");
            tellChange(*window, false);
            whileOpen = listed(window.get());
            QTest::mouseClick(child<QPushButton>(&mixer, MixerDialog::cancelButtonName), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window.get(), MainWindow::setButtonName), Qt::LeftButton);
        QCOMPARE(whileOpen, QStringList{QStringLiteral("b")});
        QCOMPARE(listed(window.get()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(window->listName(), QStringLiteral("b"));
        QCOMPARE(codes(window.get()), QStringList{QStringLiteral("cccccc")});
    }
};

QTEST_MAIN(TestLiveLists)
#include "tst_live_lists.moc"
