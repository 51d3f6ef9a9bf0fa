/*
 * Turns raised events into changes of the table. OnPhotonEvent screens the sender and offers the
 * event to three switches in a fixed order: the first runs whatever the table's condition and
 * keeps the flags RPCEnabled and InBackground, which decide whether the other two run at all.
 * Contents are mostly JSON texts, read into records on arrival. What a state needs is put into
 * Game, PlayerContainer or the table's controller before the change to that state, or handed to
 * the new state right after it. Positions in the events are global, and PlayerContainer translates
 * them to seats on this screen once its offset is set.
 */
#include "foundation/saved/PlayerConfig.h"
#include "foundation/saved/SavedText.h"
#include "game/TeenPattiController.h"
#include "game/protocol/BotTurnData.h"
#include "game/protocol/ChaalModel.h"
#include "game/protocol/PhotonEventCodes.h"
#include "game/protocol/VariationKeys.h"
#include "game/states/CardCompareState.h"
#include "game/states/GuestPlayerJoinState.h"
#include "game/states/HiddenState.h"
#include "game/states/MyTurn.h"
#include "game/states/PackState.h"
#include "game/states/SetDealerCardsState.h"
#include "game/states/SetPlayersState.h"
#include "game/states/TurnBaseState.h"
#include "game/states/WinnerState.h"
#include "platform/engine/Service.h"

namespace {

using Codes = PhotonEventCodes;
using Players = std::vector<PhotonUserData>;

// Expects the content to be a text holding JSON. A value that may also come as a bare number goes
// through ReadNumber instead.
template <class Record>
Record Read(const RoomValue& content) {
    return Json::Read<Record>(content.Text());
}

// Empty for a JSON null.
QString ReadText(const RoomValue& content) {
    return Read<std::optional<QString>>(content).value_or(QString());
}

// Accepts a position in both forms, the number 3 and the text "3".
int ReadNumber(const RoomValue& content) {
    return content.IsNumber() ? *content.AsNumber() : Read<int>(content);
}

// Players raise only their chat lines and their call for a show; anything else must be the dealer's word.
bool MayComeFromAPlayer(std::uint8_t code) {
    return code == Codes::CHAT_MESSAGE || code == Codes::SHOW_EVENT_POPUP;
}

// Compares actor numbers, because the local position is not known until the first seating, which
// itself relies on this test.
bool IsLocal(const PhotonUserData& player) {
    return player.ActorNr == Service<RoomClient>().LocalPlayer().actor;
}

// Wraps the member template in a plain function, so that all its instances share one type and can
// sit in the array of EnterTurn.
template <class Turn>
void ChangeTo(StateMachine& machine) {
    machine.ChangeState<Turn>();
}

}  // namespace

void TeenPattiController::OnPhotonEvent(std::uint8_t code, const RoomValue& content, int sender) {
    // An event from a player with any other code, a turn or a winner for instance, is dropped
    // before its content is read.
    if (sender != kServerActor && !MayComeFromAPlayer(code)) return;

    Guarded("OnPhotonEvent", [&] {
        HandleAlways(code, content);
        // Tested after HandleAlways, which may just have changed both flags. NORMAL_PLAYER_START
        // thus sets RPCEnabled in the first switch and has its hand seated in the second, with the
        // same event.
        if (!RPCEnabled || InBackground) return;
        HandleGameFlow(code, content);
        HandleSocial(code, content);
    });
}

void TeenPattiController::HandleAlways(std::uint8_t code, const RoomValue& content) {
    switch (code) {
        case Codes::NORMAL_PLAYER_START:
        case Codes::GUEST_PLAYER_START_NEW:
            RPCEnabled = true;
            break;
        case Codes::FOREGROUND_PLAYER:
            // Also before the first seating, or a pause before it would leave the table deaf to that seating.
            InBackground = false;
            break;
        case Codes::TABLE_RULES: {
            // New rules in the middle of a hand put the table back to idle. In the background the
            // state is left as it is.
            if (!IsWaiting() && !InBackground) ChangeState<HiddenState>();
            const auto rules = Read<TableRules>(content);
            Game->RoomName = rules.RoomName;
            StoreRules(rules);
            break;
        }
        case Codes::RESTRICT_PLAYER:
            if (const QString text = ReadText(content); !text.isEmpty()) TableController->RestrictPlayerMsg(text);
            break;
        case Codes::CHAT_MESSAGE:
            TableController->OnChatMessageResponse(Read<JsonUtils::ChatModel>(content));
            break;
        case Codes::USER_ZERO_SCORE:
            TableController->OnZeroAmountResponse(Read<JsonUtils::UserScoreZero>(content).MaxScore);
            break;
        case Codes::SHOW_EVENT_POPUP: {
            const auto text = Read<std::optional<QString>>(content);
            // The flag is cleared by every such event, even one with a null text. If it was set,
            // this one message is swallowed and the next one is shown.
            if (!std::exchange(TableController->IsChaal, false) && text) TableController->RequestMsgDisplay(*text);
            break;
        }
        case Codes::PLAYER_GAME_HISTORY_RESPONSE:
            PlayerGameHistoryEventer(Read<std::vector<ActorGameHistory>>(content));
            break;
        case Codes::ACTOR_PLAYERED_HISTORY:
            // Saved as it came, without being parsed.
            SaveText("winloss_data", content.Text());
            break;
        // The dealer's answer to a request to leave. It is handled in this switch so that a player
        // can get out before the first seating or from the background too.
        case Codes::LEAVER_PLAYER_RESPONSE:
            LeaveForLobby();
            break;
    }
}

