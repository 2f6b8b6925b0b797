/*
 * Checks how the skill, passive, alternate, arms and monster tables turn rows of text into
 * records, and how they are looked up and replaced. Tests fill the shared lists from fixture
 * sources through load, from reply groups through readGroup, or with records built by hand, and
 * then read them back by id, level or position. Much of the work is in the texts packed into
 * single fields, such as process parameters, activation conditions and screen points, whose rules
 * for short or empty pieces differ from field to field. Tables also differ in whether a second
 * load merges or replaces, so the order of loads within a test matters.
 */
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/MonsterMst.h"
#include "master/MstFixedTexts.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "ui/TextManager.h"

namespace {

// The skill, passive, alternate, arms skill and monster tables, each loaded
// from its readable fixture source.
class MasterSkillTables : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // What the launch hands the master tables (registerLaunchHooks).
        MstFixedTexts::setSource([](const std::string& key) { return TextManager::shared()->getText(key); });
    }
    void TearDown() override {
        // The source is shared by later tests, so it is removed before the base tear-down runs.
        MstFixedTexts::setSource(nullptr);
        MasterFixture::TearDown();
    }
    void load(MstDataLoader* list, const char* source) {
        // A fatal assertion inside a helper leaves only the helper. The calling test goes on,
        // which is why tests still check a record for null before using it.
        ASSERT_EQ(loadFromSource(list, std::string(source) + ".src.jsonl"), 0) << source;
    }
    // Lines read through a table's reader, as a reply group hands them.
    template <class Reader>
    static void readGroup(const std::string& json) {
        picojson::value group;
        // The parser returns its error text, so an empty string means success. On failure the
        // function returns before a reader exists, and nothing is left to release.
        ASSERT_EQ(picojson::parse(group, json), "");
        auto* reader = new Reader();
        EXPECT_TRUE(reader->parse(group));
        // Ends this function's hold on the reader. The records it parsed stay in the shared table,
        // where the tests look them up afterwards.
        reader->release();
    }
    // Builds a record and hands the raw pointer to the caller, which passes it to a list. The
    // skill id and level must be set by then, since the list is given no separate key.
    static SkillLevelMst* level(int skillID, int lv, const std::string& explain, const std::string& process = "") {
        auto* r = new SkillLevelMst();
        r->setSkillID(skillID);
        r->setLv(lv);
        r->setExplain(explain);
        r->setProcessParamText(process);
        return r;
    }
};

// Monsters come only with replies: the list has a file id but no place in the registry.
TEST_F(MasterSkillTables, MonstersHaveAFileIdButNoPlaceInTheRegistry) {
    // Registration runs first, so that the null below speaks about this list and not about a
    // registry that has yet to be filled.
    DataMstManager::shared()->entryMstDataLoader();
    EXPECT_EQ(MonsterMstList::shared()->getMstFileName(), "L3DJusX0");
    EXPECT_EQ(DataMstManager::shared()->findMstDataLoader("F_MONSTER_MST"), nullptr);
}

// --- skills ------------------------------------------------------------------

TEST_F(MasterSkillTables, EveryFieldOfASkillLine) {
    load(SkillMstList::shared(), "skill_mst");
    ASSERT_EQ(SkillMstList::shared()->getCount(), 3);
    const SkillMst* s = SkillMstList::shared()->getObject(10011);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getSkillName(), "Flame Lance");
    EXPECT_EQ(s->getSkillType(), 1);
    EXPECT_EQ(s->getExpPatternID(), 3);
    EXPECT_EQ(s->getMoveType(), 3);
    EXPECT_EQ(s->getAnimeID(), 12);
    EXPECT_EQ(s->getNameDispFrame(), 90);
    EXPECT_EQ(s->getLogDispType(), 1);
    EXPECT_EQ(s->getAtkParititionPhysical(), 70);
    EXPECT_EQ(s->getAtkParititionMagic(), 30);
    EXPECT_EQ(s->getEffectProcessID(), 501);
    EXPECT_EQ(s->getWait(), 20);
    EXPECT_EQ(s->getElement(), 1);
    EXPECT_EQ(s->getSkillSeries(), 4);
    EXPECT_EQ(s->getNeedSwitchID(), 7);
    EXPECT_EQ(s->getHideSwitchInfo(), "h");
    EXPECT_EQ(s->getOpenSwitchInfo(), "o");
    const SkillMst* heal = SkillMstList::shared()->getObject(10012);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->getNameDispFrame(), -1);
    EXPECT_EQ(heal->getAtkParititionPhysical(), 100);
    EXPECT_EQ(heal->getAtkParititionMagic(), 0);  // one value only
    EXPECT_EQ(SkillMstList::shared()->getObject(20001)->getAtkParititionPhysical(), 0);
}

