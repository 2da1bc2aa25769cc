#include "Services/Account/KeychainService.h"

#include "Platform/Clock.h"
#include "Platform/SealedBox.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

Q_DECLARE_LOGGING_CATEGORY(lcKeychain)

namespace {

// Only a JSON object whose every member is text is a token map.
std::optional<QHash<QString, QString>> decodeTokenMap(const QByteArray& plaintext)
{
    const QJsonDocument document = QJsonDocument::fromJson(plaintext);
    if (!document.isObject())
        return std::nullopt;
    QHash<QString, QString> entries;
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!member.value().isString())
            return std::nullopt;
        entries.insert(member.key(), member.value().toString());
    }
    return entries;
}

QByteArray encodeTokenMap(const QHash<QString, QString>& entries)
{
    QJsonObject object;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        object.insert(entry.key(), entry.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void logTokenFileLoadFailure(const QString& reason)
{
    qCCritical(lcKeychain, "Token store load failed, starting fresh: %s", qUtf8Printable(reason));
}

void logTokenFileSaveFailure(const QString& reason)
{
    qCCritical(lcKeychain, "Token store save failed: %s", qUtf8Printable(reason));
}

}

std::optional<QHash<QString, QString>> KeychainService::loadFile()
{
    QFile file(m_fileURL);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        noteUnopenedFile(file.errorString());
        return std::nullopt;
    }
    auto opened = SealedBox::open(file.readAll(), *m_encryptionKey);
    if (!opened) {
        noteUnopenedFile(opened.error().message);
        return std::nullopt;
    }
    // Sealed under our key, so ours: a map that does not decode is simply replaced.
    return decodeTokenMap(opened.value());
}

// The stored sign-in is lost to this run: the user learns why they are
// signed out.
void KeychainService::noteUnopenedFile(const QString& reason)
{
    logTokenFileLoadFailure(reason);
    m_unopenedFileInTheWay = true;
    m_setAsideNotice = true;
    Q_EMIT setAsideNoticeChanged();
}

void KeychainService::persist()
{
    // Memory only: nothing secret reaches the disk, and the file stays as it was.
    if (!m_encryptionKey)
        return;
    if (m_unopenedFileInTheWay && !setUnopenedFileAside())
        return;
    auto sealed = SealedBox::seal(encodeTokenMap(m_store), *m_encryptionKey);
    if (!sealed) {
        logTokenFileSaveFailure(sealed.error().message);
        return;
    }
    QSaveFile file(m_fileURL);
    // A new file would otherwise take the umask's mode.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(sealed.value()) == sealed.value().size()
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.commit();
    if (!written)
        logTokenFileSaveFailure(file.errorString());
}

// The keys of a file that did not open may yet turn up (a keyring restored
// from a backup): its bytes are kept under a name of their own.
bool KeychainService::setUnopenedFileAside()
{
    const QString aside = m_fileURL + QStringLiteral(".unreadable-")
        + Clock::now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QFile file(m_fileURL);
    if (file.exists()) {
        if (!file.rename(aside)) {
            logTokenFileSaveFailure(QStringLiteral("the token file that did not open could not be set aside: ")
                                    + file.errorString());
            return false;
        }
        qCWarning(lcKeychain, "Token store file that did not open was kept as %s", qUtf8Printable(aside));
    }
    m_unopenedFileInTheWay = false;
    return true;
}
