/*
 * Rebuilds the table from a record, by two paths that share their steps. TakeOwnPlace runs first,
 * because it sets the offset of PlayerContainer before seats are looked up by position; without an
 * own entry neither path seats anybody. The entries then go through Seat, SetUserData and Restore,
 * and ShowHand fills in the pot and the hukum card. Last, the local player's standing decides
 * between the action bar and the limits.
 */
#include "game/states/GuestPlayerJoinState.h"

#include "foundation/CommonUtils.h"
#include "game/TeenPattiController.h"
#include "platform/engine/Service.h"
#include "platform/services/rooms/RoomClient.h"

void GuestPlayerJoinState::SyncGame(const GuestGameRecord& record) {
    const UserData* own = TakeOwnPlace(record);
    if (!own) return;
    for (const UserData& entry : record.UserData) {
        PlayerController& seat = Seat(entry);
        SetUserData(entry.ActorDetail.ActorNr, seat, &entry);
        Restore(seat, entry);
        seat.ShowCardsPanel();
        if (!IsLocal(&seat)) seat.ShowState();
    }
    ShowHand(record);

    // A player who lost the connection comes back this way too, and may still be in the hand.
    if (own->ActorDetail.PlayerState == PhotonUserData::kActive) {
        OpenActionBar(own->ActorDetail.IsCardSeen);
        return;
    }
    Dim(*PlayerContainer->GetMePlayer());
    TableController->ShowNextGameGuestMessage();
    ShowLimits();
}

void GuestPlayerJoinState::SyncGameForegroundPlayer(const GuestGameRecord& record) {
    Controller->AbandonHand();
    // Seat enters the players into their groups again, so the old groups and occupants go first. A
    // record without the local player therefore leaves the seats vacated, whereas SyncGame would
    // leave them as they were.
    PlayerContainer->Reset();
    VacateSeats();

    const UserData* own = TakeOwnPlace(record);
    if (!own) return;
    for (const UserData& entry : record.UserData) {
        PlayerController& seat = Seat(entry);
        SetUserData(entry.ActorDetail.ActorNr, seat, nullptr);
        Restore(seat, entry);
    }
    ShowHand(record);
    TableController->HideNextGameGuestMessage();

    // Being active is not enough here: an active player with 0 chips gets the limits, since there
    // is nothing left to stake.
    if (own->ActorDetail.PlayerState == PhotonUserData::kActive && PlayerContainer->GetMePlayer()->GetScore() > 0) {
        OpenActionBar(own->ActorDetail.IsCardSeen);
    } else {
        ReplaceActionBarByLimits();
    }
}

void GuestPlayerJoinState::SetUserData(int actor, PlayerController& seat, const UserData* entry) {
    // The room's profile comes first, and the entry stands in only when that fails. With a null
    // entry, as SyncGameForegroundPlayer passes, nothing is taken from the record.
    if (ShowProfile(actor, seat) || !entry) return;
    seat.SetName(entry->UserName);
    seat.StartRoutine(CommonUtils::SetImageFromURL(&seat, entry->ProfilePicUrl, seat.PlayerImage));
}

const UserData* GuestPlayerJoinState::TakeOwnPlace(const GuestGameRecord& record) {
    const auto own = std::ranges::find(record.UserData, Service<RoomClient>().LocalPlayer().actor, &UserData::ActorNr);
    if (own == record.UserData.end()) return nullptr;

    PlayerContainer->SetOffset(own->Position);
    Controller->Gametype = own->ActorDetail.PlayerState;
    // Points into the record, so it is valid only while the record's list is alive and unchanged.
    return &*own;
}

PlayerController& GuestPlayerJoinState::Seat(const UserData& entry) {
    const Ref<PlayerController> seat = PlayerContainer->Get(entry.Position);
    seat->GlobalPosition = entry.Position;
    seat->PhotonID = entry.ActorNr;
    seat->InBackground = entry.ActorDetail.IsBackground;

    const QString& standing = entry.ActorDetail.PlayerState;
    if (standing == PhotonUserData::kActive) {
        PlayerContainer->AddActivePlayer(entry.Position, entry.ActorNr);
    } else if (standing == PhotonUserData::kInActive) {
        PlayerContainer->AddGuestPlayer(entry.Position, entry.ActorNr);
    } else if (standing == PhotonUserData::kPack) {
        PlayerContainer->AddPackPlayer(entry.Position, entry.ActorNr);
    }
    // Checked apart from the standing, so a dealer who has packed still sets DealerPos.
    if (entry.ActorDetail.PlayerType == PhotonUserData::kDealer) Game->DealerPos = entry.Position;

    seat->Show();
    return *seat;
}

void GuestPlayerJoinState::Restore(PlayerController& seat, const UserData& entry) {
    seat.RestorePlayer(entry);
    IsLocal(&seat) ? seat.ShowPlayerScore() : ApplyScoreVisibility(seat);
}

void GuestPlayerJoinState::ShowHand(const GuestGameRecord& record) {
    // front() needs at least one entry; both callers have already found the local player's.
    ShowHukum(record.UserData.front().HukumCard);
    Game->SetChipsOnTable(record.CurrentPotValue);
    TableController->SetPotChipsValue(record.CurrentPotValue.ToString());
    TableController->PotPanel->ShowPot();
    TableController->ShowFooterview();
    TableController->ShowChatButton();
}

void GuestPlayerJoinState::OpenActionBar(bool hasSeenCards) {
    TableController->SetChaalButtonText(hasSeenCards ? "Chaal" : "Blind");
    TableController->ShowPackButton();
    TableController->ShowChaalButton();
    TableController->EnablePackChaalCheckbox();
    TableController->EnableShowCheckbox();
    TableController->ShowChaalAmountView();
}
