#include "Services/Backup/Format/Json/BackupFault.h"

void BackupFault::enterMember(std::string_view name)
{
    if (m_wholeFile)
        return;
    const QString member = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (m_path.isEmpty() || m_path.startsWith(u'['))
        m_path.prepend(member);
    else
        m_path = member + u'.' + m_path;
}

void BackupFault::enterElement(qsizetype index)
{
    if (m_wholeFile)
        return;
    const QString element = u'[' + QString::number(index) + u']';
    if (m_path.isEmpty() || m_path.startsWith(u'['))
        m_path.prepend(element);
    else
        m_path = element + u'.' + m_path;
}

QString BackupFault::message() const
{
    return m_path.isEmpty() ? m_what : m_path + QStringLiteral(": ") + m_what;
}
