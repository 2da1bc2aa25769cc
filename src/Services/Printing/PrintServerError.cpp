#include "Services/Printing/PrintServerError.h"

#include <QCoreApplication>

PrintServerError PrintServerError::sizeMismatch(SizeMismatchError mismatch)
{
    return PrintServerError(Kind::SizeMismatch, {}, std::move(mismatch));
}

PrintServerError PrintServerError::of(Kind kind, QString detail)
{
    return PrintServerError(kind, std::move(detail), std::nullopt);
}

QString PrintServerError::description() const
{
    switch (m_kind) {
    case Kind::SizeMismatch:
        return m_mismatch ? m_mismatch->message : QString();
    case Kind::ServerNotFound:
        return QCoreApplication::translate("PrintServerError", "Print server not found");
    case Kind::BadResponse:
        return QCoreApplication::translate("PrintServerError", "Invalid response from print server");
    case Kind::ConnectionFailed:
        return QCoreApplication::translate("PrintServerError", "Could not connect to print server");
    case Kind::TimedOut:
        return QCoreApplication::translate("PrintServerError", "The request timed out.");
    case Kind::ReplyLost:
        return QCoreApplication::translate("PrintServerError",
                                           "The connection to the print server was lost before it answered. It may "
                                           "have printed these labels: check the printer before printing them again.");
    case Kind::Transport:
    case Kind::Encoding:
        return m_detail;
    case Kind::Decoding:
        return QCoreApplication::translate("PrintServerError", "The print server's answer could not be read: %1")
            .arg(m_detail);
    }
    return m_detail;
}
