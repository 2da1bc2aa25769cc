#include "Views/Settings/Labels/LabelTemplateRow.h"

#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/FavoriteStarButton.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LabelSizeOutline.h"
#include "Views/Shared/ThemedLabel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LabelTemplateRow::LabelTemplateRow(const QBLabelTemplate& labelSize, QWidget* parent)
    : QWidget(parent), m_favorite(new FavoriteStarButton(labelSize.isFavorite(), this)),
      m_name(ThemedLabel::make(labelSize.name(), AppTheme::label(), ThemedText::Level::Primary, this)),
      m_dimensions(ThemedLabel::make(labelSize.dimensionLabel(), AppTheme::monoCaptionAdaptive(),
                                     ThemedText::Level::Secondary, this)),
      m_outline(new LabelSizeOutline(this)),
      m_rename(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("labelTemplateRow"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_favorite);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(m_name);
    text->addWidget(m_dimensions);
    row->addLayout(text, 1);

    if (labelSize.isBuiltIn()) {
        const QFont font = AppTheme::caption2Adaptive();
        const int capsule = (QFontMetrics(font).height() + 8) / 2;
        m_builtIn = BadgeLabel::make(tr("Built-in"), font, AppTheme::textTertiary().current(),
                                     AppTheme::surfaceElevated().current(), QMargins(8, 4, 8, 4), capsule, this);
        m_builtIn->setObjectName(QStringLiteral("builtInBadge"));
        row->addWidget(m_builtIn);
    }
    m_outline->setObjectName(QStringLiteral("templateOutline"));
    m_outline->setOutline(LabelTemplatesSettingsModel::rowOutlineSize(labelSize), QString());
    m_outline->setAccessibleName(labelSize.dimensionLabel());
    row->addWidget(m_outline);
    row->addWidget(m_rename);
    row->addWidget(m_delete);
}
