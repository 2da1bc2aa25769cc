#include "Views/Production/ProductionUnitsPane.h"

#include "Views/Production/FilterSortBar.h"
#include "Views/Production/MultiSelectionBar.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/QuickAddPanel.h"
#include "Views/Production/SelectedUnitStrip.h"
#include "Views/Production/UnitTableView.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/SelectionBarPlace.h"

#include <QEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

ProductionUnitsPane::ProductionUnitsPane(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_quickAdd(new QuickAddPanel(screen, this))
    , m_filterBar(new FilterSortBar(screen, this))
    , m_multiSelectionBar(new MultiSelectionBar(screen, this))
    , m_table(new UnitTableView(screen, this))
    , m_strip(new SelectedUnitStrip(screen, this))
    , m_listStack(new QStackedLayout)
    , m_noUnitsHolder(new QWidget(this))
{
    setObjectName(QStringLiteral("productionUnitsPane"));
    auto* holderLayout = new QVBoxLayout(m_noUnitsHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto* tablePage = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    SelectionBarPlace::keep(m_multiSelectionBar);
    tableLayout->addWidget(m_multiSelectionBar);
    tableLayout->addWidget(m_table, 1);
    m_listStack->addWidget(tablePage);
    m_listStack->addWidget(m_noUnitsHolder);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_quickAdd);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_filterBar);
    layout->addWidget(new Divider(this));
    layout->addLayout(m_listStack, 1);
    layout->addWidget(new Divider(this));
    layout->addWidget(m_strip);

    connect(&m_screen, &ProductionScreenModel::unitsChanged, this, &ProductionUnitsPane::refresh);
    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &ProductionUnitsPane::refresh);
    refresh();
}

void ProductionUnitsPane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_noUnitsKind = -1;
        refresh();
    }
    QWidget::changeEvent(event);
}

void ProductionUnitsPane::refresh()
{
    const bool empty = m_screen.filteredAndSortedUnits().isEmpty();
    if (empty)
        rebuildNoUnitsView();
    m_listStack->setCurrentWidget(empty ? m_noUnitsHolder : m_table->parentWidget());
    m_multiSelectionBar->setVisible(!m_screen.selectedUnits().isEmpty());
}

void ProductionUnitsPane::rebuildNoUnitsView()
{
    const bool unfiltered = m_screen.isUnfiltered();
    if (m_noUnits && m_noUnitsKind == int(unfiltered))
        return;
    delete m_noUnits;
    if (unfiltered) {
        m_noUnits = new EmptyStateView(QStringLiteral("tray"), tr("No Units"),
                                       tr("Use Quick Add to create serialized units."), tr("Expand Quick Add"),
                                       [this] { m_screen.setQuickAddExpanded(true); }, m_noUnitsHolder);
    } else {
        m_noUnits = new EmptyStateView(QStringLiteral("tray"), tr("No Units"), tr("No units match your filters."),
                                       std::nullopt, {}, m_noUnitsHolder);
    }
    m_noUnitsKind = int(unfiltered);
    m_noUnitsHolder->layout()->addWidget(m_noUnits);
}
