#pragma once
// Which records of the book the main window's list shows: the kana tab, the two display
// category filters and the 年賀状 filter.
#include <functional>
#include <optional>
#include <string>

#include "GreetingSeason.h"

class TUserInfo;
class TUserInfoList;

struct AddressListFilter {
    static constexpr int TabAll = 0;
    static constexpr int TabSearch = 13;

    int tab = TabAll; // 0 全, 1–12 the kana rows (KanaRowOf), 13 検索
    // A category that must match exactly (byte-wise, case counts); none for "指定なし".
    std::optional<std::string> category1;
    std::optional<std::string> category2;
    // The search dialog's predicate, used on the search tab: (record, its kana row).
    std::function<bool(const TUserInfo&, int)> search;
    // Sent and received cards of `greetedYear`.
    GreetingSeason::CardFilter cards = GreetingSeason::CardFilter::All;
    int greetedYear = 0;

    bool PassesCategories(const TUserInfo& record) const;
    bool Passes(const TUserInfo& record) const;
};

// Refills `view` (a reference list) with the records of `book` that pass, in book order.
void RebuildViewList(const TUserInfoList& book, TUserInfoList& view, const AddressListFilter& filter);
