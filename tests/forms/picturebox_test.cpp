/*
 * Draws on a picture box through its public calls and checks the results: the pixels of the canvas
 * image, the drawing position, the calls an observer receives and the floating-point status. Most
 * tests first set a scale on the fixture's box, because a point is placed by the scale in force
 * when it is drawn, then draw and compare single pixels or the rectangle of changed pixels. Tables
 * of named rows feed the parameterised tests, where a row holds either plain numbers or a function
 * that makes the calls. The tests at the end also show the widget and read what it paints, so
 * their pixel positions are shifted by the frame.
 */
#include "picturebox.h"

#include "formstest.h"
#include "recordingobserver.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A quiet NaN passes through arithmetic without a fault, but an ordered comparison such as < with
// it signals an invalid operation. Tests use it both as a position that cannot be placed and as a
// source of floating-point faults.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A picture box with a drawing area of 100 x 80 pixels inside its 2-pixel frame.
class PictureBoxTest : public testing::Test
{
protected:
    PictureBoxTest()
    {
        // The outer size is the drawing area plus a frame of 2 pixels on each side: 100 + 4 by 80
        // + 4. The expected pixels in this file depend on it.
        box.setGeometry(0, 0, 104, 84);
        box.setBackColour(lightYellow);
    }

    // What the box shows, every call so far included.
    const QImage &image() { return box.canvas().image(); }
    QRgb background() const { return forms::toQColor(lightYellow).rgb(); }
    // Finds marks only by their difference from the back colour, so anything painted in
    // lightYellow counts as not drawn. An untouched image gives the null QRect().
    QRect drawn() { return changedRect(image(), background()); }
    // One user unit a pixel, y downwards.
    void pixelScale() { box.scale(0, 0, 100, 80); }
    // Ten pixels a unit, origin in the middle, y upwards.
    void plotScale() { box.scale(-5, 4, 5, -4); }

    // GoogleTest builds a new fixture for each test and each table row, so scale, draw width,
    // colours and position start from their defaults every time. The fixture does not show the
    // box; tests that need it on screen call show() themselves.
    forms::PictureBox box;
};

TEST_F(PictureBoxTest, DrawingAreaIsInsideTheFrame)
{
    EXPECT_EQ(image().size(), QSize(100, 80));
    EXPECT_EQ(drawn(), QRect());
}

// With no scale call the units are twips, 15 to a pixel here: 150 / 15 = 10 across and 300 / 15 =
// 20 down.
TEST_F(PictureBoxTest, TwipsUntilAScaleIsSet)
{
    box.pset(150, 300, red);
    EXPECT_EQ(drawn(), QRect(10, 20, 1, 1));
}

struct PointRow : NamedRow
{
    int drawWidth;
    float x, y; // one user unit a pixel
    // In image pixels, already clipped to the drawing area; QRect() means that nothing shows.
    QRect expected;
};

class PointPlacement : public PictureBoxTest, public testing::WithParamInterface<PointRow>
{
};

TEST_P(PointPlacement, CoversTheDrawWidthAroundTheNearestPixel)
{
    const PointRow &row = GetParam();
    pixelScale();
    box.setDrawWidth(row.drawWidth);
    box.pset(row.x, row.y, red);
    EXPECT_EQ(drawn(), row.expected);
}

// A position is rounded to the nearest pixel and then widened. Width 2 at 10 covers pixels 9 and
// 10, width 3 covers 9 to 11. At the edge, -0.4 rounds to 0 and shows while -0.6 rounds to -1 and
// does not. The corner (100, 80) at width 2 covers 99 to 100 by 79 to 80, of which only pixel (99,
// 79) lies inside.
INSTANTIATE_TEST_SUITE_P(Points, PointPlacement, testing::Values(
    PointRow{"WidthOneNearestPixel", 1, 10.4f, 20.6f, QRect(10, 21, 1, 1)},
    PointRow{"WidthTwoTakesThePixelsBeforeToo", 2, 10, 20, QRect(9, 19, 2, 2)},
    PointRow{"WidthThreeCentred", 3, 10, 20, QRect(9, 19, 3, 3)},
    PointRow{"JustInsideTheTopLeftRoundsToZero", 1, -0.4f, -0.4f, QRect(0, 0, 1, 1)},
    PointRow{"JustOutsideTheLeftShowsNothing", 1, -0.6f, 5, QRect()},
    PointRow{"LowerRightCornerShowsItsInnerHalf", 2, 100, 80, QRect(99, 79, 1, 1)},
    PointRow{"FarOutsideShowsNothing", 2, 1e9f, -1e9f, QRect()},
    PointRow{"NanShowsNothing", 2, nan, 5, QRect()}
), RowName());

