#include "canvas.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QWidget>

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

Canvas::Canvas(QWidget *surface, QImage::Format format)
    : surface(surface), picture(1, 1, format)
{
    frameClock.start();
}

void Canvas::reset(QSize size, QRgb colour, QPoint at)
{
    picture = QImage(size, picture.format());
    background = colour;
    origin = at;
    picture.fill(background);
    pixels = reinterpret_cast<QRgb *>(picture.bits());
    stride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    drawn = {};
    pending = {};
    surface->update();
}

void Canvas::clear()
{
    if (!drawn.isEmpty()) {
        const QRect area = drawn.rect().intersected(picture.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(pixels + y * stride + area.left(), area.width(), background);
        pending.addBox(drawn);
        drawn = {};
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
            addTouched(box.left(), box.top(), box.right(), box.bottom());
    }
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
        addTouched(box.left(), box.top(), box.right(), box.bottom());
    }
    noteDrawing();
    return metrics.height();
}

void Canvas::paint(QPainter &painter, const QRect &surfaceRect) const
{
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
    if (pending.isEmpty())
        return;
    const QRect area = pending.rect().translated(origin);
    pending = {};
    if (!surface->isVisible())
        return;
    surface->repaint(area);
    ++frames;
}

void Canvas::showFrameInHandler()
{
    showPending();
    // Keeps the window answering the desktop while the handler goes on; the
    // user's input waits until the handler returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace forms
