/*
 * Draws vertical green lines across the height of the circle, then the horizontal and the vertical
 * axis, each followed by its numbers. All three loops step the caller's counter itself, so it ends
 * past the last tick.
 */
#include "resultplot.h"

#include "colour.h"
#include "conversions.h"
#include "floatstatus.h"
#include "picturebox.h"

using forms::floatstatus::checked;

namespace {

constexpr forms::Colour green = 0x0000FF00;

// tick from -B to B, B being the radius rounded to a 16-bit integer, halves to even.
template <typename Body>
void forEachTick(float radius, std::int16_t &tick, Body body)
{
    // A radius of 2.68 gives ticks -3 to 3, the outermost just outside the circle; 2.5 gives -2 to
    // 2.
    const std::int16_t bound = forms::toInteger(radius);
    tick = forms::toInteger(checked(-radius));
    while (tick <= bound) {
        body();
        tick = forms::incremented(tick);
    }
}

} // namespace

void drawResultPlot(forms::PictureBox &plot, float radius, std::int16_t &tick)
{
    forEachTick(radius, tick, [&] { plot.line(tick, radius, tick, checked(-radius), green); });
    plot.line(checked(-radius), 0, radius, 0);
    forEachTick(radius, tick, [&] {
        plot.pset(tick, 0);
        plot.print(tick);
    });
    plot.line(0, radius, 0, checked(-radius));
    forEachTick(radius, tick, [&] {
        plot.pset(0, tick);
        plot.print(tick);
    });
}
