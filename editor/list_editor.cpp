#include "list_editor.h"

#include "conversions.h"
#include "file_names.h"
#include "file_services.h"
#include "fonts.h"
#include "color_code.h"
#include "palette_files.h"
#include "services.h"
#include "text_codec.h"
#include "placement.h"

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

namespace {

// The caption of a text that has no file yet.
QString noName()
{
    return ListEditor::tr("New file (no name yet)");
}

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
    return Conv::compareTexts(a.toLower(), b.toLower()) == 0;
}

// A window title treats "[*]" as the modified mark; a doubled one shows as itself.
QString titleText(const QString &caption)
{
    QString text = caption;
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The formats Export offers, each with its file dialog filter: those of the table of formats,
// and a color list, the whole text written as Save writes it, so that a list of a folder that
// cannot be written can go anywhere.
struct ExportFormat
{
    std::optional<Palettes::Format> format; // none: the color list itself
    QString label;
};

QList<ExportFormat> exportFormats()
{
    QList<ExportFormat> formats;
    for (const Palettes::Format format : Palettes::exportFormats())
        formats.append({format, Palettes::title(format)});
    formats.append({std::nullopt, ListEditor::tr("Color list")});
    return formats;
}

QString extensionOf(const ExportFormat &entry)
{
    return entry.format ? Palettes::extension(*entry.format) : QString(ColorCode::listSuffix).remove(0, 1);
}

QStringList exportFilters()
{
    QStringList filters;
    for (const ExportFormat &entry : exportFormats())
        filters << entry.label + QStringLiteral(" (*.") + extensionOf(entry) + u')';
    return filters;
}

// The text box's size when the editor opens, in twips; the menu bar comes on top.
constexpr double textWidth = 7605;
constexpr double textHeight = 4740;

// A text block's user state holds the break that ends its line; a typed break has none.
constexpr int typedState = -1;

} // namespace

