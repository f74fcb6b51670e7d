#include "pixelpass.h"

#include "userscale.h"

#include <bit>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace forms {

namespace {

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool clipTo(double left, double top, double right, double bottom, double &x1, double &y1, double &x2, double &y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    x2 = x1 + dx * t1;
    y2 = y1 + dy * t1;
    x1 += dx * t0;
    y1 += dy * t0;
    return true;
}

// Where a square starts for a point at `at` pixels: a point farther out than
// the margin gets a square at the margin, which lies wholly outside the image,
// so that every conversion stays in range. NaN goes to `limit`: the operands
// are in the order that makes std::min and std::max work as minpd and maxpd.
int clampedSquareStart(double at, double limit, int size)
{
    return squareStart(std::max(-pixelMargin, std::min(limit, at)), size);
}

// Locals throughout: the pixel stores could otherwise alias every input.
void plotBaseline(const PointRun &points, const UserScale &scale, int size, const PixelTarget &target, PixelBox &box)
{
    const float *const xs = points.xs;
    const float *const ys = points.ys;
    const int count = points.count;
    const QRgb colour = points.colour;
    const UserScale mapping = scale;
    const double limitX = target.width() + pixelMargin;
    const double limitY = target.height() + pixelMargin;
    int lastLeft = INT_MIN;
    int lastTop = INT_MIN;
    for (int i = 0; i < count; ++i) {
        const int left = clampedSquareStart(mapping.pixelX(xs[i]), limitX, size);
        const int top = clampedSquareStart(mapping.pixelY(ys[i]), limitY, size);
        if (left == lastLeft && top == lastTop)
            continue;
        lastLeft = left;
        lastTop = top;
        target.fillSquare(left, top, size, colour, box);
    }
}

#if defined(__x86_64__)

// Four points at a time: map them, compare each square with the one before,
// and draw only where it changes. The last four may reach past the run.
__attribute__((target("avx2"))) void plotAvx2(const PointRun &points, const UserScale &scale, int size,
                                               const PixelTarget &target, PixelBox &box)
{
    const float *const xs = points.xs;
    const float *const ys = points.ys;
    const int count = points.count;
    const QRgb colour = points.colour;
    const __m256d left = _mm256_set1_pd(scale.left());
    const __m256d top = _mm256_set1_pd(scale.top());
    const __m256d xPixels = _mm256_set1_pd(scale.xPixels());
    const __m256d yPixels = _mm256_set1_pd(scale.yPixels());
    const __m256d low = _mm256_set1_pd(-pixelMargin);
    const __m256d limitX = _mm256_set1_pd(target.width() + pixelMargin);
    const __m256d limitY = _mm256_set1_pd(target.height() + pixelMargin);
    const __m256d rounding = _mm256_set1_pd(0.5 + 2 * pixelMargin);
    const __m128i shift = _mm_set1_epi32(int(2 * pixelMargin) + size / 2);

    // The point before the first: a square no point maps to.
    __m128i lastLefts = _mm_set1_epi32(INT_MIN);
    __m128i lastTops = lastLefts;
    for (int i = 0; i < count; i += 4) {
        const __m256d px = _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(xs + i)), left), xPixels);
        const __m256d py = _mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(ys + i)), top), yPixels);
        // As clampedSquareStart: for NaN, _mm256_min_pd gives its second operand.
        const __m128i lefts = _mm_sub_epi32(
            _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_max_pd(_mm256_min_pd(px, limitX), low), rounding)), shift);
        const __m128i tops = _mm_sub_epi32(
            _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_max_pd(_mm256_min_pd(py, limitY), low), rounding)), shift);
        // Each lane against the lane before it, the first against the last of the previous four.
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(lefts, _mm_alignr_epi8(lefts, lastLefts, 12)),
                                           _mm_cmpeq_epi32(tops, _mm_alignr_epi8(tops, lastTops, 12)));
        const unsigned inRun = count - i >= 4 ? 0xFu : (1u << (count - i)) - 1;
        unsigned changed = ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(same))) & inRun;
        if (changed != 0) {
            alignas(16) int laneLeft[4];
            alignas(16) int laneTop[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(laneLeft), lefts);
            _mm_store_si128(reinterpret_cast<__m128i *>(laneTop), tops);
            for (; changed != 0; changed &= changed - 1) {
                const int lane = std::countr_zero(changed);
                target.fillSquare(laneLeft[lane], laneTop[lane], size, colour, box);
            }
        }
        lastLefts = lefts;
        lastTops = tops;
    }
}

#endif

} // namespace

PixelTarget::PixelTarget(QImage &image)
    : bits(reinterpret_cast<QRgb *>(image.bits())), stride(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
      w(image.width()), h(image.height())
{
}

void drawLine(QPointF from, QPointF to, int size, QRgb colour, const PixelTarget &target, PixelBox &box)
{
    double x1 = from.x();
    double y1 = from.y();
    double x2 = to.x();
    double y2 = to.y();
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    // Cut to a little more than the image, so that every square start stays
    // in range; a line within it, the common case, needs no cutting.
    const double low = -pixelMargin / 2;
    const double highX = target.width() + pixelMargin / 2;
    const double highY = target.height() + pixelMargin / 2;
    const bool within = x1 > low && x1 < highX && x2 > low && x2 < highX && y1 > low && y1 < highY && y2 > low
                        && y2 < highY;
    if (!within && !clipTo(low, low, highX, highY, x1, y1, x2, y2))
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    const double perStep = steps == 0 ? 0.0 : 1.0 / steps;
    int lastLeft = INT_MIN;
    int lastTop = INT_MIN;
    for (int i = 0; i <= steps; ++i) {
        const double along = i == steps ? 1.0 : i * perStep;
        const int squareLeft = squareStart(x1 + dx * along, size);
        const int squareTop = squareStart(y1 + dy * along, size);
        if (squareLeft == lastLeft && squareTop == lastTop)
            continue;
        lastLeft = squareLeft;
        lastTop = squareTop;
        target.fillSquare(squareLeft, squareTop, size, colour, box);
    }
}

PointPlotter pointPlotter(Instructions instructions)
{
#if defined(__x86_64__)
    if (usesAvx2(instructions))
        return plotAvx2;
#endif
    return plotBaseline;
}

} // namespace forms
