#include "scripted_services.h"

#include <QDialog>

ScriptedServices::ScriptedServices()
{
    Services::install(this);
}

ScriptedServices::~ScriptedServices()
{
    Services::install(nullptr);
}

QStringList ScriptedServices::messages() const
{
    QStringList texts;
    for (const Prompt &prompt : prompts) {
        if (prompt.kind == Message)
            texts << prompt.text;
    }
    return texts;
}

int ScriptedServices::msgBox(const QString &text, int style)
{
    prompts.append({Message, title, text, style, {}, 0});
    if (!answers.isEmpty())
        return answers.dequeue();
    return style == QuestionOkCancel ? Cancel : Ok;
}

QString ScriptedServices::inputBox(const QString &prompt, const QString &defaultText)
{
    prompts.append({Input, title, prompt, 0, defaultText, 0});
    return inputs.isEmpty() ? QString() : inputs.dequeue();
}

int ScriptedServices::colorDialog(int colorValue)
{
    prompts.append({Color, title, {}, 0, {}, colorValue});
    return colors.isEmpty() ? colorValue : colors.dequeue();
}

int ScriptedServices::execModal(QDialog &dialog)
{
    ++modalsShown;
    dialog.setModal(true);
    dialog.show();
    if (!modalActions.isEmpty())
        modalActions.dequeue()(dialog);
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}
