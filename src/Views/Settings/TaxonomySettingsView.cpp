/*
 * Stacks the three taxonomy cards in a scrolling page over one shared model and redraws them when
 * it changes.
 */
#include "Views/Settings/TaxonomySettingsView.h"

#include "Views/Settings/TaxonomySectionCard.h"
#include "Views/Shared/ScrollingPage.h"

#include <QScrollArea>
#include <QVBoxLayout>

TaxonomySettingsView::TaxonomySettingsView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent)
    , m_model(context, toasts)
{
    setObjectName(QStringLiteral("taxonomySettings"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    for (TaxonomyLevel level : {TaxonomyLevel::Categories, TaxonomyLevel::Subcategories, TaxonomyLevel::ItemTypes}) {
        // The level's numeric value is the index, so the three levels have to be 0 to 2.
        m_cards[size_t(level)] = new TaxonomySectionCard(m_model, level, content);
        column->addWidget(m_cards[size_t(level)]);
    }
    column->addStretch();

    ScrollingPage::wrap(this, content)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Redraws the other cards too, since a new category also belongs in their pickers.
    connect(&m_model, &TaxonomySettingsModel::changed, this, [this] {
        for (TaxonomySectionCard* card : m_cards)
            card->refresh();
    });
}
