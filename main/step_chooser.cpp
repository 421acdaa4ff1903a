/*
 * Keeps one current step, fed either by the selected row's user data or by a typed number. Both
 * routes store it before emitting chosen, so step() already agrees with the signal.
 */
#include "step_chooser.h"

#include "color_cube.h"
#include "list_box.h"
#include "services.h"

#include <QListWidget>

using ListBox::selectedRow;
using ListBox::selectRow;

StepChooser::StepChooser(QListWidget *steps, Services &services, QObject *parent)
    : QObject(parent)
    , m_steps(steps)
    , m_services(services)
{
    connect(steps, &QListWidget::itemSelectionChanged, this, [this] {
        // With the selection cleared there is no item for rowChosen to read.
        if (selectedRow(m_steps) >= 0)
            rowChosen();
    });
    auto *clicks = new ListBox::Clicks(steps, false);
    connect(clicks, &ListBox::Clicks::selectedPressed, this, &StepChooser::rowChosen);
}

void StepChooser::rowChosen()
{
    m_step = m_steps->item(selectedRow(m_steps))->data(Qt::UserRole).toInt();
    emit chosen(m_step);
}

void StepChooser::choose()
{
    // After More no row is chosen; the one chosen before it comes back.
    const int row = selectedRow(m_steps) >= 0 ? selectedRow(m_steps) : m_row;
    // Nothing selected and nothing remembered gives -1, which becomes row 0.
    selectRow(m_steps, std::max(row, 0));
    // Reselecting the selected row changes no selection, so the step is announced here.
    rowChosen();
}

void StepChooser::askStep()
{
    const QString answer = m_services.inputBox(tr("Enter Step"), QString::number(m_step));
    if (answer.isEmpty())
        return;
    const std::optional<int> step = ColorCube::typedStep(answer);
    if (!step) {
        m_services.message(tr("This must be a number between 16 and 255"), Services::Warning);
        return;
    }
    m_step = *step;
    // The list shows no step as chosen while a typed one is shown.
    if (selectedRow(m_steps) >= 0)
        m_row = selectedRow(m_steps);
    // Cleared only after m_row is saved; a second typed step finds no row and keeps the earlier
    // m_row.
    selectRow(m_steps, -1);
    emit chosen(m_step);
}
