#pragma once

#include "Models/SyncableModel.h"
#include "Platform/Result.h"

#include <QHash>

#include <optional>

class ModelContext;
class QBBOMItem;
class QBInventoryItem;

// A bill of materials: what one run of making the output item uses. It
// describes a recipe only and never moves stock. Removing a bill for good
// removes its lines with it.
class QBBOM : public SyncableModel {
public:
    enum Field {
        ServerId, SyncStatusRaw, LastModifiedLocally, LastSyncedAt, SyncVersion,
        Name, BomDescription, OutputQuantity, CreatedAt, UpdatedAt, OutputItem,
    };
    enum List { Items };

    static const EntityDescriptor& entity();
    // No bound is put on outputQuantity.
    QBBOM(const QString& name, qint64 outputQuantity);
    explicit QBBOM(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    const QString& name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    std::optional<QString> bomDescription() const { return optionalText(BomDescription); }
    void setBomDescription(const std::optional<QString>& text) { setValue(BomDescription, optionalValue(text)); }
    // Pieces of the output item one run makes.
    qint64 outputQuantity() const { return integer(OutputQuantity); }
    void setOutputQuantity(qint64 quantity) { setValue(OutputQuantity, quantity); }

    QBInventoryItem* outputItem() const;
    void setOutputItem(QBInventoryItem* item);
    // Includes lines marked deleted.
    QList<QBBOMItem*> items() const;
    // The lines not marked deleted, in the order of items(): what the bill
    // is made of now. A line the form removed stays in items() until sync
    // removes it for good.
    QList<QBBOMItem*> liveItems() const;

    // The cost of one run: each live line's quantity times its component's
    // cost per piece. Lines without a component add nothing; a component
    // marked deleted still counts. Not divided by outputQuantity, not rounded.
    Decimal estimatedCost() const;

    // Each component's cost per piece, worked out once however many lines
    // use it: a division for every line of a long list adds up.
    class PieceCosts {
    public:
        Decimal costPerPiece(const QBInventoryItem& component);
        // The cost per piece of the line's component; none without one.
        std::optional<Decimal> costPerPieceOf(const QBBOMItem& line);
        // Reads the costs of all components these lines name at once, two
        // values of each from the store, where following each line's link
        // would load every item whole: for a list costing many bills. Only
        // while the context has no unsaved change, so that the stored rows
        // say what its records would; otherwise the items are asked.
        void readComponentsOf(ModelContext& context, const QList<QBBOMItem*>& lines);

    private:
        QHash<const QBInventoryItem*, Decimal> m_costs;
        // By store id: the costs read at once.
        QHash<qint64, Decimal> m_stored;
    };
    // estimatedCost() of a bill with these lines.
    static Decimal costOf(const QList<QBBOMItem*>& lines, PieceCosts& costs);

    // The live lines of every bill at once, each bill's in the order of
    // items(): one read of all lines where a list of many bills would
    // otherwise read once per bill, their bills loaded with them (their
    // components are not: see PieceCosts::readComponentsOf()). Bills
    // without live lines are absent.
    using LinesByBill = QHash<const QBBOM*, QList<QBBOMItem*>>;
    static Result<LinesByBill> liveLinesByBill(ModelContext& context);
};
