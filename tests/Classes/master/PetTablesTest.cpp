/*
 * Checks the pet tables: pictures and other columns of a pet, affinity levels, food, skills,
 * passive effects and class-ups. Some tests load a fixture source, others write their own lines
 * where duplicates, gaps or limits matter. Skill results are reduced to pairs of skill and level,
 * so that both the choice of rows and their order are compared. For skills there are two ways to
 * set a level limit: the caller passes a level, or the list takes it from the pet the player
 * holds, which must then be added first.
 */
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "MasterFixture.h"
#include "master/PetMst.h"
#include "player/UserPetInfoList.h"

namespace {

// The six pet tables, each loaded from its readable fixture source or from
// lines of the test's own.
class MasterPetTables : public MasterFixture {
protected:
    // As with any fatal assertion in a helper, a failure returns from here and the calling test
    // goes on.
    void loadPets() { ASSERT_EQ(loadFromSource(PetMstList::shared(), "pet_mst.src.jsonl"), 0); }
    void loadSkills() { ASSERT_EQ(loadFromSource(PetSkillMstList::shared(), "pet_skill_mst.src.jsonl"), 0); }
    // A missing pet is recorded as a failure, and an empty row is returned so that the remaining
    // checks can still run. That row is static because the caller gets a reference that outlives
    // the call.
    static const PetMst& pet(int id) {
        const PetMst* p = PetMstList::shared()->getObject(id);
        EXPECT_NE(p, nullptr) << id;
        static const PetMst kNone;
        return p ? *p : kNone;
    }
    // A skill row "skill:level" of pet 10, passive or not.
    static std::string skillLine(int skillId, int lv, bool passive, const std::string& name = "") {
        // The name is put in without escaping, so it must not contain quotes or backslashes. Every
        // line ends in a newline, which lets the tests join several into one source.
        return R"({"9eK46Rfy":")" + std::to_string(skillId) + R"(","76neXh9Z":"10","D9wXQI2V":")" +
               std::to_string(lv) + R"(","s35idar9":")" + name + R"(","X4mIT5Lc":")" + (passive ? "1" : "0") +
               "\"}\n";
    }
    // The output operator lets a failed comparison print skills and levels in words.
    struct Row {
        int skill, lv;
        bool operator==(const Row& o) const { return skill == o.skill && lv == o.lv; }
        friend std::ostream& operator<<(std::ostream& out, const Row& r) {
            return out << "skill " << r.skill << " level " << r.lv;
        }
    };
    static std::vector<Row> rowsOf(const engine::RefVector<PetSkillMst>& rows) {
        std::vector<Row> out;
        for (const PetSkillMst* r : rows) out.push_back({r->getSkillId(), r->getLv()});
        return out;
    }
};

