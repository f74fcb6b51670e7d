#pragma once
// A multi-line text box with centred text and a vertical scroll bar. Its text
// uses CR LF line ends, as the stored descriptions do.

#include <QTextEdit>

namespace forms {

class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    void setBoxText(const QString &text);
    QString boxText() const;
};

} // namespace forms
