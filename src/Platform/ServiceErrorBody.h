#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a service says in the JSON body of a refusal: a message for people
// and a code for programs. Services word them apart: OAuth and earlier
// Supabase Auth {"error": code, "error_description": text}, Supabase Auth
// {"error_code", "msg"}, Resend {"name", "message"}, many backends
// {"message"} or {"detail"}, Google {"error": {"code", "message"}}, Shopify's
// REST Admin API {"errors": text}, Square a list {"errors": [{"category",
// "code", "detail", "field"}]} and GraphQL {"errors": [{"message"}]}.
struct ServiceErrorBody {
    // Never empty when present. A list gives each entry's words ("detail"
    // or "message", else its "code") with the field it names in
    // parentheses, joined by "; ": "Object version does not match latest
    // database version (object.version)".
    std::optional<QString> message;
    // Of a list, the first entry's.
    std::optional<QString> code;

    // None when the body is no JSON; a JSON body with nothing readable in it
    // gives neither message nor code, so that its text is never shown raw.
    static std::optional<ServiceErrorBody> read(const QByteArray& body);
};
