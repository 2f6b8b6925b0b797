// Reinforcement records, their two texts and their four stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "common/TextLists.h"
#include "master/MissionDeckMst.h"
#include "player/FriendSortInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserInfo.h"
#include "player/UserTeamInfo.h"

namespace {

// Builds records for the stores and for the round trips through the two texts, and supplies the
// means to compare them. Factory results are held as plain pointers in the tests, and the
// autorelease pool is drained before the base teardown.
class ReinforcementStores : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        drain();
        tv2test::GameTestFixture::TearDown();
    }
    static void drain() { engine::AutoreleasePool::getInstance()->clear(); }

    template <class R>
    static R* rein(const std::string& userID, const std::string& userUnitID) {
        // The result is a plain pointer that no smart pointer holds; the tests pass it straight to
        // a store's addObject.
        auto* r = new R();
        r->setUserID(userID);
        r->setUserUnitID(userUnitID);
        return r;
    }

    // A reinforcement with every value of both texts set.
    static engine::RefPtr<ReinforcementInfo> full(const std::string& handle, const std::string& titles) {
        // The numbers and ids set here differ from what a new record holds, such as friend type 1
        // against -10, so a field that gets lost on its way through a text shows up in the
        // comparison.
        auto r = engine::adoptRef(new ReinforcementInfo());
        r->setHandleName(handle);
        r->setUserID("9001");
        r->setTeamLv(77);
        r->setTitleInfo(titles);
        r->setTitleColorID(4);
        r->setUnitID(10011);
        r->setUnitLv(60);
        r->setUserUnitID("-1");
        r->setFriendID("F-1");
        r->setFriendType(1);
        r->setLastLoginDate(1700000000);
        r->setReinType(1);
        r->setQbSkillLv(10);
        r->setSqbSkillLv(3);
        r->setBaseHp(1200);
        r->setBaseAtk(340);
        r->setBaseDef(210);
        r->setBaseMDef(190);
        r->setAddHpStP(5);
        r->setAddAtkStP(6);
        r->setAddDefStP(7);
        r->setAddMDefStP(8);
        r->setEquipItemIDArray({5, 0, 7});
        r->setArmsSkillInfo("31,32");
        r->setSummonerHair(2);
        r->setSummonerSex(1);
        r->setUnitImgType(1);
        r->setPetID(40);
        r->setPetLv(12);
        return r;
    }

    // Every value both texts carry, for comparing two records.
    static std::vector<std::string> values(ReinforcementInfo& r) {
        // The order matters to the round trip test, which replaces entries 0, 2 and 4: the handle
        // name, the title text and the user unit id. The base values are left out, so a test that
        // needs them checks them separately.
        std::vector<std::string> out = {r.getHandleName(), r.getUserID(), r.getTitleInfo(), r.getFriendID(),
                                        r.getUserUnitID()};
        for (int v : {r.getTeamLv(), r.getTitleColorID(), r.getUnitID(), r.getUnitLv(), r.getFriendType(),
                      r.getLastLoginDate(), r.getReinType(), r.getQbSkillLv(), r.getSqbSkillLv(), r.getAddHpStP(),
                      r.getAddAtkStP(), r.getAddDefStP(), r.getAddMDefStP(), r.getSummonerHair(),
                      r.getSummonerSex(), r.getUnitImgType(), r.getPetID(), r.getPetLv()})
            out.push_back(std::to_string(v));
        out.push_back(ReinforcementOwner::joinIDs(r.getEquipItemIDArray(), "$"));
        out.push_back(r.getArmsSkillIDStr());
        return out;
    }

    static int countKey(const std::string& json, const std::string& key) {
        int n = 0;
        // A key counts only where it opens a comma piece and a colon follows, since rfind from
        // position 0 looks at the start alone. A handle name such as "A,h7eY3sAK:x" would
        // therefore raise the count to 2 if its comma reached the text as it is.
        for (const std::string& piece : text_lists::splitKeepEmpty(json, ",")) n += piece.rfind(key + ":", 0) == 0;
        return n;
    }
};

