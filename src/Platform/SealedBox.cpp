#include "Platform/SealedBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace SealedBox {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* gcmCipherForKey(const QByteArray& key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_gcm();
    case 24:
        return EVP_aes_192_gcm();
    case 32:
        return EVP_aes_256_gcm();
    default:
        return nullptr;
    }
}

const unsigned char* sealedBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* sealedBytes(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Error sealedBoxFailure(const char* what)
{
    return Error{QString::fromLatin1(what)};
}

}

bool isUsableKey(const QByteArray& key)
{
    return gcmCipherForKey(key) != nullptr;
}

Result<QByteArray> randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(sealedBytes(bytes), count) != 1)
        return sealedBoxFailure("The secure random source failed.");
    return bytes;
}

Result<QByteArray> seal(const QByteArray& plaintext, const QByteArray& key)
{
    const EVP_CIPHER* cipher = gcmCipherForKey(key);
    if (!cipher)
        return sealedBoxFailure("The key has an unusable length.");
    auto nonce = randomBytes(kNonceSize);
    if (!nonce)
        return nonce.error();
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray combined = nonce.value();
    combined.resize(kNonceSize + plaintext.size() + kTagSize);
    unsigned char* ciphertext = sealedBytes(combined) + kNonceSize;
    int written = 0;
    int finalWritten = 0;
    // GCM's default IV length is 12 bytes, the nonce size, so no IV-length call is needed.
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, sealedBytes(key), sealedBytes(nonce.value())) != 1
        || EVP_EncryptUpdate(context.get(), ciphertext, &written, sealedBytes(plaintext), int(plaintext.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), ciphertext + written, &finalWritten) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                               ciphertext + written + finalWritten) != 1)
        return sealedBoxFailure("Sealing failed.");
    return combined;
}

Result<QByteArray> open(const QByteArray& combined, const QByteArray& key)
{
    const EVP_CIPHER* cipher = gcmCipherForKey(key);
    if (!cipher)
        return sealedBoxFailure("The key has an unusable length.");
    if (combined.size() < kMinimumSize)
        return sealedBoxFailure("The data is too short to be a sealed box.");
    const qsizetype textSize = combined.size() - kMinimumSize;
    QByteArray tag = combined.right(kTagSize);
    QByteArray plaintext(textSize, Qt::Uninitialized);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), cipher, nullptr, sealedBytes(key), sealedBytes(combined)) != 1
        || EVP_DecryptUpdate(context.get(), sealedBytes(plaintext), &written, sealedBytes(combined) + kNonceSize,
                             int(textSize)) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, sealedBytes(tag)) != 1)
        return sealedBoxFailure("Opening failed.");
    // Final checks the tag: a wrong key or an altered byte ends here.
    if (EVP_DecryptFinal_ex(context.get(), sealedBytes(plaintext) + written, &finalWritten) != 1)
        return sealedBoxFailure("The sealed box did not open: wrong key or altered data.");
    return plaintext;
}

}
