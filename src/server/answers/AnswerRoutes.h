#pragma once

#include "server/answers/Answer.h"

// What the app does with the answers of one web-RPC method.
struct AnswerRoute {
    enum class Match { Exact, AnyCase, LowerCaseName };

    QString method;
    // Reads the whole record before it changes anything, so an unreadable answer has no effect.
    std::function<void(const Answer&)> handle;
    // How the name is looked for in an answer that has no "Method" member.
    Match match = Match::Exact;
};

// In the order in which the names are looked for.
const std::vector<AnswerRoute>& AnswerRoutes();

// An answer's own "Method" decides, so that a player called "StartGame" misleads nobody. Failing that, the first
// method whose name occurs in the text; null when there is none.
const AnswerRoute* FindAnswerRoute(const Answer& answer);
