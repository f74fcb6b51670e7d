#pragma once
// The runtime around the program: the application object, the event bindings
// that run handlers, the default error report, and the end of the program.

#include "runtimeerror.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QObject>
#include <QPushButton>
#include <QTranslator>

#include <functional>

namespace forms {

struct ProgramInfo
{
    QString title;      // shown by boxes that have no title of their own
    QString version;
    QString iconPath;
};

class Runtime
{
public:
    Runtime(int &argc, char **argv, const ProgramInfo &info);

    // Runs the message loop until the program ends; gives its exit status.
    int run();

private:
    QApplication application;
    QTranslator qtTranslations;
};

// Runs one handler; a runtime error inside it is reported and ends the program.
void runHandler(const std::function<void()> &handler);

// A close request that arrives while a handler runs waits, as input does,
// until the handler returns: some desktops deliver it past the held-back input.
bool isHandlerRunning();
void closeWhenHandlerEnds(QWidget *window);

// Shows the default error report, then ends the program with a failure status.
void reportError(const RuntimeError &error);

// Ends the program at once, with all of its windows.
void endProgram(int status = 0);
bool hasEnded();

// Shown by the boxes that have no title of their own.
QString programTitle();

template <typename Receiver>
void bindClick(QPushButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QPushButton::clicked, receiver,
                     [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}

template <typename Receiver>
void bindClick(QAction *item, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(item, &QAction::triggered, receiver,
                     [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}

} // namespace forms
