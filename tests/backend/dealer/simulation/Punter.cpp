/*
 * Plays at a table by throws of the dice. The handlers set in the constructor answer events, turns
 * and side shows, mostly after a random delay, while Stir is called from outside to join, leave,
 * hide, cut the line or cheat. Every choice draws from dice that the caller owns, so adding,
 * removing or reordering a draw changes the whole run that follows from a seed.
 */
#include "Punter.h"

#include "backend/store/Store.h"
#include "foundation/records/JsonUtils.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/RemoteCalls.h"
#include "game/protocol/SideShowData.h"
#include "game/protocol/VariationKeys.h"

namespace {

using Codes = PhotonEventCodes;
using namespace std::chrono_literals;

constexpr int kPurseInBoots = 3000;

}  // namespace

Punter::Punter(Link& link, backend::Random& dice, const Venue& venue)
    : TablePlayer(link), link_(link), dice_(dice), venue_(venue) {
    recording = false;
    onEvent = [this](const RaisedEvent& event) { Answer(event); };
    onMyTurn = [this] {
        // One turn in sixty is left to run out, so the dealer's own deadline gets played too. The
        // move comes up to three seconds later, when the turn may already be over, which is why
        // Play checks again.
        if (!OneIn(60)) After(backend::Millis(dice_.Below(3000)), [this] { Play(); });
    };
    onSideShowAsked = [this] {
        // One request in five gets no answer at all. Of the answers given, about a third are
        // refusals.
        if (OneIn(5)) return;
        After(backend::Millis(dice_.Below(4000)),
              [this] { Client().CallRemote(OneIn(3) ? RemoteCalls::kSideShowReject : RemoteCalls::kSideShowAccept); });
    };
}

// Each throw is made only if the branches before it did not apply, so moving a branch changes the
// odds of those after it.
void Punter::Stir() {
    if (!Client().InRoom()) {
        if (OneIn(3)) Enter();
    } else if (toldToLeave_ || OneIn(250)) {
        Leave();
    } else if (hidden_ ? OneIn(4) : OneIn(80)) {
        // Hiding is rare and coming back is quick, one in eighty against one in four for each
        // call.
        SetBackground(hidden_ = !hidden_);
    } else if (OneIn(250)) {
        Raise(Codes::LEAVE_PLAYER_REQUEST, UserId());
    } else if (OneIn(150)) {
        Line().Cut();
        link_.Pump();
        Line().Restore();
    } else if (OneIn(15)) {
        Cheat();
    }
    errors.clear();
}

void Punter::Enter() {
    if (!Client().IsConnected()) Connect();
    ForgetTable();
    // Without this reset, a player once told to leave would walk out again at the first Stir after
    // joining.
    hidden_ = toldToLeave_ = false;
    announces = !OneIn(8);

    backend::Ledger& ledger = link_.Server().Books().ledger;
    const backend::AccountId id = UserId().toLongLong();
    // Below ten boots the account is refilled, so that nobody goes broke for good in a long run.
    // With a boot of 50, less than 500 chips brings another 150,000.
    if (ledger.Available(id).chips < venue_.boot * 10) ledger.Pay(id, {venue_.boot * kPurseInBoots, 90}, "Simulation");
    // Half the time the player brings fewer than twenty boots, perhaps less than one, which leads
    // to top-ups and to players all in.
    Bring(OneIn(2) ? Decimal(dice_.Below(venue_.boot * 20)) : ledger.Available(id).chips);
    // The venue is held by reference, so a room number filled in after the punter was built is
    // still seen here.
    if (venue_.room.isEmpty()) {
        JoinTable(venue_.lobby);
    } else {
        JoinOrCreate(venue_.room, venue_.lobby, TableOptions({{"game_type", venue_.variation}}));
    }
}

