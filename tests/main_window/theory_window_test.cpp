// The theory item: it opens the theory window at its stored place, prints one
// greeting line a click below the last, and starts afresh once the user has
// closed the window.

#include "dialogs.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "programtexts.h"
#include "scripteddialogs.h"
#include "session.h"
#include "testtables.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString greeting = QStringLiteral("Привет, Наполни теорией по означенному вопросу эту форму");
const QRect storedClientArea(205, 161, 632, 390);

// The stored font once the handler has set its face name from the number 24.
QFont greetingFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("24")});
    font.setPointSizeF(13.5);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

int lineHeight()
{
    return QFontMetrics(greetingFont()).height();
}

// The client area as it should show: the window's back colour with the
// greeting printed on each of the first `lines` lines.
QImage clientAreaWithGreetings(int lines)
{
    QImage printed(storedClientArea.size(), QImage::Format_ARGB32_Premultiplied);
    printed.fill(Qt::transparent);
    {
        QPainter painter(&printed);
        painter.setFont(greetingFont());
        painter.setPen(QApplication::palette().color(QPalette::WindowText));
        const int ascent = QFontMetrics(greetingFont()).ascent();
        for (int line = 0; line < lines; ++line)
            painter.drawText(QPoint(0, line * lineHeight() + ascent), greeting);
    }
    QImage shown(storedClientArea.size(), QImage::Format_RGB32);
    shown.fill(QApplication::palette().color(QPalette::Active, QPalette::Window));
    QPainter(&shown).drawImage(0, 0, printed);
    return shown;
}

enum class Step { ChooseTheoryItem, MoveTheWindowAway, CloseTheWindow };

struct SequenceRow : NamedRow
{
    std::vector<Step> steps;
    int greetingLines; // from the top of the client area
};

const SequenceRow sequenceRows[] = {
    {{"FirstClickPrintsOnTheFirstLine"}, {Step::ChooseTheoryItem}, 1},
    {{"SecondClickPrintsDirectlyBelow"}, {Step::ChooseTheoryItem, Step::ChooseTheoryItem}, 2},
    {{"ClickAfterClosingStartsAfreshAtTheStoredPlace"},
     {Step::ChooseTheoryItem, Step::ChooseTheoryItem, Step::MoveTheWindowAway, Step::CloseTheWindow,
      Step::ChooseTheoryItem},
     1},
};

int theoryWindowsShown()
{
    int shown = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->windowTitle() == QStringLiteral("Теория") ? 1 : 0;
    return shown;
}

class TheoryWindow : public testing::TestWithParam<SequenceRow>
{
protected:
    TheoryWindow() { frm1.showForm(); }

    // Gives the number of times the theory item was chosen.
    int run(const std::vector<Step> &steps)
    {
        int choices = 0;
        for (Step step : steps) {
            switch (step) {
            case Step::ChooseTheoryItem:
                frm1.menuItem(QStringLiteral("mnuteor"))->trigger();
                ++choices;
                break;
            case Step::MoveTheWindowAway:
                frm2.get().move(300, 300);
                break;
            case Step::CloseTheWindow:
                frm2.get().close();
                break;
            }
        }
        return choices;
    }

    forms::Session session{texts::programTitle};
    ScriptedDialogs dialogs{session.dialogs(), {}, forms::messagebox::no};
    forms::FormRef<Frm2> frm2{session};
    Frm1 frm1{session, frm2};
};

// grab() repaints the client area, so what it shows is also what a repaint keeps.
TEST_P(TheoryWindow, ShowsItsGreetingLinesAfterARepaint)
{
    ASSERT_TRUE(frm2.isEmpty()) << "the theory window exists before the item is chosen";
    const int choices = run(GetParam().steps);
    Frm2 &theory = frm2.get();

    EXPECT_EQ(dialogs.messagePrompts(), QStringList(choices, QStringLiteral("Вы хотите?")));
    EXPECT_EQ(theoryWindowsShown(), 1);
    EXPECT_EQ(theory.windowTitle(), QStringLiteral("Теория"));
    EXPECT_EQ(theory.menus(), nullptr);
    EXPECT_EQ(theory.geometry(), storedClientArea);
    EXPECT_EQ(theory.clientArea()->geometry(), QRect(QPoint(0, 0), storedClientArea.size()));

    const QFont font = theory.currentPrintFont();
    EXPECT_EQ(font.family(), QStringLiteral("24"));
    EXPECT_EQ(font.pointSizeF(), 13.5);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());

    EXPECT_EQ(theory.drawingPosition(), QPoint(0, GetParam().greetingLines * lineHeight()));
    EXPECT_TRUE(theory.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32)
                == clientAreaWithGreetings(GetParam().greetingLines))
        << "the client area does not show exactly " << GetParam().greetingLines << " greeting line(s)";
}

INSTANTIATE_TEST_SUITE_P(Sequences, TheoryWindow, testing::ValuesIn(sequenceRows), RowName());

} // namespace
