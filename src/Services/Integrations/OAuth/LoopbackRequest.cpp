/*
 * Sorts the raw bytes of one browser request into redirect, not found or drop, and collects a
 * redirect's query parameters.
 */
#include "Services/Integrations/OAuth/LoopbackRequest.h"

#include <QStringDecoder>
#include <QUrl>

namespace {

LoopbackRequest verdictOnly(LoopbackRequest::Verdict verdict)
{
    LoopbackRequest request;
    request.verdict = verdict;
    return request;
}

QString strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    // One invalid byte anywhere, headers included, empties the whole text.
    return decoder.hasError() ? QString() : text;
}

// QUrl::fromPercentEncoding leaves "+" alone, as the listener must.
QString decodedPart(QStringView part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

}

LoopbackRequest LoopbackRequest::parse(const QByteArray& bytes)
{
    const QStringList lines = strictUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty() || !lines.first().startsWith(u"GET "))
        return verdictOnly(Verdict::NotFound);
    // "GET /cb?code=1 HTTP/1.1" gives three pieces, the second being the target; "GET " alone
    // gives one and is dropped.
    const QStringList pieces = lines.first().split(u' ', Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return verdictOnly(Verdict::Drop);
    const QUrl target(pieces.at(1), QUrl::StrictMode);
    if (!target.isValid() || !target.hasQuery())
        return verdictOnly(Verdict::NotFound);

    LoopbackRequest redirect;
    bool answersConsent = false;
    // Kept encoded until the split, so an encoded separator stays in its value: "code=a%26b"
    // yields "a&b".
    const QString query = target.query(QUrl::FullyEncoded);
    for (QStringView item : QStringView(query).split(u'&')) {
        // Only the first "=" splits, so "state=a=b" yields "a=b".
        const qsizetype equals = item.indexOf(u'=');
        const QString name = decodedPart(equals < 0 ? item : item.first(equals));
        answersConsent = answersConsent || name == u"code" || name == u"error";
        if (equals >= 0)
            redirect.params.insert(name, decodedPart(item.sliced(equals + 1)));
    }
    if (!answersConsent)
        return verdictOnly(Verdict::NotFound);
    redirect.verdict = Verdict::Redirect;
    return redirect;
}
