// The main window as it opens: its controls against the stored table, the
// focus, the menus, its place and size, the background picture and the plot area.

#include "commandbutton.h"
#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "label.h"
#include "picturebox.h"
#include "programtexts.h"
#include "scripteddialogs.h"
#include "session.h"
#include "testtables.h"
#include "textbox.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRgb>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The line ends are part of the compared text, as are the spaces before them. The closing line end
// leaves one empty block after the last line in the text box's document.
const QString problem = QStringLiteral(
    "Почитай \r\n"
    "внимательно \r\n"
    "условие \r\n"
    "задачи. После чего \r\n"
    "обязательно \r\n"
    "проведи \r\n"
    "теоретические \r\n"
    "изыскания, составь \r\n"
    "алгоритм задачи, \r\n"
    "продумай \r\n"
    "варианты \r\n"
    "программного кода. \r\n"
    "Удачи!!! \r\n"
    "Задача. Определите \r\n"
    "радиус окружности, \r\n"
    "в которую вписан N \r\n"
    "угольник длины \r\n"
    "сторон, которого \r\n"
    "находятся в \r\n"
    "соотношении 1, 2, 3 \r\n"
    ",..., N.Ответ для случая N = 5;  R = 2,68\r\n");

// What the stored colours resolve to on this desktop.
QColor activeBorder() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
// Functions instead of constants, because the palette belongs to the application, which does not
// exist yet when the tables of this file are initialised.
QColor highlight() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }
QColor inactiveCaptionText() { return QApplication::palette().color(QPalette::Inactive, QPalette::Midlight); }
// A fixed colour that does not follow the desktop's palette, unlike its neighbours.
QColor lightYellow() { return QColor(255, 255, 128); }

struct Font
{
    QString face; // as requested: "MS Sans Serif" is asked for by its substitute
    double points;
    int weight;
    bool italic;
};

// One face serves every row that names a font, so the rows differ in size, weight and slant alone.
Font sansSerif(double points, int weight, bool italic = false)
{
    return {QStringLiteral("Liberation Sans"), points, weight, italic};
}

struct ControlRow : NamedRow
{
    // The class name with its namespace, as Qt's meta-object reports it.
    const char *kind;
    QRect pixels; // in the client area
    QString text;
    std::optional<Font> font; // absent: the window's default font
    // Called when the test runs, so it gives the palette's colour at that moment.
    QColor (*back)();
    QColor (*fore)(); // null: the control's default text colour
};

// Positions and sizes are in pixels. The label lbl2 and the plot area are the two rows with a fore
// colour of their own; the others are held to the palette's default for their class.
const ControlRow controlRows[] = {
    {{"Command1"}, "forms::CommandButton", {768, 8, 113, 33}, QStringLiteral("Выход"),
     sansSerif(13.5, 700), activeBorder, nullptr},
    {{"Text1"}, "forms::TextBox", {760, 400, 129, 201}, problem, std::nullopt, inactiveCaptionText, nullptr},
    {{"txt1"}, "forms::TextBox", {760, 304, 129, 81}, QString(), std::nullopt, inactiveCaptionText, nullptr},
    {{"cmd1"}, "forms::CommandButton", {768, 616, 113, 33}, QStringLiteral("Вычисления"),
     sansSerif(12, 400, true), inactiveCaptionText, nullptr},
    {{"picGraph"}, "forms::PictureBox", {40, 16, 657, 633}, QString(), std::nullopt, lightYellow, highlight},
    {{"lbl6"}, "forms::Label", {760, 248, 129, 33}, QString(), sansSerif(18, 700), inactiveCaptionText, nullptr},
    {{"lbl5"}, "forms::Label", {760, 216, 129, 17}, QStringLiteral("Стартовый радиус."),
     sansSerif(9.75, 400), inactiveCaptionText, nullptr},
    {{"lbl4"}, "forms::Label", {760, 152, 129, 33}, QString(), sansSerif(18, 700), inactiveCaptionText, nullptr},
    {{"lbl2"}, "forms::Label", {760, 48, 129, 17}, QStringLiteral("Искомый радиус."),
     sansSerif(9.75, 400), inactiveCaptionText, highlight},
    {{"lbl3"}, "forms::Label", {760, 128, 129, 17}, QStringLiteral("Число вершин"),
     sansSerif(9.75, 400), inactiveCaptionText, nullptr},
    {{"lbl1"}, "forms::Label", {760, 72, 129, 33}, QString(), sansSerif(18, 400), inactiveCaptionText, nullptr},
};