TEST_F(MasterSkillTables, LoadingTheSkillFileTwiceKeepsASkillTheSecondFileLacks) {
    load(SkillMstList::shared(), "skill_mst");
    // This line carries only an id and a name. The count stays at 3 because the row lands on skill
    // 10011 and the other two records are kept: a merge by id, not a fresh table.
    ASSERT_EQ(loadLines(SkillMstList::shared(), "{\"nj9Lw7mV\":\"10011\",\"0nxpBDz2\":\"Flame Lance II\"}\n"), 0);
    SkillMstList* skills = SkillMstList::shared();
    EXPECT_EQ(skills->getCount(), 3);
    EXPECT_EQ(skills->getObject(10011)->getSkillName(), "Flame Lance II");
    EXPECT_EQ(skills->getObject(10011)->getSkillType(), 0);  // the row replaced the record whole
    ASSERT_NE(skills->getObject(10012), nullptr);
    EXPECT_EQ(skills->getObject(10012)->getSkillName(), "Mending Rain");
}

// Commas part the entries, colons the pieces and "@" the values. Pieces 0 to 3 become the process
// id and three parameters, piece 4 the value list and piece 5 the last parameter. So "2:3:4:5:6"
// gives process 2, parameters 3, 4 and 5, the value 6, and 0 for the last.
TEST_F(MasterSkillTables, ProcessTextsExpandEntriesOfFivePiecesOrMore) {
    struct Case {
        const char* text;
        size_t count;
        int processID, param1, param2, param3;
        std::vector<int> values;
        int param5;
    };
    const Case cases[] = {
        {"1:0:120:0:10@20@30:5", 1, 1, 0, 120, 0, {10, 20, 30}, 5},
        {"1:0:120:0", 0, 0, 0, 0, 0, {}, 0},            // four pieces: passed over
        {"1:0:120:0,2:3:4:5:6", 1, 2, 3, 4, 5, {6}, 0},  // five pieces: no last parameter
        {"7:1:1:1::9", 1, 7, 1, 1, 1, {0}, 9},          // an empty piece 4 is the one value 0
        {"", 0, 0, 0, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SkillLevelMst r;
        r.setProcessParamText(c.text);
        const auto list = r.getExpandProcessParam();
        ASSERT_EQ(list.size(), c.count);
        // Taking the back of an empty list is undefined, so cases that expect no entry must stop
        // here.
        if (c.count == 0) continue;
        // The cases expect at most one entry, so the last is also the only one. In the two-entry
        // text this shows that the short first entry left nothing behind.
        const SkillLevelMst::ProcessParam& p = list.back();
        EXPECT_EQ(p.processID, c.processID);
        EXPECT_EQ(p.param1, c.param1);
        EXPECT_EQ(p.param2, c.param2);
        EXPECT_EQ(p.param3, c.param3);
        EXPECT_EQ(p.valueList, c.values);
        EXPECT_EQ(p.param5, c.param5);
    }
}

TEST_F(MasterSkillTables, CostTextsGiveTargetAndValue) {
    SkillLevelMst r;
    r.setCostInfo("1,25");
    EXPECT_EQ(r.getCostTarget(), 1);
    EXPECT_EQ(r.getCostValue(), 25);
    // The same record is reused on purpose: the 25 from the text before must not linger when the
    // new text has no second piece.
    r.setCostInfo("1");
    EXPECT_EQ(r.getCostValue(), 0);
    r.setCostInfo("");
    EXPECT_EQ(r.getCostTarget(), 0);
}

TEST_F(MasterSkillTables, LevelLinesAreKeyedBySkillAndLevel) {
    load(SkillLevelMstList::shared(), "skill_level_mst");
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    EXPECT_EQ(SkillLevelMstList::getKey(10011, 3), "10011:3");
    EXPECT_EQ(levels->getCount(), 4);
    const SkillLevelMst* l1 = levels->getObject(10011, 1);
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(l1->getCostValue(), 25);
    EXPECT_EQ(l1->getExplain(), "Strikes one foe");
    EXPECT_EQ(levels->getObject(10011, 4)->getExtraValue(), 3);
    EXPECT_EQ(levels->getObject(10011, 3), nullptr);
    // The highest level is counted upwards from 1 and ends at the first gap, so it can be lower
    // than a level the table really holds.
    EXPECT_EQ(levels->getMaxLevel(10011), 2);  // 1, 2 and 4: the run stops at 3
    EXPECT_EQ(levels->getMaxLevel(10012), 1);
    EXPECT_EQ(levels->getMaxLevel(99999), 1);  // no level 1 at all
    // The pieces come back as raw text: "10@20@30" is not split, and an entry of four pieces is
    // kept, though getExpandProcessParam would pass it over.
    EXPECT_EQ(levels->getProcessParamList(10011, 2),
              (std::vector<std::vector<std::string>>{{"1", "0", "130", "0", "10@20@30", "5"}, {"2", "1", "1", "1"}}));
    // Skipping an empty piece moves the later ones forward, so an index into this list need not
    // match the piece's place in the text.
    EXPECT_EQ(levels->getProcessParamList(10011, 4),
              (std::vector<std::vector<std::string>>{{"1", "0", "150", "0", "0"}}));  // empty pieces skipped
    EXPECT_TRUE(levels->getProcessParamList(10011, 3).empty());
    // By position in the main map's order: each record once, null outside.
    std::set<const SkillLevelMst*> seen;
    // A set drops repeats, so four members without a null prove that the four positions give four
    // different records. The order itself is left open, and nothing should rely on it.
    for (int i = 0; i < 4; ++i) seen.insert(levels->getObject(i));
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(levels->getObject(4), nullptr);
    EXPECT_EQ(levels->getObject(-1), nullptr);
}

TEST_F(MasterSkillTables, ExplanationsWalkDownOnlyTheLevelsHeld) {
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    levels->addObject(level(77, 3, "level three"));
    // A held level with an empty text does not end the search; the walk goes on down to level 3.
    levels->addObject(level(77, 4, ""));
    // A second skill with a level 1 shows that the walk stays within its own skill: asking 77 at
    // level 2 must give nothing, not this text.
    levels->addObject(level(78, 1, "other skill"));
    EXPECT_EQ(levels->getExplain(77, 5), "level three");
    EXPECT_EQ(levels->getExplain(77, 4), "level three");  // level 4 has no text
    EXPECT_EQ(levels->getExplain(77, 3), "level three");
    EXPECT_EQ(levels->getExplain(77, 2), "");
    EXPECT_EQ(levels->getExplain(77, 0), "");
    EXPECT_EQ(levels->getExplain(77, -5), "");
    EXPECT_EQ(levels->getExplain(79, 5), "");
    // A level from bad data is answered from the held levels, not walked down one by one.
    EXPECT_EQ(levels->getExplain(77, 2000000000), "level three");
    EXPECT_EQ(levels->getExplain(77, INT_MAX), "level three");
    // Erasing level 3 takes it out of the walk too.
    levels->eraseObject(levels->getObject(77, 3));
    EXPECT_EQ(levels->getExplain(77, 5), "");
    EXPECT_EQ(levels->getCount(), 2);
    // A level below 1 is never an answer.
    levels->addObject(level(77, 0, "level zero"));
    EXPECT_EQ(levels->getExplain(77, 5), "");
}

TEST_F(MasterSkillTables, ARecordOnlyInTheTemporaryMapIsFoundButNotExpandedOrExplained) {
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    // The lookup by skill and level falls back on the temporary map, whereas process lists,
    // explanations and positions read the main map alone. Code that finds a record by key can
    // therefore still get an empty explanation for it.
    levels->addObjectTemporary(level(88, 1, "temporary", "1:0:0:0:5"));
    const SkillLevelMst* r = levels->getObject(88, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getExplain(), "temporary");
    EXPECT_TRUE(levels->getProcessParamList(88, 1).empty());
    EXPECT_EQ(levels->getExplain(88, 1), "");
    EXPECT_EQ(levels->getObject(0), nullptr);  // positions are the main map's
    EXPECT_EQ(levels->getCount(), 1);
    // The main map answers first.
    levels->addObject(level(88, 1, "main"));
    EXPECT_EQ(levels->getObject(88, 1)->getExplain(), "main");
    // The count adds both maps, so the same skill and level held in each counts twice.
    EXPECT_EQ(levels->getCount(), 2);
    levels->removeAllObjectsTemporary();
    EXPECT_EQ(levels->getCount(), 1);
    levels->removeAllObjects();
    EXPECT_EQ(levels->getObject(88, 1), nullptr);
    EXPECT_EQ(levels->getExplain(88, 1), "");
}

TEST_F(MasterSkillTables, ALevelGroupReplacesThatLevelOnly) {
    load(SkillLevelMstList::shared(), "skill_level_mst");
    // The group names skill 10011 at level 2 only. Since the key is the pair, level 1 of the same
    // skill keeps its cost of 25.
    readGroup<SkillLevelMstResponse>(
        R"([{"nj9Lw7mV":"10011","D9wXQI2V":"2","yU4pg2ie":"1,10","2Smu5Mtq":"9:9:9:9:9","wLr0C2UG":"patched"}])");
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    EXPECT_EQ(levels->getCount(), 4);
    EXPECT_EQ(levels->getObject(10011, 2)->getCostValue(), 10);
    EXPECT_EQ(levels->getObject(10011, 2)->getExplain(), "patched");
    EXPECT_EQ(levels->getObject(10011, 1)->getCostValue(), 25);
    EXPECT_EQ(levels->getObject(10012, 1)->getExplain(), "Heals the party");
    // The file again adds back what it has and keeps the rest.
    readGroup<SkillLevelMstResponse>(R"([{"nj9Lw7mV":"10013","D9wXQI2V":"1"}])");
    load(SkillLevelMstList::shared(), "skill_level_mst");
    // Four records from the file plus 10013, which only the reply brought. Level 2 of skill 10011
    // goes back to the file's cost, so a later file load undoes a patch from a reply.
    EXPECT_EQ(levels->getCount(), 5);
    EXPECT_EQ(levels->getObject(10011, 2)->getCostValue(), 24);
}

TEST_F(MasterSkillTables, ExperienceAndExplanations) {
    load(SkillExpMstList::shared(), "skill_exp_mst");
    load(SkillExplainMstList::shared(), "skill_explain_mst");
    SkillExpMstList* exp = SkillExpMstList::shared();
    EXPECT_EQ(exp->getCount(), 4);
    ASSERT_NE(exp->getObjectWithLv(3, 3), nullptr);
    EXPECT_EQ(exp->getObjectWithLv(3, 3)->getNeedExp(), 30);  // the first of two equal rows
    EXPECT_EQ(exp->getObjectWithLv(4, 2)->getNeedExp(), 15);
    // A level without a row gives null; the search does not fall back on the level 2 row just
    // found.
    EXPECT_EQ(exp->getObjectWithLv(4, 3), nullptr);
    const SkillExplainMst* text = SkillExplainMstList::shared()->getObject(10012);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getExplainText1(), "Heal");
    EXPECT_EQ(text->getExplainText2(), "Gentle rain");
}

