#include "frm_main.h"

#include "click_label.h"
#include "color_button.h"
#include "color_details.h"
#include "color_formats.h"
#include "color_menu.h"
#include "color_scales.h"
#include "conversions.h"
#include "file_names.h"
#include "file_services.h"
#include "fonts.h"
#include "line_shape.h"
#include "list_box.h"
#include "module1.h"
#include "services.h"
#include "twips.h"
#include "help_text.h"
#include "kw_help.h"
#include "palette.h"
#include "swatch_grid.h"
#include "frm_edit.h"
#include "frm_mix.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QShortcut>
#include <QMimeData>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace Module1;

namespace {

constexpr int fileModeBack = 0x80FF80;
constexpr int editBack = 0xC0FFC0;
constexpr int autoModeBack = 0xFFFF80;
constexpr int moreBack = 0xFFFFC0;

template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox *checkBoxRightOfText(const QString &caption, QWidget *parent, const char *name)
{
    auto *box = named(new QCheckBox(caption, parent), name);
    box->setLayoutDirection(Qt::RightToLeft);
    // The left column is narrow: a slightly condensed face keeps "Description" whole.
    QFont font = box->font();
    font.setStretch(QFont::SemiCondensed);
    box->setFont(font);
    return box;
}

// The local files a drop carries.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

// The code a drop carries: its color's, or a text the code box takes.
std::optional<QString> droppedCode(const QMimeData *data)
{
    if (data->hasColor())
        return ColorFormats::hexCode(qvariant_cast<QColor>(data->colorData()).rgb());
    if (!data->hasText())
        return std::nullopt;
    const QString text = data->text();
    if (IsColorCode(Conv::lowerCased(text)) || ColorFormats::parsePasted(text))
        return text;
    return std::nullopt;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setFont(Fonts::sansSerif(8));

    chkClip = checkBoxRightOfText(QStringLiteral("Clip"), this, "chkClip");
    Twips::place(chkClip, 555, 0, 555, 330);
    setBackColor(chkClip, 0xC0E0FF);

    lstG = named(new ListBox(this), "lstG");
    Twips::place(lstG, 0, 1860, 1095, 1230);
    setBackColor(lstG, moreBack);
    lstG->addItems(paletteSteps());
    lstG->hide();

    lstF = named(new ListBox(this), "lstF");
    Twips::place(lstF, 0, 1860, 1095, 1230);
    setBackColor(lstF, editBack);

    hsbA = named(new QScrollBar(Qt::Horizontal, this), "hsbA");
    Twips::place(hsbA, 0, 585, 1095, 255);
    hsbA->setTracking(false);

    chkCode = checkBoxRightOfText(QStringLiteral("Code"), this, "chkCode");
    Twips::place(chkCode, 0, 840, 1095, 255);
    setBackColor(chkCode, 0xC0FFFF);
    chkCode->setChecked(true);

    chkDescr = checkBoxRightOfText(QStringLiteral("Description"), this, "chkDescr");
    Twips::place(chkDescr, 0, 1095, 1095, 255);
    setBackColor(chkDescr, 0xC0FFFF);
    chkDescr->setChecked(true);

    cmdHelp = named(new ColorButton(QStringLiteral("&Help"), this), "cmdHelp");
    Twips::place(cmdHelp, 0, 0, 555, 330);
    setBackColor(cmdHelp, editBack);

    fraShow = named(new QFrame(this), "fraShow");
    fraShow->setFrameShape(QFrame::NoFrame);
    Twips::place(fraShow, 1140, 0, 5955, 555);
    setBackColor(fraShow, 0xEEEEEE);

    cmdSet = named(new ColorButton(QStringLiteral("Set"), fraShow), "cmdSet");
    Twips::place(cmdSet, 2220, 0, 555, 330);
    setBackColor(cmdSet, toColorValue(palette().color(QPalette::HighlightedText)));
    cmdSet->setFont(Fonts::fixedsys9());

    cmdTry = named(new ColorButton(QStringLiteral("Try"), fraShow), "cmdTry");
    Twips::place(cmdTry, 3888, 0, 555, 330);
    setBackColor(cmdTry, 0xFFFFFF);
    cmdTry->setFont(Fonts::fixedsys9());

    txtA = named(new QLineEdit(fraShow), "txtA");
    Twips::place(txtA, 2775, 0, 1110, 330);
    txtA->setFont(Fonts::fixedsys9());

    lblFGEdit = named(new ClickLabel(this), "lblFGEdit");
    Twips::place(lblFGEdit, 600, 1605, 510, 255);
    lblFGEdit->setAlignment(Qt::AlignCenter);
    lblFGEdit->setFont(Fonts::sansSerif(9.75));

    lblFG = named(new ClickLabel(this), "lblFG");
    Twips::place(lblFG, 0, 1605, 585, 255);
    lblFG->setAlignment(Qt::AlignCenter);
    lblFG->setFont(Fonts::sansSerif(9.75, true));
    showMode();

    linV = named(new LineShape(this), "linV");
    linV->setBorderWidth(2);
    linV->setEnds(1125, 0, 1125, 2100);
    linH = named(new LineShape(this), "linH");
    linH->setBorderWidth(2);
    linH->setEnds(1125, 570, 3720, 570);

    lblCol = named(new QLabel(QStringLiteral("Columns:"), this), "lblCol");
    Twips::place(lblCol, 0, 330, 1095, 255);
    setBackColor(lblCol, 0xC0FFFF);
    lblCol->setFont(Fonts::sansSerif(9.75));

    lblNN = named(new QLabel(this), "lblNN");
    Twips::place(lblNN, 0, 1380, 1110, 255);
    lblNN->setAlignment(Qt::AlignCenter);
    setBackColor(lblNN, 0xC0C0FF);
    // "Colors: 32768" is wider than the box at this size: the same slightly condensed face.
    QFont counterFont = Fonts::sansSerif(9.75);
    counterFont.setStretch(QFont::SemiCondensed);
    lblNN->setFont(counterFont);
    m_counterFont = counterFont;

    lblA = named(new SwatchGrid(&m_table, this), "lblA");
    lblA->lower();

    m_help = named(new KwHelp(this), "KwHelp");

    // The filter: a slim bar across the bottom of the grid area, hidden until asked for.
    filterBar = named(new QFrame(this), "filterBar");
    filterBar->setFrameShape(QFrame::NoFrame);
    filterBar->setAutoFillBackground(true);
    filterEdit = named(new QLineEdit(filterBar), "filterEdit");
    filterEdit->setPlaceholderText(QStringLiteral("Filter: words, a code or a color"));
    filterEdit->setAccessibleName(QStringLiteral("Filter"));
    filterEdit->setClearButtonEnabled(true);
    auto *filterLayout = new QHBoxLayout(filterBar);
    filterLayout->setContentsMargins(2, 2, 2, 2);
    filterLayout->addWidget(filterEdit);
    filterBar->hide();
    filterEdit->installEventFilter(this);
    connect(filterEdit, &QLineEdit::textChanged, this, &frmMain::filterChanged);
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &frmMain::showFilter);

