/*
 * Supplies the account section with the sign-in state, the user's email, three record counts and
 * the version text. Changes in the services and the store are gathered into one changed() signal,
 * after which the section reads the values again. While the section is shown and nobody is signed
 * in, a stored session is tried for renewal by a coroutine that reports back through
 * finishSessionCheck.
 */
#include "Views/Settings/Account/AccountSettingsModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ChangeSet.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/AuthService.h"
#include "Services/Account/SupabaseAuthService.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAccountSettings, "com.marrowindgear.quenbridge.AccountSettings")

namespace {

// Live rows only; counted in the store, no record built.
template <typename Record>
int countLiveRecords(ModelContext& context)
{
    FetchDescriptor<Record> live;
    live.liveOnly = true;
    const auto counted = context.fetchCount(live);
    if (!counted) {
        qCWarning(lcAccountSettings) << "Could not count the records:" << counted.error().message;
        // A failed count is logged and appears as 0, so the section still gets a number.
        return 0;
    }
    return counted.value();
}

}

// The renewal finishes on its own when the section is gone.
struct AccountSessionCheck {
    // The guarded pointer is taken by value, so it lives in the coroutine and turns null if the
    // model is destroyed while the token is awaited. The session is held by reference and has to
    // outlive the wait.
    static QCoro::Task<> run(QPointer<AccountSettingsModel> model, SupabaseAuthService& session)
    {
        const NetworkResult<QString> token = co_await session.validAccessToken();
        if (!token)
            qCInfo(lcAccountSettings) << "Stored session not renewed:" << token.failure().description();
        if (model)
            model->finishSessionCheck();
    }
};

AccountSettingsModel::AccountSettingsModel(ModelContext& context, AuthService& authService,
                                           SupabaseAuthService& session, QObject* parent)
    : QObject(parent), m_context(context), m_authService(authService), m_session(session)
{
    connect(&m_authService, &AuthService::isAuthenticatedChanged, this, &AccountSettingsModel::onAuthenticationChanged);
    connect(&m_session, &SupabaseAuthService::userEmailChanged, this, &AccountSettingsModel::changed);
    connect(&m_context, &ModelContext::objectsDidChange, this, &AccountSettingsModel::onObjectsChanged);
    recount();
}

bool AccountSettingsModel::isAuthenticated() const
{
    return m_authService.isAuthenticated();
}

std::optional<QString> AccountSettingsModel::userEmail() const
{
    return m_session.userEmail();
}

void AccountSettingsModel::setShown(bool shown)
{
    // Each showing may start a check; hiding the section does not cancel one already running.
    m_shown = shown;
    if (m_shown)
        checkStoredSession();
}

void AccountSettingsModel::onAuthenticationChanged(bool authenticated)
{
    // Checked before the change is shown, so that no empty sign-in card
    // flashes up while a renewal may still succeed.
    if (!authenticated && m_shown)
        checkStoredSession();
    Q_EMIT changed();
}

void AccountSettingsModel::checkStoredSession()
{
    // One check runs at a time, and none starts when the user is signed in or the session has
    // nothing to provide a token from.
    if (m_checkingSession || isAuthenticated() || !m_session.canProvideToken())
        return;
    // Set before the signal and the coroutine start, so that listeners see the check running and a
    // nested call returns at the guard. The coroutine starts at once and may even finish within
    // the call, which would otherwise leave the flag set afterwards.
    m_checkingSession = true;
    Q_EMIT changed();
    AccountSessionCheck::run(this, m_session);
}

void AccountSettingsModel::finishSessionCheck()
{
    // Reached after success and failure alike. The result is not passed in; isAuthenticated()
    // keeps answering from the service.
    m_checkingSession = false;
    Q_EMIT changed();
}

void AccountSettingsModel::signOut()
{
    m_session.signOut();
}

void AccountSettingsModel::recount()
{
    // All three counts are refreshed before the signal, so listeners never see a mix of old and
    // new from one recount.
    m_itemCount = countLiveRecords<QBInventoryItem>(m_context);
    m_workOrderCount = countLiveRecords<QBWorkOrder>(m_context);
    m_customerCount = countLiveRecords<QBCustomer>(m_context);
    Q_EMIT changed();
}

void AccountSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    // A change to any of the three record types recounts all of them; changes to other types cost
    // no query.
    if (changes.touches(QBInventoryItem::entity()) || changes.touches(QBWorkOrder::entity())
        || changes.touches(QBCustomer::entity()))
        recount();
}

QString AccountSettingsModel::appVersion(const QString& shortVersion, const QString& buildNumber)
{
    // Both values are filled in by a single arg call, so a percent sign in the version is not
    // taken for a placeholder. An empty version with build 42 gives "1.0.0 (42)".
    return QStringLiteral("%1 (%2)").arg(shortVersion.isEmpty() ? QStringLiteral("1.0.0") : shortVersion,
                                         buildNumber.isEmpty() ? QStringLiteral("1") : buildNumber);
}

QString AccountSettingsModel::appVersion()
{
    return appVersion(QCoreApplication::applicationVersion(), QStringLiteral(QUENBRIDGE_BUILD_NUMBER));
}
