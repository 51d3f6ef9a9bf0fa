#pragma once

#include "foundation/saved/PlayerConfig.h"

// The server sends single values as lists of one. These give that one from the stored answer, or none.

template <class Answer, class Entry>
std::optional<Entry> FirstEntry(const std::optional<Answer>& answer, std::vector<Entry> Answer::*list) {
    if (!answer || ((*answer).*list).empty()) return std::nullopt;
    return ((*answer).*list).front();
}

template <class Entry>
std::optional<Entry> StoredEntry(std::vector<Entry> JsonUtils::CommonUserDataPojo::*list) {
    return FirstEntry(PlayerConfig::GetCommonData(), list);
}

template <class Entry>
std::optional<Entry> StoredEntry(std::vector<Entry> JsonUtils::CommonUserData::*list) {
    return FirstEntry(PlayerConfig::GetCommonUserData(), list);
}
