/*
 * Runs the color mixer, in which the three scroll bars drive everything else. A moved bar stores
 * its component in m_rgb, updates its decimal readout, whose change signal updates the hex one,
 * and recolors the field, nose and eye. A color that arrives whole, from the starting code or the
 * color dialog, is split over the bars by SetRGB and takes the same path. On Exit or the close box
 * the code is built from m_rgb; Cancel leaves it alone.
 */
#include "frm_mix.h"

#include "click_label.h"
#include "conversions.h"
#include "fonts.h"
#include "line_shape.h"
#include "module1.h"
#include "services.h"
#include "twips.h"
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

// Tops of the three rows in twips, 660 apart; the controls are 495 high, which leaves a gap of
// 165.
constexpr int rowTop[] = {120, 780, 1440};
// Red, green and light cyan behind the red, green and blue readouts.
constexpr int readoutBackColor[] = {0x0000FF, 0x00FF00, 0xFFFF80};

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

// The bars stand on a common base line: their tops are 2, 8 and 14 and their heights 28, 22 and
// 16, so each ends at 30.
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
        painter.drawRoundedRect(QRectF(2 + i * 10, 2 + i * 6, 8, 28 - i * 6), 2, 2);
    }
    return QIcon(pixmap);
}

ClickLabel *readout(QWidget *parent, const QString &name, int backColor, const QFont &font)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setBackColor(label, backColor);
    return label;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    // No button is the default: Enter clicks nothing.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

