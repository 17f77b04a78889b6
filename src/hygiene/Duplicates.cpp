#include "Duplicates.h"

#include <algorithm>
#include <unordered_map>

#include "AddressCheck.h"
#include "RecordItems.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

// The keys of one record: every rule's key that the record has, once each.
struct RecordKeys {
    std::vector<std::pair<unsigned, std::string>> keys; // reason, key
};

// A telephone number as digits only; fewer than six digits are no number to compare.
std::string telephoneKey(const std::string& tel) {
    std::string digits;
    for (const char c : sjis::toHalfWidth(tel))
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.size() >= 6 ? digits : std::string();
}

std::string mailKey(const std::string& mail) {
    std::string key = sjis::trim(sjis::toHalfWidth(mail));
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::string addressKey(const std::string& zip1, const std::string& zip2, const std::string& address1) {
    std::string digits;
    for (const char c : sjis::toHalfWidth(zip1 + zip2))
        if (c >= '0' && c <= '9')
            digits += c;
    const std::string address = FoldAddress(address1);
    return digits.empty() || address.empty() ? std::string() : digits + '\x1f' + address;
}

RecordKeys keysOf(const TUserInfo& r) {
    RecordKeys out;
    const std::string name = sjis::foldWidthAndBlanks(r.PerSonalName_1 + r.PerSonalName_2);
    const std::string reading = sjis::foldWidthAndBlanks(r.PerSonalKana_1 + r.PerSonalKana_2);
    auto add = [&](unsigned reason, const std::string& who, const std::string& value) {
        if (who.empty() || value.empty())
            return;
        std::string key = std::to_string(reason) + '\x1f' + who + '\x1f' + value;
        for (const auto& [r2, k] : out.keys)
            if (r2 == reason && k == key)
                return;
        out.keys.emplace_back(reason, std::move(key));
    };
    for (const std::string* tel : {&r.PerSonalTel_1, &r.PerSonalTel_2, &r.PerSonalTel_3, &r.OfficeTel_1,
                                   &r.OfficeTel_2, &r.OfficeTel_3}) {
        const std::string key = telephoneKey(*tel);
        add(NameAndTelephone, name, key);
        add(ReadingAndTelephone, reading, key);
    }
    for (const std::string* mail : {&r.PerSonalMail_1, &r.PerSonalMail_2, &r.OfficeMail_1, &r.OfficeMail_2})
        add(NameAndMail, name, mailKey(*mail));
    add(NameAndAddress, name, addressKey(r.PerSonalZip_1, r.PerSonalZip_2, r.PerSonalAddress_1));
    add(NameAndAddress, name, addressKey(r.OfficeZip_1, r.OfficeZip_2, r.OfficeAddress_1));
    return out;
}

using Groups = std::unordered_map<std::string, std::vector<int>>;

Groups groupsOf(const TUserInfoList& records) {
    Groups groups;
    for (int i = 0; i < records.Count(); ++i)
        for (auto& [reason, key] : keysOf(*records.Items(i)).keys)
            groups[std::move(key)].push_back(i);
    return groups;
}

unsigned reasonOfKey(const std::string& key) {
    return static_cast<unsigned>(std::stoul(key.substr(0, key.find('\x1f'))));
}

const std::string& firstTelephone(const TUserInfo& r) {
    for (const std::string* tel : {&r.PerSonalTel_1, &r.PerSonalTel_2, &r.PerSonalTel_3, &r.OfficeTel_1,
                                   &r.OfficeTel_2, &r.OfficeTel_3})
        if (!sjis::isBlank(*tel))
            return *tel;
    static const std::string none;
    return none;
}

bool namesOther(const TUserInfo& holder, const TUserInfo& other) {
    const std::string item = NotDuplicateItem();
    std::string expected;
    for (int i = 0; i < holder.CommonHistoryObjectList.Count(); ++i) {
        const THistoryObject& h = *holder.CommonHistoryObjectList.Items(i);
        if (h.HistoryTitle != item)
            continue;
        if (expected.empty())
            expected = sjis::foldWidthAndBlanks(NotDuplicateContent(other));
        if (sjis::foldWidthAndBlanks(h.HistoryContent) == expected)
            return true;
    }
    return false;
}

bool isBareScheme(const std::string& text) {
    const std::string t = sjis::trim(text);
    return t == "http://" || t == "https://";
}

} // namespace

std::string DuplicateReasonText(unsigned reasons) {
    static const std::pair<unsigned, std::string> texts[] = {
        {NameAndTelephone, sjis::fromUtf8("名前と電話")},
        {NameAndMail, sjis::fromUtf8("名前とメール")},
        {NameAndAddress, sjis::fromUtf8("名前と住所")},
        {ReadingAndTelephone, sjis::fromUtf8("読みと電話")},
    };
    static const std::string separator = sjis::fromUtf8("、");
    std::string text;
    for (const auto& [reason, name] : texts)
        if (reasons & reason)
            text += (text.empty() ? "" : separator) + name;
    return text;
}

