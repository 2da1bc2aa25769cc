// Pushes one store to the backend at the given address, signed in against
// the sign-in service at the other, and says how the run ended: the program
// the tests kill at scripted moments of a push. Settings go to
// "<store folder>/config", so each store keeps its own watermark and flags.
//
// cloud_push_probe <store path> <backend address> <sign-in address> [time-out in ms [longest wait in ms]]
//
// The longest wait cuts every wait between the attempts of a chunk down to
// it, for tests that meet many faults.
#include "Models/AppSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/APISyncService.h"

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

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: cloud_push_probe <store path> <backend address> <sign-in address> "
                             "[time-out ms [longest wait ms]]\n");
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
    const SyncResult result = QCoro::waitFor(sync.performSync(container.mainContext()));
    std::printf("success=%d pushed=%d errors=%s\n", result.success ? 1 : 0, result.itemsPushed,
                qPrintable(result.errors.join(QStringLiteral("; "))));
    return result.success ? 0 : 1;
}
