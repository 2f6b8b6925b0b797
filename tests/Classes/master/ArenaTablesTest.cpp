// The arena's five tables as their reply groups fill them: plain records
// copied in, the keyed two keeping the first record of a key, and the
// records' parsed fields.
#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "master/ArenaMst.h"
#include "protocol/response/ArenaResponses.h"

namespace {

// Feeds JSON text through the readers of the reply groups and then looks at the shared lists.
// Reading a group replaces what the previous one left in its table. The loops over cases depend on
// that, as they read one group after another and expect to find only the newest record.
class ArenaTables : public tv2test::GameTestFixture {
protected:
    // Reads one group (a JSON array of objects) with a fresh reader of the table.
    template <class Reader>
    static void readGroup(const std::string& json) {
        // picojson::parse returns its error text, so an empty string means success. The ASSERT
        // leaves only this helper, and the test goes on with the table as it was.
        picojson::value group;
        ASSERT_EQ(picojson::parse(group, json), "") << json;
        engine::RefPtr<Reader> reader = engine::adoptRef(new Reader());
        EXPECT_TRUE(reader->parse(group));
    }
    // One storm unit of deck 1 with a member under key.
    static ArenaStormUnitMst unitWith(const std::string& key, const std::string& value) {
        // Key and value are pasted into the JSON as they are, so neither may hold a quote or a
        // backslash. The value "14" arrives as a JSON string, not as a number.
        readGroup<ArenaStormUnitMstResponse>(R"([{"ZU4nat7Q":"1",")" + key + R"(":")" + value + R"("}])");
        const auto& list = ArenaStormUnitMstList::shared()->getList();
        EXPECT_EQ(list.size(), 1u);
        // A copy is returned, so the unit outlives the next group read. With an empty list a
        // default unit stands in, because the EXPECT above does not stop the function before
        // list[0].
        return list.empty() ? ArenaStormUnitMst() : list[0];
    }
};

TEST_F(ArenaTables, TwoStormDecksWithOneNumberKeepTheFirst) {
    readGroup<ArenaStormDeckMstResponse>(
        R"([{"ZU4nat7Q":"5","y4k9o7Jt":"Rival","H41ywm5W":"1001","b5VveUd8":"deck5.png","diGe6u21":"s5"},)"
        R"({"ZU4nat7Q":"5","y4k9o7Jt":"Second","H41ywm5W":"1002"},)"
        R"({"ZU4nat7Q":3,"y4k9o7Jt":"Other"}])");
    const ArenaStormDeckMstList* list = ArenaStormDeckMstList::shared();
    // Three rows give two entries, since the second row repeats the number 5 and is dropped whole.
    // None of its values reaches the first record.
    ASSERT_EQ(list->getMap().size(), 2u);
    const ArenaStormDeckMst* deck = list->find(5);
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getName(), "Rival");
    EXPECT_EQ(deck->getLeaderUnitID(), 1001);
    EXPECT_EQ(deck->getImg(), "deck5.png");
    EXPECT_EQ(deck->getScript(), "s5");
    ASSERT_NE(list->find(3), nullptr) << "a JSON number reads as its integer";
    EXPECT_EQ(list->find(3)->getName(), "Other");
    EXPECT_EQ(list->find(4), nullptr);
}

TEST_F(ArenaTables, AStormDeckKeepsItsCharacterAndDisplayValues) {
    // The character is given as a number: 65 is 'A', and 321 is 256 + 65, so it gives 'A' again.
    // Text that is no number counts as 0. The display text must split into exactly two values.
    // "7," does, with an empty second one, while "12" and "1,2,3" leave both texts empty.
    struct Case {
        const char* character;
        // A std::string and not a C string, because the expected text can be one zero byte. As a C
        // string that would end at once and compare as empty.
        std::string kept;
        const char* disp;
        const char* teamLv;
        const char* title;
    } cases[] = {
        {"65", "A", "12,Champion", "12", "Champion"},
        {"321", "A", "7,", "7", ""},               // the low eight bits
        {"0", std::string(1, '\0'), "12", "", ""},  // one zero byte; one value leaves the display empty
        {"x", std::string(1, '\0'), "1,2,3", "", ""},
    };
    for (const Case& c : cases) {
        readGroup<ArenaStormDeckMstResponse>(std::string(R"([{"ZU4nat7Q":"1","MTe20yCs":")") + c.character +
                                             R"(","crwd4ji1":")" + c.disp + R"("}])");
        const ArenaStormDeckMst* deck = ArenaStormDeckMstList::shared()->find(1);
        ASSERT_NE(deck, nullptr) << c.character;
        EXPECT_EQ(deck->getExtraText1(), c.kept) << c.character;
        EXPECT_EQ(deck->getDispInfo().teamLvText, c.teamLv) << c.disp;
        EXPECT_EQ(deck->getDispInfo().titleText, c.title) << c.disp;
        // The wanted count of two is the deck's default, and it is the same after a text that was
        // refused.
        EXPECT_EQ(deck->getDispInfo().count, 2);
    }
}

