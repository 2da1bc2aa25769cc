#include "Services/Backup/Format/AnyBackupFile.h"

#include "Services/Backup/Format/Json/BackupJson.h"

#include <QThreadPool>

#include <iterator>

namespace {

// `inOrder`: read from start to end on one thread, which names the first
// fault of the file; else as BackupJson::decode reads.
template <typename File>
Result<AnyBackupFile> decodeBackupEnvelope(QByteArrayView text, qsizetype readableAfterText, bool inOrder)
{
    Result<File> file = inOrder ? BackupJson::decodeInOrder<File>(text, readableAfterText)
                                : BackupJson::decode<File>(text, readableAfterText);
    if (!file)
        return file.error();
    return AnyBackupFile(std::move(file.value()));
}

Result<AnyBackupFile> decodeBackupOfScope(BackupScope scope, QByteArrayView text, qsizetype readableAfterText,
                                          bool inOrder)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return decodeBackupEnvelope<InventoryBackupFile>(text, readableAfterText, inOrder);
    case BackupScope::WorkOrders:
        return decodeBackupEnvelope<WorkOrderBackupFile>(text, readableAfterText, inOrder);
    case BackupScope::Customers:
        return decodeBackupEnvelope<CustomerBackupFile>(text, readableAfterText, inOrder);
    case BackupScope::Bom:
        return decodeBackupEnvelope<BOMBackupFile>(text, readableAfterText, inOrder);
    case BackupScope::Production:
        return decodeBackupEnvelope<ProductionBackupFile>(text, readableAfterText, inOrder);
    }
    return decodeBackupEnvelope<BackupFile>(text, readableAfterText, inOrder);
}

// A catalog's items and movements are most of its text: the restore reaches
// them last and waits for them there.
template <typename File>
Result<AnyBackupFile> decodeCatalogEnvelopeAhead(QByteArrayView text, qsizetype readableAfterText,
                                                 std::unique_ptr<BackupPartsInFlight>& inFlight)
{
    Result<File> decoded = BackupJson::decodeAhead<File>(text, readableAfterText, inFlight);
    if (!decoded)
        return decoded.error();
    AnyBackupFile file(std::move(decoded.value()));
    if (!inFlight)
        return file;
    const File& read = std::get<File>(file);
    if (inFlight->waitForAllBut({read.inventoryItems.constData(), read.inventoryTransactions.constData()}))
        return file;
    inFlight.reset();
    return decodeBackupEnvelope<File>(text, readableAfterText, true);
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
    return decodeBackupOfScope(scope, text, readableAfterText, false);
}

Result<AnyBackupFile> decodeAhead(BackupScope scope, QByteArrayView text, qsizetype readableAfterText,
                                  std::unique_ptr<BackupPartsInFlight>& inFlight)
{
    inFlight.reset();
    switch (scope) {
    case BackupScope::FullSystem:
        return decodeCatalogEnvelopeAhead<BackupFile>(text, readableAfterText, inFlight);
    case BackupScope::Inventory:
        return decodeCatalogEnvelopeAhead<InventoryBackupFile>(text, readableAfterText, inFlight);
    case BackupScope::WorkOrders:
    case BackupScope::Customers:
    case BackupScope::Bom:
    case BackupScope::Production:
        break;
    }
    return decode(scope, text, readableAfterText);
}

Result<AnyBackupFile> decodeInOrder(BackupScope scope, QByteArrayView text, qsizetype readableAfterText)
{
    return decodeBackupOfScope(scope, text, readableAfterText, true);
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
