#pragma once

#include "Views/Navigation/IntegrationPresence.h"
#include "Views/Navigation/SyncStatusBarModel.h"

#include <QUrl>
#include <QWidget>

class DestinationSelection;
class QLabel;
class QListView;
class QPushButton;
class SidebarListModel;
class SyncStatusBar;

// The left column of the main window: the product header, the nine areas in
// their sections, the place of the sync status bar while any integration is
// in use, and the maker's credit. Clicking a row or moving with the arrow,
// Home and End keys chooses that area in the window's selection; a selection
// made elsewhere is highlighted here.
class SidebarView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 180;
    static constexpr int kIdealWidth = 220;
    static constexpr int kLogoHeight = 36;

    static QUrl makerAddress();

    explicit SidebarView(DestinationSelection& selection, IntegrationPresence presence = IntegrationPresence::live(),
                         QWidget* parent = nullptr, SyncStatusBarServices syncStatus = {});

    QListView* list() const { return m_list; }
    SidebarListModel* model() const { return m_model; }
    // Where the sync status bar goes; hidden while no integration is in use.
    QWidget* syncStatusBarPlace() const { return m_statusBarPlace; }
    SyncStatusBar* syncStatusBar() const { return m_statusBar; }
    bool hasAnyIntegrationConnected() const { return m_presence.hasAnyIntegrationConnected(); }
    // Reads the integrations again and shows or hides the status bar place.
    void refreshStatusBar();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    void showSelection();
    void chooseSelectedRow();
    void retranslate();
    // Shows or hides the bar's place; true when shown.
    bool placeStatusBar();

    DestinationSelection& m_selection;
    IntegrationPresence m_presence;
    SidebarListModel* m_model;
    QListView* m_list;
    QLabel* m_productName = nullptr;
    QWidget* m_statusBarDivider;
    QWidget* m_statusBarPlace;
    SyncStatusBar* m_statusBar;
    QLabel* m_credit = nullptr;
    QPushButton* m_makerLink = nullptr;
};
