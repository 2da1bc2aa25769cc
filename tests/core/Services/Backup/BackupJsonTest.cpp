#include "BackupFixture.h"

#include "Services/Backup/Format/BOMItemDTO.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/BackupMetadata.h"
#include "Services/Backup/Format/BackupScope.h"
#include "Services/Backup/Format/BusinessSettingsDTO.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/Json/BackupJson.h"
#include "Services/Backup/Format/ShopifyExclusionDTO.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An array of items under a name, as the files hold them, so failures show
// their whole path.
struct ItemListForm {
    QList<InventoryItemDTO> inventoryItems;

    friend bool operator==(const ItemListForm&, const ItemListForm&) = default;

    static const BackupLayout<ItemListForm>& layout()
    {
        static const BackupLayout<ItemListForm> members{
            backupMember<&ItemListForm::inventoryItems>("inventoryItems"),
        };
        return members;
    }
};

// The members of an item as raw JSON tokens, so a case can put any text,
// number or null in one place.
using RawMembers = QList<std::pair<QByteArray, QByteArray>>;

RawMembers validItemMembers()
{
    return {
        {"id", R"("7D3C2F0E-0000-4000-8000-000000000001")"},
        {"name", R"("Walnut plank")"},
        {"sku", R"("WAL-1")"},
        {"quantity", "12"},
        {"unitCost", "3.5"},
        {"reorderPoint", "2"},
        {"reorderQuantity", "10"},
        {"unitOfMeasure", R"("pcs")"},
        {"unitsPerPackage", "1"},
        {"isSerialized", "false"},
        {"isWholesale", "false"},
        {"isManufactured", "false"},
        {"isComponent", "false"},
        {"syncToSquare", "false"},
        {"syncToGoogle", "false"},
        {"isSquareImport", "false"},
        {"syncToShopify", "false"},
        {"isShopifyImport", "false"},
        {"createdAt", R"("2025-03-01T09:30:00Z")"},
        {"updatedAt", R"("2025-03-01T09:30:00Z")"},
        {"syncStatusRaw", R"("created")"},
        {"lastModifiedLocally", R"("2025-03-01T09:30:00Z")"},
        {"syncVersion", "0"},
    };
}

QByteArray objectText(const RawMembers& members)
{
    QByteArray text = "{";
    for (const auto& [name, value] : members)
        text += (text.size() > 1 ? "," : "") + ('"' + name + "\":" + value);
    return text + '}';
}

// The valid item with one member replaced (an empty value removes it).
QByteArray itemWith(const QByteArray& member, const QByteArray& value)
{
    RawMembers members = validItemMembers();
    members.removeIf([&](const auto& entry) { return entry.first == member; });
    if (!value.isEmpty())
        members.append({member, value});
    return objectText(members);
}

// The third item of a list is the one the case changes.
QByteArray itemListWith(const QByteArray& member, const QByteArray& value)
{
    const QByteArray valid = objectText(validItemMembers());
    return "{\"inventoryItems\":[" + valid + ',' + valid + ',' + itemWith(member, value) + "]}";
}

template <BackupForm Form>
Form decodedOrFail(const QByteArray& text)
{
    Result<Form> form = BackupJson::decode<Form>(text);
    EXPECT_TRUE(form.ok()) << (form.ok() ? "" : form.error().message.toStdString()) << "\n" << text.toStdString();
    return form.ok() ? form.value() : Form{};
}

template <BackupForm Form>
QByteArray encodedOrFail(const Form& form)
{
    Result<QByteArray> text = BackupJson::encode(form);
    EXPECT_TRUE(text.ok()) << (text.ok() ? "" : text.error().message.toStdString());
    return text.ok() ? text.value() : QByteArray();
}

template <BackupForm Form>
std::string decodeFailure(const QByteArray& text)
{
    Result<Form> form = BackupJson::decode<Form>(text);
    if (form.ok())
        return "(read)";
    EXPECT_TRUE(BackupError::isInvalidFile(form.error()));
    return form.error().message.toStdString();
}

