#pragma once
// A retained image that a widget shows, and the one road by which drawing
// reaches it: points waiting to be drawn, the areas drawn since the last
// clear and since the last frame, and the frames that show drawing made
// inside a long handler without it returning to the event loop.

#include "userscale.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <climits>
#include <span>

class QFont;
class QPainter;
class QWidget;

namespace forms {

class Canvas
{
public:
    Canvas(QWidget *surface, QImage::Format format);

    // `origin` is where the image's top-left pixel stands on the surface.
    // Points still waiting belonged to the old image and are dropped.
    void reset(QSize size, QRgb background, QPoint origin);

    // The units of every later call; waiting points are drawn in the old ones.
    void setScale(const UserScale &scale);
    const UserScale &scale() const { return mapping; }
    // Points are squares, and lines this wide, in pixels (1 to 64).
    void setPenWidth(int width);

    // Back to the background wherever something was drawn.
    void clear();

    // Points wait and are drawn many at a time, so that a caller setting one
    // after another is not slowed by the drawing.
    void point(float x, float y, QRgb colour);
    void points(std::span<const float> xs, std::span<const float> ys, QRgb colour);
    void line(float x1, float y1, float x2, float y2, QRgb colour);
    // Draws the text with its top-left corner at (x, y); gives the line height.
    int text(float x, float y, const QString &text, const QFont &font, QColor colour);

    // Called from the surface's paintEvent with the rectangle to repaint.
    void paint(QPainter &painter, const QRect &surfaceRect);

    // Shows at once whatever was drawn since the last frame.
    void showPending();

    // What the canvas shows, every call made so far included.
    const QImage &image();
    int framesShown() const { return frames; }

private:
    // Inclusive pixel bounds. The empty box holds the identities of min and
    // max, so that adding to it needs no test.
    struct Box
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
        void add(const Box &other) { add(other.left, other.top, other.right, other.bottom); }
        QRect rect() const { return isEmpty() ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)); }
    };

    struct Point
    {
        float x, y; // in user units
        QRgb colour;
    };

    // The image's pixels for writing, fetched once a pass: fetching them
    // detaches the image from a copy that a paint may have taken.
    struct Pixels
    {
        QRgb *bits;
        qsizetype stride; // in pixels
        int width, height;
    };
    Pixels writablePixels();
    static void fillSquare(const Pixels &pixels, int left, int top, int size, QRgb colour, Box &box);

    void drawPending();
    void plotPixels(std::span<const Point> points);
    void drawSegment(double x1, double y1, double x2, double y2, QRgb colour);
    void addDrawn(const Box &box);
    void noteDrawing();
    void postFrame();
    void showFrameInHandler();

    QWidget *surface;
    QImage picture;
    QRgb background = 0;
    QPoint origin;
    UserScale mapping;
    int penWidth = 1;

    static constexpr int pendingCapacity = 1024;
    std::array<Point, pendingCapacity> pending;
    int pendingCount = 0;

    Box drawn;     // since the last clear: what a clear must erase
    Box unshown;   // since the last frame, erasures included: what it must repaint
    bool framePosted = false;
    bool showingFrame = false;
    int callsSinceClockCheck = 0;
    int frames = 0;
    QElapsedTimer frameClock;
};

inline void Canvas::point(float x, float y, QRgb colour)
{
    if (pendingCount == pendingCapacity)
        drawPending();
    pending[pendingCount++] = {x, y, colour};
    noteDrawing();
}

inline void Canvas::noteDrawing()
{
    if (!framePosted)
        postFrame();
    constexpr int callsPerClockCheck = 64;
    constexpr qint64 frameIntervalMs = 16;
    if (++callsSinceClockCheck < callsPerClockCheck || showingFrame)
        return;
    callsSinceClockCheck = 0;
    if (frameClock.elapsed() >= frameIntervalMs)
        showFrameInHandler();
}

} // namespace forms
