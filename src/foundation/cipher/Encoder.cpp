#include "foundation/cipher/Encoder.h"

#include <openssl/evp.h>

#include <QStringConverter>
#include <array>
#include <memory>

namespace {

constexpr int kIterations = 1000;
constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Unsigned(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

void Check(int status) {
    if (status != 1) throw CipherError("the text cannot be enciphered or deciphered with these settings");
}

QByteArray Aes(Direction direction, const QByteArray& input) {
    const QByteArray phrase = Encoder::SecurityKey.toUtf8();
    std::array<unsigned char, kKeySize + kBlockSize> keyAndIv{};
    Check(PKCS5_PBKDF2_HMAC_SHA1(phrase.constData(), phrase.size(), Unsigned(Encoder::Salt), Encoder::Salt.size(),
                                 kIterations, keyAndIv.size(), keyAndIv.data()));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, &keyAndIv[0], &keyAndIv[kKeySize], direction));

    QByteArray output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), out, &body, Unsigned(input), input.size()));
    Check(EVP_CipherFinal_ex(context.get(), out + body, &tail));
    return output.first(body + tail);
}

}  // namespace

QString Encoder::Encrypt(const QString& text) {
    QStringEncoder toBytes(QStringConverter::Utf16LE);
    return QString(Aes(kEncrypt, toBytes(text)).toBase64()).replace('/', SlashWord).replace('+', PlusWord);
}

QString Encoder::Decrypt(const QString& cipherText) {
    const QString base64 = QString(cipherText).replace(' ', '+').replace(SlashWord, "/").replace(PlusWord, "+");
    const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw CipherError("the cipher text is not Base64");
    QStringDecoder toText(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom);
    return toText(Aes(kDecrypt, *bytes));
}
