/*
 * Builds one row of the team list from a copy of a user. The constructor lays out avatar,
 * identity, role badge and menu button from left to right, and the texts, colours and menu entries
 * come from that copy. Nothing refreshes them later, so a changed role or activation needs a new
 * row. A choice in the menu leaves as a signal and alters nothing here.
 */
#include "Views/Settings/Account/AdminUserRow.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Views/Settings/Account/AdminSettingsModel.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kTeamAvatarSize = 40;

}

// The user is copied before the body runs, because the helpers called from the body read the copy
// and not the parameter.
AdminUserRow::AdminUserRow(const AdminUser& user, QWidget* parent)
    : RoundedBox([](const QWidget& row) { return AppTheme::surface().resolved(row); }, 8, parent), m_user(user)
{
    setObjectName(QStringLiteral("adminUserRow"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 12, 12, 12);
    line->setSpacing(12);
    line->addWidget(makeAvatar());
    line->addLayout(makeIdentity(), 1);

    const QColor ink = roleColor(m_user.role, *this);
    QFont badgeFont = AppTheme::monoCaptionAdaptive();
    // The 8 is the badge's top and bottom margin of 4 each. Text 14 pixels high gives a badge of
    // 22, and half of that, 11, rounds the ends fully.
    const int badgeHeight = QFontMetrics(badgeFont).height() + 8;
    m_roleBadge = BadgeLabel::make(AdminSettingsModel::displayRole(m_user.role), badgeFont, ink, BadgeLabel::wash(ink),
                                   QMargins(8, 4, 8, 4), badgeHeight / 2, this);
    m_roleBadge->setObjectName(QStringLiteral("roleBadge"));
    line->addWidget(m_roleBadge);

    m_menuButton = new IconActionButton(QStringLiteral("ellipsis.circle"), tr("User Actions"),
                                        AppTheme::textSecondary().resolved(*this), this);
    m_menuButton->setObjectName(QStringLiteral("userActions"));
    // A plain click opens the menu. In the button's default mode it would open only after the
    // button is held down.
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    // The symbol alone says it opens a menu.
    m_menuButton->setStyleSheet(m_menuButton->styleSheet() +
                                QStringLiteral(" QToolButton::menu-indicator { image: none; }"));
    // The button is made the parent because setMenu() does not take ownership of the menu.
    m_menu = new QMenu(m_menuButton);
    fillMenu();
    m_menuButton->setMenu(m_menu);
    line->addWidget(m_menuButton);
}

// The match is exact and case-sensitive, so "Admin" gets the neutral colour. Only that neutral
// colour depends on the widget passed in.
QColor AdminUserRow::roleColor(const QString& role, const QWidget& where)
{
    if (role == u"admin")
        return AppTheme::danger();
    if (role == u"manager")
        return AppTheme::accent();
    if (role == u"user")
        return AppTheme::success();
    return AppTheme::textSecondary().resolved(where);
}

QLabel* AdminUserRow::makeAvatar()
{
    const bool active = m_user.isActive;
    const QColor fill = active ? AppTheme::withOpacity(AppTheme::accent(), 0.2)
                               : AppTheme::withOpacity(AppTheme::surface().resolved(*this), 0.5);
    const QColor ink = active ? AppTheme::accent() : AppTheme::textTertiary().resolved(*this);
    // An empty display name gives an empty initial, which leaves the circle blank.
    m_initial = new QLabel(m_user.displayName.left(1).toUpper(), this);
    m_initial->setObjectName(QStringLiteral("userInitial"));
    m_initial->setTextFormat(Qt::PlainText);
    m_initial->setAlignment(Qt::AlignCenter);
    m_initial->setFixedSize(kTeamAvatarSize, kTeamAvatarSize);
    m_initial->setFont(AppTheme::fontOfSize(16, QFont::DemiBold));
    // Half of the fixed size of 40 is a radius of 20, which turns the square label into a circle.
    m_initial->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px;")
                                 .arg(StyleProperty::colorText(ink), StyleProperty::colorText(fill))
                                 .arg(kTeamAvatarSize / 2));
    return m_initial;
}

// The returned layout has no parent yet; the constructor's addLayout() takes it over. The labels
// already belong to the row.
QLayout* AdminUserRow::makeIdentity()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    QLabel* name = ThemedLabel::make(m_user.displayName, AppTheme::label(), ThemedText::Level::Primary, this);
    name->setObjectName(QStringLiteral("userName"));
    nameLine->addWidget(name);
    if (!m_user.isActive) {
        const QFont badgeFont = AppTheme::caption2Adaptive();
        m_inactiveBadge = BadgeLabel::make(tr("Inactive"), badgeFont, AppTheme::danger(),
                                           AppTheme::withOpacity(AppTheme::danger(), 0.2), QMargins(6, 2, 6, 2),
                                           (QFontMetrics(badgeFont).height() + 4) / 2, this);
        m_inactiveBadge->setObjectName(QStringLiteral("inactiveBadge"));
        nameLine->addWidget(m_inactiveBadge);
    }
    // The stretch takes the spare width, so the "Inactive" badge stays next to the name.
    nameLine->addStretch(1);
    column->addLayout(nameLine);
    QLabel* email = ThemedLabel::make(m_user.email, AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this);
    email->setObjectName(QStringLiteral("userEmail"));
    column->addWidget(email);
    return column;
}

void AdminUserRow::fillMenu()
{
    for (const QString& role : AdminSettingsModel::otherRoles(m_user.role)) {
        QAction* action = m_menu->addAction(AdminSettingsModel::displayRole(role));
        // The role is captured by value, since the loop's reference is gone by the time the entry
        // is chosen.
        connect(action, &QAction::triggered, this, [this, role] { Q_EMIT roleChosen(role); });
    }
    m_menu->addSeparator();
    QAction* activation = m_menu->addAction(m_user.isActive ? tr("Deactivate") : tr("Activate"));
    // The signal carries no direction: a receiver tells deactivation from activation by the row's
    // user().
    connect(activation, &QAction::triggered, this, &AdminUserRow::activationChosen);
}
