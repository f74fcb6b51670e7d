#include "commandbutton.h"

namespace forms {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    // Enter and Space press the button that has the focus; no button is the
    // window's default, so Enter elsewhere presses nothing.
    setAutoDefault(true);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace forms
