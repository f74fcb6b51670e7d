#include "dialogs.h"

#include "floatstatus.h"
#include "runtime.h"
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

class StandardDialogs : public DialogProvider
{
public:
    QString inputBox(const QString &prompt, const QString &title) override
    {
        QInputDialog dialog(activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.textValue();
    }

    int messageBox(const QString &prompt, int style, const QString &title) override
    {
        QMessageBox box(icon(style & 0x70), title, prompt, QMessageBox::NoButton, activeWindow());
        switch (style & 0x07) {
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
            raiseCallFailed(QStringLiteral("кнопки окна сообщения %1").arg(style & 0x07));
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return messagebox::yes;
        case QMessageBox::No:
            return messagebox::no;
        default:
            return messagebox::ok;
        }
    }

private:
    static QMessageBox::Icon icon(int bits)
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
};

StandardDialogs standardDialogs;
DialogProvider *currentProvider = &standardDialogs;

} // namespace

void setDialogProvider(DialogProvider *provider)
{
    currentProvider = provider ? provider : &standardDialogs;
}

// A box runs the event loop, whose own arithmetic must not leave faults in
// the status that the caller tests afterwards.
QString inputBox(const QString &prompt)
{
    QString answer;
    floatstatus::preserving([&] { answer = currentProvider->inputBox(prompt, programTitle()); });
    return answer;
}

int messageBox(const QString &prompt, int style, const QString &title)
{
    int answer = 0;
    floatstatus::preserving([&] { answer = currentProvider->messageBox(prompt, style, title); });
    return answer;
}

} // namespace forms
