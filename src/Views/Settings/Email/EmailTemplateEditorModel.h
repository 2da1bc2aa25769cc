#pragma once

#include "Models/EmailMergeField.h"
#include "Views/Shared/ToastManager.h"

#include <QObject>
#include <QString>

class ModelContext;
class QBEmailTemplate;
struct ChangeSet;

// What the template editor does, without widgets. Subject and body are
// edited here and reach the record only on save or reset; the format, the
// name and whether the template is customized are read from the record,
// which may change elsewhere meanwhile.
class EmailTemplateEditorModel : public QObject {
    Q_OBJECT

public:
    EmailTemplateEditorModel(ModelContext& context, QBEmailTemplate& emailTemplate, ToastManager& toasts,
                             QObject* parent = nullptr);

    QBEmailTemplate& record() const { return *m_template; }
    // The symbol of the record's function; "envelope" for a key naming none.
    static QString symbolFor(const QString& functionKey);

    // Copies the record's texts, once per instance.
    void loadData();
    bool hasLoaded() const { return m_hasLoaded; }

    QString subject() const { return m_subject; }
    void setSubject(const QString& subject) { m_subject = subject; }
    QString bodyText() const { return m_bodyText; }
    void setBodyText(const QString& body) { m_bodyText = body; }
    // Appends "{{key}}" to the body, right after its last character.
    void insertMergeField(EmailMergeField field);

    // Writes both texts and marks the template customized. False when the
    // store refused it: the record is as before, the texts as typed.
    bool saveTemplate();
    // The function's built-in texts into the editor and the record, no longer
    // customized. A key that names no function changes nothing.
    bool resetToDefault();

    // The texts being edited, filled with sample values in the record's format.
    QString renderedSubject() const;
    QString renderedBody() const;
    QString previewBodyStripped() const;
    // An HTML body reduced to text for reading: "<br>" and "<br/>" become
    // line breaks, other tags vanish and four entities are decoded.
    static QString strippedOfMarkup(const QString& html);

Q_SIGNALS:
    // The texts were replaced from the record (load or reset).
    void textsChanged();
    // The record changed: its name, format or customized flag may differ.
    void recordChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);

    ModelContext& m_context;
    QBEmailTemplate* m_template;
    ToastManager& m_toasts;
    QString m_subject;
    QString m_bodyText;
    bool m_hasLoaded = false;
};
