#include "Views/Settings/Labels/LabelDesignRow.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LabelDesignRow::LabelDesignRow(const QBLabelDesign& design, QWidget* parent)
    : QWidget(parent), m_favorite(new FavoriteStarButton(design.isFavorite(), this)),
      m_name(ThemedLabel::make(design.name(), AppTheme::label(), ThemedText::Level::Primary, this)),
      m_count(ThemedLabel::make(LabelDesignsSettingsModel::elementCountText(design), AppTheme::monoCaptionAdaptive(),
                                ThemedText::Level::Secondary, this)),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_duplicate(new IconActionButton(QStringLiteral("doc.on.doc"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("labelDesignRow"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_favorite);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(m_name);
    if (design.isProductionLabel()) {
        QFont tagFont = AppTheme::caption2Adaptive();
        tagFont.setWeight(QFont::Medium);
        m_production = BadgeLabel::make(tr("Production"), tagFont, AppTheme::accent(),
                                        BadgeLabel::wash(AppTheme::accent()), QMargins(8, 4, 8, 4), 4, this);
        m_production->setObjectName(QStringLiteral("productionTag"));
        title->addWidget(m_production);
    }
    title->addStretch(1);
    text->addLayout(title);
    text->addWidget(m_count);
    row->addLayout(text, 1);

    if (const QBLabelTemplate* labelSize = design.labelTemplate()) {
        m_size = ThemedLabel::make(labelSize->dimensionLabel(), AppTheme::captionAdaptive(),
                                   ThemedText::Level::Tertiary, this);
        m_size->setObjectName(QStringLiteral("designSize"));
        row->addWidget(m_size);
    }
    row->addWidget(m_edit);
    row->addWidget(m_duplicate);
    row->addWidget(m_delete);
}
