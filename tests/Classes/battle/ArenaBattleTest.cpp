// The arena fight: the rival party from the opponent's records (lines,
// mirrored points, drops), the manager's round limit and label, who starts,
// the starting gauges, the judgement by HP left then damage, the knocked-down
// units, and the whole fight on the headless field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaHarness.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/RivalParty.h"
#include "battle/RivalUnit.h"
#include "battle/view/ArenaPanelManager.h"
#include "battle/view/BattleUtils.h"
#include "master/ArenaMst.h"
#include "master/UnitMst.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaRuleInfo.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "texture/SpriteFrameCache.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace battleharness;

namespace {

ArenaScript threeOnThree(long seed) {
    ArenaScript script = arenaSixOnSix(seed);
    script.players.resize(3);
    script.rivals.resize(4);
    return script;
}

// HP spread over the party: the first unit carries it, the others have none.
void setPartyHp(BattleParty* party, int hp) {
    // The loop clears the first unit as well, so its HP has to be written afterwards. With hp 0
    // the whole party is down.
    for (BattleUnit* unit : party->getBattleUnitList()) unit->setHp(0);
    party->getBattleUnit(0)->setHp(hp);
}

}  // namespace

class ArenaBattle : public tv2test::GameTestFixture {};

// forceBattleEndCheck does two things that must agree: it returns whether the fight ends and sets
// the completion flag. The value 23 shows that the limit is "20 or more" and not an exact match.
TEST_F(ArenaBattle, TheTwentiethHalfTurnEndsTheFight) {
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    struct Case {
        int turnCnt;
        bool ends;
    } cases[] = {{1, false}, {19, false}, {20, true}, {23, true}};
    for (const Case& c : cases) {
        // A case that ended the fight leaves the flag at 1, so it is cleared before each one.
        manager->setBattleCompEnd(0);
        manager->setTurnCnt(c.turnCnt);
        EXPECT_EQ(manager->forceBattleEndCheck(), c.ends) << c.turnCnt;
        EXPECT_EQ(manager->getBattleCompEnd(), c.ends ? 1 : 0) << c.turnCnt;
    }
}

TEST_F(ArenaBattle, TheRoundLabelCountsRoundsAndStopsAtTheTenth) {
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    ASSERT_TRUE(manager->getRoundLabel().exists);
    EXPECT_EQ(manager->getRoundLabel().layer, ArenaBattleManager::kRoundLabelLayer);
    EXPECT_EQ(manager->getRoundLabel().tag, ArenaBattleManager::kRoundLabelTag);
    // Two half turns make a round: the number is (turnCnt + 1) / 2 in whole numbers, held at 10.
    // Turn 2 gives 3 / 2 = 1, turn 3 gives 2, turn 19 gives 10, and turn 21 would give 11 but
    // stays at 10. The longer text "10/10" goes with the smaller scale 0.8.
    struct Case {
        int turnCnt;
        const char* text;
        float scale;
    } cases[] = {{1, "1/10", 0.9f}, {2, "1/10", 0.9f}, {3, "2/10", 0.9f}, {18, "9/10", 0.9f},
                 {19, "10/10", 0.8f}, {20, "10/10", 0.8f}, {21, "10/10", 0.8f}, {40, "10/10", 0.8f}};
    for (const Case& c : cases) {
        manager->setTurnCnt(c.turnCnt);
        // Setting the count does not stand in for this call; the text and scale are read only
        // after the label has been updated.
        manager->updateTurnCnt();
        EXPECT_EQ(manager->getRoundLabel().text, c.text) << c.turnCnt;
        EXPECT_FLOAT_EQ(manager->getRoundLabel().scale, c.scale) << c.turnCnt;
        EXPECT_EQ(manager->getTurnCntText(), c.text) << "the label is the manager's turn label";
    }
}

