#pragma once
// The stored layout of the main window.

#include "formdescription.h"

forms::FormDescription frm1Description();

// The exercise shown in Text1, with CR LF line ends.
QString problemText();
