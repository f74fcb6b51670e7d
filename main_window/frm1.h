#pragma once
// The main window: the exercise, the plot area, the answer box, the result
// labels, and the three handlers that are the whole program's code.

#include "computerequest.h"
#include "form.h"
#include "formref.h"
#include "frm2.h"

#include <QString>

#include <cstdint>

class QAction;
namespace forms {
class CommandButton;
class Label;
class PictureBox;
class TextBox;
} // namespace forms

// The title of every message box of the program.
inline const QString messageTitle = QStringLiteral("Моя программа");

class Frm1 : public forms::Form
{
    Q_OBJECT

public:
    Frm1(forms::Session &session, forms::FormRef<Frm2> &frm2);

    // The answer of the last message box: 1 OK, 6 Yes, 7 No.
    std::int16_t nResult = 0;

    void setWalkOptions(const WalkOptions &options) { walkOptions = options; }

private:
    friend class ComputeRequest;

    void cmd1Click();
    void command1Click();
    void mnuteorClick();
    void exitQuestion();

    forms::CommandButton *Command1;
    forms::TextBox *Text1;
    forms::TextBox *txt1;
    forms::CommandButton *cmd1;
    forms::PictureBox *picGraph;
    forms::Label *lbl1;
    forms::Label *lbl2;
    forms::Label *lbl3;
    forms::Label *lbl4;
    forms::Label *lbl5;
    forms::Label *lbl6;
    QAction *mnuteor;

    QString sMessage;
    std::int16_t nButtons = 0;
    std::uint8_t nVertices = 0;
    float fRadius = 0;
    float fNextRadius = 0;
    float fX = 0;
    float fY = 0;
    float fPrevX = 0;
    float fPrevY = 0;
    std::int16_t nTick = 0;

    forms::FormRef<Frm2> &frm2;
    WalkOptions walkOptions;
};
