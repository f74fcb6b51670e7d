// The radius search: the circle walk of each trial, and the trial loop with its
// verdicts, read from the drawing calls on the plot.

#include "calldigest.h"
#include "computewindow.h"
#include "drawingobserver.h"
#include "picturebox.h"
#include "programtexts.h"
#include "testtables.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Kind = forms::DrawingCall::Kind;

constexpr forms::Colour red = 0x000000FF;
constexpr forms::Colour blue = 0x00FF0000;

// The figures carry six decimals or more; side lengths five.
constexpr double coordinateTolerance = 5e-7;
constexpr double lengthTolerance = 5e-6;

struct Point
{
    float x, y;
};

struct DrawnLine
{
    forms::DrawingCall call;
    long long pointsBefore; // for a side: the walk index of its new vertex, from 1
};

// What one trial drew, from its clear to the next.
struct Trial
{
    long long points = 0; // red walk points only; the result plot's points have no colour
    std::optional<Point> lastPoint;
    std::vector<DrawnLine> lines;

    // The sides and the three-sides stroke; the result plot draws no blue.
    std::vector<DrawnLine> blueLines() const
    {
        std::vector<DrawnLine> drawnInBlue;
        for (const DrawnLine &line : lines)
            if (line.call.colour == blue)
                drawnInBlue.push_back(line);
        return drawnInBlue;
    }
};

// Keeps a summary per trial, so that long searches stay small in memory,
// and a digest of every call, so that two searches can be compared whole.
class TrialLog : public forms::DrawingObserver
{
public:
    explicit TrialLog(forms::PictureBox &box) : box(box) { box.setObserver(this); }
    ~TrialLog() override { box.setObserver(nullptr); }

    void drawn(const forms::DrawingCall &call) override
    {
        digest.add(call);
        if (call.kind == Kind::Scale)
            return;
        if (call.kind == Kind::Clear) {
            trials.emplace_back();
            return;
        }
        if (trials.empty()) {
            ADD_FAILURE() << "drawn before the first trial cleared the plot";
            return;
        }
        Trial &trial = trials.back();
        if (call.kind == Kind::Point && call.colour == red) {
            ++trial.points;
            trial.lastPoint = Point{call.x1, call.y1};
        } else if (call.kind == Kind::Line) {
            trial.lines.push_back({call, trial.points});
        }
    }

    std::vector<Trial> trials;
    CallDigest digest;

private:
    forms::PictureBox &box;
};

struct Search
{
    std::vector<Trial> trials;
    QString answer;
    QString radiusFound;
    std::uint64_t calls; // digest of every drawing call
    QImage plot;
};

Search searchOn(forms::Instructions path, const QString &start, const QString &vertices)
{
    ComputeWindow window;
    RequestDialogs dialogs(window, {start, vertices});
    window.setWalkOptions({path});
    TrialLog log(window.plot());
    window.clickCompute();
    return {log.trials, window.answer(), window.radiusFound(), log.digest.value(),
            window.plot().canvas().image()};
}

// The search on the fastest path, once it has drawn exactly what the baseline draws.
Search search(const QString &start, const QString &vertices)
{
    Search fastest = searchOn(forms::Instructions::Fastest, start, vertices);
    const Search baseline = searchOn(forms::Instructions::Baseline, start, vertices);
    EXPECT_EQ(fastest.calls, baseline.calls) << "the paths made different drawing calls";
    EXPECT_TRUE(fastest.plot == baseline.plot) << "the paths left different plots";
    return fastest;
}

// The result plot's x axis, the first line drawn with no colour, reaches to the accepted radius.
std::optional<float> acceptedRadius(const Trial &last)
{
    for (const DrawnLine &line : last.lines)
        if (!line.call.colour)
            return line.call.x2;
    return std::nullopt;
}

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, coordinateTolerance);
    EXPECT_NEAR(actual.y, expected.y, coordinateTolerance);
}

Point start(const forms::DrawingCall &line)
{
    return {line.x1, line.y1};
}

Point end(const forms::DrawingCall &line)
{
    return {line.x2, line.y2};
}

double length(const forms::DrawingCall &line)
{
    return std::hypot(double(line.x2) - double(line.x1), double(line.y2) - double(line.y1));
}

// ---- The trial loop and its verdicts --------------------------------------------

struct OutcomeRow : NamedRow
{
    QString start, vertices;
    std::size_t trials;
    std::optional<float> radius; // none: no solution
    QString radiusLabel;
    std::size_t lastTrialBlueLines; // sides, and the stroke where the three-sides rule accepts
};

class SearchOutcome : public testing::TestWithParam<OutcomeRow>
{
};

