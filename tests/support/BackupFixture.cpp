#include "BackupFixture.h"

#include "TestPictures.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/LabelElement.h"
#include "Models/QBComponentField.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBItemType.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"
#include "Models/QBSyncConfig.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/TagIdList.h"

#include "Platform/UuidText.h"

#include <QHash>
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

// What a writer does with one type: every stored record becomes a form under
// the backup id it was given, links named by their targets' ids.
class BackupFixtureWriter {
public:
    explicit BackupFixtureWriter(ModelContext& context)
        : m_context(context)
    {
    }

    std::optional<QString> idOf(const PersistentModel* record)
    {
        if (!record)
            return std::nullopt;
        auto found = m_ids.find(record);
        if (found == m_ids.end())
            found = m_ids.insert(record, UuidText::format(UuidText::random()));
        return *found;
    }

    template <typename Record, typename Form, typename From>
    void write(QList<Form>& forms, From from)
    {
        for (const Record* record : m_context.fetch<Record>().valueOr({}))
            forms.append(from(*record, *idOf(record)));
    }

private:
    ModelContext& m_context;
    QHash<const PersistentModel*, QString> m_ids;
};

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
    // Image elements name their picture by its store identifier, which a
    // picture has once it is saved.
    nameLabelImagesInDesigns();
    if (!context().save())
        throw std::runtime_error("the backup fixture's label designs could not be saved");
    m_store.reopen();
}

BackupFile BackupFixture::fullSystemFile()
{
    BackupFixtureWriter writer(context());
    BackupFile file;
    writer.write<QBCategory>(file.categories, [](const QBCategory& record, const QString& id) { return CategoryDTO::from(record, id); });
    writer.write<QBSubcategory>(file.subcategories, [&](const QBSubcategory& record, const QString& id) {
        return SubcategoryDTO::from(record, id, writer.idOf(record.category()));
    });
    writer.write<QBItemType>(file.itemTypes, [&](const QBItemType& record, const QString& id) {
        return ItemTypeDTO::from(record, id, writer.idOf(record.category()), writer.idOf(record.subcategory()));
    });
    writer.write<QBAppSetting>(file.appSettings, [](const QBAppSetting& record, const QString&) { return AppSettingDTO::from(record); });
    writer.write<QBProgressTag>(file.progressTags,
                                [](const QBProgressTag& record, const QString& id) { return ProgressTagDTO::from(record, id); });
    writer.write<QBWorkOrderTemplate>(file.workOrderTemplates, [](const QBWorkOrderTemplate& record, const QString& id) {
        return WorkOrderTemplateDTO::from(record, id);
    });
    writer.write<QBProductionField>(file.productionFields, [](const QBProductionField& record, const QString& id) {
        return ProductionFieldDTO::from(record, id);
    });
    writer.write<QBLabelTemplate>(file.labelTemplates,
                                  [](const QBLabelTemplate& record, const QString& id) { return LabelTemplateDTO::from(record, id); });
    writer.write<QBBusinessSettings>(file.businessSettings, [](const QBBusinessSettings& record, const QString&) {
        return BusinessSettingsDTO::from(record);
    });
    writer.write<QBSyncConfig>(file.syncConfigs, [](const QBSyncConfig& record, const QString&) { return SyncConfigDTO::from(record); });
    writer.write<QBSquareExclusion>(file.squareExclusions, [](const QBSquareExclusion& record, const QString&) {
        return SquareExclusionDTO::from(record);
    });
    writer.write<QBShopifyExclusion>(file.shopifyExclusions, [](const QBShopifyExclusion& record, const QString&) {
        return ShopifyExclusionDTO::from(record);
    });
    writer.write<QBComponentField>(file.componentFields,
                                   [](const QBComponentField& record, const QString&) { return ComponentFieldDTO::from(record); });
    writer.write<QBCustomer>(file.customers, [](const QBCustomer& record, const QString& id) { return CustomerDTO::from(record, id); });
    writer.write<QBInventoryItem>(file.inventoryItems, [&](const QBInventoryItem& record, const QString& id) {
        return InventoryItemDTO::from(record, id, writer.idOf(record.category()), writer.idOf(record.subcategory()),
                                      writer.idOf(record.wholesaleLinkedItem()));
    });
    writer.write<QBWorkOrder>(file.workOrders, [&](const QBWorkOrder& record, const QString& id) {
        return WorkOrderDTO::from(record, id, writer.idOf(record.customer()), writer.idOf(record.workOrderTemplate()));
    });
    writer.write<QBBOM>(file.boms, [&](const QBBOM& record, const QString& id) {
        return BOMDTO::from(record, id, writer.idOf(record.outputItem()));
    });
    writer.write<QBBOMItem>(file.bomItems, [&](const QBBOMItem& record, const QString& id) {
        return BOMItemDTO::from(record, id, writer.idOf(record.bom()), writer.idOf(record.item()));
    });
    writer.write<QBSerializedUnit>(file.serializedUnits, [&](const QBSerializedUnit& record, const QString& id) {
        return SerializedUnitDTO::from(record, id, writer.idOf(record.inventoryItem()), writer.idOf(record.customer()));
    });
    writer.write<QBLabelDesign>(file.labelDesigns, [&](const QBLabelDesign& record, const QString& id) {
        return LabelDesignDTO::from(record, id, writer.idOf(record.labelTemplate()));
    });
    writer.write<QBLabelImage>(file.labelImages, [](const QBLabelImage& record, const QString& id) { return LabelImageDTO::from(record, id); });
    writer.write<QBPrinterAssignment>(file.printerAssignments, [&](const QBPrinterAssignment& record, const QString& id) {
        return PrinterAssignmentDTO::from(record, id, writer.idOf(record.labelTemplate()));
    });
    writer.write<QBProductionFieldValue>(file.productionFieldValues, [&](const QBProductionFieldValue& record, const QString& id) {
        return ProductionFieldValueDTO::from(record, id, writer.idOf(record.serializedUnit()), writer.idOf(record.field()));
    });
    writer.write<QBInventoryTransaction>(file.inventoryTransactions, [&](const QBInventoryTransaction& record, const QString& id) {
        return InventoryTransactionDTO::from(record, id, writer.idOf(record.item()), writer.idOf(record.workOrder()));
    });
    writer.write<QBPrintQueueEntry>(file.printQueueEntries, [&](const QBPrintQueueEntry& record, const QString& id) {
        return PrintQueueEntryDTO::from(record, id, writer.idOf(record.serializedUnit()), writer.idOf(record.labelDesign()),
                                        writer.idOf(record.inventoryItem()));
    });
    writer.write<QBProductionOrder>(file.productionOrders, [&](const QBProductionOrder& record, const QString& id) {
        return ProductionOrderDTO::from(record, id, writer.idOf(record.customer()));
    });
    writer.write<QBProductionOrderItem>(file.productionOrderItems, [&](const QBProductionOrderItem& record, const QString& id) {
        return ProductionOrderItemDTO::from(record, id, writer.idOf(record.inventoryItem()), writer.idOf(record.productionOrder()));
    });
    file.metadata = BackupMetadata{QStringLiteral("1.0"), time(600), file.modelCounts()};
    return file;
}