TEST_F(ReinforcementStores, ANewRecordStartsWithUnsetRelationsAndUserUnitIdZero) {
    auto plain = engine::adoptRef(new ReinforcementInfo());
    auto follower = engine::adoptRef(new FollowerReinforcementInfo());
    for (const ReinforcementOwner* owner : {static_cast<ReinforcementOwner*>(plain.get()),
                                            static_cast<ReinforcementOwner*>(follower.get())}) {
        // -10 marks a relation that has not been set. It differs from 0 and -1, which
        // createFromUserUnit gives as a reinforcement type and a friend type.
        EXPECT_EQ(owner->getFriendType(), -10);
        EXPECT_EQ(owner->getReinType(), -10);
        EXPECT_EQ(owner->getTitleInfoMap(), (std::map<int, int>{{1, 0}, {2, 0}, {3, 0}}));
    }
    EXPECT_EQ(plain->getUserUnitID(), "0");
    EXPECT_EQ(follower->getUserUnitID(), "0");
    EXPECT_EQ(plain->getQbSkillLv(), 0);
    EXPECT_TRUE(plain->getUserID().empty());
    EXPECT_FALSE(plain->IsUseLeaderSkillFriendType());
    // Friend type 2 allows the leader skill without counting as a friend, so neither answer can
    // stand in for the other.
    plain->setFriendType(2);
    EXPECT_TRUE(plain->IsUseLeaderSkillFriendType());
    EXPECT_FALSE(plain->isFriend());
}

