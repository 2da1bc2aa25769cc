/*
 * Keeps a working copy of a template's subject and body apart from the stored record. loadData
 * fills the copy, the setters and insertMergeField change it, and saveTemplate writes it to the
 * record; resetToDefault goes the other way, changing the record first and then the copy. Both
 * writers take a snapshot so that a refused save can be undone. Changes to the copy through
 * loading or reset are announced separately from changes to the record, so a view can follow the
 * record without losing typed text.
 */
#include "Views/Settings/Email/EmailTemplateEditorModel.h"

#include "Models/DefaultEmailContent.h"
#include "Models/QBEmailTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Email/EmailTemplateRenderer.h"
#include "Views/Settings/Email/EmailSettingsModel.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QRegularExpression>

EmailTemplateEditorModel::EmailTemplateEditorModel(ModelContext& context, QBEmailTemplate& emailTemplate,
                                                   ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_template(&emailTemplate)
    , m_toasts(toasts)
{
    // The record is held by pointer and not owned; this signal is how changes made to it elsewhere
    // are noticed.
    connect(&m_context, &ModelContext::objectsDidChange, this, &EmailTemplateEditorModel::onObjectsChanged);
}

QString EmailTemplateEditorModel::symbolFor(const QString& functionKey)
{
    const std::optional<EmailFunction> function = kEmailFunctions.fromRaw(functionKey);
    if (!function)
        return QStringLiteral("envelope");
    for (const EmailSettingsModel::FunctionRow& row : EmailSettingsModel::functionRows()) {
        if (row.function == *function)
            return QString::fromLatin1(row.symbol);
    }
    // Reached when the key names a function that has no row in the settings list.
    return QStringLiteral("envelope");
}

void EmailTemplateEditorModel::onObjectsChanged(const ChangeSet& changes)
{
    // Tests the kind of record, not this one: a change to another template also emits
    // recordChanged, and listeners just read the same values again.
    if (changes.touches(QBEmailTemplate::entity()))
        Q_EMIT recordChanged();
}

void EmailTemplateEditorModel::loadData()
{
    // A second load would replace unsaved edits with the stored texts.
    if (m_hasLoaded)
        return;
    m_hasLoaded = true;
    m_subject = m_template->subjectTemplate();
    m_bodyText = m_template->bodyTemplate();
    Q_EMIT textsChanged();
}

// Emits no signal, so the caller has to show the new body itself.
void EmailTemplateEditorModel::insertMergeField(EmailMergeField field)
{
    m_bodyText += EmailMergeFields::token(field);
}

bool EmailTemplateEditorModel::saveTemplate()
{
    // Must be taken before the setters run, since its restorer puts back the values found here if
    // the save is refused.
    const RecordSnapshot before({m_template});
    m_template->setSubjectTemplate(m_subject);
    m_template->setBodyTemplate(m_bodyText);
    m_template->setIsCustomized(true);
    m_template->markModified();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    if (saved) {
        m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Template saved")),
                      QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    }
    // Sent after success and failure alike, because the record was written to in both cases.
    Q_EMIT recordChanged();
    return saved;
}

bool EmailTemplateEditorModel::resetToDefault()
{
    const std::optional<EmailFunction> function = kEmailFunctions.fromRaw(m_template->functionKey());
    if (!function)
        return false;
    const DefaultEmailContent& defaults = DefaultEmailContent::of(*function);
    const RecordSnapshot before({m_template});
    m_template->setSubjectTemplate(defaults.subjectTemplate.toString());
    m_template->setBodyTemplate(defaults.bodyTemplate.toString());
    // Clears the flag that saveTemplate sets, so the template counts as built-in again.
    m_template->setIsCustomized(false);
    m_template->markModified();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    if (saved) {
        // The editor follows only a reset that was stored: a refused one keeps the edits.
        m_subject = m_template->subjectTemplate();
        m_bodyText = m_template->bodyTemplate();
        Q_EMIT textsChanged();
        m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Template reset to default")),
                      QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    }
    Q_EMIT recordChanged();
    return saved;
}

QString EmailTemplateEditorModel::renderedSubject() const
{
    // The format is read from the record on each call, so a format changed elsewhere counts from
    // the next rendering on.
    return EmailTemplateRenderer::applyMergeFields(
        m_subject, EmailTemplateRenderer::sampleMergeFields(m_template->contentFormat()));
}

QString EmailTemplateEditorModel::renderedBody() const
{
    return EmailTemplateRenderer::applyMergeFields(
        m_bodyText, EmailTemplateRenderer::sampleMergeFields(m_template->contentFormat()));
}

QString EmailTemplateEditorModel::previewBodyStripped() const
{
    return strippedOfMarkup(renderedBody());
}

// The order matters: breaks are replaced before the general pattern would delete them as tags, and
// entities are decoded after it, so an escaped "&lt;b&gt;" survives as visible text. For example,
// "<p>a<br>b &lt;c&gt;</p>" gives "a", a line break, then "b <c>".
QString EmailTemplateEditorModel::strippedOfMarkup(const QString& html)
{
    static const QRegularExpression anyTag(QStringLiteral("<[^>]+>"));
    QString text = html;
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    text.remove(anyTag);
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return text;
}