void Punter::Answer(const RaisedEvent& event) {
    if (event.code == Codes::LEAVER_PLAYER_RESPONSE || event.code == Codes::RESTRICT_PLAYER) toldToLeave_ = true;
    if (event.code == Codes::USER_ZERO_SCORE && !OneIn(10)) {
        const Decimal bank = JsonValue::Parse(event.content.Text())["MaxScore"].ToDecimal();
        // Never more than the bank offers, but it may be zero or still too little.
        const Decimal chips = std::min(bank, Decimal(dice_.Below(venue_.boot * 20)));
        Raise(Codes::SEND_AMOUNT_REQUEST, JsonUtils::UserScoreZero{UserId(), chips.ToString()});
    }
    if (event.code == Codes::CHOOSE_VARIATION && !OneIn(5)) {
        // Gives the game types 5 to 10, so their values must stay contiguous.
        Raise(Codes::VARIATION_SELECTED, VariationKeys::Of(static_cast<GameType>(5 + dice_.Below(6))));
    }
}

void Punter::Play() {
    if (!IsMyTurn() || screen != Screen::Hand) return;
    if (!Own().seen && OneIn(2)) See();
    // Read after See, because a seen hand plays for other stakes than a blind one.
    const StakeBounds bounds = Bounds();
    const Seat& previous = seats.at(Previous());
    // A challenge needs a third player still in, both hands seen, and a previous player who has
    // chips left.
    const bool mayChallenge = ActiveCount() > 2 && Own().seen && previous.seen && previous.chips > 0;

    if (OneIn(4)) return Pack();
    if (ActiveCount() == 2 && !OneIn(3)) return Show();
    if (mayChallenge && OneIn(2)) return OneIn(3) ? Hammer() : SideShow();
    // The stepper's plus, and then its minus a few times.
    Decimal stake = OneIn(3) ? bounds.offered : bounds.minimum;
    while (stake / 2 >= bounds.minimum && !OneIn(4)) stake /= 2;
    // From an offer of 400 with a minimum of 100, the stake may be 400, 200 or 100. The halving
    // stops before it would fall below the minimum.
    Chaal(stake);
}

void Punter::Cheat() {
    // Zero, negative, not a number, empty, or far too small or large.
    static const QStringList badStakes{
        "0", "-100", "1e9", "all", "", "0.0000000000000000000001", "79228162514264337593543950335"};
    static const QStringList stakeCalls{RemoteCalls::kPlayChaal, RemoteCalls::kShowPlayer, RemoteCalls::kSideShowPlayer,
                                        RemoteCalls::kHammerPlayer};
    const auto anyOf = [this](const QStringList& texts) { return texts[dice_.Below(texts.size())]; };
    // From -1 to 7, so that a seat below the first is tried as well.
    const auto anySeat = [this] { return dice_.Below(9) - 1; };
    const QString someone = QString::number(dice_.Below(8));

    switch (dice_.Below(6)) {
        case 0: {
            const QString method = anyOf(stakeCalls);
            // Out of turn even a good stake is a bad move.
            std::vector<RoomValue> arguments{turn && !IsMyTurn() ? rules.BootAmt : anyOf(badStakes), dice_.Below(2)};
            // The calls other than a chaal also name the player's own position and some seat,
            // which need not be taken.
            if (method != RemoteCalls::kPlayChaal) arguments.insert(arguments.end(), {position, anySeat()});
            Client().CallRemote(method, arguments, Receivers::Others);
            break;
        }
        case 1:
            // Claims a move in the name of a user picked at random.
            Raise(Codes::CHAAL_EVENT, ChaalModel{someone, rules.BootAmt, "blind"});
            break;
        case 2:
            Raise(OneIn(2) ? Codes::SIDE_SHOW_ACCEPT : Codes::HAMMER_RESULT, SideShowData{anySeat(), anySeat()});
            break;
        case 3:
            Raise(Codes::REQUESTED_CHIPS, JsonUtils::RequestedChips{UserId(), someone, anyOf(badStakes)});
            break;
        case 4:
            Client().CallRemote(
                anyOf({RemoteCalls::kShowWinner, RemoteCalls::kHammerWinner, RemoteCalls::kSideShowAccept}), {position},
                Receivers::Others);
            break;
        default:
            // Any code below 128, with text that is broken JSON or holds no object.
            Client().RaiseEvent(dice_.Below(128), anyOf({"{", "[]", "null", "", "7"}));
    }
}
