#pragma once

#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QBSquareExclusion;

// A Square catalog object kept out of imports, in a backup file.
struct SquareExclusionDTO {
    QString squareCatalogId;
    std::optional<QString> itemName;
    std::optional<QString> sku;
    QDateTime excludedAt;

    static SquareExclusionDTO from(const QBSquareExclusion& exclusion);
    // A new exclusion keeping the file's excludedAt, not inserted.
    std::unique_ptr<QBSquareExclusion> toModel() const;

    friend bool operator==(const SquareExclusionDTO&, const SquareExclusionDTO&) = default;

    static const BackupLayout<SquareExclusionDTO>& layout()
    {
        static const BackupLayout<SquareExclusionDTO> members{
            backupMember<&SquareExclusionDTO::squareCatalogId>("squareCatalogId"),
            backupMember<&SquareExclusionDTO::itemName>("itemName"),
            backupMember<&SquareExclusionDTO::sku>("sku"),
            backupMember<&SquareExclusionDTO::excludedAt>("excludedAt"),
        };
        return members;
    }
};

Q_DECLARE_TYPEINFO(SquareExclusionDTO, Q_RELOCATABLE_TYPE);