TEST_F(ReinforcementStores, TitleInfoOfFewerThanThreeIdsGivesThreeEmptyPositions) {
    struct Case {
        const char* text;
        std::map<int, int> positions;
    };
    // Positions count from 1. Fewer than three ids are not filled in part: "3,12" leaves all three
    // positions at 0, although getTitleInfo still returns the text as given. A fourth id gets a
    // position of its own.
    const Case cases[] = {
        {"", {{1, 0}, {2, 0}, {3, 0}}},
        {"3,12", {{1, 0}, {2, 0}, {3, 0}}},
        {"3,12,8", {{1, 3}, {2, 12}, {3, 8}}},
        {"5,6,7,8", {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
    };
    for (const Case& c : cases) {
        auto r = engine::adoptRef(new ReinforcementInfo());
        r->setTitleInfo(c.text);
        EXPECT_EQ(r->getTitleInfoMap(), c.positions) << c.text;
        EXPECT_EQ(r->getTitleInfo(), c.text);
    }
    auto r = engine::adoptRef(new FollowerReinforcementInfo());
    r->setTitleInfo("9,4,9");
    // Title 9 stands at positions 1 and 3 and the answer is 3, so the last match counts. A title
    // the record does not hold gives 0.
    EXPECT_EQ(r->returnTitleNumWithTitleID(9), 3);
    EXPECT_EQ(r->returnTitleNumWithTitleID(4), 2);
    EXPECT_EQ(r->returnTitleNumWithTitleID(1), 0);
    EXPECT_EQ(ReinforcementOwner::convertTitleInfoCSV(r->getTitleInfoMap()), "9,4,9");
}

TEST_F(ReinforcementStores, ArmsSkillIdsReadTheSameJoinedByCommaOrColon) {
    auto byComma = engine::adoptRef(new ReinforcementInfo());
    auto byColon = engine::adoptRef(new FollowerReinforcementInfo());
    byComma->setArmsSkillInfo("11,12");
    byColon->setArmsSkillInfo("11:12");
    EXPECT_EQ(byComma->getArmsSkillIDs(), (std::vector<int>{11, 12}));
    EXPECT_EQ(byColon->getArmsSkillIDs(), byComma->getArmsSkillIDs());
    EXPECT_EQ(byComma->getEquipArmsSkill(), "11,12");  // the plain record keeps the text
    EXPECT_EQ(byColon->getEquipArmsSkill(), "");
    // The ids are joined by a dollar sign for the record's texts, where a comma already separates
    // the entries.
    EXPECT_EQ(byComma->getArmsSkillIDStr(), "11$12");
    EXPECT_EQ(byColon->getArmsSkillInfoStr(), "11,12");

    // On a follower record this setter keeps the text and also replaces the ids: the result is 3
    // and 4, without the earlier 11 and 12.
    byColon->setEquipArmsSkill("3,4");
    EXPECT_EQ(byColon->getEquipArmsSkill(), "3,4");
    EXPECT_EQ(byColon->getArmsSkillIDArray(), (std::vector<int>{3, 4}));
}

TEST_F(ReinforcementStores, TheTextsBeginAndEndWhereTheServerExpects) {
    auto nameless = engine::adoptRef(new ReinforcementInfo());
    const std::string csv = nameless->getCsv();
    // A missing name is written as one blank. The comma text is split below with its empty pieces
    // dropped, so an empty first value would vanish and move all later values up by one place.
    EXPECT_EQ(csv.substr(0, 2), " ,");
    EXPECT_EQ(text_lists::splitDropEmpty(csv, ",").size(), 29u) << csv;

    auto r = full("Mia", "3,12,8");
    const std::string json = r->getJson();
    EXPECT_EQ(json.rfind("B5JQyV8j:Mia,", 0), 0u) << json;
    const std::string tail = ",I74yGSbX:12";
    // Sizes are unsigned, so for a shorter text the subtraction below would wrap round and substr
    // would throw; the assertion stops the test before that.
    ASSERT_GE(json.size(), tail.size());
    EXPECT_EQ(json.substr(json.size() - tail.size()), tail);
    EXPECT_NE(json.find(",Ge8Yo32T:5$0$7,f91oUy7C:31$32,"), std::string::npos) << json;
    // The title's commas stand in the text as they are, so "12" and "8" become pieces without a
    // key and belong to the entry before them.
    EXPECT_EQ(text_lists::splitKeepEmpty(json, ",").size(), 27u);  // 25 entries, the title's two commas
}

// The owner's name and titles arrive from another player: neither may add,
// shift or override a value of the texts the player's own requests carry.
TEST_F(ReinforcementStores, HandleNameAndTitleInfoComeBackWholeThroughBothTexts) {
    // The first name holds a comma, a colon and a real key, so it would read as an entry of its
    // own if it were written as it is. "%2C" looks already encoded and must come back as those
    // three characters, not as a comma.
    const char* handles[] = {"A,h7eY3sAK:x", "Mia", "", "100%|ok", "%2C"};
    // These cover too few ids for the three positions, one id more than three, and none; the text
    // itself has to survive in each case.
    const char* titles[] = {"3,12", "3,12,8,41", ""};
    for (const char* handle : handles) {
        for (const char* title : titles) {
            SCOPED_TRACE(std::string(handle) + " / " + title);
            auto r = full(handle, title);
            const std::string json = r->getJson();
            EXPECT_EQ(countKey(json, "h7eY3sAK"), 1) << json;
            EXPECT_EQ(countKey(json, "B5JQyV8j"), 1) << json;

            auto fromJson = engine::adoptRef(new ReinforcementInfo());
            fromJson->loadJson(json);
            EXPECT_EQ(values(*fromJson), values(*r));

            auto fromCsv = engine::adoptRef(new ReinforcementInfo());
            fromCsv->load(r->getCsv());
            std::vector<std::string> expected = values(*r);
            // An empty text comes back as the blank that stood for it.
            if (expected[0].empty()) expected[0] = " ";
            if (expected[2].empty()) expected[2] = " ";
            expected[4] = "0";  // the comma text carries no user unit id
            EXPECT_EQ(values(*fromCsv), expected);
            // values() leaves the base values out, so two of the four are checked here for the
            // comma text.
            EXPECT_EQ(fromCsv->getBaseHp(), 1200);
            EXPECT_EQ(fromCsv->getBaseMDef(), 190);

            // A reader given either text tells them apart by the first entry.
            auto eitherJson = engine::adoptRef(new ReinforcementInfo());
            // The result tells which text was found and not whether loading worked: true for the
            // keyed text, false for the comma text, with the record filled in both cases.
            EXPECT_TRUE(eitherJson->loadEitherText(json));
            EXPECT_EQ(values(*eitherJson), values(*r));
            auto eitherCsv = engine::adoptRef(new ReinforcementInfo());
            EXPECT_FALSE(eitherCsv->loadEitherText(r->getCsv()));
            EXPECT_EQ(values(*eitherCsv), expected);
        }
    }
}

TEST_F(ReinforcementStores, OnlyTheFourCharactersOfTheTextsAreEncodedInAHandleName) {
    // The percent sign has to be encoded along with the three separators. Otherwise a name that
    // already holds "%2C" would be decoded to a comma; encoded, it travels as "%252C" and comes
    // back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Mia", "Mia"},
        {"ミア 12", "ミア 12"},
        {"a%b", "a%25b"},
        {"a,b:c|d", "a%2Cb%3Ac%7Cd"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ReinforcementInfo::encodeHandleName(plain), encoded);
        EXPECT_EQ(ReinforcementInfo::decodeHandleName(encoded), plain);
    }
    // Other codes, lower case ones and a lone sign are left or read as they are.
    EXPECT_EQ(ReinforcementInfo::decodeHandleName("%41%2c%"), "%41,%");
}

TEST_F(ReinforcementStores, ShorterOlderTextsLeaveTheLaterFieldsAtTheirDefaults) {
    auto r = full("Mia", "5");
    std::vector<std::string> pieces = text_lists::splitDropEmpty(r->getCsv(), ",");
    ASSERT_EQ(pieces.size(), 29u);
    // Cuts the last five of the 29 values: hair, sex, image type, pet id and pet level. The arms
    // skills lie before the cut and must still be read.
    pieces.resize(24);
    std::string older;
    for (const std::string& p : pieces) older += p + ",";

    auto loaded = engine::adoptRef(new ReinforcementInfo());
    loaded->load(older);
    EXPECT_EQ(loaded->getTitleInfo(), "5");
    EXPECT_EQ(loaded->getArmsSkillIDs(), (std::vector<int>{31, 32}));
    EXPECT_EQ(loaded->getSummonerHair(), 0);
    EXPECT_EQ(loaded->getSummonerSex(), 0);
    EXPECT_EQ(loaded->getUnitImgType(), 0);
    EXPECT_EQ(loaded->getPetID(), 0);
    EXPECT_EQ(loaded->getPetLv(), 0);

    older += "3,";  // the 25th value
    // One more value fills the next field alone: the hair becomes 3, and the sex after it keeps
    // its default.
    loaded->load(older);
    EXPECT_EQ(loaded->getSummonerHair(), 3);
    EXPECT_EQ(loaded->getSummonerSex(), 0);
}

TEST_F(ReinforcementStores, ArmsSkillIdsAsSeparateCommaPiecesAreAllCollected) {
    auto r = engine::adoptRef(new ReinforcementInfo());
    // A piece without a key belongs to the key before it. So 22 and 23 join 21 in the arms skills,
    // while 24 follows V84rU5dA, which keeps its first value 1 and gains no arms skill.
    r->loadJson("h7eY3sAK:5,f91oUy7C:21,22,23,V84rU5dA:1,24");
    EXPECT_EQ(r->getArmsSkillIDs(), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(r->getCurrentKey(), "V84rU5dA");
    EXPECT_EQ(r->getUnitImgType(), 1);
    // An unknown key leaves the record's fields alone, so the user id is still the 5 read from the
    // text.
    r->readParam("unknown", "7");
    EXPECT_EQ(r->getUserID(), "5");
}

TEST_F(ReinforcementStores, TheStoresAnswerNullOutsideTheirLists) {
    ReinforcementInfoList::shared()->addObject(rein<ReinforcementInfo>("", "1"));
    FriendReinforcementInfoList::shared()->addObject(rein<FriendReinforcementInfo>("7", "1"));
    FollowerReinforcementInfoList::shared()->addObject(rein<FollowerReinforcementInfo>("8", "2"));
    drain();
    EXPECT_EQ(ReinforcementInfoList::shared()->getCount(), 1);  // this one keeps records without owner
    // Each store holds one record, so index 0 is the only valid one; 1 is the first index past the
    // end.
    for (int index : {-1, 1, 1 << 30}) {
        EXPECT_EQ(ReinforcementInfoList::shared()->getObject(index), nullptr) << index;
        EXPECT_EQ(FriendReinforcementInfoList::shared()->getObject(index), nullptr) << index;
        EXPECT_EQ(FollowerReinforcementInfoList::shared()->getObject(index), nullptr) << index;
    }
    EXPECT_NE(FriendReinforcementInfoList::shared()->getObject(0), nullptr);
}

TEST_F(ReinforcementStores, TheFriendStoreKeepsOwnersAndRemovesEveryRecordOfOneOwnerAndUnit) {
    FriendReinforcementInfoList* list = FriendReinforcementInfoList::shared();
    list->addObject(rein<FriendReinforcementInfo>("7", "1"));
    list->addObject(rein<FriendReinforcementInfo>("", "1"));
    list->addObject(rein<FriendReinforcementInfo>("7", "2"));
    list->addObject(rein<FriendReinforcementInfo>("8", "1"));
    list->addObject(rein<FriendReinforcementInfo>("7", "1"));
    drain();
    // The record without an owner was refused, which leaves 7/1, 7/2, 8/1 and 7/1 at indexes 0 to
    // 3.
    ASSERT_EQ(list->getCount(), 4);
    EXPECT_EQ(list->getObjectListWithUserID("7").size(), 3u);
    EXPECT_EQ(list->getObjectWithUserID("7", "2"), list->getObject(1));
    EXPECT_EQ(list->getObjectWithUserID("8"), list->getObject(2));

    // Removal goes by owner and unit and not by pointer. The record passed in is 7/1, so its
    // double at index 3 goes too and the count falls from 4 to 2.
    list->removeObject(list->getObject(0));
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->getObjectWithUserID("7", "1"), nullptr);
    EXPECT_NE(list->getObjectWithUserID("7", "2"), nullptr);
    EXPECT_EQ(list->getList().size(), 2u);
}

TEST_F(ReinforcementStores, TheFriendStoreAsksForAnUpdateOnlyAfterItsInterval) {
    FriendReinforcementInfoList* list = FriendReinforcementInfoList::shared();
    // A store that has not been refreshed yet is due at once; only after the first stamp does the
    // interval hold it back.
    EXPECT_TRUE(list->isNeedUpdate());
    list->updateLastUpdateTime();
    EXPECT_FALSE(list->isNeedUpdate());
    EXPECT_GT(list->getLastUpdateTime(), 1600000000);
    // Past 2038 the time still fits.
    list->setLastUpdateTime(5000000000LL);
    EXPECT_EQ(list->getLastUpdateTime(), 5000000000LL);
    // This stamp lies far ahead of the clock, so the time passed is negative, and that does not
    // count as due.
    EXPECT_FALSE(list->isNeedUpdate());
}

TEST_F(ReinforcementStores, AReinforcementOfADeckRowNeedsTheFriendPosition) {
    EXPECT_EQ(ReinforcementInfoList::CreateReinforcementInfoFromMissionDeckMst(nullptr), nullptr);
    auto row = engine::adoptRef(new MissionDeckMst());
    // Position 4 gives null just as a missing row does; 5 is the position that yields a record.
    // Its friend type is left at the unset -10.
    row->setPositionNo(4);
    EXPECT_EQ(ReinforcementInfoList::CreateReinforcementInfoFromMissionDeckMst(row.get()), nullptr);
    row->setPositionNo(5);
    ReinforcementInfo* made = ReinforcementInfoList::CreateReinforcementInfoFromMissionDeckMst(row.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getFriendType(), -10);
    EXPECT_EQ(ReinforcementInfoList::CreateReinforcementInfoFromUserPartyInfo(nullptr, 0, 1), nullptr);
}

TEST_F(ReinforcementStores, ThePlayersOwnUnitBecomesAReinforcementOfThePlayer) {
    // The new record takes its owner's id and name from the shared UserInfo, so both must be set
    // before createFromUserUnit runs.
    UserInfo::shared()->setUserID("4242");
    UserInfo::shared()->setHandleName("Me");
    EXPECT_EQ(ReinforcementInfo::createFromUserUnit(nullptr, nullptr), nullptr);
    // The user unit id decides the reinforcement type: "-1", "-2" and "-3" give 1, 2 and 0, and an
    // ordinary id such as "55" gives 10.
    const std::pair<const char*, int> cases[] = {{"-1", 1}, {"-2", 2}, {"-3", 0}, {"55", 10}};
    for (const auto& [userUnitID, reinType] : cases) {
        auto unit = engine::adoptRef(new UserUnitInfo());
        unit->setUserUnitID(userUnitID);
        unit->setUnitID(10011);
        unit->setUnitLv(33);
        unit->setQbSkillLv(4);
        unit->setAddAtkStP(9);
        unit->setSphereCnt(2);
        ReinforcementInfo* r = ReinforcementInfo::createFromUserUnit(unit.get(), nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getReinType(), reinType) << userUnitID;
        // -1 marks the player's own unit, as distinct from the -10 of a record whose friend type
        // has not been set.
        EXPECT_EQ(r->getFriendType(), -1);
        EXPECT_EQ(r->getUserID(), "4242");
        EXPECT_EQ(r->getHandleName(), "Me");
        EXPECT_EQ(r->getUserUnitID(), userUnitID);
        EXPECT_EQ(r->getUnitID(), 10011);
        EXPECT_EQ(r->getUnitLv(), 33);
        EXPECT_EQ(r->getQbSkillLv(), 4);
        EXPECT_EQ(r->getAddAtkStP(), 9);
        EXPECT_EQ(r->getSphereCnt(), 2);
    }
}

TEST_F(ReinforcementStores, TheReinforcementListHasNoUnitSkillFilters) {
    // Pointers to the static functions let one loop check that these filters answer 0 even for a
    // real choice. The element filter below does exist for this list and gives a bit number.
    for (int (*bit)(int) : {&ReinforcementSortInfo::getBitRole, &ReinforcementSortInfo::getBitQBRange,
                            &ReinforcementSortInfo::getBitQBAdd, &ReinforcementSortInfo::getBitSQBRange,
                            &ReinforcementSortInfo::getBitSQBRatio, &ReinforcementSortInfo::getBitSQBAdd,
                            &ReinforcementSortInfo::getBitLSEffect})
        EXPECT_EQ(bit(2), 0);
    EXPECT_EQ(ReinforcementSortInfo::getBitElem(5), 6);
}

}  // namespace
