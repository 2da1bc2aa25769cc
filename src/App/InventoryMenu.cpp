#include "App/InventoryMenu.h"

#include "Views/Inventory/BulkAddItemsView.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Inventory/QuickInventoryAddView.h"

#include <QEvent>

InventoryMenu::InventoryMenu(QWidget* window, ModelContext* context)
    : QMenu(window)
    , m_window(window)
    , m_context(context)
{
    setObjectName(QStringLiteral("inventoryMenu"));
    addCommand(
        QT_TR_NOOP("New Item…"),
        [](QWidget* window, ModelContext& context) { InventoryFormView::presentSheet(window, context, {}); },
        QKeySequence::New);
    addCommand(QT_TR_NOOP("Quick Add…"), &QuickInventoryAddView::present);
    addCommand(QT_TR_NOOP("Bulk Add Items…"), &BulkAddItemsView::present);
    retranslate();
}

void InventoryMenu::addCommand(const char* text, const OpenSheet& open, const QKeySequence& shortcut)
{
    QAction* action = addAction(QString());
    action->setShortcut(shortcut);
    action->setEnabled(m_context != nullptr);
    connect(action, &QAction::triggered, this, [this, open] {
        if (m_context)
            open(m_window, *m_context);
    });
    m_commands.append({action, text});
}

void InventoryMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void InventoryMenu::retranslate()
{
    setTitle(tr("Inventory"));
    for (const auto& [action, text] : std::as_const(m_commands))
        action->setText(tr(text));
}
