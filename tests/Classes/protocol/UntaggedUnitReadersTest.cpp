// The favourite and dictionary readers no reply tag selects, driven with
// their groups as the screens that make them hand them over.
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "ProtocolFixture.h"
#include "protocol/response/UnitResponses.h"

namespace {

class UntaggedUnitReaders : public ProtocolFixture {
protected:
    // Returns void because ASSERT_EQ needs it; a failed assertion leaves this helper only, and the
    // calling test goes on.
    template <class Reader>
    static void read(const std::string& json) {
        picojson::value group;
        ASSERT_EQ(picojson::parse(group, json), "");
        auto* reader = new Reader();
        EXPECT_TRUE(reader->parse(group));
        reader->release();
    }
};

TEST_F(UntaggedUnitReaders, AFavouriteAddedTwiceIsListedOnceAndRemovedByTheDelete) {
    UnitFavoriteList* list = UnitFavoriteList::shared();
    // The ids "0555" and 555 both come out as "555": the leading zero is dropped, so the second
    // add finds the first record.
    read<UnitFavoriteAddResponse>(R"([{"edy7fq3L":"0555","5JbjC3Pp":"1"}])");
    read<UnitFavoriteAddResponse>(R"([{"edy7fq3L":555,"5JbjC3Pp":"1"}])");
    ASSERT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->getObject(0)->getUserUnitID(), "555");
    EXPECT_EQ(list->getObject(0)->getFavorit(), 1);
    // A second favourite, so the delete has to pick 555 by its id instead of emptying the list.
    read<UnitFavoriteAddResponse>(R"([{"edy7fq3L":"600","5JbjC3Pp":"1"}])");
    read<UnitFavoriteDelResponse>(R"([{"edy7fq3L":"555","5JbjC3Pp":"0"}])");
    ASSERT_EQ(list->getCount(), 1);
    EXPECT_FALSE(list->exist("555"));
    EXPECT_TRUE(list->exist("600"));
    read<UnitFavoriteDelResponse>(R"([{"edy7fq3L":"777"}])");  // not listed: nothing happens
    EXPECT_EQ(list->getCount(), 1);
}

TEST_F(UntaggedUnitReaders, ADictionaryEntryOfAHeldUnitReplacesItAndIsReferencedOnce) {
    UserUnitDictionaryList* list = UserUnitDictionaryList::shared();
    UserUnitDictionaryReferenceList* refs = UserUnitDictionaryReferenceList::shared();
    // Both entries carry U-1 and still count as two, so the unit id tells entries apart.
    read<UserUnitDictionaryResponse>(R"([{"h7eY3sAK":"U-1","pn16CNah":"10011","2pAyFjmZ":"0"},)"
                                     R"({"h7eY3sAK":"U-1","pn16CNah":"10012","2pAyFjmZ":"0"}])");
    ASSERT_EQ(list->getCount(), 2);
    // Same unit, other flag: the count stays at 2 and the new value shows up under 10011.
    read<UserUnitDictionaryResponse>(R"([{"h7eY3sAK":"U-1","pn16CNah":"10011","2pAyFjmZ":"1"}])");
    EXPECT_EQ(list->getCount(), 2);
    ASSERT_NE(list->getObjectWithUnitID(10011), nullptr);
    EXPECT_EQ(list->getObjectWithUnitID(10011)->getImgTypeFlg(), 1);
    // The reference list holds the last group's entries only.
    ASSERT_EQ(refs->getCount(), 1);
    // Compares pointers: the reference list shares the dictionary's own record, not a copy.
    EXPECT_EQ(refs->getObject(0), list->getObjectWithUnitID(10011));
}

}  // namespace