TEST_P(SearchOutcome, EndsOnTheExpectedTrialWithItsVerdict)
{
    const OutcomeRow &row = GetParam();
    const Search result = search(row.start, row.vertices);

    ASSERT_EQ(result.trials.size(), row.trials);
    const Trial &last = result.trials.back();
    EXPECT_EQ(acceptedRadius(last), row.radius);
    EXPECT_EQ(result.radiusFound, row.radiusLabel);
    EXPECT_EQ(result.answer, row.radius ? texts::closing : texts::noSolution);
    EXPECT_EQ(last.blueLines().size(), row.lastTrialBlueLines);
}

INSTANTIATE_TEST_SUITE_P(
    Trials, SearchOutcome,
    testing::Values(
        OutcomeRow{"threeFiveOn33rdTrial", "3", "5", 33, 2.6800003f, "2.6800003", 5},
        OutcomeRow{"twoNineFiveOn23rdTrial", "2.9", "5", 23, 2.6800003f, "2.6800003", 5},
        OutcomeRow{"twoEightFiveOn13thTrial", "2.8", "5", 13, 2.6800001f, "2.68", 5},
        OutcomeRow{"fourSixOn40thTrial", "4", "6", 40, 3.6100004f, "3.6100004", 6},
        OutcomeRow{"sixSevenOn130thTrial", "6", "7", 130, 4.7099705f, "4.7099705", 7},
        OutcomeRow{"roundedStepsDriftFromTenFive", "10", "5", 733, 2.6798642f, "2.6798642", 5},
        OutcomeRow{"fourSidesThatDoNotCloseNoSolution", "2.7", "5", 1, std::nullopt, "", 4},
        OutcomeRow{"closesAtStartWithGapJustUnderTolerance", "2.72", "5", 1, 2.72f, "2.72", 5},
        OutcomeRow{"closesAtStart", "2.75", "5", 1, 2.75f, "2.75", 5},
        OutcomeRow{"threeSidesRuleOn102ndTrial", "3", "4", 102, 1.990001f, "1.990001", 4},
        OutcomeRow{"threeSidesRuleAtStart", "1.5", "4", 1, 1.5f, "1.5", 4},
        OutcomeRow{"threeSidesNearRightEndTakeTheRuleNotTheClosingTest", "2", "4", 1, 2.0f, "2", 4},
        OutcomeRow{"threeSidesOfFiveNoSolution", "2", "5", 1, std::nullopt, "", 3},
        OutcomeRow{"oneSideNearRightEndNoSolution", "0.5", "4", 1, std::nullopt, "", 1},
        OutcomeRow{"noSideWithGapUnderToleranceNoSolution", "0.4", "5", 1, std::nullopt, "", 0},
        OutcomeRow{"noSideWithGapOverToleranceNoSolution", "0.2", "5", 1, std::nullopt, "", 0},
        OutcomeRow{"zeroRadiusNoSolution", "0", "5", 1, std::nullopt, "", 0},
        OutcomeRow{"negativeRadiusNoSolution", "-3", "5", 1, std::nullopt, "", 0}),
    RowName());

// ---- One circle walk ------------------------------------------------------------

struct WalkRow : NamedRow
{
    QString start, vertices;
    long long points;
    std::size_t sides;
    std::optional<Point> lastVertex; // none: not pinned by this row
    std::optional<Point> lastPoint;
};

class FirstWalk : public testing::TestWithParam<WalkRow>
{
};

