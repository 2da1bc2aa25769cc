#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class AdminService;
class AdminSettingsModel;
class AdminUserRow;
class QDialog;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;
class ToastManager;

// The team's user accounts on the maker's backend: listed afresh when the
// screen is first shown, added through a sheet, each row's role changed and
// its user deactivated (after a confirmation) or activated. The screen checks
// no role of its own: the backend's answers decide, and a refusal shows as
// an error panel with "Retry".
class AdminSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit AdminSettingsView(AdminService& service, ToastManager& toasts, QWidget* parent = nullptr);
    // The application's team service and toasts.
    explicit AdminSettingsView(QWidget* parent = nullptr);
    // An open sheet or alert sits on the window, not on this screen: it goes too.
    ~AdminSettingsView() override;

    AdminSettingsModel& model() const { return *m_model; }
    QPushButton* addUserButton() const { return m_addUser; }
    QWidget* loadingPanel() const { return m_loading; }
    QWidget* errorPanel() const { return m_errorPanel; }
    QLabel* errorText() const { return m_errorText; }
    QPushButton* retryButton() const { return m_retry; }
    QWidget* listPanel() const { return m_listPanel; }
    QLabel* noUsersText() const { return m_noUsers; }
    const QList<AdminUserRow*>& rows() const { return m_rows; }
    QDialog* addUserSheet() const { return m_sheet; }
    QMessageBox* deactivateAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLayout* buildHeader(QWidget* page);
    QWidget* buildLoadingPanel(QWidget* page);
    QWidget* buildErrorPanel(QWidget* page);
    QWidget* buildListPanel(QWidget* page);
    void refresh();
    void rebuildRows();
    void syncSheet();
    void syncDeactivation();

    AdminSettingsModel* m_model;
    bool m_hasLoaded = false;
    QPushButton* m_addUser = nullptr;
    QWidget* m_loading = nullptr;
    QWidget* m_errorPanel = nullptr;
    QLabel* m_errorText = nullptr;
    QPushButton* m_retry = nullptr;
    QWidget* m_listPanel = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QLabel* m_noUsers = nullptr;
    QList<AdminUserRow*> m_rows;
    QPointer<QDialog> m_sheet;
    QPointer<QMessageBox> m_alert;
};
