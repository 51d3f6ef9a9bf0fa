#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/steady_timer.hpp>
#include <random>
#include <set>

#include "foundation/records/PhotonUserData.h"
#include "platform/services/rooms/RoomClient.h"

using Clock = std::chrono::steady_clock;

// What all guests share: one thread, and the figures.
struct Crowd {
    QString serverAddress;
    boost::asio::io_context io{1};
    std::mt19937 random;
    int moves = 0;
    int hands = 0;
    // One for each move and each other seat.
    std::vector<Clock::duration> delays;
};

struct GuestTable {
    QString room;
    // Where its guests connect from.
    boost::asio::ip::address home;
    Clock::time_point lastMove;
};

// One player on the real room client: registers, sits down, and plays briskly. Each move is followed by the report
// that the game sends when it has shown it.
class Guest final : RoomListener, RoomEventListener {
public:
    Guest(Crowd& crowd, GuestTable& table, int number);

    void ArriveAfter(Clock::duration delay);
    // Has had a part in a hand, was never refused anything, and still sits at a table that is going on.
    bool HasPlayedThroughout() const;

private:
    void OnConnectedToMaster() override;
    void OnWebRpcResponse(const WebRpcResponse& response) override;
    void OnRefused(const RoomError&) override { refused_ = true; }
    void OnRaisedEvent(const RaisedEvent& event) override;
    void OnRemoteCall(const RemoteCall& call) override;

    void After(Clock::duration delay, std::function<void()> action);
    void Think(const PhotonUserData& turn);
    void Move(const PhotonUserData& turn);
    void Stake(const PhotonUserData& turn);
    void NoteArrival();

    Crowd& crowd_;
    GuestTable& table_;
    int number_;
    RoomClient client_;
    boost::asio::steady_timer timer_;

    std::set<int> unpacked_;  // positions
    int position_ = -1;
    Decimal lastStake_;
    Clock::time_point lastEvent_;
    bool played_ = false;
    bool refused_ = false;
};
