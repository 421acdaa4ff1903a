/*
 * Builds a color's context menu and turns its choices into signals; nothing is copied or stored
 * until a caller connects them, which keepChoicesIn does for the clipboard and the settings. The
 * constructor lays out the copy items, the Clip formats and the contrast items, and keeps a
 * separator, a submenu and an action group as places for later additions. The add methods then
 * append at the end, or insert at the front or at those places, so the order of calls can decide
 * the order of items. Handlers capture their values by copy, since they run long after the call
 * that made them.
 */
#include "color_menu.h"

#include "color_code.h"
#include "contrast.h"
#include "copy_formats_dialog.h"
#include "copy_templates.h"
#include "services.h"
#include "languages.h"

#include <iterator>

#include <QActionGroup>
#include <QIcon>
#include <QPixmap>

namespace {

// A checkable item, one of a group of choices where a group is given.
QAction *addCheckable(QMenu *menu, const QString &text, bool checked, QActionGroup *group = nullptr)
{
    QAction *item = menu->addAction(text);
    // A caller can connect only after the state is set, so building the menu reports no toggle.
    item->setCheckable(true);
    item->setChecked(checked);
    if (group)
        group->addAction(item);
    return item;
}

} // namespace

// With nothing to measure against, no nearest items appear even when contrastShown is true, and
// without a simulation Make a scale and Simulate are left out.
ColorMenu::ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, QWidget *parent)
    : ColorMenu(color, clipFormat, contrastShown, {}, std::nullopt, parent)
{
}

std::unique_ptr<ColorMenu> ColorMenu::forSwatch(QRgb color, QRgb preview, ColorFormats::Format clipFormat, bool contrastShown,
                                                const SwatchView::Options &view, bool keepReadable, QWidget *parent)
{
    auto menu = std::make_unique<ColorMenu>(color, clipFormat, contrastShown, QList<Against>{{preview, Against::ThePreview}}, std::nullopt, parent);
    menu->addViewItems(view.order, view.hideRepeats, keepReadable);
    return menu;
}

std::unique_ptr<ColorMenu> ColorMenu::forPreview(QRgb color, ColorFormats::Format clipFormat, bool contrastShown,
                                                 ColorVision::Deficiency simulation, QWidget *parent)
{
    const QList<Against> against = {{qRgb(255, 255, 255), Against::OnWhite}, {qRgb(0, 0, 0), Against::OnBlack}};
    // The constructor tests only whether a simulation is given, so both submenus are built
    // whatever its value.
    return std::make_unique<ColorMenu>(color, clipFormat, contrastShown, against, simulation, parent);
}

ColorMenu::ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, const QList<Against> &against,
                     std::optional<ColorVision::Deficiency> simulation, QWidget *parent)
    : QMenu(parent)
    , m_color(color)
{
    // Items in a submenu report through this menu too, so a caller connects to one object wherever
    // the item sits.
    const auto addCopy = [this](QMenu *menu, const QString &text) {
        //: A menu item that copies a color's code: "Copy #c0ffc0".
        connect(menu->addAction(tr("Copy %1").arg(text)), &QAction::triggered, this, [this, text] { emit copyChosen(text); });
    };
    for (const ColorFormats::Format format : ColorFormats::basicFormats)
        addCopy(this, ColorFormats::formatted(color, format));
    for (const QString &name : ColorFormats::cssNames(color))
        addCopy(this, name);
    QMenu *more = addMenu(tr("More formats"));
    for (const ColorFormats::Format format : ColorFormats::moreFormats)
        addCopy(more, ColorFormats::formatted(color, format));
    // addCopyFormats inserts "Copy as" before this separator, which puts it right after "More
    // formats".
    m_afterMoreFormats = addSeparator();

    QMenu *formats = m_clipFormats = addMenu(tr("Clip copies as"));
    auto *group = m_clipGroup = new QActionGroup(formats);
    for (const ColorFormats::Format format : ColorFormats::allFormats) {
        // addCopyFormats counts this one separator to find where the formats end; a second one
        // would shift the place of the user's formats.
        if (format == ColorFormats::moreFormats[0])
            formats->addSeparator();
        QAction *item = addCheckable(formats, ColorFormats::example(format), format == clipFormat, group);
        // triggered comes only from the item chosen; toggled would also come from the one the
        // group unchecks.
        connect(item, &QAction::triggered, this, [this, format] { emit clipFormatChosen(format); });
    }
    addSeparator();

    QAction *contrast = addCheckable(this, tr("Contrast with the preview"), contrastShown);
    connect(contrast, &QAction::toggled, this, &ColorMenu::contrastToggled);

    // Decided once, as the menu is built: toggling the item above neither adds nor removes these.
    if (contrastShown && !against.isEmpty()) {
        addSeparator();
        for (const Against &other : against)
            addNearest(color, clipFormat, other);
    }

    if (simulation) {
        addSeparator();
        QMenu *scale = addMenu(tr("Make a scale"));
        connect(scale->addAction(tr("11 steps, 50 to 950")), &QAction::triggered, this, [this] { emit scaleChosen(false); });
        connect(scale->addAction(tr("12 steps, 1 to 12")), &QAction::triggered, this, [this] { emit scaleChosen(true); });
        QMenu *simulate = addMenu(tr("Simulate"));
        auto *deficiencies = new QActionGroup(simulate);
        for (const ColorVision::Deficiency deficiency : ColorVision::allDeficiencies) {
            QAction *item = addCheckable(simulate, ColorVision::name(deficiency), deficiency == *simulation, deficiencies);
            connect(item, &QAction::triggered, this, [this, deficiency] { emit simulationChosen(deficiency); });
        }
    }
}

