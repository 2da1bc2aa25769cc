// The work-order documents: the branded sheet and the tag.
#include "Services/Printing/PrintService.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/BilevelImage.h"
#include "Platform/Graphemes.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/NumberText.h"
#include "Platform/OptionalText.h"
#include "Platform/ZintEncoder.h"

#include <QStringList>

#include <algorithm>

namespace {

using OptionalText::hasText;

// A tag taller than this shows the description and a taller barcode.
constexpr double kTallLabelPoints = 120;
constexpr int kDescriptionLimit = 60;
constexpr int kDescriptionKept = 57;

// The barcode as the platform's generator drew it: one pixel per module, 32
// high, two modules of quiet space each side, then scaled by 2.
constexpr int kBarcodeQuietModules = 2;
constexpr int kBarcodeModulePixels = 2;
constexpr int kBarcodeHeightPixels = 64;

QString gridItem(const QString& label, const QString& value)
{
    return QStringLiteral("<div class=\"grid-item\"><div class=\"field-label\">") + label
        + QStringLiteral("</div><div class=\"field-value\">") + value + QStringLiteral("</div></div>");
}

}

QString PrintService::workOrderReportContent(const QBWorkOrder& workOrder)
{
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    QString html = QStringLiteral("<div class=\"section\">\n    <div class=\"grid\">\n        <div class=\"grid-item\">"
                                  "<div class=\"field-label\">ID</div><div class=\"field-value mono\">")
        + esc(workOrder.displayId())
        + QStringLiteral("</div></div>\n        <div class=\"grid-item\"><div class=\"field-label\">Status</div>"
                         "<div class=\"field-value\">")
        + esc(WorkOrderStatuses::displayName(workOrder.status()))
        + QStringLiteral("</div></div>\n        <div class=\"grid-item\"><div class=\"field-label\">Quantity</div>"
                         "<div class=\"field-value mono\">")
        + QString::number(workOrder.quantity()) + QStringLiteral("</div></div>\n    </div>\n</div>");

    if (hasText(workOrder.workOrderDescription()))
        html += QStringLiteral("<div class=\"section\"><div class=\"field-label\">Description</div><p>")
            + esc(workOrder.workOrderDescription()) + QStringLiteral("</p></div>");

    if (workOrder.customerName() || workOrder.customer()) {
        html += QStringLiteral("<h2>Customer</h2><div class=\"grid\">")
            + gridItem(QStringLiteral("Name"), esc(workOrder.customerName()))
            + gridItem(QStringLiteral("Email"), esc(workOrder.customerEmail()));
        if (const auto phone = workOrder.contactPhone())
            html += gridItem(QStringLiteral("Phone"), esc(phone));
        if (const auto company = workOrder.contactCompany())
            html += gridItem(QStringLiteral("Company"), esc(company));
        if (const auto address = workOrder.contactAddress(); hasText(address)) {
            // The address keeps the lines it was typed in.
            QString lines = esc(address);
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            html += gridItem(QStringLiteral("Address"), lines.replace(u'\n', QStringLiteral("<br>")));
        }
        html += QStringLiteral("</div>");
    }

    html += QStringLiteral("<h2>Dates</h2><div class=\"grid\">")
        + gridItem(QStringLiteral("Created"), formatter.abbreviatedDateShortTime(workOrder.createdAt()));
    if (const auto due = workOrder.dueDate())
        html += gridItem(QStringLiteral("Due"), formatter.abbreviatedDate(*due));
    if (const auto requested = workOrder.dateRequested())
        html += gridItem(QStringLiteral("Requested"), formatter.abbreviatedDate(*requested));
    html += QStringLiteral("</div>");

    const QList<ChecklistItem> checklist = workOrder.checklistStatus();
    if (!checklist.isEmpty()) {
        html += QStringLiteral("<h2>Checklist</h2>");
        for (const ChecklistItem& entry : checklist) {
            html += QStringLiteral("<div>") + (entry.checked ? QStringLiteral("&#9745;") : QStringLiteral("&#9744;"))
                + u' ' + esc(entry.item);
            if (hasText(entry.notes))
                html += QStringLiteral(" <em style='color:#888'>- ") + esc(entry.notes) + QStringLiteral("</em>");
            html += QStringLiteral("</div>");
        }
    }

    const QMap<QString, QString> customFields = workOrder.customFieldValues();
    if (!customFields.isEmpty()) {
        html += QStringLiteral("<h2>Custom Fields</h2><table>");
        for (const auto& [label, value] : QBWorkOrder::sortedCustomFields(customFields))
            html += QStringLiteral("<tr><td class=\"field-label\">") + esc(label) + QStringLiteral("</td><td>")
                + esc(value) + QStringLiteral("</td></tr>");
        html += QStringLiteral("</table>");
    }

    if (hasText(workOrder.notes()))
        html += QStringLiteral("<h2>Notes</h2><p>") + esc(workOrder.notes()) + QStringLiteral("</p>");
    if (hasText(workOrder.headerText()))
        html += QStringLiteral("<div class=\"divider\"></div><div style='font-style:italic;color:#666'>")
            + esc(workOrder.headerText()) + QStringLiteral("</div>");

    html += QStringLiteral("<div class=\"divider\"></div>");
    if (const std::optional<QByteArray> signature = workOrder.signatureData())
        html += QStringLiteral("<div style='margin-top:20px'><img src='data:image/png;base64,")
            + QString::fromLatin1(signature->toBase64())
            + QStringLiteral("' style='height:80px;width:auto;display:block;margin-bottom:4px' />"
                             "<div class='field-label'>Signature</div></div>");
    else
        html += QStringLiteral("<div style='margin-top:40px'><div style='border-bottom:1px solid #333;width:300px;"
                               "margin-bottom:4px'></div><div class='field-label'>Signature</div></div>");
    return html;
}

