/*
 * Turns queued points and lines into pixels of an image in memory and repaints the changed parts
 * of the widget. Whatever depends on the pixels, the scale or the pen width first draws the queue,
 * so waiting does not change the picture. Each such pass widens two areas: `drawn`, which clear()
 * erases, and `unshown`, which showPending() repaints and empties. A frame comes from a call
 * queued to the event loop or, in a long handler, from the clock check made while drawing.
 */
#include "canvas.h"

#include "floatstatus.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

namespace forms {

Canvas::Canvas(QWidget *surface, QImage::Format format)
    : surface(surface), picture(1, 1, format), mapping(UserScale::identity()), plotPoints(pointPlotter(Instructions::Fastest))
{
    frameClock.start();
}

void Canvas::reset(QSize size, QRgb colour, QPoint at)
{
    dropPending();
    picture = QImage(size, picture.format());
    background = colour;
    origin = at;
    picture.fill(background);
    // A fresh image is all background and update() asks for the whole surface, so neither area has
    // anything to remember.
    drawn = {};
    unshown = {};
    surface->update();
}

void Canvas::setScale(const UserScale &scale)
{
    // Waiting coordinates are in user units, so they must become pixels before the mapping
    // changes.
    drawPending();
    mapping = scale;
}

void Canvas::setPenWidth(int width)
{
    drawPending();
    penWidth = std::clamp(width, 1, int(pixelMargin));
}

void Canvas::clear()
{
    dropPending(); // cleared before they were ever drawn
    const QRect area = drawn.rect().intersected(picture.rect());
    // Writes whole 32-bit pixels, so the image format must have that size. For an empty area the
    // bottom lies above the top and nothing is written.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)) + area.left(), area.width(), background);
    unshown.add(drawn);
    drawn = {};
    noteDrawing();
}

void Canvas::points(std::span<const float> xs, std::span<const float> ys, QRgb colour)
{
    // Fills the queue in pieces: 2500 points on an empty queue go in as 1024, 1024 and 452, with a
    // drawing pass before the second and the third.
    for (std::size_t done = 0; done < xs.size();) {
        if (pendingCount == pendingCapacity)
            drawPending();
        startRun(colour);
        const int room = int(std::min(xs.size() - done, std::size_t(pendingCapacity - pendingCount)));
        std::copy_n(xs.begin() + done, room, pendingX.begin() + pendingCount);
        std::copy_n(ys.begin() + done, room, pendingY.begin() + pendingCount);
        pendingCount += room;
        done += room;
    }
    noteDrawing();
}

void Canvas::line(float x1, float y1, float x2, float y2, QRgb colour)
{
    if (lineCount == lineCapacity)
        drawPending();
    pendingLines[lineCount++] = {pendingCount, x1, y1, x2, y2, colour};
    noteDrawing();
}

void Canvas::dropPending()
{
    pendingCount = 0;
    runCount = 0;
    lineCount = 0;
}

// Runs inside whatever call comes next, so it keeps the caller's
// floating-point status: waiting must not change what a status test sees.
void Canvas::drawPending()
{
    // A degenerate scale gives no usable pixel positions, so the waiting calls are discarded, not
    // kept for a later scale.
    if ((pendingCount == 0 && lineCount == 0) || mapping.isDegenerate()) {
        dropPending();
        return;
    }
    floatstatus::preserving([&] {
        const PixelTarget target(picture);
        PixelBox box;
        Plotted plotted;
        // Keeps the order of the calls: after ten points, a line and five points, the line has
        // afterPoints 10, so points 0 to 9 come first, then the line, and the last five after the
        // loop.
        for (const PendingLine &line : std::span(pendingLines.data(), lineCount)) {
            plotPending(plotted, line.afterPoints, target, box);
            drawLine(mapping.toPixel(line.x1, line.y1), mapping.toPixel(line.x2, line.y2), penWidth, line.colour,
                     target, box);
        }
        plotPending(plotted, pendingCount, target, box);
        addDrawn(box);
    });
    dropPending();
}

// The waiting points from where the pass has got to up to `to`, a run of one
// colour at a time.
void Canvas::plotPending(Plotted &plotted, int to, const PixelTarget &target, PixelBox &box)
{
    while (plotted.points < to) {
        const int runEnd = plotted.run + 1 < runCount ? colourRuns[plotted.run + 1].from : pendingCount;
        const int end = std::min(runEnd, to);
        plotPoints({pendingX.data() + plotted.points, pendingY.data() + plotted.points, end - plotted.points,
                    colourRuns[plotted.run].colour},
                   mapping, penWidth, target, box);
        plotted.points = end;
        // A line can split a run, so the run advances only at its own end. With runs from 0 and 6,
        // ten points and a line after 4, the first call plots 0 to 3 and stays in run 0; the next
        // plots 4 and 5, then 6 to 9 in run 1.
        if (end == runEnd)
            ++plotted.run;
    }
}

int Canvas::text(float x, float y, const QString &text, const QFont &font, QColor colour)
{
    // Text goes straight onto the image, so everything called earlier must already be there to lie
    // beneath it.
    drawPending();
    const QFontMetrics metrics(font);
    const double px = mapping.pixelX(x);
    const double py = mapping.pixelY(y);
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    // Also refuses NaN, before any of it becomes an integer rectangle.
    const bool reachesImage = !mapping.isDegenerate() && px > -size.width() && px < picture.width()
                              && py > -size.height() && py < picture.height();
    if (reachesImage) {
        const QRectF bounds(QPointF(px, py), size);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        const QRect area = bounds.toAlignedRect().intersected(picture.rect());
        PixelBox box;
        box.add(area.left(), area.top(), area.right(), area.bottom());
        addDrawn(box);
    }
    noteDrawing();
    return metrics.height();
}

void Canvas::addDrawn(const PixelBox &box)
{
    if (box.isEmpty())
        return;
    drawn.add(box);
    unshown.add(box);
}

const QImage &Canvas::image()
{
    drawPending();
    return picture;
}

void Canvas::paint(QPainter &painter, const QRect &surfaceRect)
{
    drawPending();
    const QRect source = surfaceRect.translated(-origin).intersected(picture.rect());
    if (!source.isEmpty())
        painter.drawImage(source.translated(origin), picture, source);
}

void Canvas::postFrame()
{
    framePosted = true;
    // Shows what a short handler drew once the event loop runs again.
    QMetaObject::invokeMethod(surface, [this] {
        // Cleared first, so that later drawing can queue another frame.
        framePosted = false;
        showPending();
    }, Qt::QueuedConnection);
}

void Canvas::showPending()
{
    frameClock.restart();
    drawPending();
    // Emptied before repaint(), which paints at once through the surface's paint event. On a
    // hidden surface the area is simply forgotten, as showing a widget paints it anew.
    const QRect area = std::exchange(unshown, {}).rect().intersected(picture.rect());
    if (area.isEmpty() || !surface->isVisible())
        return;
    surface->repaint(area.translated(origin));
    ++frames;
}

void Canvas::showFrameInHandler()
{
    // Events handled below may draw as well; the flag stops noteDrawing() from starting a second
    // frame inside this one.
    showingFrame = true;
    // Keeps the window answering the desktop while the handler goes on; the
    // user's input waits until the handler returns. What painting and the
    // event loop compute is not the handler's arithmetic.
    floatstatus::preserving([this] {
        showPending();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    showingFrame = false;
}

} // namespace forms
