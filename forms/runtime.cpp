#include "runtime.h"

#include "dialogs.h"

#include <QAbstractEventDispatcher>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <utility>

namespace forms {

namespace {

bool ended = false;
QString title;
int handlersRunning = 0;
QList<QPointer<QWidget>> closesHeldBack;

// Counts the handler as running for as long as it is in scope.
class RunningHandler
{
public:
    RunningHandler() { ++handlersRunning; }
    ~RunningHandler() { --handlersRunning; }
};

} // namespace

Runtime::Runtime(int &argc, char **argv, const ProgramInfo &info)
    : application(argc, argv)
{
    // One look on every desktop: the stored colours are painted as given.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Kept apart from Qt's display name, which Qt would add to every window's caption.
    title = info.title;
    QApplication::setApplicationVersion(info.version);
    QApplication::setWindowIcon(QIcon(info.iconPath));
    // The standard buttons of the boxes speak the desktop's language.
    if (qtTranslations.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslations);
    ended = false;
}

int Runtime::run()
{
    return QApplication::exec();
}

void runHandler(const std::function<void()> &handler)
{
    try {
        const RunningHandler running;
        handler();
    } catch (const RuntimeError &error) {
        reportError(error);
    }
    // Input held back while the handler drew is delivered now, not at the next X event.
    if (auto *dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
    for (const QPointer<QWidget> &window : std::exchange(closesHeldBack, {})) {
        if (window && !ended)
            window->close();
    }
}

bool isHandlerRunning()
{
    return handlersRunning > 0;
}

void closeWhenHandlerEnds(QWidget *window)
{
    closesHeldBack.append(window);
}

void reportError(const RuntimeError &error)
{
    messageBox(error.message(), messagebox::critical, programTitle());
    endProgram(1);
}

void endProgram(int status)
{
    ended = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

bool hasEnded()
{
    return ended;
}

QString programTitle()
{
    return title;
}

} // namespace forms
