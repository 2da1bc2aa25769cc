#include "Services/Email/EmailService.h"

#include "Models/QBWorkOrder.h"
#include "Platform/DocumentOpener.h"
#include "Platform/Graphemes.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The parts of a "mailto:" URL a long message may not push past: a desktop
// opener takes the URL as one argument, which Linux caps at 131,072 bytes,
// and mail programs pass it on again. The rest of the text is cut off.
constexpr qsizetype kMailtoSubjectBytes = 4'096;
constexpr qsizetype kMailtoURLBytes = 65'536;
const QString kShortenedMark = QStringLiteral("\n…(shortened)");

QByteArray mailtoEncoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

// The text as it goes into the URL, cut at a character's edge and marked
// when its encoding would take more than `maxBytes`.
QByteArray mailtoPart(const QString& text, qsizetype maxBytes)
{
    QByteArray whole = mailtoEncoded(text);
    if (whole.size() <= maxBytes)
        return whole;
    int fits = 0;
    int tooMany = Graphemes::count(text);
    while (tooMany - fits > 1) {
        const int tried = fits + (tooMany - fits) / 2;
        if (mailtoEncoded(Graphemes::leading(text, tried) + kShortenedMark).size() <= maxBytes)
            fits = tried;
        else
            tooMany = tried;
    }
    return mailtoEncoded(Graphemes::leading(text, fits) + kShortenedMark);
}

// Lines trimmed, one blank line at most between paragraphs and none around
// the text: what is left of a document's layout once its tags are gone.
QString tidiedLines(const QString& text)
{
    QStringList lines;
    bool blankPending = false;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            blankPending = !lines.isEmpty();
            continue;
        }
        if (blankPending)
            lines.append(QString());
        blankPending = false;
        lines.append(trimmed.toString());
    }
    return lines.join(u'\n');
}

}

QString EmailService::plainTextOfHTML(const QString& html)
{
    // The style sheet is markup for the reader of the HTML message; its
    // rules would otherwise stand ahead of the text.
    static const QRegularExpression styleSheet(QStringLiteral("<style\\b[^>]*>.*?</style\\s*>"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::DotMatchesEverythingOption);
    // A list item, a table row, a paragraph or a block ends its line; the
    // cells of a row stay apart.
    static const QRegularExpression lineEnd(QStringLiteral("</(li|tr|p|div|h[1-6])\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cellEnd(QStringLiteral("</td\\s*>\\s*(?=<td\\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    // In one pass, so that an escaped entity ("&amp;lt;", a typed "&lt;")
    // stays the text it showed.
    static const QRegularExpression entity(QStringLiteral("&(amp|lt|gt|quot|#39|bull);"));
    QString text = html;
    text.remove(styleSheet);
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    text.replace(lineEnd, QStringLiteral("\n"));
    text.replace(cellEnd, QStringLiteral(" "));
    text.remove(tag);

    static const QHash<QString, QString> decoded{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("#39"), QStringLiteral("'")},   {QStringLiteral("bull"), QStringLiteral("\u2022")},
    };
    QString plain;
    plain.reserve(text.size());
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        plain.append(QStringView(text).mid(copied, match.capturedStart() - copied));
        plain.append(decoded.value(match.captured(1)));
        copied = match.capturedEnd();
    }
    plain.append(QStringView(text).mid(copied));
    return tidiedLines(plain);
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
    const QByteArray head = "mailto:" + QUrl::toPercentEncoding(to, "@") + "?subject="
                            + mailtoPart(subject, kMailtoSubjectBytes) + "&body=";
    const QByteArray encoded = head + mailtoPart(body, kMailtoURLBytes - head.size());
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
        return EmailResult::mailProgramUnreachable(QStringLiteral("Could not build mailto URL"));
    if (!DocumentOpener::shared().open(*url))
        return EmailResult::mailProgramUnreachable(QStringLiteral("Could not open mail program"));
    markEmailSent(*workOrder, context);
    return EmailResult::sentViaMailto();
}
