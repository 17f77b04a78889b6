#include "UnitSenderInfo.h"

#include <stdexcept>

std::string TSenderInfo::FullName() const {
    return SenderName_1 + " " + SenderName_2;
}

std::string TSenderInfo::FullZip() const {
    return SenderZip_1 + "-" + SenderZip_2;
}

TInputSetObject& TSenderInfo::JointName(int number) {
    switch (number) {
    case 1:
        return PersonalJointNameObj_1;
    case 2:
        return PersonalJointNameObj_2;
    case 3:
        return PersonalJointNameObj_3;
    case 4:
        return PersonalJointNameObj_4;
    }
    throw std::out_of_range("joint name number");
}

const TInputSetObject& TSenderInfo::JointName(int number) const {
    return const_cast<TSenderInfo*>(this)->JointName(number);
}

TSenderInfo* TSenderInfoList::Add() {
    return Add(std::make_unique<TSenderInfo>());
}

TSenderInfo* TSenderInfoList::Add(std::unique_ptr<TSenderInfo> sender) {
    FItems.push_back(std::move(sender));
    return FItems.back().get();
}

void TSenderInfoList::Assign(const TSenderInfoList& other) {
    if (&other == this)
        return;
    std::vector<std::unique_ptr<TSenderInfo>> copies;
    copies.reserve(other.FItems.size());
    for (const auto& sender : other.FItems)
        copies.push_back(std::make_unique<TSenderInfo>(*sender));
    FItems = std::move(copies);
}

void TSenderInfoList::TakeFrom(TSenderInfoList& other) {
    if (&other == this)
        return;
    FItems = std::move(other.FItems);
    other.FItems.clear();
}

void TSenderInfoList::FillToDefaultCount() {
    while (Count() < DefaultCount)
        Add();
}
