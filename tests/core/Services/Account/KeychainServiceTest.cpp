/*
 * Drives the token store with a fake keyring and real files in a temporary folder, and checks what
 * each start and each change leaves in memory, on disk, in the keyring and in the log. All stores
 * that a test starts share the fixture's keyring and folder, so a second start behaves like a
 * relaunch. The keyring's state has to be set before start(), because a store looks for its key
 * while it is being built. The tests then open the file themselves with the expected key instead
 * of relying on the store's own answers.
 */
#include "CategoryLog.h"
#include "FakeSecretStore.h"
#include "TokenFiles.h"

#include "Platform/FixedClock.h"
#include "Platform/UserDefaults.h"
#include "Services/Account/KeychainService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using ReadStatus = SecretStore::ReadStatus;
using WriteStatus = SecretStore::WriteStatus;

// The key is 32 bytes long, the size a usable key must have. Being plain ASCII, it can also be
// searched for in log lines as text.
const QByteArray kKey = "0123456789abcdef0123456789ABCDEF"_ba;
const QByteArray kOtherKey = "ffffffffffffffffffffffffffffffff"_ba;
const QString kLegacySeed = u"com.quenbridge.tokenSeed"_s;

class KeychainServiceTest : public ::testing::Test {
protected:
    // The user defaults are reached through a static accessor and not through the temporary
    // folder, so a legacy key left there could reach the next test's start.
    void TearDown() override { UserDefaults::store().remove(kLegacySeed); }

    // The store owns its FakeSecretStore, but that shares the fixture's FakeKeyring. A test can
    // therefore change the keyring's answers or read its recorded writes while the store is alive.
    std::unique_ptr<KeychainService> start()
    {
        return std::make_unique<KeychainService>(std::make_unique<FakeSecretStore>(keyring), folder());
    }
    void keyringHolds(const QByteArray& key)
    {
        keyring->readStatus = ReadStatus::Found;
        keyring->secret = key;
    }

    QString folder() const { return home.filePath(u"Quenbridge"_s); }
    QString tokens() const { return folder() + u"/.tokens"_s; }
    // Sorting by name puts .tokens ahead of .tokens.unreadable-…, which the list comparisons
    // depend on. Without Hidden neither file would be listed.
    QStringList fileNames() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir home;
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
    CategoryLog log{"com.marrowindgear.quenbridge.KeychainService"_ba};
};

}

