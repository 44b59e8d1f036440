// Clearing the upper halves of the vector registers: after a 256-bit instruction leaves them in
// use, the processor reports them unused again (read with XGETBV's in-use form where the
// processor has it).
#include "platform/VectorState.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <cstdint>

namespace {

// Whether XGETBV with ECX = 1 (the state components in use) is available.
bool inUseReadable() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    if (__get_cpuid_max(0, nullptr) < 0xD)
        return false;
    __cpuid_count(0xD, 1, a, b, c, d);
    return (a & (1u << 2)) != 0;
}

// Bit 2 of the in-use state: the upper halves of the YMM registers.
bool upperHalvesInUse() {
    std::uint32_t lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & (1u << 2)) != 0;
}

void dirtyUpperHalves() {
    asm volatile("vpcmpeqd %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
}

} // namespace

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused) {
    if (!inUseReadable())
        GTEST_SKIP() << "this processor cannot report which vector state is in use";
    dirtyUpperHalves();
    ASSERT_TRUE(upperHalvesInUse());
    vantrel::ClearVectorUpperState();
    EXPECT_FALSE(upperHalvesInUse());
}

#else

TEST(VectorState, ClearingIsHarmlessElsewhere) {
    vantrel::ClearVectorUpperState();
    SUCCEED();
}

#endif
