#include "main_window.h"

#include <QCoreApplication>

#include "written_value.h"

#include "click_label.h"
#include "code_edit.h"
#include "color_code.h"
#include "color_cube.h"
#include "color_drops.h"
#include "drop_target.h"
#include "color_menu.h"
#include "copy_templates.h"
#include "color_scales.h"
#include "filter_bar.h"
#include "fitting_label.h"
#include "fonts.h"
#include "help_text.h"
#include "help_window.h"
#include "list_editor.h"
#include "mixer_dialog.h"
#include "placement.h"
#include "preview_strip.h"
#include "shared_palette_button.h"
#include "swatch_grid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>

namespace {

// A list of this many bytes (some 30 000 colors) takes a moment to read.
constexpr qint64 waitShownFrom = qint64(1) << 20;

} // namespace

MainWindow::MainWindow(FileServices &files, Services &services, QWidget *parent)
    : QWidget(parent)
    , m_files(files)
    , m_services(services)
    , m_tableView(m_table)
{
    setObjectName(QStringLiteral("mainWindow"));
    setFont(Fonts::sansSerif(8));
    setUpForm(this, &m_table);
    m_lists = std::make_unique<ListChooser>(files, listNames);
    m_steps = new StepChooser(stepList, services, this);
    connectFilter();
    connectControls();
    resize(Twips::toPixels(windowWidth), Twips::toPixels(windowHeight));
}

MainWindow::~MainWindow() = default;

