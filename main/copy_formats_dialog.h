#pragma once

#include "settings.h"

#include <QDialog>

class QTableWidget;
class Services;

// Edit Copy Formats...: the user's own copy formats, a name and a pattern each, added, changed and
// removed in a table. OK keeps them only when every one has a name of its own and a pattern whose
// fields are all known; otherwise a message says which is not, and the dialog stays.
class CopyFormatsDialog : public QDialog
{
    Q_OBJECT

public:
    CopyFormatsDialog(const QList<CopyFormat> &formats, Services &services, QWidget *parent = nullptr);

    // The formats as the table holds them, in order, their names without blanks at the ends.
    QList<CopyFormat> formats() const;

    void accept() override;

private:
    void addRow(const CopyFormat &format);

    Services &m_services;
    QTableWidget *m_table = nullptr;
};
