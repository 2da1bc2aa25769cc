#include "Views/COGS/COGSSummaryCard.h"

#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kSummarySymbolSize = 14;

}

COGSSummaryCard::COGSSummaryCard(const QString& title, const QString& value, const QString& icon,
                                 const QColor& color, QWidget* parent)
    : QWidget(parent), m_title(title), m_icon(icon)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    m_symbol = new QLabel(this);
    titleRow->addWidget(m_symbol);
    titleRow->addWidget(ThemedLabel::make(title, AppTheme::label(), ThemedText::Level::Secondary, this));
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    m_value = new QLabel(this);
    m_value->setFont(AppTheme::font(AppTheme::TextStyle::Title2, QFont::Bold, true));
    column->addWidget(m_value);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    CardStyle::apply(this);
    setValue(value, color);
}

void COGSSummaryCard::setValue(const QString& value, const QColor& color)
{
    m_color = color;
    m_value->setText(value);
    m_value->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    m_symbol->setPixmap(SymbolImage::pixmap(m_icon, color, kSummarySymbolSize, devicePixelRatioF()));
}

QString COGSSummaryCard::value() const
{
    return m_value->text();
}
