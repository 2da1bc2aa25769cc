#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ToastManager.h"

#include <QWidget>

class EmptyStateView;
class ModelContext;
class PageHeader;
class ProductionCsvMenu;
class ProductionItemBar;
class ProductionOrderListView;
class ProductionUnitsPane;
class QDialog;
class QLabel;
class QStackedWidget;
class QTabBar;

// The Production area: production orders on the Orders and History tabs,
// and on the Serials tab the serialized units of one chosen item. It lays
// out and binds ProductionScreenModel, which holds the whole state and
// starts afresh each time the area is opened.
class ProductionView : public QWidget {
    Q_OBJECT

public:
    explicit ProductionView(ModelContext& context, IntegrationService& integrations = IntegrationService::shared(),
                            ToastManager& toasts = ToastManager::shared(),
                            PrintQueueService& printQueue = PrintQueueService::shared(),
                            FileDialogs& dialogs = FileDialogs::shared(), QWidget* parent = nullptr);

    ProductionScreenModel& model() const { return *m_model; }
    QString title() const;
    QTabBar* tabBar() const { return m_tabs; }
    ProductionItemBar* itemBar() const { return m_itemBar; }
    ProductionCsvMenu* csvMenu() const { return m_csvMenu; }
    ProductionUnitsPane* unitsPane() const { return m_unitsPane; }
    ProductionOrderListView* ordersList() const { return m_orders; }
    ProductionOrderListView* historyList() const { return m_history; }
    // The content of the active tab and, on Serials, of its current state.
    QWidget* currentContent() const;
    EmptyStateView* noSerializedItemsView() const { return m_noSerializedItems; }
    QWidget* chooseItemPlaceholder() const { return m_chooseItem; }
    // The sheet on screen, or null.
    QWidget* presentedSheet() const { return m_sheet; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildSerialsContent();
    QWidget* buildChooseItemPlaceholder();
    void retranslate();
    void rebuildEmptyStates();
    void refreshTab();
    void refreshSerials();
    void present(ProductionScreenModel::Sheet sheet, bool showing);
    void openSheet(ProductionScreenModel::Sheet sheet);
    void openNextWaitingSheet();
    QDialog* buildProductionImportPreview();
    QDialog* buildColumnMapping();

    ProductionScreenModel* m_model;
    PageHeader* m_header;
    QTabBar* m_tabs;
    QStackedWidget* m_tabContent;
    ProductionOrderListView* m_orders;
    ProductionOrderListView* m_history;
    ProductionItemBar* m_itemBar = nullptr;
    ProductionCsvMenu* m_csvMenu = nullptr;
    QStackedWidget* m_serialsContent = nullptr;
    QWidget* m_noSerializedItemsHolder = nullptr;
    EmptyStateView* m_noSerializedItems = nullptr;
    QWidget* m_chooseItem = nullptr;
    QLabel* m_chooseItemSymbol = nullptr;
    QLabel* m_chooseItemText = nullptr;
    ProductionUnitsPane* m_unitsPane = nullptr;
    QWidget* m_sheet = nullptr;
    // Sheets asked for while another was on screen, first asked first.
    QList<ProductionScreenModel::Sheet> m_waitingSheets;
};
