#pragma once

#include <QString>

// The calls that a client makes on every client of its room. Stakes are decimal texts; kinds (a ChaalType) and
// positions (global) are integers.
struct RemoteCalls {
    static inline const QString kStartTeenPatti = QStringLiteral("StartTeenPattiRpc");
    static inline const QString kShowWinner = QStringLiteral("ShowWinnerRpc");          // position
    static inline const QString kPlayerCardSee = QStringLiteral("PlayerCardSee");       // position
    static inline const QString kPlayerMessage = QStringLiteral("PlayerMessage");       // position, message
    static inline const QString kPlayChaal = QStringLiteral("PlayChaal");               // stake, kind
    static inline const QString kShowPlayer = QStringLiteral("ShowPlayerRpc");          // stake, kind, from, to
    static inline const QString kSideShowPlayer = QStringLiteral("SideShowPlayerRpc");  // stake, kind, from, to
    static inline const QString kSideShowAccept = QStringLiteral("SideShowAcceptRpc");
    static inline const QString kSideShowReject = QStringLiteral("SideShowRejectRpc");
    static inline const QString kHammerPlayer = QStringLiteral("HammerPlayerRpc");  // stake, kind, from, to
    static inline const QString kHammerWinner = QStringLiteral("HammerWinnerRpc");  // position
};
