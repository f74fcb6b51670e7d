/*
 * Draws in user units on a retained canvas, which painting copies to the screen before adding the
 * frame. The drawing calls tell the observer first, if one is set, and keep the current position
 * up to date even when drawing is disabled, which skips only the canvas. Text starts where the
 * last point, line or text left that position. A new contents size or back colour wipes the
 * canvas.
 */
#include "picturebox.h"

#include "conversions.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent),
      drawing(this, QImage::Format_RGB32),
      backRgb(toQColor(systemButtonFace).rgb())
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    drawing.setScale(UserScale::twips(QSize(1, 1)));
}

void PictureBox::setBackColour(Colour colour)
{
    backRgb = toQColor(colour).rgb();
    resetCanvas();
}

void PictureBox::resetCanvas()
{
    // The canvas covers only the inside of the frame, and the corner passed last is its place
    // within the box.
    drawing.reset(contentsRect().size(), backRgb, contentsRect().topLeft());
}

void PictureBox::setForeColour(Colour colour)
{
    foreColour = colour;
}

void PictureBox::setDrawWidth(int width)
{
    drawWidth = width;
    drawing.setPenWidth(width);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A resize delivered late, at the first show, must not wipe what was drawn.
    if (contentsRect().size() == drawing.image().size())
        return;
    resetCanvas();
    drawing.setScale(UserScale::twips(contentsRect().size()));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawing.paint(painter, event->rect());
    drawFrame(&painter);
}

void PictureBox::scale(float x1, float y1, float x2, float y2)
{
    if (watcher)
        observe({DrawingCall::Kind::Scale, x1, y1, x2, y2, {}, {}});
    drawing.setScale(UserScale(x1, y1, x2, y2, contentsRect().size()));
    floatstatus::clear();
}

void PictureBox::cls()
{
    if (watcher)
        observe({DrawingCall::Kind::Clear, 0, 0, 0, 0, {}, {}});
    if (drawingEnabled)
        drawing.clear();
    // The position goes to (0, 0) in user units whatever the scale, whereas print goes back to the
    // scale's left edge.
    drawX = 0;
    drawY = 0;
    floatstatus::clear();
}

void PictureBox::pset(float x, float y)
{
    if (watcher)
        observe({DrawingCall::Kind::Point, x, y, 0, 0, {}, {}});
    setPoint(x, y, toQColor(foreColour).rgb());
    floatstatus::clear();
}

void PictureBox::plot(std::span<const float> xs, std::span<const float> ys, Colour colour)
{
    // back() is undefined on an empty span, so an empty run ends here and leaves the position
    // alone.
    if (xs.empty())
        return;
    if (watcher) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            observe({DrawingCall::Kind::Point, xs[i], ys[i], 0, 0, colour, {}});
    }
    // The position ends where the last of the equivalent pset calls would leave it: xs of 1, 2, 3
    // and ys of 4, 5, 6 give (3, 6).
    drawX = xs.back();
    drawY = ys.back();
    if (drawingEnabled)
        drawing.points(xs, ys, rgbOf(colour));
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2, QRgb colour)
{
    drawX = x2;
    drawY = y2;
    if (drawingEnabled)
        drawing.line(x1, y1, x2, y2, colour);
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
    drawLine(x1, y1, x2, y2, rgbOf(colour));
    floatstatus::clear();
}

void PictureBox::print(const QString &text)
{
    if (watcher)
        observe({DrawingCall::Kind::Print, drawX, drawY, 0, 0, {}, text});
    // Text layout does arithmetic of its own that must not show in the caller's status.
    floatstatus::preserving([&] {
        // With drawing disabled the font's own height is used, so the position still moves down a
        // line.
        int lineHeight = QFontMetrics(font()).height();
        if (drawingEnabled)
            lineHeight = drawing.text(drawX, drawY, text, font(), toQColor(foreColour));
        // The next line starts at the left edge, one text line lower.
        const UserScale &scale = drawing.scale();
        drawX = float(scale.left());
        // userHeight turns pixels into user units: where 100 units span 200 pixels, a 16-pixel
        // line moves drawY from 10 to 18.
        drawY = float(drawY + scale.userHeight(lineHeight));
    });
}

void PictureBox::print(std::int16_t value)
{
    print(integerText(value));
}

} // namespace forms
