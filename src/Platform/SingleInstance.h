#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class QLocalServer;

// One running instance per user and data folder. A second launch hands its
// URLs, if any, to the running instance over a local socket that only this
// user can open, and then exits; the running instance announces each
// hand-over, so that it can come to the front, and each URL.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket for this user's data folder, in the user's runtime folder.
    static QString defaultServerName();

    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running instance; false when another
    // instance took the URLs (the caller then exits).
    bool becomePrimaryOrForward(const QList<QUrl>& urls);

Q_SIGNALS:
    // A later launch handed over, with or without URLs.
    void handOverReceived();
    void urlReceived(const QUrl& url);

private:
    bool forward(const QList<QUrl>& urls);
    void acceptConnection();

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};
