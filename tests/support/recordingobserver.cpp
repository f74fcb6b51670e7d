/*
 * Attaches itself to a picture box for its own lifetime, counting each call by kind and storing it
 * only under Keep::Calls.
 */
#include "recordingobserver.h"

#include <algorithm>

using Kind = forms::DrawingCall::Kind;

RecordingObserver::RecordingObserver(forms::PictureBox &box, Keep keep)
    : box(box), keep(keep)
{
    box.setObserver(this);
}

RecordingObserver::~RecordingObserver()
{
    box.setObserver(nullptr);
}

void RecordingObserver::drawn(const forms::DrawingCall &call)
{
    switch (call.kind) {
    case Kind::Scale: ++scales; break;
    case Kind::Clear: ++clears; break;
    case Kind::Point: ++points; break;
    case Kind::Line: ++lines; break;
    case Kind::Print: ++prints; break;
    }
    if (keep == Keep::Calls)
        calls.push_back(call);
}

std::vector<forms::DrawingCall> RecordingObserver::sinceLastClear() const
{
    // A reverse iterator's base() is the element after it: Scale, Clear, Point, Line gives Point,
    // Line. With no clear, base() is begin() and every stored call is returned.
    const auto last = std::find_if(calls.rbegin(), calls.rend(),
                                   [](const forms::DrawingCall &call) { return call.kind == Kind::Clear; });
    return {last.base(), calls.end()};
}