// How a fault inside the third item of itemListWith() begins: the item
// named as the user knows it, each text kept apart from the message's
// own direction.
QString walnutPlank(const QString& pathAndFault)
{
    return u"“\u2068Walnut plank\u2069” (SKU \u2068WAL-1\u2069) at "_qs + pathAndFault;
}

std::string invalidFile(const QString& message)
{
    return QString(u"Invalid backup file: "_qs + message).toStdString();
}

QDateTime utcTime(int hour, int minute, int second, int millisecond = 0)
{
    return QDateTime(QDate(2025, 3, 1), QTime(hour, minute, second, millisecond), Qt::UTC);
}

}

TEST(BackupJson, WritesMembersSortedOneALineAndLeavesAbsentOnesOut)
{
    CategoryDTO category;
    category.id = QStringLiteral("5E0B9C44-1D2A-4F1B-9A3E-0123456789AB");
    category.name = QStringLiteral("Wood");
    category.createdAt = utcTime(9, 30, 0, 999);
    category.updatedAt = utcTime(9, 30, 0);
    category.syncStatusRaw = QStringLiteral("created");
    category.lastModifiedLocally = utcTime(9, 30, 0);
    const QByteArray text = encodedOrFail(category);

    EXPECT_EQ(BackupFixture::topLevelMembers(text),
              QStringList({u"createdAt"_qs, u"id"_qs, u"lastModifiedLocally"_qs, u"name"_qs, u"syncStatusRaw"_qs,
                           u"syncVersion"_qs, u"updatedAt"_qs}));
    EXPECT_TRUE(text.contains("\n  \"createdAt\": \"2025-03-01T09:30:00Z\",\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("null"));
    EXPECT_EQ(decodedOrFail<CategoryDTO>(text).createdAt, utcTime(9, 30, 0));

    BackupMetadata metadata{QStringLiteral("1.0"), utcTime(9, 30, 0), {{u"inventoryItems"_qs, 3}, {u"categories"_qs, 0}}};
    const QByteArray metadataText = encodedOrFail(metadata);
    EXPECT_EQ(BackupFixture::topLevelMembers(metadataText), QStringList({u"appVersion"_qs, u"backupDate"_qs, u"modelCounts"_qs}));
    EXPECT_EQ(decodedOrFail<BackupMetadata>(metadataText), metadata);
}

TEST(BackupJson, ReadsEachValueFormExactly)
{
    struct Case {
        const char* member;
        QByteArray value;
        std::function<void(const InventoryItemDTO&)> check;
        // The member as written again; empty where it is left out.
        QByteArray written;
    };
    const Case cases[] = {
        {"createdAt", R"("2025-03-01T09:30:00.5Z")",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.createdAt, utcTime(9, 30, 0, 500)); },
         R"("2025-03-01T09:30:00Z")"},
        {"createdAt", R"("2025-03-01T10:30:00+01:00")",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.createdAt, utcTime(9, 30, 0)); }, R"("2025-03-01T09:30:00Z")"},
        {"unitCost", "12345678901234567890.123456789012345678",
         [](const InventoryItemDTO& item) {
             EXPECT_EQ(item.unitCost, *Decimal::fromString(u"12345678901234567890.123456789012345678"));
         },
         "12345678901234567890.123456789012345678"},
        {"unitCost", "-0.00000000000000000000000000000000000001",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.unitCost, *Decimal::fromString(u"-1E-38")); },
         "-0.00000000000000000000000000000000000001"},
        {"shopifyProductId", "9007199254740993",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.shopifyProductId, 9007199254740993); }, "9007199254740993"},
        {"shopifyVariantId", "-9223372036854775808",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.shopifyVariantId, std::numeric_limits<qint64>::min()); },
         "-9223372036854775808"},
        {"quantity", "1.2e1", [](const InventoryItemDTO& item) { EXPECT_EQ(item.quantity, 12); }, "12"},
        {"lastSquareSyncedQty", "0", [](const InventoryItemDTO& item) { EXPECT_EQ(item.lastSquareSyncedQty, 0); }, "0"},
        {"lastSquareSyncedQty", "",
         [](const InventoryItemDTO& item) { EXPECT_FALSE(item.lastSquareSyncedQty.has_value()); }, ""},
        {"salePrice", "null", [](const InventoryItemDTO& item) { EXPECT_FALSE(item.salePrice.has_value()); }, ""},
        {"imageData", R"("iVBORw0KGgo=")",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.imageData, QByteArray("\x89PNG\r\n\x1a\n")); },
         R"("iVBORw0KGgo=")"},
        {"name", R"("Caf\u00e9 \ud83d\udd27 \"A\"")",
         [](const InventoryItemDTO& item) { EXPECT_EQ(item.name, u"Café \U0001F527 \"A\""_qs); },
         R"("Café 🔧 \"A\"")"},
        {"undeclared", R"({"deeper": [1, {"x": null}], "n": 1e999})", [](const InventoryItemDTO&) {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.member) + " = " + test.value.toStdString());
        const QByteArray text = "{\"ignored\":{\"a\":[true]}," + itemWith(test.member, test.value).mid(1);
        const InventoryItemDTO item = decodedOrFail<InventoryItemDTO>(text);
        test.check(item);
        const QByteArray again = encodedOrFail(item);
        const QByteArray member = QByteArray("\n  \"" + QByteArray(test.member) + "\": ");
        if (test.written.isEmpty())
            EXPECT_FALSE(again.contains(member)) << again.toStdString();
        else
            EXPECT_TRUE(again.contains(QByteArray(member + test.written))) << again.toStdString();
        EXPECT_EQ(encodedOrFail(decodedOrFail<InventoryItemDTO>(again)), again);
    }

    BOMItemDTO line = decodedOrFail<BOMItemDTO>(
        R"({"id":"x","quantity":0.25,"createdAt":"2025-03-01T09:30:00Z","updatedAt":"2025-03-01T09:30:00Z",)"
        R"("syncStatusRaw":"synced","lastModifiedLocally":"2025-03-01T09:30:00Z","syncVersion":1})");
    EXPECT_EQ(line.quantity, *Decimal::fromString(u"0.25"));
    EXPECT_TRUE(encodedOrFail(line).contains("\"quantity\": 0.25,"));
}

