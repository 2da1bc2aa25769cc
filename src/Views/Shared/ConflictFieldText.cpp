/*
 * Turns a conflict's field keys and stored texts into titles and values a person can read. title()
 * tries the titles tied to one record type, then the general table, then falls back to the key
 * itself. value() first sorts out fields that have no value, then lets the rule that ConflictSides
 * gives for the field choose the formatting. The tables hold English source texts and are
 * translated only at lookup, so a title follows the translation installed at the time of the call.
 */
#include "Views/Shared/ConflictFieldText.h"

#include "Platform/Decimal.h"
#include "Platform/Graphemes.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Sync/Apply/ConflictSides.h"

#include <QCoreApplication>
#include <QDateTime>

#include <utility>

namespace {

// The fields as the screens name them, by data-map key, English, of the
// "ConflictFields" translation context.
const std::pair<const char*, const char*> kConflictFieldTitles[] = {
    {"name", QT_TRANSLATE_NOOP("ConflictFields", "Name")},
    {"sku", QT_TRANSLATE_NOOP("ConflictFields", "SKU")},
    {"quantity", QT_TRANSLATE_NOOP("ConflictFields", "Quantity")},
    {"unit_cost", QT_TRANSLATE_NOOP("ConflictFields", "Unit Cost")},
    {"reorder_point", QT_TRANSLATE_NOOP("ConflictFields", "Reorder Point")},
    {"reorder_quantity", QT_TRANSLATE_NOOP("ConflictFields", "Reorder Quantity")},
    {"unit_of_measure", QT_TRANSLATE_NOOP("ConflictFields", "Unit of Measure")},
    {"units_per_package", QT_TRANSLATE_NOOP("ConflictFields", "Units per Package")},
    {"is_serialized", QT_TRANSLATE_NOOP("ConflictFields", "Serialized")},
    {"is_wholesale", QT_TRANSLATE_NOOP("ConflictFields", "Wholesale")},
    {"internal_sku", QT_TRANSLATE_NOOP("ConflictFields", "Internal SKU")},
    {"item_description", QT_TRANSLATE_NOOP("ConflictFields", "Description")},
    {"location", QT_TRANSLATE_NOOP("ConflictFields", "Location")},
    {"barcode", QT_TRANSLATE_NOOP("ConflictFields", "Barcode")},
    {"type", QT_TRANSLATE_NOOP("ConflictFields", "Type")},
    {"sale_price", QT_TRANSLATE_NOOP("ConflictFields", "Sale Price")},
    {"category_id", QT_TRANSLATE_NOOP("ConflictFields", "Category")},
    {"subcategory_id", QT_TRANSLATE_NOOP("ConflictFields", "Subcategory")},
    {"wholesale_linked_item_id", QT_TRANSLATE_NOOP("ConflictFields", "Wholesale Item")},
    {"image_data", QT_TRANSLATE_NOOP("ConflictFields", "Picture")},
    {"is_component", QT_TRANSLATE_NOOP("ConflictFields", "Internal Component")},
    {"component_data", QT_TRANSLATE_NOOP("ConflictFields", "Component Fields")},
    {"last_square_synced_qty", QT_TRANSLATE_NOOP("ConflictFields", "Last Square Quantity")},
    {"last_shopify_synced_qty", QT_TRANSLATE_NOOP("ConflictFields", "Last Shopify Quantity")},
    {"title", QT_TRANSLATE_NOOP("ConflictFields", "Title")},
    {"status", QT_TRANSLATE_NOOP("ConflictFields", "Status")},
    {"status_raw", QT_TRANSLATE_NOOP("ConflictFields", "Status")},
    {"work_order_description", QT_TRANSLATE_NOOP("ConflictFields", "Description")},
    {"notes", QT_TRANSLATE_NOOP("ConflictFields", "Notes")},
    {"header_text", QT_TRANSLATE_NOOP("ConflictFields", "Header / Terms & Conditions")},
    {"customer_name", QT_TRANSLATE_NOOP("ConflictFields", "Customer Name")},
    {"customer_email", QT_TRANSLATE_NOOP("ConflictFields", "Customer Email")},
    {"customer_phone", QT_TRANSLATE_NOOP("ConflictFields", "Customer Phone")},
    {"customer_company", QT_TRANSLATE_NOOP("ConflictFields", "Customer Company")},
    {"customer_address", QT_TRANSLATE_NOOP("ConflictFields", "Customer Address")},
    {"due_date", QT_TRANSLATE_NOOP("ConflictFields", "Due Date")},
    {"date_requested", QT_TRANSLATE_NOOP("ConflictFields", "Date Requested")},
    {"email_sent_at", QT_TRANSLATE_NOOP("ConflictFields", "Email Sent")},
    {"signature_data", QT_TRANSLATE_NOOP("ConflictFields", "Signature")},
    {"checklist_status_data", QT_TRANSLATE_NOOP("ConflictFields", "Checklist")},
    {"custom_field_values_data", QT_TRANSLATE_NOOP("ConflictFields", "Custom Fields")},
    {"tag_ids_data", QT_TRANSLATE_NOOP("ConflictFields", "Tags")},
    {"customer_id", QT_TRANSLATE_NOOP("ConflictFields", "Customer")},
    {"template_id", QT_TRANSLATE_NOOP("ConflictFields", "Template")},
    {"first_name", QT_TRANSLATE_NOOP("ConflictFields", "First Name")},
    {"last_name", QT_TRANSLATE_NOOP("ConflictFields", "Last Name")},
    {"email", QT_TRANSLATE_NOOP("ConflictFields", "Email")},
    {"phone", QT_TRANSLATE_NOOP("ConflictFields", "Phone")},
    {"company", QT_TRANSLATE_NOOP("ConflictFields", "Company")},
    {"address", QT_TRANSLATE_NOOP("ConflictFields", "Address")},
    {"serial_number", QT_TRANSLATE_NOOP("ConflictFields", "Serial Number")},
    {"revision", QT_TRANSLATE_NOOP("ConflictFields", "Revision")},
    {"item_color", QT_TRANSLATE_NOOP("ConflictFields", "Color")},
    {"manufactured_date", QT_TRANSLATE_NOOP("ConflictFields", "Manufactured Date")},
    {"inventory_item_id", QT_TRANSLATE_NOOP("ConflictFields", "Item")},
    {"dealer_name", QT_TRANSLATE_NOOP("ConflictFields", "Dealer")},
    {"business_name", QT_TRANSLATE_NOOP("ConflictFields", "Business Name")},
    {"dba_name", QT_TRANSLATE_NOOP("ConflictFields", "DBA Name")},
    {"use_dba", QT_TRANSLATE_NOOP("ConflictFields", "Use DBA")},
    {"website", QT_TRANSLATE_NOOP("ConflictFields", "Website")},
    {"sender_email", QT_TRANSLATE_NOOP("ConflictFields", "Sender Email")},
    {"logo_data", QT_TRANSLATE_NOOP("ConflictFields", "Logo")},
    {"currency", QT_TRANSLATE_NOOP("ConflictFields", "Currency")},
    {"color_hex", QT_TRANSLATE_NOOP("ConflictFields", "Color")},
    {"order_number", QT_TRANSLATE_NOOP("ConflictFields", "Order Number")},
};

// Where a key names another field for one record type.
struct ConflictTitleOverride {
    const char* entity;
    const char* key;
    // English source text. It needs the QT_TRANSLATE_NOOP mark in the table below, or the
    // translation tools do not collect it.
    const char* title;
};
// Searched before the general table, so "template_id" reads "Label Size" for "label_designs" but
// "Template" for a record type not listed here.
const ConflictTitleOverride kConflictTitleOverrides[] = {
    {"label_designs", "template_id", QT_TRANSLATE_NOOP("ConflictFields", "Label Size")},
    {"printer_assignments", "template_id", QT_TRANSLATE_NOOP("ConflictFields", "Label Size")},
};

// Consulted only for fields under the Decimal rule. A money field missing from this list still
// shows its amount, but as a plain decimal without currency formatting.
bool isMoneyField(const QString& key)
{
    return key == u"unit_cost" || key == u"sale_price" || key == u"total_cost";
}

// Looks the text up at run time in the context the tables are marked with; both must match.
// Without a translation, Qt returns the English text.
QString conflictFieldText(const char* text)
{
    return QCoreApplication::translate("ConflictFields", text);
}

// Formats a text that is known to be present, by the field's rule. A decimal or date that does not
// parse comes back as it was received, so the user sees the raw text instead of a blank.
QString conflictValueText(const ChangeMapKey& mapKey, const SyncConflictDetail& conflict, const QString& key,
                  const QString& text)
{
    const LocaleFormatter& format = LocaleFormatter::shared();
    switch (mapKey.rule) {
    case ChangeMapKey::Rule::Link:
        // The text is the linked record's id. When linkedNames has no entry for it, a short lead
        // of the id stands in for the name.
        return conflict.linkedNames.value(text, Graphemes::leading(text, 8));
    case ChangeMapKey::Rule::Flag:
        // Only the exact lower-case "true" reads as Yes; "True", "1" and an empty text all read as
        // No.
        return text == u"true" ? conflictFieldText(QT_TRANSLATE_NOOP("ConflictFields", "Yes"))
                               : conflictFieldText(QT_TRANSLATE_NOOP("ConflictFields", "No"));
    case ChangeMapKey::Rule::Decimal:
        // "12.5" under "unit_cost" is formatted as currency, while under a key outside
        // isMoneyField() it is formatted as a plain decimal. Text that is no number skips both and
        // is returned unchanged below.
        if (const std::optional<Decimal> amount = Decimal::fromString(text))
            return isMoneyField(key) ? format.currency(*amount) : format.decimal(*amount);
        return text;
    case ChangeMapKey::Rule::Date: {
        // Unparsable text gives an invalid QDateTime rather than an error, which is why validity
        // is checked before formatting.
        const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
        return time.isValid() ? format.abbreviatedDateShortTime(time) : text;
    }
    // The three rules share one display: "a1b2c3d4" reads "Stored (a1b2c3)", and a text shorter
    // than six characters is used whole.
    case ChangeMapKey::Rule::Bytes:
    case ChangeMapKey::Rule::LabelElements:
    case ChangeMapKey::Rule::TagIds:
        // Only a fingerprint of the bytes travels with a conflict: enough
        // to tell two versions apart.
        return QCoreApplication::translate("ConflictFields", "Stored (%1)").arg(text.left(6));
    // An integer keeps the digits it came with, without the locale's grouping.
    case ChangeMapKey::Rule::Text:
    case ChangeMapKey::Rule::Integer:
        return text;
    }
    // The switch has no default, so compilers can warn when a new rule is left out; this return
    // covers a value that matches no case.
    return text;
}

}

