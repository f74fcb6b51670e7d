#pragma once
// Helpers shared by the forms tests: stored colours, the error a call raises,
// a floating-point fault, what a drawing left on an image, and a key press.

#include "colour.h"
#include "runtimeerror.h"
#include "testtables.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <ostream>

namespace forms {

inline void PrintTo(RuntimeError::Kind kind, std::ostream *out)
{
    const char *names[] = {"overflow", "floating-point error", "failed call"};
    *out << names[int(kind)];
}

} // namespace forms

// The title of the sessions that the tests build their windows and boxes on,
// each test a session of its own.
inline const QString testTitle = QStringLiteral("Проверка");

// Stored colours, 0x00BBGGRR.
inline constexpr forms::Colour red = 0x000000FF;
inline constexpr forms::Colour green = 0x0000FF00;
inline constexpr forms::Colour blue = 0x00FF0000;
inline constexpr forms::Colour lightYellow = 0x0080FFFF;

// The kind of runtime error that `call` raises; none when it returns normally.
template <typename Call>
std::optional<forms::RuntimeError::Kind> errorRaisedBy(Call &&call)
{
    try {
        call();
    } catch (const forms::RuntimeError &error) {
        return error.kind();
    }
    return std::nullopt;
}

// Leaves an invalid operation signalled, as a handler's arithmetic or Qt's own may.
inline void signalInvalid()
{
    volatile double zero = 0.0;
    volatile double quotient = zero / zero;
    (void)quotient;
}

// The smallest rectangle holding every pixel that differs from `background`.
inline QRect changedRect(const QImage &image, QRgb background)
{
    QRect changed;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// Presses and releases a key on `target`, as the keyboard would.
inline void sendKey(QWidget &target, Qt::Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&target, &release);
}
