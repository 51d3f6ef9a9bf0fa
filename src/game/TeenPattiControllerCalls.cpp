// A move is played on every client at once, as a remote call. When its animation ends, one client, the announcer,
// reports it to the dealer.

#include "foundation/saved/PlayerConfig.h"
#include "foundation/sound/SoundManager.h"
#include "game/TeenPattiController.h"
#include "game/protocol/RemoteCalls.h"
#include "game/rules/StakeBounds.h"
#include "game/states/HammerState.h"
#include "game/states/MyTurn.h"
#include "game/states/SideShowState.h"
#include "game/states/WinnerState.h"
#include "platform/engine/Service.h"

namespace {

// The bound itself still plays: a score of 100 stays at the table, while 99 leads to ExitLobby in
// StartTeenPattiRpc.
constexpr int kLeastScoreToPlay = 100;

// Boxes the arguments in the order given. The receiving side unboxes them by position, so their
// order and kinds must match the parameters of the method registered under this name in
// OnRemoteCall. Stakes go as text, because Unbox knows just numbers and texts.
template <class... Arguments>
void CallAll(const QString& method, const Arguments&... arguments) {
    Service<RoomClient>().CallRemote(method, {RoomValue(arguments)...}, Receivers::All);
}

// An int parameter wants a number, and every other parameter type wants a text. An index past the
// end yields a default RoomValue, which is refused like an argument of the wrong kind; surplus
// arguments are ignored.
template <class Parameter>
auto Unbox(const std::vector<RoomValue>& arguments, std::size_t index) {
    const RoomValue argument = index < arguments.size() ? arguments[index] : RoomValue();
    if constexpr (std::is_same_v<Parameter, int>) {
        if (argument.IsNumber()) return *argument.AsNumber();
    } else {
        if (argument.IsText()) return argument.Text();
    }
    // The arguments are unboxed before the receiver's body starts, so a malformed call changes
    // nothing at the table.
    throw std::invalid_argument("A remote call's argument is missing or of the wrong kind");
}

using Receiver = std::function<void(TeenPattiController&, const std::vector<RoomValue>&)>;

// Deduces the parameter list from the method's signature, and the index sequence pairs the nth
// parameter with the nth argument. For PlayChaal that is a text at index 0 and a number at index
// 1, so a new receiver needs no unpacking code of its own.
template <class... Parameters>
Receiver ReceiveWith(void (TeenPattiController::*method)(Parameters...)) {
    return [method](TeenPattiController& controller, const std::vector<RoomValue>& arguments) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (controller.*method)(Unbox<Parameters>(arguments, Index)...);
        }
        (std::index_sequence_for<Parameters...>());
    };
}

