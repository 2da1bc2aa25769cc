#pragma once

#include "Services/Printing/PrintService.h"
#include "Views/Shared/ToastManager.h"

#include <QString>

#include <optional>

// The one way a screen prints a document: it goes to the desktop's
// application for HTML files, and whenever it does not reach one the user
// hears where it went instead (the file that was saved, or the clipboard).
namespace PrintFeedback {

// What the document is, for the words that tell where it went.
enum class Document { Report, Labels };

// Prints through PrintService::printHTML and tells the outcome. True when an
// application took the document.
bool print(const QString& html, const QString& title, ToastManager& toasts = ToastManager::shared());

// Tells the user where a document went when it did not open; nothing when it did.
void report(const PrintService::PrintOutcome& outcome, ToastManager& toasts = ToastManager::shared(),
            Document document = Document::Report);

// The text of that toast; none for a document that opened.
std::optional<QString> message(const PrintService::PrintOutcome& outcome, Document document = Document::Report);

}
