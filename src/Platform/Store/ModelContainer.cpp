#include "Platform/Store/ModelContainer.h"

#include "Platform/UuidText.h"
#include "Platform/Store/IntegrityCheck.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/RowCodec.h"
#include "Platform/Store/RowStatements.h"
#include "Platform/Store/SqliteConnection.h"
#include "Platform/Store/StepWait.h"
#include "Platform/Store/StoreErrors.h"
#include "Platform/Store/StoreLock.h"
#include "Platform/Store/StoreSetup.h"
#include "Platform/Store/WalCheckpointer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <sqlite3.h>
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
    const QString& path = configuration.path;
    if (!configuration.inMemory) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder))
            return Error{QStringLiteral("The folder %1 could not be created.").arg(folder)};
        const bool exists = QFileInfo::exists(path);
        const bool folderWritable = isWritable(folder);
        mode.readOnly = exists && (!folderWritable || !isWritable(path));
        mode.immutable = mode.readOnly && !folderWritable && !QFileInfo::exists(path + u"-wal");
    }
    auto connection = SqliteConnection::open(path, mode);
    if (!connection)
        return explained(path, connection.error());
    // Judged before anything is made beside it: a file that is no store of
    // ours gets no lock file.
    auto inspection = StoreSetup::inspect(*connection.value(), schema);
    if (!inspection)
        return explained(path, inspection.error());
    std::unique_ptr<StoreLock> lock;
    if (!configuration.inMemory) {
        auto locked = StoreLock::acquire(path);
        if (!locked)
            return locked.error();
        lock = std::move(locked).value();
        if (!lock->isHeld() && !mode.readOnly) {
            // Whoever holds the store may be writing it: this opener only reads.
            mode.readOnly = true;
            connection = SqliteConnection::open(path, mode);
            if (!connection)
                return explained(path, connection.error());
        }
    }
    // A store about to be adapted is checked before it is written; any other
    // is checked while the caller goes on.
    const bool hasContent = !configuration.inMemory && !inspection.value().isNew;
    const bool checkFirst = hasContent && inspection.value().needsWriting && !mode.readOnly;
    if (checkFirst) {
        if (auto intact = StoreSetup::checkIntegrity(*connection.value()); !intact) {
            connection.value()->markDamaged(intact.error());
            return explained(path, intact.error());
        }
    }
    auto identity = StoreSetup::prepare(*connection.value(), schema, {configuration.inMemory, mode.readOnly});
    if (!identity)
        return explained(path, identity.error());
    if (lock && !mode.readOnly)
        lock->markOpen();
    std::unique_ptr<ModelContainer> container(
        new ModelContainer(schema, configuration, std::move(lock), std::move(connection).value()));
    container->m_storeIdentifier = identity.value();
    container->m_readOnly = mode.readOnly;
    container->m_openedAfterUncleanClose = container->m_lock && container->m_lock->wasLeftOpen();
    if (container->m_openedAfterUncleanClose)
        qCInfo(lcContainer) << "The store was not closed normally last time:" << path;
    if (hasContent && !checkFirst) {
        if (auto started = container->startIntegrityCheck(mode.readOnly, mode.immutable); !started)
            return explained(path, started.error());
    }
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
    // A store closed before its check gave a verdict was never written; what
    // its log holds from an earlier run stays there, unchecked, for the next.
    finishIntegrityCheck();
    const bool checked = !m_check;
    m_check.reset();
    if (!checked)
        m_connection->leaveLogOnClose();
    m_checkpointer.reset();
    const bool copied = checked && copyLogIntoStore();
    // Closed before the lock says the store was closed normally.
    m_connection.reset();
    if (m_lock && copied)
        m_lock->markClosed();
}

bool ModelContainer::copyLogIntoStore()
{
    if (m_configuration.inMemory || m_readOnly || m_damage)
        return !m_damage;
    // Passive: a reader of another program may keep part of the log, which
    // is no failure; a full disk is.
    const int rc = sqlite3_wal_checkpoint_v2(m_connection->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                             nullptr);
    if (rc == SQLITE_OK || rc == SQLITE_BUSY)
        return true;
    qCWarning(lcContainer) << "The log could not be copied into the store file at close:"
                           << m_connection->lastError();
    return false;
}

