/*
 * Derives signed pixels-per-unit factors from two corners; coinciding corners give zero factors
 * instead of a division by zero.
 */
#include "userscale.h"

#include "twips.h"

namespace forms {

UserScale UserScale::twips(QSize area)
{
    return UserScale(0, 0, double(area.width()) * twipsPerPixel, double(area.height()) * twipsPerPixel, area);
}

UserScale UserScale::identity()
{
    return UserScale(0, 0, 1, 1, QSize(1, 1));
}

UserScale::UserScale(double x1, double y1, double x2, double y2, QSize area)
    : leftEdge(x1), topEdge(y1), degenerate(x1 == x2 || y1 == y2)
{
    xFactor = degenerate ? 0.0 : area.width() / (x2 - x1);
    yFactor = degenerate ? 0.0 : area.height() / (y2 - y1);
}

double UserScale::userHeight(double pixels) const
{
    // Negative where y grows upwards: y1 = 10 and y2 = -10 over 200 pixels make yFactor -10, so 5
    // pixels down is -0.5.
    return degenerate ? 0.0 : pixels / yFactor;
}

} // namespace forms
