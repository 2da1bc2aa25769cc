/*
 * Turns the records of a store into a backup file of one scope, either whole in memory or list by
 * list onto a device. For each file type, a scopeReads overload gives a preparing step and a table
 * of list reads; both ways of writing run the preparation first and then the reads from that same
 * table. write fills every list and adds the metadata last, while writeTo lets the JSON encoder
 * ask for each list as it reaches it and takes the metadata's counts from the store. One
 * BackupRecordReader serves a whole run and carries its counts, ids and progress.
 */
#include "Services/Backup/BackupWriters.h"

#include "Models/QBAppSetting.h"
#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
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
#include "Platform/Clock.h"
#include "Services/Backup/BackupFormReads.h"
#include "Services/Backup/BackupRecordReader.h"
#include "Services/Backup/Format/Json/BackupJson.h"

#include <algorithm>
#include <vector>

namespace {

// How one list of a scope's file is read: the member that holds it and the
// type its records are.
struct BackupListRead {
    // The list's address inside the file object, used only to recognise the list, never to read
    // through it. The file must therefore stay where it is while the table is in use: a moved or
    // copied file would match none of these addresses.
    const void* member;
    // Lets the count of this list be looked up in the reader when the list itself is empty, as
    // countedModelCounts does.
    const EntityDescriptor* entity;
    // Fills the list in the file. The closure holds references to the reader and the file, so both
    // must outlive the table.
    std::function<Result<void>()> read;
};

// How a scope's file is read: what goes before any form (the counting that
// gives progress its total, the backup ids of every type a link may name),
// then each list, in the order of the file's declaration.
struct BackupScopeReads {
    // Must succeed before any list is read: the forms take the ids of their links from what it
    // maps.
    std::function<Result<void>()> prepare;
    std::vector<BackupListRead> lists;
};

// Every link's target has its id before any form is made, so the lists may
// be read in any order: declaration order here, text order when written a
// part at a time.
BackupScopeReads scopeReads(BackupRecordReader& reader, BackupFile& file)
{
    using namespace BackupFormReads;
    return {[&reader] {
                return runBackupSteps({
                    [&] {
                        // These types match the lists below one for one. A list added below needs
                        // its type here as well, or its records are missing from the progress
                        // total and from the counts of a file written in parts.
                        return reader.countRecords<
                            QBCategory, QBSubcategory, QBItemType, QBAppSetting, QBProgressTag, QBWorkOrderTemplate,
                            QBProductionField, QBLabelTemplate, QBBusinessSettings, QBSyncConfig, QBSquareExclusion,
                            QBShopifyExclusion, QBComponentField, QBCustomer, QBInventoryItem, QBWorkOrder, QBBOM,
                            QBBOMItem, QBSerializedUnit, QBLabelDesign, QBLabelImage, QBPrinterAssignment,
                            QBProductionFieldValue, QBInventoryTransaction, QBPrintQueueEntry, QBProductionOrder,
                            QBProductionOrderItem>();
                    },
                    [&] {
                        // A shorter list than the one counted: types such as QBBOMItem or
                        // QBInventoryTransaction are left out because no link in the file names
                        // them. A new link to such a type needs that type added here, otherwise
                        // its target has no id when the form is made.
                        return reader.mapRecords<QBCategory, QBSubcategory, QBItemType, QBCustomer, QBInventoryItem,
                                                 QBWorkOrderTemplate, QBBOM, QBSerializedUnit, QBProductionField,
                                                 QBLabelTemplate, QBLabelImage, QBLabelDesign, QBPrinterAssignment,
                                                 QBWorkOrder, QBProductionOrder>();
                    },
                });
            },
            {
                {&file.categories, &QBCategory::entity(), [&] { return categories(reader, file.categories); }},
                {&file.subcategories, &QBSubcategory::entity(), [&] { return subcategories(reader, file.subcategories); }},
                {&file.itemTypes, &QBItemType::entity(), [&] { return itemTypes(reader, file.itemTypes); }},
                {&file.appSettings, &QBAppSetting::entity(), [&] { return appSettings(reader, file.appSettings); }},
                {&file.progressTags, &QBProgressTag::entity(), [&] { return progressTags(reader, file.progressTags); }},
                {&file.workOrderTemplates, &QBWorkOrderTemplate::entity(),
                 [&] { return workOrderTemplates(reader, file.workOrderTemplates); }},
                {&file.productionFields, &QBProductionField::entity(),
                 [&] { return productionFields(reader, file.productionFields); }},
                {&file.labelTemplates, &QBLabelTemplate::entity(),
                 [&] { return labelTemplates(reader, file.labelTemplates); }},
                {&file.businessSettings, &QBBusinessSettings::entity(),
                 [&] { return businessSettings(reader, file.businessSettings); }},
                {&file.syncConfigs, &QBSyncConfig::entity(), [&] { return syncConfigs(reader, file.syncConfigs); }},
                {&file.squareExclusions, &QBSquareExclusion::entity(),
                 [&] { return squareExclusions(reader, file.squareExclusions); }},
                {&file.shopifyExclusions, &QBShopifyExclusion::entity(),
                 [&] { return shopifyExclusions(reader, file.shopifyExclusions); }},
                {&file.componentFields, &QBComponentField::entity(),
                 [&] { return componentFields(reader, file.componentFields); }},
                {&file.customers, &QBCustomer::entity(), [&] { return customers(reader, file.customers); }},
                {&file.inventoryItems, &QBInventoryItem::entity(),
                 [&] { return inventoryItems(reader, file.inventoryItems); }},
                {&file.workOrders, &QBWorkOrder::entity(), [&] { return workOrders(reader, file.workOrders); }},
                {&file.boms, &QBBOM::entity(), [&] { return boms(reader, file.boms); }},
                {&file.bomItems, &QBBOMItem::entity(), [&] { return bomItems(reader, file.bomItems); }},
                {&file.serializedUnits, &QBSerializedUnit::entity(),
                 [&] { return serializedUnits(reader, file.serializedUnits); }},
                {&file.labelDesigns, &QBLabelDesign::entity(), [&] { return labelDesigns(reader, file.labelDesigns); }},
                {&file.labelImages, &QBLabelImage::entity(), [&] { return labelImages(reader, file.labelImages); }},
                {&file.printerAssignments, &QBPrinterAssignment::entity(),
                 [&] { return printerAssignments(reader, file.printerAssignments); }},
                {&file.productionFieldValues, &QBProductionFieldValue::entity(),
                 [&] { return productionFieldValues(reader, file.productionFieldValues); }},
                {&file.inventoryTransactions, &QBInventoryTransaction::entity(),
                 [&] { return inventoryTransactions(reader, file.inventoryTransactions, WorkOrderLink::Carried); }},
                {&file.printQueueEntries, &QBPrintQueueEntry::entity(),
                 [&] { return printQueueEntries(reader, file.printQueueEntries); }},
                {&file.productionOrders, &QBProductionOrder::entity(),
                 [&] { return productionOrders(reader, file.productionOrders); }},
                {&file.productionOrderItems, &QBProductionOrderItem::entity(),
                 [&] { return productionOrderItems(reader, file.productionOrderItems); }},
            }};
}

// This file has no list of work orders, so the inventory transactions are read with
// WorkOrderLink::LeftOut, where the full file carries the link. The transactions are counted but
// not mapped, being the target of no link here.
BackupScopeReads scopeReads(BackupRecordReader& reader, InventoryBackupFile& file)
{
    using namespace BackupFormReads;
    return {[&reader] {
                return runBackupSteps({
                    [&] {
                        return reader.countRecords<QBCategory, QBSubcategory, QBItemType, QBInventoryItem,
                                                   QBInventoryTransaction>();
                    },
                    [&] { return reader.mapRecords<QBCategory, QBSubcategory, QBItemType, QBInventoryItem>(); },
                });
            },
            {
                {&file.categories, &QBCategory::entity(), [&] { return categories(reader, file.categories); }},
                {&file.subcategories, &QBSubcategory::entity(), [&] { return subcategories(reader, file.subcategories); }},
                {&file.itemTypes, &QBItemType::entity(), [&] { return itemTypes(reader, file.itemTypes); }},
                {&file.inventoryItems, &QBInventoryItem::entity(),
                 [&] { return inventoryItems(reader, file.inventoryItems); }},
                {&file.inventoryTransactions, &QBInventoryTransaction::entity(),
                 [&] { return inventoryTransactions(reader, file.inventoryTransactions, WorkOrderLink::LeftOut); }},
            }};
}

// Progress tags are counted for the total but get no mapped ids, since no link in this file names
// them. The other three types are mapped before the first list is read, so the order of the table
// is free.
BackupScopeReads scopeReads(BackupRecordReader& reader, WorkOrderBackupFile& file)
{
    using namespace BackupFormReads;
    return {[&reader] {
                return runBackupSteps({
                    [&] { return reader.countRecords<QBCustomer, QBWorkOrderTemplate, QBProgressTag, QBWorkOrder>(); },
                    [&] { return reader.mapRecords<QBCustomer, QBWorkOrderTemplate, QBWorkOrder>(); },
                });
            },
            {
                {&file.customers, &QBCustomer::entity(), [&] { return customers(reader, file.customers); }},
                {&file.workOrderTemplates, &QBWorkOrderTemplate::entity(),
                 [&] { return workOrderTemplates(reader, file.workOrderTemplates); }},
                {&file.progressTags, &QBProgressTag::entity(), [&] { return progressTags(reader, file.progressTags); }},
                {&file.workOrders, &QBWorkOrder::entity(), [&] { return workOrders(reader, file.workOrders); }},
            }};
}

// With customers as the only list there is no link target to map, and preparation is the count
// alone.
BackupScopeReads scopeReads(BackupRecordReader& reader, CustomerBackupFile& file)
{
    using namespace BackupFormReads;
    return {[&reader] { return reader.countRecords<QBCustomer>(); },
            {
                {&file.customers, &QBCustomer::entity(), [&] { return customers(reader, file.customers); }},
            }};
}

// The inventory items come with their categories and subcategories so that the BOMs and their
// lines can name records held in the same file. BOM lines are counted only, because nothing links
// to them.
BackupScopeReads scopeReads(BackupRecordReader& reader, BOMBackupFile& file)
{
    using namespace BackupFormReads;
    return {[&reader] {
                return runBackupSteps({
                    [&] { return reader.countRecords<QBCategory, QBSubcategory, QBInventoryItem, QBBOM, QBBOMItem>(); },
                    [&] { return reader.mapRecords<QBCategory, QBSubcategory, QBInventoryItem, QBBOM>(); },
                });
            },
            {
                {&file.categories, &QBCategory::entity(), [&] { return categories(reader, file.categories); }},
                {&file.subcategories, &QBSubcategory::entity(), [&] { return subcategories(reader, file.subcategories); }},
                {&file.inventoryItems, &QBInventoryItem::entity(),
                 [&] { return inventoryItems(reader, file.inventoryItems); }},
                {&file.boms, &QBBOM::entity(), [&] { return boms(reader, file.boms); }},
                {&file.bomItems, &QBBOMItem::entity(), [&] { return bomItems(reader, file.bomItems); }},
            }};
}

// Customers are read only for the links of units and orders: their ids name
// no record of the file. The orders' lists, optional on reading, are always
// written.
BackupScopeReads scopeReads(BackupRecordReader& reader, ProductionBackupFile& file)
{
    using namespace BackupFormReads;
    // Both optionals must hold a list before the table is used: the last two closures dereference
    // them when run, which is undefined on an empty optional. The table keeps the address of the
    // optional itself, not of the list inside it, as that is the file's member.
    file.productionOrders.emplace();
    file.productionOrderItems.emplace();
    return {[&reader] {
                return runBackupSteps({
                    [&] {
                        // Customers are counted here although the file has no list for them,
                        // because the third step goes through them too. They do not show up in the
                        // metadata, whose counts are looked up by the lists of the file.
                        return reader.countRecords<QBCategory, QBSubcategory, QBInventoryItem, QBProductionField,
                                                   QBSerializedUnit, QBProductionFieldValue, QBCustomer,
                                                   QBProductionOrder, QBProductionOrderItem>();
                    },
                    [&] {
                        return reader.mapRecords<QBCategory, QBSubcategory, QBInventoryItem, QBProductionField,
                                                 QBSerializedUnit, QBProductionOrder>();
                    },
                    [&] { return reader.mapOnly<QBCustomer>(); },
                });
            },
            {
                {&file.categories, &QBCategory::entity(), [&] { return categories(reader, file.categories); }},
                {&file.subcategories, &QBSubcategory::entity(), [&] { return subcategories(reader, file.subcategories); }},
                {&file.inventoryItems, &QBInventoryItem::entity(),
                 [&] { return inventoryItems(reader, file.inventoryItems); }},
                {&file.productionFields, &QBProductionField::entity(),
                 [&] { return productionFields(reader, file.productionFields); }},
                {&file.serializedUnits, &QBSerializedUnit::entity(),
                 [&] { return serializedUnits(reader, file.serializedUnits); }},
                {&file.productionFieldValues, &QBProductionFieldValue::entity(),
                 [&] { return productionFieldValues(reader, file.productionFieldValues); }},
                {&file.productionOrders, &QBProductionOrder::entity(),
                 [&] { return productionOrders(reader, *file.productionOrders); }},
                {&file.productionOrderItems, &QBProductionOrderItem::entity(),
                 [&] { return productionOrderItems(reader, *file.productionOrderItems); }},
            }};
}

// The alternative chosen here settles everything that follows, since std::visit picks the
// scopeReads overload by the type held. FullSystem leaves the switch for the last return, which
// also answers a value outside the enum. Without a default case, compilers can warn when a new
// scope is not handled.
AnyBackupFile emptyBackupFile(BackupScope scope)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return InventoryBackupFile{};
    case BackupScope::WorkOrders:
        return WorkOrderBackupFile{};
    case BackupScope::Customers:
        return CustomerBackupFile{};
    case BackupScope::Bom:
        return BOMBackupFile{};
    case BackupScope::Production:
        return ProductionBackupFile{};
    }
    return BackupFile{};
}

