#pragma once

#include <QtGlobal>

#include <functional>
#include <utility>

// Counts the records a restore has made and tells its caller every few
// hundred, then once at the end with the total.
class RestoreProgress {
public:
    using Report = std::function<void(qint64 done, qint64 total)>;

    RestoreProgress(Report report, qint64 total)
        : m_report(std::move(report))
        , m_total(total)
    {
    }

    void advance()
    {
        ++m_done;
        if (m_report && m_done % kStep == 0 && m_done < m_total)
            m_report(m_done, m_total);
    }
    void finish() const
    {
        if (m_report)
            m_report(m_total, m_total);
    }

private:
    static constexpr qint64 kStep = 500;

    Report m_report;
    qint64 m_total;
    qint64 m_done = 0;
};
