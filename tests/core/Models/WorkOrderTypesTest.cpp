#include "Models/ChecklistItem.h"
#include "Models/ChecklistTemplateItem.h"
#include "Models/CustomFieldDefinition.h"
#include "Models/WorkOrderStatus.h"
#include "Platform/UuidText.h"

#include <QSet>

#include <gtest/gtest.h>

using Json = JsonField::Json;

namespace {

const char* const kId = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";

std::optional<QByteArray> jsonBytes(const char* text)
{
    return QByteArray(text);
}

QList<ChecklistItem> readChecklist(const char* json)
{
    return JsonField::readList<ChecklistItem>(jsonBytes(json), ChecklistItem::fromJson);
}

QList<ChecklistTemplateItem> readLines(const char* json)
{
    return JsonField::readList<ChecklistTemplateItem>(jsonBytes(json), ChecklistTemplateItem::fromJson);
}

QList<CustomFieldDefinition> readDefinitions(const char* json)
{
    return JsonField::readList<CustomFieldDefinition>(jsonBytes(json), CustomFieldDefinition::fromJson);
}

}

TEST(ChecklistItemJson, MissingAndNullKeysReadAsTheirDefaults)
{
    struct Case {
        const char* json;
        bool checked;
        std::optional<QString> notes;
    };
    const Case cases[] = {
        {R"([{"item": "Clean jack"}])", false, std::nullopt},
        {R"([{"item": "Clean jack", "checked": null, "notes": null, "id": null}])", false, std::nullopt},
        {R"([{"notes": "", "checked": true, "item": "Clean jack", "extra": [1]}])", true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const QList<ChecklistItem> list = readChecklist(c.json);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.at(0).item, u"Clean jack");
        EXPECT_EQ(list.at(0).checked, c.checked);
        EXPECT_EQ(list.at(0).notes, c.notes);
        EXPECT_FALSE(list.at(0).id.isNull());
    }
}