// Decides which way PlayerCardSee turns the cards. A kind that is not listed gets the plain
// SeeCard, so a new kind with wild cards has to be added here.
bool HasWildCards(GameType kind) {
    constexpr std::array kinds{GameType::JOKER_TABLE, GameType::AK47_TABLE, GameType::HUKUM, GameType::LOWER_JOKER,
                               GameType::UPPER_JOKER};
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

// Finds the receiver by name and drops a name that is not in the table.
void TeenPattiController::OnRemoteCall(const RemoteCall& call) {
    using Self = TeenPattiController;
    // Built once, on the first call. The entries hold methods and no controller, which is passed
    // in with each call, so the table can outlast the controller that was there when it was built.
    static const std::map<QString, Receiver> receivers{
        {RemoteCalls::kStartTeenPatti, ReceiveWith(&Self::StartTeenPattiRpc)},
        {RemoteCalls::kShowWinner, ReceiveWith(&Self::ShowWinnerRpc)},
        {RemoteCalls::kPlayerCardSee, ReceiveWith(&Self::PlayerCardSee)},
        {RemoteCalls::kPlayerMessage, ReceiveWith(&Self::PlayerMessage)},
        {RemoteCalls::kPlayChaal, ReceiveWith(&Self::PlayChaal)},
        {RemoteCalls::kShowPlayer, ReceiveWith(&Self::ShowPlayerRpc)},
        {RemoteCalls::kSideShowPlayer, ReceiveWith(&Self::SideShowPlayerRpc)},
        {RemoteCalls::kSideShowAccept, ReceiveWith(&Self::SideShowAcceptRpc)},
        {RemoteCalls::kSideShowReject, ReceiveWith(&Self::SideShowRejectRpc)},
        {RemoteCalls::kHammerPlayer, ReceiveWith(&Self::HammerPlayerRpc)},
        {RemoteCalls::kHammerWinner, ReceiveWith(&Self::HammerWinnerRpc)},
    };
    // In the background the turns go by unseen, so a move would be charged to whichever seat had the last one seen.
    if (InBackground) return;

    const auto receiver = receivers.find(call.method);
    if (receiver == receivers.end()) return;
    Guarded("OnRemoteCall", [&] { receiver->second(*this, call.arguments); });
}

void TeenPattiController::StartGameMaster() {
    CallAll(RemoteCalls::kStartTeenPatti);
}

// The configured player is the local one, so each client that receives the call judges only its
// own score.
void TeenPattiController::StartTeenPattiRpc() {
    if (Decimal::Parse(PlayerConfig::Player().Score) < kLeastScoreToPlay) ExitLobby();
}

void TeenPattiController::ShowWinner(int position) {
    CallAll(RemoteCalls::kShowWinner, position);
}

void TeenPattiController::ShowWinnerRpc(int position) {
    // The state is not handed the winner, so the position has to be in Game before the change.
    Game->WinnerPosition = position;
    ChangeState<WinnerState>();
}

// Tells the dealer by event and the screens by remote call. The local cards are not turned here
// but in PlayerCardSee, like those of the other seats.
void TeenPattiController::CardSeeEvent() {
    SendCardSeenEvent(PlayerConfig::Player().UserID);
    CallAll(RemoteCalls::kPlayerCardSee, PlayerController0->GlobalPosition);
}

void TeenPattiController::BotCardSeeEvent(int position) {
    CallAll(RemoteCalls::kPlayerCardSee, position);
}

// Takes a global position. It is reached in two ways, by remote call and straight from the
// dealer's BOT_CARD_SEEN event, so it cannot count on the checks in OnRemoteCall.
void TeenPattiController::PlayerCardSee(int position) {
    // A look that arrives once its hand is over has no cards left to turn.
    if (IsWaiting()) return;
    SoundManager::instance->StartAudioSeenByOtherSound();
    const Ref<PlayerController> seat = PlayerContainer->Get(position);
    seat->ChaalType = TeenPattiGame::SEEN;
    HasWildCards(GameType) ? seat->SeeCardJoker() : seat->SeeCard();
    // Outside the own turn the button books a chaal, and after a look that is a seen one; the own turn's caption,
    // "All In" included, is set after this.
    if (seat == PlayerController0) TableController->SetChaalButtonText("Chaal");
    // Reached after a look by any seat, not just the local one, as long as the local player's turn
    // lasts.
    if (MyTurn* turn = Current<MyTurn>()) turn->SeeCard();
}

void TeenPattiController::SendMessageButoonClick(const Notification& click) {
    CallAll(RemoteCalls::kPlayerMessage, PlayerController0->GlobalPosition, click.As<QString>());
}

// Without a place of its own, the table cannot translate the sender's global position to a seat on
// this screen, so the message is dropped.
void TeenPattiController::PlayerMessage(int position, const QString& message) {
    if (PlayerContainer->GetMyPosition() == ::PlayerContainer::kNoPosition) return;
    TableController->ShowMessage(PlayerContainer->GetLocalPosition(position), message);
}

// Keeps totals, not differences: with 500 chips noted here, a refusal sets the seat back to 500
// whatever the stake took. The play and inPot fields stay empty until PlayMove fills them, and a
// later call replaces the whole record.
void TeenPattiController::KeepOwnStake() {
    const PlayerController& seat = *PlayerController0;
    ownStake_ = OwnStake{.seatChips = seat.Chips,
                         .hammers = seat.Hammers,
                         .previousChaal = seat.PreviousChaal,
                         .chipsOnTable = Game->GetChipsOnTable(),
                         .previousStack = Game->PreviousStack,
                         .previousKind = Game->PreviousChaalType,
                         .dealersPot = ::TableController::DealersPot()};
}

// A stake of zero or less is not sent to anyone; the current turn state is told that the limit is
// crossed instead.
void TeenPattiController::PlayChaalOnPlayers(const Decimal& stake, int chaalType) {
    if (stake <= 0) {
        Post(SeatTurn::MY_TURN_CHALL_LIMIT_CROSS);
        return;
    }
    CallAll(RemoteCalls::kPlayChaal, stake.ToString(), chaalType);
}

// Serves the remote call and the dealer's BOT_CHAAL alike. The stake belongs to the seat whose
// turn it is on this screen, and outside a seat's turn the move is dropped.
void TeenPattiController::PlayChaal(const QString& stake, int turnType) {
    SeatTurn* turn = Current<SeatTurn>();
    const int position = Game->GetPlayerTurnPosition();
    if (!turn || position == ::PlayerContainer::kNoPosition) return;

    const Decimal amount = Decimal::Parse(stake);
    // Any turn type other than SEEN counts as blind.
    const ChaalType type = turnType == TeenPattiGame::SEEN ? ChaalType::SEEN : ChaalType::BLIND;
    // A bot's move came from the dealer in the first place.
    const auto report = [=, this, isBot = PlayerContainer->Get(position)->IsBot, userId = UserIdAt(position)] {
        if (isBot || !PlayerContainer->isValidUser()) return;
        SendChaalEvent(type, userId, amount);
        DummyEvent();
    };
    // The report goes out when the animation ends. It carries the bot flag and the user id read
    // before the start, as the turn position in Game may have moved on by then.
    PlayMove(turn->PlayChaal(amount, turnType, report));
}

void TeenPattiController::ShowPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition) {
    CallAll(RemoteCalls::kShowPlayer, stake.ToString(), chaalType, FromPosition, ToPosition);
}

