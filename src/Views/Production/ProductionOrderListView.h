#pragma once

#include "Views/Production/ProductionOrderFormView.h"
#include "Views/Production/StatusTagManagerView.h"
#include "Views/Shared/ToastManager.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class EmptyStateView;
class ModelContext;
class ProductionOrderCardList;
class ProductionOrderListModel;
class QBProductionOrder;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The production orders of one tab of the production screen: the active
// ones (with "Statuses" and "New Order") or the closed ones (history), as
// cards newest first, with a search field and a status filter. It opens the
// order form and the status tag manager in sheets and asks before deleting.
// Coming on screen, it opens the order the dashboard asked for.
class ProductionOrderListView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSearchMaximumWidth = 300;
    static constexpr int kFilterMaximumWidth = 180;

    ProductionOrderListView(ModelContext& context, bool showHistory, ToastManager& toasts = ToastManager::shared(),
                            QWidget* parent = nullptr);

    ProductionOrderListModel& model() const { return *m_model; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* statusFilter() const { return m_filter; }
    QPushButton* statusesButton() const { return m_statuses; }
    QPushButton* newOrderButton() const { return m_newOrder; }
    QStackedWidget* content() const { return m_content; }
    EmptyStateView* emptyState() const { return m_empty; }
    ProductionOrderCardList* cardList() const { return m_cards; }
    ProductionOrderFormView* createForm() const { return m_createForm; }
    ProductionOrderFormView* editForm() const { return m_editForm; }
    StatusTagManagerView* tagManager() const { return m_tagManager; }
    QMessageBox* deleteAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    void restyleSearch();
    void refreshList();
    void refreshFilter();
    void refreshPresentation();
    void present(QPointer<ProductionOrderFormView>& slot, bool wanted, QBProductionOrder* order);

    ProductionOrderListModel* m_model;
    ToastManager& m_toasts;
    QFrame* m_searchBox = nullptr;
    QLabel* m_glass = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_filter = nullptr;
    QPushButton* m_statuses = nullptr;
    QPushButton* m_newOrder = nullptr;
    QStackedWidget* m_content;
    EmptyStateView* m_empty;
    ProductionOrderCardList* m_cards;
    QPointer<ProductionOrderFormView> m_createForm;
    QPointer<ProductionOrderFormView> m_editForm;
    QPointer<StatusTagManagerView> m_tagManager;
    QPointer<QMessageBox> m_alert;
};
