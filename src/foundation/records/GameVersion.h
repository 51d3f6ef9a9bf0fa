#pragma once

// The game version that the app gives when it connects to the room service. The server greets a client of this
// version with the table rules; the older connection layer gives another and is sent none.
inline constexpr char kGameVersion[] = "v2";
