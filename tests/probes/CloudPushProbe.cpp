// Syncs one store with the backend at the given address, signed in against
// the sign-in service at the other, and says how the run ended: the program
// the tests kill at scripted moments of a push, and each machine of the
// tests where two machines share one backend. Settings go to
// "<store folder>/config", so each store keeps its own device id,
// watermark, flags and conflict log.
//
// cloud_push_probe [--manager | --queue] <store path> <backend address> <sign-in address>
//                  [time-out in ms [longest wait in ms]]
//
// Without a mode the cloud sync service runs alone. --manager runs one
// cloud sync through the sync manager, as the sidebar's "Sync" does, and
// lists the conflict log after the result; --queue works off the offline
// queue through the sync manager. The longest wait cuts every wait between
// the attempts of a chunk down to it, for tests that meet many faults.
#include "Models/AppSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/Sync/SyncQueue.h"

#include "DeviceKeychain.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

enum class ProbeMode { Service, Manager, Queue };

void printResult(const SyncResult& result)
{
    std::printf("success=%d pushed=%d pulled=%d errors=%s\n", result.success ? 1 : 0, result.itemsPushed,
                result.itemsPulled, qPrintable(result.errors.join(QStringLiteral("; "))));
    if (result.paused)
        std::printf("paused=%lld/%lld\n", qlonglong(result.paused->sent), qlonglong(result.paused->total));
}

}

int main(int argc, char** argv)
{
    ProbeMode mode = ProbeMode::Service;
    if (argc > 1 && (qstrcmp(argv[1], "--manager") == 0 || qstrcmp(argv[1], "--queue") == 0)) {
        mode = qstrcmp(argv[1], "--manager") == 0 ? ProbeMode::Manager : ProbeMode::Queue;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: cloud_push_probe [--manager | --queue] <store path> <backend address> "
                             "<sign-in address> [time-out ms [longest wait ms]]\n");
        return 2;
    }
    const QString storePath = QString::fromLocal8Bit(argv[1]);
    qputenv("XDG_CONFIG_HOME", QFileInfo(storePath).dir().filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication app(argc, argv);

    APISyncService::enabledSetting().setValue(true);
    APISyncService::pullFixAppliedSetting().setValue(true);
    APISyncService::serverURLSetting().setValue(QString::fromLocal8Bit(argv[2]));
    auto opened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(storePath));
    if (!opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error().message));
        return 2;
    }
    ModelContainer& container = *opened.value();
    container.mainContext().setAutosaveEnabled(false);
    container.waitForIntegrityCheck();

    DeviceKeychain device;
    // A short time-out for a push behind a relay that holds replies.
    NetworkService network(device.reporter, std::chrono::milliseconds(argc >= 5 ? std::atoi(argv[4])
                                                                                : NetworkService::kTimeoutMs));
    device.keyring->readStatus = SecretStore::ReadStatus::Found;
    device.keyring->secret = "0123456789abcdef0123456789ABCDEF";
    SupabaseAuthService session(SupabaseAuthService::Configuration{QString::fromLocal8Bit(argv[3]),
                                                                   QStringLiteral("anon")},
                                device.network, device.keychain);
    if (!QCoro::waitFor(session.signIn(QStringLiteral("ann@shop.test"), QStringLiteral("password"))).ok()) {
        std::fprintf(stderr, "sign-in failed\n");
        return 2;
    }
    APISyncService sync(network, session, device.reporter, device.keychain);
    if (argc == 6) {
        const std::chrono::milliseconds longest(std::atoi(argv[5]));
        sync.setSleeper([longest](std::chrono::milliseconds wait) { return QCoro::sleepFor(std::min(wait, longest)); });
    }
    if (mode == ProbeMode::Service) {
        const SyncResult result = QCoro::waitFor(sync.performSync(container.mainContext()));
        printResult(result);
        return result.success ? 0 : 1;
    }

    IntegrationService integrations(device.network, device.keychain, session, IntegrationEndpoints{},
                                    ProviderRequestPolicy::realSleeper());
    SyncQueue queue;
    queue.configure(&container);
    SyncManager manager(integrations);
    manager.setCloudSyncService(sync);
    manager.setErrorReporter(device.reporter);
    manager.setSyncQueue(queue);
    if (mode == ProbeMode::Queue)
        QCoro::waitFor(queue.processQueue(manager));
    else
        QCoro::waitFor(manager.performCloudSync(container.mainContext()));
    const SyncResult result = manager.lastCloudResult().value_or(SyncResult::failure(
        QStringLiteral("Cloud"), QStringLiteral("No cloud run")));
    printResult(result);
    for (const SyncConflict& conflict : APISyncService::loadConflictLog()) {
        std::printf("conflict %s %s %s\n", qPrintable(conflict.entity), qPrintable(conflict.serverId),
                    qPrintable(conflict.winner));
    }
    return result.success ? 0 : 1;
}