// "Nearest AA: #1f5fa8 (4.6)" and "Nearest AAA: ..." (the ratio rounded down, as the badges
// show it), "passes" where the color passes already, "none" where no color of its hue does;
// then "Preview nearest AA".
void ColorMenu::addCopyAsWritten(const QString &written)
{
    auto *copy = new QAction(tr("Copy as written"), this);
    copy->setToolTip(written);
    // value(0) is null in an empty menu, and insertAction then appends. addPickItems inserts at
    // the front as well, so whichever of the two is called later comes first.
    insertAction(actions().value(0), copy);
    connect(copy, &QAction::triggered, this, [this, written] { emit copyChosen(written); });
}

void ColorMenu::addPreferWritten(bool prefer)
{
    m_clipFormats->addSeparator();
    // Left out of m_clipGroup, so that switching it leaves the checked format alone.
    QAction *item = addCheckable(m_clipFormats, tr("Prefer the value as written"), prefer);
    connect(item, &QAction::toggled, this, &ColorMenu::preferWrittenToggled);
}

void ColorMenu::addPickItems(const QList<QRgb> &recent, bool canAddToList)
{
    // Everything below is inserted before this same action, so the items keep the order of the
    // inserts. Asking for the first action again after each insert would reverse them.
    QAction *first = actions().value(0);
    QAction *pick = new QAction(tr("Pick from Screen"), this);
    pick->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(pick, &QAction::triggered, this, &ColorMenu::pickChosen);
    // insertMenu does not take ownership; the parent given here deletes the submenu along with
    // this menu.
    auto *recentMenu = new QMenu(tr("Recent"), this);
    for (const QRgb color : recent) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor::fromRgb(color));
        QAction *item = recentMenu->addAction(QIcon(swatch), ColorCode::fromRgb(color));
        connect(item, &QAction::triggered, this, [this, color] { emit previewChosen(color); });
    }
    recentMenu->setEnabled(!recent.isEmpty());
    QAction *clear = new QAction(tr("Clear Recent"), this);
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, &ColorMenu::clearRecentChosen);
    insertAction(first, pick);
    insertMenu(first, recentMenu);
    insertAction(first, clear);
    if (canAddToList) {
        QAction *add = new QAction(tr("Add to List"), this);
        connect(add, &QAction::triggered, this, &ColorMenu::addToListChosen);
        insertAction(first, add);
    }
    insertSeparator(first);
}

