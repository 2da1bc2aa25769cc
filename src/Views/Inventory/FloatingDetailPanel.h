#pragma once

#include "Views/Inventory/FloatingPanel.h"

#include <QHash>
#include <QPointer>

struct ChangeSet;
class ElidedLabel;
class ModelContext;
class QBInventoryItem;
class QGridLayout;
class QLabel;
class QMessageBox;
class QScrollArea;
class QVBoxLayout;
class ToastManager;

// The floating card (560 by 650) that shows one item over the inventory
// screen: its picture, classification, stock with its backorder or low-stock
// state, identifiers, prices, description and tracking flags, with Edit,
// Delete and a close button that Escape presses. It redraws when the item
// changes. Deleting asks first, then marks the item deleted, saves and
// closes; a failed save is told and the panel closes all the same.
class FloatingDetailPanel : public FloatingPanel {
    Q_OBJECT

public:
    static constexpr QSize kCardSize{560, 650};

    enum class StockBadge { None, Backorder, LowStock };
    // The badge under the quantity: a backorder before a low stock.
    static StockBadge stockBadge(const QBInventoryItem& item);
    // The quantity shows in the danger colour for a backorder or low stock.
    static bool showsDanger(const QBInventoryItem& item);

    FloatingDetailPanel(QBInventoryItem& item, ModelContext& context, ToastManager& toasts,
                        std::function<void()> onClose, std::function<void()> onEdit, QWidget* host);

    QBInventoryItem& item() const { return m_item; }
    // The value shown under a field's label ("SKU", "Unit Cost", ...).
    QString fieldText(const QString& label) const;
    QWidget* editButton() const { return m_edit; }
    QWidget* deleteButton() const { return m_delete; }
    QWidget* closeButton() const { return m_close; }
    // The delete confirmation while it is open.
    QMessageBox* deleteAlert() const { return m_deleteAlert; }
    QWidget* content() const;

private:
    void rebuild();
    void contextChanged(const ChangeSet& changes);
    void askToDelete();
    QWidget* headerSection();
    QWidget* stockColumn();
    QWidget* pricingSection();
    QWidget* descriptionSection();
    QWidget* flagsSection();
    QWidget* panelField(const QString& label, const QString& value, bool mono);
    QWidget* fieldGrid(const QList<std::tuple<QString, QString, bool>>& fields, int columns);
    QLabel* sectionTitle(const QString& title);

    QBInventoryItem& m_item;
    ModelContext& m_context;
    ToastManager& m_toasts;
    std::function<void()> m_onEdit;
    ElidedLabel* m_name;
    QWidget* m_edit;
    QWidget* m_delete;
    QWidget* m_close;
    QScrollArea* m_scroll;
    QHash<QString, QLabel*> m_fields;
    QPointer<QMessageBox> m_deleteAlert;
};
