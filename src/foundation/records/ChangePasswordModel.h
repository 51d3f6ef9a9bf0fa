/*
 * Maps a password change, with its status and message, to JSON; Status is false until set.
 */
#pragma once

#include "platform/json/Json.h"

struct ChangePasswordModel {
    QString UserId;
    QString NewPassword;
    QString Method;
    bool Status = false;
    QString Msg;
    JSON_RECORD(ChangePasswordModel, UserId, NewPassword, Method, Status, Msg)
};
