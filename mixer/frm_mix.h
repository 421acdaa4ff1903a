#pragma once

#include <QDialog>

#include <array>

class CircleShape;
class ClickLabel;
class LineShape;
class QLabel;
class QPushButton;
class QScrollBar;

// The modal mixer: one color from red, green and blue on three scroll bars or from the color
// dialog, with a small face in that color. Starts from Module1::sMixCode and, unless cancelled,
// hands the mixed code back in it when closed. Create it afresh for every opening.
class frmMix : public QDialog
{
    Q_OBJECT

public:
    explicit frmMix(QWidget *parent = nullptr);

    // Every way of closing ends here; the code is handed back once, on the first call.
    void done(int result) override;
    // Esc and every other rejection click Cancel.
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
    bool m_unloaded = false;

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
