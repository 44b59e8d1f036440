// VZEROUPPER behind a run-time check, so the program still runs on processors without AVX.
#include "platform/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace vantrel {

namespace {

__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

// AVX usable: the processor has it and the system saves the vector state (the compiler's
// check reads both).
bool avxUsable() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void ClearVectorUpperState() {
    static const bool usable = avxUsable();
    if (usable)
        zeroUpper();
}

} // namespace vantrel

#else

namespace vantrel {

void ClearVectorUpperState() {}

} // namespace vantrel

#endif