// The metadata goes on last: its time is taken once every record is a form.
template <typename File>
Result<void> readWholeFile(BackupRecordReader& reader, File& file, const QString& appVersion)
{
    // The table points into this file object, so it is built from the caller's file by reference
    // and lives no longer than this call.
    const BackupScopeReads reads = scopeReads(reader, file);
    if (const Result<void> prepared = reads.prepare(); !prepared)
        return prepared;
    // The first list that fails ends the run with its error; the file is then partly filled and
    // without metadata, and write drops it.
    for (const BackupListRead& list : reads.lists) {
        if (const Result<void> read = list.read(); !read)
            return read;
    }
    reader.finish();
    // modelCounts looks at the lists themselves, so it is right only now that they are all filled.
    // In the other way of writing the lists are empty at this point, which is why
    // countedModelCounts exists.
    file.metadata = BackupMetadata{appVersion, Clock::now(), file.modelCounts()};
    return {};
}

// The counts of a file written a part at a time, whose lists hold nothing
// when the metadata is written: those the store gave when counted.
template <typename File>
QMap<QString, qint64> countedModelCounts(const File& file, const BackupScopeReads& reads,
                                         const BackupRecordReader& reader)
{
    // The file's own counts supply the names to report; their values are replaced below. With 120
    // customers in the store and the list still empty, a count of 0 becomes 120.
    QMap<QString, qint64> counts = file.modelCounts();
    for (const BackupMember<File>& member : File::layout().members()) {
        // The name is taken with its length, so it need not end in a null character.
        const QString name = QString::fromLatin1(member.name.data(), qsizetype(member.name.size()));
        for (const BackupListRead& list : reads.lists) {
            // The address ties the layout's member to its read, and the second test keeps out a
            // name that modelCounts does not report: counts[name] would otherwise add it as a new
            // entry.
            if (list.member == member.address(file) && counts.contains(name))
                counts[name] = reader.countOf(*list.entity);
        }
    }
    return counts;
}

