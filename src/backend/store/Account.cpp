/*
 * Converts account ids and pictures to and from the forms that clients see.
 */
#include "backend/store/Account.h"

#include <QDateTime>

namespace backend {

std::optional<AccountId> ParseAccountId(const QString& text) {
    // Unreadable or overflowing text gives 0, which is kHouse and so refused.
    const AccountId id = text.toLongLong();
    // One spelling per id, or "007" would pass for somebody other than "7".
    if (id <= kHouse || QString::number(id) != text) return std::nullopt;
    return id;
}

Timestamp SystemTime() {
    return QDateTime::currentSecsSinceEpoch();
}

QString Account::PlayerId() const {
    constexpr int kDigits = 6;
    // 42 becomes "TP000042"; an id of more than six digits is not cut.
    return "TP" + UserId().rightJustified(kDigits, '0');
}

QString AvatarPicture(int number) {
    return QString("/avatars/avatar_%1.png").arg(number);
}

QString PictureUrl(const QString& picture, const QString& origin) {
    return picture.startsWith('/') ? origin + picture : picture;
}

}  // namespace backend
