#pragma once

#include "Services/Sync/SyncResult.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// The last result of a sync: a green tick, an orange triangle when the
// other side refused some changes, or a red cross, before its one-line
// summary; below it, the refused changes, each on its line, the first
// ten of them. Hidden while there is no result.
class SyncResultRow : public QWidget {
    Q_OBJECT

public:
    static constexpr qsizetype kRefusalsShown = 10;

    explicit SyncResultRow(QWidget* parent = nullptr);

    void showResult(const std::optional<SyncResult>& result);
    // "checkmark.circle.fill", "exclamationmark.triangle.fill" or
    // "xmark.circle.fill"; empty without a result.
    const QString& symbol() const { return m_symbol; }
    QLabel* summary() const { return m_summary; }
    // The refused changes shown, one a line; hidden without any.
    QLabel* refusals() const { return m_refusals; }

private:
    QLabel* m_icon;
    QLabel* m_summary;
    QLabel* m_refusals;
    QString m_symbol;
};
