#pragma once

#include <QObject>
#include <QString>

#include <optional>

class AuthService;
class ModelContext;
class SupabaseAuthService;
struct ChangeSet;

// What the account section shows: whether someone is signed in and as whom,
// the application's version and how many live items, work orders and
// customers the store holds, recounted as they change.
class AccountSettingsModel : public QObject {
    Q_OBJECT

public:
    AccountSettingsModel(ModelContext& context, AuthService& authService, SupabaseAuthService& session,
                         QObject* parent = nullptr);

    bool isAuthenticated() const;
    // True while a stored session that only a refresh can renew is being
    // renewed: neither the card nor the sign-in form is shown meanwhile.
    bool isCheckingSession() const { return m_checkingSession; }
    std::optional<QString> userEmail() const;

    // While the section is shown, a session whose access token lapses (at
    // the first showing, at the 60-second margin before its expiry, or when
    // the backend refused it) is renewed before the sign-in form is offered.
    void setShown(bool shown);
    // Renews a session that holds a refresh token but no valid access token;
    // nothing happens otherwise, nor while a renewal runs.
    void checkStoredSession();
    // No confirmation: the session is forgotten at once.
    void signOut();

    int itemCount() const { return m_itemCount; }
    int workOrderCount() const { return m_workOrderCount; }
    int customerCount() const { return m_customerCount; }

    // "1.0.0 (1)": the short version, "1.0.0" when there is none, then the
    // build number, "1" when there is none, in parentheses.
    static QString appVersion(const QString& shortVersion, const QString& buildNumber);
    // This build's.
    static QString appVersion();

Q_SIGNALS:
    void changed();

private:
    friend struct AccountSessionCheck;

    void recount();
    void onAuthenticationChanged(bool authenticated);
    void onObjectsChanged(const ChangeSet& changes);
    void finishSessionCheck();

    ModelContext& m_context;
    AuthService& m_authService;
    SupabaseAuthService& m_session;
    bool m_checkingSession = false;
    bool m_shown = false;
    int m_itemCount = 0;
    int m_workOrderCount = 0;
    int m_customerCount = 0;
};
