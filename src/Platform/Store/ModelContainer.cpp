#include "Platform/Store/ModelContainer.h"

#include "Platform/Store/ModelContext.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StoreErrors.h"
#include "Platform/Store/StoreLock.h"
#include "Platform/Store/StoreSetup.h"
#include "Platform/Store/WalCheckpointer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcContainer, "com.marrowindgear.quenbridge.ModelContainer")

namespace {

bool isWritable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

Error explained(const QString& path, const Error& cause)
{
    return cause.code == 0 ? cause : StoreErrors::openFailure(path, cause);
}

}

Result<std::unique_ptr<ModelContainer>> ModelContainer::open(const Schema& schema,
                                                             const StoreConfiguration& configuration)
{
    SqliteConnection::OpenMode mode{configuration.inMemory, false, false};
    std::unique_ptr<StoreLock> lock;
    const QString& path = configuration.path;
    if (!configuration.inMemory) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return Error{QStringLiteral("The folder %1 could not be created.").arg(folder)};
        auto locked = StoreLock::acquire(path);
        if (!locked)
            return locked.error();
        lock = std::move(locked).value();
        const bool exists = QFileInfo::exists(path);
        const bool folderWritable = isWritable(folder);
        mode.readOnly = exists && (!folderWritable || !isWritable(path));
        mode.immutable = mode.readOnly && !folderWritable && !QFileInfo::exists(path + u"-wal");
    }
    auto connection = SqliteConnection::open(path, mode);
    if (!connection)
        return explained(path, connection.error());
    if (lock && lock->wasLeftOpen()) {
        if (auto intact = StoreSetup::checkIntegrity(*connection.value()); !intact)
            return explained(path, intact.error());
    }
    auto identity = StoreSetup::prepare(*connection.value(), schema,
                                        {configuration.inMemory, mode.readOnly});
    if (!identity)
        return explained(path, identity.error());
    if (lock && !mode.readOnly)
        lock->markOpen();
    std::unique_ptr<ModelContainer> container(
        new ModelContainer(schema, configuration, std::move(lock), std::move(connection).value()));
    container->m_storeIdentifier = identity.value();
    container->m_readOnly = mode.readOnly;
    if (!configuration.inMemory && !mode.readOnly)
        container->m_checkpointer = WalCheckpointer::start(path, container->m_connection->handle());
    return container;
}

ModelContainer::ModelContainer(const Schema& schema, const StoreConfiguration& configuration,
                               std::unique_ptr<StoreLock> lock,
                               std::unique_ptr<SqliteConnection> connection)
    : m_schema(schema),
      m_configuration(configuration),
      m_lock(std::move(lock)),
      m_connection(std::move(connection)),
      m_rows(std::make_unique<RowStatements>(*m_connection)),
      m_mainContext(std::make_unique<ModelContext>(*this))
{
    m_connection->setDamageHandler([this](const Error& report) { noteDamage(report); });
    m_mainContext->setAutosaveEnabled(true);
}

ModelContainer::~ModelContainer()
{
    if (m_mainContext && m_mainContext->hasChanges())
        (void)m_mainContext->save();
    m_mainContext.reset();
    m_rows.reset();
    m_checkpointer.reset();
    // Closed before the lock says the store was closed normally.
    m_connection.reset();
}

QString ModelContainer::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("default.store"));
}

void ModelContainer::setDamageHandler(std::function<void(const QString&)> handler)
{
    m_onDamage = std::move(handler);
    if (m_damage && m_onDamage)
        m_onDamage(*m_damage);
}

void ModelContainer::noteDamage(const Error& report)
{
    m_damage = StoreErrors::openFailure(m_configuration.path, report).message;
    qCCritical(lcContainer) << "The store is damaged; writes are stopped:" << *m_damage;
    if (m_onDamage)
        m_onDamage(*m_damage);
}

Result<qint64> ModelContainer::allocateId(const EntityDescriptor& entity)
{
    auto range = m_ids.find(&entity);
    if (range == m_ids.end()) {
        auto highest = m_rows->highestUsedId(entity);
        if (!highest) {
            // An insert must not fail on a store it cannot read (a damaged
            // one takes no writes anyway): ids unique within this run do, and
            // a save that meets a stored one fails rather than overwrite it.
            qCWarning(lcContainer) << "The ids used by" << entity.name()
                                   << "could not be read:" << highest.error().message;
        }
        const qint64 used = highest ? highest.value() : 0;
        range = m_ids.insert(&entity, IdRange{used + 1, used});
    }
    if (range->next > kMaxId)
        return Error{QStringLiteral("%1 has used every id the store can hand out.").arg(entity.name())};
    return range->next++;
}

Result<QList<ModelContainer::Reservation>> ModelContainer::reserveHandedOutIds()
{
    QList<Reservation> reservations;
    for (auto range = m_ids.begin(); range != m_ids.end(); ++range) {
        const qint64 handedOut = range->next - 1;
        if (handedOut <= range->recordedUpTo)
            continue;
        const EntityDescriptor& entity = *range.key();
        auto stored = m_rows->highestUsedId(entity);
        if (!stored)
            return stored.error();
        const qint64 base = std::max(stored.value(), range->recordedUpTo);
        qint64 upTo = base;
        if (handedOut > base) {
            const qint64 blocks = (handedOut - base + kIdBlock - 1) / kIdBlock;
            qint64 span = 0;
            if (__builtin_mul_overflow(blocks, kIdBlock, &span) || __builtin_add_overflow(base, span, &upTo))
                upTo = kMaxId;
            upTo = std::min(upTo, kMaxId);
        }
        if (upTo > stored.value()) {
            if (auto recorded = m_rows->recordUsedIds(entity, upTo); !recorded)
                return recorded.error();
        }
        reservations.append({&entity, upTo, stored.value()});
    }
    return reservations;
}

void ModelContainer::keepReservations(const QList<Reservation>& reservations)
{
    for (const Reservation& reservation : reservations) {
        IdRange& range = m_ids[reservation.entity];
        range.recordedUpTo = std::max(range.recordedUpTo, reservation.upTo);
        // Another writer may have used ids past ours: never hand those out.
        range.next = std::max(range.next, reservation.storedBefore + 1);
    }
}

void ModelContainer::attach(ModelContext* context)
{
    m_contexts.append(context);
}

void ModelContainer::detach(ModelContext* context)
{
    m_contexts.removeAll(context);
}

void ModelContainer::announceSave(ModelContext* origin, const ChangeSet& changes)
{
    for (ModelContext* context : std::as_const(m_contexts)) {
        if (context != origin)
            context->refreshAfterSaveElsewhere(changes);
    }
}
