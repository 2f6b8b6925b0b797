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
#include "battle/view/BattleUtils.h"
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
    // Builds a buff whose four templates are the bare words P1 to P4, so the composed text itself
    // tells which template was picked. Parameters not given keep the struct's defaults, and any
    // beyond the fourth are dropped.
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

// The composed text is the template, and its numbers travel separately through the shared
// ParamList. Pattern 8 shows how slots are reordered: {4, 2, 6} sets num1 to 6, num2 to 4 and num3
// to 2, and picks P1. With a middle value of 0, or one equal to the first value as in {-2, -2, 6},
// P2 is picked and num3 falls away.
TEST_F(BattleBuffListTextTest, EachPatternPicksItsTemplateAndSetsItsNumbers) {
    struct Case {
        const char* what;
        Scene::BuffText buff;
        const char* text;
        std::map<std::string, std::string> values;
        // Names that must be absent after composing. They guard the branches where a value of 100
        // or more, or a zero, switches to a template without that number.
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
        // The list is shared by the whole process, so a number left by the previous case would
        // make the checks for absent names fail.
        ParamList::shared()->clear();
        EXPECT_EQ(Scene::composeBuffText(c.buff, labels()), c.text) << c.what;
        for (const auto& [key, v] : c.values) EXPECT_EQ(ParamList::shared()->getValue(key), v) << c.what << " " << key;
        for (const std::string& key : c.unset) EXPECT_FALSE(ParamList::shared()->hasValue(key)) << c.what << " " << key;
    }
}

// Pattern 9 reads two pairs, slots 0 and 1 for the first part and slots 2 and 3 for the second. A
// leading 0 drops the part, a trailing 0 picks the shorter template (P3 or P4), and a negative
// trailing value gives no part. So {5, 3, 4, 0} becomes P1, the plus text and P4. Pattern 11 has
// one value per part, and there a negative value does count.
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
    // Both parts are present here, so the numbers need four distinct names: 5, 3, 4 and 2 go to
    // num1 to num4. Shared names would let the second part overwrite the first before the tags are
    // resolved.
    Scene::BuffText both = buff(9, {5, 3, 4, 2});
    both.desc[0] = "<param=num1>/<param=num2>";
    both.desc[1] = "<param=num3>/<param=num4>";
    EXPECT_EQ(Scene::composeBuffText(both, labels()), "<param=num1>/<param=num2>+<param=num3>/<param=num4>")
        << "the tags wait for the row's label";
    EXPECT_EQ(ParamList::shared()->getValue("num4"), "2");
}

// Pattern 12 reuses the same two tag names on each line, so a line has to be resolved before the
// next one sets its values. Slot 0 feeds the joint QB and SQB line, slot 2 the XQB line and slot 3
// the ALT line. A 0 drops its line, while -5 is printed. The first two lines bring their own break
// and the ALT line has none, which is why the first expected text ends in one.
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

// For state 15 the second template is a list split at the colons, with one item per parameter. {1,
// 0, 2, 0, 0, 0} picks items 0 and 2, and the turn tag in item 0 becomes 3. Zero and negative
// parameters pick nothing, and a parameter beyond the last item is ignored.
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
    // Set once before the loop, as no case clears the list; the last case shows that other states
    // hand back the tag unresolved even though a value is waiting.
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

// The process id is what the lookups below compare with a unit's passive sets, so two skills with
// different processes can stand for a conditional and a plain one.
void addPassiveSkill(int id, int process) {
    auto* p = new PassiveSkillMst();
    p->setPassiveSkillID(id);
    p->setProcessID(process);
    PassiveSkillMstList::shared()->storeRecord(p);
}

constexpr int kHpSkill = 500;
constexpr int kPlainSkill = 501;