TEST_F(ArenaTables, TheDisplayValuesWantTheirCountOfValuesAndClearKeepsIt) {
    ArenaStormDeckMst::tDispInfo info;
    // With three values wanted, "1,2" is refused and the texts stay empty. "1,2,3" is taken, and
    // its first two values fill the two texts.
    info.count = 3;
    info.convert("1,2");
    EXPECT_EQ(info.teamLvText, "");
    info.convert("1,2,3");
    EXPECT_EQ(info.teamLvText, "1");
    EXPECT_EQ(info.titleText, "2");
    info.clear();
    EXPECT_EQ(info.teamLvText, "");
    EXPECT_EQ(info.count, 3);
}

TEST_F(ArenaTables, OneCombinedSkillLevelGivesTheQbAndSqbLevels) {
    // The first ten levels belong to the qb and the rest to the sqb: 14 gives 10 and 4, while 10
    // still gives an sqb level of 0. Text that is no number gives 0 for both.
    struct Case {
        const char* value;
        int qb;
        int sqb;
    } cases[] = {{"14", 10, 4}, {"7", 7, 0}, {"10", 10, 0}, {"11", 10, 1}, {"0", 0, 0}, {"lv", 0, 0}};
    for (const Case& c : cases) {
        const ArenaStormUnitMst unit = unitWith("0Ar0scn1", c.value);
        EXPECT_EQ(unit.getQbLv(), c.qb) << c.value;
        EXPECT_EQ(unit.getSqbLv(), c.sqb) << c.value;
    }
}

TEST_F(ArenaTables, AStatusPairNeedsExactlyTwoValues) {
    // What counts is the number of pieces, not what they hold. "120," has two pieces, the empty
    // one read as 0, and "x,5" has two with x read as 0. One or three pieces set neither value.
    struct Case {
        const char* text;
        std::pair<int, int> pair;
    } cases[] = {{"3,7", {3, 7}}, {"3", {0, 0}}, {"3,7,9", {0, 0}}, {"", {0, 0}}, {"x,5", {0, 5}}, {"120,", {120, 0}}};
    using Get = int (ArenaStormUnitMst::*)() const;
    // The four statuses share one text form and differ only in key and getters, so every case runs
    // against each of them. A key tied to the wrong field shows up in the message, which names the
    // key.
    struct Status {
        const char* key;
        Get base;
        Get added;
    } statuses[] = {
        {"fM6IAS2U", &ArenaStormUnitMst::getBaseHp, &ArenaStormUnitMst::getAddHpStP},
        {"9RFghs2N", &ArenaStormUnitMst::getBaseAtk, &ArenaStormUnitMst::getAddAtkStP},
        {"kZ9q8zIL", &ArenaStormUnitMst::getBaseDef, &ArenaStormUnitMst::getAddDefStP},
        {"Yj45raUI", &ArenaStormUnitMst::getBaseMDef, &ArenaStormUnitMst::getAddMDefStP},
    };
    for (const Status& s : statuses) {
        for (const Case& c : cases) {
            const ArenaStormUnitMst unit = unitWith(s.key, c.text);
            // The parentheses around the member pointer are needed, since a call binds more
            // tightly than .* does.
            EXPECT_EQ((unit.*s.base)(), c.pair.first) << s.key << " " << c.text;
            EXPECT_EQ((unit.*s.added)(), c.pair.second) << s.key << " " << c.text;
        }
    }
    EXPECT_EQ(mstStatusPair("3,7"), std::make_pair(3, 7));
}

