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

namespace {

// Farther outside the image than this, a point or a line end cannot touch it;
// testing that first keeps every conversion to int in range.
constexpr double margin = 64;

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool clipTo(double left, double top, double right, double bottom, double &x1, double &y1, double &x2, double &y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    x2 = x1 + dx * t1;
    y2 = y1 + dy * t1;
    x1 += dx * t0;
    y1 += dy * t0;
    return true;
}

// The left (or top) pixel of a square `width` wide centred on the pixel
// nearest to `at`; `at` lies within `margin` of the image.
int squareStart(double at, int width)
{
    constexpr double bias = 2 * margin; // keeps the truncation a floor in range
    return int(at + (0.5 + bias)) - int(bias) - width / 2;
}

} // namespace

Canvas::Canvas(QWidget *surface, QImage::Format format)
    : surface(surface), picture(1, 1, format), mapping(UserScale::identity())
{
    frameClock.start();
}

void Canvas::reset(QSize size, QRgb colour, QPoint at)
{
    pendingCount = 0;
    picture = QImage(size, picture.format());
    background = colour;
    origin = at;
    picture.fill(background);
    drawn = {};
    unshown = {};
    surface->update();
}

void Canvas::setScale(const UserScale &scale)
{
    drawPending();
    mapping = scale;
}

void Canvas::setPenWidth(int width)
{
    drawPending();
    penWidth = std::clamp(width, 1, int(margin));
}

void Canvas::clear()
{
    pendingCount = 0; // cleared before they were ever drawn
    const QRect area = drawn.rect().intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)) + area.left(), area.width(), background);
    unshown.add(drawn);
    drawn = {};
    noteDrawing();
}

void Canvas::points(std::span<const float> xs, std::span<const float> ys, QRgb colour)
{
    for (std::size_t done = 0; done < xs.size();) {
        if (pendingCount == pendingCapacity)
            drawPending();
        const std::size_t room = std::min(xs.size() - done, std::size_t(pendingCapacity - pendingCount));
        for (std::size_t i = done; i < done + room; ++i)
            pending[pendingCount++] = {xs[i], ys[i], colour};
        done += room;
    }
    noteDrawing();
}

// Runs inside whatever call comes next, so it keeps the caller's
// floating-point status: waiting must not change what a status test sees.
void Canvas::drawPending()
{
    const int count = std::exchange(pendingCount, 0);
    if (count == 0 || mapping.isDegenerate())
        return;
    floatstatus::preserving([&] { plotPixels(std::span(pending.data(), count)); });
}

Canvas::Pixels Canvas::writablePixels()
{
    return {reinterpret_cast<QRgb *>(picture.bits()), picture.bytesPerLine() / qsizetype(sizeof(QRgb)),
            picture.width(), picture.height()};
}

void Canvas::fillSquare(const Pixels &pixels, int left, int top, int size, QRgb colour, Box &box)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(left + size, pixels.width);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(top + size, pixels.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y)
        std::fill(pixels.bits + y * pixels.stride + x0, pixels.bits + y * pixels.stride + x1, colour);
    box.add(x0, y0, x1 - 1, y1 - 1);
}

void Canvas::plotPixels(std::span<const Point> points)
{
    // Locals throughout: the pixel stores could otherwise alias every member.
    const Pixels pixels = writablePixels();
    const UserScale scale = mapping;
    const int size = penWidth;
    const double limitX = pixels.width + margin;
    const double limitY = pixels.height + margin;
    Box box;
    // Consecutive points of a dense curve mostly land on the same pixel:
    // drawing such a point again changes nothing.
    int lastLeft = INT_MIN;
    int lastTop = INT_MIN;
    QRgb lastColour = 0;
    for (const Point &point : points) {
        const double px = scale.pixelX(point.x);
        const double py = scale.pixelY(point.y);
        // NaN fails this too.
        if (!(px > -margin && px < limitX && py > -margin && py < limitY))
            continue;
        const int left = squareStart(px, size);
        const int top = squareStart(py, size);
        if (left == lastLeft && top == lastTop && point.colour == lastColour)
            continue;
        lastLeft = left;
        lastTop = top;
        lastColour = point.colour;
        fillSquare(pixels, left, top, size, point.colour, box);
    }
    addDrawn(box);
}

void Canvas::line(float x1, float y1, float x2, float y2, QRgb colour)
{
    drawPending();
    if (!mapping.isDegenerate())
        drawSegment(mapping.pixelX(x1), mapping.pixelY(y1), mapping.pixelX(x2), mapping.pixelY(y2), colour);
    noteDrawing();
}

// Squares of the pen's width, one a pixel along the longer axis, as points
// are drawn: the same look, without a painter for every line.
void Canvas::drawSegment(double x1, double y1, double x2, double y2, QRgb colour)
{
    // An end at no finite place draws nothing.
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    const double inset = -margin / 2;
    if (!clipTo(inset, inset, picture.width() - inset, picture.height() - inset, x1, y1, x2, y2))
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const int steps = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    const Pixels pixels = writablePixels();
    Box box;
    int lastLeft = INT_MIN;
    int lastTop = INT_MIN;
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        const int left = squareStart(x1 + dx * t, penWidth);
        const int top = squareStart(y1 + dy * t, penWidth);
        if (left == lastLeft && top == lastTop)
            continue;
        lastLeft = left;
        lastTop = top;
        fillSquare(pixels, left, top, penWidth, colour, box);
    }
    addDrawn(box);
}

int Canvas::text(float x, float y, const QString &text, const QFont &font, QColor colour)
{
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
        Box box;
        box.add(area.left(), area.top(), area.right(), area.bottom());
        addDrawn(box);
    }
    noteDrawing();
    return metrics.height();
}

void Canvas::addDrawn(const Box &box)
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
        framePosted = false;
        showPending();
    }, Qt::QueuedConnection);
}

void Canvas::showPending()
{
    frameClock.restart();
    drawPending();
    const QRect area = std::exchange(unshown, {}).rect().intersected(picture.rect());
    if (area.isEmpty() || !surface->isVisible())
        return;
    surface->repaint(area.translated(origin));
    ++frames;
}

void Canvas::showFrameInHandler()
{
    showingFrame = true;
    showPending();
    // Keeps the window answering the desktop while the handler goes on; the
    // user's input waits until the handler returns. What the event loop
    // computes is not the handler's arithmetic.
    floatstatus::preserving([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    showingFrame = false;
}

} // namespace forms
