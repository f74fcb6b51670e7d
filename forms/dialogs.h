#pragma once
// Modal input boxes and message boxes, answered by the user or, in tests, by a
// provider that stands in for the user.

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

// Installs the provider that answers from now on; null brings back the real boxes.
void setDialogProvider(DialogProvider *provider);

// Shows the program's title, since the box has none of its own.
QString inputBox(const QString &prompt);
int messageBox(const QString &prompt, int style, const QString &title);

} // namespace forms
