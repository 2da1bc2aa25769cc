/*
 * Adds serialized units to the selected item, either one with a typed serial or a whole numeric
 * range. The inputs live in the screen model's QuickAdd, which the setters write before emitting
 * changed. applyQuickAdd() checks them, may ask for confirmation first, and goes through
 * addManual() or addRange() to finish(), which saves, queues labels and then proposes the next
 * serial. Stored units that change elsewhere also move the proposal, as long as Start still holds
 * it.
 */
#include "Views/Production/UnitQuickAdd.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/Printing/PrintQueueService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/SerialNumbers.h"
#include "Views/Shared/SaveFeedback.h"

#include <QTimeZone>

#include <limits>

namespace {

// The distance is one less than the number of serials: from -2 to 3 it is 5, for six serials. A
// signed subtraction could overflow with a start far below zero and an end far above it.
quint64 span(qint64 start, qint64 end)
{
    // Two's-complement wrap gives the exact distance for any end >= start.
    return quint64(end) - quint64(start);
}

}

UnitQuickAdd::UnitQuickAdd(ProductionScreenModel& screen, PrintQueueService& printQueue, QObject* parent)
    : QObject(parent), m_screen(screen), m_printQueue(printQueue)
{
    // An end typed for the previous item means nothing for the new one, so it is cleared along
    // with the new proposal, and changed goes out once both are done.
    connect(&m_screen, &ProductionScreenModel::selectedItemChanged, this, [this] {
        proposeNextSerial();
        m_screen.quickAdd().endSerial.clear();
        Q_EMIT changed();
    });
    connect(&m_screen.modelContext(), &ModelContext::objectsDidChange, this, &UnitQuickAdd::followStoredUnits);
}

bool UnitQuickAdd::canApply() const
{
    const ProductionScreenModel::QuickAdd& input = m_screen.quickAdd();
    // A coarse check only: an end that is no number passes here, and applyQuickAdd() then refuses
    // it because range() gives none.
    return input.isManualSerial || !input.endSerial.isEmpty();
}

std::optional<UnitQuickAdd::Range> UnitQuickAdd::range() const
{
    const ProductionScreenModel::QuickAdd& input = m_screen.quickAdd();
    const std::optional<qint64> start = UserInput::wholeNumber(input.startSerial);
    const std::optional<qint64> end = UserInput::wholeNumber(input.endSerial);
    // Equal ends are allowed: 5 to 5 is a range of one unit.
    if (!start || !end || *end < *start)
        return std::nullopt;
    return Range{*start, *end};
}

QString UnitQuickAdd::rangeCountText() const
{
    const std::optional<Range> r = range();
    if (!r)
        return QStringLiteral("0");
    const quint64 distance = span(r->start, r->end);
    // Every 64-bit value at once is one more than a 64-bit count holds.
    if (distance == std::numeric_limits<quint64>::max())
        return QStringLiteral("18446744073709551616");
    // For 10 to 12 the distance is 2 and the text "3".
    return QString::number(distance + 1);
}

UnitQuickAdd::Outcome UnitQuickAdd::applyQuickAdd(bool confirmed)
{
    QBInventoryItem* item = m_screen.selectedItem();
    if (!item)
        return Outcome::Refused;
    if (m_screen.quickAdd().isManualSerial)
        return addManual(*item);
    const std::optional<Range> r = range();
    if (!r)
        return Outcome::Refused;
    // Nothing has been created yet, so the caller can ask and call again with confirmed set. As
    // the distance is one less than the count, a range of exactly kUnitsWithoutAsking units still
    // goes ahead without a question.
    if (!confirmed && span(r->start, r->end) >= kUnitsWithoutAsking)
        return Outcome::NeedsConfirmation;
    return addRange(*item, *r);
}

UnitQuickAdd::Outcome UnitQuickAdd::addManual(QBInventoryItem& item)
{
    const QString serial = UserInput::trimmed(m_screen.quickAdd().startSerial);
    // A manual serial need not be a number, but it must be new to the item; a range skips used
    // serials instead of refusing.
    if (serial.isEmpty() || SerialNumbers::usedSerials(item).contains(serial))
        return Outcome::Refused;
    QList<QBSerializedUnit*> created{m_screen.modelContext().create<QBSerializedUnit>(serial, &item)};
    return finish(item, created, QT_TRANSLATE_NOOP("Toast", "Unit added"));
}

