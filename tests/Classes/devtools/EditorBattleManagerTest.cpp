// The preview battle: the formation table and its mirroring, the
// manager's answers, its registration with the battle state, and turns
// that only ever come back to the player side, run headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EditorParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "devtools/EditorBattleManager.h"
#include "lib/anime/BattleAnime.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"

namespace {

using engine::Vec2;

// Builds a preview battle out of hand-made unit, monster and party-setting records and reads it
// back through the manager's two party lists. A test adds its party settings first and then calls
// build(), which constructs the manager, initializes it without a scene and sets up the battle.
// From there the tests flip the sides, move a unit or end a turn, and compare positions, line
// numbers and states. The master lists, the party settings and the battle state are shared
// objects, so the fixture's order of clearing matters.
constexpr int kUnit = 71001;
constexpr int kOther = 71002;
constexpr int kMonster = 72001;

void addUnit(int id) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setUnitName("unit" + std::to_string(id));
    unit->setAtkMax(100);
    unit->setDefMax(100);
    UnitMstList::shared()->addObject(unit);
}

// The monster list takes the id as a separate key, unlike the unit list, so the same id goes both
// into the record and into addObject().
void addMonster(int id) {
    auto* mst = new MonsterMst();
    mst->setMonsterID(id);
    mst->setMonsterName("Mole");
    mst->setHp(80);
    // Equal bounds leave the action count no spread: it is one.
    mst->setMinActCnt(1);
    mst->setMaxActCnt(1);
    MonsterMstList::shared()->addObject(id, mst);
}

class EditorBattle : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        // The settings are a shared list; entries left over from another test would join the
        // parties and break the size checks.
        EditorPartySettingList::shared()->rmeoveAllObjects();
        addUnit(kUnit);
        addUnit(kOther);
        addMonster(kMonster);
    }
    void TearDown() override {
        // The manager goes first, so whatever its destruction hands to the autorelease pool is
        // drained by clear() while the base fixture still stands.
        manager.reset();
        EditorPartySettingList::shared()->rmeoveAllObjects();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // Built as the play scenes build it, without a host scene.
    template <class Manager>
    void build() {
        // adoptRef takes over the reference that new starts with instead of adding one, so a later
        // manager.reset() is what destroys the manager. The registration test depends on this.
        manager = engine::adoptRef<EditorBattleManager>(new Manager());
        manager->initialize(nullptr);
        manager->initBattle();
    }
    // Valid after build(); before it, manager is null. The vector is a copy, but the units in it
    // are borrowed pointers.
    std::vector<BattleUnit*> players() const { return manager->getPlayerPartyList()->getBattleUnitList(); }
    std::vector<BattleUnit*> enemies() const { return manager->getEnemyPartyList()->getBattleUnitList(); }

    engine::RefPtr<EditorBattleManager> manager;
};

TEST(EditorUtils, TheTwelvePointTableAndItsSides) {
    // The second column is not numbered from top to bottom: position 3 is its middle point (564,
    // 480), 4 its top and 5 its bottom.
    const Vec2 expected[] = {{464, 380}, {464, 480}, {464, 580}, {564, 480}, {564, 380}, {564, 580}};
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(EditorUtils::getUnitDispPos(position, false), expected[position]) << position;
        // With the flag set the position no longer matters: six positions share one point.
        EXPECT_EQ(EditorUtils::getUnitDispPos(position, true), Vec2(128, 480)) << position;
    }
    EXPECT_EQ(EditorUtils::getUnitDispPos(-1, false), expected[0]) << "outside the six: the first point";
    // 6 is one past the last position, -1 above one before the first; neither may index outside
    // the table.
    EXPECT_EQ(EditorUtils::getUnitDispPos(6, true), Vec2(128, 480));
    // The same flag selects the line (1 or 6) and the party's field (1 or 2). The flip tests below
    // meet these numbers again on live units and parties.
    EXPECT_EQ(EditorUtils::getUnitLineNum(false), 1);
    EXPECT_EQ(EditorUtils::getUnitLineNum(true), 6);
    EXPECT_EQ(EditorUtils::getPartyField(false), 1);
    EXPECT_EQ(EditorUtils::getPartyField(true), 2);
}

