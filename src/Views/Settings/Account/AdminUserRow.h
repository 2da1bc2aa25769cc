#pragma once

#include "Services/Account/AdminUser.h"

#include "Views/Shared/RoundedBox.h"

class QColor;
class QLabel;
class QMenu;
class QToolButton;

// One team user: the initial on a circle, the name with "Inactive" for a
// deactivated user, the address, the role in its colour, and a menu of the
// other roles and the activation change. The row only reports the choice.
class AdminUserRow : public RoundedBox {
    Q_OBJECT

public:
    explicit AdminUserRow(const AdminUser& user, QWidget* parent = nullptr);

    // The role's colour; a role outside the fixed list in the neutral one.
    static QColor roleColor(const QString& role, const QWidget& where);

    const AdminUser& user() const { return m_user; }
    QLabel* initial() const { return m_initial; }
    QLabel* roleBadge() const { return m_roleBadge; }
    // Null for an active user.
    QLabel* inactiveBadge() const { return m_inactiveBadge; }
    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }

Q_SIGNALS:
    void roleChosen(const QString& role);
    // "Deactivate" for an active user, "Activate" for an inactive one.
    void activationChosen();

private:
    QLabel* makeAvatar();
    QLayout* makeIdentity();
    void fillMenu();

    AdminUser m_user;
    QLabel* m_initial = nullptr;
    QLabel* m_roleBadge = nullptr;
    QLabel* m_inactiveBadge = nullptr;
    QToolButton* m_menuButton = nullptr;
    QMenu* m_menu = nullptr;
};