TEST_F(ArenaBattle, TheJudgementGoesByHpLeftThenByTotalDamageTiesToThePlayer) {
    // Damage is looked at only when the HP sums are equal, and then the player needs at least as
    // much as the rival: 40 against 40 wins, 39 against 40 loses. The second case has the player
    // ahead by 900 in damage and still losing by a single HP.
    struct Case {
        int playerHp, rivalHp;
        int playerDamage, rivalDamage;
        bool wins;
    } cases[] = {
        {5000, 4999, 0, 900, true},  // HP decides whatever the damage
        {4999, 5000, 900, 0, false},
        {3000, 3000, 40, 40, true},  // a tie of both goes to the player
        {3000, 3000, 39, 40, false},
        {0, 0, 70, 70, true},        // both wiped out: the damage decides
        {0, 0, 70, 71, false},
        {0, 0, 72, 71, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, because incTotalTurnDamge adds to the party's running total
        // and earlier damage would carry over.
        ArenaWorld world(threeOnThree(3));
        ArenaHarnessManager* manager = world.manager();
        BattleParty* players = manager->getPlayerActiveParty();
        RivalParty* rivals = manager->getRivalParty();
        ASSERT_NE(players, nullptr);
        ASSERT_NE(rivals, nullptr);
        setPartyHp(players, c.playerHp);
        setPartyHp(rivals, c.rivalHp);
        players->incTotalTurnDamge(c.playerDamage, 0);
        rivals->incTotalTurnDamge(c.rivalDamage, 0);
        // Confirms that the HP spread really sums to the case's figure before the verdict is
        // judged by it.
        EXPECT_EQ(ArenaBattleManager::getRestHp(players), c.playerHp);
        EXPECT_EQ(manager->judgeBattle(), c.wins) << c.playerHp << " " << c.rivalHp << " " << c.playerDamage << " "
                                                  << c.rivalDamage;
    }
}

TEST_F(ArenaBattle, HpLeftCountsOnlyUnitsStillStanding) {
    ArenaWorld world(threeOnThree(3));
    RivalParty* rivals = world.manager()->getRivalParty();
    rivals->getBattleUnit(0)->setHp(2500);
    rivals->getBattleUnit(1)->setHp(0);
    // Four rivals with 5000 HP each: one is cut to 2500 and one to 0, so 12500 is left on three
    // standing units.
    EXPECT_EQ(ArenaBattleManager::getRestHp(rivals), 2500 + 5000 + 5000);
    EXPECT_EQ(ArenaBattleManager::getAliveNum(rivals), 3);
    // The percentages are added up, not averaged: 2500 of 5000 gives 50, the two untouched units
    // 100 each, so the result is 250.
    EXPECT_EQ(ArenaBattleManager::getRestHpPer(rivals), 50 + 100 + 100);
    // A missing party counts as no HP left.
    EXPECT_EQ(ArenaBattleManager::getRestHp(nullptr), 0);
}

TEST_F(ArenaBattle, StartingGaugesFollowTheRuleAndTheBattleOfTheMatch) {
    // Only the empty-gauge rule changes the start. Without it the first fight sets half the cost
    // and a later one leaves the gauge alone; with it every listed fight starts at 0, even where
    // the gauge held 20. Kind 3 shows that an unrelated rule behaves like none.
    struct Case {
        const char* what;
        int ruleKind;
        int battleCnt;
        int had;  // the gauge before a later fight's set-up
        int starts;
    } cases[] = {
        {"first fight: half the cost", 0, 1, 0, kArenaSkillCost / 2},
        {"a later fight keeps the gauge", 0, 2, 20, 20},
        {"empty-gauge rule, first fight", ArenaBattleManager::kRuleEmptyGauges, 1, 0, 0},
        {"empty-gauge rule, later fight", ArenaBattleManager::kRuleEmptyGauges, 2, 20, 0},
        {"another rule", 3, 1, 0, kArenaSkillCost / 2},
    };
    for (const Case& c : cases) {
        ArenaScript script = threeOnThree(3);
        script.ruleID = 7;
        script.ruleKind = c.ruleKind;
        script.battleCnt = c.battleCnt;
        ArenaWorld world(script);
        ArenaHarnessManager* manager = world.manager();
        // A copy of the player list, so the rivals can be appended without touching the party.
        // Both sides are then checked by the same loop: 3 + 4 = 7 units.
        std::vector<BattleUnit*> units = manager->getPlayerActiveParty()->getBattleUnitList();
        for (BattleUnit* unit : manager->getRivalParty()->getBattleUnitList()) units.push_back(unit);
        ASSERT_EQ(units.size(), 7u);
        for (BattleUnit* unit : units) {
            // Building the world may already have filled the gauges. Writing the case's own value
            // here means that the explicit setSkillGauge call below starts from a known state.
            unit->setNowSkillGage(c.had);
            ASSERT_EQ(unit->getSkillCost(), kArenaSkillCost);
        }
        manager->setSkillGauge(c.battleCnt);
        for (BattleUnit* unit : units) EXPECT_EQ(unit->getTotalNowSkillGauge(), c.starts) << c.what;
    }
}

// Nothing is called between building the world and the check, so the starting side has to be
// settled by the set-up itself.
TEST_F(ArenaBattle, ARecordWhosePlayerFirstFlagIsFalseLetsTheRivalStart) {
    for (bool playerFirst : {true, false}) {
        ArenaScript script = threeOnThree(3);
        script.playerFirst = playerFirst;
        ArenaWorld world(script);
        EXPECT_EQ(world.manager()->getNowTurn(), playerFirst ? BattleManager::SIDE_PLAYER : BattleManager::SIDE_ENEMY);
    }
}

TEST_F(ArenaBattle, WithoutABattleRecordTheClearedRecordStandsAndTheRivalIsOfBattleOne) {
    ArenaScript script = threeOnThree(3);
    script.ruleID = 7;
    script.ruleKind = ArenaBattleManager::kRuleEmptyGauges;
    ArenaWorld world(script);
    ArenaHarnessManager* manager = world.manager();
    // Cleared only after the world has been built from the list, so the manager already holds its
    // copy of the record, with rule 7 in it.
    UserArenaBattleInfoList::shared()->clear();
    // A second set-up over an empty list copies nothing and puts no rule in
    // force; the rival party still reads battle 1's deck.
    manager->initializeChild();
    EXPECT_EQ(manager->getArenaInfo().getRuleID(), 7) << "the earlier copy is kept";
    // A second manager that never saw a record, to set beside the first one, which keeps its old
    // copy. It lives inside world's scope, so the opponent's deck set up there can still be read.
    ArenaHarnessManager fresh;
    fresh.initialize(nullptr);
    EXPECT_EQ(fresh.getArenaInfo().battleCnt, 0);
    EXPECT_EQ(fresh.getArenaInfo().getRuleID(), 0);
    // The cleared record counts as player first, which is why initBattle gives the player the
    // first turn below.
    EXPECT_TRUE(fresh.getArenaInfo().isPlayerFirst());
    EXPECT_FALSE(UserArenaRuleInfo::shared()->isEnable());
    ASSERT_NE(fresh.getRivalParty(), nullptr);
    EXPECT_EQ(fresh.getRivalParty()->getCount(), 4) << "battle 1's deck";
    fresh.initBattle();
    EXPECT_EQ(fresh.getNowTurn(), BattleManager::SIDE_PLAYER);
}

TEST_F(ArenaBattle, TheItemAreaIsTheBasesOneTakenFromTheItemFrameBox) {
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    ASSERT_NE(manager->getBattleScene(), nullptr);
    // The fractions show the rounding: x 10.7 becomes 10 and y 820.4 becomes 820. The width 640.9
    // less x is 630 whether x is taken off before or after the cut. The height is only cut to 60,
    // with no y taken off.
    manager->getBattleScene()->getLayoutCacheList()->addLayout("item_frame", engine::Rect(10.7f, 820.4f, 640.9f, 60.2f),
                                                               0);
    // Run again because the box was added after the world had been built, and the manager has to
    // pick it up.
    manager->initializeChild();
    // The overlays read it through the base: whole units, the width less x.
    const BattleManager* base = manager;
    // Asked through a base pointer, as the overlays do, so an area known only to the arena class
    // would not pass.
    EXPECT_EQ(base->getItemRect(), engine::Rect(10, 820, 630, 60));
}

TEST_F(ArenaBattle, RivalsStandOnLinesFiveAndSixFacingTheOtherWay) {
    ArenaWorld world(threeOnThree(3));
    RivalParty* rivals = world.manager()->getRivalParty();
    ASSERT_EQ(rivals->getCount(), 4);
    const int lines[] = {5, 5, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto* rival = dynamic_cast<RivalUnit*>(rivals->getBattleUnit(i));
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->getDispOrder(), i);
        EXPECT_EQ(rival->getPartyPosition(), i);
        EXPECT_EQ(rival->getLineNum(), lines[i]) << i;
        EXPECT_EQ(rival->getBaseLineNum(), lines[i]) << i;
        EXPECT_EQ(rival->getEnemyType(), 2);
        EXPECT_EQ(rival->getType(), BattleUnit::TYPE_ENEMY);
        // Leadership goes with the first place alone.
        EXPECT_EQ(rival->isLeader(), i == 0);
        EXPECT_EQ(rival->getMstID(), kArenaRivalUnitBase + i);
    }
}