QByteArray BackupFixture::notJson()
{
    return QByteArray("{\"unclosed\": [1, \0\xff\xfe", 20);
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
    workOrder->setLocalNumber(99);
    workOrder->setLocalNumberMark(QStringLiteral("7K"));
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

    fillService(workOrder, png);
    fillProduction(items);
    fillLabels(items, png, jpeg);
}

void BackupFixture::fillService(QBWorkOrder* firstWorkOrder, const QByteArray& signature)
{
    ModelContext& records = context();
    QList<QBProgressTag*> tags;
    QList<QBWorkOrderTemplate*> templates;
    QList<QBCustomer*> customers;
    for (int variant = 1; variant <= 2; ++variant) {
        auto* tag = records.create<QBProgressTag>(mixedText(200 + variant), variant == 1 ? u"#FF9500"_qs : u"not a colour"_qs);
        tag->setCreatedAt(time(200 + variant));
        setBackupFixtureSync(*tag, 200 + variant);
        if (variant == 1)
            tag->setBuiltInId(QBProgressTag::defaultTags().front()->builtInId());
        tags.append(tag);

        auto* customer = records.create<QBCustomer>(mixedText(210 + variant), mixedText(220 + variant));
        customer->setEmail(variant == 1 ? u"ada@example.com"_qs : QString());
        customer->setPhone(QStringLiteral("+1 555 010%1").arg(variant));
        customer->setCompany(mixedText(230 + variant));
        customer->setAddress(QStringLiteral("%1 Mill Road\nLeeds").arg(variant));
        customer->setNotes(mixedText(240 + variant));
        setBackupFixtureTimes(*customer, 210 + variant);
        customer->setSyncSnapshot(QStringLiteral("{\"firstName\":\"%1\"}").arg(variant));
        customers.append(customer);

        auto* source = records.create<QBWorkOrderTemplate>(mixedText(250 + variant));
        source->setTemplateDescription(mixedText(260 + variant));
        source->setDefaultTitle(mixedText(270 + variant));
        source->setDefaultDescription(mixedText(280 + variant));
        source->setDefaultNotes(mixedText(290 + variant));
        source->setHeaderText(mixedText(300 + variant));
        source->setChecklistItemsData(variant == 1 ? QByteArrayLiteral(R"([{"id":"A","title":"Inspect","sortOrder":0}])") : notJson());
        source->setCustomFieldsData(QByteArrayLiteral(R"([{"id":"B","label":"Colour","type":"text"}])"));
        source->setDefaultTagIdsData(TagIdList::write({tags[variant - 1]->tagId()}));
        setBackupFixtureTimes(*source, 250 + variant);
        templates.append(source);
    }

    auto* secondWorkOrder = records.create<QBWorkOrder>(mixedText(98));
    const QList<QBWorkOrder*> workOrders{firstWorkOrder, secondWorkOrder};
    for (int variant = 1; variant <= 2; ++variant) {
        QBWorkOrder* workOrder = workOrders[variant - 1];
        workOrder->setWorkOrderDescription(mixedText(310 + variant));
        workOrder->setStatusRaw(variant == 1 ? u"in_progress"_qs : u"waiting on parts"_qs);
        workOrder->setQuantity(variant == 1 ? 3 : -1);
        workOrder->setNotes(mixedText(320 + variant));
        workOrder->setHeaderText(mixedText(330 + variant));
        workOrder->setDueDate(time(340 + variant));
        workOrder->setDateRequested(time(350 + variant));
        workOrder->setEmailSentAt(time(360 + variant));
        workOrder->setCustomerName(mixedText(370 + variant));
        workOrder->setCustomerEmail(QStringLiteral("copy%1@example.com").arg(variant));
        workOrder->setCustomerPhone(QStringLiteral("+1 555 020%1").arg(variant));
        workOrder->setCustomerCompany(mixedText(380 + variant));
        workOrder->setCustomerAddress(mixedText(390 + variant));
        workOrder->setSignatureData(signature);
        workOrder->setChecklistStatusData(variant == 1 ? QByteArrayLiteral(R"([{"id":"A","title":"Inspect","isCompleted":true}])") : notJson());
        workOrder->setCustomFieldValuesData(variant == 1 ? QByteArrayLiteral(R"({"Colour":"Teal"})") : notJson());
        workOrder->setTagIdsData(TagIdList::write({tags[0]->tagId(), tags[1]->tagId()}));
        setBackupFixtureTimes(*workOrder, 310 + variant);
        workOrder->setSyncSnapshot(QStringLiteral("{\"title\":\"%1\"}").arg(variant));
        workOrder->setCustomer(customers[variant - 1]);
        workOrder->setWorkOrderTemplate(templates[variant - 1]);
    }
    m_customers = customers;
}