TEST_F(PictureBoxTest, UserScaleWithYUpwards)
{
    plotScale();
    box.pset(0, 0, red);
    box.pset(-5, 4, red);
    EXPECT_EQ(image().pixel(50, 40), qRgb(255, 0, 0));
    EXPECT_EQ(image().pixel(0, 0), qRgb(255, 0, 0));
    // The two single pixels at (0, 0) and (50, 40) span 51 by 41, since a QRect counts both of its
    // end pixels.
    EXPECT_EQ(drawn(), QRect(0, 0, 51, 41));
}

struct ColourRow : NamedRow
{
    std::function<void(forms::PictureBox &)> draw; // at (10, 10), one unit a pixel
    QRgb expected;
};

class DrawingColour : public PictureBoxTest, public testing::WithParamInterface<ColourRow>
{
};

TEST_P(DrawingColour, PaintsTheGivenColourElseTheForeColour)
{
    pixelScale();
    GetParam().draw(box);
    EXPECT_EQ(image().pixel(10, 10), GetParam().expected);
}

// Both lines pass through (10, 10), one across and one down, so the one pixel checked serves
// points and lines alike. Without a colour argument the fore colour applies; a given colour wins
// over it.
INSTANTIATE_TEST_SUITE_P(Calls, DrawingColour, testing::Values(
    ColourRow{"PointGivenColour", [](forms::PictureBox &b) { b.pset(10, 10, blue); }, qRgb(0, 0, 255)},
    ColourRow{"PointForeColour",
              [](forms::PictureBox &b) { b.setForeColour(green); b.pset(10, 10); }, qRgb(0, 255, 0)},
    ColourRow{"PointGivenOverForeColour",
              [](forms::PictureBox &b) { b.setForeColour(green); b.pset(10, 10, red); }, qRgb(255, 0, 0)},
    ColourRow{"LineGivenColour", [](forms::PictureBox &b) { b.line(5, 10, 15, 10, blue); }, qRgb(0, 0, 255)},
    ColourRow{"LineForeColour",
              [](forms::PictureBox &b) { b.setForeColour(green); b.line(10, 5, 10, 15); }, qRgb(0, 255, 0)}
), RowName());

// Each row makes its calls, one user unit a pixel, and expects its two pixels.
struct OrderRow : NamedRow
{
    // Makes all of the row's drawing calls before any pixel is read, so points that are still
    // waiting to be drawn must come out in the right order and with the settings they were made
    // under.
    std::function<void(forms::PictureBox &)> calls;
    QPoint first, second;
    QRgb firstColour, secondColour;
};

class DrawingOrder : public PictureBoxTest, public testing::WithParamInterface<OrderRow>
{
};

TEST_P(DrawingOrder, EachCallTakesEffectInTurn)
{
    const OrderRow &row = GetParam();
    pixelScale();
    row.calls(box);
    EXPECT_EQ(image().pixel(row.first), row.firstColour);
    EXPECT_EQ(image().pixel(row.second), row.secondColour);
}

// The colours as QImage::pixel returns them. QRgb holds red in the higher byte and blue in the
// lowest, the reverse of the stored colours, so the two kinds cannot be compared directly.
constexpr QRgb redRgb = qRgb(255, 0, 0);
constexpr QRgb blueRgb = qRgb(0, 0, 255);
const QRgb yellowRgb = forms::toQColor(lightYellow).rgb();

