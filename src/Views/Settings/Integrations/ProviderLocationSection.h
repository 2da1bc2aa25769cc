#pragma once

#include "Services/Integrations/Records/LocationDTO.h"

#include <QList>
#include <QWidget>

class ProviderSettingsModel;
class QComboBox;
class QLabel;
class QPushButton;

// "Location": the store location whose stock a push sets, picked from the
// provider's locations ("Select..." for none, a location without a name by
// its id), or "No locations loaded"; "Refresh" loads them again.
class ProviderLocationSection : public QWidget {
    Q_OBJECT

public:
    explicit ProviderLocationSection(ProviderSettingsModel& model, QWidget* parent = nullptr);

    QLabel* noLocationsLabel() const { return m_noLocations; }
    // Each entry carries the location's id as its data; "Select..." an empty one.
    QComboBox* picker() const { return m_picker; }
    QPushButton* refreshButton() const { return m_refresh; }

private:
    void refresh();

    ProviderSettingsModel& m_model;
    QLabel* m_noLocations = nullptr;
    QLabel* m_pickerTitle = nullptr;
    QComboBox* m_picker = nullptr;
    QPushButton* m_refresh = nullptr;
    QList<LocationDTO> m_shown;
};
