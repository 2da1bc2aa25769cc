/*
 * Ties one line edit to the location in the form model's state: typing writes to the model, and
 * the model's changed signal writes back to the field.
 */
#include "Views/Inventory/StorageSection.h"

#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"

#include <QLineEdit>
#include <QVBoxLayout>

StorageSection::StorageSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Storage"), parent)
    , m_model(model)
    , m_location(new QLineEdit(this))
{
    setObjectName(QStringLiteral("storageSection"));
    m_location->setObjectName(QStringLiteral("location"));
    m_location->setPlaceholderText(tr("Location"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_location);

    connect(m_location, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The state is written directly, so edited() has to follow it to tell the model.
        m_model.state().location = text;
        m_model.edited();
    });
    connect(&m_model, &InventoryFormModel::changed, this,
            [this] { FormSectionRows::setText(m_location, m_model.state().location); });
    // Fills the field at once, without waiting for a first changed signal.
    FormSectionRows::setText(m_location, m_model.state().location);
}
