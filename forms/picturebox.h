#pragma once
// The picture box: a sunken drawing area with a user scale, points, lines and
// printed text, all kept on a retained canvas.

#include "canvas.h"
#include "colour.h"
#include "drawingobserver.h"
#include "floatstatus.h"

#include <QFrame>

#include <cstdint>
#include <span>

namespace forms {

class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setBackColour(Colour colour);
    void setForeColour(Colour colour);
    void setDrawWidth(int width);
    int drawingWidth() const { return drawWidth; }

    // scale, cls, pset and line clear the floating-point status afterwards;
    // print keeps the caller's.
    void scale(float x1, float y1, float x2, float y2);
    void cls();
    void pset(float x, float y);
    void pset(float x, float y, Colour colour);
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2, Colour colour);
    void print(const QString &text);
    void print(std::int16_t value);

    // Sets the points (xs[i], ys[i]) in turn in one colour, as pset would, but
    // leaves the floating-point status alone: for a caller that tests it
    // itself, once for many points. xs and ys are of one length.
    void plot(std::span<const float> xs, std::span<const float> ys, Colour colour);

    float currentX() const { return drawX; }
    float currentY() const { return drawY; }

    // What the box shows, every call made so far included.
    Canvas &canvas() { return drawing; }

    // Tests observe the calls; null stops observing.
    void setObserver(DrawingObserver *observer) { watcher = observer; }
    // For measurements: the calls are made and observed but put nothing on the canvas.
    void setDrawingEnabled(bool enabled) { drawingEnabled = enabled; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void observe(const DrawingCall &call) { watcher->drawn(call); }
    void resetCanvas();
    void setPoint(float x, float y, QRgb colour);
    void drawLine(float x1, float y1, float x2, float y2, QRgb colour);
    static QRgb rgbOf(Colour colour);

    Canvas drawing;
    QRgb backRgb;
    Colour foreColour = systemWindowText;
    int drawWidth = 1;
    float drawX = 0;
    float drawY = 0;
    DrawingObserver *watcher = nullptr;
    bool drawingEnabled = true;
};

// Inline: a caller may set millions of points in a row.
inline void PictureBox::pset(float x, float y, Colour colour)
{
    if (watcher)
        observe({DrawingCall::Kind::Point, x, y, 0, 0, colour, {}});
    setPoint(x, y, rgbOf(colour));
    floatstatus::clear();
}

inline void PictureBox::setPoint(float x, float y, QRgb colour)
{
    drawX = x;
    drawY = y;
    if (drawingEnabled)
        drawing.point(x, y, colour);
}

inline QRgb PictureBox::rgbOf(Colour colour)
{
    return isSystemColour(colour) ? toQColor(colour).rgb() : rgbOfExplicit(colour);
}

} // namespace forms
