#pragma once

#include "Platform/JsonReplyReader.h"

#include <QString>

// The relay's answer to a request to connect: the provider's consent page,
// to open in the browser.
struct OAuthURLDTO {
    QString url;

    static OAuthURLDTO decode(JsonReplyReader& reader) { return {reader.text("url")}; }
};
