#pragma once

#include "Platform/SecretStore.h"

// A secret in the desktop keyring through QtKeychain (the Secret Service on
// Linux), as binary data under a service and a key. Each call waits in a
// local event loop for the keyring's answer; the keyring may show its own
// unlock prompt meanwhile. Never falls back to a plain-text settings file.
class KeyringSecretStore : public SecretStore {
public:
    KeyringSecretStore(QString service, QString key);

    Read read() override;
    Write write(const QByteArray& secret) override;

private:
    QString m_service;
    QString m_key;
};
