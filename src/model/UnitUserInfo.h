#pragma once
// The customer record and the address book in memory.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReadResult.h"
#include "WriteResult.h"
#include "datetime.h"

enum class TThSex : unsigned char { tsNone = 0, tsMale = 1, tsFemale = 2 };
// "未設定", "男性", "女性" (CP932).
std::string SexText(TThSex sex);

// A picture held as its stored kind and the bytes of its own file format. Kinds 1–4 are the ones
// the address-book file keeps (bitmap, metafile, JPEG, PNG); any other kind is held in memory only.
struct TPicture {
    enum Kind : int { None = 0, Bitmap = 1, Metafile = 2, Jpeg = 3, Png = 4 };
    int kind = None;
    std::string data;

    bool empty() const { return kind == None || data.empty(); }
    void clear() {
        kind = None;
        data.clear();
    }
    bool operator==(const TPicture&) const = default;
};

class TJointNameObject {
public:
    bool PrintData = false;
    std::string PrintName;
    std::string HonorificTitle;
};

class THistoryObject {
public:
    THistoryObject(); // HistoryDate = today
    explicit THistoryObject(TDate date);
    TDate HistoryDate;
    std::string HistoryTitle;
    std::string HistoryContent;
};

// Owning list of history entries.
class THistoryObjectList {
public:
    void Add(std::unique_ptr<THistoryObject> entry);
    THistoryObject* Add();                  // a new entry at the end
    THistoryObject* Items(int index) const; // std::out_of_range outside 0..Count()-1
    int Count() const { return static_cast<int>(FItems.size()); }
    void Reserve(int count) { FItems.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    void Delete(int index);
    void Clear() { FItems.clear(); }
    // Negative, zero, positive; entries that compare equal keep their order.
    void Sort(const std::function<int(const THistoryObject&, const THistoryObject&)>& compare);

private:
    std::vector<std::unique_ptr<THistoryObject>> FItems;
};

class TUserInfoList;

class TUserInfo {
public:
    TUserInfo();
    ~TUserInfo(); // drops itself from every list that still holds it
    TUserInfo(const TUserInfo&) = delete;
    TUserInfo& operator=(const TUserInfo&) = delete;

    std::string PerSonalKana_1, PerSonalKana_2;
    std::string PerSonalName_1, PerSonalName_2;
    std::string PerSonalHonorificTitle;
    std::string PerSonalZip_1, PerSonalZip_2;
    std::string PerSonalAddress_1, PerSonalAddress_2;
    std::string PerSonalTel_1, PerSonalTel_2, PerSonalTel_3;
    std::string PerSonalMail_1, PerSonalMail_2;
    std::string PerSonalHomePage;
    TThSex PersonalSex = TThSex::tsNone;
    std::string OfficeKana;
    std::string OfficeName;
    std::string OfficeZip_1, OfficeZip_2;
    std::string OfficeAddress_1, OfficeAddress_2;
    std::string OfficeTel_1, OfficeTel_2, OfficeTel_3;
    std::string OfficeMail_1, OfficeMail_2;
    std::string OfficeHomePage;
    std::string OfficePost;
    std::string OfficeOfficialPosition;
    TJointNameObject CommonJointNameObj_1, CommonJointNameObj_2, CommonJointNameObj_3, CommonJointNameObj_4;
    std::string CommonMemo;
    THistoryObjectList CommonHistoryObjectList;
    bool CommonPrintCheck = false;
    bool CommonUseTypePersonal = false;
    TDateTime CommonRegistDate = 0;
    TDateTime CommonBirthday = 0;
    std::string CommonCategory_1, CommonCategory_2;
    std::string CommonInsertStr_1, CommonInsertStr_2, CommonInsertStr_3, CommonInsertStr_4;
    TPicture CommonImg_1, CommonImg_2;

    // Joint name 1–4 by number; std::out_of_range for any other number.
    TJointNameObject& JointName(int number);
    const TJointNameObject& JointName(int number) const;

    // False for day zero: a birthday nobody entered (the age derived from it means nothing).
    bool BirthdaySet() const;

