/*
 * Builds a small window from a description made in code and follows it through its life: placing,
 * colours, focus and keys, printing, closing and loading again. The fixture creates the session
 * and the form, but a test has to show the form itself, and has to make it the active window
 * before sending keys. Further tests check that errors surface as runtime errors, that faults
 * raised while Qt handles an event do not reach the caller's floating-point status, and that
 * setting a control's text clears that status.
 */
#include "form.h"

#include "commandbutton.h"
#include "floatstatus.h"
#include "fontobject.h"
#include "formstest.h"
#include "label.h"
#include "picturebox.h"
#include "session.h"
#include "textbox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace {

using forms::ControlDescription;
using forms::ControlKind;

constexpr forms::Colour white = 0x00FFFFFF;

ControlDescription controlRow(const char *name, ControlKind kind, const char *caption, QRect twips, int tabIndex,
                              forms::Colour back)
{
    // Value-initialised, so fields that are not set below keep their defaults. The few rows that
    // need another drawWidth or tabStop are changed by the caller.
    ControlDescription row{};
    row.name = QString::fromUtf8(name);
    row.kind = kind;
    row.caption = QString::fromUtf8(caption);
    row.left = twips.left();
    row.top = twips.top();
    row.width = twips.width();
    row.height = twips.height();
    row.tabIndex = tabIndex;
    row.backColour = back;
    return row;
}

// A window at (100, 100) on the screen, 400 x 300 pixels inside, with one
// control of each kind. The rows are out of tab order on purpose, and one
// button is no tab stop.
forms::FormDescription testWindow()
{
    forms::FormDescription window;
    window.caption = QStringLiteral("Проба");
    // Positions and sizes are in twips, 15 to a pixel here: 1500 / 15 = 100 for the place, and
    // 6000 / 15 by 4500 / 15 = 400 x 300 for the size.
    window.clientLeft = 1500;
    window.clientTop = 1500;
    window.clientWidth = 6000;
    window.clientHeight = 4500;
    window.backColour = green;
    window.font = forms::FontDescription{QStringLiteral("MS Sans Serif"), 13.5, 400, false, forms::cyrillicCharset};
    window.controls = {
        controlRow("pic", ControlKind::PictureBox, "", QRect(150, 2250, 3000, 1500), 4, lightYellow),
        controlRow("txt", ControlKind::TextBox, "строка 1\r\nстрока 2", QRect(150, 750, 3000, 1200), 3, white),
        controlRow("lbl", ControlKind::Label, "Подпись", QRect(150, 150, 1500, 450), 0, lightYellow),
        controlRow("cmd", ControlKind::CommandButton, "Кнопка", QRect(3300, 750, 1500, 450), 2,
                   forms::systemButtonFace),
        controlRow("cmdOff", ControlKind::CommandButton, "Вне обхода", QRect(3300, 150, 1500, 450), 1,
                   forms::systemButtonFace),
    };
    // These two lines address the controls by their place in the list above, so reordering that
    // list means changing the indices too.
    window.controls[0].drawWidth = 2;   // pic
    window.controls[4].tabStop = false; // cmdOff
    return window;
}

forms::FormDescription withMenu(forms::FormDescription window)
{
    window.menus = {{QStringLiteral("mnuFile"), QStringLiteral("&Файл"),
                     {{QStringLiteral("mnuteor"), QStringLiteral("&Теория")}}}};
    return window;
}

// Where the client area stands on the screen.
QRect clientOnScreen(const forms::Form &form)
{
    return QRect(form.clientArea()->mapToGlobal(QPoint(0, 0)), form.clientArea()->size());
}

// Presses and releases a key on the widget that has the focus.
void pressKey(Qt::Key key, const QString &text = {})
{
    QWidget *target = QApplication::focusWidget();
    // A fatal check leaves only this helper: the calling test is marked as failed but goes on.
    ASSERT_NE(target, nullptr);
    sendKey(*target, key, text);
}

class FormTest : public testing::Test
{
protected:
    // Shows the window as the active one, so that keys reach it.
    void showActive()
    {
        form.showForm();
        QApplication::setActiveWindow(&form);
        // Delivers the pending activation and focus events, without which the focus widget may not
        // be set yet.
        QCoreApplication::processEvents();
    }