ListEditor::ListEditor(const QString &listName, FileServices &files, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
    , m_services(services)
    , m_listName(listName)
{
    setObjectName(QStringLiteral("listEditor"));

    auto *menuBar = new QMenuBar(this);
    fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->setObjectName(QString::fromLatin1(fileMenuName));
    newAction = menuItem(tr("&New"), newActionName, this);
    renameAction = menuItem(tr("&Rename"), renameActionName, this);
    deleteAction = menuItem(tr("Delete"), deleteActionName, this);
    importAction = menuItem(tr("&Import..."), importActionName, this);
    exportAction = menuItem(tr("&Export..."), exportActionName, this);
    cancelAction = menuItem(tr("&Cancel and Exit"), cancelActionName, this);
    saveAction = menuItem(tr("&Save and Exit"), saveActionName, this);
    infoAction = menuItem(tr("&Info"), infoActionName, this);
    fileMenu->addAction(newAction);
    fileMenu->addAction(renameAction);
    addSeparator(fileMenu, "afterNames");
    fileMenu->addAction(deleteAction);
    addSeparator(fileMenu, "afterDelete");
    fileMenu->addAction(importAction);
    fileMenu->addAction(exportAction);
    addSeparator(fileMenu, "afterPalettes");
    fileMenu->addAction(cancelAction);
    addSeparator(fileMenu, "afterCancel");
    fileMenu->addAction(saveAction);
    menuBar->addAction(infoAction);

    textEdit = new QPlainTextEdit(this);
    textEdit->setObjectName(QString::fromLatin1(textEditName));
    textEdit->setFont(Fonts::fixedsys9());
    textEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The text box fills the client area below the menu bar, whatever the window's size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(textEdit);
    const QRect inner = Twips::rect(0, 0, textWidth, textHeight);
    resize(inner.width(), inner.height() + menuBar->sizeHint().height());

    connect(newAction, &QAction::triggered, this, &ListEditor::newName);
    connect(renameAction, &QAction::triggered, this, &ListEditor::renameFile);
    connect(deleteAction, &QAction::triggered, this, &ListEditor::deleteFile);
    connect(importAction, &QAction::triggered, this, &ListEditor::importChosenFile);
    connect(exportAction, &QAction::triggered, this, &ListEditor::exportText);
    connect(cancelAction, &QAction::triggered, this, &ListEditor::cancelAndExit);
    connect(saveAction, &QAction::triggered, this, &ListEditor::saveAndExit);
    connect(infoAction, &QAction::triggered, this, &ListEditor::showInfo);
    connect(textEdit->document(), &QTextDocument::contentsChange, this, &ListEditor::followChange);
    showCaption();
}

bool ListEditor::load()
{
    m_saveOnClose = true;
    m_oldPath.clear();
    showCaption();
    // A folder that takes no files (the installed samples, a read-only medium): the text can
    // still go elsewhere.
    if (!m_files.folderWritable())
        m_services.message(tr("%1 cannot be written: your changes cannot be saved here.\n"
                              "Export them as a color list to a folder of your own.")
                               .arg(quotedPath(m_files.folder())),
                           Services::Information);
    if (m_listName.isEmpty()) {
        m_path.clear();
        return true;
    }
    m_path = m_listName + ColorCode::listSuffix;
    m_ownFile = true;
    m_loadedStamp = m_files.stamp(m_path);
    const ReadResult read = m_files.readAll(m_path);
    m_readBytes = read.bytes;
    if (!read.opened) {
        m_services.message(m_files.failureMessage(read.error, FileServices::Action::Opening, m_path), Services::Warning);
        // A file that is there but cannot be read must not be emptied by the closing step.
        m_readIncomplete = m_files.exists(m_path);
        return false;
    }
    if (read.error.failed()) {
        m_services.message(m_files.failureMessage(read.error, FileServices::Action::Reading, m_path),
                           Services::Warning);
        m_readIncomplete = true;
    }
    showText(EditorText::fromBytes(read.bytes));
    if (!read.complete())
        return false;
    m_loaded = read.bytes;
    m_loadedLines = textEdit->document()->blockCount();
    m_keptHead = m_keptTail = m_loadedLines;
    return true;
}

// The closing step: writes the text where it should be; false where the window stays open.
bool ListEditor::closingStep()
{
    if (!m_saveOnClose)
        return true;
    // A text without a name keeps the window until it gets one: Cancel and Exit drops it.
    if (m_listName.isEmpty() && !askName())
        return false;
    // Unchanged and still its own file's text (a rename gave the file its new name already): there
    // is nothing to write, and writing would undo what another program did to the file meanwhile.
    if (m_ownFile && !textEdit->document()->isModified())
        return true;
    if (m_readIncomplete) {
        m_services.message(tr("%1 could not be read completely, so the text is not written over it.\n"
                              "Save it under another name with New, or use Cancel and Exit.")
                               .arg(quotedPath(m_path)),
                           Services::Warning);
        return false;
    }
    // A name is free when it is given: a file of that name now is another program's.
    QString question;
    if (m_ownFile && changedByAnotherProgram())
        question = tr("%1 was changed by another program after it was opened. Save your text over it?");
    else if (!m_ownFile && m_files.exists(m_path))
        question = tr("%1 was made by another program after you chose its name. Save your text over it?");
    if (!question.isEmpty() && m_services.message(question.arg(quotedPath(m_path)), Services::YesNoQuestion) != QMessageBox::Yes)
        return false;
    // A text left as it was loaded is those very bytes: no need to gather it from the text box.
    const bool unchanged = !m_loaded.isNull() && !textEdit->document()->isModified();
    const FileError error = m_files.write(m_path, unchanged ? m_loaded : bytes());
    if (error.failed()) {
        m_services.message(m_files.failureMessage(error, FileServices::Action::Writing, m_path),
                           Services::Warning);
        return false;
    }
    return true;
}

// Its size or time differs from when it was read, or else its content; a file deleted meanwhile
// is simply written again.
bool ListEditor::changedByAnotherProgram() const
{
    const FileStamp now = m_files.stamp(m_path);
    if (!now.exists)
        return false;
    if (now != m_loadedStamp)
        return true;
    return m_files.readAll(m_path).bytes != m_readBytes;
}

bool ListEditor::writeAndClose()
{
    if (!closingStep())
        return false;
    accept();
    return true;
}

void ListEditor::closeEvent(QCloseEvent *event)
{
    if (!isVisible() || writeAndClose())
        event->accept();
    else
        event->ignore();
}

void ListEditor::keyPressEvent(QKeyEvent *event)
{
    // Esc would close the window, saving or dropping the text unasked; the menu and the close box do that.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ListEditor::askName()
{
    QString answer = m_services.inputBox(tr("Enter a new file name"), m_listName);
    // A name typed with the extension gets none added.
    if (answer.size() > ColorCode::listSuffix.size() && answer.endsWith(ColorCode::listSuffix))
        answer.chop(ColorCode::listSuffix.size());
    if (answer.isEmpty())
        return false;
    if (!isPlainName(answer)) {
        m_services.message(tr("A file name must not contain \"/\" or a NUL character"),
                           Services::Warning);
        return false;
    }
    if (m_files.exists(answer + ColorCode::listSuffix) && (m_oldPath.isEmpty() || !sameIgnoringCase(answer, m_listName))) {
        m_services.message(tr("File \"%1\" already exists").arg(answer),
                           Services::Warning);
        return false;
    }
    m_listName = answer;
    showCaption();
    m_path = m_listName + ColorCode::listSuffix;
    return true;
}

void ListEditor::newName()
{
    m_oldPath.clear();
    if (askName()) {
        m_readIncomplete = false; // the text now has a file of its own
        m_ownFile = false;
    }
}

void ListEditor::renameFile()
{
    const QString oldFile = m_listName;
    m_oldPath = m_path;
    if (!askName())
        return;
    const FileError error = m_files.rename(m_oldPath, m_path);
    if (error.failed()) {
        m_services.message(m_files.failureMessage(error, FileServices::Action::Renaming, m_oldPath),
                           Services::Warning);
        m_listName = oldFile;
        m_path = m_oldPath;
        showCaption();
    }
}

void ListEditor::deleteFile()
{
    if (m_services.message(tr("Delete %1 ?").arg(FileNames::shown(m_listName)), Services::OkCancelQuestion)
        != QMessageBox::Ok)
        return;
    // A text without a name has no file: there is nothing to delete but the text.
    if (!m_path.isEmpty()) {
        const FileError error = m_files.remove(m_path);
        if (error.failed()) {
            m_services.message(m_files.failureMessage(error, FileServices::Action::Deleting, m_path),
                               Services::Warning);
            return;
        }
    }
    m_listName.clear();
    m_path.clear();
    m_saveOnClose = false;
    reject();
}

void ListEditor::importChosenFile()
{
    const QString path = m_services.openFileName(tr("Import colors"), Palettes::importFilter());
    if (!path.isEmpty())
        importFile(path);
}

bool ListEditor::importFile(const QString &path)
{
    // The text's own column line keeps counting: one imported after it would win as the last.
    const bool hasColumns = Palettes::colorsOf(TextCodec::decodeText(bytes())).columns.has_value();
    const PaletteFiles::Import imported = PaletteFiles::importFile(m_files, path, hasColumns, &Palettes::readPicture);
    if (imported.lines.isEmpty()) {
        m_services.message(imported.message.text,
                           imported.message.failed ? Services::Warning : Services::Information);
        return false;
    }
    insertLines(QString::fromUtf8(imported.lines));
    if (!imported.message.text.isEmpty())
        m_services.message(imported.message.text, Services::Information);
    return true;
}

void ListEditor::insertLines(const QString &lines)
{
    // Whole lines go in: a cursor inside a line starts a new one first.
    QTextCursor cursor = textEdit->textCursor();
    cursor.beginEditBlock();
    if (!cursor.atBlockStart())
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(lines);
    cursor.endEditBlock();
    textEdit->setTextCursor(cursor);
}

void ListEditor::exportText()
{
    const QString listName = m_listName.isEmpty() ? QStringLiteral("colors") : FileNames::shown(m_listName);
    const QStringList filters = exportFilters();
    const Services::SaveChoice choice = m_services.saveFileName(
        tr("Export colors"), QDir(m_files.folder()).filePath(listName + QStringLiteral(".gpl")),
        filters.join(QStringLiteral(";;")));
    if (choice.path.isEmpty())
        return;
    const qsizetype chosen = std::max<qsizetype>(0, filters.indexOf(choice.filter));
    const std::optional<Palettes::Format> format = exportFormats().at(chosen).format;
    const QString extension = extensionOf(exportFormats().at(chosen));
    QString path = choice.path;
    // The file dialog puts the last part of a filter's extension on the name it suggests
    // ("blues.json" for "*.tokens.json"): design tokens get their own, unless another name was
    // typed.
    const bool tokens = format == Palettes::Format::Tokens;
    const QFileInfo typed(path);
    if (tokens && typed.fileName().compare(listName + QStringLiteral(".json"), Qt::CaseInsensitive) == 0)
        path = typed.dir().filePath(listName + QStringLiteral(".tokens.json"));
    const bool json = tokens && (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) || path.endsWith(QStringLiteral(".tokens"), Qt::CaseInsensitive));
    if (!json && !path.endsWith(u'.' + extension, Qt::CaseInsensitive)) {
        path += u'.' + extension;
        // The dialog asked about the name as typed; the file written is this one. (A folder is
        // never written over: its export says that the name is taken.)
        if (!(format && Palettes::isFolder(*format)) && m_files.exists(path)
            && m_services.message(tr("%1 already exists. Replace it?").arg(quotedPath(QFileInfo(path).fileName())), Services::YesNoQuestion)
                   != QMessageBox::Yes)
            return;
    }
    const QByteArray written = bytes();
    if (!format) {
        const FileError error = m_files.writeTo(path, written);
        if (error.failed())
            m_services.message(m_files.writeFailureMessage(error, path), Services::Warning);
        return;
    }
    // The text as Save writes it and the list reader reads it: the text box's own plain text would
    // turn a no-break space into a space and leave its stand-ins in.
    const PaletteFiles::Message message = PaletteFiles::exportTo(m_files, path, *format, TextCodec::decodeText(written), listName);
    if (!message.text.isEmpty())
        m_services.message(message.text, message.failed ? Services::Warning : Services::Information);
}

void ListEditor::cancelAndExit()
{
    m_saveOnClose = false;
    reject();
}

void ListEditor::saveAndExit()
{
    writeAndClose();
}

void ListEditor::showInfo()
{
    m_services.message(tr("Files are stored in: %1\nwith extension: %2").arg(FileNames::shown(m_files.folder()), ColorCode::listSuffix),
                       Services::Plain);
}

void ListEditor::showCaption()
{
    setWindowTitle(m_listName.isEmpty() ? noName() : titleText(FileNames::shown(m_listName)));
}

void ListEditor::showText(const EditorText::Text &text)
{
    m_format = text.format;
    QStringList lines;
    lines.reserve(text.lines.size());
    for (const EditorText::Line &line : text.lines)
        lines.append(line.text);
    textEdit->setPlainText(lines.join(u'\n'));
    QTextBlock block = textEdit->document()->firstBlock();
    for (const EditorText::Line &line : text.lines) {
        block.setUserState(line.end == EditorText::Break::None ? typedState : int(line.end));
        block = block.next();
    }
    textEdit->document()->setModified(false);
}

// The bytes Save writes: the text box's raw text and each block's break, in one pass; where only
// some lines changed since the file was read, only those are made anew.
QByteArray ListEditor::bytes() const
{
    QTextDocument *document = textEdit->document();
    if (!m_loaded.isNull()) {
        const QTextBlock first = document->findBlockByNumber(m_keptHead);
        const QTextBlock last = document->findBlockByNumber(document->blockCount() - 1 - m_keptTail);
        if (first.isValid() && last.isValid() && first.blockNumber() <= last.blockNumber()) {
            QTextCursor between(document);
            between.setPosition(first.position());
            between.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
            const QByteArray spliced = EditorText::splicedBytes(m_loaded, m_loadedLines, m_keptHead, m_keptTail,
                                                                between.selectedText(), breaks(first, last), m_format);
            if (!spliced.isNull())
                return spliced;
        }
    }
    return EditorText::toBytes(document->toRawText(), breaks(document->firstBlock(), document->lastBlock()), m_format);
}

// The break that ends each block from `first` to `last`.
QList<EditorText::Break> ListEditor::breaks(QTextBlock first, const QTextBlock &last) const
{
    QList<EditorText::Break> ends;
    ends.reserve(last.blockNumber() - first.blockNumber() + 1);
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const int state = block.userState();
        ends.append(state == typedState ? m_format.typed : EditorText::Break(state));
        if (block == last)
            break;
    }
    return ends;
}

// Every change narrows the lines still as they were read: those before the first block it touched
// and after the last.
void ListEditor::followChange(int position, int /*charsRemoved*/, int charsAdded)
{
    QTextDocument *document = textEdit->document();
    const QTextBlock first = document->findBlock(position);
    const QTextBlock last = document->findBlock(position + charsAdded);
    if (first.isValid() && last.isValid()) {
        m_keptHead = std::min(m_keptHead, first.blockNumber());
        m_keptTail = std::min(m_keptTail, document->blockCount() - 1 - last.blockNumber());
    } else {
        m_keptHead = m_keptTail = 0;
    }
    keepLoadedBreaks(first, last, charsAdded);
}

// The text box keeps a split line's state on its first part, but the break read from the file
// ends the last part: hand it on, and mark the breaks inserted before it as typed.
void ListEditor::keepLoadedBreaks(const QTextBlock &first, const QTextBlock &last, int charsAdded)
{
    if (charsAdded == 0 || !first.isValid() || !last.isValid() || first == last)
        return;
    QTextBlock(last).setUserState(first.userState());
    for (QTextBlock block = first; block != last; block = block.next())
        block.setUserState(typedState);
}