TEST_P(FirstWalk, PlotsItsPointsAndPlacesItsSides)
{
    const WalkRow &row = GetParam();
    const Trial first = search(row.start, row.vertices).trials.at(0);

    EXPECT_EQ(first.points, row.points);
    const std::vector<DrawnLine> sides = first.blueLines();
    ASSERT_EQ(sides.size(), row.sides);
    if (row.lastVertex)
        expectNear(end(sides.back().call), *row.lastVertex);
    if (row.lastPoint) {
        ASSERT_TRUE(first.lastPoint);
        expectNear(*first.lastPoint, *row.lastPoint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walk, FirstWalk,
    testing::Values(
        WalkRow{"bothHalvesEndingAtMirrorOfUpperEnd", "3", "5", 2 * 6001, 5,
                Point{-2.088996f, -2.153160f}, Point{-2.9999297f, -0.0205425f}},
        WalkRow{"stopsWhereSideNPlusOneFitsWithoutDrawingIt", "3", "4", 6001 + 5090, 4,
                Point{2.793015f, -1.095019f}, Point{-2.0889957f, -2.1531599f}},
        WalkRow{"radiusZeroOnePointEachHalf", "0", "5", 2, 0, std::nullopt, Point{0.0f, 0.0f}},
        WalkRow{"negativeRadiusWalksNothing", "-3", "5", 0, 0, std::nullopt, std::nullopt},
        WalkRow{"justBelowSideOneNoSide", "0.49749997", "5", 1992, 0, std::nullopt, std::nullopt},
        WalkRow{"smallestRadiusForSideOneEndsAtRightEnd", "0.4975", "5", 1992, 1, Point{0.4975f, 0.0f},
                std::nullopt},
        WalkRow{"justBelowOneOneSide", "0.99", "5", 3962, 1, std::nullopt, std::nullopt},
        WalkRow{"radiusOneTwoSides", "1", "5", 4002, 2, std::nullopt, std::nullopt}),
    RowName());

// ---- The vertices of the first two trials from 3 with 5 ---------------------------

struct Vertex
{
    Point at;
    std::optional<double> side = std::nullopt; // none: not pinned by this row
    std::optional<long long> walkIndex = std::nullopt; // 6001 points in the upper half at radius 3
};

struct TrialVerticesRow : NamedRow
{
    std::size_t trial;
    Point from; // the last vertex the trial starts from
    std::vector<Vertex> vertices;
};

class ThreeFiveVertices : public testing::TestWithParam<TrialVerticesRow>
{
};

TEST_P(ThreeFiveVertices, AreLaidEndToEndFromTheLastVertex)
{
    const TrialVerticesRow &row = GetParam();
    const std::vector<DrawnLine> sides = search("3", "5").trials.at(row.trial).blueLines();

    ASSERT_EQ(sides.size(), row.vertices.size());
    Point from = row.from;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "side " << i + 1);
        const Vertex &expected = row.vertices[i];
        expectNear(start(sides[i].call), from);
        expectNear(end(sides[i].call), expected.at);
        if (expected.side) {
            EXPECT_NEAR(length(sides[i].call), *expected.side, lengthTolerance);
        }
        if (expected.walkIndex) {
            EXPECT_EQ(sides[i].pointsBefore, *expected.walkIndex);
        }
        from = end(sides[i].call);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ThreeFiveVertices,
    testing::Values(
        TrialVerticesRow{"firstTrialFromLeftmostPoint", 0, Point{-3.0f, 0.0f},
                         {{{-2.834012f, 0.9840609f}, 0.99796, 167},
                          {{-1.590053f, 2.543960f}, 1.99517, 1411},
                          {{1.403974f, 2.651199f}, 2.99595, 4405},
                          {{2.793015f, -1.095019f}, 3.99545, 6001 + 208},
                          {{-2.088996f, -2.153160f}, 4.99537, 6001 + 5090}}},
        // The carried vertex is too far from the first point: that point is vertex 1 at once.
        TrialVerticesRow{"secondTrialFromCarriedVertex", 1, Point{-2.088996f, -2.153160f},
                         {{{-2.99f, 0.0f}, 2.33408, 1},
                          {{-2.324048f, 1.881196f}},
                          {{0.4729631f, 2.952356f}},
                          {{2.9860003f, -0.1546036f}},
                          {{-1.322971f, -2.681389f}}}}),
    RowName());

// ---- The three-sides stroke ---------------------------------------------------

struct StrokeRow : NamedRow
{
    QString start;
    Point from, to;
};

class ThreeSidesStroke : public testing::TestWithParam<StrokeRow>
{
};

// With four vertices, three sides and a stroke from the last vertex towards the
// left end, 0.8 below the axis, close the figure.
TEST_P(ThreeSidesStroke, ClosesTheFigureFromTheLastVertex)
{
    const StrokeRow &row = GetParam();
    const std::vector<DrawnLine> blueLines = search(row.start, "4").trials.back().blueLines();

    ASSERT_EQ(blueLines.size(), 4u);
    const forms::DrawingCall &stroke = blueLines.back().call;
    expectNear(start(stroke), row.from);
    expectNear(end(stroke), row.to);
    expectNear(start(stroke), end(blueLines[2].call));
}

INSTANTIATE_TEST_SUITE_P(
    Trials, ThreeSidesStroke,
    testing::Values(
        StrokeRow{"on102ndTrialFromThree", "3", {1.8660671f, 0.6913013f}, {-1.7900728f, -0.8607720f}},
        StrokeRow{"onFirstTrialFromOneHalf", "1.5", {-0.6470092f, -1.3532846f}, {-1.3000280f, -0.8539922f}},
        StrokeRow{"fromVertexNearRightEnd", "2", {1.9899995f, -0.1997545f}, {-1.8000746f, -0.8608305f}}),
    RowName());

} // namespace