void TeenPattiController::HandleGameFlow(std::uint8_t code, const RoomValue& content) {
    switch (code) {
        // HandleAlways has already stored these rules. This pass adds MaxAmount, which the first
        // one leaves out, and stores them again, so listeners to TableRulesEventer hear them twice
        // while events are being played.
        case Codes::TABLE_RULES: {
            const auto rules = Read<TableRules>(content);
            Game->MaxAmount = rules.MaxAmout;
            StoreRules(rules);
            break;
        }
        case Codes::NORMAL_PLAYER_START:
            SeatNewHand(Read<Players>(content));
            break;
        case Codes::GUEST_PLAYER_START: {
            const auto player = Read<PhotonUserData>(content);
            Gametype = player.PlayerState;
            SeatNewcomer(player, {});
            break;
        }
        case Codes::GUEST_PLAYER_START_NEW:
            JoinRunningHand(content);
            break;
        case Codes::FOREGROUND_PLAYER: {
            // Between hands there is nothing to bring up to date. This case can be reached at all
            // because HandleAlways has cleared InBackground for the same event.
            if (IsWaiting()) break;
            const auto snapshot = Read<GuestGameRecord>(content);
            ChangeState<GuestPlayerJoinState>()->SyncGameForegroundPlayer(snapshot);
            break;
        }
        case Codes::CHOOSE_VARIATION:
            TableController->EnableSelectVariationPanel();
            break;
        case Codes::VARIATION_INFORM:
            AnnounceVariation(Read<JsonUtils::VariationselectResponse>(content));
            break;
        case Codes::GAME_CARDS: {
            // Decoded before the state changes, so that the new state is entered with its cards at
            // hand.
            const auto deal = Read<std::vector<GameCards>>(content);
            ChangeState<SetDealerCardsState>()->Set(deal);
            break;
        }
        // Both codes begin a turn in the same way, but after a return to the foreground the action
        // bar is left as it is.
        case Codes::TURN_EVENT:
        case Codes::TURN_EVENT_AFTER_FOREGROUND:
            BeginTurn(Read<PhotonUserData>(content), code == Codes::TURN_EVENT);
            break;
        case Codes::BOT_CHAAL: {
            const auto move = Read<BotTurnData>(content);
            // The status is lowered before the comparison, so "Seen" and "SEEN" both match,
            // provided that StatusOf gives lower case. Any other status is played as blind.
            const bool seen = move.ChalStatus.toLower() == ChaalModel::StatusOf(ChaalType::SEEN);
            PlayChaal(move.Points.ToString(), seen ? TeenPattiGame::SEEN : TeenPattiGame::BLIND);
            break;
        }
        case Codes::BOT_CARD_SEEN:
            PlayerCardSee(ReadNumber(content));
            break;
        case Codes::PACK_EVENT:
            Game->PackedPlayerPosition = Read<PhotonUserData>(content).Position;
            // The stake is undone before PackState is entered, so that state starts from the
            // restored totals.
            if (Game->PackedPlayerPosition == PlayerContainer->GetMyPosition()) TakeBackRefusedStake();
            Gametype = PhotonUserData::kInActive;
            ChangeState<PackState>();
            break;
        case Codes::SIDE_POT_EVENT:
            TableController->SidePotEvent(Read<std::vector<JsonUtils::SideChips>>(content));
            break;
        case Codes::RETURNED_CHIPS:
            TableController->ReturnedChips(Read<JsonUtils::ReturnChips>(content));
            break;
        case Codes::MAX_POT_WINNER_EVENT:
            // The list has to be in place before the comparing state is entered, since the state
            // is not handed it.
            TableController->WinnerList = Read<std::vector<CardWinner>>(content);
            ChangeState<CardCompareState>();
            break;
        case Codes::PACK_WINNER_EVENT:
            DeclareLastPlayerWinner(Read<CardWinner>(content));
            break;
        case Codes::PLAYER_STATUS_CHANGE: {
            if (IsWaiting()) break;
            const auto player = Read<PhotonUserData>(content);
            PlayerContainer->Get(player.Position)->InBackground = player.IsBackground;
            break;
        }
        case Codes::PLAYER_LEAVE:
            PlayerLeft(Read<PhotonUserData>(content).Position);
            break;
        case Codes::PLAYER_KICK:
            Kick(Read<Players>(content));
            break;
    }
}

