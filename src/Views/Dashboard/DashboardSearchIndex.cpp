#include "Views/Dashboard/DashboardSearchIndex.h"

#include "Models/QBBOM.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/ThreadCpuTimer.h"
#include "Views/Dashboard/DashboardFigures.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

using SearchKind = DashboardSearchIndex::Kind;

// Customers come first: production orders read their labels.
constexpr std::array<SearchKind, DashboardSearchIndex::kKindCount> kSearchBuildOrder{
    SearchKind::Customer, SearchKind::Item, SearchKind::WorkOrder, SearchKind::BOM, SearchKind::ProductionOrder};
constexpr int kSearchSmallestPage = 64;
constexpr int kJoinDelayMs = 200;
constexpr size_t kSearchJoinCheckEvery = 64;
constexpr QChar kSearchSeparator(u'\0');
constexpr int kSearchLargestPage = 16384;

const EntityDescriptor& searchEntityOf(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Item:
        return QBInventoryItem::entity();
    case SearchKind::WorkOrder:
        return QBWorkOrder::entity();
    case SearchKind::Customer:
        return QBCustomer::entity();
    case SearchKind::BOM:
        return QBBOM::entity();
    case SearchKind::ProductionOrder:
        break;
    }
    return QBProductionOrder::entity();
}

// The stored fields an entry is made of, in the order searchEntryColumns reads them.
QList<int> searchFieldsOf(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Item:
        return {QBInventoryItem::Name, QBInventoryItem::Sku};
    case SearchKind::WorkOrder:
        return {QBWorkOrder::Title, QBWorkOrder::CustomerName, QBWorkOrder::CreatedAt};
    case SearchKind::Customer:
        return {QBCustomer::FirstName, QBCustomer::LastName, QBCustomer::Email,
                QBCustomer::Phone,     QBCustomer::Company,  QBCustomer::SyncStatusRaw};
    case SearchKind::BOM:
        return {QBBOM::Name};
    case SearchKind::ProductionOrder:
        break;
    }
    return {QBProductionOrder::OrderNumber, QBProductionOrder::Notes, QBProductionOrder::CustomerName,
            QBProductionOrder::DateSubmitted, QBProductionOrder::Customer};
}

// Later first, as the dashboard lists work orders and production orders.
qint64 searchLatestFirstKey(const QDateTime& when)
{
    return when.isValid() ? -when.toMSecsSinceEpoch() : 0;
}

std::optional<QString> searchLowered(const std::optional<QString>& text)
{
    return text ? std::optional<QString>(text->toLower()) : std::nullopt;
}

std::optional<QString> searchTextAt(const ValueRows& rows, qsizetype row, qsizetype column)
{
    return optionalFrom<QString>(rows.value(row, column));
}

bool searchTextContains(const std::optional<QString>& text, const QString& lowered)
{
    return text && text->contains(lowered);
}

}

DashboardSearchIndex::DashboardSearchIndex(ModelContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &DashboardSearchIndex::buildSlice);
    // A run of changes (a sync, an import) joins the texts once, after it.
    m_joining.setSingleShot(true);
    connect(&m_joining, &QTimer::timeout, this, &DashboardSearchIndex::joinStaleKinds);
    connect(&m_context, &ModelContext::objectsDidChange, this, &DashboardSearchIndex::onObjectsChanged);
}

void DashboardSearchIndex::startBuilding()
{
    if (m_step >= 0)
        return;
    m_step = 0;
    m_slices.start();
}

void DashboardSearchIndex::finishBuilding()
{
    if (m_step < 0)
        m_step = 0;
    while (!isBuilt())
        buildSlice();
}

