/*
 * Keeps one screen in step with the window's selection. A change of destination runs route(),
 * which discards the old screen, shows or hides the placeholder and lets buildScreen() make the
 * next one through AreaScreens.
 */
#include "Views/Navigation/ContentRouter.h"

#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Navigation/AreaScreens.h"
#include "Views/Navigation/DestinationSelection.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ContentRouter::ContentRouter(DestinationSelection& selectedDestination, ModelContext& context, QWidget* parent)
    : QWidget(parent)
    , m_selectedDestination(selectedDestination)
    , m_context(context)
    , m_placeholder(new QLabel(this))
{
    setObjectName(QStringLiteral("contentRouter"));
    m_placeholder->setObjectName(QStringLiteral("selectSectionPlaceholder"));
    m_placeholder->setFont(AppTheme::heading());
    m_placeholder->setAlignment(Qt::AlignCenter);
    ThemedText::apply(m_placeholder, ThemedText::Level::Secondary);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_placeholder);

    connect(&m_selectedDestination, &DestinationSelection::destinationChanged, this, &ContentRouter::route);
    // A destination chosen before the router existed sends no signal, so it is routed here.
    route();
}

void ContentRouter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ContentRouter::retranslate()
{
    m_placeholder->setText(tr("Select a section"));
}

void ContentRouter::route()
{
    const std::optional<SidebarDestination> destination = m_selectedDestination.destination();
    // Choosing the shown area again keeps its screen and what was entered there. If the screen has
    // been deleted elsewhere, the QPointer is null and it is built again.
    if (m_screen && destination == m_shown)
        return;
    m_shown = destination;
    if (m_screen) {
        // Deferred: the switch may come from inside the old screen (a dashboard jump).
        layout()->removeWidget(m_screen);
        m_screen->hide();
        m_screen->deleteLater();
        // The old screen lives on until the event loop deletes it, so it is dropped here by hand;
        // currentScreen() must not return it meanwhile.
        m_screen = nullptr;
    }
    m_placeholder->setVisible(!destination);
    if (!destination)
        return;
    m_screen = buildScreen(*destination);
    m_screen->setParent(this);
    layout()->addWidget(m_screen);
    // setParent() leaves a widget hidden, so it has to be shown explicitly.
    m_screen->show();
}

QWidget* ContentRouter::buildScreen(SidebarDestination destination)
{
    // Without a default label the compiler can warn when a new destination has no case. Reaching
    // the end of the function is undefined behaviour.
    switch (destination) {
    case SidebarDestination::Dashboard:
        return AreaScreens::dashboard(m_context, m_selectedDestination);
    case SidebarDestination::Inventory:
        return AreaScreens::inventory(m_context);
    case SidebarDestination::WorkOrders:
        return AreaScreens::workOrders(m_context);
    case SidebarDestination::Customers:
        return AreaScreens::customers(m_context);
    case SidebarDestination::Bom:
        return AreaScreens::billOfMaterials(m_context);
    case SidebarDestination::Production:
        return AreaScreens::production(m_context);
    case SidebarDestination::Cogs:
        return AreaScreens::cogsReport(m_context);
    case SidebarDestination::SyncLog:
        return AreaScreens::syncLog(m_context);
    case SidebarDestination::Settings:
        return AreaScreens::settings(m_context);
    }
    Q_UNREACHABLE();
}
