/*
 * Reads the three stored texts as decimals and yields a range only if they hold together.
 */
#include "lobby/tables/BootRange.h"

#include "lobby/StoredAnswers.h"

std::optional<BootRange> BootRange::Stored() {
    const auto setting = StoredEntry(&JsonUtils::CommonUserDataPojo::bootsetting);
    if (!setting) return std::nullopt;
    const auto least = Decimal::TryParse(setting->MinBoot);
    const auto most = Decimal::TryParse(setting->MaxBoot);
    const auto step = Decimal::TryParse(setting->Differance);
    // Equal ends pass, giving one boot; a zero step would make
    // PrivateTablePopupScript::SliderButtonUp divide by zero.
    if (!least || !most || !step || *step <= 0 || *most < *least) return std::nullopt;
    return BootRange{*least, *most, *step};
}
