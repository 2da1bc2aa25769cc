#include "Views/Settings/Account/AddTeamUserSheet.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Views/Settings/Account/AdminSettingsModel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/SheetTopRow.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddTeamUserSheet::AddTeamUserSheet(AdminSettingsModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("addTeamUser"));
    setMinimumWidth(kMinimumWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelAddUser"));
    m_add = new QPushButton(tr("Add User"), this);
    m_add->setObjectName(QStringLiteral("confirmAddUser"));
    ProminentButtonStyle::apply(m_add, AppTheme::accent());
    for (QPushButton* button : {m_cancel, m_add})
        button->setAutoDefault(false);
    column->addLayout(SheetTopRow::make(m_cancel, SheetTopRow::title(tr("Add User"), this), m_add));

    m_email = LineEdits::labelledField(column, tr("Email"), AppTheme::captionAdaptive(),
                                       QStringLiteral("user@example.com"), QStringLiteral("newUserEmail"));
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_name = LineEdits::labelledField(column, tr("Display Name"), AppTheme::captionAdaptive(), tr("Full Name"),
                                      QStringLiteral("newUserName"));

    auto* roleBlock = new QVBoxLayout;
    roleBlock->setSpacing(8);
    roleBlock->addWidget(
        ThemedLabel::make(tr("Role"), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this));
    m_role = new SegmentedPicker(tr("Role"), this);
    m_role->setObjectName(QStringLiteral("newUserRole"));
    for (const QString& role : AdminSettingsModel::roles())
        m_role->addSegment(AdminSettingsModel::displayRole(role));
    roleBlock->addWidget(m_role);
    column->addLayout(roleBlock);

    m_error = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this);
    m_error->setObjectName(QStringLiteral("addUserError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::danger())));
    column->addWidget(m_error);
    column->addStretch(1);

    connect(m_email, &QLineEdit::textEdited, &m_model, &AdminSettingsModel::setNewEmail);
    connect(m_name, &QLineEdit::textEdited, &m_model, &AdminSettingsModel::setNewDisplayName);
    connect(m_role, &SegmentedPicker::chosen, &m_model,
            [this](int index) { m_model.setNewRole(AdminSettingsModel::roles().value(index)); });
    connect(m_cancel, &QPushButton::clicked, &m_model, &AdminSettingsModel::cancelAddUser);
    connect(m_add, &QPushButton::clicked, &m_model, &AdminSettingsModel::addUser);
    connect(&m_model, &AdminSettingsModel::sheetChanged, this, &AddTeamUserSheet::refresh);
    refresh();
}

QDialog* AddTeamUserSheet::present(QWidget* parent, AdminSettingsModel& model)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("addTeamUserSheet"));
    FormSheet::present(sheet, new AddTeamUserSheet(model, sheet), tr("Add User"));
    return sheet;
}

void AddTeamUserSheet::refresh()
{
    LineEdits::setTextKeepingCursor(m_email, m_model.newEmail());
    LineEdits::setTextKeepingCursor(m_name, m_model.newDisplayName());
    m_role->setCurrentIndex(int(AdminSettingsModel::roles().indexOf(m_model.newRole())));
    const std::optional<QString>& failure = m_model.addUserError();
    m_error->setVisible(failure.has_value());
    m_error->setText(failure.value_or(QString()));
    m_add->setEnabled(m_model.canAddUser());
}
