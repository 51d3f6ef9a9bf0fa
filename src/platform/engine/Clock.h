#pragma once

#include <cstdint>

// Game time. A frame is a sixtieth of a second whatever the display does.
class Clock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
    // Sums of sixtieths are inexact: without this a wait of 0.3 s would sometimes take 19 frames.
    static constexpr double kTolerance = 1e-6;

    std::int64_t Frame() const { return frame_; }
    double Now() const { return now_; }
    double DeltaTime() const { return kFrameSeconds * timeScale_; }
    bool Reached(double time) const { return now_ + kTolerance >= time; }

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    void Tick() {
        ++frame_;
        now_ += DeltaTime();
    }

private:
    std::int64_t frame_ = 0;
    double now_ = 0;
    double timeScale_ = 1;
};

// The running engine's clock.
Clock& Time();
