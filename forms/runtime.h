#pragma once
// The runtime around the program: the application object with its look and
// language, and the session that the program's windows are built on.

#include "session.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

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

    Session &session() { return programSession; }

    // Runs the message loop until the program ends; gives its exit status.
    int run();

private:
    QApplication application;
    QTranslator qtTranslations;
    Session programSession;
};

} // namespace forms
