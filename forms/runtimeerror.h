#pragma once
// An error raised inside an event handler; the runtime reports it and ends the program.

#include <QString>

namespace forms {

class RuntimeError
{
public:
    enum class Kind { Overflow, FloatingPoint, CallFailed };

    RuntimeError(Kind kind, QString detail = {});

    Kind kind() const { return errorKind; }
    // The sentence shown to the user in the error report.
    QString message() const;

private:
    Kind errorKind;
    QString detail;
};

[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseFloatingPointError();
[[noreturn]] void raiseCallFailed(const QString &detail);

} // namespace forms