namespace ConflictFieldText {

QString title(const QString& entity, const QString& key)
{
    // Both the record type and the key must match exactly, including case.
    for (const ConflictTitleOverride& override : kConflictTitleOverrides) {
        if (entity == QLatin1String(override.entity) && key == QLatin1String(override.key))
            return conflictFieldText(override.title);
    }
    // The first match wins, so a second entry for the same key would never be reached. Different
    // keys may share a title, as "status" and "status_raw" do.
    for (const auto& [name, title] : kConflictFieldTitles) {
        if (key == QLatin1String(name))
            return conflictFieldText(title);
    }
    // replace() edits in place, so it works on a copy of the const key. The result is not
    // translated and keeps the key's letter case.
    return QString(key).replace(u'_', u' ');
}

std::optional<QString> value(const SyncConflictDetail& conflict, const QMap<QString, QString>& side,
                             const QString& key)
{
    // An iterator tells a missing key from one stored with an empty text; QMap::value() would
    // return an empty string for both.
    const auto text = side.constFind(key);
    if (text == side.cend())
        return std::nullopt;
    // The rule is looked up by record type and key together. A field without one has no known
    // format, so its text is shown as it is.
    const ChangeMapKey* mapKey = ConflictSides::mapKey(conflict.entity, key);
    if (!mapKey)
        return *text;
    // A sale price is sent as "" while there is none.
    if (text->isEmpty() && mapKey->presence == ChangeMapKey::Presence::EmptyWhenAbsent)
        return std::nullopt;
    // An empty text gets this far when the field's presence is not EmptyWhenAbsent; it then counts
    // as a value, and a Text field shows it as an empty string.
    return conflictValueText(*mapKey, conflict, key, *text);
}

}
