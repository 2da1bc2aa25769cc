#include "Views/Settings/Account/AccountSettingsView.h"

#include "Services/Account/AuthService.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Auth/LoginView.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/TokenStoreNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAccountPagePadding = 24;
constexpr int kAccountCardPad = 12;
constexpr qreal kAccountBoxRadius = 8;
constexpr int kAccountStatusDot = 6;

RoundedBox* accountSurfaceBox(QWidget* parent)
{
    auto* box = new RoundedBox([](const QWidget& widget) { return AppTheme::surface().resolved(widget); },
                               kAccountBoxRadius, parent);
    box->setOutline([](const QWidget& widget) { return AppTheme::border().resolved(widget); });
    return box;
}

QFont accountStatusFont()
{
    return AppTheme::fontOfSize(11, QFont::Medium);
}

}

AccountSettingsView::Services AccountSettingsView::applicationServices()
{
    return {AuthService::shared(), SupabaseAuthService::shared(), KeychainService::shared()};
}

AccountSettingsView::AccountSettingsView(ModelContext& context, Services services, QWidget* parent)
    : QWidget(parent)
    , m_session(services.session)
    , m_tokenStore(services.tokenStore)
    , m_model(context, services.authService, services.session)
{
    setObjectName(QStringLiteral("accountSettings"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kAccountPagePadding, kAccountPagePadding, kAccountPagePadding, kAccountPagePadding);
    column->setSpacing(16);
    column->addWidget(new TokenStoreNotice(m_tokenStore));
    column->addWidget(buildAccountCard());
    m_signOut = new QPushButton(tr("Sign Out"));
    m_signOut->setObjectName(QStringLiteral("signOutButton"));
    m_signOut->setAutoDefault(false);
    m_signOut->setFont(AppTheme::fontOfSize(14, QFont::Medium));
    m_signOut->setIcon(SymbolImage::icon(QStringLiteral("rectangle.portrait.and.arrow.right"), AppTheme::danger()));
    m_signOut->setCursor(Qt::PointingHandCursor);
    m_signOut->setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; border: none; "
                                            "border-radius: 4px; padding: 8px 12px; }")
                                 .arg(AppTheme::danger().name(QColor::HexArgb),
                                      AppTheme::withOpacity(AppTheme::danger(), 0.1).name(QColor::HexArgb)));
    connect(m_signOut, &QPushButton::clicked, &m_model, &AccountSettingsModel::signOut);
    column->addWidget(m_signOut, 0, Qt::AlignLeft);
    m_checking = BusyIndicator::make(tr("Checking the sign-in"), 120, content);
    column->addWidget(m_checking);
    m_loginPlace = new QWidget;
    auto* loginPlace = new QVBoxLayout(m_loginPlace);
    loginPlace->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loginPlace);
    column->addSpacing(8);
    column->addWidget(new Divider(content));
    column->addSpacing(8);
    column->addWidget(buildStrip());
    column->addStretch();

    ScrollingPage::wrap(this, content);
    connect(&m_model, &AccountSettingsModel::changed, this, &AccountSettingsView::refresh);
    refresh();
}

QWidget* AccountSettingsView::buildAccountCard()
{
    RoundedBox* card = accountSurfaceBox(nullptr);
    card->setObjectName(QStringLiteral("accountCard"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kAccountCardPad, kAccountCardPad, kAccountCardPad, kAccountCardPad);
    row->setSpacing(12);
    m_email = ThemedLabel::make(QString(), AppTheme::monoCaption(), ThemedText::Level::Tertiary, card);
    m_email->setObjectName(QStringLiteral("accountEmail"));
    m_email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_email);
    row->addStretch();

    const QColor success = AppTheme::success();
    auto* pill = new RoundedBox([success](const QWidget&) { return AppTheme::withOpacity(success, 0.1); }, 4, card);
    pill->setObjectName(QStringLiteral("connectedPill"));
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(8, 6, 8, 6);
    pillRow->setSpacing(6);
    pillRow->addWidget(new ColorDot(success, kAccountStatusDot, pill), 0, Qt::AlignVCenter);
    auto* connected = new QLabel(tr("Connected"), pill);
    connected->setFont(accountStatusFont());
    QPalette palette = connected->palette();
    palette.setColor(QPalette::WindowText, success);
    connected->setPalette(palette);
    pillRow->addWidget(connected);
    row->addWidget(pill);
    m_card = card;
    return card;
}

QWidget* AccountSettingsView::buildStrip()
{
    RoundedBox* strip = accountSurfaceBox(nullptr);
    strip->setObjectName(QStringLiteral("accountInfoStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(16);
    // Each chip is known by its English label; the user reads it in the
    // interface language, as every other title.
    for (const char* label :
         {QT_TR_NOOP("Version"), QT_TR_NOOP("Items"), QT_TR_NOOP("Orders"), QT_TR_NOOP("Customers")}) {
        auto* chip = new QHBoxLayout;
        chip->setSpacing(4);
        chip->addWidget(ThemedLabel::make(tr(label).toUpper(), AppTheme::fontOfSize(10, QFont::Medium),
                                          ThemedText::Level::Tertiary, strip));
        QLabel* value = ThemedLabel::make(QString(), AppTheme::monoCaption(), ThemedText::Level::Primary, strip);
        chip->addWidget(value);
        row->addLayout(chip);
        m_chips.append({QString::fromLatin1(label), value});
    }
    row->addStretch();
    return strip;
}

QString AccountSettingsView::stripValue(const QString& label) const
{
    for (const auto& [chipLabel, value] : m_chips) {
        if (chipLabel == label)
            return value->text();
    }
    return {};
}

void AccountSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model.setShown(true);
}

void AccountSettingsView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model.setShown(false);
}

void AccountSettingsView::refresh()
{
    const bool signedIn = m_model.isAuthenticated();
    const bool checking = !signedIn && m_model.isCheckingSession();
    m_card->setVisible(signedIn);
    m_signOut->setVisible(signedIn);
    m_checking->setVisible(checking);
    const std::optional<QString> email = m_model.userEmail();
    m_email->setText(email.value_or(QString()));
    m_email->setVisible(email.has_value());

    // A new sign-in card each time nobody is signed in, so it starts empty.
    const bool showLogin = !signedIn && !checking;
    if (showLogin && !m_login) {
        m_login = new LoginView(true, m_session, m_loginPlace);
        m_loginPlace->layout()->addWidget(m_login);
        m_login->show();
    } else if (!showLogin && m_login) {
        m_login->deleteLater();
        m_login = nullptr;
    }
    m_loginPlace->setVisible(showLogin);

    const QString version = AccountSettingsModel::appVersion();
    const QList<QString> values{version, QString::number(m_model.itemCount()),
                                QString::number(m_model.workOrderCount()), QString::number(m_model.customerCount())};
    for (qsizetype index = 0; index < m_chips.size(); ++index)
        m_chips[index].second->setText(values[index]);
}
