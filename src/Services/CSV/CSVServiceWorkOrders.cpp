#include "Services/CSV/CSVService.h"

#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/SortOrderLines.h"
#include "Platform/DayText.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/CSV/CSVImportNotes.h"

#include <algorithm>

namespace {

const QString kChecklistPrefix = QStringLiteral("checklist:");
const QString kFieldPrefix = QStringLiteral("field:");

QString sampleCell(const CustomFieldDefinition& field)
{
    switch (field.type) {
    case CustomFieldType::Number:
        return QStringLiteral("0");
    case CustomFieldType::Select:
        return field.options && !field.options->isEmpty() ? field.options->first() : QString();
    case CustomFieldType::Text:
        break;
    }
    return {};
}

QString joined(const QStringList& cells)
{
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString& cell : cells)
        escaped.append(CSVService::esc(cell));
    return escaped.join(u',') + u'\n';
}

// A raw value or a display name, in any case; anything else is pending.
std::optional<QDateTime> readDueDate(const QString& text)
{
    std::optional<QDate> day = DayText::parse(text);
    if (!day) {
        const QDate american = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
        if (american.isValid())
            day = american;
    }
    if (!day)
        return std::nullopt;
    return day->startOfDay();
}

bool ticks(const QString& cell)
{
    static const QStringList words{QStringLiteral("yes"), QStringLiteral("true"), QStringLiteral("1"),
                                   QStringLiteral("x"), QStringLiteral("done")};
    return words.contains(UserInput::trimmed(cell).toLower());
}

struct LabeledColumn {
    qsizetype index;
    QString label;
};

// The checklist and field columns of a file: each column's name is the
// mapped header, or the trimmed header, with its case as written.
struct ExtraColumns {
    QList<LabeledColumn> checklist;
    QList<LabeledColumn> fields;

    ExtraColumns(const QStringList& headerRow, const QStringList& keys,
                 const std::optional<CSVService::ColumnMapping>& mapping)
    {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString header = UserInput::trimmed(headerRow.at(i));
            const QString name = mapping && mapping->contains(header) ? mapping->value(header) : header;
            if (keys.at(i).startsWith(kChecklistPrefix))
                checklist.append({i, UserInput::trimmed(name.mid(kChecklistPrefix.size()))});
            else if (keys.at(i).startsWith(kFieldPrefix))
                fields.append({i, UserInput::trimmed(name.mid(kFieldPrefix.size()))});
        }
    }
};

QString cellAt(const CSVTable::Row& row, qsizetype index)
{
    return UserInput::trimmed(CSVRowMap::fieldText(row, index).value_or(QString()));
}

void applyChecklist(QBWorkOrder& order, const QList<LabeledColumn>& columns, const CSVTable::Row& row)
{
    QList<ChecklistItem> checklist = order.checklistStatus();
    for (const LabeledColumn& column : columns) {
        const bool ticked = ticks(cellAt(row, column.index));
        const auto entry = std::find_if(checklist.begin(), checklist.end(),
                                        [&](const ChecklistItem& item) { return item.item == column.label; });
        if (entry != checklist.end())
            entry->checked = ticked;
        else
            checklist.append(ChecklistItem(column.label, ticked));
    }
    order.setChecklistStatus(checklist);
}

void applyFields(QBWorkOrder& order, const QList<LabeledColumn>& columns, const CSVTable::Row& row)
{
    QMap<QString, QString> values = order.customFieldValues();
    for (const LabeledColumn& column : columns)
        values.insert(column.label, cellAt(row, column.index));
    order.setCustomFieldValues(values);
}

}

const QString& CSVService::workOrderSampleEmail()
{
    static const QString email = QStringLiteral("customer@example.com");
    return email;
}

