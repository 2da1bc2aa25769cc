#pragma once

class QBInventoryItem;

// What the item form does: add a new item, or edit the one it carries.
class InventoryFormMode {
public:
    static InventoryFormMode add() { return InventoryFormMode(nullptr); }
    static InventoryFormMode edit(QBInventoryItem& item) { return InventoryFormMode(&item); }

    bool isEdit() const { return m_item != nullptr; }
    // The edited item; null in add mode.
    QBInventoryItem* item() const { return m_item; }

private:
    explicit InventoryFormMode(QBInventoryItem* item)
        : m_item(item)
    {
    }

    QBInventoryItem* m_item;
};
