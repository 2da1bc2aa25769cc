#include "Platform/Store/StoreErrors.h"

#include <sqlite3.h>

namespace StoreErrors {

bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT;
}

Error openFailure(const QString& path, const Error& cause)
{
    QString meaning;
    switch (cause.code & 0xff) {
    case SQLITE_NOTADB:
        meaning = QStringLiteral("The file %1 is not a Quenbridge store.");
        break;
    case SQLITE_CORRUPT:
        meaning = QStringLiteral("The store %1 is damaged. Restore a backup via Settings > Backup & Restore.");
        break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        meaning = QStringLiteral("No permission to open and write the store %1 or its folder.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        meaning = QStringLiteral("The store %1 is in use by another program.");
        break;
    default:
        meaning = QStringLiteral("The store %1 could not be opened.");
        break;
    }
    return Error{meaning.arg(path) + u' ' + cause.message, cause.code};
}

}
