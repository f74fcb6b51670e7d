// The circle walk in batches: the vectorised kernel against the baseline one,
// and a fault inside a batch, which must stop the request where testing
// after every operation stops it.

#include "batchedwalk.h"
#include "computewindow.h"
#include "picturebox.h"
#include "recordingobserver.h"
#include "runtimeerror.h"
#include "testtables.h"

#include <QImage>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace forms {

// Found by GoogleTest next to the enum, to name a path in its messages.
static void PrintTo(Instructions path, std::ostream *out)
{
    *out << (path == Instructions::Fastest ? "fastest path" : "baseline path");
}

} // namespace forms

namespace {

using Kind = forms::DrawingCall::Kind;

constexpr forms::Colour red = 0x000000FF;

// ---- The kernels ----------------------------------------------------------------

std::string pathName(forms::Instructions path)
{
    return path == forms::Instructions::Fastest ? "Fastest" : "Baseline";
}

struct Visited
{
    std::uint32_t x, y; // the bits, so that -0 and +0 differ
    bool vertex;
    friend bool operator==(const Visited &, const Visited &) = default;
};

void PrintTo(const Visited &point, std::ostream *out)
{
    *out << std::bit_cast<float>(point.x) << ", " << std::bit_cast<float>(point.y)
         << (point.vertex ? " vertex" : "");
}

struct Walked
{
    std::vector<Visited> points;
    std::uint32_t endX = 0;
};

// One half from `state`, batch after batch, each starting where the last one
// left off, with the last vertex and the side counter it left.
Walked walkHalf(forms::Instructions path, const HalfCircle &half, float radius, WalkState state)
{
    const BatchedWalk walk(path);
    PointBatch batch;
    Walked walked;
    while (half.passes(state.x)) {
        walk.next(half, radius, state, batch);
        int vertex = 0;
        for (int i = 0; i < batch.count; ++i) {
            const bool isVertex = vertex < batch.vertexCount && batch.vertices[vertex] == i;
            walked.points.push_back({std::bit_cast<std::uint32_t>(batch.x[i]),
                                     std::bit_cast<std::uint32_t>(batch.y[i]), isVertex});
            if (isVertex) {
                ++vertex;
                state.lastVertexX = batch.x[i];
                state.lastVertexY = batch.y[i];
                if (++state.k - 2 == state.sides)
                    return walked;
            }
        }
        state.x = batch.nextX;
    }
    walked.endX = std::bit_cast<std::uint32_t>(state.x);
    return walked;
}

struct KernelRow : NamedRow
{
    float radius;
    float lastVertexX, lastVertexY;
    std::uint8_t sides;
};

class Kernels : public testing::TestWithParam<KernelRow>
{
};

// Bit for bit, whatever the radius: where the singles' spacing changes (the
// powers of two), around zero, at the bounds and at the walk's limit.
TEST_P(Kernels, FastestVisitsWhatBaselineVisits)
{
    const KernelRow &row = GetParam();
    const float step = std::bit_cast<float>(0x3A83126Fu);
    const float down = static_cast<float>(-0.001);
    const HalfCircle upper{row.radius, step, false};
    const HalfCircle lower{-row.radius, down, true};
    const WalkState fromLeft{-row.radius, row.lastVertexX, row.lastVertexY, 1, row.sides};
    const WalkState fromRight{row.radius, row.lastVertexX, row.lastVertexY, 1, row.sides};
    for (const auto &[half, from] : {std::pair{upper, fromLeft}, std::pair{lower, fromRight}}) {
        SCOPED_TRACE(half.below ? "lower half" : "upper half");
        const Walked fastest = walkHalf(forms::Instructions::Fastest, half, row.radius, from);
        const Walked baseline = walkHalf(forms::Instructions::Baseline, half, row.radius, from);
        ASSERT_EQ(fastest.points.size(), baseline.points.size());
        for (std::size_t i = 0; i < baseline.points.size(); ++i)
            ASSERT_EQ(fastest.points[i], baseline.points[i]) << "at point " << i;
        EXPECT_EQ(fastest.endX, baseline.endX);
    }
}

constexpr float far = 1e6f; // a last vertex no side reaches: every point is visited

INSTANTIATE_TEST_SUITE_P(
    Walk, Kernels,
    testing::Values(
        KernelRow{"ZeroRadius", 0.0f, 0.0f, 0.0f, 5},
        KernelRow{"BelowOneStep", 0.0004f, -0.0004f, 0.0f, 5},
        KernelRow{"SmallestForSideOne", 0.4975f, -0.4975f, 0.0f, 5},
        KernelRow{"AcrossTheSmallPowersOfTwo", 0.9f, far, far, 255},
        KernelRow{"ThreeWithItsVertices", 3.0f, -3.0f, 0.0f, 255},
        KernelRow{"ThreeAbandonedAtSideSix", 3.0f, -3.0f, 0.0f, 5},
        KernelRow{"CarriedVertexFarAway", 2.99f, -2.088996f, -2.15316f, 5},
        KernelRow{"Hundred", 100.0f, far, far, 255},
        KernelRow{"SpacingChangesAt512", 600.0f, far, far, 255},
        KernelRow{"LargeRadiusVertexAfterVertex", 32766.5f, -32766.5f, 0.0f, 5},
        KernelRow{"WalksLimit", 32768.0f, -32768.0f, 0.0f, 255},
        KernelRow{"NegativeWalksNothing", -3.0f, 3.0f, 0.0f, 5}),
    RowName());

// ---- A fault in a batch -----------------------------------------------------------

std::vector<forms::DrawingCall> callsOf(forms::Instructions path, std::optional<long long> faultAt)
{
    ComputeWindow window;
    RequestDialogs dialogs(window, {"3", "5"});
    window.setWalkOptions({path, faultAt.value_or(-1)});
    RecordingObserver recorder(window.plot());
    try {
        window.runRequest();
        EXPECT_FALSE(faultAt) << "no error raised";
    } catch (const forms::RuntimeError &error) {
        EXPECT_TRUE(faultAt);
        EXPECT_EQ(error.kind(), forms::RuntimeError::Kind::FloatingPoint);
    }
    return recorder.calls;
}

// The calls before the walk's point number `point`, counted from 0.
std::vector<forms::DrawingCall> before(const std::vector<forms::DrawingCall> &calls, long long point)
{
    long long seen = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Kind::Point && calls[i].colour == red && seen++ == point)
            return {calls.begin(), calls.begin() + std::ptrdiff_t(i)};
    }
    ADD_FAILURE() << "the request visits no point " << point;
    return {};
}

