/*
 * Checks how changes arriving from the server are written into business settings, tags, production
 * fields and templates. The tests seed the store with records under a server id, feed in changes
 * that name those ids or new ones, then read the same record pointers back. What an empty, absent
 * or unconvertible text does depends on the kind of field and on whether the row is new. The email
 * key takes a path of its own: it skips the record and reaches the token store when the applied
 * changes are saved.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrderTemplate.h"

#include "CategoryLog.h"
#include "ServerChangeFixture.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Gives missing bytes a text of their own, so a cleared field can be told from one that holds
// empty bytes. Latin-1 maps each byte to one character, which keeps the comparison exact.
QString bytesText(const std::optional<QByteArray>& bytes)
{
    return bytes ? QString::fromLatin1(*bytes) : u"none"_s;
}

}

TEST_F(ServerChangeTest, ADataMapTextThatDoesNotConvertLeavesItsFieldAsItWas)
{
    QBProductionField* field =
        known(std::make_unique<QBProductionField>(u"Colour"_s, ProductionFieldType::Text, 5), "F1");
    QBLabelTemplate* size =
        known(std::make_unique<QBLabelTemplate>(u"Shelf"_s, Decimal(3), Decimal(1), false), "L1");
    // Starts as true so that the row with "True" is seen to change it: that spelling stores false
    // and is not refused as the bad numbers are.
    size->setIsFavorite(true);
    auto pattern = std::make_unique<QBWorkOrderTemplate>(u"Repair"_s);
    pattern->setChecklistItemsData(QByteArray("[1]"));
    QBWorkOrderTemplate* repair = known(std::move(pattern), "W1");
    struct Conversion {
        const char* entity;
        const char* serverId;
        const char* key;
        const char* text;
        QString after;
    };
    // Each key's field as text, read back after each change.
    const QHash<QString, std::function<QString()>> stored{
        {u"sort_order"_s, [&] { return QString::number(field->sortOrder()); }},
        {u"width_inches"_s, [&] { return size->widthInches().toString(); }},
        {u"is_favorite"_s, [&] { return size->isFavorite() ? u"true"_s : u"false"_s; }},
        {u"checklist_items_data"_s, [&] { return bytesText(repair->checklistItemsData()); }},
    };
    // The rows run in order on the same records, so an expected value can depend on the rows
    // before it. 9223372036854775808 is one above the largest signed 64-bit number, so the stored
    // 12 stays, while the smallest one, with the minus sign, still fits. WzJd is base64 for [2];
    // QUI lacks its padding and is refused like !!, and the empty text clears the bytes.
    const Conversion conversions[] = {
        {"production_fields", "F1", "sort_order", "12", u"12"_s},
        {"production_fields", "F1", "sort_order", " 12", u"12"_s},
        {"production_fields", "F1", "sort_order", "12.0", u"12"_s},
        {"production_fields", "F1", "sort_order", "9223372036854775808", u"12"_s},
        {"production_fields", "F1", "sort_order", "-9223372036854775808", u"-9223372036854775808"_s},
        {"label_templates", "L1", "width_inches", "2.25", u"2.25"_s},
        {"label_templates", "L1", "width_inches", "wide", u"2.25"_s},
        {"label_templates", "L1", "is_favorite", "True", u"false"_s},
        {"label_templates", "L1", "is_favorite", "true", u"true"_s},
        {"label_templates", "L1", "is_favorite", "1", u"false"_s},
        {"work_order_templates", "W1", "checklist_items_data", "WzJd", u"[2]"_s},
        {"work_order_templates", "W1", "checklist_items_data", "!!", u"[2]"_s},
        {"work_order_templates", "W1", "checklist_items_data", "QUI", u"[2]"_s},
        {"work_order_templates", "W1", "checklist_items_data", "", u"none"_s},
    };
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");
    for (const Conversion& conversion : conversions) {
        SCOPED_TRACE(std::string(conversion.key) + " \"" + conversion.text + '"');
        apply({change(conversion.entity, "update", conversion.serverId,
                      {{QString::fromLatin1(conversion.key), QString::fromLatin1(conversion.text)}})});
        // A new row needs a reader for its key in the table above: a missing key yields an empty
        // std::function, and calling that throws.
        EXPECT_EQ(stored.value(QString::fromLatin1(conversion.key))(), conversion.after);
    }
    // One line for each refused base64 text, !! and QUI. The integer and the decimal that did not
    // convert add nothing to this log.
    EXPECT_EQ(log.lines(), (QStringList{u"checklist_items_data: invalid base64, not updated"_s,
                                        u"checklist_items_data: invalid base64, not updated"_s}));

    // The outer optional tells whether there is something to store, the inner one whether the
    // field gets a value or is cleared. So the empty sale_price is present but holds nothing, 1e5
    // reads as 100000, and the absent price has no outer value.
    const ServerChangeData data({{u"sale_price"_s, QString()}, {u"cost"_s, u"1e5"_s}});
    EXPECT_EQ(data.optionalDecimal("sale_price"), std::make_optional(std::optional<Decimal>()))
        << "the empty text clears an optional decimal";
    EXPECT_EQ(data.optionalDecimal("cost"), std::make_optional(std::make_optional(Decimal(100000))));
    EXPECT_EQ(data.optionalDecimal("price"), std::nullopt);
}

TEST_F(ServerChangeTest, AProfilesEmailKeyGoesToTheTokenStoreAndNeverIntoTheRecord)
{
    auto local = std::make_unique<QBBusinessSettings>();
    local->setBusinessName(u"Mine"_s);
    // Has no server id, so neither change may touch it although it is of the same type.
    QBBusinessSettings* unsent = context().insert(std::move(local));
    auto held = std::make_unique<QBBusinessSettings>();
    // Puts a key into the record itself, so that the update has one to remove from there.
    held->setResendApiKey(u"re_old"_s);
    QBBusinessSettings* existing = known(std::move(held), "B2");

    // The empty key of B2 comes after re_x of B1, so writing empty keys through would erase re_x
    // and fail the check made after the save.
    apply({change("business_settings", "create", "B1",
                  {{u"resend_api_key"_s, u"re_x"_s}, {u"dba_name"_s, QString()}, {u"use_dba"_s, u"true"_s}}),
           change("business_settings", "update", "B2", {{u"resend_api_key"_s, QString()}})});

    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), std::nullopt)
        << "nothing reaches the token store before the store holds the changes";
    ASSERT_TRUE(sync.saveAppliedChanges(context()).ok());
    EXPECT_EQ(device.keychain.getProviderToken(u"resend"_s, u"apiKey"_s), u"re_x"_s)
        << "an empty key leaves the token store as it was";
    const QList<QBBusinessSettings*> profiles = rows<QBBusinessSettings>();
    ASSERT_EQ(profiles.size(), 3) << "one without a server id is not the server's";
    EXPECT_EQ(unsent->businessName(), u"Mine"_s);
    EXPECT_EQ(existing->resendApiKey(), std::nullopt);
    QBBusinessSettings* arrived = nullptr;
    for (QBBusinessSettings* profile : profiles)
        arrived = profile->serverId() == u"B1"_s ? profile : arrived;
    ASSERT_NE(arrived, nullptr);
    // The change names neither a business name nor a currency, so both come from the type's
    // defaults.
    EXPECT_EQ(arrived->businessName(), u"My Business"_s);
    EXPECT_EQ(arrived->resendApiKey(), std::nullopt);
    EXPECT_EQ(arrived->dbaName(), QString()) << "an empty text is stored as such";
    EXPECT_TRUE(arrived->useDBA());
    EXPECT_EQ(arrived->currencyCode(), u"USD"_s);
}

TEST_F(ServerChangeTest, NewRowsTakeTheirTypesDefaultsForWhatTheServerLeftOut)
{
    QBProgressTag* urgent = known(std::make_unique<QBProgressTag>(u"Urgent"_s, u"#FF0000"_s), "G1");
    // Taken before the update, to show that a rename leaves the tag's identity alone.
    const QUuid urgentId = urgent->tagId();
    QBProductionField* colour =
        known(std::make_unique<QBProductionField>(u"Colour"_s, ProductionFieldType::Text, 1), "F1");

    // The same barcode text goes to a new field and to a known one on purpose: the new row falls
    // back to text, while the update stores the text as it came. Likewise x gives the new field
    // the sort order 0, and wide gives L2 a width of zero.
    apply({change("progress_tags", "create", "G2", {{u"name"_s, u"Waiting"_s}}),
           change("progress_tags", "update", "G1", {{u"name"_s, u"Rush"_s}}),
           change("production_fields", "create", "F2", {{u"field_type"_s, u"barcode"_s}, {u"sort_order"_s, u"x"_s}}),
           change("production_fields", "update", "F1", {{u"field_type"_s, u"barcode"_s}}),
           change("label_templates", "create", "L1", {{u"width_inches"_s, u"2.25"_s}}),
           change("label_templates", "create", "L2", {{u"width_inches"_s, u"wide"_s}, {u"is_built_in"_s, u"true"_s}}),
           change("work_order_templates", "create", "W1", {{u"header_text"_s, QString()}})});

    const QList<QBProgressTag*> tags = rows<QBProgressTag>();
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(urgent->tagId(), urgentId);
    EXPECT_EQ(urgent->colorHex(), u"#FF0000"_s);
    QBProgressTag* waiting = tags[0] == urgent ? tags[1] : tags[0];
    EXPECT_EQ(waiting->colorHex(), u"#FFFFFF"_s);
    EXPECT_NE(waiting->tagId(), urgentId);
    for (QBProductionField* field : rows<QBProductionField>()) {
        const bool isNew = field != colour;
        EXPECT_EQ(field->fieldTypeRaw(), isNew ? u"text"_s : u"barcode"_s);
        EXPECT_EQ(field->sortOrder(), isNew ? 0 : 1);
    }
    for (QBLabelTemplate* size : rows<QBLabelTemplate>()) {
        const bool first = size->serverId() == u"L1"_s;
        EXPECT_EQ(size->widthInches(), first ? *Decimal::fromString(u"2.25") : Decimal());
        EXPECT_EQ(size->heightInches(), Decimal());
        EXPECT_EQ(size->isBuiltIn(), !first);
        EXPECT_FALSE(size->isFavorite());
    }
    const QList<QBWorkOrderTemplate*> patterns = rows<QBWorkOrderTemplate>();
    ASSERT_EQ(patterns.size(), 1);
    // A name left out becomes an empty text, a header text sent empty is kept as empty, and the
    // optional fields left out stay unset.
    EXPECT_EQ(patterns[0]->name(), QString());
    EXPECT_EQ(patterns[0]->headerText(), QString());
    EXPECT_EQ(patterns[0]->defaultTitle(), std::nullopt);
    EXPECT_EQ(patterns[0]->checklistItemsData(), std::nullopt);
}

TEST_F(ServerChangeTest, ADeletedFieldTakesItsValuesAndTheLogNamesTheUnsentOnesLost)
{
    QBProductionField* colour =
        known(std::make_unique<QBProductionField>(u"Colour"_s, ProductionFieldType::Text, 1), "F1");
    // Was not sent to the server, so its removal along with the field is a local loss that has to
    // be reported.
    auto value = std::make_unique<QBProductionFieldValue>(u"Red"_s);
    value->setField(colour);
    QBProductionFieldValue* red = context().insert(std::move(value));
    ASSERT_TRUE(context().save().ok());

    // The last argument is the age of the change in minutes: 2 puts it 120 seconds before the
    // apply time, as the log entry shows.
    apply({change("production_fields", "delete", "F1", {}, std::nullopt, 2)});

    EXPECT_TRUE(colour->isDeleted());
    EXPECT_TRUE(red->isDeleted());
    const QList<SyncConflict> log = APISyncService::loadConflictLog();
    // The loss is filed once, under the type of the deleted field and not under that of the value.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].entity, u"production_fields"_s);
    EXPECT_EQ(log[0].winner, u"server"_s);
    EXPECT_EQ(log[0].serverModified, kApplyTime.addSecs(-120));
}
