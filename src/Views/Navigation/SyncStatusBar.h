#pragma once

#include "Views/Navigation/SyncStatusBarModel.h"

#include <QHash>
#include <QWidget>

class ElidedLabel;
class QLabel;
class QProgressBar;
class SyncPill;

// The compact panel near the foot of the sidebar, from which the user
// follows and starts syncs: the running sync's item, progress and step, or
// how long ago the last sync ended; "Push All" and "Pull All"; a row per
// connected provider; the cloud row with its state, and the way to the
// conflicts that wait for the user. Only lays out and binds
// what SyncStatusBarModel says.
class SyncStatusBar : public QWidget {
    Q_OBJECT

public:
    explicit SyncStatusBar(SyncStatusBarServices services = {}, QWidget* parent = nullptr);

    SyncStatusBarModel& model() const { return *m_model; }

    // The pills by English caption and provider key ("all", "google"..., "cloud").
    SyncPill* pill(const QString& row, const QString& caption) const;
    QWidget* providerRow(const QString& provider) const { return m_providerRows.value(provider); }
    QWidget* cloudRow() const { return m_cloudRow; }
    // Opens the conflict sheet; shown while conflicts wait for the user.
    SyncPill* resolvePill() const { return m_resolve; }
    QWidget* progressLine() const { return m_progressLine; }
    QWidget* timeLine() const { return m_timeLine; }
    ElidedLabel* timeLabel() const { return m_timeLabel; }
    QLabel* cloudLabel() const { return m_cloudLabel; }
    ElidedLabel* stepLabel() const { return m_stepLabel; }
    ElidedLabel* itemNameLabel() const { return m_itemName; }
    QLabel* pictureLabel() const { return m_picture; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QColor cloudDotColor() const;

public Q_SLOTS:
    // Reads everything again; the cloud-sync switch has no signal of its own.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildProgressLine();
    QWidget* buildTimeLine();
    QWidget* buildRow(const QString& key, const QString& icon, QLabel* title);
    // `caption` is the English caption, shown in the interface language.
    SyncPill* addPill(QWidget* row, const QString& key, const char* caption, const QString& icon, bool isPush);
    void connectActions();
    void refreshPicture();
    void refreshSymbols();

    SyncStatusBarModel* m_model;
    QWidget* m_progressLine = nullptr;
    QLabel* m_picture = nullptr;
    ElidedLabel* m_itemName = nullptr;
    QProgressBar* m_progressBar = nullptr;
    ElidedLabel* m_stepLabel = nullptr;
    QWidget* m_timeLine = nullptr;
    ElidedLabel* m_timeLabel = nullptr;
    QLabel* m_allLabel = nullptr;
    QHash<QString, QWidget*> m_providerRows;
    QWidget* m_cloudDivider = nullptr;
    QWidget* m_cloudRow = nullptr;
    QLabel* m_cloudDot = nullptr;
    QLabel* m_cloudLabel = nullptr;
    SyncPill* m_resolve = nullptr;
    QColor m_cloudDotColor;
    // The cache key of the picture shown, or what stands in its place.
    qint64 m_pictureKey = 0;
    QHash<QString, SyncPill*> m_pills;
    QHash<SyncPill*, const char*> m_pillCaptions;
    // Symbols drawn in the tertiary text colour, redrawn when the appearance changes.
    QHash<QLabel*, QPair<QString, qreal>> m_symbols;
};