// Puts a whole font on one line, for instance "Liberation Sans 12 pt, weight 400, italic", so that
// one comparison covers every property and a failure shows which of them differs. The two
// overloads below turn a real and a stored font into the same wording.
QString fontText(const QString &face, double points, int weight, bool italic, bool underline, bool strikeOut)
{
    return QStringLiteral("%1 %2 pt, weight %3%4%5%6")
        .arg(face).arg(points).arg(weight)
        .arg(italic ? QStringLiteral(", italic") : QString())
        .arg(underline ? QStringLiteral(", underlined") : QString())
        .arg(strikeOut ? QStringLiteral(", struck out") : QString());
}

QString fontText(const QFont &font)
{
    return fontText(font.family(), font.pointSizeF(), font.weight(), font.italic(), font.underline(), font.strikeOut());
}

QString fontText(const Font &font)
{
    // The stored fonts have no underline or strike-out, so a control that shows either one fails
    // the comparison.
    return fontText(font.face, font.points, font.weight, font.italic, false, false);
}

QString shownText(const QWidget *control)
{
    if (auto *label = qobject_cast<const forms::Label *>(control))
        return label->caption();
    if (auto *box = qobject_cast<const forms::TextBox *>(control))
        return box->boxText();
    if (auto *button = qobject_cast<const forms::CommandButton *>(control))
        return button->text();
    // Reached for the plot area, which has no text. Its row holds an empty string, and QString
    // treats null and empty as equal.
    return {};
}

// Grabbed through the parent, so that a widget that paints no background of
// its own shows what lies behind it.
QColor pixelOf(QWidget *widget, QPoint at)
{
    // The grabbed rectangle is the widget's own place in its parent, so the point is counted from
    // the widget's corner. The widget needs a parent.
    return widget->parentWidget()->grab(widget->geometry()).toImage().pixelColor(at);
}

// Labels and the plot area are read from their pixels: a label must be
// opaque, and the plot area has no palette colour of its own.
QColor shownBackColour(QWidget *control)
{
    // The middle of the contents lies well clear of the frame.
    if (auto *plot = qobject_cast<forms::PictureBox *>(control))
        return pixelOf(plot, plot->contentsRect().center());
    // The bottom-left pixel: in a label 17 pixels high this is (0, 16).
    if (qobject_cast<forms::Label *>(control))
        return pixelOf(control, QPoint(0, control->height() - 1));
    // Read from the viewport, which starts inside the box's frame, so the frame's shading does not
    // get into the result.
    if (auto *box = qobject_cast<forms::TextBox *>(control))
        return pixelOf(box->viewport(), QPoint(0, 0));
    return control->palette().color(QPalette::Button);
}

