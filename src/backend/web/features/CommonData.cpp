/*
 * Answers with data that is the same for every player: opening funds, tables, chat lines and the
 * limits of private tables. Small builders make each part from constants, and the handlers send
 * either one part or all of them together, so the single answers and the combined one cannot
 * differ. These methods are open without a login, so nothing here reads the player.
 */
#include "backend/web/features/Features.h"

namespace backend {
namespace {

constexpr const char* kChatLines[] = {
    "Hello everyone!", "Good luck!",     "Well played!", "Nice hand!",     "Play fast, please", "Play blind!",
    "Show your cards", "That was close", "Not my day",   "One more round", "Thank you!",        "See you later",
};

JsonUtils::SignUpBenefit Benefit() {
    // Taken from the store's own constant, so a change to the opening funds shows here too; guests
    // and social logins are told the same amounts.
    const QString chips = Store::kOpeningFunds.chips.ToString();
    const QString hammers = QString::number(Store::kOpeningFunds.hammers);
    return {.GuestPoint = chips,
            .GuestHammer = hammers,
            .FacebookPoint = chips,
            .FacebookHammer = hammers,
            .CurrentVersion = TEENPATTI_VERSION,
            .MaxCoinLength = kMaxCoinDigits};
}

std::vector<JsonUtils::TableInfo> TableRows() {
    std::vector<JsonUtils::TableInfo> rows;
    for (const TableLimits& table : kPlayNowTables) {
        // The size is read before the row is added, so ids run 1, 2, 3 in the order of the tables;
        // moving a table in the list changes its id.
        rows.push_back({.Id = QString::number(rows.size() + 1),
                        .TableType = "Play Now",
                        .BootAmount = QString::number(table.boot),
                        .MaxBlind = QString::number(table.maxBlind),
                        .MaxChaal = QString::number(table.maxChaal),
                        .MaxPot = QString::number(table.maxPot)});
    }
    return rows;
}

std::vector<JsonUtils::ChattingMessage> ChatLines() {
    std::vector<JsonUtils::ChattingMessage> lines;
    // Ids are positions here as well: "Hello everyone!" is 1 and "Good luck!" is 2, so a line put
    // in between shifts those after it.
    for (const char* line : kChatLines) lines.push_back({.Id = QString::number(lines.size() + 1), .Message = line});
    return lines;
}

}  // namespace

void GetCommonData(const Request& request) {
    request.AnswerObject(
        JsonUtils::CommonUserDataPojo{.signupbenefit = {Benefit()},
                                      .tablerules = TableRows(),
                                      .chatmessages = ChatLines(),
                                      .adminshare = {{.AdminShare = "0"}},
                                      .bootsetting = {{.MinBoot = QString::number(kMinPrivateBoot),
                                                       .MaxBoot = QString::number(kMaxPrivateBoot),
                                                       .Differance = QString::number(kPrivateBootStep)}}});
}

void GetSignUpBenefit(const Request& request) {
    request.AnswerRow(Benefit());
}

void GetTableRules(const Request& request) {
    request.AnswerList(TableRows());
}

void GetChatLines(const Request& request) {
    request.AnswerList(ChatLines());
}

}  // namespace backend
