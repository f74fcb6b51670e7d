// When drawing reaches the screen: after a short handler once the event loop
// runs, and during a long one without it.

#include "picturebox.h"

#include "formstest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QRect>

#include <functional>
#include <vector>

namespace {

// Records the rectangles that a widget is painted in.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget &widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }

    bool anyCovers(QPoint point) const
    {
        for (const QRect &rect : painted) {
            if (rect.contains(point))
                return true;
        }
        return false;
    }

    std::vector<QRect> painted;
};

// A shown picture box, 100 x 80 pixels inside its frame, one user unit a pixel.
class FramesTest : public testing::Test
{
protected:
    FramesTest()
    {
        box.setGeometry(0, 0, 104, 84);
        box.setBackColour(lightYellow);
        box.show();
        QCoreApplication::processEvents();
        box.scale(0, 0, 100, 80);
    }

    // The drawing area starts inside the 2-pixel frame.
    static QPoint onScreen(int x, int y) { return {2 + x, 2 + y}; }

    forms::PictureBox box;
};

struct FrameRow : NamedRow
{
    std::function<void(forms::PictureBox &)> draw;
    QPoint changed; // in the drawing area
};

class ShortHandler : public FramesTest, public testing::WithParamInterface<FrameRow>
{
};

TEST_P(ShortHandler, DrawingIsShownOnceTheLoopRuns)
{
    const FrameRow &row = GetParam();
    row.draw(box);
    PaintSpy spy(box);
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.anyCovers(onScreen(row.changed.x(), row.changed.y())));
}

INSTANTIATE_TEST_SUITE_P(Calls, ShortHandler, testing::Values(
    FrameRow{"OnePoint", [](forms::PictureBox &b) { b.pset(30, 40, red); }, {30, 40}},
    FrameRow{"PointsAfterALine",
             [](forms::PictureBox &b) { b.line(0, 0, 5, 5, red); b.pset(30, 40, red); }, {30, 40}},
    FrameRow{"Line", [](forms::PictureBox &b) { b.line(10, 70, 90, 70, red); }, {50, 70}},
    FrameRow{"Print", [](forms::PictureBox &b) { b.pset(20, 30, lightYellow); b.print(QStringLiteral("Ш")); },
             {22, 32}},
    FrameRow{"ClearWhereTheDrawingWas",
             [](forms::PictureBox &b) {
                 b.line(60, 10, 60, 20, red);
                 QCoreApplication::processEvents();
                 b.cls();
             },
             {60, 15}}
), RowName());

// A frame repaints what changed since the last one, and a clear erases what
// was drawn since the last clear: neither reaches beyond the drawing.
TEST_F(FramesTest, FramesAndClearsCoverOnlyWhatWasDrawn)
{
    PaintSpy drawing(box);
    box.pset(60, 50, red);
    QCoreApplication::processEvents();
    PaintSpy clearing(box);
    box.cls();
    QCoreApplication::processEvents();
    for (const PaintSpy *spy : {&drawing, &clearing}) {
        EXPECT_TRUE(spy->anyCovers(onScreen(60, 50)));
        EXPECT_FALSE(spy->anyCovers(onScreen(0, 0)));
        EXPECT_FALSE(spy->anyCovers(onScreen(30, 25)));
    }
}

TEST_F(FramesTest, LongHandlerShowsFramesWithoutReturning)
{
    const int before = box.canvas().framesShown();
    PaintSpy spy(box);
    QElapsedTimer elapsed;
    elapsed.start();
    // Plots as the search does, never returning to the event loop.
    for (int i = 0; spy.painted.empty() && elapsed.elapsed() < 5000; ++i)
        box.pset(float(i % 100), float(i / 100 % 80), red);
    EXPECT_FALSE(spy.painted.empty());
    EXPECT_GT(box.canvas().framesShown(), before);
}

TEST(HiddenPictureBox, ShowsNoFramesButKeepsTheDrawing)
{
    forms::PictureBox box;
    box.setGeometry(0, 0, 104, 84);
    box.setBackColour(lightYellow);
    box.scale(0, 0, 100, 80);
    box.line(0, 40, 100, 40, red);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.canvas().framesShown(), 0);
    box.show();
    EXPECT_EQ(box.grab().toImage().pixel(2 + 50, 2 + 40), qRgb(255, 0, 0));
}

} // namespace
