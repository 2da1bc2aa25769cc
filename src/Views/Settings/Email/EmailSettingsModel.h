#pragma once

#include "Models/EmailContentFormat.h"
#include "Models/EmailDeliveryMethod.h"
#include "Models/EmailFunction.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct ChangeSet;
class KeychainService;
class ModelContext;
class QBBusinessSettings;
class QBEmailTemplate;
class SupabaseAuthService;

// What the e-mail settings screen does, without widgets: the e-mail API key
// (kept in the token store only), the sender address of the business
// profile, the test message, and each e-mail function's switch, delivery
// method and format, written as soon as they change. Profile and templates
// are the first live records, read again whenever the store changes.
class EmailSettingsModel : public QObject {
    Q_OBJECT

public:
    // The screen's own name and description of a function; the record's are not shown.
    struct FunctionRow {
        EmailFunction function;
        const char* name;
        const char* description;
        const char* symbol;
        bool hasSwitch;
    };
    enum class TestOutcome { Sent, Failed };

    static constexpr const char* kKeyProvider = "resend";
    static constexpr const char* kKeyName = "apiKey";

    // In the order of the functions.
    static const QList<FunctionRow>& functionRows();
    static QString testSubject();
    static QString testHtml();

    // `session` tells whether someone is signed in, whose messages the
    // backend's relay sends.
    EmailSettingsModel(ModelContext& context, KeychainService& tokenStore, ToastManager& toasts,
                       SupabaseAuthService& session, QObject* parent = nullptr);

    // Fills the two fields once per instance: a screen shown again keeps the edits.
    void loadData();
    bool hasLoaded() const { return m_hasLoaded; }

    QString resendApiKey() const { return m_resendApiKey; }
    void setResendApiKey(const QString& key);
    QString senderEmail() const { return m_senderEmail; }
    void setSenderEmail(const QString& sender);
    // Both fields as typed are non-empty.
    bool hasResendConfig() const { return !m_resendApiKey.isEmpty() && !m_senderEmail.isEmpty(); }

    QBBusinessSettings* business() const { return m_business; }
    QBEmailTemplate* templateFor(EmailFunction function) const;

    // The key to the token store as typed, the sender to the profile (absent
    // when empty) and the profile's old key cleared. False when the profile
    // could not be saved: the fields keep what was typed.
    bool save();

    // The profile's own e-mail, which receives the test; none when absent or empty.
    std::optional<QString> testRecipient() const;
    bool canSendTest() const { return !m_isSendingTest && testRecipient().has_value(); }
    bool isSendingTest() const { return m_isSendingTest; }
    std::optional<TestOutcome> testOutcome() const { return m_testOutcome; }
    static QString outcomeText(TestOutcome outcome);
    void sendTestEmail();

    // What a function's row shows: the template's values, or on, mail app
    // and HTML for a function without one.
    bool isEnabled(EmailFunction function) const;
    EmailDeliveryMethod deliveryMethod(EmailFunction function) const;
    EmailContentFormat contentFormat(EmailFunction function) const;
    // Signed in, the backend's relay sends for the e-mail API method, so any
    // template may choose it. Otherwise, without key and sender, only a
    // template already on the e-mail API may change its method (back to the
    // mail app).
    bool canChangeDeliveryMethod(EmailFunction function) const;

    // Each stores the change at once; a function without a template changes
    // nothing. False when the save failed (the record keeps its stored value).
    bool setEnabled(EmailFunction function, bool enabled);
    bool setDeliveryMethod(EmailFunction function, EmailDeliveryMethod method);
    bool setContentFormat(EmailFunction function, EmailContentFormat format);

Q_SIGNALS:
    // Records, fields or the test changed: the screen shows them again.
    void changed();

private:
    friend struct EmailSettingsTasks;

    void reload();
    void onObjectsChanged(const ChangeSet& changes);
    bool writeTemplate(EmailFunction function, const std::function<void(QBEmailTemplate&)>& change);
    void finishTest(bool sent);

    ModelContext& m_context;
    KeychainService& m_tokenStore;
    ToastManager& m_toasts;
    SupabaseAuthService& m_session;
    QBBusinessSettings* m_business = nullptr;
    QList<QBEmailTemplate*> m_templates;
    QString m_resendApiKey;
    QString m_senderEmail;
    bool m_hasLoaded = false;
    bool m_isSendingTest = false;
    std::optional<TestOutcome> m_testOutcome;
};
