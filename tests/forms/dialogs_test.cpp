// The real input and message boxes, answered from the keyboard, and the
// provider that stands in for them.

#include "dialogs.h"

#include "floatstatus.h"
#include "formstest.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>

#include <functional>

namespace {

// Acts on the next modal box as soon as it is shown.
class ModalAnswerer
{
public:
    // The call that opens a box blocks until the box closes, so the answer has to come from inside
    // the box's own event loop. The timer started here fires in that loop, which means that this
    // object must be created before the call.
    explicit ModalAnswerer(std::function<void(QWidget &)> answer)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            // Null as long as no modal box is up; the timer then simply tries again 10 ms later.
            if (QWidget *box = QApplication::activeModalWidget()) {
                // Stopped before answering, because the answer may run events itself, and a
                // further tick would answer the same box twice or take a later one.
                timer.stop();
                shown = true;
                answer(*box);
            }
        });
        timer.start();
    }

    // Lets a test tell a box that was answered from no box at all. Read it after the blocking
    // call, since the flag is set while the box is open.
    bool boxWasShown() const { return shown; }

private:
    QTimer timer;
    bool shown = false;
};

// One key a character, Cyrillic included.
void type(QWidget &target, const QString &text)
{
    // The character travels as the event's text, so the key code does not matter. The loop goes by
    // UTF-16 units: a character beyond the basic plane would be sent as two halves.
    for (QChar character : text)
        sendKey(target, Qt::Key_unknown, QString(character));
}

const QString prompt = QStringLiteral("Введите стартовый радиус.");

struct InputRow : NamedRow
{
    const char *typed; // UTF-8
    Qt::Key closingKey;
    const char *expected;
};

class RealInputBox : public testing::TestWithParam<InputRow>
{
protected:
    forms::Dialogs dialogs{testTitle};
};

TEST_P(RealInputBox, GivesTheTypedTextOnOkOnly)
{
    const InputRow &row = GetParam();
    QString title, label, startText;
    // The box is read while it is open, and the values are kept in locals for the checks after
    // inputBox has returned.
    ModalAnswerer answerer([&](QWidget &box) {
        auto &dialog = static_cast<QInputDialog &>(box);
        title = dialog.windowTitle();
        label = dialog.labelText();
        // Read before typing, or it would hold the typed text instead of the initial one.
        startText = dialog.textValue();
        QLineEdit *edit = dialog.findChild<QLineEdit *>();
        type(*edit, QString::fromUtf8(row.typed));
        sendKey(*edit, row.closingKey);
    });
    const QString answer = dialogs.inputBox(prompt);
    // Ends the test here if no box came up, as the captured strings would then be empty and the
    // checks below would say nothing useful.
    ASSERT_TRUE(answerer.boxWasShown());
    EXPECT_EQ(answer, QString::fromUtf8(row.expected));
    EXPECT_EQ(title, testTitle);
    EXPECT_EQ(label, prompt);
    EXPECT_EQ(startText, QString());
}

// Cancel and an OK with nothing typed both give the empty string, so a caller cannot tell them
// apart by the answer.
INSTANTIATE_TEST_SUITE_P(Answers, RealInputBox, testing::Values(
    InputRow{"OkGivesTheText", "2.68", Qt::Key_Return, "2.68"},
    InputRow{"CyrillicTyped", "два", Qt::Key_Return, "два"},
    InputRow{"NothingTypedGivesEmpty", "", Qt::Key_Return, ""},
    InputRow{"CancelGivesEmptyWhateverWasTyped", "5", Qt::Key_Escape, ""}
), RowName());

