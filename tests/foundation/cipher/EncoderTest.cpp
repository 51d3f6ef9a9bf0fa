/*
 * Checks that Encoder's output has a fixed form without slashes and pluses, decrypts to the same
 * text, and is refused when it was not made by Encoder.
 */
#include "foundation/cipher/Encoder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A start loads no OpenSSL: it comes with the first text enciphered.
TEST(Encoder, LoadsOpenSslAtItsFirstUseAndNotBefore) {
    // Looks for the library in the list of files mapped into this process. The first check holds
    // only as long as nothing in the process has enciphered before, so this test must run first.
    const auto openSslIsLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcrypto.so");
    };
    EXPECT_FALSE(openSslIsLoaded());
    EXPECT_FALSE(Encoder::Encrypt("12345678").isEmpty());
    EXPECT_TRUE(openSslIsLoaded());
}

TEST(Encoder, MatchesTheOpensslCommand) {
    EXPECT_EQ(Encoder::Encrypt("12345678").toStdString(), "53cj4SLZ4VV2eVfayPZSLASHMARKQxq5EygXH7RzrkKY4XPXioI=");
}

TEST(Encoder, DecryptsWhatItEncryptsEvenWithPlusesTurnedToBlanks) {
    QStringList texts{"", "तीन पत्ती"};
    for (int id = 1; id <= 20; ++id) texts << QString::number(id);

    int blanks = 0;
    for (const QString& text : texts) {
        QString cipherText = Encoder::Encrypt(text);
        EXPECT_FALSE(cipherText.contains('/') || cipherText.contains('+'));
        EXPECT_EQ(Encoder::Decrypt(cipherText), text);
        blanks += cipherText.replace(Encoder::PlusWord, " ").count(' ');
        EXPECT_EQ(Encoder::Decrypt(cipherText), text);
    }
    // Makes sure that at least one cipher text had a plus to turn into a blank.
    EXPECT_GT(blanks, 0);
}

TEST(Encoder, RefusesWhatItDidNotMake) {
    // The last two are well-formed base64 of 3 and 16 bytes, so they must fail in the deciphering.
    for (const char* text : {"", "not*base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THROW(Encoder::Decrypt(text), CipherError) << text;
    }
}

}  // namespace
