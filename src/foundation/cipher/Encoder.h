#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Enciphers a short text so that it can travel in a URL query. One text always gives the same result.
class Encoder {
public:
    // Settings, which must equal the web server's. Each starts from its environment variable, if that is set.
    static inline QString SecurityKey = qEnvironmentVariable("TEENPATTI_CIPHER_PHRASE", "PLOWMANDERBY");
    static inline QByteArray Salt =
        QByteArray::fromHex(qEnvironmentVariable("TEENPATTI_CIPHER_SALT", "5d1e0c9a7b3f2e8d4c6a1b0f93").toLatin1());
    static inline QString SlashWord = qEnvironmentVariable("TEENPATTI_CIPHER_SLASH_WORD", "SLASHMARK");
    static inline QString PlusWord = qEnvironmentVariable("TEENPATTI_CIPHER_PLUS_WORD", "PLUSMARK");

    static QString Encrypt(const QString& text);
    // Throws CipherError for a text that Encrypt did not make.
    static QString Decrypt(const QString& cipherText);
};
