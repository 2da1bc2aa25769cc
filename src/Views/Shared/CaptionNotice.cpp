#include "Views/Shared/CaptionNotice.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

CaptionNotice::CaptionNotice(const QString& icon, int symbolSize, const QStringList& lines, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_symbolSize(symbolSize)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    if (!m_icon.isEmpty()) {
        m_symbol = new QLabel(this);
        m_symbol->setObjectName(QStringLiteral("noticeSymbol"));
        m_symbol->setAlignment(Qt::AlignHCenter);
        refreshSymbol();
        column->addWidget(m_symbol);
    }
    for (const QString& line : lines) {
        QLabel* label = ThemedLabel::make(line, AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        column->addWidget(label);
        m_lines.append(label);
    }
    column->addStretch(1);
}

void CaptionNotice::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && m_symbol)
        refreshSymbol();
    QWidget::changeEvent(event);
}

void CaptionNotice::refreshSymbol()
{
    m_symbol->setPixmap(SymbolImage::pixmap(m_icon, AppTheme::textTertiary().resolved(*this), m_symbolSize,
                                            devicePixelRatioF()));
}
