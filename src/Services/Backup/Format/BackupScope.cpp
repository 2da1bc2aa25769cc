#include "Services/Backup/Format/BackupScope.h"

#include "Platform/RawEnum.h"

#include <QCoreApplication>

namespace {

constexpr auto kBackupScopeRaws = makeRawEnum<BackupScope>({
    {BackupScope::FullSystem, u"fullSystem"},
    {BackupScope::Inventory, u"inventory"},
    {BackupScope::WorkOrders, u"workOrders"},
    {BackupScope::Customers, u"customers"},
    {BackupScope::Bom, u"bom"},
    {BackupScope::Production, u"production"},
});

constexpr auto kBackupScopeSubfolders = makeRawEnum<BackupScope>({
    {BackupScope::FullSystem, u"FULLSYSTEM_BACKUP"},
    {BackupScope::Inventory, u"INVENTORY_BACKUP"},
    {BackupScope::WorkOrders, u"WORKORDER_BACKUP"},
    {BackupScope::Customers, u"CUSTOMERS_BACKUP"},
    {BackupScope::Bom, u"BOM_BACKUP"},
    {BackupScope::Production, u"PRODUCTION_BACKUP"},
});

constexpr auto kBackupScopePrefixes = makeRawEnum<BackupScope>({
    {BackupScope::FullSystem, u"Quenbridge_FullSystem_"},
    {BackupScope::Inventory, u"Quenbridge_Inventory_"},
    {BackupScope::WorkOrders, u"Quenbridge_WorkOrders_"},
    {BackupScope::Customers, u"Quenbridge_Customers_"},
    {BackupScope::Bom, u"Quenbridge_BOM_"},
    {BackupScope::Production, u"Quenbridge_Production_"},
});

const char* backupScopeTitleSource(BackupScope scope)
{
    switch (scope) {
    case BackupScope::FullSystem:
        return QT_TRANSLATE_NOOP("BackupScope", "Full System");
    case BackupScope::Inventory:
        return QT_TRANSLATE_NOOP("BackupScope", "Inventory");
    case BackupScope::WorkOrders:
        return QT_TRANSLATE_NOOP("BackupScope", "Work Orders");
    case BackupScope::Customers:
        return QT_TRANSLATE_NOOP("BackupScope", "Customers");
    case BackupScope::Bom:
        return QT_TRANSLATE_NOOP("BackupScope", "Bill of Materials");
    case BackupScope::Production:
        return QT_TRANSLATE_NOOP("BackupScope", "Production");
    }
    return "";
}

}

namespace BackupScopes {

std::optional<BackupScope> fromRaw(QStringView raw)
{
    return kBackupScopeRaws.fromRaw(raw);
}

QString raw(BackupScope scope)
{
    return kBackupScopeRaws.raw(scope);
}

QList<BackupScope> allCases()
{
    return kBackupScopeRaws.allCases();
}

QString displayName(BackupScope scope)
{
    return QCoreApplication::translate("BackupScope", backupScopeTitleSource(scope));
}

QString subfolder(BackupScope scope)
{
    return kBackupScopeSubfolders.raw(scope);
}

QString filePrefix(BackupScope scope)
{
    return kBackupScopePrefixes.raw(scope);
}

}
