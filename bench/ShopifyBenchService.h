#pragma once

#include "FakeSecretStore.h"
#include "FakeShopify.h"
#include "RecordingReporter.h"

#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/NetworkService.h"

#include <QTemporaryDir>

#include <memory>

class ModelContainer;

// An integration service in direct mode whose Shopify is the fake `shopify`,
// over the store of `container`: the access token in a token store of its
// own, the developer's shop set, waits between requests really waited.
struct ShopifyBenchService {
    ShopifyBenchService(FakeShopify& shopify, ModelContainer& container);

    RecordingReporter reporter;
    NetworkService network{reporter};
    QTemporaryDir home;
    KeychainService keychain{std::make_unique<FakeSecretStore>(std::make_shared<FakeKeyring>()),
                             home.filePath(QStringLiteral("Quenbridge"))};
    SupabaseAuthService session{{}, network, keychain};
    std::unique_ptr<IntegrationService> service;
};
