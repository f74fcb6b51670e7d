#include "programinfo.h"

#include "resources.h"

#include <QChar>
#include <QString>

// Shown as major.minor with the minor in two digits: 1.0.0.0 is "1.00".
static QString versionText()
{
    return QStringLiteral("%1.%2")
            .arg(PROGRAM_VERSION_MAJOR)
            .arg(PROGRAM_VERSION_MINOR, 2, 10, QChar(u'0'));
}

forms::ProgramInfo programInfo()
{
    // The icon, like the background picture, is read from the program's own resources.
    resources::initialise();
    return {QStringLiteral("Вписанный многоугольник"), versionText(),
            QStringLiteral(":/resources/icon.ico")};
}
