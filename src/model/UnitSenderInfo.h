#pragma once
// The five senders (差出人): the user's own return addresses for postcards, envelopes and fax
// covers. The file that stores them is in SenderFile.h.
#include <memory>
#include <string>
#include <vector>

// One optional item of a sender: its text and whether it is printed.
class TInputSetObject {
public:
    bool PrintData = false;
    std::string Content;

    bool operator==(const TInputSetObject&) const = default;
};

class TSenderInfo {
public:
    std::string SenderName_1;
    std::string SenderName_2;
    std::string SenderZip_1; // upper 3 digits
    std::string SenderZip_2; // lower 4 digits
    std::string SenderAddress_1;
    std::string SenderAddress_2;
    TInputSetObject SenderTel_1;
    TInputSetObject SenderFax_1;
    TInputSetObject SenderMail_1;
    TInputSetObject SenderHomePage;
    TInputSetObject PersonalJointNameObj_1;
    TInputSetObject PersonalJointNameObj_2;
    TInputSetObject PersonalJointNameObj_3;
    TInputSetObject PersonalJointNameObj_4;
    TInputSetObject OfficeName;
    TInputSetObject OfficePost;
    TInputSetObject OfficeOfficialPosition;

    // SenderName_1 + " " + SenderName_2.
    std::string FullName() const;
    // SenderZip_1 + "-" + SenderZip_2, so "-" when both are empty.
    std::string FullZip() const;

    // Joint name 1–4 by number.
    TInputSetObject& JointName(int number);
    const TInputSetObject& JointName(int number) const;

    bool operator==(const TSenderInfo&) const = default;
};

// Owning list of senders. The program keeps exactly DefaultCount of them.
class TSenderInfoList {
public:
    static constexpr int DefaultCount = 5;

    TSenderInfoList() = default;
    TSenderInfoList(const TSenderInfoList&) = delete;
    TSenderInfoList& operator=(const TSenderInfoList&) = delete;

    TSenderInfo* Add(); // a new empty sender at the end
    TSenderInfo* Add(std::unique_ptr<TSenderInfo> sender);
    TSenderInfo* Items(int index) const { return FItems.at(static_cast<std::size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

    // Replaces the contents with copies of other's senders.
    void Assign(const TSenderInfoList& other);
    // Moves other's senders in, leaving other empty.
    void TakeFrom(TSenderInfoList& other);
    // Appends empty senders until there are DefaultCount.
    void FillToDefaultCount();

private:
    std::vector<std::unique_ptr<TSenderInfo>> FItems;
};
