#include "AddressListFilter.h"

#include "UnitUserInfo.h"
#include "kanarow.h"

bool AddressListFilter::PassesCategories(const TUserInfo& record) const {
    if (category1 && record.CommonCategory_1 != *category1)
        return false;
    if (category2 && record.CommonCategory_2 != *category2)
        return false;
    return true;
}

bool AddressListFilter::Passes(const TUserInfo& record) const {
    if (!PassesCategories(record) || !GreetingSeason::PassesCardFilter(record, cards, greetedYear))
        return false;
    if (tab == TabAll)
        return true;
    const int row = KanaRowOf(record.PerSonalKana_1);
    if (tab == TabSearch)
        return search && search(record, row);
    return row == tab;
}

void RebuildViewList(const TUserInfoList& book, TUserInfoList& view, const AddressListFilter& filter) {
    view.Clear();
    for (int i = 0; i < book.Count(); ++i) {
        TUserInfo* record = book.Items(i);
        if (filter.Passes(*record))
            view.Add(record);
    }
}
