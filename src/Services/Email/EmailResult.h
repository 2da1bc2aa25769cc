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
    // The mail program could not be started: nothing else will tell the user.
    bool noMailProgram = false;

    static EmailResult sentViaBackend(std::optional<int> emailsRemaining = std::nullopt)
    {
        return {Kind::SentViaBackend, emailsRemaining, {}, false};
    }
    static EmailResult sentViaMailto() { return {Kind::SentViaMailto, std::nullopt, {}, false}; }
    static EmailResult failed(const QString& message) { return {Kind::Failed, std::nullopt, message}; }
    static EmailResult mailProgramUnreachable(const QString& message)
    {
        return {Kind::Failed, std::nullopt, message, true};
    }
};
