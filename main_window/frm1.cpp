/*
 * Connects the main window's controls to its three handlers: one starts a compute request, the
 * other two end in a yes/no question whose Yes ends the program. The constructor finds each
 * control by the name given to it in frm1Description(), so a rename has to be made in both places.
 * The question's text, buttons and answer go through window members and stay there after the box
 * closes.
 */
#include "frm1.h"

#include "commandbutton.h"
#include "computerequest.h"
#include "dialogs.h"
#include "fontobject.h"
#include "frm1layout.h"
#include "label.h"
#include "picturebox.h"
#include "session.h"
#include "textbox.h"

#include <QAction>
#include <QVariant>

Frm1::Frm1(forms::Session &session, forms::FormRef<Frm2> &frm2)
    : forms::Form(frm1Description(), session),
      Command1(control<forms::CommandButton>(QStringLiteral("Command1"))),
      Text1(control<forms::TextBox>(QStringLiteral("Text1"))),
      txt1(control<forms::TextBox>(QStringLiteral("txt1"))),
      cmd1(control<forms::CommandButton>(QStringLiteral("cmd1"))),
      picGraph(control<forms::PictureBox>(QStringLiteral("picGraph"))),
      lbl1(control<forms::Label>(QStringLiteral("lbl1"))),
      lbl2(control<forms::Label>(QStringLiteral("lbl2"))),
      lbl3(control<forms::Label>(QStringLiteral("lbl3"))),
      lbl4(control<forms::Label>(QStringLiteral("lbl4"))),
      lbl5(control<forms::Label>(QStringLiteral("lbl5"))),
      lbl6(control<forms::Label>(QStringLiteral("lbl6"))),
      mnuteor(menuItem(QStringLiteral("mnuteor"))),
      frm2(frm2)
{
    session.bindClick(cmd1, this, &Frm1::cmd1Click);
    session.bindClick(Command1, this, &Frm1::command1Click);
    session.bindClick(mnuteor, this, &Frm1::mnuteorClick);
}

void Frm1::cmd1Click()
{
    // A new object for each click, so the side counter starts again at 1 and only the window's own
    // members carry over from the previous click.
    ComputeRequest(*this).run();
}

void Frm1::command1Click()
{
    exitQuestion();
}

void Frm1::mnuteorClick()
{
    frm2.get().showForm();
    frm2.get().fontObject().putDefault(QVariant::fromValue(std::int16_t(24)));
    frm2.get().print(QStringLiteral("Привет, Наполни теорией по означенному вопросу эту форму"));
    exitQuestion();
}

void Frm1::exitQuestion()
{
    sMessage = QStringLiteral("Вы хотите?");
    nButtons = forms::messagebox::yesNo + forms::messagebox::question;
    nResult = std::int16_t(dialogs().messageBox(sMessage, nButtons, messageTitle));
    // 6 is Yes; No (7) leaves the program running.
    if (nResult == forms::messagebox::yes)
        session().endProgram();
}