void DashboardSearchIndex::buildSlice()
{
    if (isBuilt())
        return;
    QElapsedTimer clock;
    clock.start();
    const ThreadCpuTimer work;
    const Kind kind = kSearchBuildOrder[size_t(m_step)];
    KindIndex& index = m_kinds[size_t(kind)];
    const qsizetype before = size(kind);
    // A kind listed latest first is put in that order in a slice of its own,
    // once all of it is read; the others are in the store's order already.
    if (index.readAll) {
        putInListOrder(index.entries);
        finishKind(kind);
    } else if (!readPage(kind)) {
        if (isKeyed(kind))
            index.readAll = true;
        else
            finishKind(kind);
    }
    // The next page is as long as the rows of this one say fits in half
    // the budget, growing at most twofold: a short list read quickly says
    // little about the next, longer one.
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    m_longestSliceMs = std::max(m_longestSliceMs, elapsed);
    m_longestSliceWorkMs = std::max(m_longestSliceWorkMs, work.elapsedMs());
    const qsizetype rows = size(kind) - before;
    if (rows > 0) {
        const double fitting = kSliceBudgetMs / 2.0 / std::max(elapsed / double(rows), 1e-4);
        const int longest = std::min(m_pageSize * 2, kSearchLargestPage);
        m_pageSize = int(std::clamp(fitting, double(kSearchSmallestPage), double(longest)));
    }
    if (isBuilt()) {
        m_slices.stop();
        Q_EMIT built();
    }
}

void DashboardSearchIndex::finishKind(Kind kind)
{
    m_kinds[size_t(kind)].done = true;
    markChanged(kind);
    ++m_step;
}

bool DashboardSearchIndex::readPage(Kind kind)
{
    KindIndex& index = m_kinds[size_t(kind)];
    ModelContext::ObjectFetch page;
    page.liveOnly = kind != Kind::Customer;
    page.limit = m_pageSize;
    auto rows = m_context.fetchValueRows(searchEntityOf(kind), page, searchFieldsOf(kind), index.readUpTo);
    if (!rows) {
        // The search then finds what was read; the figures' log says why.
        qCWarning(lcDashboard) << "Could not read" << searchEntityOf(kind).name()
                               << "for the search:" << rows.error().message;
        return false;
    }
    if (rows.value().isEmpty())
        return false;
    addPage(kind, rows.value());
    index.readUpTo = rows.value().id(rows.value().size() - 1);
    return rows.value().size() >= m_pageSize;
}

void DashboardSearchIndex::addPage(Kind kind, const ValueRows& rows)
{
    KindIndex& index = m_kinds[size_t(kind)];
    for (qsizetype row = 0; row < rows.size(); ++row) {
        Entry entry;
        entry.id = rows.id(row);
        switch (kind) {
        case Kind::Item:
            entry.texts = {searchLowered(searchTextAt(rows, row, 0)), searchLowered(searchTextAt(rows, row, 1)),
                           std::nullopt};
            break;
        case Kind::BOM:
            entry.texts = {searchLowered(searchTextAt(rows, row, 0)), std::nullopt, std::nullopt};
            break;
        case Kind::WorkOrder:
            entry.texts = {searchLowered(searchTextAt(rows, row, 0)), searchLowered(searchTextAt(rows, row, 1)),
                           std::nullopt};
            entry.key = searchLatestFirstKey(rows.get<QDateTime>(row, 2));
            break;
        case Kind::Customer: {
            const QString fullName = QBCustomer::fullName(rows.get<QString>(row, 0), rows.get<QString>(row, 1));
            m_customerLabels.insert(entry.id,
                                    QBCustomer::displayLabel(fullName, searchTextAt(rows, row, 4)).toLower());
            if (searchTextAt(rows, row, 5) == u"deleted")
                continue;
            entry.texts = {fullName.toLower(), searchLowered(searchTextAt(rows, row, 2)),
                           searchLowered(searchTextAt(rows, row, 3))};
            break;
        }
        case Kind::ProductionOrder:
            entry.texts = {searchLowered(searchTextAt(rows, row, 0)), searchLowered(searchTextAt(rows, row, 1)),
                           searchLowered(searchTextAt(rows, row, 2))};
            entry.key = searchLatestFirstKey(rows.get<QDateTime>(row, 3));
            entry.customer = rows.get<qint64>(row, 4);
            break;
        }
        if (isKeyed(kind))
            m_keys[size_t(kind)].insert(entry.id, entry.key);
        index.entries.push_back(std::move(entry));
    }
}