// Stands behind the same gate as the hand, so chip notices, profiles and hand histories that
// arrive in the background are dropped and not kept for later.
void TeenPattiController::HandleSocial(std::uint8_t code, const RoomValue& content) {
    using JsonUtils::BuddRequestResponse;
    switch (code) {
        case Codes::CHIPS_RECIEVER:
            // ReadText turns a JSON null into an empty text, so a null and an empty message are
            // both passed over.
            if (const QString text = ReadText(content); !text.isEmpty()) TableController->GetCoinsOnRequest(text);
            break;
        case Codes::CHIPS_SENDER:
            if (const QString text = ReadText(content); !text.isEmpty()) TableController->RequestMsgDisplay(text);
            break;
        case Codes::OTHER_PLAYER_PROFILE_RESPONSE:
            TableController->SetBuddyProfile(Read<JsonUtils::OtherPlayerProfile>(content));
            break;
        case Codes::BUDDY_REQUEST_RESPONSE:
            TableController->BuddyRequestResponse(Read<BuddRequestResponse>(content));
            break;
        case Codes::BUDDY_REQUEST_ACCEPT_RESPONSE:
            TableController->RequestMsgDisplay(Read<BuddRequestResponse>(content).SenderName +
                                               " accept your buddy request");
            break;
        case Codes::BUDDY_REQUEST_REJECT_RESPONSE:
            TableController->RequestMsgDisplay(Read<BuddRequestResponse>(content).SenderName +
                                               " reject your buddy request");
            break;
        case Codes::HandHistoryListResponse:
            HandHistoryListEventer(Read<HandHistoryReponse>(content));
            break;
        case Codes::HandHistoryDetailResponse:
            HandHistoryDetailEventer(Read<std::vector<HandHistoryDetail>>(content));
            break;
    }
}

// The blind, boot and chaal amounts arrive as texts and are kept as 64-bit whole numbers.
void TeenPattiController::StoreRules(const TableRules& rules) {
    Game->MaxBlind = Decimal::Parse(rules.MaxBlind).ToInt64();
    Game->BootAmount = Decimal::Parse(rules.BootAmt).ToInt64();
    Game->MaxChaal = Decimal::Parse(rules.MaxChaal).ToInt64();
    Game->MaxPot = rules.MaxPot;

    // Saved first, because tableRulesEvent goes by the saved rules when it shows or hides the
    // chips.
    PlayerConfig::SetTableRules(rules);
    tableRulesEvent();
    TableRulesEventer(rules);
}

void TeenPattiController::SeatNewHand(const Players& players) {
    Gametype = PhotonUserData::kActive;
    TableController->HideChaalAmountView();
    // During a hand the list only adds those who have no seat yet. The full seating below starts
    // with a reset, which would clear the seats of the hand in play.
    if (!IsWaiting()) {
        for (const PhotonUserData& player : players) SeatNewcomer(player, {});
        ShowDealerBadge();
        return;
    }

    PlayerContainer->Reset();
    // A list without the local player still seats the others; the table then stays unturned.
    if (const auto own = std::ranges::find_if(players, IsLocal); own != players.end()) {
        // Has to follow the reset and come before any seat is looked up by its global position.
        // With the local player at global 3, position 3 must come out as local 0, the index that
        // EnterTurn gives to MyTurn.
        PlayerContainer->SetOffset(own->Position);
        Game->photonUserData = *own;
    }
    // A gift can put a player who had run out back in the game.
    TableController->HideOutOfChipsPanels();

    for (const PhotonUserData& player : players) {
        const Ref<PlayerController> seat = PlayerContainer->Get(player.Position);
        seat->InBackground = player.IsBackground;
        seat->GlobalPosition = player.Position;
        seat->PhotonID = player.ActorNr;
        PlayerContainer->Enable(player.Position, player.ActorNr);
        // Noted during the seating, so that it is known when ShowDealerBadge runs at the end.
        if (player.PlayerType == PhotonUserData::kDealer) Game->DealerPos = player.Position;
    }
    ChangeState<SetPlayersState>();
    ShowDealerBadge();
}