    setUpKeyboard();

    connect(hsbA, &QScrollBar::valueChanged, this, &frmMain::hsbA_Change);
    connect(hsbA, &QScrollBar::sliderMoved, this, &frmMain::hsbA_Scroll);
    connect(chkCode, &QCheckBox::toggled, this, &frmMain::ReDo);
    connect(chkDescr, &QCheckBox::toggled, this, &frmMain::ReDo);
    connect(chkClip, &QCheckBox::clicked, this, &frmMain::chkClip_Click);
    connect(cmdTry, &QPushButton::clicked, this, &frmMain::TryColor);
    connect(txtA, &QLineEdit::returnPressed, this, &frmMain::TryColor);
    connect(cmdSet, &QPushButton::clicked, this, &frmMain::cmdSet_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMain::cmdHelp_Click);
    connect(lstF, &ListBox::Click, this, &frmMain::lstF_Click);
    connect(lstF, &ListBox::DblClick, this, &frmMain::FileEdit);
    connect(lstG, &ListBox::Click, this, &frmMain::lstG_Click);
    connect(lblFG, &ClickLabel::clicked, this, &frmMain::lblFG_Click);
    connect(lblFGEdit, &ClickLabel::clicked, this, &frmMain::lblFGEdit_Click);
    connect(lblA, &SwatchGrid::clicked, this, &frmMain::lblA_Click);
    connect(&m_watch, &FolderWatch::changed, this, &frmMain::followFolder);
    connect(lblA, &SwatchGrid::menuRequested, this,
            [this](int index, QPoint globalPos) { showColorMenu(m_table.rgb(index), globalPos, false); });
    connect(lblA, &SwatchGrid::copyRequested, this, &frmMain::copySwatch);
    connect(lblA, &SwatchGrid::dragRequested, this, &frmMain::dragSwatch);
    fraShow->installEventFilter(this);
    txtA->installEventFilter(this);
    fraShow->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fraShow, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { showColorMenu(m_preview, fraShow->mapToGlobal(pos), true); });
    // Drops anywhere on the window preview; the code box takes none of its own.
    setAcceptDrops(true);
    txtA->setAcceptDrops(false);

    resize(Twips::toPixels(7770), Twips::toPixels(4875));
}

