#pragma once

#include "Platform/Store/ModelContainer.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class MainWindow;
class SingleInstance;
class SoftwareUpdater;

// The application entry: owns the store for the life of the process, starts
// the services that must run before any window, opens the main window (or the
// database error screen) and hands the store to the background services.
class Quenbridge_AppApp : public QObject {
    Q_OBJECT

public:
    struct ContainerResult {
        std::unique_ptr<ModelContainer> container;
        std::optional<QString> error;
    };

    // Opens the store on disk, or on failure an empty in-memory store with
    // the reason; stops the process when even that cannot be made.
    static ContainerResult createModelContainer(const QString& storePath = ModelContainer::defaultStorePath());

    explicit Quenbridge_AppApp(const QString& storePath = ModelContainer::defaultStorePath());
    ~Quenbridge_AppApp() override;

    ModelContainer& sharedModelContainer() { return *m_container; }
    const std::optional<QString>& containerError() const { return m_containerError; }
    // Opens a main window: the content view, or the database error screen.
    // The first at launch, every further one from "New Window".
    MainWindow* openWindow();
    // The open window the user worked in last; null when every window is closed.
    MainWindow* frontWindow() const;
    // A later launch handed over: the last used window comes to the front.
    void bringWindowToFront();
    // Every URL callback ends here, whichever road it came by.
    void handleUrl(const QUrl& url);
    // Later launches hand their URLs over here and bring a window forward.
    void listenForLaterLaunches(SingleInstance& instance);

    // Run each time a content view comes on screen; safe to repeat.
    void contentAppeared();
    void launchTask();

private:
    // A store found damaged after it opened: every window shows the database
    // error screen from then on, as if it had failed to open.
    void showDamage(const QString& message);
    void reportAutosaveFailure(const QString& message);

    std::unique_ptr<SoftwareUpdater> m_updater;
    std::unique_ptr<ModelContainer> m_container;
    std::optional<QString> m_containerError;
    // In the order they were last active, the most recent last.
    QList<QPointer<MainWindow>> m_windows;
};
