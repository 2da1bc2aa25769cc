#include "Services/Backup/AnyBackupFile.h"

#include "Services/Backup/Json/BackupJson.h"

#include <QThreadPool>

#include <iterator>

namespace {

template <typename File>
Result<AnyBackupFile> decodeBackupEnvelope(QByteArrayView text, qsizetype readableAfterText)
{
    Result<File> file = BackupJson::decode<File>(text, readableAfterText);
    if (!file)
        return file.error();
    return AnyBackupFile(std::move(file.value()));
}

}

namespace AnyBackupFiles {

BackupScope scopeOf(const AnyBackupFile& file)
{
    static constexpr BackupScope kScopesInVariantOrder[] = {BackupScope::FullSystem, BackupScope::Inventory,
                                                            BackupScope::WorkOrders, BackupScope::Customers,
                                                            BackupScope::Bom,        BackupScope::Production};
    static_assert(std::size(kScopesInVariantOrder) == std::variant_size_v<AnyBackupFile>);
    return kScopesInVariantOrder[file.index()];
}

Result<AnyBackupFile> decode(BackupScope scope, const QByteArray& text)
{
    return decode(scope, QByteArrayView(text), text.capacity() - text.size());
}

Result<AnyBackupFile> decode(BackupScope scope, QByteArrayView text, qsizetype readableAfterText)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return decodeBackupEnvelope<InventoryBackupFile>(text, readableAfterText);
    case BackupScope::WorkOrders:
        return decodeBackupEnvelope<WorkOrderBackupFile>(text, readableAfterText);
    case BackupScope::Customers:
        return decodeBackupEnvelope<CustomerBackupFile>(text, readableAfterText);
    case BackupScope::Bom:
        return decodeBackupEnvelope<BOMBackupFile>(text, readableAfterText);
    case BackupScope::Production:
        return decodeBackupEnvelope<ProductionBackupFile>(text, readableAfterText);
    }
    return decodeBackupEnvelope<BackupFile>(text, readableAfterText);
}

Result<QByteArray> encode(const AnyBackupFile& file)
{
    return std::visit([](const auto& envelope) { return BackupJson::encode(envelope); }, file);
}

Result<void> encodeTo(const AnyBackupFile& file, QIODevice& device, std::function<void(qint64)> recordsWritten,
                      BackupFormFeed* feed)
{
    return std::visit(
        [&](const auto& envelope) { return BackupJson::encodeTo(envelope, device, std::move(recordsWritten), feed); },
        file);
}

qint64 recordCount(const AnyBackupFile& file)
{
    return std::visit([](const auto& envelope) { return backupRecordCount(envelope); }, file);
}

QMap<QString, qint64> modelCounts(const AnyBackupFile& file)
{
    return std::visit([](const auto& envelope) { return envelope.modelCounts(); }, file);
}

void releaseOnPool(std::unique_ptr<AnyBackupFile> file)
{
    QThreadPool::globalInstance()->start([released = file.release()] { delete released; });
}

}
