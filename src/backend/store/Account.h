#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "backend/runtime/OwnOrigin.h"

namespace backend {

using AccountId = std::int64_t;

// The other side of every reward, purchase and withdrawal, and the purse of all bots. Nobody logs in to it.
inline constexpr AccountId kHouse = 0;

// Reads a player's id as it travels on the wire.
std::optional<AccountId> ParseAccountId(const QString& text);

// Seconds since 1970, UTC.
using Timestamp = std::int64_t;
using WallClock = std::function<Timestamp()>;
Timestamp SystemTime();

struct Account {
    AccountId id = kHouse;
    bool practice = false;
    QString userName;  // what a password login types; empty for other accounts
    QString name;      // what other players see
    QString picture;   // a path on this server or an outside URL: see PictureUrl
    QString email;
    QString socialId;
    QString deviceType;
    QString pushToken;
    QString referralCode;
    Timestamp createdAt = 0;

    QString UserId() const { return QString::number(id); }
    QString PlayerId() const;
    QString UserType() const { return practice ? "Practice" : "Cash"; }
    bool IsGuest() const { return socialId.isEmpty(); }
};

inline constexpr int kAvatarCount = 12;
inline constexpr auto kBotPicture = "/avatars/bot.png";
QString AvatarPicture(int number);

// The address of a picture for a client that knows this server as `origin` ("http://host:port").
QString PictureUrl(const QString& picture, const QString& origin = kOwnOrigin);

}  // namespace backend