// The word is replaced when a listed skill matches a conditional set on the unit. With the same
// set, 600 HP gives On and 400 gives Off. The set's passive type has to fit the row as well: type
// 5 is a combined type that row kind 2 accepts and kinds 1 and 3 do not.
TEST_F(BattleBuffListTextTest, AConditionalPassiveSaysWhetherItsConditionsHold) {
    addPassiveSkill(kHpSkill, 6);
    addPassiveSkill(kPlainSkill, 1);
    struct Case {
        const char* what;
        int kind;
        int passiveType;
        int process;
        int hp;
        std::vector<int> ids;
        const char* word;
    } cases[] = {
        {"met", 2, 2, 6, 600, {kPlainSkill, kHpSkill}, "On"},
        {"not met", 2, 2, 6, 400, {kHpSkill}, "Off"},
        {"unconditional", 2, 2, 1, 600, {kPlainSkill}, "caller"},
        {"a sphere row counts type 5", 2, 5, 6, 600, {kHpSkill}, "On"},
        {"an extra skill row does not", 3, 5, 6, 600, {kHpSkill}, "caller"},
        {"a leader row has no combined type", 1, 5, 6, 600, {kHpSkill}, "caller"},
        {"another source's ids", 2, 2, 6, 600, {kPlainSkill}, "caller"},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setHpRaw(c.hp);
        u.getPassive().add(makeSet(c.process, "20,0,0,50,1", c.passiveType).get());
        // A marker for the untouched case: the function leaves the caller's word alone when no
        // condition applies, instead of emptying it.
        std::string word = "caller";
        Scene::getActivePassiveText(word, &u, c.ids, c.kind);
        EXPECT_EQ(word, c.word) << c.what;
    }
}

// The result's length depends on the process and its values on the condition. For process 6, slots
// 0 and 2 are read, giving {20, 30} at 600 HP and {0, 0} at 400, while process 1 has no
// conditional values and gives an empty list. Process 29 skips the pair (-1, 5) and keeps the 7 of
// (0, 7).
TEST_F(BattleBuffListTextTest, ConditionValuesComeFromTheSlotsTheirProcSets) {
    struct Case {
        int process;
        const char* params;
        int hp;
        std::vector<float> values;
    } cases[] = {
        {6, "20,0,30,50,1", 600, {20, 30}},
        {6, "20,0,30,50,1", 400, {0, 0}},
        {59, "1,2,3,4,5,50,1", 600, {1, 2, 3, 4, 5}},     // slots 0 to 4
        {29, "-1,5,0,7,3,0,0", 1000, {7}},               // only the pair (0, 7) counts
        {58, "0,6,0,8,50,1", 600, {6, 8}},
        {1, "10,20,30,40", 600, {}},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
        u.setHpRaw(c.hp);
        engine::RefPtr<BattlePassiveParam> set = makeSet(c.process, c.params);
        u.getPassive().add(set.get());
        EXPECT_EQ(Scene::getActivePassiveParam(&u.getPassive(), set.get()), c.values) << c.process << " " << c.params;
    }
}

// A buff of a unit with the merge's flags, not in any list.
engine::RefPtr<BattleUnitBuff> merged(BattleUnit* unit, int id, int duplication, const char* types, bool mine,
                                      bool other) {
    // The buff is built by hand and adopted, so the returned reference is its sole owner and the
    // caller has to hold it for as long as raw pointers to it are in use.
    engine::RefPtr<BattleUnitBuff> b = engine::adoptRef(new BattleUnitBuff(unit));
    b->setBuffID(id);
    b->setDuplication(duplication);
    b->setBestPassiveTypeList(types);
    b->setBestPartyMyFlg(mine);
    b->setBestPartyOtherFlg(other);
    return b;
}

// For duplication 4 the labels follow the type list in order and repeats are kept: "1,5" gives 3
// for type 1, then 3 and 8 for type 5. Type 9 adds nothing. The other party's flag brings code
// 100, and with both flags set the own labels come first, as in {10, 100, 10}. With neither flag
// there is no label, whatever the types say.
TEST_F(BattleBuffListTextTest, ABuffRowLabelsEverySourceOfItsBestValue) {
    struct Case {
        int duplication;
        const char* types;
        bool mine, other;
        std::vector<int> labels;
    } cases[] = {
        {4, "1,5", true, false, {3, 3, 8}},
        {4, "2,3,4,6,7,9", true, false, {8, 4, 9, 3, 4, 3, 9}},
        {0, "", true, false, {2}},
        {1, "", true, false, {7}},
        {2, "", true, false, {5}},
        {3, "", true, false, {6}},
        {5, "", true, false, {10}},
        {1, "", false, true, {100}},
        {5, "", false, true, {100, 10}},
        {5, "", true, true, {10, 100, 10}},
        {4, "1", false, false, {}},
    };
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    for (const Case& c : cases) {
        EXPECT_EQ(Scene::getBuffLabelCodes(merged(&u, 1, c.duplication, c.types, c.mine, c.other).get()), c.labels)
            << c.duplication << " " << c.types << " " << c.mine << c.other;
    }
    // The same mapping for a single type; the combined types 5, 6 and 7 give two labels that start
    // with 3, and types 0 and 8 give none.
    const std::map<int, std::vector<int>> passive = {{1, {3}},    {2, {8}},    {3, {4}}, {4, {9}},
                                                     {5, {3, 8}}, {6, {3, 4}}, {7, {3, 9}}, {0, {}}, {8, {}}};
    for (const auto& [type, labels] : passive) EXPECT_EQ(Scene::getPassiveLabelCodes(type), labels) << type;
}

