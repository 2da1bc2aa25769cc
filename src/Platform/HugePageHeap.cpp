#include "Platform/HugePageHeap.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef __GLIBC__
#include <sys/auxv.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view kHeapSetting = "glibc.malloc.hugetlb";
// Carries the caller's GLIBC_TUNABLES across the new start: "unset", or
// "set:" and the value. Its presence also says the new start was made.
constexpr const char* kCallerTunables = "QUENBRIDGE_CALLER_GLIBC_TUNABLES";
constexpr std::string_view kUnset = "unset";
constexpr std::string_view kSet = "set:";

std::string fileText(const char* path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<std::string_view> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

bool isTraced()
{
    const std::string status = fileText("/proc/self/status");
    const std::string_view key = "TracerPid:";
    const size_t at = status.find(key);
    if (at == std::string::npos)
        return false;
    const size_t digit = status.find_first_not_of(" \t", at + key.size());
    return digit != std::string::npos && status[digit] != '0';
}

// Puts GLIBC_TUNABLES back as the caller had it; false when this is no new start.
bool giveBackCallerTunables()
{
    const std::optional<std::string_view> carried = environmentValue(kCallerTunables);
    if (!carried)
        return false;
    if (carried->starts_with(kSet))
        setenv("GLIBC_TUNABLES", std::string(carried->substr(kSet.size())).c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
    unsetenv(kCallerTunables);
    return true;
}

}

namespace HugePageHeap {

std::optional<std::string> tunablesToStartWith(const Launch& launch)
{
    if (launch.kernelSetting.find("[madvise]") == std::string_view::npos)
        return std::nullopt;
    const std::string_view tunables = launch.tunables.value_or(std::string_view());
    if (tunables.find(kHeapSetting) != std::string_view::npos || !launch.preloaded.empty())
        return std::nullopt;
    if (!launch.startedAsItsOwnFile || launch.traced)
        return std::nullopt;
    std::string started(tunables);
    if (!started.empty())
        started += ':';
    started += kHeapSetting;
    started += "=1";
    return started;
}

bool startAgainWithHugePagesIfUseful(char** argv)
{
#ifdef __GLIBC__
    if (giveBackCallerTunables())
        return true;
    const std::string kernelSetting = fileText("/sys/kernel/mm/transparent_hugepage/enabled");
    Launch launch;
    launch.tunables = environmentValue("GLIBC_TUNABLES");
    launch.kernelSetting = kernelSetting;
    launch.preloaded = environmentValue("LD_PRELOAD").value_or(std::string_view());
    // Without an interpreter of its own the program is the loader itself.
    launch.startedAsItsOwnFile = getauxval(AT_BASE) != 0;
    launch.traced = isTraced();
    const std::optional<std::string> tunables = tunablesToStartWith(launch);
    if (!tunables)
        return false;
    const std::string carried = launch.tunables ? std::string(kSet) + std::string(*launch.tunables) : std::string(kUnset);
    if (setenv(kCallerTunables, carried.c_str(), 1) != 0)
        return false;
    if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) == 0)
        execv("/proc/self/exe", argv);
    giveBackCallerTunables();
#else
    (void)argv;
#endif
    return false;
}

}