TEST_F(ArenaBattle, ARivalsDisplayPointsAreItsUnitRecordsMirrored) {
    ArenaWorld world(threeOnThree(3));
    auto* rival = dynamic_cast<RivalUnit*>(world.manager()->getRivalParty()->getBattleUnit(1));
    ASSERT_NE(rival, nullptr);
    // The cast opens the unit's record for writing, so the test can choose the points itself. The
    // rival was built before this, so its getters have to work from the record and not from values
    // stored at set-up.
    auto* row = const_cast<UnitMst*>(rival->getUnitMst());
    ASSERT_NE(row, nullptr);
    row->setHpDispPos("30,-12");
    row->setMoveOffset("14,6");
    // Only x changes its sign: 30,-12 becomes -30,-12 and 14,6 becomes -14,6. The vertical part
    // stays as recorded.
    EXPECT_EQ(rival->getHpDispOffset(), engine::Vec2(-30, -12));
    EXPECT_EQ(rival->getMoveOffset(), engine::Vec2(-14, 6));
}

TEST_F(ArenaBattle, TheRecordsDropOnDeathNeedsAllFourFieldsAndThePosition) {
    // The text reads position:type:item:count, so "2:1:500:1" gives the rival at 2 one drop of
    // type 1 with item 500. Three or five fields, an empty text, or position 9 in a party of four
    // give nobody a drop.
    struct Case {
        const char* dropInfo;
        int position;  // -1: no rival drops
    } cases[] = {{"2:1:500:1", 2}, {"2:1:500", -1}, {"9:1:500:1", -1}, {"2:1:500:1:0", -1}, {"", -1}};
    for (const Case& c : cases) {
        ArenaScript script = threeOnThree(3);
        // The text has to be in the script before the world is built, since the drops are handed
        // out while the rivals are set up.
        script.dropInfo = c.dropInfo;
        ArenaWorld world(script);
        RivalParty* rivals = world.manager()->getRivalParty();
        for (int i = 0; i < rivals->getCount(); ++i) {
            const auto& drops = rivals->getBattleUnit(i)->getOnDeadDropItemList();
            // With -1 as the expected position this branch is taken for each rival, so such a case
            // checks that the whole party has no drops.
            if (i != c.position) {
                EXPECT_EQ(drops.size(), 0u) << c.dropInfo << " position " << i;
                continue;
            }
            ASSERT_EQ(drops.size(), 1u) << c.dropInfo;
            // The chance is not part of the text; a drop on death is given a fixed 100 %.
            EXPECT_FLOAT_EQ(drops.at(0)->getDropPer(), 100.0f);
            EXPECT_EQ(drops.at(0)->getCommonType(), 1);
            EXPECT_EQ(drops.at(0)->getItemID(), "500");
            EXPECT_EQ(drops.at(0)->getDropRest(), 1);
        }
    }
}

