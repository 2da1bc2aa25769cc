#pragma once

#include "Services/Account/AdminUser.h"
#include "Services/NetworkError.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class AdminService;
class ToastManager;

// What the team screen knows and does, without widgets: the users as the
// backend last listed them, the load and its failure, the add-user sheet's
// fields and failure, and the user whose deactivation awaits confirmation.
// Each request runs on its own and applies its result when it completes,
// in completion order; a screen gone meanwhile takes none. Rows are found
// by `id` at completion, so a list that changed meanwhile stays right.
class AdminSettingsModel : public QObject {
    Q_OBJECT

public:
    // The roles offered, in this order; the backend may send others.
    static const QStringList& roles();
    // "admin" reads "Admin": each word's first letter upper-case, the rest lower-case.
    static QString displayRole(const QString& role);
    // The roles of roles() other than `role` (compared exactly), in order.
    static QStringList otherRoles(const QString& role);
    // Deactivate "Ann"? They will be unable to log in.
    static QString deactivateMessage(const QString& displayName);

    AdminSettingsModel(AdminService& service, ToastManager& toasts, QObject* parent = nullptr);

    // Nobody is signed in: the screen asks for a sign-in instead of the
    // team, offers neither Retry nor Add User, and sends nothing.
    bool isSignedOut() const { return m_signedOut; }
    // "Sign in under Account to manage your team."
    static QString signedOutMessage();

    const QList<AdminUser>& users() const { return m_users; }
    bool isLoading() const { return m_isLoading; }
    // While present it stands in for the list.
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    // Without a session only notes that nobody is signed in.
    void loadUsers();
    // Without confirmation.
    void updateRole(const QString& userId, const QString& role);
    // Asks for the opposite of `user.isActive`, as the record stood when chosen.
    void toggleActive(const AdminUser& user);

    // The confirmation of a deactivation: asked, then answered once.
    const std::optional<AdminUser>& userToDeactivate() const { return m_userToDeactivate; }
    void requestDeactivation(const AdminUser& user);
    void answerDeactivation(bool confirmed);

    // The add-user sheet. Its fields keep what was typed until an add succeeds.
    bool showAddUser() const { return m_showAddUser; }
    void openAddUser();
    // Closes the sheet and clears its failure; the fields stay.
    void cancelAddUser();
    QString newEmail() const { return m_newEmail; }
    void setNewEmail(const QString& email);
    QString newDisplayName() const { return m_newDisplayName; }
    void setNewDisplayName(const QString& name);
    QString newRole() const { return m_newRole; }
    void setNewRole(const QString& role);
    // Both texts hold a character; blanks count.
    bool canAddUser() const { return !m_newEmail.isEmpty() && !m_newDisplayName.isEmpty(); }
    const std::optional<QString>& addUserError() const { return m_addUserError; }
    void addUser();

Q_SIGNALS:
    // The list, the load or the error changed.
    void usersChanged();
    void sheetChanged();
    void deactivationChanged();

private:
    friend struct AdminSettingsTasks;

    void finishLoad(const NetworkResult<QList<AdminUser>>& result);
    void finishAdd(const NetworkResult<AdminUser>& result);
    // False after a failure, which now stands in for the list.
    bool applyUpdate(const NetworkResult<AdminUser>& result);

    AdminService& m_service;
    ToastManager& m_toasts;
    QList<AdminUser> m_users;
    bool m_isLoading = false;
    bool m_signedOut = false;
    std::optional<QString> m_errorMessage;
    std::optional<AdminUser> m_userToDeactivate;
    bool m_showAddUser = false;
    QString m_newEmail;
    QString m_newDisplayName;
    QString m_newRole;
    std::optional<QString> m_addUserError;
};
