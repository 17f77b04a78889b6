#include "RecordJson.h"

#include "Base64.h"
#include "PictureFormat.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

#include <algorithm>
#include <array>
#include <string_view>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

struct TextItem {
    const char* name;
    std::string TUserInfo::*member;
};

// The plain text items, each group in published order.
const std::array<TextItem, 15> kPersonalTexts{{
    {"PerSonalKana_1", &TUserInfo::PerSonalKana_1},
    {"PerSonalKana_2", &TUserInfo::PerSonalKana_2},
    {"PerSonalName_1", &TUserInfo::PerSonalName_1},
    {"PerSonalName_2", &TUserInfo::PerSonalName_2},
    {"PerSonalHonorificTitle", &TUserInfo::PerSonalHonorificTitle},
    {"PerSonalZip_1", &TUserInfo::PerSonalZip_1},
    {"PerSonalZip_2", &TUserInfo::PerSonalZip_2},
    {"PerSonalAddress_1", &TUserInfo::PerSonalAddress_1},
    {"PerSonalAddress_2", &TUserInfo::PerSonalAddress_2},
    {"PerSonalTel_1", &TUserInfo::PerSonalTel_1},
    {"PerSonalTel_2", &TUserInfo::PerSonalTel_2},
    {"PerSonalTel_3", &TUserInfo::PerSonalTel_3},
    {"PerSonalMail_1", &TUserInfo::PerSonalMail_1},
    {"PerSonalMail_2", &TUserInfo::PerSonalMail_2},
    {"PerSonalHomePage", &TUserInfo::PerSonalHomePage},
}};
const std::array<TextItem, 14> kOfficeTexts{{
    {"OfficeKana", &TUserInfo::OfficeKana},
    {"OfficeName", &TUserInfo::OfficeName},
    {"OfficeZip_1", &TUserInfo::OfficeZip_1},
    {"OfficeZip_2", &TUserInfo::OfficeZip_2},
    {"OfficeAddress_1", &TUserInfo::OfficeAddress_1},
    {"OfficeAddress_2", &TUserInfo::OfficeAddress_2},
    {"OfficeTel_1", &TUserInfo::OfficeTel_1},
    {"OfficeTel_2", &TUserInfo::OfficeTel_2},
    {"OfficeTel_3", &TUserInfo::OfficeTel_3},
    {"OfficeMail_1", &TUserInfo::OfficeMail_1},
    {"OfficeMail_2", &TUserInfo::OfficeMail_2},
    {"OfficeHomePage", &TUserInfo::OfficeHomePage},
    {"OfficePost", &TUserInfo::OfficePost},
    {"OfficeOfficialPosition", &TUserInfo::OfficeOfficialPosition},
}};
const std::array<TextItem, 6> kCommonTexts{{
    {"CommonCategory_1", &TUserInfo::CommonCategory_1},
    {"CommonCategory_2", &TUserInfo::CommonCategory_2},
    {"CommonInsertStr_1", &TUserInfo::CommonInsertStr_1},
    {"CommonInsertStr_2", &TUserInfo::CommonInsertStr_2},
    {"CommonInsertStr_3", &TUserInfo::CommonInsertStr_3},
    {"CommonInsertStr_4", &TUserInfo::CommonInsertStr_4},
}};

const char* const kJointNames[] = {"CommonJointNameObj_1", "CommonJointNameObj_2", "CommonJointNameObj_3",
                                   "CommonJointNameObj_4"};

const char* const kDerivedNames[] = {"PersonalAge",     "PersonalFullName", "PersonalFullNameKana",
                                     "PersonalFullZip", "OfficeFullZip",    "CommonHistoryOneLine"};

ordered_json pictureToJson(const TPicture& picture) {
    if (picture.empty() || picture.kind < TPicture::Bitmap || picture.kind > TPicture::Png)
        return nullptr;
    return ordered_json{{"kind", picture.kind}, {"base64", Base64Encode(picture.data)}};
}

// Reads one object's values into a record, remembering the first error.
class JsonReader {
public:
    explicit JsonReader(std::string& error) : FError(error) {}

    bool Fail(const std::string& where, const std::string& what) {
        FError = "「" + where + "」" + what;
        return false;
    }

