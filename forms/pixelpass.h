#pragma once
// Points written straight into an image's pixels, as squares of the pen's
// width: the pass that every point and line of a canvas goes through.

#include "instructions.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <climits>

namespace forms {

class UserScale;

// Inclusive pixel bounds. The empty box holds the identities of min and
// max, so that adding to it needs no test.
struct PixelBox
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

    bool isEmpty() const { return right < left; }
    void add(int l, int t, int r, int b)
    {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    void add(const PixelBox &other) { add(other.left, other.top, other.right, other.bottom); }
    QRect rect() const { return isEmpty() ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)); }
};

// The pixels of a 32-bit image for one pass: fetching them detaches the
// image from any copy that a paint took, so it is done once, not per pixel.
class PixelTarget
{
public:
    explicit PixelTarget(QImage &image);

    int width() const { return w; }
    int height() const { return h; }
    // A square of `size` pixels from its top-left corner, cut to the image.
    void fillSquare(int left, int top, int size, QRgb colour, PixelBox &box) const
    {
        const int x0 = std::max(left, 0);
        const int x1 = std::min(left + size, w);
        const int y0 = std::max(top, 0);
        const int y1 = std::min(top + size, h);
        if (x0 >= x1 || y0 >= y1)
            return;
        for (int y = y0; y < y1; ++y)
            std::fill(bits + y * stride + x0, bits + y * stride + x1, colour);
        box.add(x0, y0, x1 - 1, y1 - 1);
    }

private:
    QRgb *bits;
    qsizetype stride; // in pixels
    int w, h;
};

// Farther outside the image than this, a square cannot touch it; testing
// that first keeps every conversion to int in range.
inline constexpr double pixelMargin = 64;

// The left (or top) pixel of a square `size` wide around the pixel nearest
// to `at`, which lies within pixelMargin of the image.
inline int squareStart(double at, int size)
{
    constexpr double bias = 2 * pixelMargin; // keeps the truncation a floor in range
    return int(at + (0.5 + bias)) - int(bias) - size / 2;
}

struct PointRun
{
    // The arrays can be read this far past `count`: the vectorised pass
    // reads whole fours and ignores the lanes beyond.
    static constexpr int readAhead = 3;

    const float *xs;
    const float *ys; // in user units
    int count;
    QRgb colour;
};

// Draws each point as a square of `size` pixels. A point whose square repeats
// that of the point before it would change nothing: the dense curves drawn
// here land many points on one pixel, so it is skipped.
using PointPlotter = void (*)(const PointRun &points, const UserScale &scale, int size, const PixelTarget &target,
                              PixelBox &box);

// Either plotter draws the same pixels.
PointPlotter pointPlotter(Instructions instructions);

// A line `size` pixels wide, in pixel coordinates: a square like a point's
// at every pixel along its longer axis, the same look as the points have.
// An end at no finite place draws nothing.
void drawLine(QPointF from, QPointF to, int size, QRgb colour, const PixelTarget &target, PixelBox &box);

} // namespace forms