UnitQuickAdd::Outcome UnitQuickAdd::addRange(QBInventoryItem& item, const Range& r)
{
    // Read once before the loop, which is enough because the values of a range differ from each
    // other. With "6" already used, a range from 5 to 8 creates three units.
    const QSet<QString> used = SerialNumbers::usedSerials(item);
    // Taken from the text as typed, since the parsed number has lost its leading zeros: "0007" has
    // a width of 4, the number 7 only one digit.
    const qsizetype width = m_screen.quickAdd().startSerial.size();
    QList<QBSerializedUnit*> created;
    // Stops on the end itself: stepping past the largest value would overflow.
    for (qint64 value = r.start;; ++value) {
        const QString serial = SerialNumbers::rangeText(value, width);
        if (!used.contains(serial))
            created.append(m_screen.modelContext().create<QBSerializedUnit>(serial, &item));
        if (value == r.end)
            break;
    }
    return finish(item, created, QT_TRANSLATE_NOOP("Toast", "Units added"));
}

UnitQuickAdd::Outcome UnitQuickAdd::finish(QBInventoryItem& item, const QList<QBSerializedUnit*>& created,
                                           const char* toast)
{
    ProductionScreenModel::QuickAdd& input = m_screen.quickAdd();
    QList<PersistentModel*> inserted;
    for (QBSerializedUnit* unit : created) {
        if (input.includeDate)
            unit->setManufacturedDate(input.date);
        inserted.append(unit);
    }
    // New records have no earlier values to put back, so the save gets the list of inserted units
    // and an empty restorer, the reverse of an edit in UnitEdits.
    if (!SaveFeedback::save(m_screen.modelContext(), inserted, {}, m_screen.toastManager()))
        return Outcome::SaveFailed;
    // The units are stored by now; when their labels cannot be, the user
    // hears so and keeps the range, and can queue the labels from the list.
    if (!created.isEmpty()
        && !SaveFeedback::report(m_printQueue.generateEntries(created, &item, m_screen.modelContext()),
                                 m_screen.toastManager()))
        return Outcome::SaveFailed;
    m_screen.toastManager().show(QString::fromLatin1(toast), QStringLiteral("checkmark.circle.fill"),
                                 ToastStyle::Success);
    // Must follow the save, so that the proposal takes the units just added into account.
    proposeNextSerial();
    input.endSerial.clear();
    Q_EMIT changed();
    return Outcome::Added;
}

void UnitQuickAdd::resetQuickAdd()
{
    // The date and the choice to include it are left as they are.
    proposeNextSerial();
    ProductionScreenModel::QuickAdd& input = m_screen.quickAdd();
    input.endSerial.clear();
    input.isManualSerial = false;
    Q_EMIT changed();
}

void UnitQuickAdd::proposeNextSerial()
{
    // Without an item the field keeps its text; an item whose largest serial
    // has no successor leaves it empty, which Apply refuses.
    if (const QBInventoryItem* item = m_screen.selectedItem()) {
        m_screen.quickAdd().startSerial = SerialNumbers::nextSerialNumber(*item).value_or(QString());
        // Remembered so that followStoredUnits() can tell a proposal from typed text: with "12"
        // proposed and "40" typed the two differ, and Start is left alone.
        m_proposal = m_screen.quickAdd().startSerial;
    }
}

void UnitQuickAdd::followStoredUnits(const ChangeSet& changes)
{
    // Units that arrive by an import or leave by a deletion move the next
    // serial; a serial the user typed in Start stays theirs.
    if (!changes.touches(QBSerializedUnit::entity()) || m_screen.quickAdd().startSerial != m_proposal)
        return;
    const QString before = m_screen.quickAdd().startSerial;
    // The new proposal may equal the old one, for instance when a unit was merely edited, and then
    // no signal is sent.
    proposeNextSerial();
    if (m_screen.quickAdd().startSerial != before)
        Q_EMIT changed();
}

void UnitQuickAdd::setManualSerial(bool manual)
{
    m_screen.quickAdd().isManualSerial = manual;
    Q_EMIT changed();
}

void UnitQuickAdd::setStartSerial(const QString& text)
{
    // m_proposal is left untouched on purpose: the difference marks the text as the user's own.
    // Typing the proposed serial again makes it follow the stored units once more.
    m_screen.quickAdd().startSerial = text;
    Q_EMIT changed();
}

void UnitQuickAdd::setEndSerial(const QString& text)
{
    m_screen.quickAdd().endSerial = text;
    Q_EMIT changed();
}

void UnitQuickAdd::setIncludeDate(bool include)
{
    m_screen.quickAdd().includeDate = include;
    Q_EMIT changed();
}

void UnitQuickAdd::setDay(const QDate& day)
{
    QDateTime& date = m_screen.quickAdd().date;
    // Only the day is replaced; a date set to 14:30 keeps that time and its time zone.
    date = QDateTime(day, date.time(), date.timeZone());
    Q_EMIT changed();
}
