#pragma once
// The circle walk's points many at a time: for a run of consecutive x, the
// height of each, its distance from the last vertex and the vertex test,
// with no drawing and no floating-point status test. The caller tests the
// status once for the whole batch, then draws it.

#include "instructions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace walk {

// The arithmetic of one point, shared by every path so that they agree to the
// bit: squares and roots in double, coordinates stored as singles.

// (R² - x²)^(1/2), stored as a single; the square of a single is exact.
inline float height(float radius, float x)
{
    const double r = radius;
    const double dx = x;
    return static_cast<float>(std::sqrt(r * r - dx * dx));
}

inline double squaredDistance(float x, float y, float fromX, float fromY)
{
    const double dy = double(y) - double(fromY);
    const double dx = double(x) - double(fromX);
    return dy * dy + dx * dx;
}

// 0.005 as a double.
inline constexpr double vertexTolerance = std::bit_cast<double>(0x3F747AE147AE147Bull);

// A point is the next vertex once its distance d from the last vertex is no
// more than 0.005 short of the side's length k.
inline bool isVertex(std::int16_t k, double d)
{
    return !(double(k) - d > vertexTolerance);
}

// The sum taken as a double and stored as a single.
inline float stepped(float x, float step)
{
    return static_cast<float>(double(x) + double(step));
}

} // namespace walk

// What a half of the circle fixes before its first point.
struct HalfCircle
{
    float bound; // the last x a point may have
    float step;  // added to x after every point
    bool below;  // the points are (x, -h) rather than (x, h)

    bool passes(float x) const { return below ? x >= bound : x <= bound; }
    float plotted(float h) const { return below ? -h : h; }
};

// The walk's variables as a batch starts.
struct WalkState
{
    float x;
    float lastVertexX, lastVertexY;
    std::int16_t k;     // the length of the next side
    std::uint8_t sides; // N: side N + 1 ends the walk
};

struct PointBatch
{
    static constexpr int capacity = 256;

    int count = 0;       // points visited
    int vertexCount = 0; // how many of them became vertices, in walk order
    float nextX = 0;     // the x after the last point
    alignas(32) std::array<float, capacity> x;
    alignas(32) std::array<float, capacity> y; // as plotted
    std::array<int, capacity> vertices;         // their indices

    std::span<const float> xs(int from, int to) const { return {x.data() + from, std::size_t(to - from)}; }
    std::span<const float> ys(int from, int to) const { return {y.data() + from, std::size_t(to - from)}; }
};

class BatchedWalk
{
public:
    // Vectorised where the instructions allow it, else one point after another.
    explicit BatchedWalk(forms::Instructions instructions);

    // The points from `from.x`, which passes the half's loop test, up to the
    // half's bound, side N + 1 or the batch's capacity, whichever comes first.
    // Each vertex becomes the last vertex for the points after it.
    void next(const HalfCircle &half, float radius, const WalkState &from, PointBatch &batch) const
    {
        kernel(half, radius, from, batch);
    }

private:
    using Kernel = void (*)(const HalfCircle &, float, const WalkState &, PointBatch &);
    Kernel kernel;
};
