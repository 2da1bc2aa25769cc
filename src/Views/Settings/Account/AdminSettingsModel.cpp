#include "Views/Settings/Account/AdminSettingsModel.h"

#include "Services/Account/AdminService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Views/Shared/ToastManager.h"

#include <QCoroTask>
#include <QPointer>

namespace {

const QString kDefaultNewRole = QStringLiteral("user");
const QString kTeamToastSymbol = QStringLiteral("checkmark.circle.fill");

}

// The requests run detached: each outlives the screen that started it and
// hands its result back only while that screen still exists.
struct AdminSettingsTasks {
    static QCoro::Task<> load(QPointer<AdminSettingsModel> model, AdminService& service)
    {
        const NetworkResult<QList<AdminUser>> result = co_await service.fetchUsers();
        if (model)
            model->finishLoad(result);
    }

    static QCoro::Task<> add(QPointer<AdminSettingsModel> model, AdminService& service, QString email,
                             QString displayName, QString role)
    {
        const NetworkResult<AdminUser> result =
            co_await service.createUser(std::move(email), std::move(displayName), std::move(role));
        if (model)
            model->finishAdd(result);
    }

    static QCoro::Task<> changeRole(QPointer<AdminSettingsModel> model, AdminService& service, QString userId,
                                    QString role)
    {
        const NetworkResult<AdminUser> result = co_await service.updateUser(userId, role);
        // The toast names the role asked for, not the one in the reply.
        if (model && model->applyUpdate(result)) {
            const QString shown = AdminSettingsModel::displayRole(role);
            model->m_toasts.show(AdminSettingsModel::tr("Role updated to %1").arg(shown), kTeamToastSymbol,
                                 ToastStyle::Success);
        }
    }

    static QCoro::Task<> changeActivation(QPointer<AdminSettingsModel> model, AdminService& service, QString userId,
                                          bool isActive)
    {
        const NetworkResult<AdminUser> result = co_await service.updateUser(userId, std::nullopt, isActive);
        // The toast follows the backend's answer, not the state asked for.
        if (model && model->applyUpdate(result))
            model->m_toasts.show(result.value().isActive ? AdminSettingsModel::tr("User activated")
                                                         : AdminSettingsModel::tr("User deactivated"),
                                 kTeamToastSymbol, ToastStyle::Success);
    }
};

const QStringList& AdminSettingsModel::roles()
{
    static const QStringList list = {QStringLiteral("admin"), QStringLiteral("manager"), QStringLiteral("user"),
                                     QStringLiteral("viewer")};
    return list;
}

QString AdminSettingsModel::displayRole(const QString& role)
{
    QString shown = role.toLower();
    bool wordStart = true;
    for (QChar& character : shown) {
        if (wordStart)
            character = character.toUpper();
        wordStart = character.isSpace();
    }
    return shown;
}

QStringList AdminSettingsModel::otherRoles(const QString& role)
{
    QStringList others = roles();
    others.removeAll(role);
    return others;
}

QString AdminSettingsModel::deactivateMessage(const QString& displayName)
{
    return tr("Deactivate \"%1\"? They will be unable to log in.").arg(displayName);
}

AdminSettingsModel::AdminSettingsModel(AdminService& service, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_service(service), m_toasts(toasts), m_newRole(kDefaultNewRole)
{
    // Signing in or out elsewhere turns the screen over; a renewed token does not.
    connect(&m_service.session(), &SupabaseAuthService::authenticationChanged, this, [this] {
        if (m_signedOut == m_service.canAuthorize())
            loadUsers();
    });
}

QString AdminSettingsModel::signedOutMessage()
{
    return tr("Sign in under Account to manage your team.");
}

void AdminSettingsModel::loadUsers()
{
    m_signedOut = !m_service.canAuthorize();
    if (m_signedOut) {
        m_isLoading = false;
        m_errorMessage.reset();
        m_users.clear();
        Q_EMIT usersChanged();
        return;
    }
    m_isLoading = true;
    m_errorMessage.reset();
    Q_EMIT usersChanged();
    AdminSettingsTasks::load(this, m_service);
}

void AdminSettingsModel::finishLoad(const NetworkResult<QList<AdminUser>>& result)
{
    // A failed load keeps the previous users behind the error.
    if (result)
        m_users = result.value();
    else
        m_errorMessage = result.failure().description();
    m_isLoading = false;
    Q_EMIT usersChanged();
}

void AdminSettingsModel::updateRole(const QString& userId, const QString& role)
{
    AdminSettingsTasks::changeRole(this, m_service, userId, role);
}

void AdminSettingsModel::toggleActive(const AdminUser& user)
{
    AdminSettingsTasks::changeActivation(this, m_service, user.id, !user.isActive);
}

bool AdminSettingsModel::applyUpdate(const NetworkResult<AdminUser>& result)
{
    if (!result) {
        m_errorMessage = result.failure().description();
        Q_EMIT usersChanged();
        return false;
    }
    // A user no longer listed (a reload came first) changes no row.
    const AdminUser& updated = result.value();
    for (AdminUser& user : m_users) {
        if (user.id == updated.id) {
            user = updated;
            Q_EMIT usersChanged();
            break;
        }
    }
    return true;
}

void AdminSettingsModel::requestDeactivation(const AdminUser& user)
{
    m_userToDeactivate = user;
    Q_EMIT deactivationChanged();
}

void AdminSettingsModel::answerDeactivation(bool confirmed)
{
    if (!m_userToDeactivate)
        return;
    const AdminUser user = *m_userToDeactivate;
    // Cleared first, so the alert closes before the request completes.
    m_userToDeactivate.reset();
    Q_EMIT deactivationChanged();
    if (confirmed)
        toggleActive(user);
}

void AdminSettingsModel::openAddUser()
{
    if (m_showAddUser || m_signedOut)
        return;
    m_showAddUser = true;
    Q_EMIT sheetChanged();
}

void AdminSettingsModel::cancelAddUser()
{
    if (!m_showAddUser && !m_addUserError)
        return;
    m_addUserError.reset();
    m_showAddUser = false;
    Q_EMIT sheetChanged();
}

void AdminSettingsModel::setNewEmail(const QString& email)
{
    if (m_newEmail == email)
        return;
    m_newEmail = email;
    Q_EMIT sheetChanged();
}

void AdminSettingsModel::setNewDisplayName(const QString& name)
{
    if (m_newDisplayName == name)
        return;
    m_newDisplayName = name;
    Q_EMIT sheetChanged();
}

void AdminSettingsModel::setNewRole(const QString& role)
{
    if (m_newRole == role)
        return;
    m_newRole = role;
    Q_EMIT sheetChanged();
}

void AdminSettingsModel::addUser()
{
    m_addUserError.reset();
    Q_EMIT sheetChanged();
    AdminSettingsTasks::add(this, m_service, m_newEmail, m_newDisplayName, m_newRole);
}

void AdminSettingsModel::finishAdd(const NetworkResult<AdminUser>& result)
{
    if (!result) {
        m_addUserError = result.failure().description();
        Q_EMIT sheetChanged();
        return;
    }
    m_users.append(result.value());
    m_newEmail.clear();
    m_newDisplayName.clear();
    m_newRole = kDefaultNewRole;
    m_addUserError.reset();
    m_showAddUser = false;
    Q_EMIT usersChanged();
    Q_EMIT sheetChanged();
}
