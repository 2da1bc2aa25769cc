#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

// The one strict reader of standard Base64 for bytes from outside (backup
// files, the server's changes): only the RFC 4648 alphabet, "=" padding at
// the end only, a length a multiple of four, no line breaks or spaces.
// Anything else reads as no bytes at all. Qt's own strict mode lets an
// unpadded "QUI" through, which is why this exists.
namespace StrictBase64 {

std::optional<QByteArray> decode(std::string_view text);

}
