/*
 * Callers exchange CR LF text while the document works with bare LF: setting converts one way and
 * reading the other, so a lone LF put in comes back as CR LF.
 */
#include "textbox.h"

#include "floatstatus.h"

#include <QTextDocument>
#include <QTextOption>

namespace forms {

TextBox::TextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
}

void TextBox::setBoxText(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(lines);
    // Drops floating-point status left by setting the text, which a caller's next checked() could
    // take for its own; an earlier untested fault goes too.
    floatstatus::clear();
}

QString TextBox::boxText() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace forms
