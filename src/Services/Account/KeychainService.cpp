#include "Services/Account/KeychainService.h"

#include "Platform/KeyringSecretStore.h"
#include "Platform/RawEnum.h"
#include "Platform/SealedBox.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcKeychain, "com.marrowindgear.quenbridge.KeychainService")

namespace {

inline constexpr auto kKeychainKeys = makeRawEnum<KeychainService::Key>({
    {KeychainService::Key::SupabaseAccessToken, u"com.quenbridge.supabase.accessToken"},
    {KeychainService::Key::SupabaseRefreshToken, u"com.quenbridge.supabase.refreshToken"},
    {KeychainService::Key::SupabaseTokenExpiry, u"com.quenbridge.supabase.tokenExpiry"},
    {KeychainService::Key::SupabaseUserEmail, u"com.quenbridge.supabase.userEmail"},
});

// Where an earlier version kept the key, in the clear: read once, and removed
// as soon as the keyring holds it.
const Setting<QByteArray> kLegacyTokenSeed{QStringLiteral("com.quenbridge.tokenSeed"), {}};

constexpr int kNewKeySize = 32;

QString tokenStoreFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        qFatal("Application Support directory not found — cannot initialize token store");
    return folder;
}

QString providerEntry(const QString& provider, const QString& key)
{
    return provider + u'.' + key;
}

}

QString KeychainService::rawValue(Key key)
{
    return kKeychainKeys.raw(key);
}

KeychainService& KeychainService::shared()
{
    static KeychainService instance(
        std::make_unique<KeyringSecretStore>(QString::fromLatin1(kKeyringService), QString::fromLatin1(kKeyringKey)),
        tokenStoreFolder());
    return instance;
}

KeychainService::KeychainService(std::unique_ptr<SecretStore> secrets, const QString& folder, QObject* parent)
    : QObject(parent), m_secrets(std::move(secrets)), m_fileURL(QDir(folder).filePath(QStringLiteral(".tokens")))
{
    // A failure here is left to the first write, which then fails and is logged.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    obtainKey();
    if (m_encryptionKey) {
        if (auto stored = loadFile())
            m_store = std::move(*stored);
    }
}

void KeychainService::acknowledgeSetAsideNotice()
{
    if (!m_setAsideNotice)
        return;
    m_setAsideNotice = false;
    Q_EMIT setAsideNoticeChanged();
}

KeychainService::~KeychainService() = default;

void KeychainService::obtainKey()
{
    const SecretStore::Read found = m_secrets->read();
    if (found.status == SecretStore::ReadStatus::Unavailable) {
        keepInMemoryOnly(QStringLiteral("the keyring cannot be read: ") + found.failure);
        return;
    }
    if (found.status == SecretStore::ReadStatus::Found) {
        if (SealedBox::isUsableKey(found.secret))
            m_encryptionKey = found.secret;
        else
            keepInMemoryOnly(QStringLiteral("the keyring's key has an unusable length"));
        return;
    }
    // A locked keyring answers "not found" too, and replacing its key would
    // leave the file sealed under a key nobody holds any more. Only the legacy
    // key (the very key of such a file) or a file-less first start may go on.
    const QByteArray legacy = kLegacyTokenSeed.value();
    if (SealedBox::isUsableKey(legacy)) {
        if (adoptStoredKey(legacy, "the key from the user defaults"))
            kLegacyTokenSeed.remove();
        return;
    }
    if (QFileInfo::exists(m_fileURL)) {
        m_canStartOver = true;
        keepInMemoryOnly(QStringLiteral("the keyring has no key for the existing token file"));
        return;
    }
    auto fresh = SealedBox::randomBytes(kNewKeySize);
    if (!fresh) {
        keepInMemoryOnly(fresh.error().message);
        return;
    }
    adoptStoredKey(fresh.value(), "a new key");
}

bool KeychainService::adoptStoredKey(const QByteArray& candidate, const char* what)
{
    const SecretStore::Write written = m_secrets->write(candidate);
    if (written.status == SecretStore::WriteStatus::Refused) {
        keepInMemoryOnly(QStringLiteral("the keyring refused %1: %2").arg(QLatin1String(what), written.failure));
        return false;
    }
    m_encryptionKey = candidate;
    return true;
}

void KeychainService::keepInMemoryOnly(const QString& reason)
{
    qCCritical(lcKeychain, "Token store kept in memory only until the application quits: %s", qUtf8Printable(reason));
}

bool KeychainService::startOver()
{
    if (!m_canStartOver)
        return false;
    const SecretStore::Read again = m_secrets->read();
    if (again.status == SecretStore::ReadStatus::Found && SealedBox::isUsableKey(again.secret)) {
        // The keyring was locked at start and holds its key now: nothing to give up.
        m_encryptionKey = again.secret;
        if (auto stored = loadFile()) {
            stored->insert(m_store);
            m_store = std::move(*stored);
        }
    } else if (again.status == SecretStore::ReadStatus::NotFound) {
        auto fresh = SealedBox::randomBytes(kNewKeySize);
        if (!fresh || !adoptStoredKey(fresh.value(), "a new key"))
            return false;
        m_unopenedFileInTheWay = true;
    } else {
        keepInMemoryOnly(QStringLiteral("the keyring cannot give a key: ") + again.failure);
        return false;
    }
    m_canStartOver = false;
    persist();
    Q_EMIT persistentChanged(true);
    return true;
}

void KeychainService::setProviderToken(const QString& provider, const QString& key, const QString& value)
{
    m_store.insert(providerEntry(provider, key), value);
    persist();
}

std::optional<QString> KeychainService::getProviderToken(const QString& provider, const QString& key) const
{
    const auto entry = m_store.constFind(providerEntry(provider, key));
    return entry == m_store.cend() ? std::nullopt : std::optional<QString>(*entry);
}

void KeychainService::clearProviderTokens(const QString& provider)
{
    const QString prefix = provider + u'.';
    m_store.removeIf([&prefix](const auto& entry) { return entry.key().startsWith(prefix); });
    persist();
}

std::optional<QString> KeychainService::get(Key key) const
{
    const auto entry = m_store.constFind(rawValue(key));
    return entry == m_store.cend() ? std::nullopt : std::optional<QString>(*entry);
}

void KeychainService::save(Key key, const QString& value)
{
    m_store.insert(rawValue(key), value);
    persist();
}

void KeychainService::remove(Key key)
{
    m_store.remove(rawValue(key));
    persist();
}
