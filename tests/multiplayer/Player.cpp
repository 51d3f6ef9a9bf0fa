/*
 * Sends a command to the game as a line of JSON, and takes the view and text from its marked
 * reply.
 */
#include "multiplayer/Player.h"

void Player::Begin(Verb verb, const QString& subject, const QString& text) {
    process_.Tell(Json::Write(remote::Command{verb, subject, text}).toUtf8());
}

QString Player::End() {
    const auto reply = Json::Read<remote::Reply>(QString::fromUtf8(process_.Await({1, remote::kReplyMark})));
    if (!reply.error.isEmpty()) throw std::runtime_error((name + ": " + reply.error).toStdString());
    view_ = reply.view;
    // A zero pot is not kept, so the hand's last amount outlives the clearing of the table.
    if (view_.table.pot > 0) lastPot_ = view_.table.pot;
    return reply.text;
}

QString Player::Do(Verb verb, const QString& subject, const QString& text) {
    Begin(verb, subject, text);
    return End();
}
