#pragma once
// The program's windows at work: the boxes they show, the handlers bound to
// their controls, the default error report and the end of the program.
// Each window is built on one and reaches it from there.

#include "dialogs.h"
#include "runtimeerror.h"

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace forms {

class Session
{
public:
    explicit Session(const QString &programTitle);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Dialogs &dialogs() { return boxes; }

    template <typename Receiver>
    void bindClick(QPushButton *button, Receiver *receiver, void (Receiver::*handler)())
    {
        bind(button, &QPushButton::clicked, receiver, handler);
    }

    template <typename Receiver>
    void bindClick(QAction *item, Receiver *receiver, void (Receiver::*handler)())
    {
        bind(item, &QAction::triggered, receiver, handler);
    }

    // Runs one handler; a runtime error inside it is reported and ends the program.
    void runHandler(const std::function<void()> &handler);

    // A close request that arrives while a handler runs waits, as input does,
    // until the handler returns: some desktops deliver it past the held-back input.
    bool isHandlerRunning() const { return handlersRunning > 0; }
    void closeWhenHandlerEnds(QWidget *window);

    // Shows the default error report, then ends the program with a failure status.
    void reportError(const RuntimeError &error);

    // Ends the program at once, with all of its windows.
    void endProgram(int status = 0);
    bool hasEnded() const { return ended; }

private:
    template <typename Sender, typename Signal, typename Receiver>
    void bind(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
    {
        QObject::connect(sender, signal, receiver,
                         [this, receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
    }

    void closeHeldBack();

    Dialogs boxes;
    bool ended = false;
    int handlersRunning = 0;
    QList<QPointer<QWidget>> closesHeldBack;
};

} // namespace forms
