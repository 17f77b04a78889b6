// The record-item table: every item reads and writes its own property, the ids and code names
// hold together, and the texts the lists show.
#include <gtest/gtest.h>

#include <set>

#include "ModelTestSupport.h"
#include "RecordItems.h"
#include "TestRecords.h"
#include "datetime.h"

namespace {

using model_test::expectSameRecord;
using model_test::filledRecord;

TDateTime dateOf(int year, int month, int day) {
    TDateTime d = 0;
    tryEncodeDate(year, month, day, d);
    return d;
}

// Every stored text holds its own property name: written member by member, apart from the table.
void nameEveryText(TUserInfo& r) {
    r.PerSonalKana_1 = "PerSonalKana_1";
    r.PerSonalKana_2 = "PerSonalKana_2";
    r.PerSonalName_1 = "PerSonalName_1";
    r.PerSonalName_2 = "PerSonalName_2";
    r.PerSonalHonorificTitle = "PerSonalHonorificTitle";
    r.PerSonalZip_1 = "PerSonalZip_1";
    r.PerSonalZip_2 = "PerSonalZip_2";
    r.PerSonalAddress_1 = "PerSonalAddress_1";
    r.PerSonalAddress_2 = "PerSonalAddress_2";
    r.PerSonalTel_1 = "PerSonalTel_1";
    r.PerSonalTel_2 = "PerSonalTel_2";
    r.PerSonalTel_3 = "PerSonalTel_3";
    r.PerSonalMail_1 = "PerSonalMail_1";
    r.PerSonalMail_2 = "PerSonalMail_2";
    r.PerSonalHomePage = "PerSonalHomePage";
    r.OfficeKana = "OfficeKana";
    r.OfficeName = "OfficeName";
    r.OfficeZip_1 = "OfficeZip_1";
    r.OfficeZip_2 = "OfficeZip_2";
    r.OfficeAddress_1 = "OfficeAddress_1";
    r.OfficeAddress_2 = "OfficeAddress_2";
    r.OfficeTel_1 = "OfficeTel_1";
    r.OfficeTel_2 = "OfficeTel_2";
    r.OfficeTel_3 = "OfficeTel_3";
    r.OfficeMail_1 = "OfficeMail_1";
    r.OfficeMail_2 = "OfficeMail_2";
    r.OfficeHomePage = "OfficeHomePage";
    r.OfficePost = "OfficePost";
    r.OfficeOfficialPosition = "OfficeOfficialPosition";
    r.CommonJointNameObj_1.PrintName = "CommonJointNameObj_1.PrintName";
    r.CommonJointNameObj_1.HonorificTitle = "CommonJointNameObj_1.HonorificTitle";
    r.CommonJointNameObj_2.PrintName = "CommonJointNameObj_2.PrintName";
    r.CommonJointNameObj_2.HonorificTitle = "CommonJointNameObj_2.HonorificTitle";
    r.CommonJointNameObj_3.PrintName = "CommonJointNameObj_3.PrintName";
    r.CommonJointNameObj_3.HonorificTitle = "CommonJointNameObj_3.HonorificTitle";
    r.CommonJointNameObj_4.PrintName = "CommonJointNameObj_4.PrintName";
    r.CommonJointNameObj_4.HonorificTitle = "CommonJointNameObj_4.HonorificTitle";
    r.CommonMemo = "CommonMemo";
    r.CommonCategory_1 = "CommonCategory_1";
    r.CommonCategory_2 = "CommonCategory_2";
    r.CommonInsertStr_1 = "CommonInsertStr_1";
    r.CommonInsertStr_2 = "CommonInsertStr_2";
    r.CommonInsertStr_3 = "CommonInsertStr_3";
    r.CommonInsertStr_4 = "CommonInsertStr_4";
}

TEST(RecordItems, IdsCodeNamesAndThePublishedOrderHoldTogether) {
    const auto all = RecordItems::All();
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(all[i].id), i) << all[i].codeName;
        EXPECT_TRUE(names.insert(all[i].codeName).second) << "twice: " << all[i].codeName;
        EXPECT_EQ(RecordItems::Find(all[i].codeName), &all[i]);
        EXPECT_FALSE(all[i].label.empty()) << all[i].codeName;
    }
    EXPECT_EQ(RecordItems::Find("PersonalName_1"), nullptr); // the capital S is part of the name

    const auto published = RecordItems::Published();
    ASSERT_EQ(published.size(), 54u);
    EXPECT_EQ(published.front().codeName, "PerSonalKana_1");
    EXPECT_EQ(published[15].codeName, "PersonalSex");
    EXPECT_EQ(published[31].codeName, "CommonJointNameObj_1");
    EXPECT_EQ(published[48].codeName, "CommonImg_2");
    EXPECT_EQ(published.back().codeName, "CommonHistoryOneLine");
    for (const RecordItem& item : published)
        EXPECT_EQ(item.PartName(), "") << item.codeName;

    const RecordItem& honorific3 =
        RecordItems::Of(RecordItems::JointNamePart(3, RecordItems::JointPart::HonorificTitle));
    EXPECT_EQ(honorific3.codeName, "CommonJointNameObj_3.HonorificTitle");
    EXPECT_EQ(honorific3.PartName(), "HonorificTitle");
    EXPECT_EQ(honorific3.jointNumber, 3);
    EXPECT_EQ(sjis::toUtf8(honorific3.label), "連名３敬称");
    EXPECT_THROW(RecordItems::JointNamePart(5, RecordItems::JointPart::PrintName), std::out_of_range);
}

