// Event copies of battle units: a script scene hides the living units,
// moves copies of their animations in their place and gives the units back
// as they were, also when the script goes first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/view/SSMonsterAnime.h"
#include "lib/anime/EdgeAnime.h"
#include "master/MonsterMst.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "script/BtlScript.h"

using namespace battleharness;

namespace {

// The player rows take the ids 9400 to 9405, one for each index of the loop in nameUnits.
constexpr int kFirstUnitRow = 9400;

// shown and hidden are not opposites. Both need an anime, and both want the unit's flag and the
// anime's flag to agree, so a unit with just one of the two switched fails both checks.
bool shown(BattleUnit* unit) { return unit->isVisible() && unit->getAnime() && unit->getAnime()->getIsVisible(); }
bool hidden(BattleUnit* unit) { return !unit->isVisible() && unit->getAnime() && !unit->getAnime()->getIsVisible(); }

// A fixture unit the test can send into its erase, as a unit at 0 HP goes.
class ErasableUnit : public FixtureUnit {
public:
    using FixtureUnit::FixtureUnit;
    // HP goes to 0 before checkDeath, which then finds a unit to send off. The entry test confirms
    // that this ends in isErase() without isDead().
    void erase() {
        setHp(0);
        checkDeath();
    }
};

class BtlScriptUnitsTest : public tv2test::GameTestFixture {
protected:
    // The record list is shared between tests, so a record such as the unit "77" would still be
    // found by a later test if it stayed.
    void TearDown() override {
        UserUnitInfoList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
    // Every player a unit record of its own, so its copy can be drawn.
    static void nameUnits(HarnessWorld& world) {
        // The count is fixed at six, so the world passed in needs six players, as sixOnSix gives.
        for (int i = 0; i < 6; ++i) {
            addUnitRow(kFirstUnitRow + i, 100, 10, 10, "");
            world.player(i)->setUnitID(kFirstUnitRow + i);
        }
    }
    static std::vector<BattleUnit*> sideOf(const CBtlScript::UnitList& list) {
        return std::vector<BattleUnit*>(list.begin(), list.end());
    }
};

}  // namespace

TEST_F(BtlScriptUnitsTest, ASecondUnitAtAPartyPositionTakesTheNextFreeKey) {
    HarnessWorld world(sixOnSix(3));
    nameUnits(world);
    // The second party's unit at the first party's position 2.
    BattleUnit* first = world.player(2);
    BattleUnit* second = world.player(4);
    second->setPartyPosition(first->getPartyPosition());
    const int position = first->getPartyPosition();
    // Counted after the world is built, so the checks below measure just the copies and not what
    // the fight itself put on the list.
    const size_t animes = EdgeAnimeList::shared()->getCount();
    {
        CBtlScript script;
        script.CScriptUnitENTRY("", "NoMon");
        CBattleUnitMng::Map& players = script.getBattleUnitMng().getPlayers();
        // The clash costs no entry: five positions hold six units because the second one moves to
        // position + 20. For a position of 2 the pair sits at 2 and 22.
        ASSERT_EQ(players.size(), 6u);
        // Both keys are checked before they are read, since operator[] on a missing key would
        // insert an empty entry.
        ASSERT_TRUE(players.count(position) && players.count(position + 20));
        EXPECT_EQ(players[position]->getBattleUnit(), first);
        EXPECT_EQ(players[position + 20]->getBattleUnit(), second);
        EXPECT_TRUE(hidden(first) && hidden(second));
        EXPECT_EQ(EdgeAnimeList::shared()->getCount(), animes + 6) << "every copy on the frame list";
        const CScriptUnitMng::Map& characters = script.getUnitMng().getPlayers();
        // Event characters go by the position alone, without the +20 step, so the later of the two
        // units replaces the earlier one here.
        ASSERT_EQ(characters.size(), 5u) << "two copies share the position's event character";
        ASSERT_NE(players[position + 20]->getAnime(), nullptr);
        EXPECT_EQ(characters.at(position)->getAnime(), players[position + 20]->getAnime()) << "the later unit's copy";
        EXPECT_EQ(characters.at(position)->getDirection(), engine::Vec2(-1.0f, 0.0f));
        EXPECT_EQ(script.getUnitMng().getOthers().size(), 0u);
        script.CScriptUnitDELETE();
        // Checked while the script is still alive, so it is CScriptUnitDELETE that gives the units
        // back and not the script's destruction.
        EXPECT_TRUE(shown(first) && shown(second));
        EXPECT_TRUE(script.getBattleUnitMng().getPlayers().empty());
        EXPECT_TRUE(script.getUnitMng().getPlayers().empty());
        EXPECT_EQ(EdgeAnimeList::shared()->getCount(), animes);
    }
}

TEST_F(BtlScriptUnitsTest, KeysPastTheLastStepReplaceTheEntryAtThePosition) {
    HarnessWorld world(sixOnSix(3));
    CBtlScript script;
    CBattleUnitMng& units = script.getBattleUnitMng();
    // This map belongs to the test and not to the script, so keys can be filled without an entry
    // command.
    CBattleUnitMng::Map map;
    BattleUnit* unit = world.player(0);
    const int position = unit->getPartyPosition();
    // Nine records fill the position and +20 to +90; a tenth replaces the first.
    for (int i = 0; i < 10; ++i) units.setUnit(3, map, unit);
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first - position);
    // The first step after the position is +20, not +10, and then it goes on in tens. Taking the
    // position off each key makes the expected list hold wherever the unit stands.
    EXPECT_EQ(keys, (std::vector<int>{0, 20, 30, 40, 50, 60, 70, 80, 90}));
    // No CScriptUnitDELETE covers a map of the test's own, so each entry is reverted by hand
    // before the map is cleared.
    for (auto& entry : map) entry.second->revert();
    map.clear();
}

