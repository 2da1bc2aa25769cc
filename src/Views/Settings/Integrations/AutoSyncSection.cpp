/*
 * Shows a provider's automatic sync as a check box and a row with a frequency picker, both driven
 * by the settings model. User actions go to the model's setters, and the model's changed signal
 * brings refresh() back to copy its state into the widgets. The constructor calls refresh() once
 * at the end, when the widgets it touches exist.
 */
#include "Views/Settings/Integrations/AutoSyncSection.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

AutoSyncSection::AutoSyncSection(ProviderSettingsModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("autoSyncSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Auto-Sync"), AppTheme::subheading(), ThemedText::Level::Primary, this));
    m_enable = new QCheckBox(tr("Enable Auto-Sync"), this);
    m_enable->setObjectName(QStringLiteral("autoSyncSwitch"));
    ThemedText::apply(m_enable, ThemedText::Level::Primary);
    column->addWidget(m_enable);

    m_frequencyRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_frequencyRow);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* title = ThemedLabel::make(tr("Frequency"), AppTheme::label(), ThemedText::Level::Primary, m_frequencyRow);
    row->addWidget(title);
    m_frequency = new QComboBox(m_frequencyRow);
    m_frequency->setObjectName(QStringLiteral("autoSyncFrequency"));
    const QStringList labels{tr("Every 15 min"), tr("Every 30 min"), tr("Every hour"), tr("Every 2 hours")};
    const QList<int>& minutes = ProviderSettingsModel::frequencyChoices();
    // Labels and minutes are paired by position, so the two lists must keep the same order. A
    // choice without a label would appear as an empty entry. The minutes travel as item data,
    // which the save below reads back.
    for (qsizetype choice = 0; choice < minutes.size(); ++choice)
        m_frequency->addItem(labels.value(choice), minutes[choice]);
    title->setBuddy(m_frequency);
    row->addWidget(m_frequency);
    row->addStretch(1);
    column->addWidget(m_frequencyRow);

    // Only the user's changes are saved, never the values the page was filled with.
    connect(m_enable, &QCheckBox::clicked, &m_model, &ProviderSettingsModel::setAutoSyncEnabled);
    connect(m_frequency, &QComboBox::activated, this,
            [this](int index) { m_model.setAutoSyncMinutes(m_frequency->itemData(index).toInt()); });
    connect(&m_model, &ProviderSettingsModel::changed, this, &AutoSyncSection::refresh);
    refresh();
}

void AutoSyncSection::refresh()
{
    // setChecked() does not emit clicked(), so filling the box never writes the setting back.
    m_enable->setChecked(m_model.autoSyncEnabled());
    m_frequencyRow->setVisible(m_model.autoSyncEnabled());
    const QSignalBlocker quiet(m_frequency);
    // An index of -1 leaves the picker with nothing selected.
    m_frequency->setCurrentIndex(m_model.frequencyIndex());
}
