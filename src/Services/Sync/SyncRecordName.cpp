/*
 * Builds the text by which a synced record is shown: a translated kind, followed by a name where
 * there is one. The name comes from the record's display fields, or from the start of its server
 * id when the record is not at hand. of() and ofServerId() both pass through withName(), which
 * settles the form for an empty name. ofStored() looks the record up first and then picks between
 * those two.
 */
#include "Services/Sync/SyncRecordName.h"

#include "Models/SyncableModel.h"
#include "Platform/Graphemes.h"
#include "Platform/Store/FieldCondition.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/SyncEntities.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The kind of one record of each wire name, English, of the
// "SyncRecordName" translation context.
const std::pair<const char*, const char*> kRecordKinds[] = {
    {"categories", QT_TRANSLATE_NOOP("SyncRecordName", "Category")},
    {"subcategories", QT_TRANSLATE_NOOP("SyncRecordName", "Subcategory")},
    {"item_types", QT_TRANSLATE_NOOP("SyncRecordName", "Item type")},
    {"progress_tags", QT_TRANSLATE_NOOP("SyncRecordName", "Progress tag")},
    {"production_fields", QT_TRANSLATE_NOOP("SyncRecordName", "Production field")},
    {"label_templates", QT_TRANSLATE_NOOP("SyncRecordName", "Label size")},
    {"work_order_templates", QT_TRANSLATE_NOOP("SyncRecordName", "Work order template")},
    {"business_settings", QT_TRANSLATE_NOOP("SyncRecordName", "Business profile")},
    {"customers", QT_TRANSLATE_NOOP("SyncRecordName", "Customer")},
    {"inventory_items", QT_TRANSLATE_NOOP("SyncRecordName", "Item")},
    {"work_orders", QT_TRANSLATE_NOOP("SyncRecordName", "Work order")},
    {"boms", QT_TRANSLATE_NOOP("SyncRecordName", "Bill of materials")},
    {"bom_items", QT_TRANSLATE_NOOP("SyncRecordName", "Bill of materials line")},
    {"serialized_units", QT_TRANSLATE_NOOP("SyncRecordName", "Serialized unit")},
    {"label_designs", QT_TRANSLATE_NOOP("SyncRecordName", "Label design")},
    {"label_images", QT_TRANSLATE_NOOP("SyncRecordName", "Label picture")},
    {"printer_assignments", QT_TRANSLATE_NOOP("SyncRecordName", "Printer assignment")},
    {"production_orders", QT_TRANSLATE_NOOP("SyncRecordName", "Production order")},
    {"production_field_values", QT_TRANSLATE_NOOP("SyncRecordName", "Production field value")},
    {"inventory_transactions", QT_TRANSLATE_NOOP("SyncRecordName", "Stock transaction")},
    {"production_order_items", QT_TRANSLATE_NOOP("SyncRecordName", "Production order line")},
};

QString withName(const QString& entity, const QString& name)
{
    // Without this an unnamed record would show an empty pair of quotes after its kind.
    if (name.isEmpty())
        return SyncRecordName::kindOf(entity);
    // Both places are filled in one arg() call, so a name that itself contains "%1" is put in as
    // it stands.
    return QCoreApplication::translate("SyncRecordName", "%1 “%2”").arg(SyncRecordName::kindOf(entity), name);
}

// The record's own name among the fields the conflict sheet shows of it.
QString nameAmong(const QMap<QString, QString>& shown)
{
    // The order is the precedence: a record with both a title and an order number goes by its
    // title. A value of blanks alone counts as missing and the next key is tried.
    for (const char* key : {"name", "title", "serial_number", "order_number", "business_name"}) {
        const QString name = shown.value(QString::fromLatin1(key)).trimmed();
        if (!name.isEmpty())
            return name;
    }
    // Trimming the joined text covers a missing half: an empty first name and "Berg" give " Berg",
    // then "Berg", and two empty halves give an empty text.
    const QString person =
        QString(shown.value(QStringLiteral("first_name")) + u' ' + shown.value(QStringLiteral("last_name"))).trimmed();
    // The company is the last resort, so a customer with a person's name and a company is shown by
    // the person.
    return person.isEmpty() ? shown.value(QStringLiteral("company")).trimmed() : person;
}

}

namespace SyncRecordName {

QString kindOf(const QString& entity)
{
    for (const auto& [wireName, kind] : kRecordKinds) {
        // The table holds the English source text; it is translated at each call, so the result
        // follows the language in use at that moment.
        if (entity == QLatin1String(wireName))
            return QCoreApplication::translate("SyncRecordName", kind);
    }
    return entity;
}

QString of(const QString& entity, const SyncableModel& record)
{
    return withName(entity, ownName(record));
}

QString ownName(const SyncableModel& record)
{
    return nameAmong(APISyncService::extractDisplayData(record));
}

QString ofServerId(const QString& entity, const QString& serverId)
{
    // An empty id leaves an empty start, which withName() turns into the kind alone.
    return withName(entity, Graphemes::leading(serverId, 8));
}

QString ofStored(const QString& entity, const QString& serverId, ModelContext& context)
{
    const SyncEntities::Entry* type = SyncEntities::named(entity);
    // An entity without a descriptor is not looked up at all and goes the way of a record not
    // found.
    const SyncableModel* record = type ? stored(type->entity(), serverId, context) : nullptr;
    // A record that is found but has no name shows its kind alone, not its server id.
    return record ? of(entity, *record) : ofServerId(entity, serverId);
}

SyncableModel* stored(const EntityDescriptor& type, const QString& serverId, ModelContext& context)
{
    ModelContext::ObjectFetch fetch;
    fetch.conditions = {FieldCondition::equal(type.trackingField(EntityDescriptor::Tracking::ServerId), Value(serverId))};
    // One match is enough, as just the first is returned.
    fetch.limit = 1;
    const Result<QList<PersistentModel*>> found = context.fetchObjects(type, fetch);
    // The cast is unchecked: `type` must describe a model derived from SyncableModel. A failed
    // fetch and an empty one both give null, so a caller cannot tell them apart.
    return found && !found.value().isEmpty() ? static_cast<SyncableModel*>(found.value().first()) : nullptr;
}

}
