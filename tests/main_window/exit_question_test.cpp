// The exit question, asked by the exit button and by the theory item: No
// changes nothing, Yes ends the program with all of its windows.

#include "commandbutton.h"
#include "dialogs.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "programtexts.h"
#include "runtime.h"
#include "scripteddialogs.h"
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

#include <cstdio>
#include <cstdlib>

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
    bool opensTheory;
};

const AskingRow askingRows[] = {
    {{"ExitButton"}, clickExitButton, false},
    {{"TheoryItem"}, chooseTheoryItem, true},
};

QStringList asked(const ScriptedDialogs &dialogs)
{
    QStringList boxes;
    for (const ShownMessage &message : dialogs.messages)
        boxes << QStringLiteral("%1 | style %2 | %3").arg(message.prompt).arg(message.style).arg(message.title);
    return boxes;
}

class ExitQuestionNo : public testing::TestWithParam<AskingRow>
{
protected:
    ExitQuestionNo() { frm1.showForm(); }

    bool theoryShown() { return !frm2.isEmpty() && frm2.get().isVisible(); }

    ScriptedDialogs dialogs{{}, forms::messagebox::no};
    forms::FormRef<Frm2> frm2;
    Frm1 frm1{frm2};
};

TEST_P(ExitQuestionNo, ChangesNothingAndCanBeAskedAgain)
{
    const QImage before = frm1.grab().toImage();
    GetParam().ask(frm1);
    GetParam().ask(frm1);
    const QString box = question + QStringLiteral(" | style 36 | ") + texts::messageTitle;
    EXPECT_EQ(asked(dialogs), QStringList({box, box}));
    EXPECT_EQ(frm1.nResult, forms::messagebox::no);
    EXPECT_FALSE(forms::hasEnded());
    EXPECT_TRUE(frm1.isVisible());
    EXPECT_EQ(theoryShown(), GetParam().opensTheory);
    EXPECT_TRUE(frm1.grab().toImage() == before) << "the main window changed";
}

INSTANTIATE_TEST_SUITE_P(AskedBy, ExitQuestionNo, testing::ValuesIn(askingRows), RowName());

// The end of the program cannot be undone, so each Yes runs in a child
// process, which prints what the end left behind and exits.

int shownWindows()
{
    int shown = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() ? 1 : 0;
    return shown;
}

// Lets the event loop deliver the question, as a click would; gives the loop's status.
int askFromTheEventLoop(Frm1 &frm1, void (*ask)(Frm1 &))
{
    QTimer::singleShot(0, &frm1, [&frm1, ask] { ask(frm1); });
    // Only ends a loop that the answer failed to end.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

[[noreturn]] void exitReporting(const QString &report)
{
    std::fprintf(stderr, "%s\n", qPrintable(report));
    std::fflush(stderr);
    std::_Exit(0);
}

QString ending(forms::FormRef<Frm2> &frm2, int status)
{
    return QStringLiteral("ended %1, windows shown %2, theory made %3, loop gave %4")
        .arg(int(forms::hasEnded()))
        .arg(shownWindows())
        .arg(int(!frm2.isEmpty()))
        .arg(status);
}

[[noreturn]] void answerYes(void (*ask)(Frm1 &))
{
    ScriptedDialogs dialogs({}, forms::messagebox::yes);
    forms::FormRef<Frm2> frm2;
    Frm1 frm1(frm2);
    frm1.showForm();
    const int status = askFromTheEventLoop(frm1, ask);
    exitReporting(QStringLiteral("questions %1, ").arg(dialogs.messages.size()) + ending(frm2, status));
}

class ExitQuestionYesDeathTest : public testing::TestWithParam<AskingRow>
{
protected:
    ExitQuestionYesDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(ExitQuestionYesDeathTest, EndsTheProgramWithAllItsWindows)
{
    const std::string expected = std::string("questions 1, ended 1, windows shown 0, theory made ")
                                 + (GetParam().opensTheory ? "1" : "0") + ", loop gave 0";
    EXPECT_EXIT(answerYes(GetParam().ask), testing::ExitedWithCode(0), expected);
}

INSTANTIATE_TEST_SUITE_P(AskedBy, ExitQuestionYesDeathTest, testing::ValuesIn(askingRows), RowName());

QString describeBox(const QMessageBox &box)
{
    const bool yesIsDefault = box.defaultButton() && box.defaultButton() == box.button(QMessageBox::Yes);
    return QStringLiteral("text %1, title %2, icon %3, buttons %4, default %5")
        .arg(box.text() == question ? QStringLiteral("ok") : QStringLiteral("wrong"))
        .arg(box.windowTitle() == texts::messageTitle ? QStringLiteral("ok") : QStringLiteral("wrong"))
        .arg(box.icon() == QMessageBox::Question ? QStringLiteral("question") : QString::number(box.icon()))
        .arg(box.standardButtons() == (QMessageBox::Yes | QMessageBox::No) ? QStringLiteral("yes/no")
                                                                            : QString::number(box.standardButtons(), 16))
        .arg(yesIsDefault ? QStringLiteral("yes") : QStringLiteral("not yes"));
}

void pressEnter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// The real box, as the user sees it, answered with the Enter key.
[[noreturn]] void answerWithEnter()
{
    forms::FormRef<Frm2> frm2;
    Frm1 frm1(frm2);
    frm1.showForm();
    QString box = QStringLiteral("no box");
    QTimer finder;
    QObject::connect(&finder, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        finder.stop();
        box = describeBox(*shown);
        pressEnter(shown);
    });
    finder.start(10);
    const int status = askFromTheEventLoop(frm1, clickExitButton);
    exitReporting(box + QStringLiteral("; ") + ending(frm2, status));
}

TEST(ExitQuestionBoxDeathTest, EnterAnswersYesTheDefault)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(answerWithEnter(), testing::ExitedWithCode(0),
                "text ok, title ok, icon question, buttons yes/no, default yes; "
                "ended 1, windows shown 0, theory made 0, loop gave 0");
}

} // namespace
