#include "Views/Shared/SheetSearchBar.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/SheetLayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int kMagnifierSize = 14;

}

SheetSearchBar::SheetSearchBar(QWidget* parent)
    : SurfaceBox(parent)
    , m_symbol(new QLabel(this))
    , m_field(new QLineEdit(this))
    , m_clear(new QToolButton(this))
{
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setFrame(false);
    m_field->setFont(AppTheme::label());
    m_clear->setObjectName(QStringLiteral("clearSearch"));
    m_clear->setAutoRaise(true);
    m_clear->hide();
    QHBoxLayout* layout = SheetLayout::paddedRow(this, 12, 8);
    layout->addWidget(m_symbol);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_clear);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) { m_clear->setVisible(!text.isEmpty()); });
    connect(m_clear, &QToolButton::clicked, m_field, &QLineEdit::clear);
    retranslate();
    refreshSymbols();
}

void SheetSearchBar::setPrompt(const QString& prompt)
{
    m_field->setPlaceholderText(prompt);
    m_field->setAccessibleName(prompt);
}

void SheetSearchBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshSymbols();
    SurfaceBox::changeEvent(event);
}

void SheetSearchBar::retranslate()
{
    m_clear->setAccessibleName(tr("Clear search"));
}

void SheetSearchBar::refreshSymbols()
{
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    m_symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("magnifyingglass"), tertiary, kMagnifierSize,
                                            devicePixelRatioF()));
    m_clear->setIcon(SymbolImage::icon(QStringLiteral("xmark.circle.fill"), tertiary));
}
