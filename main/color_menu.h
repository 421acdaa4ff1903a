#pragma once

#include "color_formats.h"
#include "color_vision.h"
#include "settings.h"
#include "swatch_view.h"

#include <QList>
class Services;

#include <QActionGroup>
#include <QMenu>
#include <QRgb>

#include <memory>
#include <optional>

// The context menu of a color: its code in each format and under each of its CSS names to copy,
// what Clip copies, and whether the swatches show their contrast with the preview. While they
// do, the nearest colors that pass AA and AAA against each color it is given (copied in the
// Clip format, or previewed); the preview strip's menu also chooses a color-vision simulation.
class ColorMenu : public QMenu
{
    Q_OBJECT

public:
    // A color the nearest passing colors are measured against, and what its items call it
    // ("Nearest AA", "Nearest AA on white" ...).
    struct Against
    {
        enum Where { ThePreview, OnWhite, OnBlack };
        QRgb color;
        Where where;
    };

    ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, QWidget *parent = nullptr);
    // Given the simulation shown, the menu is the preview strip's: it has Make a scale and Simulate.
    ColorMenu(QRgb color, ColorFormats::Format clipFormat, bool contrastShown, const QList<Against> &against,
              std::optional<ColorVision::Deficiency> simulation, QWidget *parent = nullptr);

    // A swatch's menu: its nearest passing colors are measured against the preview, and the
    // grid's own items end it.
    static std::unique_ptr<ColorMenu> forSwatch(QRgb color, QRgb preview, ColorFormats::Format clipFormat, bool contrastShown,
                                                const SwatchView::Options &view, bool keepReadable, QWidget *parent);
    // The preview strip's: its nearest passing colors on white and on black, Make a scale and
    // Simulate.
    static std::unique_ptr<ColorMenu> forPreview(QRgb color, ColorFormats::Format clipFormat, bool contrastShown,
                                                 ColorVision::Deficiency simulation, QWidget *parent);

    // The grid's own items, at the end: "Filter..." and "View" (the order and the repeats).
    void addViewItems(SwatchView::Order order, bool repeatsHidden, bool keepReadable);
    // "Copy as written", first, for a color that has a written value.
    void addCopyAsWritten(const QString &written);
    // The preview strip's picking items, first: "Pick from Screen" (Ctrl+Shift+P), "Recent" (each
    // color a swatch and its code) and "Clear Recent", and "Add to List" where the list shown can
    // take it.
    void addPickItems(const QList<QRgb> &recent, bool canAddToList);
    // "Language", at the end of the preview strip's: System and each language by its own name, the
    // one chosen checked.
    void addLanguages(const QString &chosen);

    // The items the settings give, the color's description naming it in a copy format, and the
    // choices that are settings kept in them: "Copy as" with the user's copy formats, Clip's format
    // or copy format, preferring the value as written, clearing the recent colors, the language
    // (said to take effect at the next start), and the copy formats Edit Copy Formats... makes.
    // What the menu copies goes onto the clipboard.
    void keepChoicesIn(Settings &settings, Services &services, const QString &description);

signals:
    void copyChosen(const QString &text);
    void clipFormatChosen(ColorFormats::Format format);
    void contrastToggled(bool shown);
    void previewChosen(QRgb color);
    void simulationChosen(ColorVision::Deficiency deficiency);
    void filterChosen();
    void orderChosen(SwatchView::Order order);
    void repeatsHiddenToggled(bool hidden);
    void keepReadableToggled(bool keep);
    void preferWrittenToggled(bool prefer);
    void clipCopyFormatChosen(const QString &name);
    void pickChosen();
    void clearRecentChosen();
    void addToListChosen();
    void languageChosen(const QString &code);
    void editCopyFormatsChosen();
    // Make a scale: false for 11 steps (50 ... 950), true for 12 (1 ... 12).
    void scaleChosen(bool twelve);

private:
    // "Prefer the value as written", at the end of "Clip copies as".
    void addPreferWritten(bool prefer);
    // "Copy as", after "More formats": the color as code (SCSS, Flutter, Android) and by each of
    // the user's copy formats, its description giving the names, then "Edit Copy Formats...";
    // the user's formats also in "Clip copies as", the one Clip copies by checked.
    void addCopyFormats(const QString &description, const QList<CopyFormat> &own, const QString &clipCopyFormat);
    void addNearest(QRgb color, ColorFormats::Format clipFormat, const Against &against);

    QRgb m_color;
    QMenu *m_clipFormats = nullptr;
    QActionGroup *m_clipGroup = nullptr;
    QAction *m_afterMoreFormats = nullptr;
};
