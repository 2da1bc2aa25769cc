/*
 * Holds the form's texts in an array indexed by Field and turns them into a stored customer on
 * save(). Each real change of a text emits changed(), from which a view redraws itself and
 * re-reads isValid(). Saving either updates the edited record or creates a new one, and saved() is
 * emitted only after the store accepted it.
 */
#include "Views/Customers/CustomerFormModel.h"

#include "Models/QBCustomer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <optional>

namespace {

// Contact fields keep what was typed, spaces included; only nothing at all is no value.
std::optional<QString> typedOrAbsent(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}

CustomerFormModel::CustomerFormModel(ModelContext& context, CustomerFormMode mode, ToastManager& toasts,
                                     QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_mode(mode)
{
}

QString CustomerFormModel::navigationTitle() const
{
    return m_mode.isEdit() ? tr("Edit Customer") : tr("Add Customer");
}

QString CustomerFormModel::confirmTitle() const
{
    return m_mode.isEdit() ? tr("Save") : tr("Add");
}

void CustomerFormModel::loadExistingData()
{
    const QBCustomer* customer = m_mode.editing;
    if (!customer)
        return;
    // The order has to match the Field enum, because text() and setText() index the array by it.
    m_texts = {customer->firstName(),
               customer->lastName(),
               customer->email().value_or(QString()),
               customer->phone().value_or(QString()),
               customer->company().value_or(QString()),
               customer->address().value_or(QString()),
               customer->notes().value_or(QString())};
    Q_EMIT changed();
}

void CustomerFormModel::setText(Field field, const QString& text)
{
    QString& held = m_texts[size_t(field)];
    // Stops the echo when a view writes a text back into a widget that reports the change here
    // again.
    if (held == text)
        return;
    held = text;
    Q_EMIT changed();
}

bool CustomerFormModel::isValid() const
{
    return !UserInput::isBlank(text(Field::FirstName));
}

void CustomerFormModel::writeContactFields(QBCustomer& customer) const
{
    customer.setEmail(typedOrAbsent(text(Field::Email)));
    customer.setPhone(typedOrAbsent(text(Field::Phone)));
    customer.setCompany(typedOrAbsent(text(Field::Company)));
    customer.setAddress(typedOrAbsent(text(Field::Address)));
    customer.setNotes(typedOrAbsent(text(Field::Notes)));
}

bool CustomerFormModel::save()
{
    if (!isValid())
        return false;
    const QString firstName = UserInput::trimmed(text(Field::FirstName));
    const QString lastName = UserInput::trimmed(text(Field::LastName));
    if (QBCustomer* edited = m_mode.editing) {
        // Taken before the first setter runs; a later snapshot would restore values already
        // changed.
        const RecordSnapshot before({edited});
        edited->setFirstName(firstName);
        edited->setLastName(lastName);
        writeContactFields(*edited);
        edited->markModified();
        if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
            return false;
    } else {
        // A new customer keeps the times it was made with: no change stamp.
        auto* created = m_context.create<QBCustomer>(firstName, lastName);
        writeContactFields(*created);
        // There is no earlier state to restore here, so the new record itself is handed over for a
        // failed save to undo.
        if (!SaveFeedback::save(m_context, {created}, {}, m_toasts))
            return false;
    }
    // Only marks the texts for translation under "Toast"; the untranslated text is what show()
    // receives.
    const char* done = m_mode.isEdit() ? QT_TRANSLATE_NOOP("Toast", "Customer saved")
                                       : QT_TRANSLATE_NOOP("Toast", "Customer created");
    m_toasts.show(QString::fromLatin1(done), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    Q_EMIT saved();
    return true;
}
