#include "BackupFixture.h"

#include "Models/QBProductionField.h"
#include "Models/QBWorkOrder.h"
#include "Services/Backup/Format/AnyBackupFile.h"
#include "Services/Backup/Format/Json/BackupJson.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kEnvelopeDate = QDateTime(QDate(2025, 3, 1), QTime(14, 5, 9), Qt::UTC);

template <typename File>
AnyBackupFile emptyEnvelope()
{
    File file{};
    file.metadata = BackupMetadata{QStringLiteral("1.0"), kEnvelopeDate, file.modelCounts()};
    return file;
}

AnyBackupFile emptyEnvelopeOf(BackupScope scope)
{
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return emptyEnvelope<InventoryBackupFile>();
    case BackupScope::WorkOrders:
        return emptyEnvelope<WorkOrderBackupFile>();
    case BackupScope::Customers:
        return emptyEnvelope<CustomerBackupFile>();
    case BackupScope::Bom:
        return emptyEnvelope<BOMBackupFile>();
    case BackupScope::Production: {
        ProductionBackupFile production = std::get<ProductionBackupFile>(emptyEnvelope<ProductionBackupFile>());
        production.productionOrders.emplace();
        production.productionOrderItems.emplace();
        production.metadata.modelCounts = production.modelCounts();
        return production;
    }
    }
    return emptyEnvelope<BackupFile>();
}

QByteArray encodedEnvelope(const AnyBackupFile& file)
{
    const Result<QByteArray> text = AnyBackupFiles::encode(file);
    EXPECT_TRUE(text.ok());
    return text.ok() ? text.value() : QByteArray();
}

std::string envelopeFailure(BackupScope scope, const QByteArray& text)
{
    const Result<AnyBackupFile> file = AnyBackupFiles::decode(scope, text);
    if (file.ok())
        return "(read)";
    EXPECT_TRUE(BackupError::isInvalidFile(file.error()));
    return file.error().message.toStdString();
}

// A record form in a file of its own, one member replaced (or removed when
// `value` is empty), read back.
template <BackupForm Form>
Result<Form> readFormWithMember(const Form& form, const QByteArray& member, const QByteArray& value)
{
    QByteArray text = BackupJson::encode(form).value();
    const qsizetype start = text.indexOf(QByteArray("\n  \"" + member + "\": "));
    EXPECT_GE(start, 0) << member.toStdString();
    const qsizetype end = text.indexOf('\n', start + 1);
    const bool last = text.at(end - 1) != ',';
    const QByteArray replacement = value.isEmpty() ? QByteArray() : "\n  \"" + member + "\": " + value + (last ? "" : ",");
    text.replace(start, end - start, replacement);
    return BackupJson::decode<Form>(text);
}

ProgressTagDTO sampleEnvelopeTag()
{
    ProgressTagDTO tag;
    tag.id = QStringLiteral("A3F1C2D4-0000-4000-8000-000000000001");
    tag.tagId = QUuid(QStringLiteral("{0b7c9e2a-5d41-4f6e-9a1b-3c8d2e4f6a70}"));
    tag.name = QStringLiteral("Waiting on parts");
    tag.colorHex = QStringLiteral("#FF9500");
    tag.createdAt = kEnvelopeDate;
    tag.syncStatusRaw = QStringLiteral("created");
    tag.lastModifiedLocally = kEnvelopeDate;
    return tag;
}

}

TEST(BackupEnvelopes, AFullSystemFileNeedsEveryArrayEvenAnEmptyOne)
{
    const QByteArray text = encodedEnvelope(emptyEnvelopeOf(BackupScope::FullSystem));
    const Result<AnyBackupFile> read = AnyBackupFiles::decode(BackupScope::FullSystem, text);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    const BackupFile& file = std::get<BackupFile>(read.value());
    EXPECT_EQ(file.metadata.modelCounts.size(), 27);
    for (const qint64 count : file.metadata.modelCounts)
        EXPECT_EQ(count, 0);
    EXPECT_EQ(BackupFile::layout().members().size(), 28u);
    // Sorted by name: the metadata stands among the arrays.
    const QStringList members = BackupFixture::topLevelMembers(text);
    EXPECT_EQ(members.first(), u"appSettings");
    EXPECT_EQ(members.indexOf(u"metadata"_qs), members.indexOf(u"labelTemplates"_qs) + 1);

    QByteArray withoutImages = text;
    withoutImages.replace("\"labelImages\": [],", "");
    EXPECT_EQ(envelopeFailure(BackupScope::FullSystem, withoutImages), "Invalid backup file: labelImages: missing");
    QByteArray nullImages = text;
    nullImages.replace("\"labelImages\": []", "\"labelImages\": null");
    EXPECT_EQ(envelopeFailure(BackupScope::FullSystem, nullImages), "Invalid backup file: labelImages: null where a value is required");
}

