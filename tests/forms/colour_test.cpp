/*
 * Checks how a stored colour number becomes a QColor. Explicit colours are decoded from their
 * bytes, and system colours are looked up in the application's palette. That palette belongs to
 * the whole process, so the fixture that changes it puts the old one back.
 */
#include "colour.h"

#include "formstest.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

struct ColourRow : NamedRow
{
    forms::Colour stored;
    QColor expected;
};

class ExplicitColour : public testing::TestWithParam<ColourRow>
{
};

TEST_P(ExplicitColour, ReadsRedFromTheLowByte)
{
    const ColourRow &row = GetParam();
    EXPECT_EQ(forms::toQColor(row.stored), row.expected);
    EXPECT_EQ(QColor(forms::rgbOfExplicit(row.stored)), row.expected);
}

// In 0x0080FFFF the low byte FF is red, the next FF is green and 80 is blue, which gives (255,
// 255, 128).
INSTANTIATE_TEST_SUITE_P(Colours, ExplicitColour, testing::Values(
    ColourRow{"Red", 0x000000FF, QColor(255, 0, 0)},
    ColourRow{"Green", 0x0000FF00, QColor(0, 255, 0)},
    ColourRow{"Blue", 0x00FF0000, QColor(0, 0, 255)},
    ColourRow{"LightYellow", 0x0080FFFF, QColor(255, 255, 128)}
), RowName());

// Restores the application's palette that a test changed.
class WithPalette : public testing::Test
{
protected:
    ~WithPalette() override { QGuiApplication::setPalette(saved); }

private:
    // Taken while the fixture is built, before the test body can change the palette.
    QPalette saved = QGuiApplication::palette();
};

TEST_F(WithPalette, SystemColourFollowsTheDesktop)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(12, 34, 56));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(forms::toQColor(forms::systemHighlight), QColor(12, 34, 56));
}

TEST(SystemColour, UnknownIndexIsAFailedCall)
{
    EXPECT_EQ(errorRaisedBy([] { forms::toQColor(0x80000001); }), forms::RuntimeError::Kind::CallFailed);
}

} // namespace
