#pragma once

#include <cstddef>

// Memory use around one piece of work: the heap in use (what the allocator
// has handed out and not taken back) and the peak resident size, whose high
// mark is reset when the probe starts.
class HeapProbe {
public:
    HeapProbe();

    double heapGrowthMB() const;
    double peakGrowthMB() const;
    // The whole process's peak resident size since the probe started.
    static double peakResidentMB();

    static size_t heapInUse();

private:
    size_t m_heapAtStart;
    size_t m_residentAtStart;
};
