#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// What one backup file holds, in the order every list of scopes follows. The
// raw value names the scope in settings keys; the subfolder of the chosen
// backup folder keeps the scope's files, each named with the prefix.
enum class BackupScope { FullSystem, Inventory, WorkOrders, Customers, Bom, Production };

namespace BackupScopes {

// Exact, case-sensitive raw values only: "Inventory" gives none.
std::optional<BackupScope> fromRaw(QStringView raw);
QString raw(BackupScope scope);
QList<BackupScope> allCases();
// The scope's title in the interface language.
QString displayName(BackupScope scope);
// "WORKORDER_BACKUP" is singular although the file prefix says "WorkOrders".
QString subfolder(BackupScope scope);
QString filePrefix(BackupScope scope);

}
