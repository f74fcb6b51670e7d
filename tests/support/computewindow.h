#pragma once
// A fresh, shown main window for tests that click "Вычисления" and read what it shows.

#include "formref.h"
#include "frm1.h"
#include "frm2.h"
#include "scripteddialogs.h"
#include "session.h"

#include <QString>
#include <QStringList>

namespace forms {
class PictureBox;
}

class ComputeWindow
{
public:
    ComputeWindow();

    // As the user's click, through the event binding: a runtime error is reported, not thrown.
    void clickCompute();
    // The same request called directly: a runtime error is thrown to the test.
    void runRequest();
    void setWalkOptions(const WalkOptions &options) { frm1.setWalkOptions(options); }

    forms::Dialogs &dialogs() { return session.dialogs(); }
    forms::PictureBox &plot() const;
    QString answer() const;      // txt1
    QString vertexCount() const; // lbl4
    QString startRadius() const; // lbl6
    QString radiusFound() const; // lbl1

private:
    QString caption(const QString &label) const;

    forms::Session session;
    forms::FormRef<Frm2> frm2{session};
    Frm1 frm1{session, frm2};
};

// Answers the window's boxes from a script. A question beyond the script fails
// the test and gets an empty answer, then a count of 4, so the request ends and
// the other tests still run; a second one ends the process.
class RequestDialogs : public ScriptedDialogs
{
public:
    explicit RequestDialogs(ComputeWindow &window, QStringList inputs = {});
};