struct MessageRow : NamedRow
{
    // A button choice and an icon choice added together, as in yesNo + question.
    int style;
    // Has to close the box, or messageBox does not return and the test hangs.
    std::function<void(QMessageBox &)> answer;
    int expected;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

void pressEnter(QMessageBox &box)
{
    sendKey(box, Qt::Key_Return);
}

void pressEscape(QMessageBox &box)
{
    sendKey(box, Qt::Key_Escape);
}

void clickNo(QMessageBox &box)
{
    // button() gives null when the box has no such button, so this answer suits only the rows with
    // Yes and No.
    box.button(QMessageBox::No)->click();
}

class RealMessageBox : public testing::TestWithParam<MessageRow>
{
protected:
    forms::Dialogs dialogs{testTitle};
};

TEST_P(RealMessageBox, ShowsTheStyleAndGivesTheButtonPressed)
{
    const MessageRow &row = GetParam();
    const QString text = QStringLiteral("Вы хотите?");
    const QString title = QStringLiteral("Моя программа");
    QString shownText, shownTitle;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    ModalAnswerer answerer([&](QWidget &widget) {
        auto &box = static_cast<QMessageBox &>(widget);
        shownText = box.text();
        shownTitle = box.windowTitle();
        icon = box.icon();
        buttons = box.standardButtons();
        // Comes last, since it closes the box that the lines above read from.
        row.answer(box);
    });
    const int answer = dialogs.messageBox(text, row.style, title);
    ASSERT_TRUE(answerer.boxWasShown());
    EXPECT_EQ(answer, row.expected);
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(shownTitle, title);
    EXPECT_EQ(icon, row.icon);
    EXPECT_EQ(buttons, row.buttons);
}

// Escape gives OK on a box with OK alone because Qt treats a single button as the escape button
// too. In the question box, Enter presses Yes, so Yes has to be the default.
INSTANTIATE_TEST_SUITE_P(Styles, RealMessageBox, testing::Values(
    MessageRow{"OkOnlyEnterGivesOk", forms::messagebox::okOnly, pressEnter, forms::messagebox::ok,
               QMessageBox::NoIcon, QMessageBox::Ok},
    MessageRow{"OkOnlyEscapeGivesOk", forms::messagebox::okOnly, pressEscape, forms::messagebox::ok,
               QMessageBox::NoIcon, QMessageBox::Ok},
    MessageRow{"CriticalOkOnly", forms::messagebox::critical, pressEnter, forms::messagebox::ok,
               QMessageBox::Critical, QMessageBox::Ok},
    MessageRow{"QuestionEnterGivesTheDefaultYes", forms::messagebox::yesNo + forms::messagebox::question,
               pressEnter, forms::messagebox::yes, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    MessageRow{"QuestionNoGivesNo", forms::messagebox::yesNo + forms::messagebox::question, clickNo,
               forms::messagebox::no, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}
), RowName());

// The title bar's minimum beside the title: the window's icon and its
// minimise, maximise and close buttons, each a square of the bar's height.
int titleBarMinimum(const QWidget &box)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&box);
    bar.titleBarFlags = box.windowFlags();
    // Asked of the style in use, so the limit follows the bar's real height. With a bar of 20
    // pixels the four squares take 80 pixels beside the title.
    const int square = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &box);
    // Qt falls back to the application's font if none is set for this class name.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    return titleFont.horizontalAdvance(box.windowTitle()) + 4 * square;
}

struct TitleRow : NamedRow
{
    const char *title;
    // Shows the box with that title: the program's title for an input box.
    void (*show)(forms::Dialogs &dialogs, const QString &title);
};

// The title is ignored here because an input box shows the title its Dialogs was built with, and
// the test builds it from the same row.
void showInputBox(forms::Dialogs &dialogs, const QString &)
{
    dialogs.inputBox(prompt);
}

void showWarning(forms::Dialogs &dialogs, const QString &title)
{
    dialogs.messageBox(QStringLiteral("?"), forms::messagebox::okOnly, title);
}

void showQuestion(forms::Dialogs &dialogs, const QString &title)
{
    dialogs.messageBox(QStringLiteral("Вы хотите?"), forms::messagebox::yesNo + forms::messagebox::question,
                              title);
}

class BoxWidth : public testing::TestWithParam<TitleRow>
{
};

