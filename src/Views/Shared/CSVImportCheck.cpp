#include "Views/Shared/CSVImportCheck.h"

#include "Platform/UserInput.h"

CSVImportCheck::CSVImportCheck(CSVService::Table table, const QStringList& knownHeaders)
    : m_table(std::move(table)), m_knownHeaders(knownHeaders)
{
    if (m_table.isEmpty())
        return;
    for (const QString& cell : CSVService::headerRow(m_table))
        m_csvHeaders.append(UserInput::trimmed(cell));
    const bool allKnown = CSVService::analyzeHeaders(m_csvHeaders, m_knownHeaders).unmatched.isEmpty();
    m_outcome = allKnown ? Outcome::Ready : Outcome::NeedsMapping;
}
