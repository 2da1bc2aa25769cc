#include "Views/Production/ProductionItemBar.h"

#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ProductionScreenModel.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kItemBarInset = 16;
constexpr int kItemBarSpacing = 12;

}

ProductionItemBar::ProductionItemBar(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_picker(new QComboBox(this))
    , m_fields(new QPushButton(this))
    , m_import(new QPushButton(this))
    , m_printQueue(new QPushButton(this))
    , m_importProgress(new QProgressBar(m_import))
{
    // No range: the bar shows work under way without a measure.
    m_importProgress->setRange(0, 0);
    m_importProgress->setTextVisible(false);
    m_importProgress->hide();
    setObjectName(QStringLiteral("productionItemBar"));
    m_picker->setMaximumWidth(kPickerWidth);
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kItemBarInset, kItemBarInset, kItemBarInset, kItemBarInset);
    layout->setSpacing(kItemBarSpacing);
    layout->addWidget(m_picker, 1);
    layout->addStretch(1);
    layout->addWidget(m_fields);
    layout->addWidget(m_import);
    layout->addWidget(m_printQueue);

    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QList<QBInventoryItem*>& items = m_screen.serializedItems();
        // The first entry stands for no item.
        m_screen.setSelectedItem(index >= 1 && index <= items.size() ? items[index - 1] : nullptr);
    });
    connect(m_fields, &QPushButton::clicked, this,
            [this] { m_screen.setShowing(ProductionScreenModel::Sheet::FieldsManager, true); });
    connect(m_import, &QPushButton::clicked, &m_screen, &ProductionScreenModel::loadProductionImport);
    connect(m_printQueue, &QPushButton::clicked, this,
            [this] { m_screen.setShowing(ProductionScreenModel::Sheet::PrintQueue, true); });
    connect(&m_screen, &ProductionScreenModel::serializedItemsChanged, this, &ProductionItemBar::refreshItems);
    connect(&m_screen, &ProductionScreenModel::selectedItemChanged, this, &ProductionItemBar::refreshItems);
    connect(&m_screen, &ProductionScreenModel::importAvailabilityChanged, this,
            &ProductionItemBar::refreshImportButton);
    retranslate();
    refreshIcons();
}

void ProductionItemBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), AppTheme::surface().resolved(*this));
}

void ProductionItemBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshIcons();
    QWidget::changeEvent(event);
}

void ProductionItemBar::retranslate()
{
    m_picker->setAccessibleName(tr("Item"));
    m_fields->setText(tr("Fields"));
    m_printQueue->setText(tr("Print Queue"));
    refreshItems();
    refreshImportButton();
}

void ProductionItemBar::refreshItems()
{
    const QSignalBlocker blocker(m_picker);
    m_picker->clear();
    m_picker->addItem(tr("Select an item..."));
    const QBInventoryItem* selected = m_screen.selectedItem();
    int current = 0;
    for (const QBInventoryItem* item : m_screen.serializedItems()) {
        m_picker->addItem(QStringLiteral("%1 (%2)").arg(item->name(), item->sku()));
        if (item == selected)
            current = m_picker->count() - 1;
    }
    m_picker->setCurrentIndex(current);
}

void ProductionItemBar::refreshImportButton()
{
    const bool connected = m_screen.googleConnected();
    const bool loading = m_screen.isLoadingProductionImport();
    if (loading)
        m_import->setMinimumWidth(m_import->width());
    else
        m_import->setMinimumWidth(0);
    m_import->setText(loading ? QString() : tr("Import from Sheets"));
    m_importProgress->setGeometry(m_import->rect().adjusted(kItemBarSpacing, kItemBarSpacing, -kItemBarSpacing, -kItemBarSpacing));
    m_importProgress->setVisible(loading);
    m_import->setEnabled(connected && !loading);
    m_import->setToolTip(connected ? tr("Import serialized units from Google Sheets")
                                   : tr("Connect Google Sheets first"));
}

void ProductionItemBar::refreshIcons()
{
    const QColor color = AppTheme::textPrimary().resolved(*this);
    m_fields->setIcon(SymbolImage::icon(QStringLiteral("slider.horizontal.3"), color));
    m_import->setIcon(SymbolImage::icon(QStringLiteral("arrow.down.doc.fill"), color));
    m_printQueue->setIcon(SymbolImage::icon(QStringLiteral("printer"), color));
}