// The stake is reported under the user whose turn it is when the call arrives. No state follows
// from here, whereas a side show or a hammer goes on to a state of its own.
void TeenPattiController::ShowPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition) {
    SeatTurn* turn = Current<SeatTurn>();
    if (!turn) return;

    const Decimal amount = Decimal::Parse(stake);
    const auto report = [this, amount, userId = UserIdAt(Game->GetPlayerTurnPosition())] {
        if (PlayerContainer->isValidUser()) SendChaalEvent(ChaalType::SHOW, userId, amount);
    };
    PlayMove(turn->PlayShow(amount, chaalType, FromPosition, ToPosition, report));
}

void TeenPattiController::SideShowPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition) {
    CallAll(RemoteCalls::kSideShowPlayer, stake.ToString(), chaalType, FromPosition, ToPosition);
}

void TeenPattiController::SideShowPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition) {
    SeatTurn* turn = Current<SeatTurn>();
    if (!turn) return;

    const Decimal amount = Decimal::Parse(stake);
    const auto report = [=, this, userId = UserIdAt(FromPosition)] {
        if (PlayerContainer->isValidUser()) SendChaalEvent(ChaalType::SIDE_SHOW, userId, amount);
        // Stands outside the check above: one client reports the stake, but all of them have to
        // enter the challenge.
        BeginChallenge<SideShowState>(turn, FromPosition, ToPosition);
    };
    PlayMove(turn->PlaySideShow(amount, chaalType, FromPosition, ToPosition, report));
}

void TeenPattiController::AcceptSideShow() {
    CallAll(RemoteCalls::kSideShowAccept);
}

// An answer that comes after the side show has ended finds another state and is dropped.
void TeenPattiController::SideShowAcceptRpc() {
    if (SideShowState* sideShow = Current<SideShowState>()) sideShow->SideShowAccepted();
}

void TeenPattiController::RejectSideShow() {
    CallAll(RemoteCalls::kSideShowReject);
}

