#pragma once

#include "FakeSecretStore.h"
#include "RecordingReporter.h"

#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/NetworkService.h"

#include <QTemporaryDir>

#include <memory>

class ModelContainer;

// An integration service in direct mode reaching its providers at
// `endpoints`, over the store of `container`, with a token store of its own;
// waits between requests are really waited.
struct IntegrationBenchService {
    IntegrationBenchService(IntegrationEndpoints endpoints, ModelContainer& container);

    RecordingReporter reporter;
    NetworkService network{reporter};
    QTemporaryDir home;
    KeychainService keychain{std::make_unique<FakeSecretStore>(std::make_shared<FakeKeyring>()),
                             home.filePath(QStringLiteral("Quenbridge"))};
    SupabaseAuthService session{{}, network, keychain};
    std::unique_ptr<IntegrationService> service;
};
