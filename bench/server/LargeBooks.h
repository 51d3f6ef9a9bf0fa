#pragma once

#include <QString>

// The books of a server that has run for a long while: 100,000 accounts, and a million hands, statement rows and
// withdrawals among them. The first `callers` accounts sign in with the Facebook id and device of CallerLogin.
void MakeLargeBooks(const QString& path, int callers);

struct CallerLogin {
    QString facebookId;
    QString deviceId;
};
CallerLogin CallerLoginOf(int caller);