QString PrintService::brandedWorkOrderReportHTML(const QBWorkOrder& workOrder, const QBBusinessSettings* business)
{
    return brandedHTMLDocument(workOrder.title(), workOrderReportContent(workOrder), business);
}

QString PrintService::workOrderTagHTML(const QBWorkOrder& workOrder, const QBLabelTemplate& labelTemplate)
{
    const double width = labelTemplate.widthPoints();
    const double height = labelTemplate.heightPoints();
    const bool tall = height > kTallLabelPoints;

    QString details;
    if (hasText(workOrder.customerName()))
        details += QStringLiteral("<div class=\"detail\">") + esc(workOrder.customerName()) + QStringLiteral("</div>");
    if (const auto phone = workOrder.contactPhone(); hasText(phone))
        details += QStringLiteral("<div class=\"meta\">") + esc(phone) + QStringLiteral("</div>");
    if (const auto company = workOrder.contactCompany(); hasText(company))
        details += QStringLiteral("<div class=\"meta\">") + esc(company) + QStringLiteral("</div>");

    QString meta;
    if (const auto due = workOrder.dueDate())
        meta += QStringLiteral("<div class=\"meta\">Due: ") + LocaleFormatter::shared().abbreviatedDate(*due)
            + QStringLiteral("</div>");
    if (const auto description = workOrder.workOrderDescription(); tall && hasText(description)) {
        // Cut by what the reader sees as characters, before escaping lengthens the text.
        QString shown = *description;
        if (Graphemes::leading(shown, kDescriptionLimit) != shown)
            shown = Graphemes::leading(shown, kDescriptionKept) + QStringLiteral("...");
        meta += QStringLiteral("<div class=\"meta\" style=\"margin-top:1pt\">") + esc(shown) + QStringLiteral("</div>");
    }

    QString barcode;
    if (const std::optional<QString> image = generateBarcodeBase64(workOrder.displayId()))
        barcode = QStringLiteral("<img class=\"barcode\" src=\"data:image/png;base64,") + *image
            + QStringLiteral("\" />");

    const QString indent = QStringLiteral("    ");
    const QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<style>"),
        indent + QStringLiteral("@page { size: ") + NumberText::shortest(width) + QStringLiteral("pt ")
            + NumberText::shortest(height) + QStringLiteral("pt; margin: 3pt; }"),
        indent + QStringLiteral("body { font-family: -apple-system, sans-serif; margin: 0; padding: 3pt; width: ")
            + NumberText::shortest(width - 6) + QStringLiteral("pt; height: ") + NumberText::shortest(height - 6)
            + QStringLiteral("pt; overflow: hidden; display: flex; flex-direction: column; }"),
        indent + QStringLiteral(".title { font-size: 10pt; font-weight: bold; margin-bottom: 1pt; white-space: nowrap; "
                                "overflow: hidden; text-overflow: ellipsis; }"),
        indent + QStringLiteral(".id { font-family: monospace; font-size: 9pt; font-weight: 600; }"),
        indent + QStringLiteral(".detail { font-size: 8pt; margin-top: 1pt; }"),
        indent + QStringLiteral(".meta { font-size: 7pt; color: #666; }"),
        indent + QStringLiteral(".barcode { height: ") + QString::number(tall ? 28 : 20)
            + QStringLiteral("pt; width: auto; margin-top: 2pt; }"),
        indent + QStringLiteral(".spacer { flex: 1; }"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        indent + QStringLiteral("<div class=\"id\">") + esc(workOrder.displayId()) + QStringLiteral("</div>"),
        indent + QStringLiteral("<div class=\"title\">") + esc(workOrder.title()) + QStringLiteral("</div>"),
        indent + details,
        indent + meta,
        indent + QStringLiteral("<div class=\"spacer\"></div>"),
        indent + barcode,
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(u'\n');
}

std::optional<QString> PrintService::generateBarcodeBase64(const QString& text)
{
    const auto modules = ZintEncoder::code128(text, kBarcodeQuietModules);
    if (!modules)
        return std::nullopt;
    const int width = int(modules->size()) * kBarcodeModulePixels;
    const std::optional<QByteArray> png =
        BilevelImage::png(BilevelImage::centredRow(*modules, kBarcodeModulePixels, width, kBarcodeHeightPixels));
    if (!png)
        return std::nullopt;
    return QString::fromLatin1(png->toBase64());
}
