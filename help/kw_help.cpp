#include "kw_help.h"

#include "file_services.h"
#include "help_text.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace {

constexpr int backColor = 0xC0FFFF;
constexpr double margin = 120;
constexpr Qt::WindowStates notNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

KwHelp::KwHelp(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("KwHelp"));
    setBackColor(this, backColor);

    // The text scrolls where the window is lower than the text: the label sits on a page that
    // is as tall as the label needs, in a scroll area that fills the window.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("helpScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(m_scroll->viewport(), backColor);
    m_page = new QWidget;
    setBackColor(m_page, backColor);
    m_scroll->setWidget(m_page);

    lblHelp = new QLabel(m_page);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setTextFormat(Qt::PlainText);
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(lblHelp, backColor);
    Twips::place(lblHelp, margin, margin, 0, 0);

    lblHelp->installEventFilter(this);
}

bool KwHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblHelp && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        lblHelp_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KwHelp::Ini(QWidget *mainWindow, const QString &pN, const QString &pT, const QString &pD,
                 const QString &pH, float pHWidth, const QString &more)
{
    sHelpE = more.isEmpty() ? pH : pH + QStringLiteral("\n\n") + more;
    mainWindow->setWindowTitle(pN + QStringLiteral(": ") + pT);
    m_sizePending = true;
    setLblHelpWidth(pHWidth);
    const QString fileName = pN + QStringLiteral(".hlp");
    setLblHelpCaption(sHelpE);

    // From here on a failure only skips its step: the help window reports nothing.
    const ReadResult file = FileServices::instance().readAll(fileName);
    if (file.complete()) {
        sHelp = HelpText::localText(file.bytes);
    }
    QString caption = pN + QStringLiteral("  ") + pD;
    // An empty local text counts as none, so the English text stays shown.
    if (!sHelp.isEmpty())
        caption += QStringLiteral("  (For text in English DblClik the form)");
    setWindowTitle(caption);
    lblHelp_DblClick();
}

void KwHelp::Help()
{
    if (m_sizePending)
        sizeToTexts();
    if (windowState() & notNormal)
        setWindowState(windowState() & ~notNormal);
    show();
    raise();
    activateWindow();
}

// Laying out the whole text takes about a millisecond, so the window is sized when it is first
// asked for rather than while the program starts: to the taller of the two texts, in the top right
// corner of the screen.
void KwHelp::sizeToTexts()
{
    m_sizePending = false;
    // The native window first, so that the outer frame's size is known where the platform tells it.
    create();
    ensurePolished();
    bIni = true;
    const QString shown = lblHelp->text();
    setLblHelpCaption(sHelpE);
    const long englishHeight = std::lround(lblHelpHeight());
    if (!sHelp.isEmpty()) {
        setLblHelpCaption(sHelp);
        if (englishHeight > lblHelpHeight())
            setLblHelpHeight(englishHeight);
    }
    // As large as the text, but no larger than the screen: the rest scrolls.
    const QRect screenArea = screen()->availableGeometry();
    setOuterHeight(std::min(outerHeight() - scaleHeight() + lblHelpHeight() + 240, Twips::fromPixels(screenArea.height())));
    setOuterWidth(std::min(outerWidth() - scaleWidth() + lblHelpWidth() + 240, Twips::fromPixels(screenArea.width())));
    setLeft(Twips::fromPixels(screenArea.x() + screenArea.width()) - outerWidth());
    setTop(Twips::fromPixels(screenArea.y()));
    bIni = false;
    lblHelpAutoSize = false;
    lblHelp->setText(shown);
    Form_Resize();
}

void KwHelp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The close box only hides: the window keeps its text, size and place until the program ends.
void KwHelp::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}

// The label fills the window but for its margin, and where its text needs more height it is as
// tall as the text, beside the scroll bar.
void KwHelp::Form_Resize()
{
    m_scroll->setGeometry(rect());
    if (bIni)
        return;
    const double w = scaleWidth() - 240;
    const double h = scaleHeight() - 240;
    if (w > 0)
        setLblHelpWidth(w);
    if (lblHelp->heightForWidth(lblHelp->width()) > Twips::toPixels(std::max(h, 0.0)) && w > 0) {
        const double bar = Twips::fromPixels(m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll));
        if (w - bar > 0)
            setLblHelpWidth(w - bar);
    }
    setLblHelpHeight(std::max(h, Twips::fromPixels(lblHelp->heightForWidth(lblHelp->width()))));
}

void KwHelp::lblHelp_DblClick()
{
    if (sHelp.isEmpty())
        return;
    nShown = 1 - nShown;
    if (nShown != 0)
        setLblHelpCaption(sHelp);
    else
        setLblHelpCaption(sHelpE);
}

double KwHelp::outerWidth() const
{
    return Twips::fromPixels(frameGeometry().width());
}

double KwHelp::outerHeight() const
{
    return Twips::fromPixels(frameGeometry().height());
}

double KwHelp::scaleWidth() const
{
    return Twips::fromPixels(width());
}

double KwHelp::scaleHeight() const
{
    return Twips::fromPixels(height());
}

// The outer frame's size is known only to the platform, so the inner area takes what is left of it.
void KwHelp::setOuterWidth(double width)
{
    resize(Twips::toPixels(width - (outerWidth() - scaleWidth())), this->height());
}

void KwHelp::setOuterHeight(double height)
{
    resize(this->width(), Twips::toPixels(height - (outerHeight() - scaleHeight())));
}

void KwHelp::setLeft(double left)
{
    move(Twips::toPixels(left), y());
}

void KwHelp::setTop(double top)
{
    move(x(), Twips::toPixels(top));
}

double KwHelp::lblHelpWidth() const
{
    return Twips::fromPixels(lblHelp->width());
}

double KwHelp::lblHelpHeight() const
{
    return Twips::fromPixels(lblHelp->height());
}

void KwHelp::setLblHelpWidth(double width)
{
    Twips::place(lblHelp, margin, margin, width, lblHelpHeight());
    fitLblHelpHeight();
}

void KwHelp::setLblHelpHeight(double height)
{
    Twips::place(lblHelp, margin, margin, lblHelpWidth(), height);
    m_page->resize(lblHelp->geometry().right() + 1 + Twips::toPixels(margin), lblHelp->geometry().bottom() + 1 + Twips::toPixels(margin));
}

void KwHelp::setLblHelpCaption(const QString &caption)
{
    lblHelp->setText(caption);
    fitLblHelpHeight();
    if (!lblHelpAutoSize)
        Form_Resize();
}

// With AutoSize on, a word-wrapped label takes the height its text needs at its width.
void KwHelp::fitLblHelpHeight()
{
    if (lblHelpAutoSize && !m_sizePending)
        setLblHelpHeight(Twips::fromPixels(lblHelp->heightForWidth(lblHelp->width())));
}
