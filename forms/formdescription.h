#pragma once
// The stored description of a window: what the runtime builds it from.

#include "colour.h"
#include "fontdescription.h"

#include <QString>

#include <optional>
#include <vector>

namespace forms {

enum class ControlKind { Label, TextBox, CommandButton, PictureBox };

struct ControlDescription
{
    QString name;
    ControlKind kind;
    QString caption;                       // or the text of a text box
    int left, top, width, height;          // twips
    int tabIndex;
    Colour backColour;
    std::optional<Colour> foreColour;   // absent: the control's default
    std::optional<FontDescription> font;          // absent: the window's font
    bool tabStop = true;
    int drawWidth = 1;                     // picture boxes only
};

struct MenuItemDescription
{
    QString name;
    QString caption; // "&" marks the access key
};

struct MenuDescription
{
    QString name;
    QString caption;
    std::vector<MenuItemDescription> items;
};

struct FormDescription
{
    QString caption;
    int clientLeft, clientTop, clientWidth, clientHeight; // twips, on the screen
    Colour backColour = systemButtonFace;
    QString picturePath;                   // empty: no background picture
    std::optional<FontDescription> font;          // absent: the desktop's default font
    std::vector<MenuDescription> menus;
    std::vector<ControlDescription> controls;
};

} // namespace forms
