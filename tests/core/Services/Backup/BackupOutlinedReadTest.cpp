#include "BackupFixture.h"
#include "BackupTextEdits.h"
#include "FuzzCorpus.h"

#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupJson.h"
#include "Services/Backup/Format/Json/BackupOutline.h"
#include "Services/Backup/Format/Json/BackupStreamedLists.h"
#include "Services/Backup/Format/Json/BackupTextSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The sizes of part the lists are left in: one element each, a few
// elements each, all in one.
constexpr qsizetype kOutlinedPartSizes[] = {1, 700, qsizetype(1) << 20};

// A text outlined as the import outlines a long file.
struct OutlinedText {
    OutlinedText(const QByteArray& bytes, qsizetype partBytes)
        : text(bytes)
        , source(BackupTextSource::ofText(text))
    {
        outlined = BackupJsonDocument::outline(source, partBytes, outline, startFault);
    }

    // The reading in order of the outlined text: success, or its message.
    std::string checkedInOrder(BackupScope scope) const
    {
        if (!outlined)
            return BackupError::invalidFile(startFault.message()).message.toStdString();
        const Result<void> checked = AnyBackupFiles::checkInOrder(scope, source, outline);
        return checked ? "(read)" : checked.error().message.toStdString();
    }

    QByteArray text;
    BackupTextSource source;
    BackupOutline outline;
    BackupFault startFault;
    bool outlined = false;
};

template <typename Form>
QList<Form> listedForms(BackupStreamedLists& lists, const QList<Form>& list)
{
    QList<Form> forms;
    const bool read = BackupStreamedLists::forEachBatch(&lists, list, [&](const QList<Form>& batch, qsizetype first) {
        EXPECT_EQ(first, forms.size());
        forms.append(batch);
        return true;
    });
    EXPECT_TRUE(read);
    return forms;
}

std::string inOrderFailure(BackupScope scope, const QByteArray& text)
{
    const Result<AnyBackupFile> read = AnyBackupFiles::decodeInOrder(scope, text, text.capacity() - text.size());
    return read ? "(read)" : read.error().message.toStdString();
}

}

TEST(BackupOutlinedRead, ListsLeftInTheFileGiveTheFormsReadInOrder)
{
    BackupFixture fixture;
    const BackupFile written = fixture.fullSystemFile();
    ASSERT_GE(written.inventoryTransactions.size(), 2);
    QByteArray text = BackupJson::encode(written).value();
    // A member named twice is read from its last value, as in order.
    text.replace(qsizetype(0), 1, "{\n  \"inventoryTransactions\": [], \"x\": [1, {\"y\": \"}]\\\"\"}],");
    const Result<BackupFile> inOrder = BackupJson::decode<BackupFile>(text);
    ASSERT_TRUE(inOrder) << inOrder.error().message.toStdString();
    for (const qsizetype partBytes : kOutlinedPartSizes) {
        SCOPED_TRACE(partBytes);
        OutlinedText outlined(text, partBytes);
        ASSERT_TRUE(outlined.outlined);
        BackupStreamedLists lists(outlined.source, outlined.outline);
        const Result<std::unique_ptr<AnyBackupFile>> read =
            AnyBackupFiles::decodeOutlined(BackupScope::FullSystem, outlined.source, outlined.outline, lists);
        ASSERT_TRUE(read) << read.error().message.toStdString();
        const BackupFile& file = std::get<BackupFile>(*read.value());
        EXPECT_EQ(file.metadata, inOrder.value().metadata);
        EXPECT_EQ(AnyBackupFiles::recordCount(*read.value(), &lists), AnyBackupFiles::recordCount(inOrder.value()));
        lists.readAhead({&file.inventoryTransactions, &file.inventoryItems});
        EXPECT_EQ(listedForms(lists, file.inventoryTransactions), inOrder.value().inventoryTransactions);
        EXPECT_EQ(listedForms(lists, file.inventoryItems), inOrder.value().inventoryItems);
        EXPECT_EQ(listedForms(lists, file.customers), inOrder.value().customers);
        EXPECT_EQ(listedForms(lists, file.labelDesigns), inOrder.value().labelDesigns);
        EXPECT_TRUE(lists.finish());
    }
}

