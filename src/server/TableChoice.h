#pragma once

#include <QString>

// What the player chose in the lobby. Rooms are named and created from it after the lobby scene has gone, so it is
// static; the lobby derives from this and has the three as its own fields.
struct TableChoice {
    static inline const QString kOpen = "Open";
    static inline const QString kPrivate = "Private";

    static inline QString TableType;   // kOpen, kPrivate, or empty before a tab is chosen
    static inline QString Variations;  // the variation key
    static inline int CustomBootAmount = 0;
};
