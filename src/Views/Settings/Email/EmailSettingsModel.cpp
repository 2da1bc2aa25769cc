/*
 * Stands between the e-mail settings screen, the record store and the token store. The key and the
 * sender are working copies: loadData() fills them once and save() writes them back. The settings
 * of each function have no such copy and go through writeTemplate() straight into their template
 * record. The profile and the templates are cached as pointers, which are read again when the
 * store reports a change to either kind. A test message uses the working copies, saved or not, and
 * its result comes back through finishTest().
 */
#include "Views/Settings/Email/EmailSettingsModel.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBEmailTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Email/EmailService.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QCoreApplication>
#include <QPointer>

// The test message; it writes back only while the screen lives.
struct EmailSettingsTasks {
    // The parameters are held by value, because the coroutine outlives the call that started it.
    // The QPointer turns null when the model is destroyed, and the result is then dropped.
    static QCoro::Task<> sendTest(QPointer<EmailSettingsModel> model, QString key, QByteArray body)
    {
        const bool sent = co_await EmailService::postToResend(std::move(key), std::move(body));
        if (model)
            model->finishTest(sent);
    }
};

// The table is built once and keeps the source texts, which QT_TRANSLATE_NOOP only marks. They are
// translated when a row is made, so the table does not tie them to the language of the first call.
const QList<EmailSettingsModel::FunctionRow>& EmailSettingsModel::functionRows()
{
    static const QList<FunctionRow> rows = {
        {EmailFunction::WorkOrderEmail, QT_TRANSLATE_NOOP("EmailSettingsView", "Manual Email"),
         QT_TRANSLATE_NOOP("EmailSettingsView", "Sent when you tap the email button on a work order"), "envelope",
         false},
        {EmailFunction::WorkOrderCreated, QT_TRANSLATE_NOOP("EmailSettingsView", "Work Order Created"),
         QT_TRANSLATE_NOOP("EmailSettingsView",
                           "Sent automatically when a new work order is saved with a customer email"),
         "plus.circle", true},
        {EmailFunction::StatusUpdate, QT_TRANSLATE_NOOP("EmailSettingsView", "Status Update"),
         QT_TRANSLATE_NOOP("EmailSettingsView", "Sent automatically when a work order status changes"),
         "arrow.triangle.2.circlepath", true},
        {EmailFunction::CompletionNotification, QT_TRANSLATE_NOOP("EmailSettingsView", "Completion Notification"),
         QT_TRANSLATE_NOOP("EmailSettingsView", "Sent automatically when a work order is marked as completed"),
         "checkmark.circle", true},
    };
    return rows;
}

QString EmailSettingsModel::testSubject()
{
    return QStringLiteral("Quenbridge Test Email");
}

QString EmailSettingsModel::testHtml()
{
    return QStringLiteral("<p>This is a test email from Quenbridge.</p>"
                          "<p>If you received this, your Resend integration is working correctly.</p>");
}

QString EmailSettingsModel::outcomeText(TestOutcome outcome)
{
    return outcome == TestOutcome::Sent ? QCoreApplication::translate("EmailSettingsView", "Sent!")
                                        : QCoreApplication::translate("EmailSettingsView", "Failed — check API key");
}

EmailSettingsModel::EmailSettingsModel(ModelContext& context, KeychainService& tokenStore, ToastManager& toasts,
                                       SupabaseAuthService& session, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_tokenStore(tokenStore)
    , m_toasts(toasts)
    , m_session(session)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &EmailSettingsModel::onObjectsChanged);
    // The session has a say in canChangeDeliveryMethod(), so listeners are told to ask again.
    // Nothing cached here depends on it, and no reload is needed.
    connect(&m_session, &SupabaseAuthService::authenticationChanged, this, &EmailSettingsModel::changed);
    connect(&m_session, &SupabaseAuthService::refreshTokenChanged, this, &EmailSettingsModel::changed);
    reload();
}

// Without a profile m_business is null, and the methods using it test for that. If there are
// several, the first one read counts.
void EmailSettingsModel::reload()
{
    const QList<QBBusinessSettings*> profiles = LiveQuery::read<QBBusinessSettings>(m_context);
    m_business = profiles.isEmpty() ? nullptr : profiles.first();
    m_templates = LiveQuery::read<QBEmailTemplate>(m_context);
}

void EmailSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    if (!changes.touches(QBBusinessSettings::entity()) && !changes.touches(QBEmailTemplate::entity()))
        return;
    // The pointers are renewed before the signal goes out, so that listeners do not reach records
    // from the old read.
    reload();
    Q_EMIT changed();
}

// Compares raw keys, and the first match wins. Null means that the function has no template; the
// getters then answer with enabled, Mailto and Html.
QBEmailTemplate* EmailSettingsModel::templateFor(EmailFunction function) const
{
    const QString key = kEmailFunctions.raw(function);
    for (QBEmailTemplate* candidate : m_templates) {
        if (candidate->functionKey() == key)
            return candidate;
    }
    return nullptr;
}

void EmailSettingsModel::loadData()
{
    // A second load would overwrite edits that are not saved yet.
    if (m_hasLoaded)
        return;
    m_hasLoaded = true;
    // An entry stored empty counts: the profile's older key is only a fallback.
    if (const auto stored = m_tokenStore.getProviderToken(QString::fromLatin1(kKeyProvider),
                                                          QString::fromLatin1(kKeyName)))
        m_resendApiKey = *stored;
    else
        m_resendApiKey = m_business ? m_business->resendApiKey().value_or(QString()) : QString();
    m_senderEmail = m_business ? m_business->senderEmail().value_or(QString()) : QString();
    Q_EMIT changed();
}

