#pragma once

#include "Services/Sync/APISyncService.h"

#include "FakeHttpPeer.h"

#include <QJsonDocument>
#include <QJsonObject>

// The maker's backend for tests: a loopback peer that is the cloud-sync
// address while it lives and takes error reports.
class FakeBackend : public FakeHttpPeer {
public:
    FakeBackend()
    {
        answer(QStringLiteral("POST"), QStringLiteral("/api/v1/errors"), {201, "{}", {}});
        APISyncService::serverURLSetting().setValue(baseUrl());
    }
    ~FakeBackend() override { APISyncService::serverURLSetting().remove(); }

    // The bodies of the error reports received so far.
    QList<QJsonObject> errorReports() const
    {
        QList<QJsonObject> reports;
        for (const Request& request : requests()) {
            if (request.method == u"POST" && request.path.endsWith(u"/api/v1/errors"))
                reports.append(QJsonDocument::fromJson(request.body).object());
        }
        return reports;
    }
};