TEST(ChecklistItemJson, StoredIdsStayAndMissingIdsAreFreshOnEachRead)
{
    const QByteArray json = QByteArray(R"([{"id": ")") + kId + R"(", "item": "a"}, {"item": "b"}])";
    const QList<ChecklistItem> first = JsonField::readList<ChecklistItem>(json, ChecklistItem::fromJson);
    const QList<ChecklistItem> second = JsonField::readList<ChecklistItem>(json, ChecklistItem::fromJson);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(UuidText::format(first.at(0).id), QString::fromLatin1(kId));
    EXPECT_EQ(first.at(0).id, second.at(0).id);
    EXPECT_NE(first.at(1).id, second.at(1).id);

    const QByteArray lowerCase = QByteArray(R"([{"id": ")") + QByteArray(kId).toLower() + R"(", "item": "a"}])";
    EXPECT_EQ(UuidText::format(JsonField::readList<ChecklistItem>(lowerCase, ChecklistItem::fromJson).at(0).id),
              QString::fromLatin1(kId));
}

TEST(ChecklistItemJson, OneBadElementEmptiesTheWholeChecklist)
{
    const char* const unreadable[] = {
        R"([{"item": "a"}, {"checked": true}])",
        R"([{"item": "a"}, {"item": null}])",
        R"([{"item": "a"}, {"item": 5}])",
        R"([{"item": "a"}, {"item": "b", "checked": 1}])",
        R"([{"item": "a"}, {"item": "b", "checked": "true"}])",
        R"([{"item": "a"}, {"item": "b", "notes": 3}])",
        R"([{"item": "a"}, {"item": "b", "id": "not-a-uuid"}])",
        R"([{"item": "a"}, {"item": "b", "id": 7}])",
        R"([{"item": "a"}, "b"])",
        R"({"item": "a"})",
    };
    for (const char* json : unreadable)
        EXPECT_TRUE(readChecklist(json).isEmpty()) << json;
}

TEST(ChecklistItemJson, NotesAreWrittenOnlyWhenPresent)
{
    ChecklistItem bare(QStringLiteral("Restring"));
    ChecklistItem withEmptyNotes = bare;
    withEmptyNotes.notes = QString();
    EXPECT_FALSE(bare.toJson().contains("notes"));
    EXPECT_EQ(withEmptyNotes.toJson().at("notes"), "");
    EXPECT_NE(bare, withEmptyNotes);
    EXPECT_NE(ChecklistItem(QStringLiteral("Restring")), ChecklistItem(QStringLiteral("Restring")))
        << "entries with different ids differ";

    const Json written = bare.toJson();
    EXPECT_EQ(written.at("id"), UuidText::format(bare.id).toStdString());
    EXPECT_EQ(written.at("checked"), false);

    const QList<ChecklistItem> list{bare, withEmptyNotes,
                                    ChecklistItem(QStringLiteral("Set \"action\" \u00e9"), true,
                                                  QStringLiteral("low"))};
    const auto stored = JsonField::writeList<ChecklistItem>(list, &ChecklistItem::toJson);
    EXPECT_EQ(JsonField::readList<ChecklistItem>(stored, ChecklistItem::fromJson), list);
    EXPECT_EQ(QSet<ChecklistItem>(list.cbegin(), list.cend()).size(), 3);
}

TEST(ChecklistTemplateItemJson, ReadsDefaultsAndRejectsBadValues)
{
    const QList<ChecklistTemplateItem> lines =
        readLines(R"([{"label": "a"}, {"label": "b", "hasTextField": null, "sortOrder": 2.0}])");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines.at(0).hasTextField);
    EXPECT_EQ(lines.at(0).sortOrder, 0);
    EXPECT_EQ(lines.at(1).sortOrder, 2);

    const char* const unreadable[] = {
        R"([{"label": "a"}, {"sortOrder": 1}])",
        R"([{"label": "a"}, {"label": "b", "sortOrder": 2.5}])",
        R"([{"label": "a"}, {"label": "b", "sortOrder": "2"}])",
        R"([{"label": "a"}, {"label": "b", "sortOrder": true}])",
        R"([{"label": "a"}, {"label": "b", "sortOrder": 9223372036854775808}])",
        R"([{"label": "a"}, {"label": "b", "hasTextField": 0}])",
    };
    for (const char* json : unreadable)
        EXPECT_TRUE(readLines(json).isEmpty()) << json;

    const QList<ChecklistTemplateItem> list{ChecklistTemplateItem(QStringLiteral("Inspect"), true, -3),
                                            ChecklistTemplateItem(QStringLiteral("Test"), false, 7)};
    const auto stored = JsonField::writeList<ChecklistTemplateItem>(list, &ChecklistTemplateItem::toJson);
    EXPECT_EQ(JsonField::readList<ChecklistTemplateItem>(stored, ChecklistTemplateItem::fromJson), list);
}

TEST(CustomFieldDefinitionJson, TypeDefaultsToTextAndOnlyExactRawValuesRead)
{
    const QList<CustomFieldDefinition> fields =
        readDefinitions(R"([{"label": "Serial"}, {"label": "Pickup", "type": "select", "options": ["AM", "PM"]},
                            {"label": "Hours", "type": "number", "options": null, "sortOrder": 4}])");
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields.at(0).type, CustomFieldType::Text);
    EXPECT_EQ(fields.at(0).options, std::nullopt);
    EXPECT_EQ(fields.at(1).options, (QStringList{QStringLiteral("AM"), QStringLiteral("PM")}));
    EXPECT_EQ(fields.at(2).type, CustomFieldType::Number);
    EXPECT_EQ(fields.at(2).sortOrder, 4);

    const char* const unreadable[] = {
        R"([{"label": "a"}, {"label": "b", "type": "Number"}])",
        R"([{"label": "a"}, {"label": "b", "type": "date"}])",
        R"([{"label": "a"}, {"label": "b", "type": 1}])",
        R"([{"label": "a"}, {"label": "b", "options": "AM"}])",
        R"([{"label": "a"}, {"label": "b", "options": ["AM", null]}])",
        R"([{"label": "a"}, {"type": "text"}])",
    };
    for (const char* json : unreadable)
        EXPECT_TRUE(readDefinitions(json).isEmpty()) << json;
}

