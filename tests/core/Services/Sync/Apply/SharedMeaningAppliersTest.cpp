/*
 * Applies values that cannot simply be copied between stores: tag lists that name tags by server
 * id, a currency that may be missing, and built-in records already present here without a server
 * id. Tag references become this store's tagIds, at once or when a later pull brings the tag. A
 * built-in from the server is matched to the local one by its identity, or by its content when it
 * carries none, and the local row takes over the server id and keeps its tagId.
 */
#include "Models/BuiltInRecords.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

// On the wire an id list is Base64 over a JSON list of strings, each either "serverId:T1" or a
// bare UUID.
QString listOnWire(const QStringList& ids)
{
    return QString::fromLatin1(JsonField::writeStringList(ids)->toBase64());
}

}

TEST_F(ServerChangeTest, ListsOfTagsTakeThisStoresTagIdsOnceTheirTagsAreHere)
{
    QBProgressTag* rush = known(std::make_unique<QBProgressTag>(u"Rush"_s, u"EF4444"_s), "T1");
    // Sent by a version that named tags by the sender's own tagIds.
    const QString older = UuidText::format(UuidText::random());
    apply({change("work_order_templates", "create", "P1",
                  {{u"name"_s, u"Amp service"_s}, {u"default_tag_ids_data"_s, listOnWire({u"serverId:T1"_s})}}),
           change("work_orders", "create", "W1",
                  {{u"title"_s, u"Amp repair"_s},
                   {u"tag_ids_data"_s, listOnWire({u"serverId:T1"_s, u"serverId:T2"_s, older})}})});
    // value(0) gives null on an empty list, so the assertion below stops the test before the
    // pointer is used.
    QBWorkOrder* order = rows<QBWorkOrder>().value(0);
    ASSERT_TRUE(order);
    // Three ids were sent and two are read: T2 is left out of the result but stays in the stored
    // list, waiting for its tag.
    EXPECT_EQ(order->tagIds(), (QList<QUuid>{rush->tagId(), *UuidText::parse(older)}))
        << "a tag not here yet is passed over, an older list read as it is";
    EXPECT_EQ(rows<QBWorkOrderTemplate>().value(0)->defaultTagIds(), QList<QUuid>{rush->tagId()});
    ASSERT_TRUE(sync.saveAppliedChanges(context()).ok());

    // The tag it waited for comes in a later pull.
    apply({change("progress_tags", "create", "T2", {{u"name"_s, u"Warranty"_s}, {u"color_hex"_s, u"3B82F6"_s}})});
    const QList<QBProgressTag*> tags = rows<QBProgressTag>();
    ASSERT_EQ(tags.size(), 2);
    // The fetch order is not relied on: of the two tags, the new one is whichever is not rush.
    const QUuid warranty = tags.at(0) == rush ? tags.at(1)->tagId() : tags.at(0)->tagId();
    // Warranty takes the middle place it had in the sent list, so a waiting reference also holds
    // its position.
    EXPECT_EQ(order->tagIds(), (QList<QUuid>{rush->tagId(), warranty, *UuidText::parse(older)}));
    EXPECT_FALSE(order->tagIdsData()->contains("serverId:"));
    // Filling in the late tag is not a local edit, so the order is not queued to be sent.
    EXPECT_EQ(order->syncStatusRaw(), u"synced"_s);
}

TEST_F(ServerChangeTest, AProfileTakesTheCurrencyItWasSentAndKeepsItsOwnWithoutOne)
{
    // In sent, nullopt leaves the key out of the change, while an empty QString sends the key with
    // empty text. Both must keep EUR.
    struct Case {
        std::optional<QString> sent;
        const char16_t* kept;
    };
    const Case cases[] = {{std::nullopt, u"EUR"}, {QString(), u"EUR"}, {u"GBP"_s, u"GBP"}};
    int serverId = 0;
    for (const Case& c : cases) {
        auto local = std::make_unique<QBBusinessSettings>();
        local->setCurrencyCode(u"EUR"_s);
        // A named variable because known() and change() receive a pointer into its bytes. The
        // number gives each round a profile of its own, as earlier ones stay in the store.
        const QByteArray id = QByteArray::number(++serverId);
        QBBusinessSettings* profile = known(std::move(local), id.constData());
        QMap<QString, QString> data{{u"business_name"_s, u"Marrow"_s}};
        if (c.sent)
            data.insert(u"currency"_s, *c.sent);
        apply({change("business_settings", "update", id.constData(), data)});
        EXPECT_EQ(profile->currencyCode(), QStringView(c.kept)) << c.sent.value_or(u"absent"_s).toStdString();
    }
}

