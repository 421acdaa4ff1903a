#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class FileServices;
class QLabel;
class QScrollArea;

// The modeless help window: the built-in English help text, or a local help file (the program's
// name + ".hlp" in the folder) or else the help in the user's language, switched with it by a
// double-click. Create it once; closing it only
// hides it, and it does not keep the program running.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The object names of its controls.
    static constexpr char helpTextName[] = "helpText";
    static constexpr char scrollAreaName[] = "helpScroll";

    // The hidden window: gives mainWindow its caption "name: tagline", reads the local help text
    // through files and notes the text's width (twips). The window is sized to the taller text
    // and placed in the top right corner of the screen when it is first shown, no larger than
    // the screen; a text that does not fit scrolls. A text more, when given, follows the English
    // text after an empty line. The text in the user's language, where given, is shown first in
    // place of a local help file where there is none.
    HelpWindow(FileServices &files, QWidget *mainWindow, const QString &name, const QString &tagline,
               const QString &date, const QString &text, double textWidth, const QString &more = QString(),
               const QString &translated = QString(), QWidget *parent = nullptr);
    // Shows the window at its normal size and brings it to the front; the first time, sizes it.
    void showHelp();
    // The caption it gives the main window.
    static QString mainWindowTitle(const QString &name, const QString &tagline) { return name + QStringLiteral(": ") + tagline; }

protected:
    // A double-click on the text switches it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sizeToTexts();
    void placeFrame();
    void settleFrame();
    void layOutText();
    void switchText();

    // The window's outer and inner sizes and its place, in twips.
    double outerWidth() const;
    double outerHeight() const;
    double scaleWidth() const;
    double scaleHeight() const;
    void setOuterWidth(double width);
    void setOuterHeight(double height);
    void setLeft(double left);
    void setTop(double top);

    // The text label's size in twips; while it sizes itself its height follows its text.
    double textWidth() const;
    double textHeight() const;
    void setTextWidth(double width);
    void setTextHeight(double height);
    void setText(const QString &text);
    void fitTextHeight();

    QScrollArea *scrollArea = nullptr;
    QWidget *page = nullptr;
    QLabel *helpText = nullptr;

    bool m_textSizesItself = true;
    QString m_englishText;
    QString m_localText;          // the local help file's text, or else the translated help
    bool m_localShown = false;
    bool m_sizing = false;
    // Until the window has been sized to its texts; the label's height waits till then.
    bool m_sizePending = true;
    double m_wantedWidth = 0; // in twips, inside the frame: the taller text's and its margins
    double m_wantedHeight = 0;
    QSize m_placedFrame;      // what the frame added to the window's size when it was placed
    bool m_frameSettled = false; // the frame is no longer looked for
    QTimer m_frameTimer;         // looks for that frame for a while after the window shows
    int m_frameLooks = 0;
};
