/*
 * Checks the mapping from user coordinates to pixels on one fixed area of 300 by 200. Tables of
 * rows feed the two parameterised tests, one for usable scales and one for scales whose corners
 * span no width or no height, and two plain tests cover twips and heights. A scale is built from
 * the user coordinates of the area's upper-left and lower-right corners. Every expected value
 * therefore follows from a proportion along one axis.
 */
#include "userscale.h"

#include "formstest.h"

#include <QPointF>
#include <QSize>

namespace {

struct Corners
{
    double x1, y1, x2, y2;
};

struct MappingRow : NamedRow
{
    Corners corners;
    double x, y;
    QPointF expected;
};

// A drawing area wider than tall, as the plot's is.
const QSize area(300, 200);

class UserScaleMapping : public testing::TestWithParam<MappingRow>
{
};

// For the point (1, -1) on corners (-3, 3) and (3, -3), x is 4/6 of 300, or 200, and y is 4/6 of
// 200, or 133.3. QPointF compares with a tolerance, so the fraction needs no exact match. With
// mirrored corners, (1.5, 1.5) gives 1/4 of 300 and 3/4 of 200.
TEST_P(UserScaleMapping, PutsTheCornersOnTheCorners)
{
    const MappingRow &row = GetParam();
    const forms::UserScale scale(row.corners.x1, row.corners.y1, row.corners.x2, row.corners.y2, area);
    EXPECT_FALSE(scale.isDegenerate());
    EXPECT_EQ(scale.toPixel(row.x, row.y), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, UserScaleMapping, testing::Values(
    MappingRow{"FirstCornerUpperLeft", {-3, 3, 3, -3}, -3, 3, {0, 0}},
    MappingRow{"SecondCornerLowerRight", {-3, 3, 3, -3}, 3, -3, {300, 200}},
    MappingRow{"OriginInTheMiddle", {-3, 3, 3, -3}, 0, 0, {150, 100}},
    MappingRow{"YGrowsUpwards", {-3, 3, 3, -3}, 0, 1.5, {150, 50}},
    MappingRow{"UnitsAcrossLongerThanDown", {-3, 3, 3, -3}, 1, -1, {200, 100 + 100.0 / 3}},
    MappingRow{"NegativeRadiusMirrorsBothAxes", {3, -3, -3, 3}, 1.5, 1.5, {75, 150}},
    MappingRow{"BeyondTheEdgesKeepsGoing", {-3, 3, 3, -3}, 6, -6, {450, 300}}
), RowName());

TEST(UserScale, TwipsCountFromTheUpperLeftCorner)
{
    const forms::UserScale twips = forms::UserScale::twips(area);
    // Fifteen twips make a pixel, so 150 and 300 become 10 and 20, and two pixels are 30 twips
    // high.
    EXPECT_EQ(twips.toPixel(150, 300), QPointF(10, 20));
    EXPECT_EQ(twips.userHeight(2), 30.0);
}

TEST(UserScale, LineHeightGoesDownInUserUnits)
{
    const forms::UserScale scale(-3, 3, 3, -3, area);
    EXPECT_EQ(scale.left(), -3.0);
    EXPECT_EQ(scale.top(), 3.0);
    // The height is signed: 50 of 200 pixels is a quarter of the span from 3 to -3, so -1.5.
    EXPECT_EQ(scale.userHeight(50), -1.5);
}

struct DegenerateRow : NamedRow
{
    Corners corners;
};

class DegenerateScale : public testing::TestWithParam<DegenerateRow>
{
};

TEST_P(DegenerateScale, LeavesNothingToDrawOn)
{
    const Corners &c = GetParam().corners;
    const forms::UserScale scale(c.x1, c.y1, c.x2, c.y2, area);
    EXPECT_TRUE(scale.isDegenerate());
    // Zero is expected even when just the width is missing. In that row the vertical span of 4
    // units would otherwise give 0.4 for 20 pixels.
    EXPECT_EQ(scale.userHeight(20), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Corners, DegenerateScale, testing::Values(
    DegenerateRow{"ZeroStartRadius", {0, 0, 0, 0}},
    DegenerateRow{"NoWidth", {1, -2, 1, 2}},
    DegenerateRow{"NoHeight", {-2, 1, 2, 1}}
), RowName());

} // namespace