void DashboardSearchIndex::putInListOrder(std::deque<Entry>& entries)
{
    // Ordered through small keys, then each entry moved once, in place:
    // moving them into new memory cost its page faults within the slice.
    struct Place {
        qint64 key;
        qint64 id;
        size_t at;
    };
    std::vector<Place> order;
    order.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order.push_back({entries[i].key, entries[i].id, i});
    std::sort(order.begin(), order.end(),
              [](const Place& a, const Place& b) { return std::pair(a.key, a.id) < std::pair(b.key, b.id); });
    // Position i takes the entry that was at order[i].at: each cycle of
    // that permutation is followed once.
    std::vector<bool> placed(entries.size());
    for (size_t start = 0; start < entries.size(); ++start) {
        if (placed[start])
            continue;
        Entry held = std::move(entries[start]);
        for (size_t to = start;;) {
            placed[to] = true;
            const size_t from = order[to].at;
            if (from == start) {
                entries[to] = std::move(held);
                break;
            }
            entries[to] = std::move(entries[from]);
            to = from;
        }
    }
}

std::optional<DashboardSearchIndex::Kind> DashboardSearchIndex::kindOf(const PersistentIdentifier& id)
{
    for (const Kind kind : kSearchBuildOrder) {
        if (id.entity == &searchEntityOf(kind))
            return kind;
    }
    return std::nullopt;
}

void DashboardSearchIndex::onObjectsChanged(const ChangeSet& changes)
{
    const auto follow = [this](const PersistentIdentifier& id) {
        if (const std::optional<Kind> kind = kindOf(id))
            refresh(*kind, id);
    };
    for (const PersistentIdentifier& id : changes.inserted)
        follow(id);
    for (const PersistentIdentifier& id : changes.removed)
        follow(id);
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        const std::optional<Kind> kind = kindOf(it.key());
        if (!kind)
            continue;
        // Quantities, prices and the like leave the index alone: a bulk edit
        // of stock reads no record here.
        const EntityDescriptor& entity = searchEntityOf(*kind);
        QList<int> watched = searchFieldsOf(*kind);
        watched.append(entity.syncStatusField());
        const bool relevant = std::any_of(watched.cbegin(), watched.cend(), [&](int field) {
            return it.value().contains(entity.field(field).name);
        });
        if (relevant)
            refresh(*kind, it.key());
    }
}

void DashboardSearchIndex::refresh(Kind kind, const PersistentIdentifier& id)
{
    const KindIndex& index = m_kinds[size_t(kind)];
    // A page not read yet reads the record as it stands then.
    if (!index.done && id.id > index.readUpTo)
        return;
    const PersistentModel* record = m_context.object(id);
    QString label;
    std::optional<Entry> entry = record ? entryOf(kind, *record, &label) : std::nullopt;
    if (kind == Kind::Customer) {
        if (record)
            m_customerLabels.insert(id.id, label);
        else
            m_customerLabels.remove(id.id);
    }
    erase(kind, id.id);
    if (entry)
        place(kind, std::move(*entry));
    markChanged(kind);
}

void DashboardSearchIndex::markChanged(Kind kind)
{
    KindIndex& index = m_kinds[size_t(kind)];
    index.joinedCurrent = false;
    index.joinedUpTo = 0;
    index.countedUpTo = 0;
    index.joinedLength = 0;
    m_joining.start(kJoinDelayMs);
}

bool DashboardSearchIndex::isJoined() const
{
    return isBuilt() && std::all_of(kSearchBuildOrder.cbegin(), kSearchBuildOrder.cend(), [this](Kind kind) {
        return kind == Kind::ProductionOrder || m_kinds[size_t(kind)].joinedCurrent;
    });
}

