// The sphere store: counts by sphere and summoner, what a recipe consumes,
// the id conversions, removal and the temporary records of crafting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfoList.h"

namespace {

// The helpers are static and work on the shared singletons, so a test body needs no more than
// list() and the records it added. The tests count on starting from an empty store: the first one
// adds five spheres and expects exactly those five ids back.
class SphereStores : public tv2test::GameTestFixture {
protected:
    static UserSphereInfoList* list() { return UserSphereInfoList::shared(); }

    // The key given to addObject and the record's own user sphere id are the same text, so a
    // lookup by key and a read of the id agree for spheres made here. The caller gets a borrowed
    // pointer, good as long as the store keeps the record.
    static UserSphereInfo* add(const std::string& userSphereId, int sphereId, int summonerId = 1) {
        auto* record = new UserSphereInfo();
        record->setUserSphereId(userSphereId);
        record->setSphereId(sphereId);
        record->setSummonerId(summonerId);
        list()->addObject(userSphereId, record);
        return record;
    }
    // An owned unit wearing the spheres in function type 1.
    static void wear(const std::string& userUnitId, const std::string& spheres) {
        // The unit and its equipment are two records in two lists, joined by the same user unit
        // id. The spheres text is a comma-separated list of user sphere ids such as "100,3", not
        // of sphere ids.
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(userUnitId);
        UserUnitInfoList::shared()->addObject(unit);
        auto* equip = new UserUnitEquipInfo();
        equip->setFunctionType(1);
        equip->setUserUnitID(userUnitId);
        equip->setEquipInfo(spheres);
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }
    // Keeps the order of the list it is given, which is what lets the recipe test check the order
    // of consumption and not just the set.
    static std::vector<std::string> ids(const UserSphereInfoList::Spheres& spheres) {
        std::vector<std::string> out;
        for (const UserSphereInfo* s : spheres) out.push_back(s->getUserSphereId());
        return out;
    }
    // For checks where the order of the store is not part of the expectation. The sort compares
    // text, so expected lists must be written that way: "10" stands before "9".
    static std::vector<std::string> sortedIds(const UserSphereInfoList::Spheres& spheres) {
        std::vector<std::string> out = ids(spheres);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The hero-meets-heroine switch alone, open or not.
    static void heroMeetsHeroine(bool open) {
        // Emptying the whole list first makes "closed" mean that no switch record is present, and
        // lets a loop go from one state to the other without leftovers.
        UserSwitchInfoList::shared()->removeAllObjects();
        if (open) tv2test::openHeroMeetsHeroine();
    }
    static int temporaries() {
        // The list is taken into a local first because count_if needs both iterators from one
        // container; two separate calls could give two lists.
        const UserSphereInfoList::Spheres all = list()->getUserSphereInfoList();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](const UserSphereInfo* s) { return s->isTemporary(); }));
    }
};

