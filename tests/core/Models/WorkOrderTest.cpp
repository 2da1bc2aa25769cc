/*
 * Checks work orders from creation to removal of the records they link to: defaults, status,
 * overdue rule, display id, the lists kept as JSON, and the copying of a template. Checklists,
 * custom field values and tags are stored as bytes and decoded when read, so tests go in through
 * either the typed setter or the raw data setter and look at the other side. Applying a template
 * copies its contents into the order and sets a link to it. Times come from a FixedClock created
 * before the order, and the last test repeats the main points through a saved and reopened store.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/FixedClock.h"
#include "Platform/UuidText.h"

#include <gtest/gtest.h>

namespace {


// Keeps the checklist literals short by converting plain UTF-8 text into an item.
ChecklistItem entry(const char* text, bool checked)
{
    return ChecklistItem(QString::fromUtf8(text), checked);
}

}

TEST(WorkOrder, NewWorkOrderStartsPendingAndEmpty)
{
    FixedClock clock(kTestStart);
    QBWorkOrder order(QStringLiteral("Refret neck"));
    EXPECT_EQ(order.title(), u"Refret neck");
    EXPECT_EQ(order.statusRaw(), u"pending");
    EXPECT_EQ(order.status(), WorkOrderStatus::Pending);
    EXPECT_EQ(order.quantity(), 1);
    EXPECT_EQ(order.syncStatusRaw(), u"created");
    EXPECT_EQ(order.createdAt(), kTestStart);
    EXPECT_EQ(order.updatedAt(), kTestStart);
    EXPECT_EQ(order.lastModifiedLocally(), kTestStart);
    // With neither a server id nor a local number there is nothing to show yet, so a fixed
    // placeholder is used.
    EXPECT_EQ(order.displayId(), u"WO-NEW");
    EXPECT_EQ(order.checklistProgress(), std::nullopt);
    EXPECT_FALSE(order.isOverdue());
    EXPECT_TRUE(order.checklistStatus().isEmpty());
    EXPECT_TRUE(order.customFieldValues().isEmpty());
    EXPECT_TRUE(order.tagIds().isEmpty());
    // The list above reads as empty although no bytes are stored. An untouched checklist is
    // absent, which differs from one set to an empty list.
    EXPECT_FALSE(order.checklistStatusData());
    EXPECT_FALSE(order.customer());
    EXPECT_FALSE(order.workOrderTemplate());
}

TEST(WorkOrder, ChecklistProgressCountsCheckedEntries)
{
    QBWorkOrder order(QStringLiteral("Setup"));
    order.setChecklistStatus({entry("Strings", false), entry("Action", true), entry("Intonation", false)});
    EXPECT_EQ(order.checklistProgress(), u"1/3");

    // Setting an empty list stores "[]" and does not go back to absent. Progress is still nothing,
    // not "0/0".
    order.setChecklistStatus({});
    EXPECT_EQ(order.checklistStatusData(), QByteArray("[]"));
    EXPECT_EQ(order.checklistProgress(), std::nullopt);

    // The second entry has no "item". One bad entry makes the whole list unreadable, so the good
    // first entry is not returned either.
    const QByteArray unreadable(R"([{"item": "a", "checked": true}, {"checked": true}])");
    order.setChecklistStatusData(unreadable);
    EXPECT_TRUE(order.checklistStatus().isEmpty());
    EXPECT_EQ(order.checklistProgress(), std::nullopt);
    // A failed read must not write back, or data that this code can't decode would be lost.
    EXPECT_EQ(order.checklistStatusData(), unreadable) << "reading leaves the bytes as stored";
}

TEST(WorkOrder, StatusReadsUnknownTextAsPendingAndWritesTheRawValue)
{
    FixedClock clock(kTestStart);
    QBWorkOrder order(QStringLiteral("Fix"));
    // "In Progress" and "In_Progress" look right but are not the stored form "in_progress", so
    // both read as Pending.
    for (const char16_t* stored : {u"In_Progress", u"In Progress", u"", u"done"}) {
        order.setStatusRaw(QString::fromUtf16(stored));
        EXPECT_EQ(order.status(), WorkOrderStatus::Pending);
    }
    // Time has to move before the setter runs, or a stamp would equal kTestStart and go unnoticed.
    clock.advance(5000);
    order.setStatus(WorkOrderStatus::InProgress);
    EXPECT_EQ(order.statusRaw(), u"in_progress");
    EXPECT_EQ(order.updatedAt(), kTestStart) << "writing the status does not stamp";
}

// Two conditions must hold: the order is still open, and its due date lies on an earlier calendar
// day. The time of day does not count.
TEST(WorkOrder, OverdueOnlyWhileOpenAndDueOnADayBeforeToday)
{
    FixedClock clock(kTestStart);
    struct Case {
        const char16_t* statusRaw;
        // Distance of the due date from the fixed current time; negative means it has passed.
        qint64 dueOffsetMs;
        bool overdue;
    };
    constexpr qint64 day = 86'400'000;
    const Case cases[] = {
        {u"pending", -day, true},
        {u"in_progress", -2 * day, true},
        {u"completed", -day, false},
        {u"cancelled", -day, false},
        {u"In_Progress", -day, true},
        {u"pending", -1, false},
        {u"pending", 0, false},
        {u"pending", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.statusRaw).toStdString() + " " + std::to_string(c.dueOffsetMs));
        QBWorkOrder order(QStringLiteral("Job"));
        order.setStatusRaw(QString::fromUtf16(c.statusRaw));
        order.setDueDate(kTestStart.addMSecs(c.dueOffsetMs));
        EXPECT_EQ(order.isOverdue(), c.overdue);
    }
}

// A server id wins over the local number. It is cut to eight characters and upper-cased, while a
// local number is padded to four digits after an L: 42 gives L0042, and 12345 stays whole.
TEST(WorkOrder, DisplayIdUsesTheServerIdsFirstEightCharactersElseTheStoresNumber)
{
    struct Case {
        std::optional<QString> serverId;
        std::optional<qint64> localNumber;
        const char16_t* expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, u"WO-NEW"},
        {std::nullopt, 42, u"WO-L0042"},
        {std::nullopt, 12345, u"WO-L12345"},
        {QStringLiteral("abc"), 42, u"WO-ABC"},
        {QString(), std::nullopt, u"WO-"},
        {QStringLiteral("9f8e7d6c-5b4a-3210"), std::nullopt, u"WO-9F8E7D6C"},
        {QStringLiteral("ab\U0001F600cdefghij"), std::nullopt, u"WO-AB\U0001F600CDEFG"},
    };
    for (const Case& c : cases) {
        QBWorkOrder order(QStringLiteral("Job"));
        order.setServerId(c.serverId);
        order.setLocalNumber(c.localNumber);
        EXPECT_EQ(order.displayId(), QStringView(c.expected));
    }
}

TEST(WorkOrder, CustomFieldValuesAndTagsRoundTripAndRejectNonText)
{
    QBWorkOrder order(QStringLiteral("Job"));
    const QMap<QString, QString> values{{QStringLiteral("Serial"), QStringLiteral("A-1")},
                                        {QStringLiteral("Hours"), QStringLiteral("0")}};
    order.setCustomFieldValues(values);
    EXPECT_EQ(order.customFieldValues(), values);
    // The number 3 is not text, so the whole map reads as empty; the value is not converted to
    // "3".
    order.setCustomFieldValuesData(QByteArray(R"({"Hours": 3})"));
    EXPECT_TRUE(order.customFieldValues().isEmpty());

    const QList<QUuid> tags{UuidText::random(), UuidText::random()};
    order.setTagIds(tags);
    EXPECT_EQ(order.tagIds(), tags);
    // Tags are stored as a JSON array of UUID texts in list order, so the first tag must come
    // right after the opening bracket.
    const QByteArray firstTag = "[\"" + UuidText::format(tags.at(0)).toUtf8() + "\"";
    EXPECT_TRUE(order.tagIdsData()->startsWith(firstTag));
    // The first id is well formed, but the second is not, and that rejects the whole list.
    order.setTagIdsData(QByteArray(R"(["E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "nope"])"));
    EXPECT_TRUE(order.tagIds().isEmpty());
}

TEST(WorkOrder, ApplyingATemplateCopiesItsDefaultsInSortOrder)
{
    FixedClock clock(kTestStart);
    QBWorkOrderTemplate source(QStringLiteral("Setup"));
    // Sets a default that is present but empty. The description and header defaults are left
    // unset, so the checks below can tell the two cases apart.
    source.setDefaultTitle(QString());
    source.setDefaultNotes(QStringLiteral("Check truss rod"));
    // Listed out of order on purpose: the last argument is the sort order, so the copy must come
    // out as zero, one, two. "two" is also marked as checked or required by its flag, yet the
    // copied entry starts unchecked.
    source.setChecklistItems({ChecklistTemplateItem(QStringLiteral("two"), true, 2),
                              ChecklistTemplateItem(QStringLiteral("zero"), false, 0),
                              ChecklistTemplateItem(QStringLiteral("one"), false, 1)});
    source.setCustomFields({CustomFieldDefinition(QStringLiteral("Pickup"), CustomFieldType::Select,
                                                  QStringList{QStringLiteral("AM")}, 1),
                            CustomFieldDefinition(QStringLiteral("Hours"), CustomFieldType::Number, {}, 0)});
    const QUuid tag = UuidText::random();
    source.setDefaultTagIdsData(QByteArray("[\"" + UuidText::format(tag).toUtf8() + "\"]"));

    QBWorkOrder order(QStringLiteral("Own title"));
    order.setWorkOrderDescription(QStringLiteral("kept"));
    order.setHeaderText(QStringLiteral("kept terms"));
    // Old list contents are put in so the test can show that applying a template replaces them and
    // does not merge.
    order.setCustomFieldValues({{QStringLiteral("Old"), QStringLiteral("x")}});
    order.setChecklistStatus({entry("old", true)});
    // A minute passes between creating the order and applying the template, so any stamp made by
    // applyTemplate() would be visible.
    clock.advance(60'000);
    order.applyTemplate(source);

    // The order points at the very object it was given, so this bare `source` has to stay alive
    // while the link is used.
    EXPECT_EQ(order.workOrderTemplate(), &source);
    EXPECT_EQ(order.title(), u"") << "a present empty default is copied";
    EXPECT_EQ(order.workOrderDescription(), u"kept") << "an absent default leaves the field";
    EXPECT_EQ(order.notes(), u"Check truss rod");
    EXPECT_EQ(order.headerText(), u"kept terms");
    EXPECT_EQ(order.tagIds(), QList<QUuid>{tag});

    const QList<ChecklistItem> checklist = order.checklistStatus();
    ASSERT_EQ(checklist.size(), 3);
    const QList<ChecklistTemplateItem> lines = source.checklistItems();
    const char16_t* expected[] = {u"zero", u"one", u"two"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(checklist.at(i).item, QStringView(expected[i]));
        EXPECT_FALSE(checklist.at(i).checked);
        EXPECT_EQ(checklist.at(i).notes, std::nullopt);
        // Each copied entry gets an id of its own. Comparing with every template line also catches
        // ids handed out in a different order.
        for (const ChecklistTemplateItem& line : lines)
            EXPECT_NE(checklist.at(i).id, line.id);
    }
    // "Old" is gone. Each definition adds its label with a starting value: "0" for a number, and
    // empty text for a select, even though it has an option to offer.
    EXPECT_EQ(order.customFieldValues(), (QMap<QString, QString>{{QStringLiteral("Hours"), QStringLiteral("0")},
                                                                 {QStringLiteral("Pickup"), QString()}}));
    EXPECT_EQ(order.updatedAt(), kTestStart) << "applying a template does not stamp";
    EXPECT_EQ(order.syncStatusRaw(), u"created");
}

// Texts and lists follow different rules: an absent text default leaves the order's text alone,
// while an empty template list overwrites what was there.
TEST(WorkOrder, ApplyingAnEmptyTemplateClearsListsAndKeepsTexts)
{
    QBWorkOrderTemplate empty(QStringLiteral("Blank"));
    QBWorkOrder order(QStringLiteral("Keep me"));
    order.setTagIds({UuidText::random()});
    order.setChecklistStatus({entry("old", false)});
    order.setCustomFieldValues({{QStringLiteral("Old"), QStringLiteral("x")}});
    order.applyTemplate(empty);
    EXPECT_EQ(order.title(), u"Keep me");
    // The emptied fields hold an empty array or object and not absent data, the same as after
    // setting an empty list by hand.
    EXPECT_EQ(order.checklistStatusData(), QByteArray("[]"));
    EXPECT_EQ(order.customFieldValuesData(), QByteArray("{}"));
    EXPECT_EQ(order.tagIdsData(), QByteArray("[]"));
}

TEST(WorkOrder, SharedLabelsTakeTheLaterDefinitionsValue)
{
    QBWorkOrderTemplate source(QStringLiteral("Dup"));
    // Later means by sort order, not by place in this list. The Number at 1 is applied first and
    // sets "0", then the Text at 5 replaces it with empty text. Going by list position would leave
    // "0".
    source.setCustomFields({CustomFieldDefinition(QStringLiteral("Size"), CustomFieldType::Text, {}, 5),
                            CustomFieldDefinition(QStringLiteral("Size"), CustomFieldType::Number, {}, 1)});
    QBWorkOrder order(QStringLiteral("Job"));
    order.applyTemplate(source);
    EXPECT_EQ(order.customFieldValues(), (QMap<QString, QString>{{QStringLiteral("Size"), QString()}}));
}

TEST(WorkOrder, StoresItsFieldsAndLinksAndRemovalOfTheOtherSideClearsThem)
{
    TempStore store;
    FixedClock clock(kTestStart);
    auto* ann = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    auto* setup = store.context().create<QBWorkOrderTemplate>(QStringLiteral("Setup"));
    auto* order = store.context().create<QBWorkOrder>(QStringLiteral("Refret"));
    order->setCustomer(ann);
    // Has to come before setChecklistStatus(), because applying a template replaces the checklist
    // and would wipe the entry set below.
    order->applyTemplate(*setup);
    order->setCustomerName(QStringLiteral("Ann Lee"));
    order->setStatus(WorkOrderStatus::Completed);
    order->setQuantity(3);
    order->setDueDate(kTestStart.addDays(2));
    // The byte 0x89 can't start a UTF-8 character, so the signature must travel as raw bytes; a
    // detour through text would change it.
    order->setSignatureData(QByteArray("\x89PNG", 4));
    order->setChecklistStatus({entry("Level frets", true)});
    ASSERT_TRUE(store.context().save().ok());
    const qint64 orderId = order->persistentModelID().id;

    // Forces the values to be read from disk, so the checks below can't pass on objects still held
    // in memory.
    store.reopen();
    auto* loaded = store.context().object<QBWorkOrder>(orderId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->status(), WorkOrderStatus::Completed);
    EXPECT_EQ(loaded->quantity(), 3);
    EXPECT_EQ(loaded->dueDate(), kTestStart.addDays(2));
    EXPECT_EQ(loaded->signatureData(), QByteArray("\x89PNG", 4));
    EXPECT_EQ(loaded->checklistProgress(), u"1/1");
    EXPECT_EQ(loaded->createdAt(), kTestStart);
    ASSERT_TRUE(loaded->customer());
    // Reads the link from the other end as well: the customer, and the template below, must list
    // the loaded order as their one work order.
    EXPECT_EQ(loaded->customer()->workOrders(), QList<QBWorkOrder*>{loaded});
    ASSERT_TRUE(loaded->workOrderTemplate());
    EXPECT_EQ(loaded->workOrderTemplate()->workOrders(), QList<QBWorkOrder*>{loaded});

    // Both linked records are removed in one save. The order must survive with its two links
    // cleared.
    store.context().remove(loaded->customer());
    store.context().remove(loaded->workOrderTemplate());
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    // The pointer is fetched again by row id, since the earlier one belongs to the context used
    // before the reopen.
    loaded = store.context().object<QBWorkOrder>(orderId);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->customer());
    EXPECT_FALSE(loaded->workOrderTemplate());
    // The typed name and the checklist are the order's own data, so they outlast the customer and
    // the template.
    EXPECT_EQ(loaded->customerName(), u"Ann Lee");
    EXPECT_EQ(loaded->checklistStatus().size(), 1);
}