TEST(BackupJson, EveryFaultNamesItsPath)
{
    const std::pair<QByteArray, QString> items[] = {
        {itemListWith("quantity", "2.5"), walnutPlank(u"inventoryItems[2].quantity: not a whole number"_qs)},
        {itemListWith("quantity", R"("12")"), walnutPlank(u"inventoryItems[2].quantity: not a number"_qs)},
        {itemListWith("quantity", "9223372036854775808"),
         walnutPlank(u"inventoryItems[2].quantity: a whole number out of range"_qs)},
        {itemListWith("unitOfMeasure", ""), walnutPlank(u"inventoryItems[2].unitOfMeasure: missing"_qs)},
        {itemListWith("sku", "null"),
         u"“\u2068Walnut plank\u2069” at inventoryItems[2].sku: null where a value is required"_qs},
        {itemListWith("isWholesale", "1"), walnutPlank(u"inventoryItems[2].isWholesale: not true or false"_qs)},
        {itemListWith("unitCost", "1.00000000000000000000000000000000000001"),
         walnutPlank(u"inventoryItems[2].unitCost: a number of more than 38 digits"_qs)},
        {itemListWith("unitCost", "1e999999999"), walnutPlank(u"inventoryItems[2].unitCost: a number out of range"_qs)},
        {itemListWith("createdAt", R"("2025-03-01 09:30:00")"),
         walnutPlank(u"inventoryItems[2].createdAt: not a time like 2025-03-01T09:30:00Z"_qs)},
        {itemListWith("createdAt", R"("2025-03-01T09:30:00")"),
         walnutPlank(u"inventoryItems[2].createdAt: not a time like 2025-03-01T09:30:00Z"_qs)},
        {itemListWith("imageData", R"("abc")"), walnutPlank(u"inventoryItems[2].imageData: not Base64"_qs)},
        {itemListWith("imageData", R"("ab=c")"), walnutPlank(u"inventoryItems[2].imageData: not Base64"_qs)},
        {itemListWith("imageData", R"("ab c")"), walnutPlank(u"inventoryItems[2].imageData: not Base64"_qs)},
        {itemListWith("name", "[]"), u"SKU \u2068WAL-1\u2069 at inventoryItems[2].name: not text"_qs},
        {R"({"inventoryItems":{}})", u"inventoryItems: not an array"_qs},
        {R"({"inventoryItems":[1]})", u"inventoryItems[0]: not an object"_qs},
        {R"({"inventoryItems":[]} x)", u"text follows the end of the JSON document"_qs},
        {R"({"inventoryItems" []})", u"not valid JSON"_qs},
        {R"({"inventoryItems":[)", u"the file ends early"_qs},
        {R"({"inventoryItems":[{"name":"Walnut pl)", u"the file ends early"_qs},
        {"", u"the file ends early"_qs},
        {" \r\n\t", u"the file ends early"_qs},
        // Anything but a JSON object is refused at its first byte.
        {"\xff\xfe{", u"not a backup file"_qs},
        {" \n[]", u"not a backup file"_qs},
        {"PK\x03\x04", u"not a backup file"_qs},
        {"{\xff}", u"the file is not UTF-8 text"_qs},
    };
    for (const auto& [text, expected] : items)
        EXPECT_EQ(decodeFailure<ItemListForm>(text), invalidFile(expected)) << text.toStdString();

    // A name that would break the line or turn the message around is shown
    // on one line, in its own direction, cut to a readable length.
    QByteArray oddName = itemListWith("quantity", "2.5");
    oddName.replace(oddName.lastIndexOf("\"Walnut plank\""), qsizetype(sizeof("\"Walnut plank\"") - 1),
                    R"("Line\nbreak\u202Eturned\u0007 and a name far too long to show in a message whole")");
    EXPECT_EQ(decodeFailure<ItemListForm>(oddName),
              invalidFile(u"“\u2068Line breakturned and a name far too long…\u2069” (SKU \u2068WAL-1\u2069) at "
                          "inventoryItems[2].quantity: not a whole number"_qs));

    // Undeclared members are skipped level by level; a file cannot nest them without end.
    const QByteArray deep = "{\"inventoryItems\":[],\"x\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    const QString tooDeep = QString::fromStdString(decodeFailure<ItemListForm>(deep));
    EXPECT_TRUE(tooDeep.startsWith(u"Invalid backup file: x[0][0]")) << tooDeep.toStdString();
    EXPECT_TRUE(tooDeep.endsWith(u"[0]: values nested too deeply")) << tooDeep.toStdString();
    EXPECT_LE(tooDeep.size(), 200) << "the path is cut to a readable length";

    EXPECT_EQ(decodeFailure<ShopifyExclusionDTO>(R"({"shopifyProductId":9007199254740993,"excludedAt":"2025-03-01T09:30:00Z"})"),
              invalidFile(u"shopifyProductId: not text"_qs));
    BusinessSettingsDTO profile;
    profile.createdAt = profile.updatedAt = profile.lastModifiedLocally = utcTime(9, 30, 0);
    profile.logoData = QByteArray("png");
    const QByteArray profileText = encodedOrFail(profile);
    EXPECT_TRUE(profileText.contains("\"logoData\": \"cG5n\""));
    QByteArray brokenLogo = profileText;
    brokenLogo.replace("\"cG5n\"", "\"abc\"");
    EXPECT_EQ(decodeFailure<BusinessSettingsDTO>(brokenLogo), invalidFile(u"logoData: not Base64"_qs));
}

