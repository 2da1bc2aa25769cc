#include "Views/Settings/Labels/LabelLibraryRow.h"

#include "Models/LibraryDesignDef.h"
#include "Models/TargetSize.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Labels/LabelLibraryTexts.h"
#include "Views/Settings/Labels/LabelPreviewThumbnail.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The title-3 size of the plus button's symbol.
constexpr int kLibraryLoadSymbolSize = 20;

}

LabelLibraryRow::LabelLibraryRow(const LibraryDesignDef& definition, bool loaded, QWidget* parent)
    : RoundedBox([](const QWidget&) { return AppTheme::surface().current(); }, 4, parent),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_duplicate(new IconActionButton(QStringLiteral("doc.on.doc"), std::nullopt, std::nullopt, this)),
      m_load(new QToolButton(this))
{
    setObjectName(QStringLiteral("labelLibraryRow"));
    const std::optional<TargetSize> size = targetSize(definition.templateModel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);

    // Cards of every size share one slot, so the names line up.
    auto* slot = new QWidget(this);
    slot->setFixedSize(int(kThumbnailWidth), int(kThumbnailHeight));
    auto* slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    m_thumbnail = new LabelPreviewThumbnail(definition.elements, size, kThumbnailWidth, kThumbnailHeight, slot);
    slotLayout->addWidget(m_thumbnail, 0, Qt::AlignCenter);
    row->addWidget(slot);

    // Name and size stay together in the middle of the row's height.
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addStretch(1);
    m_name = ThemedLabel::make(LabelLibraryTexts::shownName(definition), AppTheme::font(AppTheme::TextStyle::Callout, QFont::Medium),
                               ThemedText::Level::Primary, this);
    m_name->setObjectName(QStringLiteral("libraryDesignName"));
    text->addWidget(m_name);
    if (size) {
        m_size = ThemedLabel::make(size->dimLabel(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
        m_size->setObjectName(QStringLiteral("libraryDesignSize"));
        text->addWidget(m_size);
    }
    text->addStretch(1);
    row->addLayout(text, 1);

    QFont badgeFont = AppTheme::captionAdaptive();
    badgeFont.setWeight(QFont::Medium);
    m_badge = BadgeLabel::make(tr("Loaded"), badgeFont, AppTheme::success(), BadgeLabel::wash(AppTheme::success()),
                               QMargins(8, 3, 8, 3), 4, this);
    m_badge->setObjectName(QStringLiteral("loadedBadge"));
    row->addWidget(m_badge);
    row->addWidget(m_edit);
    row->addWidget(m_duplicate);

    m_load->setObjectName(QStringLiteral("libraryLoadButton"));
    m_load->setAutoRaise(true);
    m_load->setCursor(Qt::PointingHandCursor);
    m_load->setIconSize(QSize(kLibraryLoadSymbolSize, kLibraryLoadSymbolSize));
    m_load->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    m_load->setIcon(SymbolImage::icon(QStringLiteral("plus.circle.fill"), AppTheme::accent()));
    m_load->setToolTip(tr("Load Design"));
    m_load->setAccessibleName(m_load->toolTip());
    row->addWidget(m_load);
    setLoaded(loaded);
}

void LabelLibraryRow::setLoaded(bool loaded)
{
    m_badge->setVisible(loaded);
    m_edit->setVisible(loaded);
    m_duplicate->setVisible(loaded);
    m_load->setVisible(!loaded);
}

bool LabelLibraryRow::isLoaded() const
{
    return !m_badge->isHidden();
}
