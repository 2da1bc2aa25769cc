#pragma once

#include "Services/Sync/CloudPullPreview.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The sheet that shows what a pull from the backend would change before a
// cloud sync runs: the server's changes grouped by record type, counted per
// action, one line per record. It only shows; the presenter closes it in
// each callback. Groups start collapsed, and a group's rows are built the
// first time it opens.
class CloudSyncPreviewSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 450;
    static constexpr int kMinimumHeight = 400;

    struct Group {
        QString entity;
        QList<CloudPullPreviewItem> items;
    };
    struct Badge {
        QString text;
        QColor color;
    };

    CloudSyncPreviewSheet(CloudPullPreview preview, std::function<void()> onConfirm, std::function<void()> onCancel,
                          QWidget* parent = nullptr);

    // As a window-modal sheet over the parent's window, deleted once closed;
    // Escape and the window's close button cancel.
    static QDialog* present(QWidget* parent, CloudPullPreview preview, std::function<void()> onConfirm,
                            std::function<void()> onCancel);

    // The items by record type, keys in code-point order, each group in the
    // server's order.
    static QList<Group> groupedByEntity(const CloudPullPreview& preview);
    // "3 new, 2 deleted"; "No changes" when nothing is created, updated or deleted.
    static QString summaryText(const CloudPullPreview& preview);
    // "inventory_items" as "Inventory Items".
    static QString groupTitle(const QString& entity);
    // "+2", "1 mod", "-1", each only when above 0.
    static QList<Badge> badges(const Group& group);
    // The symbol and colour of a row's action.
    static QString actionIcon(const QString& action);
    static QColor actionColor(const QString& action, const QWidget& where);
    // "Sync 5 Changes", "Sync 1 Change"; "Close" for an empty preview.
    static QString confirmLabel(const CloudPullPreview& preview);

    QLabel* summaryLine() const { return m_summary; }
    QList<QPushButton*> groupHeaders() const { return m_headers; }
    // The rows of an open group (texts of their names); empty when closed.
    QStringList shownRows(const QString& entity) const;
    bool isExpanded(const QString& entity) const { return m_expanded.contains(entity); }
    // Shown in place of the list when the preview holds no items.
    QWidget* emptyState() const { return m_empty; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

private:
    QWidget* buildHeader();
    QWidget* buildList();
    QWidget* buildEmptyState();
    QWidget* buildFooter();
    QWidget* buildGroup(const Group& group, QWidget* parent);
    QWidget* buildRow(const CloudPullPreviewItem& item, QWidget* parent);
    void toggle(const QString& entity);

    CloudPullPreview m_preview;
    std::function<void()> m_onConfirm;
    std::function<void()> m_onCancel;
    QList<Group> m_groups;
    QSet<QString> m_expanded;
    // Each group's row container, filled the first time the group opens.
    QHash<QString, QWidget*> m_rows;
    QLabel* m_summary = nullptr;
    QList<QPushButton*> m_headers;
    QWidget* m_empty = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_confirm = nullptr;
};
