#pragma once

#include "Platform/FlatHashMap.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// Tells the rows of one file whose SKU an earlier row already gave. It keeps
// a hash and a row per SKU rather than the text, so a million-row file costs
// some 30 MB here; texts are compared only where hashes meet, through the
// reader of an earlier row's SKU the caller hands in.
class CSVRepeatedSkus {
public:
    using SkuOfRow = std::function<QString(qsizetype row)>;

    explicit CSVRepeatedSkus(SkuOfRow skuOfRow) : m_skuOfRow(std::move(skuOfRow)) {}

    // The first row that gave this SKU when it is not this one; otherwise
    // this row is noted as the SKU's first and none comes back. Rows are
    // the caller's own numbering, each asked for once, in ascending order.
    std::optional<qsizetype> earlierRow(const QString& sku, qsizetype row);

private:
    SkuOfRow m_skuOfRow;
    FlatHashMap<size_t, qsizetype> m_firstRowByHash;
    // SKUs whose hash an earlier, different SKU holds: rare enough to keep
    // by text, each with its first row.
    QHash<QString, qsizetype> m_sharingAHash;
};