// The expected order of the duplication kinds is 1, 0, 3, 2, 5, then unknown kinds, then kind 4.
// Within kind 4 the passive types rank 1, 3, 7, 5, 4, 2, with unknown types last. Rows of equal
// rank keep their incoming order: buff 2 stays before 6, and 3 before 12.
TEST_F(BattleBuffListTextTest, MergedBuffsShowByDuplicationKindThenByPassiveSource) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    const struct {
        int id;
        int duplication;
        const char* types;
    } rows[] = {{1, 4, "2"},  {2, 0, ""},  {3, 9, ""},  {4, 1, ""}, {5, 4, "1"},   {6, 0, ""},
                {7, 5, ""},   {8, 2, ""},  {9, 3, ""},  {10, 4, "8"}, {11, 4, "3,6"}, {12, -1, ""},
                {13, 4, "7"}, {14, 4, "5"}, {15, 4, "4"}};
    // Keeps the buffs alive, since the list that gets sorted holds bare pointers.
    std::vector<engine::RefPtr<BattleUnitBuff>> held;
    std::vector<BattleUnitBuff*> list;
    for (const auto& r : rows) {
        held.push_back(merged(&u, r.id, r.duplication, r.types, true, false));
        list.push_back(held.back().get());
    }
    std::vector<int> order;
    for (BattleUnitBuff* b : Scene::sortBuffListAtDuplication(list)) order.push_back(b->getBuffID());
    EXPECT_EQ(order, (std::vector<int>{4, 2, 6, 9, 8, 7, 3, 12, 5, 11, 13, 14, 15, 1, 10}));
    EXPECT_TRUE(Scene::sortBuffListAtDuplication({}).empty());
}

TEST_F(BattleBuffListTextTest, ARowReadsItsBuffAndItsTemplates) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    BattleUnitBuff* b = u.getBuffList().set(1, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "25", -1, 0);
    ASSERT_NE(b, nullptr);
    u.getBuffList().update();
    const int row = b->getIconIndex();
    ASSERT_GE(row, 0);
    // A description row is found by its position, so blank rows fill the places below the buff's
    // icon index. With an index of 3, three blanks come first and the real row lands at position
    // 3.
    std::vector<std::string> lines(static_cast<size_t>(row), ",,,,,");
    lines.push_back("2,Attack,+<param=num>%,,,");
    BuffDescList::shared()->addLines(lines);
    engine::RefPtr<Scene> scene(new Scene());
    ParamList::shared()->clear();
    EXPECT_EQ(scene->setBuffTextPatternAccurate(b), "+<param=num>%");
    EXPECT_EQ(ParamList::shared()->getValue("num"), "25");
    // Starts with a text of its own, so the first call proves that it overwrites and the call with
    // a null buff proves that it does not.
    std::string out = "kept";
    BattleBuffListCommon::getStateMessageOfBuff(b, out, 1);
    EXPECT_EQ(out, "+<param=num>%");
    BattleBuffListCommon::getStateMessageOfBuff(nullptr, out, 2);
    EXPECT_EQ(out, "+<param=num>%") << "no state leaves the text";
    EXPECT_EQ(BattleBuffListCommon::getStateIconOfBuff(b), nullptr) << "the sheet draws no state icon";
}

