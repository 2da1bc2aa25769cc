/*
 * Runs the token store against a live keyring and compares three things: the key the keyring
 * holds, the sealed token file and what the store answers. Each test returns early where
 * PrivateKeyring says it cannot run, then starts stores through one shared helper, so a later
 * start knows only what the earlier one left in the keyring and on disk. Between or before starts
 * the tests lock the collection, delete the key, cut off the bus or pause the daemon. The helpers
 * keep no state and build a new secret store on each call.
 */
#include "CategoryLog.h"
#include "PrivateKeyring.h"
#include "TokenFiles.h"

#include "Platform/KeyringSecretStore.h"
#include "Platform/QuitSignals.h"
#include "Platform/UserDefaults.h"
#include "Services/Account/KeychainService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

// The token store against gnome-keyring over the Secret Service, each test in
// a keyring session of its own; the store's own service and key names are
// safe to use there.
namespace {

QString keyringTestFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Quenbridge"_s;
}

QString keyringTestTokens()
{
    return keyringTestFolder() + u"/.tokens"_s;
}

KeyringSecretStore keyringTestSecrets()
{
    return KeyringSecretStore(QString::fromLatin1(KeychainService::kKeyringService),
                              QString::fromLatin1(KeychainService::kKeyringKey));
}

std::unique_ptr<KeychainService> startKeyringTestStore()
{
    return std::make_unique<KeychainService>(std::make_unique<KeyringSecretStore>(keyringTestSecrets()),
                                             keyringTestFolder());
}

// Any status but Found gives an empty array, so an empty result alone does not tell a missing key
// from a keyring that could not be read.
QByteArray keyringTestKey()
{
    const SecretStore::Read read = keyringTestSecrets().read();
    return read.status == SecretStore::ReadStatus::Found ? read.secret : QByteArray();
}

}

TEST(KeychainKeyring, AFirstStartStoresAKeyAndTheFirstChangeSealsTheFileUnderIt)
{
    if (!PrivateKeyring::runsHere())
        return;
    auto store = startKeyringTestStore();
    const QByteArray key = keyringTestKey();
    EXPECT_EQ(key.size(), 32);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(QFileInfo::exists(keyringTestTokens()));

    store->setProviderToken(u"google"_s, u"accessToken"_s, u"x"_s);
    const QByteArray first = TokenFiles::bytes(keyringTestTokens());
    EXPECT_GE(first.size(), 28);
    EXPECT_EQ(TokenFiles::mode(keyringTestTokens()), 0600);
    EXPECT_EQ(TokenFiles::open(keyringTestTokens(), key), (QJsonObject{{u"google.accessToken"_s, u"x"_s}}));
    // Storing an equal value still seals and writes the file again, so the bytes differ although
    // the map inside is the same.
    store->setProviderToken(u"google"_s, u"accessToken"_s, u"x"_s);
    EXPECT_NE(TokenFiles::bytes(keyringTestTokens()), first);

    // The first store is gone before the next one starts, so the value can only come back through
    // the keyring's key and the file.
    store.reset();
    EXPECT_EQ(startKeyringTestStore()->getProviderToken(u"google"_s, u"accessToken"_s), u"x"_s);
    EXPECT_EQ(keyringTestKey(), key) << "the next start reads the same key";
}

TEST(KeychainKeyring, ALockedKeyringKeepsTokensInMemoryAndItsKeyAndFileUntouched)
{
    if (!PrivateKeyring::runsHere())
        return;
    startKeyringTestStore()->save(KeychainService::Key::SupabaseRefreshToken, u"refresh"_s);
    // Key and file are recorded while the keyring is still open, because the locked keyring could
    // not give the key for the comparison further down.
    const QByteArray key = keyringTestKey();
    const QByteArray file = TokenFiles::bytes(keyringTestTokens());
    ASSERT_TRUE(PrivateKeyring::lockLoginCollection());

    {
        // The log must exist before the store does: the one expected line is written during the
        // start, not by the save that follows.
        CategoryLog log("com.marrowindgear.quenbridge.KeychainService"_ba);
        auto locked = startKeyringTestStore();
        EXPECT_FALSE(locked->isPersistent());
        EXPECT_EQ(log.lines().size(), 1);
        locked->save(KeychainService::Key::SupabaseAccessToken, u"access"_s);
        EXPECT_EQ(locked->get(KeychainService::Key::SupabaseAccessToken), u"access"_s);
        EXPECT_EQ(TokenFiles::bytes(keyringTestTokens()), file);
    }

    // The key can be read again only after unlocking. The refresh token then comes back from the
    // untouched file, while the access token saved during the lock lived in that store's memory
    // and went with it.
    ASSERT_TRUE(PrivateKeyring::unlockLoginCollection());
    EXPECT_EQ(keyringTestKey(), key) << "no key was added or replaced";
    auto unlocked = startKeyringTestStore();
    EXPECT_TRUE(unlocked->isPersistent());
    EXPECT_EQ(unlocked->get(KeychainService::Key::SupabaseRefreshToken), u"refresh"_s);
    EXPECT_EQ(unlocked->get(KeychainService::Key::SupabaseAccessToken), std::nullopt);
}

