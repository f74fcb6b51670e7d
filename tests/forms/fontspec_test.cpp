/*
 * Checks the conversion of a FontSpec to a QFont twice over the same rows: once for the properties
 * that must be carried over unchanged, and once for the face that Qt ends up with, which must
 * cover the stored character set.
 */
#include "fontspec.h"

#include "formstest.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

struct FontRow : NamedRow
{
    forms::FontSpec spec;
};

class StoredFont : public testing::TestWithParam<FontRow>
{
};

TEST_P(StoredFont, KeepsSizeWeightAndSlant)
{
    const forms::FontSpec &spec = GetParam().spec;
    const QFont font = forms::toQFont(spec);
    EXPECT_EQ(font.pointSizeF(), spec.pointSize);
    // A weight of 700 or more counts as bold; the rows use 400 and 700.
    EXPECT_EQ(font.bold(), spec.weight >= 700);
    EXPECT_EQ(font.italic(), spec.italic);
}

TEST_P(StoredFont, DrawsTheCharacterSet)
{
    const forms::FontSpec &spec = GetParam().spec;
    const auto writingSystem = spec.charset == forms::cyrillicCharset ? QFontDatabase::Cyrillic : QFontDatabase::Latin;
    // The matched face is asked for, not the requested one, because a missing face is replaced and
    // the replacement must have the letters.
    const QString drawn = QFontInfo(forms::toQFont(spec)).family();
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
