#include "programinfo.h"

#include "resources.h"

forms::ProgramInfo programInfo()
{
    // The icon, like the background picture, is read from the program's own resources.
    resources::initialise();
    return {QStringLiteral("Вписанный многоугольник"), QStringLiteral("1.00"),
            QStringLiteral(":/resources/icon.ico")};
}
