/*
 * Builds the theory window from a description made by a free function, because the Form base needs
 * it before any member of Frm2 exists.
 */
#include "frm2.h"

namespace {

forms::FormDescription frm2Description()
{
    forms::FormDescription window;
    window.caption = QStringLiteral("Теория");
    window.clientLeft = 3075;
    window.clientTop = 2415;
    window.clientWidth = 9480;
    window.clientHeight = 5850;
    window.font = forms::FontDescription{QStringLiteral("MS Sans Serif"), 13.5, 400, false, forms::cyrillicCharset};
    return window;
}

} // namespace

Frm2::Frm2(forms::Session &session)
    : forms::Form(frm2Description(), session)
{
}