TEST(BackupEnvelopes, AProductionFileWithoutOrdersKeepsThemAbsentNotEmpty)
{
    QByteArray text = encodedEnvelope(emptyEnvelopeOf(BackupScope::Production));
    text.replace("\"productionOrderItems\": [],", "");
    text.replace("\"productionOrders\": [],", "");
    const Result<AnyBackupFile> read = AnyBackupFiles::decode(BackupScope::Production, text);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    const ProductionBackupFile& file = std::get<ProductionBackupFile>(read.value());
    EXPECT_FALSE(file.productionOrders.has_value());
    EXPECT_FALSE(file.productionOrderItems.has_value());
    EXPECT_FALSE(file.modelCounts().contains(u"productionOrders"_qs));

    const QStringList written = BackupFixture::topLevelMembers(encodedEnvelope(file));
    EXPECT_EQ(written.size(), 7);
    EXPECT_FALSE(written.contains(u"productionOrders"_qs));
    EXPECT_FALSE(written.contains(u"productionOrderItems"_qs));

    // The writer's own files carry both, counted, and a BOM file counts three
    // of its five arrays.
    const QByteArray full = encodedEnvelope(emptyEnvelopeOf(BackupScope::Production));
    EXPECT_TRUE(full.contains("\"productionOrders\": []"));
    EXPECT_EQ(AnyBackupFiles::modelCounts(emptyEnvelopeOf(BackupScope::Production)).size(), 6);
    EXPECT_EQ(AnyBackupFiles::modelCounts(emptyEnvelopeOf(BackupScope::Bom)).keys(),
              QStringList({u"bomItems"_qs, u"boms"_qs, u"inventoryItems"_qs}));
}

// A full-system file holds every other scope's members and a work-order file
// a customer file's; read as any other scope, a file lacks a member, and the
// failure names the first one the reading scope declares that it lacks.
TEST(BackupEnvelopes, AFileReadsAsAnotherScopeOnlyWhenItHoldsEveryMember)
{
    const QList<BackupScope> scopes = BackupScopes::allCases();
    for (const BackupScope written : scopes) {
        const AnyBackupFile source = emptyEnvelopeOf(written);
        const QByteArray text = encodedEnvelope(source);
        const QStringList present = BackupFixture::topLevelMembers(text);
        for (const BackupScope reading : scopes) {
            SCOPED_TRACE(BackupScopes::raw(written).toStdString() + " read as " + BackupScopes::raw(reading).toStdString());
            const bool readable = written == reading || written == BackupScope::FullSystem
                || (written == BackupScope::WorkOrders && reading == BackupScope::Customers);
            const Result<AnyBackupFile> read = AnyBackupFiles::decode(reading, text);
            EXPECT_EQ(read.ok(), readable);
            if (read.ok()) {
                EXPECT_EQ(AnyBackupFiles::scopeOf(read.value()), reading);
                continue;
            }
            const QStringList required = BackupFixture::topLevelMembers(encodedEnvelope(emptyEnvelopeOf(reading)));
            QString firstMissing;
            std::visit(
                [&](const auto& envelope) {
                    for (const auto& member : std::decay_t<decltype(envelope)>::layout().members()) {
                        const QString name = QString::fromLatin1(member.name.data(), qsizetype(member.name.size()));
                        if (member.required && !present.contains(name) && firstMissing.isEmpty())
                            firstMissing = name;
                    }
                },
                emptyEnvelopeOf(reading));
            ASSERT_TRUE(required.contains(firstMissing));
            EXPECT_EQ(read.error().message, u"Invalid backup file: "_qs + firstMissing + u": missing"_qs);
        }
    }
}

