#pragma once
// A window's font object, reached by late binding: its default member is the face name.

#include <QPointer>
#include <QVariant>

namespace forms {

class Form;

class FontObject
{
public:
    explicit FontObject(Form &form);

    // Converts the value to the member's type, text, as late binding does.
    void putDefault(const QVariant &value);

private:
    QPointer<Form> form;
};

} // namespace forms
