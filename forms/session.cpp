#include "session.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <utility>

namespace forms {

namespace {

// Counts the handler as running for as long as it is in scope.
class RunningHandler
{
public:
    explicit RunningHandler(int &running) : running(running) { ++running; }
    ~RunningHandler() { --running; }

    RunningHandler(const RunningHandler &) = delete;
    RunningHandler &operator=(const RunningHandler &) = delete;

private:
    int &running;
};

} // namespace

Session::Session(const QString &programTitle)
    : boxes(programTitle)
{
}

void Session::runHandler(const std::function<void()> &handler)
{
    try {
        const RunningHandler running(handlersRunning);
        handler();
    } catch (const RuntimeError &error) {
        reportError(error);
    }
    // Input held back while the handler drew is delivered now, not at the next X event.
    if (auto *dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
    closeHeldBack();
}

void Session::closeWhenHandlerEnds(QWidget *window)
{
    closesHeldBack.append(window);
}

void Session::closeHeldBack()
{
    for (const QPointer<QWidget> &window : std::exchange(closesHeldBack, {})) {
        if (window && !ended)
            window->close();
    }
}

void Session::reportError(const RuntimeError &error)
{
    boxes.messageBox(error.message(), messagebox::critical, boxes.programTitle());
    endProgram(1);
}

void Session::endProgram(int status)
{
    ended = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(status);
}

} // namespace forms