// The two pixels are picked to tell the right order from a wrong one. In the first row the new
// scale has 2 pixels to a unit, so the blue point at 10 lands on pixel 20 while the red one stays
// on 10. In the width row, (9, 9) would turn red if the later width of 3 reached back to the first
// point, which was made at width 1.
INSTANTIATE_TEST_SUITE_P(Calls, DrawingOrder, testing::Values(
    OrderRow{"PointBeforeAScaleKeepsItsPlace",
             [](forms::PictureBox &b) { b.pset(10, 10, red); b.scale(0, 0, 50, 40); b.pset(10, 10, blue); },
             {10, 10}, {20, 20}, redRgb, blueRgb},
    OrderRow{"LineCoversAnEarlierPoint",
             [](forms::PictureBox &b) { b.pset(10, 10, red); b.line(0, 10, 30, 10, blue); },
             {10, 10}, {20, 10}, blueRgb, blueRgb},
    OrderRow{"PointCoversAnEarlierLine",
             [](forms::PictureBox &b) { b.line(0, 10, 30, 10, blue); b.pset(10, 10, red); },
             {10, 10}, {20, 10}, redRgb, blueRgb},
    OrderRow{"PointBeforeAWidthChangeKeepsItsWidth",
             [](forms::PictureBox &b) { b.pset(10, 10, red); b.setDrawWidth(3); b.pset(20, 20, red); },
             {9, 9}, {19, 19}, yellowRgb, redRgb},
    OrderRow{"SamePixelInAnotherColourRepaintsIt",
             [](forms::PictureBox &b) { b.pset(10, 10, red); b.pset(10.2f, 10, blue); b.pset(20, 20, red); },
             {10, 10}, {20, 20}, blueRgb, redRgb},
    OrderRow{"PlottedPointsLineAndPointsInTurn",
             [](forms::PictureBox &b) {
                 const std::vector<float> xs{10, 20};
                 const std::vector<float> ys{10, 10};
                 b.plot(xs, ys, red);
                 b.line(0, 10, 30, 10, blue);
                 // Only the first point, at x 10, is plotted again over the blue line; x 20
                 // therefore has to stay blue, which shows that the earlier plot was covered by
                 // the line.
                 b.plot(std::span(xs).first(1), std::span(ys).first(1), red);
             },
             {10, 10}, {20, 10}, redRgb, blueRgb},
    OrderRow{"PointBeforeAClearIsGone",
             [](forms::PictureBox &b) { b.pset(10, 10, red); b.cls(); b.pset(20, 20, blue); },
             {10, 10}, {20, 20}, yellowRgb, blueRgb},
    OrderRow{"ClearAfterManyPointsLeavesNone",
             [](forms::PictureBox &b) {
                 // Fills the rows 0 to 9 completely: i = 0 is pixel (0, 0) and i = 999 is (99, 9),
                 // so the two pixels checked are the first and the last point.
                 for (int i = 0; i < 1000; ++i)
                     b.pset(float(i % 100), float(i / 100), red);
                 b.cls();
             },
             {0, 0}, {99, 9}, yellowRgb, yellowRgb},
    OrderRow{"ManyColourChangesAllShow",
             [](forms::PictureBox &b) {
                 // The colour changes at every point. Pixel (0, 0) comes from i = 0, which is even
                 // and blue; pixel (1, 5) comes from i = 501, which is odd and red.
                 for (int i = 0; i < 600; ++i)
                     b.pset(float(i % 100), float(i / 100), i % 2 ? red : blue);
             },
             {0, 0}, {1, 5}, blueRgb, redRgb},
    OrderRow{"ManyPointsAllShow",
             [](forms::PictureBox &b) {
                 for (int i = 0; i < 1000; ++i)
                     b.pset(float(i % 100), float(i / 100), red);
             },
             {0, 0}, {99, 9}, redRgb, redRgb}
), RowName());

TEST_F(PictureBoxTest, PointInASystemColourTakesItFromTheDesktop)
{
    pixelScale();
    box.pset(10, 10, forms::systemHighlight);
    // The expected colour is read from the application palette at run time, because it differs
    // from one desktop to another.
    EXPECT_EQ(image().pixel(10, 10), QGuiApplication::palette().color(QPalette::Highlight).rgb());
}

TEST_F(PictureBoxTest, LineSpansItsEndsAtTheDrawWidth)
{
    pixelScale();
    box.setDrawWidth(2);
    box.line(20, 30, 60, 30, red);
    const QRect line = drawn();
    EXPECT_EQ(line.height(), 2);
    // The bounds leave room for how the line's ends are drawn: it must reach from pixel 20 to at
    // least 59, but may extend past its 40-pixel length by no more than the draw width in total.
    EXPECT_LE(line.left(), 20);
    EXPECT_GE(line.right(), 59);
    EXPECT_LE(line.width(), 40 + 2);
}

TEST_F(PictureBoxTest, LineFarBeyondTheAreaShowsItsVisiblePart)
{
    plotScale();
    // At 10 pixels a unit the ends lie 1e13 pixels away, far beyond the range of an int, yet the
    // visible part must still cross the whole of row 40, where y is 0.
    box.line(-1e12f, 0, 1e12f, 0, red);
    for (int x : {0, 50, 99})
        EXPECT_EQ(image().pixel(x, 40), qRgb(255, 0, 0)) << "at x " << x;
}

