#pragma once

#include <QString>

#include <optional>

// The outcome of one e-mail: delivered through the backend (with the
// account's remaining allowance when it says), handed to the user's mail
// program, or failed with a message for the user.
struct EmailResult {
    enum class Kind { SentViaBackend, Failed, SentViaMailto };

    Kind kind = Kind::Failed;
    std::optional<int> emailsRemaining;
    QString message;

    static EmailResult sentViaBackend(std::optional<int> emailsRemaining = std::nullopt)
    {
        return {Kind::SentViaBackend, emailsRemaining, {}};
    }
    static EmailResult sentViaMailto() { return {Kind::SentViaMailto, std::nullopt, {}}; }
    static EmailResult failed(const QString& message) { return {Kind::Failed, std::nullopt, message}; }
};
