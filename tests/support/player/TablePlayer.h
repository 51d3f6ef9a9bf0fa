#pragma once

#include <list>
#include <map>

#include "foundation/records/CardWinner.h"
#include "foundation/records/GuestGameRecord.h"
#include "foundation/records/PhotonUserData.h"
#include "foundation/records/TableRules.h"
#include "game/rules/StakeBounds.h"
#include "support/link/ScriptedClient.h"

// An honest opponent without screens. It follows a table as the game does, dropping what the game would drop, reports
// moves when it is the announcer, and notes whatever it is sent that the game could not have shown.
class TablePlayer : public ScriptedClient {
public:
    enum class Screen { Idle, Hand, Interval };

    struct Seat {
        int actor = 0;
        QString userId;
        Decimal chips;
        Decimal lastStake = -1;
        std::vector<Card> cards;
        bool active = false;
        bool seen = false;
        bool background = false;
        std::optional<Decimal> staked;  // in this hand, when it was followed from the deal
    };

    explicit TablePlayer(Link& link) : ScriptedClient(link), link_(link) {}

    // Before a join: takes only so many chips to the table.
    void Bring(const Decimal& chips);
    // Between two tables.
    void ForgetTable();

    bool IsMyTurn() const { return turn && turn->Position == position; }
    Seat& Own() { return seats.at(position); }
    int ActiveCount() const;
    // The other party of a show, a side show or a hammer.
    int Previous() const;
    StakeBounds Bounds() const;

    // Without a stake they play the minimum.
    void Chaal(std::optional<Decimal> stake = {});
    void Show();
    void SideShow();
    void Hammer();
    void See();
    void Pack();
    void SetBackground(bool background);

    template <class Payload>
    void Raise(std::uint8_t code, const Payload& payload) {
        Client().RaiseEvent(code, Json::Write(payload), Receivers::All);
    }
    // Runs on the link's clock, unless the table is forgotten first.
    void After(backend::Millis delay, std::function<void()> action);

    Screen screen = Screen::Idle;
    bool inBackground = false;
    TableRules rules;
    int position = -1;
    std::map<int, Seat> seats;
    std::map<int, Seat> departed;        // who was dealt into the last deal and has left since, as last seen
    std::optional<PhotonUserData> turn;  // until the move is made
    std::vector<CardWinner> winners;     // of the last hand
    backend::Millis lastHeard{0};
    QStringList complaints;

    bool announces = true;
    std::function<void()> onMyTurn;
    std::function<void()> onSideShowAsked;
    std::function<void()> onWinners;

    void OnRaisedEvent(const RaisedEvent& event) override;
    void OnRemoteCall(const RemoteCall& call) override;

private:
    void Follow(std::uint8_t code, const QString& content);
    void StartHand(const std::vector<PhotonUserData>& players);
    void Depart(int position);
    void Rebuild(const GuestGameRecord& snapshot);
    void BeginTurn(const PhotonUserData& record);
    void PlayStake(const RemoteCall& call);
    Seat* TakeStake(const Decimal& stake);
    void Challenge(const QString& method);
    template <class Payload>
    void Announce(backend::Millis delay, std::uint8_t code, Payload payload);
    bool Expect(bool condition, const char* complaint);

    Link& link_;
    bool seated_ = false;
    QString state_;  // the game ignores a change to the state that it is in
    int asker_ = -1;
    int asked_ = -1;
    std::list<backend::Timer> timers_;
};
