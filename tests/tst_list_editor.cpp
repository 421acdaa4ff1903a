/*
 * Drives the list editor the way a user does and checks the bytes that end up on disk, the caption
 * and the messages. A test puts files into a fresh TestFolder, opens a shown editor with open(),
 * types or moves the cursor in its text box and triggers menu actions by object name. Answers for
 * prompts must be queued in ScriptedServices before the action that asks, since the prompt is
 * served while the action runs. Tests that need a failing call or a count of writes pass
 * InjectedFaults instead of the folder's own FileServices.
 */
#include "palette_formats.h"
#include "list_editor.h"

#include "color_list.h"

#include "file_faults.h"
#include "file_services.h"
#include "color_code.h"
#include "scripted_services.h"
#include "test_folder.h"
#include "placement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include "file_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <optional>

namespace {

// The caption of a text that has no name yet. It must match the editor's wording to the letter,
// and it shows again after a refused name or a failed rename.
const QString noName = QStringLiteral("New file (no name yet)");

QStringList filesIn(const TestFolder &folder)
{
    // Hidden and System widen the listing to dot files and dangling links, so a leftover of a
    // failed save would show up in the comparisons and counts made with this list.
    return QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

QPlainTextEdit *textBox(ListEditor &edit)
{
    // Gives null when no child has that name and type. windowLayout checks for this; the other
    // tests use the result straight away.
    return edit.findChild<QPlainTextEdit *>(QString::fromLatin1(ListEditor::textEditName));
}

// The caption as the title bar shows it.
QString shownCaption(ListEditor &edit)
{
    return edit.windowHandle() ? edit.windowHandle()->title() : QStringLiteral("<no window>");
}

void trigger(ListEditor &edit, const char *name)
{
    QAction *action = edit.findChild<QAction *>(QString::fromLatin1(name));
    // On failure this returns from the helper before the null pointer is used. The test is marked
    // as failed, but the calling function goes on with its next line.
    QVERIFY2(action, name);
    // The slots run before trigger() returns, so prompts, writes and closing are over when the
    // caller makes its checks.
    action->trigger();
}

void moveCursor(ListEditor &edit, int position, int anchor = -1)
{
    QTextCursor cursor = textBox(edit)->textCursor();
    // A selection is made in two steps: go to the anchor, then drag to the position. Position 4
    // with anchor 1 selects the characters 1 to 3 and leaves the cursor at 4. Positions count a
    // line break as one, also where the file holds CR LF.
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the moved cursor has no effect until it is set back.
    textBox(edit)->setTextCursor(cursor);
}

// Types text as a keyboard would, characters beyond Latin-1 included.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // QTest::keyClicks passes characters on by their Latin-1 value, which a letter such as Ā
        // does not have. Here the event carries the text itself and the key code is left unknown.
        // A character outside the basic plane would arrive as two halves.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

} // namespace

// The slots ending in _data fill the table of rows for the slot of the same name, which Qt Test
// then runs once a row. Rows share nothing, since the folder is made anew around each of them.
class TestListEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;

    // A shown editor opened on file in the folder of files, with its text as the file holds it.
    static std::unique_ptr<ListEditor> open(const QString &file, FileServices &files, Services &services)
    {
        // The editor goes on using files and services after this returns: tests clear a fault or
        // queue an answer later and it takes effect. Both must be declared before the editor, so
        // that they outlive it.
        auto edit = std::make_unique<ListEditor>(file, files, services);
        edit->load();
        edit->show();
        return edit;
    }
    std::unique_ptr<ListEditor> open(const QString &file, Services &services)
    {
        // Uses the folder's own FileServices, which means real reads and writes without an
        // injected fault.
        return open(file, m_folder->files(), services);
    }
    QString at(const QString &name) const { return m_folder->filePath(name); }

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so
    // m_folder is valid inside a test and starts out empty.
    void init() { m_folder = std::make_unique<TestFolder>(); }
    void cleanup() { m_folder.reset(); }

    void windowLayout()
    {
        ScriptedServices services;
        auto edit = open(QString(), services);
        QPlainTextEdit *textEdit = textBox(*edit);
        QVERIFY(textEdit);
        // The size is stated in twips and goes through Twips::rect before it is compared with the
        // pixels that size() returns.
        QCOMPARE(textEdit->size(), Twips::rect(0, 0, 7605, 4740).size());
        // QFontInfo describes the font the system really found; font() would merely repeat what
        // was asked for.
        QVERIFY(QFontInfo(textEdit->font()).fixedPitch());
        QCOMPARE(textEdit->font().pointSize(), 9);

        // A long line wraps at the edge instead of scrolling sideways.
        textEdit->setPlainText(QString(400, u'c'));
        // The layout is updated as events are handled, so the check is repeated until it holds or
        // times out. The 400 letters have no blank between them, so the box must also break inside
        // a word.
        QTRY_VERIFY(textEdit->document()->firstBlock().layout()->lineCount() > 1);
        QVERIFY(!textEdit->horizontalScrollBar()->isVisible());
        QVERIFY(textEdit->verticalScrollBar()->isVisible());

        // The text box follows the window's size.
        edit->resize(700, 500);
        QTRY_COMPARE(textEdit->width(), 700);
        // QRect::bottom() is top plus height minus 1, hence the 1 taken off the editor's height
        // when the box reaches the lower edge.
        QCOMPARE(textEdit->geometry().bottom(), edit->height() - 1);
    }

