// Handlers bound to clicks, and the error report that ends the program. In a
// binary of their own: once the program has ended, every later modal box
// returns at once.

#include "runtime.h"

#include "commandbutton.h"
#include "floatstatus.h"
#include "formstest.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <functional>

namespace {

using Kind = forms::RuntimeError::Kind;

// The clicks field counts handlers that ran to their increment, so a zero after a click means the
// handler was left early or not called.
class Receiver : public QObject
{
public:
    void count() { ++clicks; }
    void overflow() { forms::raiseOverflow(); }
    void floatFault()
    {
        // The fault is signalled first and then tested for. The test is what has to leave the
        // handler, as the increment after it shows.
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
    std::function<void(QWidget &window, Receiver &receiver, Handler handler)> bindAndClick;
};

void clickButton(QWidget &window, Receiver &receiver, Handler handler)
{
    auto *button = new forms::CommandButton(&window);
    forms::bindClick(button, &receiver, handler);
    // The handler has to run inside this call: the tests read its results right afterwards,
    // without running an event loop in between.
    button->click();
}

void chooseMenuItem(QWidget &window, Receiver &receiver, Handler handler)
{
    // The window is the action's parent and deletes it, so nothing here has to.
    auto *item = new QAction(&window);
    forms::bindClick(item, &receiver, handler);
    item->trigger();
}

// A fresh window, receiver and dialog script serve each test. The window is shown first, so that
// finding it hidden later means that the error closed it.
class Binding : public testing::TestWithParam<BindingRow>
{
protected:
    Binding() { window.show(); }

    QWidget window;
    Receiver receiver;
    ScriptedDialogs dialogs;
};

TEST_P(Binding, ClickRunsTheHandlerOnce)
{
    GetParam().bindAndClick(window, receiver, &Receiver::count);
    EXPECT_EQ(receiver.clicks, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_P(Binding, ErrorInTheHandlerIsReportedThenEndsTheProgram)
{
    GetParam().bindAndClick(window, receiver, &Receiver::overflow);
    // An assertion rather than an expectation, since the next line reads the first message and
    // must not run on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const ShownMessage &report = dialogs.messages[0];
    EXPECT_EQ(report.prompt, forms::RuntimeError(Kind::Overflow).message());
    EXPECT_EQ(report.style, forms::messagebox::okOnly + forms::messagebox::critical);
    EXPECT_EQ(report.title, forms::programTitle());
    // This state belongs to no object of the fixture, so it is not renewed with it. The plain
    // click test makes no check of it.
    EXPECT_TRUE(forms::hasEnded());
    EXPECT_FALSE(window.isVisible());
}

TEST_P(Binding, FloatFaultStopsTheHandlerWithItsReport)
{
    GetParam().bindAndClick(window, receiver, &Receiver::floatFault);
    // Zero clicks prove that the handler stopped at the float test, before its increment. The
    // report alone would not show that.
    EXPECT_EQ(receiver.clicks, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, forms::RuntimeError(Kind::FloatingPoint).message());
    EXPECT_FALSE(window.isVisible());
    // Resets the float status after the signalled fault, so that nothing of it carries over to a
    // later test in this process.
    forms::floatstatus::clear();
}

// Three tests run for both rows, which holds buttons and menu items to the same behaviour.
INSTANTIATE_TEST_SUITE_P(Controls, Binding, testing::Values(
    BindingRow{"Button", clickButton},
    BindingRow{"MenuItem", chooseMenuItem}
), RowName());

// Compares the three messages pair by pair, as inequality of neighbours alone would let the first
// and third be equal. The failed call must also carry the detail text it was given.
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
