#pragma once

#include "Views/Settings/TaxonomySettingsModel.h"

#include <QWidget>

class TaxonomySectionCard;

// Categories, subcategories and item types: three cards to add, rename and
// softly delete them. Every change is saved at once.
class TaxonomySettingsView : public QWidget {
    Q_OBJECT

public:
    explicit TaxonomySettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                  QWidget* parent = nullptr);

    TaxonomySettingsModel& model() { return m_model; }
    TaxonomySectionCard* card(TaxonomyLevel level) const { return m_cards[size_t(level)]; }

private:
    TaxonomySettingsModel m_model;
    std::array<TaxonomySectionCard*, 3> m_cards{};
};