void MainWindow::connectFilter()
{
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, filterBar, &FilterBar::open);
    connect(filterBar, &FilterBar::opened, this, &MainWindow::fitToWindow);
    connect(filterBar, &FilterBar::filterChanged, this, &MainWindow::showView);
    // The bar gone, every swatch comes back.
    connect(filterBar, &FilterBar::dismissed, this, [this](bool hadFocus) {
        applyView();
        fitToWindow();
        if (hadFocus)
            swatchGrid->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::connectControls()
{
    connect(columnsBar, &QScrollBar::valueChanged, this, &MainWindow::columnsChanged);
    connect(columnsBar, &QScrollBar::sliderMoved, this, [this](int columns) { showColumns(columns); });
    connect(showCodes, &QCheckBox::toggled, this, &MainWindow::layOutSwatches);
    connect(showDescriptions, &QCheckBox::toggled, this, &MainWindow::layOutSwatches);
    connect(clipCheck, &QCheckBox::clicked, this, &MainWindow::clipToggled);
    // A code typed, a swatch clicked and a pick are kept among the recent colors.
    const auto previewAndKeep = [this] {
        previewTypedCode();
        keepRecent();
    };
    connect(tryButton, &QPushButton::clicked, this, previewAndKeep);
    connect(codeEdit, &QLineEdit::returnPressed, this, previewAndKeep);
    auto *pick = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    connect(pick, &QShortcut::activated, this, &MainWindow::pickFromScreen);
    connect(setButton, &QPushButton::clicked, this, &MainWindow::mixColor);
    connect(helpButton, &QPushButton::clicked, this, &MainWindow::showHelp);

    connect(m_lists.get(), &ListChooser::listRead, this, &MainWindow::showListColors);
    connect(m_lists.get(), &ListChooser::emptied, this, &MainWindow::clearSwatches);
    connect(m_lists.get(), &ListChooser::editRequested, this, &MainWindow::editList);
    connect(&m_lists->folder(), &ListFolder::readFailed, this, [this](const QString &message) { showMessage(message, Services::Warning); });
    connect(m_steps, &StepChooser::chosen, this, &MainWindow::showGeneratedPalette);

    connect(modeLabel, &ClickLabel::clicked, this, &MainWindow::toggleMode);
    connect(modeActionLabel, &ClickLabel::clicked, this, &MainWindow::editOrAskStep);
    connect(swatchGrid, &SwatchGrid::clicked, this, &MainWindow::swatchClicked);
    connect(swatchGrid, &SwatchGrid::menuRequested, this, &MainWindow::showSwatchMenu);
    connect(swatchGrid, &SwatchGrid::copyRequested, this, &MainWindow::copySwatch);
    connect(swatchGrid, &SwatchGrid::dragRequested, this, &MainWindow::dragSwatch);
    // Ctrl+C in the code box with nothing selected copies its color as Clip would.
    connect(codeEdit, &CodeEdit::copyRequested, this, [this] {
        if (const std::optional<QRgb> color = ColorFormats::parsePasted(codeEdit->text()))
            m_services.setClipboardText(m_previewed.clipOf(ColorCode::fromRgb(*color), m_settings));
    });
    previewStrip->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(previewStrip, &QWidget::customContextMenuRequested, this, &MainWindow::showPreviewMenu);
    // Drops anywhere on the window preview as by Try, or bring palette files into the editor; the
    // code box takes none of its own.
    auto *drops = new DropTarget(this);
    connect(drops, &DropTarget::filesDropped, this, &MainWindow::importDropped);
    connect(drops, &DropTarget::codeDropped, this, [this](const QString &code) {
        codeEdit->setText(code);
        previewTypedCode();
    });
    codeEdit->setAcceptDrops(false);
}

void MainWindow::start()
{
    m_lists->folder().startWatching();
    m_settings.read();
    // Where the window was when it last closed; Qt moves it onto a screen should it lie off all.
    if (!m_settings.windowGeometry().isEmpty())
        restoreGeometry(m_settings.windowGeometry());
    // The help window is hidden at first: it is made once the first frame is up. Its caption for
    // this window is in the frame.
    setWindowTitle(HelpWindow::mainWindowTitle(QStringLiteral("Vantrel"), caption()));
    connect(this, &MainWindow::firstFramePainted, this, &MainWindow::helpWindow);
    columnsBar->setValue(4);
    refillListNames();
    codeEdit->setText(ColorCode::defaultCode);
    previewTypedCode();
}

QString MainWindow::caption()
{
    //: The main window's caption after "Vantrel: ".
    return tr("Color for Html Files");
}

HelpWindow *MainWindow::helpWindow()
{
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(m_files, this, QStringLiteral("Vantrel"), caption(), QStringLiteral("2003-01-21"),
                                      helpText(), helpTextWidth, HelpText::beyondTheBasics(), HelpText::translated(), this);
    }
    return m_helpWindow;
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After the frame has gone to the screen, and before the events behind it.
        QMetaObject::invokeMethod(this, &MainWindow::firstFramePainted, Qt::QueuedConnection);
    }
    return handled;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToWindow();
}

void MainWindow::fitToWindow()
{
    fitForm(this);
    layOutSwatches();
}

void MainWindow::showView()
{
    applyView();
    layOutSwatches();
}

// The grid shows what the filter, the order and the repeats leave of the table; the counter
// says how many of how many.
void MainWindow::applyView()
{
    SwatchView::Options options = m_viewOptions;
    options.filter = filterBar->filter();
    TableView::Shown shown = m_tableView.apply(options);
    swatchGrid->setView(std::move(shown.entries));
    countLabel->showText(shown.counter, shown.shortCounter);
}

// The program ends with its main window: the help window does not keep it running.
void MainWindow::closeEvent(QCloseEvent *event)
{
    m_settings.setWindowGeometry(saveGeometry());
    event->accept();
}

void MainWindow::previewTypedCode()
{
    previewCode(QString());
}

void MainWindow::previewCode(QString written, const QString &description)
{
    // What web authors paste becomes the six digits first.
    const std::optional<PreviewedColor::Pasted> pasted = PreviewedColor::pasted(codeEdit->text());
    if (pasted) {
        written = pasted->written;
        codeEdit->setText(pasted->code);
    }
    previewStrip->setNote(pasted ? pasted->note : QString());
    const QString code = codeEdit->text().toLower();
    m_previewed.set(code, written, description);
    if (ColorCode::isColorCode(code)) {
        previewStrip->showColor(ColorCode::toRgb(code), swatchGrid->simulation());
        swatchGrid->setPreviewColor(previewStrip->color());
        if (clipCheck->isChecked())
            m_services.setClipboardText(m_previewed.clipOf(code, m_settings));
        return;
    }
    m_services.message(ColorFormats::invalidCodeMessage(code), Services::Information);
}

