#pragma once

#include "Views/Shared/ToastManager.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class BOMCardGrid;
class BOMListModel;
class BOMTableView;
class EmptyStateView;
class ModelContext;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;
class SegmentedPicker;

// The Bill of Materials area: "Create BOM" in the top row; the search, the
// cards-or-table switch and the jump menu while there are bills; then the
// cards, the table, the empty state or the note that nothing matches. The
// form and the delete confirmation open over it. A bill chosen on the
// dashboard opens in its form when the screen comes on screen.
class BOMListView : public QWidget {
    Q_OBJECT

public:
    explicit BOMListView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                         QWidget* parent = nullptr);

    QString title() const;
    BOMListModel& model() const { return *m_model; }
    QToolButton* createButton() const { return m_create; }
    QWidget* controlRow() const { return m_controls; }
    QLineEdit* searchField() const { return m_search; }
    SegmentedPicker* modePicker() const { return m_modePicker; }
    QToolButton* jumpButton() const { return m_jump; }
    // The entries of the jump menu, as it shows them.
    QMenu* jumpMenu() const;
    QStackedWidget* body() const { return m_body; }
    EmptyStateView* emptyState() const { return m_empty; }
    QLabel* noMatchLabel() const { return m_noMatch; }
    BOMCardGrid* cardGrid() const { return m_grid; }
    BOMTableView* table() const { return m_table; }
    QDialog* formSheet() const { return m_formSheet; }
    QMessageBox* deleteAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTopRow(ModelContext& context);
    QWidget* buildControlRow();
    QWidget* buildNoMatch();
    void fillJumpMenu();
    void refreshList();
    void refreshMode();
    // Opens or closes the form and the confirmation as the model asks.
    void syncSheets();
    void openForm(QDialog* sheet, std::function<void()> onClosed);

    BOMListModel* m_model;
    ToastManager& m_toasts;
    QToolButton* m_create = nullptr;
    QWidget* m_controls = nullptr;
    QLineEdit* m_search = nullptr;
    SegmentedPicker* m_modePicker = nullptr;
    QToolButton* m_jump = nullptr;
    QStackedWidget* m_body = nullptr;
    EmptyStateView* m_empty = nullptr;
    QWidget* m_noMatchView = nullptr;
    QLabel* m_noMatch = nullptr;
    BOMCardGrid* m_grid = nullptr;
    QWidget* m_tableFrame = nullptr;
    BOMTableView* m_table = nullptr;
    QPointer<QDialog> m_formSheet;
    QPointer<QMessageBox> m_alert;
};