void TeenPattiController::SideShowRejectRpc() {
    if (SideShowState* sideShow = Current<SideShowState>()) sideShow->SideShowRejected();
}

void TeenPattiController::HammerPlayer(const Decimal& stake, int chaalType, int FromPosition, int ToPosition) {
    CallAll(RemoteCalls::kHammerPlayer, stake.ToString(), chaalType, FromPosition, ToPosition);
}

void TeenPattiController::HammerPlayerRpc(const QString& stake, int chaalType, int FromPosition, int ToPosition) {
    SeatTurn* turn = Current<SeatTurn>();
    if (!turn) return;

    const Decimal amount = Decimal::Parse(stake);
    const auto report = [=, this, userId = UserIdAt(FromPosition)] {
        if (PlayerContainer->isValidUser()) {
            SendHammerChaalEvent(userId, amount, QString::number(StakeBounds::kHammerCost));
        }
        // As with the side show, the announcer tells the dealer first, and then every client
        // enters the challenge.
        BeginChallenge<HammerState>(turn, FromPosition, ToPosition);
    };
    PlayMove(turn->PlayHammer(amount, chaalType, FromPosition, ToPosition, report));
}

void TeenPattiController::HammerWinner(int position) {
    CallAll(RemoteCalls::kHammerWinner, position);
}

// Hands the winner to the running hammer and leaves Game->WinnerPosition alone, unlike
// ShowWinnerRpc.
void TeenPattiController::HammerWinnerRpc(int position) {
    if (HammerState* hammer = Current<HammerState>()) hammer->ShowWinner(position);
}

// Ties the animation to the hand, so that AbandonHand can stop it together with the rest.
void TeenPattiController::PlayMove(Routine move) {
    const RoutineHandle play = EndWithHand(StartRoutine(std::move(move)));
    // In the local player's turn only their own move is played, by the very call that sends it.
    if (ownStake_ && !ownStake_->play && Current<MyTurn>()) {
        // Filled once for each kept stake, so a later move cannot take its place. The view is read
        // after the start, since it must be this stake's chips that a refusal destroys.
        ownStake_->play = play;
        ownStake_->inPot = PlayerController0->ChaalView;
    }
}

// The pot tells a refused stake from a taken one. If it stood at 300 when the stake was kept and
// still does, the stake was refused and is undone; at 340 it was taken, and nothing changes.
void TeenPattiController::TakeBackRefusedStake() {
    // The dealer packs a seat whose time has run out, and then refuses the stake that was still on its way. A stake
    // that it took is in its pot, and stands: the loser of a side show or a hammer is packed too.
    if (!ownStake_ || !ownStake_->play || ::TableController::DealersPot() != ownStake_->dealersPot) return;
    // Emptying the record first means that a second pack event finds nothing to undo.
    const OwnStake stake = *std::exchange(ownStake_, std::nullopt);
    // Stopped before the values go back, or the animation could run on over them and, at its end,
    // still report the stake.
    stake.play->Stop();
    if (stake.inPot) stake.inPot->Destroy();

    PlayerController& seat = *PlayerController0;
    seat.SetScore(stake.seatChips);
    seat.SetHammers(stake.hammers);
    seat.PreviousChaal = stake.previousChaal;
    seat.HideChaalAmountView();
    seat.HideShowView();
    Game->SetChipsOnTable(stake.chipsOnTable);
    Game->PreviousStack = stake.previousStack;
    Game->PreviousChaalType = stake.previousKind;
}

// A seat without a profile gives an empty id; the seat itself must exist.
QString TeenPattiController::UserIdAt(int position) const {
    const auto& profile = PlayerContainer->Get(position)->PlayerData;
    return profile ? profile->UserID : QString();
}

// Both positions are stored even when the state is no longer entered. The turn pointer is only
// compared and not followed, so it may belong to a state that has already been left.
template <class Next>
void TeenPattiController::BeginChallenge(const State* turn, int from, int to) {
    Game->SideShowFrom = from;
    Game->SideShowTo = to;
    // The dealer may have moved on while the stake was flying, as when the asked player leaves.
    if (CurrentState() == turn) ChangeState<Next>();
}