void BackupFixture::fillProduction(const QList<QBInventoryItem*>& items)
{
    ModelContext& records = context();
    QList<QBProductionField*> fields;
    QList<QBSerializedUnit*> units;
    const ProductionFieldType types[] = {ProductionFieldType::Number, ProductionFieldType::Date};
    for (int variant = 1; variant <= 2; ++variant) {
        auto* field = records.create<QBProductionField>(mixedText(400 + variant), types[variant - 1], variant == 1 ? -2 : 7);
        field->setCreatedAt(time(400 + variant));
        setBackupFixtureSync(*field, 400 + variant);
        fields.append(field);

        auto* unit = records.create<QBSerializedUnit>(QStringLiteral("0007-%1").arg(variant), items[0]);
        unit->setStatusRaw(variant == 1 ? u"in_repair"_qs : u"on loan"_qs);
        unit->setNotes(mixedText(410 + variant));
        unit->setManufacturedDate(time(420 + variant));
        unit->setRevision(QStringLiteral("Rev %1").arg(variant));
        unit->setItemColor(mixedText(430 + variant));
        unit->setDealerName(mixedText(440 + variant));
        unit->setCustomerName(m_customers[variant - 1]->fullName());
        setBackupFixtureTimes(*unit, 410 + variant);
        unit->setSyncSnapshot(QStringLiteral("{\"serialNumber\":\"0007-%1\"}").arg(variant));
        unit->setCustomer(m_customers[variant - 1]);
        units.append(unit);
    }
    for (int variant = 1; variant <= 2; ++variant) {
        for (QBProductionField* field : fields) {
            auto* value = records.create<QBProductionFieldValue>(mixedText(450 + variant));
            setBackupFixtureTimes(*value, 450 + variant);
            value->setSerializedUnit(units[variant - 1]);
            value->setField(field);
        }

        auto* order = records.create<QBProductionOrder>(QStringLiteral("PO-000%1").arg(variant));
        order->setOrderTypeRaw(variant == 1 ? u"customer"_qs : u"consignment"_qs);
        order->setStatusRaw(mixedText(200 + variant));
        order->setCustomerName(m_customers[variant - 1]->fullName());
        order->setNotes(mixedText(460 + variant));
        order->setDateSubmitted(time(470 + variant));
        order->setDateOrdered(time(480 + variant));
        order->setDateDue(time(490 + variant));
        order->setIsTBD(variant == 2);
        setBackupFixtureTimes(*order, 460 + variant);
        order->setCustomer(m_customers[variant - 1]);
        auto* line = records.create<QBProductionOrderItem>(variant == 1 ? 4 : 0);
        setBackupFixtureTimes(*line, 470 + variant);
        line->setInventoryItem(items[variant - 1]);
        line->setProductionOrder(order);
    }
    m_units = units;
}

