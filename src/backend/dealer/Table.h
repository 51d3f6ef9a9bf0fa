#pragma once

#include <map>

#include "backend/dealer/Round.h"

namespace backend {

// The plugin of one room: it seats people and bots, keeps each client's picture of the table true, and starts one round
// after another. Its own timer or its round's is always running, so it never waits for a client for good.
class Table final : public RoomPlugin {
public:
    Table(RoomHost& room, Runtime& runtime, Store& store, const DealerOptions& options, const TableKind& kind);

    int Capacity() const override { return kSeatCount; }
    std::optional<QString> Refusal(const QString& userId) override;

    void OnJoin(const Actor& actor) override;
    void OnLeave(const Actor& actor) override;
    void OnDrop(const Actor& actor) override;
    void OnReturn(const Actor& actor) override;
    void OnEvent(const Actor& actor, const RaisedEvent& event) override;
    void OnRemoteCall(const Actor& actor, const RemoteCall& call) override;
    void OnPropertyWrite(const QString& userId, RoomProperties& changes) override;

private:
    enum class Phase { Between, Seating, Choosing, Playing };

    // Runs a hook for an actor who still has a seat.
    void WithSeat(const Actor& actor, const std::function<void(Seat&)>& action);
    void Route(Seat& seat, const RaisedEvent& event);
    Round* Running() { return phase_ == Phase::Playing ? round_.get() : nullptr; }

    // Coming and going
    void Welcome(Seat& seat);
    void SetBackground(Seat& seat, bool background);
    void TellStatus(const Seat& seat);
    void Reveal(Seat& seat);
    void ShowRunningHand(Seat& seat);
    GuestGameRecord BareSnapshotFor(Seat& viewer);
    void SendRules(Seat& seat);
    void TopUp(Seat& seat, const RaisedEvent& event);
    void SendAway(Seat& seat);
    void Kick(Seat& seat);
    void PutOut(Seat& seat);
    void Vacate(Seat& seat);

    // From one hand to the next
    void StartAfter(Millis delay);
    void Start();
    bool IsReady(Seat& seat);
    void OfferChips(Seat& seat);
    void AdjustBots(int people);
    void PassDealerButton();
    void OfferVariation();
    void Choose(GameType type);
    void Deal(GameType type);
    void TellVariation(const Audience& audience, GameType type) const;
    void EndRound(Millis display);
    void VoidRound();

    TableContext table_;
    Phase phase_ = Phase::Between;
    std::unique_ptr<Round> round_;
    int dealerPosition_ = kNoPosition;
    Timer timer_;
    std::map<int, Timer> departures_;  // by actor: those who were told to leave and have yet to
};

}  // namespace backend
