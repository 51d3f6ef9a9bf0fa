#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <random>
#include <span>

namespace backend {

// The server's source of chance. For the game thread only.
class Random {
public:
    virtual ~Random() = default;

    virtual void Fill(std::span<std::uint8_t> bytes) = 0;

    // Evenly from 0 to bound - 1.
    int Below(int bound);
    QByteArray Bytes(int count);
    // 32 hexadecimal digits that nobody can guess.
    QString Token();
};

// OpenSSL's random bytes.
class SecureRandom final : public Random {
public:
    void Fill(std::span<std::uint8_t> bytes) override;
};

// One seed reproduces a whole run.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void Fill(std::span<std::uint8_t> bytes) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace backend
