/*
 * Shows each prompt with Qt's own dialogs and hands back a plain value, keeping no state between
 * calls. The dialogs built here take the active window as parent. Cancelling comes back as an
 * ordinary value, such as an empty string, the starting color or the refusing button.
 */
#include "services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDrag>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

QWidget *QtServices::dialogParent()
{
    // Null while no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QMessageBox::StandardButton QtServices::message(const QString &text, MessageKind kind)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(text);
    // Without this Qt guesses the format, and a text holding "<b>" could lose it as markup.
    box.setTextFormat(Qt::PlainText);
    switch (kind) {
    case Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    case OkCancelQuestion:
    case YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (kind == YesNoQuestion || kind == OkCancelQuestion) {
        const bool yesNo = kind == YesNoQuestion;
        QPushButton *accept = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
        QPushButton *refuse = box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
        // Being both default and escape button, refusal is what Enter, Esc or closing the box
        // gives at first.
        box.setDefaultButton(refuse);
        box.setEscapeButton(refuse);
        box.exec();
        if (box.clickedButton() == accept)
            return yesNo ? QMessageBox::Yes : QMessageBox::Ok;
        return yesNo ? QMessageBox::No : QMessageBox::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return QMessageBox::Ok;
}

QString QtServices::inputBox(const QString &prompt, const QString &defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // An emptied field accepted with OK also gives an empty string, so isEmpty() cannot tell it
    // from cancelling.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QRgb QtServices::colorDialog(QRgb color)
{
    QColorDialog dialog(QColor::fromRgb(color), dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return color;
    // rgb() always gives full alpha: 0x80ff0000 accepted unchanged returns as 0xffff0000, while
    // cancelling returns it with its alpha.
    return dialog.selectedColor().rgb();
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
    // Copy is the only action offered, so a drop cannot ask for a move.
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

Services::Pick Services::pickFromScreen(const std::function<QString(QRgb)> &)
{
    // The default Pick is Unavailable with opaque black, so check result before using color.
    return {};
}

QString Services::noPickingText()
{
    return QCoreApplication::translate("Services", "This desktop offers no way to pick from the screen.");
}
