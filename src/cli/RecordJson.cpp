#include "RecordJson.h"

#include "Base64.h"
#include "PictureFormat.h"
#include "RecordItems.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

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
    // The parts of joint name `number`, each key named as its item ("CommonJointNameObj_1.PrintName").
    bool Joint(const json& value, const std::string& where, int number, TUserInfo& record) {
        if (!value.is_object())
            return Fail(where, "はオブジェクトで指定してください");
        for (const auto& [key, item] : value.items()) {
            const std::string at = where + "." + key;
            const RecordItem* part = RecordItems::Find(at);
            if (!part || part->jointNumber != number)
                return Fail(at, "は不明な項目です");
            bool ok = true;
            if (part->kind == ItemKind::Boolean) {
                bool flag = false;
                ok = Flag(item, at, flag);
                if (ok)
                    part->setFlag(record, flag);
            } else {
                std::string text;
                ok = Text(item, at, text);
                if (ok)
                    part->setText(record, text);
            }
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

} // namespace

ordered_json RecordToJson(const TUserInfo& r) {
    ordered_json j;
    for (const RecordItem& item : RecordItems::Published()) {
        const std::string key(item.codeName);
        switch (item.kind) {
        case ItemKind::Text:
        case ItemKind::Derived:
        case ItemKind::Date:
            j[key] = sjis::toUtf8(item.text(r));
            break;
        case ItemKind::Boolean:
            j[key] = item.flag(r);
            break;
        case ItemKind::Sex:
        case ItemKind::Age:
            j[key] = item.number(r);
            break;
        case ItemKind::JointName: {
            ordered_json joint = ordered_json::object();
            for (auto part : {RecordItems::JointPart::PrintData, RecordItems::JointPart::PrintName,
                              RecordItems::JointPart::HonorificTitle}) {
                const RecordItem& p = RecordItems::Of(RecordItems::JointNamePart(item.jointNumber, part));
                const std::string partKey(p.PartName());
                if (p.kind == ItemKind::Boolean)
                    joint[partKey] = p.flag(r);
                else
                    joint[partKey] = sjis::toUtf8(p.text(r));
            }
            j[key] = std::move(joint);
            break;
        }
        case ItemKind::History: {
            ordered_json history = ordered_json::array();
            for (int i = 0; i < r.CommonHistoryObjectList.Count(); ++i) {
                const THistoryObject* entry = r.CommonHistoryObjectList.Items(i);
                history.push_back(ordered_json{{"HistoryDate", formatDate(entry->HistoryDate)},
                                               {"HistoryTitle", sjis::toUtf8(entry->HistoryTitle)},
                                               {"HistoryContent", sjis::toUtf8(entry->HistoryContent)}});
            }
            j[key] = std::move(history);
            break;
        }
        case ItemKind::Picture:
            j[key] = pictureToJson(item.picture(r));
            break;
        }
    }
    return j;
}

bool RecordFromJson(const json& object, TUserInfo& r, std::string& error) {
    JsonReader reader(error);
    if (!object.is_object()) {
        error = "レコードはオブジェクトで指定してください";
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        const RecordItem* item = RecordItems::Find(key);
        if (item && !item->PartName().empty())
            item = nullptr; // a joint name's parts are keys of its object only
        bool ok = true;
        if (!item) {
            ok = reader.Fail(key, "は不明な項目です");
        } else {
            switch (item->kind) {
            case ItemKind::Text: {
                std::string text;
                ok = reader.Text(value, key, text);
                if (ok)
                    item->setText(r, text);
                break;
            }
            case ItemKind::Date: {
                TDateTime date = 0;
                ok = reader.Date(value, key, date);
                if (ok)
                    item->setDate(r, date);
                break;
            }
            case ItemKind::Boolean: {
                bool flag = false;
                ok = reader.Flag(value, key, flag);
                if (ok)
                    item->setFlag(r, flag);
                break;
            }
            case ItemKind::Sex:
                ok = reader.Sex(value, key, r.PersonalSex);
                break;
            case ItemKind::Picture:
                ok = reader.Picture(value, key, item->pictureRef(r));
                break;
            case ItemKind::History:
                ok = reader.History(value, key, r.CommonHistoryObjectList);
                break;
            case ItemKind::JointName:
                ok = reader.Joint(value, key, item->jointNumber, r);
                break;
            case ItemKind::Age:
            case ItemKind::Derived:
                break; // computed from the others
            }
        }
        if (!ok)
            return false;
    }
    return true;
}
