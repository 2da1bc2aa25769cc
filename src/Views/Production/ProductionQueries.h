#pragma once

#include <QList>
#include <QObject>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBBusinessSettings;
class QBCustomer;
class QBInventoryItem;
class QBProductionField;

// The production screen's live record lists, none holding a soft-deleted
// record. Each is read again when the context announces a change to its
// record type, so inserts, edits and soft deletions show without any action
// of the screen. A store that cannot be read gives an empty list.
//
// Every item is wanted only by the CSV export, so that list is read when
// asked for rather than on each change: a shop of 100,000 items edits them
// often, and the picker needs only the serialized few.
class ProductionQueries : public QObject {
    Q_OBJECT

public:
    explicit ProductionQueries(ModelContext& context, QObject* parent = nullptr);

    // Ascending by name in plain text order.
    const QList<QBInventoryItem*>& allItems() const;
    // The serialized ones of allItems, in the same order.
    const QList<QBInventoryItem*>& serializedItems() const { return m_serializedItems; }
    // Ascending by sortOrder.
    const QList<QBProductionField*>& productionFields() const { return m_productionFields; }
    // Ascending by last name.
    const QList<QBCustomer*>& allCustomers() const { return m_allCustomers; }
    // In store order; the first supplies the dealer name.
    const QList<QBBusinessSettings*>& allBusinessSettings() const { return m_allBusinessSettings; }

Q_SIGNALS:
    void itemsChanged();
    void productionFieldsChanged();
    void customersChanged();
    void businessSettingsChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void readSerializedItems();
    void readProductionFields();
    void readCustomers();
    void readBusinessSettings();

    ModelContext& m_context;
    mutable std::optional<QList<QBInventoryItem*>> m_allItems;
    QList<QBInventoryItem*> m_serializedItems;
    QList<QBProductionField*> m_productionFields;
    QList<QBCustomer*> m_allCustomers;
    QList<QBBusinessSettings*> m_allBusinessSettings;
};
