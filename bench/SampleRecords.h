#pragma once
// Customers and a sender for the benchmarks and the README's pictures: Japanese names with their
// readings, real towns and postal codes, joint names. Customer i is always the same, so runs
// compare.
#include <string>

#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace SampleRecords {

inline constexpr const char* kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤",
                                            "渡辺", "山本", "中村", "小林", "長谷川"};
inline constexpr const char* kFamilyKana[] = {"サトウ",   "スズキ",   "タカハシ", "タナカ",   "イトウ",
                                              "ワタナベ", "ヤマモト", "ナカムラ", "コバヤシ", "ハセガワ"};
inline constexpr const char* kGiven[] = {"太郎", "花子", "一郎", "美咲", "健太",
                                         "陽子", "翔太", "由美", "大輔", "恵子"};
inline constexpr const char* kTowns[] = {"東京都千代田区千代田",           "東京都世田谷区桜新町",
                                         "大阪府大阪市北区梅田",           "愛知県名古屋市中区栄",
                                         "福岡県福岡市博多区博多駅前",     "北海道札幌市中央区大通西",
                                         "神奈川県横浜市西区みなとみらい", "京都府京都市下京区四条通"};
inline constexpr const char* kZips[] = {"100-0001", "154-0015", "530-0001", "460-0008",
                                        "812-0011", "060-0042", "220-0012", "600-8001"};

// Customer i: a private person to be printed, with a reading, an address of one or two lines, a
// telephone, two joint names and two categories.
inline void Fill(TUserInfo& r, int i) {
    using sjis::fromUtf8;
    r.CommonUseTypePersonal = true;
    r.CommonPrintCheck = true;
    r.PerSonalName_1 = fromUtf8(kFamilies[i % 10]);
    r.PerSonalKana_1 = fromUtf8(kFamilyKana[i % 10]);
    r.PerSonalName_2 = fromUtf8(kGiven[(i / 10) % 10]);
    r.PerSonalHonorificTitle = fromUtf8("様");
    const std::string zip = kZips[i % 8];
    r.PerSonalZip_1 = zip.substr(0, 3);
    r.PerSonalZip_2 = zip.substr(4);
    r.PerSonalAddress_1 = fromUtf8(kTowns[i % 8]) + std::to_string(1 + i % 9) + "-" +
                          std::to_string(1 + i % 23) + "-" + std::to_string(1 + i % 17);
    r.PerSonalAddress_2 =
        i % 3 ? fromUtf8("グランメゾン") + std::to_string(100 + i % 900) + fromUtf8("号室") : "";
    r.PerSonalTel_1 = "03-" + std::to_string(1000 + i % 9000) + "-" + std::to_string(1000 + i % 8999);
    r.CommonJointNameObj_1 = {true, fromUtf8(kGiven[(i + 3) % 10]), fromUtf8("様")};
    r.CommonJointNameObj_2 = {true, fromUtf8(kGiven[(i + 7) % 10]), fromUtf8("ちゃん")};
    r.CommonCategory_1 = fromUtf8(i % 2 ? "友人" : "取引先");
    r.CommonCategory_2 = fromUtf8("年賀状");
}

// The sender 山田 一郎 in Shibuya, with a telephone and a joint name.
inline TSenderInfo Sender() {
    using sjis::fromUtf8;
    TSenderInfo s;
    s.SenderName_1 = fromUtf8("山田");
    s.SenderName_2 = fromUtf8("一郎");
    s.SenderZip_1 = "150";
    s.SenderZip_2 = "0002";
    s.SenderAddress_1 = fromUtf8("東京都渋谷区渋谷2-24-12");
    s.SenderAddress_2 = fromUtf8("渋谷ハイツ305");
    s.SenderTel_1 = {true, "03-1234-5678"};
    s.PersonalJointNameObj_1 = {true, fromUtf8("花子")};
    return s;
}

} // namespace SampleRecords
