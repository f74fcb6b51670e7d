/*
 * Changes the face of a window's print font by reading it, altering it and writing it back, so
 * size, weight and slant stay.
 */
#include "fontobject.h"

#include "form.h"
#include "runtimeerror.h"

namespace forms {

FontObject::FontObject(Form &owner)
    : form(&owner)
{
}

void FontObject::putDefault(const QVariant &value)
{
    // The QPointer turns null once the window is destroyed.
    if (!form)
        raiseCallFailed(QStringLiteral("окно шрифта закрыто"));
    if (!value.canConvert<QString>())
        raiseCallFailed(QStringLiteral("имя шрифта"));
    QFont font = form->currentPrintFont();
    font.setFamilies({value.toString()});
    form->setPrintFont(font);
}

} // namespace forms