void MainWindow::clipToggled(bool checked)
{
    if (checked)
        m_services.setClipboardText(m_previewed.clipOf(codeEdit->text(), m_settings));
}

QString MainWindow::writtenOf(int index) const
{
    return WrittenValue::split(m_table.description(index), m_table.rgb(index)).written.toString();
}

void MainWindow::showSwatchMenu(int index, QPoint globalPos)
{
    const auto menu = ColorMenu::forSwatch(m_table.rgb(index), previewStrip->color(), m_settings.clipFormat(), swatchGrid->badgesShown(),
                                           m_viewOptions, m_settings.keepSwatchesReadable(), this);
    if (const QString written = writtenOf(index); !written.isEmpty())
        menu->addCopyAsWritten(written);
    connect(menu.get(), &ColorMenu::filterChosen, filterBar, &FilterBar::open);
    connect(menu.get(), &ColorMenu::orderChosen, this, [this](SwatchView::Order order) {
        m_viewOptions.order = order;
        showView();
    });
    connect(menu.get(), &ColorMenu::repeatsHiddenToggled, this, [this](bool hidden) {
        m_viewOptions.hideRepeats = hidden;
        showView();
    });
    connect(menu.get(), &ColorMenu::keepReadableToggled, this, [this](bool keep) {
        m_settings.setKeepSwatchesReadable(keep);
        layOutSwatches();
    });
    showColorMenu(*menu, globalPos, m_table.description(index));
}

// Only the preview strip's menu chooses a simulation or makes a scale.
void MainWindow::showPreviewMenu(QPoint pos)
{
    const auto menu = ColorMenu::forPreview(previewStrip->color(), m_settings.clipFormat(), swatchGrid->badgesShown(),
                                            swatchGrid->simulation(), this);
    connect(menu.get(), &ColorMenu::simulationChosen, this, &MainWindow::setSimulation);
    connect(menu.get(), &ColorMenu::scaleChosen, this, &MainWindow::makeScale);
    const bool listShown = m_mode == Mode::Files && !m_lists->listName().isEmpty() && m_files.folderWritable();
    menu->addPickItems(m_settings.recentColors(), listShown && ColorCode::isColorCode(codeEdit->text().toLower()));
    connect(menu.get(), &ColorMenu::pickChosen, this, &MainWindow::pickFromScreen, Qt::QueuedConnection);
    connect(menu.get(), &ColorMenu::addToListChosen, this, &MainWindow::addToList, Qt::QueuedConnection);
    menu->addLanguages(m_settings.language());
    showColorMenu(*menu, previewStrip->mapToGlobal(pos));
}

// What every color's menu does: copy, choose Clip's format, show the contrast badges, preview.
void MainWindow::showColorMenu(ColorMenu &menu, QPoint globalPos, const QString &description)
{
    menu.keepChoicesIn(m_settings, m_services, description);
    connect(&menu, &ColorMenu::contrastToggled, swatchGrid, &SwatchGrid::setBadgesShown);
    connect(&menu, &ColorMenu::previewChosen, this, [this](QRgb nearest) {
        codeEdit->setText(ColorCode::fromRgb(nearest));
        previewTypedCode();
    });
    m_services.popupMenu(menu, globalPos);
}

