#include "Views/Inventory/InventorySelectionBar.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

InventorySelectionBar::InventorySelectionBar(InventoryListModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("inventorySelectionBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    m_count = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Primary, this);
    m_hint = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
    m_selectAll = new QPushButton(this);
    m_edit = new QPushButton(this);
    ProminentButtonStyle::apply(m_edit, AppTheme::accent());
    m_delete = new QPushButton(this);
    ProminentButtonStyle::apply(m_delete, AppTheme::danger());
    m_clear = new QPushButton(this);
    layout->addWidget(m_count);
    layout->addWidget(m_hint);
    layout->addStretch();
    for (QPushButton* button : {m_selectAll, m_edit, m_delete, m_clear}) {
        button->setMinimumHeight(30);
        layout->addWidget(button);
    }
    connect(m_selectAll, &QPushButton::clicked, &m_model, &InventoryListModel::toggleSelectAll);
    connect(m_edit, &QPushButton::clicked, &m_model, &InventoryListModel::editSelection);
    connect(m_delete, &QPushButton::clicked, this, &InventorySelectionBar::askBulkDelete);
    connect(m_clear, &QPushButton::clicked, &m_model, &InventoryListModel::clearBulkSelection);
    retranslate();
}

void InventorySelectionBar::askBulkDelete()
{
    if (m_alert)
        m_alert->close();
    m_alert = ConfirmationAlert::open(this, m_model.bulkDeleteTitle(), m_model.bulkDeleteMessage(), tr("Delete"),
                                      [model = &m_model](bool confirmed) {
                                          if (confirmed)
                                              model->bulkDelete();
                                      });
    m_alert->setObjectName(QStringLiteral("inventoryBulkDeleteAlert"));
}

void InventorySelectionBar::refresh()
{
    setVisible(!m_model.checkedItemIDs().isEmpty());
    m_count->setText(m_model.selectionCountText());
    m_selectAll->setText(m_model.selectAllTitle());
}

void InventorySelectionBar::retranslate()
{
    m_hint->setText(tr("(Ctrl+click to toggle, Shift+click to range-select)"));
    m_edit->setText(tr("Edit Selected"));
    m_delete->setText(tr("Delete Selected"));
    m_clear->setText(tr("Clear"));
    refresh();
}

void InventorySelectionBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void InventorySelectionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::surfaceElevated().resolved(*this));
    // The divider along the top edge.
    painter.fillRect(QRect(0, 0, width(), 1), AppTheme::border().resolved(*this));
}
