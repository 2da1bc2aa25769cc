#pragma once

#include <QByteArray>
#include <QString>

// One secret kept by the desktop's keyring (or a stand-in), under a name the
// implementation was made with. Reads and writes finish before they return.
class SecretStore {
public:
    enum class ReadStatus { Found, NotFound, Unavailable };
    enum class WriteStatus { Stored, Refused };

    struct Read {
        ReadStatus status = ReadStatus::Unavailable;
        QByteArray secret;
        // Why the keyring could not answer; never holds secret bytes.
        QString failure;
    };

    struct Write {
        WriteStatus status = WriteStatus::Refused;
        QString failure;
    };

    virtual ~SecretStore() = default;

    // A locked keyring may answer NotFound although the secret is there.
    virtual Read read() = 0;
    // Replaces any secret stored under the same name.
    virtual Write write(const QByteArray& secret) = 0;
};