// The lambdas hold settings and services by reference, so both must outlive the menu and, for the
// two queued connections, its window. The menu needs a parent here: those two use it as their
// context, and connect makes no connection with a null one.
void ColorMenu::keepChoicesIn(Settings &settings, Services &services, const QString &description)
{
    addCopyFormats(description, settings.copyFormats(), settings.clipCopyFormat());
    addPreferWritten(settings.preferWritten());
    connect(this, &ColorMenu::copyChosen, this, [&services](const QString &text) { services.setClipboardText(text); });
    connect(this, &ColorMenu::clipFormatChosen, this, [&settings](ColorFormats::Format format) { settings.setClipFormat(format); });
    connect(this, &ColorMenu::clipCopyFormatChosen, this, [&settings](const QString &name) { settings.setClipCopyFormat(name); });
    connect(this, &ColorMenu::preferWrittenToggled, this, [&settings](bool prefer) { settings.setPreferWritten(prefer); });
    connect(this, &ColorMenu::clearRecentChosen, this, [&settings] { settings.clearRecentColors(); });
    // The message and the dialog once the menu has closed (and is gone), over the window the menu
    // belongs to.
    QWidget *window = parentWidget();
    // The context is the window, not this, because a queued call waiting for a deleted menu would
    // be dropped. For the same reason the lambda captures nothing of the menu.
    connect(this, &ColorMenu::languageChosen, window, [&settings, &services](const QString &code) {
        // The checked item still triggers when chosen again; without this the message would
        // announce a change where there is none.
        if (code == settings.language())
            return;
        settings.setLanguage(code);
        services.message(tr("The language changes at the next start."), Services::Information);
    }, Qt::QueuedConnection);
    connect(this, &ColorMenu::editCopyFormatsChosen, window, [&settings, &services, window] {
        // The dialog starts from the formats stored at the moment it opens, and only OK writes its
        // rows back.
        CopyFormatsDialog dialog(settings.copyFormats(), services, window);
        if (services.execModal(dialog) == QDialog::Accepted)
            settings.setCopyFormats(dialog.formats());
    }, Qt::QueuedConnection);
}