// Names the palette role that holds the text colour for each class. The layout test uses it for
// the control and for the default it expects, so both sides look up the same role.
QPalette::ColorRole foreRole(const QWidget *control)
{
    if (qobject_cast<const forms::TextBox *>(control))
        return QPalette::Text;
    if (qobject_cast<const forms::CommandButton *>(control))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

QColor shownForeColour(QWidget *control)
{
    if (auto *plot = qobject_cast<forms::PictureBox *>(control)) {
        // A point in the fore colour at the start-up scale: 150 twips are 10 pixels.
        plot->pset(150, 150);
        // Lets a pending repaint happen before the pixel is read. The point stays on the plot, but
        // every test has a window of its own.
        QCoreApplication::processEvents();
        return pixelOf(plot, plot->contentsRect().topLeft() + QPoint(10, 10));
    }
    return control->palette().color(foreRole(control));
}

// The first pixel of `area` whose colour differs from `expected` at the same place.
std::optional<QPoint> firstDifference(const QImage &shown, const QImage &expected, const QRect &area)
{
    // The right and bottom of a QRect are its last pixels, not one past them, hence the inclusive
    // bounds. The area has to lie inside both images, as no bounds are checked here.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shown.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK))
                return QPoint(x, y);
    return std::nullopt;
}

QImage plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void pressKey(QWidget *target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // The release goes to the same widget as the press, even if a Tab press has moved the focus in
    // the meantime.
    QCoreApplication::sendEvent(target, &release);
}

// Mentions a property only when it departs from the usual. A bare "mnuteor &Теория" therefore
// states that the item is enabled, visible, not checkable and without a shortcut.
QString describeItem(const QAction *item)
{
    QString text = item->objectName() + QLatin1Char(' ') + item->text();
    if (!item->shortcut().isEmpty())
        text += QStringLiteral(" shortcut ") + item->shortcut().toString();
    if (!item->isEnabled())
        text += QStringLiteral(" disabled");
    if (!item->isVisible())
        text += QStringLiteral(" hidden");
    if (item->isCheckable())
        text += QStringLiteral(" checkable");
    return text;
}

QStringList menuEntries(const QMenuBar &bar)
{
    QStringList entries;
    // Every entry of the bar must open a menu, since its menu is used without a test. One line is
    // made per item, such as "mnuFile &Файл > mnuteor &Теория", so an extra or missing item
    // changes the list.
    for (QAction *top : bar.actions())
        for (QAction *item : top->menu()->actions())
            entries << top->menu()->objectName() + QLatin1Char(' ') + top->text() + QStringLiteral(" > ")
                           + describeItem(item);
    return entries;
}

class MainWindow : public testing::Test
{
protected:
    // Shown at once, because visibility, focus and the positions on the screen are checked on an
    // open window.
    MainWindow() { frm1.showForm(); }

    template <typename Control>
    Control *control(const char *name) const
    {
        return frm1.control<Control>(QString::fromLatin1(name));
    }

    QString focusName() const
    {
        // A window without focus gives a word of its own, so the failure message reads clearly.
        return frm1.focusWidget() ? frm1.focusWidget()->objectName() : QStringLiteral("nothing");
    }

    // The order is needed: the form reference is built from the session, and the main form from
    // both. Destruction runs the other way, so the main form goes first.
    forms::Session session{texts::programTitle};
    forms::FormRef<Frm2> frm2{session};
    Frm1 frm1{session, frm2};
};

// Joins the window fixture with the rows of the table, so each control is checked in a freshly
// opened window and one mismatch does not hide the rest.
class ControlLayout : public MainWindow, public testing::WithParamInterface<ControlRow>
{
};

TEST_P(ControlLayout, MatchesTheStoredTable)
{
    const ControlRow &row = GetParam();
    QWidget *widget = control<QWidget>(row.name);
    // Ends the row here when the window has no such control, since every later check goes through
    // this pointer.
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), row.kind);
    // Geometry is relative to the parent, so the pixels in the table hold only for a direct child
    // of the client area.
    EXPECT_EQ(widget->parentWidget(), frm1.clientArea());
    EXPECT_EQ(widget->geometry(), row.pixels);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(shownText(widget), row.text);
    // A row without a font expects the application's font, described in the same words.
    EXPECT_EQ(fontText(widget->font()), row.font ? fontText(*row.font) : fontText(QApplication::font()));
    // The name has the form #rrggbb, which leaves out alpha and is readable in a failure message.
    EXPECT_EQ(shownBackColour(widget).name(), row.back().name());
    EXPECT_EQ(shownForeColour(widget).name(),
              (row.fore ? row.fore() : QApplication::palette().color(foreRole(widget))).name());
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlLayout, testing::ValuesIn(controlRows), RowName());

