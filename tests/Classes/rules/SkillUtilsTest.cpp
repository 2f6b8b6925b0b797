// The skill description composer: the line format, the parameter tokens,
// the list builders over the skill tables, and the fixed texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "base/AutoreleasePool.h"
#include "master/EffectProcessMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "rules/SkillUtils.h"
#include "ui/TextManager.h"

namespace {

// A placeholder is matched whole, brackets included. That is why `TEXT_PERCENT` leaves
// `<percent_min>` and `<percent_max>` alone although they begin with the same letters, and
// `TEXT_CNT_MIN` fills only its half of `<cnt_min>-<cnt_max>`. A text without the placeholder
// comes back unchanged, and an empty text stays empty.
TEST(SkillUtils, EveryOccurrenceIsReplacedAndOthersStay) {
    struct Case { std::string text, placeholder, value, expected; };
    const Case cases[] = {
        {"Heals all allies.", SkillUtils::TEXT_TARGET, "one foe", "Heals all allies."},
        {"<turn> turns, then <turn> more", SkillUtils::TEXT_TURN, "3", "3 turns, then 3 more"},
        {"<status2> and <bad_state> for <turn>", SkillUtils::TEXT_TURN, "2", "<status2> and <bad_state> for 2"},
        {"<percent_min>% to <percent_max>%", SkillUtils::TEXT_PERCENT, "50", "<percent_min>% to <percent_max>%"},
        {"<percent>%", SkillUtils::TEXT_PERCENT, "50", "50%"},
        {"<cnt_min>-<cnt_max> hits", SkillUtils::TEXT_CNT_MIN, "2", "2-<cnt_max> hits"},
        {"", SkillUtils::TEXT_RANGE, "all", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillUtils::replaceText(c.text, c.placeholder, c.value), c.expected) << c.text;
}

// The description texts spell these tokens out and `replaceText` looks for the exact string, so a
// constant that differs by one letter would leave its token standing in the shown line.
TEST(SkillUtils, ThePlaceholdersAreExact) {
    EXPECT_STREQ(SkillUtils::TEXT_STATUS_PER, "<status_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DROP_PER, "<drop_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DAMAGETYPE_PER, "<damagetype_percent>");
    EXPECT_STREQ(SkillUtils::TEXT_DAMAGE_TYPE, "<damage_type>");
    EXPECT_STREQ(SkillUtils::TEXT_CONDITION, "<condition>");
    EXPECT_STREQ(SkillUtils::TEXT_ELEMENT, "<element>");
    EXPECT_STREQ(SkillUtils::TEXT_DROP, "<drop>");
    EXPECT_STREQ(SkillUtils::TEXT_STATUS, "<status>");
}

// A plain copy of the compared fields of a `SkillDescInfo`, so that whole lists can be checked
// with one `EXPECT_EQ`. `passiveType` is not part of it; the line format test checks that field by
// itself.
struct Line {
    int iconId;
    std::string text;
    int descType;
    bool operator==(const Line& o) const { return iconId == o.iconId && text == o.text && descType == o.descType; }
};

// GoogleTest prints a `Line` through this operator when a comparison fails; without it the message
// would show only raw bytes. It stands in the same namespace as `Line` so that argument-dependent
// lookup finds it.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << "(" << l.iconId << ", \"" << l.text << "\", " << l.descType << ")";
}

// The texts are copied out, so the result stays valid after the list and its objects are gone.
std::vector<Line> linesOf(const SkillUtils::DescList& list) {
    std::vector<Line> out;
    for (const SkillUtils::SkillDescInfo* info : list) out.push_back({info->iconId, info->text, info->descType});
    return out;
}

// Commas part the entries and empty ones are dropped; a colon parts the icon from the text.
// Without a colon the icon is 0, and a further part is ignored: `5:a:b` gives icon 5 with text
// `a`. `<br>` is removed, joining its neighbours. A text that is one blank gives no line at all,
// while a blank entry beside others gives an empty line.
TEST(SkillUtils, TheLineFormatGivesOneLinePerEntry) {
    struct Case { std::string text; std::vector<Line> lines; };
    const Case cases[] = {
        {"2:Attack up,Heal", {{2, "Attack up", 1}, {0, "Heal", 4}}},
        {"5:a:b", {{5, "a", 4}}},
        {",,a,,b,", {{0, "a", 4}, {0, "b", 4}}},
        {"a<br>b", {{0, "ab", 4}}},
        {"", {}},
        {" ", {}},
        {",", {}},
        {",,,", {}},
        // The icon as _drv::stoi reads it: blanks first, digits up to the rest.
        {" 12x:Shield,-3:Down,abc:Word", {{12, "Shield", 1}, {-3, "Down", 4}, {0, "Word", 4}}},
        {"13:a,14:b,1:c,3:d", {{13, "a", 1}, {14, "b", 1}, {1, "c", 1}, {3, "d", 4}}},
        // A blank entry and one of colons alone give no part: an empty line.
        {"a, ,::", {{0, "a", 4}, {0, "", 4}, {0, "", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SkillUtils::DescList list = SkillUtils::createSkillDescInfoList(c.text);
        EXPECT_EQ(linesOf(list), c.lines);
        for (const SkillUtils::SkillDescInfo* info : list) EXPECT_EQ(info->passiveType, 0);
        // The raw split and the finished list must agree in number, so no entry may be lost or
        // doubled when the lines are built.
        EXPECT_EQ(SkillUtils::splitExplain(c.text).size(), c.lines.size());
    }
    // This is a plain `TEST` without the fixture below, whose `TearDown` drains the pool, so it
    // has to drain the pool itself.
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(SkillUtils, TheDescTypeMarksTheFiveStatusIcons) {
    // The range runs below zero and past 14 so that the neighbours of each status icon are checked
    // too, such as 0, 3, 11 and 15, which must all give 4.
    for (int icon = -2; icon <= 20; ++icon) {
        const bool status = icon == 1 || icon == 2 || icon == 12 || icon == 13 || icon == 14;
        EXPECT_EQ(SkillUtils::getDescType(icon), status ? 1 : 4) << icon;
    }
}

// A token runs from the first `<` after the previous token to the next `>`, so an inner `<` is
// simply part of it. In `<a<b>c>` the token is `<a<b>`, and the remaining `c>` has no opening
// left. In `<><<>>` the second search starts at the third character and yields `<<>`. Both
// functions must agree on every text.
TEST(SkillUtils, TokensAreFoundLeftToRightFromTheLastClose) {
    struct Case { std::string text; std::vector<std::string> tokens; };
    const Case cases[] = {
        {"Deals <1:2>% to <x>", {"<1:2>", "<x>"}},
        {"<a<b>c>", {"<a<b>"}},
        {"<><<>>", {"<>", "<<>"}},
        {"open <1:2 and no close", {}},
        {"no tokens", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillUtils::getExplainCmdList(c.text), c.tokens) << c.text;
        EXPECT_EQ(SkillUtils::getSkillLevelMstExplainCmdList(c.text), c.tokens) << c.text;
    }
}

// The first character is the operator and the rest is the operand. An unknown operator, a missing
// operand or a division by zero returns the value unchanged, so `*` alone gives 250 and not 0.
// Division truncates toward zero: -7 / 2 is -3. 5000 * 2000000 is 10000000000, past the int range,
// and is held at `INT_MAX`; `INT_MIN / -1` would overflow in plain int arithmetic and ends there
// as well.
TEST(SkillUtils, TheOperationIsWorkedInSixtyFourBitsAndHeldToInt) {
    struct Case { int value; std::string op; int expected; };
    const Case cases[] = {
        {250, "/10", 25},
        {250, "/0", 250},
        {250, "*3", 750},
        {250, "+5", 255},
        {250, "-300", -50},
        {-7, "/2", -3},
        {250, "%3", 250},
        {250, "*", 250},
        {250, "", 250},
        {250, "* 2x", 500},
        {5000, "*2000000", INT_MAX},
        {-5000, "*2000000", INT_MIN},
        {INT_MAX, "+1", INT_MAX},
        {INT_MIN, "-1", INT_MIN},
        {INT_MIN, "/-1", INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillUtils::explainCalcParam(c.value, c.op), c.expected) << c.value << " " << c.op;
}

// The helpers store rows in the shared master lists, which is where the list builders find passive
// skills, groups, levels and explanations by id. A test therefore only has to add the rows it
// needs before it calls `SkillUtils`.
class SkillDescTest : public RulesFixture {
protected:
    // In `process`, commas part the entries and colons the fields of an entry; the fifth field
    // holds the parameters, parted by `@`. A token `<entry:parameter>` counts both from 1, so in
    // `1:0:120:0:10@-250:5` the token `<1:2>` names -250. The field after it is not a parameter:
    // `<1:3>` finds nothing.
    static SkillLevelMst* addLevel(int skillId, int lv, const std::string& process, const std::string& explain) {
        auto* row = new SkillLevelMst();
        row->setSkillID(skillId);
        row->setLv(lv);
        row->setProcessParamText(process);
        row->setExplain(explain);
        SkillLevelMstList::shared()->storeRecord(row);
        return row;
    }
    static SkillMst* addSkill(int skillId) {
        auto* skill = new SkillMst();
        skill->setSkillID(skillId);
        SkillMstList::shared()->storeRecord(skill);
        return skill;
    }
    static void addPassive(int id, const std::string& description) {
        auto* row = new PassiveSkillMst();
        row->setPassiveSkillID(id);
        row->setDescription(description);
        PassiveSkillMstList::shared()->storeRecord(row);
    }
    static void addProcess(int id, const std::string& hits) {
        auto* row = new EffectProcessMst();
        row->setProcessID(id);
        row->setDamageFrame(hits);
        EffectProcessMstList::shared()->storeRecord(row);
    }
    // Passive 7 has two lines, passive 8 one; 99 has no row.
    static void addPassives() {
        addPassive(7, "1:Attack up,Guard");
        addPassive(8, "12:Spark");
    }
    // The expected lines for the rows of `addPassives`, in the order of the ids and with repeats
    // kept. An id other than 7 or 8 adds nothing, as a passive without a row should. The two
    // helpers must be changed together.
    static std::vector<Line> passiveLines(std::initializer_list<int> ids) {
        std::vector<Line> out;
        for (int id : ids) {
            if (id == 7) out.insert(out.end(), {{1, "Attack up", 1}, {0, "Guard", 4}});
            if (id == 8) out.push_back({12, "Spark", 1});
        }
        return out;
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        RulesFixture::TearDown();
    }
};

// A token that names no parameter, or is not a pair of numbers, becomes an empty text instead of
// staying visible, and without a row this happens to each token. An unclosed `<1:2` is no token
// and stays. `<1:2,/10>` turns -250 into 25. The last case shows that the limit is applied at the
// end: holding the absolute value to int before subtracting 1 would give 2147483646.
TEST_F(SkillDescTest, TokensTakeTheAbsoluteValueOfTheNamedEntry) {
    const SkillLevelMst* row = addLevel(1, 1, "1:0:120:0:10@-250:5", "");
    const SkillLevelMst* big = addLevel(1, 2, "1:0:0:0:5000,1:0:0:0:-2147483648", "");
    struct Case { const SkillLevelMst* row; std::string text, expected; };
    const Case cases[] = {
        {row, "<1:2>", "250"},
        {row, "<1:2,/10>", "25"},
        {row, "<1:2,/0>", "250"},
        {row, "<1:2,*3>", "750"},
        {row, "<1:1,+5>", "15"},
        {row, "<1:3>", ""},
        {row, "<2:1>", ""},
        {row, "<0:1>", ""},
        {row, "<x>", ""},
        {row, "<a:b>", ""},
        {row, "<>", ""},
        {row, "Deals <1:2>%<br> twice: <1:2>", "Deals 250% twice: 250"},
        {row, "<1:1> then <2:1>.", "10 then ."},
        {row, "left <1:2", "left <1:2"},
        {nullptr, "<1:1> hits", " hits"},
        {big, "<1:1,*2000000>", "2147483647"},
        // The least int's absolute value is past int: held at the limit.
        {big, "<2:1>", "2147483647"},
        {big, "<2:1,-1>", "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillUtils::setSkillExplainFromMstParam(c.text, c.row), c.expected) << c.text;
}

// The wording comes from the nearest lower level that has one, the numbers from the level asked
// for. Level 3 thus shows level 2's text with 30. Level 5 must also step over level 4, which has
// no row, and stops at level 2 without going on to level 1.
TEST_F(SkillDescTest, ALevelWithoutWordingTakesTheLowerOnesWithItsOwnNumbers) {
    const SkillMst* skill = addSkill(10);
    addLevel(10, 1, "1:0:0:0:5", "Strikes <1:1> times");
    addLevel(10, 2, "1:0:0:0:20", "3:Hits <1:1> times,Once more");
    addLevel(10, 3, "1:0:0:0:30", "");
    addLevel(10, 5, "1:0:0:0:50", "");
    struct Case { int level; std::vector<Line> lines; };
    const Case cases[] = {
        {1, {{0, "Strikes 5 times", 4}}},
        {2, {{3, "Hits 20 times", 4}, {0, "Once more", 4}}},
        {3, {{3, "Hits 30 times", 4}, {0, "Once more", 4}}},
        {5, {{3, "Hits 50 times", 4}, {0, "Once more", 4}}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(SkillUtils::getSkillDescList(skill, c.level)), c.lines) << c.level;
    EXPECT_TRUE(SkillUtils::getSkillDescList(nullptr, 1).empty());
    // The same skill and level give two lines through `getSkillDescList`, so the two functions
    // cannot stand in for each other.
    EXPECT_TRUE(SkillUtils::getSkillInfoList(skill, 2).empty());
}

// A description of the row's own replaces the passive lines and is not joined to them. Passive
// lines follow the order in which the ids were added, a repeated id repeats its lines, and an id
// without a row is passed over. The rows are changed after they were stored, so each call has to
// build its list from the row's present state.
TEST_F(SkillDescTest, RowsWithoutTheirOwnTextShowTheirPassiveSkillsLines) {
    addPassives();
    auto* leader = new LeaderSkillMst();
    leader->addPassiveSkillID(7);
    leader->addPassiveSkillID(99);
    LeaderSkillMstList::shared()->storeRecord(leader);
    EXPECT_EQ(linesOf(SkillUtils::getLeaderSkillInfoList(leader)), passiveLines({7}));
    leader->addPassiveSkillID(8);
    leader->addPassiveSkillID(7);
    EXPECT_EQ(linesOf(SkillUtils::getLeaderSkillInfoList(leader)), passiveLines({7, 8, 7}));
    leader->setDescription("2:Own words");
    EXPECT_EQ(linesOf(SkillUtils::getLeaderSkillInfoList(leader)), (std::vector<Line>{{2, "Own words", 1}}));
    // The battle's buff list always shows the passive skills.
    EXPECT_EQ(linesOf(SkillUtils::getLeaderSkillInfoListForBattle(leader)), passiveLines({7, 8, 7}));
    EXPECT_TRUE(SkillUtils::getLeaderSkillInfoList(nullptr).empty());
    EXPECT_TRUE(SkillUtils::getLeaderSkillInfoListForBattle(nullptr).empty());

    auto* arms = new ArmsSkillMst();
    arms->setArmsSkillID(3);
    arms->addPassiveSkillID(8);
    arms->addPassiveSkillID(7);
    ArmsSkillMstList::shared()->storeRecord(arms);
    EXPECT_EQ(linesOf(SkillUtils::getArmsSkillInfoList(arms)), passiveLines({8, 7}));
    arms->setDescription("Arms words");
    EXPECT_EQ(linesOf(SkillUtils::getArmsSkillInfoList(arms)), (std::vector<Line>{{0, "Arms words", 4}}));
    EXPECT_EQ(linesOf(SkillUtils::getArmsSkillInfoListForBattle(arms)), passiveLines({8, 7}));
    EXPECT_TRUE(SkillUtils::getArmsSkillInfoList(nullptr).empty());
    EXPECT_TRUE(SkillUtils::getArmsSkillInfoListForBattle(nullptr).empty());
    EXPECT_EQ(linesOf(SkillUtils::getArmsPassiveProcessDescListForBattle(8)), passiveLines({8}));
    EXPECT_TRUE(SkillUtils::getArmsPassiveProcessDescListForBattle(99).empty());
    EXPECT_EQ(linesOf(SkillUtils::getArmsPassiveProcessDescListForBattle(std::vector<int>{99, 7, 8})),
              passiveLines({7, 8}));
    EXPECT_EQ(linesOf(SkillUtils::getPassiveSkillDescListForBattle({8, 99, 8})), passiveLines({8, 8}));
}

// The wording is in a separate row, found by the sphere's item id. Three states are checked in
// turn: no such row, a row with an empty text, and a row with words. Only the last displaces the
// passive lines, and the battle list does not use it even then.
TEST_F(SkillDescTest, ASphereShowsItsShortExplanationElseItsPassiveSkills) {
    addPassives();
    auto* sphere = new SphereItemMst();
    sphere->setItemID(40);
    sphere->addPassiveSkillID(8);
    SphereItemMstList::shared()->storeRecord(sphere);
    EXPECT_EQ(linesOf(SkillUtils::getSphereSkillInfoList(sphere)), passiveLines({8}));
    auto* explain = new SphereItemExplainMst();
    explain->setItemID(40);
    SphereItemExplainMstList::shared()->storeRecord(explain);
    EXPECT_EQ(linesOf(SkillUtils::getSphereSkillInfoList(sphere)), passiveLines({8}));  // an empty text
    explain->setExplainShort("14:Sphere words<br>!");
    EXPECT_EQ(linesOf(SkillUtils::getSphereSkillInfoList(sphere)), (std::vector<Line>{{14, "Sphere words!", 1}}));
    EXPECT_EQ(linesOf(SkillUtils::getSphereSkillInfoListForBattle(sphere)), passiveLines({8}));
    EXPECT_TRUE(SkillUtils::getSphereSkillInfoList(nullptr).empty());
}

// Group 2 contains the unknown passive 99 and group 5 does not exist; both are skipped without
// breaking the order of the rest.
TEST_F(SkillDescTest, GroupsJoinTheirPassiveLinesInOrder) {
    addPassives();
    for (auto [id, passives] : {std::pair{1, std::vector<int>{7}}, std::pair{2, std::vector<int>{8, 99, 7}}}) {
        auto* group = new PassiveSkillGroupMst();
        group->setPassiveSkillGroupID(id);
        for (int p : passives) group->addPassiveSkill(p);
        PassiveSkillGroupMstList::shared()->storeRecord(group);
    }
    EXPECT_EQ(linesOf(SkillUtils::getPassiveGroupProcessDescList(2)), passiveLines({8, 7}));
    EXPECT_EQ(linesOf(SkillUtils::getPassiveGroupProcessDescList(std::vector<int>{2, 5, 1})), passiveLines({8, 7, 7}));
    EXPECT_TRUE(SkillUtils::getPassiveGroupProcessDescList(5).empty());
    // Only group 1 gets words, so the choice between words and passive lines must be made for each
    // group: the joined list has one line for group 1 and still the passive lines of group 2. The
    // battle list goes on ignoring the words.
    PassiveSkillGroupMstList::shared()->getObject(1)->setDescriptionText("Group words");
    EXPECT_EQ(linesOf(SkillUtils::getPassiveGroupProcessDescList(std::vector<int>{1, 2})),
              (std::vector<Line>{{0, "Group words", 4}, {12, "Spark", 1}, {1, "Attack up", 1}, {0, "Guard", 4}}));
    EXPECT_EQ(linesOf(SkillUtils::getPassiveGroupProcessDescListForBattle(std::vector<int>{1, 5, 2})),
              passiveLines({7, 8, 7}));
    EXPECT_TRUE(SkillUtils::getPassiveGroupProcessDescListForBattle(5).empty());
}

// A screen keeps its lines past the frame: the list, not the frame's pool,
// holds them.
TEST_F(SkillDescTest, AKeptListOutlivesThePoolDrain) {
    addPassives();
    auto* leader = new LeaderSkillMst();
    leader->addPassiveSkillID(7);
    leader->addPassiveSkillID(8);
    LeaderSkillMstList::shared()->storeRecord(leader);
    engine::AutoreleasePool* pool = engine::AutoreleasePool::getInstance();
    pool->clear();
    // The count is taken after the drain, so that objects left in the pool by the setup cannot
    // disturb the differences below.
    const long before = engine::Ref::liveObjectCount();
    {
        const SkillUtils::DescList direct = SkillUtils::createSkillDescInfoList("1:a,b");
        const SkillUtils::DescList joined = SkillUtils::getLeaderSkillInfoList(leader);
        // Two lines from `1:a,b`, two from passive 7 and one from passive 8 make five. Any further
        // object left over from joining the lists would show up here.
        EXPECT_EQ(engine::Ref::liveObjectCount() - before, 5);
        for (const SkillUtils::DescList* list : {&direct, &joined})
            for (const SkillUtils::SkillDescInfo* info : *list) EXPECT_FALSE(pool->contains(info));
        pool->clear();
        EXPECT_EQ(engine::Ref::liveObjectCount() - before, 5);
        EXPECT_EQ(linesOf(direct), (std::vector<Line>{{1, "a", 1}, {0, "b", 4}}));
        EXPECT_EQ(linesOf(joined), passiveLines({7, 8}));
        const SkillUtils::DescList copy = joined;
        // `joined` and `copy` hold one reference each, which makes two. Copying a list shares the
        // line objects and does not clone them.
        EXPECT_EQ(copy.at(2)->getReferenceCount(), 2u);
    }
    pool->clear();
    // All three lists have left their scope, so their references must be the last ones; a higher
    // count would mean a leaked line.
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

// The value keeps the blank after the comma, which is how `SKILL_ATTACK_CNT, hits` makes `3 hits`.
// Unknown targets and ranges give an empty text, but an unknown element falls back to the text of
// `ELEMENT_NONE`. Of the hit counts tried, only 1 is left unsaid; 0 is written out.
TEST_F(SkillDescTest, TheFixedTextsComeFromTheirKeys) {
    TextManager::shared()->addLines({"SKILL_TARGET_ENEMY,Foes", "SKILL_TARGET_PARTY,Allies", "SKILL_TARGET_MYSELF,Self",
                                     "SKILL_RANGE_SINGLE,One", "SKILL_RANGE_WHOLE,All", "SKILL_RANGE_LINE,Row",
                                     "ELEMENT_FIRE,Fire", "ELEMENT_WATER,Water", "ELEMENT_TREE,Wood",
                                     "ELEMENT_THUNDER,Thunder", "ELEMENT_LIGHT,Light", "ELEMENT_DARK,Dark",
                                     "ELEMENT_NONE,None", "SKILL_ATTACK_CNT, hits"});
    const std::vector<std::string> targets = {"", "Foes", "Allies", "Self", "", ""};
    const std::vector<std::string> ranges = {"", "One", "All", "Row", "", ""};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(SkillUtils::getTargetText(k), targets[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(SkillUtils::getRangeText(k), ranges[static_cast<size_t>(k)]) << k;
    }
    EXPECT_EQ(SkillUtils::getTargetText(-1), "");
    const std::vector<std::string> elements = {"None", "Fire", "Water", "Wood", "Thunder", "Light", "Dark", "None"};
    for (int e = 0; e <= 7; ++e) EXPECT_EQ(SkillUtils::getElementText(e), elements[static_cast<size_t>(e)]) << e;
    EXPECT_EQ(SkillUtils::getElementText(-1), "None");
    EXPECT_EQ(SkillUtils::getDamageCountText(1), "");
    EXPECT_EQ(SkillUtils::getDamageCountText(3), "3 hits");
    EXPECT_EQ(SkillUtils::getDamageCountText(0), "0 hits");
    EXPECT_EQ(SkillUtils::getText("ELEMENT_DARK"), "Dark");
    EXPECT_EQ(SkillUtils::getText("NOT_A_KEY"), "");
}

// Only the commas count, not what lies between them, so `,,` gives 3 and an empty text 1. Each
// round stores a new row under id 5, and the lookup has to return the latest one.
TEST_F(SkillDescTest, TheHitCountIsOneMoreThanTheCommas) {
    struct Case { std::string hits; int count; };
    const Case cases[] = {{"", 1}, {"0:100", 1}, {"0:50,10:30,20:20", 3}, {",,", 3}};
    for (const Case& c : cases) {
        addProcess(5, c.hits);
        EXPECT_EQ(SkillUtils::getDamageCnt(EffectProcessMstList::shared()->getObject(5)), c.count) << c.hits;
    }
}

// The last two arguments are added for `<percent>`: 60 + 40 gives 100. Two times `INT_MAX` gives
// 4294967294, so the sum needs more than 32-bit int. A single hit leaves `<cnt>` empty, hence the
// two slashes in a row.
TEST_F(SkillDescTest, TheNormalAttackLineFillsItsTemplate) {
    TextManager::shared()->addLines({"SKILL_COMMAND_ACT_STATUS_CHANGE,<target>/<range>/<element>/<cnt>/<percent>%",
                                     "SKILL_TARGET_ENEMY,Foes", "SKILL_RANGE_SINGLE,One", "ELEMENT_FIRE,Fire",
                                     "ELEMENT_NONE,None", "SKILL_ATTACK_CNT, hits"});
    addProcess(3, "0:50,10:30,20:20");
    addProcess(4, "0:100");
    EXPECT_EQ(SkillUtils::getAttackDesc(3, 1, 100, 0), "Foes/One/Fire/3 hits/100%");
    EXPECT_EQ(SkillUtils::getAttackDesc(4, 0, 60, 40), "Foes/One/None//100%");
    // Both halves of the partition come from a master row.
    EXPECT_EQ(SkillUtils::getAttackDesc(4, 1, INT_MAX, INT_MAX), "Foes/One/Fire//4294967294%");
}

// The first argument and the digits of the token are joined as text to form the pet skill id: 5
// and `01` give 501, 5 and `1` give 51. Reading the token as a number would lose that difference.
// The first row stored for 501 supplies the name. A token without a pet skill stays as it is,
// unlike in the skill texts, while `<br>` is still removed.
TEST_F(SkillDescTest, ThePetLevelTextNamesThePetSkillsOfItsTokens) {
    auto* affinity = new PetAffinityMst();
    affinity->setSummonerID(3);
    affinity->setLv(2);
    affinity->setLevelDesc("Learns <01><br> and <02>; <1>");
    PetAffinityMstList::shared()->storeRecord(affinity);
    for (auto [id, name] : {std::pair{501, "Bite"}, std::pair{51, "Howl"}, std::pair{501, "Later Bite"}}) {
        auto* skill = new PetSkillMst();
        skill->setSkillId(id);
        skill->setName(name);
        PetSkillMstList::shared()->storeRecord(skill);
    }
    EXPECT_EQ(SkillUtils::getPetAffinityLevelDescList(5, 3, 2), "Learns Bite and <02>; Howl");
    EXPECT_EQ(SkillUtils::getPetAffinityLevelDescList(5, 3, 1), "");
    EXPECT_EQ(SkillUtils::getPetAffinityLevelDescList(6, 3, 2), "Learns <01> and <02>; <1>");
}

}  // namespace
