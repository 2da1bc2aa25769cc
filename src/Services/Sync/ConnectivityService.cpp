#include "Services/Sync/ConnectivityService.h"

#include <QLoggingCategory>
#include <QNetworkInformation>

Q_LOGGING_CATEGORY(lcConnectivity, "com.marrowindgear.quenbridge.ConnectivityService")

ConnectivityService& ConnectivityService::shared()
{
    static ConnectivityService instance;
    return instance;
}

void ConnectivityService::appendReconnectHook(std::function<void()> hook)
{
    m_onReconnect.push_back(std::move(hook));
}

void ConnectivityService::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        qCInfo(lcConnectivity) << "No reachability backend; treating the network as usable";
        return;
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    const auto report = [this](QNetworkInformation::Reachability reachability) {
        // Unknown reachability tells nothing; only a definite report moves the state.
        if (reachability != QNetworkInformation::Reachability::Unknown)
            applyPathUpdate(reachability == QNetworkInformation::Reachability::Online);
    };
    connect(information, &QNetworkInformation::reachabilityChanged, this, report, Qt::QueuedConnection);
    report(information->reachability());
}

void ConnectivityService::applyPathUpdate(bool satisfied)
{
    const bool wasConnected = m_isConnected;
    if (wasConnected == satisfied)
        return;
    m_isConnected = satisfied;
    qCInfo(lcConnectivity) << (satisfied ? "Network path usable" : "Network path lost");
    Q_EMIT isConnectedChanged(satisfied);
    if (!wasConnected && satisfied) {
        // A hook may append another; that one waits for the next reconnection.
        const size_t count = m_onReconnect.size();
        for (size_t i = 0; i < count; ++i)
            m_onReconnect[i]();
    }
}
