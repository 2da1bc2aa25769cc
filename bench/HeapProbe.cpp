#include "HeapProbe.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), 0 when unknown.
size_t statusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ':', 0) == 0)
            return std::stoul(line.substr(key.size() + 1)) * 1024;
    }
    return 0;
}

constexpr double kMB = 1024.0 * 1024.0;

}

HeapProbe::HeapProbe()
{
    // Hand freed memory back first, so earlier runs do not hide this one's growth.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    m_heapAtStart = heapInUse();
    m_residentAtStart = statusBytes("VmRSS");
}

size_t HeapProbe::heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double HeapProbe::heapGrowthMB() const
{
    return (double(heapInUse()) - double(m_heapAtStart)) / kMB;
}

double HeapProbe::peakGrowthMB() const
{
    return (double(statusBytes("VmHWM")) - double(m_residentAtStart)) / kMB;
}

double HeapProbe::peakResidentMB()
{
    return double(statusBytes("VmHWM")) / kMB;
}
