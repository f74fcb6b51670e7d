/*
 * Checks which floating-point exceptions count as a fault and that clearing forgets them. An
 * exception flag stays set until something clears it, so the parameterised test clears the status
 * before each computation, and again afterwards to keep one row's fault from the next.
 */
#include "floatstatus.h"

#include "formstest.h"

#include <cmath>

namespace {

using Kind = forms::RuntimeError::Kind;

// Volatile, so that nothing is computed before the test runs.
volatile double largest = 1.7976931348623157e308;
// The smallest normal double: its square underflows to zero, and dividing it by 1024 gives a
// denormal.
volatile double smallest = 2.2250738585072014e-308;
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double minusOne = -1.0;
volatile double infinite = HUGE_VAL;

struct StatusRow : NamedRow
{
    double (*compute)();
    bool faults;
};

class CheckedValue : public testing::TestWithParam<StatusRow>
{
};

TEST_P(CheckedValue, RaisesForInvalidDivisionByZeroAndOverflowOnly)
{
    const StatusRow &row = GetParam();
    forms::floatstatus::clear();
    // The argument is computed before checked is entered, so the flags are already set when it
    // looks at them.
    const auto error = errorRaisedBy([&] { forms::floatstatus::checked(row.compute()); });
    EXPECT_EQ(error, row.faults ? std::optional(Kind::FloatingPoint) : std::nullopt);
    forms::floatstatus::clear();
}

INSTANTIATE_TEST_SUITE_P(Operations, CheckedValue, testing::Values(
    StatusRow{"OverflowFaults", [] { return largest * 2; }, true},
    StatusRow{"SingleStoreOverflowFaults", [] { return double(float(largest)); }, true},
    StatusRow{"DivisionByZeroFaults", [] { return one / zero; }, true},
    StatusRow{"ZeroByZeroFaults", [] { return zero / zero; }, true},
    StatusRow{"InfinityMinusInfinityFaults", [] { return infinite - infinite; }, true},
    StatusRow{"RootOfNegativeFaults", [] { return std::sqrt(double(minusOne)); }, true},
    StatusRow{"InexactIsNoFault", [] { return one / 3; }, false},
    StatusRow{"UnderflowIsNoFault", [] { return smallest * smallest; }, false},
    StatusRow{"DenormalOperandIsNoFault", [] { return (smallest / 1024) * 3; }, false}
), RowName());

TEST(FloatStatus, ClearForgetsAnEarlierFault)
{
    volatile double quotient = one / zero;
    (void)quotient;
    // Makes sure that there is a fault to forget; otherwise the check after clear would prove
    // nothing.
    ASSERT_TRUE(forms::floatstatus::faulted());
    forms::floatstatus::clear();
    EXPECT_EQ(errorRaisedBy(forms::floatstatus::test), std::nullopt);
}

} // namespace