TEST(CustomFieldDefinitionJson, OptionsAreWrittenOnlyWhenPresentAndRoundTrip)
{
    const CustomFieldDefinition noOptions(QStringLiteral("Size"), CustomFieldType::Select, std::nullopt, 1);
    CustomFieldDefinition emptyOptions = noOptions;
    emptyOptions.options = QStringList();
    EXPECT_FALSE(noOptions.toJson().contains("options"));
    EXPECT_EQ(emptyOptions.toJson().at("options"), Json::array());
    EXPECT_EQ(noOptions.toJson().at("type"), "select");
    EXPECT_NE(noOptions, emptyOptions);

    const QList<CustomFieldDefinition> list{
        noOptions, emptyOptions,
        CustomFieldDefinition(QStringLiteral("Hours"), CustomFieldType::Number, QStringList{QStringLiteral("x")}, 0)};
    const auto stored = JsonField::writeList<CustomFieldDefinition>(list, &CustomFieldDefinition::toJson);
    EXPECT_EQ(JsonField::readList<CustomFieldDefinition>(stored, CustomFieldDefinition::fromJson), list);
}

TEST(WorkOrderStatusKinds, OnlyExactRawValuesBuildACase)
{
    EXPECT_EQ(kWorkOrderStatuses.fromRaw(u"in_progress"), WorkOrderStatus::InProgress);
    for (const char16_t* text : {u"In_Progress", u"In Progress", u"IN_PROGRESS", u" pending", u"canceled", u""})
        EXPECT_EQ(kWorkOrderStatuses.fromRaw(text), std::nullopt);
    EXPECT_EQ(kCustomFieldTypes.fromRaw(u"select"), CustomFieldType::Select);
    EXPECT_EQ(kCustomFieldTypes.fromRaw(u"Select"), std::nullopt);
    EXPECT_EQ(kCustomFieldTypes.allCases(),
              (QList<CustomFieldType>{CustomFieldType::Text, CustomFieldType::Number, CustomFieldType::Select}));
}

TEST(WorkOrderStatusKinds, CasesCarryTheirNamesIconsAndColours)
{
    struct Case {
        WorkOrderStatus status;
        const char16_t* raw;
        const char16_t* name;
        const char16_t* icon;
        QRgb rgb;
    };
    const Case cases[] = {
        {WorkOrderStatus::Pending, u"pending", u"Pending", u"clock.fill", 0xF59E0B},
        {WorkOrderStatus::InProgress, u"in_progress", u"In Progress", u"wrench.and.screwdriver.fill", 0x3B82F6},
        {WorkOrderStatus::Completed, u"completed", u"Completed", u"checkmark.circle.fill", 0x22C55E},
        {WorkOrderStatus::Cancelled, u"cancelled", u"Cancelled", u"xmark.circle.fill", 0xEF4444},
    };
    QList<WorkOrderStatus> order;
    for (const Case& c : cases) {
        order.append(c.status);
        EXPECT_EQ(kWorkOrderStatuses.raw(c.status), QStringView(c.raw));
        EXPECT_EQ(WorkOrderStatuses::displayName(c.status), QStringView(c.name));
        EXPECT_EQ(WorkOrderStatuses::icon(c.status), QStringView(c.icon));
        EXPECT_EQ(WorkOrderStatuses::color(c.status).rgba(), c.rgb | 0xFF000000u);
    }
    EXPECT_EQ(kWorkOrderStatuses.allCases(), order);
}
