/*
 * Drives a MixerDialog through its own child widgets with simulated clicks, keys and drags, then
 * checks the readouts, the scroll bars, the color field, the face and the code handed back on
 * closing. Widgets are found by object name, so the names the dialog gives its children are part
 * of what is tested. The color dialog is replaced by a scripted Services whose queued answers
 * decide what the user "chose". Slots ending in _data fill rows of named columns that the slot of
 * the same name fetches again. Tests that depend on real geometry, focus or screen pixels show the
 * window and wait for it; the others work on the hidden dialog.
 */
#include "click_label.h"
#include "color_code.h"
#include "scripted_services.h"
#include "placement.h"
#include "circle_shape.h"
#include "mixer_dialog.h"
#include "line_shape.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A mixer opened on a text, as the Set button opens it; its color dialog is scripted.
std::unique_ptr<MixerDialog> openMixer(const QString &entry, Services &services)
{
    // The dialog goes on using this Services after construction: colorDialog() reads the prompts
    // of its own object after a later click. The object must therefore outlive the returned
    // dialog.
    return std::make_unique<MixerDialog>(entry, services);
}

// For tests that don't press the Set Color button, so no answer needs to be queued.
std::unique_ptr<MixerDialog> openMixer(const QString &entry)
{
    // Static because the returned dialog still refers to it; a plain local would be gone as soon
    // as this function returned. The tests using this overload share the one object.
    static ScriptedServices unanswered;
    return openMixer(entry, unanswered);
}

// Builds the object name of a per-component child, such as "componentBar1" for green. Component 0
// is red, 1 green and 2 blue throughout.
QString numbered(const char *name, int component)
{
    return QString::fromLatin1(name) + QString::number(component);
}

// Matches both the widget's type and its name, at any depth below the dialog. findChild gives null
// when either differs, and the callers use the result unchecked, so a renamed child or changed
// class must be followed here.
template <typename T>
T *control(const MixerDialog &mix, const QString &name)
{
    return mix.findChild<T *>(name);
}

// The accessors below take the component index 0 to 2 and return widgets that can be clicked or
// set, although the dialog itself comes in as const.
ClickLabel *decimalReadout(const MixerDialog &mix, int i) { return control<ClickLabel>(mix, numbered(MixerDialog::decimalReadoutName, i)); }
ClickLabel *hexReadout(const MixerDialog &mix, int i) { return control<ClickLabel>(mix, numbered(MixerDialog::hexReadoutName, i)); }
QScrollBar *componentBar(const MixerDialog &mix, int i) { return control<QScrollBar>(mix, numbered(MixerDialog::componentBarName, i)); }
QLabel *colorField(const MixerDialog &mix) { return control<QLabel>(mix, QString::fromLatin1(MixerDialog::colorFieldName)); }
// This is the eye that is a child widget. The other eye and the mouth are painted by the window
// itself, so face() has to look for them in the pixels of a grabbed image.
CircleShape *eye(const MixerDialog &mix) { return control<CircleShape>(mix, QString::fromLatin1(MixerDialog::eyeName)); }
LineShape *nose(const MixerDialog &mix) { return control<LineShape>(mix, QString::fromLatin1(MixerDialog::noseName)); }
QPushButton *cmd(const MixerDialog &mix, const char *name) { return control<QPushButton>(mix, QLatin1String(name)); }

// rgb() gives the color with full alpha, so expected values need the leading ff, as in 0xffc0ffc0
// or the result of qRgb().
QRgb backColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window).rgb();
}

// The accessor is passed in, so one helper serves decimal and hex readouts. Joined without a
// separator, the hex captions "c0", "ff", "c0" give back the code c0ffc0.
QStringList captions(const MixerDialog &mix, ClickLabel *(*readout)(const MixerDialog &, int))
{
    return {readout(mix, 0)->caption(), readout(mix, 1)->caption(), readout(mix, 2)->caption()};
}