TEST_F(ArenaBattle, ARivalsHitDropsSkipShortEntriesQuietly) {
    ArenaScript script = threeOnThree(3);
    // Entries are split by commas and read as chance:type:item:count. The first is complete, ":::"
    // has only empty fields and "40:1" lacks an item, so one drop remains of the three.
    script.rivals[0].drops = "12.5:2:77:3,:::,40:1";
    // Three fields are enough here, unlike in the drop on death, where the count may not be left
    // out.
    script.rivals[1].drops = "5:1:88";
    ArenaWorld world(script);
    RivalParty* rivals = world.manager()->getRivalParty();
    BattleUnit* first = rivals->getBattleUnit(0);
    ASSERT_EQ(first->getDropItemCnt(), 1);
    EXPECT_FLOAT_EQ(first->getDropItem(0)->getDropPer(), 12.5f);
    EXPECT_EQ(first->getDropItem(0)->getItemID(), "77");
    EXPECT_EQ(first->getDropItem(0)->getDropRest(), 3);
    BattleUnit* second = rivals->getBattleUnit(1);
    ASSERT_EQ(second->getDropItemCnt(), 1);
    EXPECT_EQ(second->getDropItem(0)->getDropRest(), 1) << "the rest defaults to 1";
    EXPECT_EQ(rivals->getUnit("r1"), rivals->getBattleUnit(1));
    // An id that belongs to none of the rivals gives null.
    EXPECT_EQ(rivals->getUnit("p1"), nullptr);
}

