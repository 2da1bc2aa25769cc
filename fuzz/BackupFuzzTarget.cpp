#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/Format/Json/BackupOutline.h"
#include "Services/Backup/Format/Json/BackupStreamedLists.h"
#include "Services/Backup/Format/Json/BackupTextSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakBackupRule(BackupScope scope, const char* rule)
{
    std::fprintf(stderr, "%s file: %s\n", qPrintable(BackupScopes::raw(scope)), rule);
    std::abort();
}

// A file the user picked for `scope`: refused as an invalid file, or read
// into a value whose written text reads back to an equal value and writes
// the same text again. The first reading may differ from the second where
// the writer normalises (a fraction of a second, a zone offset, 1.2e1).
void checkBackupEnvelope(BackupScope scope, const QByteArray& bytes)
{
    const Result<AnyBackupFile> file = AnyBackupFiles::decode(scope, bytes);
    if (!file) {
        if (!BackupError::isInvalidFile(file.error()))
            breakBackupRule(scope, "a failure that is not an invalid file");
        if (!file.error().message.startsWith(QStringLiteral("Invalid backup file: ")))
            breakBackupRule(scope, "an invalid file without its description");
        return;
    }
    if (AnyBackupFiles::scopeOf(file.value()) != scope)
        breakBackupRule(scope, "read as another scope's file");
    const Result<QByteArray> written = AnyBackupFiles::encode(file.value());
    if (!written)
        breakBackupRule(scope, "a file that was read but cannot be written");
    const Result<AnyBackupFile> again = AnyBackupFiles::decode(scope, written.value());
    if (!again)
        breakBackupRule(scope, "a written file that cannot be read");
    const Result<QByteArray> rewritten = AnyBackupFiles::encode(again.value());
    if (!rewritten || rewritten.value() != written.value())
        breakBackupRule(scope, "a written file that writes back differently");
    const Result<AnyBackupFile> third = AnyBackupFiles::decode(scope, rewritten.value());
    if (!third || !(third.value() == again.value()))
        breakBackupRule(scope, "a written file that reads back to another value");
}

}

// The same bytes read as a long file is: outlined first, its lists left in
// it and read in small parts. The verdict, the fault's wording included,
// and the number of records are those of the reading in order.
void checkOutlinedReading(BackupScope scope, const QByteArray& bytes)
{
    constexpr qint64 kSmallParts = 64;
    const Result<AnyBackupFile> inOrder = AnyBackupFiles::decodeInOrder(scope, bytes, 0);
    const BackupTextSource source = BackupTextSource::ofText(bytes);
    BackupOutline outline;
    BackupFault startFault;
    if (!BackupJsonDocument::outline(source, kSmallParts, outline, startFault)) {
        if (inOrder || BackupError::invalidFile(startFault.message()).message != inOrder.error().message)
            breakBackupRule(scope, "a start of an outlined reading that differs from the reading in order");
        return;
    }
    const Result<void> checked = AnyBackupFiles::checkInOrder(scope, source, outline);
    if (bool(checked) != bool(inOrder) || (!checked && checked.error().message != inOrder.error().message))
        breakBackupRule(scope, "an outlined reading whose verdict differs from the reading in order");
    if (!inOrder)
        return;
    BackupStreamedLists lists(source, outline);
    const Result<std::unique_ptr<AnyBackupFile>> outlined =
        AnyBackupFiles::decodeOutlined(scope, source, outline, lists);
    if (!outlined || AnyBackupFiles::recordCount(*outlined.value(), &lists) != AnyBackupFiles::recordCount(inOrder.value()))
        breakBackupRule(scope, "an outlined reading that holds other records than the reading in order");
    if (!lists.finish())
        breakBackupRule(scope, "a list left in a readable file that does not read");
}

// Outside bytes as a backup file a user picked, read as the file of each
// scope in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const BackupScope scope : BackupScopes::allCases()) {
        checkBackupEnvelope(scope, bytes);
        checkOutlinedReading(scope, bytes);
    }
    return 0;
}
