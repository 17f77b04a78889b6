#include "UnitUserInfo.h"

#include "PasswordVerifier.h"
#include "sjis.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

std::string SexText(TThSex sex) {
    static const std::string none = sjis::fromUtf8("未設定");
    static const std::string male = sjis::fromUtf8("男性");
    static const std::string female = sjis::fromUtf8("女性");
    switch (sex) {
    case TThSex::tsMale:
        return male;
    case TThSex::tsFemale:
        return female;
    default:
        return none;
    }
}

// --- history -------------------------------------------------------------------------------------

THistoryObject::THistoryObject() : HistoryDate(today()) {}

THistoryObject::THistoryObject(TDate date) : HistoryDate(date) {}

void THistoryObjectList::Add(std::unique_ptr<THistoryObject> entry) {
    if (!entry)
        throw std::invalid_argument("null history entry");
    FItems.push_back(std::move(entry));
}

THistoryObject* THistoryObjectList::Add() {
    FItems.push_back(std::make_unique<THistoryObject>());
    return FItems.back().get();
}

THistoryObject* THistoryObjectList::Items(int index) const {
    return FItems.at(static_cast<std::size_t>(index)).get();
}

void THistoryObjectList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("history index out of range");
    FItems.erase(FItems.begin() + index);
}

void THistoryObjectList::Sort(
    const std::function<int(const THistoryObject&, const THistoryObject&)>& compare) {
    // Stable, and safe with a comparison that is not a strict ordering.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

// --- record --------------------------------------------------------------------------------------

TUserInfo::TUserInfo() = default;

TUserInfo::~TUserInfo() {
    std::vector<TUserInfoList*> holders;
    holders.swap(FHolders);
    for (TUserInfoList* list : holders)
        list->Forget(this);
}

TJointNameObject& TUserInfo::JointName(int number) {
    return const_cast<TJointNameObject&>(static_cast<const TUserInfo*>(this)->JointName(number));
}

const TJointNameObject& TUserInfo::JointName(int number) const {
    switch (number) {
    case 1:
        return CommonJointNameObj_1;
    case 2:
        return CommonJointNameObj_2;
    case 3:
        return CommonJointNameObj_3;
    case 4:
        return CommonJointNameObj_4;
    default:
        throw std::out_of_range("joint name number must be 1-4");
    }
}

bool TUserInfo::BirthdaySet() const {
    return dateOf(CommonBirthday) != 0;
}

int TUserInfo::PersonalAge() const {
    return PersonalAgeOn(today());
}

int TUserInfo::PersonalAgeOn(TDate day) const {
    return PersonalAgeOn(decodeDate(day));
}

int TUserInfo::PersonalAgeOn(const DateParts& now) const {
    const DateParts birth = decodeDate(CommonBirthday);
    int age = now.year - birth.year;
    if (now.month < birth.month || (now.month == birth.month && now.day < birth.day))
        --age;
    return age;
}

std::string TUserInfo::PersonalFullName() const {
    return PerSonalName_1 + " " + PerSonalName_2;
}

std::string TUserInfo::PersonalFullNameKana() const {
    return PerSonalKana_1 + " " + PerSonalKana_2;
}

namespace {

// The parts as stored; blanks only decide whether a part counts.
std::string fullZip(const std::string& upper, const std::string& lower) {
    const bool hasUpper = !sjis::isBlank(upper);
    const bool hasLower = !sjis::isBlank(lower);
    if (hasUpper && hasLower)
        return upper + "-" + lower;
    if (hasUpper || hasLower)
        return upper + lower;
    return " ";
}

} // namespace

std::string TUserInfo::PersonalFullZip() const {
    return fullZip(PerSonalZip_1, PerSonalZip_2);
}

std::string TUserInfo::OfficeFullZip() const {
    return fullZip(OfficeZip_1, OfficeZip_2);
}

std::string TUserInfo::CommonHistoryOneLine() const {
    static const std::string dateLabel = sjis::fromUtf8("[日付]");
    static const std::string titleLabel = sjis::fromUtf8("[項目]");
    static const std::string contentLabel = sjis::fromUtf8("[内容]");
    std::string text;
    for (int i = 0; i < CommonHistoryObjectList.Count(); ++i) {
        const THistoryObject* entry = CommonHistoryObjectList.Items(i);
        if (!text.empty())
            text += "\r\n";
        text += dateLabel + formatDate(entry->HistoryDate) + titleLabel + entry->HistoryTitle + contentLabel +
                entry->HistoryContent;
    }
    return text;
}

// --- book and view -------------------------------------------------------------------------------

TUserInfoList::TUserInfoList(Ownership ownership) : FOwnership(ownership) {}

TUserInfoList::~TUserInfoList() {
    Clear();
}

int TUserInfoList::Add(TUserInfo* record) {
    if (!record)
        throw std::invalid_argument("null record");
    if (OwnsRecords() && std::any_of(record->FHolders.begin(), record->FHolders.end(),
                                     [](auto* list) { return list->OwnsRecords(); }))
        throw std::invalid_argument("record already belongs to an address book");
    FItems.push_back(record);
    Attach(record);
    return Count() - 1;
}

TUserInfo* TUserInfoList::Add(std::unique_ptr<TUserInfo> record) {
    if (!OwnsRecords())
        throw std::invalid_argument("a view cannot own a record");
    Add(record.get());
    return record.release();
}

int TUserInfoList::IndexOf(const TUserInfo* record) const {
    auto it = std::find(FItems.begin(), FItems.end(), record);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

std::vector<const TUserInfo*> TUserInfoList::Marked() const {
    std::vector<const TUserInfo*> marked;
    for (const TUserInfo* record : FItems)
        if (record->CommonPrintCheck)
            marked.push_back(record);
    return marked;
}

std::vector<TUserInfo*> TUserInfoList::Own(const std::vector<const TUserInfo*>& records) {
    std::unordered_map<const TUserInfo*, TUserInfo*> own;
    for (TUserInfo* record : FItems)
        own.emplace(record, record);
    std::vector<TUserInfo*> found;
    for (const TUserInfo* record : records)
        if (const auto hit = own.find(record); hit != own.end())
            found.push_back(hit->second);
    return found;
}

void TUserInfoList::Delete(int index) {
    // The record's destructor takes it out of this and every other list.
    delete FItems.at(static_cast<std::size_t>(index));
}

std::unique_ptr<TUserInfo> TUserInfoList::Extract(TUserInfo* record) {
    auto it = std::find(FItems.begin(), FItems.end(), record);
    if (it == FItems.end())
        return nullptr;
    FItems.erase(it);
    Detach(record);
    return OwnsRecords() ? std::unique_ptr<TUserInfo>(record) : nullptr;
}

void TUserInfoList::Clear() {
    std::vector<TUserInfo*> items;
    items.swap(FItems);
    if (!OwnsRecords()) {
        for (TUserInfo* record : items)
            Detach(record);
        return;
    }
    FreeRecords(items);
}

void TUserInfoList::DeleteMany(const std::vector<int>& indices) {
    std::unordered_set<TUserInfo*> seen;
    std::vector<TUserInfo*> records;
    records.reserve(indices.size());
    for (int index : indices) {
        TUserInfo* record = FItems.at(static_cast<std::size_t>(index));
        if (seen.insert(record).second)
            records.push_back(record);
    }
    FreeRecords(records);
}

namespace {

// glibc keeps small freed blocks aside unmerged until a large block is asked for, and a record
// leaves about ten of them. Left for the next load of a book to merge, they cost more than the
// frees themselves, a walk over the whole heap per block size; a large request every few hundred
// records merges each batch while its memory is still in the cache.
constexpr std::size_t kRecordsPerMerge = 256;

void MergeFreedBlocks() {
    void* volatile block = std::malloc(4096); // volatile: the request must really be made
    std::free(block);
}

} // namespace

// Frees a batch of records: every list that holds one of them drops the whole batch in one pass,
// since one search per record would be quadratic when a view shows the whole book. The batch is
// marked in the records themselves rather than looked up in a set: a book of 100,000 records is
// freed whenever another is opened.
void TUserInfoList::FreeRecords(const std::vector<TUserInfo*>& records) {
    std::vector<TUserInfoList*> holders; // a book and a few views
    for (TUserInfo* record : records) {
        record->FFreeing = true;
        for (TUserInfoList* list : record->FHolders)
            if (std::find(holders.begin(), holders.end(), list) == holders.end())
                holders.push_back(list);
    }
    for (TUserInfoList* list : holders)
        std::erase_if(list->FItems, [](TUserInfo* r) { return r->FFreeing; });
    // Last first: a loaded book lies in the heap in its own order, so the freed memory merges
    // into one free end rather than into a list of holes.
    std::size_t freed = 0;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        (*it)->FHolders.clear();
        delete *it;
        if (++freed % kRecordsPerMerge == 0)
            MergeFreedBlocks();
    }
}

void TUserInfoList::Permute(const std::vector<int>& order) {
    if (order.size() != FItems.size())
        throw std::invalid_argument("order does not cover the list");
    std::vector<bool> used(FItems.size(), false);
    std::vector<TUserInfo*> items;
    items.reserve(FItems.size());
    for (int index : order) {
        if (used.at(static_cast<std::size_t>(index)))
            throw std::invalid_argument("order names a position twice");
        used[static_cast<std::size_t>(index)] = true;
        items.push_back(FItems[static_cast<std::size_t>(index)]);
    }
    // The same records in another order: nobody's holder entries change.
    FItems.swap(items);
}

void TUserInfoList::Sort(const std::function<int(const TUserInfo&, const TUserInfo&)>& compare) {
    // Stable, and safe with a comparison that is not a strict ordering.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](TUserInfo* a, TUserInfo* b) { return compare(*a, *b) < 0; });
}

void TUserInfoList::SetFilePassword(const std::string& password) {
    if (password.empty()) {
        UseFilePassword = false;
        FilePassword.clear();
    } else {
        FilePassword = MakePasswordVerifier(password);
        UseFilePassword = true;
    }
}

void TUserInfoList::Forget(TUserInfo* record) {
    std::erase(FItems, record);
}

void TUserInfoList::Attach(TUserInfo* record) {
    // Most records are held by the book and the view: room for both at once.
    if (record->FHolders.capacity() == 0)
        record->FHolders.reserve(2);
    record->FHolders.push_back(this);
}

// One entry per place the record holds in this list, so a view may hold it twice.
void TUserInfoList::Detach(TUserInfo* record) {
    auto& holders = record->FHolders;
    auto it = std::find(holders.begin(), holders.end(), this);
    if (it != holders.end())
        holders.erase(it);
}