// Types 1 to 4 pick the buff's four templates in turn. A bad state has three, so type 4 falls back
// to its first, as types 0 and 5 do for both.
TEST_F(BattleBuffListTextTest, StateMessagesTakeTheirTypesTemplateOrTheFirst) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    BattleUnitBuff* b = u.getBuffList().set(1, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "25", -1, 0);
    ASSERT_NE(b, nullptr);
    std::vector<std::string> lines(static_cast<size_t>(b->getIconIndex()), ",,,,,");
    lines.push_back("1,d,a,b,c,d");
    BuffDescList::shared()->addLines(lines);
    BadStateDescList::shared()->addLines({"d,x,y,z"});
    engine::RefPtr<BattleUnitBadState> bad = engine::adoptRef(new BattleUnitBadState(&u));
    bad->setBadStateID(1);
    struct Case {
        int type;
        const char* buff;
        const char* badState;
    } cases[] = {{1, "a", "x"}, {2, "b", "y"}, {3, "c", "z"}, {4, "d", "x"}, {0, "a", "x"}, {5, "a", "x"}};
    for (const Case& c : cases) {
        std::string buff, badState;
        BattleBuffListCommon::getStateMessageOfDebuff(b, buff, c.type);
        BattleBuffListCommon::getStateMessageOfBadState(bad.get(), badState, c.type);
        EXPECT_EQ(buff, c.buff) << c.type;
        EXPECT_EQ(badState, c.badState) << c.type;
    }
}

// The label strip (five cells a row, two rows) and the buff icon sheet.
class BattleBuffListPicturesTest : public controlstest::ControlsFixture {
protected:
    static constexpr int kLayer = 37;
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skipped base setup leaves no screen to work with, so the layers and files are not
        // touched.
        if (IsSkipped()) return;
        openLayers();
        // The sheets have whole numbers of cells in two rows: 340 x 68 holds ten 34-unit icons a
        // row, and 256 x 64 holds eight of 32. A different width would move the cells expected
        // below.
        packFiles({{Scene::LABEL_SHEET, 5 * Scene::LABEL_WIDTH, 2 * Scene::LABEL_HEIGHT},
                   {BattleUnitBuffList::ICON_SHEET, 340, 68},
                   {BattleUtils::SKILL_ICON_SHEET, 256, 64},
                   {BattleUtils::BAD_STATE_ICON_SHEET, 340, 68}});
    }
};

// Codes count from 1, so code 7 is cell 6: column 1 of row 1, at (36, 18). Codes 9 and 100 break
// the rule, 9 sharing the cell of code 4 and 100 taking the one at (108, 18). Unknown codes such
// as 55 and -2 show the first cell.
TEST_F(BattleBuffListPicturesTest, LabelCodesCutTheirCellsRowByRow) {
    struct Case {
        int code;
        float x, y;
    } cases[] = {{1, 0, 0},    {2, 36, 0},   {3, 72, 0},   {4, 108, 0}, {5, 144, 0},  {6, 0, 18},  {7, 36, 18},
                 {8, 72, 18},  {9, 108, 0},  {10, 144, 18}, {100, 108, 18}, {55, 0, 0}, {-2, 0, 0}};
    for (const Case& c : cases) {
        GameSprite* label = Scene::createFromIcon(c.code);
        ASSERT_NE(label, nullptr) << c.code;
        EXPECT_EQ(label->getTextureRect().origin, engine::Vec2(c.x, c.y)) << c.code;
        EXPECT_EQ(label->getTextureRect().size, engine::Size(36, 18)) << c.code;
        EXPECT_TRUE(label->isVisible()) << c.code;
    }
    EXPECT_EQ(Scene::createFromIcon(0), nullptr) << "code 0 has no label";
}

// Unlike the label codes, icon indexes count from 0: index 12 at ten cells a row is column 2 of
// row 1, which gives (68, 34). A negative index makes no sprite.
TEST_F(BattleBuffListPicturesTest, BuffIconsAreCellsOfTheirSheet) {
    GameSprite* icon = Scene::createBuffIcon(12);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureRect().origin, engine::Vec2(68, 34));
    EXPECT_EQ(icon->getTextureRect().size, engine::Size(34, 34));
    EXPECT_EQ(Scene::createBuffIcon(-1), nullptr);

    engine::RefPtr<SkillUtils::SkillDescInfo> line = engine::adoptRef(new SkillUtils::SkillDescInfo());
    line->iconId = 9;
    GameSprite* passive = Scene::createPassiveIcon(line.get());
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->getTextureRect().origin, engine::Vec2(32, 32)) << "eight 32-wide cells a row";
    EXPECT_EQ(passive->getTextureRect().size, engine::Size(32, 32));
    line->iconId = -1;
    EXPECT_EQ(Scene::createPassiveIcon(line.get()), nullptr);
}

