#include "Views/Inventory/BulkAddItemsView.h"

#include "Theme/SegmentedStyle.h"
#include "Views/Inventory/BulkAddItemsModel.h"
#include "Views/Inventory/BulkAddPropertiesSection.h"
#include "Views/Inventory/BulkAddRowsSection.h"
#include "Views/Inventory/BulkAddSharedFieldsSection.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/SheetTopRow.h"
#include "Views/Shared/ToastOverlay.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

BulkAddItemsView::BulkAddItemsView(ModelContext& context, QWidget* parent, ToastManager& toasts)
    : QDialog(parent)
    , m_model(new BulkAddItemsModel(context, toasts, this))
    , m_kind(new QButtonGroup(this))
    , m_create(new QPushButton(this))
{
    setObjectName(QStringLiteral("bulkAddItemsSheet"));
    setWindowTitle(tr("Bulk Add Items"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(600, 500);
    resize(680, 640);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("bulkAddCancel"));
    m_create->setObjectName(QStringLiteral("bulkAddCreate"));
    QHBoxLayout* topRow = SheetTopRow::make(cancel, SheetTopRow::title(tr("Bulk Add Items"), this), m_create);

    auto* form = new QWidget;
    auto* sections = new QVBoxLayout(form);
    sections->addWidget(buildItemKindPicker());
    sections->addWidget(new BulkAddSharedFieldsSection(*m_model, form));
    sections->addWidget(new BulkAddPropertiesSection(*m_model, form));
    sections->addWidget(new BulkAddRowsSection(*m_model, form));
    sections->addStretch(1);
    auto* scroll = new ColumnScrollArea(this);
    scroll->setWidget(form);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(scroll, 1);
    // A failed save is told here, over the sheet that stays open.
    new ToastOverlay(this, toasts);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_create, &QPushButton::clicked, this, &BulkAddItemsView::createAll);
    connect(m_model, &BulkAddItemsModel::changed, this, &BulkAddItemsView::refresh);
    refresh();
}

BulkAddItemsView* BulkAddItemsView::present(QWidget* window, ModelContext& context)
{
    auto* sheet = new BulkAddItemsView(context, window);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

QWidget* BulkAddItemsView::buildItemKindPicker()
{
    auto* picker = new QWidget;
    auto* product = new QPushButton(tr("Product"), picker);
    product->setObjectName(QStringLiteral("kindProduct"));
    auto* component = new QPushButton(tr("Internal Component"), picker);
    component->setObjectName(QStringLiteral("kindInternalComponent"));
    auto* layout = new QHBoxLayout(picker);
    layout->addWidget(new QLabel(tr("Item Type"), picker));
    layout->addStretch(1);
    for (QPushButton* choice : {product, component})
        layout->addWidget(choice);
    layout->setSpacing(0);
    SegmentedStyle::apply({product, component});
    m_kind->setExclusive(true);
    m_kind->addButton(product, 0);
    m_kind->addButton(component, 1);
    connect(m_kind, &QButtonGroup::idClicked, this, [this](int id) { m_model->setInternalComponent(id == 1); });
    return picker;
}

void BulkAddItemsView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window coming back from being minimised is no new showing.
    if (!event->spontaneous())
        m_model->fetchData();
}

void BulkAddItemsView::keyPressEvent(QKeyEvent* event)
{
    // Return while typing a row must neither create the items half-typed nor
    // close the sheet through whichever button the dialog made its default.
    const bool confirmKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (confirmKey && !qobject_cast<QAbstractButton*>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BulkAddItemsView::refresh()
{
    {
        const QSignalBlocker block(m_kind);
        m_kind->button(m_model->isInternalComponent() ? 1 : 0)->setChecked(true);
    }
    m_create->setText(m_model->createButtonTitle());
    m_create->setEnabled(!m_model->validRows().isEmpty());
}

void BulkAddItemsView::createAll()
{
    if (m_model->createAll())
        accept();
}
