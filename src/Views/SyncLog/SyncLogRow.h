#pragma once

#include "Services/Sync/Wire/SyncLogEntryDTO.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>

class QPainter;

// One entry of the sync log drawn as a row: the summary line (status dot,
// device, integration badge, direction, counts and how long ago) and, when
// open, the details (time, duration, device id, breakdown per record type
// and errors). A run that went through with errors (refused changes, a
// backlog its time budget left) shows them as warnings, its dot in the
// warning colour. It only draws: the screen decides which row is open. Every
// text from the server is drawn as plain text.
class SyncLogRow {
    Q_DECLARE_TR_FUNCTIONS(SyncLogRow)

public:
    static constexpr int kPadding = 8;
    static constexpr int kSpacing = 8;
    static constexpr int kCornerRadius = 6;
    static constexpr int kDotSize = 8;
    static constexpr int kDeviceSymbolWidth = 16;
    static constexpr int kTimeWidth = 80;

    SyncLogRow(const SyncLogEntryDTO& entry, bool isExpanded);

    // The height the row takes when drawn `width` wide.
    int height(int width) const;
    void paint(QPainter& painter, const QRect& rect) const;

    // The summary line's height, with or without the device type under a
    // device name: every closed row is one of the two.
    static int summaryHeight(bool twoDeviceLines);

    // "999ms" up to 999, then seconds with one decimal: "1.0s", "1.5s".
    static QString formatDuration(qint64 milliseconds);
    // Exact, case-sensitive matches; anything else, "Linux" among them, is a desktop.
    static QString deviceIcon(const QString& deviceType);
    static QString directionIcon(const QString& direction);
    // The first 8 characters and "...", however short the id.
    static QString deviceIdText(const QString& deviceId);

private:
    void paintSummary(QPainter& painter, const QRect& line) const;
    // Draws the details into `area` (or only measures without a painter);
    // returns the height they take.
    int details(QPainter* painter, const QRect& area) const;
    int breakdownBox(QPainter* painter, const QRect& area) const;
    int errorsBox(QPainter* painter, const QRect& area) const;

    const SyncLogEntryDTO& m_entry;
    bool m_isExpanded;
};
