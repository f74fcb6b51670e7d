#include "runtime.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>

namespace forms {

// The title goes to the session, apart from Qt's display name, which Qt would
// add to every window's caption.
Runtime::Runtime(int &argc, char **argv, const ProgramInfo &info)
    : application(argc, argv), programSession(info.title)
{
    // One look on every desktop: the stored colours are painted as given.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationVersion(info.version);
    QApplication::setWindowIcon(QIcon(info.iconPath));
    // The standard buttons of the boxes speak the desktop's language.
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslations);
}

int Runtime::run()
{
    return QApplication::exec();
}

} // namespace forms
