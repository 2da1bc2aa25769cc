#include "Services/Email/EmailService.h"

#include "Models/QBWorkOrder.h"
#include "Platform/DocumentOpener.h"

#include <QRegularExpression>

QString EmailService::plainTextOfHTML(const QString& html)
{
    // The style sheet is markup for the reader of the HTML message; its
    // rules would otherwise stand ahead of the text.
    static const QRegularExpression styleSheet(QStringLiteral("<style\\b[^>]*>.*?</style\\s*>"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    QString text = html;
    text.remove(styleSheet);
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    text.remove(tag);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&bull;"), QStringLiteral("\u2022"));
    return text;
}

QString EmailService::htmlOfPlainText(const QString& text)
{
    QString html = text.toHtmlEscaped();
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

std::optional<QUrl> EmailService::mailtoURL(const QString& to, const QString& subject, const QString& body)
{
    if (!isValidEmail(to))
        return std::nullopt;
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(to, "@") + "?subject="
                               + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

EmailResult EmailService::sendViaMailtoRoute(QBWorkOrder* workOrder, const QString& to, const QString& subject,
                                             const QString& body, EmailContentFormat format, ModelContext& context)
{
    const QString text = format == EmailContentFormat::Html ? plainTextOfHTML(body) : body;
    const std::optional<QUrl> url = mailtoURL(to, subject, text);
    if (!url)
        return EmailResult::failed(QStringLiteral("Could not build mailto URL"));
    if (!DocumentOpener::shared().open(*url))
        return EmailResult::failed(QStringLiteral("Could not open mail program"));
    markEmailSent(*workOrder, context);
    return EmailResult::sentViaMailto();
}
