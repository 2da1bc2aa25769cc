#include "Services/Integrations/IntegrationHTTPError.h"

QString IntegrationHTTPError::textForm() const
{
    QString quoted;
    quoted.reserve(m_message.size() + 2);
    for (const QChar c : m_message) {
        switch (c.unicode()) {
        case u'"':
            quoted += u"\\\"";
            break;
        case u'\\':
            quoted += u"\\\\";
            break;
        case u'\n':
            quoted += u"\\n";
            break;
        case u'\r':
            quoted += u"\\r";
            break;
        case u'\t':
            quoted += u"\\t";
            break;
        default:
            quoted += c;
        }
    }
    return u"httpError(statusCode: " + QString::number(m_statusCode) + u", message: \"" + quoted + u"\")";
}