    void menuBar()
    {
        ScriptedServices services;
        auto edit = open(QString(), services);
        auto *bar = edit->findChild<QMenuBar *>();
        QVERIFY(bar);
        QStringList top;
        for (QAction *action : bar->actions())
            top << action->text();
        QCOMPARE(top, (QStringList{QStringLiteral("&File"), QStringLiteral("&Info")}));
        QCOMPARE(bar->actions().at(0)->menu(), edit->findChild<QMenu *>(QString::fromLatin1(ListEditor::fileMenuName)));
        QCOMPARE(bar->actions().at(1), edit->findChild<QAction *>(QString::fromLatin1(ListEditor::infoActionName)));
        // Info is a plain action in the menu bar without a menu under it, so one click runs it.
        QVERIFY(!bar->actions().at(1)->menu());

        QStringList items;
        // Name and text are joined for each entry, separators included. This pins the order and
        // grouping, and also the object names by which trigger() finds the actions.
        for (QAction *action : edit->findChild<QMenu *>(QString::fromLatin1(ListEditor::fileMenuName))->actions())
            items << action->objectName() + u'=' + (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{QStringLiteral("newAction=&New"), QStringLiteral("renameAction=&Rename"), QStringLiteral("afterNames=-"), QStringLiteral("deleteAction=Delete"),
                                     QStringLiteral("afterDelete=-"), QStringLiteral("importAction=&Import..."), QStringLiteral("exportAction=&Export..."),
                                     QStringLiteral("afterPalettes=-"), QStringLiteral("cancelAction=&Cancel and Exit"), QStringLiteral("afterCancel=-"),
                                     QStringLiteral("saveAction=&Save and Exit")}));
    }

    void opening_data()
    {
        // The error column holds the errno value of the message expected while the file is loaded.
        // A missing file still gives an editor with its name in the caption and an empty text.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error"); // of the open-failure message, 0 for none
        QTest::newRow("no current file") << QString() << noName << QString() << 0;
        QTest::newRow("current file") << "blues" << "blues" << "0000ff blue\n" << 0;
        QTest::newRow("file gone") << "gone" << "gone" << QString() << ENOENT;
    }

    void opening()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, error);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\r\n");
        ScriptedServices services;
        auto edit = open(file, services);
        QCOMPARE(shownCaption(*edit), caption);
        QCOMPARE(textBox(*edit)->toPlainText(), text);
        QCOMPARE(services.messages(),
                 error ? QStringList{expectedFailure(m_folder->path(), error, u'"' + file + QStringLiteral(".vtrl\""))} : QStringList());
        // path() is the file name with its extension, relative to the folder, and stays empty
        // while the text has no name, so no bare ".vtrl" may come out.
        QCOMPARE(edit->path(), file.isEmpty() ? QString() : file + QStringLiteral(".vtrl"));
    }

    // The closing rules apply to a text whose file had gone: saving gives it a file again.
    void savingAFileThatHadGone()
    {
        ScriptedServices services;
        auto edit = open(QStringLiteral("gone"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("0000ff"));
        // A file that was missing at opening leaves nothing to lose, so this save goes through.
        // After a read that was refused or broke off, the editor declines instead; see
        // incompleteReadIsNeverWrittenOver.
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        QCOMPARE(m_folder->contents(QStringLiteral("gone.vtrl")), QByteArray("0000ff"));
    }

    void unchangedTextKeepsEveryByte_data()
    {
        QTest::addColumn<QString>("fixture");
        const QStringList fixtures = QDir(QStringLiteral(VANTREL_FIXTURES "/editor")).entryList({QStringLiteral("*.vtrl")}, QDir::Files);
        // Guards against a wrong path or lost fixtures: with too few files the loop would add few
        // rows or none, and the test would prove little without failing.
        QVERIFY(fixtures.size() >= 11);
        for (const QString &fixture : fixtures)
            QTest::newRow(qPrintable(fixture)) << fixture;
    }

    void unchangedTextKeepsEveryByte()
    {
        QFETCH(QString, fixture);
        const QByteArray bytes = contents(QStringLiteral(VANTREL_FIXTURES "/editor/") + fixture);
        m_folder->put(QStringLiteral("x.vtrl"), bytes);
        ScriptedServices services;
        auto edit = open(QStringLiteral("x"), services);
        QPlainTextEdit *textEdit = textBox(*edit);
        // grab() renders the widget, which forces layout and painting before the edits; neither
        // may change what is saved.
        textEdit->grab();

        // Edits that cancel out leave the text as it was read.
        moveCursor(*edit, textEdit->document()->firstBlock().length() - 1);
        QTest::keyClick(textEdit, Qt::Key_Z);
        QTest::keyClick(textEdit, Qt::Key_Backspace);
        QTest::keyClick(textEdit, Qt::Key_Return);
        QTest::keyClick(textEdit, Qt::Key_Backspace);
        moveCursor(*edit, 0);
        QTest::keyClick(textEdit, Qt::Key_Return);
        QTest::keyClick(textEdit, Qt::Key_Backspace);

        // The text box shows CR, LF and CR LF as the same kind of break. The bytes can match at
        // the end just because the editor remembers how the file wrote them, also next to a break
        // that was typed and taken away again.
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        QCOMPARE(services.messages(), QStringList());
        QCOMPARE(m_folder->contents(QStringLiteral("x.vtrl")), bytes);
    }

    void typedBreaks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Position and anchor go to moveCursor; an anchor of -1 means a plain cursor without a
        // selection.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("anchor");
        // ⏎ Enter, ⇧ Shift+Enter, ⌫ Backspace, ↶ undo, ⇟ to the end of the text, the rest typed
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("expected");

        // Position 8 is the end of "c0ffc0 a": six digits, a blank and a letter. The new line goes
        // between the two old ones with the file's LF.
        QTest::newRow("new line in a LF file")
            << QByteArray("c0ffc0 a\nffffff b\n") << 8 << -1 << "⏎000000 c" << QByteArray("c0ffc0 a\n000000 c\nffffff b\n");
        QTest::newRow("line split") << QByteArray("ab\ncd\n") << 1 << -1 << "⏎" << QByteArray("a\nb\ncd\n");
        // Position 3 is the start of "cd": two letters and one break come before it. The typed
        // break is a CR like the one in the file, which gives an empty line between the two.
        QTest::newRow("at the start of a line") << QByteArray("ab\rcd") << 3 << -1 << "⏎" << QByteArray("ab\r\rcd");
        QTest::newRow("shift enter") << QByteArray("ab\ncd\n") << 1 << -1 << "⇧" << QByteArray("a\nb\ncd\n");
        // The file mixes its breaks; the typed one becomes CR LF like the break of the line being
        // split, and the LF at the end stays as it was.
        QTest::newRow("in a CR LF file") << QByteArray("ab\r\ncd\n") << 1 << -1 << "⏎" << QByteArray("a\r\nb\r\ncd\n");
        // A text without a break of its own has none to copy, so the typed one becomes CR LF.
        QTest::newRow("after a last line") << QByteArray("ab") << 2 << -1 << "⏎" << QByteArray("ab\r\n");
        // Backspace at the start of "cd" removes the LF in front of it. The joined line keeps the
        // CR LF that stood behind "cd".
        QTest::newRow("lines joined") << QByteArray("ab\ncd\r\nef") << 3 << -1 << "⌫" << QByteArray("abcd\r\nef");
        // The selection runs from 1 to 4 and covers "b", the CR and "c". The break typed in its
        // place comes out as CR, not as the LF at the end of the file.
        QTest::newRow("selection over a break replaced")
            << QByteArray("ab\rcd\n") << 4 << 1 << "X⏎Y" << QByteArray("aX\rYd\n");
        QTest::newRow("typed break undone") << QByteArray("ab\ncd") << 1 << -1 << "⏎↶" << QByteArray("ab\ncd");
        // The mark is no character of the text: position 2 is right behind "ab", and the three
        // bytes return at the front when the file is written.
        QTest::newRow("byte order mark kept") << QByteArray("\xef\xbb\xbf" "ab\n") << 2 << -1 << "c"
                                              << QByteArray("\xef\xbb\xbf" "abc\n");
        // The lone byte fc is not valid UTF-8, so the file is read as Latin-1. Ā does not exist
        // there, so the whole file changes to UTF-8 and the untouched ü becomes two bytes as well.
        QTest::newRow("latin-1 gains a wide character")
            << QByteArray("gr\xfcn\n") << 4 << -1 << "Ā" << QByteArray("gr\xc3\xbcn\xc4\x80\n");
        // A file that ended with a line break ends with its own break still, so that the next
        // line another program appends does not run into the last one.
        QTest::newRow("a line typed after the final break")
            << QByteArray("c0ffc0 a\n") << 9 << -1 << "000000 b" << QByteArray("c0ffc0 a\n000000 b\n");
        // Position 2 is behind the CR LF, which counts as one. The typed "b" starts a new last
        // line and gets a CR LF of its own.
        QTest::newRow("after a final CR LF") << QByteArray("a\r\n") << 2 << -1 << "b" << QByteArray("a\r\nb\r\n");
        // The counterpart: a file that ended without a break is not given one.
        QTest::newRow("no final break, none added") << QByteArray("ab\ncd") << 5 << -1 << "e" << QByteArray("ab\ncde");
        // The lines between two edits are written as they were read, break-like characters and all.
        QTest::newRow("edits far apart")
            << QByteArray("ab\r\n\xe2\x80\xa8 \xc2\xa0x\rmiddle\n\xef\xb7\x90\r\ncd\n") << 1 << -1 << "1⇟2"
            << QByteArray("a1b\r\n\xe2\x80\xa8 \xc2\xa0x\rmiddle\n\xef\xb7\x90\r\ncd\n2\n");
        // Position 5 is the start of "mitte". The first and last lines are not edited, yet they
        // must be encoded anew too, since one file cannot hold two encodings.
        QTest::newRow("latin-1 middle line gains a wide character")
            << QByteArray("gr\xfcn\nmitte\n\xe9nde\n") << 5 << -1 << "Ā"
            << QByteArray("gr\xc3\xbcn\n\xc4\x80mitte\n\xc3\xa9nde\n");
    }

    void typedBreaks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, position);
        QFETCH(int, anchor);
        QFETCH(QString, keys);
        QFETCH(QByteArray, expected);
        m_folder->put(QStringLiteral("x.vtrl"), bytes);
        ScriptedServices services;
        auto edit = open(QStringLiteral("x"), services);
        QPlainTextEdit *textEdit = textBox(*edit);
        moveCursor(*edit, position, anchor);
        // The signs explained in the data function become key presses; other characters are typed
        // as text. typeText is used there because one row types Ā.
        for (const QChar key : keys) {
            if (key == u'⏎')
                QTest::keyClick(textEdit, Qt::Key_Return);
            else if (key == u'⇧')
                QTest::keyClick(textEdit, Qt::Key_Return, Qt::ShiftModifier);
            else if (key == u'⌫')
                QTest::keyClick(textEdit, Qt::Key_Backspace);
            else if (key == u'↶')
                QTest::keyClick(textEdit, Qt::Key_Z, Qt::ControlModifier);
            else if (key == u'⇟')
                QTest::keyClick(textEdit, Qt::Key_End, Qt::ControlModifier);
            else
                typeText(textEdit, QString(key));
        }
        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(m_folder->contents(QStringLiteral("x.vtrl")), expected);
    }

    void pastedLinesAreTyped()
    {
        m_folder->put(QStringLiteral("x.vtrl"), "ab\ncd\n");
        ScriptedServices services;
        auto edit = open(QStringLiteral("x"), services);
        QApplication::clipboard()->setText(QStringLiteral("1\n2\r3"));
        // The clipboard is read back first, since some platforms offer none or alter the text; the
        // paste would then show nothing about the editor.
        if (QApplication::clipboard()->text() != QStringLiteral("1\n2\r3"))
            QSKIP("no clipboard on this platform");
        moveCursor(*edit, 1);
        QTest::keyClick(textBox(*edit), Qt::Key_V, Qt::ControlModifier);
        trigger(*edit, ListEditor::saveActionName);
        // The text "1", LF, "2", CR, "3" goes between "a" and "b". Both pasted breaks are written
        // as LF, the form this file uses, just as if they had been typed.
        QCOMPARE(m_folder->contents(QStringLiteral("x.vtrl")), QByteArray("a1\n2\n3b\ncd\n"));
    }

    void writeFailureKeepsWindowAndText()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        // The fault stays on for the writes that follow until it is set back to 0 below.
        files.writeError = ENOSPC;
        auto edit = open(QStringLiteral("blues"), files, services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("000080 navy"));
        QTest::keyClick(textBox(*edit), Qt::Key_Return);

        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(services.messages(), QStringList{expectedFailure(m_folder->path(), ENOSPC, QStringLiteral("When writing \"blues.vtrl\""))});
        QVERIFY(edit->isVisible());
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("000080 navy\n0000ff blue\n"));
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));

        // The close box tries to save again, fails again and so refuses to close, which adds the
        // second message.
        QVERIFY(!edit->close());
        QVERIFY(edit->isVisible());
        QCOMPARE(services.messages().size(), 2);

        // Another name, once the disk has room again.
        services.inputs.enqueue(QStringLiteral("navy"));
        // New changes just the name the text will be saved under; nothing is written until Save,
        // so the fault can still be cleared in between.
        trigger(*edit, ListEditor::newActionName);
        files.writeError = 0;
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        QCOMPARE(m_folder->contents(QStringLiteral("navy.vtrl")), QByteArray("000080 navy\n0000ff blue\n"));
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
    }

    // A name typed with its extension gets none added: shop.vtrl, not shop.vtrl.vtrl.
    void newNameTypedWithItsExtension()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        services.inputs.enqueue(QStringLiteral("shop.vtrl"));
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::newActionName);
        // The text was not edited, but under a new name there is no file that holds it, so Save
        // has to write one.
        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(m_folder->contents(QStringLiteral("shop.vtrl")), QByteArray("0000ff blue\n"));
        QVERIFY(!m_folder->exists(QStringLiteral("shop.vtrl.vtrl")));
    }

    void writeFailureThenCancel()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        files.writeError = EACCES;
        auto edit = open(QStringLiteral("blues"), files, services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(edit->isVisible());
        trigger(*edit, ListEditor::cancelActionName);
        QVERIFY(!edit->isVisible());
        // The one counted write is the failed save; Cancel and Exit makes no attempt of its own.
        QCOMPARE(files.writes, 1);
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
    }

    void incompleteReadIsNeverWrittenOver_data()
    {
        // Whether the open worked decides both what is shown and how the message begins: a read
        // that broke off says "When reading", a file that would not open is named alone.
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("middle");
        QTest::newRow("read stopped midway") << true << "0000ff bl" << "When reading \"blues.vtrl\"";
        QTest::newRow("not readable") << false << QString() << "\"blues.vtrl\"";
    }

    void incompleteReadIsNeverWrittenOver()
    {
        QFETCH(bool, opened);
        QFETCH(QString, shown);
        QFETCH(QString, middle);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        ReadResult read;
        read.opened = opened;
        read.bytes = opened ? QByteArray("0000ff bl") : QByteArray();
        read.error = FileError::fromErrno(opened ? EIO : EACCES);
        // The prepared result takes the place of a read for each editor opened on files, while the
        // file on disk keeps its full text. The difference shows whether the shortened text is
        // ever written over it.
        files.readResult = read;
        auto edit = open(QStringLiteral("blues"), files, services);
        QCOMPARE(services.messages(), QStringList{expectedFailure(m_folder->path(), read.error.number, middle)});
        QCOMPARE(textBox(*edit)->toPlainText(), shown);

        // Unchanged, it closes and writes nothing; changed, it stays open.
        {
            auto unchanged = open(QStringLiteral("blues"), files, services);
            QVERIFY(unchanged->close());
            QCOMPARE(files.writes, 0);
        }
        // The second editor shares the services and added a message of its own. It is dropped so
        // that the counts below speak of the first editor again.
        services.prompts.removeLast();
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(edit->isVisible());
        QCOMPARE(files.writes, 0);
        QCOMPARE(services.messages().size(), 2);
        QVERIFY(services.messages().last().startsWith(QStringLiteral("\"blues.vtrl\" could not be read completely")));

        // A rename keeps the file the text came from; saving over it stays refused.
        services.inputs.enqueue(QStringLiteral("moved"));
        // The rename itself is allowed, since it moves the file without touching its content. It
        // must not make the text count as complete, so the close after it is still refused.
        trigger(*edit, ListEditor::renameActionName);
        QVERIFY(!edit->close());
        QCOMPARE(files.writes, 0);
        QCOMPARE(m_folder->contents(QStringLiteral("moved.vtrl")), QByteArray("0000ff blue\n"));

        services.inputs.enqueue(QStringLiteral("rescued"));
        // A new name cuts the tie to the file that was read in part. The text can be saved there
        // without loss, while the original stays whole.
        trigger(*edit, ListEditor::newActionName);
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        // The new file holds what had been read plus the typed x, so for the unreadable file it is
        // the x alone.
        QCOMPARE(m_folder->contents(QStringLiteral("rescued.vtrl")), "x" + shown.toLatin1());
        QCOMPARE(m_folder->contents(QStringLiteral("moved.vtrl")), QByteArray("0000ff blue\n"));
    }

    void newName_data()
    {
        // The answer is what the user types at the prompt. The caption column is the name
        // afterwards, which is still "blues" where the answer is refused.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        const QString badName = QStringLiteral("A file name must not contain \"/\" or a NUL character");
        QTest::newRow("cancelled") << QString() << "blues" << QString();
        QTest::newRow("the file itself") << "blues" << "blues" << "File \"blues\" already exists";
        QTest::newRow("another file") << "greens" << "blues" << "File \"greens\" already exists";
        // Relies on a file system that tells upper from lower case; "Blues" is then a free name
        // beside blues.vtrl.
        QTest::newRow("other letter case is another name here") << "Blues" << "Blues" << QString();
        QTest::newRow("new name") << "reds" << "reds" << QString();
        QTest::newRow("blanks as typed") << " reds " << " reds " << QString();
        // "[*]" is Qt's placeholder for the mark of a changed document in a window title. The
        // editor has to escape it, or the caption would lose part of the name.
        QTest::newRow("modified mark as typed") << "a[*]b" << "a[*]b" << QString();
        QTest::newRow("parent folder") << "../evil" << "blues" << badName;
        QTest::newRow("sub folder") << "a/b" << "blues" << badName;
        QTest::newRow("absolute") << "/tmp/evil" << "blues" << badName;
        // The NUL is added as a QChar because it would end an ordinary string literal early.
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "blues" << badName;
    }

    void newName()
    {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        m_folder->put(QStringLiteral("greens.vtrl"), "00ff00 green\n");
        ScriptedServices services;
        auto edit = open(QStringLiteral("blues"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        services.inputs.enqueue(answer);
        trigger(*edit, ListEditor::newActionName);

        QCOMPARE(services.prompts.first().text, QStringLiteral("Enter a new file name"));
        QCOMPARE(services.prompts.first().defaultText, QStringLiteral("blues"));
        QCOMPARE(services.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(services.prompts.last().messageKind, Services::Warning);
        QCOMPARE(shownCaption(*edit), caption);
        QCOMPARE(edit->listName(), caption);
        QCOMPARE(edit->path(), caption + QStringLiteral(".vtrl"));
        // Still the two files from the start: accepting a name creates nothing.
        QCOMPARE(filesIn(*m_folder), (QStringList{QStringLiteral("blues.vtrl"), QStringLiteral("greens.vtrl")}));

        // Saving goes to whatever name is current. After a refused answer that is blues.vtrl, so
        // the refusal did not leave the editor without a target.
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        QCOMPARE(m_folder->contents(caption + QStringLiteral(".vtrl")), QByteArray("x0000ff blue\n"));
        if (caption != QStringLiteral("blues"))
            QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
        QCOMPARE(m_folder->contents(QStringLiteral("greens.vtrl")), QByteArray("00ff00 green\n"));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("../evil.vtrl"))));
    }

    void rename_data()
    {
        // The current column is the name expected after the attempt. An injected value other than
        // 0 makes the file layer refuse the rename with that error.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("taken"); // one more file in the folder
        QTest::addColumn<int>("injected");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("message"); // the failure's middle part when the rename itself fails
        QTest::newRow("cancelled") << QString() << QString() << 0 << "blues" << QString();
        // Unlike New, Rename accepts the name the file already has and does so without a message.
        QTest::newRow("same name") << "blues" << QString() << 0 << "blues" << QString();
        QTest::newRow("other letter case") << "Blues" << QString() << 0 << "Blues" << QString();
        QTest::newRow("new name") << "reds" << QString() << 0 << "reds" << QString();
        QTest::newRow("another file") << "greens" << QString() << 0 << "blues" << "File \"greens\" already exists";
        // GREENS.vtrl really exists here, next to greens.vtrl, so the name is refused before a
        // rename is tried.
        QTest::newRow("another file in the other letter case")
            << "GREENS" << "GREENS" << 0 << "blues" << "File \"GREENS\" already exists";
        // A name that differs from the current one just in letter case passes the check for taken
        // names. The rename itself then finds the other file, and the failure is told as EEXIST
        // instead of "already exists".
        QTest::newRow("other letter case taken by another file")
            << "Blues" << "Blues" << 0 << "blues" << "When renaming \"blues.vtrl\"";
        QTest::newRow("sub folder") << "a/b" << QString() << 0 << "blues"
                                    << "A file name must not contain \"/\" or a NUL character";
        QTest::newRow("refused by the file system")
            << "reds" << QString() << EACCES << "blues" << "When renaming \"blues.vtrl\"";
    }

    void rename()
    {
        QFETCH(QString, answer);
        QFETCH(QString, taken);
        QFETCH(int, injected);
        QFETCH(QString, current);
        QFETCH(QString, message);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        m_folder->put(QStringLiteral("greens.vtrl"), "00ff00 green\n");
        if (!taken.isEmpty())
            m_folder->put(taken + QStringLiteral(".vtrl"), "taken");
        // Taken after the files are put, so it includes the extra one. A rename must neither leave
        // a copy behind nor swallow another file.
        const qsizetype count = filesIn(*m_folder).size();
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        files.renameError = injected;
        auto edit = open(QStringLiteral("blues"), files, services);
        // An unsaved change, to show that a rename moves the file as it is on disk: it still holds
        // the old text under its new name until Save writes the x.
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        services.inputs.enqueue(answer);
        trigger(*edit, ListEditor::renameActionName);

        // On disk at once, or not at all; another file is never touched.
        if (message.startsWith(QStringLiteral("When renaming")))
            message = expectedFailure(m_folder->path(), injected ? injected : EEXIST, message);
        QCOMPARE(services.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(shownCaption(*edit), current);
        QCOMPARE(edit->listName(), current);
        QCOMPARE(edit->path(), current + QStringLiteral(".vtrl"));
        QCOMPARE(m_folder->contents(current + QStringLiteral(".vtrl")), QByteArray("0000ff blue\n"));
        QCOMPARE(filesIn(*m_folder).size(), count);
        QCOMPARE(m_folder->contents(QStringLiteral("greens.vtrl")), QByteArray("00ff00 green\n"));
        if (!taken.isEmpty())
            QCOMPARE(m_folder->contents(taken + QStringLiteral(".vtrl")), QByteArray("taken"));

        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(m_folder->contents(current + QStringLiteral(".vtrl")), QByteArray("x0000ff blue\n"));
        QCOMPARE(filesIn(*m_folder).size(), count);
    }

    void renameOfATextWithoutFile()
    {
        ScriptedServices services;
        auto edit = open(QString(), services);
        services.inputs.enqueue(QStringLiteral("reds"));
        trigger(*edit, ListEditor::renameActionName);
        // The rename is tried with an empty old name and fails as a missing file. The answer
        // "reds" is not taken over, so name and path stay empty.
        QCOMPARE(services.messages(), QStringList{expectedFailure(m_folder->path(), ENOENT, QStringLiteral("When renaming \"\""))});
        QCOMPARE(shownCaption(*edit), noName);
        QCOMPARE(edit->listName(), QString());
        QCOMPARE(edit->path(), QString());
        QCOMPARE(filesIn(*m_folder), QStringList());
    }

    void deleteFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("ok") << int(QMessageBox::Ok) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    }

    void deleteFile()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        auto edit = open(QStringLiteral("blues"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        services.answers.enqueue(QMessageBox::StandardButton(answer));
        trigger(*edit, ListEditor::deleteActionName);

        QCOMPARE(services.messages(), QStringList{QStringLiteral("Delete blues ?")});
        QCOMPARE(services.prompts.first().messageKind, Services::OkCancelQuestion);
        // A deletion closes the editor even though the text has an unsaved change, and without
        // offering to save it.
        QCOMPARE(edit->isVisible(), !deleted);
        QCOMPARE(m_folder->exists(QStringLiteral("blues.vtrl")), !deleted);
        // After the deletion the name is empty, so a caller that asks for it is not led to a file
        // that is gone.
        QCOMPARE(edit->listName(), deleted ? QString() : QStringLiteral("blues"));
        if (!deleted) {
            // A declined deletion leaves an editor that works as before: the change typed earlier
            // can still be saved to the same file.
            trigger(*edit, ListEditor::saveActionName);
            QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("x0000ff blue\n"));
        }
        QCOMPARE(filesIn(*m_folder).size(), deleted ? 0 : 1);
    }

    void deleteOfATextWithoutName()
    {
        ScriptedServices services;
        auto edit = open(QString(), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        services.answers.enqueue(QMessageBox::Ok);
        trigger(*edit, ListEditor::deleteActionName);
        // The two blanks in a row are right: the missing name leaves a gap in the question. With
        // no file to remove, Ok simply closes the window and no failure is told.
        QCOMPARE(services.messages(), QStringList{QStringLiteral("Delete  ?")});
        QVERIFY(!edit->isVisible());
        QCOMPARE(filesIn(*m_folder), QStringList());
    }

    void cancelAndExit_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::newRow("changed text") << QString();
        QTest::newRow("after a new name") << "greens";
    }

    void cancelAndExit()
    {
        QFETCH(QString, newName);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        auto edit = open(QStringLiteral("blues"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        if (!newName.isEmpty()) {
            services.inputs.enqueue(newName);
            trigger(*edit, ListEditor::newActionName);
            QCOMPARE(shownCaption(*edit), newName);
        }
        trigger(*edit, ListEditor::cancelActionName);
        QVERIFY(!edit->isVisible());
        // The name given with New was never saved, so no greens.vtrl may exist after the cancel.
        QCOMPARE(filesIn(*m_folder), QStringList{QStringLiteral("blues.vtrl")});
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
        // listName() still gives the new name, although no file was made under it; a caller cannot
        // conclude from the name that the file exists.
        QCOMPARE(edit->listName(), newName.isEmpty() ? QStringLiteral("blues") : newName);
    }

    void closingATextWithoutName()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        auto edit = open(QString(), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("ff0000 red"));
        QTest::keyClick(textBox(*edit), Qt::Key_Return);

        // A refused name keeps the text, so that another one can be given.
        services.inputs.enqueue(QStringLiteral("blues"));
        trigger(*edit, ListEditor::saveActionName);
        // A text without a name makes Save ask for one, with nothing suggested in the prompt.
        QCOMPARE(services.prompts.first().defaultText, QString());
        QCOMPARE(services.messages(), QStringList{QStringLiteral("File \"blues\" already exists")});
        QVERIFY(edit->isVisible());
        QCOMPARE(shownCaption(*edit), noName);

        services.inputs.enqueue(QStringLiteral("reds"));
        // Closing asks for the name again, because the first answer was refused, and with a free
        // name it saves and closes in one go.
        QVERIFY(edit->close());
        // The typed Return became CR LF, the break used where no file gives an example.
        QCOMPARE(m_folder->contents(QStringLiteral("reds.vtrl")), QByteArray("ff0000 red\r\n"));
        QCOMPARE(edit->listName(), QStringLiteral("reds"));
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
    }

    // A name prompt cancelled or refused at closing keeps the text; Cancel and Exit drops it.
    void closingWithoutNameKeepsTheText_data()
    {
        // The way is either the menu's Save and Exit or the close box; both must ask for a name
        // and keep the window when they get none they can use.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        QTest::newRow("save and exit, cancelled") << "menu" << QString();
        QTest::newRow("close box, cancelled") << "close" << QString();
        QTest::newRow("close box, refused") << "close" << "a/b";
    }

    void closingWithoutNameKeepsTheText()
    {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        ScriptedServices services;
        services.inputs.enqueue(answer);
        auto edit = open(QString(), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("ff0000 red"));
        if (way == QStringLiteral("menu"))
            trigger(*edit, ListEditor::saveActionName);
        else
            QVERIFY(!edit->close());
        QCOMPARE(services.prompts.first().text, QStringLiteral("Enter a new file name"));
        QVERIFY(edit->isVisible());
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("ff0000 red"));
        QCOMPARE(filesIn(*m_folder), QStringList());

        // The way out without saving: it closes without a name and leaves the folder empty.
        trigger(*edit, ListEditor::cancelActionName);
        QVERIFY(!edit->isVisible());
        QCOMPARE(filesIn(*m_folder), QStringList());
    }

    // Save and Exit and the close box write the text once; Cancel and Exit and a rejection of the
    // dialog write nothing.
    void eachWayOfClosing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("saves");
        QTest::newRow("save and exit") << "menu" << true;
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("cancel and exit") << "cancel" << false;
        QTest::newRow("reject") << "reject" << false;
    }

    void eachWayOfClosing()
    {
        QFETCH(QString, way);
        QFETCH(bool, saves);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        auto edit = open(QStringLiteral("blues"), files, services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        if (way == QStringLiteral("menu"))
            trigger(*edit, ListEditor::saveActionName);
        else if (way == QStringLiteral("close"))
            QVERIFY(edit->close());
        else if (way == QStringLiteral("cancel"))
            trigger(*edit, ListEditor::cancelActionName);
        else
            edit->reject();
        QVERIFY(!edit->isVisible());
        // Closing or rejecting the hidden window once more must not start another save; the count
        // of writes below would then be 2, or 1 where nothing should be saved.
        edit->close();
        edit->reject();
        QCOMPARE(files.writes, saves ? 1 : 0);
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), saves ? QByteArray("x0000ff blue\n") : QByteArray("0000ff blue\n"));
    }

    // A real failed write, for root too: the file may not grow past a size limit.
    void writeBeyondASizeLimitKeepsFileAndText()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        auto edit = open(QStringLiteral("blues"), services);
        // 7 characters, 3000 letters and a line feed make 3008 bytes, well beyond the limit of
        // 1024 set below.
        const QString typed = QStringLiteral("000080 ") + QString(3000, u'n') + u'\n';
        textBox(*edit)->insertPlainText(typed);
        {
            // The limit is held just for the save and ends with this block, so that later file
            // access of the test process is not held back by it.
            const FileSizeLimit limit(1024);
            trigger(*edit, ListEditor::saveActionName);
        }
        QCOMPARE(services.messages(), QStringList{expectedFailure(m_folder->path(), EFBIG, QStringLiteral("When writing \"blues.vtrl\""))});
        QVERIFY(edit->isVisible());
        QCOMPARE(textBox(*edit)->toPlainText(), typed + QStringLiteral("0000ff blue\n"));
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n"));
        // No other name in the folder: a partly written helper file would have to be cleared away
        // after the failure.
        QCOMPARE(filesIn(*m_folder), QStringList{QStringLiteral("blues.vtrl")});
    }

    void escapeKeepsTheWindow()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        auto edit = open(QStringLiteral("blues"), files, services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        // In a Qt dialog Escape normally means reject(), and here reject() closes without saving.
        // The editor must stop that, or one key press would drop the typed text.
        QTest::keyClick(textBox(*edit), Qt::Key_Escape);
        QVERIFY(edit->isVisible());
        QCOMPARE(files.writes, 0);
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("x0000ff blue\n"));
    }

    void savingALinkWritesItsTarget()
    {
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("store")));
        m_folder->put(QStringLiteral("store/blues.vtrl"), "0000ff blue\n");
        // The link's target is relative, so it is looked up from the folder that holds the link
        // and stays inside it. That is the difference from linkOutOfTheFolder.
        QVERIFY(QFile::link(QStringLiteral("store/blues.vtrl"), at(QStringLiteral("blues.vtrl"))));
        ScriptedServices services;
        auto edit = open(QStringLiteral("blues"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        trigger(*edit, ListEditor::saveActionName);
        // A save that puts a new file in the place of the old one would replace the link itself.
        // The link has to stay and the file behind it has to change.
        QVERIFY(QFileInfo(at(QStringLiteral("blues.vtrl"))).isSymLink());
        QCOMPARE(m_folder->contents(QStringLiteral("store/blues.vtrl")), QByteArray("x0000ff blue\n"));
    }

    // A link that points out of the folder is never written through, dangling or not; its name
    // counts as taken.
    void linkOutOfTheFolder_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("dangling") << false;
        QTest::newRow("to an existing file") << true;
    }

    void linkOutOfTheFolder()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("outside.vtrl"));
        if (targetExists)
            put(target, "0000ff blue\n");
        // The name is inside the folder but the file it leads to is in another directory; with a
        // missing target the link dangles.
        QVERIFY(QFile::link(target, at(QStringLiteral("x.vtrl"))));
        ScriptedServices services;
        auto edit = open(QStringLiteral("x"), services);
        textBox(*edit)->insertPlainText(QStringLiteral("ff0000 red\n"));
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(edit->isVisible());
        QCOMPARE(contents(target), targetExists ? QByteArray("0000ff blue\n") : QByteArray("<missing>"));
        if (targetExists) {
            // The one message comes from the save: reading through the link is allowed, and the
            // write is refused with EPERM before the outside file is touched.
            QCOMPARE(services.messages(), QStringList{expectedFailure(m_folder->path(), EPERM, QStringLiteral("When writing \"x.vtrl\""))});
        } else {
            QCOMPARE(services.messages().size(), 2); // it cannot be read, so it is not written over
            QCOMPARE(services.messages().at(0), expectedFailure(m_folder->path(), ENOENT, QStringLiteral("\"x.vtrl\"")));
        }
        trigger(*edit, ListEditor::cancelActionName);

        // A dangling link is a name that is taken.
        QVERIFY(QFile::remove(at(QStringLiteral("x.vtrl"))));
        // Both rows now go on with a dangling link, whatever the first part used. A plain check
        // for existence follows the link and would call this name free.
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("gone.vtrl")), at(QStringLiteral("x.vtrl"))));
        // Separate services, so that the messages of the first editor do not mix with those
        // compared below.
        ScriptedServices again;
        again.inputs.enqueue(QStringLiteral("x"));
        auto other = open(QString(), again);
        QTest::keyClicks(textBox(*other), QStringLiteral("ff0000 red"));
        trigger(*other, ListEditor::newActionName);
        QCOMPARE(again.messages(), QStringList{QStringLiteral("File \"x\" already exists")});
        QVERIFY(!QFile::exists(outside.filePath(QStringLiteral("gone.vtrl"))));
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), targetExists ? QStringList{QStringLiteral("outside.vtrl")} : QStringList());
    }

    // A name whose bytes are not UTF-8 reaches its own file: read, saved, renamed, deleted.
    void nameThatIsNotUtf8()
    {
        // The byte e9 is é in Latin-1 but does not form valid UTF-8 here, so the name cannot go
        // through the usual conversion and come back the same.
        const QByteArray bytes = QByteArrayLiteral("caf\xe9.vtrl");
        QVERIFY(m_folder->writeRaw(bytes, "ff0000 red\n"));
        const QStringList listed = colorListNames(m_folder->path(), QStringLiteral(".vtrl"));
        QCOMPARE(listed.size(), 1);
        // Takes off the five characters of ".vtrl", since the editor expects the name without its
        // extension.
        const QString name = listed.first().chopped(5);
        ScriptedServices services;
        {
            auto edit = open(name, services);
            // The display shows the replacement character for the odd byte, while the name handed
            // to the editor must still lead to the real file.
            QCOMPARE(edit->windowTitle(), QStringLiteral("caf") + QChar(QChar::ReplacementCharacter));
            QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("ff0000 red\n"));
            QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
            trigger(*edit, ListEditor::saveActionName);
            QVERIFY(!edit->isVisible());
        }
        // The raw names show one file with its old bytes; a save under a converted name would have
        // made a second one.
        QCOMPARE(m_folder->rawNames(), QList<QByteArray>{bytes});
        QCOMPARE(m_folder->readRaw(bytes), QByteArray("xff0000 red\n"));
        QCOMPARE(services.messages(), QStringList());
        {
            services.inputs.enqueue(QStringLiteral("cafe"));
            auto edit = open(name, services);
            trigger(*edit, ListEditor::renameActionName);
            trigger(*edit, ListEditor::cancelActionName);
            QCOMPARE(m_folder->rawNames(), QList<QByteArray>{"cafe.vtrl"});
            // Puts the odd name back for the deletion below. The C function is called on raw
            // bytes, because a QString path would encode the name again, and the :: is needed
            // beside the test's own rename().
            QCOMPARE(::rename(QFile::encodeName(at(QStringLiteral("cafe.vtrl"))).constData(), QFile::encodeName(m_folder->path()).append('/').append(bytes).constData()), 0);
        }
        {
            services.answers.enqueue(QMessageBox::Ok);
            auto edit = open(name, services);
            trigger(*edit, ListEditor::deleteActionName);
            QCOMPARE(services.messages().last(), QStringLiteral("Delete caf") + QChar(QChar::ReplacementCharacter) + QStringLiteral(" ?"));
            QCOMPARE(m_folder->rawNames(), QList<QByteArray>());
        }
    }

    // The folder removed while the editor is open: the message still names it, the text stays.
    void folderRemovedWhileEditing()
    {
        // A subfolder is used as the editor's folder, so it can be removed while m_folder itself
        // remains for cleanup().
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("gone")));
        const QString folder = at(QStringLiteral("gone"));
        m_folder->put(QStringLiteral("gone/blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        FileServices files(folder);
        auto edit = open(QStringLiteral("blues"), files, services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        QVERIFY(QDir(folder).removeRecursively());
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(edit->isVisible());
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("x0000ff blue\n"));
        QCOMPARE(services.messages().size(), 1);
        // Just the end is compared: the operation, the file and the folder. The wording of the
        // system error in front of it is left open.
        QVERIFY(services.messages().at(0).endsWith(QStringLiteral("\nWhen writing \"blues.vtrl\"\nin: ") + folder));
        trigger(*edit, ListEditor::infoActionName);
        QCOMPARE(services.messages().at(1),
                 QStringLiteral("Files are stored in: ") + folder + QStringLiteral("\nwith extension: .vtrl"));
    }

    // Import inserts whole color lines at the cursor, as one step to undo; the list's own file is
    // untouched until Save.
    void importInsertsAtTheCursor()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n000080 navy\n");
        QTemporaryDir elsewhere;
        // Two notations to read: "#1e3a5f" comes in as it is, and the short "#f80" has each digit
        // doubled to ff8800. The property names become the descriptions.
        put(elsewhere.filePath(QStringLiteral("brand.css")), ":root {\n  --brand: #1e3a5f;\n  --accent: #f80;\n}\n");
        ScriptedServices services;
        services.openFiles.enqueue(elsewhere.filePath(QStringLiteral("brand.css")));
        auto edit = open(QStringLiteral("blues"), services);
        moveCursor(*edit, 3); // inside the first line
        // The imported lines are whole lines, so the line under the cursor is split: "000" stays
        // above them and "0ff blue" follows below. No part of the old text may be lost.
        trigger(*edit, ListEditor::importActionName);
        QCOMPARE(services.prompts.first().kind, ScriptedServices::OpenFile);
        QCOMPARE(services.messages(), QStringList());
        QCOMPARE(textBox(*edit)->toPlainText(),
                 QStringLiteral("000\n# Imported from brand.css\n1e3a5f --brand\nff8800 --accent\n0ff blue\n000080 navy\n"));
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), QByteArray("0000ff blue\n000080 navy\n"));

        // A single undo has to take back the comment line, the colors and the split together.
        textBox(*edit)->undo();
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("0000ff blue\n000080 navy\n"));
        textBox(*edit)->redo();
        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")),
                 QByteArray("000\n# Imported from brand.css\n1e3a5f --brand\nff8800 --accent\n0ff blue\n000080 navy\n"));
    }

    // A palette's column count comes in as the list's column line only where the list has none:
    // the last column line counts, and an import must not change the list's own.
    void importKeepsTheListsColumns_data()
    {
        // The list's own "Col=4" would be overruled by a later "Col=8", so in that case the
        // palette's 8 comes in as a comment line that has no effect.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("columnLine");
        QTest::newRow("the list has one") << QByteArray("Col=4\n0000ff blue\n") << "# Columns: 8";
        QTest::newRow("the list has none") << QByteArray("0000ff blue\n") << "Col=8";
    }

    void importKeepsTheListsColumns()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, columnLine);
        m_folder->put(QStringLiteral("blues.vtrl"), list);
        QTemporaryDir elsewhere;
        put(elsewhere.filePath(QStringLiteral("p.gpl")), "GIMP Palette\nColumns: 8\n1 2 3 a\n");
        ScriptedServices services;
        services.openFiles.enqueue(elsewhere.filePath(QStringLiteral("p.gpl")));
        auto edit = open(QStringLiteral("blues"), services);
        // The list is plain ASCII with single line feeds, so its size in bytes is also the last
        // cursor position and the import lands at the end.
        moveCursor(*edit, int(list.size()));
        trigger(*edit, ListEditor::importActionName);
        QVERIFY(textBox(*edit)->toPlainText().endsWith(QStringLiteral("# Imported from p.gpl\n") + columnLine + QStringLiteral("\n010203 a\n")));
    }

    // The rows of a palette that are not colors are told once, after the colors that are came in.
    void importTellsTheLinesLeftOut_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QByteArray("1 2 3 a\n256 0 0\n") << "1 line of \"edge.gpl\" is not a color: 3.";
        QTest::newRow("three") << QByteArray("x\n1 2 3 a\n-1 0 0\n\n1 2\n")
                               << "3 lines of \"edge.gpl\" are not colors: 2, 4, 6.";
        QTest::newRow("twelve") << QByteArray("1 2 3 a\n") + QByteArray("x\n").repeated(12)
                                << "12 lines of \"edge.gpl\" are not colors: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 and 2 more.";
    }

    void importTellsTheLinesLeftOut()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, message);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        QTemporaryDir elsewhere;
        put(elsewhere.filePath(QStringLiteral("edge.gpl")), "GIMP Palette\n" + rows);
        ScriptedServices services;
        services.openFiles.enqueue(elsewhere.filePath(QStringLiteral("edge.gpl")));
        auto edit = open(QStringLiteral("blues"), services);
        // 12 is the end of the text: 11 characters of "0000ff blue" and its line feed. The import
        // then has no line to split.
        moveCursor(*edit, 12);
        trigger(*edit, ListEditor::importActionName);
        QCOMPARE(services.messages(), QStringList{message});
        QCOMPARE(services.prompts.last().messageKind, Services::Information);
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("0000ff blue\n# Imported from edge.gpl\n010203 a\n"));
    }

    void importThatGivesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::newRow("no colors") << "notes.txt" << QByteArray("none\n") << "\"notes.txt\" holds no colors."
                                   << int(Services::Information);
        QTest::newRow("not its format") << "p.ase" << QByteArray("ASEF") << "\"p.ase\" is not an Adobe Swatch Exchange file."
                                        << int(Services::Information);
        QTest::newRow("gone") << "" << QByteArray() << "" << int(Services::Warning);
    }

    void importThatGivesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, style);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        if (!name.isEmpty())
            m_folder->put(name, bytes);
        ScriptedServices services;
        // Where no file was put, a bare name that exists nowhere is chosen; the failure is
        // expected to name it together with the list's folder.
        services.openFiles.enqueue(name.isEmpty() ? QStringLiteral("gone.css") : at(name));
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::importActionName);
        QCOMPARE(services.messages(),
                 QStringList{message.isEmpty() ? expectedFailure(m_folder->path(), ENOENT, QStringLiteral("When reading \"gone.css\"")) : message});
        QCOMPARE(services.prompts.last().messageKind, style);
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("0000ff blue\n"));
        // An import that gives nothing must not mark the text as changed, or closing would write a
        // file the user never edited.
        QVERIFY(!textBox(*edit)->document()->isModified());
    }

    // Export writes the colors the list reader reads (its column line, up to its end line) in the
    // format chosen, and leaves the list as it is.
    void exportWritesTheColors_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("written");
        // Columns is 2 because the list says "Col=2"; the numbers are padded to three places and a
        // tab leads to the description.
        QTest::newRow("gpl") << "GIMP palette (*.gpl)" << "out.gpl"
                             << QByteArray("GIMP Palette\nName: blues\nColumns: 2\n#\n  0   0 255\tblue\n  0   0 128\tnavy\n");
        QTest::newRow("css, the extension added") << "CSS custom properties (*.css)" << "out"
                                                  << QByteArray(":root {\n  --blue: #0000ff;\n  --navy: #000080;\n}\n");
        QTest::newRow("hex") << "Plain hex (*.hex)" << "out.hex" << QByteArray("0000ff\n000080\n");
        // The group is named by the list's first comment line where that is a name; "my blues"
        // is not one, so the list's own name is.
        const QByteArray tokens = "{\n  \"blues\": {\n    \"$type\": \"color\",\n"
                                  "    \"blue\": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [0, 0, 1], "
                                  "\"hex\": \"#0000ff\"},\n      \"$description\": \"blue\"\n    },\n"
                                  "    \"navy\": {\n      \"$value\": {\"colorSpace\": \"srgb\", \"components\": [0, 0, 0.502], "
                                  "\"hex\": \"#000080\"},\n      \"$description\": \"navy\"\n    }\n  }\n}\n";
        // The components run from 0 to 1: the 128 of navy is 128 / 255 = 0.50196, written as
        // 0.502.
        QTest::newRow("design tokens") << "Design tokens (JSON) (*.tokens.json)" << "out.tokens.json" << tokens;
        // A typed name ending in .json is accepted as it stands, without the longer .tokens.json
        // being added.
        QTest::newRow("design tokens in a .json") << "Design tokens (JSON) (*.tokens.json)" << "brand.json" << tokens;
        QTest::newRow("what Save writes") << "GIMP palette (*.gpl)" << "nbsp.gpl" << QByteArray();
        QTest::newRow("tailwind") << "Tailwind CSS theme (*.css)" << "theme.css"
                                  << QByteArray("@theme {\n  --color-blue: #0000ff; /* blue */\n  --color-navy: #000080; /* navy */\n}\n");
        QTest::newRow("scss") << "SCSS variables (*.scss)" << "_blues.scss"
                              << QByteArray("$blue: #0000ff; // blue\n$navy: #000080; // navy\n\n$palette: (\n  \"blue\": $blue,\n  \"navy\": $navy\n);\n");
        // The name is given without an extension and must become blues.pal. This format has CR LF
        // breaks and no place for the descriptions.
        QTest::newRow("jasc") << "JASC palette (*.pal)" << "blues" << QByteArray("JASC-PAL\r\n0100\r\n2\r\n0 0 255\r\n0 0 128\r\n");
        // Android puts the alpha first, so the opaque blue 0000ff is written as #FF0000FF.
        QTest::newRow("android") << "Android color resources (*.xml)" << "colors.xml"
                                 << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n    <color name=\"blue\">#FF0000FF</color>\n"
                                               "    <color name=\"navy\">#FF000080</color>\n</resources>\n");
    }

    void exportWritesTheColors()
    {
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, written);
        // Just two of these lines are colors for the list reader. "my blues" is no color, the
        // leading blank switches "00ff00 off" off, and "****" ends the list, so the red after it
        // is not exported either.
        QByteArray list = "my blues\nCol=2\n0000ff blue\n 00ff00 off\n000080 navy\n****\nff0000 after the end\n";
        // A no-break space and a line separator in a description, which the text box's plain
        // text would change.
        if (written.isEmpty()) {
            // This list has no column line, which the palette shows as "Columns: 0".
            list = "0000ff no\xc2\xa0" "break\n000080 a\xe2\x80\xa8" "b\n";
            written = "GIMP Palette\nName: blues\nColumns: 0\n#\n  0   0 255\tno\xc2\xa0" "break\n  0   0 128\ta\xe2\x80\xa8" "b\n";
        }
        m_folder->put(QStringLiteral("blues.vtrl"), list);
        QTemporaryDir elsewhere;
        ScriptedServices services;
        services.saveFiles.enqueue({elsewhere.filePath(file), filter});
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages(), QStringList());
        QCOMPARE(services.prompts.first().kind, ScriptedServices::SaveFile);
        // The suggested name is the list's own with .gpl, whichever format the scripted answer
        // then chooses.
        QVERIFY(services.prompts.first().text.endsWith(QStringLiteral("/blues.gpl")));
        // Works out the file to expect. A name with a dot is used as given; otherwise the
        // extension comes from the filter: from "(*.css)" the part behind "*." is "css)", and
        // without its last character "css".
        const QString target = file.contains(u'.') ? file : file + u'.' + filter.section(QStringLiteral("*."), 1).chopped(1);
        QCOMPARE(contents(elsewhere.filePath(target)), written);
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), list);
        QVERIFY(edit->isVisible());
    }

    // Palettes in binary formats and archives, and a folder of files: an Xcode asset catalog is
    // made where the name is free, and never over a folder that is there.
    void exportBinaryFormatsAndFolders()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n000080 navy\n");
        QTemporaryDir elsewhere;
        ScriptedServices services;
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("blues.aco")), QStringLiteral("Photoshop swatches (*.aco)")});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("blues.kpl")), QStringLiteral("Krita palette (*.kpl)")});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("Blues")), QStringLiteral("Xcode asset catalog (*.xcassets)")});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("Blues.xcassets")), QStringLiteral("Xcode asset catalog (*.xcassets)")});
        auto edit = open(QStringLiteral("blues"), services);
        // The queued answers are used up in order: these three make the two files and the catalog,
        // for which "Blues" gains its extension. The fourth answer then names the folder just
        // made.
        for (int n = 0; n < 3; ++n)
            trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages(), QStringList());
        // The binary formats are checked by reading them back with Palettes::read instead of
        // comparing bytes; the last color has to arrive with its name.
        for (const char *name : {"blues.aco", "blues.kpl"}) {
            const Palettes::Imported back = Palettes::read(QString::fromLatin1(name), contents(elsewhere.filePath(QString::fromLatin1(name))));
            QCOMPARE(back.refusal, QString());
            QCOMPARE(back.lines.last().text, QStringLiteral("navy"));
        }
        QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("Blues.xcassets/navy.colorset/Contents.json"))));
        // The catalog's folder is there now, so this export has to fail and leave it alone.
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages().size(), 1);
        QVERIFY(services.messages().first().contains(QStringLiteral("When writing \"Blues.xcassets\"")));
        // Hidden entries are included so that a half-made folder left by the refused export would
        // be noticed.
        QStringList left = QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // This sort goes by character code, which puts the capital "Blues" before "blues", the
        // order expected below.
        left.sort();
        QCOMPARE(left, (QStringList {QStringLiteral("Blues.xcassets"), QStringLiteral("blues.aco"), QStringLiteral("blues.kpl")}));
    }

    // Colors written as oklch() or with an alpha come in with their written values, go out as
    // written where the format holds them, and a GIMP palette tells how many it writes opaque.
    void writtenValuesInAndOut()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        QTemporaryDir elsewhere;
        // One color is written as oklch() and one has an alpha. Neither can be held by six hex
        // digits alone, so the written form has to travel in the description.
        put(elsewhere.filePath(QStringLiteral("theme.css")), "@theme {\n  --color-red-500: oklch(63.7% 0.237 25.331);\n  --veil: rgb(0 0 0 / 50%);\n}\n");
        ScriptedServices services;
        services.openFiles.enqueue(elsewhere.filePath(QStringLiteral("theme.css")));
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("out.css")), QStringLiteral("Tailwind CSS theme (*.css)")});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("out.gpl")), QStringLiteral("GIMP palette (*.gpl)")});
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::importActionName);
        // Each line starts with the nearest six-digit color, followed by the name and the value as
        // written. The cursor was still at the start of the text, so the import stands above the
        // old line without splitting it.
        QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("# Imported from theme.css\nfb2c36 --color-red-500 oklch(63.7% 0.237 25.331)\n"
                                                              "000000 --veil rgb(0 0 0 / 50%) (50 % opaque)\n0000ff blue\n"));
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages(), QStringList());
        QVERIFY(contents(elsewhere.filePath(QStringLiteral("out.css"))).contains("  --color-red-500: oklch(63.7% 0.237 25.331);\n"));
        trigger(*edit, ListEditor::exportActionName);
        // Just --veil is counted: the oklch color has no alpha. The first export gave no such
        // message, since CSS can hold the alpha.
        QCOMPARE(services.messages(), QStringList{QStringLiteral("1 color has alpha; GIMP palettes have none: written opaque.")});
        QVERIFY(contents(elsewhere.filePath(QStringLiteral("out.gpl"))).contains("  0   0   0\t--veil rgb(0 0 0 / 50%) (50 % opaque)\n"));
    }

    // Where the file dialog swapped the suggested name's extension for the last part of the
    // tokens' ("blues.json"), the tokens' own extension is written; a name typed stays.
    void exportOffersTheTokensOwnName()
    {
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        QTemporaryDir elsewhere;
        ScriptedServices services;
        const QString filter = QStringLiteral("Design tokens (JSON) (*.tokens.json)");
        // "blues" is the list's own name, so "blues.json" can only be the suggestion altered by
        // the dialog. The second answer has another name and is taken as typed.
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("blues.json")), filter});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("theme.tokens")), filter});
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::exportActionName);
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), (QStringList{QStringLiteral("blues.tokens.json"), QStringLiteral("theme.tokens")}));
        QCOMPARE(services.messages(), QStringList());
    }

    // The file dialog asks about the name as typed; when the extension is added, the question
    // is asked again for the file actually written.
    void exportAsksBeforeReplacingTheFileItWrites_data()
    {
        // The typed name is what the dialog returns, the victim is the file that will be written
        // in the end and that exists already.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("victim");
        QTest::addColumn<int>("answer");
        QTest::newRow("no extension, kept") << "victim" << "GIMP palette (*.gpl)" << "victim.gpl" << int(QMessageBox::No);
        QTest::newRow("no extension, replaced") << "victim" << "GIMP palette (*.gpl)" << "victim.gpl" << int(QMessageBox::Yes);
        // An extension that belongs to another format is not swapped but kept as part of the name,
        // so x.gpl becomes x.gpl.css.
        QTest::newRow("another format's extension") << "x.gpl" << "CSS custom properties (*.css)" << "x.gpl.css"
                                                     << int(QMessageBox::No);
        QTest::newRow("tokens") << "brand" << "Design tokens (JSON) (*.tokens.json)" << "brand.tokens.json"
                                << int(QMessageBox::No);
    }

    void exportAsksBeforeReplacingTheFileItWrites()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, victim);
        QFETCH(int, answer);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(victim);
        put(target, "precious\n");
        ScriptedServices services;
        services.saveFiles.enqueue({elsewhere.filePath(typed), filter});
        services.answers.enqueue(QMessageBox::StandardButton(answer));
        auto edit = open(QStringLiteral("blues"), services);
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages(), QStringList{u'"' + victim + QStringLiteral("\" already exists. Replace it?")});
        QCOMPARE(services.prompts.last().messageKind, Services::YesNoQuestion);
        // One comparison covers both answers: the old content is there exactly when the answer was
        // No.
        QCOMPARE(contents(target) == QByteArray("precious\n"), answer == QMessageBox::No);
    }

    void exportThatWritesNothing()
    {
        m_folder->put(QStringLiteral("notes.vtrl"), "no colors here\n");
        QTemporaryDir elsewhere;
        ScriptedServices services;
        // Both answers are queued at once. The file is asked for before the text is searched for
        // colors, so the first export uses up the first path although it writes nothing, and the
        // second one meets the folder that does not exist.
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("a.gpl")), QStringLiteral("GIMP palette (*.gpl)")});
        services.saveFiles.enqueue({elsewhere.filePath(QStringLiteral("no/such/folder/a.gpl")), QStringLiteral("GIMP palette (*.gpl)")});
        auto edit = open(QStringLiteral("notes"), services);
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages(), QStringList{QStringLiteral("The text holds no colors to export.")});
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());

        textBox(*edit)->moveCursor(QTextCursor::End);
        textBox(*edit)->insertPlainText(QStringLiteral("ff0000 red\n"));
        trigger(*edit, ListEditor::exportActionName);
        QCOMPARE(services.messages().size(), 2);
        // The folder written to is named, not the list's.
        QCOMPARE(services.messages().at(1), expectedFailure(elsewhere.filePath(QStringLiteral("no/such/folder")), ENOENT, QStringLiteral("When writing \"a.gpl\"")));
        QCOMPARE(services.prompts.last().messageKind, Services::Warning);
    }

    // Closing writes nothing when the text is unchanged and still its file's, so what another
    // program did to the file stays; a read-only file closes too.
    void unchangedTextWritesNothing_data()
    {
        // The file column names the one the other program changes, which is the renamed file in
        // the rename row and the old one in the row with a new name.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file"); // afterwards
        QTest::addColumn<int>("writes");
        QTest::newRow("close box") << "close" << "blues.vtrl" << 0;
        QTest::newRow("save and exit") << "save" << "blues.vtrl" << 0;
        QTest::newRow("after a rename") << "rename" << "navy.vtrl" << 0;
        // The text goes to navy.vtrl, which does not exist yet, so one write is right even without
        // an edit.
        QTest::newRow("after a new name: the old file stays theirs") << "new" << "blues.vtrl" << 1;
    }

    void unchangedTextWritesNothing()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(int, writes);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        InjectedFaults files(m_folder->path());
        auto edit = open(QStringLiteral("blues"), files, services);
        // Queued for all rows, but used just by Rename and New, the two that ask for a name.
        services.inputs.enqueue(QStringLiteral("navy"));
        if (action == QStringLiteral("rename"))
            trigger(*edit, ListEditor::renameActionName);
        if (action == QStringLiteral("new"))
            trigger(*edit, ListEditor::newActionName);
        // Another program appends to the file meanwhile, or makes it read-only.
        m_folder->put(file, "0000ff blue\n000080 navy\n");
        // Where no write is due the file is made read-only as well, so closing must not depend on
        // being able to write to it.
        if (writes == 0)
            QFile::setPermissions(at(file), QFile::ReadOwner);
        if (action == QStringLiteral("save") || action == QStringLiteral("new"))
            trigger(*edit, ListEditor::saveActionName);
        else
            QVERIFY(edit->close());
        QFile::setPermissions(at(file), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!edit->isVisible());
        // The count catches a write that would have put the same bytes back, which the content of
        // the file alone could miss.
        QCOMPARE(files.writes, writes);
        QCOMPARE(m_folder->contents(file), QByteArray("0000ff blue\n000080 navy\n"));
        // The file did change, but the unedited text is not going to replace it, so there is
        // nothing to ask about.
        QCOMPARE(services.messages(), QStringList());
    }

    // A changed text over a file that another program changed meanwhile: the user is asked first.
    void changedByAnotherProgram_data()
    {
        // In each row the user has typed an x beforehand; asked tells whether a question must
        // come, written whether the user's text ends up in the file.
        QTest::addColumn<QString>("change"); // what the other program does
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("appended, No") << "append" << int(QMessageBox::No) << true << false;
        QTest::newRow("appended, Yes") << "append" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("same size, new time") << "touch" << int(QMessageBox::No) << true << false;
        QTest::newRow("same size and time, new content") << "content" << int(QMessageBox::No) << true << false;
        // No other text would be lost here, so the file is written without a question. The queued
        // No must stay unused.
        QTest::newRow("deleted: written without asking") << "delete" << int(QMessageBox::No) << false << true;
        QTest::newRow("nothing changed") << "" << int(QMessageBox::No) << false << true;
    }

    void changedByAnotherProgram()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        m_folder->put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        ScriptedServices services;
        services.answers.enqueue(QMessageBox::StandardButton(answer));
        auto edit = open(QStringLiteral("blues"), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("x"));
        QFile file(at(QStringLiteral("blues.vtrl")));
        const QDateTime time = QFileInfo(file).lastModified();
        QByteArray theirs = "0000ff blue\n";
        if (change == QStringLiteral("append")) {
            theirs = "0000ff blue\n000080 navy\n";
            m_folder->put(QStringLiteral("blues.vtrl"), theirs);
        } else if (change == QStringLiteral("touch")) {
            // setFileTime needs the file to be open. Five seconds are enough to differ even where
            // the file system stores coarse times.
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(time.addSecs(5), QFileDevice::FileModificationTime));
            file.close();
        } else if (change == QStringLiteral("content")) {
            // The same size and, to the nanosecond, the same time: only the content tells.
            const FileStamp before = m_folder->files().stamp(QStringLiteral("blues.vtrl"));
            // The word struct is required, because stat is also the name of the function called
            // next.
            struct stat info;
            QCOMPARE(::stat(QFile::encodeName(file.fileName()).constData(), &info), 0);
            // The same letters in capitals: 12 bytes as before, so the size gives nothing away.
            theirs = "0000FF BLUE\n";
            m_folder->put(QStringLiteral("blues.vtrl"), theirs);
            // utimensat takes the access time first and the modification time second. Writing the
            // file has just changed the latter, so both are put back as read before.
            const timespec times[] = {info.st_atim, info.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), times, 0), 0);
            // Checks the setup itself: with equal stamps the editor can notice the change just by
            // comparing the content it read with what is there now.
            QCOMPARE(m_folder->files().stamp(QStringLiteral("blues.vtrl")), before);
        } else if (change == QStringLiteral("delete")) {
            QVERIFY(QFile::remove(at(QStringLiteral("blues.vtrl"))));
        }
        trigger(*edit, ListEditor::saveActionName);
        QCOMPARE(services.messages(),
                 asked ? QStringList{QStringLiteral("\"blues.vtrl\" was changed by another program after it was opened. "
                                                    "Save your text over it?")}
                       : QStringList());
        if (asked)
            QCOMPARE(services.prompts.first().messageKind, Services::YesNoQuestion);
        // The window closes exactly when the text was written; after a No it stays open with the
        // typed text, so nothing is lost on either side.
        QCOMPARE(edit->isVisible(), !written);
        QCOMPARE(m_folder->contents(QStringLiteral("blues.vtrl")), written ? QByteArray("x0000ff blue\n") : theirs);
        if (!written)
            QCOMPARE(textBox(*edit)->toPlainText(), QStringLiteral("x0000ff blue\n"));
    }

    // A name given with New was free; a file another program makes under it before Save is not
    // written over unasked.
    void newNameTakenMeanwhile()
    {
        ScriptedServices services;
        services.inputs.enqueue(QStringLiteral("navy"));
        auto edit = open(QString(), services);
        QTest::keyClicks(textBox(*edit), QStringLiteral("000080 navy"));
        trigger(*edit, ListEditor::newActionName);
        // The name was free when New checked it, and the file appears between that check and the
        // save.
        m_folder->put(QStringLiteral("navy.vtrl"), "theirs\n");
        trigger(*edit, ListEditor::saveActionName);
        // No answer is queued for this question, and that must not count as a Yes: the window and
        // the other program's file both stay. The wording differs from that for a changed file,
        // since this one was never opened here.
        QCOMPARE(services.messages(), QStringList{QStringLiteral("\"navy.vtrl\" was made by another program after you "
                                                                 "chose its name. Save your text over it?")});
        QVERIFY(edit->isVisible());
        QCOMPARE(m_folder->contents(QStringLiteral("navy.vtrl")), QByteArray("theirs\n"));
        services.answers.enqueue(QMessageBox::Yes);
        trigger(*edit, ListEditor::saveActionName);
        QVERIFY(!edit->isVisible());
        // After a Yes the text replaces the other content completely and, being new, gets no line
        // break added at its end.
        QCOMPARE(m_folder->contents(QStringLiteral("navy.vtrl")), QByteArray("000080 navy"));
    }

    void info()
    {
        ScriptedServices services;
        auto edit = open(QString(), services);
        trigger(*edit, ListEditor::infoActionName);
        QCOMPARE(services.messages(),
                 QStringList{QStringLiteral("Files are stored in: ") + m_folder->path() + QStringLiteral("\nwith extension: .vtrl")});
        // Plain sets this apart from the warnings and questions of the other tests, and the window
        // stays open after it.
        QCOMPARE(services.prompts.first().messageKind, Services::Plain);
        QVERIFY(edit->isVisible());
    }
};

QTEST_MAIN(TestListEditor)
#include "tst_list_editor.moc"
