#pragma once

#include "Platform/Store/PersistentIdentifier.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <deque>
#include <optional>
#include <vector>

struct ChangeSet;
class ModelContext;
class PersistentModel;
class ValueRows;

// What the dashboard's search matches against: for each of the five kinds
// it finds (items, work orders, customers, bills of materials, production
// orders), the live records' store ids in their list's order with their
// searched texts already lower-cased. A keystroke then passes over plain
// texts, never over records, and only the few matches become records.
//
// It is read from the store's columns a page at a time, each page one turn
// of the event loop of a few milliseconds, and follows the context's change
// sets from then on: a soft-deleted record leaves it, a renamed one is found
// by its new name, and a production order's customer text is its linked
// customer's label as it stands now.
class DashboardSearchIndex : public QObject {
    Q_OBJECT

public:
    enum class Kind { Item, WorkOrder, Customer, BOM, ProductionOrder };
    static constexpr int kKindCount = 5;
    static constexpr int kSliceBudgetMs = 4;

    explicit DashboardSearchIndex(ModelContext& context, QObject* parent = nullptr);

    // Begins reading the store in slices from the event loop.
    void startBuilding();
    bool isBuilt() const { return m_step >= kKindCount; }
    // Reads what is left in one go, for a search that comes first.
    void finishBuilding();
    // Built, and every kind's texts joined for the one-pass match.
    bool isJoined() const;
    // The longest slice so far, reading or joining, in milliseconds: as the
    // clock on the wall saw it, and in this thread's processor time alone
    // (without the waits of a busy machine).
    double longestSliceMs() const { return m_longestSliceMs; }
    double longestSliceWorkMs() const { return m_longestSliceWorkMs; }
    qsizetype size(Kind kind) const { return qsizetype(m_kinds[size_t(kind)].entries.size()); }

    // The records whose searched texts contain `lowered`, kinds in order and
    // each in its list's order, at most `limit` in all.
    QList<PersistentIdentifier> matches(const QString& lowered, int limit);

Q_SIGNALS:
    void built();

private:
    struct Entry {
        qint64 id = 0;
        // Ascending; ties go by id. 0 for lists in the store's order.
        qint64 key = 0;
        std::array<std::optional<QString>, 3> texts;
        // A production order's linked customer, else 0.
        qint64 customer = 0;
    };
    struct KindIndex {
        // In blocks that never move: a hundred thousand entries in one
        // array moved whole into fresh memory as it grew, which took tens of
        // milliseconds of page faults within one slice.
        std::deque<Entry> entries;
        // How far the store has been read; changes above it are read there.
        qint64 readUpTo = 0;
        // Read to the end, not yet in the list's order.
        bool readAll = false;
        bool done = false;
        // The texts of every entry in one run, each field closed by a
        // separator no typed text holds, and where each entry starts: one
        // pass of indexOf finds the matches. Made again shortly after a
        // change; until then entries are matched one by one.
        QString joined;
        std::vector<qsizetype> starts;
        bool joinedCurrent = false;
        // Entries counted and joined so far while joining runs in slices,
        // and the length of their texts counted.
        size_t countedUpTo = 0;
        qsizetype joinedLength = 0;
        size_t joinedUpTo = 0;
    };

    void buildSlice();
    void finishKind(Kind kind);
    void joinStaleKinds();
    void markChanged(Kind kind);
    void matchEntries(Kind kind, const QString& lowered, int limit, QList<PersistentIdentifier>& found) const;
    void matchJoined(Kind kind, const QString& lowered, int limit, QList<PersistentIdentifier>& found) const;
    // Reads one page of the kind being built; false once it is complete.
    bool readPage(Kind kind);
    void addPage(Kind kind, const ValueRows& rows);
    static void putInListOrder(std::deque<Entry>& entries);
    void onObjectsChanged(const ChangeSet& changes);
    void refresh(Kind kind, const PersistentIdentifier& id);
    void erase(Kind kind, qint64 id);
    void place(Kind kind, Entry entry);
    bool entryMatches(Kind kind, const Entry& entry, const QString& lowered) const;
    static std::optional<Kind> kindOf(const PersistentIdentifier& id);
    // Listed latest first, so found through their keys; the others are in
    // store order, their key 0.
    static bool isKeyed(Kind kind);
    static std::optional<Entry> entryOf(Kind kind, const PersistentModel& record, QString* customerLabel);

    ModelContext& m_context;
    std::array<KindIndex, kKindCount> m_kinds;
    // Every customer's label, lower-cased, soft-deleted ones too: a
    // production order shows the label of the customer it links to.
    QHash<qint64, QString> m_customerLabels;
    // The keys of the keyed kinds' entries, by store id.
    QHash<qint64, qint64> m_keys[kKindCount];
    int m_step = -1;
    int m_pageSize = 256;
    double m_longestSliceMs = 0;
    double m_longestSliceWorkMs = 0;
    QTimer m_slices;
    QTimer m_joining;
};
