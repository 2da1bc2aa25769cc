#pragma once

#include "Views/Shared/ToastManager.h"

#include <QDialog>

class ModelContext;
class QBInventoryItem;
class QBSerializedUnit;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// "Check Duplicates": the units of one item whose serials repeat, also when
// written differently ("007" and "7"), grouped by serial. Each row deletes
// its unit; "Auto-Clean" keeps the earliest created unit of every group.
// The groups are worked out again on every change to the units.
class DuplicateSerialView : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 400;

    DuplicateSerialView(QBInventoryItem& item, ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                        QWidget* parent = nullptr);

    QPushButton* autoCleanButton() const { return m_autoClean; }
    QPushButton* doneButton() const { return m_done; }
    // The "no duplicates" page or the list of groups, whichever is shown.
    QWidget* currentPage() const;
    QWidget* emptyPage() const { return m_emptyPage; }
    // The section headers and rows of the shown groups, in order.
    QWidget* groupList() const { return m_groupList; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildEmptyPage();
    QWidget* buildRow(QBSerializedUnit* unit);
    void refresh();
    void retranslate();

    QBInventoryItem& m_item;
    ModelContext& m_context;
    ToastManager& m_toasts;
    QStackedWidget* m_pages;
    QWidget* m_emptyPage = nullptr;
    QLabel* m_emptySymbol = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyCount = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_groupList = nullptr;
    QPushButton* m_autoClean;
    QPushButton* m_done;
};
