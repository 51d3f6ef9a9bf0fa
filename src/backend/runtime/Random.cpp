/*
 * Turns the raw bytes of Fill into bounded numbers, byte arrays and tokens; the two subclasses
 * differ only in where those bytes come from.
 */
#include "backend/runtime/Random.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "foundation/cipher/Crypto.h"

namespace backend {

int Random::Below(int bound) {
    if (bound <= 0) throw std::invalid_argument("a random number needs a positive bound");
    const auto range = static_cast<std::uint32_t>(bound);
    // Draws below this would favour the small results.
    const std::uint32_t surplus = -range % range;
    // For a bound of 6, surplus is 2^32 mod 6 = 4. Draws 0 to 3 are repeated, which leaves
    // 4294967292 values, 715827882 for each result.
    while (true) {
        std::array<std::uint8_t, sizeof(std::uint32_t)> bytes;
        Fill(bytes);
        const auto draw = std::bit_cast<std::uint32_t>(bytes);
        if (draw >= surplus) return static_cast<int>(draw % range);
    }
}

QByteArray Random::Bytes(int count) {
    QByteArray bytes(count, '\0');
    Fill({reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::size_t>(count)});
    return bytes;
}

QString Random::Token() {
    constexpr int kTokenBytes = 16;
    return QString::fromLatin1(Bytes(kTokenBytes).toHex());
}

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
    // A failure must not pass unnoticed, or Token could be made of the zeros that Bytes starts
    // with.
    if (OpenSsl::Get().RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes");
}

void SeededRandom::Fill(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine_());
}

}  // namespace backend
