#pragma once
// The picture box: a sunken drawing area with a user scale, points, lines and
// printed text, all kept on a retained canvas.

#include "canvas.h"
#include "colour.h"
#include "drawingobserver.h"
#include "floatstatus.h"
#include "userscale.h"

#include <QFrame>

#include <array>
#include <cstdint>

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

    void scale(float x1, float y1, float x2, float y2);
    void cls();
    void pset(float x, float y);
    void pset(float x, float y, Colour colour);
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float x2, float y2, Colour colour);
    void print(const QString &text);
    void print(std::int16_t value);

    float currentX() const { return drawX; }
    float currentY() const { return drawY; }

    // What the box shows, every call made so far included.
    const Canvas &canvas();

    // Tests observe the calls; null stops observing.
    void setObserver(DrawingObserver *observer) { watcher = observer; }
    // For measurements: the calls are made and observed but put nothing on the canvas.
    void setDrawingEnabled(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void observe(const DrawingCall &call);
    void resetCanvas();
    void queuePoint(float x, float y, QRgb colour);
    void drawQueuedPoints();
    void drawLine(float x1, float y1, float x2, float y2, QRgb colour);

    // Points wait here and go onto the canvas in batches: mapping them one by
    // one between the caller's status tests would stall on every point.
    static constexpr int pointBatch = 256;
    std::array<Canvas::Point, pointBatch> queuedPoints;
    int queuedCount = 0;

    Canvas drawing;
    UserScale mapping;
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
    queuePoint(x, y, isSystemColour(colour) ? toQColor(colour).rgb() : rgbOfExplicit(colour));
    floatstatus::clear();
}

inline void PictureBox::queuePoint(float x, float y, QRgb colour)
{
    drawX = x;
    drawY = y;
    if (!drawingEnabled)
        return;
    queuedPoints[queuedCount] = {x, y, colour};
    if (queuedCount == 0)
        drawing.noteHeldBack();
    if (++queuedCount == pointBatch)
        drawQueuedPoints();
}

} // namespace forms
