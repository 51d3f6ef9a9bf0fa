/*
 * Fills the rule labels either from the saved table rules or from a row of the server's common
 * data, picked by table type. Both SetValues overloads end in Fill, which formats the figures and
 * writes the labels. The saved rules are read again when the popup is enabled and when
 * TableRulesEventer fires.
 */
#include "table/popups/InfoPopup.h"

#include "foundation/CommonUtils.h"
#include "foundation/saved/PlayerConfig.h"
#include "server/GameController.h"
#include "server/TableChoice.h"
#include "table/ITableGame.h"
#include "table/popups/PopupHandler.h"

REGISTER_COMPONENT(InfoPopup)

void InfoPopup::OnStart() {
    CloseButton->OnClick.Add(this, [this] {
        SetActive(false);
        Post(PopupHandler::CLOSE_OVERLAY);
    });
    VariationText->SetText(GameController::Instance->VariationText);
    ITableGame::TableRulesEventer.Add(this, [this] { SetValues(); });
}

void InfoPopup::SetValues() {
    const std::optional<TableRules> rules = PlayerConfig::getTableRules();
    if (!rules) return Log::Error("tableRules null");
    Fill(rules->BootAmt, rules->MaxBlind, rules->MaxChaal, QString::number(rules->MaxPot), Unlimited::InWords);
}

void InfoPopup::SetValues(int type) {
    const auto rows = PlayerConfig::GetCommonData().value_or(JsonUtils::CommonUserDataPojo{}).tablerules;
    switch (static_cast<GameType>(type)) {
        case GameType::NORMAL_TABLE: {
            // The boot amounts are compared as text, so a row must spell the number as
            // QString::number does: "500" matches 500, but "500.0" does not.
            const auto row = std::ranges::find_if(rows, [](const JsonUtils::TableInfo& row) {
                return row.TableType == "Play Now" && row.BootAmount == QString::number(TableChoice::CustomBootAmount);
            });
            if (row == rows.end()) return;
            return Fill(row->BootAmount, CommonUtils::FormatScore(row->MaxBlind), row->MaxChaal, row->MaxPot,
                        Unlimited::AsNumber);
        }
        case GameType::OPEN_TABLE:
        case GameType::PRIVATE_TABLE:
        case GameType::JOKER_TABLE: {
            // Without the row the popup keeps what it shows, as it does without saved rules.
            if (std::ssize(rows) < type) return;
            // The type doubles as a position counted from 1, so type 3 reads rows[2] and needs at
            // least three rows. The order of the server's rows must therefore follow these
            // GameType values.
            const JsonUtils::TableInfo& row = rows[type - 1];
            return Fill(row.BootAmount, row.MaxBlind, row.MaxChaal, row.MaxPot, Unlimited::InWords);
        }
        default:
            return;
    }
}

void InfoPopup::Fill(const QString& boot, const QString& blind, const QString& chaal, const QString& pot,
                     Unlimited unlimited) {
    const auto limitText = [unlimited](const QString& limit) {
        // The text "-1" turns into words in the InWords mode; under AsNumber it is formatted like
        // other figures.
        return limit == "-1" && unlimited == Unlimited::InWords ? "No Limit" : CommonUtils::FormatScore(limit);
    };
    // All are read before any is shown, so that an unreadable figure leaves the popup as it was.
    const QString bootText = CommonUtils::FormatScore(boot);
    const QString chaalText = limitText(chaal);
    const QString potText = limitText(pot);
    BootAmountText->SetText(bootText);
    // The blind is shown as passed in, so a caller that wants it formatted does so first, as the
    // NORMAL_TABLE case does.
    MaxBlindText->SetText(blind);
    MaxChaalText->SetText(chaalText);
    MaxPotText->SetText(potText);
}
