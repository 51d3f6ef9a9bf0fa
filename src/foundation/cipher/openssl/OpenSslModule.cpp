/*
 * Fills the OpenSsl table with OpenSSL's own functions and one AES helper, and hands out its
 * address through a C function that OpenSsl::Get looks up by name.
 */
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QtGlobal>
#include <memory>

#include "foundation/cipher/Crypto.h"

namespace {

int Aes256Cbc(int encipher, const unsigned char* key, const unsigned char* iv, const unsigned char* input,
              int inputSize, unsigned char* output, int* outputSize) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails, a null context included. The final step writes
    // the padding, or checks and removes it. Enciphering 20 bytes gives a body of 16 and a tail of
    // 16, so 32 in all.
    const bool done = context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, encipher) == 1 &&
                      EVP_CipherUpdate(context.get(), output, &body, input, inputSize) == 1 &&
                      EVP_CipherFinal_ex(context.get(), output + body, &tail) == 1;
    *outputSize = body + tail;
    return done ? 1 : 0;
}

// The program reads this table through the same struct, so a changed field means building both the
// module and the program again.
constexpr OpenSsl kOpenSsl{
    .RAND_bytes = RAND_bytes,
    .EVP_PBE_scrypt = EVP_PBE_scrypt,
    .PKCS5_PBKDF2_HMAC_SHA1 = PKCS5_PBKDF2_HMAC_SHA1,
    .CRYPTO_memcmp = CRYPTO_memcmp,
    .Aes256Cbc = Aes256Cbc,
};

}  // namespace

// C linkage keeps the exported name unmangled; it must equal OpenSsl::kOpen.
extern "C" Q_DECL_EXPORT const OpenSsl* OpenOpenSsl() {
    return &kOpenSsl;
}
