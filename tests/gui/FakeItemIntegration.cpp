#include "FakeItemIntegration.h"

#include "Models/QBInventoryItem.h"

#include <QCoroSignal>
#include <QTimer>

FakeItemIntegration::FakeItemIntegration(bool holdCalls)
    : m_holdCalls(holdCalls)
{
}

InventoryItemPush::Integration FakeItemIntegration::integration()
{
    return {
        [this](QBInventoryItem* item, QString provider) -> QCoro::Task<SyncResult> {
            co_await held(item, provider);
            co_return SyncResult::failure(provider, QStringLiteral("offline"));
        },
        [this](QBInventoryItem* item) { return held(item, QStringLiteral("propagate")); },
    };
}

int FakeItemIntegration::waiting() const
{
    return int(m_gates.size() - m_released);
}

void FakeItemIntegration::releaseNext()
{
    if (m_released < m_gates.size())
        QTimer::singleShot(0, m_gates[m_released++].get(), &FakeCallGate::opened);
}

QCoro::Task<> FakeItemIntegration::held(QBInventoryItem* item, QString call)
{
    calls.append(call);
    names.append(item->name());
    FakeCallGate* gate = m_gates.emplace_back(std::make_unique<FakeCallGate>()).get();
    if (!m_holdCalls)
        releaseNext();
    co_await qCoro(gate, &FakeCallGate::opened);
}
