#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

struct ChangeSet;
class ModelContext;
class QBInventoryItem;

// The items a form's item pickers offer: every item not deleted, in name
// order, each reading "Name (SKU)". One list serves every picker of a form
// (LiveItemPicker). A shop's items take a while to read, so the list is
// read when a picker first needs it, not when the form opens; from then on
// it is read again when an item is added, removed, renamed, given another
// SKU, deleted or brought back.
class LiveItemChoices : public QAbstractListModel {
    Q_OBJECT

public:
    // The item's address, as RecordPicker::valueOf gives it.
    static constexpr int kItemRole = Qt::UserRole;

    explicit LiveItemChoices(ModelContext& context, QObject* parent = nullptr);

    bool isRead() const { return m_read; }
    // Reads the items unless they are read already.
    void ensureRead();

    // Empty until read.
    const QList<QBInventoryItem*>& items() const { return m_items; }
    // The row offering the item; -1 when it is not offered (or not read yet).
    int rowOf(const QBInventoryItem* item) const { return m_rows.value(item, -1); }
    QBInventoryItem* itemAt(int row) const { return m_items.value(row); }

    // "Name (SKU)".
    static QString choiceText(const QBInventoryItem& item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An item's display text and address, for a list that shows it beside these.
    static QVariant itemData(const QBInventoryItem* item, int role);

private:
    void onObjectsChanged(const ChangeSet& changes);
    bool changesChoices(const ChangeSet& changes) const;
    void read();

    ModelContext& m_context;
    bool m_read = false;
    QList<QBInventoryItem*> m_items;
    QHash<const QBInventoryItem*, int> m_rows;
};
