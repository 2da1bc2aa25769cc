#include "Services/Backup/RestoreLists.h"

#include "Platform/WorkTurns.h"
#include "Services/Backup/Format/BackupError.h"

#include <QCoreApplication>

void RestoreLists::readAhead(const std::vector<const void*>& order) const
{
    if (m_streamed)
        m_streamed->readAhead(order);
}

bool RestoreLists::finish() const
{
    return !m_streamed || m_streamed->finish();
}

Error RestoreLists::unreadable()
{
    return BackupError::invalidFile(QCoreApplication::translate("BackupJson", "not valid JSON"));
}

void RestoreLists::offerTurn() const
{
    if (m_turns)
        m_turns->offer();
}
