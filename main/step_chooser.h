#pragma once

#include <QObject>

class QListWidget;
class Services;

// The step the main window generates its palettes with: a row of the step list (a click, a key,
// or a click on the row chosen already), or a step of the user's own typed after More, which
// leaves no row chosen; the row chosen before it comes back when the list shows again.
class StepChooser : public QObject
{
    Q_OBJECT

public:
    StepChooser(QListWidget *steps, Services &services, QObject *parent = nullptr);

    int step() const { return m_step; }
    // The list shown again: the row chosen last (the first at first) is chosen.
    void choose();
    // "Enter Step" with the step shown; a number from 16 to 255 is chosen, anything else is
    // refused with a message, and an empty answer changes nothing.
    void askStep();

signals:
    void chosen(int step);

private:
    void rowChosen();

    QListWidget *m_steps;
    Services &m_services;
    int m_step = 0;
    int m_row = -1; // the row chosen before a step was typed
};
