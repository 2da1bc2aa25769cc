#include "Services/Backup/ScopeRestoreProgress.h"

namespace {

constexpr qint64 kScopeRestoreProgressStep = 500;

}

ScopeRestoreProgress::ScopeRestoreProgress(Report report, qint64 total)
    : m_report(std::move(report))
    , m_total(total)
{
}

void ScopeRestoreProgress::advance()
{
    ++m_done;
    if (m_report && m_done % kScopeRestoreProgressStep == 0 && m_done < m_total)
        m_report(m_done, m_total);
}

void ScopeRestoreProgress::finish()
{
    if (m_report)
        m_report(m_total, m_total);
}
