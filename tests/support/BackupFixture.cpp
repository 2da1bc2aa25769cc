#include "BackupFixture.h"

#include "TestPictures.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBWorkOrder.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

template <typename Record>
void setBackupFixtureSync(Record& record, int variant)
{
    record.setServerId(QStringLiteral("srv-%1").arg(variant));
    record.setSyncStatusRaw(variant % 2 ? QStringLiteral("synced") : QStringLiteral("deleted"));
    record.setLastModifiedLocally(BackupFixture::time(100 + variant));
    record.setLastSyncedAt(BackupFixture::time(200 + variant));
    record.setSyncVersion(40 + variant);
}

template <typename Record>
void setBackupFixtureTimes(Record& record, int variant)
{
    record.setCreatedAt(BackupFixture::time(variant));
    record.setUpdatedAt(BackupFixture::time(50 + variant));
    setBackupFixtureSync(record, variant);
}

}

BackupFixture::BackupFixture()
{
    fill();
    if (!context().save())
        throw std::runtime_error("the backup fixture could not be saved");
    m_store.reopen();
}

QString BackupFixture::mixedText(int variant)
{
    // A combining acute, a wrench and a smiling face beyond the basic plane,
    // Hebrew and Arabic, and a quote and backslash the JSON text escapes.
    return QStringLiteral("Cafe\u0301 %1 \U0001F527\U0001F600 \u05D7\u05E0\u05D5\u05EA \u0648\u0631\u0634\u0629 \"q\\\"")
        .arg(variant);
}

Decimal BackupFixture::longDecimal()
{
    return *Decimal::fromString(u"12345678901234567890.123456789012345678");
}

Decimal BackupFixture::tinyDecimal()
{
    return *Decimal::fromString(u"1E-38");
}

QDateTime BackupFixture::time(int minutes)
{
    return QDateTime(QDate(2025, 3, 1), QTime(9, 30, 0, 250), Qt::UTC).addSecs(qint64(minutes) * 60 + 7);
}

QStringList BackupFixture::topLevelMembers(const QByteArray& text)
{
    static const QRegularExpression member(QStringLiteral("^  \"(\\w+)\": "), QRegularExpression::MultilineOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : member.globalMatch(QString::fromUtf8(text)))
        names.append(match.captured(1));
    return names;
}