TEST_F(ArenaBattle, TheRivalsFeedTheArenaPanels) {
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    ArenaPanelManager* panels = manager->getArenaPanelManager();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->getPanelCount(), 4);
    BattleUnit* rival = manager->getRivalParty()->getBattleUnit(2);
    // The main panel is that of the first rival, found by its unit pointer like the other panels.
    EXPECT_EQ(panels->getMainPanel(), panels->getMonsterPanel(manager->getRivalParty()->getBattleUnit(0)));
    EXPECT_TRUE(panels->isArena());
    MonsterPanel* panel = panels->getMonsterPanel(rival);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getHpbar(), nullptr);
    rival->setHp(rival->getTotalMaxHp() / 2);
    // setHp changes the number and updateHp carries it to the panel, so the bar is compared only
    // after both. The expected value passes through getDispPercent because the bar shows that
    // function's result, not necessarily a plain 50.
    rival->updateHp();
    EXPECT_FLOAT_EQ(panel->getHpbar()->getPecentage(),
                    BattleUtils::getDispPercent(float(rival->getTotalMaxHp()), float(rival->getHp())));
    // Checked before the death as well, so the true below can only come from onDead starting this
    // panel's fade.
    EXPECT_FALSE(panels->isErasing());
    rival->onDead();
    EXPECT_TRUE(panel->getIsFade());
    EXPECT_TRUE(panels->isErasing());
}

TEST_F(ArenaBattle, DownUnitsAreKeptInOrderAndAStrangerChangesNothing) {
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    BattleParty* rivals = manager->getRivalParty();
    manager->addDownUnit(rivals->getBattleUnit(0));
    manager->addDownUnit(rivals->getBattleUnit(1));
    // Neither a unit that is not in the list nor null may remove anything, so the count is still 2
    // afterwards.
    manager->delDownUnit(rivals->getBattleUnit(2));
    manager->delDownUnit(nullptr);
    ASSERT_EQ(manager->getDownUnitCount(), 2);
    manager->delDownUnit(rivals->getBattleUnit(0));
    ASSERT_EQ(manager->getDownUnitCount(), 1);
    // Removing the first entry closes the gap: the second unit moves from index 1 to 0, and index
    // 1 is then past the end and gives null.
    EXPECT_EQ(manager->getDownUnit(0), rivals->getBattleUnit(1)) << "later entries move up";
    EXPECT_EQ(manager->getDownUnit(1), nullptr);
}

