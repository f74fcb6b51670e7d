#include "dialogs.h"

#include "floatstatus.h"

#include <utility>

namespace forms {

Dialogs::Dialogs(QString programTitle)
    : defaultTitle(std::move(programTitle))
{
}

void Dialogs::setProvider(DialogProvider *newProvider)
{
    provider = newProvider;
}

DialogProvider &Dialogs::answering()
{
    return provider ? *provider : standard;
}

// A box runs the event loop, whose own arithmetic must not leave faults in
// the status that the caller tests afterwards.
QString Dialogs::inputBox(const QString &prompt)
{
    QString answer;
    floatstatus::preserving([&] { answer = answering().inputBox(prompt, defaultTitle); });
    return answer;
}

int Dialogs::messageBox(const QString &prompt, int style, const QString &title)
{
    int answer = 0;
    floatstatus::preserving([&] { answer = answering().messageBox(prompt, style, title); });
    return answer;
}

} // namespace forms
