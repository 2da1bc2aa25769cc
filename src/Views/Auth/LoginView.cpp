#include "Views/Auth/LoginView.h"

#include "Services/Account/SupabaseAuthService.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/CurrentPageStack.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLoginCardInset = 16;
constexpr qreal kLoginCardRadius = 12;
constexpr int kLoginFormSpacing = 12;
constexpr int kLoginFieldHeight = 40;
constexpr int kLoginButtonHeight = 44;
constexpr int kLoginBannerInset = 10;
constexpr qreal kLoginBannerRadius = 8;
constexpr int kLoginBusyWidth = 28;

QString loginSampleAddress()
{
    return QStringLiteral("you@example.com");
}

// The platform's standard red and green, the same in both appearances.
QColor loginErrorRed()
{
    return QColor(255, 59, 48);
}

QColor loginSuccessGreen()
{
    return QColor(52, 199, 89);
}

QVBoxLayout* loginFormColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLoginFormSpacing);
    return column;
}

// The typed text stays where the user is typing: only a text that differs is set.
void showLoginText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

}

SupabaseAuthService& LoginView::defaultAuth()
{
    return SupabaseAuthService::shared();
}

LoginView::LoginView(bool embedded, SupabaseAuthService& auth, QWidget* parent)
    : QWidget(parent), m_embedded(embedded), m_model(auth)
{
    setObjectName(QStringLiteral("loginView"));
    m_parts.resize(3);

    auto* card = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); },
                                kLoginCardRadius, this);
    card->setObjectName(QStringLiteral("loginCard"));
    card->setOutline([](const QWidget& box) { return AppTheme::border().resolved(box); });
    card->setMaximumWidth(kCardMaximumWidth);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(kLoginCardInset, kLoginCardInset, kLoginCardInset, kLoginCardInset);
    m_forms = new CurrentPageStack(card);
    m_forms->addWidget(buildSignInForm());
    m_forms->addWidget(buildRegisterForm());
    m_forms->addWidget(buildForgotPasswordForm());
    cardLayout->addWidget(m_forms);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLoginFormSpacing);
    // The title names what the card does now: signing in, or registering.
    m_title = ThemedLabel::make(tr("Sign In"), AppTheme::subheading(), ThemedText::Level::Primary, this);
    m_title->setObjectName(QStringLiteral("loginTitle"));
    column->addWidget(m_title);
    column->addWidget(card);

    connect(&m_model, &LoginModel::changed, this, &LoginView::refresh);
    refresh();
}

QWidget* LoginView::errorBanner() const
{
    return m_parts[m_forms->currentIndex()].error.box;
}

QWidget* LoginView::successBanner() const
{
    return m_parts[m_forms->currentIndex()].success.box;
}

QWidget* LoginView::buildSignInForm()
{
    auto* page = new CurrentPageStack::Page;
    page->setObjectName(QStringLiteral("signInForm"));
    QVBoxLayout* form = loginFormColumn(page);
    FormParts& parts = m_parts[int(AuthMode::SignIn)];
    emailField(form);
    passwordField(form, tr("Enter your password"));
    addBanners(form, parts, true);
    parts.title = QT_TR_NOOP("Sign In");
    parts.loadingTitle = QT_TR_NOOP("Signing in...");
    parts.enabled = &LoginModel::canSignIn;
    addPrimaryButton(form, parts, &LoginModel::handleSignIn);

    auto* links = new QHBoxLayout;
    links->addWidget(linkButton(tr("Forgot password?"), QStringLiteral("forgotPasswordLink"),
                                AuthMode::ForgotPassword));
    links->addStretch();
    links->addWidget(linkButton(tr("Create account"), QStringLiteral("createAccountLink"), AuthMode::Register));
    form->addLayout(links);
    return page;
}

QWidget* LoginView::buildRegisterForm()
{
    auto* page = new CurrentPageStack::Page;
    page->setObjectName(QStringLiteral("registerForm"));
    QVBoxLayout* form = loginFormColumn(page);
    FormParts& parts = m_parts[int(AuthMode::Register)];
    m_displayName = inputField(form, tr("Display Name"), tr("Your name"), false);
    m_displayName->setObjectName(QStringLiteral("displayNameField"));
    connect(m_displayName, &QLineEdit::textEdited, &m_model, &LoginModel::setDisplayName);
    emailField(form);
    passwordField(form, tr("At least 8 characters"));
    addBanners(form, parts, false);
    parts.title = QT_TR_NOOP("Create Account");
    parts.loadingTitle = QT_TR_NOOP("Creating account...");
    parts.enabled = &LoginModel::canRegister;
    addPrimaryButton(form, parts, &LoginModel::handleRegister);
    addBackLink(form);
    return page;
}

QWidget* LoginView::buildForgotPasswordForm()
{
    auto* page = new CurrentPageStack::Page;
    page->setObjectName(QStringLiteral("forgotPasswordForm"));
    QVBoxLayout* form = loginFormColumn(page);
    FormParts& parts = m_parts[int(AuthMode::ForgotPassword)];
    auto* explanation =
        ThemedLabel::make(tr("Enter your email and we'll send you a link to reset your password."), AppTheme::label(),
                          ThemedText::Level::Secondary, page);
    explanation->setAlignment(Qt::AlignHCenter);
    explanation->setWordWrap(true);
    form->addWidget(explanation);
    emailField(form);
    addBanners(form, parts, true);
    parts.title = QT_TR_NOOP("Send Reset Link");
    parts.loadingTitle = QT_TR_NOOP("Sending...");
    parts.enabled = &LoginModel::canSendResetLink;
    addPrimaryButton(form, parts, &LoginModel::handleForgotPassword);
    addBackLink(form);
    return page;
}

