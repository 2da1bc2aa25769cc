/*
 * Gives the backup code one way to read, check, count and write the files of all six scopes.
 * Reading starts from a scope, which picks the envelope type to decode; writing and counting start
 * from a file and visit whichever envelope it holds. Text is either decoded whole, or outlined
 * first and decoded with its record lists left for later. The outlined way also serves to name
 * faults: decodeInOrder falls back on checkInOrder when the text is no valid file.
 */
#include "Services/Backup/Format/AnyBackupFile.h"

#include "Services/Backup/Format/Json/BackupJson.h"
#include "Services/Backup/Format/Json/BackupOutline.h"
#include "Services/Backup/Format/Json/BackupTextSource.h"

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
    // Full system leaves the switch for the return at the end, so each path yields a file. There
    // is no default, which lets a compiler warn when a new scope has no case here.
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

template <typename File>
Result<void> decodeOutlinedEnvelope(const BackupTextSource& source, const BackupOutline& outline,
                                    BackupStreamedLists& lists, BackupJson::OutlinedLists reading,
                                    AnyBackupFile& file)
{
    // The envelope is built inside the variant and filled there, not moved in afterwards, because
    // the lists left unread are known by their place in it.
    return BackupJson::decodeOutlined(source, outline, lists, reading, file.emplace<File>());
}

Result<void> decodeOutlinedOfScope(BackupScope scope, const BackupTextSource& source, const BackupOutline& outline,
                                   BackupStreamedLists& lists, BackupJson::OutlinedLists reading, AnyBackupFile& file)
{
    // Has to pair scopes and envelopes just as decodeBackupOfScope does, or the same file would
    // read differently by its two ways in.
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return decodeOutlinedEnvelope<InventoryBackupFile>(source, outline, lists, reading, file);
    case BackupScope::WorkOrders:
        return decodeOutlinedEnvelope<WorkOrderBackupFile>(source, outline, lists, reading, file);
    case BackupScope::Customers:
        return decodeOutlinedEnvelope<CustomerBackupFile>(source, outline, lists, reading, file);
    case BackupScope::Bom:
        return decodeOutlinedEnvelope<BOMBackupFile>(source, outline, lists, reading, file);
    case BackupScope::Production:
        return decodeOutlinedEnvelope<ProductionBackupFile>(source, outline, lists, reading, file);
    }
    return decodeOutlinedEnvelope<BackupFile>(source, outline, lists, reading, file);
}

}

namespace AnyBackupFiles {

BackupScope scopeOf(const AnyBackupFile& file)
{
    // The variant's index picks the scope: a file holding a CustomerBackupFile has index 3 and
    // gives Customers. The assertion below compares only the lengths, so a change in the order of
    // the variant's types must be repeated here by hand.
    static constexpr BackupScope kScopesInVariantOrder[] = {BackupScope::FullSystem, BackupScope::Inventory,
                                                            BackupScope::WorkOrders, BackupScope::Customers,
                                                            BackupScope::Bom,        BackupScope::Production};
    static_assert(std::size(kScopesInVariantOrder) == std::variant_size_v<AnyBackupFile>);
    return kScopesInVariantOrder[file.index()];
}

Result<AnyBackupFile> decode(BackupScope scope, const QByteArray& text)
{
    // The array's spare room is what may be read past the text: 1000 bytes in a capacity of 1024
    // leave 24.
    return decode(scope, QByteArrayView(text), text.capacity() - text.size());
}

Result<AnyBackupFile> decode(BackupScope scope, QByteArrayView text, qsizetype readableAfterText)
{
    return decodeBackupOfScope(scope, text, readableAfterText, false);
}

Result<AnyBackupFile> decodeInOrder(BackupScope scope, QByteArrayView text, qsizetype readableAfterText)
{
    Result<AnyBackupFile> read = decodeBackupOfScope(scope, text, readableAfterText, true);
    // Only an invalid file is looked at again; a success or an error of another kind goes back as
    // it is.
    if (read || !BackupError::isInvalidFile(read.error()))
        return read;
    // A fault of the JSON itself is named as the reading of the file in
    // parts names it: the parser, given the whole broken text at once, meets
    // it wherever its reading of that text leads (a backslash outside any
    // string turns which quotes open strings), while the parts are read
    // from the outline of the text, the true structure up to the fault.
    const BackupTextSource source = BackupTextSource::ofText(text);
    BackupOutline outline;
    BackupFault startFault;
    // When no outline can be made, the fault that stopped it is the answer, and there is nothing
    // to check in parts.
    if (!BackupJsonDocument::outline(source, BackupJsonDocument::kPartBytes, outline, startFault))
        return BackupError::invalidFile(startFault.message());
    if (const Result<void> checked = checkInOrder(scope, source, outline); !checked)
        return checked.error();
    // The reading in parts found no fault, so the parser's own error stands.
    return read;
}

Result<std::unique_ptr<AnyBackupFile>> decodeOutlined(BackupScope scope, const BackupTextSource& source,
                                                      const BackupOutline& outline, BackupStreamedLists& lists)
{
    // Held on the heap so that the envelope stays at one address while the pointer is handed to
    // the caller; moving the file itself would take its lists away from the places that `lists`
    // knows them by.
    auto file = std::make_unique<AnyBackupFile>();
    if (auto read = decodeOutlinedOfScope(scope, source, outline, lists, BackupJson::OutlinedLists::Left, *file); !read)
        return read.error();
    return file;
}

Result<void> checkInOrder(BackupScope scope, const BackupTextSource& source, const BackupOutline& outline)
{
    // Both this and the file below live only for the check; the caller gets the success or the
    // fault and nothing of what was read.
    BackupStreamedLists unused(source, outline);
    AnyBackupFile checked;
    return decodeOutlinedOfScope(scope, source, outline, unused, BackupJson::OutlinedLists::CheckedInOrder, checked);
}

Result<QByteArray> encode(const AnyBackupFile& file)
{
    return std::visit([](const auto& envelope) { return BackupJson::encode(envelope); }, file);
}

Result<void> encodeTo(const AnyBackupFile& file, QIODevice& device, std::function<void(qint64)> recordsWritten)
{
    return std::visit(
        [&](const auto& envelope) { return BackupJson::encodeTo(envelope, device, std::move(recordsWritten)); },
        file);
}

qint64 recordCount(const AnyBackupFile& file, const BackupStreamedLists* lists)
{
    // With null `lists` no list is known as left unread, so a file from decodeOutlined needs the
    // lists it was decoded with.
    return std::visit([lists](const auto& envelope) { return backupRecordCount(envelope, lists); }, file);
}

QMap<QString, qint64> modelCounts(const AnyBackupFile& file)
{
    return std::visit([](const auto& envelope) { return envelope.modelCounts(); }, file);
}

void releaseOnPool(std::unique_ptr<AnyBackupFile> file)
{
    // The task takes a plain pointer because the pool stores it as a std::function, which must be
    // copyable, and a unique_ptr is not. Ownership passes to the task, which deletes the file when
    // it runs; a null file is harmless.
    QThreadPool::globalInstance()->start([released = file.release()] { delete released; });
}

}
