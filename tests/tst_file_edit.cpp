/*
 * Drives the main window and the list editor it opens, working on small real files in a folder.
 * Each test queues a callback in services.modalActions and then opens the editor with a click; the
 * callback acts on the dialog while it is modal, and once the click returns the test compares the
 * folder, the list, the color counter and the table. Prompts and questions raised inside the
 * dialog take their replies from services.inputs and services.answers, so a reply has to be queued
 * before the action that asks for it.
 */
#include "list_editor.h"
#include "main_fixture.h"

#include "scripted_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>


namespace {

void trigger(QDialog &editor, const char *action)
{
    child<QAction>(&editor, action)->trigger();
}

void openEditor(MainWindow *window)
{
    QAbstractButton *edit = child<QAbstractButton>(window, MainWindow::modeActionLabelName);
    clickCentre(edit);
}

} // namespace

class TestFileEdit : public QObject
{
    Q_OBJECT

private slots:
    void doubleClickReadsThenEditsThatFile()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}, {QStringLiteral("b.vtrl"), "bbbbbb\nbbbbbb\n"}});
        // The names refer to members of on, and the callback below captures them by reference,
        // which C++ allows for structured bindings only from C++20.
        auto &[folder, files, services, window] = on;
        QString caption;
        int colorsWhileEditing = 0;
        services.modalActions.enqueue([&](QDialog &editor) {
            caption = editor.windowTitle();
            // b.vtrl holds two colors and a.vtrl one, so a count of 2 while the dialog is still
            // open shows that the double click loaded b.vtrl before the editor came up.
            colorsWhileEditing = window->table().count();
            trigger(editor, ListEditor::cancelActionName);
        });
        auto *list = child<QListWidget>(window.get(), MainWindow::listNamesName);
        // An item view gets its mouse events through its viewport, so the click is sent there and
        // not to the list widget itself.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, fileRect(window.get(), 1).center());
        QCOMPARE(services.modalsShown, 1);
        QCOMPARE(caption, QStringLiteral("b"));
        QCOMPARE(colorsWhileEditing, 2);
        QCOMPARE(window->listRow(), 1);
        QCOMPARE(selectedRow(window.get()), 1);
    }

    void savedChangesShowAtOnce()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
        auto &[folder, files, services, window] = on;
        services.modalActions.enqueue([&](QDialog &editor) {
            auto *text = child<QPlainTextEdit>(&editor, ListEditor::textEditName);
            // Keys go in where the cursor stands. At the end it is past the file's last line end,
            // so the typed text becomes a second line instead of changing the first.
            text->moveCursor(QTextCursor::End);
            QTest::keyClicks(text, QStringLiteral("0eff00 new"));
            trigger(editor, ListEditor::saveActionName);
        });
        openEditor(window.get());
        // The typed text has no line end, but the file had one and must still end in one after the
        // save. The list typed from nothing in aFirstListInAnEmptyFolder is written without one.
        QCOMPARE(folder.contents(QStringLiteral("a.vtrl")), QByteArray("aaaaaa\n0eff00 new\n"));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));
        QCOMPARE(window->table().description(1), QStringLiteral("new"));
    }

    void cancelLeavesTheFileAndReadsItAgain()
    {
        WindowOnLists on({{QStringLiteral("a.vtrl"), "aaaaaa\n"}});
        auto &[folder, files, services, window] = on;
        folder.put(QStringLiteral("a.vtrl"), "aaaaaa\nbbbbbb\n"); // changed behind the window's back
        services.modalActions.enqueue([&](QDialog &editor) {
            QTest::keyClicks(child<QPlainTextEdit>(&editor, ListEditor::textEditName), QStringLiteral("typed"));
            trigger(editor, ListEditor::cancelActionName);
        });
        openEditor(window.get());
        QCOMPARE(folder.contents(QStringLiteral("a.vtrl")), QByteArray("aaaaaa\nbbbbbb\n"));
        // The window had read one color before folder.put changed the file, so a count of 2 can
        // only come from reading it again after the cancel.
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));
    }

    // The list shows every name the folder has: one that is not UTF-8 (with a stand-in for its
    // odd byte) opens its own file, and one that begins with a dot is listed like any other.
    void listsNamesAsTheFolderHasThem()
    {
        TestFolder folder;
        QVERIFY(folder.writeRaw("caf\xe9.vtrl", "ff0000 red\n00ff00 green\n"));
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        QCOMPARE(listed(window.get()), QStringList{QStringLiteral("caf") + QChar(QChar::ReplacementCharacter)});
        // The name on display has lost its odd byte, so the two colors show that the window found
        // the file by its raw name and not by the text in the list.
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));

        services.inputs.enqueue(QStringLiteral(".hidden"));
        services.modalActions.enqueue([](QDialog &editor) {
            trigger(editor, ListEditor::newActionName);
            trigger(editor, ListEditor::saveActionName);
        });
        openEditor(window.get());
        QCOMPARE(services.messages(), QStringList());
        QCOMPARE(folder.rawNames(), (QList<QByteArray>{".hidden.vtrl", "caf\xe9.vtrl"}));
        QCOMPARE(listed(window.get()),
                 (QStringList{QStringLiteral(".hidden"), QStringLiteral("caf") + QChar(QChar::ReplacementCharacter)}));
        QCOMPARE(selectedRow(window.get()), 0);
        // Nothing was typed for the new list, yet it counts two colors, as many as the list that
        // was open when the new action was triggered.
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 2"));
    }

    void afterTheEditorTheListSelects_data()
    {
        // An action starts with its verb and ends, for rename and new, with the name to type at
        // the prompt. The callback in the test below takes it apart by spaces.
        QTest::addColumn<int>("row");          // selected when the editor opens
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("current");
        QTest::newRow("delete the last: the new last") << 2 << QStringLiteral("delete") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 1 << QStringLiteral("b");
        QTest::newRow("delete the first: the next") << 0 << QStringLiteral("delete") << QStringList{QStringLiteral("b"), QStringLiteral("c")} << 0 << QStringLiteral("b");
        QTest::newRow("delete cancelled") << 1 << QStringLiteral("delete, cancel") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")} << 1 << QStringLiteral("b");
        QTest::newRow("rename: the new name") << 0 << QStringLiteral("rename zz") << QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("zz")} << 2 << QStringLiteral("zz");
        QTest::newRow("new, never written: the position") << 1 << QStringLiteral("new n") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")} << 1 << QStringLiteral("b");
        QTest::newRow("new, saved: the new file") << 1 << QStringLiteral("new, save n") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("n")} << 3 << QStringLiteral("n");
    }

    void afterTheEditorTheListSelects()
    {
        QFETCH(int, row);
        QFETCH(QString, action);
        QFETCH(QStringList, files);
        QFETCH(int, selected);
        QFETCH(QString, current);
        TestFolder folder;
        // Each file's name doubles as a hexadecimal digit: "a" gets the single line "0000a0", a
        // valid code. Names beyond f would give files without a color.
        for (const char *name : {"a", "b", "c"})
            folder.put(QString::fromLatin1(name) + QStringLiteral(".vtrl"), QByteArray("0000") + name + "0\n");
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        auto *list = child<QListWidget>(window.get(), MainWindow::listNamesName);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, fileRect(window.get(), row).center());
        QCOMPARE(selectedRow(window.get()), row);

        services.modalActions.enqueue([&](QDialog &editor) {
            if (action.startsWith(QStringLiteral("delete"))) {
                services.answers.enqueue(action.endsWith(QStringLiteral("cancel")) ? QMessageBox::Cancel : QMessageBox::Ok);
                trigger(editor, ListEditor::deleteActionName);
                // A confirmed delete closes the editor by itself, while a refused one leaves it
                // open. It must then be cancelled here, or the modal call would not end.
                if (editor.isVisible())
                    trigger(editor, ListEditor::cancelActionName);
            } else if (action.startsWith(QStringLiteral("rename"))) {
                services.inputs.enqueue(action.section(u' ', 1));
                trigger(editor, ListEditor::renameActionName);
                trigger(editor, ListEditor::cancelActionName);
            } else {
                // Taken from the end because the verb part may itself hold a space: both "new n"
                // and "new, save n" give "n", where section 1 of the latter would be "save".
                services.inputs.enqueue(action.section(u' ', -1));
                trigger(editor, ListEditor::newActionName);
                trigger(editor, action.contains(QStringLiteral("save")) ? ListEditor::saveActionName : ListEditor::cancelActionName);
            }
        });
        openEditor(window.get());
        QCOMPARE(listed(window.get()), files);
        QCOMPARE(selectedRow(window.get()), selected);
        QCOMPARE(window->listName(), current);
        // Every starting file has one color, and so does the saved "n", so the same count holds
        // for each data row and shows that the table was filled for the selected file.
        QCOMPARE(window->table().count(), 1);
    }

    void deletingTheLastFileEmptiesTheTable()
    {
        WindowOnLists on({{QStringLiteral("only.vtrl"), "abcdef\n"}});
        auto &[folder, files, services, window] = on;
        services.modalActions.enqueue([&](QDialog &editor) {
            services.answers.enqueue(QMessageBox::Ok);
            trigger(editor, ListEditor::deleteActionName);
        });
        openEditor(window.get());
        QCOMPARE(services.messages(), QStringList(QStringLiteral("Delete only ?")));
        QCOMPARE(listed(window.get()), QStringList());
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 0"));
        QCOMPARE(window->table().count(), 0);
    }

    void aFirstListInAnEmptyFolder()
    {
        WindowOnLists on({});
        auto &[folder, files, services, window] = on;
        services.modalActions.enqueue([&](QDialog &editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("New file (no name yet)"));
            QTest::keyClicks(child<QPlainTextEdit>(&editor, ListEditor::textEditName), QStringLiteral("c0ffc0 mine"));
            // A list without a name asks for one on saving. The prompt's text and empty default
            // are checked after the editor has closed.
            services.inputs.enqueue(QStringLiteral("first"));
            trigger(editor, ListEditor::saveActionName);
        });
        openEditor(window.get());
        QCOMPARE(services.prompts.at(0).text, QStringLiteral("Enter a new file name"));
        QCOMPARE(services.prompts.at(0).defaultText, QString());
        QCOMPARE(folder.contents(QStringLiteral("first.vtrl")), QByteArray("c0ffc0 mine"));
        QCOMPARE(listed(window.get()), QStringList({QStringLiteral("first")}));
        QCOMPARE(counter(window.get()), QStringLiteral("Colors: 1"));
    }
};

// These tests need widgets, so the main function has to create an application object. The moc
// output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFileEdit)
#include "tst_file_edit.moc"
