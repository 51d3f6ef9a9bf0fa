#pragma once

#include <gmock/gmock.h>

#include "backend/dealer/Pacing.h"
#include "backend/store/Store.h"
#include "game/protocol/PhotonEventCodes.h"
#include "support/player/CardText.h"
#include "support/player/TablePlayer.h"

using Codes = PhotonEventCodes;

// Three people who hold, in the order of sitting down, a trail, a pair and a high card. Asha deals, so Bela plays
// first.
class Dealer : public testing::Test {
protected:
    static constexpr auto kLobby = "normal_table11100";
    static constexpr int kOpening = 50'000;

    void SetUp() override {
        Options().botsFillTo = 0;
        Options().topCards = [] { return Cards("Ac Ad Ah  Kc Kd 2h  9c 7d 4h"); };
        ASSERT_TRUE(asha.LogIn("asha") && bela.LogIn("bela") && chand.LogIn("chand"));
    }

    void TearDown() override {
        for (const TablePlayer* player : {&asha, &bela, &chand})
            EXPECT_EQ(player->complaints.join("; ").toStdString(), "");
        EXPECT_TRUE(Books().ledger.Audit());
    }

    backend::DealerOptions& Options() { return link.Server().Dealer().Options(); }
    backend::Store& Books() { return link.Server().Books(); }
    backend::Funds FundsOf(const TablePlayer& player) { return Books().ledger.Available(player.UserId().toLongLong()); }
    Decimal Gain(const TablePlayer& player) { return FundsOf(player).chips - kOpening; }
    QString Pot() { return asha.Client().RoomProperty("PotValue").Text(); }

    void Sit(std::initializer_list<TablePlayer*> players, const QString& lobby = kLobby) {
        for (TablePlayer* player : players) ASSERT_TRUE(player->JoinTable(lobby));
    }

    TablePlayer& TurnOf(TablePlayer& player) {
        if (!link.AdvanceUntil([&] { return player.IsMyTurn(); })) throw std::runtime_error("the turn never came");
        return player;
    }

    // Asha, who brought 150, is all in after one round of blind chaals, and it is Bela's turn.
    void AshaGoesAllIn() {
        asha.Bring(150);
        Sit({&asha, &bela, &chand});
        TurnOf(bela).Chaal();
        TurnOf(chand).Chaal();
        TurnOf(asha).Chaal();
    }

    // The next event of that code, or the first of them that came since the player's events were cleared.
    template <class Payload = JsonValue>
    Payload Await(TablePlayer& player, std::uint8_t code) {
        link.AdvanceUntil([&] { return !player.EventsOf(code).empty(); });
        const QString content = player.EventsOf(code).at(0).content.Text();
        player.events.erase(std::ranges::find(player.events, code, &RaisedEvent::code));
        return Json::Read<Payload>(content);
    }

    static std::vector<int> TakeCodes(TablePlayer& player) {
        std::vector<int> codes;
        for (const RaisedEvent& event : std::exchange(player.events, {})) codes.push_back(event.code);
        return codes;
    }

    Link link;
    TablePlayer asha{link};
    TablePlayer bela{link};
    TablePlayer chand{link};
};
