#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;

// The modeless help window: the built-in English help text, or a local help file (the program's
// name + ".hlp" in the current directory) switched with it by a double-click. Create it once;
// closing it only hides it.
class KwHelp : public QWidget
{
    Q_OBJECT

public:
    explicit KwHelp(QWidget *parent = nullptr);

    // Prepares the hidden window once: gives mainWindow its caption "pN: pT", reads the local
    // help text and notes the label width pHWidth (twips). The window is sized to the taller text
    // and placed in the top right corner of the screen when it is first shown, no larger than
    // the screen; a text that does not fit scrolls. A text more, when given, follows the English
    // text after an empty line.
    void Ini(QWidget *mainWindow, const QString &pN, const QString &pT, const QString &pD,
             const QString &pH, float pHWidth, const QString &more = QString());
    // Shows the window at its normal size and brings it to the front; the first time, sizes it.
    void Help();

protected:
    // A double-click on the text switches it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sizeToTexts();
    void Form_Resize();
    void lblHelp_DblClick();

    // The window's outer and inner sizes and its place, in twips.
    double outerWidth() const;
    double outerHeight() const;
    double scaleWidth() const;
    double scaleHeight() const;
    void setOuterWidth(double width);
    void setOuterHeight(double height);
    void setLeft(double left);
    void setTop(double top);

    // The label's size in twips; while AutoSize is on its height follows its text.
    double lblHelpWidth() const;
    double lblHelpHeight() const;
    void setLblHelpWidth(double width);
    void setLblHelpHeight(double height);
    void setLblHelpCaption(const QString &caption);
    void fitLblHelpHeight();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_page = nullptr;
    QLabel *lblHelp = nullptr;
    bool lblHelpAutoSize = true;

    QString sHelpE;
    QString sHelp;
    int nShown = 0;
    bool bIni = false;
    // Set by Ini until the window has been sized to its texts; the label's height waits till then.
    bool m_sizePending = false;
};
