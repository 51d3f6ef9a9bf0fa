/*
 * Keeps people and bots in one linked list, people first, and answers every lookup by walking it.
 * The list lets a reference to one seat outlast the adding and removing of others. Free positions
 * are worked out from the seats on each call, so a position can be given again as soon as its seat
 * is removed. Audiences are built afresh as well and contain people only.
 */
#include "backend/dealer/Seats.h"

#include <algorithm>

#include "backend/dealer/Profiles.h"
#include "backend/store/TableLimits.h"

namespace backend {
namespace {

// A few players sit evenly around the table.
constexpr std::array<int, kSeatCount> kPositionOrder{0, 2, 5, 3, 1, 4, 6};

// Clear of -1, which a client reads as nobody.
constexpr int kFirstBotActor = -100;

template <class Test>
Seat* FindIn(std::list<Seat>& seats, Test test) {
    const auto found = std::ranges::find_if(seats, test);
    return found == seats.end() ? nullptr : &*found;
}

}  // namespace

Seat& Seats::AddPerson(const Actor& actor, Account account) {
    // When every position is taken this is kNoPosition; the person still joins and gets a place
    // from FillPositions later.
    Seat seat{.actor = actor.number, .account = std::move(account), .position = FreePosition()};
    seat.totals.UserId = actor.userId;
    // Inserting before the first bot keeps people in order of arrival. Without bots the search
    // gives the end of the list, which is right too.
    return *seats_.insert(std::ranges::find_if(seats_, &Seat::IsBot), std::move(seat));
}

Seat& Seats::AddBot() {
    const int position = FreePosition();
    // A bot's number follows from its position, for example -104 at position 4, so two bots at
    // different positions cannot share one.
    return seats_.emplace_back(Seat{.actor = kFirstBotActor - position, .account = BotAccount(), .position = position});
}

void Seats::Remove(const Seat& seat) {
    // The seat must be in the list, since erasing the end iterator is undefined. The argument may
    // refer to the erased seat itself and is then dead afterwards.
    seats_.erase(std::ranges::find(seats_, seat.actor, &Seat::actor));
}

void Seats::FillPositions() {
    for (Seat& seat : seats_) {
        if (seat.position == kNoPosition) seat.position = FreePosition();
    }
}

int Seats::FreePosition() const {
    for (const int position : kPositionOrder) {
        // With positions 0 and 2 taken, the next one is 5.
        if (std::ranges::find(seats_, position, &Seat::position) == seats_.end()) return position;
    }
    return kNoPosition;
}

Seat* Seats::Find(int actor) {
    return FindIn(seats_, [actor](const Seat& seat) { return seat.actor == actor; });
}

Seat* Seats::FindUser(const QString& userId) {
    return FindIn(seats_, [&userId](const Seat& seat) { return seat.account.UserId() == userId; });
}

Seat* Seats::FindDealtIn(int position) {
    // The dealtIn test matters once a player has left: a newcomer may hold the same position
    // without being in the hand.
    return FindIn(seats_, [position](const Seat& seat) { return seat.dealtIn && seat.position == position; });
}

Audience Seats::Everyone() const {
    return PeopleWhere([](const Seat&) { return true; });
}

Audience Seats::Followers() const {
    return PeopleWhere([](const Seat& seat) { return seat.FollowsHand(); });
}

Audience Seats::Onlookers() const {
    return PeopleWhere([](const Seat& seat) {
        return seat.FollowsHand() || (seat.IsPresent() && seat.screen == Seat::Screen::Interval);
    });
}

Audience Seats::PeopleWhere(bool (*test)(const Seat&)) const {
    Audience audience;
    for (const Seat& seat : seats_) {
        if (!seat.IsBot() && test(seat)) audience.push_back(seat.actor);
    }
    return audience;
}

Audience Without(Audience audience, const Seat& seat) {
    std::erase(audience, seat.actor);
    return audience;
}

}  // namespace backend