TEST_F(ArenaTables, StormUnitsKeepEveryRowInOrderAndStartEachFromTheDefaults) {
    readGroup<ArenaStormUnitMstResponse>(
        R"([{"ZU4nat7Q":"2","0I1UoKwL":"1","qSYh7B9M":"0","pn16CNah":"3001","D9wXQI2V":"60",)"
        R"("Gh2xT1tQ":"1:2","nf4pU1sQ":"801,802","E19X6kmB":"p1","sNWk1E3a":"x"},)"
        R"({"ZU4nat7Q":"1","pn16CNah":"3002","D9wXQI2V":"40"},)"
        R"({"ZU4nat7Q":"2","0I1UoKwL":"2","pn16CNah":"3003"},)"
        R"({"ZU4nat7Q":"2","0I1UoKwL":"2","pn16CNah":"3003"}])");
    // The row of deck 1 stands between rows of deck 2, so the search must go through the whole
    // list and not stop at the first row of another deck. The rows found keep their order.
    const std::vector<ArenaStormUnitMst> deck2 = ArenaStormUnitMstList::shared()->findStormUnitList(2);
    ASSERT_EQ(deck2.size(), 3u) << "two equal rows both stay";
    EXPECT_EQ(deck2[0].getUnitID(), 3001);
    EXPECT_EQ(deck2[0].getLv(), 60);
    EXPECT_EQ(deck2[0].getAtkDropInfo(), "1:2");
    EXPECT_EQ(deck2[0].getEquipInfo(), "801,802");
    EXPECT_EQ(deck2[0].getPassiveSkillInfo(), "p1");
    EXPECT_EQ(deck2[0].getExtraText1(), "x");
    EXPECT_EQ(deck2[1].getPosition(), 2);
    EXPECT_EQ(deck2[1].getLv(), 0) << "a row without the key does not carry the last row's level";
    EXPECT_EQ(deck2[1].getEquipInfo(), "");
    EXPECT_EQ(deck2[2].getUnitID(), 3003);
    EXPECT_EQ(ArenaStormUnitMstList::shared()->findStormUnitList(1).size(), 1u);
    EXPECT_TRUE(ArenaStormUnitMstList::shared()->findStormUnitList(9).empty());
}

TEST_F(ArenaTables, RulesAreFoundByIdAndAnEmptyGroupEmptiesThem) {
    readGroup<ArenaExtraRuleMstResponse>(
        R"([{"IvuccUuD":"7","LikAxb70":"t","MTe20yCs":"4","b5VveUd8":"rule7.png","hjAy9St3":"5",)"
        R"("2Smu5Mtq":"1,2,3,4,5,6,20","qp37xTDh":"Fire and water only"},)"
        R"({"IvuccUuD":"7","hjAy9St3":"6"},{"IvuccUuD":"8","hjAy9St3":"3"}])");
    const ArenaExtraRuleMstList* list = ArenaExtraRuleMstList::shared();
    // Unlike the storm decks, the rules keep both rows of id 7. The lookup alone decides that the
    // first one counts, so its rule kind is 5 and not 6.
    ASSERT_EQ(list->getList().size(), 3u);
    const ArenaExtraRuleMst* rule = list->findInfo(7);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getRuleKind(), 5) << "the first rule of an id";
    EXPECT_EQ(rule->getImg(), "rule7.png");
    EXPECT_EQ(rule->getParamText(), "1,2,3,4,5,6,20");
    EXPECT_EQ(rule->getExtraText1(), "t");
    EXPECT_EQ(rule->getExtraValue1(), 4);
    EXPECT_EQ(rule->getDescription(), "Fire and water only");
    ASSERT_NE(list->findInfo(8), nullptr);
    EXPECT_EQ(list->findInfo(8)->getRuleKind(), 3);
    EXPECT_EQ(list->findInfo(9), nullptr);

    // The list pointer taken earlier is still good after this read: the group refills the shared
    // list and does not make a new one.
    readGroup<ArenaExtraRuleMstResponse>("[]");
    EXPECT_TRUE(list->getList().empty());
    EXPECT_EQ(list->findInfo(7), nullptr);
}

