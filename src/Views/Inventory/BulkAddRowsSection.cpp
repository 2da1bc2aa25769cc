#include "Views/Inventory/BulkAddRowsSection.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/BulkAddItemsModel.h"
#include "Views/Shared/LineEdits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowsSpacing = 12;
constexpr int kRowsQuantityWidth = 60;
constexpr int kUnitCostWidth = 90;
constexpr int kRemoveWidth = 30;

QHBoxLayout* lineLayout(QWidget* line)
{
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowsSpacing);
    return layout;
}

QLabel* headerLabel(const QString& text, QWidget* parent, int width = 0)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppTheme::label());
    ThemedText::apply(label, ThemedText::Level::Secondary);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

}

BulkAddRowsSection::BulkAddRowsSection(BulkAddItemsModel& model, QWidget* parent)
    : QGroupBox(tr("Items to Add"), parent)
    , m_model(model)
    , m_rowsLayout(new QVBoxLayout)
    , m_summary(new QWidget(this))
    , m_summaryText(new QLabel(m_summary))
    , m_totalText(new QLabel(m_summary))
{
    setObjectName(QStringLiteral("itemsSection"));
    auto* header = new QWidget(this);
    QHBoxLayout* headerLayout = lineLayout(header);
    headerLayout->addWidget(headerLabel(tr("Name"), header), 1);
    headerLayout->addWidget(headerLabel(tr("Qty"), header, kRowsQuantityWidth));
    headerLayout->addWidget(headerLabel(tr("Unit Cost"), header, kUnitCostWidth));
    headerLayout->addSpacing(kRemoveWidth);

    auto* addRow = new QPushButton(SymbolImage::icon(QStringLiteral("plus"), AppTheme::accent()), tr("Add Row"), this);
    addRow->setObjectName(QStringLiteral("addRow"));
    connect(addRow, &QPushButton::clicked, &m_model, &BulkAddItemsModel::addRow);

    m_summaryText->setObjectName(QStringLiteral("bulkSummary"));
    m_summaryText->setFont(AppTheme::label());
    ThemedText::apply(m_summaryText, ThemedText::Level::Secondary);
    m_totalText->setObjectName(QStringLiteral("bulkTotal"));
    QFont totalFont = AppTheme::label();
    totalFont.setWeight(QFont::DemiBold);
    m_totalText->setFont(totalFont);
    m_totalText->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    QHBoxLayout* summaryLayout = lineLayout(m_summary);
    summaryLayout->addWidget(m_summaryText);
    summaryLayout->addStretch(1);
    summaryLayout->addWidget(m_totalText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(m_rowsLayout);
    layout->addWidget(addRow, 0, Qt::AlignLeft);
    layout->addWidget(m_summary);

    connect(&m_model, &BulkAddItemsModel::changed, this, &BulkAddRowsSection::refresh);
    refresh();
}

QWidget* BulkAddRowsSection::buildRow(const QUuid& id)
{
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("bulkRow"));
    auto* name = new QLineEdit(line);
    name->setObjectName(QStringLiteral("rowName"));
    name->setPlaceholderText(tr("Item name"));
    auto* quantity = new QLineEdit(line);
    quantity->setObjectName(QStringLiteral("rowQuantity"));
    quantity->setPlaceholderText(QStringLiteral("1"));
    quantity->setAlignment(Qt::AlignRight);
    quantity->setFixedWidth(kRowsQuantityWidth);
    auto* unitCost = new QLineEdit(line);
    unitCost->setObjectName(QStringLiteral("rowUnitCost"));
    unitCost->setPlaceholderText(LineEdits::amountPlaceholder());
    unitCost->setAlignment(Qt::AlignRight);
    unitCost->setFixedWidth(kUnitCostWidth);
    auto* remove = new QPushButton(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), QString(), line);
    remove->setObjectName(QStringLiteral("rowRemove"));
    remove->setFlat(true);
    remove->setFixedWidth(kRemoveWidth);
    remove->setToolTip(tr("Remove row"));

    for (const BulkAddRow& row : m_model.rows()) {
        if (row.id == id) {
            name->setText(row.name);
            quantity->setText(row.quantity);
            unitCost->setText(row.unitCostString);
        }
    }
    connect(name, &QLineEdit::textEdited, this, [this, id](const QString& text) { m_model.setRowName(id, text); });
    connect(quantity, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { m_model.setRowQuantity(id, text); });
    connect(unitCost, &QLineEdit::textEdited, this,
            [this, id](const QString& text) { m_model.setRowUnitCost(id, text); });
    // Queued: the row's own button is deleted when the rows are rebuilt.
    connect(remove, &QPushButton::clicked, this, [this, id] { m_model.removeRow(id); }, Qt::QueuedConnection);

    QHBoxLayout* layout = lineLayout(line);
    layout->addWidget(name, 1);
    layout->addWidget(quantity);
    layout->addWidget(unitCost);
    layout->addWidget(remove);
    return line;
}

void BulkAddRowsSection::refresh()
{
    QList<QUuid> ids;
    for (const BulkAddRow& row : m_model.rows())
        ids.append(row.id);
    if (ids != m_shownIds) {
        const bool added = ids.size() > m_shownIds.size();
        qDeleteAll(m_rowWidgets);
        m_rowWidgets.clear();
        for (const QUuid& id : std::as_const(ids)) {
            QWidget* line = buildRow(id);
            m_rowsLayout->addWidget(line);
            m_rowWidgets.append(line);
        }
        if (added && !m_rowWidgets.isEmpty())
            m_rowWidgets.last()->findChild<QLineEdit*>(QStringLiteral("rowName"))->setFocus();
        m_shownIds = ids;
    }
    const bool anyValid = !m_model.validRows().isEmpty();
    m_summary->setVisible(anyValid);
    if (anyValid) {
        m_summaryText->setText(m_model.summaryText());
        m_totalText->setText(m_model.totalText());
    }
}
