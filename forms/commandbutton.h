#pragma once
// A command button in graphical style: its back colour is painted.

#include <QPushButton>

namespace forms {

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);
};

} // namespace forms