// The first argument is a passive type, not a label code: type 2 maps to code 8, whose cell is at
// (72, 18). The label is drawn 1.5 units left of the x that was asked for, so 100 becomes 98.5.
TEST_F(BattleBuffListPicturesTest, OneLabelStaysWhereTheRowPutsIt) {
    const std::vector<GameSprite*> labels = Scene::createFromIconSpriteWithPassive(2, kLayer, 100, 200, 7);
    ASSERT_EQ(labels.size(), 1u);
    GameSprite* label = labels[0];
    EXPECT_EQ(label->getParent(), layer(kLayer));
    EXPECT_EQ(label->getLocalZOrder(), 7);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FLOAT_EQ(label->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(label->getPositionUI().x, 98.5f);
    EXPECT_FLOAT_EQ(label->getPositionUI().y, 200);
    EXPECT_EQ(label->getTextureRect().origin, engine::Vec2(72, 18)) << "the sphere label";
    // One label has nothing to take turns with, so it stays opaque and runs no action.
    stepFrames(60);
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(label->getOpacity(), 255);
}

// Types 1 and 5 give the codes 3, 3 and 8, hence three sprites stacked on one spot. They start
// fully transparent, and the turns bring them up one after another.
TEST_F(BattleBuffListPicturesTest, SeveralLabelsTakeTurnsThreeSecondsEach) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    engine::RefPtr<BattleUnitBuff> b = merged(&u, 1, 4, "1,5", true, false);
    const std::vector<GameSprite*> labels = Scene::createFromIconSpriteWithBuff(b.get(), kLayer, 10, 20, 1);
    ASSERT_EQ(labels.size(), 3u);
    for (GameSprite* l : labels) {
        EXPECT_EQ(l->getOpacity(), 0);
        EXPECT_FLOAT_EQ(l->getPositionUI().x, 8.5f);
    }
    // Which label shows at the middle of each 3 s turn, over two rounds.
    int frame = 0;
    for (int turn = 0; turn < 6; ++turn) {
        // Sampled in the middle of a turn to stay clear of the fades: at 180 frames a turn the
        // checks fall on frames 90, 270, 450 and so on. Six turns cover two rounds, so the wrap
        // back to the first label is tested too.
        const int middle = turn * 180 + 90;
        stepFrames(middle - frame);
        frame = middle;
        for (size_t i = 0; i < labels.size(); ++i) {
            if (static_cast<int>(i) == turn % 3)
                EXPECT_EQ(labels[i]->getOpacity(), 255) << "turn " << turn << " label " << i;
            else
                EXPECT_EQ(labels[i]->getOpacity(), 0) << "turn " << turn << " label " << i;
        }
    }
}

TEST_F(BattleBuffListPicturesTest, ABadStateRowReadsItsParametersAndTemplates) {
    NumbersUnit u(BattleUnit::TYPE_PLAYER, 10, 10);
    // Bad-state rows are found by id minus one, so the filler rows put the row with the item list
    // at the place that belongs to this state.
    std::vector<std::string> lines(BattleUnitBadStateList::OBLIVION - 1, "d,x,y,z");
    lines.push_back("d,Sealed,QB:SQB:XQB,z");
    BadStateDescList::shared()->addLines(lines);
    engine::RefPtr<BattleUnitBadState> bad = engine::adoptRef(new BattleUnitBadState(&u));
    bad->setBadStateID(BattleUnitBadStateList::OBLIVION);
    // One value per item, split at the colons: the 0 leaves QB out and the two ones keep SQB and
    // XQB.
    bad->setParams("0:1:1");
    // The state finds its description row once its icon is made.
    ASSERT_NE(bad->getIcon(), nullptr);
    engine::RefPtr<Scene> scene(new Scene());
    EXPECT_EQ(scene->setBadStateTextPatternAccurate(bad.get()), "Sealed<br>SQB<br>XQB");
    // The parameters are set here as well, but this state is not the one that lists skill kinds,
    // so its first template comes back alone.
    engine::RefPtr<BattleUnitBadState> other = engine::adoptRef(new BattleUnitBadState(&u));
    other->setBadStateID(1);
    other->setParams("1:1:1");
    ASSERT_NE(other->getIcon(), nullptr);
    EXPECT_EQ(scene->setBadStateTextPatternAccurate(other.get()), "x");
}

}  // namespace
