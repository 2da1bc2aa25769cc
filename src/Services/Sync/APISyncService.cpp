#include "Services/Sync/APISyncService.h"

#include "Platform/NotificationCenter.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/ErrorReportingService.h"
#include "Services/NetworkService.h"

#include <QCoroTimer>

APISyncService& APISyncService::shared()
{
    static APISyncService instance(NetworkService::shared(), SupabaseAuthService::shared(),
                                   ErrorReportingService::shared(), KeychainService::shared());
    return instance;
}

APISyncService::APISyncService(NetworkService& network, SupabaseAuthService& session, ErrorReportingService& reporter,
                               KeychainService& keychain, QObject* parent)
    : QObject(parent), m_network(network), m_session(session), m_reporter(reporter), m_keychain(keychain),
      m_sleeper([](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); })
{
}

APISyncService::~APISyncService() = default;

const QSet<QString>& APISyncService::blobFields()
{
    static const QSet<QString> fields{
        QStringLiteral("image_data"),           QStringLiteral("logo_data"),
        QStringLiteral("signature_data"),       QStringLiteral("elements_data"),
        QStringLiteral("checklist_items_data"), QStringLiteral("custom_fields_data"),
        QStringLiteral("default_tag_ids_data"), QStringLiteral("checklist_status_data"),
        QStringLiteral("custom_field_values_data"), QStringLiteral("tag_ids_data"),
    };
    return fields;
}

bool APISyncService::isBlobChange(const CloudSyncChange& change)
{
    for (auto field = change.data.keyBegin(); field != change.data.keyEnd(); ++field) {
        if (blobFields().contains(*field))
            return true;
    }
    return false;
}

QList<QList<CloudSyncChange>> APISyncService::chunkChanges(const QList<CloudSyncChange>& changes) const
{
    QList<CloudSyncChange> plain;
    QList<CloudSyncChange> withBlob;
    for (const CloudSyncChange& change : changes)
        (isBlobChange(change) ? withBlob : plain).append(change);
    QList<QList<CloudSyncChange>> chunks;
    const auto cut = [&chunks](const QList<CloudSyncChange>& group, int size) {
        for (qsizetype first = 0; first < group.size(); first += size)
            chunks.append(group.mid(first, size));
    };
    cut(plain, m_maxChangesPerRequest);
    cut(withBlob, m_maxBlobChangesPerRequest);
    return chunks;
}

void APISyncService::notifySyncConflicts(int count)
{
    NotificationCenter::shared().post(QLatin1String(kSyncConflictDetected), {{QStringLiteral("count"), count}});
}

QCoro::Task<std::optional<QString>> APISyncService::getAuthToken()
{
    // The session's one rule: an expired token is refreshed, not refused.
    NetworkResult<QString> token = co_await m_session.bearerToken();
    if (!token)
        co_return std::nullopt;
    co_return std::move(token).value();
}

QCoro::Task<NetworkResult<QString>> APISyncService::bearer()
{
    const std::optional<QString> token = co_await getAuthToken();
    if (!token)
        co_return NetworkError::unauthorized();
    co_return *token;
}
