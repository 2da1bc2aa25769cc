#pragma once

#include "Views/Navigation/SidebarDestination.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>

#include <optional>

// The rows of the sidebar list: the nine areas in their sections, each
// headed section led by a header row, the last section by a gap. Only area
// rows can be selected; they are titled in the interface language.
class SidebarListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class RowKind { Header, Gap, Destination };
    enum Role { RowKindRole = Qt::UserRole + 1 };

    struct Section {
        // English text of the header; null for the section without one.
        const char* title;
        QList<SidebarDestination> destinations;
    };
    static const QList<Section>& sections();

    explicit SidebarListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    RowKind kindAt(int row) const;
    std::optional<SidebarDestination> destinationAt(int row) const;
    int rowOf(SidebarDestination destination) const;

    // Titles follow the interface language, row icons the appearance.
    void refreshTexts();
    void refreshIcons();

private:
    struct Row {
        RowKind kind;
        const char* title = nullptr;
        SidebarDestination destination = SidebarDestination::Dashboard;
    };

    QIcon iconAt(int row) const;
    void announceRows(RowKind kind, const QList<int>& roles);

    QList<Row> m_rows;
    // Views ask for a row's icon on every paint; each is drawn once per appearance.
    mutable QList<QIcon> m_icons;
};
