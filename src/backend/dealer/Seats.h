#pragma once

#include <list>

#include "backend/dealer/Seat.h"
#include "backend/rooms/RoomPlugin.h"

namespace backend {

// Who is at a table: the people in the order of arriving, then the bots. A reference lasts until that seat is removed.
class Seats {
public:
    Seat& AddPerson(const Actor& actor, Account account);
    // There must be a free position.
    Seat& AddBot();
    void Remove(const Seat& seat);
    // Gives free positions to those who have none.
    void FillPositions();

    Seat* Find(int actor);
    Seat* FindUser(const QString& userId);
    // Whoever was dealt in at a position and is still at the table.
    Seat* FindDealtIn(int position);

    template <class Test>
    std::vector<Seat*> Where(Test test) {
        std::vector<Seat*> found;
        for (Seat& seat : seats_) {
            if (std::invoke(test, seat)) found.push_back(&seat);
        }
        return found;
    }
    std::vector<Seat*> People() { return Where(std::not_fn(&Seat::IsBot)); }
    std::vector<Seat*> Bots() { return Where(&Seat::IsBot); }

    Audience Everyone() const;
    // Those whose clients show the running hand.
    Audience Followers() const;
    // Those whose clients show the seats, in a hand or between two.
    Audience Onlookers() const;

    auto begin() { return seats_.begin(); }
    auto end() { return seats_.end(); }

private:
    int FreePosition() const;
    Audience PeopleWhere(bool (*test)(const Seat&)) const;

    std::list<Seat> seats_;
};

// The audience less one seat.
Audience Without(Audience audience, const Seat& seat);

}  // namespace backend
