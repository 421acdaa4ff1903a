/*
 * Edits the copy formats in a two-column table that is itself the only working copy: formats()
 * reads the rows back, and nothing reaches the settings from here. OK leads to accept(), which
 * checks the rows from the top and closes the dialog only if all pass. The caller then takes
 * formats(); after Cancel it can simply ignore them.
 */
#include "copy_formats_dialog.h"

#include "copy_templates.h"
#include "services.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CopyFormatsDialog::CopyFormatsDialog(const QList<CopyFormat> &formats, Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setWindowTitle(tr("Copy Formats"));
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("copyFormats"));
    m_table->setHorizontalHeaderLabels({tr("Name"), tr("Pattern")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const CopyFormat &format : formats)
        addRow(format);

    auto *fields = new QLabel(tr("Fields: %1. Write {{ and }} for braces.").arg(CopyTemplates::fields().join(u' ')), this);
    fields->setWordWrap(true);
    fields->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("add"));
    connect(add, &QPushButton::clicked, this, [this] {
        // The starting pattern is a working example, and the name opens for editing at once.
        // Adding twice without renaming gives two equal names, which accept() refuses.
        addRow({tr("New format"), QStringLiteral("{hex}")});
        m_table->setCurrentCell(m_table->rowCount() - 1, 0);
        m_table->editItem(m_table->item(m_table->rowCount() - 1, 0));
    });
    auto *remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("remove"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no cell is current, as in an empty table.
        if (m_table->currentRow() >= 0)
            m_table->removeRow(m_table->currentRow());
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Connected to this class's accept(), so OK cannot close the dialog past the checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &CopyFormatsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CopyFormatsDialog::reject);

    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(rowButtons);
    layout->addWidget(fields);
    layout->addWidget(buttons);
    resize(560, 340);
}

void CopyFormatsDialog::addRow(const CopyFormat &format)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // Both cells get an item, even for empty text, because formats() dereferences the item of
    // every cell.
    m_table->setItem(row, 0, new QTableWidgetItem(format.name));
    m_table->setItem(row, 1, new QTableWidgetItem(format.pattern));
}

QList<CopyFormat> CopyFormatsDialog::formats() const
{
    QList<CopyFormat> formats;
    for (int row = 0; row < m_table->rowCount(); ++row)
        formats.append({m_table->item(row, 0)->text().trimmed(), m_table->item(row, 1)->text()});
    return formats;
}

void CopyFormatsDialog::accept()
{
    const QList<CopyFormat> all = formats();
    QStringList names;
    // Stops at the first problem, so one message is shown at a time. Names come trimmed from
    // formats(), so "Brand" and "Brand " clash, while "Brand" and "brand" do not, as contains()
    // minds case.
    for (const CopyFormat &format : all) {
        QString problem;
        if (format.name.isEmpty())
            problem = tr("Every copy format needs a name.");
        else if (names.contains(format.name))
            problem = tr("Two copy formats are named \"%1\".").arg(format.name);
        else if (const std::optional<QString> unknown = CopyTemplates::unknownField(format.pattern); unknown && unknown->isEmpty())
            problem = tr("A \"{\" in \"%1\" opens no field; write {{ for a brace.").arg(format.name);
        else if (unknown)
            //: The first %1 is the unknown field as written in braces, e.g. {colour}.
            problem = tr("{%1} in \"%2\" is not a field. The fields are %3.").arg(*unknown, format.name, CopyTemplates::fields().join(QStringLiteral(", ")));
        if (!problem.isEmpty()) {
            m_services.message(problem, Services::Warning);
            return;
        }
        // Added only after its own check, so a name is compared with the rows above it and not
        // with itself.
        names << format.name;
    }
    QDialog::accept();
}
