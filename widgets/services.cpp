#include "services.h"

#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDrag>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {
Services *installed = nullptr;
}

Services &Services::instance()
{
    static QtServices qtServices;
    return installed ? *installed : qtServices;
}

void Services::install(Services *services)
{
    installed = services;
}

QWidget *QtServices::dialogParent()
{
    return QApplication::activeWindow();
}

int QtServices::msgBox(const QString &text, int style)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (style) {
    case Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    case QuestionOkCancel:
    case QuestionYesNo:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (style == QuestionYesNo) {
        QPushButton *yes = box.addButton(QMessageBox::Yes);
        QPushButton *no = box.addButton(QMessageBox::No);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Yes : No;
    }
    if (style == QuestionOkCancel) {
        QPushButton *ok = box.addButton(QMessageBox::Ok);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == ok ? Ok : Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Ok;
}

QString QtServices::inputBox(const QString &prompt, const QString &defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

int QtServices::colorDialog(int colorValue)
{
    QColorDialog dialog(toQColor(colorValue), dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return colorValue;
    return toColorValue(dialog.selectedColor());
}

void QtServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

int QtServices::execModal(QDialog &dialog)
{
    return dialog.exec();
}

QAction *QtServices::popupMenu(QMenu &menu, const QPoint &globalPos)
{
    return menu.exec(globalPos);
}

Qt::DropAction QtServices::execDrag(QDrag *drag)
{
    return drag->exec(Qt::CopyAction);
}

QString QtServices::openFileName(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), caption, QString(), filter);
}

Services::SaveChoice QtServices::saveFileName(const QString &caption, const QString &suggested, const QString &filters)
{
    SaveChoice choice;
    choice.path = QFileDialog::getSaveFileName(dialogParent(), caption, suggested, filters, &choice.filter);
    return choice;
}
