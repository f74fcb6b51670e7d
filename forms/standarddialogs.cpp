#include "standarddialogs.h"

#include "runtimeerror.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace forms {

namespace {

QWidget *activeWindow()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon icon(int bits)
{
    switch (bits) {
    case 0:
        return QMessageBox::NoIcon;
    case messagebox::critical:
        return QMessageBox::Critical;
    case messagebox::question:
        return QMessageBox::Question;
    default:
        raiseCallFailed(QStringLiteral("значок окна сообщения %1").arg(bits));
    }
}

void setButtons(QMessageBox &box, int bits)
{
    switch (bits) {
    case messagebox::okOnly:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case messagebox::yesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    default:
        raiseCallFailed(QStringLiteral("кнопки окна сообщения %1").arg(bits));
    }
}

int answerCode(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return messagebox::yes;
    case QMessageBox::No:
        return messagebox::no;
    default:
        return messagebox::ok;
    }
}

} // namespace

QString StandardDialogs::inputBox(const QString &prompt, const QString &title)
{
    QInputDialog dialog(activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

int StandardDialogs::messageBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(icon(style & 0x70), title, prompt, QMessageBox::NoButton, activeWindow());
    setButtons(box, style & 0x07);
    return answerCode(box.exec());
}

} // namespace forms
