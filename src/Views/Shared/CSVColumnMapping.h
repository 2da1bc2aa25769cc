#pragma once

#include "Services/CSV/CSVService.h"

#include <QStringList>

// The column-mapping sheet without its widgets. Headers that match a known
// key on their own are mapped at once and offer no choice; every other
// header starts on "Skip" (the empty key). A key taken by one header is
// offered to no other until that header gives it back.
class CSVColumnMapping {
public:
    CSVColumnMapping(QStringList csvHeaders, QStringList knownHeaders);

    const QStringList& csvHeaders() const { return m_csvHeaders; }
    const QStringList& knownHeaders() const { return m_knownHeaders; }
    // Worked out afresh from the headers, never from the choices.
    CSVService::HeaderAnalysis analysis() const;

    // The header's key, empty when skipped.
    QString mapping(const QString& header) const;
    // The empty key skips the header.
    void setMapping(const QString& header, const QString& key);
    // The keys the header's picker offers, in the order of the known headers.
    QStringList availableTargets(const QString& header) const;
    // Every automatic match and every header the user mapped; skipped
    // headers are left out.
    CSVService::ColumnMapping confirmMapping() const;

private:
    QStringList m_csvHeaders;
    QStringList m_knownHeaders;
    CSVService::ColumnMapping m_mappings;
};