void DashboardSearchIndex::joinStaleKinds()
{
    QElapsedTimer clock;
    clock.start();
    const ThreadCpuTimer work;
    const auto finish = [&] {
        m_longestSliceMs = std::max(m_longestSliceMs, double(clock.nsecsElapsed()) / 1e6);
        m_longestSliceWorkMs = std::max(m_longestSliceWorkMs, work.elapsedMs());
    };
    // Half the budget, as a page of the build aims at.
    const auto outOfTime = [&](size_t at) {
        return at % kSearchJoinCheckEvery == 0 && clock.nsecsElapsed() >= kSliceBudgetMs * 500'000;
    };
    for (const Kind kind : kSearchBuildOrder) {
        KindIndex& index = m_kinds[size_t(kind)];
        // A production order's customer text is looked up as it is matched.
        if (!index.done || index.joinedCurrent || kind == Kind::ProductionOrder)
            continue;
        // The text's whole length first, so it is taken once: growing it
        // would copy it into fresh memory again and again, each copy (and
        // its page faults) within one slice.
        for (size_t& at = index.countedUpTo; at < index.entries.size(); ++at) {
            if (outOfTime(at)) {
                finish();
                m_joining.start(0);
                return;
            }
            for (const std::optional<QString>& text : index.entries[at].texts)
                index.joinedLength += text ? text->size() + 1 : 0;
        }
        if (index.joinedUpTo == 0) {
            index.joined.clear();
            index.joined.reserve(index.joinedLength);
            index.starts.clear();
            index.starts.reserve(index.entries.size() + 1);
        }
        for (size_t& at = index.joinedUpTo; at < index.entries.size(); ++at) {
            if (outOfTime(at)) {
                finish();
                m_joining.start(0);
                return;
            }
            index.starts.push_back(index.joined.size());
            for (const std::optional<QString>& text : index.entries[at].texts) {
                if (text)
                    index.joined.append(*text).append(kSearchSeparator);
            }
        }
        index.starts.push_back(index.joined.size());
        index.joinedCurrent = true;
        index.joinedUpTo = 0;
    }
    finish();
}

std::optional<DashboardSearchIndex::Entry> DashboardSearchIndex::entryOf(Kind kind, const PersistentModel& record,
                                                                          QString* customerLabel)
{
    if (kind == Kind::Customer) {
        const auto& customer = static_cast<const QBCustomer&>(record);
        *customerLabel = customer.displayLabel().toLower();
    }
    if (static_cast<const ChangeTrackedModel&>(record).syncStatus() == SyncStatus::Deleted)
        return std::nullopt;
    Entry entry;
    entry.id = record.persistentModelID().id;
    switch (kind) {
    case Kind::Item: {
        const auto& item = static_cast<const QBInventoryItem&>(record);
        entry.texts = {item.name().toLower(), item.sku().toLower(), std::nullopt};
        break;
    }
    case Kind::WorkOrder: {
        const auto& workOrder = static_cast<const QBWorkOrder&>(record);
        entry.texts = {workOrder.title().toLower(), searchLowered(workOrder.customerName()), std::nullopt};
        entry.key = searchLatestFirstKey(workOrder.createdAt());
        break;
    }
    case Kind::Customer: {
        const auto& customer = static_cast<const QBCustomer&>(record);
        entry.texts = {customer.fullName().toLower(), searchLowered(customer.email()),
                       searchLowered(customer.phone())};
        break;
    }
    case Kind::BOM:
        entry.texts = {static_cast<const QBBOM&>(record).name().toLower(), std::nullopt, std::nullopt};
        break;
    case Kind::ProductionOrder: {
        const auto& order = static_cast<const QBProductionOrder&>(record);
        entry.texts = {order.orderNumber().toLower(), searchLowered(order.notes()),
                       searchLowered(order.customerName())};
        entry.key = searchLatestFirstKey(order.dateSubmitted());
        entry.customer = optionalFrom<qint64>(record.value(QBProductionOrder::Customer)).value_or(0);
        break;
    }
    }
    return entry;
}

