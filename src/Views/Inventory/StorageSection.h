#pragma once

#include <QGroupBox>

class InventoryFormModel;
class QLineEdit;

// The item form's "Storage": where the item is kept, stored as typed.
class StorageSection : public QGroupBox {
    Q_OBJECT

public:
    explicit StorageSection(InventoryFormModel& model, QWidget* parent = nullptr);

private:
    InventoryFormModel& m_model;
    QLineEdit* m_location;
};
