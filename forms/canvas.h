#pragma once
// A retained image that a widget shows, so that a repaint never loses a drawing.
// Drawing calls made inside a long handler reach the screen at a steady frame
// rate, without the handler returning to the event loop.

#include "userscale.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <functional>
#include <span>

class QFont;
class QPainter;
class QWidget;

namespace forms {

class Canvas
{
public:
    // `beforeFrame` lets the surface put drawing it holds back onto the canvas
    // before a frame is shown.
    Canvas(QWidget *surface, QImage::Format format, std::function<void()> beforeFrame = {});

    // `origin` is where the image's top-left pixel stands on the surface.
    void reset(QSize size, QRgb background, QPoint origin);

    // Back to the background wherever something was drawn.
    void clear();

    struct Point
    {
        float x, y; // in user coordinates
        QRgb colour;
    };
    // Each point a square of `width` pixels (up to 64) around the pixel nearest to it.
    void plot(std::span<const Point> points, const UserScale &scale, int width);
    void line(QPointF from, QPointF to, int width, QRgb colour);
    // Draws the text with its top-left corner at `topLeft`; gives the line height.
    int text(QPointF topLeft, const QString &text, const QFont &font, QColor colour);

    // Called from the surface's paintEvent with the rectangle to repaint.
    void paint(QPainter &painter, const QRect &surfaceRect);

    // Shows at once whatever was drawn since the last frame.
    void showPending();
    // The surface holds back drawing for this canvas: show it with the next frame.
    void noteHeldBack()
    {
        if (!framePosted)
            postFrame();
    }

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

    void addDrawn(int l, int t, int r, int b);
    void noteDrawing();
    void postFrame();
    void showFrameInHandler();
    void takeHeldBack();

    QWidget *surface;
    std::function<void()> beforeFrame;
    bool showingFrame = false;
    QImage picture;
    QRgb background = 0;
    QPoint origin;
    Box drawn;            // since the last clear
    Box erased;           // by clears since the last frame
    bool changed = false; // since the last frame
    bool framePosted = false;
    int callsSinceClockCheck = 0;
    int frames = 0;
    QElapsedTimer frameClock;
};

inline void Canvas::addDrawn(int l, int t, int r, int b)
{
    drawn.add(l, t, r, b);
    changed = true;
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
