/*
 * Carries one user id as JSON; DummyEvent sends it with "0".
 */
#pragma once

#include "platform/json/Json.h"

struct CardSeenModel {
    QString UserId;
    JSON_RECORD(CardSeenModel, UserId)
};
