#include "Platform/HugePageHeap.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

constexpr std::string_view kHeapSetting = "glibc.malloc.hugetlb";

std::string kernelSetting()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}

namespace HugePageHeap {

std::optional<std::string> tunablesToStartWith(std::string_view currentTunables, std::string_view kernelSetting,
                                               std::string_view preloaded)
{
    if (kernelSetting.find("[madvise]") == std::string_view::npos)
        return std::nullopt;
    if (currentTunables.find(kHeapSetting) != std::string_view::npos || !preloaded.empty())
        return std::nullopt;
    std::string tunables(currentTunables);
    if (!tunables.empty())
        tunables += ':';
    tunables += kHeapSetting;
    tunables += "=1";
    return tunables;
}

void startAgainWithHugePagesIfUseful(char** argv)
{
#ifdef __GLIBC__
    const auto tunables =
        tunablesToStartWith(environmentValue("GLIBC_TUNABLES"), kernelSetting(), environmentValue("LD_PRELOAD"));
    if (!tunables || setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
#else
    (void)argv;
#endif
}

}
