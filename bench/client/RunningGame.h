#pragma once

#include <QTemporaryDir>

#include "app/Desktop.h"

// The game as its program wires it, with its window open and a player in front of it. Its tables have seven seats.
class RunningGame {
public:
    virtual ~RunningGame() = default;

    // Until the login screen has found the server and put its busy overlay away.
    void GoToLogin();
    // Logs in and collects what a new account is given.
    void GoToLobby();
    void GoToTable();

    enum class Style { kToTheEnd, kLookAndPack };
    // From the countdown before a hand to the one after it.
    void PlayHand(Style style);

    // Throws when it takes minutes of the game's time.
    void WaitFor(const std::function<bool()>& condition);
    void Wait(double gameSeconds);

protected:
    static constexpr int kSeats = 7;

    explicit RunningGame(double clockSpeed);
    void Launch(Peripherals peripherals);
    void Quit() { application_.reset(); }
    // Lets a frame or so go by.
    virtual void Pass() = 0;
    // Has the next frame drawn, for a game that does not draw them all.
    virtual void Look() {}

    const Desktop& GetDesktop() const { return desktop_; }

private:
    QTemporaryDir dataFolder_;
    Desktop desktop_;
    std::optional<Application> application_;
};
