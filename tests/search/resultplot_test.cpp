// The result plot: green grid lines and two numbered axes around the accepted
// radius, drawn straight onto the main window's plot area.

#include "resultplot.h"

#include "computewindow.h"
#include "picturebox.h"
#include "recordingobserver.h"
#include "runtimeerror.h"
#include "testtables.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using Kind = forms::DrawingCall::Kind;

constexpr forms::Colour green = 0x0000FF00;

// Nine digits tell every single apart.
QString number(float value)
{
    return QString::number(double(value), 'g', 9);
}

QString colourName(const std::optional<forms::Colour> &colour)
{
    return colour ? QStringLiteral("0x%1").arg(*colour, 8, 16, QLatin1Char('0')) : QStringLiteral("fore");
}

QString lineText(float x1, float y1, float x2, float y2, const std::optional<forms::Colour> &colour)
{
    return QStringLiteral("line (%1, %2)-(%3, %4) %5")
        .arg(number(x1), number(y1), number(x2), number(y2), colourName(colour));
}

QString pointText(float x, float y)
{
    return QStringLiteral("point (%1, %2)").arg(number(x), number(y));
}

QString printText(const QString &text, float x, float y)
{
    return QStringLiteral("print \"%1\" at (%2, %3)").arg(text, number(x), number(y));
}

QString describe(const forms::DrawingCall &call)
{
    switch (call.kind) {
    case Kind::Line:
        return lineText(call.x1, call.y1, call.x2, call.y2, call.colour);
    case Kind::Point:
        return pointText(call.x1, call.y1) + (call.colour ? QStringLiteral(" ") + colourName(call.colour) : QString());
    case Kind::Print:
        return printText(call.text, call.x1, call.y1);
    case Kind::Scale:
    case Kind::Clear:
        break;
    }
    return QStringLiteral("unexpected call");
}

QStringList describe(const std::vector<forms::DrawingCall> &calls)
{
    QStringList texts;
    for (const forms::DrawingCall &call : calls)
        texts << describe(call);
    return texts;
}

// The grid, the x axis and its ticks left to right, the y axis and its ticks bottom up.
QStringList expectedPlot(float radius, int bound, const QStringList &numbers)
{
    QStringList calls;
    for (int tick = -bound; tick <= bound; ++tick)
        calls << lineText(tick, radius, tick, -radius, green);
    calls << lineText(-radius, 0, radius, 0, std::nullopt);
    for (int tick = -bound; tick <= bound; ++tick)
        calls << pointText(tick, 0) << printText(numbers[tick + bound], tick, 0);
    calls << lineText(0, radius, 0, -radius, std::nullopt);
    for (int tick = -bound; tick <= bound; ++tick)
        calls << pointText(0, tick) << printText(numbers[tick + bound], 0, tick);
    return calls;
}

struct PlotRow : NamedRow
{
    float radius;
    int bound; // the radius rounded, halves to even
    QStringList numbers;
};

class ResultPlot : public testing::TestWithParam<PlotRow>
{
};

TEST_P(ResultPlot, DrawsGridAndAxesToTheRoundedRadius)
{
    const PlotRow &row = GetParam();
    ComputeWindow window;
    RecordingObserver drawing(window.plot());
    std::int16_t tick = 0;

    drawResultPlot(window.plot(), row.radius, tick);

    EXPECT_EQ(describe(drawing.calls), expectedPlot(row.radius, row.bound, row.numbers));
    EXPECT_EQ(tick, row.bound + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Result, ResultPlot,
    testing::Values(
        PlotRow{"belowHalfOneTickAtOrigin", 0.3f, 0, {"0"}},
        PlotRow{"halfUpToEvenTicksBeyondAxes", 1.5f, 2, {"-2", "-1", "0", "1", "2"}},
        PlotRow{"halfDownToEvenAxesBeyondTicks", 2.5f, 2, {"-2", "-1", "0", "1", "2"}},
        PlotRow{"acceptedFromThreeFive", 2.6800003f, 3, {"-3", "-2", "-1", "0", "1", "2", "3"}}),
    RowName());

TEST(ResultPlotLimits, LargestRadiusCompletesAllThreeLoops)
{
    ComputeWindow window;
    RecordingObserver drawing(window.plot(), RecordingObserver::Keep::CountsOnly);
    // The calls are what counts here; painting 131,066 numbers would only take time.
    window.plot().setDrawingEnabled(false);
    std::int16_t tick = 0;

    drawResultPlot(window.plot(), 32766.5f, tick);

    EXPECT_EQ(drawing.lines, 65533 + 2);
    EXPECT_EQ(drawing.points, 2 * 65533);
    EXPECT_EQ(drawing.prints, 2 * 65533);
    EXPECT_EQ(tick, 32767);
}

struct OverflowRow : NamedRow
{
    float radius;
    long long gridLines; // drawn before the error
    std::int16_t tickAfter;
};

class ResultPlotOverflow : public testing::TestWithParam<OverflowRow>
{
};

TEST_P(ResultPlotOverflow, RaisesOverflowBeforeAnyAxis)
{
    const OverflowRow &row = GetParam();
    ComputeWindow window;
    RecordingObserver drawing(window.plot(), RecordingObserver::Keep::CountsOnly);
    std::int16_t tick = 7;

    try {
        drawResultPlot(window.plot(), row.radius, tick);
        FAIL() << "no error raised";
    } catch (const forms::RuntimeError &error) {
        EXPECT_EQ(error.kind(), forms::RuntimeError::Kind::Overflow);
    }
    EXPECT_EQ(drawing.lines, row.gridLines);
    EXPECT_EQ(drawing.points, 0);
    EXPECT_EQ(tick, row.tickAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Result, ResultPlotOverflow,
    testing::Values(
        // Every grid line up to x = 32767 is drawn; the step after it overflows.
        OverflowRow{"boundFitsButCounterCannotPassIt", 32767.0f, 65535, 32767},
        // The bound itself does not fit: nothing is drawn and the counter is not touched.
        OverflowRow{"boundDoesNotFit", 32767.5f, 0, 7}),
    RowName());

} // namespace