TEST_F(ArenaTables, RewardEntriesOfThreeValuesMakeTheRewardList) {
    // An entry is kept only with exactly three values, and a bad one does not spoil its
    // neighbours: "1:2,3:4:5" still gives {3, 4, 5}. A value that is no number becomes 0 and the
    // entry stays.
    struct Case {
        const char* text;
        std::vector<std::vector<int>> rewards;
    } cases[] = {
        {"1:100:5,2:200:1", {{1, 100, 5}, {2, 200, 1}}},
        {"1:2,3:4:5", {{3, 4, 5}}},
        {"1:2:3:4", {}},
        {"", {}},
        {"x:7:8", {{0, 7, 8}}},
    };
    for (const Case& c : cases) {
        ArenaRewardMst reward;
        // A first reward is put in so that each case also shows the replacing: even the empty text
        // must remove it.
        reward.createRewardList("9:9:9");
        reward.createRewardList(c.text);
        std::vector<std::vector<int>> got;
        // Turned into plain numbers, so that the lists can be compared and printed without
        // operators on the reward type.
        for (const auto& r : reward.getRewardList()) got.push_back({r.type, r.id, r.num});
        EXPECT_EQ(got, c.rewards) << c.text;
    }
}

TEST_F(ArenaTables, RewardsAndRanksComeFromTheirGroups) {
    readGroup<ArenaRewardMstResponse>(
        R"([{"5hwIECV0":"2","kVzs4U3o":"Gold","JQ23rIvk":"1:100:5"},{"5hwIECV0":"2","kVzs4U3o":"Again"}])");
    const ArenaRewardMst* reward = ArenaRewardMstList::shared()->find(2);
    ASSERT_NE(reward, nullptr);
    // The second row repeats the key 2, so "Gold" stays and "Again" is dropped.
    EXPECT_EQ(ArenaRewardMstList::shared()->getMap().size(), 1u);
    EXPECT_EQ(reward->getRankText(), "Gold");
    ASSERT_EQ(reward->getRewardList().size(), 1u);
    EXPECT_EQ(reward->getRewardList()[0].num, 5);

    // The same key can feed different fields in different groups. "kVzs4U3o" is the rank text of a
    // reward above but the rank id here, and "JQ23rIvk" is a reward text there and a number here.
    readGroup<ArenaRankMstResponse>(R"([{"kVzs4U3o":"3","h6V4weL2":"Silver","8NW7zK2A":"10","JQ23rIvk":"20"}])");
    ASSERT_EQ(ArenaRankMstList::shared()->getList().size(), 1u);
    const ArenaRankMst& rank = ArenaRankMstList::shared()->getList()[0];
    EXPECT_EQ(rank.getRankID(), 3);
    EXPECT_EQ(rank.getExtraText1(), "Silver");
    EXPECT_EQ(rank.getExtraValue1(), 10);
    EXPECT_EQ(rank.getExtraValue2(), 20);
}

TEST_F(ArenaTables, ClearPutsBackTheDefaults) {
    ArenaStormUnitMst unit;
    unit.setSkillLv(14);
    unit.setHpStatus("1,2");
    unit.setEquipInfo("5");
    // Copied before the clear, so the copy must keep sqb level 4 from 14 and the added HP 2 from
    // "1,2" while the original goes back to zero.
    ArenaStormUnitMst copy(unit);
    unit.clear();
    EXPECT_EQ(unit.getSqbLv(), 0);
    EXPECT_EQ(unit.getBaseHp(), 0);
    EXPECT_EQ(unit.getEquipInfo(), "");
    EXPECT_EQ(copy.getSqbLv(), 4) << "a copy is its own";
    EXPECT_EQ(copy.getAddHpStP(), 2);

    ArenaStormDeckMst deck;
    deck.setName("n");
    deck.setDispInfo("1,2");
    deck.clear();
    EXPECT_EQ(deck.getName(), "");
    EXPECT_EQ(deck.getDispInfo().titleText, "");
    // Clearing the deck empties the display texts but leaves the wanted count at two, so a cleared
    // deck can take a new pair.
    EXPECT_EQ(deck.getDispInfo().count, 2);
}

}  // namespace
