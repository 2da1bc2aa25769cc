#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a service says in the JSON body of a refusal: a message for people
// and a code for programs. Services word them apart: OAuth and earlier
// Supabase Auth {"error": code, "error_description": text}, Supabase Auth
// {"error_code", "msg"}, Resend {"name", "message"}, many backends
// {"message"} or {"detail"}, Google {"error": {"code", "message"}}, Shopify's
// REST Admin API {"errors": text}.
struct ServiceErrorBody {
    // Never empty when present.
    std::optional<QString> message;
    std::optional<QString> code;

    // None when the body is no JSON; a JSON body with nothing readable in it
    // gives neither message nor code, so that its text is never shown raw.
    static std::optional<ServiceErrorBody> read(const QByteArray& body);
};
