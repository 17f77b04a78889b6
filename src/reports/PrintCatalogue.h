#pragma once
// The 40 items a customer list can print, in the order the item dialog offers them. Each is a
// record item plus what the list adds: its name in the item files, the header printed in
// user-defined layouts and the seed a column is at least as wide as. Texts are CP932.
#include <span>
#include <string>
#include <string_view>

#include "RecordItems.h"

class TUserInfo;

struct PrintItem {
    std::string name;   // as offered and stored in CustomCfg/customN.dat ("郵便番号")
    std::string header; // as printed over a user-defined layout's column ("〒")
    std::string seed;   // name + "　": the narrowest the column gets
    RecordItemId id;
};

namespace PrintCatalogue {

constexpr int Count = 40;

std::span<const PrintItem> All();
const PrintItem& At(int index); // std::out_of_range outside 0..Count-1
// The index of the item with exactly this name, or -1.
int IndexOf(std::string_view name);

// What the list prints for a record: the memo on one line (CR LF pairs removed), 用途 as
// "個人用" / "会社用", dates "yyyy/mm/dd", the sex as text, a joint name's name.
std::string Value(int index, const TUserInfo& record);
// The text a column is measured with: the value, except that 用途 is always measured as "会社用".
std::string MeasuredValue(int index, const TUserInfo& record);

} // namespace PrintCatalogue
