#include "Views/Settings/Backups/BackupScopeCard.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Backups/BackupFileList.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

BackupScopeCard::BackupScopeCard(BackupSettingsModel& model, BackupScope scope, QWidget* parent)
    : QGroupBox(BackupScopes::displayName(scope), parent), m_model(model), m_scope(scope)
{
    setObjectName(QStringLiteral("backupScope_") + BackupScopes::raw(scope));
    auto* column = new QVBoxLayout(this);

    auto* settings = new QHBoxLayout;
    settings->setSpacing(8);
    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("frequencyPicker"));
    for (BackupFrequency frequency : BackupFrequencies::allCases())
        m_frequency->addItem(BackupFrequencies::displayName(frequency), static_cast<int>(frequency));
    connect(m_frequency, &QComboBox::activated, this, [this](int index) {
        const std::optional<BackupFrequency> frequency =
            BackupFrequencies::fromRaw(m_frequency->itemData(index).toInt());
        if (frequency)
            m_model.setFrequency(m_scope, *frequency);
    });
    auto* frequencyLabel = new QLabel(tr("Frequency"), this);
    frequencyLabel->setBuddy(m_frequency);
    settings->addWidget(frequencyLabel);
    settings->addWidget(m_frequency);
    settings->addSpacing(16);
    m_keep = new QSpinBox(this);
    m_keep->setObjectName(QStringLiteral("keepField"));
    m_keep->setRange(1, BackupSettingsModel::kMaxKeep);
    m_keep->setKeyboardTracking(false);
    connect(m_keep, &QSpinBox::valueChanged, this, [this](int keep) { m_model.setKeep(m_scope, keep); });
    auto* keepLabel = new QLabel(tr("Keep"), this);
    keepLabel->setBuddy(m_keep);
    settings->addWidget(keepLabel);
    settings->addWidget(m_keep);
    settings->addStretch(1);
    column->addLayout(settings);

    auto* lastRow = new QHBoxLayout;
    m_lastBackup = ThemedLabel::make(QString(), AppTheme::font(AppTheme::TextStyle::Caption),
                                     ThemedText::Level::Secondary, this);
    m_lastBackup->setObjectName(QStringLiteral("lastBackup"));
    lastRow->addWidget(m_lastBackup);
    lastRow->addStretch(1);
    m_backUpNow = new QPushButton(tr("Back Up Now"), this);
    m_backUpNow->setObjectName(QStringLiteral("backUpNowButton"));
    m_backUpNow->setAutoDefault(false);
    connect(m_backUpNow, &QPushButton::clicked, this, [this] { Q_EMIT backUpRequested(m_scope); });
    lastRow->addWidget(m_backUpNow);
    column->addLayout(lastRow);

    m_files = new QVBoxLayout;
    m_files->setSpacing(2);
    column->addLayout(m_files);
}

void BackupScopeCard::update(const BackupSettingsModel::ScopeRow& row)
{
    {
        const QSignalBlocker frequencyBlocker(m_frequency);
        const QSignalBlocker keepBlocker(m_keep);
        m_frequency->setCurrentIndex(m_frequency->findData(static_cast<int>(row.frequency)));
        m_keep->setValue(row.keep);
    }
    m_lastBackup->setText(row.lastBackupText);
    m_backUpNow->setEnabled(m_model.canBackUp());
    BackupFileList::fill(m_files, row.files, m_restore, !m_model.isBusy());
}