TEST_F(BtlScriptUnitsTest, EntryLeavesTheDeadTheErasedAndWithNoMonTheMonsters) {
    FightScript fight = sixOnSix(3);
    // Every unit of the fight is made as an ErasableUnit, which is what makes the static_cast
    // further down valid.
    fight.makeUnit = [](int side, const UnitSetup& setup) -> FixtureUnit* { return new ErasableUnit(side, setup); };
    HarnessWorld world(fight);
    nameUnits(world);
    BattleUnit* dead = world.player(1);
    dead->setUnitState(BattleUnit::STATE_DEAD);
    CBtlScript script;
    const CBtlScript::UnitList monsters = script.GetCmdTargetList("MPTALL");
    struct Case {
        std::string option;
        bool monstersHidden;
    } cases[] = {{"NoMon", false}, {"", true}};
    // Both rounds use one script, so the second also shows that the first left no entries behind.
    // The players come to 5 each time, six less the dead one; the monsters add 6 others only
    // without "NoMon".
    for (const Case& c : cases) {
        script.CScriptUnitENTRY("", c.option);
        EXPECT_EQ(script.getBattleUnitMng().getPlayers().size(), 5u) << c.option;
        EXPECT_TRUE(shown(dead)) << "a dead unit keeps its look";
        for (BattleUnit* monster : sideOf(monsters)) EXPECT_EQ(hidden(monster), c.monstersHidden) << c.option;
        EXPECT_EQ(script.getUnitMng().getOthers().size(), c.monstersHidden ? 6u : 0u);
        // Monster copies face the opposite way to the players' copies, which have (-1, 0). With
        // "NoMon" the map is empty and the loop checks nothing.
        for (const auto& entry : script.getUnitMng().getOthers())
            EXPECT_EQ(entry.second->getDirection(), engine::Vec2(1.0f, 0.0f));
        script.CScriptUnitDELETE();
        for (BattleUnit* monster : sideOf(monsters)) EXPECT_TRUE(shown(monster));
    }
    auto* erased = static_cast<ErasableUnit*>(world.player(3));
    erased->erase();
    // The erased unit does not count as dead, so an entry that left out just the dead would still
    // copy it.
    ASSERT_TRUE(erased->isErase() && !erased->isDead());
    script.CScriptUnitENTRY("", "NoMon");
    // Six players less the dead one and the erased one leave 4.
    EXPECT_EQ(script.getBattleUnitMng().getPlayers().size(), 4u);
    EXPECT_FALSE(hidden(erased));
    script.CScriptUnitDELETE();
}

TEST_F(BtlScriptUnitsTest, DestroyingTheScriptGivesTheUnitsBack) {
    HarnessWorld world(sixOnSix(3));
    nameUnits(world);
    const size_t animes = EdgeAnimeList::shared()->getCount();
    {
        CBtlScript script;
        script.CScriptUnitENTRY("", "NoMon");
        // Confirms the entry took hold; otherwise the checks after the block would pass on units
        // that were never hidden.
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(hidden(world.player(i)));
    }
    // No CScriptUnitDELETE was called, so the end of the block alone must have restored the units.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(shown(world.player(i))) << i;
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), animes) << "the copies left the frame list";
}

