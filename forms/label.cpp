/*
 * Configures a QLabel that shows captions literally, without reading them as markup, and clears
 * the floating-point status after each caption change.
 */
#include "label.h"

#include "floatstatus.h"

namespace forms {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    floatstatus::clear();
}

} // namespace forms
