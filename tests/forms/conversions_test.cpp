/*
 * Checks the conversions between text, floating-point numbers, bytes and 16-bit integers, mostly
 * with tables of rows that each feed one parameterised test. Conversions that may overflow run
 * inside errorRaisedBy, which hands back the kind of error or nothing. Reading and writing are
 * tried again under a locale with a decimal comma, and singles are written out and read back to
 * show that the text keeps enough digits.
 */
#include "conversions.h"

#include "formstest.h"

#include <QString>

#include <cfloat>
#include <clocale>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Kind = forms::RuntimeError::Kind;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct TextRow : NamedRow
{
    const char *text; // UTF-8
    double expected;
};

class NumberFromText : public testing::TestWithParam<TextRow>
{
};

TEST_P(NumberFromText, ReadsTheLeadingNumber)
{
    const TextRow &row = GetParam();
    // Compared exactly, without a tolerance: the text must give the same double as the literal in
    // the row. This also works for the infinite row, since equal infinities compare equal.
    EXPECT_EQ(forms::numberFromText(QString::fromUtf8(row.text)), row.expected);
}

// Reading stops at the first character that cannot continue the number: "1e+2x" gives 1 times 10
// squared, 100, and leaves the x. An exponent counts only if it has digits, so "2e+" is just 2.
INSTANTIATE_TEST_SUITE_P(Texts, NumberFromText, testing::Values(
    TextRow{"PointIsTheDecimalSeparator", "2.68", 2.68},
    TextRow{"CommaEndsTheNumber", "2,68", 2.0},
    TextRow{"CommaEndsAVertexCount", "4,5", 4.0},
    TextRow{"EmptyTextOfCancelGivesZero", "", 0.0},
    TextRow{"LatinLetterFirstGivesZero", "abc", 0.0},
    TextRow{"CyrillicWordGivesZero", "пять", 0.0},
    TextRow{"TrailingTextIgnored", "12штук", 12.0},
    TextRow{"LeadingBlanksAndTabsSkipped", " \t 3.5", 3.5},
    TextRow{"MinusSign", "-3", -3.0},
    TextRow{"PlusSign", "+4.5", 4.5},
    TextRow{"FractionWithoutIntegerDigits", ".5", 0.5},
    TextRow{"PointWithoutFractionDigits", "5.", 5.0},
    TextRow{"SignAloneGivesZero", "-", 0.0},
    TextRow{"SignedPointAloneGivesZero", "-.", 0.0},
    TextRow{"SecondPointEndsTheNumber", "1.2.3", 1.2},
    TextRow{"ExponentRead", "2.5E-1", 0.25},
    TextRow{"ExponentWithSignThenText", "1e+2x", 100.0},
    TextRow{"ExponentWithoutDigitsIgnored", "2e+", 2.0},
    TextRow{"LargestDoubleReadExactly", "1.7976931348623157e308", DBL_MAX},
    TextRow{"BeyondTheDoubleRangeIsInfinite", "-1e400", -infinity}
), RowName());

// A desktop whose locale writes "," as the decimal point: the runtime's
// conversions must not follow it, as the C library's own conversions do.
class InCommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // A null locale only asks for the current one. The answer is copied into a string because
        // a later setlocale call may overwrite the buffer it points to.
        saved = std::setlocale(LC_NUMERIC, nullptr);
        // The decimal point is looked at only once the locale has been set, as localeconv
        // describes the locale in force.
        if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") || std::strcmp(std::localeconv()->decimal_point, ",") != 0)
            GTEST_SKIP() << "no ru_RU.UTF-8 locale here (LOCPATH=" << qgetenv("LOCPATH").constData() << ")";
    }

    // Runs after a skipped SetUp too. The locale belongs to the process, so without this the later
    // tests would run with the decimal comma.
    void TearDown() override { std::setlocale(LC_NUMERIC, saved.c_str()); }

private:
    std::string saved;
};

