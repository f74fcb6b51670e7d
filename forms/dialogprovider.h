#pragma once
// What answers the input and message boxes: the user at the real boxes or, in
// tests, a stand-in for the user.

#include <QString>

namespace forms {

namespace messagebox {
inline constexpr int okOnly = 0;
inline constexpr int yesNo = 4;
inline constexpr int critical = 16;
inline constexpr int question = 32;

inline constexpr int ok = 1;
inline constexpr int yes = 6;
inline constexpr int no = 7;
} // namespace messagebox

class DialogProvider
{
public:
    virtual ~DialogProvider() = default;
    // The text typed; the empty text on Cancel.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // The button pressed: 1 OK, 6 Yes, 7 No.
    virtual int messageBox(const QString &prompt, int style, const QString &title) = 0;
};

} // namespace forms
