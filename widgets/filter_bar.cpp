/*
 * Runs a bar whose field's text is the filter. Typed text goes out through filterChanged, while
 * Escape, caught by an event filter on the field, and an emptied field both end in dismiss.
 * Whether the bar is visible is the state the other methods go by.
 */
#include "filter_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

FilterBar::FilterBar(QWidget *parent)
    : QFrame(parent)
    , m_field(new QLineEdit(this))
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    m_field->setPlaceholderText(tr("Filter: words, a code or a color"));
    m_field->setAccessibleName(tr("Filter"));
    // Its clear button (an action with the style's icon) is made when the bar first shows.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_field);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            dismiss();
        else
            emit filterChanged(text);
    });
    hide();
}

QString FilterBar::filter() const
{
    return isVisible() ? m_field->text() : QString();
}

int FilterBar::shownHeight() const
{
    return isVisible() ? sizeHint().height() : 0;
}

void FilterBar::placeAtBottom(int left)
{
    const QWidget *window = parentWidget();
    const int barHeight = sizeHint().height();
    // Coordinates are the parent's, so a parent is required; a left edge beyond its width gives a
    // width of 0.
    setGeometry(left, window->height() - barHeight, std::max(0, window->width() - left), barHeight);
    raise();
}

void FilterBar::open()
{
    if (!isVisible()) {
        m_field->setClearButtonEnabled(true);
        show();
        emit opened();
    }
    // Also done when the bar is already open, so asking again returns to the field.
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void FilterBar::dismiss()
{
    if (!isVisible())
        return;
    // Read before hiding, because a hidden field loses the focus.
    const bool hadFocus = m_field->hasFocus();
    hide();
    // An emptied field comes here with the filter of its last text still applied.
    if (!m_field->text().isEmpty()) {
        // Keeps the clearing from reaching the textChanged handler.
        const QSignalBlocker blocker(m_field);
        m_field->clear();
    }
    // Sent last, when filter() already gives nothing.
    emit dismissed(hadFocus);
}

bool FilterBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
