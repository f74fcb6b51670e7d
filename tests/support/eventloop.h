#pragma once
// Runs a call from the event loop, as a click is delivered, for the tests of
// what ends the program: ending it ends the loop, and a loop that has ended
// leaves the next modal box free to run its own.

#include <functional>

// The status the loop gives when the call has not ended it within ten seconds.
inline constexpr int loopLeftRunning = 99;

// Gives the loop's exit status.
int runFromEventLoop(const std::function<void()> &call);
