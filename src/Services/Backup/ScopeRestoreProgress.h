#pragma once

#include <QtGlobal>

#include <functional>

// The progress of a scope restore: the records it makes, counted as each
// is inserted and reported every few hundred, and all of them once at the end.
class ScopeRestoreProgress {
public:
    using Report = std::function<void(qint64 done, qint64 total)>;

    ScopeRestoreProgress(Report report, qint64 total);

    void advance();
    void finish();

private:
    Report m_report;
    qint64 m_total = 0;
    qint64 m_done = 0;
};