frmMix::frmMix(const QString &sMixCode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , sMixCode(sMixCode)
{
    setObjectName(QStringLiteral("frmMix"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    setPalette(palette);
    setFont(Fonts::sansSerif(8.25, true));
    setWindowIcon(mixIcon());
    setFixedSize(Twips::rect(0, 0, 7905, 4485).size());
    // Counted from the corner of the dialog's own screen, which need not be at 0, 0 when there are
    // several.
    move(screen()->geometry().topLeft() + Twips::rect(1005, 1440, 0, 0).topLeft());

    const QFont readoutFont = Fonts::sansSerif(24, true);
    for (int i = 0; i < 3; ++i) {
        lblRGB[i] = readout(this, QStringLiteral("lblRGB%1").arg(i), readoutBackColor[i], readoutFont);
        Twips::place(lblRGB[i], 300, rowTop[i], 975, 495);

        hsbRGB[i] = new QScrollBar(Qt::Horizontal, this);
        hsbRGB[i]->setObjectName(QStringLiteral("hsbRGB%1").arg(i));
        Twips::place(hsbRGB[i], 1380, rowTop[i], 5175, 495);
        hsbRGB[i]->setRange(0, 255);
        hsbRGB[i]->setSingleStep(1);
        // A page step changes the first hex digit by one, as from 20 to 30.
        hsbRGB[i]->setPageStep(16);
        hsbRGB[i]->setValue(0);
        // Without tracking, valueChanged waits until a dragged slider is released, so the color
        // does not follow the drag.
        hsbRGB[i]->setTracking(false);
        hsbRGB[i]->setFocusPolicy(Qt::StrongFocus);

        lblHex[i] = readout(this, QStringLiteral("lblHex%1").arg(i), readoutBackColor[i], readoutFont);
        Twips::place(lblHex[i], 6660, rowTop[i], 975, 495);
    }

    lblColor = new QLabel(this);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    Twips::place(lblColor, 1380, 2100, 5175, 2235);
    setLblColorBackColor(toColorValue(palette.color(QPalette::Base)));

    shpREye = new CircleShape(this);
    shpREye->setObjectName(QStringLiteral("shpREye"));
    shpREye->setPlace(150, 2340, 375, 375);

    linNose = new LineShape(this);
    linNose->setObjectName(QStringLiteral("linNose"));
    linNose->setEnds(660, 2880, 660, 3300);
    linNose->setBorderWidth(17);

    cmdSetColor = button(this, QStringLiteral("cmdSetColor"), QStringLiteral("Set Color"));
    Twips::place(cmdSetColor, 6660, 2820, 975, 495);
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    Twips::place(cmdCancel, 6840, 3480, 795, 375);
    cmdExit = button(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    Twips::place(cmdExit, 6840, 3960, 795, 375);

    // Exit comes before Cancel here, although Cancel was created first and stands above it.
    setTabOrder(hsbRGB[0], hsbRGB[1]);
    setTabOrder(hsbRGB[1], hsbRGB[2]);
    setTabOrder(hsbRGB[2], cmdSetColor);
    setTabOrder(cmdSetColor, cmdExit);
    setTabOrder(cmdExit, cmdCancel);

    for (int i = 0; i < 3; ++i) {
        connect(hsbRGB[i], &QScrollBar::valueChanged, this, [this, i] { hsbRGB_Change(i); });
        connect(lblRGB[i], &ClickLabel::changed, this, [this, i] { lblRGB_Change(i); });
        connect(lblRGB[i], &ClickLabel::clicked, this, [this, i] { lblRGB_Click(i); });
        connect(lblHex[i], &ClickLabel::clicked, this, [this, i] { lblHex_Click(i); });
    }
    connect(cmdSetColor, &QPushButton::clicked, this, &frmMix::cmdSetColor_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMix::cmdExit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMix::cmdCancel_Click);

    // This must follow the connections: the starting color reaches m_rgb and the readouts only
    // through the signals.
    Form_Load();
    hsbRGB[0]->setFocus();
}

void frmMix::reject()
{
    cmdCancel_Click();
}

// The close box hands the code back, like Exit.
void frmMix::closeEvent(QCloseEvent *event)
{
    // A close event that reaches a dialog already hidden by accept or reject must not run Exit and
    // save after a Cancel. The base class is not called, as its handler would reject, which means
    // Cancel here.
    if (isVisible())
        cmdExit_Click();
    event->accept();
}

// The number is what painting and the color dialog read, the label what the user sees; setting
// both here keeps them equal.
void frmMix::setLblColorBackColor(int colorValue)
{
    m_lblColorBackColor = colorValue;
    setBackColor(lblColor, colorValue);
}

void frmMix::Form_Load()
{
    setWindowTitle(QStringLiteral("VantrelMix: Mix Your Own Colors"));
    const int eyeWidth = rounded(shpREye->Width());
    nEyeWidth = eyeWidth / Twips::perPixel;
    const int h = eyeWidth / 2;
    // Mirrors the eye control's centre about the nose. With the eye at 150, 375 wide, and the nose
    // at 660, h is 187 and xEye is 1320 - 150 - 187 = 983, as far right of the nose as 337 is left
    // of it.
    xEye = float(2 * linNose->X1() - shpREye->Left() - h);
    yEye = float(shpREye->Top() + h);
    xMouth = float(linNose->X1());
    yMouth = float(linNose->Y2() - 200);
    nMouthWidth = rounded(linNose->BorderWidth() * 0.8);
    rMouth = float((linNose->X1() - shpREye->Left()) * 1.3);
    aStart = 3.7f;
    // 12 * atan(1) is three times pi, so start and end lie evenly about 270 degrees, the bottom of
    // the ellipse: about 212 and 328 degrees, which makes a smile.
    aEnd = float(12 * std::atan(1.0) - aStart);
    aAspect = 1.3f;
    bSave = true;
    // The default replaces an invalid code for good, so code() returns it even after Cancel.
    if (!Module1::IsColorCode(sMixCode))
        sMixCode = Module1::sDefCode;
    setLblColorBackColor(Module1::CodeToColor(sMixCode));
    // A bar already at 0 sends no signal when set to 0, so a zero component gets its readout text
    // here.
    for (ClickLabel *label : lblRGB)
        label->setCaption(QStringLiteral("0"));
    SetRGB();
}

void frmMix::Form_Unload()
{
    if (bSave)
        sMixCode = Module1::HexByte(m_rgb[0]) + Module1::HexByte(m_rgb[1]) + Module1::HexByte(m_rgb[2]);
}

void frmMix::SetRGB()
{
    // The color is copied first because each setValue can run hsbRGB_Change, which overwrites the
    // field with a half-updated mix. Red is the lowest byte: 0x4080FF gives 255, then 128, then
    // 64, and the last change restores the full color.
    int c = lblColorBackColor();
    for (QScrollBar *scrollBar : hsbRGB) {
        scrollBar->setValue(c % 256);
        c /= 256;
    }
}

void frmMix::hsbRGB_Change(int Index)
{
    // Stored before the caption changes, since lblRGB_Change reads m_rgb and not the text.
    m_rgb[Index] = hsbRGB[Index]->value();
    lblRGB[Index]->setCaption(Conv::numberToText(m_rgb[Index]));
    const qint32 color = m_rgb[0] + m_rgb[1] * 256 + m_rgb[2] * 65536;
    setLblColorBackColor(color);
    linNose->setBorderColor(color);
    shpREye->setFillColor(color);
    shpREye->setBorderColor(color);
}

void frmMix::lblRGB_Change(int Index)
{
    lblHex[Index]->setCaption(Module1::HexByte(m_rgb[Index]));
}

void frmMix::lblRGB_Click(int Index)
{
    hsbRGB[Index]->setValue(0);
}

void frmMix::lblHex_Click(int Index)
{
    hsbRGB[Index]->setValue(255);
}

void frmMix::cmdSetColor_Click()
{
    setLblColorBackColor(Services::instance().colorDialog(lblColorBackColor()));
    // Passing the color on to the bars brings m_rgb into line; Form_Unload builds the code from
    // there, not from the field.
    SetRGB();
}

void frmMix::cmdExit_Click()
{
    // The code is built before the dialog ends, so the caller finds it in code() as soon as the
    // dialog returns.
    Form_Unload();
    QDialog::accept();
}

void frmMix::cmdCancel_Click()
{
    bSave = false;
    Form_Unload();
    // Qualified with the base class, because the override of reject() calls this method and would
    // recurse without end.
    QDialog::reject();
}

// The face's left eye and its mouth, in the color the color field has now; the eye on the
// viewer's left and the nose are controls of their own.
void frmMix::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = toQColor(lblColorBackColor());

    painter.setPen(QPen(color, nEyeWidth, Qt::SolidLine, Qt::RoundCap));
    // A point drawn with a round cap is a filled disc as wide as the pen, here nEyeWidth pixels.
    painter.drawPoint(pixelCentre(xEye, yEye));

    painter.setPen(QPen(color, nMouthWidth, Qt::SolidLine, Qt::RoundCap));
    const double verticalRadius = Twips::toPixels(rMouth);
    // The radius is the vertical one; dividing by the aspect makes the ellipse narrower than it is
    // high.
    const double horizontalRadius = Twips::toPixels(rMouth / aAspect);
    QRectF ellipse(0, 0, 2 * horizontalRadius, 2 * verticalRadius);
    ellipse.moveCenter(pixelCentre(xMouth, yMouth));
    QPainterPath mouth;
    // Moving to the arc's start first avoids a line from the path's origin. The last argument of
    // arcTo is the sweep, about 116 degrees, not the end angle.
    mouth.arcMoveTo(ellipse, degrees(aStart));
    mouth.arcTo(ellipse, degrees(aStart), degrees(aEnd - aStart));
    painter.drawPath(mouth);
}
