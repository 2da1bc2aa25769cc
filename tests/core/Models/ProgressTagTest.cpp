/*
 * Checks progress tags and the work order templates that refer to them by id. Tag tests cover the
 * default set, colour parsing and what the store keeps; template tests cover lists held as JSON
 * bytes. Those lists are parsed when read, so unreadable bytes give an empty list while the bytes
 * themselves stay as they were. The store tests save and reopen before reading, so they see what
 * reached the file.
 */
#include "TempStore.h"

#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/UuidText.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(ProgressTag, DefaultTagsAreFiveNewUninsertedTagsInOrder)
{
    TempStore store;
    // Two calls are compared to show that each one builds new tags with ids of their own, not a
    // shared set.
    const auto first = QBProgressTag::defaultTags();
    const auto second = QBProgressTag::defaultTags();
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"Pending", u"6B7280"},   {u"In Progress", u"3B82F6"}, {u"Waiting on Parts", u"F59E0B"},
        {u"Completed", u"22C55E"}, {u"Canceled", u"EF4444"},
    };
    ASSERT_EQ(first.size(), 5u);
    QSet<QUuid> ids;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->name(), QStringView(expected[i].first));
        EXPECT_EQ(first[i]->colorHex(), QStringView(expected[i].second));
        EXPECT_EQ(first[i]->syncStatusRaw(), u"created");
        // The tags belong to no context until a caller inserts them, which is also why the store
        // still counts zero below.
        EXPECT_FALSE(first[i]->modelContext());
        ids.insert(first[i]->tagId());
        ids.insert(second[i]->tagId());
    }
    // Five tags from each of two calls give ten ids only if none repeats.
    EXPECT_EQ(ids.size(), 10);
    EXPECT_EQ(store.context().fetchCount<QBProgressTag>().value(), 0);
}

TEST(ProgressTag, ColourIgnoresALeadingHash)
{
    QBProgressTag plain(QStringLiteral("Done"), QStringLiteral("22C55E"));
    QBProgressTag hashed(QStringLiteral("Done"), QStringLiteral("#22C55E"));
    // The six digits give red, green and blue, and the leading FF is full opacity.
    EXPECT_EQ(plain.color().rgba(), 0xFF22C55Eu);
    EXPECT_EQ(hashed.color(), plain.color());
}

TEST(ProgressTag, TagIdAndDuplicateNamesAreStored)
{
    TempStore store;
    auto* a = store.context().create<QBProgressTag>(QStringLiteral("Rush"), QStringLiteral("EF4444"));
    store.context().create<QBProgressTag>(QStringLiteral("Rush"), QStringLiteral("EF4444"));
    const QUuid restored = UuidText::random();
    // Replaces the id the tag was created with, so the check after reopening proves that the
    // assigned id was stored.
    a->setTagId(restored);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto rush = store.context().fetch(FetchDescriptor<QBProgressTag>::where(
        {FieldCondition::equal(QBProgressTag::Name, QStringLiteral("Rush"))}));
    ASSERT_EQ(rush.value().size(), 2);
    // The fetch asks for no sort order, so the restored id may be on either of the two records.
    EXPECT_TRUE(rush.value().at(0)->tagId() == restored || rush.value().at(1)->tagId() == restored);
}

TEST(WorkOrderTemplate, NewTemplateReadsEmptyLists)
{
    QBWorkOrderTemplate source(QStringLiteral("Setup"));
    EXPECT_EQ(source.name(), u"Setup");
    EXPECT_TRUE(source.checklistItems().isEmpty());
    EXPECT_TRUE(source.customFields().isEmpty());
    EXPECT_TRUE(source.defaultTagIds().isEmpty());
    // A new template holds no bytes at all, which differs from a stored empty list.
    EXPECT_FALSE(source.checklistItemsData());
}

TEST(WorkOrderTemplate, UnreadableListsReadEmptyAndKeepTheirBytes)
{
    QBWorkOrderTemplate source(QStringLiteral("Setup"));
    // One unreadable entry empties the whole list: the first line and the first field are fine by
    // themselves, but "yes" as hasTextField, or the type "Number", spoils the rest.
    const QByteArray notAList(R"({"label": "a"})");
    const QByteArray oneBadLine(R"([{"label": "a", "sortOrder": 1}, {"label": "b", "hasTextField": "yes"}])");
    const QByteArray oneBadField(R"([{"label": "a"}, {"label": "b", "type": "Number"}])");
    for (const QByteArray& lines : {notAList, oneBadLine}) {
        source.setChecklistItemsData(lines);
        EXPECT_TRUE(source.checklistItems().isEmpty()) << lines.toStdString();
        EXPECT_EQ(source.checklistItemsData(), lines);
    }
    source.setCustomFieldsData(oneBadField);
    EXPECT_TRUE(source.customFields().isEmpty());
    EXPECT_EQ(source.customFieldsData(), oneBadField);

    // Setting an empty list writes "[]" over the unreadable bytes and does not clear the field.
    source.setCustomFields({});
    EXPECT_EQ(source.customFieldsData(), QByteArray("[]"));
    EXPECT_TRUE(source.customFields().isEmpty());
}

TEST(WorkOrderTemplate, ListsKeepStoredOrderThroughTheStore)
{
    TempStore store;
    auto* source = store.context().create<QBWorkOrderTemplate>(QStringLiteral("Setup"));
    // The line with sort order 2 comes first, so a list that was sorted on writing or reading
    // would fail the comparison.
    const QList<ChecklistTemplateItem> lines{ChecklistTemplateItem(QStringLiteral("b"), true, 2),
                                             ChecklistTemplateItem(QStringLiteral("a"), false, 1)};
    const QList<CustomFieldDefinition> fields{
        CustomFieldDefinition(QStringLiteral("Pickup"), CustomFieldType::Select, QStringList{QStringLiteral("AM")}, 0)};
    const QList<QUuid> tags{UuidText::random(), UuidText::random()};
    source->setChecklistItems(lines);
    source->setCustomFields(fields);
    // The ids are written by hand, the second in lower case, to show that either case is read back
    // as the same id.
    source->setDefaultTagIdsData(QByteArray("[\"" + UuidText::format(tags.at(0)).toUtf8() + "\",\""
                                            + UuidText::format(tags.at(1)).toLower().toUtf8() + "\"]"));
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto loaded = store.context().fetch<QBWorkOrderTemplate>().value();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.at(0)->checklistItems(), lines);
    EXPECT_EQ(loaded.at(0)->customFields(), fields);
    EXPECT_EQ(loaded.at(0)->defaultTagIds(), tags);
}
