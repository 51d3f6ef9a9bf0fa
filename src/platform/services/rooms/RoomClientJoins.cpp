/*
 * Moves the client between the master server, its lobby and a room. A join goes out through
 * BeginJoin, which sets Joining and notes which callback reports a failure; the server's Joined or
 * JoinFailed then settles it. LeaveRoom sets Leaving, and Left or a late JoinFailed brings the
 * client back through ArriveAtMaster. Replies that do not fit the current state are ignored.
 */
#include "platform/services/rooms/RoomClient.h"

bool RoomClient::JoinLobby(const TypedLobby& lobby) {
    return state_ == RoomClientState::ConnectedToMaster && Send(frames::ListRooms{lobby});
}

bool RoomClient::LeaveLobby() {
    if (!std::exchange(inLobby_, false)) return false;
    // Nothing is sent to the server. The arrival puts off OnLeftLobby to Dispatch, and roomList_
    // keeps its rooms until then.
    arrivals_.emplace_back(LeftLobby{});
    return true;
}

void RoomClient::Handle(const frames::RoomList& list) {
    if (state_ != RoomClientState::ConnectedToMaster) return;
    inLobby_ = true;
    roomList_ = list.rooms;
    listeners_.Call(&RoomListener::OnJoinedLobby);
    listeners_.Call(&RoomListener::OnRoomListUpdated);
}

void RoomClient::Handle(const LeftLobby&) {
    roomList_.clear();
    listeners_.Call(&RoomListener::OnLeftLobby);
}

bool RoomClient::CreateRoom(const QString& name, const RoomOptions& options, const TypedLobby& lobby) {
    return BeginJoin(frames::Join{frames::JoinMode::Create, name, lobby, options, local_.properties},
                     &RoomListener::OnCreateRoomFailed);
}

bool RoomClient::JoinRoom(const QString& name) {
    return BeginJoin(frames::Join{.room = name, .player = local_.properties}, &RoomListener::OnJoinRoomFailed);
}

bool RoomClient::JoinOrCreateRoom(const QString& name, const RoomOptions& options, const TypedLobby& lobby) {
    return BeginJoin(frames::Join{frames::JoinMode::JoinOrCreate, name, lobby, options, local_.properties},
                     &RoomListener::OnJoinRoomFailed);
}

bool RoomClient::JoinRandomRoom(const RandomJoin& request) {
    return BeginJoin(frames::JoinRandom{request, local_.properties}, &RoomListener::OnRandomJoinFailed);
}

bool RoomClient::BeginJoin(const frames::FromClient& request, JoinFailure onFailure) {
    // The state changes only once the request is out, so a closed transport does not leave the
    // client waiting in Joining.
    if (state_ != RoomClientState::ConnectedToMaster || !Send(request)) return false;
    state_ = RoomClientState::Joining;
    onJoinFailed_ = onFailure;
    inLobby_ = false;
    return true;
}

void RoomClient::Handle(const frames::Joined& joined) {
    // A join taken back by LeaveRoom may still succeed on the server; by then the state is
    // Leaving, and the room is not entered.
    if (state_ != RoomClientState::Joining) return;
    state_ = RoomClientState::Joined;
    room_ = JoinedRoom{joined.room, joined.lobby, joined.maxPlayers, joined.master, joined.properties};
    local_.actor = joined.actor;
    // Needs local_.actor from the line above. With actor 2 and players 1, 2 and 3, local_ becomes
    // player 2 and others_ holds 1 and 3.
    for (const RoomPlayer& player : joined.players) (IsLocal(player) ? local_ : others_[player.actor]) = player;

    if (joined.created) listeners_.Call(&RoomListener::OnCreatedRoom);
    listeners_.Call(&RoomListener::OnJoinedRoom);
}

void RoomClient::Handle(const frames::JoinFailed& failed) {
    if (state_ == RoomClientState::Leaving) {
        // The join that was being taken back failed by itself, so there is no room to leave and no
        // failure to report.
        ArriveAtMaster();
    } else if (state_ == RoomClientState::Joining) {
        state_ = RoomClientState::ConnectedToMaster;
        listeners_.Call(onJoinFailed_, failed.error);
    }
}

bool RoomClient::LeaveRoom(bool becomeInactive) {
    if (!InRoom() && state_ != RoomClientState::Joining) return false;
    state_ = RoomClientState::Leaving;
    // The room is gone for callers at once, before the server has answered.
    ForgetRoom();
    return Send(frames::Leave{becomeInactive});
}

void RoomClient::Handle(const frames::Left&) {
    // Joined is accepted too, for when the server ends the stay unasked.
    if (!InRoom() && state_ != RoomClientState::Leaving) return;
    state_ = RoomClientState::Leaving;
    ForgetRoom();
    listeners_.Call(&RoomListener::OnLeftRoom);
    // A listener may have disconnected in OnLeftRoom, and that must not be overwritten.
    if (state_ == RoomClientState::Leaving) ArriveAtMaster();
}

void RoomClient::ForgetRoom() {
    room_.reset();
    others_.clear();
    held_.clear();
    local_.actor = kNoActor;
}
