#pragma once

#include "Platform/Result.h"
#include "Services/Backup/CatalogRestore.h"
#include "Services/Backup/Format/BackupFile.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class ModelContext;

// Puts a full-system file in the place of everything a backup carries: every
// record of the 27 types is removed, then one record is made from each form
// of the file, parents first, the links rebuilt from the file's backup ids.
// Works in the context it is given, which opens its write transaction for
// the removals; the caller saves once or rolls back, so the store changes
// all at once or not at all. E-mail templates and queued sync operations stay.
//
// The records go into that transaction a part at a time and are let go of:
// what later records link to is kept as store ids by backup id, so a shop of
// any size costs its rows and a few ids a record, never the records
// themselves.
class FullSystemRestore {
public:
    // Records of one list written to the store together.
    static constexpr qsizetype kRecordsPerPart = 2000;

    FullSystemRestore(ModelContext& context, RestoreProgress::Report progress);

    // Removes every record of the 27 types, children before their parents,
    // the cloud push's chunk in flight and the provider creations waiting
    // for their replies; fails with the store's error at the first removal
    // that fails.
    static Result<void> removeEverything(ModelContext& context);

    // The file's lists are read through `lists`, in the order of the restore.
    Result<void> run(const BackupFile& file, const RestoreLists& lists = RestoreLists());

private:
    Result<void> restoreSettings(const BackupFile& file);
    Result<void> restoreLabelPictures(const BackupFile& file);
    Result<void> restoreItems(const BackupFile& file);
    Result<void> restoreService(const BackupFile& file);
    Result<void> restoreProduction(const BackupFile& file);
    Result<void> restoreMovements(const BackupFile& file);
    Result<void> restoreQueueAndOrders(const BackupFile& file);

    // One record of T from each form of `list` with `make(form)`, in file
    // order, written a part at a time; `made(form, id)` hears the store id
    // of each.
    template <typename T, typename Form, typename Make, typename Made>
    Result<void> restoreList(const QList<Form>& list, const Make& make, const Made& made);
    template <typename T, typename Form, typename Make>
    Result<void> restoreList(const QList<Form>& list, const Make& make);
    // The same, each record's store id noted in `map` under its form's id.
    template <typename T, typename Form, typename Make>
    Result<void> restoreMapped(const QList<Form>& list, RestoreIds& map, const Make& make);
    // Logs the message, when the link names a backup id the map lacks: with
    // the form's own id as %1 and the missing one as %2, or the missing one
    // as %1 when the form's own id is not named.
    template <typename Value>
    void reportMissing(const RestoreIndex<Value>& map, const std::optional<QString>& id, const char* message,
                       const std::optional<QString>& ownId = std::nullopt) const;
    // The store id the link names, or 0, logging the message (the missing
    // id as %1) when the id is not in the map: one look-up where a million
    // links are followed.
    qint64 linkedOrReported(const RestoreIds& map, const std::optional<QString>& id, const char* message) const;
    // `found`, the record (or store id) of `id` looked up before; reported
    // when missing.
    template <typename Value>
    Value reportedIfMissing(Value found, const std::optional<QString>& id, const char* message) const;

    ModelContext& m_context;
    RestoreLists m_lists;
    RestoreProgress::Report m_report;
    RestoreProgress m_progress{{}, 0};
    CatalogRestore m_catalog{m_context, m_lists, m_progress};

    RestoreIds m_workOrderTemplates;
    RestoreIds m_productionFields;
    RestoreIds m_labelTemplates;
    RestoreIds m_customers;
    RestoreIds m_workOrders;
    RestoreIds m_boms;
    RestoreIds m_units;
    RestoreIds m_labelDesigns;
    RestoreIds m_productionOrders;
    // Records made since the last part was written.
    qsizetype m_unwritten = 0;
    // The picture key the writing store gave each label image, to the key of
    // the image made from it here.
    QHash<QString, QString> m_pictureKeys;
};
