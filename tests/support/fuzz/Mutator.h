#pragma once

#include <QByteArray>
#include <iterator>
#include <random>

// Turns good input into nearly good input. One seed gives one run; TEENPATTI_FUZZ_SEED picks another, and
// TEENPATTI_FUZZ_SCALE multiplies the rounds for a long run.
class Mutator {
public:
    Mutator();

    static int Rounds(int shortRun);

    // Knows enough of JSON to swap a value and leave the text well formed, which reaches deeper than noise does.
    QByteArray Mutate(QByteArray input);

    int Below(qsizetype bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class Range>
    const auto& Pick(const Range& range) {
        return *std::next(std::begin(range), Below(std::ssize(range)));
    }

private:
    void SwapValue(QByteArray& input);
    void Damage(QByteArray& input);

    std::mt19937_64 engine_;
};
