#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What the loopback listener makes of the bytes a browser sent it: the
// provider's redirect with its query parameters, a request to answer 404,
// or one to close without an answer.
struct LoopbackRequest {
    enum class Verdict { Redirect, NotFound, Drop };

    Verdict verdict = Verdict::NotFound;
    // The redirect's query items that carry "=", percent-decoded ("+" stays
    // "+"), a later item of a name replacing an earlier one.
    QMap<QString, QString> params;

    // A redirect is a request whose first line (lines end at CR LF only)
    // begins "GET " and whose target, an RFC 3986 reference, has a query
    // item named "code" or "error" (the provider's refusal, a declined
    // consent), with or without a value; the path is not looked at. Bytes
    // that are not UTF-8 read as nothing, which is 404; a first line of
    // fewer than two pieces is dropped.
    static LoopbackRequest parse(const QByteArray& bytes);
};