    bool Text(const json& value, const std::string& where, std::string& out) {
        if (!value.is_string())
            return Fail(where, "は文字列で指定してください");
        if (!sjis::fromUtf8(value.get_ref<const std::string&>(), out))
            return Fail(where, "に Shift-JIS (CP932) で表せない文字があります");
        return true;
    }
    bool Flag(const json& value, const std::string& where, bool& out) {
        if (!value.is_boolean())
            return Fail(where, "は true か false で指定してください");
        out = value.get<bool>();
        return true;
    }
    bool Date(const json& value, const std::string& where, double& out) {
        if (!value.is_string() || !parseDate(value.get_ref<const std::string&>(), out))
            return Fail(where, "は実在する日付を \"yyyy/mm/dd\" の形で指定してください");
        return true;
    }
    bool Sex(const json& value, const std::string& where, TThSex& out) {
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 2)
            return Fail(where, "は 0 (未設定)、1 (男性)、2 (女性) のいずれかで指定してください");
        out = static_cast<TThSex>(value.get<int>());
        return true;
    }
    bool Picture(const json& value, const std::string& where, TPicture& out) {
        out.clear();
        if (value.is_null())
            return true;
        if (!value.is_object() || value.size() != 2 || !value.contains("kind") || !value.contains("base64") ||
            !value.at("kind").is_number_integer() || !value.at("base64").is_string())
            return Fail(where, "は null か {\"kind\": 1〜4, \"base64\": \"...\"} で指定してください");
        const long long kind = value.at("kind").get<long long>();
        if (kind < TPicture::Bitmap || kind > TPicture::Png)
            return Fail(where, "の kind は 1 (BMP)、2 (EMF/WMF)、3 (JPEG)、4 (PNG) のいずれかです");
        std::string data;
        if (!Base64Decode(value.at("base64").get_ref<const std::string&>(), data))
            return Fail(where, "の base64 が正しくありません");
        if (!PictureDataMatchesKind(static_cast<int>(kind), data))
            return Fail(where, "のデータは kind " + std::to_string(kind) + " の画像ではありません");
        out.kind = static_cast<int>(kind);
        out.data = std::move(data);
        return true;
    }
    bool Joint(const json& value, const std::string& where, TJointNameObject& out) {
        if (!value.is_object())
            return Fail(where, "はオブジェクトで指定してください");
        for (const auto& [key, item] : value.items()) {
            const std::string at = where + "." + key;
            bool ok = key == "PrintData"        ? Flag(item, at, out.PrintData)
                      : key == "PrintName"      ? Text(item, at, out.PrintName)
                      : key == "HonorificTitle" ? Text(item, at, out.HonorificTitle)
                                                : Fail(at, "は不明な項目です");
            if (!ok)
                return false;
        }
        return true;
    }
    bool History(const json& value, const std::string& where, THistoryObjectList& out) {
        if (!value.is_array())
            return Fail(where, "は配列で指定してください");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& entryJson = value[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!entryJson.is_object())
                return Fail(at, "はオブジェクトで指定してください");
            auto entry = std::make_unique<THistoryObject>();
            for (const auto& [key, item] : entryJson.items()) {
                const std::string itemAt = at + "." + key;
                bool ok = key == "HistoryDate"      ? Date(item, itemAt, entry->HistoryDate)
                          : key == "HistoryTitle"   ? Text(item, itemAt, entry->HistoryTitle)
                          : key == "HistoryContent" ? Text(item, itemAt, entry->HistoryContent)
                                                    : Fail(itemAt, "は不明な項目です");
                if (!ok)
                    return false;
            }
            out.Add(std::move(entry));
        }
        return true;
    }

private:
    std::string& FError;
};

template <std::size_t N>
const TextItem* findText(const std::array<TextItem, N>& items, std::string_view key) {
    for (const TextItem& item : items)
        if (key == item.name)
            return &item;
    return nullptr;
}

} // namespace

