#pragma once

#include "Platform/SecretStore.h"

#include <QList>

#include <memory>

// What a fake keyring holds and answers; shared with the test, which changes
// it between starts as the desktop would.
struct FakeKeyring {
    SecretStore::ReadStatus readStatus = SecretStore::ReadStatus::NotFound;
    QByteArray secret;
    SecretStore::WriteStatus writeStatus = SecretStore::WriteStatus::Stored;
    // Every secret stored, in order.
    QList<QByteArray> writes;
};

// A keyring in memory that answers as gnome-keyring does.
class FakeSecretStore : public SecretStore {
public:
    explicit FakeSecretStore(std::shared_ptr<FakeKeyring> keyring) : m_keyring(std::move(keyring)) {}

    Read read() override
    {
        if (m_keyring->readStatus == ReadStatus::Unavailable)
            return {ReadStatus::Unavailable, {}, QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY")};
        const bool found = m_keyring->readStatus == ReadStatus::Found;
        return {m_keyring->readStatus, found ? m_keyring->secret : QByteArray(), {}};
    }

    Write write(const QByteArray& secret) override
    {
        if (m_keyring->writeStatus == WriteStatus::Refused)
            return {WriteStatus::Refused, QStringLiteral("Cannot create an item in a locked collection")};
        m_keyring->writes.append(secret);
        m_keyring->secret = secret;
        m_keyring->readStatus = ReadStatus::Found;
        return {WriteStatus::Stored, {}};
    }

private:
    std::shared_ptr<FakeKeyring> m_keyring;
};
