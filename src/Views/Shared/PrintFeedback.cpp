#include "Views/Shared/PrintFeedback.h"

#include <QCoreApplication>

namespace PrintFeedback {

bool print(const QString& html, const QString& title, ToastManager& toasts)
{
    const PrintService::PrintOutcome outcome = PrintService::printHTML(html, title);
    report(outcome, toasts);
    return outcome.opened();
}

std::optional<QString> message(const PrintService::PrintOutcome& outcome, Document document)
{
    using Kind = PrintService::PrintOutcome::Kind;
    const bool labels = document == Document::Labels;
    switch (outcome.kind) {
    case Kind::Opened:
        return std::nullopt;
    case Kind::SavedNotOpened:
        return (labels ? QCoreApplication::translate(
                             "PrintFeedback", "Could not open the labels: no application for HTML files. Saved as %1.")
                       : QCoreApplication::translate(
                             "PrintFeedback", "Could not open the report: no application for HTML files. Saved as %1."))
            .arg(outcome.path);
    case Kind::CopiedToClipboard:
        return (labels ? QCoreApplication::translate("PrintFeedback",
                                                     "Could not save the labels: %1. Labels copied to the clipboard.")
                       : QCoreApplication::translate("PrintFeedback",
                                                     "Could not save the report: %1. Report copied to the clipboard."))
            .arg(outcome.reason);
    case Kind::Lost:
        break;
    }
    return (labels ? QCoreApplication::translate("PrintFeedback", "Could not save the labels: %1.")
                   : QCoreApplication::translate("PrintFeedback", "Could not save the report: %1."))
        .arg(outcome.reason);
}

void report(const PrintService::PrintOutcome& outcome, ToastManager& toasts, Document document)
{
    const std::optional<QString> text = message(outcome, document);
    if (!text)
        return;
    // Nothing is lost while the document is in a file or on the clipboard.
    if (outcome.kind == PrintService::PrintOutcome::Kind::Lost)
        toasts.show(*text, QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
    else
        toasts.show(*text, QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning);
}

}