// Changes only the working copy; the token store is written by save(). An equal value sends no
// signal, so a listener that writes the same text back does not start a loop.
void EmailSettingsModel::setResendApiKey(const QString& key)
{
    if (key == m_resendApiKey)
        return;
    m_resendApiKey = key;
    Q_EMIT changed();
}

void EmailSettingsModel::setSenderEmail(const QString& sender)
{
    if (sender == m_senderEmail)
        return;
    m_senderEmail = sender;
    Q_EMIT changed();
}

// The key goes to the token store first and stays there even when the profile save after it fails.
// In that case the method returns false and shows no success message.
bool EmailSettingsModel::save()
{
    m_tokenStore.setProviderToken(QString::fromLatin1(kKeyProvider), QString::fromLatin1(kKeyName), m_resendApiKey);
    if (QBBusinessSettings* profile = m_business) {
        // Taken before the setters run, so the restorer can bring back the old values if the save
        // fails.
        const RecordSnapshot before({profile});
        // Clears the older key in the profile, which loadData() reads only when the token store
        // has no entry.
        profile->setResendApiKey(std::nullopt);
        // An empty sender is stored as no value, and loadData() turns that back into an empty
        // string.
        profile->setSenderEmail(m_senderEmail.isEmpty() ? std::nullopt : std::optional<QString>(m_senderEmail));
        profile->markModified();
        if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
            return false;
    }
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Email settings saved")),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    return true;
}

// A missing profile, a missing address and an empty one all give nullopt, so callers need only one
// test.
std::optional<QString> EmailSettingsModel::testRecipient() const
{
    const std::optional<QString> address = m_business ? m_business->email() : std::nullopt;
    return address && !address->isEmpty() ? address : std::nullopt;
}

// Does nothing without a configuration or a recipient, or while a test is still running. The flag
// is set and the last outcome dropped before the signal, so listeners see the new state.
void EmailSettingsModel::sendTestEmail()
{
    const std::optional<QString> recipient = testRecipient();
    if (!hasResendConfig() || !recipient || m_isSendingTest)
        return;
    m_isSendingTest = true;
    m_testOutcome.reset();
    Q_EMIT changed();
    // The result is not awaited here but arrives in finishTest(). Key and body are handed over
    // now, so edits made during the sending do not alter this message.
    EmailSettingsTasks::sendTest(this, m_resendApiKey,
                                 EmailService::resendRequestBody(m_senderEmail, *recipient, testSubject(), testHtml()));
}

void EmailSettingsModel::finishTest(bool sent)
{
    m_isSendingTest = false;
    m_testOutcome = sent ? TestOutcome::Sent : TestOutcome::Failed;
    Q_EMIT changed();
}

bool EmailSettingsModel::isEnabled(EmailFunction function) const
{
    const QBEmailTemplate* found = templateFor(function);
    return found ? found->isEnabled() : true;
}

EmailDeliveryMethod EmailSettingsModel::deliveryMethod(EmailFunction function) const
{
    const QBEmailTemplate* found = templateFor(function);
    return found ? found->deliveryMethod() : EmailDeliveryMethod::Mailto;
}

EmailContentFormat EmailSettingsModel::contentFormat(EmailFunction function) const
{
    const QBEmailTemplate* found = templateFor(function);
    return found ? found->contentFormat() : EmailContentFormat::Html;
}

// The last condition covers a function already set to Resend: its picker stays usable after the
// key or the session is gone, so the user can still switch back to Mailto.
bool EmailSettingsModel::canChangeDeliveryMethod(EmailFunction function) const
{
    const QBEmailTemplate* found = templateFor(function);
    return hasResendConfig() || m_session.canProvideToken()
        || (found && found->deliveryMethod() == EmailDeliveryMethod::Resend);
}

// The shared path of the three setters below. The snapshot has to come before the change, since
// its restorer is what a failed save needs to undo it. A function without a template gets none
// created here: nothing is written and the result is false.
bool EmailSettingsModel::writeTemplate(EmailFunction function, const std::function<void(QBEmailTemplate&)>& change)
{
    QBEmailTemplate* target = templateFor(function);
    if (!target) {
        // The row shows its defaults again.
        Q_EMIT changed();
        return false;
    }
    const RecordSnapshot before({target});
    change(*target);
    target->markModified();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    // A refused write shows the stored value again.
    Q_EMIT changed();
    return saved;
}

bool EmailSettingsModel::setEnabled(EmailFunction function, bool enabled)
{
    return writeTemplate(function, [enabled](QBEmailTemplate& target) { target.setIsEnabled(enabled); });
}

bool EmailSettingsModel::setDeliveryMethod(EmailFunction function, EmailDeliveryMethod method)
{
    // The record takes the raw value, so the enum is converted through the same table that the row
    // uses for its segments.
    return writeTemplate(function, [method](QBEmailTemplate& target) {
        target.setDeliveryMethodRaw(kEmailDeliveryMethods.raw(method));
    });
}

bool EmailSettingsModel::setContentFormat(EmailFunction function, EmailContentFormat format)
{
    return writeTemplate(function, [format](QBEmailTemplate& target) {
        target.setContentFormatRaw(kEmailContentFormats.raw(format));
    });
}
