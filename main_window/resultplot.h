#pragma once
// The plot of an accepted radius: green grid lines and two numbered axes,
// drawn over the accepted trial.

#include <cstdint>

namespace forms {
class PictureBox;
}

// `tick` is the window's counter of the three loops, left as the last loop left it.
void drawResultPlot(forms::PictureBox &plot, float radius, std::int16_t &tick);
