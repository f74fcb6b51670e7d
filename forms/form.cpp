/*
 * Builds a window once from its stored description, then loads it whenever it is shown while
 * unloaded. The constructor makes the menu bar, the client area and the controls inside that area.
 * Loading, started by showForm, places the window and starts the print font, drawing position and
 * canvas anew. Printed lines go to the client area's canvas, which painting lays over the back
 * colour and picture. A close while a handler runs is passed to the session; otherwise it marks
 * the window unloaded.
 */
#include "form.h"

#include "commandbutton.h"
#include "floatstatus.h"
#include "fontobject.h"
#include "label.h"
#include "picturebox.h"
#include "runtimeerror.h"
#include "session.h"
#include "textbox.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace forms {

// The window's inside below the menu bar: back colour, background picture at
// its own size from the top-left corner, and what was printed on the window.
class Form::ClientArea : public QWidget
{
public:
    ClientArea(QWidget *parent, QColor back, QImage picture)
        : QWidget(parent), back(back), picture(std::move(picture)),
          printed(this, QImage::Format_ARGB32_Premultiplied)
    {
        // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
        // event rectangle itself, as its fillRect does.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    Canvas &canvas() { return printed; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), back);
        // A null picture has an empty rectangle and is skipped. Using one rectangle as both source
        // and target keeps the picture unscaled: for a 200 by 100 picture, a repaint of 100 by 100
        // at (150, 80) draws only the 50 by 20 piece there.
        const QRect shown = event->rect().intersected(picture.rect());
        if (!shown.isEmpty())
            painter.drawImage(shown, picture, shown);
        printed.paint(painter, event->rect());
    }

private:
    QColor back;
    QImage picture;
    Canvas printed;
};

namespace {

QWidget *createControl(ControlKind kind, QWidget *parent)
{
    switch (kind) {
    case ControlKind::Label:
        return new Label(parent);
    case ControlKind::TextBox:
        return new TextBox(parent);
    case ControlKind::CommandButton:
        return new CommandButton(parent);
    case ControlKind::PictureBox:
        return new PictureBox(parent);
    }
    return nullptr;
}

QImage loadPicture(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImage picture(path);
    if (picture.isNull())
        raiseCallFailed(QStringLiteral("не удалось загрузить картинку окна %1").arg(path));
    return picture;
}

// Colours each kind of control the way its kind shows a back and a fore colour.
void applyColours(QWidget *widget, ControlKind kind, Colour back, std::optional<Colour> fore)
{
    // A picture box paints its inside from its canvas, so a palette change would not recolour it;
    // setBackColour also wipes that canvas.
    if (kind == ControlKind::PictureBox) {
        auto *box = static_cast<PictureBox *>(widget);
        box->setBackColour(back);
        if (fore)
            box->setForeColour(*fore);
        return;
    }
    QPalette palette = widget->palette();
    const QPalette::ColorRole backRole = kind == ControlKind::TextBox ? QPalette::Base
                                       : kind == ControlKind::CommandButton ? QPalette::Button
                                       : QPalette::Window;
    const QPalette::ColorRole foreRole = kind == ControlKind::TextBox ? QPalette::Text
                                       : kind == ControlKind::CommandButton ? QPalette::ButtonText
                                       : QPalette::WindowText;
    palette.setColor(backRole, toQColor(back));
    if (fore)
        palette.setColor(foreRole, toQColor(*fore));
    widget->setPalette(palette);
}

void applyCaption(QWidget *widget, ControlKind kind, const QString &caption)
{
    switch (kind) {
    case ControlKind::Label:
        static_cast<Label *>(widget)->setCaption(caption);
        break;
    case ControlKind::TextBox:
        static_cast<TextBox *>(widget)->setBoxText(caption);
        break;
    case ControlKind::CommandButton:
        static_cast<CommandButton *>(widget)->setText(caption);
        break;
    case ControlKind::PictureBox:
        break;
    }
}

} // namespace

Form::Form(FormDescription description, Session &session)
    : stored(std::move(description)), programSession(session)
{
    setWindowTitle(stored.caption);
    if (stored.font)
        setFont(toQFont(*stored.font));
    buildMenus();
    // Must come before buildControls, which makes the client area the parent of each control, so
    // that stored positions count from below the menu bar.
    client = new ClientArea(this, toQColor(stored.backColour), loadPicture(stored.picturePath));
    buildControls();
}

Form::~Form() = default;

void Form::buildMenus()
{
    if (stored.menus.empty())
        return;
    menuBar = new QMenuBar(this);
    for (const MenuDescription &menu : stored.menus) {
        QMenu *top = menuBar->addMenu(menu.caption);
        top->setObjectName(menu.name);
        for (const MenuItemDescription &item : menu.items) {
            QAction *action = top->addAction(item.caption);
            action->setObjectName(item.name);
            menuItems.insert(item.name, action);
        }
    }
}