frmMain::~frmMain() = default;

void frmMain::setUpKeyboard()
{
    lstG->setAccessibleName(QStringLiteral("Increments"));
    lstF->setAccessibleName(QStringLiteral("Color lists"));
    hsbA->setAccessibleName(QStringLiteral("Columns"));
    cmdHelp->setAccessibleName(QStringLiteral("Help"));
    fraShow->setAccessibleName(QStringLiteral("Preview"));
    txtA->setAccessibleName(QStringLiteral("Color code"));
    // The two labels act as buttons, so the keyboard reaches them too.
    lblFG->setFocusPolicy(Qt::TabFocus);
    lblFGEdit->setFocusPolicy(Qt::TabFocus);
    hsbA->setFocusPolicy(Qt::StrongFocus);

    // Down the left column, then the swatches, then along the preview strip.
    const QList<QWidget *> order = {cmdHelp, chkClip, hsbA, chkCode, chkDescr, lblFG, lblFGEdit,
                                    lstF,    lstG,    lblA, cmdSet,  txtA,     cmdTry};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void frmMain::Form_Load()
{
    m_watch.watchFolder(workingFolder()); // noted too, for the messages should the folder go away
    m_settings.read();
    // Where the window was when it last closed; Qt moves it onto a screen should it lie off all.
    if (!m_settings.windowGeometry().isEmpty())
        restoreGeometry(m_settings.windowGeometry());
    m_help->Ini(this, QStringLiteral("Vantrel"), QStringLiteral("Color for Html Files"), QStringLiteral("2003-01-21"),
                helpText(), 9900, HelpText::beyondTheBasics());
    hsbA->setMinimum(1);
    hsbA->setMaximum(32);
    hsbA->setSingleStep(1);
    hsbA->setPageStep(4);
    hsbA->setValue(4);
    filA.Pattern = QStringLiteral("*") + sExt;
    GetFileList();
    txtA->setText(sDefCode);
    TryColor();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    const double W = Twips::fromPixels(width());
    const double H = Twips::fromPixels(height());
    const QRect frame = fraShow->geometry();
    if (W - 1140 > 0)
        Twips::place(fraShow, 1140, 0, W - 1140, Twips::fromPixels(frame.height()));
    linV->setEnds(linV->X1(), linV->Y1(), linV->X2(), H);
    linH->setEnds(linH->X1(), linH->Y1(), W, linH->Y2());
    if (H - 1860 > 0) {
        Twips::place(lstF, 0, 1860, 1095, H - 1860);
        Twips::place(lstG, 0, 1860, 1095, H - 1860);
    }
    // The filter bar, while shown, takes its height from the bottom of the grid area.
    const double bar = Twips::fromPixels(filterBarHeight());
    Twips::place(lblA, 1140, 600, std::max(0.0, W - 1140), std::max(0.0, H - 600 - bar));
    placeFilterBar();
    ReDo();
}

// The filter bar's height while shown (as high as its field needs); 0 while hidden.
int frmMain::filterBarHeight() const
{
    return filterBar->isVisible() ? filterBar->sizeHint().height() : 0;
}

// Across the bottom of the grid area.
void frmMain::placeFilterBar()
{
    const int barHeight = filterBar->sizeHint().height();
    const int left = Twips::toPixels(1140);
    filterBar->setGeometry(left, height() - barHeight, std::max(0, width() - left), barHeight);
    filterBar->raise();
}

void frmMain::showFilter()
{
    if (!filterBar->isVisible()) {
        filterBar->show();
        Form_Resize();
    }
    filterEdit->setFocus(Qt::ShortcutFocusReason);
    filterEdit->selectAll();
}

// Esc, or a field emptied: the bar goes, and every swatch comes back.
void frmMain::hideFilter()
{
    if (!filterBar->isVisible())
        return;
    const bool hadFocus = filterEdit->hasFocus();
    filterBar->hide();
    if (!filterEdit->text().isEmpty()) {
        const QSignalBlocker blocker(filterEdit);
        filterEdit->clear();
        applyView();
    }
    Form_Resize();
    if (hadFocus)
        lblA->setFocus(Qt::OtherFocusReason);
}

void frmMain::filterChanged(const QString &text)
{
    if (text.isEmpty()) {
        hideFilter();
        return;
    }
    applyView();
    ReDo();
}

void frmMain::setOrder(SwatchView::Order order)
{
    m_viewOptions.order = order;
    applyView();
    ReDo();
}

void frmMain::setRepeatsHidden(bool hidden)
{
    m_viewOptions.hideRepeats = hidden;
    applyView();
    ReDo();
}

// The grid shows what the filter, the order and the repeats leave of the table; the counter
// says how many of how many.
void frmMain::applyView()
{
    SwatchView::Options options = m_viewOptions;
    options.filter = filterBar->isVisible() ? filterEdit->text() : QString();
    if (m_table.nColors() == 0 || options.isPlain()) {
        lblA->setView(std::nullopt);
        showCounter(QStringLiteral("Colors: ") + Conv::numberToText(m_table.nColors()));
        return;
    }
    // The descriptions as the filter compares them, worked out once for the table's colors.
    if (!options.filter.trimmed().isEmpty() && m_foldedDescriptions.size() != m_table.nColors()) {
        m_foldedDescriptions.clear();
        m_foldedDescriptions.reserve(m_table.nColors());
        for (int i = 0; i < m_table.nColors(); ++i)
            m_foldedDescriptions.append(SwatchView::folded(m_table.sDescr(i)));
    }
    SwatchView::Colors colors;
    colors.count = m_table.nColors();
    colors.color = [this](int entry) { return m_table.rgb(entry); };
    colors.code = [this](int entry) { return m_table.sCode(entry); };
    colors.foldedDescription = [this](int entry) { return m_foldedDescriptions.value(entry); };
    const SwatchView::View view = SwatchView::viewOf(colors, options);
    lblA->setView(view.entries);
    QString counter = QStringLiteral("Colors: ") + Conv::numberToText(int(view.entries.size()));
    if (view.entries.size() != m_table.nColors())
        counter += QStringLiteral(" of ") + Conv::numberToText(m_table.nColors());
    if (view.hiddenRepeats > 0)
        counter += QStringLiteral(" (") + Conv::numberToText(view.hiddenRepeats) + QStringLiteral(" repeated)");
    showCounter(counter);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The program ends with its main window; the help window goes without its own close handling.
    m_settings.setWindowGeometry(saveGeometry());
    event->accept();
    delete m_help;
    m_help = nullptr;
    QCoreApplication::quit();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fraShow && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), colorDetails(m_preview, {}, std::nullopt), fraShow);
        return true;
    }
    if (watched == filterEdit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hideFilter();
        return true;
    }
    // Ctrl+C in the code box with nothing selected copies its color as Clip would.
    if (watched == txtA && event->type() == QEvent::KeyPress && !txtA->hasSelectedText()
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (const std::optional<QRgb> color = ColorFormats::parsePasted(txtA->text()))
            Services::instance().setClipboardText(ColorFormats::formatted(*color, m_settings.clipFormat()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A counter longer than its box ("Colors: 12 of 703" while filtered) takes a smaller size of the
// same face, so that it shows whole; the usual texts keep the counter's own size.
void frmMain::showCounter(const QString &text)
{
    QFont font = m_counterFont;
    const int room = lblNN->width() - 2;
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    lblNN->setFont(font);
    lblNN->setText(text);
}

void frmMain::TryColor()
{
    // What web authors paste (#c0ffc0, rgb(), a CSS name) becomes the six digits first.
    if (!IsColorCode(Conv::lowerCased(txtA->text()))) {
        if (const std::optional<QRgb> pasted = ColorFormats::parsePasted(txtA->text()))
            txtA->setText(ColorFormats::hexCode(*pasted));
    }
    const QString code = Conv::lowerCased(txtA->text());
    if (IsColorCode(code)) {
        m_preview = ColorFormats::rgbOfCode(code);
        showPreviewColor();
        lblA->setPreviewColor(m_preview);
        if (chkClip->isChecked())
            Services::instance().setClipboardText(clipText(code));
        return;
    }
    Services::instance().msgBox(QStringLiteral("Invalid color code: ") + code
                                    + QStringLiteral("\nIt must be 6 characters long \"rrggbb\"")
                                    + QStringLiteral("\nand each character 0-9 or a-f,")
                                    + QStringLiteral("\neg. \"0eff00\"")
                                    + QStringLiteral("\nIt may also be #rrggbb, #rgb, rgb(), hsl(), hwb(), lab(), lch(), "
                                                     "oklab(), oklch(), color() or a CSS color name."),
                                Services::Information);
}

void frmMain::chkClip_Click(bool checked)
{
    if (checked)
        Services::instance().setClipboardText(clipText(txtA->text()));
}

QString frmMain::clipText(const QString &text) const
{
    const QString code = Conv::lowerCased(text);
    if (!IsColorCode(code))
        return code;
    return ColorFormats::formatted(ColorFormats::rgbOfCode(code), m_settings.clipFormat());
}

bool frmMain::contrastShown() const
{
    return lblA->badgesShown();
}

// A swatch's nearest passing colors are measured against the preview, the preview's against
// white and black; only the preview strip's menu chooses a simulation.
void frmMain::showColorMenu(QRgb color, QPoint globalPos, bool forPreview)
{
    const QList<ColorMenu::Against> against = forPreview
        ? QList<ColorMenu::Against>{{0xffffff, QStringLiteral(" on white")}, {0x000000, QStringLiteral(" on black")}}
        : QList<ColorMenu::Against>{{m_preview, QString()}};
    ColorMenu menu(color, m_settings.clipFormat(), lblA->badgesShown(), against,
                   forPreview ? std::optional(lblA->simulation()) : std::nullopt, this);
    if (!forPreview)
        menu.addViewItems(m_viewOptions.order, m_viewOptions.hideRepeats, m_settings.keepSwatchesReadable());
    connect(&menu, &ColorMenu::filterChosen, this, &frmMain::showFilter);
    connect(&menu, &ColorMenu::orderChosen, this, &frmMain::setOrder);
    connect(&menu, &ColorMenu::repeatsHiddenToggled, this, &frmMain::setRepeatsHidden);
    connect(&menu, &ColorMenu::keepReadableToggled, this, [this](bool keep) {
        m_settings.setKeepSwatchesReadable(keep);
        ReDo();
    });
    connect(&menu, &ColorMenu::copyChosen, this, [](const QString &text) { Services::instance().setClipboardText(text); });
    connect(&menu, &ColorMenu::clipFormatChosen, this, [this](ColorFormats::Format format) { m_settings.setClipFormat(format); });
    connect(&menu, &ColorMenu::contrastToggled, lblA, &SwatchGrid::setBadgesShown);
    connect(&menu, &ColorMenu::previewChosen, this, [this](QRgb nearest) {
        txtA->setText(ColorFormats::hexCode(nearest));
        TryColor();
    });
    connect(&menu, &ColorMenu::simulationChosen, this, &frmMain::setSimulation);
    connect(&menu, &ColorMenu::scaleChosen, this, &frmMain::makeScale);
    Services::instance().popupMenu(menu, globalPos);
}

ColorVision::Deficiency frmMain::simulation() const
{
    return lblA->simulation();
}

// The swatches, the badges and the preview strip show the colors as seen; the caption says so.
void frmMain::setSimulation(ColorVision::Deficiency deficiency)
{
    if (m_title.isEmpty())
        m_title = windowTitle();
    lblA->setSimulation(deficiency);
    showPreviewColor();
    setWindowTitle(deficiency == ColorVision::Deficiency::None
                       ? m_title
                       : m_title + QStringLiteral(" (simulating ") + ColorVision::name(deficiency).toLower() + u')');
}

void frmMain::showPreviewColor()
{
    setBackColor(fraShow, toColorValue(QColor::fromRgb(ColorVision::simulate(m_preview, lblA->simulation()))));
}

void frmMain::copySwatch(int index)
{
    Services::instance().setClipboardText(ColorFormats::formatted(m_table.rgb(index), m_settings.clipFormat()));
}

// A swatch carries its color, and its code as Clip would copy it.
void frmMain::dragSwatch(int index)
{
    auto *data = new QMimeData;
    data->setColorData(QColor(m_table.rgb(index)));
    data->setText(ColorFormats::formatted(m_table.rgb(index), m_settings.clipFormat()));
    // On the heap: a program it is dropped on reads the data after the drop.
    auto *drag = new QDrag(lblA);
    drag->setMimeData(data);
    Services::instance().execDrag(drag);
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty() || droppedCode(event->mimeData()))
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        importDropped(files);
        return;
    }
    const std::optional<QString> code = droppedCode(event->mimeData());
    if (!code)
        return;
    event->acceptProposedAction();
    txtA->setText(*code);
    TryColor();
}

// Palette files dropped on the window come into the editor, one after another, as a new text.
void frmMain::importDropped(const QStringList &files)
{
    frmEdit edit(QString(), this);
    edit.Form_Load();
    bool any = false;
    for (const QString &file : files)
        any = edit.importFile(file) || any;
    if (any)
        editNewText(edit);
}

// The editor on a new text the program made: whatever it saves shows as any edit does.
void frmMain::editNewText(frmEdit &edit)
{
    nFileIndex = lstF->ListIndex();
    runModal(edit);
    // In Auto mode the list of files is read again when the user goes back to it.
    if (m_mode == Mode::Files) {
        sFile = edit.file();
        GetFileList();
    }
    followLater();
}

// A scale of the previewed color comes into the editor as a new text, named after the nearest
// CSS name.
void frmMain::makeScale(bool twelve)
{
    const QList<ColorScales::Step> steps = twelve ? ColorScales::twelveSteps(m_preview) : ColorScales::elevenSteps(m_preview);
    frmEdit edit(QString(), this);
    edit.Form_Load();
    edit.insertLines(ColorScales::scaleText(m_preview, steps, ColorFormats::nearestCssName(m_preview)));
    editNewText(edit);
}

void frmMain::cmdHelp_Click()
{
    m_help->Help();
}

void frmMain::cmdSet_Click()
{
    QString sMixCode;
    {
        frmMix mix(txtA->text(), this);
        runModal(mix);
        sMixCode = mix.code();
    }
    txtA->setText(sMixCode);
    TryColor();
    followLater();
}

void frmMain::lblA_Click(int Index)
{
    txtA->setText(m_table.sCode(Index));
    TryColor();
    txtA->setFocus();
}

void frmMain::hsbA_Change()
{
    nCols = hsbA->value();
    lblCol->setText(QStringLiteral("Columns:") + Conv::numberToText(nCols));
    ReDo();
}

void frmMain::hsbA_Scroll(int value)
{
    lblCol->setText(QStringLiteral("Columns:") + Conv::numberToText(value));
}

void frmMain::LabelsUnload()
{
    m_table.clear();
    lblA->unloadSwatches();
    showCounter(QStringLiteral("Colors: 0"));
}

void frmMain::LabelsLoad()
{
    lblA->loadSwatches();
    m_foldedDescriptions.clear();
    applyView();
}

void frmMain::ReDo()
{
    if (m_table.nColors() == 0)
        return;
    const int bottom = height() - filterBarHeight();
    lblA->arrange(nCols, Twips::fromPixels(width()), Twips::fromPixels(bottom), chkCode->isChecked(),
                  chkDescr->isChecked(), m_settings.keepSwatchesReadable() ? lblA->readableHeight() : 0);
}

void frmMain::GetFileList()
{
    filA.Refresh();
    lstF->Clear();
    for (const QString &name : std::as_const(filA.List))
        addFileName(name.chopped(sExt.size()));
    if (!sFile.isEmpty()) {
        for (int i = 0; i < lstF->count(); ++i) {
            if (Conv::compareTexts(fileName(i), sFile) == 0) {
                lstF->setListIndex(i);
                return;
            }
        }
    }
    if (lstF->count() == 0) {
        LabelsUnload();
        return;
    }
    if (nFileIndex >= lstF->count())
        nFileIndex = lstF->count() - 1;
    lstF->setListIndex(nFileIndex);
}

// A list's name is shown as the user reads it; the item keeps the name that reaches its file.
void frmMain::addFileName(const QString &name)
{
    auto *item = new QListWidgetItem(FileNames::shown(name));
    item->setData(Qt::UserRole, name);
    lstF->addItem(item);
}

QString frmMain::fileName(int row) const
{
    const QListWidgetItem *item = lstF->item(row);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmMain::lstF_Click()
{
    sFile = fileName(lstF->ListIndex());
    // A key held down through the lists: the list is read once the keys queued behind this one
    // have moved the selection, so that they cost one read rather than one each.
    if (lstF->clickedByKey()) {
        if (!m_readPending) {
            m_readPending = true;
            QTimer::singleShot(0, this, [this] {
                m_readPending = false;
                if (m_mode == Mode::Files && !sFile.isEmpty())
                    GetFileAndReDo();
            });
        }
        return;
    }
    GetFileAndReDo();
}

// A list of this many bytes (some 30 000 colors) takes a moment to read.
constexpr qint64 waitShownFrom = qint64(1) << 20;

void frmMain::GetFileAndReDo()
{
    const QString path = sFile + sExt;
    m_watch.watchFile(path);
    m_shownStamp = FileServices::instance().stamp(path);
    const ColorListFile file = ColorListFile::read(path);
    if (!file.opened()) {
        // A file that stays listed would be selected and fail again: within one chain of events
        // its message shows once and the chain stops there. A list that fails again each time
        // another program changes it says so the first time only.
        if (m_failedOpens.contains(path))
            return;
        const bool told = m_following && m_toldFailures.contains(path);
        m_toldFailures.insert(path);
        m_failedOpens.insert(path);
        if (!told)
            showMessage(failureMessage(file.error(), quotedPath(path)), Services::Warning);
        ++m_openDepth;
        GetFileList();
        if (--m_openDepth == 0) {
            m_failedOpens.clear();
            selectShownList();
        }
        return;
    }
    m_toldFailures.remove(path);
    // Another list starts as in its file; the same list read again keeps its order.
    if (sFile != m_shownList || m_mode != Mode::Files)
        m_viewOptions = {};
    m_shownList = sFile;
    showCounter(QStringLiteral("Wait..."));
    // Painted at once only where the read takes a while one sees: a repaint paints whatever else
    // of the window waits to be painted too, the grid of the list before among it, and keys held
    // down through small lists would pay that for every list.
    if (m_shownStamp.size >= waitShownFrom)
        lblNN->repaint();
    LabelsUnload();
    const ColorListRead list = file.parseInto(m_table, hsbA->minimum(), hsbA->maximum());
    if (list.columns)
        nCols = *list.columns;

    LabelsLoad();
    if (nCols != hsbA->value())
        hsbA->setValue(nCols);
    else
        ReDo();
    // The counter stops at what can be shown; the first reading of such a list says what is left out.
    if (list.colors > m_table.nColors() && !m_toldCut.contains(path)) {
        m_toldCut.insert(path);
        showMessage(quotedPath(sFile) + QStringLiteral(" has ") + Conv::numberToText(list.colors)
                        + QStringLiteral(" colors: only the first ") + Conv::numberToText(m_table.nColors())
                        + QStringLiteral(" can be shown."),
                    Services::Information);
    }
}

// After a list failed to open, the file list selects the list whose colors are shown (none
// where that list is gone), without reading it again.
void frmMain::selectShownList()
{
    int row = -1;
    for (int i = 0; i < lstF->count() && !m_shownList.isEmpty(); ++i) {
        if (fileName(i) == m_shownList)
            row = i;
    }
    const QSignalBlocker blocker(lstF);
    lstF->setListIndex(row);
    sFile = row < 0 ? sFile : m_shownList;
}

void frmMain::Generate()
{
    showCounter(QStringLiteral("Wait..."));
    lblNN->repaint();
    LabelsUnload();
    generatePalette(nStep, m_table);
    m_viewOptions = {};
    LabelsLoad();
    ReDo();
}

void frmMain::lstG_Click()
{
    nStep = Conv::realToInt32(Conv::leadingNumber(lstG->Text()).value_or(0)).value_or(0);
    Generate();
}

// The two mode labels show the mode: its name and color, and what the label beside it does there.
void frmMain::showMode()
{
    const bool files = m_mode == Mode::Files;
    lblFG->setCaption(files ? QStringLiteral("File") : QStringLiteral("Auto"));
    setBackColor(lblFG, files ? fileModeBack : autoModeBack);
    lblFGEdit->setCaption(files ? QStringLiteral("Edit") : QStringLiteral("More"));
    setBackColor(lblFGEdit, files ? editBack : moreBack);
}

void frmMain::lblFG_Click()
{
    if (m_mode == Mode::Files) {
        m_mode = Mode::Palettes;
        showMode();
        lstF->hide();
        lstG->show();
        // After More no step is highlighted; the one chosen before it comes back.
        const int row = lstG->ListIndex() >= 0 ? lstG->ListIndex() : m_stepRow;
        if (row < 0)
            lstG->setListIndex(0);
        else if (row == lstG->ListIndex())
            lstG_Click();
        else
            lstG->setListIndex(row);
        return;
    }
    m_mode = Mode::Files;
    showMode();
    lstG->hide();
    GetFileList();
    lstF->show();
}

void frmMain::lblFGEdit_Click()
{
    if (m_mode == Mode::Files) {
        FileEdit();
        return;
    }
    const QString answer = Services::instance().inputBox(QStringLiteral("Enter Step"), Conv::numberToText(nStep));
    if (answer.isEmpty())
        return;
    const std::optional<double> number = Conv::leadingNumber(answer);
    const std::optional<qint32> n = number ? Conv::realToInt32(*number) : std::nullopt;
    if (!n || *n < 16 || *n > 255) {
        Services::instance().msgBox(QStringLiteral("This must be a number between 16 and 255"), Services::Warning);
        return;
    }
    nStep = *n;
    // The list shows no step as chosen while a typed one is shown.
    if (lstG->ListIndex() >= 0)
        m_stepRow = lstG->ListIndex();
    lstG->setListIndex(-1);
    Generate();
}

void frmMain::FileEdit()
{
    nFileIndex = lstF->ListIndex();
    {
        frmEdit edit(sFile, this);
        edit.Form_Load();
        runModal(edit);
        sFile = edit.file();
    }
    GetFileList();
    followLater();
}

void frmMain::runModal(QDialog &dialog)
{
    ++m_modalsOpen;
    Services::instance().execModal(dialog);
    --m_modalsOpen;
}

// A message about the lists: while it is open the folder is not followed (its own event loop
// would read the list again and stack message on message), and what happened meanwhile is
// read once it closes.
void frmMain::showMessage(const QString &text, int style)
{
    ++m_modalsOpen;
    Services::instance().msgBox(text, style);
    --m_modalsOpen;
    QTimer::singleShot(0, this, &frmMain::followLater);
}

void frmMain::followLater()
{
    if (m_followPending && m_modalsOpen == 0)
        followFolder(true);
}

void frmMain::followFolder(bool entries)
{
    if (m_modalsOpen > 0) {
        m_followPending = true;
        m_followEntries = m_followEntries || entries;
        return;
    }
    entries = entries || m_followEntries;
    m_followPending = false;
    m_followEntries = false;
    // In Auto mode the list of files is read again when the user goes back to it.
    if (m_mode != Mode::Files)
        return;
    m_following = true;
    // The folder is listed again only where its entries changed, or the shown list is gone:
    // a change inside the shown list needs no reading of 10 000 names.
    const FileStamp shown = sFile.isEmpty() ? FileStamp() : FileServices::instance().stamp(sFile + sExt);
    if ((entries || !shown.exists) && colorListNames(QString(), sExt) != filA.List)
        GetFileList();
    else if (!sFile.isEmpty() && shown != m_shownStamp)
        GetFileAndReDo();
    m_following = false;
}