// --- leader, passive, alternate and arms skills -------------------------------

TEST_F(MasterSkillTables, LeaderSkillsAndTheirNames) {
    load(LeaderSkillMstList::shared(), "leader_skill_mst");
    LeaderSkillMstList* leaders = LeaderSkillMstList::shared();
    EXPECT_EQ(leaders->getCount(), 2);
    const LeaderSkillMst* brave = leaders->getObject(12010);
    ASSERT_NE(brave, nullptr);
    EXPECT_EQ(brave->getPassiveSkillIDList(), (std::vector<int>{900, 901}));
    EXPECT_EQ(brave->getDescription(), "Raises attack");
    EXPECT_EQ(leaders->getObject(12011)->getPassiveSkillIDList(), (std::vector<int>{0}));  // "" is the id 0
    TextManager::shared()->addLines({"NO_LEADER_SKILL,No leader skill"});
    EXPECT_EQ(LeaderSkillMst::GetSkillName(nullptr), "No leader skill");
    EXPECT_EQ(LeaderSkillMst::GetSkillName(brave), "Brave Heart");
    // A load replaces the table.
    ASSERT_EQ(loadLines(leaders, "{\"oS3kTZ2W\":\"12012\",\"dJPf9a5v\":\"New\"}\n"), 0);
    EXPECT_EQ(leaders->getCount(), 1);
    EXPECT_EQ(leaders->getObject(12010), nullptr);
    // The list takes its key from the record, so the id is set before adding. An equal id replaces
    // the record, and the count stays at 1.
    auto* again = new LeaderSkillMst();
    again->setLeaderSkillID(12012);
    again->setLeaderSkillName("Again");
    leaders->addObject(again);
    EXPECT_EQ(leaders->getCount(), 1);
    EXPECT_EQ(LeaderSkillMst::GetSkillName(leaders->getObject(12012)), "Again");
}

