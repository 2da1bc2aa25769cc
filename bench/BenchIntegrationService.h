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

// An integration service in direct mode over the store of `container`,
// reaching the providers at `endpoints`, with a token store of its own and
// waits between requests really waited.
struct BenchIntegrationService {
    BenchIntegrationService(IntegrationEndpoints endpoints, ModelContainer& container);

    RecordingReporter reporter;
    NetworkService network{reporter};
    QTemporaryDir home;
    KeychainService keychain{std::make_unique<FakeSecretStore>(std::make_shared<FakeKeyring>()),
                             home.filePath(QStringLiteral("Quenbridge"))};
    SupabaseAuthService session{{}, network, keychain};
    std::unique_ptr<IntegrationService> service;
};
