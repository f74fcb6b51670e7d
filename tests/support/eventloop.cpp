#include "eventloop.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

int runFromEventLoop(const std::function<void()> &call)
{
    // Both timers end with this call, so none of them fires in a later test.
    QObject context;
    QTimer::singleShot(0, &context, call);
    QTimer stopper;
    stopper.setSingleShot(true);
    QObject::connect(&stopper, &QTimer::timeout, [] { QCoreApplication::exit(loopLeftRunning); });
    stopper.start(10000);
    return QCoreApplication::exec();
}
