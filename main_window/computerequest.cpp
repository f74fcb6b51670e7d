#include "computerequest.h"

#include "conversions.h"
#include "dialogs.h"
#include "floatstatus.h"
#include "frm1.h"
#include "label.h"
#include "picturebox.h"
#include "resultplot.h"
#include "textbox.h"

#include <bit>
#include <cmath>

using forms::floatstatus::checked;

namespace {

constexpr forms::Colour red = 0x000000FF;
constexpr forms::Colour blue = 0x00FF0000;

// 0.001 as a single; the lower half's step is the double -0.001 stored as one.
constexpr float upperStep = std::bit_cast<float>(0x3A83126Fu);
constexpr float lowerStep = static_cast<float>(-0.001);
constexpr double vertexTolerance = std::bit_cast<double>(0x3F747AE147AE147Bull); // 0.005
constexpr double radiusStep = 0.01;
constexpr float closingTolerance = 0.01f;
constexpr double strokeOffsetX = 0.2;
constexpr double strokeOffsetY = 0.8;

// Beyond this the grid's 16-bit counter would overflow.
constexpr double startRadiusLimit = 32766.5;
constexpr double minVertices = 4;
constexpr double maxVertices = 255;

const QString startRadiusPrompt = QStringLiteral("Введите стартовый радиус.");
const QString vertexCountPrompt = QStringLiteral("Введите число вершин вписываемого неправильного многоугольника.");
const QString startRadiusOutOfRange = QStringLiteral(
    "Стартовый радиус должен лежать в пределах от -32766.5 до 32766.5. Введите новое значение.");
const QString tooFewVertices = QStringLiteral("Число вершин не может быть меньше 4. Введите новое значение.");
const QString tooManyVertices = QStringLiteral("Число вершин не может быть больше 255. Введите новое значение.");
const QString noSolutionText = QStringLiteral(
    "Решения нет, так как радиус окружности слишком мал для фигуры с запрошенным количеством "
    "вписанных вершин. Попробуй увеличить стартовый радиус!");
const QString closingText = QStringLiteral(
    "Молодец всё сделал правильно. Только ответь теперь на несколько вопросов. Какова точность "
    "расчётов? От чего зависит время вычислений? Если ответов нет, поэкспериментируй с этой "
    "программой ещё.");

// A double stored into a single, rounded to nearest.
float single(double value)
{
    return static_cast<float>(value);
}

} // namespace

ComputeRequest::ComputeRequest(Frm1 &window)
    : w(window)
{
}

void ComputeRequest::run()
{
    w.txt1->setBoxText(QString());
    k = 1;
    w.fRadius = askStartRadius();
    w.nVertices = askVertexCount();
    setUpPlot();
    if (!search()) {
        w.txt1->setBoxText(noSolutionText);
        return;
    }
    drawResultPlot(*w.picGraph, w.fRadius, w.nTick);
    report();
}

// ---- Input -----------------------------------------------------------------

float ComputeRequest::askStartRadius()
{
    for (;;) {
        const double radius = forms::numberFromText(w.dialogs().inputBox(startRadiusPrompt));
        // Also refuses an infinity, so no start radius overflows a single.
        if (std::fabs(radius) <= startRadiusLimit)
            return single(radius);
        warn(startRadiusOutOfRange);
    }
}

std::uint8_t ComputeRequest::askVertexCount()
{
    for (;;) {
        const double count = forms::numberFromText(w.dialogs().inputBox(vertexCountPrompt));
        const double rounded = forms::roundHalfEven(count);
        if (rounded > maxVertices)
            warn(tooManyVertices);
        else if (rounded < minVertices)
            warn(tooFewVertices);
        else
            return forms::toByte(count);
    }
}

void ComputeRequest::warn(const QString &message)
{
    w.sMessage = message;
    w.nButtons = forms::messagebox::okOnly;
    w.nResult = std::int16_t(w.dialogs().messageBox(w.sMessage, w.nButtons, messageTitle));
}

// x runs from -R0 at the left edge to R0 at the right, y from R0 at the top to
// -R0 at the bottom; the first trial's last vertex is the circle's leftmost point.
void ComputeRequest::setUpPlot()
{
    R0 = w.fRadius;
    w.fNextRadius = w.fRadius;
    w.fPrevX = checked(-w.fRadius);
    w.fPrevY = 0;
    const float left = checked(-w.fRadius);
    const float bottom = checked(-w.fRadius);
    w.picGraph->scale(left, w.fRadius, w.fRadius, bottom);
}

// ---- The search ------------------------------------------------------------

