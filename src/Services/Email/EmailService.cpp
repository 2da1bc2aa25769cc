#include "Services/Email/EmailService.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Graphemes.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"
#include "Services/Account/KeychainService.h"
#include "Services/Email/EmailDocuments.h"
#include "Services/ErrorReportingService.h"
#include "Services/Sync/APISyncService.h"

#include <QRegularExpression>
#include <QStringList>

EmailService& EmailService::shared()
{
    static EmailService service;
    return service;
}

EmailService::EmailService() : EmailService(Dependencies{}) {}

EmailService::EmailService(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.bearer)
        m_dependencies.bearer = [] { return APISyncService::shared().getAuthToken(); };
    if (!m_dependencies.renewal)
        m_dependencies.renewal = AuthorizedCall::applicationRenewal();
}

ErrorReportingService& EmailService::reporter() const
{
    return m_dependencies.reporter ? *m_dependencies.reporter : ErrorReportingService::shared();
}

KeychainService& EmailService::tokenStore() const
{
    return m_dependencies.tokenStore ? *m_dependencies.tokenStore : KeychainService::shared();
}

EmailDocuments& EmailService::documents() const
{
    return m_dependencies.documents ? *m_dependencies.documents : EmailDocuments::printed();
}

std::optional<QString> EmailService::recipient(const QBWorkOrder& workOrder)
{
    return workOrder.contactEmail();
}

bool EmailService::canEmail(const QBWorkOrder& workOrder)
{
    const auto address = recipient(workOrder);
    return address && !address->isEmpty();
}

bool EmailService::isValidEmail(const QString& address)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+)")));
    return pattern.match(address).hasMatch();
}

QString EmailService::invalidAddressMessage()
{
    return QStringLiteral("Invalid email address");
}

namespace {

// A heading line, its lines and an empty line.
void appendEmailSummaryBlock(QStringList& lines, const QString& heading, const QStringList& blockLines)
{
    lines.append(heading);
    lines.append(blockLines);
    lines.append(QString());
}

}

QString EmailService::buildWorkOrderBody(const QBWorkOrder& workOrder, const QBBusinessSettings* business)
{
    using OptionalText::hasText;
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    const QString header = business ? business->businessName() : QStringLiteral("Quenbridge");
    QStringList lines{
        header,
        QString(Graphemes::count(header), u'='),
        QString(),
        u"Work Order: " + workOrder.title(),
        u"ID: " + workOrder.displayId(),
        u"Status: " + WorkOrderStatuses::displayName(workOrder.status()),
        u"Quantity: " + QString::number(workOrder.quantity()),
        QString(),
    };

    if (const auto name = workOrder.contactName())
        lines.append(u"Customer: " + *name);
    if (const auto email = workOrder.contactEmail())
        lines.append(u"Email: " + *email);
    if (const auto phone = workOrder.contactPhone())
        lines.append(u"Phone: " + *phone);
    if (const auto company = workOrder.contactCompany())
        lines.append(u"Company: " + *company);
    if (const auto address = workOrder.contactAddress(); hasText(address))
        lines.append(u"Address: " + *address);
    lines.append(QString());

    lines.append(u"Created: " + formatter.abbreviatedDateShortTime(workOrder.createdAt()));
    if (const auto due = workOrder.dueDate())
        lines.append(u"Due: " + formatter.abbreviatedDate(*due));
    if (const auto requested = workOrder.dateRequested())
        lines.append(u"Requested: " + formatter.abbreviatedDate(*requested));
    lines.append(QString());

    if (const auto description = workOrder.workOrderDescription(); hasText(description))
        appendEmailSummaryBlock(lines, QStringLiteral("Description:"), {*description});
    if (const auto terms = workOrder.headerText(); hasText(terms))
        appendEmailSummaryBlock(lines, QStringLiteral("Terms & Conditions:"), {*terms});
    if (const QList<ChecklistItem> checklist = workOrder.checklistStatus(); !checklist.isEmpty()) {
        QStringList entries;
        for (const ChecklistItem& entry : checklist) {
            entries.append((entry.checked ? QStringLiteral("  [x] ") : QStringLiteral("  [ ] ")) + entry.item);
            if (hasText(entry.notes))
                entries.append(u"       " + *entry.notes);
        }
        appendEmailSummaryBlock(lines, QStringLiteral("Checklist:"), entries);
    }
    if (const QMap<QString, QString> values = workOrder.customFieldValues(); !values.isEmpty()) {
        QStringList rows;
        for (const auto& [label, value] : QBWorkOrder::sortedCustomFields(values))
            rows.append(u"  " + label + u": " + value);
        appendEmailSummaryBlock(lines, QStringLiteral("Custom Fields:"), rows);
    }
    if (const auto notes = workOrder.notes(); hasText(notes))
        appendEmailSummaryBlock(lines, QStringLiteral("Notes:"), {*notes});

    lines.append(QString(40, u'-'));
    if (business) {
        if (const auto phone = business->phone())
            lines.append(u"Phone: " + *phone);
        if (const auto email = business->email())
            lines.append(u"Email: " + *email);
        if (const auto website = business->website())
            lines.append(u"Web: " + *website);
    }
    return lines.join(u'\n');
}
