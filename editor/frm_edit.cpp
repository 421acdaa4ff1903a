#include "frm_edit.h"

#include "conversions.h"
#include "file_names.h"
#include "file_services.h"
#include "fonts.h"
#include "module1.h"
#include "palette_files.h"
#include "services.h"
#include "text_codec.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include <optional>

using namespace Module1;

namespace {

const QString noName = QStringLiteral("New file (no name yet)");

QAction *menuItem(const QString &caption, const char *name, QObject *parent)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// Files stay in the current directory: a name may not lead out of it or be cut short.
bool isPlainName(const QString &name)
{
    return !name.contains(u'/') && !name.contains(QChar(0));
}

bool sameIgnoringCase(const QString &a, const QString &b)
{
    return Conv::compareTexts(Conv::lowerCased(a), Conv::lowerCased(b)) == 0;
}

// A window title treats "[*]" as the modified mark; a doubled one shows as itself.
QString titleText(const QString &caption)
{
    QString text = caption;
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

const QString importFilter = QStringLiteral("Palettes (*.gpl *.ase *.css *.scss *.less *.html *.svg *.js *.json *.txt "
                                            "*.tokens *.soc *.xml *.hex *.vtrl);;"
                                            "Pictures (*.png *.jpg *.jpeg *.gif *.webp *.bmp);;All files (*)");

// The formats Export offers, each with its file dialog filter; a color list is the whole text,
// written as Save writes it, so that a list of a folder that cannot be written can go anywhere.
struct ExportFormat
{
    std::optional<Palettes::Format> format; // none: the color list itself
    const char *label;
};
constexpr ExportFormat exportFormats[] = {{Palettes::Format::Gpl, "GIMP palette"},
                                          {Palettes::Format::Css, "CSS custom properties"},
                                          {Palettes::Format::Ase, "Adobe Swatch Exchange"},
                                          {Palettes::Format::Hex, "Plain hex"},
                                          {Palettes::Format::Tokens, "Design tokens (JSON)"},
                                          {Palettes::Format::Tailwind, "Tailwind CSS theme"},
                                          {std::nullopt, "Color list"}};

QString extensionOf(const ExportFormat &entry)
{
    return entry.format ? Palettes::extension(*entry.format) : QString(sExt).remove(0, 1);
}

QStringList exportFilters()
{
    QStringList filters;
    for (const ExportFormat &entry : exportFormats)
        filters << QString::fromLatin1(entry.label) + QStringLiteral(" (*.") + extensionOf(entry) + u')';
    return filters;
}

// A text block's user state holds the break that ends its line; a typed break has none.
constexpr int typedState = -1;

} // namespace

frmEdit::frmEdit(const QString &sFile, QWidget *parent)
    : QDialog(parent)
    , sFile(sFile)
{
    setObjectName(QStringLiteral("frmEdit"));

    auto *menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = menuItem(QStringLiteral("&New"), "mnuFileNew", this);
    mnuFileRename = menuItem(QStringLiteral("&Rename"), "mnuFileRename", this);
    mnuFileDelete = menuItem(QStringLiteral("Delete"), "mnuFileDelete", this);
    mnuFileImport = menuItem(QStringLiteral("&Import..."), "mnuFileImport", this);
    mnuFileExport = menuItem(QStringLiteral("&Export..."), "mnuFileExport", this);
    mnuFileCancel = menuItem(QStringLiteral("&Cancel and Exit"), "mnuFileCancel", this);
    mnuFileSave = menuItem(QStringLiteral("&Save and Exit"), "mnuFileSave", this);
    mnuInfo = menuItem(QStringLiteral("&Info"), "mnuInfo", this);
    mnuFile->addAction(mnuFileNew);
    mnuFile->addAction(mnuFileRename);
    addSeparator(mnuFile, "mnuD01");
    mnuFile->addAction(mnuFileDelete);
    addSeparator(mnuFile, "mnuD02");
    mnuFile->addAction(mnuFileImport);
    mnuFile->addAction(mnuFileExport);
    addSeparator(mnuFile, "mnuPalettes");
    mnuFile->addAction(mnuFileCancel);
    addSeparator(mnuFile, "mnud03");
    mnuFile->addAction(mnuFileSave);
    menuBar->addAction(mnuInfo);

    txtEdit = new QPlainTextEdit(this);
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setFont(Fonts::fixedsys9());
    txtEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The text box fills the client area below the menu bar, whatever the window's size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtEdit);
    const QRect inner = Twips::rect(0, 0, 7605, 4740);
    resize(inner.width(), inner.height() + menuBar->sizeHint().height());

    connect(mnuFileNew, &QAction::triggered, this, &frmEdit::mnuFileNew_Click);
    connect(mnuFileRename, &QAction::triggered, this, &frmEdit::mnuFileRename_Click);
    connect(mnuFileDelete, &QAction::triggered, this, &frmEdit::mnuFileDelete_Click);
    connect(mnuFileImport, &QAction::triggered, this, &frmEdit::mnuFileImport_Click);
    connect(mnuFileExport, &QAction::triggered, this, &frmEdit::mnuFileExport_Click);
    connect(mnuFileCancel, &QAction::triggered, this, &frmEdit::mnuFileCancel_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmEdit::mnuFileSave_Click);
    connect(mnuInfo, &QAction::triggered, this, &frmEdit::mnuInfo_Click);
    connect(txtEdit->document(), &QTextDocument::contentsChange, this, &frmEdit::keepLoadedBreaks);
    showCaption();
}

bool frmEdit::Form_Load()
{
    workingFolder(); // noted, for the messages and Info should the folder go away
    bSave = true;
    sOldPath.clear();
    showCaption();
    // A folder that takes no files (the installed samples, a read-only medium): the text can
    // still go elsewhere.
    if (!FileServices::instance().folderWritable())
        Services::instance().msgBox(quotedPath(workingFolder()) + QStringLiteral(" cannot be written: your changes cannot be "
                                                                              "saved here.\nExport them as a color list to a "
                                                                              "folder of your own."),
                                    Services::Information);
    if (sFile.isEmpty()) {
        sPath.clear();
        return true;
    }
    sPath = sFile + sExt;
    m_ownFile = true;
    m_loadedStamp = FileServices::instance().stamp(sPath);
    const ReadResult read = FileServices::instance().readAll(sPath);
    m_readBytes = read.bytes;
    if (!read.opened) {
        Services::instance().msgBox(failureMessage(read.error, quotedPath(sPath)), Services::Warning);
        // A file that is there but cannot be read must not be emptied by the closing step.
        m_readIncomplete = FileServices::instance().exists(sPath);
        return false;
    }
    if (read.error.failed()) {
        Services::instance().msgBox(failureMessage(read.error, quotedPath(sPath, QStringLiteral("When reading "))),
                                    Services::Warning);
        m_readIncomplete = true;
    }
    showText(EditorText::fromBytes(read.bytes));
    if (!read.complete())
        return false;
    m_loaded = read.bytes;
    return true;
}

void frmEdit::Form_Unload(bool &Cancel)
{
    if (!bSave)
        return;
    // A text without a name keeps the window until it gets one: Cancel and Exit drops it.
    if (sFile.isEmpty() && !GetFileName()) {
        Cancel = true;
        return;
    }
    // Unchanged and still its own file's text (a rename gave the file its new name already): there
    // is nothing to write, and writing would undo what another program did to the file meanwhile.
    if (m_ownFile && !txtEdit->document()->isModified())
        return;
    if (m_readIncomplete) {
        Services::instance().msgBox(quotedPath(sPath) + QStringLiteral(" could not be read completely, so the text is "
                                                                        "not written over it.\nSave it under another "
                                                                        "name with New, or use Cancel and Exit."),
                                    Services::Warning);
        Cancel = true;
        return;
    }
    // A name is free when it is given: a file of that name now is another program's.
    QString question;
    if (m_ownFile && changedByAnotherProgram())
        question = QStringLiteral(" was changed by another program after it was opened. Save your text over it?");
    else if (!m_ownFile && FileServices::instance().exists(sPath))
        question = QStringLiteral(" was made by another program after you chose its name. Save your text over it?");
    if (!question.isEmpty()
        && Services::instance().msgBox(quotedPath(sPath) + question, Services::QuestionYesNo) != Services::Yes) {
        Cancel = true;
        return;
    }
    // A text left as it was loaded is those very bytes: no need to gather it from the text box.
    const bool unchanged = !m_loaded.isNull() && !txtEdit->document()->isModified();
    const FileError error = FileServices::instance().write(sPath, unchanged ? m_loaded : bytes());
    if (error.failed()) {
        Services::instance().msgBox(failureMessage(error, quotedPath(sPath, QStringLiteral("When writing "))),
                                    Services::Warning);
        Cancel = true;
    }
}

// Its size or time differs from when it was read, or else its content; a file deleted meanwhile
// is simply written again.
bool frmEdit::changedByAnotherProgram() const
{
    const FileStamp now = FileServices::instance().stamp(sPath);
    if (!now.exists)
        return false;
    if (now != m_loadedStamp)
        return true;
    return FileServices::instance().readAll(sPath).bytes != m_readBytes;
}

bool frmEdit::saveAndClose()
{
    bool Cancel = false;
    Form_Unload(Cancel);
    if (Cancel)
        return false;
    accept();
    return true;
}

void frmEdit::closeEvent(QCloseEvent *event)
{
    if (!isVisible() || saveAndClose())
        event->accept();
    else
        event->ignore();
}

void frmEdit::keyPressEvent(QKeyEvent *event)
{
    // Esc would close the window, saving or dropping the text unasked; the menu and the close box do that.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmEdit::GetFileName()
{
    QString answer = Services::instance().inputBox(QStringLiteral("Enter a new file name"), sFile);
    // A name typed with the extension gets none added.
    if (answer.size() > sExt.size() && answer.endsWith(sExt))
        answer.chop(sExt.size());
    if (answer.isEmpty())
        return false;
    if (!isPlainName(answer)) {
        Services::instance().msgBox(QStringLiteral("A file name must not contain \"/\" or a NUL character"),
                                    Services::Warning);
        return false;
    }
    if (FileServices::instance().exists(answer + sExt) && (sOldPath.isEmpty() || !sameIgnoringCase(answer, sFile))) {
        Services::instance().msgBox(QStringLiteral("File \"") + answer + QStringLiteral("\" already exists"),
                                    Services::Warning);
        return false;
    }
    sFile = answer;
    showCaption();
    sPath = sFile + sExt;
    return true;
}

void frmEdit::mnuFileNew_Click()
{
    sOldPath.clear();
    if (GetFileName()) {
        m_readIncomplete = false; // the text now has a file of its own
        m_ownFile = false;
    }
}

void frmEdit::mnuFileRename_Click()
{
    const QString oldFile = sFile;
    sOldPath = sPath;
    if (!GetFileName())
        return;
    const FileError error = FileServices::instance().rename(sOldPath, sPath);
    if (error.failed()) {
        Services::instance().msgBox(failureMessage(error, quotedPath(sOldPath, QStringLiteral("When renaming "))),
                                    Services::Warning);
        sFile = oldFile;
        sPath = sOldPath;
        showCaption();
    }
}

void frmEdit::mnuFileDelete_Click()
{
    if (Services::instance().msgBox(QStringLiteral("Delete ") + FileNames::shown(sFile) + QStringLiteral(" ?"), Services::QuestionOkCancel)
        != Services::Ok)
        return;
    // A text without a name has no file: there is nothing to delete but the text.
    if (!sPath.isEmpty()) {
        const FileError error = FileServices::instance().remove(sPath);
        if (error.failed()) {
            Services::instance().msgBox(failureMessage(error, quotedPath(sPath, QStringLiteral("When deleting "))),
                                        Services::Warning);
            return;
        }
    }
    sFile.clear();
    sPath.clear();
    bSave = false;
    reject();
}

void frmEdit::mnuFileImport_Click()
{
    const QString path = Services::instance().openFileName(QStringLiteral("Import colors"), importFilter);
    if (!path.isEmpty())
        importFile(path);
}

bool frmEdit::importFile(const QString &path)
{
    // The text's own column line keeps counting: one imported after it would win as the last.
    const bool hasColumns = Palettes::colorsOf(TextCodec::decodeText(bytes())).columns.has_value();
    const PaletteFiles::Import imported = PaletteFiles::importFile(path, hasColumns);
    if (imported.lines.isEmpty()) {
        Services::instance().msgBox(imported.message.text,
                                    imported.message.failed ? Services::Warning : Services::Information);
        return false;
    }
    insertLines(imported.lines);
    if (!imported.message.text.isEmpty())
        Services::instance().msgBox(imported.message.text, Services::Information);
    return true;
}

void frmEdit::insertLines(const QString &lines)
{
    // Whole lines go in: a cursor inside a line starts a new one first.
    QTextCursor cursor = txtEdit->textCursor();
    cursor.beginEditBlock();
    if (!cursor.atBlockStart())
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(lines);
    cursor.endEditBlock();
    txtEdit->setTextCursor(cursor);
}

void frmEdit::mnuFileExport_Click()
{
    const QString listName = sFile.isEmpty() ? QStringLiteral("colors") : FileNames::shown(sFile);
    const QStringList filters = exportFilters();
    const Services::SaveChoice choice = Services::instance().saveFileName(
        QStringLiteral("Export colors"), QDir(workingFolder()).filePath(listName + QStringLiteral(".gpl")),
        filters.join(QStringLiteral(";;")));
    if (choice.path.isEmpty())
        return;
    const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(choice.filter));
    const std::optional<Palettes::Format> format = exportFormats[chosen].format;
    const QString extension = extensionOf(exportFormats[chosen]);
    QString path = choice.path;
    const bool json = format == Palettes::Format::Tokens && path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    if (!json && !path.endsWith(u'.' + extension, Qt::CaseInsensitive)) {
        path += u'.' + extension;
        // The dialog asked about the name as typed; the file written is this one.
        if (FileServices::instance().exists(path)
            && Services::instance().msgBox(quotedPath(QFileInfo(path).fileName()) + QStringLiteral(" already exists. Replace it?"),
                                           Services::QuestionYesNo)
                   != Services::Yes)
            return;
    }
    const QByteArray written = bytes();
    if (!format) {
        const FileError error = FileServices::instance().writeTo(path, written);
        if (error.failed())
            Services::instance().msgBox(failureMessage(error, quotedPath(path, QStringLiteral("When writing "))), Services::Warning);
        return;
    }
    // The text as Save writes it and the list reader reads it: the text box's own plain text would
    // turn a no-break space into a space and leave its stand-ins in.
    const PaletteFiles::Message message = PaletteFiles::exportTo(path, *format, TextCodec::decodeText(written), listName);
    if (!message.text.isEmpty())
        Services::instance().msgBox(message.text, message.failed ? Services::Warning : Services::Information);
}

void frmEdit::mnuFileCancel_Click()
{
    bSave = false;
    reject();
}

void frmEdit::mnuFileSave_Click()
{
    saveAndClose();
}

void frmEdit::mnuInfo_Click()
{
    Services::instance().msgBox(QStringLiteral("Files are stored in: ") + workingFolder()
                                    + QStringLiteral("\nwith extension: ") + sExt,
                                Services::OkOnly);
}

void frmEdit::showCaption()
{
    setWindowTitle(sFile.isEmpty() ? noName : titleText(FileNames::shown(sFile)));
}

void frmEdit::showText(const EditorText::Text &text)
{
    m_format = text.format;
    QStringList lines;
    lines.reserve(text.lines.size());
    for (const EditorText::Line &line : text.lines)
        lines.append(line.text);
    txtEdit->setPlainText(lines.join(u'\n'));
    QTextBlock block = txtEdit->document()->firstBlock();
    for (const EditorText::Line &line : text.lines) {
        block.setUserState(line.end == EditorText::Break::None ? typedState : int(line.end));
        block = block.next();
    }
    txtEdit->document()->setModified(false);
}

// The bytes Save writes: the text box's raw text and each block's break, in one pass.
QByteArray frmEdit::bytes() const
{
    QList<EditorText::Break> ends;
    ends.reserve(txtEdit->document()->blockCount());
    for (QTextBlock block = txtEdit->document()->firstBlock(); block.isValid(); block = block.next()) {
        const int state = block.userState();
        ends.append(state == typedState ? m_format.typed : EditorText::Break(state));
    }
    return EditorText::toBytes(txtEdit->document()->toRawText(), ends, m_format);
}

// The text box keeps a split line's state on its first part, but the break read from the file
// ends the last part: hand it on, and mark the breaks inserted before it as typed.
void frmEdit::keepLoadedBreaks(int position, int /*charsRemoved*/, int charsAdded)
{
    if (charsAdded == 0)
        return;
    QTextDocument *document = txtEdit->document();
    QTextBlock first = document->findBlock(position);
    const QTextBlock last = document->findBlock(position + charsAdded);
    if (!first.isValid() || !last.isValid() || first == last)
        return;
    QTextBlock(last).setUserState(first.userState());
    for (QTextBlock block = first; block != last; block = block.next())
        block.setUserState(typedState);
}
