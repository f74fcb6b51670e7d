/*
 * Describes the main window as plain data: its frame, menus and controls, with the exercise text
 * built separately by problemText(). Frm1 hands the description to its base class and then looks
 * the controls up by the names listed here. Controls are listed in creation order, which is
 * independent of the tab index: picGraph has tab index 0 but is fifth in the list.
 */
#include "frm1layout.h"

#include <QStringList>

using forms::ControlKind;
using forms::FontDescription;

namespace {

// The bytes run blue, green, red from the high end: blue 0x80, green 0xFF, red 0xFF. Read as red,
// green, blue, the same number would be a light cyan.
constexpr forms::Colour lightYellow = 0x0080FFFF;

// Fixes the face and the Cyrillic character set, so fonts made here differ only in size, weight
// and slant.
FontDescription sansSerif(double size, int weight, bool italic = false)
{
    return FontDescription{QStringLiteral("MS Sans Serif"), size, weight, italic, forms::cyrillicCharset};
}

} // namespace

QString problemText()
{
    const QStringList lines = {
        QStringLiteral("Почитай "),
        QStringLiteral("внимательно "),
        QStringLiteral("условие "),
        QStringLiteral("задачи. После чего "),
        QStringLiteral("обязательно "),
        QStringLiteral("проведи "),
        QStringLiteral("теоретические "),
        QStringLiteral("изыскания, составь "),
        QStringLiteral("алгоритм задачи, "),
        QStringLiteral("продумай "),
        QStringLiteral("варианты "),
        QStringLiteral("программного кода. "),
        QStringLiteral("Удачи!!! "),
        QStringLiteral("Задача. Определите "),
        QStringLiteral("радиус окружности, "),
        QStringLiteral("в которую вписан N "),
        QStringLiteral("угольник длины "),
        QStringLiteral("сторон, которого "),
        QStringLiteral("находятся в "),
        QStringLiteral("соотношении 1, 2, 3 "),
        QStringLiteral(",..., N.Ответ для случая N = 5;  R = 2,68"),
    };
    QString text;
    // The last line gets its CR LF too, so the text ends in an empty line.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The positions depend on one another. The plot and cmd1 share a bottom edge (240 + 9495 = 9240 +
// 495 = 9735), and the right-hand column must stay clear of the plot, which ends at 600 + 9855 =
// 10455. lbl2, lbl3 and lbl5 are headings standing directly above lbl1, lbl4 and lbl6, which start
// empty.
forms::FormDescription frm1Description()
{
    using forms::systemActiveBorder;
    using forms::systemHighlight;
    using forms::systemInactiveCaptionText;

    forms::FormDescription window;
    window.caption = QStringLiteral("Задача о нахождении радиуса окружности с вписанным многоугольником.");
    window.clientLeft = 3960;
    window.clientTop = 2895;
    // At 15 units to a pixel the client area is 924 by 663 pixels, the part of the background that
    // make_resources.cpp takes as visible. A change of size here has to be repeated there.
    window.clientWidth = 13860;
    window.clientHeight = 9945;
    window.backColour = systemHighlight;
    // An embedded path, which resolves only after resources::initialise() has run.
    window.picturePath = QStringLiteral(":/resources/background.bmp");
    window.menus = {
        {QStringLiteral("mnuFile"), QStringLiteral("&Файл"), {{QStringLiteral("mnuteor"), QStringLiteral("&Теория")}}},
        {QStringLiteral("mnuprog"), QStringLiteral("&О программе"), {{QStringLiteral("mnurabota"), QStringLiteral("&Кто сработал")}}},
    };

    // In creation order: name, kind, caption, left, top, width, height, tab index,
    // back colour, fore colour, font, tab stop, draw width.
    window.controls = {
        {QStringLiteral("Command1"), ControlKind::CommandButton, QStringLiteral("Выход"),
         11520, 120, 1695, 495, 10, systemActiveBorder, {}, sansSerif(13.5, 700)},
        // Text1 is no tab stop: the exercise is read, not answered.
        {QStringLiteral("Text1"), ControlKind::TextBox, problemText(),
         11400, 6000, 1935, 3015, 9, systemInactiveCaptionText, {}, {}, false},
        {QStringLiteral("txt1"), ControlKind::TextBox, QString(),
         11400, 4560, 1935, 1215, 8, systemInactiveCaptionText, {}, {}},
        {QStringLiteral("cmd1"), ControlKind::CommandButton, QStringLiteral("Вычисления"),
         11520, 9240, 1695, 495, 1, systemInactiveCaptionText, {}, sansSerif(12, 400, true)},
        {QStringLiteral("picGraph"), ControlKind::PictureBox, QString(),
         600, 240, 9855, 9495, 0, lightYellow, systemHighlight, {}, true, 2},
        {QStringLiteral("lbl6"), ControlKind::Label, QString(),
         11400, 3720, 1935, 495, 7, systemInactiveCaptionText, {}, sansSerif(18, 700)},
        {QStringLiteral("lbl5"), ControlKind::Label, QStringLiteral("Стартовый радиус."),
         11400, 3240, 1935, 255, 6, systemInactiveCaptionText, {}, sansSerif(9.75, 400)},
        {QStringLiteral("lbl4"), ControlKind::Label, QString(),
         11400, 2280, 1935, 495, 5, systemInactiveCaptionText, {}, sansSerif(18, 700)},
        {QStringLiteral("lbl2"), ControlKind::Label, QStringLiteral("Искомый радиус."),
         11400, 720, 1935, 255, 4, systemInactiveCaptionText, systemHighlight, sansSerif(9.75, 400)},
        {QStringLiteral("lbl3"), ControlKind::Label, QStringLiteral("Число вершин"),
         11400, 1920, 1935, 255, 3, systemInactiveCaptionText, {}, sansSerif(9.75, 400)},
        {QStringLiteral("lbl1"), ControlKind::Label, QString(),
         11400, 1080, 1935, 495, 2, systemInactiveCaptionText, {}, sansSerif(18, 400)},
    };
    return window;
}
