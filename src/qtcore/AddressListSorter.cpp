#include "AddressListSorter.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AddressListColumns.h"
#include "QtText.h"
#include "UnitUserInfo.h"

namespace {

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

// The rank of every text in the order `less` gives to the distinct texts; texts that compare
// equal share a rank. Each distinct text is keyed and compared once, so a column of many equal
// (or empty) texts is cheap, and the final sort compares integers.
template <class Less>
std::vector<long long> ranksOf(const DistinctTexts& distinct, std::size_t textCount, Less less) {
    std::vector<int> order(distinct.texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), less);
    std::vector<long long> rankOfDistinct(order.size());
    long long rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k > 0 && less(order[k - 1], order[k]))
            ++rank;
        rankOfDistinct[static_cast<std::size_t>(order[k])] = rank;
    }
    std::vector<long long> ranks(textCount);
    for (std::size_t i = 0; i < textCount; ++i)
        ranks[i] = rankOfDistinct[static_cast<std::size_t>(distinct.indexOf[i])];
    return ranks;
}

std::vector<long long> byteRanks(const DistinctTexts& distinct, std::size_t textCount) {
    return ranksOf(distinct, textCount, [&](int a, int b) { return distinct.texts[a] < distinct.texts[b]; });
}

// In ASCII the collation goes character by character: every character has one weight, the same
// for both letter cases, and none combines with its neighbours. With the weights read from the
// collator once, an ASCII text becomes a string of weights that compares by its bytes as the
// collator compares the text; mail addresses and telephone numbers sort without keys.
class AsciiWeights {
public:
    explicit AsciiWeights(const QCollator& collator) {
        std::vector<char16_t> characters;
        for (char16_t c = 1; c < 128; ++c) {
            const QString one(QChar{c});
            if (collator.compare(one + QLatin1Char('a'), QStringLiteral("a")) == 0)
                FWeight[c] = 0; // ignored by the collation
            else
                characters.push_back(c);
        }
        auto compare = [&](char16_t a, char16_t b) {
            return collator.compare(QString(QChar{a}), QString(QChar{b}));
        };
        std::sort(characters.begin(), characters.end(),
                  [&](char16_t a, char16_t b) { return compare(a, b) < 0; });
        unsigned char weight = 0;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (i == 0 || compare(characters[i - 1], characters[i]) != 0)
                ++weight;
            FWeight[characters[i]] = weight;
        }
    }

    static bool IsAscii(std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) - 1u < 127u; });
    }

    std::string Key(std::string_view ascii) const {
        std::string key;
        key.reserve(ascii.size());
        for (char c : ascii)
            if (const unsigned char weight = FWeight[static_cast<unsigned char>(c)])
                key.push_back(static_cast<char>(weight));
        return key;
    }

private:
    std::array<unsigned char, 128> FWeight{};
};

// Opening the collator and reading the weights costs more than a small sort: done once per run.
const QCollator& japaneseCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Japanese, QLocale::Japan));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

std::vector<long long> collationRanks(const DistinctTexts& distinct, std::size_t textCount) {
    const QCollator& collator = japaneseCollator();
    if (std::all_of(distinct.texts.begin(), distinct.texts.end(), AsciiWeights::IsAscii)) {
        static const AsciiWeights weights(collator);
        std::vector<std::string> keys;
        keys.reserve(distinct.texts.size());
        for (std::string_view text : distinct.texts)
            keys.push_back(weights.Key(text));
        return ranksOf(distinct, textCount, [&](int a, int b) { return keys[a] < keys[b]; });
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.texts.size());
    for (std::string_view text : distinct.texts)
        keys.push_back(collator.sortKey(toQString(text)));
    return ranksOf(distinct, textCount, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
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
            texts.push_back(SortText(*r, column));
        const DistinctTexts distinct = distinctTexts(texts);
        keys = kind == SortKind::Text ? collationRanks(distinct, texts.size())
                                      : byteRanks(distinct, texts.size());
    }

    std::vector<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });

    view.Permute(order);
}
