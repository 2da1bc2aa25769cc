/*
 * Works out counts, kinds and the conflict shown from a list read afresh through `m_read`, so no
 * copy can go stale. The choices for one conflict or for all of them end in `resolve`, which reads
 * the list, replaces one resolution, writes the whole list back and then emits `changed`. The
 * static functions need no model state: they turn a conflict into merged data or into the texts of
 * the sheet.
 */
#include "Views/Shared/ConflictResolutionModel.h"

#include "Platform/Graphemes.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Sync/Apply/ThreeWayMerge.h"
#include "Services/Sync/SyncRecordName.h"
#include "Views/Shared/ConflictFieldText.h"

#include <algorithm>

namespace {

// The e-mail API key of the business profile: the server sends it in the
// clear, and a sheet is no place to show it.
bool isSecretConflictField(const QString& key)
{
    // The key alone decides, whatever kind of record it belongs to.
    return key == u"resend_api_key";
}

}

ConflictResolutionModel::ConflictResolutionModel(Getter read, Setter write, QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_write(std::move(write))
{
}

// Takes any index unchecked, since the readers test the range, and emits even when the same
// conflict is picked again.
void ConflictResolutionModel::selectConflict(int index)
{
    m_selected = index;
    Q_EMIT changed();
}

std::optional<SyncConflictDetail> ConflictResolutionModel::currentConflict() const
{
    const QList<SyncConflictDetail> list = conflicts();
    // The list may have shrunk since the selection was made, so the range is tested at each read.
    if (m_selected < 0 || m_selected >= list.size())
        return std::nullopt;
    return list.at(m_selected);
}

int ConflictResolutionModel::resolvedCount() const
{
    const QList<SyncConflictDetail> list = conflicts();
    return int(std::count_if(list.cbegin(), list.cend(), [](const SyncConflictDetail& conflict) {
        return conflict.resolution.kind() != ConflictResolution::Kind::Pending;
    }));
}

bool ConflictResolutionModel::canApply() const
{
    return resolvedCount() == conflicts().size();
}

QString ConflictResolutionModel::countLine() const
{
    const qsizetype count = conflicts().size();
    return (count == 1 ? tr("%1 conflict detected") : tr("%1 conflicts detected")).arg(count);
}

QString ConflictResolutionModel::resolvedLine() const
{
    // Each `arg` fills the lowest marker left: the resolved count goes first, the total second.
    return tr("%1/%2 resolved").arg(resolvedCount()).arg(conflicts().size());
}

// None for an index outside the list. An empty optional equals no kind, so the three `is...` tests
// are then all false.
std::optional<ConflictResolution::Kind> ConflictResolutionModel::kindAt(int index) const
{
    const QList<SyncConflictDetail> list = conflicts();
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index).resolution.kind();
}

bool ConflictResolutionModel::isKeepLocal(int index) const
{
    return kindAt(index) == ConflictResolution::Kind::KeepLocal;
}

bool ConflictResolutionModel::isKeepServer(int index) const
{
    return kindAt(index) == ConflictResolution::Kind::KeepServer;
}

bool ConflictResolutionModel::isMerge(int index) const
{
    return kindAt(index) == ConflictResolution::Kind::Merge;
}

void ConflictResolutionModel::resolve(int index,
                                      const std::function<ConflictResolution(const SyncConflictDetail&)>& choice)
{
    QList<SyncConflictDetail> list = conflicts();
    if (index < 0 || index >= list.size())
        return;
    list[index].resolution = choice(list.at(index));
    // Written before the signal, because listeners read the list back through the getter and would
    // otherwise show the old choice.
    m_write(list);
    Q_EMIT changed();
}

void ConflictResolutionModel::keepLocal(int index)
{
    resolve(index, [](const SyncConflictDetail&) { return ConflictResolution::keepLocal(); });
}

void ConflictResolutionModel::keepServer(int index)
{
    resolve(index, [](const SyncConflictDetail&) { return ConflictResolution::keepServer(); });
}

void ConflictResolutionModel::merge(int index)
{
    resolve(index, [](const SyncConflictDetail& conflict) { return ConflictResolution::merge(mergedData(conflict)); });
}

void ConflictResolutionModel::resolveAll(const ConflictResolution& choice)
{
    // The count is taken once; each conflict then goes through the binding
    // on its own, as a single choice would.
    const int count = int(conflicts().size());
    // Five conflicts make five writes and five `changed` signals. `resolve` rereads the list each
    // round, so an index that has dropped out meanwhile is skipped.
    for (int index = 0; index < count; ++index)
        resolve(index, [&choice](const SyncConflictDetail&) { return choice; });
}

void ConflictResolutionModel::keepAllLocal()
{
    resolveAll(ConflictResolution::keepLocal());
}

void ConflictResolutionModel::keepAllServer()
{
    resolveAll(ConflictResolution::keepServer());
}

QMap<QString, QString> ConflictResolutionModel::mergedData(const SyncConflictDetail& conflict)
{
    // What the server held when this machine last synced tells the fields
    // it changed since: only those are its to win.
    if (conflict.baseData)
        return ThreeWayMerge::merged(*conflict.baseData, conflict.localData, conflict.serverData);
    // Without a base, local a=1, b=2 and server b=3, c=4, with b in conflict, give a=1, b=3, c=4.
    // A conflicting field the server lacks keeps its local value.
    QMap<QString, QString> merged = conflict.localData;
    for (const QString& key : conflict.conflictingFields()) {
        const auto server = conflict.serverData.constFind(key);
        if (server != conflict.serverData.cend())
            merged.insert(key, *server);
    }
    for (auto server = conflict.serverData.cbegin(); server != conflict.serverData.cend(); ++server) {
        if (!merged.contains(server.key()))
            merged.insert(server.key(), server.value());
    }
    return merged;
}

QString ConflictResolutionModel::entityTitle(const QString& entity)
{
    return SyncRecordName::kindOf(entity);
}

QString ConflictResolutionModel::fieldTitle(const QString& entity, const QString& key)
{
    return ConflictFieldText::title(entity, key);
}

QString ConflictResolutionModel::shownValue(const SyncConflictDetail& conflict, const QMap<QString, QString>& side,
                                            const QString& key)
{
    const std::optional<QString> value = ConflictFieldText::value(conflict, side, key);
    // Missing is tested before masking, so a secret the side lacks shows the dash; masking comes
    // before the cut, so the mask does not tell the length.
    if (!value)
        return kMissingValue.toString();
    if (isSecretConflictField(key))
        return kMaskedValue.toString();
    // 60 characters are shown whole; 61 become 57 and three dots, 60 again.
    if (Graphemes::count(*value) > kLongestShownValue)
        return Graphemes::leading(*value, kCutLength) + QStringLiteral("...");
    return *value;
}

QString ConflictResolutionModel::modifiedLine(const SyncConflictDetail& conflict)
{
    return tr("Modified: %1").arg(LocaleFormatter::shared().abbreviatedMonthDayTime(conflict.localModified));
}