// A null skill is named through the installed source, which is asked for a fixed key. Without a
// source the name is empty, and with one its answer is returned unchanged.
TEST_F(MasterSkillTables, WithoutTheTextSourceNoSkillHasNoName) {
    TextManager::shared()->addLines({"NO_LEADER_SKILL,No leader skill"});
    MstFixedTexts::setSource(nullptr);
    EXPECT_EQ(LeaderSkillMst::GetSkillName(nullptr), "");
    MstFixedTexts::setSource([](const std::string& key) { return "<" + key + ">"; });
    EXPECT_EQ(LeaderSkillMst::GetSkillName(nullptr), "<NO_LEADER_SKILL>");
}

TEST_F(MasterSkillTables, PassiveGroupsAndSkills) {
    load(PassiveSkillGroupMstList::shared(), "passive_skill_group_mst");
    load(PassiveSkillMstList::shared(), "passive_skill_mst");
    const PassiveSkillGroupMst* g = PassiveSkillGroupMstList::shared()->getObject(40);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getGroupName(), "Flame Guard");
    EXPECT_EQ(g->getActivateCondList(), (std::vector<std::string>{"1:10", "2:11"}));
    EXPECT_EQ(g->getPassiveSkillList(), (std::vector<int>{900, 901}));
    EXPECT_EQ(g->getTargetKind(), 1);
    EXPECT_EQ(g->getCondCheckFlag(), 1);
    // An empty text splits into one empty string, not into an empty list. The isActive check
    // treats that piece as no condition, so such a group is active.
    EXPECT_EQ(PassiveSkillGroupMstList::shared()->getObject(41)->getActivateCondList(),
              (std::vector<std::string>{""}));
    EXPECT_NE(PassiveSkillGroupMstList::keyTable().fields.find("qp37xTDh"), nullptr);  // known, not kept

    const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(900);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDescription(), "Attack up");
    EXPECT_EQ(p->getTargetKind(), 1);
    // A passive skill expands to a single process, not to a list as a skill level does.
    const PassiveSkillMst::ProcessParam expanded = p->getExpandProcessParam();
    EXPECT_EQ(expanded.processID, 1);
    EXPECT_EQ(expanded.valueList, (std::vector<int>{10, 20}));
    const PassiveSkillMst::ProcessParam empty = PassiveSkillMstList::shared()->getObject(901)->getExpandProcessParam();
    EXPECT_EQ(empty.processID, 5);
    EXPECT_EQ(empty.valueList, (std::vector<int>{0}));
}