TEST_F(PictureBoxTest, LineWithANanEndShowsNothing)
{
    plotScale();
    box.line(0, 0, nan, 1, red);
    box.line(nan, nan, nan, nan, red);
    EXPECT_EQ(drawn(), QRect());
}

TEST_F(PictureBoxTest, EachCallMovesTheDrawingPosition)
{
    plotScale();
    box.pset(1.5f, -2, red);
    EXPECT_EQ(box.currentX(), 1.5f);
    EXPECT_EQ(box.currentY(), -2.0f);
    box.line(-1, -1, 3, 2.5f);
    EXPECT_EQ(box.currentX(), 3.0f);
    EXPECT_EQ(box.currentY(), 2.5f);
    // A clear puts the position at user coordinates (0, 0), which under this scale is the middle
    // of the area and not its top left corner.
    box.cls();
    EXPECT_EQ(box.currentX(), 0.0f);
    EXPECT_EQ(box.currentY(), 0.0f);
}

TEST_F(PictureBoxTest, ClearLeavesOnlyTheBackColour)
{
    plotScale();
    box.setDrawWidth(3);
    box.pset(-5, 4, red);
    box.line(-4, -3, 4, 3, blue);
    box.print(QStringLiteral("Текст"));
    // Makes sure that something was drawn; otherwise the check after the clear would pass even if
    // none of the calls had painted.
    ASSERT_NE(drawn(), QRect());
    box.cls();
    EXPECT_EQ(drawn(), QRect());
}

TEST_F(PictureBoxTest, PrintStartsAtTheDrawingPositionThenGoesToTheNextLine)
{
    plotScale();
    box.pset(-2, 2, lightYellow); // moves the position and shows nothing
    box.print(QStringLiteral("Ж"));
    // The line height comes from the box's own font, so the test holds for whatever font the
    // machine supplies. The start (-2, 2) is pixel (30, 20). With a height of 15, for example, the
    // text must end above row 35 and y must become 2 - 1.5 = 0.5, while x returns to the left
    // edge, -5.
    const int lineHeight = QFontMetrics(box.font()).height();
    const QRect text = drawn();
    EXPECT_GE(text.left(), 30);
    EXPECT_GE(text.top(), 20);
    EXPECT_LT(text.bottom(), 20 + lineHeight);
    EXPECT_EQ(box.currentX(), -5.0f);
    EXPECT_EQ(box.currentY(), float(2 - lineHeight / 10.0));
}

TEST_F(PictureBoxTest, PrintLeavesTheBackgroundBehindTheCharacters)
{
    pixelScale();
    box.setDrawWidth(40);
    box.line(0, 30, 100, 30, red);
    box.pset(20, 20, red); // moves the position into the red band
    // Keeps a copy, because image() returns a reference to the canvas image, which later drawing
    // changes. Printing a space must then alter nothing; text with a filled background would leave
    // a mark in the red band.
    const QImage painted = image();
    box.print(QStringLiteral(" "));
    EXPECT_EQ(image(), painted);
}

TEST_F(PictureBoxTest, PrintKeepsTheFloatStatusOfEarlierPoints)
{
    plotScale();
    box.pset(nan, 0, red); // placing it compares a NaN: an invalid operation
    box.pset(0, 0, red);
    // The status is clean before the print although a NaN was placed, so a fault found afterwards
    // can only have come up during the print call.
    ASSERT_FALSE(forms::floatstatus::faulted());
    box.print(QStringLiteral("x"));
    EXPECT_FALSE(forms::floatstatus::faulted());
}

// Points set many at a time, by a caller that tests the status itself
// once for all of them: drawing them, even a thousand at once, neither
// clears a fault nor leaves one behind.
TEST_F(PictureBoxTest, PlottedPointsLeaveTheFloatStatusAlone)
{
    plotScale();
    std::vector<float> xs(3000, 1.0f);
    std::vector<float> ys(3000, nan); // placing these compares NaN: an invalid operation
    for (bool faultBefore : {true, false}) {
        SCOPED_TRACE(faultBefore ? "a fault before" : "no fault before");
        // Each pass needs a known start: the first one ends with its fault still signalled, and
        // without this clear the second would begin with it.
        forms::floatstatus::clear();
        if (faultBefore)
            signalInvalid();
        box.plot(xs, ys, red);
        // The first plot has NaN for every y and shows nothing. This one puts all 3000 points at
        // (1, 1), which is pixel (50 + 10, 40 - 10), the one checked at the end.
        box.plot(xs, xs, red);
        EXPECT_EQ(forms::floatstatus::faulted(), faultBefore);
    }
    EXPECT_EQ(image().pixel(60, 30), qRgb(255, 0, 0));
}

