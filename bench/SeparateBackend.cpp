/*
 * Starts the fake backend as a child process, takes the first line it prints as the server address
 * and stores that in the sync settings, then signs in and builds the sync service on that session.
 * The settings are written before either service exists. Setup that fails ends the process, since
 * a benchmark without a backend has nothing to measure.
 */
#include "SeparateBackend.h"

#include "Platform/UserDefaults.h"

#include <QCoroTask>

#include <cstdlib>

SeparateBackend::SeparateBackend(const QStringList& arguments, std::optional<QDateTime> watermark)
{
    m_fake.start(QStringLiteral(QUENBRIDGE_FAKE_SYNC_BACKEND), arguments);
    if (!m_fake.waitForStarted() || !m_fake.waitForReadyRead(10'000))
        std::abort();
    const QString address = QString::fromUtf8(m_fake.readLine()).trimmed();
    APISyncService::enabledSetting().setValue(true);
    APISyncService::pullFixAppliedSetting().setValue(true);
    APISyncService::serverURLSetting().setValue(address);
    if (watermark)
        APISyncService::setLastSyncedAt(*watermark);
    m_device.keyring->readStatus = SecretStore::ReadStatus::Found;
    m_device.keyring->secret = "0123456789abcdef0123456789ABCDEF";
    m_session.emplace(SupabaseAuthService::Configuration{address, QStringLiteral("anon")}, m_device.network,
                      m_device.keychain);
    if (!QCoro::waitFor(m_session->signIn(QStringLiteral("ann@shop.test"), QStringLiteral("password"))).ok())
        std::abort();
    m_sync.emplace(m_device.network, *m_session, m_device.reporter, m_device.keychain);
}

SeparateBackend::~SeparateBackend()
{
    // The sync service was built on *m_session, so it goes first; the child's input is closed and
    // its exit awaited only once both are gone.
    m_sync.reset();
    m_session.reset();
    m_fake.closeWriteChannel();
    m_fake.waitForFinished();
    for (const Setting<bool>* flag : {&APISyncService::enabledSetting(), &APISyncService::pullFixAppliedSetting(),
                                      &APISyncService::syncInProgressSetting()})
        flag->remove();
    APISyncService::serverURLSetting().remove();
    APISyncService::lastSyncedAtSetting().remove();
}