ordered_json RecordToJson(const TUserInfo& r) {
    ordered_json j;
    for (const TextItem& item : kPersonalTexts)
        j[item.name] = sjis::toUtf8(r.*item.member);
    j["PersonalSex"] = static_cast<int>(r.PersonalSex);
    j["PersonalAge"] = r.PersonalAge();
    for (const TextItem& item : kOfficeTexts)
        j[item.name] = sjis::toUtf8(r.*item.member);
    for (int n = 1; n <= 4; ++n) {
        const TJointNameObject& joint = r.JointName(n);
        j[kJointNames[n - 1]] = ordered_json{{"PrintData", joint.PrintData},
                                             {"PrintName", sjis::toUtf8(joint.PrintName)},
                                             {"HonorificTitle", sjis::toUtf8(joint.HonorificTitle)}};
    }
    j["CommonMemo"] = sjis::toUtf8(r.CommonMemo);
    ordered_json history = ordered_json::array();
    for (int i = 0; i < r.CommonHistoryObjectList.Count(); ++i) {
        const THistoryObject* entry = r.CommonHistoryObjectList.Items(i);
        history.push_back(ordered_json{{"HistoryDate", formatDate(entry->HistoryDate)},
                                       {"HistoryTitle", sjis::toUtf8(entry->HistoryTitle)},
                                       {"HistoryContent", sjis::toUtf8(entry->HistoryContent)}});
    }
    j["CommonHistoryObjectList"] = std::move(history);
    j["CommonPrintCheck"] = r.CommonPrintCheck;
    j["CommonUseTypePersonal"] = r.CommonUseTypePersonal;
    j["CommonRegistDate"] = formatDate(r.CommonRegistDate);
    j["CommonBirthday"] = formatDate(r.CommonBirthday);
    for (const TextItem& item : kCommonTexts)
        j[item.name] = sjis::toUtf8(r.*item.member);
    j["CommonImg_1"] = pictureToJson(r.CommonImg_1);
    j["CommonImg_2"] = pictureToJson(r.CommonImg_2);
    j["PersonalFullName"] = sjis::toUtf8(r.PersonalFullName());
    j["PersonalFullNameKana"] = sjis::toUtf8(r.PersonalFullNameKana());
    j["PersonalFullZip"] = sjis::toUtf8(r.PersonalFullZip());
    j["OfficeFullZip"] = sjis::toUtf8(r.OfficeFullZip());
    j["CommonHistoryOneLine"] = sjis::toUtf8(r.CommonHistoryOneLine());
    return j;
}

bool RecordFromJson(const json& object, TUserInfo& r, std::string& error) {
    JsonReader reader(error);
    if (!object.is_object()) {
        error = "レコードはオブジェクトで指定してください";
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        bool ok = true;
        if (const TextItem* item = findText(kPersonalTexts, key))
            ok = reader.Text(value, key, r.*item->member);
        else if (const TextItem* item = findText(kOfficeTexts, key))
            ok = reader.Text(value, key, r.*item->member);
        else if (const TextItem* item = findText(kCommonTexts, key))
            ok = reader.Text(value, key, r.*item->member);
        else if (key == "PersonalSex")
            ok = reader.Sex(value, key, r.PersonalSex);
        else if (key == "CommonMemo")
            ok = reader.Text(value, key, r.CommonMemo);
        else if (key == "CommonPrintCheck")
            ok = reader.Flag(value, key, r.CommonPrintCheck);
        else if (key == "CommonUseTypePersonal")
            ok = reader.Flag(value, key, r.CommonUseTypePersonal);
        else if (key == "CommonRegistDate")
            ok = reader.Date(value, key, r.CommonRegistDate);
        else if (key == "CommonBirthday")
            ok = reader.Date(value, key, r.CommonBirthday);
        else if (key == "CommonImg_1")
            ok = reader.Picture(value, key, r.CommonImg_1);
        else if (key == "CommonImg_2")
            ok = reader.Picture(value, key, r.CommonImg_2);
        else if (key == "CommonHistoryObjectList")
            ok = reader.History(value, key, r.CommonHistoryObjectList);
        else if (key.size() == 20 && key.starts_with("CommonJointNameObj_") && key[19] >= '1' &&
                 key[19] <= '4')
            ok = reader.Joint(value, key, r.JointName(key[19] - '0'));
        else if (std::find(std::begin(kDerivedNames), std::end(kDerivedNames), key) ==
                 std::end(kDerivedNames))
            ok = reader.Fail(key, "は不明な項目です");
        if (!ok)
            return false;
    }
    return true;
}
