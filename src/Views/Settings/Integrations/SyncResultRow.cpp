#include "Views/Settings/Integrations/SyncResultRow.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kResultRowSymbolSize = 12;

}

SyncResultRow::SyncResultRow(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    row->addWidget(m_icon);
    m_summary = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, this);
    m_summary->setObjectName(QStringLiteral("lastResultSummary"));
    m_summary->setWordWrap(true);
    row->addWidget(m_summary, 1);
    hide();
}

void SyncResultRow::showResult(const std::optional<SyncResult>& result)
{
    setVisible(result.has_value());
    m_symbol.clear();
    if (!result)
        return;
    m_symbol = result->success ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill");
    const QColor tint = result->success ? AppTheme::success() : AppTheme::danger();
    m_icon->setPixmap(SymbolImage::pixmap(m_symbol, tint, kResultRowSymbolSize, devicePixelRatioF()));
    m_summary->setText(result->summary());
}
