#include "Services/Sync/Pull/ServerChangeSpool.h"

#include "Platform/PrivateTempFolder.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QTemporaryFile>

struct ServerChangeSpool::TypeFile {
    QTemporaryFile file;
    QDataStream stream;
    qsizetype count = 0;
};

namespace {

QString spoolWriteError(const QFileDevice& file)
{
    return QCoreApplication::translate("ServerChangeSpool", "The server's changes could not be set aside: %1")
        .arg(file.errorString());
}

}

ServerChangeSpool::ServerChangeSpool() = default;
ServerChangeSpool::~ServerChangeSpool() = default;

Result<ServerChangeSpool::TypeFile*> ServerChangeSpool::fileFor(const QString& entity)
{
    if (const auto known = m_files.constFind(entity); known != m_files.cend())
        return known->get();
    const std::optional<QString> folder = PrivateTempFolder::path();
    if (!folder) {
        return Error{QCoreApplication::translate("ServerChangeSpool",
                                                 "The server's changes could not be set aside: no private "
                                                 "temporary folder could be made.")};
    }
    auto typeFile = std::make_shared<TypeFile>();
    typeFile->file.setFileTemplate(*folder + QStringLiteral("/pull-XXXXXX"));
    if (!typeFile->file.open())
        return Error{spoolWriteError(typeFile->file)};
    typeFile->stream.setDevice(&typeFile->file);
    TypeFile* raw = typeFile.get();
    m_files.insert(entity, std::move(typeFile));
    return raw;
}

Result<void> ServerChangeSpool::add(const CloudServerChange& change)
{
    Result<TypeFile*> typeFile = fileFor(change.entity);
    if (!typeFile)
        return typeFile.error();
    QDataStream& stream = typeFile.value()->stream;
    stream << change.action << change.serverId << change.data << change.modifiedAt << change.version.has_value()
           << change.version.value_or(0);
    if (stream.status() != QDataStream::Ok)
        return Error{spoolWriteError(typeFile.value()->file)};
    ++typeFile.value()->count;
    ++m_total;
    return {};
}

void ServerChangeSpool::clear()
{
    m_files.clear();
    m_total = 0;
}

qsizetype ServerChangeSpool::count(const QString& entity) const
{
    const auto known = m_files.constFind(entity);
    return known == m_files.cend() ? 0 : (*known)->count;
}

Result<void> ServerChangeSpool::forEachPage(const QString& entity, qsizetype pageSize, const PageUser& use) const
{
    const auto known = m_files.constFind(entity);
    if (known == m_files.cend())
        return {};
    TypeFile& typeFile = **known;
    if (!typeFile.file.flush() || !typeFile.file.seek(0))
        return Error{spoolWriteError(typeFile.file)};
    QDataStream stream(&typeFile.file);
    QList<CloudServerChange> page;
    for (qsizetype read = 0; read < typeFile.count;) {
        page.clear();
        page.reserve(std::min(pageSize, typeFile.count - read));
        for (; read < typeFile.count && page.size() < pageSize; ++read) {
            CloudServerChange change;
            change.entity = entity;
            bool versioned = false;
            qint64 version = 0;
            stream >> change.action >> change.serverId >> change.data >> change.modifiedAt >> versioned >> version;
            if (versioned)
                change.version = version;
            page.append(std::move(change));
        }
        if (stream.status() != QDataStream::Ok)
            return Error{spoolWriteError(typeFile.file)};
        if (Result<void> used = use(page); !used)
            return used;
    }
    return {};
}
