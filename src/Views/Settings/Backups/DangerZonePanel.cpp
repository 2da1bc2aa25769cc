#include "Views/Settings/Backups/DangerZonePanel.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Backups/BackupRestoreActions.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

DangerZonePanel::DangerZonePanel(BackupRestoreActions& actions, QWidget* parent)
    : QWidget(parent)
    , m_actions(actions)
{
    auto* group = new QGroupBox(tr("Danger Zone"), this);
    auto* column = new QVBoxLayout(group);
    QLabel* caption = ThemedLabel::make(
        tr("Deletes every item, stock movement, customer, work order, production record, label and setting on "
           "this computer. Back up first: this cannot be undone."),
        AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Tertiary, group);
    caption->setWordWrap(true);
    column->addWidget(caption);
    m_arm = new QCheckBox(tr("I understand that all data will be deleted"), group);
    m_arm->setObjectName(QStringLiteral("armDeleteAllData"));
    column->addWidget(m_arm);
    m_delete = new QPushButton(tr("Delete All Data…"), group);
    m_delete->setObjectName(QStringLiteral("deleteAllData"));
    column->addWidget(m_delete, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    connect(m_arm, &QCheckBox::toggled, this, &DangerZonePanel::updateAvailability);
    connect(m_delete, &QPushButton::clicked, this, &DangerZonePanel::confirmDeletion);
    connect(&m_actions, &BackupRestoreActions::availabilityChanged, this, &DangerZonePanel::updateAvailability);
    updateAvailability();
}

void DangerZonePanel::updateAvailability()
{
    m_arm->setEnabled(m_actions.isAvailable());
    m_delete->setEnabled(m_actions.isAvailable() && m_arm->isChecked());
}

void DangerZonePanel::confirmDeletion()
{
    if (!m_delete->isEnabled() || m_confirmation)
        return;
    m_confirmation = ConfirmationAlert::open(window(), tr("Delete all data?"), BackupRestoreActions::deletionWarning(),
                                             tr("Delete All Data"),
                                             [panel = QPointer<DangerZonePanel>(this)](bool confirmed) {
                                                 if (!panel)
                                                     return;
                                                 if (confirmed)
                                                     panel->m_actions.deleteAllData();
                                                 panel->m_arm->setChecked(false);
                                             });
}
