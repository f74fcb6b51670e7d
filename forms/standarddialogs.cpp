#include "standarddialogs.h"

#include "runtimeerror.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QMargins>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace forms {

namespace {

QWidget *activeWindow()
{
    return QApplication::activeWindow();
}

// The desktop draws the title bar, so only an estimate is to be had: the title
// in the font Qt keeps for title bars, beside the icon and the minimise,
// maximise and close buttons, each about a square of the bar's height, and one
// square more for the gaps between them.
int titleBarWidth(const QDialog &box)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&box);
    bar.titleBarFlags = box.windowFlags();
    const int square = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &box);
    constexpr int squaresBesideTitle = 5;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(box.windowTitle()) + squaresBesideTitle * square;
}

// Both boxes size themselves from their layouts, in which the row of buttons
// spans the whole width: widening that row widens the box.
void fitTitle(QDialog &box)
{
    // An input box builds its layout only once it is asked for its size.
    box.sizeHint();
    auto *buttons = box.findChild<QDialogButtonBox *>();
    if (!buttons || !box.layout())
        return;
    const QMargins around = box.contentsMargins() + box.layout()->contentsMargins();
    const int wanted = titleBarWidth(box) - around.left() - around.right();
    buttons->setMinimumWidth(std::max(wanted, buttons->minimumSizeHint().width()));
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
    fitTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

int StandardDialogs::messageBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(icon(style & 0x70), title, prompt, QMessageBox::NoButton, activeWindow());
    setButtons(box, style & 0x07);
    fitTitle(box);
    return answerCode(box.exec());
}

} // namespace forms