TEST(BackupOutlinedRead, AFaultIsNamedAsAReadingInOrderNamesIt)
{
    BackupFixture fixture;
    const QByteArray text = BackupJson::encode(fixture.fullSystemFile()).value();
    const qsizetype items = text.indexOf("\"inventoryItems\": [");
    QByteArray unclosed = text;
    unclosed.chop(unclosed.size() - unclosed.lastIndexOf('}'));
    QByteArray notUtf8 = text;
    notUtf8.insert(text.indexOf("\"name\": \"") + 9, "\xC3\x28");
    QByteArray missingComma = text;
    missingComma.replace(text.indexOf("},\n    {", items), 2, "} ");
    QByteArray nullVersion = text;
    const qsizetype version = text.indexOf("\"appVersion\": \"") + 14;
    nullVersion.replace(version, text.indexOf('"', version + 1) + 1 - version, "null");
    // A bare word where the second customer starts: broken JSON, whole to its end.
    QByteArray bareWord = text;
    const qsizetype customers = text.indexOf("\"customers\": [");
    ASSERT_GT(text.indexOf("},\n    {", customers), customers);
    bareWord.insert(text.indexOf("},\n    {", customers) + 7, "oops ");
    QByteArray missingMember = text;
    missingMember.replace(text.indexOf("\"boms\": ["), 6, "\"bomz\"");
    const QByteArray cases[] = {
        text,
        withBackupMemberValue(text, "inventoryTransactions", 1, "quantity", "\"many\""),
        withBackupMemberValue(text, "inventoryItems", 1, "unitCost", "1e999999999999"),
        withBackupMemberValue(withBackupMemberValue(text, "inventoryTransactions", 1, "quantity", "\"many\""),
                                "customers", 0, "firstName", "7"),
        nullVersion,
        text + "]",
        text + " {}",
        unclosed,
        notUtf8,
        missingComma,
        bareWord,
        missingMember,
        QByteArray("{\"categories\" [], \"x\": 1}"),
        QByteArray("\xEF\xBB\xBF{\"cust\\u006fmers\": [{\"firstName\": 7}]}"),
    };
    for (const QByteArray& faulty : cases) {
        SCOPED_TRACE(faulty.left(60).toStdString());
        for (const BackupScope scope : {BackupScope::FullSystem, BackupScope::Inventory, BackupScope::Customers}) {
            const std::string inOrder = inOrderFailure(scope, faulty);
            for (const qsizetype partBytes : kOutlinedPartSizes)
                EXPECT_EQ(OutlinedText(faulty, partBytes).checkedInOrder(scope), inOrder) << partBytes;
        }
    }
    EXPECT_NE(inOrderFailure(BackupScope::Customers, bareWord).find("customers"), std::string::npos);
    EXPECT_NE(inOrderFailure(BackupScope::Customers, bareWord).find("not valid JSON"), std::string::npos);
    // A fault of the JSON itself between two records is named by the list
    // it lies in: the parser may name the record after it.
    const OutlinedText trailingComma(QByteArray("{\"categories\": [{}, {},]}"), 1);
    EXPECT_EQ(trailingComma.checkedInOrder(BackupScope::Customers),
              "Invalid backup file: categories: not valid JSON");
}

TEST(BackupOutlinedRead, EveryFileOfTheFuzzCorpusReadsOutlinedAsInOrder)
{
    const QList<std::pair<QString, QByteArray>> corpus = fuzzCorpus(QStringLiteral("Backup"));
    ASSERT_FALSE(corpus.isEmpty());
    for (const auto& [name, bytes] : corpus) {
        for (const BackupScope scope : BackupScopes::allCases()) {
            const OutlinedText outlined(bytes, 1);
            EXPECT_EQ(outlined.checkedInOrder(scope), inOrderFailure(scope, bytes))
                << name.toStdString() << " as " << BackupScopes::subfolder(scope).toStdString();
        }
    }
}