QString CSVService::workOrderTemplate(const QBWorkOrderTemplate& source)
{
    QStringList headers{QStringLiteral("Title"),         QStringLiteral("Status"),
                        QStringLiteral("Quantity"),      QStringLiteral("Due Date"),
                        QStringLiteral("Customer Name"), QStringLiteral("Customer Email"),
                        QStringLiteral("Customer Phone"), QStringLiteral("Description"),
                        QStringLiteral("Notes")};
    QStringList samples{QStringLiteral("Guitar Setup"), QStringLiteral("Pending"), QStringLiteral("1"),
                        QString(),                      QStringLiteral("Sample Customer"), workOrderSampleEmail(),
                        QStringLiteral("555-0100"),     QString(),                         QString()};
    for (const ChecklistTemplateItem& line : sortedBySortOrder(source.checklistItems())) {
        headers.append(u"Checklist: " + line.label);
        samples.append(QStringLiteral("no"));
    }
    for (const CustomFieldDefinition& field : sortedBySortOrder(source.customFields())) {
        headers.append(u"Field: " + field.label);
        samples.append(sampleCell(field));
    }
    return joined(headers) + joined(samples);
}

QString CSVService::workOrderTemplateFileName(const QString& templateName)
{
    QString name = templateName;
    for (QChar& character : name) {
        if (character == u' ' || character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            character = u'_';
    }
    return name + QStringLiteral("_import_template.csv");
}

Result<int> CSVService::importWorkOrders(const Table& table, ModelContext& context, QBWorkOrderTemplate* source,
                                         const std::optional<ColumnMapping>& mapping, const Progress& progress,
                                         CSVImportNotes* notes)
{
    if (auto closed = checkQuotesClosed(table); !closed)
        return closed.error();
    if (table.size() < 2)
        return 0;
    if (auto begun = beginImport(context); !begun)
        return begun.error();
    const QStringList headers = headerRow(table);
    const QStringList keys = importKeys(headers, mapping);
    const auto layout = CSVRowMap::layoutFor(keys);
    const ExtraColumns extra(headers, keys, mapping);
    const int total = int(table.size() - 1);
    int count = 0;
    for (int r = 0; r < total; ++r) {
        const CSVRowMap row(layout, table, r + 1);
        const CSVTable::Row cells = row.fields();
        const QString title = UserInput::trimmed(row.text(QStringLiteral("title")));
        if (cells.size() >= 2 && !title.isEmpty()) {
            auto* order = context.create<QBWorkOrder>(title);
            if (source) {
                order->applyTemplate(*source);
                // The file's title column is required, so the row's title stands.
                order->setTitle(title);
            }
            const auto unread = [&] {
                if (notes)
                    notes->noteUnread(row.fileRow());
            };
            if (const auto status = nilIfEmpty(row.value(QStringLiteral("status")))) {
                const std::optional<WorkOrderStatus> known = WorkOrderStatuses::fromText(*status);
                if (!known)
                    unread();
                order->setStatus(known.value_or(WorkOrderStatus::Pending));
            }
            const QString quantityText = UserInput::trimmed(row.text(QStringLiteral("quantity")));
            const std::optional<qint64> quantity = UserInput::wholeNumber(quantityText);
            if (!quantity && !quantityText.isEmpty())
                unread();
            order->setQuantity(quantity.value_or(1));
            order->setWorkOrderDescription(nilIfEmpty(row.value(QStringLiteral("description"))));
            order->setNotes(nilIfEmpty(row.value(QStringLiteral("notes"))));
            order->setCustomerName(nilIfEmpty(row.value(QStringLiteral("customer name"))));
            order->setCustomerEmail(nilIfEmpty(row.value(QStringLiteral("customer email"))));
            order->setCustomerPhone(nilIfEmpty(row.value(QStringLiteral("customer phone"))));
            if (const auto due = nilIfEmpty(row.value(QStringLiteral("due date")))) {
                const std::optional<QDateTime> day = readDueDate(*due);
                if (!day)
                    unread();
                order->setDueDate(day);
            }
            if (!extra.checklist.isEmpty())
                applyChecklist(*order, extra.checklist, cells);
            if (!extra.fields.isEmpty())
                applyFields(*order, extra.fields, cells);
            ++count;
            if (auto part = saveImportPart(context, count, QBWorkOrder::entity()); !part)
                return part.error();
        }
        reportProgress(progress, r + 1, total);
    }
    return saveImport(context, count);
}
