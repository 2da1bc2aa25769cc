#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// How every request of ours goes out through Qt's HTTP stack, and the one
// rule for a write that must not reach its server twice.
//
// Qt 6.4's HTTP/1 channel sends a request once more by itself when its
// connection closes before the answer came, whatever the method: a server
// that carried out a POST and then lost the connection gets it a second
// time, unseen by any caller. A fresh connection or "Connection: close"
// does not stop it. What does is a body Qt cannot rewind, read straight
// from its device (no buffering, its length announced): Qt then gives up
// with ContentReSendError instead of sending again, and the caller learns
// that the reply was lost.
namespace HttpSend {

// Whether the stack may send the request again by itself.
enum class Repeat {
    // Never for POST and PATCH, Safe for every other method.
    ByMethod,
    // Reads, absolute writes, and writes carrying an idempotency key: the
    // server does once what it is asked twice.
    Safe,
    // Sent once at most; a connection lost after sending is a lost reply.
    Never,
};

// Safe or Never, as `repeat` says for `verb`.
Repeat resolved(Repeat repeat, QByteArrayView verb);

// Starts the request with `verb` and `body`; the reply belongs to the
// caller, and with it the device the body is read from.
QNetworkReply* start(QNetworkAccessManager& network, QNetworkRequest request, const QByteArray& verb,
                     const QByteArray& body, Repeat repeat);

// A finished reply of a request sent once whose connection closed before
// any answer came: the server may have carried the request out. A redirect
// the stack could not follow with such a body has its status and is none.
bool replyLost(const QNetworkReply& reply);

}
