#pragma once
// One click of "Вычисления": the input, the trial-by-trial radius search with
// every trial drawn, the result plot and the report.

#include "batchedwalk.h"

#include <QString>

#include <cstdint>

class Frm1;

// How a compute request walks its circles, for tests and measurements.
struct WalkOptions
{
    forms::Instructions instructions = forms::Instructions::Fastest;
    // A test's stand-in for a floating-point fault: the height of this point,
    // counted from 0 over the whole request, is the root of a negative number.
    long long faultAtPoint = -1;
};

class ComputeRequest
{
public:
    explicit ComputeRequest(Frm1 &window);

    void run();

private:
    enum class Walk { Continues, Abandoned };
    enum class Verdict { Accepted, NoSolution, NextTrial };

    float askStartRadius();
    std::uint8_t askVertexCount();
    void warn(const QString &message);
    void setUpPlot();

    bool search();
    void trialHead();
    Walk upperHalf();
    Walk lowerHalf();
    Walk walkHalf(const HalfCircle &half);
    Walk drawBatch(const HalfCircle &half);
    Walk replay(const HalfCircle &half, int points);
    Walk visitPoint(const HalfCircle &half);
    float height();
    bool isVertex(float y) const;
    Walk placeVertex(float y);
    Verdict verdict();
    void drawThreeSidesStroke();

    void report();

    Frm1 &w;
    std::int16_t k = 1; // the side counter: the length of the next side
    float R0 = 0;       // the start radius

    const BatchedWalk batches;
    PointBatch batch;
    const long long faultAtPoint;
    long long pointsVisited = 0;
};
