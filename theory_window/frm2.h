#pragma once
// The theory window: captioned "Теория", with no controls and no code of its own.

#include "form.h"

class Frm2 : public forms::Form
{
    Q_OBJECT

public:
    explicit Frm2(forms::Session &session);
};
