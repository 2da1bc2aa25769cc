#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

struct ChangeSet;
class ModelContext;
class QBInventoryItem;

// The items a form's item pickers offer: every item not deleted, in name
// order, each reading "Name (SKU)". One list serves every picker of a form
// (LiveItemPicker), so a form of twenty rows reads the shop's items once;
// it is read again when an item is added, removed, renamed, given another
// SKU, deleted or brought back.
class LiveItemChoices : public QAbstractListModel {
    Q_OBJECT

public:
    // The item's address, as RecordPicker::valueOf gives it.
    static constexpr int kItemRole = Qt::UserRole;

    explicit LiveItemChoices(ModelContext& context, QObject* parent = nullptr);

    const QList<QBInventoryItem*>& items() const { return m_items; }
    // The row offering the item; -1 when it is not offered.
    int rowOf(const QBInventoryItem* item) const { return m_rows.value(item, -1); }
    QBInventoryItem* itemAt(int row) const { return m_items.value(row); }

    // "Name (SKU)".
    static QString choiceText(const QBInventoryItem& item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void onObjectsChanged(const ChangeSet& changes);
    bool changesChoices(const ChangeSet& changes) const;
    void read();

    ModelContext& m_context;
    QList<QBInventoryItem*> m_items;
    QHash<const QBInventoryItem*, int> m_rows;
};
