#pragma once

#include "Services/Sync/SyncResult.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class QBInventoryItem;
class SyncManager;
class ToastManager;

// The pushes that follow a saved item: to Google Sheets, Square and Shopify,
// each when its switch was on at the save and in that order, one after the
// other, then always to the items linked to it. The run holds the sync
// manager while any switch is on and reads "Syncing <name>..." meanwhile. A
// push that failed is shown as an error toast with its result's summary,
// when toasts are given; success says nothing more than the save did. It
// outlives the form that started it and keeps only the values it was
// started with.
class InventoryItemPush {
public:
    using PushSingleItem = std::function<QCoro::Task<SyncResult>(QBInventoryItem* item, QString provider)>;
    using PropagateLinked = std::function<QCoro::Task<>(QBInventoryItem* item)>;

    // What the run asks of the integration service; tests hand it fakes.
    struct Integration {
        PushSingleItem pushSingleItem;
        PropagateLinked propagateAndPushLinkedItems;

        // The shared integration service's pushes.
        static Integration shared();
    };

    struct Switches {
        bool google = false;
        bool square = false;
        bool shopify = false;

        bool any() const { return google || square || shopify; }
    };

    InventoryItemPush() = delete;

    // Started and left to run: the returned task need not be awaited.
    static QCoro::Task<> run(QBInventoryItem* item, Switches switches, SyncManager& manager, Integration integration,
                             QPointer<ToastManager> toasts = nullptr);
};
