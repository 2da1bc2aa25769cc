#pragma once

#include "Views/Settings/Account/AccountSettingsModel.h"

#include <QWidget>

class KeychainService;
class LoginView;
class QLabel;
class QProgressBar;
class QPushButton;

// The account section of the settings: the signed-in address with its
// "Connected" pill and "Sign Out", or the sign-in card while nobody is
// signed in; below either, the version and the numbers of items, work
// orders and customers.
class AccountSettingsView : public QWidget {
    Q_OBJECT

public:
    struct Services {
        AuthService& authService;
        SupabaseAuthService& session;
        KeychainService& tokenStore;
    };

    explicit AccountSettingsView(ModelContext& context, Services services = applicationServices(),
                                 QWidget* parent = nullptr);

    AccountSettingsModel& model() { return m_model; }
    QWidget* accountCard() const { return m_card; }
    QLabel* emailLabel() const { return m_email; }
    QPushButton* signOutButton() const { return m_signOut; }
    // Null while the account card is shown.
    LoginView* loginView() const { return m_login; }
    // The value beside a label of the strip: "Version", "Items", "Orders", "Customers".
    QString stripValue(const QString& label) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static Services applicationServices();

    QWidget* buildAccountCard();
    QWidget* buildStrip();
    void refresh();

    SupabaseAuthService& m_session;
    KeychainService& m_tokenStore;
    AccountSettingsModel m_model;
    QWidget* m_card = nullptr;
    QLabel* m_email = nullptr;
    QPushButton* m_signOut = nullptr;
    QProgressBar* m_checking = nullptr;
    QWidget* m_loginPlace = nullptr;
    LoginView* m_login = nullptr;
    QList<std::pair<QString, QLabel*>> m_chips;
};