    // Asks for the plain widget type, so it finds a control of any kind by its name.
    QWidget *control(const char *name) const { return form.control<QWidget>(QString::fromLatin1(name)); }
    // Renders the client area with its children into an image, so the point counts from the client
    // area's top left corner, not the window's.
    QRgb clientPixel(QPoint at) const { return form.clientArea()->grab().toImage().pixel(at); }
    // Worked out anew at each call, because a test may change the print font between two prints.
    int printLineHeight() const { return QFontMetrics(form.currentPrintFont()).height(); }

    // Declared before the form, which is built with it: members are destroyed in reverse order, so
    // the session outlives the form.
    forms::Session session{testTitle};
    forms::Form form{testWindow(), session};
};

struct PlacementRow : NamedRow
{
    bool menu;
};

class FormPlacement : public testing::TestWithParam<PlacementRow>
{
};

TEST_P(FormPlacement, ClientAreaStandsAtItsStoredPlace)
{
    forms::Session session(testTitle);
    forms::Form form(GetParam().menu ? withMenu(testWindow()) : testWindow(), session);
    form.showForm();
    // The same rectangle is expected with and without a menu. The menu bar must take its room
    // above the client area, not push it down or shrink it.
    EXPECT_EQ(clientOnScreen(form), QRect(100, 100, 400, 300));
}

INSTANTIATE_TEST_SUITE_P(Windows, FormPlacement, testing::Values(
    PlacementRow{"WithoutMenu", false},
    PlacementRow{"MenuBarAboveTheStoredPlace", true}
), RowName());

TEST_F(FormTest, ControlsStandWhereTheirRowsSay)
{
    for (const ControlDescription &row : form.description().controls) {
        QWidget *widget = control(qPrintable(row.name));
        ASSERT_NE(widget, nullptr) << row.name.toStdString();
        EXPECT_EQ(widget->parentWidget(), form.clientArea());
        // For the label this gives 150 / 15 = 10 for both left and top, and 1500 / 15 by 450 / 15
        // = 100 x 30 for the size.
        EXPECT_EQ(widget->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15))
            << row.name.toStdString();
    }
}

TEST_F(FormTest, ControlsAreOfTheirKind)
{
    EXPECT_NE(form.control<forms::Label>(QStringLiteral("lbl")), nullptr);
    EXPECT_NE(form.control<forms::TextBox>(QStringLiteral("txt")), nullptr);
    EXPECT_NE(form.control<forms::CommandButton>(QStringLiteral("cmd")), nullptr);
    EXPECT_NE(form.control<forms::PictureBox>(QStringLiteral("pic")), nullptr);
    // The lookup gives null for an existing name of another kind as well as for an unknown name.
    EXPECT_EQ(form.control<forms::TextBox>(QStringLiteral("lbl")), nullptr);
    EXPECT_EQ(form.control<forms::Label>(QStringLiteral("missing")), nullptr);
}

TEST_F(FormTest, CaptionsAndTextsAsStored)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Проба"));
    EXPECT_EQ(form.control<forms::Label>(QStringLiteral("lbl"))->caption(), QStringLiteral("Подпись"));
    // The text comes back with its carriage return and line feed, while the document counts the
    // pair as a single line break and so has two lines.
    EXPECT_EQ(form.control<forms::TextBox>(QStringLiteral("txt"))->boxText(), QStringLiteral("строка 1\r\nстрока 2"));
    EXPECT_EQ(form.control<forms::TextBox>(QStringLiteral("txt"))->document()->lineCount(), 2);
    EXPECT_EQ(form.control<forms::CommandButton>(QStringLiteral("cmd"))->text(), QStringLiteral("Кнопка"));
    EXPECT_EQ(form.control<forms::PictureBox>(QStringLiteral("pic"))->drawingWidth(), 2);
}

