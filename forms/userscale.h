#pragma once
// Maps a picture box's user coordinates to pixels of its drawing area.

#include <QPointF>
#include <QSize>

namespace forms {

class UserScale
{
public:
    // Twips from the top-left corner: the scale a box has until one is set.
    static UserScale twips(QSize area);
    // One unit a pixel from the top-left corner.
    static UserScale identity();

    // (x1, y1) lands on the upper-left corner of the area and (x2, y2) on the lower-right one.
    UserScale(double x1, double y1, double x2, double y2, QSize area);

    // Corners that coincide on either axis leave nothing to draw on.
    bool isDegenerate() const { return degenerate; }

    double pixelX(double x) const { return (x - leftEdge) * xFactor; }
    double pixelY(double y) const { return (y - topEdge) * yFactor; }
    // Pixels a unit: pixelX(x) is (x - left()) * xPixels().
    double xPixels() const { return xFactor; }
    double yPixels() const { return yFactor; }
    QPointF toPixel(double x, double y) const { return {pixelX(x), pixelY(y)}; }

    double left() const { return leftEdge; }
    double top() const { return topEdge; }
    // How far a step of `pixels` down the area goes in user units.
    double userHeight(double pixels) const;

private:
    double leftEdge;
    double topEdge;
    double xFactor;
    double yFactor;
    bool degenerate;
};

} // namespace forms
