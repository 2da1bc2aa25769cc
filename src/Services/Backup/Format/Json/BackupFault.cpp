#include "Services/Backup/Format/Json/BackupFault.h"

#include "Services/Backup/Format/Json/BackupRecordLabel.h"

#include <QCoreApplication>

namespace {

// The start and the end of a path past `most` characters, "…" between.
QString shortenedBackupPath(const QString& path, qsizetype most)
{
    if (path.size() <= most)
        return path;
    qsizetype head = most / 2;
    qsizetype tail = most - head - 1;
    if (path.at(head - 1).isHighSurrogate())
        --head;
    if (path.at(path.size() - tail).isLowSurrogate())
        --tail;
    return path.left(head) + u'…' + path.right(tail);
}

}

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

void BackupFault::nameRecord(const QString& label)
{
    if (!m_wholeFile)
        m_record = label;
}

QString BackupFault::message() const
{
    if (m_path.isEmpty())
        return m_what;
    const QString path = shortenedBackupPath(BackupRecordLabel::oneLine(m_path), kMostPathCharacters);
    if (m_record.isEmpty())
        return path + QStringLiteral(": ") + m_what;
    return QCoreApplication::translate("BackupJson", "%1 at %2: %3").arg(m_record, path, m_what);
}