TEST(FormMenus, BarHoldsTheStoredMenusAndItems)
{
    forms::Session session(testTitle);
    forms::Form form(withMenu(testWindow()), session);
    ASSERT_NE(form.menus(), nullptr);
    const QList<QAction *> top = form.menus()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&Файл"));
    QAction *item = form.menuItem(QStringLiteral("mnuteor"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Теория"));
    // The action found by name must be the very one in the menu, so that a handler connected to it
    // runs when the user picks the item.
    EXPECT_EQ(top[0]->menu()->actions(), QList<QAction *>{item});
}

struct ShownColourRow : NamedRow
{
    QPoint at; // in the client area
    QColor expected;
};

class ShownColour : public FormTest, public testing::WithParamInterface<ShownColourRow>
{
};

TEST_P(ShownColour, EachPartShowsItsBackColour)
{
    form.showForm();
    EXPECT_EQ(QColor(clientPixel(GetParam().at)), GetParam().expected);
}

// The points are chosen clear of text and frames. The label covers x 10 to 109 and y 10 to 39, so
// (11, 38) is just inside its lower left corner; the picture box starts at (10, 150), so (17, 157)
// is 7 pixels in from its frame's corner.
INSTANTIATE_TEST_SUITE_P(Parts, ShownColour, testing::Values(
    ShownColourRow{"Window", {390, 290}, QColor(0, 255, 0)},
    ShownColourRow{"LabelAroundItsText", {11, 38}, QColor(255, 255, 128)},
    ShownColourRow{"TextBoxBelowItsText", {14, 126}, QColor(255, 255, 255)},
    ShownColourRow{"PictureBoxInsideItsFrame", {17, 157}, QColor(255, 255, 128)}
), RowName());

TEST(FormPicture, DrawnAtItsOwnSizeFromTheTopLeftCorner)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Saved as a BMP, which is lossless, so the red can be compared exactly after loading.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(picture.save(path));

    forms::FormDescription description = testWindow();
    description.picturePath = path;
    forms::Session session(testTitle);
    forms::Form form(description, session);
    form.showForm();
    const QImage shown = form.clientArea()->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    // With a picture of 20 x 10, (19, 9) is its last pixel, while (20, 5) and (5, 10) are the
    // first ones past its right and lower edges. Green there rules out stretching and tiling. The
    // label begins at (10, 10) and covers none of these points.
    EXPECT_EQ(shown.pixel(19, 9), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(20, 5), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(5, 10), qRgb(0, 255, 0));
}

TEST(FormPicture, MissingPictureIsAFailedCall)
{
    forms::FormDescription description = testWindow();
    description.picturePath = QStringLiteral("/nonexistent/picture.bmp");
    forms::Session session(testTitle);
    // The error must come from the constructor already, as the form is not shown here.
    EXPECT_EQ(errorRaisedBy([&] { forms::Form form(description, session); }), forms::RuntimeError::Kind::CallFailed);
}

TEST_F(FormTest, FocusStartsOnTheFirstTabStop)
{
    showActive();
    // The label has tab index 0 but takes no focus, and cmdOff with index 1 is no tab stop, so
    // index 2 is the first that counts.
    EXPECT_EQ(QApplication::focusWidget(), control("cmd"));
}

TEST_F(FormTest, TabGoesByTabIndexAmongTabStops)
{
    showActive();
    std::vector<QWidget *> visited;
    for (int i = 0; i < 4; ++i) {
        // Noted before the key is sent, so the list begins with the initial focus. The fourth
        // entry shows that Tab goes from the last stop back to the first.
        visited.push_back(QApplication::focusWidget());
        pressKey(Qt::Key_Tab, QStringLiteral("\t"));
    }
    EXPECT_EQ(visited, (std::vector<QWidget *>{control("cmd"), control("txt"), control("pic"), control("cmd")}));
    // Tab must move the focus out of the text box without leaving a tab character in it.
    EXPECT_EQ(form.control<forms::TextBox>(QStringLiteral("txt"))->boxText(), QStringLiteral("строка 1\r\nстрока 2"));
}

struct KeyRow : NamedRow
{
    const char *focused;
    Qt::Key key;
    const char *text;
    int cmdClicks, cmdOffClicks;
};

class ButtonKeys : public FormTest, public testing::WithParamInterface<KeyRow>
{
};

TEST_P(ButtonKeys, OnlyTheFocusedButtonIsPressed)
{
    const KeyRow &row = GetParam();
    showActive();
    int cmdClicks = 0;
    int cmdOffClicks = 0;
    QObject::connect(form.control<forms::CommandButton>(QStringLiteral("cmd")), &QPushButton::clicked,
                     [&] { ++cmdClicks; });
    QObject::connect(form.control<forms::CommandButton>(QStringLiteral("cmdOff")), &QPushButton::clicked,
                     [&] { ++cmdOffClicks; });
    // Being no tab stop only keeps cmdOff out of the Tab order; code can still give it the focus.
    control(row.focused)->setFocus(Qt::OtherFocusReason);
    pressKey(row.key, QString::fromLatin1(row.text));
    EXPECT_EQ(cmdClicks, row.cmdClicks);
    EXPECT_EQ(cmdOffClicks, row.cmdOffClicks);
}

// Enter pressed outside a button clicks nothing, so neither button may act as the window's default
// button.
INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys, testing::Values(
    KeyRow{"EnterOnAButton", "cmd", Qt::Key_Return, "\r", 1, 0},
    KeyRow{"SpaceOnAButton", "cmd", Qt::Key_Space, " ", 1, 0},
    KeyRow{"EnterOnAButtonOutOfTheTabOrder", "cmdOff", Qt::Key_Return, "\r", 0, 1},
    KeyRow{"EnterInThePlotPressesNothing", "pic", Qt::Key_Return, "\r", 0, 0},
    KeyRow{"EscapeInThePlotPressesNothing", "pic", Qt::Key_Escape, "\x1b", 0, 0},
    KeyRow{"EnterInTheTextBoxPressesNothing", "txt", Qt::Key_Return, "\r", 0, 0}
), RowName());

