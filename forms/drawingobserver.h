#pragma once
// Lets a test see every drawing call made on a picture box.

#include "colour.h"

#include <QString>

#include <optional>

namespace forms {

struct DrawingCall
{
    enum class Kind { Scale, Clear, Point, Line, Print };

    Kind kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a point uses x1, y1
    std::optional<Colour> colour;       // absent: the fore colour
    QString text;                           // Print only
};

class DrawingObserver
{
public:
    virtual ~DrawingObserver() = default;
    virtual void drawn(const DrawingCall &call) = 0;
};

} // namespace forms