TEST_F(MasterSkillTables, ActivationConditionsFormOneOperationOverTheCallersTest) {
    load(ActivateCondMstList::shared(), "activate_cond_mst");
    const ActivateCondMst* ruby = ActivateCondMstList::shared()->getObject(10);
    ASSERT_NE(ruby, nullptr);
    EXPECT_EQ(ruby->getCondType(), 1);
    EXPECT_EQ(ruby->getCondValue(), "3001");
    EXPECT_EQ(ruby->getCondText(), "With the Ruby");
    // The table must hold these ids for conditions on them to be tested. Id 0 is there so that an
    // unreadable id taken for 0 would find a record and change a result below.
    for (int id : {12, 13, 0}) {
        auto* c = new ActivateCondMst();
        c->setActivateCondID(id);
        ActivateCondMstList::shared()->addObject(id, c);
    }

    struct Case {
        const char* conds;
        // The ids for which the caller's test answers true.
        std::set<int> holding;
        bool active;
    };
    // Each piece is "kind:id", walked from left to right. The first usable condition sets the
    // result whatever its kind. After that, kind 1 counts only on a true result and kind 2 only on
    // a false one. In "1:10,2:11,1:12" with 11 holding, 10 gives false, 11 makes it true and 12
    // makes it false again. In "1:abc,2:11" with 0 holding, reading "abc" as 0 would give true;
    // passing it over leaves 11 to decide, hence false.
    const Case cases[] = {
        {"", {}, true},  // no conditions
        {"1:10,2:11", {}, false},
        {"1:10,2:11", {10}, true},
        {"1:10,2:11", {11}, true},
        {"1:10,2:11", {10, 11}, true},
        {"1:10,1:11", {10}, false},  // kind 1 on a true result: the next condition decides
        {"1:10,1:11", {11}, false},  // kind 1 on a false result is passed over
        {"1:10,1:11", {10, 11}, true},
        {"1:10,2:11,1:12", {11}, false},
        {"1:10,2:11,1:12", {11, 12}, true},
        {"1:10,2:11,1:12", {10}, true},  // kind 2 on a true result ends the walk
        {"1:99", {99}, true},            // a condition the table lacks leaves the result
        {"1:10,1:99", {}, false},
        {"1:10,2:99", {10}, true},
        {"1:10,3:99", {10}, true},
        {"1:abc", {}, true},             // not condition 0: passed over, so no conditions
        {"1:abc,2:11", {0}, false},
        {"x:10,2:11", {11}, true},
        {"1:10:3,2:11", {11}, true},  // three parts: passed over
        {"1: 10", {10}, true},        // a blank is no digit
        {"1:10,,2:11", {11}, true},   // an empty piece is passed over
        {"1:99999999999", {}, true},  // out of range
        {"1:+10", {}, false},         // a plus sign is a sign: condition 10, which does not hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.conds) + " holding " + std::to_string(c.holding.size()));
        PassiveSkillGroupMst group;
        group.setActivateCondList(c.conds);
        // The test receives a record, not an id, so a condition that the table lacks cannot be put
        // to it.
        const auto holds = [&](const ActivateCondMst& cond) { return c.holding.count(cond.getActivateCondID()) > 0; };
        EXPECT_EQ(group.isActive(holds), c.active);
    }
}