TEST(KeychainKeyring, AKeyDeletedFromTheKeyringLeavesTheFileAloneUntilStartingOver)
{
    if (!PrivateKeyring::runsHere())
        return;
    startKeyringTestStore()->setProviderToken(u"square"_s, u"accessToken"_s, u"sq"_s);
    const QByteArray old = TokenFiles::bytes(keyringTestTokens());
    // The file now outlives its key. A new key could not open it, so the store waits in memory
    // only until startOver() is called.
    ASSERT_TRUE(PrivateKeyring::deleteSecret(QString::fromLatin1(KeychainService::kKeyringService),
                                             QString::fromLatin1(KeychainService::kKeyringKey)));

    auto store = startKeyringTestStore();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(store->canStartOver());
    EXPECT_TRUE(keyringTestKey().isEmpty()) << "no key made while the file exists";
    store->setProviderToken(u"resend"_s, u"apiKey"_s, u"re"_s);
    EXPECT_EQ(TokenFiles::bytes(keyringTestTokens()), old);

    // Starting over stores a new key, renames the old file and seals the entries held in memory.
    // Only resend.apiKey is among them; the square entry stays behind in the file set aside.
    ASSERT_TRUE(store->startOver());
    const QByteArray key = keyringTestKey();
    EXPECT_EQ(key.size(), 32);
    // The name starts with a dot, so QDir lists it only with the Hidden filter. The wildcard
    // stands for the time in the name, which no fixed clock sets here.
    const QStringList aside = QDir(keyringTestFolder()).entryList({u".tokens.unreadable-*"_s}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(TokenFiles::bytes(keyringTestFolder() + u'/' + aside.first()), old);
    EXPECT_EQ(TokenFiles::open(keyringTestTokens(), key), (QJsonObject{{u"resend.apiKey"_s, u"re"_s}}));
}

TEST(KeychainKeyring, TheLegacyKeyMovesIntoTheKeyringAndOpensTheExistingFile)
{
    if (!PrivateKeyring::runsHere())
        return;
    const QByteArray legacy = QByteArray(32, '\x5a');
    const QString legacyEntry = u"com.quenbridge.tokenSeed"_s;
    UserDefaults::store().setValue(legacyEntry, legacy);
    // The file is sealed directly under the legacy key while the keyring has none, so the start
    // must find the key in the user defaults before it can open anything.
    TokenFiles::write(keyringTestTokens(), R"({"shopify.accessToken":"shpat"})"_ba, legacy);

    auto store = startKeyringTestStore();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->getProviderToken(u"shopify"_s, u"accessToken"_s), u"shpat"_s);
    EXPECT_EQ(keyringTestKey(), legacy);
    EXPECT_FALSE(UserDefaults::store().contains(legacyEntry));
}

TEST(KeychainKeyring, WithoutAMessageBusNothingSecretReachesTheDisk)
{
    if (!PrivateKeyring::runsHere())
        return;
    TokenFiles::write(keyringTestTokens(), R"({"google.accessToken":"kept"})"_ba, QByteArray(32, '\x01'));
    const QByteArray file = TokenFiles::bytes(keyringTestTokens());
    // Before anything in this process has reached the session's bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");

    EXPECT_EQ(keyringTestSecrets().read().status, SecretStore::ReadStatus::Unavailable);
    auto store = startKeyringTestStore();
    EXPECT_FALSE(store->isPersistent());
    // An unreachable keyring may still hold the right key, so starting over is not offered, unlike
    // in the case where the keyring answers that it has none.
    EXPECT_FALSE(store->canStartOver());
    store->setProviderToken(u"google"_s, u"accessToken"_s, u"new"_s);
    EXPECT_EQ(store->getProviderToken(u"google"_s, u"accessToken"_s), u"new"_s);
    EXPECT_EQ(TokenFiles::bytes(keyringTestTokens()), file);
}

TEST(KeychainKeyring, AQuitSignalEndsTheWaitForAKeyringThatDoesNotAnswer)
{
    if (!PrivateKeyring::runsHere())
        return;
    // Start-up waits before the main loop runs, where quit() alone would not end the wait.
    QuitSignals::install();
    ASSERT_TRUE(PrivateKeyring::pauseDaemon(true));
    // No event loop is running yet, so this timer can fire only while read() itself processes
    // events during its wait. The signal therefore arrives in the middle of the wait and not
    // before it.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });

    const SecretStore::Read read = keyringTestSecrets().read();
    EXPECT_TRUE(PrivateKeyring::pauseDaemon(false));
    EXPECT_EQ(read.status, SecretStore::ReadStatus::Unavailable);
    EXPECT_EQ(read.failure, u"The keyring did not answer before the application quit."_s);
    EXPECT_TRUE(QuitSignals::received());
}