// Colored fully, or nearly so where an edge meets the background.
bool isColor(QRgb pixel, QRgb color)
{
    // The alpha part of color is dropped here, so callers may pass plain 0 for black. Against
    // ff0000 a pixel with red 196 still counts (59 off), one with red 195 does not.
    const QColor wanted = QColor::fromRgb(color);
    return std::abs(qRed(pixel) - wanted.red()) < 60 && std::abs(qGreen(pixel) - wanted.green()) < 60
        && std::abs(qBlue(pixel) - wanted.blue()) < 60;
}

// The first and last pixel of a color along a row (from x0 to before x1), or -1, -1.
std::pair<int, int> runInRow(const QImage &image, int y, int x0, int x1, QRgb color)
{
    // first stays at the first match while last moves on with every further one, so the pair spans
    // gaps: matches at 40 and 90 give {40, 90}. face() depends on this to measure both arms of the
    // mouth in one call.
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x) {
        if (isColor(image.pixel(x, y), color)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// The same search down a column, from y0 to before y1, again spanning gaps and giving -1, -1 when
// nothing matches.
std::pair<int, int> runInColumn(const QImage &image, int x, int y0, int y1, QRgb color)
{
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y) {
        if (isColor(image.pixel(x, y), color)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// The middle of one part of a scroll bar, in the bar's own coordinates as QTest's mouse functions
// want them. The parts move with the value, so ask after the value is set.
QPoint centreOf(const QScrollBar *bar, QStyle::SubControl part)
{
    // QScrollBar fills such an option itself, but in a protected method; it is rebuilt here from
    // the public getters so that the style computes the same rectangles as for the real bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // Position and value are given separately because they differ during a drag on a bar without
    // tracking.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// Records the color field's color each time it is set.
class ColorFieldWatch : public QObject
{
public:
    // Installed on the field at construction, so colors set earlier, such as those of the dialog's
    // start-up, are not in the list.
    explicit ColorFieldWatch(QLabel *field) { field->installEventFilter(this); }
    QList<QRgb> colors;

protected:
    // The event arrives after the new palette is in place, so backColor() already reads the new
    // color. The filter sits on a QWidget alone, which makes the cast valid.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            colors << backColor(static_cast<QWidget *>(watched));
        // Passes the event on, so the label still handles its own palette change.
        return false;
    }
};

} // namespace

// Every test opens a dialog of its own, so the order of the slots does not matter.
class TestMixerDialog : public QObject
{
    Q_OBJECT

private slots:
    // Checks what is fixed at construction, on a dialog that is not shown; size and position are
    // those the dialog gave itself, before a window manager could move it.
    void window()
    {
        const auto mix = openMixer(QStringLiteral("c0ffc0"));
        QCOMPARE(mix->windowTitle(), QStringLiteral("VantrelMix: Mix Your Own Colors"));
        QCOMPARE(mix->size(), QSize(527, 299));
        // Equal minimum and maximum sizes are what keeps the window from being resized.
        QCOMPARE(mix->minimumSize(), mix->maximumSize());
        QCOMPARE(mix->pos(), QPoint(67, 96));
        const Qt::WindowFlags flags = mix->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!mix->windowIcon().isNull());

        QCOMPARE(cmd(*mix, MixerDialog::colorDialogButtonName)->text(), QStringLiteral("Set Color"));
        QCOMPARE(cmd(*mix, MixerDialog::cancelButtonName)->text(), QStringLiteral("Cancel"));
        QCOMPARE(cmd(*mix, MixerDialog::exitButtonName)->text(), QStringLiteral("E&xit"));
        for (const char *name : {MixerDialog::colorDialogButtonName, MixerDialog::cancelButtonName, MixerDialog::exitButtonName}) {
            QVERIFY(cmd(*mix, name)->font().bold());
            // A size of 8.25 points is fractional, so it has to be read with pointSizeF();
            // pointSize() would round it.
            QCOMPARE(cmd(*mix, name)->font().pointSizeF(), 8.25);
        }
        for (int i = 0; i < 3; ++i) {
            for (ClickLabel *readout : {decimalReadout(*mix, i), hexReadout(*mix, i)}) {
                QVERIFY(readout->font().bold());
                QCOMPARE(readout->font().pointSizeF(), 24.0);
                QCOMPARE(readout->alignment(), Qt::AlignCenter);
                // Readouts react to clicks but take no focus, which keeps them out of the Tab
                // cycle that tabOrder() checks.
                QCOMPARE(readout->focusPolicy(), Qt::NoFocus);
            }
            const QScrollBar *bar = componentBar(*mix, i);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 255);
            QCOMPARE(bar->singleStep(), 1);
            // scrollBarMouse_data() counts on these steps: 1 for an arrow, 16 for the trough.
            QCOMPARE(bar->pageStep(), 16);
            // Without tracking the value changes on release, not during the drag;
            // dragChangesNothingUntilRelease() shows the effect.
            QVERIFY(!bar->hasTracking());
        }
        QCOMPARE(nose(*mix)->borderWidth(), 17);
        // The nose's ends are in twips, not pixels. At 15 twips to the pixel, as in face() where
        // 510 twips are 34 pixels, x 660 is pixel 44.
        QCOMPARE(QPointF(nose(*mix)->x1(), nose(*mix)->y1()), QPointF(660, 2880));
        QCOMPARE(QPointF(nose(*mix)->x2(), nose(*mix)->y2()), QPointF(660, 3300));
    }

    // Red, green and light cyan behind the red, green and blue readouts.
    void readoutColors()
    {
        // c0ffc0 equals none of the three backs below, so a readout wrongly colored by the mix
        // would be noticed.
        const auto mix = openMixer(QStringLiteral("c0ffc0"));
        const QRgb backs[] = {0xffff0000, 0xff00ff00, 0xff80ffff};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(backColor(decimalReadout(*mix, i)), backs[i]);
            QCOMPARE(backColor(hexReadout(*mix, i)), backs[i]);
        }
    }

    // Each row gives the text handed to the dialog and what it must show for it. Text that is not
    // accepted falls back to c0ffc0.
    void opening_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("decimals");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QRgb>("faceColor");

        const QStringList mint = {QStringLiteral("192"), QStringLiteral("255"), QStringLiteral("192")};
        QTest::newRow("c0ffc0") << "c0ffc0" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        // Tested exactly as handed over: neither lower-cased nor trimmed.
        QTest::newRow("upper case C0FFC0") << "C0FFC0" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        // This row tells more than the one before it: if the text were lower-cased it would open
        // as blue, while C0FFC0 would give the fallback color either way.
        QTest::newRow("upper case 0000FF") << "0000FF" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        QTest::newRow("empty") << "" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        QTest::newRow("too short") << "c0ffc" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        QTest::newRow("trailing blank") << "c0ffc0 " << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        // Trimming would turn this into a valid blue, so the fallback proves the text is taken as
        // it stands.
        QTest::newRow("leading blank") << " 0000ff" << mint << "c0ffc0" << QRgb(0xffc0ffc0) << QRgb(0xffc0ffc0);
        QTest::newRow("blue only") << QStringLiteral("0000ff") << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255")} << QStringLiteral("0000ff") << QRgb(0xff0000ff) << QRgb(0xff0000ff);
        // Nothing changes, so the face keeps its first colors.
        QTest::newRow("black") << QStringLiteral("000000") << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")} << QStringLiteral("000000") << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    }

    // Opens the same entry twice, once left by Exit and once by Cancel after a change; both must
    // hand back the start-up code.
    void opening()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, decimals);
        QFETCH(QString, code);
        QFETCH(QRgb, color);
        QFETCH(QRgb, faceColor);

        {
            const auto mix = openMixer(entry);
            QCOMPARE(captions(*mix, decimalReadout), decimals);
            // The joined captions must be the whole code, which also checks that small components
            // keep two digits: 0 shows as "00".
            QCOMPARE(captions(*mix, hexReadout).join(QString()), code);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(componentBar(*mix, i)->value(), decimals.at(i).toInt());
            QCOMPARE(backColor(colorField(*mix)), color);
            QCOMPARE(eye(*mix)->fillColor(), faceColor);
            QCOMPARE(eye(*mix)->borderColor(), faceColor);
            QCOMPARE(nose(*mix)->color(), faceColor);

            // The dialog is not shown here; QTest delivers the click straight to the button.
            QTest::mouseClick(cmd(*mix, MixerDialog::exitButtonName), Qt::LeftButton);
            QCOMPARE(mix->code(), code);
        }
        {
            // Cancel keeps what start-up left, not the mix since.
            const auto mix = openMixer(entry);
            // None of the rows opens with red at 255, so this click changes the mix in every row
            // and Cancel has something to discard.
            QTest::mouseClick(hexReadout(*mix, 0), Qt::LeftButton);
            QCOMPARE(hexReadout(*mix, 0)->caption(), QStringLiteral("ff"));
            QTest::mouseClick(cmd(*mix, MixerDialog::cancelButtonName), Qt::LeftButton);
            QCOMPARE(mix->code(), code);
        }
    }

    // Looks into the middle of an update: the slot runs while the hex readout changes, when the
    // decimal readout must already be new and the color field still old.
    void changeRunsReadoutsBeforeColor()
    {
        const auto mix = openMixer(QStringLiteral("000000"));
        QString decimalWhenHexChanged;
        // 1 can't come from backColor(), whose result has full alpha, so the check below fails if
        // the signal isn't sent.
        QRgb colorWhenHexChanged = 1;
        connect(hexReadout(*mix, 2), &ClickLabel::changed, mix.get(), [&] {
            decimalWhenHexChanged = decimalReadout(*mix, 2)->caption();
            colorWhenHexChanged = backColor(colorField(*mix));
        });

        // 128 is 80 in hex, so 000000 becomes 000080.
        componentBar(*mix, 2)->setValue(128);

        QCOMPARE(decimalWhenHexChanged, QStringLiteral("128"));
        QCOMPARE(colorWhenHexChanged, qRgb(0, 0, 0));
        QCOMPARE(hexReadout(*mix, 2)->caption(), QStringLiteral("80"));
        QCOMPARE(backColor(colorField(*mix)), QRgb(0xff000080));
        QCOMPARE(eye(*mix)->fillColor(), QRgb(0xff000080));
        QCOMPARE(nose(*mix)->color(), QRgb(0xff000080));
    }

    // The full color for each index is that component at 255 with the two others at 0.
    void readoutClicks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRgb>("full");

        QTest::newRow("red") << 0 << QRgb(0xffff0000);
        QTest::newRow("green") << 1 << QRgb(0xff00ff00);
        QTest::newRow("blue") << 2 << QRgb(0xff0000ff);
    }

    // A click on a hex readout sets its component to 255, one on a decimal readout sets it to 0.
    void readoutClicks()
    {
        QFETCH(int, index);
        QFETCH(QRgb, full);

        const auto mix = openMixer(QStringLiteral("000000"));
        mix->show();
        QVERIFY(QTest::qWaitForWindowExposed(mix.get()));
        QSignalSpy changes(componentBar(*mix, index), &QScrollBar::valueChanged);

        QTest::mouseClick(hexReadout(*mix, index), Qt::LeftButton);
        QCOMPARE(decimalReadout(*mix, index)->caption(), QStringLiteral("255"));
        QCOMPARE(hexReadout(*mix, index)->caption(), QStringLiteral("ff"));
        QCOMPARE(backColor(colorField(*mix)), full);
        QCOMPARE(eye(*mix)->fillColor(), full);

        // The component is already 255, so the bar's value doesn't change and no second
        // valueChanged is sent; the count stays at 1.
        QTest::mouseClick(hexReadout(*mix, index), Qt::LeftButton);
        QCOMPARE(changes.count(), 1);

        QTest::mouseClick(decimalReadout(*mix, index), Qt::LeftButton);
        QCOMPARE(decimalReadout(*mix, index)->caption(), QStringLiteral("0"));
        QCOMPARE(hexReadout(*mix, index)->caption(), QStringLiteral("00"));
        QCOMPARE(backColor(colorField(*mix)), qRgb(0, 0, 0));
        QCOMPARE(changes.count(), 2);
    }

    // An empty list of answers stands for a cancelled color dialog. The last row changes c0ffc0 to
    // c0ff10, where red and green stay as they are.
    void colorDialog_data()
    {
        QTest::addColumn<QList<QRgb>>("answers");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("changedReadouts");

        QTest::newRow("chosen") << QList<QRgb>{0xff563412} << "563412" << QList<int>{0, 1, 2};
        QTest::newRow("cancelled") << QList<QRgb>{} << "c0ffc0" << QList<int>{};
        QTest::newRow("differs only in blue") << QList<QRgb>{0xffc0ff10} << "c0ff10" << QList<int>{2};
    }

    // Follows a click on Set Color from the prompt to the code handed back by Exit.
    void colorDialog()
    {
        QFETCH(QList<QRgb>, answers);
        QFETCH(QString, code);
        QFETCH(QList<int>, changedReadouts);

        ScriptedServices services;
        services.colors.append(answers);
        const auto mix = openMixer(QStringLiteral("c0ffc0"), services);
        // QSignalSpy is a QObject and can't be copied, so the list holds shared pointers to the
        // spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int i = 0; i < 3; ++i)
            spies << std::make_shared<QSignalSpy>(decimalReadout(*mix, i), &ClickLabel::changed);

        QTest::mouseClick(cmd(*mix, MixerDialog::colorDialogButtonName), Qt::LeftButton);

        QCOMPARE(services.prompts.size(), 1);
        QCOMPARE(services.prompts.at(0).kind, ScriptedServices::Color);
        // The color dialog must open on the current mix, not on a color of its own.
        QCOMPARE(services.prompts.at(0).color, QRgb(0xffc0ffc0));
        QCOMPARE(captions(*mix, hexReadout).join(QString()), code);
        QCOMPARE(backColor(colorField(*mix)), ColorCode::toRgb(code));
        // A readout given the text it already shows sends no change, so the row that differs in
        // blue expects the counts 0, 0, 1.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(spies.at(i)->count(), changedReadouts.contains(i) ? 1 : 0);
        QTest::mouseClick(cmd(*mix, MixerDialog::exitButtonName), Qt::LeftButton);
        QCOMPARE(mix->code(), code);
    }

    // Each scroll bar that changes passes on the components set so far with the old others.
    void setRgbPassesThroughPartialColors()
    {
        ScriptedServices services;
        services.colors.enqueue(0xff563412);
        const auto mix = openMixer(QStringLiteral("000000"), services);
        // Watching starts after the dialog has opened, so the list holds what the button press
        // causes and nothing before it.
        ColorFieldWatch watch(colorField(*mix));

        QTest::mouseClick(cmd(*mix, MixerDialog::colorDialogButtonName), Qt::LeftButton);

        // The whole color comes first, set at once. Then each bar in turn reports a mix with the
        // bars not yet moved: red gives 560000, green 563400, and blue completes 563412.
        QCOMPARE(watch.colors, (QList<QRgb>{0xff563412, 0xff560000, 0xff563400, 0xff563412}));
    }

    void scrollBarMouse_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStyle::SubControl>("part");
        QTest::addColumn<int>("value");

        // The expected values follow from steps of 16 and 1: 0 + 16 = 16, 20 - 16 = 4, 9 - 1 = 8.
        // From 250 a page would reach 266 and stops at the maximum of 255.
        QTest::newRow("trough right") << 0 << QStyle::SC_ScrollBarAddPage << 16;
        QTest::newRow("trough left") << 20 << QStyle::SC_ScrollBarSubPage << 4;
        QTest::newRow("right arrow") << 0 << QStyle::SC_ScrollBarAddLine << 1;
        QTest::newRow("left arrow") << 9 << QStyle::SC_ScrollBarSubLine << 8;
        QTest::newRow("trough stops at 255") << 250 << QStyle::SC_ScrollBarAddPage << 255;
        QTest::newRow("arrow stops at 0") << 0 << QStyle::SC_ScrollBarSubLine << 0;
    }

    // Shown first because the arrows and the trough have their real places once the window is laid
    // out.
    void scrollBarMouse()
    {
        QFETCH(int, start);
        QFETCH(QStyle::SubControl, part);
        QFETCH(int, value);

        const auto mix = openMixer(QStringLiteral("000000"));
        mix->show();
        QVERIFY(QTest::qWaitForWindowExposed(mix.get()));
        QScrollBar *green = componentBar(*mix, 1);
        // Set before centreOf() is called: the thumb's place decides where the trough on either
        // side of it lies.
        green->setValue(start);

        QTest::mouseClick(green, Qt::LeftButton, {}, centreOf(green, part));

        QCOMPARE(green->value(), value);
        QCOMPARE(decimalReadout(*mix, 1)->caption(), QString::number(value));
        QCOMPARE(backColor(colorField(*mix)), qRgb(0, value, 0));
    }

    // Presses, moves and releases as separate events so that the state can be checked while the
    // button is still down.
    void dragChangesNothingUntilRelease()
    {
        const auto mix = openMixer(QStringLiteral("000000"));
        mix->show();
        QVERIFY(QTest::qWaitForWindowExposed(mix.get()));
        QScrollBar *red = componentBar(*mix, 0);
        const QPoint thumb = centreOf(red, QStyle::SC_ScrollBarSlider);

        QTest::mousePress(red, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(red, thumb + QPoint(150, 0));
        // The thumb has moved but the value has not, so readouts, color field and face must all
        // still show black.
        QVERIFY(red->sliderPosition() > 0);
        QCOMPARE(red->value(), 0);
        QCOMPARE(decimalReadout(*mix, 0)->caption(), QStringLiteral("0"));
        QCOMPARE(backColor(colorField(*mix)), qRgb(0, 0, 0));
        QCOMPARE(eye(*mix)->fillColor(), qRgb(0, 0, 0));

        QTest::mouseRelease(red, Qt::LeftButton, {}, thumb + QPoint(150, 0));
        // How far 150 pixels carry the value depends on the style's thumb and trough, so the
        // checks compare with the value reached, not with a fixed number.
        QVERIFY(red->value() > 0);
        QCOMPARE(decimalReadout(*mix, 0)->caption(), QString::number(red->value()));
        // Two digits with a leading zero, so a value of 7 would be "07".
        QCOMPARE(hexReadout(*mix, 0)->caption(), QString::asprintf("%02x", red->value()));
        QCOMPARE(backColor(colorField(*mix)), qRgb(red->value(), 0, 0));
    }

    // The test sets green to 0 before closing. Ways that accept the mix give c000c0; ways that
    // cancel give the c0ffc0 it opened with.
    void closing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("code");

        QTest::newRow("Exit") << "exit" << "c000c0";
        QTest::newRow("alt+X") << "alt+x" << "c000c0";
        QTest::newRow("close box") << "close" << "c000c0";
        QTest::newRow("Cancel") << "cancel" << "c0ffc0";
        QTest::newRow("Esc") << "esc" << "c0ffc0";
    }

    void closing()
    {
        QFETCH(QString, way);
        QFETCH(QString, code);

        const auto mix = openMixer(QStringLiteral("c0ffc0"));
        mix->show();
        // Waits for the window to be active, not merely exposed, since the key presses go to the
        // focused widget and Alt+X is a shortcut.
        QVERIFY(QTest::qWaitForWindowActive(mix.get()));
        QTest::mouseClick(decimalReadout(*mix, 1), Qt::LeftButton);

        if (way == QStringLiteral("exit"))
            QTest::mouseClick(cmd(*mix, MixerDialog::exitButtonName), Qt::LeftButton);
        else if (way == QStringLiteral("alt+x"))
            QTest::keyClick(mix->focusWidget(), Qt::Key_X, Qt::AltModifier);
        else if (way == QStringLiteral("close"))
            mix->close();
        else if (way == QStringLiteral("cancel"))
            QTest::mouseClick(cmd(*mix, MixerDialog::cancelButtonName), Qt::LeftButton);
        else
            QTest::keyClick(mix->focusWidget(), Qt::Key_Escape);

        // Retries for a while because not every way closes the window at once: a button pressed by
        // its shortcut is clicked after a short delay.
        QTRY_VERIFY(!mix->isVisible());
        QCOMPARE(mix->code(), code);

        // The code is handed back once, however often the window is closed.
        componentBar(*mix, 0)->setValue(7);
        // Red was just set to 7, which would turn c000c0 into 0700c0. Closing again, by either
        // call, must not replace the code already handed back.
        mix->close();
        mix->accept();
        QCOMPARE(mix->code(), code);
    }

    // Walks the whole cycle once, starting from the red bar and ending there again; Exit comes
    // before Cancel.
    void tabOrder()
    {
        const auto mix = openMixer(QStringLiteral("c0ffc0"));
        mix->show();
        QVERIFY(QTest::qWaitForWindowActive(mix.get()));
        QCOMPARE(mix->focusWidget(), componentBar(*mix, 0));

        const QStringList order = {QStringLiteral("componentBar1"), QStringLiteral("componentBar2"),
                                   QString::fromLatin1(MixerDialog::colorDialogButtonName), QString::fromLatin1(MixerDialog::exitButtonName),
                                   QString::fromLatin1(MixerDialog::cancelButtonName), QStringLiteral("componentBar0")};
        for (const QString &name : order) {
            // The key goes to whichever widget has the focus now, so each step starts where the
            // last one ended.
            QTest::keyClick(mix->focusWidget(), Qt::Key_Tab);
            QCOMPARE(mix->focusWidget()->objectName(), name);
        }
    }

    void face()
    {
        const QRgb red = 0xffff0000;
        const auto mix = openMixer(QStringLiteral("ff0000"));
        // grab() renders the dialog with its child widgets without showing it, so the pixels hold
        // both the painted parts and the shape widgets.
        const QImage image = mix->grab().toImage();
        const int noseX = Twips::toPixels(660);

        // The painted eye: a dot 25 pixels across at the eye shape mirrored about the nose.
        const int eyeX = Twips::toPixels(983), eyeY = Twips::toPixels(2527);
        // The search is bounded on both sides: it starts at the nose to miss the eye widget and
        // stops at the color field, which is filled with the same red.
        const auto [left, right] = runInRow(image, eyeY, noseX, colorField(*mix)->x(), red);
        const auto [top, bottom] = runInColumn(image, eyeX, eyeY - 20, eyeY + 20, red);
        QCOMPARE((left + right) / 2, eyeX);
        QCOMPARE(right - left + 1, 25);
        QCOMPARE((top + bottom) / 2, eyeY);
        QCOMPARE(bottom - top + 1, 25);
        QVERIFY(isColor(image.pixel(eye(*mix)->geometry().center()), red));

        // The nose, 17 pixels wide.
        const auto [noseLeft, noseRight] = runInRow(image, Twips::toPixels(3090), 0, noseX + 20, red);
        QCOMPARE((noseLeft + noseRight) / 2, noseX);
        QCOMPARE(noseRight - noseLeft + 1, 17);

        // The mouth's lowest point lies straight below the nose; the arc is symmetric about it.
        const auto [mouthTop, mouthBottom] = runInColumn(image, noseX, Twips::toPixels(3300) + 12, image.height(), red);
        QVERIFY(mouthTop > 0);
        // One pixel of tolerance in place and in width allows for rounding and smoothed edges.
        QVERIFY(std::abs((mouthTop + mouthBottom) / 2 - Twips::toPixels(3763)) <= 1);
        QVERIFY(std::abs(mouthBottom - mouthTop + 1 - 14) <= 1);
        for (const int y : {mouthTop - 10, mouthTop - 5, mouthTop}) {
            // Above its lowest point the arc is cut twice by a row; the pair spans from the left
            // arm to the right, and in a symmetric arc the two sum to twice the nose's x.
            const auto [armLeft, armRight] = runInRow(image, y, 0, colorField(*mix)->x(), red);
            QVERIFY(armLeft >= 0);
            QVERIFY2(std::abs(armLeft + armRight - 2 * noseX) <= 1, qPrintable(QString::number(y)));
        }
        // Its horizontal radius is 510 twips (34 pixels), its ends at 3.7 and 3π - 3.7 radians
        // with round ends as wide as the mouth.
        int outerLeft = image.width(), outerRight = -1;
        for (int y = Twips::toPixels(3300) + 1; y < image.height(); ++y) {
            const auto [rowLeft, rowRight] = runInRow(image, y, 0, colorField(*mix)->x(), red);
            if (rowLeft >= 0) {
                outerLeft = std::min(outerLeft, rowLeft);
                outerRight = std::max(outerRight, rowRight);
            }
        }
        // cos(3.7) is about -0.848, so the ends lie 2 * 34 * 0.848 = 57.7 pixels apart and the
        // round ends add 14. That makes about 71.7, and widths from 70 to 73 pass.
        const double span = 2 * 34 * std::abs(std::cos(3.7)) + 14;
        QVERIFY2(std::abs(outerRight - outerLeft + 1 - span) <= 2, qPrintable(QString::number(outerRight - outerLeft + 1)));
        QVERIFY(std::abs(outerLeft + outerRight - 2 * noseX) <= 1);

        // A repaint draws in the color of that moment.
        QTest::mouseClick(decimalReadout(*mix, 0), Qt::LeftButton);
        // Red went to 0 and blue goes to 255 here, which turns ff0000 into 0000ff.
        QTest::mouseClick(hexReadout(*mix, 2), Qt::LeftButton);
        const QImage blue = mix->grab().toImage();
        QVERIFY(isColor(blue.pixel(eyeX, eyeY), 0xff0000ff));
        QVERIFY(isColor(blue.pixel(noseX, (mouthTop + mouthBottom) / 2), 0xff0000ff));
    }

    // The eye shape and the nose follow a change at once; the painted eye and the mouth only
    // at the window's next repaint.
    void paintedFaceWaitsForRepaint()
    {
        const auto mix = openMixer(QStringLiteral("000000"));
        mix->show();
        QVERIFY(QTest::qWaitForWindowExposed(mix.get()));
        const QPoint paintedEye(Twips::toPixels(983), Twips::toPixels(2527));
        const QPoint shapeEye = eye(*mix)->geometry().center();
        // Reads the pixels really on the screen. grab() would paint the window anew and so hide
        // the very delay this test is about.
        const auto onScreen = [&](QPoint point) {
            return mix->screen()->grabWindow(mix->winId()).toImage().pixel(point);
        };
        QTRY_VERIFY(isColor(onScreen(paintedEye), 0));

        QTest::mouseClick(hexReadout(*mix, 0), Qt::LeftButton);

        QTRY_VERIFY(isColor(onScreen(shapeEye), 0xffff0000));
        // Checked once, without retrying, after the eye widget has visibly changed: by then an
        // unwanted repaint of the whole window would show as well.
        QVERIFY(isColor(onScreen(paintedEye), 0));
        mix->repaint();
        // repaint() draws at once, but the screen may show it a little later, hence the retries.
        QTRY_VERIFY(isColor(onScreen(paintedEye), 0xffff0000));
    }
};

// Provides the QApplication that widgets need. The moc file is included because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestMixerDialog)
#include "tst_mixer_dialog.moc"