// What the plot shows after these calls, made one by one on a fresh window.
QImage drawnOneByOne(const std::vector<forms::DrawingCall> &calls)
{
    ComputeWindow window;
    forms::PictureBox &plot = window.plot();
    for (const forms::DrawingCall &call : calls) {
        switch (call.kind) {
        case Kind::Scale: plot.scale(call.x1, call.y1, call.x2, call.y2); break;
        case Kind::Clear: plot.cls(); break;
        case Kind::Point: plot.pset(call.x1, call.y1, *call.colour); break;
        case Kind::Line: plot.line(call.x1, call.y1, call.x2, call.y2, *call.colour); break;
        case Kind::Print: ADD_FAILURE() << "the walk prints nothing"; break;
        }
    }
    return plot.canvas().image();
}

bool operator==(const forms::DrawingCall &a, const forms::DrawingCall &b)
{
    return a.kind == b.kind && std::bit_cast<std::uint32_t>(a.x1) == std::bit_cast<std::uint32_t>(b.x1)
           && std::bit_cast<std::uint32_t>(a.y1) == std::bit_cast<std::uint32_t>(b.y1)
           && std::bit_cast<std::uint32_t>(a.x2) == std::bit_cast<std::uint32_t>(b.x2)
           && std::bit_cast<std::uint32_t>(a.y2) == std::bit_cast<std::uint32_t>(b.y2) && a.colour == b.colour
           && a.text == b.text;
}

struct FaultRow : NamedRow
{
    long long point; // from 3 with 5 vertices: 6001 points a half on the first trial
};

class FaultInABatch : public testing::TestWithParam<std::tuple<forms::Instructions, FaultRow>>
{
};

// Testing after every operation, the height of the faulty point is the first
// to fail: the request stops before that point is drawn, with everything
// before it on the plot.
TEST_P(FaultInABatch, StopsWhereTestingEachOperationStops)
{
    const auto &[path, row] = GetParam();
    const std::vector<forms::DrawingCall> expected = before(callsOf(path, std::nullopt), row.point);

    ComputeWindow window;
    RequestDialogs dialogs(window, {"3", "5"});
    window.setWalkOptions({path, row.point});
    RecordingObserver recorder(window.plot());
    EXPECT_THROW(window.runRequest(), forms::RuntimeError);

    ASSERT_EQ(recorder.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_TRUE(recorder.calls[i] == expected[i]) << "call " << i;
    EXPECT_TRUE(window.plot().canvas().image() == drawnOneByOne(expected));
}

std::string faultRowName(const testing::TestParamInfo<std::tuple<forms::Instructions, FaultRow>> &info)
{
    const auto &[path, row] = info.param;
    return pathName(path) + row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Walk, FaultInABatch,
    testing::Combine(testing::Values(forms::Instructions::Fastest, forms::Instructions::Baseline),
                     testing::Values(FaultRow{"VeryFirstPoint", 0},
                                     FaultRow{"InTheMiddleOfTheUpperHalf", 3000},
                                     FaultRow{"AtTheSecondVertex", 1410},
                                     FaultRow{"FirstPointOfTheLowerHalf", 6001},
                                     FaultRow{"InTheLowerHalf", 7001},
                                     FaultRow{"OnTheSecondTrial", 12002 + 500})),
    faultRowName);

} // namespace
