#include "FakeItemIntegration.h"

#include "Models/QBInventoryItem.h"

#include <QCoroSignal>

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
        m_gates[m_released++]->start(0);
}

QCoro::Task<> FakeItemIntegration::held(QBInventoryItem* item, QString call)
{
    calls.append(call);
    names.append(item->name());
    auto gate = std::make_unique<QTimer>();
    gate->setSingleShot(true);
    QTimer* timer = gate.get();
    m_gates.push_back(std::move(gate));
    if (!m_holdCalls)
        releaseNext();
    co_await qCoro(timer, &QTimer::timeout);
}
