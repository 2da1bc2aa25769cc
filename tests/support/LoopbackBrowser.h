#pragma once

#include "Platform/DocumentOpener.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

// Plays the user's browser for the direct OAuth flows: remembers every
// address it was asked to open and, when `consent` gives one, follows the
// provider's redirect to the loopback listener named by the page's
// "redirect_uri", as a browser does after the user agrees, once every
// earlier visit that sent something has its answer. Everything it sends
// goes out from the event loop, never inside open().
class LoopbackBrowser : public DocumentOpener {
public:
    // One connection to the listener: the bytes sent and those it answered
    // until it closed.
    struct Visit {
        QByteArray sent;
        QByteArray answer;
        bool closed = false;
    };

    // Given the consent page opened, the query of the redirect the provider
    // sends the browser back with ("code=…&state=…"); none leaves the user
    // on the page.
    std::function<std::optional<QString>(const QUrl& consentPage)> consent;
    QList<QUrl> opened;

    LoopbackBrowser();
    ~LoopbackBrowser() override;

    bool open(const QUrl& page) override;

    // Connects to 127.0.0.1:`port` and sends `bytes` (nothing when empty);
    // the visit fills in as the listener answers.
    std::shared_ptr<Visit> send(quint16 port, const QByteArray& bytes);
    // The visits so far, in order.
    const QList<std::shared_ptr<Visit>>& visits() const { return m_visits; }

    // The page's query item, decoded; empty when absent.
    static QString queryItem(const QUrl& page, const QString& name);
    // "GET /?<query> HTTP/1.1" with a browser's Host and Accept fields.
    static QByteArray redirectRequest(quint16 port, const QString& query);

private:
    void followOnceEarlierVisitsEnd(quint16 port, const QByteArray& request);

    QList<std::shared_ptr<Visit>> m_visits;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    // Parent of the pending redirects' timers, which end with the browser.
    std::unique_ptr<QObject> m_owner = std::make_unique<QObject>();
};
