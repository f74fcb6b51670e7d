/*
 * Drives the main window through its controls, looked up by name on each call, so the getters read
 * what the window shows at that moment. A request starts through the button's click or directly
 * through ComputeRequest; a RequestDialogs made beforehand answers the boxes it opens.
 */
#include "computewindow.h"

#include "commandbutton.h"
#include "computerequest.h"
#include "label.h"
#include "picturebox.h"
#include "programtexts.h"
#include "textbox.h"

#include <gtest/gtest.h>

#include <cstdlib>

ComputeWindow::ComputeWindow()
    : session(texts::programTitle)
{
    frm1.showForm();
}

void ComputeWindow::clickCompute()
{
    frm1.control<forms::CommandButton>(QStringLiteral("cmd1"))->click();
}

void ComputeWindow::runRequest()
{
    ComputeRequest(frm1).run();
}

forms::PictureBox &ComputeWindow::plot() const
{
    return *frm1.control<forms::PictureBox>(QStringLiteral("picGraph"));
}

QString ComputeWindow::answer() const
{
    return frm1.control<forms::TextBox>(QStringLiteral("txt1"))->boxText();
}

QString ComputeWindow::vertexCount() const
{
    return caption(QStringLiteral("lbl4"));
}

QString ComputeWindow::startRadius() const
{
    return caption(QStringLiteral("lbl6"));
}

QString ComputeWindow::radiusFound() const
{
    return caption(QStringLiteral("lbl1"));
}

QString ComputeWindow::caption(const QString &label) const
{
    return frm1.control<forms::Label>(label)->caption();
}

RequestDialogs::RequestDialogs(ComputeWindow &window, QStringList inputs)
    : ScriptedDialogs(window.dialogs(), std::move(inputs))
{
    // Replaces the handler set by the base constructor, which ends the process at once. The first
    // overrun queues "4", but inputBox() still returns an empty string for that question, so "4"
    // goes to the next one. `overrun` lives in the mutable lambda between calls.
    setOnExhausted([this, overrun = false](const QString &prompt) mutable {
        ADD_FAILURE() << "asked beyond the script: " << prompt.toStdString();
        if (overrun)
            std::exit(2);
        overrun = true;
        addInputs({QStringLiteral("4")});
    });
}
