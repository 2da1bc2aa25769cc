#include "Services/CSV/CSVService.h"

#include "Platform/Store/ModelContext.h"

const QStringList& CSVService::inventoryKnownHeaders()
{
    static const QStringList headers{
        QStringLiteral("name"),           QStringLiteral("sku"),           QStringLiteral("internal sku"),
        QStringLiteral("barcode"),        QStringLiteral("category"),      QStringLiteral("subcategory"),
        QStringLiteral("type"),           QStringLiteral("quantity"),      QStringLiteral("unit of measure"),
        QStringLiteral("units per package"), QStringLiteral("unit cost"),  QStringLiteral("sale price"),
        QStringLiteral("reorder point"),  QStringLiteral("reorder quantity"), QStringLiteral("location"),
        QStringLiteral("description"),    QStringLiteral("is serialized"), QStringLiteral("is wholesale"),
        QStringLiteral("is component"),
    };
    return headers;
}

const QStringList& CSVService::customerKnownHeaders()
{
    static const QStringList headers{
        QStringLiteral("first name"), QStringLiteral("last name"), QStringLiteral("name"),
        QStringLiteral("email"),      QStringLiteral("phone"),     QStringLiteral("company"),
        QStringLiteral("address"),    QStringLiteral("notes"),
    };
    return headers;
}

const QStringList& CSVService::serializedUnitKnownHeaders()
{
    static const QStringList headers{
        QStringLiteral("item sku"), QStringLiteral("item name"), QStringLiteral("serial number"),
        QStringLiteral("status"),   QStringLiteral("manufactured date"), QStringLiteral("mfg date"),
        QStringLiteral("notes"),    QStringLiteral("color"),     QStringLiteral("dealer"),
        QStringLiteral("customer"), QStringLiteral("revision"),
    };
    return headers;
}

void CSVService::reportProgress(const Progress& progress, int done, int total)
{
    if (progress && (done % kProgressStep == 0 || done == total))
        progress(done, total);
}

Result<void> CSVService::beginImport(ModelContext& context)
{
    return context.beginSaveInParts();
}

Result<void> CSVService::saveImportPart(ModelContext& context, int created, const EntityDescriptor& records)
{
    if (created % kPartRecords != 0)
        return Result<void>::success();
    if (auto part = context.savePart(records); !part) {
        context.rollback();
        return part;
    }
    return Result<void>::success();
}

Result<int> CSVService::saveImport(ModelContext& context, int imported)
{
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return saved.error();
    }
    return imported;
}
