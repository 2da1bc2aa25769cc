#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

// Strict standard Base64 as backup files carry bytes: only the RFC 4648
// alphabet, "=" padding at the end only, a length a multiple of four, no
// line breaks or spaces. Anything else reads as no bytes at all.
namespace BackupBase64 {

std::optional<QByteArray> decode(std::string_view text);

}