TEST(RecordItems, EveryTextItemReadsItsOwnProperty) {
    TUserInfo r;
    nameEveryText(r);
    int texts = 0;
    for (const RecordItem& item : RecordItems::All()) {
        if (item.kind != ItemKind::Text)
            continue;
        ++texts;
        EXPECT_EQ(item.text(r), item.codeName);
    }
    EXPECT_EQ(texts, 29 + 1 + 2 + 4 + 8); // personal and office, memo, categories, insertions, joint names
}

TEST(RecordItems, CopyingEveryStoredItemThroughTheTableGivesTheSameRecord) {
    const auto original = filledRecord(7);
    TUserInfo copy;
    for (const RecordItem& item : RecordItems::All()) {
        switch (item.kind) {
        case ItemKind::Text:
            item.setText(copy, item.text(*original));
            break;
        case ItemKind::Date:
            item.setDate(copy, item.date(*original));
            break;
        case ItemKind::Boolean:
            item.setFlag(copy, item.flag(*original));
            break;
        case ItemKind::Sex:
            item.setNumber(copy, item.number(*original));
            break;
        case ItemKind::Picture:
            item.pictureRef(copy) = item.picture(*original);
            break;
        case ItemKind::History:
            for (int i = 0; i < original->CommonHistoryObjectList.Count(); ++i)
                *copy.CommonHistoryObjectList.Add() = *original->CommonHistoryObjectList.Items(i);
            break;
        case ItemKind::JointName: // through its parts
        case ItemKind::Age:
        case ItemKind::Derived:
            EXPECT_FALSE(item.setText || item.setFlag || item.setDate || item.setNumber) << item.codeName;
            break;
        }
    }
    expectSameRecord(copy, *original);
}

TEST(RecordItems, TextsOfTheOtherKinds) {
    TUserInfo r;
    r.PerSonalName_1 = sjis::fromUtf8("山田");
    r.PerSonalZip_1 = "100";
    r.CommonBirthday = dateOf(1970, 4, 1);
    r.PersonalSex = TThSex::tsFemale;
    r.CommonPrintCheck = true;
    r.CommonJointNameObj_2.PrintData = true;
    r.CommonHistoryObjectList.Add()->HistoryTitle = "t";
    r.CommonHistoryObjectList.Items(0)->HistoryDate = dateOf(2024, 1, 5);
    auto text = [&](RecordItemId id) { return sjis::toUtf8(RecordItems::Of(id).text(r)); };
    EXPECT_EQ(text(RecordItemId::PersonalFullName), "山田 ");
    EXPECT_EQ(text(RecordItemId::PersonalFullZip), "100");
    EXPECT_EQ(text(RecordItemId::CommonBirthday), "1970/04/01");
    EXPECT_EQ(text(RecordItemId::CommonRegistDate), "1899/12/30");
    r.CommonBirthday = bornYearsAgo(54);
    EXPECT_EQ(text(RecordItemId::PersonalAge), "54");
    EXPECT_EQ(text(RecordItemId::PersonalSex), "女性");
    EXPECT_EQ(text(RecordItemId::CommonPrintCheck), "印刷する");
    EXPECT_EQ(text(RecordItemId::CommonUseTypePersonal), "会社用");
    EXPECT_EQ(text(RecordItemId::JointName_1_PrintData), "印刷しない");
    EXPECT_EQ(text(RecordItemId::JointName_2_PrintData), "印刷する");
    EXPECT_EQ(text(RecordItemId::CommonHistoryObjectList), "[日付]2024/01/05[項目]t[内容]");
    EXPECT_EQ(RecordItems::Of(RecordItemId::CommonImg_1).text, nullptr);
    EXPECT_EQ(RecordItems::Of(RecordItemId::CommonJointNameObj_1).text, nullptr);
}

TEST(RecordItems, ShownTextsLeaveAnUnsetBirthdayEmpty) {
    // Shown and written texts drop the birthday nobody gave and the age it would make; the plain
    // texts that search and sort use keep day zero. Every other item shows its text.
    TUserInfo unset;
    TUserInfo born;
    born.CommonBirthday = dateOf(1970, 4, 1);
    TUserInfo aged;
    aged.CommonBirthday = bornYearsAgo(30);
    // Day zero is 30 December 1899: its age is the years since 1900, one more on 30 and 31 December.
    const DateParts now = decodeDate(today());
    const std::string dayZeroAge = std::to_string(now.year - 1900 + (now.month == 12 && now.day >= 30));
    struct Case {
        const TUserInfo* record;
        RecordItemId id;
        std::string shown, text;
    };
    const Case cases[] = {
        {&unset, RecordItemId::CommonBirthday, "", "1899/12/30"},
        {&unset, RecordItemId::PersonalAge, "", dayZeroAge},
        {&unset, RecordItemId::CommonRegistDate, "1899/12/30", "1899/12/30"},
        {&born, RecordItemId::CommonBirthday, "1970/04/01", "1970/04/01"},
        {&aged, RecordItemId::PersonalAge, "30", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordItems::Of(c.id).codeName);
        EXPECT_EQ(RecordItems::Of(c.id).shownText(*c.record), c.shown);
        EXPECT_EQ(RecordItems::Of(c.id).text(*c.record), c.text);
    }
    for (const RecordItem& item : RecordItems::All()) {
        if (item.text && item.id != RecordItemId::CommonBirthday && item.id != RecordItemId::PersonalAge) {
            EXPECT_EQ(item.shownText(born), item.text(born)) << item.codeName;
        }
    }
    EXPECT_FALSE(unset.BirthdaySet());
    EXPECT_TRUE(born.BirthdaySet());
}

} // namespace
