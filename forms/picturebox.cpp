#include "picturebox.h"

#include "conversions.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace forms {

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent),
      drawing(this, QImage::Format_RGB32, [this] { drawQueuedPoints(); }),
      mapping(UserScale::twips(QSize(1, 1))),
      backRgb(toQColor(systemButtonFace).rgb())
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(Colour colour)
{
    backRgb = toQColor(colour).rgb();
    resetCanvas();
}

// Points still queued belong to the old canvas and are dropped with it.
void PictureBox::resetCanvas()
{
    queuedCount = 0;
    drawing.reset(contentsRect().size(), backRgb, contentsRect().topLeft());
}

void PictureBox::setForeColour(Colour colour)
{
    foreColour = colour;
}

void PictureBox::setDrawWidth(int width)
{
    drawQueuedPoints();
    drawWidth = width;
}

void PictureBox::setDrawingEnabled(bool enabled)
{
    drawQueuedPoints();
    drawingEnabled = enabled;
}

const Canvas &PictureBox::canvas()
{
    drawQueuedPoints();
    return drawing;
}

// Runs inside whatever call comes next, so it keeps the caller's
// floating-point status: batching must not change what a status test sees.
void PictureBox::drawQueuedPoints()
{
    const int count = std::exchange(queuedCount, 0);
    if (count == 0 || mapping.isDegenerate())
        return;
    floatstatus::preserving([&] { drawing.plot(std::span(queuedPoints.data(), count), mapping, drawWidth); });
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A resize delivered late, at the first show, must not wipe what was drawn.
    if (contentsRect().size() == drawing.image().size())
        return;
    resetCanvas();
    mapping = UserScale::twips(contentsRect().size());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawing.paint(painter, event->rect());
    drawFrame(&painter);
}

void PictureBox::observe(const DrawingCall &call)
{
    watcher->drawn(call);
}

void PictureBox::scale(float x1, float y1, float x2, float y2)
{
    if (watcher)
        observe({DrawingCall::Kind::Scale, x1, y1, x2, y2, {}, {}});
    drawQueuedPoints();
    mapping = UserScale(x1, y1, x2, y2, contentsRect().size());
    floatstatus::clear();
}

void PictureBox::cls()
{
    if (watcher)
        observe({DrawingCall::Kind::Clear, 0, 0, 0, 0, {}, {}});
    queuedCount = 0; // cleared before they were ever shown
    if (drawingEnabled)
        drawing.clear();
    drawX = 0;
    drawY = 0;
    floatstatus::clear();
}

void PictureBox::pset(float x, float y)
{
    if (watcher)
        observe({DrawingCall::Kind::Point, x, y, 0, 0, {}, {}});
    queuePoint(x, y, toQColor(foreColour).rgb());
    floatstatus::clear();
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2, QRgb colour)
{
    drawQueuedPoints();
    drawX = x2;
    drawY = y2;
    if (drawingEnabled && !mapping.isDegenerate())
        drawing.line(mapping.toPixel(x1, y1), mapping.toPixel(x2, y2), drawWidth, colour);
}

void PictureBox::line(float x1, float y1, float x2, float y2)
{
    if (watcher)
        observe({DrawingCall::Kind::Line, x1, y1, x2, y2, {}, {}});
    drawLine(x1, y1, x2, y2, toQColor(foreColour).rgb());
    floatstatus::clear();
}

void PictureBox::line(float x1, float y1, float x2, float y2, Colour colour)
{
    if (watcher)
        observe({DrawingCall::Kind::Line, x1, y1, x2, y2, colour, {}});
    drawLine(x1, y1, x2, y2, toQColor(colour).rgb());
    floatstatus::clear();
}

void PictureBox::print(const QString &text)
{
    if (watcher)
        observe({DrawingCall::Kind::Print, drawX, drawY, 0, 0, {}, text});
    drawQueuedPoints();
    // Text layout does arithmetic of its own that must not show in the caller's status.
    floatstatus::preserving([&] {
        int lineHeight = QFontMetrics(font()).height();
        if (drawingEnabled && !mapping.isDegenerate())
            lineHeight = drawing.text(mapping.toPixel(drawX, drawY), text, font(), toQColor(foreColour));
        // The next line starts at the left edge, one text line lower.
        drawX = float(mapping.left());
        drawY = float(drawY + mapping.userHeight(lineHeight));
    });
}

void PictureBox::print(std::int16_t value)
{
    print(integerText(value));
}

} // namespace forms
