#include "Views/Settings/Labels/ProductionLabelRow.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ProductionLabelRow::ProductionLabelRow(const QBLabelDesign& design, QWidget* parent)
    : QWidget(parent), m_name(ThemedLabel::make(design.name(), AppTheme::label(), ThemedText::Level::Primary, this)),
      m_count(ThemedLabel::make(LabelDesignsSettingsModel::elementCountText(design), AppTheme::monoCaptionAdaptive(),
                                ThemedText::Level::Secondary, this)),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("productionLabelRow"));
    auto* row = new QHBoxLayout(this);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(m_name);
    if (design.isDualLabel()) {
        m_dual = BadgeLabel::make(tr("Dual"), AppTheme::fontOfSize(9, QFont::Medium), AppTheme::info(),
                                  BadgeLabel::wash(AppTheme::info()), QMargins(6, 2, 6, 2), 4, this);
        m_dual->setObjectName(QStringLiteral("dualBadge"));
        title->addWidget(m_dual);
    }
    title->addStretch(1);
    text->addLayout(title);
    if (const std::optional<QString> tag = design.categoryTag()) {
        m_category =
            ThemedLabel::make(*tag, AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, this);
        m_category->setObjectName(QStringLiteral("categoryTag"));
        text->addWidget(m_category);
    }
    row->addLayout(text, 1);

    if (const QBLabelTemplate* labelSize = design.labelTemplate()) {
        m_size = ThemedLabel::make(labelSize->dimensionLabel(), AppTheme::caption2Adaptive(),
                                   ThemedText::Level::Tertiary, this);
        m_size->setObjectName(QStringLiteral("designSize"));
        row->addWidget(m_size);
    }
    row->addWidget(m_count);
    row->addWidget(m_edit);
    row->addWidget(m_delete);
}