TEST(BackupJson, RefusesToWriteATimeItCouldNotReadBack)
{
    ItemListForm list;
    list.inventoryItems.resize(2);
    for (InventoryItemDTO& item : list.inventoryItems)
        item.createdAt = item.updatedAt = item.lastModifiedLocally = utcTime(9, 30, 0);
    list.inventoryItems[1].updatedAt = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
    const Result<QByteArray> text = BackupJson::encode(list);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().message,
              u"The backup cannot be written: inventoryItems[1].updatedAt: the year 10000 lies outside 0001 to 9999"_qs);

    list.inventoryItems[1].updatedAt = utcTime(9, 30, 0);
    EXPECT_EQ(decodedOrFail<ItemListForm>(encodedOrFail(list)), list);
    EXPECT_EQ(decodeFailure<ItemListForm>(itemListWith("createdAt", R"("9999-12-31T23:30:00-01:00")")),
              invalidFile(walnutPlank(u"inventoryItems[2].createdAt: a time outside the years 0001 to 9999"_qs)));
}

TEST(BackupScope, NamesFoldersAndFilesOfEachScope)
{
    EXPECT_EQ(BackupScopes::allCases().size(), 6);
    for (const BackupScope scope : BackupScopes::allCases())
        EXPECT_EQ(BackupScopes::fromRaw(BackupScopes::raw(scope)), scope);
    EXPECT_EQ(BackupScopes::fromRaw(u"Inventory"), std::nullopt);
    EXPECT_EQ(BackupScopes::fromRaw(u"inventory"), BackupScope::Inventory);
    EXPECT_EQ(BackupScopes::subfolder(BackupScope::WorkOrders), u"WORKORDER_BACKUP");
    EXPECT_EQ(BackupScopes::filePrefix(BackupScope::WorkOrders), u"Quenbridge_WorkOrders_");
    EXPECT_EQ(BackupScopes::displayName(BackupScope::Bom), u"Bill of Materials");
    EXPECT_EQ(BackupError::invalidFile(u"Backup file is empty"_qs).message, u"Invalid backup file: Backup file is empty");
}