// The swatches, the badges and the preview strip show the colors as seen; the caption says so.
void MainWindow::setSimulation(ColorVision::Deficiency deficiency)
{
    if (m_title.isEmpty())
        m_title = windowTitle();
    swatchGrid->setSimulation(deficiency);
    previewStrip->showColor(previewStrip->color(), deficiency);
    setWindowTitle(deficiency == ColorVision::Deficiency::None
                       ? m_title
                       //: The caption while a simulation shows: "Vantrel: Color for Html Files (simulating deuteranopia)".
                       : tr("%1 (simulating %2)").arg(m_title, ColorVision::name(deficiency).toLower()));
}

void MainWindow::keepRecent()
{
    if (ColorCode::isColorCode(codeEdit->text().toLower()))
        m_settings.addRecentColor(ColorCode::toRgb(codeEdit->text().toLower()));
}

// A color from anywhere on the screen, previewed as a swatch click previews it.
void MainWindow::pickFromScreen()
{
    const CopyTemplates::ClipChoice clip = CopyTemplates::clipChoice(m_settings);
    const Services::Pick pick = m_services.pickFromScreen([clip](QRgb color) { return CopyTemplates::clipOfColor(color, QString(), QString(), clip); });
    if (pick.result == Services::Pick::Unavailable)
        m_services.message(Services::noPickingText(), Services::Information);
    if (pick.result != Services::Pick::Picked)
        return;
    codeEdit->setText(ColorCode::fromRgb(pick.color));
    previewCode(QString());
    keepRecent();
}

// The previewed color as a line of the list shown, after its last color, written as Save writes.
void MainWindow::addToList()
{
    const QString line = m_previewed.listLine(previewStrip->color());
    if (const std::optional<QString> failure = m_lists->folder().addColorLine(m_lists->listName(), line))
        showMessage(*failure, Services::Warning);
}

void MainWindow::copySwatch(int index)
{
    m_services.setClipboardText(clipOfSwatch(index));
}

QString MainWindow::clipOfSwatch(int index) const
{
    return CopyTemplates::clipOfColor(m_table.rgb(index), m_table.description(index), writtenOf(index), CopyTemplates::clipChoice(m_settings));
}

// A swatch carries its color, and its code as Clip would copy it.
void MainWindow::dragSwatch(int index)
{
    // On the heap: a program it is dropped on reads the data after the drop.
    auto *drag = new QDrag(swatchGrid);
    drag->setMimeData(ColorDrops::carrying(m_table.rgb(index), clipOfSwatch(index)));
    m_services.execDrag(drag);
}

// Palette files dropped on the window come into the editor, one after another, as a new text.
void MainWindow::importDropped(const QStringList &files)
{
    ListEditor editor(QString(), m_files, m_services, this);
    editor.load();
    bool any = false;
    for (const QString &file : files)
        any = editor.importFile(file) || any;
    if (any)
        editInFolder(editor);
}

// The editor, loaded, on a list or on a new text the program made: while it is open the folder is
// not followed, and whatever it saves shows once it closes.
void MainWindow::editInFolder(ListEditor &editor)
{
    m_lists->keepRow();
    const ListFolder::Hold hold(m_lists->folder());
    m_services.execModal(editor);
    // In Auto mode the list of files is read again when the user goes back to it.
    if (m_mode == Mode::Files) {
        m_lists->setListName(editor.listName());
        refillListNames();
    }
}

// A scale of the previewed color comes into the editor as a new text, named after the nearest
// CSS name.
void MainWindow::makeScale(bool twelve)
{
    const QRgb color = previewStrip->color();
    const QList<ColorScales::Step> steps = twelve ? ColorScales::twelveSteps(color) : ColorScales::elevenSteps(color);
    ListEditor editor(QString(), m_files, m_services, this);
    editor.load();
    editor.insertLines(ColorScales::scaleText(color, steps, ColorFormats::nearestCssName(color)));
    editInFolder(editor);
}

void MainWindow::showHelp()
{
    helpWindow()->showHelp();
}

void MainWindow::mixColor()
{
    const ListFolder::Hold hold(m_lists->folder());
    QString mixed;
    {
        MixerDialog mixer(codeEdit->text(), m_services, this);
        m_services.execModal(mixer);
        mixed = mixer.code();
    }
    codeEdit->setText(mixed);
    previewTypedCode();
}

