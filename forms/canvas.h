#pragma once
// A retained image that a widget shows, and the one road by which drawing
// reaches it: the points and lines waiting to be drawn, the areas drawn since
// the last clear and since the last frame, and the frames that show drawing
// made inside a long handler without it returning to the event loop.

#include "pixelpass.h"
#include "userscale.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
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
    // Drawing still waiting belonged to the old image and is dropped.
    void reset(QSize size, QRgb background, QPoint origin);

    // The units of every later call; what waits is drawn in the old ones.
    void setScale(const UserScale &scale);
    const UserScale &scale() const { return mapping; }
    // Points are squares, and lines this wide, in pixels (1 to 64).
    void setPenWidth(int width);

    // Back to the background wherever something was drawn.
    void clear();

    // Points and lines wait and are drawn many at a time, so that a caller
    // making one call after another is not slowed by the drawing.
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
    void drawPending();
    void dropPending();
    void startRun(QRgb colour);
    struct Plotted
    {
        int points = 0; // waiting points drawn so far
        int run = 0;    // the colour run of the next
    };
    void plotPending(Plotted &plotted, int to, const PixelTarget &target, PixelBox &box);
    void addDrawn(const PixelBox &box);
    void noteDrawing();
    void postFrame();
    void showFrameInHandler();

    QWidget *surface;
    QImage picture;
    QRgb background = 0;
    QPoint origin;
    UserScale mapping;
    int penWidth = 1;

    // Points and lines waiting to be drawn, in user units, in the order of
    // their calls; what a clear drops before it was drawn costs nothing.
    static constexpr int pendingCapacity = 1024;
    std::array<float, pendingCapacity + PointRun::readAhead> pendingX;
    std::array<float, pendingCapacity + PointRun::readAhead> pendingY;
    int pendingCount = 0;
    struct ColourRun
    {
        int from; // the first waiting point in this colour
        QRgb colour;
    };
    static constexpr int runCapacity = 256;
    std::array<ColourRun, runCapacity> colourRuns;
    int runCount = 0;
    struct PendingLine
    {
        int afterPoints; // drawn after this many of the waiting points
        float x1, y1, x2, y2;
        QRgb colour;
    };
    static constexpr int lineCapacity = 256;
    std::array<PendingLine, lineCapacity> pendingLines;
    int lineCount = 0;
    const PointPlotter plotPoints;

    PixelBox drawn;   // since the last clear: what a clear must erase
    PixelBox unshown; // since the last frame, erasures included: what it must repaint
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
    startRun(colour);
    pendingX[pendingCount] = x;
    pendingY[pendingCount] = y;
    ++pendingCount;
    noteDrawing();
}

inline void Canvas::startRun(QRgb colour)
{
    if (runCount > 0 && colourRuns[runCount - 1].colour == colour)
        return;
    if (runCount == runCapacity)
        drawPending();
    colourRuns[runCount++] = {pendingCount, colour};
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
