#pragma once

#include <QDate>
#include <QObject>

#include <optional>

class PrintQueueService;
class ProductionScreenModel;
class QBInventoryItem;
class QBSerializedUnit;
struct ChangeSet;

// Quick add on the Serials tab: units for the chosen item from a range of
// numbered serials, or one serial typed by hand, each optionally with the
// manufacture date; their production labels go to the print queue. The
// inputs live in the screen's QuickAdd state; the Start field proposes the
// item's next serial whenever the item changes, after each add, and whenever
// the item's units change otherwise (an import, a bulk edit, a deletion)
// while it still holds the proposal rather than a serial the user typed.
class UnitQuickAdd : public QObject {
    Q_OBJECT

public:
    // A longer range asks the user first: a typo can make millions of units.
    static constexpr quint64 kUnitsWithoutAsking = 1000;

    enum class Outcome { Refused, NeedsConfirmation, Added, SaveFailed };

    UnitQuickAdd(ProductionScreenModel& screen, PrintQueueService& printQueue, QObject* parent = nullptr);

    // Apply is offered while End holds text, or always with Manual Override.
    bool canApply() const;
    // Creates the units, saves, queues their labels, confirms by a toast and
    // proposes the next serial. Refusals are silent and change nothing. A
    // range longer than kUnitsWithoutAsking is only measured until confirmed.
    // When the units or their labels cannot be saved, the failure is shown
    // instead of the confirmation and the inputs stay as they are.
    Outcome applyQuickAdd(bool confirmed = false);
    // How many serials the range spans, as decimal text: the number the
    // confirmation names ("Add 5000 units?").
    QString rangeCountText() const;
    // The next serial in Start, End empty, Manual Override off.
    void resetQuickAdd();

    void setManualSerial(bool manual);
    void setStartSerial(const QString& text);
    void setEndSerial(const QString& text);
    void setIncludeDate(bool include);
    // The day of the manufacture date; its time of day stays.
    void setDay(const QDate& day);

Q_SIGNALS:
    void changed();

private:
    struct Range {
        qint64 start;
        qint64 end;
    };
    std::optional<Range> range() const;
    void proposeNextSerial();
    void followStoredUnits(const ChangeSet& changes);
    Outcome addManual(QBInventoryItem& item);
    Outcome addRange(QBInventoryItem& item, const Range& range);
    Outcome finish(QBInventoryItem& item, const QList<QBSerializedUnit*>& created, const char* toast);

    ProductionScreenModel& m_screen;
    PrintQueueService& m_printQueue;
    // The serial last proposed in Start, to tell it from one typed over it.
    std::optional<QString> m_proposal;
};
