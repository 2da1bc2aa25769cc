#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QBLabelDesign;
class QBLabelTemplate;
class QBProgressTag;
class SyncableModel;

// The label sizes, progress tags and standard production labels every store
// is seeded with. Each carries a fixed identity, the same on every machine,
// so that machines seeded apart know their copies for the same built-in.
namespace BuiltInRecords {

enum class Family { LabelSize, ProgressTag, ProductionLabel };

// A name-based UUID (version 5) of the family and the built-in's key (its
// English name, or a production label's category tag), in UuidText form.
QString identity(Family family, QStringView key);

// The identity of the built-in the record still is, nobody having changed
// it since it was seeded: its own, or for a record seeded before identities
// were given, that of the built-in whose content it holds exactly. None for
// a record changed since, for one of the user's, and for other types.
std::optional<QString> untouchedIdentity(const QBLabelTemplate& size);
std::optional<QString> untouchedIdentity(const QBProgressTag& tag);
std::optional<QString> untouchedIdentity(const QBLabelDesign& design);
std::optional<QString> untouchedIdentity(const SyncableModel& record);

// The identity the record holds as a built-in, changed since or not: its
// own, else the one its content says.
std::optional<QString> ownIdentity(const SyncableModel& record);
// The identity of the built-in of the record's family that bears its name,
// whatever else of it was changed: how a built-in another machine edited
// before it first synced is known. None for other names and types.
std::optional<QString> namedIdentity(const SyncableModel& record);

}
