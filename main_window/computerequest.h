#pragma once
// One click of "Вычисления": the input, the trial-by-trial radius search with
// every trial drawn, the result plot and the report.

#include <QString>

#include <cstdint>

class Frm1;

class ComputeRequest
{
public:
    explicit ComputeRequest(Frm1 &window);

    void run();

private:
    enum class Walk { Finished, Abandoned };
    enum class Verdict { Accepted, NoSolution, NextTrial };

    float askStartRadius();
    std::uint8_t askVertexCount();
    void warn(const QString &message);
    void setUpPlot();

    bool search();
    void trialHead();
    Walk upperHalf();
    Walk lowerHalf();
    float height() const;
    bool isVertex(float y) const;
    Verdict verdict();
    void drawThreeSidesStroke();

    void report();

    Frm1 &w;
    std::int16_t k = 1; // the side counter: the length of the next side
    float R0 = 0;       // the start radius
};
