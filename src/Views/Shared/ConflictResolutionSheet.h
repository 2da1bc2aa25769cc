#pragma once

#include "Views/Shared/ConflictResolutionModel.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>

class ConflictFieldsTableModel;
class QAction;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QToolButton;

// The sheet in which the user decides, conflict by conflict, what becomes of
// records changed both here and on the server: a chip per conflict, the
// fields whose two sides differ, and keep local, keep server or merge with
// the server winning, one at a time or for all. It only writes the choices
// into the list it is bound to, never closes itself, and hands the whole
// list to `onResolve` once every conflict has a choice.
class ConflictResolutionSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 500;

    using OnResolve = std::function<void(const QList<SyncConflictDetail>&)>;
    using OnCancel = std::function<void()>;

    ConflictResolutionSheet(ConflictResolutionModel::Getter conflicts, ConflictResolutionModel::Setter setConflicts,
                            OnResolve onResolve, OnCancel onCancel, QWidget* parent = nullptr);

    // As a window-modal sheet over the parent's window, deleted once closed.
    static QDialog* present(QWidget* parent, ConflictResolutionModel::Getter conflicts,
                            ConflictResolutionModel::Setter setConflicts, OnResolve onResolve, OnCancel onCancel);

    ConflictResolutionModel& model() { return m_model; }
    QLabel* countLine() const { return m_count; }
    QAction* keepAllLocalAction() const { return m_keepAllLocal; }
    QAction* keepAllServerAction() const { return m_keepAllServer; }
    // Shown instead of the conflicts while there are none.
    QWidget* emptyState() const { return m_empty; }
    QList<QPushButton*> chips() const { return m_chips; }
    QLabel* entityTitle() const { return m_entityTitle; }
    QLabel* modifiedLine() const { return m_modified; }
    QTableView* fieldTable() const { return m_table; }
    QPushButton* keepLocalButton() const { return m_keepLocal; }
    QPushButton* keepServerButton() const { return m_keepServer; }
    QPushButton* mergeButton() const { return m_merge; }
    QLabel* resolvedLine() const { return m_resolved; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

private:
    QWidget* buildHeader();
    QWidget* buildConflicts();
    QWidget* buildComparison();
    QWidget* buildPicker();
    QWidget* buildFooter();
    void refresh();
    void refreshChips(const QList<SyncConflictDetail>& conflicts);
    void refreshComparison(const QList<SyncConflictDetail>& conflicts);

    ConflictResolutionModel m_model;
    OnResolve m_onResolve;
    OnCancel m_onCancel;
    ConflictFieldsTableModel* m_fields;
    QLabel* m_count = nullptr;
    QAction* m_keepAllLocal = nullptr;
    QAction* m_keepAllServer = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_empty = nullptr;
    QScrollArea* m_navigator = nullptr;
    QHBoxLayout* m_chipRow = nullptr;
    QList<QPushButton*> m_chips;
    QWidget* m_comparison = nullptr;
    QLabel* m_entityTitle = nullptr;
    QLabel* m_modified = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_keepLocal = nullptr;
    QPushButton* m_keepServer = nullptr;
    QPushButton* m_merge = nullptr;
    QLabel* m_resolved = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
    // The conflict the table shows, so that a choice does not reset it.
    int m_shownIndex = -1;
    QUuid m_shownId;
};
