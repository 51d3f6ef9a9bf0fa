#pragma once

#include "backend/dealer/TableContext.h"

namespace backend {

// Serves what a player may ask at any time, hand or no hand: chat, profiles, buddies, gifts and histories. False for
// any other code. Throws JsonError for a content that cannot be read.
bool ServeRequest(TableContext& table, Seat& seat, const RaisedEvent& event);

// The speech bubble at the sender's seat.
void ServeBubble(TableContext& table, const Seat& seat, const RemoteCall& call);

}  // namespace backend
