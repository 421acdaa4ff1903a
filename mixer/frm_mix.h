#pragma once

#include <QDialog>
#include <QString>

#include <array>

class CircleShape;
class ClickLabel;
class LineShape;
class QLabel;
class QPushButton;
class QScrollBar;

// The modal mixer: one color from red, green and blue on three scroll bars or from the color
// dialog, with a small face in that color. Create it afresh for every opening.
class frmMix : public QDialog
{
    Q_OBJECT

public:
    // Starts from sMixCode, or from the default code when it is not a color code.
    explicit frmMix(const QString &sMixCode, QWidget *parent = nullptr);

    // The mixed code once closed with Exit or the close box; the code it started from otherwise.
    const QString &code() const { return sMixCode; }

    // Esc, like every other rejection, is Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void SetRGB();
    void hsbRGB_Change(int Index);
    void lblRGB_Change(int Index);
    void lblRGB_Click(int Index);
    void lblHex_Click(int Index);
    void cmdSetColor_Click();
    void cmdExit_Click();
    void cmdCancel_Click();

    // The mixed color is the back color of lblColor, a color value.
    int lblColorBackColor() const { return m_lblColorBackColor; }
    void setLblColorBackColor(int colorValue);

    std::array<ClickLabel *, 3> lblRGB {};
    std::array<QScrollBar *, 3> hsbRGB {};
    std::array<ClickLabel *, 3> lblHex {};
    QLabel *lblColor = nullptr;
    CircleShape *shpREye = nullptr;
    LineShape *linNose = nullptr;
    QPushButton *cmdSetColor = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdExit = nullptr;

    int m_lblColorBackColor = 0;
    std::array<int, 3> m_rgb {}; // red, green and blue as the scroll bars last set them

    QString sMixCode;
    bool bSave = true;
    int nEyeWidth = 0;
    float xEye = 0;
    float yEye = 0;
    float xMouth = 0;
    float yMouth = 0;
    int nMouthWidth = 0;
    float rMouth = 0;
    float aStart = 0;
    float aEnd = 0;
    float aAspect = 0;
};