TEST_F(SphereStores, CountsAndListsBySphereSummonerAndHomeType) {
    // Sphere 300 is owned twice by summoner 1 and once by summoner 2. In all, summoner 1 has "1",
    // "2" and "5", and summoner 2 has "3" and "4", which gives the 3 and 2 in the rows with the
    // switch closed.
    add("1", 300, 1);
    add("2", 300, 1);
    add("3", 300, 2);
    add("4", 301, 2);
    add("5", 302, 1);
    // bySphere is the count of sphere 300 whoever owns it, so it stays 3 in each row. The forType
    // counts ask for 300 under function types 1 to 3: with the switch closed, type 1 finds "1" and
    // "2", type 2 finds "3", and type 3 gives the same 2 as type 1. With the switch open each type
    // finds all three.
    struct Case {
        bool meetOpen;
        int homeType, functionType;
        int bySphere, forType1, forType2, forType3;
        int summoner1, summoner2, home;
        std::vector<std::string> functionTypesSpheres;
    } const cases[] = {
        {false, 1, 1, 3, 2, 1, 2, 3, 2, 3, {"1", "2", "5"}},
        {false, 2, 2, 3, 2, 1, 2, 3, 2, 2, {"3", "4"}},
        // The meeting home without its switch counts summoner 1.
        {false, 3, 3, 3, 2, 1, 2, 3, 2, 3, {"1", "2", "5"}},
        // The switch shares every sphere.
        {true, 2, 2, 3, 3, 3, 3, 5, 5, 5, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.meetOpen << ", home " << c.homeType);
        heroMeetsHeroine(c.meetOpen);
        UserState::shared()->setHomeType(c.homeType);
        UserState::shared()->setFunctionType(c.functionType);
        EXPECT_EQ(list()->getPossessionCount(300), c.bySphere);
        EXPECT_EQ(list()->getPossessionCountWithFunctionType(300, 1), c.forType1);
        EXPECT_EQ(list()->getPossessionCountWithFunctionType(300, 2), c.forType2);
        EXPECT_EQ(list()->getPossessionCountWithFunctionType(300, 3), c.forType3);
        EXPECT_EQ(list()->getCountFromSummonerID(1), c.summoner1);
        EXPECT_EQ(list()->getCountFromSummonerID(2), c.summoner2);
        EXPECT_EQ(list()->getCountFromHomeType(), c.home);
        EXPECT_EQ(sortedIds(list()->getSummonerFunctionUserSphereInfoList()), c.functionTypesSpheres);
    }
    // A sphere nobody owns counts 0 and needs no record.
    EXPECT_EQ(list()->getPossessionCount(999), 0);
    EXPECT_EQ(sortedIds(list()->getUserSphereInfoList()), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// Spheres "100" and "3" are worn, so "20" and "7" go first and the worn ones follow, each group in
// text order. Asking for 3 therefore gives "20", "7", "100"; asking for 10 stops at the four that
// exist, and 0 or -1 takes nothing.
TEST_F(SphereStores, ARecipeTakesUnequippedSpheresFirstInIdTextOrder) {
    // Text order: "100" < "20" < "3" < "7"; numeric order would start at "3".
    for (const char* id : {"7", "100", "3", "20"}) add(id, 500);
    // Its key sorts before the other four, so it would lead the result if the sphere id were not
    // checked.
    add("1", 501);
    wear("u1", "100,3");
    const struct {
        int n;
        std::vector<std::string> ids;
    } cases[] = {
        {3, {"20", "7", "100"}},
        {10, {"20", "7", "100", "3"}},
        {1, {"20"}},
        {0, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ids(list()->getConsumeUserSphere(500, c.n)), c.ids);
    }
    EXPECT_TRUE(list()->getConsumeUserSphere(777, 3).empty());
}

TEST_F(SphereStores, IdConversionsLeaveOutWhatIsNotStored) {
    add("11", 301);
    add("12", 302);
    add("13", 0);  // a sphere id of 0 is no sphere
    EXPECT_EQ(list()->getSphereIDFromUserSphereID("12"), 302);
    // 0 is the answer for an id that is not stored, and also what "13" holds as its sphere id.
    // Where the difference matters, the object lookup below tells a missing record by its null.
    EXPECT_EQ(list()->getSphereIDFromUserSphereID("99"), 0);
    EXPECT_EQ(list()->getObjectWithUserSphereId("99"), nullptr);
    // Traced: "12" gives 302, "99" is not stored and "13" has sphere 0, so both drop out, "11"
    // gives 301 and the second "12" gives 302 again. The order of the request is kept and
    // duplicates are not merged, but the result can be shorter than the input, so positions don't
    // match up.
    EXPECT_EQ(list()->getSphereIDListFromUserSphereIDList({"12", "99", "13", "11", "12"}),
              (std::vector<int>{302, 301, 302}));
    EXPECT_TRUE(list()->getSphereIDListFromUserSphereIDList({}).empty());
}

TEST_F(SphereStores, RemovalGoesByTheRecordsUserSphereId) {
    add("11", 301);
    add("12", 302);
    UserSphereInfo other;  // not the stored object: the key decides
    other.setUserSphereId("11");
    list()->removeObject(&other);
    EXPECT_EQ(list()->getObjectWithUserSphereId("11"), nullptr);
    EXPECT_NE(list()->getObjectWithUserSphereId("12"), nullptr);
    // Given a stored real sphere, decPossessionCnt removes that record, leaving the store empty.
    list()->decPossessionCnt(list()->getObjectWithUserSphereId("12"));
    EXPECT_EQ(list()->getCount(), 0);
    // Both calls have to tolerate null. Nothing is asserted after them: the check is that the test
    // gets through.
    list()->removeObject(static_cast<const UserSphereInfo*>(nullptr));
    list()->decPossessionCnt(nullptr);
}

TEST_F(SphereStores, ATemporaryRecordNeverTakesTheKeyOfARealSphere) {
    // Read as numbers the greatest key in text order ("9") plus one is "10".
    UserSphereInfo* nine = add("9", 300);
    UserSphereInfo* ten = add("10", 301);
    engine::AutoreleasePool::getInstance()->clear();  // the store holds the only references
    // The real spheres belong to summoner 1 by default, so passing 2 sets the made ones apart.
    // Sphere 301 then counts 3 in all, the real "10" and two made, but only 2 under function type
    // 2.
    for (int i = 0; i < 2; ++i) list()->incPossessionCntWithSummonerID(301, 2);
    // "9" is the greatest key in text order; "10" is held, so 11 and then 12.
    for (const char* key : {"11", "12"}) {
        const UserSphereInfo* made = list()->getObjectWithUserSphereId(key);
        ASSERT_NE(made, nullptr) << key;
        EXPECT_TRUE(made->isTemporary()) << key;
        EXPECT_EQ(made->getSphereId(), 301) << key;
    }
    // Compares the pointers, so a new record stored under the same key would fail even if its
    // fields were equal.
    EXPECT_EQ(list()->getObjectWithUserSphereId("10"), ten);
    EXPECT_EQ(list()->getObjectWithUserSphereId("9"), nine);
    EXPECT_EQ(ten->getSphereId(), 301);
    EXPECT_EQ(list()->getCount(), 4);
    EXPECT_EQ(list()->getPossessionCount(301), 3);
    EXPECT_EQ(list()->getPossessionCountWithFunctionType(301, 2), 2);  // the temporaries are summoner 2's
    EXPECT_EQ(temporaries(), 2);

    list()->removeTmpObject();
    EXPECT_EQ(temporaries(), 0);
    EXPECT_EQ(sortedIds(list()->getUserSphereInfoList()), (std::vector<std::string>{"10", "9"}));
}

TEST_F(SphereStores, ATemporaryKeyIsOneAfterTheGreatestKeyInTextOrder) {
    // The search starts from the greatest key in text order, adds one and moves on while the key
    // is held. With "9", "10" and "11" it begins at "9", finds 10 and 11 taken and ends at 12. The
    // last row holds the greatest signed 64-bit number, which has no successor in that type; the
    // expected key is its text with "1" appended.
    const struct {
        std::vector<std::string> held;
        std::string key;
    } cases[] = {
        {{}, "1"},
        {{"7"}, "8"},
        {{"2", "19"}, "3"},    // "2" is greater than "19" as text
        {{"2", "19", "3"}, "4"},
        {{"c1"}, "1"},         // not a number: read as 0
        {{"9", "10", "11"}, "12"},
        {{"9223372036854775807"}, "92233720368547758071"},
    };
    for (const auto& c : cases) {
        // The store is shared between the cases, and a key left from one would shift the key the
        // next one expects.
        list()->removeAllObjects();
        // Held spheres are 300 and the made one is 302, so a held record that had been overwritten
        // would show up in the last check of the loop.
        for (const std::string& id : c.held) add(id, 300);
        list()->incPossessionCntWithSummonerID(302, 1);
        const UserSphereInfo* made = list()->getObjectWithUserSphereId(c.key);
        ASSERT_NE(made, nullptr) << c.key;
        EXPECT_TRUE(made->isTemporary()) << c.key;
        EXPECT_EQ(made->getSphereId(), 302) << c.key;
        EXPECT_EQ(list()->getCount(), static_cast<int>(c.held.size()) + 1) << "no stored sphere replaced: " << c.key;
        for (const std::string& id : c.held) EXPECT_EQ(list()->getSphereIDFromUserSphereID(id), 300) << id;
    }
}

TEST_F(SphereStores, TheFirstTemporaryRecordOfAnEmptyStoreCounts) {
    list()->incPossessionCntWithSummonerID(300, 1);
    EXPECT_EQ(list()->getCount(), 1);
    EXPECT_EQ(list()->getPossessionCount(300), 1);
    const UserSphereInfo* made = list()->getUserSphereInfoList().front();
    // The record's own user sphere id stays empty although the store files it under a key, "1" for
    // an empty store. A made record is thus found by its key or its temporary mark, not by the id
    // it carries.
    EXPECT_TRUE(made->getUserSphereId().empty());
    EXPECT_EQ(made->getSummonerId(), 1);
}

TEST_F(SphereStores, ATemporaryRecordIsTakenBackOneOfItsSphereAtATime) {
    add("5", 300);
    list()->incPossessionCntWithSummonerID(300, 1);
    list()->incPossessionCntWithSummonerID(300, 1);
    list()->incPossessionCntWithSummonerID(301, 1);
    UserSphereInfo crafted;  // the screen's own copy: an empty id and the sphere
    crafted.setSphereId(300);
    const struct {
        // The store starts with three of sphere 300, the real "5" and two temporaries. The first
        // two calls take one temporary each, 3 to 2 to 1, and the third finds none left. Sphere
        // 301 stays at 1 throughout, since the copy names sphere 300.
        int left300, left301;
    } steps[] = {{2, 1}, {1, 1}, {1, 1}};  // the real "5" stays; nothing more to take
    for (const auto& s : steps) {
        list()->decPossessionCnt(&crafted);
        EXPECT_EQ(list()->getPossessionCount(300), s.left300);
        EXPECT_EQ(list()->getPossessionCount(301), s.left301);
    }
    EXPECT_NE(list()->getObjectWithUserSphereId("5"), nullptr);
    // A stored temporary record handed back itself goes too.
    const UserSphereInfoList::Spheres all = list()->getUserSphereInfoList();
    // The iterator points into the local list, which has to outlive it.
    auto stored = std::find_if(all.begin(), all.end(), [](const UserSphereInfo* s) { return s->getSphereId() == 301; });
    ASSERT_NE(stored, all.end());
    list()->decPossessionCnt(*stored);
    EXPECT_EQ(list()->getPossessionCount(301), 0);
    EXPECT_EQ(list()->getCount(), 1);  // the real "5"
}

TEST_F(SphereStores, TheFavouriteIsKeptUnderTheUserSphereId) {
    UserSphereInfo* sphere = add("42", 300);
    EXPECT_EQ(sphere->getFavorite(), 0);
    sphere->setFavorite(1);
    EXPECT_EQ(sphere->getFavorite(), 1);
    // The flag set through the sphere record is visible in the shared favourites list under the
    // same id. Units are looked up apart from spheres there, so a unit with the id "42" does not
    // become a favourite.
    EXPECT_TRUE(UserFavoriteInfoList::shared()->isFavoriteSphere("42"));
    EXPECT_EQ(UserFavoriteInfoList::shared()->isFavoriteUnit("42"), 0);
    sphere->setFavorite(0);
    EXPECT_EQ(sphere->getFavorite(), 0);
}

}  // namespace
