#include "ListLayout.h"

#include <stdexcept>

#include "PrintCatalogue.h"
#include "sjis.h"

namespace {

struct FixedColumn {
    const char* item;
    const char* header;
};

const std::vector<std::vector<FixedColumn>>& fixedLayouts() {
    static const std::vector<std::vector<FixedColumn>> layouts = {
        {{"名前", "名前"},
         {"電話", "電話"},
         {"郵便番号", "〒"},
         {"住所１", "住所1"},
         {"住所２", "住所2"},
         {"連名１", "連名1"},
         {"連名２", "連名2"},
         {"連名３", "連名3"},
         {"連名４", "連名4"},
         {"分類１", "分類1"},
         {"分類２", "分類2"}},
        {{"名前", "名前"}, {"分類１", "分類1"}, {"分類２", "分類2"}, {"用途", "用途"}, {"備考", "備考"}},
        {{"名前", "名前"},
         {"会社名", "会社名"},
         {"部署", "部署名"},
         {"役職", "役職名"},
         {"会社電話", "会社電話"},
         {"会社FAX", "会社FAX"},
         {"会社メール１", "会社ﾒｰﾙ1"}},
        {{"名前", "名前"},
         {"会社名", "会社名"},
         {"会社郵便番号", "会社〒"},
         {"会社住所１", "会社住所1"},
         {"会社住所２", "会社住所2"},
         {"会社電話", "会社電話"},
         {"会社FAX", "会社FAX"},
         {"会社メール１", "会社ﾒｰﾙ1"}},
        {{"名前", "名前"},
         {"電話", "電話"},
         {"携帯電話", "携帯電話"},
         {"会社名", "会社名"},
         {"会社電話", "会社電話"},
         {"会社FAX", "会社FAX"}},
    };
    return layouts;
}

const char* const kFixedCaptions[kFixedLayoutCount] = {
    " 名前｜電話｜〒｜住所１｜住所２｜連名１｜連名２｜連名３｜連名４｜分類１｜分類２｜",
    " 名前｜分類１｜分類２｜用途｜備考｜",
    " 名前｜会社名｜部署名｜役職名｜会社電話｜会社FAX｜会社メール１｜",
    " 名前｜会社名｜会社〒｜会社住所１｜会社住所２｜会社電話｜会社FAX｜会社メール１｜",
    " 名前｜電話｜携帯電話｜会社名｜会社電話｜会社FAX｜",
};

void checkNumber(int number) {
    if (number < 1 || number > kFixedLayoutCount)
        throw std::out_of_range("fixed list layout " + std::to_string(number));
}

} // namespace

ListLayout FixedListLayout(int number) {
    checkNumber(number);
    ListLayout layout;
    layout.fixed = true;
    for (const FixedColumn& column : fixedLayouts()[static_cast<std::size_t>(number - 1)])
        layout.columns.push_back(
            {PrintCatalogue::IndexOf(sjis::fromUtf8(column.item)), sjis::fromUtf8(column.header)});
    return layout;
}

std::string FixedLayoutCaption(int number) {
    checkNumber(number);
    return sjis::fromUtf8(kFixedCaptions[number - 1]);
}

ListLayout CustomListLayout(const std::vector<std::string>& itemNames) {
    ListLayout layout;
    layout.fixed = false;
    for (const std::string& name : itemNames) {
        const int index = PrintCatalogue::IndexOf(name);
        if (index >= 0)
            layout.columns.push_back({index, PrintCatalogue::At(index).header});
    }
    return layout;
}