TEST_F(BtlScriptUnitsTest, APlayerUnitsCopyTakesTheLookItsIdNames) {
    HarnessWorld world(sixOnSix(3));
    BattleUnit* unit = world.player(0);
    unit->setUnitID(kFirstUnitRow);
    // The player's own unit "77" and summoner 3 (wearing arms 7003).
    auto* record = new UserUnitInfo();
    record->setUserUnitID("77");
    // The record's unit id differs from the unit's own 9400, so the "77" case shows that the look
    // does not come from this record's id.
    record->setUnitID(5000);
    UserUnitInfoList::shared()->addObject(record);
    tv2test::addArmsRow({7003, 3, 10});
    tv2test::addUserArms("a3", 7003, 1);
    tv2test::addSummonerEntry(UserState::shared()->getFunctionType(), 3, "a3");
    // Without this record "-3" would fall back to the unit's look just as "-2" does, and the two
    // cases would no longer differ.
    ASSERT_NE(UserUnitInfoList::shared()->getObjectWithUserUnitID("-3"), nullptr);
    using Look = CBtlScript::CopyLook;
    // A minus sign marks a summoner: "-3" gives 3 because the store has it, while "-2" falls back
    // to unit 9400. After "F_" the store is not asked, so "F_-2" gives summoner 2. An id with no
    // minus, or nothing after the prefix, stays with the unit.
    struct Case {
        std::string userUnitID;
        Look::Kind kind;
        int id;
    } cases[] = {
        {"", Look::kUnit, kFirstUnitRow},
        {"77", Look::kUnit, kFirstUnitRow},
        {"-3", Look::kSummoner, 3},
        // A summoner id the player's store lacks names no record.
        {"-2", Look::kUnit, kFirstUnitRow},
        // Another player's units never read the player's own store.
        {"F_-2", Look::kSummoner, 2},
        {"F_-3", Look::kSummoner, 3},
        {"F_77", Look::kUnit, kFirstUnitRow},
        {"F_", Look::kUnit, kFirstUnitRow},
        {"F", Look::kUnit, kFirstUnitRow},
    };
    for (const Case& c : cases) {
        unit->setUserUnitID(c.userUnitID);
        const Look look = CBtlScript::copyLookOf(unit);
        EXPECT_EQ(look.kind, c.kind) << c.userUnitID;
        EXPECT_EQ(look.id, c.id) << c.userUnitID;
    }
}

TEST_F(BtlScriptUnitsTest, ASpriteAnimationMonsterGetsASpriteCopyOnTheEventLayer) {
    installMissionFixtures();
    FightScript fight = missionFight(5);
    fight.waves = 1;
    HarnessWorld world(fight);
    std::vector<MonsterUnit*> monsters;
    for (BattleUnit* unit : world.manager()->getEnemyPartyList()->getBattleUnitList())
        if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) monsters.push_back(monster);
    ASSERT_FALSE(monsters.empty());
    MonsterMst* record = MonsterMstList::shared()->getObject(kMissionSlime);
    ASSERT_NE(record, nullptr);
    // The image is set on the master record, not on the monster, so the copy's kind depends on the
    // record at the time the copy is made. The same monster gives the other kind once the name
    // ends in .png.
    record->setImgA("monster/slime.ssbp");
    const size_t sprites = SSMonsterAnimeList::shared()->getCount();
    const size_t frames = EdgeAnimeList::shared()->getCount();
    {
        CBtlScript script;
        BattleAnime* copy = script.MkEdgeAnimeFromBattleUnit(3, monsters[0]);
        ASSERT_NE(dynamic_cast<SSMonsterAnime*>(copy), nullptr);
        EXPECT_EQ(copy->getLayerID(), CBtlScript::kEventUnitLayer);
        EXPECT_EQ(copy->getOpacity(), 255);
        EXPECT_EQ(SSMonsterAnimeList::shared()->getCount(), sprites + 1);
        // One function takes out both kinds of copy: here the sprite list returns to its old
        // count, and below the frame list does.
        removeBattleUnitAnime(copy);
        EXPECT_EQ(SSMonsterAnimeList::shared()->getCount(), sprites);
        record->setImgA("monster/slime.png");
        copy = MkEdgeAnimeFromBattleUnit(3, monsters[0]);
        ASSERT_NE(dynamic_cast<EdgeAnime*>(copy), nullptr) << "any other image: a frame-sprite copy";
        EXPECT_EQ(EdgeAnimeList::shared()->getCount(), frames + 1);
        removeBattleUnitAnime(copy);
        // A null copy is accepted and leaves the frame list's count as it was.
        removeBattleUnitAnime(nullptr);
        EXPECT_EQ(EdgeAnimeList::shared()->getCount(), frames);
    }
}
