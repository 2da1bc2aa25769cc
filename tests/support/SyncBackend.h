#pragma once

#include "Services/Sync/APISyncService.h"

#include "SignInBackend.h"

// The maker's backend with its sync endpoints, the hosted sign-in service,
// a sign-in session and a cloud sync service of their own: the cloud sync
// tests' whole outside world. Until a test scripts otherwise, a sync is
// answered with nothing to pull, the sync log with an empty page, and a log
// report is taken.
class SyncBackend : public SignInBackend {
public:
    SyncBackend()
    {
        answer(QStringLiteral("POST"), QString::fromLatin1(APISyncService::kSyncPath), {200, syncReply("[]")});
        answer(QStringLiteral("GET"), QString::fromLatin1(APISyncService::kSyncLogPath),
               {200, R"({"logs":[],"total_count":0,"page":1,"per_page":50})"});
        answer(QStringLiteral("POST"), QString::fromLatin1(APISyncService::kSyncLogPath), {201, "{}"});
    }
    ~SyncBackend() override { APISyncService::lastSyncedAtSetting().remove(); }

    // A sync reply with no results, the server changes given as a JSON array.
    static QByteArray syncReply(const QByteArray& serverChanges)
    {
        return R"({"server_time":"2025-03-01T14:05:09Z","results":[],"server_changes":)" + serverChanges + '}';
    }

    // The requests whose path ends in `path`, in the order received.
    QList<Request> requestsTo(const QString& method, const char* path) const
    {
        QList<Request> found;
        for (const Request& request : requests()) {
            if (request.method == method && request.path.endsWith(QLatin1String(path)))
                found.append(request);
        }
        return found;
    }

    APISyncService sync{network, session, reporter, keychain};
};
