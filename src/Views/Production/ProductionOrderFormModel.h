#pragma once

#include "Models/ProductionOrderType.h"
#include "Views/Production/ProductionOrderFormMode.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBCustomer;
class QBInventoryItem;
class QBProgressTag;
class ToastManager;

// The state and rules of the production-order form: the live items,
// customers and tags it offers, the order's fields and lines, numbering a
// new order, loading an existing one, saving, and the new-customer sheet.
// A failed save leaves the form open with everything typed, and the store
// and the context as they were, so saving again writes the order once.
class ProductionOrderFormModel : public QObject {
    Q_OBJECT

public:
    struct LineItemEntry {
        QUuid id = QUuid::createUuid();
        QBInventoryItem* item = nullptr;
        qint64 quantity = 1;
    };

    ProductionOrderFormModel(ModelContext& context, ProductionOrderFormMode mode, ToastManager& toasts,
                             QObject* parent = nullptr);

    const ProductionOrderFormMode& mode() const { return m_mode; }

    // Live, not deleted: items and tags by name, customers by first name.
    const QList<QBInventoryItem*>& manufacturedItems() const { return m_manufacturedItems; }
    const QList<QBCustomer*>& allCustomers() const { return m_allCustomers; }
    QList<QBCustomer*> filteredCustomers() const;
    const QList<QBProgressTag*>& progressTags() const { return m_progressTags; }

    // Numbers a new order or loads the one to change; run as the form comes on screen.
    void prepare();
    void loadExisting(QBProductionOrder& order);

    QString orderNumber() const { return m_orderNumber; }
    // Why a new order has no number; the form cannot be saved meanwhile.
    std::optional<QString> numberingError() const { return m_numberingError; }

    ProductionOrderType orderType() const { return m_orderType; }
    void setOrderType(ProductionOrderType type);
    QBCustomer* selectedCustomer() const { return m_selectedCustomer; }
    void setSelectedCustomer(QBCustomer* customer);
    QString customerName() const { return m_customerName; }
    void setCustomerName(const QString& name) { m_customerName = name; }
    QString customerSearch() const { return m_customerSearch; }
    void setCustomerSearch(const QString& text);
    QBProgressTag* statusTag() const { return m_statusTag; }
    void setStatusTag(QBProgressTag* tag) { m_statusTag = tag; }

    QDateTime dateOrdered() const { return m_dateOrdered; }
    void setDateOrdered(const QDateTime& when) { m_dateOrdered = when; }
    bool dateOrderedNow() const { return m_dateOrderedNow; }
    void setDateOrderedNow(bool now);
    QDateTime dateDue() const { return m_dateDue; }
    void setDateDue(const QDateTime& when) { m_dateDue = when; }
    bool isTBD() const { return m_isTBD; }
    void setIsTBD(bool toBeDecided);
    QString notes() const { return m_notes; }
    void setNotes(const QString& notes) { m_notes = notes; }

    const QList<LineItemEntry>& lineItems() const { return m_lineItems; }
    void addLine();
    void removeLines(QList<int> positions);
    void setLineItem(int position, QBInventoryItem* item);
    void setLineQuantity(int position, qint64 quantity);

    // At least one line, each with an item and a quantity above 0.
    bool isValid() const;
    // isValid, and a new order has its number.
    bool canSave() const;
    // Writes the order and its lines, confirms by a toast and asks to close.
    bool save();

    bool showingNewCustomer() const { return m_showingNewCustomer; }
    void setShowingNewCustomer(bool showing);
    QString newCustomerFirst() const { return m_newCustomerFirst; }
    void setNewCustomerFirst(const QString& name);
    QString newCustomerLast() const { return m_newCustomerLast; }
    void setNewCustomerLast(const QString& name) { m_newCustomerLast = name; }
    bool canAddCustomer() const;
    // Stores the customer at once and selects it.
    bool addCustomer();

Q_SIGNALS:
    // The offered items, customers or tags changed.
    void choicesChanged();
    // The search narrowed or widened the customers offered.
    void customerSearchChanged();
    // Fields the form shows changed outside the user's typing (loading, a new customer).
    void stateChanged();
    void linesChanged();
    void validityChanged();
    void newCustomerChanged();
    void dismissRequested();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void readItems();
    void readCustomers();
    void readTags();

    ModelContext& m_context;
    ProductionOrderFormMode m_mode;
    ToastManager& m_toasts;

    QList<QBInventoryItem*> m_manufacturedItems;
    QList<QBCustomer*> m_allCustomers;
    QList<QBProgressTag*> m_progressTags;

    QString m_orderNumber;
    std::optional<QString> m_numberingError;
    ProductionOrderType m_orderType = ProductionOrderType::Stock;
    QBCustomer* m_selectedCustomer = nullptr;
    QString m_customerName;
    QString m_customerSearch;
    QBProgressTag* m_statusTag = nullptr;
    QDateTime m_dateOrdered;
    bool m_dateOrderedNow = true;
    QDateTime m_dateDue;
    bool m_isTBD = true;
    QString m_notes;
    QList<LineItemEntry> m_lineItems;
    bool m_showingNewCustomer = false;
    QString m_newCustomerFirst;
    QString m_newCustomerLast;
};