TEST_F(MasterPetTables, PicturePositionsReadXAndYAsIntegersAndAThirdValueAsPercent) {
    loadPets();
    // The two getters are plain function pointers, which works because the lambdas in the table
    // capture nothing. That lets one loop check every picture position of the pet.
    struct Case {
        const char* name;
        int pet;
        engine::Vec2 (*pos)(const PetMst&);
        float (*scale)(const PetMst&);
        float x, y, expectedScale;
    };
    // The third value is divided by 100, so 150 gives a scale of 1.5 and 80 gives 0.8. Without it
    // the scale stays 1.0. A single value does not set x alone: both coordinates stay 0.
    const Case cases[] = {
        {"home \"10,20\"", 10, [](const PetMst& p) { return p.getHomeImgPos(); },
         [](const PetMst& p) { return p.getHomeImgScale(); }, 10, 20, 1.0f},
        {"detail \"10,20,150\"", 10, [](const PetMst& p) { return p.getDetailImgPos(); },
         [](const PetMst& p) { return p.getDetailImgScale(); }, 10, 20, 1.5f},
        {"summon \"5,6,\": an empty third piece keeps 1.0", 10, [](const PetMst& p) { return p.getSummonImgPos(); },
         [](const PetMst& p) { return p.getSummonImgScale(); }, 5, 6, 1.0f},
        {"cut-in \"-8,9,50\"", 10, [](const PetMst& p) { return p.getCutInImgPos(); },
         [](const PetMst& p) { return p.getCutInImgScale(); }, -8, 9, 0.5f},
        {"confirm \"7\": one value leaves the point", 10, [](const PetMst& p) { return p.getConfirmImgPos(); },
         [](const PetMst& p) { return p.getConfirmImgScale(); }, 0, 0, 1.0f},
        {"home of pet 20, \"15\"", 20, [](const PetMst& p) { return p.getHomeImgPos(); },
         [](const PetMst& p) { return p.getHomeImgScale(); }, 0, 0, 1.0f},
        {"face \"12,34,80\"", 10, [](const PetMst& p) { return p.getFaceDispPos(); },
         [](const PetMst& p) { return p.getFaceDispScale(); }, 12, 34, 0.8f},
        {"foot \"1,2\"", 10, [](const PetMst& p) { return p.getFootDispPos(); },
         [](const PetMst& p) { return p.getFootDispScale(); }, 1, 2, 1.0f},
        {"face of pet 20, \"1\"", 20, [](const PetMst& p) { return p.getFaceDispPos(); },
         [](const PetMst& p) { return p.getFaceDispScale(); }, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        // The checks in the loop share their lines, so the name is what tells which case failed.
        SCOPED_TRACE(c.name);
        const engine::Vec2 p = c.pos(pet(c.pet));
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_FLOAT_EQ(c.scale(pet(c.pet)), c.expectedScale);
    }
    EXPECT_FLOAT_EQ(pet(10).getBaseImgPos().x, 3);
    EXPECT_FLOAT_EQ(pet(10).getBaseImgPos().y, 4);
}

TEST_F(MasterPetTables, PetColumnsOffsetsPairsAndFrameSequences) {
    loadPets();
    const PetMst& lumo = pet(10);
    EXPECT_EQ(lumo.getName(), "Lumo");
    EXPECT_EQ(lumo.getSummonerID(), 1);
    EXPECT_EQ(lumo.getAffinityType(), 1);
    EXPECT_EQ(lumo.getEffectProcessId(), 7);
    EXPECT_EQ(lumo.getRideMoveType(), 4);  // a plain-name key like any other
    EXPECT_EQ(lumo.getMaxLv(), 50);
    EXPECT_EQ(lumo.getNeedSwitchInfo(), 12);
    // The move offset is a token list of floats: the empty piece does not count.
    EXPECT_FLOAT_EQ(lumo.getMoveOffset().x, 1.5f);
    EXPECT_FLOAT_EQ(lumo.getMoveOffset().y, -2.5f);
    // The text is kept as it was sent, with its empty piece; the skipping happens when the floats
    // are read.
    EXPECT_EQ(lumo.getMoveOffsetText(), "1.5,,-2.5");
    EXPECT_FLOAT_EQ(lumo.getHpDispPoint().x, 4);
    EXPECT_FLOAT_EQ(lumo.getHpDispPoint().y, -8);
    // A lone value does not go into x; the whole point stays at 0.
    EXPECT_FLOAT_EQ(pet(20).getHpDispPoint().x, 0);  // "3": one value
    EXPECT_EQ(lumo.getFaceDispStatus(), (std::vector<std::string>{"12", "34", "80"}));
    // Two pieces fill the pair, the third is dropped; one piece leaves both.
    EXPECT_EQ(lumo.getPair1(), "left");
    EXPECT_EQ(lumo.getPair2(), "right");
    EXPECT_EQ(pet(20).getPair1(), "");
    EXPECT_EQ(pet(20).getPair2(), "");
    // "walk,,attack" as a token list.
    const struct {
        // Skipping the empty piece puts "attack" at index 1. The parameter lists of the affinity
        // and passive skill rows number their pieces differently: there an empty piece keeps its
        // index.
        int n;
        const char* expected;
    } params[] = {{0, "walk"}, {1, "attack"}, {2, ""}, {5, ""}, {-1, ""}};
    // An index below 0 or past the last piece gives an empty text.
    for (const auto& p : params) EXPECT_EQ(lumo.getImgCgsParam(p.n), p.expected) << p.n;
    // Numbers sent as JSON numbers read as their texts do.
    EXPECT_EQ(pet(11).getSummonerID(), 1);
    EXPECT_EQ(pet(11).getMoveSpeed(), 14);
    EXPECT_EQ(pet(11).getRideMoveType(), 2);
    EXPECT_EQ(pet(11).getMaxLv(), 80);
    EXPECT_FLOAT_EQ(pet(11).getHomeImgScale(), 1.0f);  // the scale before any position
}

TEST_F(MasterPetTables, TheAffinityTotalAddsEachLevelsFirstRowUpToTheLevel) {
    // Summoner 1 has levels 1 and 3 only; level 3 twice, the first row holds.
    ASSERT_EQ(loadLines(PetAffinityMstList::shared(),
                        R"({"73BLWpUu":"1","D9wXQI2V":"1","6Twsmqk2":"10"})" "\n"
                        R"({"73BLWpUu":"1","D9wXQI2V":"3","6Twsmqk2":"30"})" "\n"
                        R"({"73BLWpUu":"2","D9wXQI2V":"2","6Twsmqk2":"500"})" "\n"
                        R"({"73BLWpUu":"1","D9wXQI2V":"3","6Twsmqk2":"99"})" "\n"
                        R"({"73BLWpUu":"3","D9wXQI2V":"1","6Twsmqk2":"2147483647"})" "\n"
                        R"({"73BLWpUu":"3","D9wXQI2V":"2","6Twsmqk2":"2147483647"})" "\n"),
              0);
    const PetAffinityMstList* list = PetAffinityMstList::shared();
    struct Case {
        int summoner, lv, total;
    };
    // Summoner 1 up to level 3 gives 10 + 30 = 40: the missing level 2 adds nothing and the second
    // row of level 3, with 99, is not counted. A limit of 0 or less gives 0, and INT_MAX just
    // takes in every level there is. Summoner 3 would reach twice INT_MAX, so the sum stops at
    // INT_MAX.
    const Case cases[] = {
        {1, 3, 40}, {1, 1, 10}, {1, 2, 10}, {1, 0, 0}, {1, -5, 0}, {1, INT_MAX, 40},
        {2, 3, 500}, {2, 1, 0}, {9, 3, 0},
        {3, 2, INT_MAX},  // held, not wrapped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list->getNeedTotalAffinity(c.summoner, c.lv), c.total) << c.summoner << " up to " << c.lv;
    }
    // This is the highest level number, not the number of levels: summoner 1 has two levels and
    // gives 3. A summoner without rows gives 0.
    EXPECT_EQ(list->getMaxLv(1), 3);
    EXPECT_EQ(list->getMaxLv(2), 2);
    EXPECT_EQ(list->getMaxLv(9), 0);
    ASSERT_NE(list->getObject(1, 3), nullptr);
    // The single lookup picks the same row of the doubled level as the total does, 30 and not 99.
    EXPECT_EQ(list->getObject(1, 3)->getNeedAffinity(), 30);
    EXPECT_EQ(list->getObject(1, 2), nullptr);
}

TEST_F(MasterPetTables, AffinityRowsWithTheirTextsAndTheGamesOwnParameterLists) {
    ASSERT_EQ(loadFromSource(PetAffinityMstList::shared(), "pet_affinity_mst.src.jsonl"), 0);
    // The pointer is not const, as the test sets two texts on this row further down. It is the row
    // in the shared table, not a copy.
    PetAffinityMst* partners = PetAffinityMstList::shared()->getObject(1, 3);
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(partners->getAtkRate(), 30);
    EXPECT_EQ(partners->getLevelDesc(), "Partners");
    EXPECT_EQ(partners->getPassiveSkillInfo(), "501,502");
    EXPECT_EQ(partners->getRandomAtkParam(), "");  // no column fills it
    EXPECT_EQ(PetAffinityMstList::shared()->getNeedTotalAffinity(2, 3), 60);
    // The empty piece counts here: index 1 reads 0 and the 6 stays at index 2.
    partners->setRandomAtkParam("4,,6");
    partners->setPicUpParam("9");
    const struct {
        int n, random, pickUp;
    } cases[] = {{0, 4, 9}, {1, 0, 0}, {2, 6, 0}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(partners->getRandomAtkParamAtIndex(c.n), c.random) << c.n;
        EXPECT_EQ(partners->getPicUpParamAtIndex(c.n), c.pickUp) << c.n;
    }
}

TEST_F(MasterPetTables, FoodByPetAndItem) {
    ASSERT_EQ(loadFromSource(PetFeedMstList::shared(), "pet_feed_mst.src.jsonl"), 0);
    const PetFeedMstList* food = PetFeedMstList::shared();
    std::vector<int> items;
    for (const PetFeedMst* r : food->collectIdFood(10)) items.push_back(r->getItemId());
    EXPECT_EQ(items, (std::vector<int>{1001, 1002}));  // file order
    EXPECT_TRUE(food->collectIdFood(99).empty());
    ASSERT_NE(food->get(10, 1002), nullptr);
    EXPECT_EQ(food->get(10, 1002)->getAffinity(), 12);
    EXPECT_EQ(food->get(20, 1001)->getAffinity(), 3);
    // Item 1002 is in the table for pet 10, but pet and item must both match.
    EXPECT_EQ(food->get(20, 1002), nullptr);
}

TEST_F(MasterPetTables, SkillRowsByIdLevelAndPet) {
    loadSkills();
    const PetSkillMstList* skills = PetSkillMstList::shared();
    ASSERT_NE(skills->findAlt(5), nullptr);
    EXPECT_EQ(skills->findAlt(5)->getName(), "Glow");
    EXPECT_EQ(skills->findAlt(5, 10)->getName(), "Glow II");
    // A given level must match exactly. Skill 5 has rows at levels 1 and 10, and asking for 2 does
    // not fall back to the lower one.
    EXPECT_EQ(skills->findAlt(5, 2), nullptr);
    EXPECT_EQ(skills->findAlt(99), nullptr);
    // This lookup goes by pet and level and finds the skill, while findAlt starts from the skill.
    EXPECT_EQ(skills->get(10, 3)->getSkillId(), 2);
    EXPECT_EQ(skills->get(20, 3), nullptr);
    EXPECT_EQ(skills->findAlt(7, 20)->getXqbId(), 902);
    // The last argument switches the level limit on. The limit is inclusive, so level 3 stays in
    // while skill 5 at level 10 and skill 7 at level 20 drop out. With false the level is ignored,
    // and all five rows come in the same order.
    EXPECT_EQ(rowsOf(skills->collectList(10, 3, true)), (std::vector<Row>{{5, 1}, {2, 3}, {7, 1}}));
    EXPECT_EQ(rowsOf(skills->collectList(10, 3, false)), (std::vector<Row>{{5, 1}, {5, 10}, {2, 3}, {7, 1}, {7, 20}}));
    // No row has a level of 0 or below, so this limit leaves nothing.
    EXPECT_TRUE(skills->collectList(10, 0, true).empty());
}

TEST_F(MasterPetTables, TheUniquePointIsTheSecondPiece) {
    // Empty pieces count, so ",9" has its 9 in second place. A missing or non-numeric second piece
    // gives 0, further pieces are ignored, and a minus sign is read.
    const struct {
        const char* text;
        int point;
    } cases[] = {{"3,7", 7}, {"3", 0}, {"", 0}, {",9", 9}, {"3,x", 0}, {"1,2,3", 2}, {"3,-4", -4}};
    for (const auto& c : cases) {
        PetSkillMst row;
        row.setUniquePointInfo(c.text);
        EXPECT_EQ(row.getUniquePoint(), c.point) << '"' << c.text << '"';
    }
}

// The rows (skill 5, level 1), (skill 5, level 10) and (skill 2, level 3):
// each skill's highest row, by ascending skill id.
TEST_F(MasterPetTables, TheCurrentPassiveListKeepsEachSkillsHighestLevelInSkillOrder) {
    // Skill 9 is the one row that is not passive: it shows up in collectList but in neither of the
    // passive lists.
    ASSERT_EQ(loadLines(PetSkillMstList::shared(), skillLine(5, 1, true) + skillLine(5, 10, true) +
                                                       skillLine(2, 3, true) + skillLine(9, 1, false)),
              0);
    const PetSkillMstList* skills = PetSkillMstList::shared();
    EXPECT_EQ(rowsOf(skills->collectCurrentPassiveList(10, false)), (std::vector<Row>{{2, 3}, {5, 10}}));
    // The full passive list keeps both levels of skill 5 and the order of the file, in contrast to
    // the current list, which has one row per skill, sorted by skill ID.
    EXPECT_EQ(rowsOf(skills->collectPassiveList(10, false)), (std::vector<Row>{{5, 1}, {5, 10}, {2, 3}}));
    // Limited by the level of the player's pet; without the pet, none.
    EXPECT_TRUE(skills->collectCurrentPassiveList(10, true).empty());
    EXPECT_TRUE(skills->collectList(10, true).empty());
    EXPECT_EQ(rowsOf(skills->collectList(10, false)).size(), 4u);
    tv2test::addUserPet(10, 1, 5);  // the player holds pet 10 at level 5
    // The limit applies before the highest level is chosen. At pet level 5 the level 10 row of
    // skill 5 is out of reach, so the skill stays in the list with its level 1 row instead of
    // vanishing.
    EXPECT_EQ(rowsOf(skills->collectCurrentPassiveList(10, true)), (std::vector<Row>{{2, 3}, {5, 1}}));
    EXPECT_EQ(rowsOf(skills->collectPassiveList(10, true)), (std::vector<Row>{{5, 1}, {2, 3}}));
    EXPECT_EQ(rowsOf(skills->collectList(10, true)), (std::vector<Row>{{5, 1}, {2, 3}, {9, 1}}));
    // Changing the level of the held pet takes effect on the next call. At level 2 the level 3 row
    // of skill 2 is too high, and that skill has no lower row to fall back on.
    UserPetInfoList::shared()->getObject(10)->setPetLv(2);
    EXPECT_EQ(rowsOf(skills->collectCurrentPassiveList(10, true)), (std::vector<Row>{{5, 1}}));
}

TEST_F(MasterPetTables, OnEqualLevelsTheEarlierRowStands) {
    // The third row, at level 2, also checks that a later but lower level does not replace the one
    // already chosen.
    ASSERT_EQ(loadLines(PetSkillMstList::shared(),
                        skillLine(5, 4, true, "first") + skillLine(5, 4, true, "second") + skillLine(5, 2, true)),
              0);
    const engine::RefVector<PetSkillMst> current = PetSkillMstList::shared()->collectCurrentPassiveList(10, false);
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current.front()->getName(), "first");
}

