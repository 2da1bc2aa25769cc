// The frames every document shares and local printing.
#include "Services/Printing/PrintService.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/Clock.h"
#include "Platform/DocumentOpener.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"
#include "Platform/PrivateTempFolder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

namespace {

using OptionalText::hasText;

const char* const kStylesheetRules[] = {
    "body { font-family: -apple-system, 'Helvetica Neue', sans-serif; font-size: 11px; color: #333; margin: 0; "
    "padding: 20px; }",
    "h1 { font-size: 18px; margin-bottom: 4px; }",
    "h2 { font-size: 14px; color: #666; margin-top: 16px; margin-bottom: 8px; }",
    ".subtitle { color: #888; font-size: 11px; margin-bottom: 16px; }",
    "table { width: 100%; border-collapse: collapse; margin-top: 8px; }",
    "th { background: #f5f5f5; text-align: left; padding: 6px 8px; border-bottom: 2px solid #ddd; font-size: 10px; "
    "text-transform: uppercase; letter-spacing: 0.5px; color: #666; }",
    "td { padding: 5px 8px; border-bottom: 1px solid #eee; vertical-align: top; }",
    "tr:nth-child(even) { background: #fafafa; }",
    ".mono { font-family: 'SF Mono', 'Menlo', monospace; }",
    ".badge { display: inline-block; padding: 2px 8px; border-radius: 10px; font-size: 9px; font-weight: 600; }",
    ".text-right { text-align: right; }",
    ".text-center { text-align: center; }",
    ".section { margin-bottom: 16px; }",
    ".divider { border-top: 1px solid #ddd; margin: 12px 0; }",
    ".field-label { color: #888; font-size: 9px; text-transform: uppercase; letter-spacing: 0.5px; }",
    ".field-value { font-size: 12px; }",
    ".grid { display: flex; flex-wrap: wrap; gap: 12px; }",
    ".grid-item { flex: 1; min-width: 150px; }",
    ".branding { display: flex; align-items: center; gap: 12px; margin-bottom: 16px; padding-bottom: 12px; "
    "border-bottom: 2px solid #F59E0B; }",
    ".branding-logo { height: 48px; width: auto; }",
    ".branding-name { font-size: 20px; font-weight: bold; color: #222; }",
    ".branding-details { font-size: 10px; color: #666; line-height: 1.5; }",
    "@media print { body { padding: 0; } }",
};

bool putOnClipboard(const QString& html)
{
    // Only an application with a display has a clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    auto* data = new QMimeData;
    data->setHtml(html);
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

// The document as "<path>", or why it could not be written there.
Result<void> writeDocument(const QString& path, const QString& html)
{
    QSaveFile file(path);
    const QByteArray bytes = html.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Error{file.errorString()};
    return {};
}

}

QString PrintService::esc(const std::optional<QString>& value)
{
    if (!hasText(value))
        return QStringLiteral("—");
    QString text = *value;
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    text.replace(u'\'', QStringLiteral("&#39;"));
    return text;
}

QString PrintService::stylesheet()
{
    QStringList lines;
    for (const char* rule : kStylesheetRules)
        lines.append(QStringLiteral("    ") + QString::fromUtf8(rule));
    return lines.join(u'\n');
}

QString PrintService::generationTime()
{
    return LocaleFormatter::shared().longDateShortTime(Clock::now());
}

QString PrintService::htmlDocument(const QString& title, const QString& content)
{
    return htmlDocumentHead(title) + content + htmlDocumentFoot();
}

QString PrintService::htmlDocumentHead(const QString& title)
{
    const QString escapedTitle = esc(title);
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") + escapedTitle
        + QStringLiteral("</title>\n<style>") + stylesheet() + QStringLiteral("</style>\n</head>\n<body>\n<h1>")
        + escapedTitle + QStringLiteral("</h1>\n<div class=\"subtitle\">Generated ") + generationTime()
        + QStringLiteral("</div>\n");
}

QString PrintService::htmlDocumentFoot()
{
    return QStringLiteral("\n</body>\n</html>");
}

QString PrintService::brandedHTMLDocument(const QString& title, const QString& content,
                                          const QBBusinessSettings* business)
{
    const QString escapedTitle = esc(title);
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") + escapedTitle
        + QStringLiteral("</title>\n<style>\n    @page { size: letter; margin: 0.5in; }\n    ") + stylesheet()
        + QStringLiteral("\n</style>\n</head>\n<body>\n") + (business ? brandingBlock(*business) : QString())
        + QStringLiteral("\n<h1>") + escapedTitle + QStringLiteral("</h1>\n<div class=\"subtitle\">Generated ")
        + generationTime() + QStringLiteral("</div>\n") + content + QStringLiteral("\n</body>\n</html>");
}

QString PrintService::brandingBlock(const QBBusinessSettings& business)
{
    QString logo;
    if (const std::optional<QByteArray> data = business.logoData())
        logo = QStringLiteral("<img class='branding-logo' src='data:image/png;base64,")
            + QString::fromLatin1(data->toBase64()) + QStringLiteral("' />");

    QStringList details;
    if (hasText(business.address()))
        details.append(esc(business.address()));
    QStringList contact;
    if (hasText(business.phone()))
        contact.append(esc(business.phone()));
    if (hasText(business.email()))
        contact.append(esc(business.email()));
    if (!contact.isEmpty())
        details.append(contact.join(QStringLiteral(" | ")));
    if (hasText(business.website()))
        details.append(esc(business.website()));

    return QStringLiteral("<div class=\"branding\">\n    ") + logo
        + QStringLiteral("\n    <div>\n        <div class=\"branding-name\">") + esc(business.businessName())
        + QStringLiteral("</div>\n        <div class=\"branding-details\">") + details.join(QStringLiteral("<br>"))
        + QStringLiteral("</div>\n    </div>\n</div>");
}

QString PrintService::documentFileName(const QString& title, const QString& extension)
{
    QString name = title;
    name.replace(u' ', u'_');
    name.replace(u'/', u'-');
    return name + extension;
}

PrintService::PrintOutcome PrintService::printHTML(const QString& html, const QString& title)
{
    return printHTMLLocally(html, title);
}

PrintService::PrintOutcome PrintService::printHTMLLocally(const QString& html, const QString& title)
{
    const Result<QString> path = documentPath(title);
    if (!path)
        return copyInstead(html, path.error().message);
    const Result<void> written = writeDocument(path.value(), html);
    return written ? openWritten(path.value()) : copyInstead(html, written.error().message);
}

Result<QString> PrintService::documentPath(const QString& title)
{
    const std::optional<QString> folder = PrivateTempFolder::path();
    if (!folder)
        return Error{QCoreApplication::translate("PrintService", "the temporary folder cannot be used")};
    return QString(*folder + u'/' + documentFileName(title, QStringLiteral(".html")));
}

PrintService::PrintOutcome PrintService::openWritten(const QString& path)
{
    PrintOutcome outcome;
    outcome.path = path;
    outcome.kind = DocumentOpener::shared().open(QUrl::fromLocalFile(path)) ? PrintOutcome::Kind::Opened
                                                                           : PrintOutcome::Kind::SavedNotOpened;
    return outcome;
}

PrintService::PrintOutcome PrintService::copyInstead(const QString& html, const QString& reason)
{
    PrintOutcome outcome;
    outcome.reason = reason;
    outcome.kind = putOnClipboard(html) ? PrintOutcome::Kind::CopiedToClipboard : PrintOutcome::Kind::Lost;
    return outcome;
}
