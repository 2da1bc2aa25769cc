#include "BackupFixture.h"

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
#include "Platform/FixedClock.h"
#include "Platform/UuidText.h"
#include "Services/Backup/Format/AppSettingDTO.h"
#include "Services/Backup/Format/BOMDTO.h"
#include "Services/Backup/Format/BOMItemDTO.h"
#include "Services/Backup/Format/BusinessSettingsDTO.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/ComponentFieldDTO.h"
#include "Services/Backup/Format/CustomerDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/InventoryTransactionDTO.h"
#include "Services/Backup/Format/ItemTypeDTO.h"
#include "Services/Backup/Format/Json/BackupJson.h"
#include "Services/Backup/Format/LabelDesignDTO.h"
#include "Services/Backup/Format/LabelImageDTO.h"
#include "Services/Backup/Format/LabelTemplateDTO.h"
#include "Services/Backup/Format/PrintQueueEntryDTO.h"
#include "Services/Backup/Format/PrinterAssignmentDTO.h"
#include "Services/Backup/Format/ProductionFieldDTO.h"
#include "Services/Backup/Format/ProductionFieldValueDTO.h"
#include "Services/Backup/Format/ProductionOrderDTO.h"
#include "Services/Backup/Format/ProductionOrderItemDTO.h"
#include "Services/Backup/Format/ProgressTagDTO.h"
#include "Services/Backup/Format/SerializedUnitDTO.h"
#include "Services/Backup/Format/ShopifyExclusionDTO.h"
#include "Services/Backup/Format/SquareExclusionDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"
#include "Services/Backup/Format/SyncConfigDTO.h"
#include "Services/Backup/Format/WorkOrderDTO.h"
#include "Services/Backup/Format/WorkOrderTemplateDTO.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QDateTime kRestoreTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);

// What a backup run does with one type: each stored record becomes a form
// under a fresh backup id, the form text, the text a form again, and the form
// a new record in the context, linked to the records the original links to.
// Written again under the same ids, the new record must give the same text.
class BackupRoundTrip {
public:
    explicit BackupRoundTrip(ModelContext& context)
        : m_context(context)
    {
    }

    QString idOf(const PersistentModel& record)
    {
        auto found = m_ids.find(&record);
        if (found == m_ids.end())
            found = m_ids.insert(&record, UuidText::format(UuidText::random()));
        return *found;
    }

    std::optional<QString> linkId(const PersistentModel* record)
    {
        return record ? std::optional<QString>(idOf(*record)) : std::nullopt;
    }

    // A restored record has a store key of its own; its form keeps the one
    // the record had where the file was written.
    template <typename Form>
    Form withWrittenStoreKey(Form form)
    {
        if (!m_storeKeys.contains(form.id))
            m_storeKeys.insert(form.id, form.storeIdentifier);
        form.storeIdentifier = m_storeKeys.value(form.id);
        return form;
    }

    // `from` takes the record and the backup id to give it; `toModel` the
    // form read back and the original record, whose links it passes on.
    template <BackupForm Form, typename Record, typename From, typename ToModel>
    QList<Record*> check(From from, ToModel toModel)
    {
        const Result<QList<Record*>> stored = m_context.fetch<Record>();
        EXPECT_TRUE(stored.ok());
        if (!stored.ok())
            return {};
        EXPECT_GE(stored.value().size(), 2);
        QSet<QString> written;
        QList<Record*> restored;
        for (Record* record : stored.value()) {
            const QString id = idOf(*record);
            const Result<QByteArray> text = BackupJson::encode(from(*record, id));
            EXPECT_TRUE(text.ok());
            if (!text.ok())
                continue;
            for (const QString& member : BackupFixture::topLevelMembers(text.value()))
                written.insert(member);
            const Result<Form> read = BackupJson::decode<Form>(text.value());
            EXPECT_TRUE(read.ok()) << (read.ok() ? "" : read.error().message.toStdString());
            if (!read.ok())
                continue;
            Record* copy = m_context.insert(toModel(read.value(), *record));
            restored.append(copy);
            const Result<QByteArray> again = BackupJson::encode(from(*copy, id));
            EXPECT_EQ(again.ok() ? again.value().toStdString() : "", text.value().toStdString());
        }
        // Every member, optional ones included, carried a value somewhere.
        for (const BackupMember<Form>& member : Form::layout().members())
            EXPECT_TRUE(written.contains(QString::fromUtf8(member.name.data(), qsizetype(member.name.size()))))
                << member.name;
        return restored;
    }

private:
    ModelContext& m_context;
    QHash<const PersistentModel*, QString> m_ids;
    QHash<QString, std::optional<QString>> m_storeKeys;
};

}

