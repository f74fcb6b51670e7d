#pragma once
// The real input and message boxes, modal over the active window, each wide
// enough for the title that the desktop's title bar shows.

#include "dialogprovider.h"

namespace forms {

class StandardDialogs : public DialogProvider
{
public:
    QString inputBox(const QString &prompt, const QString &title) override;
    int messageBox(const QString &prompt, int style, const QString &title) override;
};

} // namespace forms
