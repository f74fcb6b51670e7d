#pragma once
// Stands in for the user at the input and message boxes, and records them.

#include "dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct ShownMessage
{
    QString prompt;
    int style;
    QString title;
};

// Answers the boxes of `dialogs` for as long as it lives.
class ScriptedDialogs : public forms::DialogProvider
{
public:
    // Answers the input boxes in order; the message boxes with `messageAnswer`.
    explicit ScriptedDialogs(forms::Dialogs &dialogs, QStringList inputs = {},
                             int messageAnswer = forms::messagebox::ok);
    ~ScriptedDialogs() override;

    QString inputBox(const QString &prompt, const QString &title) override;
    int messageBox(const QString &prompt, int style, const QString &title) override;

    void addInputs(const QStringList &inputs);
    void setMessageAnswer(int answer) { messageAnswer = answer; }
    // Called when an input box finds no answer left; by default it fails the process.
    void setOnExhausted(std::function<void(const QString &prompt)> handler) { onExhausted = std::move(handler); }

    QStringList inputPrompts;
    QStringList inputTitles;
    std::vector<ShownMessage> messages;
    QStringList messagePrompts() const;

private:
    forms::Dialogs &dialogs;
    std::deque<QString> answers;
    int messageAnswer;
    std::function<void(const QString &)> onExhausted;
};