void ColorMenu::addLanguages(const QString &chosen)
{
    addSeparator();
    QMenu *languages = addMenu(tr("Language"));
    auto *group = new QActionGroup(languages);
    for (const Languages::Choice &choice : Languages::choices) {
        const QString code = QString::fromUtf8(choice.code);
        //: The choice of the system's own language in the Language menu.
        const QString name = code.isEmpty() ? tr("System") : QString::fromUtf8(choice.name);
        QAction *item = addCheckable(languages, name, code == chosen, group);
        connect(item, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    }
}

void ColorMenu::addCopyFormats(const QString &description, const QList<CopyFormat> &own, const QString &clipCopyFormat)
{
    auto *copyAs = new QMenu(tr("Copy as"), this);
    insertMenu(m_afterMoreFormats, copyAs);
    // Name and text go into one arg() call, so a "%1" or "%2" inside a user's format stays as it
    // is; chained calls could replace it.
    const auto addForm = [&](const CopyFormat &form) {
        const QString text = CopyTemplates::filled(form.pattern, m_color, description);
        //: A copy format's name, then the text it copies: "SCSS variable: $brand: #c0ffc0;".
        QAction *item = copyAs->addAction(tr("%1: %2").arg(form.name, text));
        connect(item, &QAction::triggered, this, [this, text] { emit copyChosen(text); });
    };
    for (const CopyFormat &form : CopyTemplates::codeForms())
        addForm(form);
    if (!own.isEmpty())
        copyAs->addSeparator();
    for (const CopyFormat &form : own)
        addForm(form);
    copyAs->addSeparator();
    connect(copyAs->addAction(tr("Edit Copy Formats...")), &QAction::triggered, this, &ColorMenu::editCopyFormatsChosen);

    if (own.isEmpty())
        return;
    // Clip copies by one of them instead of the format checked above them (one group: checking
    // one unchecks that).
    QAction *firstAfter = m_clipFormats->actions().value(qsizetype(std::size(ColorFormats::allFormats)) + 1); // past the formats and their separator
    // With 8 formats, they and their separator would be actions 0 to 8, and value(9) the first one
    // after. It is null when nothing follows yet, and the inserts then append. If addPreferWritten
    // has run already, it is that method's separator, so the user's formats land above it either
    // way.
    m_clipFormats->insertSeparator(firstAfter);
    for (const CopyFormat &form : own) {
        auto *item = new QAction(form.name, m_clipFormats);
        item->setCheckable(true);
        // It joins the group before it is checked, so that checking it unchecks the format the
        // constructor checked. Where no name equals clipCopyFormat, that format stays checked.
        m_clipGroup->addAction(item);
        item->setChecked(form.name == clipCopyFormat);
        m_clipFormats->insertAction(firstAfter, item);
        connect(item, &QAction::triggered, this, [this, name = form.name] { emit clipCopyFormatChosen(name); });
    }
}

namespace {

// "Nearest AA: 1f5fa8 (4.6)", "Nearest AAA on white: passes" …: each a whole text, so that a
// translator can order its parts.
QString nearestText(ColorMenu::Against::Where where, const QString &level, const QString &what)
{
    // The preview's case takes the plain text after the switch. There is no default, so a compiler
    // can warn when Where gains a value.
    switch (where) {
    case ColorMenu::Against::OnWhite:
        //: %1 is AA or AAA; %2 a color code and its ratio, "passes" or "none".
        return ColorMenu::tr("Nearest %1 on white: %2").arg(level, what);
    case ColorMenu::Against::OnBlack:
        return ColorMenu::tr("Nearest %1 on black: %2").arg(level, what);
    case ColorMenu::Against::ThePreview:
        break;
    }
    return ColorMenu::tr("Nearest %1: %2").arg(level, what);
}

QString previewNearestText(ColorMenu::Against::Where where)
{
    switch (where) {
    case ColorMenu::Against::OnWhite:
        return ColorMenu::tr("Preview nearest AA on white");
    case ColorMenu::Against::OnBlack:
        return ColorMenu::tr("Preview nearest AA on black");
    case ColorMenu::Against::ThePreview:
        break;
    }
    return ColorMenu::tr("Preview nearest AA");
}

} // namespace

// Adds three items for one color to measure against: the nearest at AA, the nearest at AAA, and a
// preview of the AA one. The preview strip's menu gets six this way, those on white before those
// on black.
void ColorMenu::addNearest(QRgb color, ColorFormats::Format clipFormat, const Against &against)
{
    const std::optional<QRgb> aa = Contrast::nearestPassing(color, against.color, Contrast::aaRatio);
    const std::optional<QRgb> aaa = Contrast::nearestPassing(color, against.color, Contrast::aaaRatio);
    for (const auto &[level, nearest] : {std::pair(QStringLiteral("AA"), aa), std::pair(QStringLiteral("AAA"), aaa)}) {
        // An empty result means that no color passes, and the color itself that it passes already.
        // Neither gives anything new to copy, so the item is disabled and only informs.
        if (!nearest || *nearest == color) {
            //: What the nearest passing color item says of a color that passes already, or of one no color of its hue can pass.
            addAction(nearestText(against.where, level, nearest ? tr("passes") : tr("none")))->setEnabled(false);
            continue;
        }
        const QString code = ColorFormats::formatted(*nearest, clipFormat);
        //: A color code and its contrast ratio: "1f5fa8 (4.6)".
        const QString found = tr("%1 (%2)").arg(code, Contrast::ratioText(Contrast::ratio(*nearest, against.color)));
        QAction *item = addAction(nearestText(against.where, level, found));
        connect(item, &QAction::triggered, this, [this, code] { emit copyChosen(code); });
    }
    QAction *preview = addAction(previewNearestText(against.where));
    // Disabled in both the "none" and the "passes" case. The handler is connected only where aa
    // holds a color, since dereferencing an empty optional is undefined.
    preview->setEnabled(aa && *aa != color);
    if (aa)
        connect(preview, &QAction::triggered, this, [this, nearest = *aa] { emit previewChosen(nearest); });
}

void ColorMenu::addViewItems(SwatchView::Order order, bool repeatsHidden, bool keepReadable)
{
    addSeparator();
    connect(addAction(tr("Filter...")), &QAction::triggered, this, &ColorMenu::filterChosen);
    QMenu *view = addMenu(tr("View"));
    auto *orders = new QActionGroup(view);
    const std::pair<SwatchView::Order, QString> choices[] = {
        {SwatchView::Order::AsInFile, tr("As in the file")},
        {SwatchView::Order::ByHue, tr("By hue")},
        {SwatchView::Order::ByLightness, tr("By lightness")},
        {SwatchView::Order::ByChroma, tr("By chroma")},
    };
    for (const auto &[choice, text] : choices) {
        QAction *item = addCheckable(view, text, choice == order, orders);
        connect(item, &QAction::triggered, this, [this, choice] { emit orderChosen(choice); });
    }
    view->addSeparator();
    // Outside the orders group, this item and "Keep swatches readable" switch independently and
    // report their new state through toggled.
    QAction *repeats = addCheckable(view, tr("Hide repeated colors"), repeatsHidden);
    connect(repeats, &QAction::toggled, this, &ColorMenu::repeatsHiddenToggled);
    view->addSeparator();
    QAction *readable = addCheckable(view, tr("Keep swatches readable"), keepReadable);
    connect(readable, &QAction::toggled, this, &ColorMenu::keepReadableToggled);
}
