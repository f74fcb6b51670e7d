/*
 * Throws the errors that Session::runHandler catches, and words the sentence its report shows the
 * user before the program ends.
 */
#include "runtimeerror.h"

#include <utility>

namespace forms {

RuntimeError::RuntimeError(Kind kind, QString detail)
    : errorKind(kind), detail(std::move(detail))
{
}

QString RuntimeError::message() const
{
    switch (errorKind) {
    case Kind::Overflow:
        return QStringLiteral("Ошибка выполнения: переполнение.");
    case Kind::FloatingPoint:
        return QStringLiteral("Ошибка выполнения: ошибка вычислений с плавающей точкой.");
    case Kind::CallFailed:
        // Only this kind puts its detail into the sentence, in place of %1; the other two return
        // fixed text and ignore it.
        break;
    }
    return QStringLiteral("Ошибка выполнения: недопустимый вызов (%1).").arg(detail);
}

void raiseOverflow()
{
    throw RuntimeError(RuntimeError::Kind::Overflow);
}

void raiseFloatingPointError()
{
    throw RuntimeError(RuntimeError::Kind::FloatingPoint);
}

void raiseCallFailed(const QString &detail)
{
    throw RuntimeError(RuntimeError::Kind::CallFailed, detail);
}

} // namespace forms
