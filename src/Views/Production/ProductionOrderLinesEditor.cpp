/*
 * Shows the form model's lines as rows with an item picker, a quantity field and a delete button.
 * It keeps no copy of the lines: edits go to the model, and linesChanged or choicesChanged makes
 * it rebuild the rows from the model. Row controls find their line by its id at the moment they
 * are used, not by the position they were built for.
 */
#include "Views/Production/ProductionOrderLinesEditor.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionOrderFormModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/WholeNumberField.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString itemChoiceLabel(const QBInventoryItem& item)
{
    // Both values go into one arg call, which fills the places in a single pass; with two chained
    // calls, a name containing "%2" would itself be filled in.
    return QStringLiteral("%1 (%2)").arg(item.name(), item.sku());
}

}

ProductionOrderLinesEditor::ProductionOrderLinesEditor(ProductionOrderFormModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_hint(new QLabel(this))
    , m_rows(new QWidget(this))
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_add(new QPushButton(tr("Add Item"), this))
{
    m_hint->setObjectName(QStringLiteral("noManufacturedItems"));
    m_hint->setText(tr("No manufactured items found. Mark items as \"Manufactured In-House\" in Inventory."));
    m_hint->setWordWrap(true);
    m_hint->setFont(AppTheme::captionAdaptive());
    ThemedText::apply(m_hint, ThemedText::Level::Tertiary);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    m_add->setIcon(SymbolImage::icon(QStringLiteral("plus"), AppTheme::textSecondary().current()));
    connect(m_add, &QPushButton::clicked, &m_model, &ProductionOrderFormModel::addLine);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint);
    layout->addWidget(m_rows);
    layout->addWidget(m_add, 0, Qt::AlignLeft);

    connect(&m_model, &ProductionOrderFormModel::linesChanged, this, &ProductionOrderLinesEditor::rebuildRows);
    connect(&m_model, &ProductionOrderFormModel::choicesChanged, this, &ProductionOrderLinesEditor::rebuildRows);
    // The model may already hold lines and items, and signals sent before the connections were
    // made are not repeated.
    rebuildRows();
}

// Pickers in line order, gathered from the rows now in the layout. The next rebuild replaces the
// rows, so the pointers should not be kept across a change.
QList<QComboBox*> ProductionOrderLinesEditor::itemPickers() const
{
    QList<QComboBox*> pickers;
    for (int i = 0; i < m_rowsLayout->count(); ++i) {
        if (QWidget* row = m_rowsLayout->itemAt(i)->widget())
            pickers.append(row->findChild<QComboBox*>());
    }
    return pickers;
}

QList<WholeNumberField*> ProductionOrderLinesEditor::quantityFields() const
{
    QList<WholeNumberField*> fields;
    for (int i = 0; i < m_rowsLayout->count(); ++i) {
        if (QWidget* row = m_rowsLayout->itemAt(i)->widget())
            fields.append(row->findChild<WholeNumberField*>());
    }
    return fields;
}

void ProductionOrderLinesEditor::removeRow(int row)
{
    m_model.removeLines({row});
}

void ProductionOrderLinesEditor::rebuildRows()
{
    const bool noItems = m_model.manufacturedItems().isEmpty();
    m_hint->setVisible(noItems);
    // Without items only adding is blocked; lines already in the model still get their rows below.
    m_add->setEnabled(!noItems);
    // The old rows go first, or the new ones would be added after them.
    LayoutRows::clear(m_rowsLayout);
    for (int position = 0; position < m_model.lineItems().size(); ++position) {
        QWidget* row = lineRow(position);
        m_rowsLayout->addWidget(row);
        // A child created after its parent is on screen stays hidden until it is shown, as happens
        // with rows built after the form has opened.
        row->show();
    }
    m_rows->setVisible(!m_model.lineItems().isEmpty());
}

QWidget* ProductionOrderLinesEditor::lineRow(int position)
{
    const ProductionOrderFormModel::LineItemEntry& entry = m_model.lineItems().at(position);
    auto* row = new QWidget(m_rows);
    auto* picker = new QComboBox(row);
    picker->setAccessibleName(tr("Item"));
    picker->addItem(tr("Select..."), QVariant::fromValue<void*>(nullptr));
    // Works on a copy, so appending the line's own item does not add it to the model's list.
    QList<QBInventoryItem*> offered = m_model.manufacturedItems();
    // A loaded line keeps its item even when it is no longer offered.
    if (entry.item && !offered.contains(entry.item))
        offered.append(entry.item);
    for (QBInventoryItem* item : std::as_const(offered))
        picker->addItem(itemChoiceLabel(*item), QVariant::fromValue<void*>(item));
    // "Select..." takes row 0, so an item at place 2 in the list is row 3, and a line without an
    // item shows row 0.
    picker->setCurrentIndex(entry.item ? int(offered.indexOf(entry.item)) + 1 : 0);
    const QUuid id = entry.id;
    const auto positionOf = [this, id] {
        const QList<ProductionOrderFormModel::LineItemEntry>& lines = m_model.lineItems();
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).id == id)
                return i;
        }
        // No line has this id any more; the callers pass the -1 on to the model as it is.
        return -1;
    };
    connect(picker, &QComboBox::activated, this, [this, picker, positionOf](int index) {
        m_model.setLineItem(positionOf(), static_cast<QBInventoryItem*>(picker->itemData(index).value<void*>()));
    });

    auto* quantity = new WholeNumberField(row);
    quantity->setPlaceholderText(tr("Qty"));
    quantity->setAccessibleName(tr("Qty"));
    quantity->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    quantity->setAlignment(Qt::AlignRight);
    quantity->setFixedWidth(kQuantityWidth);
    // Set before valueEdited is connected, so filling the field cannot count as an edit.
    quantity->setValue(entry.quantity);
    connect(quantity, &WholeNumberField::valueEdited, this,
            [this, positionOf](qint64 value) { m_model.setLineQuantity(positionOf(), value); });

    auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), row);
    connect(remove, &IconActionButton::clicked, this, [this, positionOf] { removeRow(positionOf()); });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(picker, 1);
    layout->addWidget(quantity);
    layout->addWidget(remove);
    return row;
}
