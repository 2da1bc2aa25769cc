#include "Platform/HttpSend.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace {

// A body that can be read through once: sequential, and refusing reset(),
// so Qt's stack cannot go back to its start to send it again.
class OnceOnlyBody : public QIODevice {
public:
    explicit OnceOnlyBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

}

namespace HttpSend {

Repeat resolved(Repeat repeat, QByteArrayView verb)
{
    if (repeat != Repeat::ByMethod)
        return repeat;
    return verb == "POST" || verb == "PATCH" ? Repeat::Never : Repeat::Safe;
}

QNetworkReply* start(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                     const QByteArray& body, Repeat repeat)
{
    if (resolved(repeat, verb) == Repeat::Safe)
        return network.sendCustomRequest(request, verb, body);
    // Without its length Qt would read the whole device into a buffer of its
    // own first, which it can rewind.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* device = new OnceOnlyBody(body);
    QNetworkReply* reply = network.sendCustomRequest(request, verb, device);
    device->setParent(reply);
    return reply;
}

bool replyLost(const QNetworkReply& reply)
{
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    if (reply.error() == QNetworkReply::ContentReSendError)
        return true;
    // The stack gives up without trying again once its reconnections are spent.
    return reply.error() == QNetworkReply::RemoteHostClosedError
        && reply.request().attribute(QNetworkRequest::DoNotBufferUploadDataAttribute).toBool();
}

}