TEST_F(FormTest, PrintGoesDownOneLineOfThePrintFontEachTime)
{
    form.showForm();
    form.print(QStringLiteral("Привет"));
    EXPECT_EQ(form.drawingPosition(), QPoint(0, printLineHeight()));
    // The canvas is transparent where nothing is drawn, so what differs from transparent is the
    // printed text.
    const QRect firstLine = changedRect(form.canvas().image(), qRgba(0, 0, 0, 0));
    EXPECT_FALSE(firstLine.isEmpty());
    // A line of height h uses rows 0 to h - 1, so the last row with ink must lie below h.
    EXPECT_LT(firstLine.bottom(), printLineHeight());

    // The font's default member is its face name, so 24 names a face and sets no size. The
    // position stays where it is, and the next print moves it on by the line height of the new
    // font.
    form.fontObject().putDefault(24);
    const int firstHeight = form.drawingPosition().y();
    form.print(QStringLiteral("Привет"));
    EXPECT_EQ(form.drawingPosition(), QPoint(0, firstHeight + printLineHeight()));
}

TEST_F(FormTest, PrintedLinesShowOnTheWindow)
{
    form.showForm();
    form.print(QStringLiteral("ЖЖЖЖ"));
    const QRect text = changedRect(form.canvas().image(), qRgba(0, 0, 0, 0));
    const QImage shown = form.clientArea()->grab().toImage();
    int changed = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x)
            changed += shown.pixel(x, y) != qRgb(0, 255, 0);
    }
    EXPECT_GT(changed, 0);
}

TEST_F(FormTest, LinesBelowTheBottomAreNotSeen)
{
    form.showForm();
    const auto error = errorRaisedBy([&] {
        for (int i = 0; i < 100; ++i)
            form.print(QStringLiteral("Привет"));
    });
    EXPECT_EQ(error, std::nullopt);
    // The position goes on counting past the bottom edge at 300, while the canvas keeps the size
    // of the client area and no error is raised.
    EXPECT_GT(form.drawingPosition().y(), 300);
    EXPECT_EQ(form.canvas().image().size(), QSize(400, 300));
}

TEST_F(FormTest, ShowingAShownWindowKeepsItAsItIs)
{
    showActive();
    form.print(QStringLiteral("Привет"));
    control("txt")->setFocus(Qt::OtherFocusReason);
    // The second call must not load the window again: that would put the print position back to
    // (0, 0) and move the focus from the text box to the first tab stop.
    form.showForm();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.drawingPosition(), QPoint(0, printLineHeight()));
    EXPECT_EQ(QApplication::focusWidget(), control("txt"));
}

