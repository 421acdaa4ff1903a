#include "help_window.h"

#include <QWindow>

#include "file_services.h"
#include "help_text.h"
#include "placement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace {

constexpr QRgb backColor = 0xffffffc0;
// The text's place, in twips: a margin all round it.
constexpr double margin = 120;
constexpr double margins = 2 * margin;
constexpr Qt::WindowStates notNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

HelpWindow::HelpWindow(FileServices &files, QWidget *mainWindow, const QString &name, const QString &tagline,
                       const QString &date, const QString &text, double textWidth, const QString &more,
                       const QString &translated, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // A look every tenth of a second for the first ten seconds after it shows: a window manager
    // under load may tell its frame late.
    m_frameTimer.setInterval(100);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        settleFrame();
        if (++m_frameLooks >= 100) {
            m_frameTimer.stop();
            m_frameSettled = true;
        }
    });
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setBackColor(this, backColor);

    // The text scrolls where the window is lower than the text: the label sits on a page that
    // is as tall as the label needs, in a scroll area that fills the window.
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QString::fromLatin1(scrollAreaName));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(scrollArea->viewport(), backColor);
    page = new QWidget;
    setBackColor(page, backColor);
    scrollArea->setWidget(page);

    helpText = new QLabel(page);
    helpText->setObjectName(QString::fromLatin1(helpTextName));
    helpText->setTextFormat(Qt::PlainText);
    helpText->setWordWrap(true);
    helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(helpText, backColor);
    Twips::place(helpText, margin, margin, 0, 0);
    helpText->installEventFilter(this);

    m_englishText = more.isEmpty() ? text : text + QStringLiteral("\n\n") + more;
    mainWindow->setWindowTitle(mainWindowTitle(name, tagline));
    setTextWidth(textWidth);
    setText(m_englishText);

    // From here on a failure only skips its step: the help window reports nothing.
    const ReadResult file = files.readAll(name + QStringLiteral(".hlp"));
    if (file.complete())
        m_localText = HelpText::localText(file.bytes);
    // An empty local text counts as none; the text in the user's language takes its place then.
    if (m_localText.isEmpty())
        m_localText = translated;
    QString caption = name + QStringLiteral("  ") + date;
    if (!m_localText.isEmpty())
        //: Added to the help window's caption where a double-click shows the English help text.
        caption += QStringLiteral("  ") + tr("(For text in English DblClik the form)");
    setWindowTitle(caption);
    switchText();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpText && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        switchText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::showHelp()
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
void HelpWindow::sizeToTexts()
{
    m_sizePending = false;
    // The native window first, so that the outer frame's size is known where the platform tells it.
    create();
    ensurePolished();
    m_sizing = true;
    const QString shown = helpText->text();
    setText(m_englishText);
    const long englishHeight = std::lround(textHeight());
    if (!m_localText.isEmpty()) {
        setText(m_localText);
        if (englishHeight > textHeight())
            setTextHeight(englishHeight);
    }
    m_wantedWidth = textWidth() + margins;
    m_wantedHeight = textHeight() + margins;
    placeFrame();
    m_sizing = false;
    m_textSizesItself = false;
    helpText->setText(shown);
    layOutText();
}

// As large as the text, but no larger than the screen (the rest scrolls), the outer frame in the
// screen's top right corner. Where the frame's size is known only once the window shows (a window
// manager that decorates it), this is done again then, so that its title bar stays on the screen.
void HelpWindow::placeFrame()
{
    const bool sizing = m_sizing;
    m_sizing = true;
    const QRect screenArea = screen()->availableGeometry();
    setOuterHeight(std::min(outerHeight() - scaleHeight() + m_wantedHeight, Twips::fromPixels(screenArea.height())));
    setOuterWidth(std::min(outerWidth() - scaleWidth() + m_wantedWidth, Twips::fromPixels(screenArea.width())));
    // Where the platform knows the frame's sides, the inner area is put inside them: a move of the
    // frame to where Qt last saw it (before the manager put its title bar above the window) would
    // be no move at all.
    if (const QWindow *native = windowHandle(); native && isVisible() && !native->frameMargins().isNull()) {
        const QMargins frame = native->frameMargins();
        setGeometry(screenArea.x() + screenArea.width() - frame.right() - width(), screenArea.y() + frame.top(), width(), height());
    } else {
        setLeft(Twips::fromPixels(screenArea.x() + screenArea.width()) - outerWidth());
        setTop(Twips::fromPixels(screenArea.y()));
    }
    m_placedFrame = frameGeometry().size() - size();
    m_sizing = sizing;
    if (!m_sizing)
        layOutText();
}

