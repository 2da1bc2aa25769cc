/*
 * Writes the bulk edit form to the selected units. Each apply action takes the listed selection,
 * hands UnitEdits::stampAndSave a callable that edits one unit, and shows a success toast if that
 * reports a save. The inputs are kept in the screen's BulkEdit and reached through input(), so
 * this object holds no form state of its own. changed() tells the panel to read the form again
 * after pickers or fields were reset.
 */
#include "Views/Production/BulkUnitEdit.h"

#include "Models/QBSerializedUnit.h"
#include "Platform/UserInput.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitEdits.h"
#include "Views/Shared/ToastManager.h"

#include <QStringList>

namespace {

using TextField = BulkUnitEdit::TextField;

// "Apply All" names the fields in this order: with color and revision filled, the toast reads
// "revision, color".
constexpr TextField kTextFields[] = {TextField::Notes, TextField::Revision, TextField::Color, TextField::Dealer};

// The word "Apply All" names the field by in its toast.
QString fieldWord(TextField field)
{
    switch (field) {
    case TextField::Notes:
        return BulkUnitEdit::tr("notes");
    case TextField::Revision:
        return BulkUnitEdit::tr("revision");
    case TextField::Color:
        return BulkUnitEdit::tr("color");
    case TextField::Dealer:
        return BulkUnitEdit::tr("dealer");
    }
    return {};
}

// Leaves %1 in the text; bulkApply() puts the number of units in.
QString singleFieldToast(TextField field)
{
    switch (field) {
    case TextField::Notes:
        return BulkUnitEdit::tr("Notes set on %1 unit(s)");
    case TextField::Revision:
        return BulkUnitEdit::tr("Revision set on %1 unit(s)");
    case TextField::Color:
        return BulkUnitEdit::tr("Color set on %1 unit(s)");
    case TextField::Dealer:
        return BulkUnitEdit::tr("Dealer set on %1 unit(s)");
    }
    return {};
}

// Notes and revision as typed; colour and dealer trimmed, blank as absent.
void write(QBSerializedUnit& unit, TextField field, const QString& typed)
{
    if (field == TextField::Notes || field == TextField::Revision) {
        UnitEdits::setText(unit, field, typed);
        return;
    }
    // " Red " is stored as "Red", while "  " trims to nothing and becomes nullopt, which clears
    // the value.
    const QString trimmed = UserInput::trimmed(typed);
    UnitEdits::setText(unit, field, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
}

}

BulkUnitEdit::BulkUnitEdit(ProductionScreenModel& screen, QObject* parent)
    : QObject(parent), m_screen(screen)
{
}

// Hands out a writable reference although const, because the form belongs to the screen and not to
// this object. Resetting the form changes what the reference reads.
QString& BulkUnitEdit::input(TextField field) const
{
    ProductionScreenModel::BulkEdit& form = m_screen.bulkEdit();
    switch (field) {
    case TextField::Notes:
        return form.notes;
    case TextField::Revision:
        return form.revision;
    case TextField::Color:
        return form.color;
    // Dealer leaves the switch and is returned below, so each path ends in a return.
    case TextField::Dealer:
        break;
    }
    return form.dealer;
}

void BulkUnitEdit::setText(TextField field, const QString& text)
{
    // Emits no changed(): the text normally comes from the field that already shows it. Code that
    // sets a text by other means must have the panel refreshed itself.
    input(field) = text;
}

QString BulkUnitEdit::text(TextField field) const
{
    return input(field);
}

void BulkUnitEdit::showDone(const QString& message)
{
    m_screen.toastManager().show(message, QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
}

void BulkUnitEdit::bulkChangeStatus(SerializedUnitStatus status)
{
    // Taken once, before the write, so the toast counts the units that were edited even if their
    // new status alters what is listed.
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    const bool saved =
        UnitEdits::stampAndSave(m_screen, listed, [status](QBSerializedUnit& unit) { unit.setStatus(status); });
    // The picker goes back to "—" whatever the outcome.
    m_screen.bulkEdit().status.reset();
    Q_EMIT changed();
    if (saved)
        showDone(tr("Status → %1 on %2 unit(s)").arg(StatusBadgeView::displayName(status)).arg(listed.size()));
}

void BulkUnitEdit::bulkApply(TextField field)
{
    const QString typed = input(field);
    // Tests for empty, not blank: a single space in the color field passes and clears the color on
    // the units.
    if (typed.isEmpty())
        return;
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    // The text stays in the form after a save, so Return can apply it again to another selection;
    // bulkApplyAll() empties the form instead.
    if (UnitEdits::stampAndSave(m_screen, listed,
                                [field, &typed](QBSerializedUnit& unit) { write(unit, field, typed); }))
        showDone(singleFieldToast(field).arg(listed.size()));
}

void BulkUnitEdit::bulkApplyCustomer(const std::optional<PersistentIdentifier>& customerId)
{
    m_screen.bulkEdit().customerId = customerId;
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    // Looked up once for the whole selection; the callable then assigns the same customer to each
    // unit.
    QBCustomer* customer = UnitEdits::customerWithId(m_screen, customerId);
    const bool saved = UnitEdits::stampAndSave(m_screen, listed, [this, customer](QBSerializedUnit& unit) {
        UnitEdits::assignCustomer(unit, customer, m_screen.queries().allBusinessSettings());
    });
    // Reset after a failed save too, as with the status, so the picker returns to "—".
    m_screen.bulkEdit().customerId.reset();
    Q_EMIT changed();
    if (saved)
        showDone(tr("Customer set on %1 unit(s)").arg(listed.size()));
}

void BulkUnitEdit::bulkApplyAll()
{
    const QList<QBSerializedUnit*> listed = m_screen.listedSelection();
    QStringList words;
    QList<TextField> filled;
    // Fields left empty are skipped, so their values on the units stay as they were.
    for (TextField field : kTextFields) {
        if (!input(field).isEmpty()) {
            filled.append(field);
            words.append(fieldWord(field));
        }
    }
    const bool saved = UnitEdits::stampAndSave(m_screen, listed, [this, &filled](QBSerializedUnit& unit) {
        for (TextField field : filled)
            write(unit, field, input(field));
    });
    // A failed save keeps what the user typed.
    if (!saved)
        return;
    // With no field filled there is nothing to name, and so no toast.
    if (!words.isEmpty())
        showDone(tr("Updated %1 on %2 unit(s)").arg(words.join(QStringLiteral(", "))).arg(listed.size()));
    // Has to follow the save, because the callable above reads its texts from the form.
    resetBulkFields();
}

void BulkUnitEdit::resetBulkFields()
{
    // A fresh BulkEdit drops the status and customer choices along with the four texts.
    m_screen.bulkEdit() = ProductionScreenModel::BulkEdit{};
    Q_EMIT changed();
}

void BulkUnitEdit::clear()
{
    m_screen.clearSelectedUnits();
    resetBulkFields();
}