void BackupFixture::fill()
{
    ModelContext& records = context();
    const QByteArray png = TestPictures::encoded(12, 8, "png");
    const QByteArray jpeg = TestPictures::encoded(16, 10, "jpg", QColor(200, 90, 30));

    QList<QBCategory*> categories;
    QList<QBSubcategory*> subcategories;
    for (int variant = 1; variant <= 2; ++variant) {
        auto* category = records.create<QBCategory>(mixedText(variant));
        setBackupFixtureTimes(*category, variant);
        categories.append(category);
        auto* subcategory = records.create<QBSubcategory>(mixedText(10 + variant), category);
        setBackupFixtureTimes(*subcategory, 10 + variant);
        subcategories.append(subcategory);
        auto* itemType = records.create<QBItemType>(mixedText(20 + variant), category, subcategory);
        setBackupFixtureTimes(*itemType, 20 + variant);
        auto* field = records.create<QBComponentField>(mixedText(30 + variant), 3 - variant, variant == 1);
        setBackupFixtureTimes(*field, 30 + variant);

        auto* setting = records.create<QBAppSetting>(QStringLiteral("fixture.key%1").arg(variant), mixedText(40 + variant));
        setting->setUpdatedAt(time(40 + variant));

        auto* profile = records.create<QBBusinessSettings>();
        profile->setBusinessName(mixedText(50 + variant));
        profile->setDbaName(mixedText(60 + variant));
        profile->setUseDBA(variant == 1);
        profile->setAddress(QStringLiteral("1 Loom Lane\n%1").arg(mixedText(variant)));
        profile->setPhone(QStringLiteral("+44 20 7946 09%1").arg(variant));
        profile->setEmail(QStringLiteral("shop%1@example.com").arg(variant));
        profile->setWebsite(QStringLiteral("https://example.com/%1").arg(variant));
        profile->setLogoData(variant == 1 ? png : jpeg);
        profile->setResendApiKey(QStringLiteral("re_secret_%1").arg(variant));
        profile->setSenderEmail(QStringLiteral("orders%1@example.com").arg(variant));
        profile->setCurrencyCode(variant == 1 ? QStringLiteral("EUR") : QStringLiteral("JPY"));
        setBackupFixtureTimes(*profile, 50 + variant);

        auto* config = records.create<QBSyncConfig>(variant == 1 ? QStringLiteral("square") : QStringLiteral("shopify"));
        config->setIsConnected(true);
        config->setIsEnabled(variant == 1);
        config->setSheetId(QStringLiteral("sheet-%1").arg(variant));
        config->setSheetName(mixedText(70 + variant));
        config->setSquareLocationId(QStringLiteral("L%1").arg(variant));
        config->setSquareMerchantId(QStringLiteral("M%1").arg(variant));
        config->setShopifyShopDomain(QStringLiteral("shop%1.myshopify.com").arg(variant));
        config->setShopifyLocationId(QStringLiteral("gid://shopify/Location/%1").arg(variant));
        config->setAutoSyncEnabled(variant == 2);
        config->setAutoSyncFrequencyMinutes(15 * variant);
        config->setLastAutoSyncAt(time(80 + variant));
        config->setAutoApplyGoogleChanges(variant == 1);
        config->setSyncName(variant == 2);
        config->setSyncDescription(variant == 1);
        config->setSyncPrice(variant == 2);
        config->setSyncQuantity(variant == 1);
        config->setLastPushAt(time(82 + variant));
        config->setLastPullAt(time(84 + variant));

        auto* square = records.create<QBSquareExclusion>(QStringLiteral("SQ%1").arg(variant), mixedText(90 + variant),
                                                         QStringLiteral("SKU-%1").arg(variant));
        square->setExcludedAt(time(90 + variant));
        auto* shopify = records.create<QBShopifyExclusion>(QStringLiteral("900719925474099%1").arg(variant),
                                                           mixedText(95 + variant), QStringLiteral("SKU-%1").arg(variant));
        shopify->setExcludedAt(time(95 + variant));
    }

    auto* workOrder = records.create<QBWorkOrder>(mixedText(99));
    QList<QBInventoryItem*> items;
    const Decimal costs[] = {longDecimal(), tinyDecimal(), *Decimal::fromString(u"-7.25")};
    for (int variant = 1; variant <= 3; ++variant) {
        auto* item = records.create<QBInventoryItem>(mixedText(100 + variant), QStringLiteral("SKU-%1").arg(variant),
                                                     variant == 3 ? -4 : 12 * variant, costs[variant - 1], 2, 10);
        item->setInternalSku(QStringLiteral("INT-%1").arg(variant));
        item->setBarcode(QStringLiteral("400638133393%1").arg(variant));
        item->setItemDescription(mixedText(110 + variant));
        item->setLocation(QStringLiteral("Shelf %1").arg(variant));
        item->setType(mixedText(120 + variant));
        item->setSalePrice(variant == 1 ? *Decimal::fromString(u"-0.5") : longDecimal());
        item->setUnitOfMeasure(variant == 1 ? QStringLiteral("m") : QStringLiteral("pcs"));
        item->setUnitsPerPackage(variant * 5);
        item->setIsSerialized(variant == 1);
        item->setIsWholesale(variant == 2);
        item->setIsManufactured(variant != 2);
        item->setIsComponent(variant == 3);
        item->setComponentData(QStringLiteral("{\"Wood\":\"%1\"}").arg(mixedText(variant)).toUtf8());
        item->setSyncToSquare(variant == 1);
        item->setSyncToGoogle(variant == 2);
        item->setImageData(variant == 2 ? jpeg : png);
        item->setSquareCatalogItemId(QStringLiteral("SQI%1").arg(variant));
        item->setSquareVariationId(QStringLiteral("SQV%1").arg(variant));
        item->setIsSquareImport(variant == 3);
        item->setLinkedToLocalItemId(QStringLiteral("INT-%1").arg(4 - variant));
        item->setSyncToShopify(variant != 1);
        item->setShopifyProductId(9007199254740993 + variant);
        item->setShopifyVariantId(std::numeric_limits<qint64>::max() - variant);
        item->setShopifyInventoryItemId(std::numeric_limits<qint64>::min() + variant);
        item->setIsShopifyImport(variant == 1);
        item->setLastSquareSyncedQty(variant == 1 ? 0 : -variant);
        item->setLastShopifySyncedQty(variant * 1000);
        setBackupFixtureTimes(*item, 100 + variant);
        item->setSyncSnapshot(QStringLiteral("{\"name\":\"%1\"}").arg(mixedText(variant)));
        item->setCategory(categories[(variant - 1) % 2]);
        item->setSubcategory(subcategories[(variant - 1) % 2]);
        items.append(item);
    }
    items[2]->setWholesaleLinkedItem(items[0]);

    const InventoryTransactionType types[] = {InventoryTransactionType::Purchase, InventoryTransactionType::Sale};
    for (int variant = 1; variant <= 2; ++variant) {
        auto* transaction = records.create<QBInventoryTransaction>(types[variant - 1], 3 * variant, costs[variant - 1],
                                                                   items[variant - 1]);
        transaction->setTotalCost(variant == 1 ? longDecimal() : *Decimal::fromString(u"-19.99"));
        transaction->setReference(QStringLiteral("PO-%1").arg(variant));
        transaction->setNotes(mixedText(130 + variant));
        transaction->setTransactionDate(time(130 + variant));
        setBackupFixtureTimes(*transaction, 130 + variant);
        transaction->setWorkOrder(workOrder);
    }

    for (int variant = 1; variant <= 2; ++variant) {
        auto* bom = records.create<QBBOM>(mixedText(140 + variant), variant);
        bom->setBomDescription(mixedText(150 + variant));
        bom->setOutputItem(items[variant - 1]);
        setBackupFixtureTimes(*bom, 140 + variant);
        auto* line = records.create<QBBOMItem>(variant == 1 ? *Decimal::fromString(u"0.25") : longDecimal());
        line->setBom(bom);
        line->setItem(items[2]);
        setBackupFixtureTimes(*line, 150 + variant);
    }
}
