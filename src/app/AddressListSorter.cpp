#include "AddressListSorter.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AddressListColumns.h"
#include "QtText.h"
#include "UnitUserInfo.h"

namespace {

// The rank of every text in the order `less` gives; texts that compare equal share a rank. Each
// distinct text is keyed and compared once, so a column of many equal (or empty) texts is cheap
// and the final sort compares integers.
template <class Less>
std::vector<long long> ranksOf(const std::vector<std::string>& texts, Less lessOfDistinct,
                               const std::vector<std::string_view>& distinct, const std::vector<int>& distinctOf) {
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), lessOfDistinct);
    std::vector<long long> rankOfDistinct(distinct.size());
    long long rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && lessOfDistinct(order[k - 1], order[k]))
            ++rank;
        rankOfDistinct[static_cast<std::size_t>(order[k])] = rank;
    }
    std::vector<long long> ranks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ranks[i] = rankOfDistinct[static_cast<std::size_t>(distinctOf[i])];
    return ranks;
}

struct DistinctTexts {
    std::vector<std::string_view> texts; // each distinct text once
    std::vector<int> indexOf;            // for every input text, its entry in `texts`
};

DistinctTexts distinctTexts(const std::vector<std::string>& texts) {
    DistinctTexts out;
    out.indexOf.resize(texts.size());
    std::unordered_map<std::string_view, int> seen;
    seen.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto [it, inserted] = seen.try_emplace(texts[i], static_cast<int>(out.texts.size()));
        if (inserted)
            out.texts.push_back(texts[i]);
        out.indexOf[i] = it->second;
    }
    return out;
}

std::vector<long long> collationRanks(const std::vector<std::string>& texts) {
    const DistinctTexts distinct = distinctTexts(texts);
    QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.texts.size());
    for (std::string_view text : distinct.texts)
        keys.push_back(collator.sortKey(toQString(text)));
    return ranksOf(texts, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; }, distinct.texts,
                   distinct.indexOf);
}

std::vector<long long> byteRanks(const std::vector<std::string>& texts) {
    const DistinctTexts distinct = distinctTexts(texts);
    return ranksOf(texts, [&](int a, int b) { return distinct.texts[a] < distinct.texts[b]; }, distinct.texts,
                   distinct.indexOf);
}

} // namespace

void SortViewList(TUserInfoList& view, int column, bool ascending) {
    using namespace AddressListColumns;
    std::vector<TUserInfo*> records;
    records.reserve(static_cast<std::size_t>(view.Count()));
    for (int i = 0; i < view.Count(); ++i)
        records.push_back(view.Items(i));

    std::vector<long long> keys;
    const SortKind kind = SortKindOf(column);
    if (kind == SortKind::Number) {
        const TDate now = today();
        keys.reserve(records.size());
        for (const TUserInfo* r : records)
            keys.push_back(NumberKey(*r, column, now));
    } else {
        std::vector<std::string> texts;
        texts.reserve(records.size());
        for (const TUserInfo* r : records)
            texts.push_back(Text(*r, column));
        keys = kind == SortKind::Text ? collationRanks(texts) : byteRanks(texts);
    }

    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });

    view.Clear();
    for (int index : order)
        view.Add(records[static_cast<std::size_t>(index)]);
}
