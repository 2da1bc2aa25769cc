/*
 * Writes the units selected in the worksheet preview into the local store. importProductionUnits
 * drives it: it reads the fields and customers once, finds each group's item again in a context of
 * its own, then updates or creates one unit per serial number. All groups share that context and a
 * single save at the end, so they are stored together or not at all. Status and date parsing is
 * shared with unreadProductionValues, which lists the rows whose values the import would pass
 * over.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Models/SerializedUnitStatus.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/AppLanguage.h"
#include "Services/Integrations/Shared/ProviderTexts.h"

#include <QHash>

#include <algorithm>

namespace {

using Group = IntegrationService::WorksheetImportGroup;
using Unit = IntegrationService::ProductionImportUnit;

// What one import works with, read once: the live production fields and
// customers. Soft-deleted ones are left out as the preview leaves them out:
// a value or a link written to one would never show.
struct ImportLookups {
    QList<QBProductionField*> fields;
    QList<QBCustomer*> customers;
};

Result<ImportLookups> readLookups(ModelContext& context)
{
    // The order matters when two fields bear the same name: updateCustomFields takes the first
    // match in this list, so the one with the lower sort order receives the value.
    FetchDescriptor<QBProductionField> byOrder;
    byOrder.sortFields = {SortField::ascendingBy(QBProductionField::SortOrder)};
    auto fields = context.fetchLive(byOrder);
    if (!fields)
        return fields.error();
    auto customers = context.fetchLive<QBCustomer>();
    if (!customers)
        return customers.error();
    return ImportLookups{std::move(fields).value(), std::move(customers).value()};
}

// The preview's items belong to another context, so the item is looked up by id here for its
// changes to be part of this import's save. Comparing the entity first is what makes the
// static_cast valid. A soft-deleted item is still returned, as the preview can offer one when no
// live item bears the title.
QBInventoryItem* resolvedItem(ModelContext& context, const QBInventoryItem& item)
{
    PersistentModel* found = context.object(item.persistentModelID());
    return found && &found->entity() == &QBInventoryItem::entity() ? static_cast<QBInventoryItem*>(found) : nullptr;
}

// Null when nothing was chosen, and also when the chosen customer is gone or soft-deleted since
// the preview. applyCustomer then goes on to the worksheet's text as if no choice had been made.
QBCustomer* chosenCustomer(ModelContext& context, const Unit& unit)
{
    if (!unit.resolvedCustomerId)
        return nullptr;
    PersistentModel* found = context.object(*unit.resolvedCustomerId);
    if (!found || &found->entity() != &QBCustomer::entity())
        return nullptr;
    auto* customer = static_cast<QBCustomer*>(found);
    return customer->syncStatus() == SyncStatus::Deleted ? nullptr : customer;
}

// The user's choice in the preview first, then "keep as text", then the
// customer whose full name the text is; a text no one bears stays as text.
void applyCustomer(QBSerializedUnit& record, const Unit& unit, const QList<QBCustomer*>& customers,
                   ModelContext& context, bool existing)
{
    if (QBCustomer* chosen = chosenCustomer(context, unit)) {
        record.setCustomer(chosen);
        return;
    }
    if (!unit.customer)
        return;
    if (unit.useCustomerAsText) {
        record.setCustomerName(unit.customer);
        // An existing unit may still be linked to a customer that the text is meant to replace; a
        // newly created one has no link to clear.
        if (existing)
            record.setCustomer(nullptr);
        return;
    }
    if (QBCustomer* named = IntegrationService::customerNamed(customers, *unit.customer))
        record.setCustomer(named);
    else
        record.setCustomerName(unit.customer);
}

// Text that names no known status leaves the record's status as it is; unreadProductionValues
// lists the row if that text is not empty.
void applyStatus(QBSerializedUnit& record, const Unit& unit)
{
    // The export writes display names ("In Repair"), so they read back as well as raw values.
    if (const auto status = SerializedUnitStatuses::fromText(unit.status))
        record.setStatus(*status);
}

void applyDate(QBSerializedUnit& record, const Unit& unit)
{
    // A date that cannot be read leaves the stored one: the import reports
    // its row, and no language's misreading wipes a day the shop knows.
    if (!unit.manufacturedDate)
        return;
    if (const std::optional<QDateTime> day = IntegrationService::parseDate(*unit.manufacturedDate))
        record.setManufacturedDate(day);
}

// Only values that are present overwrite the stored ones. The preview turns a blank cell into no
// value, so a blank notes cell keeps the notes the unit already has, and an import cannot clear a
// field.
void update(QBSerializedUnit& record, const Unit& unit, const ImportLookups& lookups, ModelContext& context)
{
    applyStatus(record, unit);
    applyDate(record, unit);
    if (unit.notes)
        record.setNotes(unit.notes);
    if (unit.itemColor)
        record.setItemColor(unit.itemColor);
    if (unit.dealer)
        record.setDealerName(unit.dealer);
    applyCustomer(record, unit, lookups.customers, context, true);
    if (unit.revision)
        record.setRevision(unit.revision);
    record.markModified();
    IntegrationService::updateCustomFields(record, unit.customFields, lookups.fields, context);
}

// A new unit has nothing stored to protect, so the optional values are set without the presence
// checks that update needs.
void create(QBInventoryItem& item, const Unit& unit, const ImportLookups& lookups, ModelContext& context)
{
    auto* record = context.create<QBSerializedUnit>(unit.serialNumber, &item);
    applyStatus(*record, unit);
    applyDate(*record, unit);
    record->setNotes(unit.notes);
    record->setItemColor(unit.itemColor);
    record->setDealerName(unit.dealer);
    record->setRevision(unit.revision);
    applyCustomer(*record, unit, lookups.customers, context, false);
    IntegrationService::updateCustomFields(*record, unit.customFields, lookups.fields, context);
}

// The list must not be empty and must start with the row that was imported, because its first
// entry is named as the source. Rows 2 and 5 give "on rows 2, 5" and "from row 2".
QString repeatedSerialWarning(const QString& serial, const QList<qsizetype>& rows, const QString& source)
{
    QStringList numbers;
    for (const qsizetype row : rows)
        numbers.append(QString::number(row));
    // The texts go in through one arg() call, which replaces all the places in a single pass; with
    // chained calls a serial containing "%2" would itself be filled in.
    return IntegrationService::tr("Serial %1 is on rows %2 of \"%3\"; imported once, from row %4")
        .arg(serial, numbers.join(QStringLiteral(", ")), source, numbers.constFirst());
}

}

QString IntegrationService::importFailedLead()
{
    return tr("Import failed: ");
}

// Compares the whole name, ignoring letter case but not surrounding spaces. If several customers
// share the name, the first in the list is taken.
QBCustomer* IntegrationService::customerNamed(const QList<QBCustomer*>& customers, const QString& name)
{
    const auto found = std::find_if(customers.cbegin(), customers.cend(), [&name](const QBCustomer* customer) {
        return customer->fullName().compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == customers.cend() ? nullptr : *found;
}

// Applies the same filters and parsers as the import, so what it lists is what the import will
// leave unset. A row appears once per unread value: if both status and date of row 4 cannot be
// read, the result holds 4 twice.
QList<qsizetype> IntegrationService::unreadProductionValues(const QList<WorksheetImportGroup>& groups)
{
    QList<qsizetype> rows;
    for (const Group& group : groups) {
        if (!group.matchedItem)
            continue;
        for (const Unit& unit : group.units) {
            if (!unit.selected)
                continue;
            // An empty status is no status given, not one misread.
            if (!unit.status.isEmpty() && !SerializedUnitStatuses::fromText(unit.status))
                rows.append(unit.sourceRow);
            if (unit.manufacturedDate && !parseDate(*unit.manufacturedDate))
                rows.append(unit.sourceRow);
        }
    }
    return rows;
}

std::optional<QDateTime> IntegrationService::parseDate(const QString& text)
{
    static const QString patterns[] = {
        QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"),
    };
    // Slashed dates are read month first, so "03/04/2024" is 4 March. "25/12/2024" fits none of
    // the patterns, there being no month 25, and goes on to the locale step below.
    for (const QString& pattern : patterns) {
        const QDate day = QDate::fromString(text, pattern);
        if (day.isValid())
            return QDateTime(day, QTime(0, 0));
    }
    // Unit worksheets written before the days went as "yyyy-MM-dd" carry
    // them as the language of whoever pushed abbreviates them: the user's
    // own first, then each interface language's.
    static const QList<QLocale> interfaceLocales = [] {
        QList<QLocale> locales;
        for (const AppLanguage language : AppLanguages::allCases()) {
            if (language != AppLanguage::System)
                locales.append(QLocale(AppLanguages::raw(language)));
        }
        return locales;
    }();
    if (const std::optional<QDate> day = LocaleFormatter::shared().dayFromAbbreviatedDate(text, interfaceLocales))
        return QDateTime(*day, QTime(0, 0));
    return std::nullopt;
}

void IntegrationService::updateCustomFields(QBSerializedUnit& unit, const QMap<QString, QString>& customFields,
                                            const QList<QBProductionField*>& productionFields, ModelContext& context)
{
    // Read once before the loop. Values created below need not show up in it, because the map's
    // keys are distinct and so no two entries lead to the same field.
    const QList<QBProductionFieldValue*> values = unit.fieldValues();
    for (auto entry = customFields.cbegin(); entry != customFields.cend(); ++entry) {
        const auto field = std::find_if(productionFields.cbegin(), productionFields.cend(),
                                        [&entry](const QBProductionField* f) { return f->name() == entry.key(); });
        // Column titles must equal a field's name exactly, letter case included; a column that
        // names no live field is ignored.
        if (field == productionFields.cend())
            continue;
        const PersistentIdentifier fieldId = (*field)->persistentModelID();
        const auto existing = std::find_if(values.cbegin(), values.cend(), [&fieldId](const QBProductionFieldValue* v) {
            // A stored value may have no field, so that is tested before its id is read.
            return v->field() && v->field()->persistentModelID() == fieldId;
        });
        if (existing != values.cend()) {
            (*existing)->setValue(entry.value());
            (*existing)->markModified();
            continue;
        }
        auto* value = context.create<QBProductionFieldValue>(entry.value());
        value->setSerializedUnit(&unit);
        value->setField(*field);
    }
}

QCoro::Task<SyncResult> IntegrationService::importProductionUnits(QList<WorksheetImportGroup> groups)
{
    if (!m_container)
        co_return SyncResult::failure(QStringLiteral("Google"), ProviderTexts::containerUnavailable());

    // A context of its own: a failed save is dropped with it, leaving no
    // half-imported unit for the screen's autosave to write later.
    ModelContext context(*m_container);
    SyncResult result{QStringLiteral("Google Sheets"), false, 0, 0, {}, {}, {}};
    const Result<ImportLookups> lookups = readLookups(context);
    if (!lookups) {
        result.errors.append(IntegrationService::importFailedLead() + lookups.error().message);
        result.timestamp = Clock::now();
        co_return result;
    }

    int processed = 0;
    for (const Group& group : groups) {
        // A group with no matched item, or whose item no longer exists, is passed over whole,
        // without a warning.
        QBInventoryItem* item = group.matchedItem ? resolvedItem(context, *group.matchedItem) : nullptr;
        if (!item)
            continue;
        if (group.needsSerialization) {
            item->setIsSerialized(true);
            item->markModified();
        }
        // Read once. Of two live units with one serial the first is updated.
        QHash<QString, QBSerializedUnit*> existing;
        for (QBSerializedUnit* record : liveUnits(*item)) {
            if (!existing.contains(record->serialNumber()))
                existing.insert(record->serialNumber(), record);
        }
        // One serial makes one unit, from its first row.
        QMap<QString, QList<qsizetype>> repeated = group.repeatedSerials;
        QHash<QString, qsizetype> taken;
        for (const Unit& unit : group.units) {
            if (!unit.selected)
                continue;
            // Catches a serial that occurs twice among the selected units themselves. With "A1" on
            // rows 3 and 7, row 3 is imported, and row 7 finds it in taken and makes the list 3,
            // 7.
            if (const auto first = taken.constFind(unit.serialNumber); first != taken.cend()) {
                QList<qsizetype>& rows = repeated[unit.serialNumber];
                // The imported row has to lead a new list, since the warning names the first entry
                // as the source.
                if (rows.isEmpty())
                    rows.append(*first);
                rows.append(unit.sourceRow);
                continue;
            }
            taken.insert(unit.serialNumber, unit.sourceRow);
            if (QBSerializedUnit* match = existing.value(unit.serialNumber))
                update(*match, unit, lookups.value(), context);
            else
                create(*item, unit, lookups.value(), context);
            // Counts updated and created units alike; repeated rows have already been skipped.
            ++processed;
        }
        for (auto serial = repeated.cbegin(); serial != repeated.cend(); ++serial)
            result.warnings.append(repeatedSerialWarning(serial.key(), serial.value(), group.worksheetName));
    }

    result.itemsPulled = processed;
    if (const Result<void> saved = context.save(); !saved) {
        context.rollback();
        result.errors.append(IntegrationService::importFailedLead() + saved.error().message);
    }
    // Only errors decide success; an import that merely warns of repeated serials still succeeds.
    result.success = result.errors.isEmpty();
    result.timestamp = Clock::now();
    co_return result;
}
