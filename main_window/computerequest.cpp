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

// The fault that a test injects into a height: an invalid operation.
float injectedFault()
{
    volatile double negative = -1.0;
    return static_cast<float>(std::sqrt(negative));
}

// A double stored into a single, rounded to nearest.
float single(double value)
{
    return static_cast<float>(value);
}

} // namespace

ComputeRequest::ComputeRequest(Frm1 &window)
    : w(window), batches(window.walkOptions.instructions), faultAtPoint(window.walkOptions.faultAtPoint)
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
    const HalfCircle half{w.fRadius, upperStep, false};
    w.fX = checked(-w.fRadius);
    return walkHalf(half);
}

// From (R, 0) back to (-R, 0) underneath, the same way.
ComputeRequest::Walk ComputeRequest::lowerHalf()
{
    const HalfCircle half{checked(-w.fRadius), lowerStep, true};
    w.fX = w.fRadius;
    return walkHalf(half);
}

// The points go in batches whose floating-point status is tested once. Every
// test before a batch has passed, so a fault shown after it arose inside it:
// the batch is walked again from its start, one tested operation at a time,
// and the request stops at the very operation, with the very drawing, that
// faulted.
ComputeRequest::Walk ComputeRequest::walkHalf(const HalfCircle &half)
{
    while (half.passes(w.fX)) {
        batches.next(half, w.fRadius, {w.fX, w.fPrevX, w.fPrevY, k, w.nVertices}, batch);
        if (faultAtPoint >= pointsVisited && faultAtPoint < pointsVisited + batch.count)
            injectedFault();
        if (forms::floatstatus::faulted()) {
            forms::floatstatus::clear();
            if (replay(half, batch.count) == Walk::Abandoned)
                return Walk::Abandoned;
            continue;
        }
        pointsVisited += batch.count;
        if (drawBatch(half) == Walk::Abandoned)
            return Walk::Abandoned;
        w.fX = batch.nextX;
    }
    return Walk::Continues;
}

// The batch's points in walk order, each side drawn right after its vertex.
ComputeRequest::Walk ComputeRequest::drawBatch(const HalfCircle &half)
{
    int drawn = 0;
    for (int v = 0; v <= batch.vertexCount; ++v) {
        const int end = v < batch.vertexCount ? batch.vertices[v] + 1 : batch.count;
        if (end == drawn)
            break;
        w.picGraph->plot(batch.xs(drawn, end), batch.ys(drawn, end), red);
        drawn = end;
        w.fX = batch.x[end - 1];
        const float y = batch.y[end - 1];
        w.fY = half.plotted(y); // the height again
        if (v < batch.vertexCount && placeVertex(y) == Walk::Abandoned)
            return Walk::Abandoned;
    }
    return Walk::Continues;
}

ComputeRequest::Walk ComputeRequest::replay(const HalfCircle &half, int points)
{
    for (int i = 0; i < points; ++i) {
        if (visitPoint(half) == Walk::Abandoned)
            return Walk::Abandoned;
    }
    return Walk::Continues;
}

// One point, with the status tested after each operation that could fault.
ComputeRequest::Walk ComputeRequest::visitPoint(const HalfCircle &half)
{
    w.fY = checked(height());
    const float y = half.plotted(w.fY);
    w.picGraph->pset(w.fX, y, red);
    if (isVertex(y) && placeVertex(y) == Walk::Abandoned)
        return Walk::Abandoned;
    w.fX = checked(walk::stepped(w.fX, half.step));
    return Walk::Continues;
}

float ComputeRequest::height()
{
    if (pointsVisited++ == faultAtPoint)
        return injectedFault();
    return walk::height(w.fRadius, w.fX);
}

bool ComputeRequest::isVertex(float y) const
{
    const double sum = checked(walk::squaredDistance(w.fX, y, w.fPrevX, w.fPrevY));
    return walk::isVertex(k, std::sqrt(sum));
}

// The point (fX, y) is the next vertex: side k is drawn to it, unless it is
// side N + 1, which shows this radius too big for N sides.
ComputeRequest::Walk ComputeRequest::placeVertex(float y)
{
    ++k;
    if (k - 2 == w.nVertices)
        return Walk::Abandoned;
    w.picGraph->line(w.fPrevX, w.fPrevY, w.fX, y, blue);
    w.fPrevX = w.fX;
    w.fPrevY = y;
    return Walk::Continues;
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
