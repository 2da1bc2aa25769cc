/*
 * Carries out the user's actions on production units. Edits and deletions go through UnitEdits,
 * label jobs through the print queue, and SaveFeedback shows a failure along the way, so the
 * methods here only decide what follows a success: a toast, a cleared selection or nothing. The
 * selected item, the selections and the toasts come from the screen model.
 */
#include "Views/Production/UnitActions.h"

#include "Models/QBSerializedUnit.h"
#include "Services/Printing/PrintQueueService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/UnitEdits.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

namespace {

std::optional<QString> presentUnlessEmpty(const QString& text)
{
    // Only a text of no characters counts as empty: a single space is kept as a value.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}

UnitActions::UnitActions(ProductionScreenModel& screen, PrintQueueService& printQueue)
    : m_screen(screen), m_printQueue(printQueue)
{
}

void UnitActions::showDone(const QString& message)
{
    m_screen.toastManager().show(message, QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
}

void UnitActions::commitStatus(QBSerializedUnit& unit, SerializedUnitStatus status)
{
    UnitEdits::stampAndSave(m_screen, {&unit}, [status](QBSerializedUnit& u) { u.setStatus(status); });
}

void UnitActions::commitText(QBSerializedUnit& unit, UnitEdits::TextField field, const QString& text)
{
    const std::optional<QString> value = presentUnlessEmpty(text);
    // The lambda may hold value by reference because stampAndSave() runs it before returning.
    UnitEdits::stampAndSave(m_screen, {&unit},
                            [field, &value](QBSerializedUnit& u) { UnitEdits::setText(u, field, value); });
}

void UnitActions::commitCustomer(QBSerializedUnit& unit, const std::optional<PersistentIdentifier>& customerId)
{
    QBCustomer* customer = UnitEdits::customerWithId(m_screen, customerId);
    UnitEdits::stampAndSave(m_screen, {&unit}, [this, customer](QBSerializedUnit& u) {
        UnitEdits::assignCustomer(u, customer, m_screen.queries().allBusinessSettings());
    });
}

void UnitActions::reprint(QBSerializedUnit& unit)
{
    // The item comes from the screen, not from the unit, so this expects a unit of the item now
    // selected.
    QBInventoryItem* item = m_screen.selectedItem();
    if (!item)
        return;
    if (!SaveFeedback::report(m_printQueue.reprintForUnit(&unit, item, m_screen.modelContext()),
                              m_screen.toastManager()))
        return;
    showDone(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Labels queued for reprint")));
}

void UnitActions::deleteUnit(QBSerializedUnit& unit)
{
    // After a failed save the unit has its old values back, so it stays chosen.
    if (UnitEdits::softDeleteAndSave(m_screen, {&unit}))
        m_screen.clearSelectedUnit();
}

void UnitActions::queueLabelsForSelected()
{
    QBInventoryItem* item = m_screen.selectedItem();
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    if (!item || listed.isEmpty())
        return;
    if (!SaveFeedback::report(m_printQueue.generateEntries(listed, item, m_screen.modelContext()),
                              m_screen.toastManager()))
        return;
    showDone(tr("%1 unit(s) queued for labels").arg(listed.size()));
    m_screen.clearSelectedUnits();
}

QString UnitActions::bulkDeleteTitle() const
{
    const qsizetype count = m_screen.selectedUnits().size();
    // The two forms are separate strings for the translators: 1 gives "Delete 1 Unit?", while 0
    // and 5 take the plural.
    return (count == 1 ? tr("Delete %1 Unit?") : tr("Delete %1 Units?")).arg(count);
}

void UnitActions::bulkDeleteUnits()
{
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    if (!UnitEdits::softDeleteAndSave(m_screen, listed))
        return;
    // The unit open in the panel may be among the deleted ones, so both selections go. The list
    // was copied before that, so its size still gives the count for the toast.
    m_screen.clearSelectedUnits();
    m_screen.clearSelectedUnit();
    showDone(tr("Deleted %1 unit(s)").arg(listed.size()));
}
