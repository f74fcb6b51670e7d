#pragma once
// A program-wide reference to a window object: empty until first reached,
// then the same object, built on the program's session, for the rest of the run.

#include <memory>

namespace forms {

class Session;

template <typename Window>
class FormRef
{
public:
    explicit FormRef(Session &session) : session(session) {}

    Window &get()
    {
        if (!window)
            window = std::make_unique<Window>(session);
        return *window;
    }
    bool isEmpty() const { return !window; }

private:
    Session &session;
    std::unique_ptr<Window> window;
};

} // namespace forms
