#pragma once

#include <cstddef>
#include <cstdint>

// The little of OpenSSL that the game uses, by OpenSSL's own names and signatures. It lives in a module of its own,
// loaded from the program's folder at the first call, since loading OpenSSL with the program takes milliseconds of
// every start.
struct OpenSsl {
    static constexpr auto kModule = "teenpatti-crypto";
    // extern "C" const OpenSsl* OpenOpenSsl()
    static constexpr auto kOpen = "OpenOpenSsl";

    // Throws std::runtime_error when the module cannot be loaded.
    static const OpenSsl& Get();

    int (*RAND_bytes)(unsigned char* bytes, int count);
    int (*EVP_PBE_scrypt)(const char* password, std::size_t passwordSize, const unsigned char* salt,
                          std::size_t saltSize, std::uint64_t cost, std::uint64_t blockSize, std::uint64_t lanes,
                          std::uint64_t maxMemory, unsigned char* key, std::size_t keySize);
    int (*PKCS5_PBKDF2_HMAC_SHA1)(const char* phrase, int phraseSize, const unsigned char* salt, int saltSize,
                                  int iterations, int keySize, unsigned char* key);
    int (*CRYPTO_memcmp)(const void* one, const void* other, std::size_t size);
    // AES-256 in CBC mode with PKCS#7 padding, which enciphers when `encipher` is 1. The output has room for the
    // input and one block; 1 on success, as with OpenSSL.
    int (*Aes256Cbc)(int encipher, const unsigned char* key, const unsigned char* iv, const unsigned char* input,
                     int inputSize, unsigned char* output, int* outputSize);
};