TEST_F(InCommaLocale, TextStillReadsThePoint)
{
    EXPECT_EQ(forms::numberFromText(u"2.68"), 2.68);
    EXPECT_EQ(forms::numberFromText(u"2,68"), 2.0);
}

TEST_F(InCommaLocale, SingleStillWritesThePoint)
{
    EXPECT_EQ(forms::singleText(2.68f), QStringLiteral("2.68"));
}

struct ByteRow : NamedRow
{
    double value;
    std::optional<int> expected; // none: the overflow error
};

class ToByte : public testing::TestWithParam<ByteRow>
{
};

TEST_P(ToByte, RoundsHalvesToEvenWithinTheByte)
{
    const ByteRow &row = GetParam();
    std::uint8_t byte = 0;
    // The assignment happens only if toByte returns, so the byte is compared only in the rows that
    // expect no error.
    const auto error = errorRaisedBy([&] { byte = forms::toByte(row.value); });
    if (row.expected) {
        EXPECT_EQ(error, std::nullopt);
        // Widened to int because a failed check would otherwise print the byte as a character.
        EXPECT_EQ(int(byte), *row.expected);
    } else {
        EXPECT_EQ(error, Kind::Overflow);
    }
}

// The limits apply to the rounded value. 255.49 rounds to 255 and fits, while 255.5 lies halfway
// between 255 and 256 and goes to the even 256, which does not. At the bottom -0.5 goes to the
// even 0, but -0.51 goes to -1.
INSTANTIATE_TEST_SUITE_P(Values, ToByte, testing::Values(
    ByteRow{"NearestNotTruncated", 3.7, 4},
    ByteRow{"HalfDownToEven", 2.5, 2},
    ByteRow{"HalfUpToEven", 3.5, 4},
    ByteRow{"HalfAboveFourToEven", 4.5, 4},
    ByteRow{"MinusHalfGivesZero", -0.5, 0},
    ByteRow{"Top", 255.0, 255},
    ByteRow{"JustBelowTopHalf", 255.49, 255},
    ByteRow{"TopHalfOverflows", 255.5, std::nullopt},
    ByteRow{"AboveTopOverflows", 256.0, std::nullopt},
    ByteRow{"MinusOneOverflows", -1.0, std::nullopt},
    ByteRow{"RoundingToMinusOneOverflows", -0.51, std::nullopt},
    ByteRow{"HugeOverflows", 1e300, std::nullopt},
    ByteRow{"InfinityOverflows", infinity, std::nullopt},
    ByteRow{"NanOverflows", nan, std::nullopt}
), RowName());

struct IntegerRow : NamedRow
{
    float value;
    std::optional<int> expected; // none: the overflow error
};

class ToInteger : public testing::TestWithParam<IntegerRow>
{
};

TEST_P(ToInteger, RoundsHalvesToEvenWithinSixteenBits)
{
    const IntegerRow &row = GetParam();
    std::int16_t integer = 0;
    const auto error = errorRaisedBy([&] { integer = forms::toInteger(row.value); });
    if (row.expected) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(int(integer), *row.expected);
    } else {
        EXPECT_EQ(error, Kind::Overflow);
    }
}

// A float holds these halves exactly, so they are true ties. 32767.5 goes to the even 32768, one
// too many for 16 bits, while -32768.5 goes to the even -32768, which is the lowest value that
// fits.
INSTANTIATE_TEST_SUITE_P(Values, ToInteger, testing::Values(
    IntegerRow{"NegativeHalfToEven", -2.5f, -2},
    IntegerRow{"NegativeNearestNotTruncated", -2.7f, -3},
    IntegerRow{"Top", 32767.0f, 32767},
    IntegerRow{"HalfBelowTopToEven", 32766.5f, 32766},
    IntegerRow{"TopHalfOverflows", 32767.5f, std::nullopt},
    IntegerRow{"BottomHalfToEven", -32768.5f, -32768},
    IntegerRow{"BelowBottomOverflows", -32769.0f, std::nullopt},
    IntegerRow{"InfinityOverflows", std::numeric_limits<float>::infinity(), std::nullopt},
    IntegerRow{"NanOverflows", std::numeric_limits<float>::quiet_NaN(), std::nullopt}
), RowName());

