/*
 * Mixes a color from three component scroll bars, shows it in a field and a small face, and keeps
 * its code for the caller. The bars drive the rest: a bar's change stores the component, writes
 * the decimal readout, whose own change writes the hex readout, and recolors the field, nose and
 * eye. Colors from the start code or the color dialog therefore go through the bars as well. Exit
 * and the close box store the mixed code, while Cancel leaves the starting one.
 */
#include "mixer_dialog.h"

#include "caption_fit.h"
#include "click_label.h"
#include "conversions.h"
#include "fonts.h"
#include "line_shape.h"
#include "color_code.h"
#include "services.h"
#include "placement.h"
#include "circle_shape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace {

// Where the controls sit, in twips: left, top, width, height.
struct Place
{
    double left, top, width, height;
};
constexpr double rowTop[] = {120, 780, 1440};
// The three places used once per row have a top of 0 that is not used: createControls passes the
// row's top from rowTop instead.
constexpr Place decimalReadoutPlace = {300, 0, 975, 495};
constexpr Place componentBarPlace = {1380, 0, 5175, 495};
constexpr Place hexReadoutPlace = {6660, 0, 975, 495};
constexpr Place colorFieldPlace = {1380, 2100, 5175, 2235};
constexpr Place eyePlace = {150, 2340, 375, 375};
constexpr double noseX = 660, noseTop = 2880, noseBottom = 3300;
constexpr int noseWidth = 17;
constexpr Place colorDialogButtonPlace = {6660, 2820, 975, 495};
constexpr Place cancelButtonPlace = {6840, 3480, 795, 375};
constexpr Place exitButtonPlace = {6840, 3960, 795, 375};
constexpr Place windowPlace = {1005, 1440, 7905, 4485}; // from the screen's top left corner

// Red, green and light cyan behind the red, green and blue readouts.
constexpr QRgb readoutBackColor[] = {0xffff0000, 0xff00ff00, 0xff80ffff};

void place(QWidget *widget, const Place &at, double top)
{
    Twips::place(widget, at.left, top, at.width, at.height);
}

void place(QWidget *widget, const Place &at)
{
    place(widget, at, at.top);
}

QString numbered(const char *name, int component)
{
    return QString::fromLatin1(name) + QString::number(component);
}

// Shape sizes are small: far inside the range of 32 bits.
int rounded(double value)
{
    return Conv::realToInt32(value).value_or(0);
}

// The centre of the pixel that a point in twips falls on, so that an odd width covers whole pixels.
QPointF pixelCentre(double x, double y)
{
    return QPointF(Twips::toPixels(x) + 0.5, Twips::toPixels(y) + 0.5);
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

QIcon mixIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor bars[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(bars[i]);
        // The bars get shorter but end on one line: tops 2, 8 and 14 with heights 28, 22 and 16
        // all reach down to 30.
        painter.drawRoundedRect(QRectF(2 + i * 10, 2 + i * 6, 8, 28 - i * 6), 2, 2);
    }
    return QIcon(pixmap);
}

ClickLabel *readout(QWidget *parent, const QString &name, QRgb backColor, const QFont &font)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setBackColor(label, backColor);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    // No button is the default: Enter clicks nothing.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