TEST_F(MainWindow, FocusStartsOnThePlotAndTabPassesTheLabelsAndTheProblemText)
{
    // The list starts with the control focused at opening, so four Tabs give five names. The last
    // equals the first, which shows that the round is closed and that the problem text is not a
    // stop on it.
    QStringList visited{focusName()};
    for (int step = 0; step < 4; ++step) {
        pressKey(frm1.focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited.join(QStringLiteral(" > ")), QStringLiteral("picGraph > cmd1 > txt1 > Command1 > picGraph"));
}

TEST_F(MainWindow, MenusHoldOneItemEachWithoutShortcuts)
{
    ASSERT_NE(frm1.menus(), nullptr);
    EXPECT_EQ(menuEntries(*frm1.menus()),
              QStringList({QStringLiteral("mnuFile &Файл > mnuteor &Теория"),
                           QStringLiteral("mnuprog &О программе > mnurabota &Кто сработал")}));
}

TEST_F(MainWindow, WhoWorkedItemDoesNothing)
{
    // With the script in place, a box shown by mistake would be recorded in the messages and found
    // by the check below.
    ScriptedDialogs dialogs(session.dialogs());
    const QImage before = frm1.grab().toImage();
    frm1.menuItem(QStringLiteral("mnurabota"))->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
    // An empty reference shows that the item did not open the second form either.
    EXPECT_TRUE(frm2.isEmpty());
    EXPECT_TRUE(frm1.grab().toImage() == before);
}

TEST_F(MainWindow, OpensWithItsCaptionAndItsClientAreaAtTheStoredPlace)
{
    EXPECT_EQ(frm1.windowTitle(), QStringLiteral("Задача о нахождении радиуса окружности с вписанным многоугольником."));
    EXPECT_EQ(frm1.clientArea()->size(), QSize(924, 663));
    EXPECT_EQ(frm1.clientArea()->mapToGlobal(QPoint(0, 0)), QPoint(264, 193));
    // The menu bar sits above the client area, inside the window's geometry.
    EXPECT_EQ(frm1.geometry().topLeft() + QPoint(0, frm1.menus()->height()), QPoint(264, 193));
    // The bottom of a QRect is its last row, so the client area begins one further down, with no
    // gap or overlap.
    EXPECT_EQ(frm1.menus()->geometry().bottom() + 1, frm1.clientArea()->y());
}

TEST_F(MainWindow, BackgroundPictureShowsOneToOneFromTheClientAreasCorner)
{
    const QImage picture(QStringLiteral(":/resources/background.bmp"));
    // A picture that fails to load has the size 0 by 0, so the test stops here before comparing
    // any pixels.
    ASSERT_EQ(picture.size(), QSize(2000, 1500));
    const QImage shown = frm1.clientArea()->grab().toImage();
    // The strips between the controls, where the picture shows.
    const QRect uncovered[] = {{0, 0, 924, 8}, {0, 0, 40, 663}, {697, 0, 63, 663}, {889, 0, 35, 663}, {0, 649, 924, 14}};
    // The strips follow from the control table: the plot ends at 40 + 657 = 697, the right-hand
    // column runs from 760 to 760 + 129 = 889, and the lowest controls end at 649. Pixels match at
    // equal coordinates only if the picture is neither scaled nor shifted.
    for (const QRect &strip : uncovered)
        EXPECT_EQ(firstDifference(shown, picture, strip), std::nullopt) << "in the strip " << testing::PrintToString(strip);
}

TEST_F(MainWindow, EnlargingMovesNothingAndShowsTheBackColourBeyondThePicture)
{
    auto *plot = control<forms::PictureBox>("picGraph");
    // The new size includes the menu bar, so the client area is less than 1700 high. The checks
    // below take its height from the grabbed image for that reason.
    frm1.resize(2100, 1700);
    const QImage shown = frm1.clientArea()->grab().toImage();
    const QImage picture(QStringLiteral(":/resources/background.bmp"));
    EXPECT_EQ(plot->geometry(), QRect(40, 16, 657, 633));
    // The top 8 rows are free of controls, so the picture can be compared across its full width of
    // 2000.
    EXPECT_EQ(firstDifference(shown, picture, QRect(0, 0, 2000, 8)), std::nullopt);
    const QImage back = plain(shown.size(), highlight());
    EXPECT_EQ(firstDifference(shown, back, QRect(2000, 0, 100, shown.height())), std::nullopt);
    // Together with the strip to the right, this covers all that lies beyond the 2000 by 1500
    // picture.
    EXPECT_EQ(firstDifference(shown, back, QRect(0, 1500, 2100, shown.height() - 1500)), std::nullopt);
}

TEST_F(MainWindow, PlotAreaIsLightYellowInsideItsSunkenFrame)
{
    auto *plot = control<forms::PictureBox>("picGraph");
    // The frame is two pixels wide on every side. This is asserted because the colour check below
    // relies on the contents rectangle to leave the frame out.
    ASSERT_EQ(plot->contentsRect(), plot->rect().adjusted(2, 2, -2, -2));
    const QImage shown = plot->grab().toImage();
    EXPECT_EQ(firstDifference(shown, plain(shown.size(), lightYellow()), plot->contentsRect()), std::nullopt);
    const QColor topLeft = shown.pixelColor(0, 0);
    const QColor bottomRight = shown.pixelColor(shown.width() - 1, shown.height() - 1);
    EXPECT_NE(topLeft.name(), lightYellow().name());
    // The pixel at (1, 1) belongs to the inner ring of the frame, so both rings have to differ
    // from the plot's colour.
    EXPECT_NE(shown.pixelColor(1, 1).name(), lightYellow().name());
    // Sunken: shaded at the top-left, lit at the bottom-right.
    EXPECT_LT(topLeft.lightness(), bottomRight.lightness());
}

TEST_F(MainWindow, ProblemTextScrollsToItsLastLine)
{
    auto *box = control<forms::TextBox>("Text1");
    // The text ends with a line end, so the document's last block is empty and the last visible
    // line is the one before it.
    QTextCursor lastLine(box->document()->lastBlock().previous());
    // If the line wraps in the narrow box, its end lies on the lowest of its rows, which makes
    // this the strictest place to look for.
    lastLine.movePosition(QTextCursor::EndOfBlock);
    ASSERT_EQ(lastLine.block().text(), QStringLiteral(",..., N.Ответ для случая N = 5;  R = 2,68"));
    EXPECT_TRUE(box->verticalScrollBar()->isVisible());
    // The cursor's rectangle is given in viewport coordinates and shifts with scrolling, so it is
    // asked for again after the scroll bar has moved.
    EXPECT_FALSE(box->viewport()->rect().contains(box->cursorRect(lastLine)));
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(lastLine)));
}

} // namespace