struct StepRow : NamedRow
{
    std::int16_t value;
    std::optional<int> expected; // none: the overflow error
};

class Incremented : public testing::TestWithParam<StepRow>
{
};

TEST_P(Incremented, StepsUpToTheTopOnly)
{
    const StepRow &row = GetParam();
    std::int16_t next = 0;
    const auto error = errorRaisedBy([&] { next = forms::incremented(row.value); });
    if (row.expected) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(int(next), *row.expected);
    } else {
        EXPECT_EQ(error, Kind::Overflow);
    }
}

// 32767 is the one 16-bit value without a successor; it must raise the error and not wrap round to
// -32768.
INSTANTIATE_TEST_SUITE_P(Values, Incremented, testing::Values(
    StepRow{"MinusOneToZero", -1, 0},
    StepRow{"FromTheBottom", -32768, -32767},
    StepRow{"UpToTheTop", 32766, 32767},
    StepRow{"PastTheTopOverflows", 32767, std::nullopt}
), RowName());

TEST(ByteText, DigitsOfTheUnsignedValue)
{
    EXPECT_EQ(forms::byteText(5), QStringLiteral("5"));
    EXPECT_EQ(forms::byteText(0), QStringLiteral("0"));
    // Fails if the byte is taken as signed, which would give "-1".
    EXPECT_EQ(forms::byteText(255), QStringLiteral("255"));
}

TEST(IntegerText, SignedDigits)
{
    // The lowest value has no positive counterpart in 16 bits, so writing a minus sign and then
    // the negated 16-bit value would not work here.
    EXPECT_EQ(forms::integerText(-32768), QStringLiteral("-32768"));
    EXPECT_EQ(forms::integerText(7), QStringLiteral("7"));
}

struct SingleRow : NamedRow
{
    float value;
    const char *expected;
};

class SingleText : public testing::TestWithParam<SingleRow>
{
};

TEST_P(SingleText, ShortestDigitsWithAPoint)
{
    const SingleRow &row = GetParam();
    EXPECT_EQ(forms::singleText(row.value), QString::fromLatin1(row.expected));
}

// 2.68f widened to a double is about 2.68000007, so digits taken from the double would show a tail
// that the single does not need.
INSTANTIATE_TEST_SUITE_P(Values, SingleText, testing::Values(
    SingleRow{"SingleDigitsNotItsDoubleWidening", 2.68f, "2.68"},
    SingleRow{"WholeNumberWithoutPoint", 3.0f, "3"},
    SingleRow{"Negative", -2.5f, "-2.5"},
    SingleRow{"SmallWithoutExponent", 1.5e-5f, "0.000015"},
    SingleRow{"LargeWithoutExponent", 1e10f, "10000000000"}
), RowName());

// The radii the search steps through, and the extremes of the single range.
std::vector<float> radiiToShow()
{
    std::vector<float> radii;
    // The subtraction is done in single precision, so rounding errors add up and the radii drift
    // away from round hundredths. Such values need more digits to be told from their neighbours.
    for (float radius = 5.0f; radius > -5.0f; radius -= 0.01f)
        radii.push_back(radius);
    // The largest finite values of both signs, the smallest normal one and the smallest denormal
    // one test the ends of the range.
    radii.insert(radii.end(), {FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 16777217.0f * 2, 32766.5f});
    return radii;
}

TEST(SingleText, ReadsBackAsTheSameSingle)
{
    for (float radius : radiiToShow()) {
        const QString text = forms::singleText(radius);
        // The text is read as a double and then narrowed to a single. Both roundings together must
        // land on the very value that was written.
        EXPECT_EQ(float(forms::numberFromText(text)), radius) << text.toStdString();
    }
}

} // namespace
