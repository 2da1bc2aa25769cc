#include "Services/Sync/SyncEntities.h"

#include "Models/AppSchema.h"
#include "Platform/Store/EntityDescriptor.h"
#include "Platform/Store/Schema.h"

#include "StoreFiles.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QSet>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

FieldKind storedKind(ChangeMapKey::Rule rule)
{
    using Rule = ChangeMapKey::Rule;
    switch (rule) {
    case Rule::Text:
        return FieldKind::Text;
    case Rule::Integer:
        return FieldKind::Integer;
    case Rule::Decimal:
        return FieldKind::Decimal;
    case Rule::Flag:
        return FieldKind::Flag;
    case Rule::Date:
        return FieldKind::Time;
    case Rule::Bytes:
    case Rule::LabelElements:
    case Rule::TagIds:
        return FieldKind::Bytes;
    case Rule::Link:
        return FieldKind::Link;
    }
    return FieldKind::Real;
}

// What SQLite plans for the statement with 'synced' bound to its parameter.
QString planWithSyncedBound(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    QString plan;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &statement, nullptr)
            == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, "synced", -1, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW)
            plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return plan;
}

}

TEST(SyncEntities, EveryChangeMapKeyNamesAFieldOfItsKindOnceAndIsPresentAsTheFieldAllows)
{
    QSet<QString> types;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const EntityDescriptor& entity = type.entity();
        types.insert(entity.name());
        EXPECT_TRUE(entity.isSyncable()) << entity.name().toStdString();
        QSet<QString> keys;
        for (const ChangeMapKey& key : type.changeMap()) {
            const QString where = entity.name() + u'.' + QString(key.key);
            ASSERT_TRUE(key.field >= 0 && key.field < entity.fieldCount()) << where.toStdString();
            const FieldDescriptor& field = entity.field(key.field);
            EXPECT_EQ(field.kind, storedKind(key.rule)) << where.toStdString() << " reads " << field.name.toStdString();
            const bool mayBeEmpty = field.optional || field.isLink();
            EXPECT_EQ(key.presence != ChangeMapKey::Presence::Always, mayBeEmpty) << where.toStdString();
            EXPECT_EQ(QString(key.key).endsWith(u"_id"_s), field.isLink()) << where.toStdString();
            EXPECT_FALSE(keys.contains(QString(key.key))) << where.toStdString();
            keys.insert(QString(key.key));
        }
    }
    EXPECT_EQ(types.size(), 21);
    EXPECT_FALSE(types.contains(u"QBComponentField"_s));
}

TEST(SyncEntities, TheStoreFindsUnsyncedRecordsThroughAnIndexOfThemAlone)
{
    TempStore store;
    const QString indexSql = u"SELECT sql FROM sqlite_master WHERE name = 'QBBOMItem_syncStatusRaw'"_s;
    const QStringList partial{
        u"CREATE INDEX \"QBBOMItem_syncStatusRaw\" ON \"QBBOMItem\"(\"syncStatusRaw\") WHERE \"syncStatusRaw\" IS NOT 'synced'"_s};
    EXPECT_EQ(StoreFiles::readStrings(store.path(), indexSql, 0), partial);
    EXPECT_EQ(planWithSyncedBound(store.path(), u"SELECT * FROM QBBOMItem WHERE \"syncStatusRaw\" IS NOT ?"_s),
              u"SCAN QBBOMItem USING INDEX QBBOMItem_syncStatusRaw"_s)
        << "served with the value bound, as the store asks";

    // A store written before the index existed gains it when opened.
    StoreFiles::runSql(store.path(), "DROP INDEX \"QBBOMItem_syncStatusRaw\"");
    store.reopen();
    EXPECT_EQ(StoreFiles::readStrings(store.path(), indexSql, 0), partial);
}

TEST(SyncEntities, EverySyncedTypeIndexesItsServerIds)
{
    TempStore store;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        const QString name = type.entity().name() + u"_serverId"_s;
        EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM sqlite_master WHERE name = '%1'"_s.arg(name), 0),
                  QStringList{name});
    }
    // A store written before the index existed gains it when opened.
    StoreFiles::runSql(store.path(), "DROP INDEX \"QBCustomer_serverId\"");
    store.reopen();
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM sqlite_master WHERE name = 'QBCustomer_serverId'"_s, 0),
              QStringList{u"QBCustomer_serverId"_s});
}
