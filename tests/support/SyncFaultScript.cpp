#include "SyncFaultScript.h"

SyncFaultScript::SyncFaultScript(unsigned seed, double share) : m_seed(seed), m_share(share), m_random(seed) {}

SyncFaultScript::Fault SyncFaultScript::draw()
{
    const std::lock_guard lock(m_mutex);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    Fault fault = Fault::None;
    if (chance(m_random) < m_share) {
        std::uniform_int_distribution<int> kind(int(Fault::CloseBeforeReply), int(Fault::ReplayedReply));
        fault = Fault(kind(m_random));
    }
    m_drawn.append(QStringLiteral("%1 %2").arg(m_drawn.size() + 1).arg(name(fault)));
    m_faults += fault == Fault::None ? 0 : 1;
    if (fault != Fault::CloseBeforeReply)
        m_forServer.push_back(fault);
    return fault;
}

SyncFaultScript::Fault SyncFaultScript::takeForServer()
{
    const std::lock_guard lock(m_mutex);
    if (m_forServer.empty())
        return Fault::None;
    const Fault fault = m_forServer.front();
    m_forServer.pop_front();
    return fault;
}

int SyncFaultScript::faultsDrawn() const
{
    const std::lock_guard lock(m_mutex);
    return m_faults;
}

QString SyncFaultScript::describe() const
{
    const std::lock_guard lock(m_mutex);
    return QStringLiteral("seed %1: %2").arg(m_seed).arg(m_drawn.join(QStringLiteral(", ")));
}

QString SyncFaultScript::name(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return QStringLiteral("none");
    case Fault::CloseBeforeReply:
        return QStringLiteral("close-before-reply");
    case Fault::CloseAfterApplying:
        return QStringLiteral("close-after-applying");
    case Fault::HoldPastTimeout:
        return QStringLiteral("hold-past-timeout");
    case Fault::RateLimited:
        return QStringLiteral("429");
    case Fault::ServerError:
        return QStringLiteral("500");
    case Fault::ResultTwice:
        return QStringLiteral("result-twice");
    case Fault::ReplayedReply:
        return QStringLiteral("replayed-reply");
    }
    return {};
}
