/*
 * Serves random ids from a batch each thread owns, so drawing from it needs no lock.
 */
#include "Services/Backup/BackupIds.h"

#include "Platform/UuidText.h"

#include <QUuid>

#include <array>

namespace BackupIds {

QString fresh()
{
    thread_local std::array<QUuid, 4096> drawn;
    // Starting at the end makes the first call draw.
    thread_local size_t next = drawn.size();
    if (next == drawn.size()) {
        UuidText::random(drawn.data(), qsizetype(drawn.size()));
        next = 0;
    }
    return UuidText::format(drawn[next++]);
}

}
