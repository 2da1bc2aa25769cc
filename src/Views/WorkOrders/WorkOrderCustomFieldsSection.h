#pragma once

#include "Models/CustomFieldDefinition.h"

#include <QGroupBox>
#include <QList>

class QVBoxLayout;
class WorkOrderFormModel;

// The form's "Custom Fields": one input per field of the template in
// sortOrder, a text field, a number field (any text is kept as typed) or a
// choice. Values are kept by label, so two fields of one label show one
// value. Left out while there are no fields.
class WorkOrderCustomFieldsSection : public QGroupBox {
    Q_OBJECT

public:
    explicit WorkOrderCustomFieldsSection(WorkOrderFormModel& model, QWidget* parent = nullptr);

    // One input per field shown, in display order: a QLineEdit or a QComboBox.
    const QList<QWidget*>& inputs() const { return m_inputs; }

private:
    void refresh();
    void rebuild(const QList<CustomFieldDefinition>& definitions);
    QWidget* inputFor(const CustomFieldDefinition& definition);

    WorkOrderFormModel& m_model;
    QVBoxLayout* m_rows;
    QList<CustomFieldDefinition> m_shown;
    QList<QWidget*> m_inputs;
};