TEST_F(FormTest, ClosingUnloadsAndShowingLoadsAfresh)
{
    form.showForm();
    // The font, the drawing and the window's place are changed first, so that loading afresh has
    // something to undo.
    form.fontObject().putDefault(24);
    form.print(QStringLiteral("Привет"));
    form.move(300, 250);
    form.close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());

    form.showForm();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(clientOnScreen(form), QRect(100, 100, 400, 300));
    // Each of these values comes from the description again, or from an empty canvas, and not from
    // the window that was closed.
    EXPECT_EQ(form.drawingPosition(), QPoint(0, 0));
    EXPECT_EQ(changedRect(form.canvas().image(), qRgba(0, 0, 0, 0)), QRect());
    EXPECT_NE(form.currentPrintFont().family(), QStringLiteral("24"));
    EXPECT_EQ(form.currentPrintFont().pointSizeF(), 13.5);
}

TEST_F(FormTest, CloseRequestedDuringAHandlerWaitsForItsEnd)
{
    form.showForm();
    bool visibleAfterTheRequest = false;
    session.runHandler([&] {
        // While a handler runs, close only records the request. The window is still visible on the
        // next line and is gone once runHandler has returned.
        form.close();
        visibleAfterTheRequest = form.isVisible();
    });
    EXPECT_TRUE(visibleAfterTheRequest);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
}

// Counts the events of one kind that the watched widget gets.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : type(type) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            ++count;
        // Passes the event on, so that counting does not alter how the widget behaves.
        return false;
    }

    int count = 0;

private:
    QEvent::Type type;
};

struct InFrontRow : NamedRow
{
    bool shownBefore;
    int raises; // a window opened comes up in front without one
};

class ShownInFront : public FormTest, public testing::WithParamInterface<InFrontRow>
{
};

// Active at once, not only once the desktop confirms it: a box asked for
// next must sit over this window.
TEST_P(ShownInFront, ShowingLeavesTheWindowInFrontOfAnotherAndActive)
{
    if (GetParam().shownBefore)
        showActive();
    QWidget other; // another window, opened over it
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    // Checks the starting point: if the other window were not active, the form being active at the
    // end would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    EventCounter raised(QEvent::ZOrderChange);
    // Installed only now, so that events from the earlier showing are not counted. Qt drops the
    // filter by itself when the counter is destroyed at the end of the test.
    form.installEventFilter(&raised);

    form.showForm();

    EXPECT_EQ(raised.count, GetParam().raises);
    // No events are processed between showForm and this check, so an activation that is still
    // waiting in the queue would not be enough.
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShownInFront, testing::Values(
    InFrontRow{"Opening", false, 0},
    InFrontRow{"AlreadyShown", true, 1}
), RowName());

// Signals an invalid operation whenever the watched widget gets an event of
// one kind, as Qt's own arithmetic may.
class FaultOn : public QObject
{
public:
    explicit FaultOn(QEvent::Type type) : type(type) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            signalInvalid();
        // The event still reaches the widget, so the call under test runs its normal course with
        // the fault added.
        return false;
    }

private:
    QEvent::Type type;
};

struct FaultRow : NamedRow
{
    QEvent::Type faultOn;
    // Picks the widget to watch: showing and raising send their events to the window, but painting
    // concerns the client area.
    QWidget &(*watched)(forms::Form &form);
    bool shownBefore;
    void (*call)(forms::Form &form);
};

QWidget &theWindow(forms::Form &form)
{
    return form;
}

QWidget &itsClientArea(forms::Form &form)
{
    return *form.clientArea();
}

void showForm(forms::Form &form)
{
    form.showForm();
}

// Prints until a print shows its frame at once, as a long run of prints does
// every so often.
void printUntilAFrameIsShown(forms::Form &form)
{
    // The frame count is compared with its value at the start because showing the window may have
    // produced frames already.
    const int before = form.canvas().framesShown();
    for (int line = 0; line < 1000 && form.canvas().framesShown() == before; ++line) {
        // Lets some time pass between prints. The limit of 1000 rounds ends the loop if no frame
        // comes.
        QThread::msleep(1);
        form.print(QStringLiteral("Привет"));
    }
    // Without a frame there would be no paint event and no fault, and the test that uses this
    // function would pass without having tested anything.
    EXPECT_GT(form.canvas().framesShown(), before) << "no print showed a frame";
}

class CallWithAFault : public FormTest, public testing::WithParamInterface<FaultRow>
{
};

