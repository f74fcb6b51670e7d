// The exit question, asked by the exit button and by the theory item: No
// changes nothing, Yes ends the program with all of its windows.

#include "commandbutton.h"
#include "dialogs.h"
#include "eventloop.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "programtexts.h"
#include "scripteddialogs.h"
#include "session.h"
#include "testtables.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString question = QStringLiteral("Вы хотите?");

void clickExitButton(Frm1 &frm1)
{
    frm1.control<forms::CommandButton>(QStringLiteral("Command1"))->click();
}

void chooseTheoryItem(Frm1 &frm1)
{
    frm1.menuItem(QStringLiteral("mnuteor"))->trigger();
}

struct AskingRow : NamedRow
{
    void (*ask)(Frm1 &);
    // True where asking also brings up the second form, which both the No and the Yes tests check.
    bool opensTheory;
};

const AskingRow askingRows[] = {
    {{"ExitButton"}, clickExitButton, false},
    {{"TheoryItem"}, chooseTheoryItem, true},
};

// Flattens the recorded boxes into one string each, so that a single comparison covers their
// number, order, prompt, style and title, and a failure prints them readably.
QStringList asked(const ScriptedDialogs &dialogs)
{
    QStringList boxes;
    for (const ShownMessage &message : dialogs.messages)
        boxes << QStringLiteral("%1 | style %2 | %3").arg(message.prompt).arg(message.style).arg(message.title);
    return boxes;
}

// A shown main window on a session of its own, whose boxes are answered with `answer`.
class ExitQuestion : public testing::TestWithParam<AskingRow>
{
protected:
    // The session is declared before the dialog script, so it already exists when the script is
    // built from it. The form is shown in the body, after all members are ready.
    explicit ExitQuestion(int answer) : dialogs(session.dialogs(), {}, answer) { frm1.showForm(); }

    forms::Session session{texts::programTitle};
    ScriptedDialogs dialogs;
    forms::FormRef<Frm2> frm2{session};
    Frm1 frm1{session, frm2};
};

class ExitQuestionNo : public ExitQuestion
{
protected:
    ExitQuestionNo() : ExitQuestion(forms::messagebox::no) {}

    // Emptiness is tested first, so get() is called only on a reference that holds a form.
    bool theoryShown() { return !frm2.isEmpty() && frm2.get().isVisible(); }
};

TEST_P(ExitQuestionNo, ChangesNothingAndCanBeAskedAgain)
{
    // Taken before the first question and compared at the end, so that a lasting trace on the main
    // window would show up as a difference.
    const QImage before = frm1.grab().toImage();
    GetParam().ask(frm1);
    // Asking a second time shows that a No leaves the button or menu item working. For the theory
    // item the second form is by then already open.
    GetParam().ask(frm1);
    const QString box = question + QStringLiteral(" | style 36 | ") + texts::messageTitle;
    EXPECT_EQ(asked(dialogs), QStringList({box, box}));
    // The form keeps the last answer in this field, so it is checked along with the visible
    // effects.
    EXPECT_EQ(frm1.nResult, forms::messagebox::no);
    EXPECT_FALSE(session.hasEnded());
    EXPECT_TRUE(frm1.isVisible());
    EXPECT_EQ(theoryShown(), GetParam().opensTheory);
    EXPECT_TRUE(frm1.grab().toImage() == before) << "the main window changed";
}

INSTANTIATE_TEST_SUITE_P(AskedBy, ExitQuestionNo, testing::ValuesIn(askingRows), RowName());

int shownWindows()
{
    int shown = 0;
    // Qt lists hidden top-level widgets too, so their number alone would not tell whether the
    // program's windows are gone.
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() ? 1 : 0;
    return shown;
}

// Lets the event loop deliver the question, as a click would; gives the loop's status.
int askFromTheEventLoop(Frm1 &frm1, void (*ask)(Frm1 &))
{
    // The form is captured by reference, which is sound because the call returns after the loop
    // has ended, while the caller still holds the form.
    return runFromEventLoop([&frm1, ask] { ask(frm1); });
}

class ExitQuestionYes : public ExitQuestion
{
protected:
    ExitQuestionYes() : ExitQuestion(forms::messagebox::yes) {}
};

TEST_P(ExitQuestionYes, EndsTheProgramWithAllItsWindows)
{
    const int status = askFromTheEventLoop(frm1, GetParam().ask);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(session.hasEnded());
    EXPECT_EQ(shownWindows(), 0);
    // The reference still holds the theory form after the end, though no window is shown any more:
    // ending hides the form without emptying the reference.
    EXPECT_EQ(!frm2.isEmpty(), GetParam().opensTheory);
    // An end chosen by the user gives the status of success.
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(AskedBy, ExitQuestionYes, testing::ValuesIn(askingRows), RowName());

void pressEnter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sending is synchronous and leaves the event with the caller, so an event on the stack will
    // do.
    QCoreApplication::sendEvent(target, &press);
}

// The real box, as the user sees it, answered with the Enter key.
TEST(ExitQuestionBox, EnterAnswersYesTheDefault)
{
    // No dialog script is attached to this session, so the question opens a real message box.
    forms::Session session(texts::programTitle);
    forms::FormRef<Frm2> frm2(session);
    Frm1 frm1(session, frm2);
    frm1.showForm();
    bool shown = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool yesIsDefault = false;
    QTimer finder;
    // The box blocks the code that opened it, so it has to be examined from a timer, which its own
    // event loop keeps serving. Ticks that find no message box return and leave the next one to
    // try again.
    QObject::connect(&finder, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the key is sent, so that a further tick cannot press Enter twice.
        finder.stop();
        shown = true;
        // Everything is copied out now, as the box is gone by the time the checks run.
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        // The null test matters: with no default button and no Yes button, two null pointers would
        // compare equal and pass.
        yesIsDefault = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Yes);
        pressEnter(box);
    });
    // Has to start before the question is asked, since that call does not return until the box is
    // answered.
    finder.start(10);

    const int status = askFromTheEventLoop(frm1, clickExitButton);

    // Without this the checks below would compare the initial values of the copies and fail with
    // misleading messages.
    ASSERT_TRUE(shown);
    EXPECT_EQ(text, question);
    EXPECT_EQ(title, texts::messageTitle);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(yesIsDefault);
    EXPECT_TRUE(session.hasEnded());
    EXPECT_EQ(shownWindows(), 0);
    EXPECT_TRUE(frm2.isEmpty());
    EXPECT_EQ(status, 0);
}

} // namespace
