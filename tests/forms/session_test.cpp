// Handlers bound to clicks, and the error report that ends the program.

#include "session.h"

#include "commandbutton.h"
#include "eventloop.h"
#include "floatstatus.h"
#include "formstest.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <functional>

namespace {

using Kind = forms::RuntimeError::Kind;

// Supplies one handler that succeeds and two that fail. Only count() and the end of floatFault()
// touch the counter, so it tells a finished handler from one cut short.
class Receiver : public QObject
{
public:
    void count() { ++clicks; }
    void overflow() { forms::raiseOverflow(); }
    void floatFault()
    {
        // Signalling the fault and noticing it are separate steps. Without the test on the next
        // line the handler would go on to its increment.
        signalInvalid();
        forms::floatstatus::test();
        ++clicks; // never reached
    }

    int clicks = 0;
};

using Handler = void (Receiver::*)();

struct BindingRow : NamedRow
{
    // Binds the handler to a control of the window and clicks it.
    std::function<void(forms::Session &session, QWidget &window, Receiver &receiver, Handler handler)> bindAndClick;
};

// The session comes in as a parameter because the binding is made through it, and the end of the
// program is later read from the same session.
void clickButton(forms::Session &session, QWidget &window, Receiver &receiver, Handler handler)
{
    auto *button = new forms::CommandButton(&window);
    session.bindClick(button, &receiver, handler);
    button->click();
}

void chooseMenuItem(forms::Session &session, QWidget &window, Receiver &receiver, Handler handler)
{
    // The window owns the action as its parent, so the action stays valid for the trigger and is
    // deleted with the window.
    auto *item = new QAction(&window);
    session.bindClick(item, &receiver, handler);
    item->trigger();
}

// The order of the members matters. The session comes first because the dialog script is built
// from it, and as members are destroyed in reverse, the window and the receiver go before the
// script and the session.
class Binding : public testing::TestWithParam<BindingRow>
{
protected:
    Binding() { window.show(); }

    // Clicked from the event loop, which a runtime error ends; gives the loop's status.
    int clickFromTheEventLoop(Handler handler)
    {
        // The handler is captured by value and the fixture through this. Both stay valid, because
        // the call gives back the loop's status and so returns after the loop has finished.
        return runFromEventLoop([this, handler] { GetParam().bindAndClick(session, window, receiver, handler); });
    }

    forms::Session session{testTitle};
    ScriptedDialogs dialogs{session.dialogs()};
    QWidget window;
    Receiver receiver;
};

TEST_P(Binding, ClickRunsTheHandlerOnce)
{
    // Clicked directly, without the event loop: this handler raises no error, so nothing would end
    // a loop.
    GetParam().bindAndClick(session, window, receiver, &Receiver::count);
    EXPECT_EQ(receiver.clicks, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.isVisible());
    // The session is new for each test, so this really tells whether the click ended it.
    EXPECT_FALSE(session.hasEnded());
}

TEST_P(Binding, ErrorInTheHandlerIsReportedThenEndsTheProgram)
{
    const int status = clickFromTheEventLoop(&Receiver::overflow);
    // Stops the test here if no box or more than one was shown, since the first message is read
    // next.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const ShownMessage &report = dialogs.messages[0];
    EXPECT_EQ(report.prompt, forms::RuntimeError(Kind::Overflow).message());
    EXPECT_EQ(report.style, forms::messagebox::okOnly + forms::messagebox::critical);
    EXPECT_EQ(report.title, testTitle);
    EXPECT_TRUE(session.hasEnded());
    EXPECT_FALSE(window.isVisible());
    // A program ended by a runtime error gives status 1, which sets it apart from a normal end
    // with 0.
    EXPECT_EQ(status, 1);
}

TEST_P(Binding, FloatFaultStopsTheHandlerWithItsReport)
{
    const int status = clickFromTheEventLoop(&Receiver::floatFault);
    // The handler increments after its float test, so zero shows that the error left the handler
    // at that point and did not merely get reported after it.
    EXPECT_EQ(receiver.clicks, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, forms::RuntimeError(Kind::FloatingPoint).message());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(status, 1);
    // The handler signalled a floating-point fault on purpose. Clearing the status keeps it from
    // reaching the next test in the same process.
    forms::floatstatus::clear();
}

INSTANTIATE_TEST_SUITE_P(Controls, Binding, testing::Values(
    BindingRow{"Button", clickButton},
    BindingRow{"MenuItem", chooseMenuItem}
), RowName());

// Needs neither a session nor a window, as the messages come from the error objects alone. The
// detail given to the failed call has to appear in its text.
TEST(ErrorReport, NamesEachErrorApart)
{
    const QString overflow = forms::RuntimeError(Kind::Overflow).message();
    const QString floatFault = forms::RuntimeError(Kind::FloatingPoint).message();
    const QString failedCall = forms::RuntimeError(Kind::CallFailed, QStringLiteral("имя шрифта")).message();
    EXPECT_NE(overflow, floatFault);
    EXPECT_NE(overflow, failedCall);
    EXPECT_NE(floatFault, failedCall);
    EXPECT_TRUE(failedCall.contains(QStringLiteral("имя шрифта")));
}

} // namespace
