#pragma once

#include "Services/Account/KeychainService.h"
#include "Services/NetworkService.h"

#include "FakeSecretStore.h"
#include "RecordingReporter.h"

#include <QTemporaryDir>

#include <memory>

// What a sign-in session keeps on this machine, for the tests that sign in:
// a network service whose failures are recorded, and a token store under a
// private folder with a keyring in memory that the test can change.
struct DeviceKeychain {
    RecordingReporter reporter;
    NetworkService network{reporter};
    QTemporaryDir home;
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
    KeychainService keychain{std::make_unique<FakeSecretStore>(keyring), home.filePath(QStringLiteral("Quenbridge"))};
};
