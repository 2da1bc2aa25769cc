#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBShopifyExclusion;

// A Shopify product kept out of imports, in a backup file. The product id is
// text here, unlike the whole-number Shopify ids of an item.
struct ShopifyExclusionDTO {
    QString shopifyProductId;
    std::optional<QString> productTitle;
    std::optional<QString> sku;
    QDateTime excludedAt;

    static ShopifyExclusionDTO from(const QBShopifyExclusion& exclusion);
    // A new exclusion keeping the file's excludedAt, not inserted.
    std::unique_ptr<QBShopifyExclusion> toModel() const;

    friend bool operator==(const ShopifyExclusionDTO&, const ShopifyExclusionDTO&) = default;

    static const BackupLayout<ShopifyExclusionDTO>& layout()
    {
        static const BackupLayout<ShopifyExclusionDTO> members{
            backupMember<&ShopifyExclusionDTO::shopifyProductId>("shopifyProductId"),
            backupMember<&ShopifyExclusionDTO::productTitle>("productTitle"),
            backupMember<&ShopifyExclusionDTO::sku>("sku"),
            backupMember<&ShopifyExclusionDTO::excludedAt>("excludedAt"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(ShopifyExclusionDTO, Q_RELOCATABLE_TYPE);
