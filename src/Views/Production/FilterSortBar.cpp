/*
 * Shows the screen's search text, status filter and sort order, and sends the user's changes back
 * to it. The screen model holds that state; the controls call its setters, and its filterChanged
 * signal leads to refreshFromScreen(), which sets the controls to match. unitsChanged updates the
 * row count alone. The handlers listen to textEdited, activated and clicked, which setText() and
 * setCurrentIndex() do not emit, so a refresh does not feed back into the model.
 */
#include "Views/Production/FilterSortBar.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int kFilterBarSpacing = 12;
constexpr int kFilterSearchWidth = 250;
constexpr int kStatusWidth = 150;
constexpr int kSortWidth = 120;

// The raw values of ProductionSortField as translation keys.
[[maybe_unused]] constexpr const char* kSortTitleKeys[] = {
    QT_TRANSLATE_NOOP("ProductionSortField", "Mfg Date"),
    QT_TRANSLATE_NOOP("ProductionSortField", "Serial"),
    QT_TRANSLATE_NOOP("ProductionSortField", "Status"),
};

}

FilterSortBar::FilterSortBar(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_search(new QLineEdit(this))
    , m_status(new QComboBox(this))
    , m_sort(new QComboBox(this))
    , m_direction(new QToolButton(this))
    , m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("filterSortBar"));
    m_search->setMaximumWidth(kFilterSearchWidth);
    m_search->setClearButtonEnabled(true);
    m_status->setMaximumWidth(kStatusWidth);
    m_sort->setMaximumWidth(kSortWidth);
    m_direction->setAutoRaise(false);
    m_count->setFont(AppTheme::monoCaptionAdaptive());
    ThemedText::apply(m_count, ThemedText::Level::Secondary);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(kFilterBarSpacing);
    layout->addWidget(m_search, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_sort);
    layout->addWidget(m_direction);
    layout->addStretch(1);
    layout->addWidget(m_count);

    connect(m_search, &QLineEdit::textEdited, &m_screen, &ProductionScreenModel::setSearchText);
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        const QVariant status = m_status->itemData(index);
        // "All Statuses" has no data, which gives nullopt and turns the filter off. Testing
        // validity and not the number keeps a status stored as 0 usable.
        m_screen.setStatusFilter(status.isValid() ? std::optional(SerializedUnitStatus(status.toInt()))
                                                  : std::nullopt);
    });
    connect(m_sort, &QComboBox::activated, this,
            [this](int index) { m_screen.setSortField(ProductionSortField(m_sort->itemData(index).toInt())); });
    // Flips the model's value, as the button keeps none of its own; its arrow is set in
    // refreshFromScreen().
    connect(m_direction, &QToolButton::clicked, this,
            [this] { m_screen.setSortAscending(!m_screen.sortAscending()); });
    connect(&m_screen, &ProductionScreenModel::filterChanged, this, &FilterSortBar::refreshFromScreen);
    connect(&m_screen, &ProductionScreenModel::unitsChanged, this, &FilterSortBar::refreshCount);
    // Fills both pickers before the first refresh, which looks up rows in them.
    retranslate();
}

void FilterSortBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshFromScreen();
    QWidget::changeEvent(event);
}

void FilterSortBar::retranslate()
{
    m_search->setPlaceholderText(tr("Search SKU, item, serial, notes..."));
    m_status->setAccessibleName(tr("Status"));
    m_sort->setAccessibleName(tr("Sort"));
    {
        // Clearing and refilling moves the current index; the blocker keeps those passing states
        // from being signalled.
        const QSignalBlocker blocker(m_status);
        m_status->clear();
        // Must stay first, because refreshFromScreen() selects index 0 when no filter is set.
        m_status->addItem(tr("All Statuses"));
        for (SerializedUnitStatus status : kSerializedUnitStatuses.allCases())
            m_status->addItem(StatusBadgeView::displayName(status), int(status));
    }
    {
        const QSignalBlocker blocker(m_sort);
        m_sort->clear();
        for (ProductionSortField field : kProductionSortFields.allCases()) {
            // The key is known only at run time, where lupdate cannot collect it. kSortTitleKeys
            // lists the titles for it under the same context, so a new sort field needs an entry
            // there to be translatable.
            const QByteArray key = kProductionSortFields.raw(field).toUtf8();
            m_sort->addItem(QCoreApplication::translate("ProductionSortField", key.constData()), int(field));
        }
    }
    // Rebuilding the pickers lost their current rows; this sets them again from the model.
    refreshFromScreen();
}

void FilterSortBar::refreshFromScreen()
{
    // setText() puts the cursor at the end. If the user types "b" between "a" and "c" and the
    // change comes back here, an unconditional call would move the cursor behind the "c".
    if (m_search->text() != m_screen.searchText())
        m_search->setText(m_screen.searchText());
    const std::optional<SerializedUnitStatus> filter = m_screen.statusFilter();
    // Rows are found by their stored value, not by position: "All Statuses" takes row 0, so the
    // first status sits in row 1.
    m_status->setCurrentIndex(filter ? m_status->findData(int(*filter)) : 0);
    m_sort->setCurrentIndex(m_sort->findData(int(m_screen.sortField())));
    const bool ascending = m_screen.sortAscending();
    m_direction->setIcon(SymbolImage::icon(ascending ? QStringLiteral("arrow.up") : QStringLiteral("arrow.down"),
                                           AppTheme::textPrimary().resolved(*this)));
    // Holds the name of the arrow shown, so it has to change together with the icon.
    m_direction->setProperty("symbol", ascending ? QStringLiteral("arrow.up") : QStringLiteral("arrow.down"));
    // The button has no text, so this name is what a screen reader can announce; the tooltip
    // repeats it.
    m_direction->setAccessibleName(ascending ? tr("Ascending") : tr("Descending"));
    m_direction->setToolTip(m_direction->accessibleName());
    refreshCount();
}

// Counts the units left after filtering. It stands apart from refreshFromScreen() so that a change
// to the units leaves the controls alone.
void FilterSortBar::refreshCount()
{
    // The word stays "rows" for one row too.
    m_count->setText(tr("%1 rows").arg(m_screen.filteredAndSortedUnits().size()));
}