TEST(BackupEnvelopes, RecordMembersAreReadByTheirFormOnly)
{
    const ProgressTagDTO tag = sampleEnvelopeTag();
    EXPECT_FALSE(readFormWithMember(tag, "tagId", R"("not-a-uuid")").ok());
    const Result<ProgressTagDTO> lower = readFormWithMember(tag, "tagId", R"("0b7c9e2a-5d41-4f6e-9a1b-3c8d2e4f6a70")");
    ASSERT_TRUE(lower.ok()) << lower.error().message.toStdString();
    EXPECT_EQ(lower.value().tagId, tag.tagId);
    EXPECT_TRUE(BackupJson::encode(lower.value()).value().contains("\"tagId\": \"0B7C9E2A-5D41-4F6E-9A1B-3C8D2E4F6A70\""));

    ProductionFieldDTO field;
    field.id = tag.id;
    field.name = QStringLiteral("Wood");
    field.fieldTypeRaw = QStringLiteral("x");
    field.createdAt = kEnvelopeDate;
    field.syncStatusRaw = QStringLiteral("synced");
    field.lastModifiedLocally = kEnvelopeDate;
    const Result<ProductionFieldDTO> readField = readFormWithMember(field, "sortOrder", "3");
    ASSERT_TRUE(readField.ok());
    EXPECT_EQ(readField.value().fieldTypeRaw, u"x");
    EXPECT_EQ(readField.value().toModel()->fieldTypeRaw(), u"text");

    LabelTemplateDTO size;
    size.id = tag.id;
    size.name = QStringLiteral("Address");
    size.widthInches = *Decimal::fromString(u"2.125");
    size.heightInches = *Decimal::fromString(u"1.125");
    size.syncStatusRaw = QStringLiteral("created");
    size.lastModifiedLocally = size.createdAt = size.updatedAt = kEnvelopeDate;
    const QByteArray sizeText = BackupJson::encode(size).value();
    EXPECT_TRUE(sizeText.contains("\"widthInches\": 2.125\n"));
    EXPECT_TRUE(sizeText.contains("\"heightInches\": 1.125,"));
    const Result<LabelTemplateDTO> readSize = BackupJson::decode<LabelTemplateDTO>(sizeText);
    ASSERT_TRUE(readSize.ok());
    EXPECT_EQ(readSize.value().widthInches.toString(), u"2.125");
    EXPECT_EQ(readSize.value().heightInches.toString(), u"1.125");

    LabelImageDTO image;
    image.id = tag.id;
    image.name = QStringLiteral("Logo");
    image.imageData = QByteArray("\x89PNG\r\n\x1a\n", 8);
    image.syncStatusRaw = QStringLiteral("created");
    image.lastModifiedLocally = image.createdAt = image.updatedAt = kEnvelopeDate;
    EXPECT_EQ(readFormWithMember(image, "imageData", "").error().message, u"Invalid backup file: imageData: missing");
    EXPECT_FALSE(readFormWithMember(image, "imageData", R"("iVBORw0KGgo")").ok());

    WorkOrderDTO workOrder;
    workOrder.id = tag.id;
    workOrder.title = QStringLiteral("Rewire lamp");
    workOrder.statusRaw = QStringLiteral("pending");
    workOrder.quantity = 2;
    workOrder.dueDate = kEnvelopeDate;
    workOrder.syncStatusRaw = QStringLiteral("created");
    workOrder.lastModifiedLocally = workOrder.createdAt = workOrder.updatedAt = kEnvelopeDate;
    EXPECT_EQ(readFormWithMember(workOrder, "quantity", "2.5").error().message,
              u"Invalid backup file: quantity: not a whole number");
    const Result<WorkOrderDTO> noDueDate = readFormWithMember(workOrder, "dueDate", "null");
    ASSERT_TRUE(noDueDate.ok());
    EXPECT_EQ(noDueDate.value().toModel(nullptr, nullptr)->dueDate(), std::nullopt);
}

// A full-system file read as another scope is that scope's file of the same
// store: each writes, reads and writes again to the same text, counted.
TEST(BackupEnvelopes, EveryScopeFileOfAFullStoreReadsBackAsWritten)
{
    BackupFixture fixture;
    const QByteArray fullText = encodedEnvelope(fixture.fullSystemFile());
    for (const BackupScope scope : BackupScopes::allCases()) {
        SCOPED_TRACE(BackupScopes::raw(scope).toStdString());
        Result<AnyBackupFile> file = AnyBackupFiles::decode(scope, fullText);
        ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
        const QMap<QString, qint64> counts = AnyBackupFiles::modelCounts(file.value());
        std::visit([&](auto& envelope) { envelope.metadata.modelCounts = counts; }, file.value());
        const QByteArray text = encodedEnvelope(file.value());
        const Result<AnyBackupFile> read = AnyBackupFiles::decode(scope, text);
        ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
        EXPECT_EQ(encodedEnvelope(read.value()).toStdString(), text.toStdString());
        for (const qint64 count : counts)
            EXPECT_GE(count, 2);
    }
}
