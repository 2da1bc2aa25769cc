#include "BackupFixture.h"
#include "BackupTextEdits.h"
#include "FuzzCorpus.h"

#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJson.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The sizes of part a long file's arrays are read in: one element each,
// a few elements each, all in one.
constexpr qsizetype kPartSizesToTry[] = {1, 700, qsizetype(1) << 20};

Result<BackupFile> readBackupInParts(const QByteArray& text, qsizetype partBytes)
{
    return BackupJson::decode<BackupFile>(QByteArrayView(text), text.capacity() - text.size(), partBytes);
}

// The same without the reading in order that follows a failure.
std::optional<BackupFile> readBackupOnlyInParts(const QByteArray& text, qsizetype partBytes)
{
    BackupFile file{};
    BackupFault fault;
    const bool read = BackupJsonDocument::read(
        text, text.capacity() - text.size(), fault,
        [](BackupValueReader& root, void* context) { return readBackupValue(root, *static_cast<BackupFile*>(context)); },
        &file, partBytes);
    return read ? std::optional(file) : std::nullopt;
}

std::string backupReadFailure(const Result<BackupFile>& read)
{
    if (read.ok())
        return "(read)";
    EXPECT_TRUE(BackupError::isInvalidFile(read.error()));
    return read.error().message.toStdString();
}

}

TEST(BackupJsonParts, AFileReadInPartsGivesTheFormsReadInOrder)
{
    BackupFixture fixture;
    const BackupFile written = fixture.fullSystemFile();
    const QByteArray text = BackupJson::encode(written).value();
    ASSERT_GE(written.inventoryTransactions.size(), 2);

    const Result<BackupFile> inOrder = BackupJson::decode<BackupFile>(text);
    ASSERT_TRUE(inOrder.ok()) << inOrder.error().message.toStdString();
    for (const qsizetype partBytes : kPartSizesToTry) {
        const std::optional<BackupFile> inParts = readBackupOnlyInParts(text, partBytes);
        ASSERT_TRUE(inParts) << partBytes;
        EXPECT_TRUE(*inParts == inOrder.value()) << partBytes;
    }

    // A member named twice is read as in order: the later one holds.
    QByteArray twice = text;
    twice.replace(qsizetype(0), 1, "{\n  \"inventoryTransactions\": [],");
    for (const qsizetype partBytes : kPartSizesToTry) {
        const Result<BackupFile> inParts = readBackupInParts(twice, partBytes);
        ASSERT_TRUE(inParts.ok()) << partBytes << ": " << inParts.error().message.toStdString();
        EXPECT_TRUE(inParts.value() == inOrder.value()) << partBytes;
    }
}

TEST(BackupJsonParts, AFaultInAnyPartIsNamedAsReadInOrder)
{
    BackupFixture fixture;
    const QByteArray text = BackupJson::encode(fixture.fullSystemFile()).value();

    // How the fault's message ends: a record with a name or SKU is named
    // by them before.
    struct FaultCase {
        QByteArray text;
        std::string endsWith;
    };
    QByteArray nullElement = text;
    const qsizetype elementStart = nullElement.indexOf("\n    {", nullElement.indexOf("\"inventoryTransactions\": ["));
    nullElement.replace(elementStart, nullElement.indexOf("\n    }", elementStart) + 6 - elementStart, "\n    null");
    const FaultCase cases[] = {
        {withBackupMemberValue(text, "inventoryTransactions", 1, "quantity", "\"many\""),
         "Invalid backup file: inventoryTransactions[1].quantity: not a number"},
        {withBackupMemberValue(text, "inventoryItems", 1, "unitCost", "1e999999999999"),
         " at inventoryItems[1].unitCost: a number out of range"},
        {nullElement, "Invalid backup file: inventoryTransactions[0]: null where a value is required"},
        // A fault in order before the parts' own: the file's first is named.
        {withBackupMemberValue(withBackupMemberValue(text, "inventoryTransactions", 1, "quantity", "\"many\""),
                               "customers", 0, "firstName", "7"),
         " at customers[0].firstName: not text"},
        {text + "]", "Invalid backup file: text follows the end of the JSON document"},
    };
    for (const FaultCase& fault : cases) {
        const std::string inOrder = backupReadFailure(BackupJson::decode<BackupFile>(fault.text));
        EXPECT_TRUE(inOrder.starts_with("Invalid backup file: ") && inOrder.ends_with(fault.endsWith)) << inOrder;
        for (const qsizetype partBytes : kPartSizesToTry)
            EXPECT_EQ(backupReadFailure(readBackupInParts(fault.text, partBytes)), inOrder) << partBytes;
    }
}

namespace {

// The file read as `File` in parts of one element and in order: the same
// forms, or the same fault.
template <BackupForm File>
void expectBackupReadInPartsAsInOrder(const QByteArray& bytes, const QString& name)
{
    const Result<File> inOrder = BackupJson::decode<File>(bytes);
    const Result<File> inParts = BackupJson::decode<File>(QByteArrayView(bytes), bytes.capacity() - bytes.size(), 1);
    ASSERT_EQ(inOrder.ok(), inParts.ok()) << name.toStdString();
    if (inOrder.ok())
        EXPECT_TRUE(inOrder.value() == inParts.value()) << name.toStdString();
    else
        EXPECT_EQ(inOrder.error().message, inParts.error().message) << name.toStdString();
}

}

TEST(BackupJsonParts, EveryFileOfTheFuzzCorpusReadsInPartsAsInOrder)
{
    const QList<std::pair<QString, QByteArray>> corpus = fuzzCorpus(QStringLiteral("Backup"));
    ASSERT_FALSE(corpus.isEmpty());
    for (const auto& [name, bytes] : corpus) {
        expectBackupReadInPartsAsInOrder<BackupFile>(bytes, name);
        expectBackupReadInPartsAsInOrder<InventoryBackupFile>(bytes, name);
        expectBackupReadInPartsAsInOrder<WorkOrderBackupFile>(bytes, name);
        expectBackupReadInPartsAsInOrder<CustomerBackupFile>(bytes, name);
        expectBackupReadInPartsAsInOrder<BOMBackupFile>(bytes, name);
        expectBackupReadInPartsAsInOrder<ProductionBackupFile>(bytes, name);
    }
}