// Tries radii downwards, 0.01 apart, until one is accepted (true) or shown too small.
bool ComputeRequest::search()
{
    for (;;) {
        trialHead();
        if (upperHalf() == Walk::Abandoned || lowerHalf() == Walk::Abandoned)
            continue;
        switch (verdict()) {
        case Verdict::Accepted:
            return true;
        case Verdict::NoSolution:
            return false;
        case Verdict::NextTrial:
            break;
        }
    }
}

// The last vertex is not reset: a trial lays its first side from where the
// trial before left off.
void ComputeRequest::trialHead()
{
    w.picGraph->cls();
    k = 1;
    w.fRadius = w.fNextRadius;
    w.fNextRadius = single(double(w.fNextRadius) - radiusStep);
    forms::floatstatus::test();
}

// From (-R, 0) to (R, 0) over the top, plotting every point, laying sides 1, 2, 3, ...
ComputeRequest::Walk ComputeRequest::upperHalf()
{
    const float bound = w.fRadius;
    const float step = upperStep;
    w.fX = checked(-w.fRadius);
    while (w.fX <= bound) {
        w.fY = height();
        w.picGraph->pset(w.fX, w.fY, red);
        if (isVertex(w.fY)) {
            ++k;
            if (k - 2 == w.nVertices)
                return Walk::Abandoned; // side N + 1 fits: this radius is too big
            w.picGraph->line(w.fPrevX, w.fPrevY, w.fX, w.fY, blue);
            w.fPrevX = w.fX;
            w.fPrevY = w.fY;
        }
        w.fX = single(double(w.fX) + double(step));
    }
    return Walk::Finished;
}

// From (R, 0) back to (-R, 0) underneath, the same way.
ComputeRequest::Walk ComputeRequest::lowerHalf()
{
    const float bound = checked(-w.fRadius);
    const float step = lowerStep;
    w.fX = w.fRadius;
    while (w.fX >= bound) {
        w.fY = height();
        w.picGraph->pset(w.fX, -w.fY, red);
        if (isVertex(-w.fY)) {
            ++k;
            if (k - 2 == w.nVertices)
                return Walk::Abandoned;
            w.picGraph->line(w.fPrevX, w.fPrevY, w.fX, -w.fY, blue);
            w.fPrevY = -w.fY;
            w.fPrevX = w.fX;
        }
        w.fX = single(double(w.fX) + double(step));
    }
    return Walk::Finished;
}

// (R² - x²)^(1/2) in double, stored as a single; the square of a single is exact.
// Its status test also covers the step to this x.
float ComputeRequest::height() const
{
    const double radius = w.fRadius;
    const double x = w.fX;
    return checked(single(std::sqrt(radius * radius - x * x)));
}

// The point (fX, y) is the next vertex once its distance d from the last
// vertex is no more than 0.005 short of the side's length k.
bool ComputeRequest::isVertex(float y) const
{
    const double dy = double(y) - double(w.fPrevY);
    const double dx = double(w.fX) - double(w.fPrevX);
    const double sum = checked(dy * dy + dx * dx);
    const double d = std::sqrt(sum);
    return !(double(k) - d > vertexTolerance);
}

ComputeRequest::Verdict ComputeRequest::verdict()
{
    const int sidesPlaced = k - 1;
    // The polygon closes when its last vertex comes back to within 0.01 of
    // either end of the circle's horizontal diameter (only |x| is looked at),
    // measured against the next trial's radius.
    const float gap = single(checked(std::fabs(std::fabs(double(w.fPrevX)) - double(w.fNextRadius))));
    if (sidesPlaced == w.nVertices && closingTolerance > gap)
        return Verdict::Accepted;
    // With four vertices the fourth side is nearly a diameter: three sides and
    // a stroke that closes the figure are accepted.
    if (sidesPlaced == 3 && w.nVertices == 4) {
        drawThreeSidesStroke();
        return Verdict::Accepted;
    }
    if (w.nVertices > sidesPlaced)
        return Verdict::NoSolution;
    return Verdict::NextTrial;
}

void ComputeRequest::drawThreeSidesStroke()
{
    const float x = single(checked(double(w.fX) + strokeOffsetX));
    const float y = single(checked(-(double(w.fY) + strokeOffsetY)));
    w.picGraph->line(w.fPrevX, w.fPrevY, x, y, blue);
}

// ---- Result ----------------------------------------------------------------

void ComputeRequest::report()
{
    w.txt1->setBoxText(closingText);
    w.lbl4->setCaption(forms::byteText(w.nVertices));
    w.lbl6->setCaption(forms::singleText(R0));
    w.lbl1->setCaption(forms::singleText(w.fRadius));
}
