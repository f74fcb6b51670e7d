#pragma once
// A retained image that a widget shows, so that a repaint never loses a drawing.
// Drawing calls made inside a long handler reach the screen at a steady frame
// rate, without the handler returning to the event loop.

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>

class QFont;
class QPainter;
class QWidget;

namespace forms {

class Canvas
{
public:
    // `origin` is where the image's top-left pixel stands on the surface.
    Canvas(QWidget *surface, QImage::Format format);

    void reset(QSize size, QRgb background, QPoint origin);

    // Back to the background wherever something was drawn.
    void clear();

    // A square of `width` pixels around the pixel nearest to (px, py).
    void plot(double px, double py, int width, QRgb colour);
    void line(QPointF from, QPointF to, int width, QRgb colour);
    // Draws the text with its top-left corner at `topLeft`; gives the line height.
    int text(QPointF topLeft, const QString &text, const QFont &font, QColor colour);

    // Called from the surface's paintEvent with the rectangle to repaint.
    void paint(QPainter &painter, const QRect &surfaceRect) const;

    // Shows at once whatever was drawn since the last frame.
    void showPending();

    const QImage &image() const { return picture; }
    int framesShown() const { return frames; }

private:
    struct Box
    {
        int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty while right < left
        bool isEmpty() const { return right < left; }
        void add(int l, int t, int r, int b)
        {
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        }
        void addBox(const Box &other);
        QRect rect() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
    };

    void touched(const Box &box);
    void addTouched(int l, int t, int r, int b);
    void noteDrawing();
    void postFrame();
    void showFrameInHandler();

    QWidget *surface;
    QImage picture;
    QRgb background = 0;
    QPoint origin;
    QRgb *pixels = nullptr;
    qsizetype stride = 0; // in pixels
    Box drawn;            // since the last clear
    Box pending;          // since the last frame
    bool framePosted = false;
    int callsSinceClockCheck = 0;
    int frames = 0;
    QElapsedTimer frameClock;
};

inline void Canvas::plot(double px, double py, int width, QRgb colour)
{
    const int w = picture.width();
    const int h = picture.height();
    // Also rejects NaN: such a point shows nowhere.
    if (!(px > -width && px < w + width && py > -width && py < h + width)) {
        noteDrawing();
        return;
    }
    constexpr double bias = 64.0; // keeps the truncation a floor for the range let through
    const int left = int(px + (0.5 + bias)) - int(bias) - width / 2;
    const int top = int(py + (0.5 + bias)) - int(bias) - width / 2;
    const int x0 = std::max(left, 0);
    const int x1 = std::min(left + width, w);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(top + width, h);
    if (x0 < x1 && y0 < y1) {
        for (int y = y0; y < y1; ++y) {
            QRgb *row = pixels + y * stride;
            for (int x = x0; x < x1; ++x)
                row[x] = colour;
        }
        addTouched(x0, y0, x1 - 1, y1 - 1);
    }
    noteDrawing();
}

inline void Canvas::addTouched(int l, int t, int r, int b)
{
    drawn.add(l, t, r, b);
    pending.add(l, t, r, b);
}

inline void Canvas::noteDrawing()
{
    if (!framePosted)
        postFrame();
    constexpr int callsPerClockCheck = 256;
    constexpr qint64 frameIntervalMs = 16;
    if (++callsSinceClockCheck < callsPerClockCheck)
        return;
    callsSinceClockCheck = 0;
    if (frameClock.elapsed() >= frameIntervalMs)
        showFrameInHandler();
}

} // namespace forms
