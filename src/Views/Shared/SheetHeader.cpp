#include "Views/Shared/SheetHeader.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/SheetLayout.h"

#include <QHBoxLayout>
#include <QLabel>

SheetHeader::SheetHeader(QWidget* parent)
    : QWidget(parent)
    , m_symbol(new QLabel(this))
    , m_title(new QLabel(this))
    , m_caption(new QLabel(this))
{
    m_title->setObjectName(QStringLiteral("sheetTitle"));
    m_title->setFont(AppTheme::subheading());
    ThemedText::apply(m_title, ThemedText::Level::Primary);
    m_caption->setObjectName(QStringLiteral("countLine"));
    m_caption->setFont(AppTheme::monoCaptionAdaptive());
    ThemedText::apply(m_caption, ThemedText::Level::Tertiary);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_caption);
    QHBoxLayout* layout = SheetLayout::paddedRow(this, 12, 12);
    layout->addWidget(m_symbol);
    layout->addLayout(texts);
    layout->addStretch(1);
}

void SheetHeader::setSymbol(const QString& name)
{
    m_symbol->setPixmap(SymbolImage::pixmap(name, AppTheme::accent(), kSymbolSize, devicePixelRatioF()));
}
