#include "Platform/PrivateTempFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateTempFolder {

std::optional<QString> path()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/quenbridge-") + QString::number(geteuid());
    const QByteArray native = QFile::encodeName(folder);
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return std::nullopt;
    // lstat, not stat: a link planted under our name must not lead our files elsewhere.
    struct stat info {};
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return std::nullopt;
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && chmod(native.constData(), S_IRWXU) != 0)
        return std::nullopt;
    return folder;
}

}