TEST(BackupRecordForms, EveryRecordComesBackThroughItsText)
{
    BackupFixture fixture;
    FixedClock clock(kRestoreTime);
    BackupRoundTrip trip(fixture.context());

    trip.check<CategoryDTO, QBCategory>([](const QBCategory& record, const QString& id) { return CategoryDTO::from(record, id); },
                                        [](const CategoryDTO& form, const QBCategory&) { return form.toModel(); });
    trip.check<SubcategoryDTO, QBSubcategory>(
        [&](const QBSubcategory& record, const QString& id) {
            return SubcategoryDTO::from(record, id, trip.linkId(record.category()));
        },
        [](const SubcategoryDTO& form, const QBSubcategory& original) { return form.toModel(original.category()); });
    trip.check<ItemTypeDTO, QBItemType>(
        [&](const QBItemType& record, const QString& id) {
            return ItemTypeDTO::from(record, id, trip.linkId(record.category()), trip.linkId(record.subcategory()));
        },
        [](const ItemTypeDTO& form, const QBItemType& original) {
            return form.toModel(original.category(), original.subcategory());
        });
    trip.check<ComponentFieldDTO, QBComponentField>(
        [](const QBComponentField& record, const QString&) { return ComponentFieldDTO::from(record); },
        [](const ComponentFieldDTO& form, const QBComponentField&) { return form.toModel(); });
    trip.check<AppSettingDTO, QBAppSetting>([](const QBAppSetting& record, const QString&) { return AppSettingDTO::from(record); },
                                            [](const AppSettingDTO& form, const QBAppSetting&) { return form.toModel(); });
    const QList<QBBusinessSettings*> profiles = trip.check<BusinessSettingsDTO, QBBusinessSettings>(
        [](const QBBusinessSettings& record, const QString&) { return BusinessSettingsDTO::from(record); },
        [](const BusinessSettingsDTO& form, const QBBusinessSettings&) { return form.toModel(); });
    for (const QBBusinessSettings* profile : profiles)
        EXPECT_EQ(profile->resendApiKey(), std::nullopt);
    trip.check<SyncConfigDTO, QBSyncConfig>([](const QBSyncConfig& record, const QString&) { return SyncConfigDTO::from(record); },
                                            [](const SyncConfigDTO& form, const QBSyncConfig&) { return form.toModel(); });
    trip.check<SquareExclusionDTO, QBSquareExclusion>(
        [](const QBSquareExclusion& record, const QString&) { return SquareExclusionDTO::from(record); },
        [](const SquareExclusionDTO& form, const QBSquareExclusion&) { return form.toModel(); });
    trip.check<ShopifyExclusionDTO, QBShopifyExclusion>(
        [](const QBShopifyExclusion& record, const QString&) { return ShopifyExclusionDTO::from(record); },
        [](const ShopifyExclusionDTO& form, const QBShopifyExclusion&) { return form.toModel(); });
    trip.check<InventoryItemDTO, QBInventoryItem>(
        [&](const QBInventoryItem& record, const QString& id) {
            return InventoryItemDTO::from(record, id, trip.linkId(record.category()), trip.linkId(record.subcategory()),
                                          trip.linkId(record.wholesaleLinkedItem()));
        },
        [](const InventoryItemDTO& form, const QBInventoryItem& original) {
            auto item = form.toModel(original.category(), original.subcategory());
            // The restore links wholesale items once every item exists.
            EXPECT_EQ(item->wholesaleLinkedItem(), nullptr);
            item->setWholesaleLinkedItem(original.wholesaleLinkedItem());
            return item;
        });
    const QList<QBInventoryTransaction*> transactions = trip.check<InventoryTransactionDTO, QBInventoryTransaction>(
        [&](const QBInventoryTransaction& record, const QString& id) {
            return trip.withWrittenStoreKey(
                InventoryTransactionDTO::from(record, id, trip.linkId(record.item()), trip.linkId(record.workOrder())));
        },
        [](const InventoryTransactionDTO& form, const QBInventoryTransaction& original) {
            return form.toModel(original.item(), original.workOrder());
        });
    for (const QBInventoryTransaction* transaction : transactions)
        EXPECT_EQ(transaction->updatedAt(), kRestoreTime);
    trip.check<BOMDTO, QBBOM>(
        [&](const QBBOM& record, const QString& id) { return BOMDTO::from(record, id, trip.linkId(record.outputItem())); },
        [](const BOMDTO& form, const QBBOM& original) { return form.toModel(original.outputItem()); });
    trip.check<BOMItemDTO, QBBOMItem>(
        [&](const QBBOMItem& record, const QString& id) {
            return BOMItemDTO::from(record, id, trip.linkId(record.bom()), trip.linkId(record.item()));
        },
        [](const BOMItemDTO& form, const QBBOMItem& original) { return form.toModel(original.bom(), original.item()); });

    // What was restored is what the store keeps.
    ASSERT_TRUE(fixture.context().save());
}