TEST_F(KeychainServiceTest, EntriesLiveInOneSealedMapThatTheNextStartReads)
{
    keyringHolds(kKey);
    auto store = start();
    store->setProviderToken(u"resend"_s, u"apiKey"_s, QString());
    // These three are cleared again below. The dev.google entry added after them must survive
    // that, so clearing may match only names that begin with "google." and not every name that
    // contains it.
    for (const char* entry : {"accessToken", "refreshToken", "expiresAt"})
        store->setProviderToken(u"google"_s, QString::fromLatin1(entry), u"g-"_s + QString::fromLatin1(entry));
    store->setProviderToken(u"dev.google"_s, u"clientSecret"_s, u"dev"_s);
    // Each key is saved with its own raw name as the value, so two keys mixed up anywhere on the
    // way would show in the expected map.
    for (auto key : {KeychainService::Key::SupabaseAccessToken, KeychainService::Key::SupabaseRefreshToken,
                     KeychainService::Key::SupabaseTokenExpiry, KeychainService::Key::SupabaseUserEmail})
        store->save(key, KeychainService::rawValue(key));
    store->clearProviderTokens(u"google"_s);

    EXPECT_EQ(store->getProviderToken(u"resend"_s, u"apiKey"_s), QString()) << "empty, not absent";
    EXPECT_EQ(store->getProviderToken(u"google"_s, u"accessToken"_s), std::nullopt);
    const QJsonObject expected{{u"resend.apiKey"_s, QString()},
                               {u"dev.google.clientSecret"_s, u"dev"_s},
                               {u"com.quenbridge.supabase.accessToken"_s, u"com.quenbridge.supabase.accessToken"_s},
                               {u"com.quenbridge.supabase.refreshToken"_s, u"com.quenbridge.supabase.refreshToken"_s},
                               {u"com.quenbridge.supabase.tokenExpiry"_s, u"com.quenbridge.supabase.tokenExpiry"_s},
                               {u"com.quenbridge.supabase.userEmail"_s, u"com.quenbridge.supabase.userEmail"_s}};
    EXPECT_EQ(TokenFiles::open(tokens(), kKey), expected);

    // The first store ends before the next start, which must rebuild the map from the sealed file
    // alone.
    store.reset();
    auto next = start();
    EXPECT_EQ(next->get(KeychainService::Key::SupabaseUserEmail), u"com.quenbridge.supabase.userEmail"_s);
    EXPECT_EQ(next->getProviderToken(u"dev.google"_s, u"clientSecret"_s), u"dev"_s);
    next->remove(KeychainService::Key::SupabaseUserEmail);
    EXPECT_EQ(next->get(KeychainService::Key::SupabaseUserEmail), std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

TEST_F(KeychainServiceTest, EveryChangeWritesTheFileAnewEvenWhenTheMapStaysTheSame)
{
    keyringHolds(kKey);
    auto store = start();
    store->setProviderToken(u"google"_s, u"accessToken"_s, u"x"_s);
    // Each action leaves the map at {"google.accessToken":"x"}, yet must write the file. The
    // lambdas hold `store` by reference, so it has to outlive the loop.
    const std::vector<std::pair<const char*, std::function<void()>>> unchanging = {
        {"the same value again", [&] { store->setProviderToken(u"google"_s, u"accessToken"_s, u"x"_s); }},
        {"clearing a provider without entries", [&] { store->clearProviderTokens(u"square"_s); }},
        {"removing an absent key", [&] { store->remove(KeychainService::Key::SupabaseRefreshToken); }},
    };
    for (const auto& [change, run] : unchanging) {
        // Taken anew in each round, so every action is compared with the write just before it and
        // not with the first one.
        const QByteArray before = TokenFiles::bytes(tokens());
        run();
        EXPECT_NE(TokenFiles::bytes(tokens()), before) << change << ": a new nonce every write";
        EXPECT_EQ(TokenFiles::open(tokens(), kKey), (QJsonObject{{u"google.accessToken"_s, u"x"_s}})) << change;
    }
}

TEST_F(KeychainServiceTest, TheFileAndItsFolderAreTheOwnersAlone)
{
    keyringHolds(kKey);
    // With no umask the modes seen below must come from the store itself. Under a umask of 077,
    // for example, a file created with 0666 would end as 0600 anyway and hide a missing
    // restriction. The umask belongs to the whole process, so it is put back before the checks.
    const mode_t previous = umask(0);
    auto store = start();
    store->save(KeychainService::Key::SupabaseAccessToken, u"token"_s);
    umask(previous);
    EXPECT_EQ(TokenFiles::mode(folder()), 0700);
    EXPECT_EQ(TokenFiles::mode(tokens()), 0600);
    EXPECT_EQ(fileNames(), QStringList{u".tokens"_s}) << "no temporary file left";
}

TEST_F(KeychainServiceTest, AFileThatDoesNotOpenIsSetAsideBeforeTheNextChangeReplacesIt)
{
    // The fixed time makes the name of the file set aside predictable: 4 March 2025, 05:06:07
    // becomes 20250304-050607.
    FixedClock clock(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC));
    keyringHolds(kKey);
    const QString aside = u".tokens.unreadable-20250304-050607"_s;
    for (const bool tooShort : {true, false}) {
        SCOPED_TRACE(tooShort ? "27 bytes" : "sealed under another key");
        // Both rounds use the same fixed time and so the same name for the file set aside; the
        // first round's files have to go before the second begins.
        QDir(folder()).removeRecursively();
        if (tooShort) {
            QDir().mkpath(folder());
            QFile file(tokens());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(27, 'x'));
        } else {
            TokenFiles::write(tokens(), R"({"google.accessToken":"old"})"_ba, kOtherKey);
        }
        const QByteArray old = TokenFiles::bytes(tokens());
        auto store = start();
        // The failure is logged at the start, before any change. The check is an ASSERT because
        // first() on an empty list is not allowed.
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().first().startsWith(u"Token store load failed, starting fresh: "_s));
        EXPECT_EQ(store->getProviderToken(u"google"_s, u"accessToken"_s), std::nullopt);
        // The keyring's key is good even though the file does not open under it, so the store may
        // still write.
        EXPECT_TRUE(store->isPersistent());
        EXPECT_EQ(TokenFiles::bytes(tokens()), old) << "untouched until a change";

        // This first change moves the unreadable file away and then writes a new one. The second
        // change, below, finds the store's own file and replaces it without setting anything
        // aside.
        store->setProviderToken(u"square"_s, u"accessToken"_s, u"new"_s);
        EXPECT_EQ(fileNames(), (QStringList{u".tokens"_s, aside}));
        EXPECT_EQ(TokenFiles::bytes(folder() + u'/' + aside), old);
        EXPECT_EQ(TokenFiles::open(tokens(), kKey), (QJsonObject{{u"square.accessToken"_s, u"new"_s}}));
        store->setProviderToken(u"square"_s, u"merchantId"_s, u"m"_s);
        EXPECT_EQ(fileNames().size(), 2) << "set aside once";
        // The fixture's log spans both rounds; without clearing it, the second would count two
        // lines.
        log.clear();
    }
}

