#pragma once

#include "Services/Sync/SyncResult.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// The last result of a sync: a green tick or a red cross before its
// one-line summary. Hidden while there is no result.
class SyncResultRow : public QWidget {
    Q_OBJECT

public:
    explicit SyncResultRow(QWidget* parent = nullptr);

    void showResult(const std::optional<SyncResult>& result);
    // "checkmark.circle.fill" or "xmark.circle.fill"; empty without a result.
    const QString& symbol() const { return m_symbol; }
    QLabel* summary() const { return m_summary; }

private:
    QLabel* m_icon;
    QLabel* m_summary;
    QString m_symbol;
};
