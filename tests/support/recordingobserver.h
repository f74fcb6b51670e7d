#pragma once
// Records the drawing calls of a picture box, or only counts them.

#include "drawingobserver.h"
#include "picturebox.h"

#include <vector>

class RecordingObserver : public forms::DrawingObserver
{
public:
    enum class Keep { Calls, CountsOnly };

    RecordingObserver(forms::PictureBox &box, Keep keep = Keep::Calls);
    ~RecordingObserver() override;

    void drawn(const forms::DrawingCall &call) override;

    std::vector<forms::DrawingCall> calls;
    long long scales = 0, clears = 0, points = 0, lines = 0, prints = 0;

    // The calls after the last clear: what the plot shows at the end.
    std::vector<forms::DrawingCall> sinceLastClear() const;

private:
    forms::PictureBox &box;
    Keep keep;
};