TEST_F(KeychainServiceTest, AnOpenedFileThatHoldsNoMapOfTextsStartsEmptyWithoutALogLine)
{
    keyringHolds(kKey);
    // An array, a map with a number as value and plain text: all three are sealed under the right
    // key, so opening succeeds and only the content is unusable. That the key fits marks the file
    // as the store's own, which is why it is replaced and not kept.
    for (const QByteArray& plaintext : {"[]"_ba, R"({"google.accessToken":1})"_ba, "not JSON"_ba}) {
        SCOPED_TRACE(plaintext.toStdString());
        TokenFiles::write(tokens(), plaintext, kKey);
        auto store = start();
        EXPECT_EQ(store->getProviderToken(u"google"_s, u"accessToken"_s), std::nullopt);
        store->setProviderToken(u"resend"_s, u"apiKey"_s, u"k"_s);
        EXPECT_EQ(TokenFiles::open(tokens(), kKey), (QJsonObject{{u"resend.apiKey"_s, u"k"_s}}));
        EXPECT_EQ(fileNames(), QStringList{u".tokens"_s}) << "our own file: replaced, not set aside";
    }
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

// How the key is found or made decides whether anything reaches the disk; a
// start that cannot be sure of the file's key keeps everything in memory.
TEST_F(KeychainServiceTest, OnlyAKeyTheKeyringHoldsSealsTheFile)
{
    // The fields from `read` to `write` set up a start, and the last three are its expected
    // outcome. `keysWritten` counts the writes the fake keyring recorded; a refused write is not
    // among them.
    struct Case {
        const char* name;
        ReadStatus read;
        QByteArray keyringKey;
        QByteArray legacy;
        bool fileExists;
        WriteStatus write;
        bool persistent;
        bool canStartOver;
        int keysWritten;
    };
    // Starting over is offered in one row only: the keyring answers that it has no key, no legacy
    // key exists and a file is there. A keyring that is unavailable, refuses the write or holds a
    // key of 5 bytes leaves the store in memory only, without that offer.
    const QList<Case> cases = {
        {"key found", ReadStatus::Found, kKey, {}, true, WriteStatus::Stored, true, false, 0},
        {"first start", ReadStatus::NotFound, {}, {}, false, WriteStatus::Stored, true, false, 1},
        {"first start, keyring refuses", ReadStatus::NotFound, {}, {}, false, WriteStatus::Refused, false, false, 0},
        {"file without key", ReadStatus::NotFound, {}, {}, true, WriteStatus::Stored, false, true, 0},
        {"keyring unavailable", ReadStatus::Unavailable, {}, {}, true, WriteStatus::Stored, false, false, 0},
        {"keyring unavailable, no file", ReadStatus::Unavailable, {}, {}, false, WriteStatus::Stored, false, false, 0},
        {"legacy key moves in", ReadStatus::NotFound, {}, kKey, true, WriteStatus::Stored, true, false, 1},
        {"legacy key, keyring refuses", ReadStatus::NotFound, {}, kKey, true, WriteStatus::Refused, false, false, 0},
        {"key of an unusable length", ReadStatus::Found, "short"_ba, {}, true, WriteStatus::Stored, false, false, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Folder, keyring and user defaults are all put back for each row, since one fixture
        // serves them all.
        QDir(folder()).removeRecursively();
        *keyring = FakeKeyring{test.read, test.keyringKey, test.write, {}};
        UserDefaults::store().remove(kLegacySeed);
        if (!test.legacy.isEmpty())
            UserDefaults::store().setValue(kLegacySeed, test.legacy);
        // An existing file is always sealed under kKey, the same key that the "key found" and
        // "legacy key" rows supply, so a persistent start can open it.
        if (test.fileExists)
            TokenFiles::write(tokens(), R"({"google.accessToken":"stored"})"_ba, kKey);
        const QByteArray before = TokenFiles::bytes(tokens());
        log.clear();

        auto store = start();
        EXPECT_EQ(store->isPersistent(), test.persistent);
        EXPECT_EQ(store->canStartOver(), test.canStartOver);
        ASSERT_EQ(keyring->writes.size(), test.keysWritten);
        EXPECT_FALSE(QFileInfo::exists(tokens()) && !test.fileExists) << "no file before the first change";
        store->save(KeychainService::Key::SupabaseAccessToken, u"a"_s);
        EXPECT_EQ(store->get(KeychainService::Key::SupabaseAccessToken), u"a"_s);
        if (test.persistent) {
            // If the start wrote a key, that one seals the file: a newly made key on a first
            // start, the legacy key when it moves in. Otherwise it is the key the keyring already
            // held.
            const QByteArray key = test.keysWritten ? keyring->writes.first() : test.keyringKey;
            EXPECT_EQ(key.size(), 32);
            const auto opened = TokenFiles::open(tokens(), key);
            ASSERT_TRUE(opened);
            // The entry that was in the file must still be there after the save, which shows that
            // the start loaded the map and did not begin with an empty one.
            EXPECT_EQ(opened->value(u"google.accessToken"_s).toString(), test.fileExists ? u"stored"_s : QString());
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(TokenFiles::bytes(tokens()), before) << "memory only: the file stays as it was";
            EXPECT_EQ(fileNames().size(), test.fileExists ? 1 : 0);
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().startsWith(u"Token store kept in memory only"_s));
        }
        // With a legacy key this is true only in the row where the keyring refuses it: the old
        // copy must stay, or no copy of the key would be left to open the file.
        EXPECT_EQ(UserDefaults::store().contains(kLegacySeed), !test.legacy.isEmpty() && !test.persistent)
            << "the legacy key leaves the user defaults once the keyring holds it";
    }
}

TEST_F(KeychainServiceTest, StartingOverStoresANewKeyAndKeepsTheOldFileAside)
{
    FixedClock clock(QDateTime(QDate(2025, 11, 30), QTime(23, 59, 58), Qt::UTC));
    TokenFiles::write(tokens(), R"({"google.accessToken":"lost"})"_ba, kKey);
    const QByteArray old = TokenFiles::bytes(tokens());
    // The file exists and the keyring has no key, so the store starts in memory only. The refusal
    // then makes the first startOver() fail.
    keyring->writeStatus = WriteStatus::Refused;
    auto store = start();
    store->setProviderToken(u"resend"_s, u"apiKey"_s, u"typed this run"_s);
    // The spy is attached after the start, so it counts only what the two startOver() calls
    // signal: nothing for the refused one, one change for the other.
    QSignalSpy persistence(store.get(), &KeychainService::persistentChanged);

    EXPECT_FALSE(store->startOver()) << "a locked keyring refuses the new key";
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(store->canStartOver());
    EXPECT_EQ(TokenFiles::bytes(tokens()), old);

    // The failed attempt changed nothing, so the same store can simply try again once the keyring
    // takes the key.
    keyring->writeStatus = WriteStatus::Stored;
    ASSERT_TRUE(store->startOver());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(store->canStartOver());
    ASSERT_EQ(persistence.size(), 1);
    EXPECT_TRUE(persistence.first().first().toBool());
    ASSERT_EQ(keyring->writes.size(), 1);
    EXPECT_NE(keyring->writes.first(), kKey);
    // The file sealed under the lost key is renamed with its bytes unchanged, and the new file
    // holds only what was typed during this run; the "lost" entry is not carried over.
    EXPECT_EQ(TokenFiles::bytes(folder() + u"/.tokens.unreadable-20251130-235958"_s), old);
    EXPECT_EQ(TokenFiles::open(tokens(), keyring->writes.first()),
              (QJsonObject{{u"resend.apiKey"_s, u"typed this run"_s}}));
}

TEST_F(KeychainServiceTest, StartingOverOnceTheKeyringFindsItsKeyKeepsThatKeyAndTheFile)
{
    TokenFiles::write(tokens(), R"({"google.accessToken":"kept","resend.apiKey":"old"})"_ba, kKey);
    auto store = start();
    store->setProviderToken(u"resend"_s, u"apiKey"_s, u"new"_s);
    // The key turns up only after the store has started without it. startOver() must therefore ask
    // the keyring again before it makes a new key, which would shut out the existing file.
    keyringHolds(kKey);

    ASSERT_TRUE(store->startOver());
    EXPECT_TRUE(keyring->writes.isEmpty());
    EXPECT_EQ(fileNames(), QStringList{u".tokens"_s});
    // File and memory are merged and memory wins: google.accessToken comes from the file, while
    // resend.apiKey is "old" in the file but "new" in this run, so "new" is written.
    EXPECT_EQ(TokenFiles::open(tokens(), kKey),
              (QJsonObject{{u"google.accessToken"_s, u"kept"_s}, {u"resend.apiKey"_s, u"new"_s}}));
    EXPECT_EQ(store->getProviderToken(u"google"_s, u"accessToken"_s), u"kept"_s);
}

TEST_F(KeychainServiceTest, AFailedWriteIsLoggedWithoutSecretsAndTheChangeKept)
{
    keyringHolds(kKey);
    // A plain file where the folder should be: nothing can be written under it.
    QFile blocker(folder());
    // The folder does not exist before the store creates it, so opening its path for writing makes
    // a plain file there.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto store = start();
    store->setProviderToken(u"resend"_s, u"apiKey"_s, u"re_secret_value"_s);

    EXPECT_EQ(store->getProviderToken(u"resend"_s, u"apiKey"_s), u"re_secret_value"_s);
    // The start logs nothing, as there is no token file to fail on; the single line comes from the
    // failed save.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(u"Token store save failed: "_s));
    const QString logged = log.lines().join(u'\n');
    // The key is looked for as raw text, as hex and as Base64, since a log line could carry it in
    // any of these forms.
    for (const QString& secret : {u"re_secret_value"_s, QString::fromLatin1(kKey), QString::fromLatin1(kKey.toHex()),
                                  QString::fromLatin1(kKey.toBase64())})
        EXPECT_FALSE(logged.contains(secret)) << logged.toStdString();
}
