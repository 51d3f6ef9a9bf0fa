/*
 * Turns a short text into one that a URL query can carry, and back. Encrypt goes from UTF-16LE
 * bytes through AES to Base64 and swaps two characters for words; Decrypt undoes the same steps in
 * reverse. Both go through Aes, which derives its key afresh from the settings at each call, so a
 * changed setting takes effect at once.
 */
#include "foundation/cipher/Encoder.h"

#include <QStringConverter>
#include <array>

#include "foundation/cipher/Crypto.h"

namespace {

constexpr int kIterations = 1000;
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

// The values go straight into the `encipher` argument of Aes256Cbc, so they must stay 0 and 1.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Unsigned(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

void Check(int status) {
    if (status != 1) throw CipherError("the text cannot be enciphered or deciphered with these settings");
}

QByteArray Aes(Direction direction, const QByteArray& input) {
    const OpenSsl& openSsl = OpenSsl::Get();
    const QByteArray phrase = Encoder::SecurityKey.toUtf8();
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV. Equal settings
    // therefore give equal bytes, which is why one text has one result.
    std::array<unsigned char, kKeySize + kBlockSize> keyAndIv{};
    Check(openSsl.PKCS5_PBKDF2_HMAC_SHA1(phrase.constData(), phrase.size(), Unsigned(Encoder::Salt),
                                         Encoder::Salt.size(), kIterations, keyAndIv.size(), keyAndIv.data()));

    // Padding adds 1 to 16 bytes. A text of 5 characters is 10 bytes and becomes 16; one of 8
    // characters is 16 bytes and becomes 32. The unused rest is cut off at the end.
    QByteArray output(input.size() + kBlockSize, '\0');
    int size = 0;
    Check(openSsl.Aes256Cbc(direction, &keyAndIv[0], &keyAndIv[kKeySize], Unsigned(input), input.size(),
                            reinterpret_cast<unsigned char*>(output.data()), &size));
    return output.first(size);
}

}  // namespace

QString Encoder::Encrypt(const QString& text) {
    QStringEncoder toBytes(QStringConverter::Utf16LE);
    return QString(Aes(kEncrypt, toBytes(text)).toBase64()).replace('/', SlashWord).replace('+', PlusWord);
}

QString Encoder::Decrypt(const QString& cipherText) {
    // Decoding a query can turn '+' into a space, so spaces are turned back first.
    const QString base64 = QString(cipherText).replace(' ', '+').replace(SlashWord, "/").replace(PlusWord, "+");
    const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw CipherError("the cipher text is not Base64");
    // Without the flag, a text that begins with U+FEFF would lose that character as a byte order
    // mark.
    QStringDecoder toText(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom);
    return toText(Aes(kDecrypt, *bytes));
}
