/*
 * Records per-iteration times by function name as results print, then pairs names by suffix; the
 * runs must be reported before the ratios.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && run.iterations > 0)
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::printRatios() const
{
    const std::string store = "BM_Store";
    for (const auto& [name, time] : m_times) {
        if (name.rfind(store, 0) != 0)
            continue;
        const std::string twin = "BM_RawSqlite" + name.substr(store.size());
        const auto raw = m_times.find(twin);
        if (raw == m_times.end() || raw->second <= 0)
            continue;
        // Times are in each benchmark's own unit, so twins must share one: 6 ms against 2 ms
        // prints 3.00.
        std::printf("ratio %s / %s = %.2f\n", name.c_str(), twin.c_str(), time / raw->second);
    }
}
