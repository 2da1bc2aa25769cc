#include "Views/Production/ProductionCsvMenu.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ProductionScreenModel.h"

#include <QEvent>
#include <QMenu>

ProductionCsvMenu::ProductionCsvMenu(ProductionScreenModel& screen, QWidget* parent)
    : QToolButton(parent)
    , m_screen(screen)
    , m_menu(new QMenu(this))
    , m_checkDuplicates(m_menu->addAction(QString()))
{
    setObjectName(QStringLiteral("productionCsvMenu"));
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_checkDuplicates, &QAction::triggered, this,
            [this] { m_screen.setShowing(ProductionScreenModel::Sheet::Duplicates, true); });
    connect(&m_screen, &ProductionScreenModel::selectedItemChanged, this, &ProductionCsvMenu::refreshEnabled);
    retranslate();
    refreshIcons();
    refreshEnabled();
}

void ProductionCsvMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refreshIcons();
    QToolButton::changeEvent(event);
}

void ProductionCsvMenu::retranslate()
{
    setText(tr("CSV"));
    m_checkDuplicates->setText(tr("Check Duplicates"));
}

void ProductionCsvMenu::refreshIcons()
{
    const QColor color = AppTheme::textPrimary().resolved(*this);
    setIcon(SymbolImage::icon(QStringLiteral("tablecells"), color));
    m_checkDuplicates->setIcon(SymbolImage::icon(QStringLiteral("doc.on.doc"), color));
}

void ProductionCsvMenu::refreshEnabled()
{
    m_checkDuplicates->setEnabled(m_screen.selectedItem() != nullptr);
}
