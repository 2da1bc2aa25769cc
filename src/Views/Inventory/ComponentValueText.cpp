/*
 * Classifies component fields by name and their values by parsing them as addresses. isURL()
 * checks the prefix and then relies on linkTarget(), which normalizes the text, parses it and
 * keeps only what isWebAddress() accepts.
 */
#include "Views/Inventory/ComponentValueText.h"

#include "Platform/UserInput.h"

namespace {

const QString kWww = QStringLiteral("www.");

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.isRelative() && !url.host().isEmpty()
        && (url.scheme() == u"http" || url.scheme() == u"https");
}

}

namespace ComponentValueText {

bool isDateField(const QString& fieldName)
{
    return fieldName.contains(QStringLiteral("date"), Qt::CaseInsensitive);
}

bool isURL(const QString& value)
{
    const QString text = UserInput::trimmed(value);
    if (!text.startsWith(u"http://") && !text.startsWith(u"https://") && !text.startsWith(kWww))
        return false;
    return linkTarget(text).isValid();
}

QString normalizeURL(const QString& value)
{
    const QString text = UserInput::trimmed(value);
    return text.startsWith(kWww) ? QStringLiteral("https://") + text : text;
}

QUrl linkTarget(const QString& value)
{
    // Strict parsing refuses malformed text, which the default tolerant mode would try to repair.
    const QUrl url(normalizeURL(value), QUrl::StrictMode);
    return isWebAddress(url) ? url : QUrl();
}

QString displayHost(const QString& value)
{
    const QUrl url(normalizeURL(value));
    // Taken as written: percent-encoding kept.
    const QString host = url.isValid() ? url.host(QUrl::FullyEncoded) : QString();
    if (host.isEmpty())
        return value;
    return host.startsWith(kWww) ? host.mid(kWww.size()) : host;
}

}