TEST_F(MasterSkillTables, AlternateAndArmsSkills) {
    load(AltSkillMstList::shared(), "alt_skill_mst");
    load(AltSkillExplainMstList::shared(), "alt_skill_explain_mst");
    load(ArmsSkillMstList::shared(), "arms_skill_mst");
    const AltSkillMst* flare = AltSkillMstList::shared()->getObject(301);
    const AltSkillMst* calm = AltSkillMstList::shared()->getObject(302);
    ASSERT_NE(flare, nullptr);
    ASSERT_NE(calm, nullptr);
    EXPECT_EQ(flare->getAltSkillName(), "Flare Form");
    EXPECT_EQ(flare->getAltPoint(), 5);
    EXPECT_TRUE(flare->getRepeatFlag());
    EXPECT_FALSE(calm->getRepeatFlag());  // 2 is not 1
    EXPECT_EQ(flare->getAltBattleSkillID(), 10011);
    EXPECT_EQ(calm->getAltBattleSkillID(), 0);  // not type 3
    // The parameter text is kept for other types too; only the reading of it as a battle skill id
    // depends on the type.
    EXPECT_EQ(calm->getAltParam(), "7");
    EXPECT_EQ(flare->getAltText(), "");
    // The call leaves the count at the two fixture records.
    AltSkillMstList::shared()->dummy();
    EXPECT_EQ(AltSkillMstList::shared()->getCount(), 2);
    EXPECT_EQ(AltSkillExplainMstList::shared()->getObject(301)->getExplainText2(), "Becomes fire");

    const ArmsSkillMst* arc = ArmsSkillMstList::shared()->getObject(501);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->getArmsSkillName(), "Arc Edge");
    EXPECT_EQ(arc->getSortValue(), 20);
    EXPECT_EQ(arc->getArmsValue1() + arc->getArmsValue2() + arc->getArmsValue3() + arc->getArmsValue4(), 11);
    EXPECT_EQ(arc->getRare(), 4);
    // An empty piece becomes 0 and keeps its place, so 902 stays third. Readers of the list must
    // expect an id of 0 in it.
    EXPECT_EQ(arc->getPassiveSkillIDList(), (std::vector<int>{900, 0, 902}));  // empty pieces kept
    EXPECT_EQ(arc->getDescription(), "Cuts twice");
    EXPECT_EQ(arc->getIconID(), 77);
    EXPECT_EQ(arc->getNeedSwitchID(), 6);
    EXPECT_EQ(arc->getHideSwitchInfo(), "h");
    EXPECT_EQ(arc->getOpenSwitchInfo(), "o");
}

// --- monsters ----------------------------------------------------------------

