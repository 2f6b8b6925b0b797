// The status sheet's row pieces: buff and bad-state texts, the state word
// of conditional passives, the source labels taking turns, the icon cells
// and the order of merged buffs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../BattleNumbersUnit.h"
#include "../../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/StateDescLists.h"
#include "battle/overlay/BattleBuffListCommon.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "common/ParamList.h"
#include "master/PassiveSkillMst.h"
#include "ui/GameSprite.h"
#include "ui/TextManager.h"

namespace {

using Scene = BattleBuffListScene;
using numbersunit::makeSet;

const std::vector<std::string> kTexts = {
    "ELEMENT_FIRE,Fire",  "ELEMENT_WATER,Water", "ELEMENT_ALL_BUFF,All", "ELEMENT_NONE,None", "PLUS,+",
    "QB,QB",              "SQB,SQB",             "XQB,XQB",              "ALT,ALT",           "PASSIVE_ACTIVE,On",
    "PASSIVE_NO_ACTIVE,Off",
};

class BattleBuffListTextTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        TextManager::shared()->addLines(kTexts);
    }
    static Scene::BuffText buff(int pattern, std::vector<float> params, int buffId = 1, int element = 0) {
        Scene::BuffText b;
        b.buffId = buffId;
        b.pattern = pattern;
        b.element = element;
        for (size_t i = 0; i < params.size() && i < 4; ++i) b.params[i] = params[i];
        b.desc[0] = "P1";
        b.desc[1] = "P2";
        b.desc[2] = "P3";
        b.desc[3] = "P4";
        return b;
    }
    static Scene::QbTypeLabels labels() { return Scene::QbTypeLabels::fromTexts(); }
};

TEST_F(BattleBuffListTextTest, EachPatternPicksItsTemplateAndSetsItsNumbers) {
    struct Case {
        const char* what;
        Scene::BuffText buff;
        const char* text;
        std::map<std::string, std::string> values;
        std::vector<std::string> unset;
    } cases[] = {
        {"pattern 1", buff(1, {5}), "P1", {}, {"num"}},
        {"pattern 2 truncates", buff(2, {12.9f}), "P1", {{"num", "12"}}, {}},
        {"pattern 3", buff(3, {4, 7.5f}), "P1", {{"num1", "4"}, {"num2", "7"}}, {}},
        {"pattern 4 fire", buff(4, {0, 0, 30}, 1, 1), "P1", {{"element", "Fire"}, {"num", "30"}}, {}},
        {"pattern 4 all", buff(4, {0, 0, 5}, 1, -1), "P1", {{"element", "All"}}, {}},
        {"pattern 4 unknown", buff(4, {0, 0, 5}, 1, 9), "P1", {{"element", "None"}}, {}},
        {"pattern 5 at 100", buff(5, {100}), "P2", {}, {"num"}},
        {"pattern 5 at 99", buff(5, {99}), "P1", {{"num", "99"}}, {}},
        {"pattern 5 buff 109 reads parameter 1", buff(5, {200, 40}, 109), "P1", {{"num", "40"}}, {}},
        {"pattern 5 buff 110 reads parameter 1", buff(5, {10, 150}, 110), "P2", {}, {"num"}},
        {"pattern 6 above 99", buff(6, {3, 120}), "P2", {{"num2", "120"}}, {"num1"}},
        {"pattern 6", buff(6, {3, 20}), "P1", {{"num1", "20"}, {"num2", "3"}}, {}},
        {"pattern 8 c = 0", buff(8, {4, 0, 6}), "P2", {{"num1", "6"}, {"num2", "4"}}, {"num3"}},
        {"pattern 8 c > 0", buff(8, {4, 2, 6}), "P1", {{"num1", "6"}, {"num2", "4"}, {"num3", "2"}}, {}},
        {"pattern 8 c < 0", buff(8, {4, -2, 6}), "", {}, {"num1", "num2", "num3"}},
        {"pattern 8 c = b < 0", buff(8, {-2, -2, 6}), "P2", {{"num1", "6"}, {"num2", "-2"}}, {}},
        {"pattern 10 single", buff(10, {8, 8}), "P2", {{"num1", "8"}}, {"num2"}},
        {"pattern 10 pair", buff(10, {8, 3}), "P1", {{"num1", "8"}, {"num2", "3"}}, {}},
        {"pattern 10 none", buff(10, {0, 3}), "", {}, {"num1"}},
        {"pattern 7", buff(7, {1, 2, 3, 4}), "", {}, {"num", "num1"}},
        {"pattern 13", buff(13, {1, 2, 3, 4}), "", {}, {"num", "num1"}},
    };
    for (const Case& c : cases) {
        ParamList::shared()->clear();
        EXPECT_EQ(Scene::composeBuffText(c.buff, labels()), c.text) << c.what;
        for (const auto& [key, v] : c.values) EXPECT_EQ(ParamList::shared()->getValue(key), v) << c.what << " " << key;
        for (const std::string& key : c.unset) EXPECT_FALSE(ParamList::shared()->hasValue(key)) << c.what << " " << key;
    }
}