TEST(BackupRecordForms, EveryServiceProductionAndLabelRecordComesBackThroughItsText)
{
    BackupFixture fixture;
    FixedClock clock(kRestoreTime);
    BackupRoundTrip trip(fixture.context());

    trip.check<CustomerDTO, QBCustomer>([](const QBCustomer& record, const QString& id) { return CustomerDTO::from(record, id); },
                                        [](const CustomerDTO& form, const QBCustomer&) { return form.toModel(); });
    const QList<QBProgressTag*> tags = trip.check<ProgressTagDTO, QBProgressTag>(
        [](const QBProgressTag& record, const QString& id) { return ProgressTagDTO::from(record, id); },
        [](const ProgressTagDTO& form, const QBProgressTag& original) {
            auto tag = form.toModel();
            EXPECT_EQ(tag->tagId(), original.tagId());
            return tag;
        });
    for (const QBProgressTag* tag : tags)
        EXPECT_EQ(tag->updatedAt(), kRestoreTime);
    trip.check<WorkOrderTemplateDTO, QBWorkOrderTemplate>(
        [](const QBWorkOrderTemplate& record, const QString& id) { return WorkOrderTemplateDTO::from(record, id); },
        [](const WorkOrderTemplateDTO& form, const QBWorkOrderTemplate&) { return form.toModel(); });
    const QList<QBWorkOrder*> workOrders = trip.check<WorkOrderDTO, QBWorkOrder>(
        [&](const QBWorkOrder& record, const QString& id) {
            return trip.withWrittenStoreKey(
                WorkOrderDTO::from(record, id, trip.linkId(record.customer()), trip.linkId(record.workOrderTemplate())));
        },
        [](const WorkOrderDTO& form, const QBWorkOrder& original) {
            return form.toModel(original.customer(), original.workOrderTemplate());
        });
    // Blobs travel unread: tags still named, bytes that are no JSON unchanged.
    for (const QBWorkOrder* workOrder : workOrders)
        EXPECT_EQ(workOrder->tagIds().size(), 2);
    EXPECT_EQ(std::count_if(workOrders.begin(), workOrders.end(),
                            [](const QBWorkOrder* workOrder) {
                                return workOrder->customFieldValuesData() == BackupFixture::notJson();
                            }),
              1);
    trip.check<ProductionFieldDTO, QBProductionField>(
        [](const QBProductionField& record, const QString& id) { return ProductionFieldDTO::from(record, id); },
        [](const ProductionFieldDTO& form, const QBProductionField& original) {
            auto field = form.toModel();
            EXPECT_EQ(field->updatedAt(), kRestoreTime);
            EXPECT_NE(original.updatedAt(), kRestoreTime);
            return field;
        });
    trip.check<SerializedUnitDTO, QBSerializedUnit>(
        [&](const QBSerializedUnit& record, const QString& id) {
            return trip.withWrittenStoreKey(
                SerializedUnitDTO::from(record, id, trip.linkId(record.inventoryItem()), trip.linkId(record.customer())));
        },
        [](const SerializedUnitDTO& form, const QBSerializedUnit& original) {
            return form.toModel(original.inventoryItem(), original.customer());
        });
    trip.check<ProductionFieldValueDTO, QBProductionFieldValue>(
        [&](const QBProductionFieldValue& record, const QString& id) {
            return ProductionFieldValueDTO::from(record, id, trip.linkId(record.serializedUnit()), trip.linkId(record.field()));
        },
        [](const ProductionFieldValueDTO& form, const QBProductionFieldValue& original) {
            return form.toModel(original.serializedUnit(), original.field());
        });
    trip.check<ProductionOrderDTO, QBProductionOrder>(
        [&](const QBProductionOrder& record, const QString& id) {
            return ProductionOrderDTO::from(record, id, trip.linkId(record.customer()));
        },
        [](const ProductionOrderDTO& form, const QBProductionOrder& original) { return form.toModel(original.customer()); });
    trip.check<ProductionOrderItemDTO, QBProductionOrderItem>(
        [&](const QBProductionOrderItem& record, const QString& id) {
            return ProductionOrderItemDTO::from(record, id, trip.linkId(record.inventoryItem()),
                                                trip.linkId(record.productionOrder()));
        },
        [](const ProductionOrderItemDTO& form, const QBProductionOrderItem& original) {
            auto line = form.toModel();
            EXPECT_EQ(line->inventoryItem(), nullptr);
            EXPECT_EQ(line->productionOrder(), nullptr);
            line->setInventoryItem(original.inventoryItem());
            line->setProductionOrder(original.productionOrder());
            return line;
        });
    trip.check<LabelTemplateDTO, QBLabelTemplate>(
        [](const QBLabelTemplate& record, const QString& id) { return LabelTemplateDTO::from(record, id); },
        [](const LabelTemplateDTO& form, const QBLabelTemplate&) { return form.toModel(); });
    QSet<QString> writtenIdentifiers;
    trip.check<LabelImageDTO, QBLabelImage>(
        [&](const QBLabelImage& record, const QString& id) {
            LabelImageDTO form = trip.withWrittenStoreKey(LabelImageDTO::from(record, id));
            writtenIdentifiers.insert(form.storeIdentifier.value_or(QString()));
            return form;
        },
        [](const LabelImageDTO& form, const QBLabelImage&) { return form.toModel(); });
    QSet<QString> namedPictures;
    const QList<QBLabelDesign*> designs = trip.check<LabelDesignDTO, QBLabelDesign>(
        [&](const QBLabelDesign& record, const QString& id) {
            return LabelDesignDTO::from(record, id, trip.linkId(record.labelTemplate()));
        },
        [](const LabelDesignDTO& form, const QBLabelDesign& original) { return form.toModel(original.labelTemplate()); });
    for (const QBLabelDesign* design : designs)
        for (const LabelElement& element : design->elements())
            if (element.imageId)
                namedPictures.insert(*element.imageId);
    EXPECT_EQ(namedPictures, writtenIdentifiers);
    trip.check<PrinterAssignmentDTO, QBPrinterAssignment>(
        [&](const QBPrinterAssignment& record, const QString& id) {
            return PrinterAssignmentDTO::from(record, id, trip.linkId(record.labelTemplate()));
        },
        [](const PrinterAssignmentDTO& form, const QBPrinterAssignment& original) {
            return form.toModel(original.labelTemplate());
        });
    trip.check<PrintQueueEntryDTO, QBPrintQueueEntry>(
        [&](const QBPrintQueueEntry& record, const QString& id) {
            return PrintQueueEntryDTO::from(record, id, trip.linkId(record.serializedUnit()), trip.linkId(record.labelDesign()),
                                            trip.linkId(record.inventoryItem()));
        },
        [](const PrintQueueEntryDTO& form, const QBPrintQueueEntry& original) {
            return form.toModel(original.serializedUnit(), original.labelDesign(), original.inventoryItem());
        });

    ASSERT_TRUE(fixture.context().save());
}

