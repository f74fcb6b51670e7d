/*
 * Registers itself as the provider of the given dialogs, then serves input boxes from a queue and
 * message boxes with one fixed answer, recording what each was asked. The destructor unregisters
 * it, so the dialogs must outlive it.
 */
#include "scripteddialogs.h"

#include <cstdio>
#include <cstdlib>

ScriptedDialogs::ScriptedDialogs(forms::Dialogs &dialogs, QStringList inputs, int answer)
    : dialogs(dialogs), messageAnswer(answer)
{
    addInputs(inputs);
    onExhausted = [](const QString &prompt) {
        std::fprintf(stderr, "no answer left for the input box \"%s\"\n", qPrintable(prompt));
        std::exit(2);
    };
    dialogs.setProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    dialogs.setProvider(nullptr);
}

void ScriptedDialogs::addInputs(const QStringList &inputs)
{
    answers.insert(answers.end(), inputs.begin(), inputs.end());
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title)
{
    inputPrompts << prompt;
    inputTitles << title;
    if (answers.empty()) {
        // The handler may return after adding answers; they serve later boxes, while this one gets
        // an empty string.
        onExhausted(prompt);
        return {};
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedDialogs::messageBox(const QString &prompt, int style, const QString &title)
{
    // Messages leave the input queue untouched.
    messages.push_back({prompt, style, title});
    return messageAnswer;
}

QStringList ScriptedDialogs::messagePrompts() const
{
    QStringList prompts;
    for (const ShownMessage &message : messages)
        prompts << message.prompt;
    return prompts;
}