TEST_F(BattleBuffListTextTest, TwoPartPatternsJoinTheirPartsUnresolvedWithThePlusText) {
    struct Case {
        int pattern;
        std::vector<float> params;
        const char* text;
    } cases[] = {
        {9, {0, 0, 5, 2}, "P2"},         // second part alone, no "PLUS"
        {9, {0, 0, 5, 5}, "P4"},
        {9, {5, 3, 0, 0}, "P1"},         // first part alone
        {9, {5, 0, 0, 0}, "P3"},
        {9, {5, 3, 4, 0}, "P1+P4"},
        {9, {5, -3, 4, -1}, ""},         // a negative second value gives no part
        {9, {0, 0, 0, 0}, ""},
        {11, {2, 0}, "P1"},
        {11, {0, -3}, "P2"},
        {11, {2, 3}, "P1+P2"},
        {11, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        ParamList::shared()->clear();
        EXPECT_EQ(Scene::composeBuffText(buff(c.pattern, c.params), labels()), c.text) << c.pattern;
    }
    ParamList::shared()->clear();
    Scene::BuffText both = buff(9, {5, 3, 4, 2});
    both.desc[0] = "<param=num1>/<param=num2>";
    both.desc[1] = "<param=num3>/<param=num4>";
    EXPECT_EQ(Scene::composeBuffText(both, labels()), "<param=num1>/<param=num2>+<param=num3>/<param=num4>")
        << "the tags wait for the row's label";
    EXPECT_EQ(ParamList::shared()->getValue("num4"), "2");
}

TEST_F(BattleBuffListTextTest, SkillKindLinesAreResolvedOneByOne) {
    struct Case {
        std::vector<float> params;
        const char* text;
    } cases[] = {
        {{10, 99, 20, 0}, "QB・SQB 10<br>XQB 20<br>"},
        {{0, 0, 0, 30}, "ALT 30"},
        {{-5, 0, 0, 30}, "QB・SQB -5<br>ALT 30"},
        {{0, 7, 0, 0}, ""},  // parameter 1 has no line
    };
    for (const Case& c : cases) {
        ParamList::shared()->clear();
        Scene::BuffText b = buff(12, c.params);
        b.desc[0] = "<param=qbtype> <param=num>";
        EXPECT_EQ(Scene::composeBuffText(b, labels()), c.text);
    }
}

TEST_F(BattleBuffListTextTest, TheOblivionStateListsTheSkillKindsItSeals) {
    struct Case {
        int id;
        std::vector<int> params;
        const char* text;
    } cases[] = {
        {15, {1, 0, 2, 0, 0, 0}, "Sealed<br>QB 3<br>XQB"},
        {15, {0, 0, 0, 0, 0, 0}, "Sealed"},
        {15, {0, -1, 0, 0, 0, 9}, "Sealed"},  // P2 has no item for parameter 5
        {4, {1, 1, 1, 1, 1, 1}, "Sealed <param=turn>"},
    };
    ParamList::shared()->setValue("turn", 3);
    for (const Case& c : cases) {
        Scene::BadStateText s;
        s.badStateId = c.id;
        s.params = c.params;
        s.desc[0] = c.id == 15 ? "Sealed" : "Sealed <param=turn>";
        s.desc[1] = "QB <param=turn>:SQB:XQB:ALT:LS";
        EXPECT_EQ(Scene::composeBadStateText(s), c.text) << c.id;
    }
}

}  // namespace
