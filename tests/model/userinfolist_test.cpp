// The address book, its view and the shared-record rule.
#include "ModelTestSupport.h"

#include "PasswordVerifier.h"

namespace {

// A book of named records and a view that shows all of them.
struct BookAndView {
    TUserInfoList book{TUserInfoList::Ownership::Owning};
    TUserInfoList view{TUserInfoList::Ownership::Reference};
    TUserInfo* records[4] = {};

    BookAndView() {
        for (int i = 0; i < 4; ++i) {
            auto r = std::make_unique<TUserInfo>();
            r->PerSonalName_1 = std::string(1, static_cast<char>('a' + i));
            records[i] = book.Add(std::move(r));
            view.Add(records[i]);
        }
    }
};

std::string names(const TUserInfoList& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += list.Items(i)->PerSonalName_1;
    return s;
}

TEST(TUserInfoListTest, DeletingThroughTheViewFreesTheRecordFromTheBook) {
    BookAndView b;
    b.view.Delete(1);
    EXPECT_EQ(names(b.view), "acd");
    EXPECT_EQ(names(b.book), "acd");
    EXPECT_EQ(b.book.IndexOf(b.records[1]), -1);
}

TEST(TUserInfoListTest, DeletingSeveralThroughTheViewFreesExactlyThose) {
    BookAndView b;
    b.view.Permute({3, 2, 1, 0}); // the view shows dcba
    b.view.DeleteMany({0, 2, 2}); // d and b; a repeated position counts once
    EXPECT_EQ(names(b.view), "ca");
    EXPECT_EQ(names(b.book), "ac");
    b.book.Clear();
    EXPECT_EQ(b.view.Count(), 0);
}

// A batch of many records (the free works through them in runs of a few hundred) held by the book,
// a view of all and a view holding some twice: whatever is freed leaves every list, the rest stays.
TEST(TUserInfoListTest, FreeingALargeBatchLeavesEveryListConsistent) {
    constexpr int count = 1000;
    TUserInfoList book;
    TUserInfoList all(TUserInfoList::Ownership::Reference);
    TUserInfoList some(TUserInfoList::Ownership::Reference);
    for (int i = 0; i < count; ++i) {
        auto r = std::make_unique<TUserInfo>();
        r->PerSonalName_1 = std::to_string(i);
        r->PerSonalAddress_1 = std::string(40, 'x'); // a text of its own memory, as addresses are
        TUserInfo* record = book.Add(std::move(r));
        all.Add(record);
        if (i % 10 == 0) {
            some.Add(record);
            some.Add(record);
        }
    }
    std::vector<int> odd;
    for (int i = 1; i < count; i += 2)
        odd.push_back(i);
    all.DeleteMany(odd);
    ASSERT_EQ(book.Count(), count / 2);
    ASSERT_EQ(all.Count(), count / 2);
    EXPECT_EQ(some.Count(), 2 * count / 10); // every tenth is even and survives, twice
    for (int i = 0; i < book.Count(); ++i) {
        EXPECT_EQ(book.Items(i)->PerSonalName_1, std::to_string(2 * i));
        EXPECT_EQ(all.Items(i), book.Items(i));
    }
    book.Clear();
    EXPECT_EQ(all.Count(), 0);
    EXPECT_EQ(some.Count(), 0);
}

TEST(TUserInfoListTest, PermuteReordersWithoutTouchingTheBook) {
    BookAndView b;
    b.view.Permute({2, 0, 3, 1});
    EXPECT_EQ(names(b.view), "cadb");
    EXPECT_EQ(names(b.book), "abcd");
    EXPECT_THROW(b.view.Permute({0, 1, 2}), std::invalid_argument);
    EXPECT_THROW(b.view.Permute({0, 0, 1, 2}), std::invalid_argument);
    EXPECT_EQ(names(b.view), "cadb");
    // Deleting from the reordered view still frees the right record.
    b.view.Delete(0);
    EXPECT_EQ(names(b.book), "abd");
}

TEST(TUserInfoListTest, MarkedFollowsTheListsOwnOrder) {
    BookAndView b;
    b.records[0]->CommonPrintCheck = true;
    b.records[2]->CommonPrintCheck = true;
    b.records[3]->CommonPrintCheck = true;
    b.view.Permute({3, 1, 0, 2}); // the view shows dbac
    auto namesOf = [](const std::vector<const TUserInfo*>& records) {
        std::string s;
        for (const TUserInfo* r : records)
            s += r->PerSonalName_1;
        return s;
    };
    EXPECT_EQ(namesOf(b.view.Marked()), "dac");
    EXPECT_EQ(namesOf(b.book.Marked()), "acd");
    EXPECT_TRUE(TUserInfoList().Marked().empty());
}

// A print run's read-only records lead back to the book's own, in the run's order; a record the
// book does not hold is left out.
TEST(TUserInfoListTest, OwnFindsTheBooksRecordsInTheGivenOrder) {
    BookAndView b;
    TUserInfo stranger;
    const std::vector<const TUserInfo*> printed = {b.records[2], &stranger, b.records[0]};
    const std::vector<TUserInfo*> own = b.book.Own(printed);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], b.records[2]);
    EXPECT_EQ(own[1], b.records[0]);
}

