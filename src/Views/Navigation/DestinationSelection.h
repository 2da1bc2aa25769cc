#pragma once

#include "Views/Navigation/SidebarDestination.h"

#include <QObject>

#include <optional>

// The area a main window shows: one per window, written by the sidebar and
// by screens that jump to another area, read by the sidebar and the router.
// Absent means no area is chosen.
class DestinationSelection : public QObject {
    Q_OBJECT

public:
    explicit DestinationSelection(std::optional<SidebarDestination> initial = SidebarDestination::Dashboard,
                                  QObject* parent = nullptr);

    std::optional<SidebarDestination> destination() const { return m_destination; }
    // Choosing the area already shown changes nothing and signals nothing.
    void setDestination(std::optional<SidebarDestination> destination);

Q_SIGNALS:
    void destinationChanged();

private:
    std::optional<SidebarDestination> m_destination;
};
