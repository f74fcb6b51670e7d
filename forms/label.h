#pragma once
// A label: opaque, centred text that wraps, never takes the focus.

#include <QLabel>

namespace forms {

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return text(); }
};

} // namespace forms
