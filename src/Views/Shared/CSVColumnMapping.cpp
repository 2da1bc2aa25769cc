/*
 * Holds which CSV header feeds which known key. The constructor puts in the automatic matches,
 * setMapping() changes the choices, and confirmMapping() gives the result.
 */
#include "Views/Shared/CSVColumnMapping.h"

CSVColumnMapping::CSVColumnMapping(QStringList csvHeaders, QStringList knownHeaders)
    : m_csvHeaders(std::move(csvHeaders)), m_knownHeaders(std::move(knownHeaders))
{
    for (const CSVService::HeaderMatch& match : analysis().matched)
        m_mappings.insert(match.csvHeader, match.knownHeader);
}

CSVService::HeaderAnalysis CSVColumnMapping::analysis() const
{
    return CSVService::analyzeHeaders(m_csvHeaders, m_knownHeaders);
}

QString CSVColumnMapping::mapping(const QString& header) const
{
    return m_mappings.value(header);
}

void CSVColumnMapping::setMapping(const QString& header, const QString& key)
{
    // A skipped header has no entry at all, so mapping() returns an empty string and its former
    // key is free again.
    if (key.isEmpty())
        m_mappings.remove(header);
    else
        m_mappings.insert(header, key);
}

QStringList CSVColumnMapping::availableTargets(const QString& header) const
{
    const QString own = mapping(header);
    QStringList targets;
    for (const QString& key : m_knownHeaders) {
        // Only another header's claim counts. With "Item" on name and the keys name and qty,
        // "Amount" is offered qty alone, while "Item" is offered both.
        bool taken = false;
        for (auto it = m_mappings.cbegin(); it != m_mappings.cend() && !taken; ++it)
            taken = it.value() == key && it.key() != header;
        if (!taken || key == own)
            targets.append(key);
    }
    return targets;
}

CSVService::ColumnMapping CSVColumnMapping::confirmMapping() const
{
    CSVService::ColumnMapping confirmed;
    for (const CSVService::HeaderMatch& match : analysis().matched)
        confirmed.insert(match.csvHeader, match.knownHeader);
    // Choices go in last, so for a header in both they replace the automatic match.
    for (auto it = m_mappings.cbegin(); it != m_mappings.cend(); ++it)
        confirmed.insert(it.key(), it.value());
    return confirmed;
}
