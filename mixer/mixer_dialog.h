#pragma once

#include <QDialog>
#include <QRgb>
#include <QString>

#include <array>

class CircleShape;
class ClickLabel;
class LineShape;
class QLabel;
class QPushButton;
class QScrollBar;
class Services;

// The modal mixer: one color from red, green and blue on three scroll bars or from the color
// dialog, with a small face in that color. Create it afresh for every opening.
class MixerDialog : public QDialog
{
    Q_OBJECT

public:
    // The object names of its controls; a component's bar and readouts end in its number, 0-2.
    static constexpr char componentBarName[] = "componentBar";
    static constexpr char decimalReadoutName[] = "decimalReadout";
    static constexpr char hexReadoutName[] = "hexReadout";
    static constexpr char colorFieldName[] = "colorField";
    static constexpr char eyeName[] = "eye";
    static constexpr char noseName[] = "nose";
    static constexpr char colorDialogButtonName[] = "colorDialogButton";
    static constexpr char cancelButtonName[] = "cancelButton";
    static constexpr char exitButtonName[] = "exitButton";

    // Starts from startCode, or from the default code when it is not a color code; the color
    // dialog is asked for through services.
    MixerDialog(const QString &startCode, Services &services, QWidget *parent = nullptr);

    // The mixed code once closed with Exit or the close box; the code it started from otherwise.
    const QString &code() const { return m_code; }

    // Esc, like every other rejection, is Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void connectControls();
    void start();
    void keepMixedCode();
    void showColor();
    void componentChanged(int component);
    void decimalShown(int component);
    void chooseInDialog();
    void exitWithCode();
    void cancel();
    void setColor(QRgb color);

    Services &m_services;

    std::array<ClickLabel *, 3> decimalReadouts {};
    std::array<QScrollBar *, 3> componentBars {};
    std::array<ClickLabel *, 3> hexReadouts {};
    QLabel *colorField = nullptr;
    CircleShape *eye = nullptr;
    LineShape *nose = nullptr;
    QPushButton *colorDialogButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *exitButton = nullptr;

    QRgb m_color = 0xff000000;            // the color field's, which the face is painted in
    std::array<int, 3> m_rgb {}; // red, green and blue as the scroll bars last set them
    QString m_code;
    bool m_keepCode = true;
    // The painted eye and mouth, in twips and pixels.
    int m_eyeWidth = 0;
    float m_eyeX = 0;
    float m_eyeY = 0;
    float m_mouthX = 0;
    float m_mouthY = 0;
    int m_mouthWidth = 0;
    float m_mouthRadius = 0;
    float m_mouthStart = 0;
    float m_mouthEnd = 0;
    float m_mouthAspect = 0;
};
