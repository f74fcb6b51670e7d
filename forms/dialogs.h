#pragma once
// The program's input and message boxes: the real ones, or those of a provider
// that a test installs. An input box has no title of its own and shows the
// program's title.

#include "dialogprovider.h"
#include "standarddialogs.h"

#include <QString>

namespace forms {

class Dialogs
{
public:
    explicit Dialogs(QString programTitle);
    Dialogs(const Dialogs &) = delete;
    Dialogs &operator=(const Dialogs &) = delete;

    // Installs the provider that answers from now on; null brings back the real boxes.
    void setProvider(DialogProvider *provider);

    QString inputBox(const QString &prompt);
    int messageBox(const QString &prompt, int style, const QString &title);

    const QString &programTitle() const { return defaultTitle; }

private:
    DialogProvider &answering();

    StandardDialogs standard;
    DialogProvider *provider = nullptr;
    QString defaultTitle;
};

} // namespace forms