void MainWindow::swatchClicked(int index)
{
    codeEdit->setText(m_table.code(index));
    previewCode(writtenOf(index), m_table.description(index));
    keepRecent();
    codeEdit->setFocus();
}

void MainWindow::columnsChanged()
{
    m_columns = columnsBar->value();
    showColumns(m_columns);
    layOutSwatches();
}

void MainWindow::clearSwatches()
{
    m_table.clear();
    swatchGrid->unloadSwatches();
    countLabel->showText(SwatchView::counterText(0, 0));
}

void MainWindow::setSwatchCount()
{
    swatchGrid->loadSwatches();
    m_tableView.tableChanged();
    applyView();
}

void MainWindow::layOutSwatches()
{
    if (m_table.count() == 0)
        return;
    const int bottom = height() - filterBar->shownHeight();
    swatchGrid->arrange(m_columns, Twips::fromPixels(width()), Twips::fromPixels(bottom), showCodes->isChecked(),
                        showDescriptions->isChecked(), m_settings.keepSwatchesReadable() ? swatchGrid->readableHeight() : 0);
}

void MainWindow::showListColors(const ColorListFile &file, bool anotherList)
{
    // Another list starts as in its file; the same list read again keeps its order.
    if (anotherList || m_mode != Mode::Files)
        m_viewOptions = {};
    countLabel->showText(tr("Wait..."));
    // Painted at once only where the read takes a while one sees: a repaint paints whatever else
    // of the window waits to be painted too, the grid of the list before among it, and keys held
    // down through small lists would pay that for every list.
    if (file.size() >= waitShownFrom)
        countLabel->repaint();
    clearSwatches();
    // A color line is at least seven bytes; a description has no more characters than bytes.
    m_table.reserve(file.size() / 7, file.size());
    const ColorListRead list = file.parseInto(m_table, columnsBar->minimum(), columnsBar->maximum());
    if (list.columns)
        m_columns = *list.columns;

    setSwatchCount();
    if (m_columns != columnsBar->value())
        columnsBar->setValue(m_columns);
    else
        layOutSwatches();
    // The counter stops at what can be shown; the first reading of such a list says what is left out.
    if (const std::optional<QString> cut = m_lists->folder().cutMessage(m_lists->listName(), list.colors, m_table.count()))
        showMessage(*cut, Services::Information);
}

void MainWindow::showGeneratedPalette()
{
    countLabel->showText(tr("Wait..."));
    countLabel->repaint();
    clearSwatches();
    ColorCube::generate(m_steps->step(), m_table);
    m_viewOptions = {};
    setSwatchCount();
    layOutSwatches();
}

void MainWindow::toggleMode()
{
    if (m_mode == Mode::Files) {
        m_mode = Mode::Palettes;
        m_lists->setActive(false);
        showMode(false);
        listNames->hide();
        stepList->show();
        m_steps->choose();
        return;
    }
    m_mode = Mode::Files;
    m_lists->setActive(true);
    showMode(true);
    stepList->hide();
    refillListNames();
    listNames->show();
}

void MainWindow::editOrAskStep()
{
    if (m_mode == Mode::Files)
        editList();
    else
        m_steps->askStep();
}

void MainWindow::editList()
{
    // Its messages while it loads hold the folder too.
    const ListFolder::Hold hold(m_lists->folder());
    ListEditor editor(m_lists->listName(), m_files, m_services, this);
    editor.load();
    editInFolder(editor);
}

// A message about the lists: while it is open the folder is not followed (its own event loop
// would read the list again and stack message on message), and what happened meanwhile is
// read on the next turn of the event loop.
void MainWindow::showMessage(const QString &text, Services::MessageKind kind)
{
    const ListFolder::Hold hold(m_lists->folder());
    m_services.message(text, kind);
    m_lists->folder().holdUntilNextTurn();
}
