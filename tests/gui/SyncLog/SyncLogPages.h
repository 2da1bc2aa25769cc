#pragma once

#include "SyncBackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The backend's sync log for the sync log screen's tests: pages scripted
// per query, each entry numbered so a test can tell which page it came from.
class SyncLogPages : public SyncBackend {
public:
    // "00000000-0000-4000-8000-000000000007" for 7.
    static QString entryId(int number)
    {
        return QStringLiteral("00000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0'));
    }

    static QJsonObject entry(int number, const QString& integration = QStringLiteral("cloud"))
    {
        return QJsonObject{{QStringLiteral("id"), entryId(number)},
                           {QStringLiteral("device_id"), QStringLiteral("device-%1").arg(number)},
                           {QStringLiteral("device_type"), QStringLiteral("macOS")},
                           {QStringLiteral("device_name"), QStringLiteral("Bench Mac %1").arg(number)},
                           {QStringLiteral("integration"), integration},
                           {QStringLiteral("direction"), QStringLiteral("push")},
                           {QStringLiteral("success"), true},
                           {QStringLiteral("items_pushed"), number},
                           {QStringLiteral("items_pulled"), 0},
                           {QStringLiteral("created_at"), QStringLiteral("2026-12-01T09:30:00Z")}};
    }

    // A page of the entries numbered `first` to `last` of `total`.
    static QByteArray pageJson(int first, int last, qint64 total, const QString& integration = QStringLiteral("cloud"))
    {
        QJsonArray logs;
        for (int number = first; number <= last; ++number)
            logs.append(entry(number, integration));
        const QJsonObject page{{QStringLiteral("logs"), logs},
                               {QStringLiteral("total_count"), total},
                               {QStringLiteral("page"), 1},
                               {QStringLiteral("per_page"), 50}};
        return QJsonDocument(page).toJson(QJsonDocument::Compact);
    }

    // Answers the read whose query is exactly `query` ("page=2&per_page=50").
    void answerPage(const QString& query, Answer answer)
    {
        this->answer(QStringLiteral("GET"), QString::fromLatin1(APISyncService::kSyncLogPath) + u'?' + query,
                     std::move(answer));
    }

    // Scripts the three pages of a log of 120 entries, unfiltered.
    void scriptLogOf120()
    {
        answerPage(QStringLiteral("page=1&per_page=50"), {200, pageJson(1, 50, 120)});
        answerPage(QStringLiteral("page=2&per_page=50"), {200, pageJson(51, 100, 120)});
        answerPage(QStringLiteral("page=3&per_page=50"), {200, pageJson(101, 120, 120)});
    }

    // The queries of the log reads so far, in order.
    QStringList logQueries() const
    {
        QStringList queries;
        for (const Request& request : requestsTo(QStringLiteral("GET"), APISyncService::kSyncLogPath))
            queries.append(request.query);
        return queries;
    }
};