TEST_F(MasterSkillTables, EveryMemberOfAMonsterRow) {
    // One row sets the fields together, with numbers written as text, as replies carry them. The
    // unknown key at the end must not make the reader fail, since readGroup expects the parse to
    // succeed.
    readGroup<MonsterMstResponse>(R"([{
        "o49dYfpH":"20352","Btf93Xs1":"slime_a","3evIn0zZ":"Slime","e7DK0FQT":"1200","67CApcti":"80","q08xLEsy":"40",
        "Z8f2xpYg":"30","iNy0ZU5M":"3","eyUo6a8c":"24:122:1","6Aou5M9r":"60:33:2:2","d96tuT2E":"15","Rs7bCE3t":"2",
        "M2cv6dum":"thum.png","2EF0d6ue":"a.png","QqfI9mM4":"cgg.csv","0QxL2is7":"cgs_a,,12","pn16CNah":"10011",
        "qp37xTDh":"jelly","J2hPXGo5":"6","mv4o39Uz":"1","h2L1YI90":"2","i74vGUFa":"7","wHyN2c0D":"60,40",
        "y8cu5XYj":"33","D4Y5bWK7":"1","oMGC3hW0":"3","m4EK7Gt6":"1","6fwL59FT":"50","KVZ8ag9n":"70",
        "XE7Yi5c3":"3","CEeqs63b":"1:50","Najhr8m6":"400","9FN0GAei":"4","3BpHN6VD":"12.5,-3",
        "7cgsB48P":"1","Lkh6gYkT":",4,5","E19X6kmB":"900","CYk84E3W":"7.5,2","Y6bd4fXp":"d","jm6JSK2D":"r",
        "9pXSKmn1":"9","Hu5E8VgS":"2","P_EDIT_STATUS":"5","zzUnknown":"x"}])");
    const MonsterMst* m = MonsterMstList::shared()->getObject(20352);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getMonsterName(), "slime_a");
    EXPECT_EQ(m->getMonsterDispName(), "Slime");
    // 1200, 80, 40 and 30 add up to 1350.
    EXPECT_EQ(m->getHp() + m->getAtk() + m->getDef() + m->getMDef(), 1350);
    EXPECT_EQ(m->getElement(), 3);
    EXPECT_EQ(m->getEffectFrame(), "24:122:1");
    EXPECT_EQ(m->getDamageFrame(), "60:33:2:2");
    EXPECT_EQ(m->getExp() + m->getAmount(), 17);
    EXPECT_EQ(m->getImgThum() + m->getImgA() + m->getImgCgg(), "thum.pnga.pngcgg.csv");
    // The text "cgs_a,,12" keeps three places. An index outside them, on either side, gives an
    // empty text, so a caller cannot tell an empty piece from an absent one.
    EXPECT_EQ(m->getImgCgsParam(0), "cgs_a");
    EXPECT_EQ(m->getImgCgsParam(1), "");  // empty pieces are kept
    EXPECT_EQ(m->getImgCgsParam(2), "12");
    EXPECT_EQ(m->getImgCgsParam(3), "");
    EXPECT_EQ(m->getImgCgsParam(-1), "");
    EXPECT_EQ(m->getUnitID(), 10011);
    EXPECT_EQ(m->getDescription(), "jelly");
    EXPECT_EQ(m->getMoveSpeed(), 6);
    EXPECT_EQ(m->getActionMoveType(), 1);
    EXPECT_EQ(m->getBackMoveType(), 2);
    EXPECT_EQ(m->getSkillMoveType(), 3);
    EXPECT_EQ(m->getAiID(), "7");
    EXPECT_EQ(m->getAtkPartitionPhysical(), 60);
    EXPECT_EQ(m->getAtkPartitionMagic(), 40);
    EXPECT_EQ(m->getEffectProcessID(), 33);
    EXPECT_EQ(m->getAfterImage(), 1);
    EXPECT_EQ(m->getMaxActCnt(), 3);
    EXPECT_EQ(m->getMinActCnt(), 1);
    EXPECT_FLOAT_EQ(m->getActRate(), 50.0f);
    EXPECT_EQ(m->getMonsterSkillSetID(), 70);
    EXPECT_EQ(m->getSkillLevel(), 1);
    EXPECT_EQ(m->getBadStateResists(), "1:50");
    EXPECT_EQ(m->getMaxZodDrop(), 400);
    EXPECT_EQ(m->getZodDropCnt(), 4);
    EXPECT_EQ(m->getHpDispPos(), "12.5,-3");
    // Points are worked out from their texts and need two pieces. The skipping of empty pieces
    // differs from the image parameters above: ",4,5" gives x 4 and y 5, not x 0 and y 4.
    EXPECT_FLOAT_EQ(m->getHpDispPoint().x, 12.5f);
    EXPECT_FLOAT_EQ(m->getHpDispPoint().y, -3.0f);
    EXPECT_EQ(m->getBuffIconDispPos(), "1");  // one piece: the point keeps its value
    EXPECT_FLOAT_EQ(m->getBuffIconDispPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(m->getCursorDispPoint().x, 4.0f);  // empty pieces are skipped
    EXPECT_FLOAT_EQ(m->getCursorDispPoint().y, 5.0f);
    EXPECT_EQ(m->getPassiveSkillInfo(), "900");
    EXPECT_FLOAT_EQ(m->getMoveOffsetPoint().x, 7.5f);
    EXPECT_FLOAT_EQ(m->getMoveOffsetPoint().y, 2.0f);
    EXPECT_EQ(m->getDebuffResist() + m->getDamageResist(), "dr");
    EXPECT_EQ(m->getWait(), 9);
    EXPECT_EQ(m->calcDamageType, 2);
    EXPECT_EQ(m->editStatus, 5);
}

