#pragma once
// The floating-point status that handlers test after their own arithmetic.
// Only invalid operation, division by zero and overflow count as faults.

#include "runtimeerror.h"

#if defined(__SSE2_MATH__)
#include <xmmintrin.h>
#else
#include <cfenv>
#endif

namespace forms::floatstatus {

#if defined(__SSE2_MATH__)
// All float and double arithmetic runs on SSE here, so its flags are the whole
// story; reading them inline keeps a test to a couple of cycles per point.
inline constexpr unsigned faultFlags = _MM_EXCEPT_INVALID | _MM_EXCEPT_DIV_ZERO | _MM_EXCEPT_OVERFLOW;
inline bool faulted() { return (_mm_getcsr() & faultFlags) != 0; }
inline void clear()
{
    const unsigned csr = _mm_getcsr();
    if (csr & faultFlags)
        _mm_setcsr(csr & ~faultFlags);
}

// Runs work that must leave the fault flags as it found them.
template <typename Work>
inline void preserving(Work work)
{
    const unsigned before = _mm_getcsr() & faultFlags;
    work();
    const unsigned after = _mm_getcsr();
    if ((after & faultFlags) != before)
        _mm_setcsr((after & ~faultFlags) | before);
}
#else
inline constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
inline bool faulted() { return std::fetestexcept(faultFlags) != 0; }
inline void clear()
{
    if (faulted())
        std::feclearexcept(faultFlags);
}

template <typename Work>
inline void preserving(Work work)
{
    std::fexcept_t before;
    std::fegetexceptflag(&before, faultFlags);
    work();
    std::fesetexceptflag(&before, faultFlags);
}
#endif

inline void test()
{
    if (faulted())
        raiseFloatingPointError();
}

// Tests the status after the value has really been computed: without the
// barrier the compiler may move the arithmetic past the test.
template <typename T>
inline T checked(T value)
{
#if defined(__SSE2_MATH__)
    asm volatile("" : "+x"(value));
#else
    asm volatile("" : "+m"(value));
#endif
    test();
    return value;
}

} // namespace forms::floatstatus