struct DegenerateRow : NamedRow
{
    float x1, y1, x2, y2;
};

class DegenerateScaleDrawing : public PictureBoxTest, public testing::WithParamInterface<DegenerateRow>
{
};

TEST_P(DegenerateScaleDrawing, DrawsNothingAndRaisesNothing)
{
    const DegenerateRow &row = GetParam();
    // The calls run inside errorRaisedBy so that a runtime error becomes a value to compare
    // instead of ending the test.
    const auto error = errorRaisedBy([&] {
        box.scale(row.x1, row.y1, row.x2, row.y2);
        box.cls();
        box.pset(0, 0, red);
        box.line(-1, -1, 1, 1, red);
        box.print(QStringLiteral("Решения нет"));
    });
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(drawn(), QRect());
    // Checked after drawn() has fetched the image, so that a fault from drawing delayed until then
    // would be noticed too.
    EXPECT_FALSE(forms::floatstatus::faulted());
}

// Equal corners on an axis leave no extent to divide by: the first row has none on either axis,
// the second none in x (1 to 1), the third none in y (1 to 1).
INSTANTIATE_TEST_SUITE_P(Corners, DegenerateScaleDrawing, testing::Values(
    DegenerateRow{"ZeroStartRadius", 0, 0, 0, 0},
    DegenerateRow{"NoWidth", 1, 2, 1, -2},
    DegenerateRow{"NoHeight", -2, 1, 2, 1}
), RowName());

struct ClearingRow : NamedRow
{
    std::function<void(forms::PictureBox &)> call;
};

class ClearsTheFloatStatus : public PictureBoxTest, public testing::WithParamInterface<ClearingRow>
{
};

TEST_P(ClearsTheFloatStatus, AfterTheCall)
{
    plotScale();
    // Has to follow plotScale(), because scale itself clears the status and would wipe out the
    // fault under test.
    signalInvalid();
    ASSERT_TRUE(forms::floatstatus::faulted());
    GetParam().call(box);
    EXPECT_FALSE(forms::floatstatus::faulted());
}

// Calls with NaN or a degenerate scale belong here as well: whatever faults their own arithmetic
// signals must be gone on return. The plot call is left out because it has to keep the status as
// it was, which PlottedPointsLeaveTheFloatStatusAlone checks.
INSTANTIATE_TEST_SUITE_P(Calls, ClearsTheFloatStatus, testing::Values(
    ClearingRow{"Scale", [](forms::PictureBox &b) { b.scale(-3, 3, 3, -3); }},
    ClearingRow{"DegenerateScale", [](forms::PictureBox &b) { b.scale(0, 0, 0, 0); }},
    ClearingRow{"Clear", [](forms::PictureBox &b) { b.cls(); }},
    ClearingRow{"PointForeColour", [](forms::PictureBox &b) { b.pset(1, 1); }},
    ClearingRow{"PointGivenColour", [](forms::PictureBox &b) { b.pset(1, 1, red); }},
    ClearingRow{"PointAtNan", [](forms::PictureBox &b) { b.pset(nan, nan, red); }},
    ClearingRow{"LineForeColour", [](forms::PictureBox &b) { b.line(0, 0, 1, 1); }},
    ClearingRow{"LineGivenColour", [](forms::PictureBox &b) { b.line(0, 0, 1, 1, blue); }},
    ClearingRow{"LineToNan", [](forms::PictureBox &b) { b.line(0, 0, nan, 1, blue); }}
), RowName());

// Turns a recorded call into one line of text, so that a whole sequence is compared at once and a
// mismatch is readable. Parts that a kind of call does not have are omitted; a colour appears only
// if the call was given one.
std::string described(const forms::DrawingCall &call)
{
    using Kind = forms::DrawingCall::Kind;
    // Indexed by the numeric value of Kind, so the names must stay in the order of that enum.
    const char *kinds[] = {"scale", "cls", "pset", "line", "print"};
    std::string text = kinds[int(call.kind)];
    if (call.kind != Kind::Clear)
        text += ' ' + std::to_string(call.x1) + ' ' + std::to_string(call.y1);
    if (call.kind == Kind::Scale || call.kind == Kind::Line)
        text += ' ' + std::to_string(call.x2) + ' ' + std::to_string(call.y2);
    if (call.colour)
        text += " colour " + std::to_string(*call.colour);
    if (call.kind == Kind::Print)
        text += ' ' + call.text.toStdString();
    return text;
}