// Every part of a time as QDate and QTime give it, across leap years, the
// turns of centuries, the first and last days the form holds and seconds
// before 1970; a year outside them is named as QDate counts it.
TEST(BackupJson, WritesEveryDayAsQDateCountsIt)
{
    BackupJsonWriter writer;
    writer.beginArray();
    QStringList expected;
    const auto add = [&](const QDateTime& time) {
        ASSERT_TRUE(writer.write(time)) << time.toString(Qt::ISODate).toStdString();
        expected.append(u'"' + time.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss'Z'"_qs) + u'"');
    };
    const QDate first(1, 1, 1);
    const QDate last(9999, 12, 31);
    for (qint64 day = first.toJulianDay(); day <= last.toJulianDay(); day += 97)
        add(QDateTime(QDate::fromJulianDay(day), QTime(23, 59, 59, 999), Qt::UTC));
    for (const QDate date : {first, last, QDate(1600, 2, 29), QDate(1900, 2, 28), QDate(1900, 3, 1), QDate(1969, 12, 31),
                             QDate(1970, 1, 1), QDate(2000, 2, 29), QDate(2024, 12, 31)})
        add(QDateTime(date, QTime(0, 0, 0, 1), Qt::UTC));
    add(QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC));
    add(QDateTime(QDate(2025, 3, 30), QTime(2, 30), QTimeZone(3600)));
    writer.endArray();
    const QString text = QString::fromUtf8(writer.takeText());
    QStringList written;
    for (const QString& line : text.split(u'\n'))
        written.append(line.trimmed().remove(u','));
    written.removeAll(QString());
    written.removeAll(u"["_qs);
    written.removeAll(u"]"_qs);
    EXPECT_EQ(written, expected);

    for (const auto& [time, message] : {std::pair{QDateTime(QDate(-2, 6, 1), QTime(12, 0), Qt::UTC),
                                                  u"the year -2 lies outside 0001 to 9999"_qs},
                                        std::pair{QDateTime(QDate(-1, 12, 31), QTime(23, 59, 59), Qt::UTC),
                                                  u"the year -1 lies outside 0001 to 9999"_qs}}) {
        BackupJsonWriter refusing;
        EXPECT_FALSE(refusing.write(time));
        EXPECT_EQ(refusing.fault().what(), message);
    }
}