TEST(TUserInfoListTest, DeletingFromTheBookRemovesTheRecordFromTheView) {
    BookAndView b;
    b.book.Delete(3);
    EXPECT_EQ(names(b.view), "abc");
    EXPECT_EQ(b.view.IndexOf(b.records[3]), -1);
}

TEST(TUserInfoListTest, ClearingTheBookEmptiesTheViewAndKeepsThePassword) {
    BookAndView b;
    b.book.UseFilePassword = true;
    b.book.FilePassword = "verifier";
    b.book.Clear();
    EXPECT_EQ(b.book.Count(), 0);
    EXPECT_EQ(b.view.Count(), 0);
    EXPECT_TRUE(b.book.UseFilePassword);
    EXPECT_EQ(b.book.FilePassword, "verifier");
    // The view can be filled again afterwards.
    b.view.Add(b.book.Add(std::make_unique<TUserInfo>()));
    EXPECT_EQ(b.view.Count(), 1);
}

TEST(TUserInfoListTest, ClearingTheViewOnlyDropsReferences) {
    BookAndView b;
    b.view.Clear();
    EXPECT_EQ(b.view.Count(), 0);
    EXPECT_EQ(names(b.book), "abcd");
    b.book.Delete(0); // no stale entry left behind in the view
    EXPECT_EQ(b.view.Count(), 0);
}

TEST(TUserInfoListTest, EitherListMayBeDestroyedFirst) {
    {
        auto book = std::make_unique<TUserInfoList>();
        TUserInfoList view(TUserInfoList::Ownership::Reference);
        view.Add(book->Add(std::make_unique<TUserInfo>()));
        book.reset();
        EXPECT_EQ(view.Count(), 0);
    }
    {
        TUserInfoList book;
        auto view = std::make_unique<TUserInfoList>(TUserInfoList::Ownership::Reference);
        view->Add(book.Add(std::make_unique<TUserInfo>()));
        view.reset();
        EXPECT_EQ(book.Count(), 1);
        book.Delete(0);
        EXPECT_EQ(book.Count(), 0);
    }
}

TEST(TUserInfoListTest, ExtractHandsTheRecordOverWithoutFreeingIt) {
    BookAndView b;
    std::unique_ptr<TUserInfo> taken = b.book.Extract(b.records[2]);
    ASSERT_EQ(taken.get(), b.records[2]);
    EXPECT_EQ(names(b.book), "abd");
    EXPECT_EQ(names(b.view), "abcd"); // still shown until it is freed
    taken.reset();
    EXPECT_EQ(names(b.view), "abd");

    EXPECT_EQ(b.view.Extract(b.records[0]), nullptr); // a view owns nothing to hand over
    EXPECT_EQ(names(b.view), "bd");
    EXPECT_EQ(names(b.book), "abd");
    EXPECT_EQ(b.book.Extract(nullptr), nullptr);
}

TEST(TUserInfoListTest, AViewMayHoldARecordTwice) {
    BookAndView b;
    b.view.Add(b.records[0]);
    EXPECT_EQ(names(b.view), "abcda");
    b.view.Extract(b.records[0]);
    EXPECT_EQ(names(b.view), "bcda");
    b.book.Delete(0);
    EXPECT_EQ(names(b.view), "bcd");
}

TEST(TUserInfoListTest, ARecordBelongsToOneBookOnly) {
    BookAndView b;
    TUserInfoList other;
    EXPECT_THROW(other.Add(b.records[0]), std::invalid_argument);
    EXPECT_THROW(b.book.Add(b.records[0]), std::invalid_argument);
    EXPECT_THROW(b.view.Add(std::make_unique<TUserInfo>()), std::invalid_argument);
    EXPECT_THROW(other.Add(static_cast<TUserInfo*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(names(b.book), "abcd");
}

TEST(TUserInfoListTest, SortOrdersByTheComparison) {
    BookAndView b;
    b.view.Sort(
        [](const TUserInfo& x, const TUserInfo& y) { return y.PerSonalName_1.compare(x.PerSonalName_1); });
    EXPECT_EQ(names(b.view), "dcba");
    EXPECT_EQ(names(b.book), "abcd");
    // A comparison that is not an ordering must not break the list.
    b.book.Sort([](const TUserInfo&, const TUserInfo&) { return -1; });
    EXPECT_EQ(b.book.Count(), 4);
}

TEST(TUserInfoListTest, SetFilePasswordKeepsOnlyAFreshVerifier) {
    TUserInfoList book;
    book.SetFilePassword("secret");
    EXPECT_TRUE(book.UseFilePassword);
    EXPECT_TRUE(IsPasswordVerifier(book.FilePassword));
    EXPECT_EQ(book.FilePassword.find("secret"), std::string::npos);
    EXPECT_TRUE(VerifyPassword("secret", book.FilePassword));
    book.SetFilePassword("");
    EXPECT_FALSE(book.UseFilePassword);
    EXPECT_EQ(book.FilePassword, "");
}

} // namespace