void DashboardSearchIndex::erase(Kind kind, qint64 id)
{
    qint64 key = 0;
    if (isKeyed(kind)) {
        auto found = m_keys[size_t(kind)].find(id);
        if (found == m_keys[size_t(kind)].end())
            return;
        key = found.value();
        m_keys[size_t(kind)].erase(found);
    }
    std::deque<Entry>& entries = m_kinds[size_t(kind)].entries;
    // While a kind is read its entries are in the store's order, put in
    // the list's once complete.
    if (!m_kinds[size_t(kind)].done) {
        const auto held =
            std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
        if (held != entries.end())
            entries.erase(held);
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), std::pair(key, id),
                                     [](const Entry& entry, const std::pair<qint64, qint64>& wanted) {
                                         return std::pair(entry.key, entry.id) < wanted;
                                     });
    if (at != entries.end() && at->id == id)
        entries.erase(at);
}

void DashboardSearchIndex::place(Kind kind, Entry entry)
{
    std::deque<Entry>& entries = m_kinds[size_t(kind)].entries;
    if (isKeyed(kind))
        m_keys[size_t(kind)].insert(entry.id, entry.key);
    if (!m_kinds[size_t(kind)].done) {
        entries.push_back(std::move(entry));
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), std::pair(entry.key, entry.id),
                                     [](const Entry& held, const std::pair<qint64, qint64>& wanted) {
                                         return std::pair(held.key, held.id) < wanted;
                                     });
    entries.insert(at, std::move(entry));
}

bool DashboardSearchIndex::isKeyed(Kind kind)
{
    return kind == Kind::WorkOrder || kind == Kind::ProductionOrder;
}

bool DashboardSearchIndex::entryMatches(Kind kind, const Entry& entry, const QString& lowered) const
{
    if (kind == Kind::ProductionOrder) {
        // The shown customer: the linked one's label, else the typed name.
        const auto label = entry.customer != 0 ? m_customerLabels.constFind(entry.customer)
                                               : m_customerLabels.constEnd();
        if (searchTextContains(entry.texts[0], lowered) || searchTextContains(entry.texts[1], lowered))
            return true;
        if (label != m_customerLabels.constEnd())
            return label->contains(lowered);
        return searchTextContains(entry.texts[2], lowered);
    }
    return std::any_of(entry.texts.cbegin(), entry.texts.cend(),
                       [&](const std::optional<QString>& text) { return searchTextContains(text, lowered); });
}

QList<PersistentIdentifier> DashboardSearchIndex::matches(const QString& lowered, int limit)
{
    finishBuilding();
    QList<PersistentIdentifier> found;
    if (lowered.isEmpty())
        return found;
    const bool joinable = !lowered.contains(kSearchSeparator);
    for (int k = 0; k < kKindCount && found.size() < limit; ++k) {
        if (joinable && m_kinds[size_t(k)].joinedCurrent)
            matchJoined(Kind(k), lowered, limit, found);
        else
            matchEntries(Kind(k), lowered, limit, found);
    }
    return found;
}

void DashboardSearchIndex::matchEntries(Kind kind, const QString& lowered, int limit,
                                        QList<PersistentIdentifier>& found) const
{
    const EntityDescriptor& entity = searchEntityOf(kind);
    for (const Entry& entry : m_kinds[size_t(kind)].entries) {
        if (found.size() >= limit)
            return;
        if (entryMatches(kind, entry, lowered))
            found.append({&entity, entry.id});
    }
}

void DashboardSearchIndex::matchJoined(Kind kind, const QString& lowered, int limit,
                                       QList<PersistentIdentifier>& found) const
{
    const EntityDescriptor& entity = searchEntityOf(kind);
    const KindIndex& index = m_kinds[size_t(kind)];
    // The separator is not in the text looked for, so no match spans two fields.
    qsizetype from = 0;
    while (found.size() < limit) {
        const qsizetype at = index.joined.indexOf(lowered, from);
        if (at < 0)
            return;
        const auto next = std::upper_bound(index.starts.cbegin(), index.starts.cend(), at);
        found.append({&entity, index.entries[size_t(next - index.starts.cbegin() - 1)].id});
        from = *next;
    }
}
