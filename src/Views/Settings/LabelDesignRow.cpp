/*
 * Lays out one label design as a row: favourite star, name with an optional production tag above
 * the element count, optional label size, and the edit, duplicate and delete buttons. The
 * constructor reads the design once and keeps no reference to it, so a changed design needs a new
 * row. The buttons are not connected here; whoever creates the row attaches the actions.
 */
#include "Views/Settings/LabelDesignRow.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/LabelDesignsSettingsModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

LabelDesignRow::LabelDesignRow(const QBLabelDesign& design, QWidget* parent)
    : QWidget(parent), m_favorite(new QToolButton(this)),
      m_name(ThemedLabel::make(design.name(), AppTheme::label(), ThemedText::Level::Primary, this)),
      m_count(ThemedLabel::make(LabelDesignsSettingsModel::elementCountText(design), AppTheme::monoCaptionAdaptive(),
                                ThemedText::Level::Secondary, this)),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_duplicate(new IconActionButton(QStringLiteral("doc.on.doc"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("labelDesignRow"));
    auto* row = new QHBoxLayout(this);

    // The favourite state picks the accessible name, the symbol and its colour together, so that
    // screen readers and the eye are told the same. The name states what a click will do, not the
    // present state.
    const bool favorite = design.isFavorite();
    m_favorite->setAutoRaise(true);
    m_favorite->setObjectName(QStringLiteral("favoriteButton"));
    m_favorite->setAccessibleName(favorite ? tr("Remove from Favorites") : tr("Add to Favorites"));
    m_favorite->setIcon(SymbolImage::icon(favorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                                          favorite ? AppTheme::accent() : AppTheme::textTertiary().current()));
    m_favorite->setIconSize(QSize(12, 12));
    row->addWidget(m_favorite);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(m_name);
    // The tag is created for production labels alone, so m_production is assigned on this path and
    // nowhere else in the constructor.
    if (design.isProductionLabel()) {
        QFont tagFont = AppTheme::caption2Adaptive();
        tagFont.setWeight(QFont::Medium);
        m_production = new QLabel(tr("Production"), this);
        m_production->setObjectName(QStringLiteral("productionTag"));
        m_production->setFont(tagFont);
        const QColor accent = AppTheme::accent();
        // The chained arg calls fill %1 to %4 in turn: an accent of #0a84ff gives that text colour
        // on rgba(10, 132, 255, 0.15), a faint tint of the same colour.
        m_production->setStyleSheet(
            QStringLiteral("color: %1; background: rgba(%2, %3, %4, 0.15); padding: 4px 8px; border-radius: 4px;")
                .arg(accent.name())
                .arg(accent.red())
                .arg(accent.green())
                .arg(accent.blue()));
        title->addWidget(m_production);
    }
    // Takes up the spare width, keeping the tag next to the name.
    title->addStretch(1);
    text->addLayout(title);
    text->addWidget(m_count);
    // The text column has the row's sole stretch, which pushes the size and the buttons to the
    // right edge.
    row->addLayout(text, 1);

    // A design without a label template gets no size label, and the buttons follow the text
    // directly.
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
