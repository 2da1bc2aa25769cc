#include "Services/CSV/CSVRepeatedSkus.h"

#include <QHashFunctions>

std::optional<qsizetype> CSVRepeatedSkus::earlierRow(const QString& sku, qsizetype row)
{
    const size_t hash = qHash(sku, QHashSeed::globalSeed());
    const qsizetype* first = m_firstRowByHash.find(hash);
    if (!first) {
        m_firstRowByHash.insert(hash, row);
        return std::nullopt;
    }
    if (m_skuOfRow(*first) == sku)
        return *first;
    const auto shared = m_sharingAHash.constFind(sku);
    if (shared != m_sharingAHash.cend())
        return shared.value();
    m_sharingAHash.insert(sku, row);
    return std::nullopt;
}
