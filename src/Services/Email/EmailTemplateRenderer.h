#pragma once

#include "Models/ChecklistItem.h"
#include "Models/EmailContentFormat.h"

#include <QList>
#include <QMap>
#include <QString>

class QBBusinessSettings;
class QBEmailTemplate;
class QBWorkOrder;

// Turns an e-mail template into the subject and body of one message about
// one work order. A merge-field map holds a value for every key of
// EmailMergeField (an empty text when there is no source), keyed without
// braces; a template writes each as "{{key}}".
namespace EmailTemplateRenderer {

using MergeFields = QMap<QString, QString>;

struct RenderedEmail {
    QString subject;
    // Plain text, or a whole HTML document for the html content format.
    QString body;
};

// The subject always takes the values as they are: it is plain text in
// either format. In the html format the body takes every value escaped,
// except the checklist and the custom fields, which are markup whose texts
// their renderers escape; so nothing a customer, a file or a provider wrote
// can become markup in a message sent under the business's name.
RenderedEmail render(const QBEmailTemplate& emailTemplate, const QBWorkOrder& workOrder,
                     const QBBusinessSettings* business);

MergeFields buildMergeFields(const QBWorkOrder& workOrder, const QBBusinessSettings* business,
                             EmailContentFormat format);

// One pass from left to right: a placeholder of the map becomes its value,
// any other of lower-case letters and underscores is dropped, and inserted
// values are never read again, so a value that looks like a placeholder stays
// as written. Then runs of blank lines shrink to one and both ends are
// trimmed. Keys of any form may be in the map.
QString applyMergeFields(const QString& text, const MergeFields& fields);

QString renderChecklistHTML(const QList<ChecklistItem>& checklist);
QString renderChecklistPlain(const QList<ChecklistItem>& checklist);
// Rows by label in code-point order.
QString renderCustomFieldsHTML(const QMap<QString, QString>& values);
QString renderCustomFieldsPlain(const QMap<QString, QString>& values);

// The styled message: a header with the business name (the subject without
// one), the body with its line breaks kept, and a footer of the business's
// phone, e-mail and website.
QString wrapInHTMLDocument(const QString& subject, const QString& body, const QBBusinessSettings* business);

// Fictitious values for previewing a template, the same on every call.
MergeFields sampleMergeFields(EmailContentFormat format);

}
