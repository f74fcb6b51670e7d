#pragma once
// Which instructions a vectorised computation may use: the fastest that the
// processor has, or only those of every x86-64, as processors without AVX2
// run it. Both give the same results to the bit; measurements and tests
// choose between them to compare.

namespace forms {

enum class Instructions { Fastest, Baseline };

// Whether code for AVX2 is to run.
inline bool usesAvx2(Instructions instructions)
{
#if defined(__x86_64__)
    return instructions == Instructions::Fastest && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace forms