TEST_F(MasterSkillTables, MonsterDefaultsAndPoints) {
    MonsterMst m;
    EXPECT_EQ(m.getMoveOffset(), "0,0");
    EXPECT_FLOAT_EQ(m.getMoveOffsetPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(m.getMoveOffsetPoint().y, 0.0f);
    EXPECT_EQ(m.getSkillLevel(), 1);
    m.setMoveOffset("5");
    EXPECT_FLOAT_EQ(m.getMoveOffsetPoint().x, 0.0f);  // fewer than two pieces
    m.setHpDispPos("3,4");
    // The text is replaced even when it is too short to give a point, so text and point can
    // disagree afterwards: "9" beside a point still at 3,4.
    m.setHpDispPos("9");
    EXPECT_FLOAT_EQ(m.getHpDispPoint().x, 3.0f);  // kept
    EXPECT_EQ(m.getHpDispPos(), "9");
    m.setSkillLevel(4);
    m.setHp(10);
    m.setAtkPartition("1,2");
    // Resetting also clears what was derived from the texts, the points and the attack shares. The
    // skill level goes back to 1, not to 0.
    m.initData();
    EXPECT_EQ(m.getSkillLevel(), 1);
    EXPECT_EQ(m.getHp(), 0);
    EXPECT_EQ(m.getAtkPartition(), "");
    EXPECT_FLOAT_EQ(m.getHpDispPoint().x, 0.0f);
    EXPECT_EQ(m.getAtkPartitionPhysical(), 0);
    // The action rate takes the integer rule: a fraction is lost.
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"1","6fwL59FT":"2.5"}])");
    EXPECT_FLOAT_EQ(MonsterMstList::shared()->getObject(1)->getActRate(), 2.0f);
}

TEST_F(MasterSkillTables, AMonsterRowReplacesByMonsterIdOnly) {
    // The first row's unit id equals the second row's monster id. Both rows must survive, which
    // they would not if unit ids served as keys.
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"20352","Btf93Xs1":"first","pn16CNah":"10011"},
                                      {"o49dYfpH":"10011","Btf93Xs1":"other"}])");
    // A row whose unit id is another monster's id leaves that monster in place.
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"30551","Btf93Xs1":"third","pn16CNah":"20352"}])");
    MonsterMstList* monsters = MonsterMstList::shared();
    // Three distinct monster ids were read: 20352, 10011 and 30551.
    EXPECT_EQ(monsters->getCount(), 3);
    ASSERT_NE(monsters->getObject(20352), nullptr);
    EXPECT_EQ(monsters->getObject(20352)->getMonsterName(), "first");
    ASSERT_NE(monsters->getObject(10011), nullptr);
    // A later group with the same monster id replaces it; the table is never emptied.
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"20352","Btf93Xs1":"second"}])");
    EXPECT_EQ(monsters->getCount(), 3);
    EXPECT_EQ(monsters->getObject(20352)->getMonsterName(), "second");
    // The later row gave no unit id, so the 10011 from the first is gone: a row replaces the
    // record whole and does not fill in over old values.
    EXPECT_EQ(monsters->getObject(20352)->getUnitID(), 0);
}

TEST_F(MasterSkillTables, DummyMonstersReplaceTheTable) {
    // A monster from a reply goes in first, so that its absence afterwards proves that the old
    // contents were dropped.
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"5"}])");
    MonsterMstList* monsters = MonsterMstList::shared();
    monsters->createDummy();
    EXPECT_EQ(monsters->getCount(), 3);
    EXPECT_EQ(monsters->getObject(5), nullptr);
    // Names and ids are paired by position, so both arrays must keep the same order.
    const char* names[] = {"dummy1", "dummy2", "dummy3"};
    const int ids[] = {20352, 30551, 10352};
    for (int i = 0; i < 3; ++i) {
        const MonsterMst* m = monsters->getObject(ids[i]);
        ASSERT_NE(m, nullptr) << ids[i];
        EXPECT_EQ(m->getMonsterName(), names[i]);
        EXPECT_EQ(m->getMaxZodDrop(), 1000);
        EXPECT_EQ(m->getZodDropCnt(), 10);
        EXPECT_EQ(m->getAiID(), "1");
    }
}

TEST_F(MasterSkillTables, MonsterSkillSets) {
    load(MonsterSkillSetMstList::shared(), "monster_skill_set_mst");
    // The set id is the number that a monster row carries as its skill set, such as the 70 in the
    // full row above.
    const MonsterSkillSetMst* set = MonsterSkillSetMstList::shared()->getObject(70);
    ASSERT_NE(set, nullptr);
    const auto entries = set->getSkillEntries();
    // The size check must stop the test on failure, because the entries are then read by index.
    // They keep the order of the text, each with its own flag for showing the name.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].skillID, 10011);
    EXPECT_TRUE(entries[0].showName);
    EXPECT_EQ(entries[1].skillID, 10012);
    EXPECT_FALSE(entries[1].showName);
    const auto quiet = MonsterSkillSetMstList::shared()->getObject(71)->getSkillEntries();
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_FALSE(quiet[0].showName);
    // A load replaces the sets.
    ASSERT_EQ(loadLines(MonsterSkillSetMstList::shared(), "{\"KVZ8ag9n\":\"72\",\"5IyS4nBh\":\"1\"}\n"), 0);
    EXPECT_EQ(MonsterSkillSetMstList::shared()->getCount(), 1);
}

}  // namespace
