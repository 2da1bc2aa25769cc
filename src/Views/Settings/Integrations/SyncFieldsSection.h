#pragma once

#include <QWidget>

class ProviderSettingsModel;
class QCheckBox;

// "Sync Fields": which item fields a push writes, each switch saved at once.
class SyncFieldsSection : public QWidget {
    Q_OBJECT

public:
    // The provider words the caption and the name switch ("Name" for
    // Square, "Name / Title" for Shopify).
    SyncFieldsSection(ProviderSettingsModel& model, const QString& caption, const QString& nameTitle,
                      QWidget* parent = nullptr);

    QCheckBox* nameSwitch() const { return m_name; }
    QCheckBox* priceSwitch() const { return m_price; }
    QCheckBox* quantitySwitch() const { return m_quantity; }

private:
    void refresh();

    ProviderSettingsModel& m_model;
    QCheckBox* m_name = nullptr;
    QCheckBox* m_price = nullptr;
    QCheckBox* m_quantity = nullptr;
};