void Form::buildControls()
{
    std::vector<std::pair<int, QWidget *>> byTabIndex;
    for (const ControlDescription &row : stored.controls) {
        QWidget *widget = createControl(row.kind, client);
        widget->setObjectName(row.name);
        if (row.font)
            widget->setFont(toQFont(*row.font));
        // The geometry comes before the colours: for a picture box, setBackColour sizes the canvas
        // from the current contents rectangle, and Qt holds the resize event back until the first
        // show.
        widget->setGeometry(pixelRect(row.left, row.top, row.width, row.height));
        applyColours(widget, row.kind, row.backColour, row.foreColour);
        applyCaption(widget, row.kind, row.caption);
        if (row.kind == ControlKind::PictureBox)
            static_cast<PictureBox *>(widget)->setDrawWidth(row.drawWidth);
        if (!row.tabStop)
            widget->setFocusPolicy(Qt::ClickFocus);
        // insert replaces an entry of the same name, so control() reaches every control only while
        // names are unique in the window.
        controls.insert(row.name, widget);
        byTabIndex.emplace_back(row.tabIndex, widget);
    }

    std::sort(byTabIndex.begin(), byTabIndex.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QWidget *previous = nullptr;
    for (const auto &[index, widget] : byTabIndex) {
        // A label's NoFocus and the ClickFocus of a control that is no tab stop both lack the
        // TabFocus bit, so neither joins the chain. With a label at index 0 and two controls that
        // take TabFocus at 1 and 2, the one at 1 becomes firstTabStop and the other follows it.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            firstTabStop = widget;
        previous = widget;
    }
}

int Form::menuHeight() const
{
    return menuBar ? menuBar->sizeHint().height() : 0;
}

void Form::placeWindow()
{
    // The menu height is added here and taken off again in resizeEvent: a client area 300 pixels
    // high at y 100 with a 22-pixel menu bar gives a window 322 high at y 78, whose client area is
    // again 300 high.
    const QRect area = pixelRect(stored.clientLeft, stored.clientTop, stored.clientWidth, stored.clientHeight);
    // The stored place is the client area's, below the menu bar.
    setGeometry(area.adjusted(0, -menuHeight(), 0, 0));
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (menuBar)
        menuBar->setGeometry(0, 0, width(), menuHeight());
    client->setGeometry(0, menuHeight(), width(), height() - menuHeight());
}

void Form::load()
{
    placeWindow();
    printFont = font();
    drawAt = QPoint(0, 0);
    // Taken from the description because the client area itself is resized only when the window is
    // shown.
    const QRect area = pixelRect(0, 0, stored.clientWidth, stored.clientHeight);
    client->canvas().reset(area.size(), qRgba(0, 0, 0, 0), QPoint(0, 0));
    loaded = true;
}

void Form::showForm()
{
    // Showing runs Qt's layout and painting, whose arithmetic is not the caller's.
    floatstatus::preserving([this] {
        if (!loaded)
            load();
        if (isVisible()) {
            // As desktop programs do: what the caller prints next must be in sight.
            raise();
        } else {
            show();
            if (firstTabStop)
                firstTabStop->setFocus(Qt::OtherFocusReason);
        }
        activate();
    });
}

// The desktop confirms an activation only later. A box asked for before then
// would sit over the window that was active, and a window manager raises that
// window, with its box, back above this one.
void Form::activate()
{
    activateWindow();
    QApplication::setActiveWindow(this);
}

void Form::closeEvent(QCloseEvent *event)
{
    // A refused close leaves loaded set, so the window stays up, with what was printed on it,
    // while the handler runs.
    if (programSession.isHandlerRunning()) {
        event->ignore();
        programSession.closeWhenHandlerEnds(this);
        return;
    }
    event->accept();
    loaded = false;
}

FontObject Form::fontObject()
{
    return FontObject(*this);
}

void Form::print(const QString &text)
{
    // Text layout does arithmetic of its own that must not show in the caller's status.
    floatstatus::preserving([&] {
        const int lineHeight = client->canvas().text(drawAt.x(), drawAt.y(), text, printFont, palette().color(QPalette::WindowText));
        drawAt = QPoint(0, drawAt.y() + lineHeight);
    });
}

Dialogs &Form::dialogs() const
{
    return programSession.dialogs();
}

QWidget *Form::clientArea() const
{
    return client;
}

Canvas &Form::canvas()
{
    return client->canvas();
}

} // namespace forms