MixerDialog::MixerDialog(const QString &startCode, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_code(startCode)
{
    setObjectName(QStringLiteral("mixerDialog"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    setPalette(palette);
    setFont(Fonts::sansSerif(8.25, true));
    setWindowIcon(mixIcon());
    const QRect window = Twips::rect(windowPlace.left, windowPlace.top, windowPlace.width, windowPlace.height);
    setFixedSize(window.size());
    // Added to the corner of the dialog's own screen, whose geometry need not begin at 0, 0 when
    // there are several.
    move(screen()->geometry().topLeft() + window.topLeft());
    // The order matters: start() fills the readouts and m_rgb by way of the signals, so the
    // controls must exist and be connected before it runs.
    createControls();
    connectControls();
    start();
    componentBars[0]->setFocus();
}

// The three rows of readouts and bars, the color field, the face and the buttons.
void MixerDialog::createControls()
{
    const QFont readoutFont = Fonts::sansSerif(24, true);
    for (int i = 0; i < 3; ++i) {
        decimalReadouts[i] = readout(this, numbered(decimalReadoutName, i), readoutBackColor[i], readoutFont);
        place(decimalReadouts[i], decimalReadoutPlace, rowTop[i]);

        componentBars[i] = new QScrollBar(Qt::Horizontal, this);
        componentBars[i]->setObjectName(numbered(componentBarName, i));
        place(componentBars[i], componentBarPlace, rowTop[i]);
        componentBars[i]->setRange(0, 255);
        componentBars[i]->setSingleStep(1);
        componentBars[i]->setPageStep(16);
        componentBars[i]->setValue(0);
        // A dragged bar reports its value only on release; setValue from code still reports a
        // change at once.
        componentBars[i]->setTracking(false);
        componentBars[i]->setFocusPolicy(Qt::StrongFocus);

        hexReadouts[i] = readout(this, numbered(hexReadoutName, i), readoutBackColor[i], readoutFont);
        place(hexReadouts[i], hexReadoutPlace, rowTop[i]);
    }

    colorField = new QLabel(this);
    colorField->setObjectName(QString::fromLatin1(colorFieldName));
    place(colorField, colorFieldPlace);
    setColor(palette().color(QPalette::Base).rgb());

    eye = new CircleShape(this);
    eye->setObjectName(QString::fromLatin1(eyeName));
    eye->setPlace(eyePlace.left, eyePlace.top, eyePlace.width, eyePlace.height);

    nose = new LineShape(this);
    nose->setObjectName(QString::fromLatin1(noseName));
    nose->setEnds(noseX, noseTop, noseX, noseBottom);
    nose->setBorderWidth(noseWidth);

    colorDialogButton = button(this, colorDialogButtonName, tr("Set Color"));
    place(colorDialogButton, colorDialogButtonPlace);
    cancelButton = button(this, cancelButtonName, tr("Cancel"));
    place(cancelButton, cancelButtonPlace);
    exitButton = button(this, exitButtonName, tr("E&xit"));
    place(exitButton, exitButtonPlace);
    for (QWidget *caption : {colorDialogButton, cancelButton, exitButton})
        CaptionFit::fit(caption);

    // Set explicitly because the order of creation would put Cancel before Exit.
    setTabOrder(componentBars[0], componentBars[1]);
    setTabOrder(componentBars[1], componentBars[2]);
    setTabOrder(componentBars[2], colorDialogButton);
    setTabOrder(colorDialogButton, exitButton);
    setTabOrder(exitButton, cancelButton);
}

void MixerDialog::connectControls()
{
    for (int i = 0; i < 3; ++i) {
        connect(componentBars[i], &QScrollBar::valueChanged, this, [this, i] { componentChanged(i); });
        connect(decimalReadouts[i], &ClickLabel::changed, this, [this, i] { decimalShown(i); });
        // A click on the decimal readout takes the component to its least value, one on the hex
        // readout to its greatest. Both move the bar, so the readouts and the color follow as for
        // a drag.
        connect(decimalReadouts[i], &ClickLabel::clicked, this, [this, i] { componentBars[i]->setValue(0); });
        connect(hexReadouts[i], &ClickLabel::clicked, this, [this, i] { componentBars[i]->setValue(255); });
    }
    connect(colorDialogButton, &QPushButton::clicked, this, &MixerDialog::chooseInDialog);
    connect(exitButton, &QPushButton::clicked, this, &MixerDialog::exitWithCode);
    connect(cancelButton, &QPushButton::clicked, this, &MixerDialog::cancel);
}

void MixerDialog::reject()
{
    cancel();
}

// The close box hands the code back, like Exit.
void MixerDialog::closeEvent(QCloseEvent *event)
{
    // Accepting hides the dialog, so a close event for one already hidden must not accept it again
    // and change a result of Cancel. The base handler is not called, because it would reject a
    // visible dialog.
    if (isVisible())
        exitWithCode();
    event->accept();
}

void MixerDialog::setColor(QRgb color)
{
    m_color = color;
    setBackColor(colorField, color);
}

void MixerDialog::start()
{
    setWindowTitle(tr("VantrelMix: Mix Your Own Colors"));
    const QRectF eyeBox = eye->place();
    const int eyeWidth = rounded(eyeBox.width());
    m_eyeWidth = eyeWidth / Twips::perPixel;
    const int h = eyeWidth / 2;
    // The second eye mirrors the first across the nose. With the box at 150, 375 wide, and the
    // nose at 660, h is 187, so the centres lie at 337 and 983, each 323 from the nose.
    m_eyeX = float(2 * nose->x1() - eyeBox.left() - h);
    m_eyeY = float(eyeBox.top() + h);
    m_mouthX = float(nose->x1());
    m_mouthY = float(nose->y2() - 200);
    m_mouthWidth = rounded(nose->borderWidth() * 0.8);
    m_mouthRadius = float((nose->x1() - eyeBox.left()) * 1.3);
    m_mouthStart = 3.7f;
    // Start and end add up to 3 pi, so they lie evenly about 270 degrees, the bottom of the
    // ellipse: 3.7 radians is about 212 degrees and the end about 328, which makes a smile.
    m_mouthEnd = float(12 * std::atan(1.0) - m_mouthStart);
    m_mouthAspect = 1.3f;
    m_keepCode = true;
    if (!ColorCode::isColorCode(m_code))
        m_code = ColorCode::defaultCode;
    setColor(ColorCode::toRgb(m_code));
    // A bar already at 0 reports no change when set to 0, so a zero component would otherwise
    // leave its readouts without text.
    for (ClickLabel *label : decimalReadouts)
        label->setCaption(QStringLiteral("0"));
    showColor();
}

void MixerDialog::keepMixedCode()
{
    if (m_keepCode)
        m_code = ColorCode::hexByte(m_rgb[0]) + ColorCode::hexByte(m_rgb[1]) + ColorCode::hexByte(m_rgb[2]);
}

// The scroll bars take the color field's color, red first.
void MixerDialog::showColor()
{
    // Copied first because each setValue runs componentChanged, which overwrites m_color. With the
    // bars at 0 and a color of 16, 32, 48, setting red makes m_color 16, 0, 0, and green read from
    // it would be 0.
    const QRgb color = m_color;
    componentBars[0]->setValue(qRed(color));
    componentBars[1]->setValue(qGreen(color));
    componentBars[2]->setValue(qBlue(color));
}

void MixerDialog::componentChanged(int component)
{
    // Stored before the caption is set, since decimalShown reads m_rgb when the caption changes.
    m_rgb[component] = componentBars[component]->value();
    decimalReadouts[component]->setCaption(QString::number(m_rgb[component]));
    const QRgb color = qRgb(m_rgb[0], m_rgb[1], m_rgb[2]);
    setColor(color);
    nose->setColor(color);
    eye->setFillColor(color);
    eye->setBorderColor(color);
}

void MixerDialog::decimalShown(int component)
{
    hexReadouts[component]->setCaption(ColorCode::hexByte(m_rgb[component]));
}

void MixerDialog::chooseInDialog()
{
    setColor(m_services.colorDialog(m_color));
    showColor();
}

void MixerDialog::exitWithCode()
{
    keepMixedCode();
    QDialog::accept();
}

void MixerDialog::cancel()
{
    // Cleared first, so that keepMixedCode leaves m_code as it was.
    m_keepCode = false;
    keepMixedCode();
    // Qualified, because a plain reject() would call the override, which comes back here without
    // end.
    QDialog::reject();
}

// The face's left eye and its mouth, in the color the color field has now; the eye on the
// viewer's left and the nose are controls of their own.
void MixerDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = QColor::fromRgb(m_color);

    painter.setPen(QPen(color, m_eyeWidth, Qt::SolidLine, Qt::RoundCap));
    // A point drawn with a round cap is a disc as wide as the pen.
    painter.drawPoint(pixelCentre(m_eyeX, m_eyeY));

    painter.setPen(QPen(color, m_mouthWidth, Qt::SolidLine, Qt::RoundCap));
    const double verticalRadius = Twips::toPixels(m_mouthRadius);
    // Dividing by the aspect makes the ellipse taller than wide: a radius of 663 twips upright
    // gives 510 across, the distance from the nose to the eye box's left edge.
    const double horizontalRadius = Twips::toPixels(m_mouthRadius / m_mouthAspect);
    QRectF ellipse(0, 0, 2 * horizontalRadius, 2 * verticalRadius);
    ellipse.moveCenter(pixelCentre(m_mouthX, m_mouthY));
    QPainterPath mouth;
    // Without this move the path would begin at 0, 0 and arcTo would draw a line from there to the
    // mouth.
    mouth.arcMoveTo(ellipse, degrees(m_mouthStart));
    // The last argument is the sweep, not the end angle: about 116 degrees, counterclockwise, from
    // the left corner through the bottom to the right.
    mouth.arcTo(ellipse, degrees(m_mouthStart), degrees(m_mouthEnd - m_mouthStart));
    painter.drawPath(mouth);
}