TEST_F(EditorBattle, FlipOffPlacesThePlayersInColumnsAndTheEnemyMirroredAtItsPoint) {
    EditorPartySettingList::shared()->addPlayerUnit(std::to_string(kUnit), 4);
    // Position 2 would be (464, 580) on the unmirrored side; the enemy still ends at (128, 480),
    // since the mirrored side has a single point.
    EditorPartySettingList::shared()->addEnemyUnit(std::to_string(kOther), 2);
    build<EditorUnitBattleManager>();
    ASSERT_EQ(players().size(), 1u);
    ASSERT_EQ(enemies().size(), 1u);
    // The members at, mirrored and line hold expectations, while field holds what the party
    // reports. That is why field is checked on its own, ahead of the loop.
    struct Side {
        BattleUnit* unit;
        Vec2 at;
        bool mirrored;
        int line;
        int field;
    } sides[] = {{players()[0], Vec2(564, 380), false, 1,
                  manager->getPlayerPartyList()->getPlayerParty(0)->getDispFieldRectState()},
                 {enemies()[0], Vec2(128, 480), true, 6,
                  manager->getEnemyPartyList()->getActiveParty()->getDispFieldRectState()}};
    EXPECT_EQ(sides[0].field, 1);
    EXPECT_EQ(sides[1].field, 2);
    for (const Side& s : sides) {
        EXPECT_EQ(Vec2(s.unit->getX(), s.unit->getY()), s.at) << s.unit->getMstID();
        // The default position has to match as well as the current one, so that the formation
        // point is also the unit's resting place.
        EXPECT_EQ(Vec2(s.unit->getDefaultX(), s.unit->getDefaultY()), s.at);
        EXPECT_EQ(s.unit->getLineNum(), s.line);
        // An ASSERT, because the next line dereferences the anime.
        ASSERT_NE(s.unit->getAnime(), nullptr);
        EXPECT_EQ(s.unit->getAnime()->getIsFlipX(), s.mirrored);
    }
}

TEST_F(EditorBattle, FlipTwiceRestoresEveryUnitAndADraggedUnitGoesBack) {
    // The list form gives no positions; the units take 0 and 1 in list order, which is where
    // 464,380 and 464,480 below come from.
    EditorPartySettingList::shared()->addPlayerUnitList({std::to_string(kUnit), std::to_string(kOther)});
    EditorPartySettingList::shared()->addEnemyUnit(std::to_string(kUnit), 0);
    build<EditorUnitBattleManager>();
    // Writes each unit as x,y/line, with an m when its anime is mirrored, players before enemies.
    // An enemy at its usual point reads 128,480/6m.
    auto places = [&] {
        std::vector<std::string> out;
        std::vector<BattleUnit*> all = players();
        for (BattleUnit* u : enemies()) all.push_back(u);
        for (BattleUnit* u : all)
            out.push_back(std::to_string(int(u->getX())) + "," + std::to_string(int(u->getY())) + "/" +
                          std::to_string(u->getLineNum()) + (u->getAnime()->getIsFlipX() ? "m" : ""));
        return out;
    };
    const std::vector<std::string> first = places();
    EXPECT_EQ(first, (std::vector<std::string>{"464,380/1", "464,480/1", "128,480/6m"}));
    manager->flip();
    EXPECT_TRUE(manager->getFlipFlg());
    // Both players now stand on the same point, so their coordinates no longer tell them apart.
    // The second flip can restore them only from the formation position each one keeps.
    EXPECT_EQ(places(), (std::vector<std::string>{"128,480/6m", "128,480/6m", "464,380/1"}));
    EXPECT_EQ(manager->getPlayerPartyList()->getPlayerParty(0)->getDispFieldRectState(), 2);
    manager->flip();
    EXPECT_FALSE(manager->getFlipFlg());
    EXPECT_EQ(places(), first);

    BattleUnit* dragged = players()[0];
    // The default position is moved along with the current one. A plain return to the default
    // would leave the unit at 300,200, so updatePartyPos() has to work out the formation point
    // afresh.
    dragged->setDefaultX(300);
    dragged->setDefaultY(200);
    dragged->setPosition(300, 200);
    manager->updatePartyPos();
    EXPECT_EQ(places(), first);
}