TEST_P(BoxWidth, HoldsTheWholeTitleBesideTheTitleBarsIconAndButtons)
{
    const QString title = QString::fromUtf8(GetParam().title);
    forms::Dialogs dialogs(title);
    QString shownTitle;
    int width = 0;
    int needed = 0;
    ModalAnswerer answerer([&](QWidget &box) {
        shownTitle = box.windowTitle();
        // Measured while the box is on the screen, when its layout has settled its width.
        width = box.width();
        needed = titleBarMinimum(box);
        static_cast<QDialog &>(box).reject();
    });
    GetParam().show(dialogs, title);
    ASSERT_TRUE(answerer.boxWasShown());
    EXPECT_EQ(shownTitle, title);
    // Only a lower limit: a long prompt or the buttons may make the box wider than its title
    // needs.
    EXPECT_GE(width, needed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxWidth, testing::Values(
    TitleRow{"InputBoxWithTheProgramTitle", "Вписанный многоугольник", showInputBox},
    TitleRow{"WarningWithOneButton", "Моя программа", showWarning},
    TitleRow{"ExitQuestion", "Моя программа", showQuestion},
    TitleRow{"TitleLongerThanAnyPrompt", "Задача о нахождении радиуса окружности с вписанным многоугольником",
             showQuestion}
), RowName());

struct UnsupportedRow : NamedRow
{
    int style;
};

class UnsupportedStyle : public testing::TestWithParam<UnsupportedRow>
{
protected:
    forms::Dialogs dialogs{testTitle};
};

TEST_P(UnsupportedStyle, IsAFailedCallAndShowsNoBox)
{
    // No box is expected. If one did open, this would close it, so that the test fails instead of
    // hanging.
    ModalAnswerer answerer([](QWidget &box) { static_cast<QDialog &>(box).reject(); });
    const auto error = errorRaisedBy([this] { dialogs.messageBox(QStringLiteral("?"), GetParam().style, {}); });
    EXPECT_EQ(error, forms::RuntimeError::Kind::CallFailed);
    EXPECT_FALSE(answerer.boxWasShown());
}

INSTANTIATE_TEST_SUITE_P(Styles, UnsupportedStyle, testing::Values(
    UnsupportedRow{"OkCancelButtons", 1},
    UnsupportedRow{"ExclamationIcon", 48}
), RowName());

TEST(InstalledProvider, AnswersInPlaceOfTheRealBoxesUntilRemoved)
{
    forms::Dialogs dialogs(testTitle);
    {
        // Replaces the real boxes until the end of this block, where its destruction brings them
        // back.
        ScriptedDialogs scripted(dialogs, {QStringLiteral("5")}, forms::messagebox::no);
        EXPECT_EQ(dialogs.inputBox(prompt), QStringLiteral("5"));
        EXPECT_EQ(dialogs.messageBox(prompt, forms::messagebox::yesNo, QStringLiteral("Моя программа")),
                  forms::messagebox::no);
        // inputBox takes no title of its own, so the provider must be handed the program's title.
        EXPECT_EQ(scripted.inputTitles, QStringList{testTitle});
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(scripted.messages.size(), 1u);
        EXPECT_EQ(scripted.messages[0].title, QStringLiteral("Моя программа"));
    }
    ModalAnswerer answerer([](QWidget &box) { static_cast<QDialog &>(box).reject(); });
    // With the provider gone a real box opens, and rejecting it gives the empty text.
    EXPECT_EQ(dialogs.inputBox(prompt), QString());
    EXPECT_TRUE(answerer.boxWasShown());
}

// Stands in for boxes whose event loop leaves a fault of Qt's own arithmetic.
class FaultingDialogs : public forms::DialogProvider
{
public:

    QString inputBox(const QString &, const QString &) override
    {
        // Leaves the invalid-operation flag set on return, so the caller of the provider has to
        // deal with it.
        signalInvalid();
        return QStringLiteral("5");
    }

    int messageBox(const QString &, int, const QString &) override
    {
        signalInvalid();
        return forms::messagebox::ok;
    }
};

struct BoxCallRow : NamedRow
{
    std::function<void(forms::Dialogs &)> call;
};

class BoxCall : public testing::TestWithParam<BoxCallRow>
{
};

TEST_P(BoxCall, KeepsTheCallersFloatStatus)
{
    forms::Dialogs dialogs(testTitle);
    FaultingDialogs faulting;
    dialogs.setProvider(&faulting);
    // Cleared right before the call, so that a fault found afterwards can only come from the call
    // itself.
    forms::floatstatus::clear();
    GetParam().call(dialogs);
    EXPECT_FALSE(forms::floatstatus::faulted());
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxCall, testing::Values(
    BoxCallRow{"InputBox", [](forms::Dialogs &dialogs) { dialogs.inputBox(prompt); }},
    BoxCallRow{"MessageBox", [](forms::Dialogs &dialogs) { dialogs.messageBox(prompt, forms::messagebox::okOnly, {}); }}
), RowName());

} // namespace
