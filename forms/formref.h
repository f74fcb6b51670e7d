#pragma once
// A program-wide reference to a window object: empty until first reached,
// then the same object for the rest of the run.

#include <memory>

namespace forms {

template <typename Window>
class FormRef
{
public:
    Window &get()
    {
        if (!window)
            window = std::make_unique<Window>();
        return *window;
    }
    bool isEmpty() const { return !window; }

private:
    std::unique_ptr<Window> window;
};

} // namespace forms
