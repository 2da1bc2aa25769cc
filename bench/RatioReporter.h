#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints each run as usual, then the ratio of every BM_Store<Name> to its
// raw-SQLite twin BM_RawSqlite<Name>, so one run answers "how much slower
// than hand-written SQL is the store".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void printRatios() const;

private:
    std::map<std::string, double> m_times;
};
