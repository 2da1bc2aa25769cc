#pragma once

#include "Platform/Result.h"

#include <QByteArray>

// AES-GCM sealing in the combined form: the 12-byte nonce, the ciphertext (as
// long as the plaintext) and the 16-byte tag, with no additional data. The
// key's length picks the variant: 16, 24 or 32 bytes for AES-128, -192, -256.
namespace SealedBox {

inline constexpr int kNonceSize = 12;
inline constexpr int kTagSize = 16;
// Anything shorter cannot be a sealed box.
inline constexpr int kMinimumSize = kNonceSize + kTagSize;

bool isUsableKey(const QByteArray& key);
// From the operating system's secure random source, through OpenSSL.
Result<QByteArray> randomBytes(int count);
// A fresh random nonce for every call.
Result<QByteArray> seal(const QByteArray& plaintext, const QByteArray& key);
// Fails on a short box, a wrong key or any altered byte (the tag is checked).
Result<QByteArray> open(const QByteArray& combined, const QByteArray& key);

}
