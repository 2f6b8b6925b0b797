// Picture names, slot tables, the helper list map and the unit record
// conversions of GameUtils.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "ArmsRecords.h"
#include "RulesFixture.h"
#include "lib/anime/EdgeAnime.h"
#include "master/MonsterMst.h"
#include "master/SummonerMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"

namespace {

// Adds no state of its own to the base fixture; the tests put their rows straight into the shared
// lists.
class GameUtilsImages : public RulesFixture {};

TEST_F(GameUtilsImages, NamesAreBuiltFromIdsKindsAndPrefixes) {
    auto* unit = new UnitMst();
    unit->setUnitID(10011);
    UnitMstList::shared()->addObject(unit);
    // The calls run while the table is being filled, so the unit row has to be in its list before
    // this point. Unit 10011 has a row and gets a cut-in name, while 10012 has none and gets an
    // empty one. The pet names are built from the id without any row.
    struct Case {
        std::string got, want;
    } const cases[] = {
        {GameUtils::getUnitThumImage(10011), "unit_ills_thum_10011.png"},
        {GameUtils::getUnitThumImage(10011, 2), "unit_ills_thum_10011_2.png"},
        {GameUtils::getUnitIllsImage(10011, "full"), "unit_ills_full_10011.png"},
        {GameUtils::getUnitIllsImage(10011, "full", 3), "unit_ills_full_10011_3.png"},
        {GameUtils::getUnitIllsImageFromResource(10011, "full"), "image/ui/unit/unit_ills_full_10011.png"},
        {GameUtils::getUnitAnmImageName(10011), "unit_anime_10011.png"},
        {GameUtils::getUnitCutinImage(10011, 4), "unit_ills_full_10011_4.png"},
        {GameUtils::getUnitCutinImage(10012), ""},
        {GameUtils::getMonsterCutinImage(5), ""},
        {GameUtils::getPetAnmImageName(7), "partner_anime_7.png"},
        {GameUtils::getPetImageName("pet_", 7), "pet_7.png"},
        {GameUtils::getPetSelectImageName(7), "partner_ills_full_7.png"},
        {GameUtils::getPetBreedImageName(7), "partner_ills_full_7.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(GameUtilsImages, RaritySecretPicturesGroupTheRarities) {
    // Rarities 1 and 2 share a picture, 3 and 4 have one each, and 5 and 8 share the last. Values
    // outside, here -1, 0 and 9, fall back to secret.png.
    const std::map<int, std::string> want = {
        {-1, "secret.png"}, {0, "secret.png"}, {1, "question_frame_1.png"}, {2, "question_frame_1.png"},
        {3, "question_frame_2.png"}, {4, "question_frame_3.png"}, {5, "question_frame_4.png"},
        {8, "question_frame_4.png"}, {9, "secret.png"},
    };
    for (const auto& [rarity, name] : want) EXPECT_EQ(GameUtils::getUnitRaritySecretImage(rarity), name) << rarity;
}

TEST_F(GameUtilsImages, AnimationIdsMapToTheSlotsOfUnitAndMonsterRows) {
    // Indexed by animation id; 99 marks an id that has no slot in that kind of row. Later ids
    // close the gap: id 9 is slot 6 for a unit and slot 7 for a monster, and id 6 is slot 4 for a
    // monster but 99 for a unit.
    const int unitSlots[] = {0, 1, 2, 3, 4, 5, 99, 99, 99, 6, 7, 8};
    const int monsterSlots[] = {0, 1, 2, 3, 99, 99, 4, 5, 6, 7, 8, 9};
    for (int id = 0; id < 12; ++id) {
        EXPECT_EQ(GameUtils::getUnitMstAnimeIndex(id), unitSlots[id]) << id;
        EXPECT_EQ(GameUtils::getMonsterAnimeIndex(id), monsterSlots[id]) << id;
    }
    // Ids outside the table give 0 and not 99, so a caller cannot tell them from animation 0 by
    // the result.
    for (int id : {-1, 12, 101}) {
        EXPECT_EQ(GameUtils::getUnitMstAnimeIndex(id), 0) << id;
        EXPECT_EQ(GameUtils::getMonsterAnimeIndex(id), 0) << id;
    }
}

TEST_F(GameUtilsImages, MonsterNamesBorrowAUnitsLookOnlyWhenTheUnitHasARow) {
    auto* unit = new UnitMst();
    unit->setUnitID(300);
    unit->setImgCgg("unit_cgg_300.csv");
    unit->setImgCgsInfo("u0,u1");
    UnitMstList::shared()->addObject(unit);
    // Monster 1 names unit 300, which has a row, and monster 2 names unit 301, which has none.
    // Their own fields are identical, so a difference in the results can come only from the unit.
    for (auto [id, unitId] : {std::pair{1, 300}, {2, 301}}) {
        auto* m = new MonsterMst();
        m->setMonsterID(id);
        m->setUnitID(unitId);
        m->setImgA("monster_a.png");
        m->setImgCgg("monster_cgg.csv");
        m->setImgCgs("m0,m1");
        MonsterMstList::shared()->addObject(id, m);
    }
    // The borrowed picture name is built from the unit's id; no image name was set on the unit
    // row.
    EXPECT_EQ(GameUtils::getMonsterAnmImage(1), "unit_anime_300.png");
    EXPECT_EQ(GameUtils::getMonsterCgg(1), "unit_cgg_300.csv");
    EXPECT_EQ(GameUtils::getMonsterCgs(1, 1), "u1");
    // The sprite-animation name is not borrowed: it comes from the monster's own list, "m1",
    // although the call above took "u1" from the unit.
    EXPECT_EQ(GameUtils::getMonsterSpriteStudioName(1, 1), "m1");
    EXPECT_EQ(GameUtils::getMonsterAnmImage(2), "monster_a.png");
    EXPECT_EQ(GameUtils::getMonsterCgg(2), "monster_cgg.csv");
    EXPECT_EQ(GameUtils::getMonsterCgs(2, 0), "m0");
}

TEST_F(GameUtilsImages, BuildersWithoutTheirRowGiveNothing) {
    EXPECT_EQ(GameUtils::getMonsterAnmImage(9), "");
    EXPECT_EQ(GameUtils::getMonsterCgg(9), "");
    EXPECT_EQ(GameUtils::createMonsterUnitAnime(0, 9, 0, 0), nullptr);
    EXPECT_EQ(GameUtils::createMonsterUnitSpriteStudio(0, 9, 0), nullptr);
    EXPECT_EQ(GameUtils::createMonsterUnitAnimeDead(0, 0, 9, nullptr), nullptr);
    EXPECT_EQ(GameUtils::getItemThumbnail(77), nullptr);
    EXPECT_EQ(GameUtils::getImportantItemThumbnail(77), nullptr);
    EXPECT_EQ(GameUtils::getMaterialItemThumbnail(77), nullptr);
    EXPECT_EQ(GameUtils::createUnitXQBListThumWithFrame(77), nullptr);
    // The picture record exists and names arms 123, but there is no arms row with that id, so the
    // builder still has to give null.
    auto image = engine::adoptRef(new ArmsImageMst());
    image->setArmsID(123);
    EXPECT_EQ(GameUtils::createSummonerListThumWithFrame(image.get()), nullptr) << "no arms row";
}

TEST_F(GameUtilsImages, TheHelperListMapNumbersTheUnitEntries) {
    std::map<int, std::string> map{{99, "stale"}};
    // The map is emptied first, so 99 goes. Each leading number opens a block of three slots
    // beginning at that number: 1 fills slot 1 and leaves "0" in 2 and 3. The second entry for 10
    // takes the next slot, 11, and 12 is left at "0".
    GameUtils::castReinInfoAtMapData(map, "1:p,10:q,10:r");
    const std::map<int, std::string> want{{1, "p"}, {2, "0"}, {3, "0"}, {10, "q"}, {11, "r"}, {12, "0"}};
    EXPECT_EQ(map, want);
    UserTeamInfo::shared()->setReinInfo("2:a,7:z,10:b");
    GameUtils::castReinInfoAtMapData(map, "2:a,7:z,10:b");
    EXPECT_EQ(map, UserTeamInfo::shared()->getReinInfoAtMapData()) << "one parse for both";
}

TEST_F(GameUtilsImages, SummonerNamesComeFromTheHandleOrTheSummonerRow) {
    UserInfo::shared()->setHandleName("Aster");
    auto* row = new SummonerMst();
    row->setSummonerID(2);
    row->setSummonerName("Liss");
    SummonerMstList::shared()->addObject(2, row);
    // Ids 1 and -1 both mean the player and give the handle name. Other ids look up a summoner row
    // by their size without the sign, so -2 finds row 2.
    EXPECT_EQ(GameUtils::getSummonerUnitName(-1), "Aster");
    EXPECT_EQ(GameUtils::getSummonerUnitName(1), "Aster");
    EXPECT_EQ(GameUtils::getSummonerUnitName(-2), "Liss");
    EXPECT_EQ(GameUtils::getSummonerUnitName(3), "") << "no row";
}

TEST_F(GameUtilsImages, RevertingLeavesOutRecordsNoLongerInTheirStores) {
    auto* kept = new UserUnitInfo();
    kept->setUserUnitID("u1");
    kept->setUnitID(100);
    UserUnitInfoList::shared()->addObject(kept);
    // This record has an id but is never added to the store, so the local reference is what keeps
    // it alive.
    auto gone = engine::adoptRef(new UserUnitInfo());
    gone->setUserUnitID("u2");
    engine::RefVector<UserUnitInfo> units;
    units.pushBack(kept);
    units.pushBack(gone.get());
    // The conversion does not consult the store: both records come through. The one not held drops
    // out only on the way back, when its id is looked up.
    const engine::RefVector<UnitStatusInfo> infos = GameUtils::convertToUnitStatusInfo(units, 1);
    ASSERT_EQ(infos.size(), 2u);
    const engine::RefVector<UserUnitInfo> back = GameUtils::revertToUserUnitInfo(infos);
    ASSERT_EQ(back.size(), 1u);
    // The same object comes back, not a copy.
    EXPECT_EQ(back.at(0), kept);
    EXPECT_TRUE(GameUtils::revertToUnitMst(infos).empty()) << "no unit rows";
    EXPECT_TRUE(GameUtils::revertToReinforcementInfo(infos).empty());
    EXPECT_TRUE(GameUtils::revertToFriendReinforcementInfo(infos).empty());
    engine::AutoreleasePool::getInstance()->clear();
}

// A box-sized list in an order unlike the store's, with an id held twice,
// one no longer held and the hero: each id comes back as the store's own
// lookup finds it (its first record; the hero made afresh), in list order.
TEST_F(GameUtilsImages, RevertingALargeListFindsWhatTheStoresLookupFindsInListOrder) {
    // The hero is built from a summoner entry that names user arms, which in turn name an arms
    // row, so all three are set up before copyUnitInfo asks for the hero.
    tv2test::addArmsRow({500, 1, 80});
    tv2test::addUserArms("a500", 500, 10);
    tv2test::addSummonerEntry(1, 1, "a500");
    constexpr int kUnits = 1200;
    engine::RefVector<UserUnitInfo> units;
    for (int i = 0; i < kUnits; ++i) {
        auto* unit = new UserUnitInfo();
        // 389 and 1200 have no common factor, so the 1200 ids are all different yet run out of
        // order: 700000, 700389, 700778, 701167, 700356 and so on.
        unit->setUserUnitID(std::to_string(700000 + (i * 389) % kUnits));
        unit->setUnitID(100 + i % 7);
        UserUnitInfoList::shared()->addObject(unit);
        units.pushBack(unit);
    }
    auto* twin = new UserUnitInfo();
    // Takes the id of unit 5, which is 700745, and joins the store after it, so a lookup by that
    // id has to find unit 5 first.
    twin->setUserUnitID(units.at(5)->getUserUnitID());
    UserUnitInfoList::shared()->addObject(twin);
    auto gone = engine::adoptRef(new UserUnitInfo());
    gone->setUserUnitID("gone");
    engine::RefVector<UserUnitInfo> asked;
    // Walks 1199, 1196 and so on down to 2, which is 400 units in the reverse of the store's
    // order. Unit 5 is among them, so its id is asked for twice once the twin is added. Unit 0 is
    // not, and comes in at the very end.
    for (int i = kUnits - 1; i >= 0; i -= 3) asked.pushBack(units.at(static_cast<size_t>(i)));
    asked.pushBack(twin);
    asked.pushBack(gone.get());
    asked.pushBack(GameUtils::copyUnitInfo(0, 1));
    asked.pushBack(units.at(0));
    const engine::RefVector<UnitStatusInfo> infos = GameUtils::convertToUnitStatusInfo(asked, 1);

    std::vector<std::string> want;
    std::vector<const UserUnitInfo*> wantRecords;
    for (const UnitStatusInfo* info : infos) {
        // The expected result is built by looking up one id at a time, so the list conversion is
        // held to the store's own rule for ids held twice or not at all.
        UserUnitInfo* found = UserUnitInfoList::shared()->getObjectWithUserUnitID(info->getUserUnitID());
        if (!found) continue;
        want.push_back(found->getUserUnitID());
        // The hero is made anew for each request, so its pointers never match. A null stands in
        // its place and the hero is compared by id alone.
        wantRecords.push_back(found->isSummoner() ? nullptr : found);
    }
    const engine::RefVector<UserUnitInfo> back = GameUtils::revertToUserUnitInfo(infos);
    std::vector<std::string> got;
    std::vector<const UserUnitInfo*> gotRecords;
    for (const UserUnitInfo* unit : back) {
        got.push_back(unit->getUserUnitID());
        gotRecords.push_back(unit->isSummoner() ? nullptr : unit);
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(gotRecords, wantRecords) << "the same records, the first of a twice-held id among them";
    // 404 were asked for, the 400 from the loop and four more, so 403 come back. The twin's
    // request is one of them, answered with unit 5.
    EXPECT_EQ(back.size(), asked.size() - 1) << "only the unit no longer held is left out";
    EXPECT_NE(std::find(got.begin(), got.end(), "-1"), got.end()) << "the hero";
    EXPECT_NE(std::find(gotRecords.begin(), gotRecords.end(), units.at(5)), gotRecords.end());
    EXPECT_EQ(std::find(gotRecords.begin(), gotRecords.end(), twin), gotRecords.end());
    engine::AutoreleasePool::getInstance()->clear();
}

TEST_F(GameUtilsImages, APlayersOwnSupportOnALaboratoryMissionIsRebuiltFromTheUnitStore) {
    // An area of type 5 and a mission of quest type 6 together make the mission a laboratory one.
    // The assertion further down confirms this first, since every later expectation rests on it.
    auto* area = new AreaMst();
    area->setAreaID(5);
    area->setAreaType(5);
    AreaMstList::shared()->addObject(area);
    auto* mission = new MissionMst();
    mission->setMissionID(300);
    mission->setAreaID(5);
    mission->setQuestType(6);
    MissionMstList::shared()->addObject(mission);
    ASSERT_TRUE(GameUtils::isLaboratoryMission(300));
    UserInfo::shared()->setUserID("me");
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID("u1");
    unit->setUnitID(100);
    unit->setUnitLv(42);
    UserUnitInfoList::shared()->addObject(unit);
    // Has the same owner and unit as the player's record but level 3 instead of 42, so the level
    // of the result shows which store it was built from.
    auto* stale = new FriendReinforcementInfo();
    stale->setUserID("me");
    stale->setUserUnitID("u1");
    stale->setUnitLv(3);
    FriendReinforcementInfoList::shared()->addObject(stale);
    ReinforcementInfo* own = GameUtils::CreateReinforcementInfo(300, "me", "u1", 0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, stale);
    EXPECT_EQ(own->getUnitLv(), 42);
    // Type 10 is what the rebuilt record carries.
    EXPECT_EQ(own->getReinType(), 10);
    EXPECT_TRUE(GameUtils::IsPlayerUnitReinforcementInfo(own));
    // The rebuilt record is not itself in the friend store, so the test has to match by owner and
    // unit id and not by pointer.
    EXPECT_TRUE(GameUtils::IsFriendReinforcementInfo(own)) << "the friend store holds its owner and unit";
    auto* other = new FriendReinforcementInfo();
    other->setUserID("you");
    other->setUserUnitID("u9");
    FriendReinforcementInfoList::shared()->addObject(other);
    // For another player's unit the stored record itself is returned, with no rebuilding.
    EXPECT_EQ(GameUtils::CreateReinforcementInfo(300, "you", "u9", 0), other);
    // Mission 100 is not a laboratory one, so the friend store is not consulted and the same owner
    // and unit give null.
    EXPECT_EQ(GameUtils::CreateReinforcementInfo(100, "you", "u9", 0), nullptr) << "not laboratory: the plain store";
    EXPECT_FALSE(GameUtils::IsPlayerUnitReinforcementInfo(other));
    EXPECT_FALSE(GameUtils::IsFriendReinforcementInfo(nullptr));
    // Empties the pool here so that it carries nothing from this test into the next.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