QLineEdit* LoginView::inputField(QBoxLayout* form, const QString& label, const QString& placeholder, bool isSecure)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(ThemedLabel::make(label.toUpper(), AppTheme::fontOfSize(10, QFont::DemiBold, true),
                                        ThemedText::Level::Tertiary, nullptr));
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setFixedHeight(kLoginFieldHeight);
    field->setTextMargins(4, 0, 4, 0);
    if (isSecure)
        field->setEchoMode(QLineEdit::Password);
    column->addWidget(field);
    form->addLayout(column);
    return field;
}

QLineEdit* LoginView::emailField(QBoxLayout* form)
{
    QLineEdit* field = inputField(form, tr("Email"), loginSampleAddress(), false);
    field->setObjectName(QStringLiteral("emailField"));
    // The input method offers what suits an address.
    field->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(field, &QLineEdit::textEdited, &m_model, &LoginModel::setEmail);
    m_emailFields.append(field);
    return field;
}

QLineEdit* LoginView::passwordField(QBoxLayout* form, const QString& placeholder)
{
    QLineEdit* field = inputField(form, tr("Password"), placeholder, true);
    field->setObjectName(QStringLiteral("passwordField"));
    connect(field, &QLineEdit::textEdited, &m_model, &LoginModel::setPassword);
    m_passwordFields.append(field);
    return field;
}

void LoginView::addBanners(QBoxLayout* form, FormParts& parts, bool withSuccess)
{
    parts.error = addBanner(form, QStringLiteral("exclamationmark.circle.fill"), loginErrorRed());
    if (withSuccess)
        parts.success = addBanner(form, QStringLiteral("checkmark.circle.fill"), loginSuccessGreen());
}

LoginView::Banner LoginView::addBanner(QBoxLayout* form, const QString& symbol, const QColor& color)
{
    auto* box = new RoundedBox([color](const QWidget&) { return AppTheme::withOpacity(color, 0.1); },
                               kLoginBannerRadius);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kLoginBannerInset, kLoginBannerInset, kLoginBannerInset, kLoginBannerInset);
    row->setSpacing(8);
    const QFont caption = AppTheme::captionAdaptive();
    row->addWidget(ThemedLabel::symbol(symbol, color, QFontMetrics(caption).height(), box), 0, Qt::AlignVCenter);
    // A server's words are shown as they came, never as markup.
    auto* text = new QLabel(box);
    text->setObjectName(QStringLiteral("bannerText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(caption);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, color);
    text->setPalette(palette);
    row->addWidget(text, 1);
    form->addWidget(box);
    return {box, text};
}

void LoginView::addPrimaryButton(QBoxLayout* form, FormParts& parts, void (LoginModel::*action)())
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("primaryButton"));
    button->setFixedHeight(kLoginButtonHeight);
    // Return in a field must not press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    ProminentButtonStyle::apply(button);
    auto* inside = new QHBoxLayout(button);
    inside->setContentsMargins(12, 0, 12, 0);
    parts.busy = BusyIndicator::make(tr("Working"), kLoginBusyWidth, button);
    parts.busy->setMaximumHeight(6);
    inside->addWidget(parts.busy, 0, Qt::AlignVCenter);
    inside->addStretch();
    connect(button, &QPushButton::clicked, &m_model, action);
    parts.primary = button;
    form->addWidget(button);
}

QPushButton* LoginView::linkButton(const QString& text, const QString& name, AuthMode target)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFont(AppTheme::captionAdaptive());
    button->setCursor(Qt::PointingHandCursor);
    ThemedText::apply(button, ThemedText::Level::Secondary);
    connect(button, &QPushButton::clicked, &m_model, [this, target] { m_model.switchMode(target); });
    return button;
}

void LoginView::addBackLink(QBoxLayout* form)
{
    QPushButton* back = linkButton(tr("Back to sign in"), QStringLiteral("backToSignInLink"), AuthMode::SignIn);
    back->setIcon(SymbolImage::icon(QStringLiteral("arrow.left"), AppTheme::textSecondary().current()));
    form->addWidget(back, 0, Qt::AlignLeft);
}

void LoginView::refresh()
{
    m_forms->setCurrentIndex(int(m_model.mode()));
    m_title->setText(m_model.mode() == AuthMode::Register ? tr("Create Account") : tr("Sign In"));
    for (QLineEdit* field : std::as_const(m_emailFields))
        showLoginText(field, m_model.email());
    for (QLineEdit* field : std::as_const(m_passwordFields))
        showLoginText(field, m_model.password());
    showLoginText(m_displayName, m_model.displayName());
    for (const FormParts& parts : std::as_const(m_parts)) {
        parts.error.text->setText(m_model.errorMessage());
        parts.error.box->setVisible(!m_model.errorMessage().isEmpty());
        if (parts.success.box) {
            parts.success.text->setText(m_model.successMessage());
            parts.success.box->setVisible(!m_model.successMessage().isEmpty());
        }
        parts.primary->setText(tr(m_model.isLoading() ? parts.loadingTitle : parts.title));
        parts.primary->setEnabled((m_model.*parts.enabled)());
        parts.busy->setVisible(m_model.isLoading());
    }
}