TEST_F(ArenaBattle, TheHeaderShowsBothSidesAndTheRound) {
    ArenaScript script = threeOnThree(3);
    // The round picture follows the battle's number within the match, so 2 asks for round_2.png.
    // It has nothing to do with the half-turn rounds of the "1/10" label.
    script.battleCnt = 2;
    ArenaWorld world(script);
    std::vector<std::string> pieces;
    for (const ArenaBattleManager::HeaderPiece& p : world.manager()->getHeaderPieces())
        pieces.push_back(p.key + "=" + p.content);
    // Each piece was flattened to key=content, so one comparison checks that the right content
    // stands under the right key, in whatever order the pieces come.
    auto has = [&pieces](const std::string& piece) {
        for (const std::string& p : pieces)
            if (p == piece) return true;
        return false;
    };
    EXPECT_TRUE(has("player_plate=arena_battle_base_blue.png"));
    EXPECT_TRUE(has("enemy_plate=arena_battle_base_red.png"));
    EXPECT_TRUE(has(std::string("enemy_handle_name=") + kArenaOpponentName));
    EXPECT_TRUE(has("enemy_point_num=1200"));
    EXPECT_TRUE(has("arena_round_now=round_2.png"));
    EXPECT_EQ(world.manager()->getOpposition()->handleName, kArenaOpponentName);
}

// Relies on seed 5 giving a fight in which both sides lose HP but neither is wiped out; otherwise
// the fight would end before the half-turn limit. A change to the damage rules can break that
// assumption and call for another seed.
TEST_F(ArenaBattle, NobodyWipedOutTheFightRunsTwentyHalfTurnsToAJudgedResult) {
    const ArenaResult a = runArenaFight(arenaSixOnSix(5));
    EXPECT_EQ(a.halfTurns, ArenaBattleManager::kHalfTurnLimit) << a.transcript;
    EXPECT_EQ(a.compEnd, 1);
    EXPECT_GT(a.playerRestHp, 0);
    EXPECT_GT(a.rivalRestHp, 0);
    // Six units of 5000 make 30000 at the start, so anything below it means that at least one hit
    // landed.
    EXPECT_LT(a.rivalRestHp, 6 * 5000) << "the players hit the rivals";
    EXPECT_LT(a.playerRestHp, 6 * 5000) << "the rivals hit back";
    EXPECT_EQ(a.playerWins, a.playerRestHp >= a.rivalRestHp);
    EXPECT_NE(a.transcript.find("round 10/10"), std::string::npos);
    // The fight is built anew from the same seed, so state leaking from the first run into the
    // second would show up as a different transcript. The run with seed 6 shows that the seed has
    // an effect at all.
    const ArenaResult b = runArenaFight(arenaSixOnSix(5));
    EXPECT_EQ(a.transcript, b.transcript) << "one seed replays byte for byte";
    EXPECT_NE(a.transcript, runArenaFight(arenaSixOnSix(6)).transcript);
}

TEST_F(ArenaBattle, AStormBattleTakesItsRivalsFromThePreparedDeck) {
    // The list is shared by the whole process, so it is cleared before filling and again at the
    // end, to keep deck 40 out of other tests.
    ArenaStormUnitMstList::shared()->clear();
    // Only places 0 and 3 are filled. The gap shows that the party's list is packed: the unit of
    // place 3 becomes index 1 but keeps the line of its place.
    for (int position : {0, 3}) {
        ArenaStormUnitMst unit;
        unit.setStormDeckNo(40);
        unit.setPosition(position);
        unit.setRole(position == 0 ? 0 : 1);
        unit.setUnitID(kArenaRivalUnitBase + position);
        unit.setLv(1);
        unit.setHpStatus("2000:0");
        ArenaStormUnitMstList::shared()->add(unit);
    }
    // The deck number arrives as text. "40" finds the two prepared units, "41" names a deck
    // without any, and "x40" must not be taken for 40. The last two give an empty party and no
    // failure.
    struct Case {
        const char* deckText;
        int rivals;
    } cases[] = {{"40", 2}, {"41", 0}, {"x40", 0}};
    for (const Case& c : cases) {
        ArenaWorld world(threeOnThree(3));
        // A copy by value, taken before the list is cleared below; a reference into the list would
        // not survive that.
        UserArenaBattleInfo storm = UserArenaBattleInfoList::shared()->getList().back();
        storm.opponentKind = RivalParty::kStormBattleKind;
        storm.opponentID = c.deckText;
        UserArenaBattleInfoList::shared()->clear();
        UserArenaBattleInfoList::shared()->pushback(storm);
        // A party apart from the world's own, which was already set up from the ordinary record.
        // This one reads the storm record that has just replaced it.
        auto party = engine::adoptRef(new RivalParty());
        party->entry();
        ASSERT_EQ(party->getCount(), c.rivals) << c.deckText;
        // An empty party has no units to initialize or look at, so the case ends here.
        if (c.rivals == 0) continue;
        party->initialize();
        EXPECT_EQ(party->getBattleUnit(1)->getLineNum(), 6) << "place 3 stands behind";
        EXPECT_EQ(party->getBattleUnit(1)->getMstID(), kArenaRivalUnitBase + 3);
        EXPECT_EQ(party->getLeaderUnit(), party->getBattleUnit(0));
    }
    ArenaStormUnitMstList::shared()->clear();
}

