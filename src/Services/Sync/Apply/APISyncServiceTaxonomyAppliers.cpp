#include "Services/Sync/APISyncService.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProductionField.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSubcategory.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Services/Account/KeychainService.h"
#include "Services/Sync/Apply/BuiltInTwins.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/Wire/CloudServerChange.h"

// Each table's keys are written in its order; on an existing row an absent
// key, or an integer or decimal that does not read, leaves its field alone.

void APISyncService::applyCategory(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    applyRow(change, context,
             ServerChangeRow::of<QBCategory>(
                 [&] { return std::make_unique<QBCategory>(data.textOrEmpty("name")); }, {},
                 [&](QBCategory& row) { data.putText("name", row, &QBCategory::setName); }));
}

void APISyncService::applySubcategory(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    const auto linkCategory = [&](QBSubcategory& row) {
        if (const auto category = linkedRow<QBCategory>(data, "category_id", context))
            row.setCategory(*category);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBSubcategory>(
                 [&] { return std::make_unique<QBSubcategory>(data.textOrEmpty("name"), nullptr); }, linkCategory,
                 [&](QBSubcategory& row) {
                     data.putText("name", row, &QBSubcategory::setName);
                     linkCategory(row);
                 }));
}

void APISyncService::applyItemType(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    const auto linkTaxonomy = [&](QBItemType& row) {
        if (const auto category = linkedRow<QBCategory>(data, "category_id", context))
            row.setCategory(*category);
        if (const auto subcategory = linkedRow<QBSubcategory>(data, "subcategory_id", context))
            row.setSubcategory(*subcategory);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBItemType>(
                 [&] { return std::make_unique<QBItemType>(data.textOrEmpty("name"), nullptr, nullptr); },
                 linkTaxonomy,
                 [&](QBItemType& row) {
                     data.putText("name", row, &QBItemType::setName);
                     linkTaxonomy(row);
                 }));
}

void APISyncService::applyProgressTag(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // The tag's own tagId never travels: a new tag gets a fresh one, and a
    // built-in seeded here too keeps this store's.
    ServerChangeRow tag = ServerChangeRow::of<QBProgressTag>(
        [&] {
            return std::make_unique<QBProgressTag>(data.textOrEmpty("name"),
                                                   data.text("color_hex").value_or(QStringLiteral("#FFFFFF")));
        },
        [&](QBProgressTag& row) { BuiltInTwins::putIdentity(data, row, &QBProgressTag::setBuiltInId); },
        [&](QBProgressTag& row) {
            data.putText("name", row, &QBProgressTag::setName);
            data.putText("color_hex", row, &QBProgressTag::setColorHex);
            BuiltInTwins::putIdentity(data, row, &QBProgressTag::setBuiltInId);
        });
    tag.twin = [&] { return BuiltInTwins::twinOf(tag, data, context); };
    // It may be the tag that lists of tags kept naming by its server id.
    m_progressTagsApplied = true;
    applyRow(change, context, tag);
}

void APISyncService::applyProductionField(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // A new field takes only a type it knows; an existing one stores what
    // came, which reads as text when unknown.
    applyRow(change, context,
             ServerChangeRow::of<QBProductionField>(
                 [&] {
                     const ProductionFieldType type = kProductionFieldTypes.readOr(
                         data.text("field_type").value_or(QString()), ProductionFieldType::Text);
                     return std::make_unique<QBProductionField>(data.textOrEmpty("name"), type,
                                                                data.integer("sort_order").value_or(0));
                 },
                 {},
                 [&](QBProductionField& row) {
                     data.putText("name", row, &QBProductionField::setName);
                     data.putText("field_type", row, &QBProductionField::setFieldTypeRaw);
                     data.putInteger("sort_order", row, &QBProductionField::setSortOrder);
                 }));
}