// The window manager's frame is known some time after the window shows (the platform learns it
// from a property the manager sets, and tells no event of it): it is looked for at the window's
// events and for ten seconds after it shows, and the window placed again for it whenever the frame
// it was placed for was another; never while maximized or full screen, nor after those seconds.
bool HelpWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show) {
        m_frameSettled = false;
        m_frameLooks = 0;
        m_frameTimer.start();
    }
    settleFrame();
    return handled;
}

void HelpWindow::settleFrame()
{
    if (m_frameSettled || !isVisible() || m_sizing || m_sizePending || (windowState() & notNormal))
        return;
    // Placed again each time the frame differs from the one it was placed for: a platform may
    // learn the frame's sides in more than one step (the sides, then the title bar).
    if (frameGeometry().size() - size() != m_placedFrame)
        placeFrame();
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutText();
}

// The close box only hides: the window keeps its text, size and place until the program ends.
void HelpWindow::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
}

// The label fills the window but for its margin, and where its text needs more height it is as
// tall as the text, beside the scroll bar.
void HelpWindow::layOutText()
{
    scrollArea->setGeometry(rect());
    if (m_sizing)
        return;
    const double w = scaleWidth() - margins;
    const double h = scaleHeight() - margins;
    if (w > 0)
        setTextWidth(w);
    if (helpText->heightForWidth(helpText->width()) > Twips::toPixels(std::max(h, 0.0)) && w > 0) {
        const double bar = Twips::fromPixels(scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea));
        if (w - bar > 0)
            setTextWidth(w - bar);
    }
    setTextHeight(std::max(h, Twips::fromPixels(helpText->heightForWidth(helpText->width()))));
}

void HelpWindow::switchText()
{
    if (m_localText.isEmpty())
        return;
    m_localShown = !m_localShown;
    setText(m_localShown ? m_localText : m_englishText);
}

double HelpWindow::outerWidth() const
{
    return Twips::fromPixels(frameGeometry().width());
}

double HelpWindow::outerHeight() const
{
    return Twips::fromPixels(frameGeometry().height());
}

double HelpWindow::scaleWidth() const
{
    return Twips::fromPixels(width());
}

double HelpWindow::scaleHeight() const
{
    return Twips::fromPixels(height());
}

// The outer frame's size is known only to the platform, so the inner area takes what is left of it.
void HelpWindow::setOuterWidth(double width)
{
    resize(Twips::toPixels(width - (outerWidth() - scaleWidth())), this->height());
}

void HelpWindow::setOuterHeight(double height)
{
    resize(this->width(), Twips::toPixels(height - (outerHeight() - scaleHeight())));
}

void HelpWindow::setLeft(double left)
{
    move(Twips::toPixels(left), y());
}

void HelpWindow::setTop(double top)
{
    move(x(), Twips::toPixels(top));
}

double HelpWindow::textWidth() const
{
    return Twips::fromPixels(helpText->width());
}

double HelpWindow::textHeight() const
{
    return Twips::fromPixels(helpText->height());
}

void HelpWindow::setTextWidth(double width)
{
    Twips::place(helpText, margin, margin, width, textHeight());
    fitTextHeight();
}

void HelpWindow::setTextHeight(double height)
{
    Twips::place(helpText, margin, margin, textWidth(), height);
    page->resize(helpText->geometry().right() + 1 + Twips::toPixels(margin), helpText->geometry().bottom() + 1 + Twips::toPixels(margin));
}

void HelpWindow::setText(const QString &caption)
{
    helpText->setText(caption);
    fitTextHeight();
    if (!m_textSizesItself)
        layOutText();
}

// With AutoSize on, a word-wrapped label takes the height its text needs at its width.
void HelpWindow::fitTextHeight()
{
    if (m_textSizesItself && !m_sizePending)
        setTextHeight(Twips::fromPixels(helpText->heightForWidth(helpText->width())));
}
