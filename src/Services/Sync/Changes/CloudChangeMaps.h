#pragma once

#include "Services/Sync/Changes/ChangeMapKey.h"
#include "Services/Sync/Changes/SnapshotBlob.h"

// The full change map of each record type: each key, the field behind it,
// its text rule and when it is present. Keys of no table never leave the machine (times
// of creation and update, to-many lists, a progress tag's tagId, the
// business profile's e-mail API key, a work order's local number).
namespace CloudChangeMaps {

ChangeMap categories();
ChangeMap subcategories();
ChangeMap itemTypes();
ChangeMap progressTags();
ChangeMap productionFields();
ChangeMap labelTemplates();
ChangeMap workOrderTemplates();
ChangeMap businessSettings();
ChangeMap customers();
ChangeMap inventoryItems();
ChangeMap workOrders();
ChangeMap serializedUnits();
ChangeMap boms();
ChangeMap bomItems();
ChangeMap labelDesigns();
ChangeMap labelImages();
ChangeMap printerAssignments();
ChangeMap productionOrders();
ChangeMap productionFieldValues();
ChangeMap inventoryTransactions();
ChangeMap productionOrderItems();

// The blobs of the types that keep a field snapshot, in the order an update
// weighs them; customers and units have none.
SnapshotBlobs inventoryItemBlobs();
SnapshotBlobs workOrderBlobs();
SnapshotBlobs noBlobs();

}
