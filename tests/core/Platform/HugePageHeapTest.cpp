#include "Platform/HugePageHeap.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kOnRequest = "always [madvise] never\n";

}

TEST(HugePageHeap, AsksForHugePagesOnlyWhenTheKernelGivesThemOnRequestAndNobodyElseChose)
{
    struct Case {
        std::string_view tunables;
        std::string_view kernel;
        std::string_view preloaded;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"", kOnRequest, "", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.tcache_count=0", kOnRequest, "", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        // Already started again, or the user's own choice, even a refusal.
        {"glibc.malloc.hugetlb=1", kOnRequest, "", std::nullopt},
        {"glibc.malloc.hugetlb=0", kOnRequest, "", std::nullopt},
        // The kernel gives them anyway, never, or the setting cannot be read.
        {"", "[always] madvise never\n", "", std::nullopt},
        {"", "always madvise [never]\n", "", std::nullopt},
        {"", "", "", std::nullopt},
        // Another allocator, a memory checker or a profiler.
        {"", kOnRequest, "/usr/lib/x86_64-linux-gnu/libjemalloc.so.2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tunables) + " | " + std::string(c.kernel) + " | " + std::string(c.preloaded));
        EXPECT_EQ(HugePageHeap::tunablesToStartWith(c.tunables, c.kernel, c.preloaded), c.expected);
    }
}