TEST_F(MasterPetTables, PassiveEffectsAndClassUps) {
    ASSERT_EQ(loadFromSource(PetPassiveSkillMstList::shared(), "pet_passive_skill_mst.src.jsonl"), 0);
    ASSERT_EQ(loadFromSource(PetClassUpMstList::shared(), "pet_class_up_mst.src.jsonl"), 0);
    const PetPassiveSkillMst* hunter = PetPassiveSkillMstList::shared()->getObject(501);
    ASSERT_NE(hunter, nullptr);
    EXPECT_EQ(hunter->getSkillName(), "Hunter");
    EXPECT_EQ(hunter->getExplain(), "Attacks now and then.");
    // The middle piece of the second list reads 0 while the third still reads 3, so each piece
    // keeps its index.
    const struct {
        int n, random, pickUp;
    } cases[] = {{0, 10, 1}, {1, 20, 0}, {2, 30, 3}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(hunter->getRandomAtkParamAtIndex(c.n), c.random) << c.n;
        EXPECT_EQ(hunter->getPicUpParamAtIndex(c.n), c.pickUp) << c.n;
    }
    EXPECT_FLOAT_EQ(hunter->getPetBcDropUp(), 5.0f);
    EXPECT_FLOAT_EQ(hunter->getPetHcDropUp(), 2.0f);
    EXPECT_FLOAT_EQ(PetPassiveSkillMstList::shared()->getObject(502)->getPetHcDropUp(), 15.0f);
    // A class-up is looked up by the pet before the change: pet 10 becomes pet 11.
    EXPECT_EQ(PetClassUpMstList::shared()->getObject(10)->getClassUpPetId(), 11);
    EXPECT_EQ(PetClassUpMstList::shared()->getCount(), 2);
}

}  // namespace