TEST_F(EditorBattle, TheManagersAnswers) {
    // No party settings were added, so this also shows that a battle can be set up with both sides
    // empty.
    build<EditorUnitBattleManager>();
    // The answers are gathered while the table is initialized, and the loop then reports a
    // mismatch under its name.
    struct Answer {
        const char* what;
        bool got;
        bool expected;
    } answers[] = {
        {"isStartBattle", manager->isStartBattle(), true},
        {"isDropPlayer", manager->isDropPlayer(), true},
        {"isDropEnemy", manager->isDropEnemy(), false},
        {"isDropBattleCrystal", manager->isDropBattleCrystal(), false},
        {"isDropHeartCrystal", manager->isDropHeartCrystal(), false},
        {"isDropMaterial", manager->isDropMaterial(), false},
        {"isDropZod", manager->isDropZod(), false},
        {"judgeAppearMimic", manager->judgeAppearMimic(), false},
        {"isMission", manager->isMission(), false},
        {"isArena", manager->isArena(), false},
        {"a panel manager", manager->getPlayerPanelManager() != nullptr, false},
    };
    for (const Answer& a : answers) EXPECT_EQ(a.got, a.expected) << a.what;
    EXPECT_EQ(manager->getType(), 3);
    EXPECT_EQ(manager->getSuspendCsv(), "");
    EXPECT_EQ(manager->getEmptyPlayerPanelRect(2).size.width, 0);
    EXPECT_TRUE(manager->getEmptyPlayerPanelRect(0).equals(engine::Rect(0, 0, 0, 0)));
}

TEST_F(EditorBattle, ConstructionRegistersWithTheBattleStateAndDestructionClearsIt) {
    build<EditorMonsterBattleManager>();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), manager.get());
    // Drops the fixture's reference, which destroys the manager. The reset in TearDown() then
    // finds an empty pointer and does nothing.
    manager.reset();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), nullptr);
}

TEST_F(EditorBattle, TheMonsterKindsPartiesAreItsActionAndMarkMonsters) {
    EditorPartySettingList::shared()->addPlayerUnit(std::to_string(kMonster), 0);
    EditorPartySettingList::shared()->addEnemyUnit(std::to_string(kMonster), 0);
    build<EditorMonsterBattleManager>();
    // Both sides were given the same monster id, so the party class follows from the side and not
    // from the record. A cast to the wrong class would yield null.
    EXPECT_NE(dynamic_cast<EditorActionMonsterParty*>(manager->getPlayerPartyList()->getPlayerParty(0)), nullptr);
    EXPECT_NE(dynamic_cast<EditorMarkMonsterParty*>(manager->getEnemyPartyList()->getActiveParty()), nullptr);
    ASSERT_EQ(players().size(), 1u);
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(Vec2(players()[0]->getX(), players()[0]->getY()), Vec2(464, 380));
    EXPECT_EQ(Vec2(enemies()[0]->getX(), enemies()[0]->getY()), Vec2(128, 480));
}

TEST_F(EditorBattle, ThePlayersEndedTurnRestartsAtOnceAndTheEnemyNeverActs) {
    EditorPartySettingList::shared()->addPlayerUnit(std::to_string(kUnit), 0);
    EditorPartySettingList::shared()->addEnemyUnit(std::to_string(kOther), 0);
    build<EditorUnitBattleManager>();
    BattleUnit* player = players()[0];
    BattleUnit* enemy = enemies()[0];
    // Ends the action of the side's one unit, which is enough for the whole player side to count
    // as ended.
    player->forcedEndAction();
    ASSERT_TRUE(manager->getPlayerPartyList()->isEndTurn());
    manager->checkTurn();
    EXPECT_FALSE(manager->getPlayerPartyList()->isEndTurn()) << "its turn began again in the same call";
    EXPECT_EQ(manager->getNowTurn(), BattleManager::SIDE_PLAYER);

    // Taken after the first restart and compared on each frame. The player's action is ended at
    // frames 0, 50 and so on up to 550, twelve times in 600 frames, and the turn must not pass to
    // the enemy after any of them.
    const int enemyState = enemy->getUnitState();
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 50 == 0) player->forcedEndAction();
        manager->update();
        ASSERT_EQ(manager->getNowTurn(), BattleManager::SIDE_PLAYER) << "frame " << frame;
        ASSERT_EQ(enemy->getUnitState(), enemyState) << "frame " << frame;
        ASSERT_EQ(manager->getSuspendCsv(), "");
        ASSERT_FALSE(manager->isBattleEnd()) << "frame " << frame;
    }
}

}  // namespace