// On a battle with layers, the header's plates and round pictures stand on
// layer 37 at their boxes and the round label on layer 30 follows the rounds.
class ArenaBattleDrawn : public tv2test::GameLayersFixture {};

TEST_F(ArenaBattleDrawn, TheHeaderAndTheRoundLabelAreDrawnAtTheirLayoutBoxes) {
    TV2_REQUIRE_GL();
    // One plain texture stands in for each picture. The names matter, because they are what the
    // header looks its frames up by; the image itself is not checked.
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite);
    const char* frames[] = {"arena_battle_base_blue.png", "arena_battle_base_red.png", "arena_vs_round.png"};
    for (const char* name : frames)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, 60, 30)), name);
    ArenaWorld world(threeOnThree(3));
    ArenaHarnessManager* manager = world.manager();
    GameScene* host = manager->getBattleScene();
    ASSERT_NE(host, nullptr);
    // Each line starts with x, y, width and height and ends with the box's name, so player_plate
    // has its top left at 10,20, the point searched for below. The boxes must be in the host's
    // cache before the header and the label are created.
    for (const char* line : {"10,20,200,40,0,player_plate", "400,20,200,40,0,enemy_plate",
                             "260,80,120,30,0,arena_round_label", "20,70,160,30,24,player_handle_name",
                             "300,8,40,20,0,turn_cnt_label"}) {
        engine::RefPtr<LayoutControl> box = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        host->setCacheLayout(box.get());
    }
    GameLayer* header = LayerManager::getInstance()->get(ArenaBattleManager::kHeaderLayer);
    ASSERT_NE(header, nullptr);
    // The layer may already have children from building the world, so the test counts what is
    // added and not the total.
    const size_t before = header->getChildrenCount();
    manager->createArenaHeaderInfo();
    EXPECT_GE(header->getChildrenCount(), before + 4) << "three plates and the player's name";
    bool plateAtItsBox = false;
    for (engine::Node* child : header->getChildren()) {
        auto* sprite = dynamic_cast<GameSprite*>(child);
        // The sprites are not looked up by name here; any one at exactly the box's corner is
        // accepted as the plate.
        if (sprite && sprite->getPositionUI() == engine::Vec2(10, 20)) plateAtItsBox = true;
    }
    EXPECT_TRUE(plateAtItsBox) << "the player's plate at its box's top left";
    manager->createTurnCntLabel();
    GameLayer* top = LayerManager::getInstance()->get(ArenaBattleManager::kRoundLabelLayer);
    ASSERT_NE(top, nullptr);
    auto* label = dynamic_cast<BitmapLabelEx*>(top->getChildByTag(ArenaBattleManager::kRoundLabelTag));
    ASSERT_NE(label, nullptr);
    // Half turn 19 is the first of round 10, so the label already on the layer has to change both
    // its text and its scale.
    manager->setTurnCnt(19);
    manager->updateTurnCnt();
    EXPECT_EQ(label->getString(), "10/10");
    EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
    for (const char* name : frames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
}
