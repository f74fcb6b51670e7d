// The pixel pass: the vectorised point plotter draws, pixel for pixel, what
// the baseline one draws, whatever the points.

#include "pixelpass.h"

#include "formstest.h"
#include "userscale.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The plotter may read a few elements past the run.
template <typename T>
std::vector<T> padded(std::vector<T> values)
{
    // The added elements are zeros. The caller passes the count from before padding, so they may
    // be read but are not points of the run.
    values.resize(values.size() + forms::PointRun::readAhead);
    return values;
}

struct Drawn
{
    QImage image;
    QRect box;
};

Drawn plotted(forms::PointPlotter plot, const std::vector<float> &xs, const std::vector<float> &ys, int size)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 128));
    // Ten pixels a unit, origin in the middle, y upwards.
    const forms::UserScale scale(-5, 4, 5, -4, image.size());
    forms::PixelBox box;
    // The run handed to the plotter holds bare pointers into these two copies, so they have to
    // live until the call returns.
    const std::vector<float> px = padded(xs);
    const std::vector<float> py = padded(ys);
    plot({px.data(), py.data(), int(xs.size()), qRgb(255, 0, 0)}, scale, size, forms::PixelTarget(image), box);
    return {image, box.rect()};
}

struct PlotterRow : NamedRow
{
    std::vector<float> xs, ys;
    int size;
};

class Plotters : public testing::TestWithParam<PlotterRow>
{
};

TEST_P(Plotters, FastestDrawsWhatBaselineDraws)
{
    const PlotterRow &row = GetParam();
    const Drawn fastest = plotted(forms::pointPlotter(forms::Instructions::Fastest), row.xs, row.ys, row.size);
    const Drawn baseline = plotted(forms::pointPlotter(forms::Instructions::Baseline), row.xs, row.ys, row.size);
    // QImage equality compares the pixels, not the shared data. Wrapped in EXPECT_TRUE, a mismatch
    // reports false instead of an image dump.
    EXPECT_TRUE(fastest.image == baseline.image);
    // The box is what the plotter reports beside the pixels, so two equal images could still come
    // with different boxes.
    EXPECT_EQ(fastest.box, baseline.box);
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// A dense walk around a circle reaching past the image, as the search draws.
PlotterRow denseCircle(const char *name, int size, std::size_t count)
{
    PlotterRow row{{name}, {}, {}, size};
    for (std::size_t i = 0; i < count; ++i) {
        // At 0.003 radians a step, 2101 points reach 6.3 radians, just past a full turn of 6.283,
        // so the curve closes and overlaps its start. The radii of 55 by 45 pixels pass the
        // half-image of 50 by 40.
        const double angle = double(i) * 0.003;
        row.xs.push_back(float(5.5 * std::cos(angle)));
        row.ys.push_back(float(4.5 * std::sin(angle)));
    }
    return row;
}

PlotterRow scattered(const char *name, int size)
{
    // The fixed seed gives the same points run after run, so a failure can be repeated.
    std::mt19937 random(12345);
    // The image spans 10 by 8 units of this 24 by 24 square, so about one point in seven falls
    // inside it.
    std::uniform_real_distribution<float> near(-12, 12);
    PlotterRow row{{name}, {}, {}, size};
    for (int i = 0; i < 5000; ++i) {
        row.xs.push_back(near(random));
        row.ys.push_back(near(random));
    }
    return row;
}

// The dense counts leave 1, 2 and 3 over when divided by four, so the runs end at different places
// in a group of four. Among the edge points, x = -5.05 lands half a pixel left of the image and y
// = 4.05 half a pixel above it.
INSTANTIATE_TEST_SUITE_P(Points, Plotters, testing::Values(
    denseCircle("DenseCurveWidthTwo", 2, 2101),
    denseCircle("DenseCurveWidthOne", 1, 2102),
    denseCircle("DenseCurveWidestPen", 64, 2103),
    scattered("ScatteredInAndOutOfTheImage", 3),
    PlotterRow{"FewerThanFour", {0.0f, 0.1f}, {0.0f, 0.1f}, 2},
    PlotterRow{"OnTheEdgesAndCorners", {-5, 5, -5, 5, 0, -5.05f, 5.04f}, {4, -4, -4, 4, 4.05f, 0, -4.06f}, 2},
    PlotterRow{"NanInfinitiesAndFarAway", {nan, 0, inf, -inf, 1e30f, 1, nan, 2, -1e30f},
               {0, nan, 1, -1, 0, inf, nan, -inf, 1e30f}, 2}
), RowName());

} // namespace
