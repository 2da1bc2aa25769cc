/*
 * Holds the chosen area and signals only after storing the new value, so slots that read it back
 * see it.
 */
#include "Views/Navigation/DestinationSelection.h"

DestinationSelection::DestinationSelection(std::optional<SidebarDestination> initial, QObject* parent)
    : QObject(parent)
    , m_destination(initial)
{
}

void DestinationSelection::setDestination(std::optional<SidebarDestination> destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    Q_EMIT destinationChanged();
}
