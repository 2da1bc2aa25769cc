#include "Views/BOM/BOMComponentsEditor.h"

#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/BOM/BOMFormModel.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LiveItemPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BOMComponentsEditor::BOMComponentsEditor(BOMFormModel& model, LiveItemChoices& choices, QWidget* parent)
    : QWidget(parent), m_model(model), m_choices(choices)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    layout->addLayout(m_rowsLayout);
    m_add = new QPushButton(SymbolImage::icon(QStringLiteral("plus"), AppTheme::textSecondary().current()),
                            tr("Add Component"), this);
    m_add->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, &m_model, &BOMFormModel::addComponent);
    layout->addWidget(m_add, 0, Qt::AlignLeft);

    connect(&m_model, &BOMFormModel::componentsChanged, this, &BOMComponentsEditor::syncRows);
    connect(&m_model, &BOMFormModel::changed, this, &BOMComponentsEditor::refreshCosts);
    syncRows();
}

void BOMComponentsEditor::syncRows()
{
    const QList<BOMFormModel::ComponentEntry>& entries = m_model.components();
    QSet<QUuid> kept;
    for (const BOMFormModel::ComponentEntry& entry : entries)
        kept.insert(entry.id);
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (kept.contains(it.key())) {
            ++it;
            continue;
        }
        // Deleted later: the row's own remove button may be what asked.
        it->widget->hide();
        it->widget->deleteLater();
        it = m_rows.erase(it);
    }
    for (int position = 0; position < entries.size(); ++position) {
        const BOMFormModel::ComponentEntry& entry = entries.at(position);
        auto found = m_rows.find(entry.id);
        if (found == m_rows.end()) {
            found = m_rows.insert(entry.id, buildRow(entry.id));
            found->picker->setItem(entry.item);
            found->quantity->setValue(entry.quantity);
        }
        if (m_rowsLayout->indexOf(found->widget) != position) {
            m_rowsLayout->removeWidget(found->widget);
            m_rowsLayout->insertWidget(position, found->widget);
        }
        found->widget->show();
    }
    refreshCosts();
}

BOMComponentsEditor::Row BOMComponentsEditor::buildRow(const QUuid& id)
{
    auto* widget = new QWidget(this);
    auto* picker = new LiveItemPicker(m_choices, tr("Select..."), widget);
    picker->setAccessibleName(tr("Item"));
    connect(picker, &LiveItemPicker::itemChosen, &m_model,
            [this, id, picker] { m_model.setComponentItem(id, picker->item()); });

    auto* quantity = new DecimalField(widget);
    quantity->setPlaceholderText(tr("Qty"));
    quantity->setAccessibleName(tr("Qty"));
    quantity->setFont(AppTheme::monoBody());
    quantity->setAlignment(Qt::AlignRight);
    quantity->setFixedWidth(kValueWidth);
    connect(quantity, &DecimalField::valueEdited, &m_model,
            [this, id](const Decimal& value) { m_model.setComponentQuantity(id, value); });

    auto* cost = new QLabel(widget);
    cost->setFont(AppTheme::monoCaption());
    cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cost->setFixedWidth(kValueWidth);
    ThemedText::apply(cost, ThemedText::Level::Secondary);

    auto* remove = new IconActionButton(QStringLiteral("minus.circle.fill"), tr("Remove"), AppTheme::danger(), widget);
    connect(remove, &IconActionButton::clicked, &m_model, [this, id] { m_model.removeComponent(id); });

    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(picker, 1);
    layout->addWidget(quantity);
    layout->addWidget(cost);
    layout->addWidget(remove);
    return {widget, picker, quantity, cost, remove};
}

void BOMComponentsEditor::refreshCosts()
{
    for (const BOMFormModel::ComponentEntry& entry : m_model.components()) {
        if (const auto row = m_rows.constFind(entry.id); row != m_rows.cend()) {
            row->cost->setText(LocaleFormatter::shared().currency(BOMFormModel::lineCost(entry), u"USD"));
            markRefused(row->quantity, BOMFormModel::isRefused(entry));
        }
    }
}

void BOMComponentsEditor::markRefused(DecimalField* quantity, bool refused)
{
    if (quantity->property(kRefusedProperty).toBool() == refused)
        return;
    quantity->setProperty(kRefusedProperty, refused);
    quantity->setStyleSheet(refused ? QStringLiteral("QLineEdit { color: %1; border: 1px solid %1; border-radius: 3px; }")
                                          .arg(StyleProperty::colorText(AppTheme::danger()))
                                    : QString());
    const QString why = refused ? tr("Enter a quantity above 0.") : QString();
    quantity->setToolTip(why);
    quantity->setAccessibleDescription(why);
}

QList<BOMComponentsEditor::Row> BOMComponentsEditor::rows() const
{
    QList<Row> rows;
    for (const BOMFormModel::ComponentEntry& entry : m_model.components()) {
        if (const auto row = m_rows.constFind(entry.id); row != m_rows.cend())
            rows.append(*row);
    }
    return rows;
}
