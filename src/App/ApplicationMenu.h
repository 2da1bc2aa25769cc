#pragma once

#include <QMenu>

class CheckForUpdatesView;
class SoftwareUpdater;

// The "Quenbridge" menu: what the program is, its updates, and quitting.
class ApplicationMenu : public QMenu {
    Q_OBJECT

public:
    ApplicationMenu(SoftwareUpdater& updater, QWidget* parent);

    QAction* aboutAction() const { return m_about; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showAbout();

    QAction* m_about;
    CheckForUpdatesView* m_checkForUpdates;
    QAction* m_quit;
};
