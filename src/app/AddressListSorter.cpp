#include "AddressListSorter.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "AddressListColumns.h"
#include "QtText.h"
#include "UnitUserInfo.h"

namespace {

template <class Key, class Less>
std::vector<int> sortedOrder(const std::vector<Key>& keys, bool ascending, Less less) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[b], keys[a]); });
    return order;
}

} // namespace

void SortViewList(TUserInfoList& view, int column, bool ascending) {
    using namespace AddressListColumns;
    std::vector<TUserInfo*> records;
    records.reserve(static_cast<std::size_t>(view.Count()));
    for (int i = 0; i < view.Count(); ++i)
        records.push_back(view.Items(i));

    std::vector<int> order;
    switch (SortKindOf(column)) {
    case SortKind::Text: {
        QCollator collator(QLocale(QLocale::Japanese, QLocale::Japan));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(records.size());
        for (const TUserInfo* r : records)
            keys.push_back(collator.sortKey(toQString(Text(*r, column))));
        order = sortedOrder(keys, ascending,
                            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
        break;
    }
    case SortKind::DateText: {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const TUserInfo* r : records)
            keys.push_back(Text(*r, column));
        order = sortedOrder(keys, ascending, std::less<>());
        break;
    }
    case SortKind::Number: {
        std::vector<long long> keys;
        keys.reserve(records.size());
        for (const TUserInfo* r : records)
            keys.push_back(NumberKey(*r, column));
        order = sortedOrder(keys, ascending, std::less<>());
        break;
    }
    }

    view.Clear();
    for (int index : order)
        view.Add(records[static_cast<std::size_t>(index)]);
}
