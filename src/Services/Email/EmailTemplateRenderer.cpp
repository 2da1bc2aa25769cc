#include "Services/Email/EmailTemplateRenderer.h"

#include "Models/EmailMergeField.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

using EmailTemplateRenderer::MergeFields;
using OptionalText::hasText;

// Everything up to and including the header's opening heading tag; the
// header title follows it directly.
constexpr QStringView kEmailDocumentHead =
    u"<!DOCTYPE html>\n"
    u"<html>\n"
    u"<head>\n"
    u"<meta charset=\"utf-8\">\n"
    u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
    u"<style>\n"
    u"body {\n"
    u"    font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, sans-serif;\n"
    u"    line-height: 1.6;\n"
    u"    color: #333;\n"
    u"    max-width: 600px;\n"
    u"    margin: 0 auto;\n"
    u"    padding: 0;\n"
    u"    background-color: #f5f5f5;\n"
    u"}\n"
    u".header {\n"
    u"    background: linear-gradient(135deg, #1a1a1a 0%, #333 100%);\n"
    u"    color: #F59E0B;\n"
    u"    padding: 24px;\n"
    u"    text-align: center;\n"
    u"}\n"
    u".header h1 {\n"
    u"    margin: 0;\n"
    u"    font-size: 20px;\n"
    u"    font-weight: 600;\n"
    u"}\n"
    u".content {\n"
    u"    background: #ffffff;\n"
    u"    padding: 24px;\n"
    u"}\n"
    u".footer {\n"
    u"    background: #1a1a1a;\n"
    u"    color: #888;\n"
    u"    padding: 16px 24px;\n"
    u"    font-size: 12px;\n"
    u"    text-align: center;\n"
    u"}\n"
    u".footer a { color: #F59E0B; text-decoration: none; }\n"
    u"ul { margin: 8px 0; }\n"
    u"table { margin: 8px 0; }\n"
    u"</style>\n"
    u"</head>\n"
    u"<body>\n"
    u"<div class=\"header\">\n"
    u"    <h1>";

QString mergeKey(EmailMergeField field)
{
    return kEmailMergeFields.raw(field);
}

// The two values that are markup already in the html format.
bool isRenderedMarkupField(const QString& key)
{
    return key == mergeKey(EmailMergeField::WoChecklist) || key == mergeKey(EmailMergeField::WoCustomFields);
}

// The website as written, linked only over http or https: a text without a
// scheme is taken as https, and any other scheme ("javascript:", "data:")
// stays plain text, so nothing but a web page opens from a customer's mail.
QString emailWebsiteHTML(const QString& website)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QString shown = website.toHtmlEscaped();
    const QRegularExpressionMatch named = scheme.match(website);
    // "shop.example:8080" names a port, not a scheme.
    const bool hasScheme = named.hasMatch() && !named.captured(1).contains(u'.');
    const QString lowerScheme = hasScheme ? named.captured(1).toLower() : QString();
    if (hasScheme && lowerScheme != u"http" && lowerScheme != u"https")
        return shown;
    const QString target = hasScheme ? website : QStringLiteral("https://") + website;
    return u"<a href=\"" + target.toHtmlEscaped() + u"\">" + shown + u"</a>";
}

QString emailFooterHTML(const QBBusinessSettings* business)
{
    if (!business)
        return {};
    QStringList parts;
    if (const auto phone = business->phone(); hasText(phone))
        parts.append(phone->toHtmlEscaped());
    if (const auto email = business->email(); hasText(email)) {
        const QString address = email->toHtmlEscaped();
        parts.append(u"<a href=\"mailto:" + address + u"\">" + address + u"</a>");
    }
    if (const QString website = business->website().value_or(QString()).trimmed(); !website.isEmpty())
        parts.append(emailWebsiteHTML(website));
    return parts.join(u" &bull; ");
}

const QRegularExpression& mergePlaceholderPattern()
{
    // Anything between double braces that holds no brace, so that a map's key
    // of any form is found; only lower-case letters and underscores count as
    // a placeholder that names no field.
    static const QRegularExpression pattern(QStringLiteral(R"(\{\{([^{}]*)\}\})"));
    return pattern;
}

bool isMergePlaceholderKey(QStringView key)
{
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || c == u'_';
    });
}

QString substitutedOnce(const QString& text, const MergeFields& fields)
{
    QString result;
    result.reserve(text.size());
    qsizetype copiedUpTo = 0;
    auto matches = mergePlaceholderPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QStringView key = match.capturedView(1);
        const auto value = fields.constFind(key.toString());
        if (value == fields.cend() && !isMergePlaceholderKey(key))
            continue;
        result += QStringView(text).sliced(copiedUpTo, match.capturedStart() - copiedUpTo);
        if (value != fields.cend())
            result += *value;
        copiedUpTo = match.capturedEnd();
    }
    result += QStringView(text).sliced(copiedUpTo);
    return result;
}