void APISyncService::applyLabelTemplate(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // Built-in sizes are no different: the server may rename, resize or delete them.
    ServerChangeRow size = ServerChangeRow::of<QBLabelTemplate>(
        [&] {
            return std::make_unique<QBLabelTemplate>(
                data.textOrEmpty("name"), data.decimal("width_inches").value_or(Decimal()),
                data.decimal("height_inches").value_or(Decimal()), data.flag("is_built_in").value_or(false));
        },
        [&](QBLabelTemplate& row) {
            data.putFlag("is_favorite", row, &QBLabelTemplate::setIsFavorite);
            BuiltInTwins::putIdentity(data, row, &QBLabelTemplate::setBuiltInId);
        },
        [&](QBLabelTemplate& row) {
            data.putText("name", row, &QBLabelTemplate::setName);
            data.putDecimal("width_inches", row, &QBLabelTemplate::setWidthInches);
            data.putDecimal("height_inches", row, &QBLabelTemplate::setHeightInches);
            data.putFlag("is_built_in", row, &QBLabelTemplate::setIsBuiltIn);
            data.putFlag("is_favorite", row, &QBLabelTemplate::setIsFavorite);
            BuiltInTwins::putIdentity(data, row, &QBLabelTemplate::setBuiltInId);
        });
    size.twin = [&] { return BuiltInTwins::twinOf(size, data, context); };
    applyRow(change, context, size);
}

void APISyncService::applyWorkOrderTemplate(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // The three lists travel as the stored JSON bytes, taken unexamined.
    const auto writeDetails = [&](QBWorkOrderTemplate& row) {
        data.putText("template_description", row, &QBWorkOrderTemplate::setTemplateDescription);
        data.putText("default_title", row, &QBWorkOrderTemplate::setDefaultTitle);
        data.putText("default_description", row, &QBWorkOrderTemplate::setDefaultDescription);
        data.putText("default_notes", row, &QBWorkOrderTemplate::setDefaultNotes);
        data.putText("header_text", row, &QBWorkOrderTemplate::setHeaderText);
        putBytes(data, "checklist_items_data", row, &QBWorkOrderTemplate::setChecklistItemsData);
        putBytes(data, "custom_fields_data", row, &QBWorkOrderTemplate::setCustomFieldsData);
        putBytes(data, "default_tag_ids_data", row, &QBWorkOrderTemplate::setDefaultTagIdsData);
        noteTagReferences(row, QBWorkOrderTemplate::DefaultTagIdsData);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBWorkOrderTemplate>(
                 [&] { return std::make_unique<QBWorkOrderTemplate>(data.textOrEmpty("name")); }, writeDetails,
                 [&](QBWorkOrderTemplate& row) {
                     data.putText("name", row, &QBWorkOrderTemplate::setName);
                     writeDetails(row);
                 }));
}

void APISyncService::applyBusinessSettings(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // Matched by server id alone: a profile of this machine without one is
    // not the server's, and the server's comes in beside it. Every key
    // applies to a new profile too, over the initializer's defaults.
    const auto writeProfile = [&](QBBusinessSettings& row) {
        data.putText("business_name", row, &QBBusinessSettings::setBusinessName);
        data.putText("dba_name", row, &QBBusinessSettings::setDbaName);
        data.putFlag("use_dba", row, &QBBusinessSettings::setUseDBA);
        data.putText("address", row, &QBBusinessSettings::setAddress);
        data.putText("phone", row, &QBBusinessSettings::setPhone);
        data.putText("email", row, &QBBusinessSettings::setEmail);
        data.putText("website", row, &QBBusinessSettings::setWebsite);
        // The e-mail API key lives in the token store alone; the record
        // never keeps one, whatever came. It goes there with the save.
        if (const auto apiKey = data.text("resend_api_key"); apiKey && !apiKey->isEmpty())
            m_receivedEmailApiKey = *apiKey;
        row.setResendApiKey(std::nullopt);
        data.putText("sender_email", row, &QBBusinessSettings::setSenderEmail);
        putBytes(data, "logo_data", row, &QBBusinessSettings::setLogoData);
        // A profile sent without its currency, or with none, keeps the one it has.
        if (const std::optional<QString> currency = data.text("currency"); currency && !currency->isEmpty())
            row.setCurrencyCode(*currency);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBBusinessSettings>([] { return std::make_unique<QBBusinessSettings>(); },
                                                     writeProfile, writeProfile));
}