TEST_F(PictureBoxTest, ObserverSeesEveryCallAsMade)
{
    RecordingObserver recorder(box);
    box.scale(-3, 3, 3, -3);
    box.cls();
    box.pset(0.5f, 0.25f);
    box.pset(-1, 2, red);
    box.line(0, 0, 1, -1);
    box.line(1, -1, 2, 2, blue);
    box.print(QStringLiteral("Ось"));

    std::vector<std::string> calls;
    for (const forms::DrawingCall &call : recorder.calls)
        calls.push_back(described(call));
    // std::to_string writes floats with six decimals. Colours appear as stored numbers: red,
    // 0x000000FF, is 255 and blue, 0x00FF0000, is 16711680. The print takes no position of its
    // own; it reports (2, 2), where the line before it ended.
    EXPECT_EQ(calls, (std::vector<std::string>{
        "scale -3.000000 3.000000 3.000000 -3.000000",
        "cls",
        "pset 0.500000 0.250000",
        "pset -1.000000 2.000000 colour 255",
        "line 0.000000 0.000000 1.000000 -1.000000",
        "line 1.000000 -1.000000 2.000000 2.000000 colour 16711680",
        "print 2.000000 2.000000 Ось",
    }));
}

TEST_F(PictureBoxTest, DisabledDrawingIsObservedButNotDrawn)
{
    RecordingObserver recorder(box, RecordingObserver::Keep::CountsOnly);
    plotScale();
    // Only drawing is switched off. The observer still counts the calls, and the position still
    // moves.
    box.setDrawingEnabled(false);
    box.pset(0, 0, red);
    box.line(-5, 4, 5, -4, red);
    box.print(QStringLiteral("x"));
    EXPECT_EQ(drawn(), QRect());
    EXPECT_EQ(recorder.points, 1);
    EXPECT_EQ(recorder.lines, 1);
    EXPECT_EQ(recorder.prints, 1);
    // The line ends at x 5, so -5 shows that the print also moved the position, back to the left
    // edge.
    EXPECT_EQ(box.currentX(), -5.0f);
}

TEST_F(PictureBoxTest, DrawingBeforeTheFirstShowIsKept)
{
    pixelScale();
    box.setDrawWidth(2);
    box.pset(10, 10, red);
    box.show();
    QCoreApplication::processEvents();
    // Width 2 at (10, 10) covers pixels 9 and 10, so (9, 9) is red only if the width set before
    // the show was kept along with the point.
    EXPECT_EQ(image().pixel(9, 9), qRgb(255, 0, 0));
    // The frame is two pixels wide: the drawing area starts at (2, 2).
    EXPECT_EQ(box.grab().toImage().pixel(2 + 9, 2 + 9), qRgb(255, 0, 0));
}

TEST_F(PictureBoxTest, RepaintShowsTheDrawingAgain)
{
    box.show();
    pixelScale();
    box.pset(0, 0, red);
    box.pset(99, 79, blue);
    // Lets the paints already due happen first, so that the repaint below has to bring back a
    // drawing that was already on screen. The points sit in opposite corners to show that the
    // whole area is restored.
    QCoreApplication::processEvents();
    box.repaint();
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(2 + 99, 2 + 79), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(2 + 50, 2 + 40), background());
}

TEST_F(PictureBoxTest, PartialRepaintShowsItsOwnPart)
{
    box.show();
    pixelScale();
    box.line(30, 40, 31, 40, red);
    QCoreApplication::processEvents();
    QImage shown(box.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents. Black differs from both the line and the back colour,
    // so a pixel that the render misses cannot pass for a painted one.
    shown.fill(Qt::black);
    const QPoint onScreen(2 + 30, 2 + 40);
    // A partial paint, as the frames and the desktop's exposures make.
    box.render(&shown, onScreen, QRegion(QRect(onScreen, QSize(1, 1))));
    EXPECT_EQ(shown.pixel(onScreen), qRgb(255, 0, 0));
}

TEST_F(PictureBoxTest, PaintShowsEveryPointDrawnSoFar)
{
    box.show();
    QCoreApplication::processEvents();
    pixelScale();
    // No events are processed between this point and the grab, so the paint itself has to include
    // points that are still waiting to be drawn.
    box.pset(30, 40, red);
    EXPECT_EQ(box.grab().toImage().pixel(2 + 30, 2 + 40), qRgb(255, 0, 0));
}

} // namespace