MergeFields htmlEscapedMergeFields(const MergeFields& fields)
{
    MergeFields escaped;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        escaped.insert(it.key(), isRenderedMarkupField(it.key()) ? it.value() : it.value().toHtmlEscaped());
    return escaped;
}

}

namespace EmailTemplateRenderer {

RenderedEmail render(const QBEmailTemplate& emailTemplate, const QBWorkOrder& workOrder,
                     const QBBusinessSettings* business)
{
    const EmailContentFormat format = emailTemplate.contentFormat();
    const MergeFields fields = buildMergeFields(workOrder, business, format);
    const QString subject = applyMergeFields(emailTemplate.subjectTemplate(), fields);
    if (format == EmailContentFormat::Plain)
        return {subject, applyMergeFields(emailTemplate.bodyTemplate(), fields)};
    const QString body = applyMergeFields(emailTemplate.bodyTemplate(), htmlEscapedMergeFields(fields));
    return {subject, wrapInHTMLDocument(subject, body, business)};
}

MergeFields buildMergeFields(const QBWorkOrder& workOrder, const QBBusinessSettings* business,
                             EmailContentFormat format)
{
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    const bool html = format == EmailContentFormat::Html;
    const auto businessText = [business](std::optional<QString> (QBBusinessSettings::*field)() const) {
        return business ? (business->*field)().value_or(QString()) : QString();
    };
    const std::optional<QDateTime> due = workOrder.dueDate();
    const QList<ChecklistItem> checklist = workOrder.checklistStatus();
    const QMap<QString, QString> customFields = workOrder.customFieldValues();

    return {
        {mergeKey(EmailMergeField::BusinessName), business ? business->businessName() : QString()},
        {mergeKey(EmailMergeField::BusinessPhone), businessText(&QBBusinessSettings::phone)},
        {mergeKey(EmailMergeField::BusinessEmail), businessText(&QBBusinessSettings::email)},
        {mergeKey(EmailMergeField::BusinessWebsite), businessText(&QBBusinessSettings::website)},
        {mergeKey(EmailMergeField::CustomerName), workOrder.contactName().value_or(QString())},
        {mergeKey(EmailMergeField::CustomerEmail), workOrder.contactEmail().value_or(QString())},
        {mergeKey(EmailMergeField::CustomerPhone), workOrder.contactPhone().value_or(QString())},
        {mergeKey(EmailMergeField::CustomerCompany), workOrder.contactCompany().value_or(QString())},
        {mergeKey(EmailMergeField::WoTitle), workOrder.title()},
        {mergeKey(EmailMergeField::WoId), workOrder.displayId()},
        {mergeKey(EmailMergeField::WoStatus), WorkOrderStatuses::displayName(workOrder.status())},
        {mergeKey(EmailMergeField::WoQuantity), QString::number(workOrder.quantity())},
        {mergeKey(EmailMergeField::WoDescription), workOrder.workOrderDescription().value_or(QString())},
        {mergeKey(EmailMergeField::WoNotes), workOrder.notes().value_or(QString())},
        {mergeKey(EmailMergeField::WoDueDate), due ? formatter.abbreviatedDate(*due) : QString()},
        {mergeKey(EmailMergeField::WoCreatedDate), formatter.abbreviatedDateShortTime(workOrder.createdAt())},
        {mergeKey(EmailMergeField::WoChecklist),
         html ? renderChecklistHTML(checklist) : renderChecklistPlain(checklist)},
        {mergeKey(EmailMergeField::WoCustomFields),
         html ? renderCustomFieldsHTML(customFields) : renderCustomFieldsPlain(customFields)},
        {mergeKey(EmailMergeField::WoHeaderText), workOrder.headerText().value_or(QString())},
    };
}

QString applyMergeFields(const QString& text, const MergeFields& fields)
{
    static const QRegularExpression blankLines(QStringLiteral("\n{3,}"));
    return substitutedOnce(text, fields).replace(blankLines, QStringLiteral("\n\n")).trimmed();
}

QString renderChecklistHTML(const QList<ChecklistItem>& checklist)
{
    if (checklist.isEmpty())
        return {};
    QString html = QStringLiteral("<ul style=\"list-style: none; padding-left: 0;\">");
    for (const ChecklistItem& entry : checklist) {
        html += entry.checked ? QStringLiteral("<li style=\"color: #888; text-decoration: line-through;\">☑ ")
                              : QStringLiteral("<li style=\"\">☐ ");
        html += entry.item.toHtmlEscaped();
        if (hasText(entry.notes))
            html += u"<br><em style=\"color: #888; font-size: 0.9em;\">" + entry.notes->toHtmlEscaped() + u"</em>";
        html += u"</li>";
    }
    return html + u"</ul>";
}

QString renderChecklistPlain(const QList<ChecklistItem>& checklist)
{
    QStringList lines;
    for (const ChecklistItem& entry : checklist) {
        QString line = (entry.checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + entry.item;
        if (hasText(entry.notes))
            line += u"\n     " + *entry.notes;
        lines.append(line);
    }
    return lines.join(u'\n');
}

QString renderCustomFieldsHTML(const QMap<QString, QString>& values)
{
    if (values.isEmpty())
        return {};
    QString html = QStringLiteral("<table style=\"border-collapse: collapse;\">");
    for (const auto& [label, value] : QBWorkOrder::sortedCustomFields(values))
        html += u"<tr><td style=\"padding: 2px 8px 2px 0; font-weight: bold;\">" + label.toHtmlEscaped()
            + u":</td><td style=\"padding: 2px 0;\">" + value.toHtmlEscaped() + u"</td></tr>";
    return html + u"</table>";
}

QString renderCustomFieldsPlain(const QMap<QString, QString>& values)
{
    QStringList lines;
    for (const auto& [label, value] : QBWorkOrder::sortedCustomFields(values))
        lines.append(label + u": " + value);
    return lines.join(u'\n');
}

QString wrapInHTMLDocument(const QString& subject, const QString& body, const QBBusinessSettings* business)
{
    const QString title = business && !business->businessName().isEmpty() ? business->businessName() : subject;
    return kEmailDocumentHead.toString() + title.toHtmlEscaped() + u"</h1>\n</div>\n<div class=\"content\">\n"
        + QString(body).replace(u'\n', QStringLiteral("<br>")) + u"\n</div>\n<div class=\"footer\">\n"
        + emailFooterHTML(business) + u"\n</div>\n</body>\n</html>";
}

MergeFields sampleMergeFields(EmailContentFormat format)
{
    const bool html = format == EmailContentFormat::Html;
    return {
        {mergeKey(EmailMergeField::BusinessName), QStringLiteral("Riverbend Guitar Repair")},
        {mergeKey(EmailMergeField::BusinessPhone), QStringLiteral("(555) 010-2200")},
        {mergeKey(EmailMergeField::BusinessEmail), QStringLiteral("service@riverbend-repair.example")},
        {mergeKey(EmailMergeField::BusinessWebsite), QStringLiteral("www.riverbend-repair.example")},
        {mergeKey(EmailMergeField::CustomerName), QStringLiteral("Jordan Ellis")},
        {mergeKey(EmailMergeField::CustomerEmail), QStringLiteral("jordan.ellis@example.com")},
        {mergeKey(EmailMergeField::CustomerPhone), QStringLiteral("(555) 010-7788")},
        {mergeKey(EmailMergeField::CustomerCompany), QStringLiteral("Ellis Music Studio")},
        {mergeKey(EmailMergeField::WoTitle), QStringLiteral("Setup & Restring")},
        {mergeKey(EmailMergeField::WoId), QStringLiteral("WO-001234")},
        {mergeKey(EmailMergeField::WoStatus), QStringLiteral("In Progress")},
        {mergeKey(EmailMergeField::WoQuantity), QStringLiteral("1")},
        {mergeKey(EmailMergeField::WoDescription),
         QStringLiteral("Full setup with truss rod adjustment, action, intonation and fret polish.")},
        {mergeKey(EmailMergeField::WoNotes), QStringLiteral("Customer prefers light-gauge nickel strings.")},
        {mergeKey(EmailMergeField::WoDueDate), QStringLiteral("Apr 1, 2026")},
        {mergeKey(EmailMergeField::WoCreatedDate), QStringLiteral("Mar 24, 2026, 10:30 AM")},
        {mergeKey(EmailMergeField::WoChecklist),
         html ? QStringLiteral("<ul><li>☑ Adjust truss rod</li><li>☐ Set action</li><li>☐ Set intonation</li></ul>")
              : QStringLiteral("[x] Adjust truss rod\n[ ] Set action\n[ ] Set intonation")},
        {mergeKey(EmailMergeField::WoCustomFields),
         html ? QStringLiteral("<table><tr><td><strong>Guitar Model:</strong></td><td>Meridian S-200</td></tr>"
                               "<tr><td><strong>Serial:</strong></td><td>MS24-08815</td></tr></table>")
              : QStringLiteral("Guitar Model: Meridian S-200\nSerial: MS24-08815")},
        {mergeKey(EmailMergeField::WoHeaderText),
         QStringLiteral("All workmanship is guaranteed for 90 days from pickup.")},
    };
}

}