TEST_F(ServerChangeTest, TheServersCopyOfABuiltInBecomesTheUntouchedOneOfThisStore)
{
    for (std::unique_ptr<QBProgressTag>& tag : QBProgressTag::defaultTags())
        context().insert(std::move(tag));
    for (std::unique_ptr<QBLabelTemplate>& size : QBLabelTemplate::defaultTemplates())
        context().insert(std::move(size));
    ASSERT_TRUE(context().save().ok());
    const auto named = [this](const QString& name) {
        for (QBProgressTag* tag : rows<QBProgressTag>()) {
            if (tag->name() == name)
                return tag;
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QBProgressTag*>(nullptr);
    };
    QBProgressTag* pending = named(u"Pending"_s);
    // Taken before the apply, as the test must show that adopting the server's record leaves the
    // tagId alone.
    const QUuid pendingTagId = pending->tagId();
    QBProgressTag* completed = named(u"Completed"_s);
    // An edit on a row without a server id, so the change that arrives as T2 meets unsent local
    // work.
    completed->setColorHex(u"000000"_s);
    completed->markModified();
    // Built from the family and the original name, so it still matches after another machine
    // renamed the tag to "Queued".
    const QString pendingIdentity = BuiltInRecords::identity(BuiltInRecords::Family::ProgressTag, u"Pending");

    apply({// By its identity, whatever another machine made of it.
           change("progress_tags", "create", "T1",
                  {{u"name"_s, u"Queued"_s}, {u"color_hex"_s, u"6B7280"_s}, {u"built_in_identity"_s, pendingIdentity}}, 2),
           // A copy this store changed before it ever went is that record
           // too: its edit meets the server's version as a conflict.
           change("progress_tags", "create", "T2",
                  {{u"name"_s, u"Completed"_s},
                   {u"color_hex"_s, u"22C55E"_s},
                   {u"built_in_identity"_s, BuiltInRecords::identity(BuiltInRecords::Family::ProgressTag, u"Completed")}}),
           // Sent before built-ins carried their identity: by its content.
           change("label_templates", "create", "S1",
                  {{u"name"_s, u"Dymo 30252 Address"_s},
                   {u"width_inches"_s, u"3.5"_s},
                   {u"height_inches"_s, u"1.125"_s},
                   {u"is_built_in"_s, u"true"_s},
                   {u"is_favorite"_s, u"false"_s}}),
           change("label_templates", "create", "S2",
                  {{u"name"_s, u"Wide"_s},
                   {u"width_inches"_s, u"4"_s},
                   {u"height_inches"_s, u"1"_s},
                   {u"is_built_in"_s, u"false"_s},
                   {u"built_in_identity"_s, QString()}})});

    // The seeded tags and no more: T1 and T2 each landed on an existing row.
    EXPECT_EQ(rows<QBProgressTag>().size(), 5) << "no copy comes in beside its built-in";
    EXPECT_EQ(pending->serverId(), u"T1"_s);
    EXPECT_EQ(pending->name(), u"Queued"_s);
    EXPECT_EQ(pending->tagId(), pendingTagId) << "lists of this store go on naming it";
    EXPECT_EQ(pending->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(pending->syncVersion(), 2);
    EXPECT_EQ(completed->serverId(), u"T2"_s);
    EXPECT_EQ(completed->tagId(), named(u"Completed"_s)->tagId());
    // Nine seeded sizes plus "Wide". S1 adds none, as name, dimensions and the built-in flag lead
    // it to the local Dymo size.
    EXPECT_EQ(rows<QBLabelTemplate>().size(), 10);
    int sizesOfServer = 0;
    for (const QBLabelTemplate* size : rows<QBLabelTemplate>()) {
        if (size->name() == u"Dymo 30252 Address") {
            EXPECT_EQ(size->serverId(), u"S1"_s);
            ++sizesOfServer;
        }
        if (size->name() == u"Wide") {
            EXPECT_EQ(size->builtInId(), std::nullopt) << "an empty identity is none";
        }
    }
    // Guards the loop above from passing without having met the size, and from meeting it twice.
    EXPECT_EQ(sizesOfServer, 1);
}