// Writes the file without holding its lists whole: the encoder calls back for each list, and the
// records leave through its drain while they are being read. The metadata is made when the encoder
// asks for it, so its time is not that of the last record, as it is in readWholeFile. After a
// failure, nothing here takes back what the device has already received.
template <typename File>
Result<void> writeFileInParts(BackupRecordReader& reader, File& file, const QString& appVersion, QIODevice& device)
{
    const BackupScopeReads reads = scopeReads(reader, file);
    if (const Result<void> prepared = reads.prepare(); !prepared)
        return prepared;
    const Result<void> written = BackupJson::encodeInPartsTo(
        file, device,
        [&](const void* member, const std::function<bool()>& drain) -> Result<void> {
            // The encoder knows a member only by its address, so the read is found by comparing
            // addresses. This works because the table and the encoder are given the same file
            // object.
            const auto list = std::find_if(reads.lists.begin(), reads.lists.end(),
                                           [member](const BackupListRead& read) { return read.member == member; });
            // A member without a read has nothing to fetch from the store; success lets the
            // encoder go on with what the file holds.
            if (list == reads.lists.end())
                return {};
            // The drain belongs to this one list. It is set just before the read and taken off
            // straight after, before the result is returned, so that a failed read does not leave
            // the reader holding it either.
            reader.drainInto(drain);
            const Result<void> read = list->read();
            reader.drainInto({});
            return read;
        },
        [&] { file.metadata = BackupMetadata{appVersion, Clock::now(), countedModelCounts(file, reads, reader)}; });
    // The reader is finished only after the whole file has been encoded; on a failure the error
    // goes back without that last step.
    if (written)
        reader.finish();
    return written;
}

}

namespace BackupWriters {

// The file is filled in place through the visited reference and handed over only when every list
// and the metadata are in it; a failure returns the error alone.
Result<AnyBackupFile> write(BackupScope scope, ModelContainer& container, const QString& appVersion,
                            const Progress& progress)
{
    AnyBackupFile file = emptyBackupFile(scope);
    BackupRecordReader reader(container, progress);
    const Result<void> read =
        std::visit([&](auto& envelope) { return readWholeFile(reader, envelope, appVersion); }, file);
    if (!read)
        return read.error();
    return file;
}

// Prepares the same empty file and reader as write, but the file serves only as a frame the lists
// pass through. It ends with this call, and the caller gets just the outcome, the content being on
// the device.
Result<void> writeTo(BackupScope scope, ModelContainer& container, const QString& appVersion,
                     const Progress& progress, QIODevice& device)
{
    AnyBackupFile file = emptyBackupFile(scope);
    BackupRecordReader reader(container, progress);
    return std::visit([&](auto& envelope) { return writeFileInParts(reader, envelope, appVersion, device); }, file);
}

}