void BackupFixture::fillLabels(const QList<QBInventoryItem*>& items, const QByteArray& png, const QByteArray& jpeg)
{
    ModelContext& records = context();
    const Decimal widths[] = {*Decimal::fromString(u"2.125"), *Decimal::fromString(u"4")};
    const Decimal heights[] = {*Decimal::fromString(u"1.125"), *Decimal::fromString(u"6.0")};
    QList<QBLabelDesign*> designs;
    for (int variant = 1; variant <= 2; ++variant) {
        auto* size = records.create<QBLabelTemplate>(mixedText(500 + variant), widths[variant - 1], heights[variant - 1],
                                                     variant == 1);
        size->setIsFavorite(variant == 1);
        if (variant == 1)
            size->setBuiltInId(QBLabelTemplate::defaultTemplates().front()->builtInId());
        setBackupFixtureTimes(*size, 500 + variant);

        auto* image = records.create<QBLabelImage>(mixedText(510 + variant), variant == 1 ? png : jpeg);
        setBackupFixtureTimes(*image, 510 + variant);

        auto* assignment = records.create<QBPrinterAssignment>(
            variant == 1 ? u"DYMO_LabelWriter_450"_qs : u"server:7F3A:Zebra ZD421"_qs, size);
        setBackupFixtureTimes(*assignment, 520 + variant);

        auto* design = records.create<QBLabelDesign>(mixedText(530 + variant));
        design->setIsProductionLabel(variant == 1);
        design->setIsDualLabel(variant == 2);
        design->setCategoryTag(mixedText(540 + variant));
        design->setIsFavorite(variant == 2);
        if (variant == 2)
            design->setBuiltInId(mixedText(545));
        setBackupFixtureTimes(*design, 530 + variant);
        design->setLabelTemplate(size);
        designs.append(design);

        auto* entry = records.create<QBPrintQueueEntry>();
        entry->setStatusRaw(variant == 1 ? u"printed"_qs : u"skipped"_qs);
        entry->setResolvedFieldsData(variant == 1 ? QByteArrayLiteral(R"({"{{serial_number}}":"0007-1"})") : notJson());
        entry->setPrinterName(variant == 1 ? u"DYMO_LabelWriter_450"_qs : u"server:7F3A:Zebra ZD421"_qs);
        if (variant == 1)
            entry->setPrintedAt(time(550));
        setBackupFixtureTimes(*entry, 550 + variant);
        entry->setSerializedUnit(m_units[variant - 1]);
        entry->setLabelDesign(design);
        entry->setInventoryItem(items[variant - 1]);
    }
}

void BackupFixture::nameLabelImagesInDesigns()
{
    const QList<QBLabelImage*> images = context().fetch<QBLabelImage>().valueOr({});
    const QList<QBLabelDesign*> designs = context().fetch<QBLabelDesign>().valueOr({});
    for (qsizetype index = 0; index < designs.size() && index < images.size(); ++index) {
        LabelElement picture;
        picture.type = LabelElementType::Image;
        picture.width = 40;
        picture.height = 30;
        picture.imageId = images[index]->idText();
        LabelElement caption;
        caption.content = mixedText(560 + int(index));
        caption.fontSize = 9;
        designs[index]->setElements({picture, caption});
    }
}
