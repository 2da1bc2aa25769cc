#pragma once

#include "Views/Navigation/SidebarDestination.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class DestinationSelection;
class ModelContext;
class QLabel;

// The detail column of the main window: the screen of the chosen area, or
// "Select a section" when none is chosen. A screen lives only while its area
// is chosen; choosing another area discards it with everything it held and
// builds the new area's screen from its defaults.
class ContentRouter : public QWidget {
    Q_OBJECT

public:
    ContentRouter(DestinationSelection& selectedDestination, ModelContext& context, QWidget* parent = nullptr);

    std::optional<SidebarDestination> destination() const { return m_shown; }
    // Null while no area is chosen.
    QWidget* currentScreen() const { return m_screen; }
    QLabel* placeholder() const { return m_placeholder; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void route();
    QWidget* buildScreen(SidebarDestination destination);

    DestinationSelection& m_selectedDestination;
    ModelContext& m_context;
    QLabel* m_placeholder;
    QPointer<QWidget> m_screen;
    std::optional<SidebarDestination> m_shown;
};
