// From one hand to the next.

#include "backend/dealer/Pacing.h"
#include "backend/dealer/Profiles.h"
#include "backend/dealer/Table.h"
#include "foundation/records/TableRecords.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/VariationKeys.h"

namespace backend {
namespace {

using Codes = PhotonEventCodes;
using Screen = Seat::Screen;

constexpr int kFewestPlayers = 2;
constexpr int kHandsMissedBeforeKick = 2;
constexpr std::array kChoices{GameType::HUKUM, GameType::MUFLIS_TABLE, GameType::AK47_TABLE, GameType::LOWER_JOKER,
                              GameType::UPPER_JOKER};

}  // namespace

void Table::StartAfter(Millis delay) {
    phase_ = Phase::Between;
    timer_ = table_.After(delay, [this] { Start(); });
}

// Clears the last hand's marks, sorts out who may stay, fills up with bots and seats the players.
// The deal follows only after kSeating and, at a variation table, the choice. With fewer than two
// players it waits for kGathering and tries again.
void Table::Start() {
    for (Seat& seat : table_.seats) {
        seat.dealtIn = seat.dealer = seat.owedTurn = seat.resyncOwed = false;
        seat.resync.Cancel();
    }
    round_.reset();
    for (Seat* person : table_.seats.People()) {
        if (!person->connected) {
            PutOut(*person);
        } else if (person->handsMissed >= kHandsMissedBeforeKick) {
            Kick(*person);
        } else if (person->background || IsReady(*person)) {
            // Someone in the background keeps the seat without the funds test, and is limited by
            // handsMissed instead.
            person->topUp.Cancel();
        } else if (!person->topUp.Pending()) {
            // The timer tests again before it kicks, since chips may have come in during the wait.
            // Later starts leave a pending timer alone, so the deadline does not move.
            person->topUp = table_.After(pacing::kTopUp, [this, person] {
                if (!IsReady(*person)) Kick(*person);
            });
            OfferChips(*person);
        }
    }
    // Vacate has cancelled the table's timer when the last person went, so no new start is
    // planned.
    if (table_.seats.People().empty()) return;

    std::vector<Seat*> players = table_.seats.Where([this](Seat& seat) { return !seat.IsBot() && IsReady(seat); });
    AdjustBots(static_cast<int>(players.size()));
    std::ranges::copy(table_.seats.Bots(), std::back_inserter(players));
    if (std::ssize(players) < kFewestPlayers) return StartAfter(pacing::kGathering);

    for (Seat* person : table_.seats.People()) {
        // Counted only when a hand really starts. After two such hands the next Start kicks the
        // person, unless SetBackground has reset the count.
        if (person->background) ++person->handsMissed;
        PublishProfile(table_, *person);
        SendRules(*person);
    }
    for (Seat* player : players) player->dealtIn = true;
    for (Seat& seat : table_.seats) seat.shown = seat.dealtIn;
    PassDealerButton();

    std::vector<PhotonUserData> records;
    for (Seat* player : players) {
        // SendRules above may have set the screen to Idle, so this has to follow it. Those who are
        // not dealt in can stay Idle, which lets Deal show them the running hand.
        player->screen = Screen::Hand;
        player->everSeated = true;
        records.push_back(player->Record());
    }
    table_.Send(table_.seats.Followers(), Codes::NORMAL_PLAYER_START, records);
    phase_ = Phase::Seating;
    timer_ = table_.After(pacing::kSeating, [this] {
        table_.kind.type == GameType::VARIATION ? OfferVariation() : Choose(table_.kind.type);
    });
}

bool Table::IsReady(Seat& seat) {
    return seat.IsPresent() && table_.FundsOf(seat).chips >= table_.kind.limits.boot;
}

void Table::OfferChips(Seat& seat) {
    PublishProfile(table_, seat);
    if (seat.bank > 0) {
        table_.Send(seat, Codes::USER_ZERO_SCORE,
                    JsonUtils::UserScoreZero{seat.account.UserId(), seat.bank.ToString()});
    } else {
        table_.Send(seat, Codes::RESTRICT_PLAYER, "You don't have enough chips to play at this table.");
    }
}

void Table::AdjustBots(int people) {
    const int freeSeats = kSeatCount - static_cast<int>(table_.seats.People().size());
    const bool welcome = !table_.kind.isPrivate && people > 0;
    // With botsFillTo at 3, one ready person and four free seats, 2 bots are wanted; with four
    // ready people the clamp gives 0. People who are not ready still take up seats.
    const int wanted = welcome ? std::clamp(table_.options.botsFillTo - people, 0, freeSeats) : 0;
    while (std::ssize(table_.seats.Bots()) > wanted) Vacate(*table_.seats.Bots().back());
    table_.seats.FillPositions();
    while (std::ssize(table_.seats.Bots()) < wanted) table_.seats.AddBot();
}

void Table::PassDealerButton() {
    Seat* dealer = nullptr;
    // Ends only because Start has dealt players in before the call. From position 0, with players
    // at 0 and 2, it tries 1 and stops at 2.
    while (!dealer) {
        dealerPosition_ = (dealerPosition_ + 1) % kSeatCount;
        dealer = table_.seats.FindDealtIn(dealerPosition_);
    }
    dealer->dealer = true;
}

void Table::OfferVariation() {
    phase_ = Phase::Choosing;
    const Seat* dealer = table_.seats.FindDealtIn(dealerPosition_);
    const bool asked = dealer && !dealer->IsBot() && dealer->FollowsHand();
    if (asked) table_.Send(*dealer, Codes::CHOOSE_VARIATION, "Choose the variation of this hand");
    timer_ = table_.After(asked ? pacing::kVariationChoice : pacing::kBotVariationChoice,
                          [this] { Choose(kChoices[table_.runtime.random.Below(kChoices.size())]); });
}

void Table::Choose(GameType type) {
    TellVariation(table_.seats.Followers(), type);
    Deal(type);
}

void Table::TellVariation(const Audience& audience, GameType type) const {
    if (!table_.kind.AnnouncesVariation()) return;
    // The dealer's panel calls a hukum hand "Joker".
    const bool chosen = table_.kind.type == GameType::VARIATION;
    // Only the displayed name changes, while the key still stands for HUKUM. A table whose fixed
    // type is HUKUM keeps its own name.
    const QString name = NameOf(chosen && type == GameType::HUKUM ? GameType::JOKER_TABLE : type);
    table_.Send(audience, Codes::VARIATION_INFORM,
                JsonUtils::VariationselectResponse{"This hand is played as " + name, VariationKeys::Of(type)});
}

void Table::Deal(GameType type) {
    // Stops the timer of the choice, or an early choice would be followed by a second, random one.
    timer_.Cancel();
    // Since the seating, players may have left, or given their chips away.
    const auto players = table_.seats.Where(&Seat::dealtIn);
    const auto canPay = [this](const Seat* seat) { return table_.FundsOf(*seat).chips >= table_.kind.limits.boot; };
    // A single player who cannot pay the boot voids the hand for the whole table, and the next
    // Start sorts the people again.
    if (std::ssize(players) < kFewestPlayers || !std::ranges::all_of(players, canPay)) return VoidRound();

    round_ = std::make_unique<Round>(table_, type, dealerPosition_,
                                     Round::Hooks{.onOver = [this](Millis display) { EndRound(display); },
                                                  .onDeserted = [this](Seat& seat) { PutOut(seat); }});
    phase_ = Phase::Playing;
    for (Seat* person : table_.seats.People()) ShowRunningHand(*person);
}

// Leaves round_ in place, since the call comes through a hook of that very round; the next Start
// resets it.
void Table::EndRound(Millis display) {
    for (Seat* seat : table_.seats.Where(&Seat::FollowsHand)) seat->screen = Screen::Interval;
    StartAfter(display);
}

void Table::VoidRound() {
    for (Seat& seat : table_.seats) seat.resync.Cancel();
    round_.reset();
    StartAfter(pacing::kGathering);
    for (Seat* person : table_.seats.People()) SendRules(*person);
}

}  // namespace backend
