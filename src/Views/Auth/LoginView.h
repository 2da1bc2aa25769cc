#pragma once

#include "Views/Auth/LoginModel.h"

#include <QList>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class SupabaseAuthService;

// The sign-in card: sign in, create an account or ask for a reset link,
// each a form of one card under the title "Sign In". Only buttons act;
// Return in a field does nothing. `embedded` is the layout inside another
// screen, the only one the application uses.
class LoginView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCardMaximumWidth = 380;

    explicit LoginView(bool embedded, SupabaseAuthService& auth = defaultAuth(), QWidget* parent = nullptr);

    LoginModel& model() { return m_model; }
    bool isEmbedded() const { return m_embedded; }
    QStackedWidget* forms() const { return m_forms; }
    QLabel* title() const { return m_title; }
    // The shown form's error and success banners.
    QWidget* errorBanner() const;
    QWidget* successBanner() const;

private:
    struct Banner {
        QWidget* box = nullptr;
        QLabel* text = nullptr;
    };
    // What each form shows of the model's state.
    struct FormParts {
        Banner error;
        // The create-account form has no success banner.
        Banner success;
        QPushButton* primary = nullptr;
        QProgressBar* busy = nullptr;
        const char* title = nullptr;
        const char* loadingTitle = nullptr;
        bool (LoginModel::*enabled)() const = nullptr;
    };

    static SupabaseAuthService& defaultAuth();

    QWidget* buildSignInForm();
    QWidget* buildRegisterForm();
    QWidget* buildForgotPasswordForm();
    QLineEdit* inputField(QBoxLayout* form, const QString& label, const QString& placeholder, bool isSecure);
    QLineEdit* emailField(QBoxLayout* form);
    QLineEdit* passwordField(QBoxLayout* form, const QString& placeholder);
    void addBanners(QBoxLayout* form, FormParts& parts, bool withSuccess);
    Banner addBanner(QBoxLayout* form, const QString& symbol, const QColor& color);
    void addPrimaryButton(QBoxLayout* form, FormParts& parts, void (LoginModel::*action)());
    QPushButton* linkButton(const QString& text, const QString& name, AuthMode target);
    void addBackLink(QBoxLayout* form);
    void refresh();

    bool m_embedded;
    LoginModel m_model;
    QStackedWidget* m_forms = nullptr;
    QLabel* m_title = nullptr;
    QList<QLineEdit*> m_emailFields;
    QList<QLineEdit*> m_passwordFields;
    QLineEdit* m_displayName = nullptr;
    // In the order of AuthMode.
    QList<FormParts> m_parts;
};
