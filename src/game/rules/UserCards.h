/*
 * Pairs a user id with a list of card texts as JSON.
 */
#pragma once

#include "platform/json/Json.h"

struct UserCards {
    QString UserId;
    std::vector<QString> Cards;
    JSON_RECORD(UserCards, UserId, Cards)
};
