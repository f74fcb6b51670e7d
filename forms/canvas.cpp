#include "canvas.h"

#include "floatstatus.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <climits>
#include <utility>

namespace forms {

namespace {

// Liang-Barsky: cuts the segment to `bounds`; false when nothing is left.
bool clipTo(const QRectF &bounds, QLineF &segment)
{
    const double dx = segment.dx();
    const double dy = segment.dy();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {segment.x1() - bounds.left(), bounds.right() - segment.x1(),
                         segment.y1() - bounds.top(), bounds.bottom() - segment.y1()};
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
    const QPointF start = segment.p1();
    segment = QLineF(start + QPointF(dx, dy) * t0, start + QPointF(dx, dy) * t1);
    return true;
}

} // namespace

void Canvas::Box::addBox(const Box &other)
{
    if (!other.isEmpty())
        add(other.left, other.top, other.right, other.bottom);
}

Canvas::Canvas(QWidget *surface, QImage::Format format, std::function<void()> beforeFrame)
    : surface(surface), beforeFrame(std::move(beforeFrame)), picture(1, 1, format)
{
    frameClock.start();
}

void Canvas::reset(QSize size, QRgb colour, QPoint at)
{
    picture = QImage(size, picture.format());
    background = colour;
    origin = at;
    picture.fill(background);
    drawn = {};
    erased = {};
    changed = false;
    surface->update();
}

void Canvas::clear()
{
    if (!drawn.isEmpty()) {
        const QRect area = drawn.rect().intersected(picture.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)) + area.left(), area.width(), background);
        erased.addBox(drawn);
        drawn = {};
        changed = true;
    }
    noteDrawing();
}

void Canvas::line(QPointF from, QPointF to, int width, QRgb colour)
{
    QLineF segment(from, to);
    const double margin = width + 1;
    const QRectF bounds(-margin, -margin, picture.width() + 2 * margin, picture.height() + 2 * margin);
    // NaN ends fail every comparison and are dropped with the rest of the outside.
    if (clipTo(bounds, segment)) {
        {
            QPainter painter(&picture);
            painter.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(segment);
        }
        const QRect box = QRectF(segment.p1(), segment.p2()).normalized().toAlignedRect()
                              .adjusted(-width, -width, width, width)
                              .intersected(picture.rect());
        if (!box.isEmpty())
            addDrawn(box.left(), box.top(), box.right(), box.bottom());
    }
    noteDrawing();
}

void Canvas::plot(std::span<const Point> points, const UserScale &scale, int width)
{
    // Locals throughout: the pixel stores could otherwise alias every member.
    // bits() is fetched anew because a paint may have shared the image since.
    QRgb *const image = reinterpret_cast<QRgb *>(picture.bits());
    const qsizetype rowStride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int w = picture.width();
    const int h = picture.height();
    // Dots farther out than this cannot touch the image; testing that first
    // keeps the conversions below in range, and NaN fails it too.
    constexpr double margin = 64;
    const double limitX = w + margin;
    const double limitY = h + margin;
    const int half = width / 2;
    Box box = drawn;
    // Consecutive points of a dense curve mostly land on the same pixel: drawing
    // such a point again changes nothing.
    int lastLeft = INT_MIN;
    int lastTop = INT_MIN;
    QRgb lastColour = 0;
    for (const Point &point : points) {
        const double px = scale.pixelX(point.x);
        const double py = scale.pixelY(point.y);
        if (!(px > -margin && px < limitX && py > -margin && py < limitY))
            continue;
        constexpr double bias = 2 * margin; // keeps the truncation a floor in range
        const int left = int(px + (0.5 + bias)) - int(bias) - half;
        const int top = int(py + (0.5 + bias)) - int(bias) - half;
        if (left == lastLeft && top == lastTop && point.colour == lastColour)
            continue;
        lastLeft = left;
        lastTop = top;
        lastColour = point.colour;
        const int x0 = std::max(left, 0);
        const int x1 = std::min(left + width, w);
        const int y0 = std::max(top, 0);
        const int y1 = std::min(top + width, h);
        if (x0 >= x1 || y0 >= y1)
            continue;
        for (int y = y0; y < y1; ++y)
            std::fill(image + y * rowStride + x0, image + y * rowStride + x1, point.colour);
        box.add(x0, y0, x1 - 1, y1 - 1);
    }
    drawn = box;
    changed = true;
    noteDrawing();
}

int Canvas::text(QPointF topLeft, const QString &text, const QFont &font, QColor colour)
{
    const QFontMetrics metrics(font);
    const QRectF bounds(topLeft, QSizeF(metrics.horizontalAdvance(text) + 2, metrics.height()));
    const QRect box = bounds.toAlignedRect().intersected(picture.rect());
    if (!box.isEmpty()) {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        addDrawn(box.left(), box.top(), box.right(), box.bottom());
    }
    noteDrawing();
    return metrics.height();
}

void Canvas::paint(QPainter &painter, const QRect &surfaceRect)
{
    takeHeldBack();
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
    takeHeldBack();
    if (!changed)
        return;
    Box area = erased;
    area.addBox(drawn);
    erased = {};
    changed = false;
    if (area.isEmpty())
        return;
    if (!surface->isVisible())
        return;
    surface->repaint(area.rect().translated(origin));
    ++frames;
}

// Drawing it now must not show a frame from inside this one.
void Canvas::takeHeldBack()
{
    if (!beforeFrame || showingFrame)
        return;
    showingFrame = true;
    beforeFrame();
    showingFrame = false;
}

void Canvas::showFrameInHandler()
{
    showPending();
    // Keeps the window answering the desktop while the handler goes on; the
    // user's input waits until the handler returns. What the event loop
    // computes is not the handler's arithmetic.
    floatstatus::preserving([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

} // namespace forms
