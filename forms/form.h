#pragma once
// A window built from its stored description on the program's session.
// Closing it unloads it; showing it again loads it afresh from the description.

#include "canvas.h"
#include "formdescription.h"

#include <QHash>
#include <QImage>
#include <QWidget>

class QAction;
class QMenuBar;

namespace forms {

class Dialogs;
class FontObject;
class Session;

class Form : public QWidget
{
    Q_OBJECT

public:
    Form(FormDescription description, Session &session);
    ~Form() override;

    // Loads the window if it is not loaded, then shows it, modeless, in front
    // of the program's other windows and active.
    void showForm();
    bool isLoaded() const { return loaded; }

    template <typename Control>
    Control *control(const QString &name) const
    {
        return qobject_cast<Control *>(controls.value(name));
    }
    QAction *menuItem(const QString &name) const { return menuItems.value(name); }
    QMenuBar *menus() const { return menuBar; }
    QWidget *clientArea() const;
    const FormDescription &description() const { return stored; }
    Session &session() const { return programSession; }
    // The boxes that the window's handlers show.
    Dialogs &dialogs() const;

    FontObject fontObject();
    void setPrintFont(const QFont &font) { printFont = font; }
    QFont currentPrintFont() const { return printFont; }

    // Prints a line at the drawing position, which then moves to the next line.
    void print(const QString &text);
    QPoint drawingPosition() const { return drawAt; }
    Canvas &canvas();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class ClientArea;

    void buildMenus();
    void buildControls();
    void load();
    void placeWindow();
    void activate();
    int menuHeight() const;

    FormDescription stored;
    Session &programSession;
    QMenuBar *menuBar = nullptr;
    ClientArea *client = nullptr;
    QHash<QString, QWidget *> controls;
    QHash<QString, QAction *> menuItems;
    QWidget *firstTabStop = nullptr;
    QFont printFont;
    QPoint drawAt;
    bool loaded = false;
};

} // namespace forms
