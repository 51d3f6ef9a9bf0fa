#pragma once

#include "multiplayer/Child.h"
#include "multiplayer/Remote.h"

// A running game in a process of its own. Paths are those of Stage::Find; what cannot be done throws.
class Player {
public:
    using Verb = remote::Verb;

    Player(QString name, const QString& folder) : name(std::move(name)), process_(PLAYER_PROGRAM, {}, folder) {}

    // In two halves, so that several games can work at once.
    void Begin(Verb verb, const QString& subject = {}, const QString& text = {});
    QString End();
    QString Do(Verb verb, const QString& subject = {}, const QString& text = {});

    void Click(const QString& path) { Do(Verb::Click, path); }
    void Type(const QString& path, const QString& text) { Do(Verb::Type, path, text); }
    bool Shows(const QString& path) { return !Do(Verb::Shows, path).isEmpty(); }
    // Empty when it is not on screen.
    QString TextOf(const QString& path) { return Do(Verb::Read, path); }
    bool Sees(const QString& text) { return Do(Verb::ReadAll).contains(text); }

    // As of the last command.
    const remote::View& View() const { return view_; }
    // What the pot read before it left the table.
    const Decimal& LastPot() const { return lastPot_; }
    const remote::Seat& OwnSeat() const { return view_.table.seats.at(name); }
    bool IsIn(const QString& state) const { return view_.state == state; }

    Child& Process() { return process_; }

    const QString name;
    // A frozen game's clock stands, and it neither reads nor sends.
    bool frozen = false;

private:
    Child process_;
    remote::View view_;
    Decimal lastPot_;
};