TEST_P(CallWithAFault, KeepsTheCallersFloatStatus)
{
    const FaultRow &row = GetParam();
    if (row.shownBefore)
        showActive();
    FaultOn fault(row.faultOn);
    row.watched(form).installEventFilter(&fault);
    // Comes after the window was shown and the filter installed, so that only faults from the call
    // below can be found.
    forms::floatstatus::clear();
    row.call(form);
    EXPECT_FALSE(forms::floatstatus::faulted());
}

INSTANTIATE_TEST_SUITE_P(Calls, CallWithAFault, testing::Values(
    FaultRow{"ShowingAWindow", QEvent::Show, theWindow, false, showForm},
    FaultRow{"ShowingAShownWindow", QEvent::ZOrderChange, theWindow, true, showForm},
    FaultRow{"PrintingOnAShownWindow", QEvent::Paint, itsClientArea, true, printUntilAFrameIsShown}
), RowName());

struct TextCallRow : NamedRow
{
    std::function<void(forms::Form &)> call;
};

class TextCall : public FormTest, public testing::WithParamInterface<TextCallRow>
{
};

TEST_P(TextCall, ClearsTheFloatStatus)
{
    // Here the fault exists before the call, unlike in the test above: setting a control's text
    // has to wipe a status that was already faulted.
    signalInvalid();
    GetParam().call(form);
    EXPECT_FALSE(forms::floatstatus::faulted());
}

INSTANTIATE_TEST_SUITE_P(Controls, TextCall, testing::Values(
    TextCallRow{"LabelCaption",
                [](forms::Form &f) { f.control<forms::Label>(QStringLiteral("lbl"))->setCaption(QStringLiteral("5")); }},
    TextCallRow{"TextBoxText",
                [](forms::Form &f) { f.control<forms::TextBox>(QStringLiteral("txt"))->setBoxText({}); }}
), RowName());

struct FontValueRow : NamedRow
{
    QVariant value;
    std::optional<QString> face; // none: a failed call
};

class FontDefaultMember : public FormTest, public testing::WithParamInterface<FontValueRow>
{
};

TEST_P(FontDefaultMember, SetsTheFaceNameAlone)
{
    const FontValueRow &row = GetParam();
    form.showForm();
    const QFont before = form.currentPrintFont();
    // The value goes in as a variant, so conversion to text happens inside the call, and a value
    // without a text form can fail only there.
    const auto error = errorRaisedBy([&] { form.fontObject().putDefault(row.value); });
    if (!row.face) {
        EXPECT_EQ(error, forms::RuntimeError::Kind::CallFailed);
        // A failed call must leave the font as it was, with nothing half set.
        EXPECT_EQ(form.currentPrintFont(), before);
        return;
    }
    EXPECT_EQ(error, std::nullopt);
    const QFont after = form.currentPrintFont();
    // family() returns the name asked for, so "24" reads back even though no face of that name
    // need be installed.
    EXPECT_EQ(after.family(), *row.face);
    EXPECT_EQ(after.pointSizeF(), before.pointSizeF());
    EXPECT_EQ(after.weight(), before.weight());
    EXPECT_EQ(after.italic(), before.italic());
}

// The number 24 turns into the text "24" and becomes the face name, while the size stays as it
// was. A QVariant holding a rectangle has no conversion to text, so it makes the failing row.
INSTANTIATE_TEST_SUITE_P(Values, FontDefaultMember, testing::Values(
    FontValueRow{"SixteenBitNumberBecomesItsText", QVariant::fromValue(std::int16_t(24)), QStringLiteral("24")},
    FontValueRow{"TextAsGiven", QVariant(QStringLiteral("DejaVu Serif")), QStringLiteral("DejaVu Serif")},
    FontValueRow{"NoTextForARectangle", QVariant(QRect(0, 0, 1, 1)), std::nullopt}
), RowName());

TEST(FontObject, OutlivingItsWindowIsAFailedCall)
{
    forms::Session session(testTitle);
    // Held by pointer so that the window can be destroyed in the middle of the test, while the
    // session and the font object live on.
    auto form = std::make_unique<forms::Form>(testWindow(), session);
    forms::FontObject font = form->fontObject();
    form.reset();
    // The font object has to notice that its window is gone and raise the error instead of
    // reaching into the destroyed form.
    EXPECT_EQ(errorRaisedBy([&] { font.putDefault(24); }), forms::RuntimeError::Kind::CallFailed);
}

} // namespace
