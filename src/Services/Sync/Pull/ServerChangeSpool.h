#pragma once

#include "Platform/Result.h"
#include "Services/Sync/Wire/CloudServerChange.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryFile;

// The server's changes of a pull, set aside on disk by record type as they
// are read, so that they can be applied in the fixed order of the types
// whatever order the server sent them in, a page at a time, with only a
// page of them in memory. The files are this user's alone (the private
// temporary folder, mode 0600) and go with the spool.
class ServerChangeSpool {
public:
    ServerChangeSpool();
    ~ServerChangeSpool();
    ServerChangeSpool(const ServerChangeSpool&) = delete;
    ServerChangeSpool& operator=(const ServerChangeSpool&) = delete;

    // Appended to the changes of its type; fails with the file system's reason.
    Result<void> add(const CloudServerChange& change);
    // Drops every change set aside.
    void clear();
    qsizetype count(const QString& entity) const;
    qsizetype total() const { return m_total; }

    // The changes of the type in the order they were added, `pageSize` at a
    // time, each page handed to `use` and let go of before the next is
    // read. A failure of `use` stops there and is returned.
    using PageUser = std::function<Result<void>(const QList<CloudServerChange>& page)>;
    Result<void> forEachPage(const QString& entity, qsizetype pageSize, const PageUser& use) const;

private:
    struct TypeFile;
    Result<TypeFile*> fileFor(const QString& entity);

    QHash<QString, std::shared_ptr<TypeFile>> m_files;
    qsizetype m_total = 0;
};
