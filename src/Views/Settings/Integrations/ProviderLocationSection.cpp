/*
 * Builds the row for picking a store location and keeps it in step with the settings model. The
 * constructor creates the widgets once; refresh() runs at its end and again on each changed() from
 * the model, reading the locations and the chosen id anew. A pick travels the other way, into the
 * model's chooseLocation(), and the next refresh() selects whatever id the model then reports.
 */
#include "Views/Settings/Integrations/ProviderLocationSection.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

ProviderLocationSection::ProviderLocationSection(ProviderSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("locationSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Location"), AppTheme::subheading(), ThemedText::Level::Primary, this));

    auto* row = new QHBoxLayout;
    m_noLocations = ThemedLabel::make(tr("No locations loaded"), AppTheme::label(), ThemedText::Level::Tertiary, this);
    row->addWidget(m_noLocations);
    m_pickerTitle = ThemedLabel::make(tr("Location"), AppTheme::label(), ThemedText::Level::Primary, this);
    row->addWidget(m_pickerTitle);
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("locationPicker"));
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pickerTitle->setBuddy(m_picker);
    row->addWidget(m_picker);
    m_refresh = new QPushButton(tr("Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("refreshLocations"));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    m_refresh->setAutoDefault(false);
    row->addWidget(m_refresh);
    row->addStretch(1);
    column->addLayout(row);

    // Only a choice of the user's is stored.
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { m_model.chooseLocation(m_picker->itemData(index).toString()); });
    connect(m_refresh, &QPushButton::clicked, &m_model, &ProviderSettingsModel::refreshLocations);
    connect(&m_model, &ProviderSettingsModel::changed, this, &ProviderLocationSection::refresh);
    refresh();
}

void ProviderLocationSection::refresh()
{
    const QList<LocationDTO> locations = m_model.locations();
    m_noLocations->setVisible(locations.isEmpty());
    m_pickerTitle->setVisible(!locations.isEmpty());
    m_picker->setVisible(!locations.isEmpty());

    // Clearing, filling and selecting below would otherwise emit index changes to listeners of the
    // picker; the blocker lasts until the method returns.
    const QSignalBlocker quiet(m_picker);
    // Rebuilt only when the list changed, so an open picker stays open.
    if (locations != m_shown || m_picker->count() == 0) {
        m_shown = locations;
        m_picker->clear();
        if (!locations.isEmpty()) {
            // Entry 0 stands for no choice: its empty data matches the empty id chosenLocationId()
            // returns when none is chosen. Two locations give three entries, the first location at
            // index 1.
            m_picker->addItem(tr("Select..."), QString());
            for (const LocationDTO& location : locations)
                m_picker->addItem(location.name.value_or(location.id), location.id);
        }
    }
    // A stored id no location has marks none.
    m_picker->setCurrentIndex(m_picker->findData(m_model.chosenLocationId()));
}