    // Derived texts, computed on every call.
    int PersonalAge() const;              // against today's local date
    int PersonalAgeOn(TDate today) const; // the same against a given day
    int PersonalAgeOn(const DateParts& today) const;
    std::string PersonalFullName() const;
    std::string PersonalFullNameKana() const;
    std::string PersonalFullZip() const;
    std::string OfficeFullZip() const;
    std::string CommonHistoryOneLine() const;

private:
    friend class TUserInfoList;
    std::vector<TUserInfoList*> FHolders; // lists that hold this record
    bool FFreeing = false;                // in a batch being freed (TUserInfoList::FreeRecords)
};

// The address book (owning) or a view of it (references only). A record freed through either
// list disappears from every list that holds it.
class TUserInfoList {
public:
    enum class Ownership { Owning, Reference };
    explicit TUserInfoList(Ownership ownership = Ownership::Owning);
    ~TUserInfoList();
    TUserInfoList(const TUserInfoList&) = delete;
    TUserInfoList& operator=(const TUserInfoList&) = delete;

    bool UseFilePassword = false;
    std::string FilePassword; // the verifier; a plain password put here becomes one at the next save

    bool OwnsRecords() const { return FOwnership == Ownership::Owning; }
    // Owning lists take the record over; reference lists only point at it. A record can belong to
    // one owning list only: std::invalid_argument otherwise (and for a null record, and for a
    // unique_ptr handed to a reference list, which could not keep it alive).
    int Add(TUserInfo* record);
    TUserInfo* Add(std::unique_ptr<TUserInfo> record);
    TUserInfo* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    int IndexOf(const TUserInfo* record) const;
    // The records with the print mark, in the list's order: what every print run prints.
    std::vector<const TUserInfo*> Marked() const;
    // This list's own, writable records among `records` (a print run's read-only view of them), in
    // the order of `records`; those not in this list are left out.
    std::vector<TUserInfo*> Own(const std::vector<const TUserInfo*>& records);
    // Frees the record, in either kind of list, and so removes it from every list.
    void Delete(int index);
    // Removes without freeing; an owning list hands the record over (a reference list returns null,
    // as does a record that is not in the list).
    std::unique_ptr<TUserInfo> Extract(TUserInfo* record);
    // Frees the records at these positions at once (positions may repeat); the same as deleting
    // them one by one, without a pass over every list for each record.
    void DeleteMany(const std::vector<int>& indices);
    // Owning: frees every record. Reference: drops every reference. The password stays.
    void Clear();
    // Sort by a comparison of two records (negative, zero, positive). Callers must not rely on the
    // order of equal records; this one happens to keep it.
    void Sort(const std::function<int(const TUserInfo&, const TUserInfo&)>& compare);
    // Puts the records in the order of `order`: new position i holds the record that was at
    // order[i]. `order` must name every position once.
    void Permute(const std::vector<int>& order);

    void SetFilePassword(const std::string& password);

    // The address-book file (see UserInfoFile.cpp). Loading reports a file that cannot be opened
    // (Missing, NotAFile, IoError with the system's reason) or bytes that break off or make no
    // sense (Damaged, at the byte offset of the field that could not be read). A failed load keeps
    // the records read before the failure.
    ReadResult LoadFromFile(const std::string& fileName);
    // Saving reports a target that is no file (NotAFile) or cannot be created or opened
    // (CannotOpen, with the system's reason), or a book that could not be written whole
    // (WriteFailed); the previous file is then as it was.
    WriteResult SaveToFile(const std::string& fileName);
    // The unscrambled password field (a verifier or a legacy password), empty when the book has
    // none. Damaged, with the field empty, when the header cannot be read.
    ReadResult ReadPassword(const std::string& fileName, std::string& password);

private:
    friend class TUserInfo;
    void Forget(TUserInfo* record); // called by a record that is being freed
    void Attach(TUserInfo* record);
    static void FreeRecords(const std::vector<TUserInfo*>& records);
    void Detach(TUserInfo* record);

    Ownership FOwnership;
    std::vector<TUserInfo*> FItems;
};