TEST(BackupRecordForms, ProfilesKeepNoApiKeyAndReadAMissingTradingNameSwitchAsOff)
{
    QBBusinessSettings profile;
    profile.setBusinessName(QStringLiteral("Loom & Lathe"));
    profile.setUseDBA(true);
    profile.setResendApiKey(QStringLiteral("re_123"));
    const Result<QByteArray> text = BackupJson::encode(BusinessSettingsDTO::from(profile));
    ASSERT_TRUE(text.ok());
    EXPECT_FALSE(text.value().contains("resendApiKey"));
    EXPECT_FALSE(text.value().contains("re_123"));
    EXPECT_TRUE(text.value().contains("\"useDBA\": true"));

    QByteArray withoutSwitch = text.value();
    withoutSwitch.replace("\"useDBA\"", "\"useDBX\"");
    const Result<BusinessSettingsDTO> read = BackupJson::decode<BusinessSettingsDTO>(withoutSwitch);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(read.value().useDBA, std::nullopt);
    const std::unique_ptr<QBBusinessSettings> restored = read.value().toModel();
    EXPECT_FALSE(restored->useDBA());
    EXPECT_EQ(restored->resendApiKey(), std::nullopt);
    EXPECT_EQ(restored->businessName(), u"Loom & Lathe");
}

TEST(BackupRecordForms, AnUnknownTransactionTypeRestoresAsAnAdjustmentWithItsStoredTotal)
{
    QBInventoryTransaction stored(InventoryTransactionType::Purchase, 2, *Decimal::fromString(u"3.00"), nullptr);
    stored.setTransactionTypeRaw(QString());
    stored.setTotalCost(*Decimal::fromString(u"7.77"));
    const Result<QByteArray> text = BackupJson::encode(InventoryTransactionDTO::from(stored, u"T-1"_qs, {}, {}));
    ASSERT_TRUE(text.ok());
    EXPECT_TRUE(text.value().contains("\"transactionTypeRaw\": \"\","));
    EXPECT_TRUE(text.value().contains("\"totalCost\": 7.77,"));
    const Result<InventoryTransactionDTO> read = BackupJson::decode<InventoryTransactionDTO>(text.value());
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    const std::unique_ptr<QBInventoryTransaction> restored = read.value().toModel(nullptr, nullptr);
    EXPECT_EQ(restored->transactionTypeRaw(), u"adjustment");
    EXPECT_EQ(restored->totalCost(), *Decimal::fromString(u"7.77"));
    EXPECT_EQ(restored->quantity(), 2);
}