std::vector<DuplicatePair> FindDuplicates(const TUserInfoList& records) {
    std::unordered_map<unsigned long long, unsigned> pairs;
    for (const auto& [key, members] : groupsOf(records)) {
        if (members.size() < 2)
            continue;
        const unsigned reason = reasonOfKey(key);
        for (std::size_t a = 0; a < members.size(); ++a)
            for (std::size_t b = a + 1; b < members.size(); ++b)
                pairs[(static_cast<unsigned long long>(members[a]) << 32) |
                      static_cast<unsigned>(members[b])] |= reason;
    }
    std::vector<DuplicatePair> out;
    for (const auto& [key, reasons] : pairs) {
        const int first = static_cast<int>(key >> 32), second = static_cast<int>(key & 0xffffffffu);
        if (!MarkedAsDifferent(*records.Items(first), *records.Items(second)))
            out.push_back({first, second, reasons});
    }
    std::sort(out.begin(), out.end(), [](const DuplicatePair& x, const DuplicatePair& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    return out;
}

std::vector<IncomingDuplicate> FindIncomingDuplicates(const TUserInfoList& book,
                                                      const TUserInfoList& incoming) {
    const Groups groups = groupsOf(book);
    std::vector<IncomingDuplicate> out(static_cast<std::size_t>(incoming.Count()));
    for (int i = 0; i < incoming.Count(); ++i) {
        IncomingDuplicate& found = out[static_cast<std::size_t>(i)];
        for (const auto& [reason, key] : keysOf(*incoming.Items(i)).keys) {
            const auto group = groups.find(key);
            if (group == groups.end())
                continue;
            const int existing = group->second.front();
            if (found.existing < 0 || existing < found.existing)
                found = {existing, 0};
        }
        // The reasons of the one chosen, every rule counted.
        if (found.existing >= 0)
            for (const auto& [reason, key] : keysOf(*incoming.Items(i)).keys)
                if (const auto group = groups.find(key);
                    group != groups.end() && std::find(group->second.begin(), group->second.end(),
                                                       found.existing) != group->second.end())
                    found.reasons |= reason;
    }
    return out;
}

std::string NotDuplicateItem() {
    static const std::string item = sjis::fromUtf8("重複ではない");
    return item;
}

std::string NotDuplicateContent(const TUserInfo& other) {
    const std::string reading = sjis::trim(other.PersonalFullNameKana());
    const std::string tel = sjis::trim(firstTelephone(other));
    return tel.empty() ? reading : reading + " " + tel;
}

bool MarkedAsDifferent(const TUserInfo& a, const TUserInfo& b) {
    return namesOther(a, b) || namesOther(b, a);
}

void MarkAsDifferent(TUserInfo& a, TUserInfo& b, TDate day) {
    const std::string aboutB = NotDuplicateContent(b), aboutA = NotDuplicateContent(a);
    for (auto [holder, content] : {std::pair{&a, &aboutB}, std::pair{&b, &aboutA}}) {
        THistoryObject* h = holder->CommonHistoryObjectList.Add();
        h->HistoryDate = day;
        h->HistoryTitle = NotDuplicateItem();
        h->HistoryContent = *content;
    }
}

void MergeInto(TUserInfo& keep, const TUserInfo& other) {
    for (const RecordItem& item : RecordItems::All()) {
        if (item.kind != ItemKind::Text || item.jointNumber != 0 || !item.storedText || !item.setText)
            continue;
        const std::string& mine = item.storedText(keep);
        const std::string& theirs = item.storedText(other);
        const bool mineEmpty = sjis::isBlank(mine) || isBareScheme(mine);
        if (mineEmpty && !sjis::isBlank(theirs) && !isBareScheme(theirs))
            item.setText(keep, theirs);
    }
    for (int n = 1; n <= 4; ++n)
        if (sjis::isBlank(keep.JointName(n).PrintName) && !sjis::isBlank(other.JointName(n).PrintName)) {
            TJointNameObject& joint = keep.JointName(n);
            joint.PrintData = other.JointName(n).PrintData;
            joint.PrintName = other.JointName(n).PrintName;
            joint.HonorificTitle = other.JointName(n).HonorificTitle;
        }
    if (keep.PersonalSex == TThSex::tsNone)
        keep.PersonalSex = other.PersonalSex;
    if (!keep.BirthdaySet() && other.BirthdaySet())
        keep.CommonBirthday = other.CommonBirthday;
    if (keep.CommonImg_1.empty())
        keep.CommonImg_1 = other.CommonImg_1;
    if (keep.CommonImg_2.empty())
        keep.CommonImg_2 = other.CommonImg_2;
    for (int i = 0; i < other.CommonHistoryObjectList.Count(); ++i) {
        const THistoryObject& from = *other.CommonHistoryObjectList.Items(i);
        THistoryObject* h = keep.CommonHistoryObjectList.Add();
        h->HistoryDate = from.HistoryDate;
        h->HistoryTitle = from.HistoryTitle;
        h->HistoryContent = from.HistoryContent;
    }
}