Result<void> ModelContainer::startIntegrityCheck(bool readOnly, bool immutable)
{
    m_check = IntegrityCheck::start(m_configuration.path, {false, readOnly, immutable}, [this] {
        QMetaObject::invokeMethod(&m_verdictReceiver, [this] { finishIntegrityCheck(); }, Qt::QueuedConnection);
    });
    if (m_check)
        return {};
    // No second connection: checked here and now, as the caller waits.
    qCWarning(lcContainer) << "The store is checked before use: it cannot be opened a second time.";
    auto intact = StoreSetup::checkIntegrity(*m_connection);
    if (!intact)
        m_connection->markDamaged(intact.error());
    return intact;
}

void ModelContainer::finishIntegrityCheck()
{
    if (!m_check || !m_check->waitFor(std::chrono::milliseconds::zero()))
        return;
    const std::unique_ptr<IntegrityCheck> check = std::move(m_check);
    if (check->verdict())
        qCInfo(lcContainer) << "The store was checked in" << check->elapsedMs() << "ms";
    else
        m_connection->markDamaged(check->verdict().error());
    // Autosaves held back for the verdict go ahead (or fail, on a damaged store).
    for (ModelContext* context : std::as_const(m_contexts))
        context->scheduleAutosave();
}

bool ModelContainer::waitForIntegrityCheck()
{
    StepWait::until([this] { return !m_check || m_check->waitFor(StepWait::kStep); }, StepWait::kNoLimit);
    finishIntegrityCheck();
    return !m_damage;
}

Error ModelContainer::damageError() const
{
    return Error{QStringLiteral("The store is damaged, so nothing more is written to it. %1")
                     .arg(m_damage.value_or(QString())),
                 SQLITE_CORRUPT};
}

Result<void> ModelContainer::beginWrite(bool wait)
{
    if (m_check) {
        if (wait)
            waitForIntegrityCheck();
        else
            finishIntegrityCheck();
        if (m_check) {
            return Error{QStringLiteral("The store is still being checked for damage; nothing is written to it "
                                        "before that.")};
        }
    }
    if (m_damage)
        return damageError();
    auto begun = m_connection->beginImmediate(wait ? m_lockWaitLimit : std::chrono::milliseconds::zero());
    if (!begun) {
        if ((begun.error().code & 0xff) == SQLITE_BUSY)
            return begun;
        return Error{QStringLiteral("The store cannot be written: %1").arg(begun.error().message),
                     begun.error().code};
    }
    // Events ran while it waited; one of them may have found damage.
    if (m_damage) {
        (void)m_connection->execute(QStringLiteral("ROLLBACK"));
        return damageError();
    }
    return {};
}

QString ModelContainer::defaultStorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("default.store"));
}

QString ModelContainer::recordKey(const PersistentIdentifier& identifier) const
{
    if (!identifier.isValid())
        return {};
    return recordKeyPrefix(*identifier.entity) + QString::number(identifier.id);
}

std::optional<qint64> ModelContainer::recordIdOfKey(const EntityDescriptor& entity, QStringView key) const
{
    const QString prefix = recordKeyPrefix(entity);
    if (!key.startsWith(prefix))
        return std::nullopt;
    const QStringView number = key.sliced(prefix.size());
    // ASCII digits only: toLongLong alone would let signs and spaces through.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (number.isEmpty() || !std::all_of(number.begin(), number.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 id = number.toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

QString ModelContainer::recordKeyPrefix(const EntityDescriptor& entity) const
{
    return UuidText::format(m_storeIdentifier) + u'/' + entity.name() + u'/';
}

void ModelContainer::setDamageHandler(std::function<void(const QString&)> handler)
{
    m_onDamage = std::move(handler);
    if (m_damage && m_onDamage)
        m_onDamage(*m_damage);
}

void ModelContainer::noteDamage(const Error& report)
{
    // Found by work written on a thread of its own (ContextWork::runOnWriter):
    // taken on the container's thread, where its handler and checkpointer live.
    if (QThread::currentThread() != m_verdictReceiver.thread()) {
        QMetaObject::invokeMethod(&m_verdictReceiver, [this, report] { noteDamage(report); }, Qt::QueuedConnection);
        return;
    }
    if (m_damage)
        return;
    // Nothing more is copied from the log into the file.
    m_checkpointer.reset();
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
