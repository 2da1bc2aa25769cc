#pragma once

#include "Services/Printing/PrintServerConfig.h"

#include <QAbstractButton>
#include <optional>

struct PrintServerHealth;
class IconActionButton;
class QBoxLayout;
class QLabel;

// A kept print server: a dot (green when it answered its last health check,
// red otherwise), its name and address, the printer count and version it
// reported, a disclosure chevron and the remove button. The whole row is a
// button that selects the server.
class PrintServerRow : public QAbstractButton {
    Q_OBJECT

public:
    PrintServerRow(const PrintServerConfig& server, const std::optional<PrintServerHealth>& health, bool selected,
                   QWidget* parent = nullptr);

    const PrintServerConfig& server() const { return m_server; }
    bool isSelected() const { return m_selected; }
    bool showsReachable() const { return m_reachable; }
    IconActionButton* removeButton() const { return m_remove; }
    // Null for an unreachable server.
    QLabel* printerCountLabel() const { return m_printerCount; }
    QLabel* versionLabel() const { return m_version; }

    // The name above the address, as discovered rows show them too.
    static QBoxLayout* nameBlock(const PrintServerConfig& server, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrintServerConfig m_server;
    bool m_selected;
    bool m_reachable;
    QLabel* m_printerCount = nullptr;
    QLabel* m_version = nullptr;
    IconActionButton* m_remove;
};