// Skips anyone whose actor number already has a seat, so callers can pass whole lists without
// sorting out the newcomers.
void TeenPattiController::SeatNewcomer(const PhotonUserData& player, const QString& userName) {
    // An idle table does not know its own place yet, and the next hand seats everybody.
    if (Current<HiddenState>() || PlayerContainer->ContainsPhotonID(player.ActorNr)) return;
    // A state that is not a BaseGameState takes no newcomers, and the join is dropped.
    if (auto* state = Current<BaseGameState>()) state->PlayerJoin(player.Position, player.ActorNr, userName);
}

// The content has two shapes, and the state tells which one to read: a table already in play gets
// a list of players, an idle one a snapshot of the whole hand. Testing the state after the change
// would pick the wrong reader.
void TeenPattiController::JoinRunningHand(const RoomValue& content) {
    if (!Current<HiddenState>()) {
        for (const PhotonUserData& player : Read<Players>(content)) SeatNewcomer(player, player.UserName);
        return;
    }
    PlayerContainer->Reset();
    const auto snapshot = Read<GuestGameRecord>(content);
    ChangeState<GuestPlayerJoinState>()->SyncGame(snapshot);
}

void TeenPattiController::BeginTurn(const PhotonUserData& turn, bool prepareActionBar) {
    // Turn data and position are stored before the state changes, since moves such as PlayChaal
    // look up the acting seat in Game.
    Game->PlayerTurnData = turn;
    Game->SetPlayerTurnPosition(turn.Position);
    const int localPosition = PlayerContainer->GetLocalPosition(turn.Position);
    if (prepareActionBar && Gametype == PhotonUserData::kActive) PrepareActionBar(localPosition);
    EnterTurn(localPosition);
}

// On another seat's turn the amount is shown only if the local score is above the current chaal.
// With a chaal of 200, a score of 201 shows it, while 200 leaves the bar as it was.
void TeenPattiController::PrepareActionBar(int localPosition) {
    if (localPosition == 0) {
        TableController->HideGameLimitView();
        TableController->ChaalAmountView->SetActive(true);
    } else if (PlayerController0->GetScore() > TableController->CurrentChaalAmount) {
        TableController->HideGameLimitView();
        TableController->ShowChaalAmountView();
    }
}

// The index is the seat on this screen, so the order of the array is the order of the seats, with
// the local player at 0. A position outside 0 to 6 changes nothing.
void TeenPattiController::EnterTurn(int localPosition) {
    static constexpr std::array kTurnStates{
        ChangeTo<MyTurn>,           ChangeTo<Player1TurnState>, ChangeTo<Player2TurnState>, ChangeTo<Player3TurnState>,
        ChangeTo<Player4TurnState>, ChangeTo<Player5TurnState>, ChangeTo<Player6TurnState>,
    };
    if (localPosition >= 0 && localPosition < std::ssize(kTurnStates)) kTurnStates[localPosition](*this);
}

// Goes straight to WinnerState without comparing cards. The list is replaced, not added to, so it
// holds this winner alone.
void TeenPattiController::DeclareLastPlayerWinner(const CardWinner& winner) {
    TableController->SetPotChipsValue(winner.PlayerWonChips.ToString());
    Game->WinnerPosition = winner.Position;
    TableController->WinnerList = {winner};
    ChangeState<WinnerState>();
}

// The local player leaves by asking the dealer through ExitLobby; for anyone else only the seat is
// cleared.
void TeenPattiController::Kick(const Players& players) {
    for (const PhotonUserData& player : players) IsLocal(player) ? ExitLobby() : PlayerLeft(player.Position);
}

// An idle table ignores the departure; otherwise the current state deals with it, if it is a
// BaseGameState.
void TeenPattiController::PlayerLeft(int GlobalPosition) {
    if (Current<HiddenState>()) return;
    if (auto* state = Current<BaseGameState>()) state->PlayerLeft(GlobalPosition);
}

void TeenPattiController::AnnounceVariation(const JsonUtils::VariationselectResponse& variation) {
    TableController->SelectVariationPanel->SetActive(false);
    TableController->VariationButtonEnabled();
    TableController->OnSelectVariationResponse(variation.message);
    SaveText(::TableController::kVariationPreference, variation.GameType);
    TableController->VaraitionTablePlaying(variation.GameType);

    // A name without a known kind is still announced and saved above, but GameType and IsAK47 then
    // keep their earlier values. The kind set here also decides how PlayerCardSee turns the cards.
    if (const auto kind = VariationKeys::ToGameType(variation.GameType)) {
        GameType = *kind;
        TableController->IsAK47 = *kind == GameType::AK47_TABLE;
    }
}
