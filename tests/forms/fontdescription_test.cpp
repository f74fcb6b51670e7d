/*
 * Checks that a stored font description becomes a QFont of the same size, weight and slant, and
 * that the face really used can write the stored character set. Both tests run over the same rows.
 */
#include "fontdescription.h"

#include "formstest.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

struct FontRow : NamedRow
{
    forms::FontDescription font;
};

class StoredFont : public testing::TestWithParam<FontRow>
{
};

TEST_P(StoredFont, KeepsSizeWeightAndSlant)
{
    const forms::FontDescription &stored = GetParam().font;
    const QFont font = forms::toQFont(stored);
    // An exact comparison works because sizes such as 8.25 and 13.5 are exact in binary.
    EXPECT_EQ(font.pointSizeF(), stored.pointSize);
    EXPECT_EQ(font.bold(), stored.weight >= 700);
    EXPECT_EQ(font.italic(), stored.italic);
}

TEST_P(StoredFont, DrawsTheCharacterSet)
{
    const forms::FontDescription &stored = GetParam().font;
    const auto writingSystem = stored.charset == forms::cyrillicCharset ? QFontDatabase::Cyrillic : QFontDatabase::Latin;
    // QFontInfo names the face that Qt matched, whereas QFont::family would only repeat the name
    // asked for, even when that face is not installed.
    const QString drawn = QFontInfo(forms::toQFont(stored)).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(drawn).contains(writingSystem)) << drawn.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, StoredFont, testing::Values(
    FontRow{"MissingSansCyrillic", {QStringLiteral("MS Sans Serif"), 8.25, 400, false, forms::cyrillicCharset}},
    FontRow{"MissingSansCyrillicBold", {QStringLiteral("MS Sans Serif"), 12, 700, false, forms::cyrillicCharset}},
    FontRow{"MissingSansCyrillicItalic", {QStringLiteral("MS Sans Serif"), 13.5, 400, true, forms::cyrillicCharset}},
    FontRow{"MissingSansLatin", {QStringLiteral("MS Sans Serif"), 10, 400, false, 0}},
    FontRow{"InstalledFace", {QStringLiteral("DejaVu Sans"), 9.75, 700, true, forms::cyrillicCharset}}
), RowName());

} // namespace
