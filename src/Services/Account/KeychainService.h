#pragma once

#include "Platform/SecretStore.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The encrypted token store: sign-in tokens, provider tokens and API keys in
// one map, written after every change to ".tokens" in the data folder, sealed
// with AES-GCM under a key that only the desktop keyring holds. Without a
// keyring that can give or keep that key, nothing secret reaches the disk:
// the map lasts until the application quits (isPersistent() is false).
//
// Start-up touches the shared instance before any window, so the key is read
// (once, waiting for the keyring) and the file loaded before anyone asks.
// Changes persist at once; a failed write is logged, never raised.
class KeychainService : public QObject {
    Q_OBJECT

public:
    // The hosted sign-in session's whole keys.
    enum class Key { SupabaseAccessToken, SupabaseRefreshToken, SupabaseTokenExpiry, SupabaseUserEmail };
    static QString rawValue(Key key);

    static constexpr const char* kKeyringService = "Quenbridge";
    static constexpr const char* kKeyringKey = "com.quenbridge.tokenStoreSeed";

    static KeychainService& shared();

    // `folder` holds ".tokens"; it is made (owner-only) when missing.
    KeychainService(std::unique_ptr<SecretStore> secrets, const QString& folder, QObject* parent = nullptr);
    ~KeychainService() override;

    // Creating the shared instance is all the warming there is.
    void warmCache() const {}

    void setProviderToken(const QString& provider, const QString& key, const QString& value);
    std::optional<QString> getProviderToken(const QString& provider, const QString& key) const;
    // Every entry under provider + ".", and one write even when none matched.
    void clearProviderTokens(const QString& provider);

    std::optional<QString> get(Key key) const;
    void save(Key key, const QString& value);
    // Writes the file even when there was no such entry.
    void remove(Key key);

    QString fileURL() const { return m_fileURL; }
    bool isPersistent() const { return m_encryptionKey.has_value(); }
    // The keyring has no key while a token file exists: the file cannot be
    // opened, though a locked keyring says so too.
    bool canStartOver() const { return m_canStartOver; }
    // Gives up on the unopenable file: stores a new key (or takes the old one
    // when the keyring finds it now), sets the file aside and persists what
    // this run holds. False, with nothing changed, when the keyring refuses.
    bool startOver();

    // A token file did not open under the keyring's key: it is set aside
    // (its bytes kept beside the next file written) and nobody has been
    // told yet.
    bool hasSetAsideNotice() const { return m_setAsideNotice; }
    // The user has been told: the notice is not given again.
    void acknowledgeSetAsideNotice();

Q_SIGNALS:
    void persistentChanged(bool persistent);
    void setAsideNoticeChanged();

private:
    void obtainKey();
    // Stores `candidate` and uses it once stored; `what` names it for the log.
    bool adoptStoredKey(const QByteArray& candidate, const char* what);
    void keepInMemoryOnly(const QString& reason);
    void noteUnopenedFile(const QString& reason);
    // The stored map, or none when the file is missing, does not open or
    // does not decode; only a file that does not open is logged.
    std::optional<QHash<QString, QString>> loadFile();
    void persist();
    bool setUnopenedFileAside();

    std::unique_ptr<SecretStore> m_secrets;
    QHash<QString, QString> m_store;
    QString m_fileURL;
    // None while the tokens are kept in memory only.
    std::optional<QByteArray> m_encryptionKey;
    bool m_canStartOver = false;
    // A file that did not open under the key waits to be set aside before
    // the first write replaces it.
    bool m_unopenedFileInTheWay = false;
    bool m_setAsideNotice = false;
};
