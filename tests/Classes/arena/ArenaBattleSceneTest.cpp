// The arena battle host on the headless field with the harness's fixture
// parties: the phases a won, a lost and a judged battle go through, the
// judgement badges, the tap that ends the result, the give-up, the random
// seed, the rule banner and the units' status text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "ArenaHarness.h"
#include "arena/ArenaBattleScene.h"
#include "arena/ArenaResultJudgeScene.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/PlayerPanelManager.h"
#include "battle/view/BattleCutinData.h"
#include "core/Touch.h"
#include "lib/cri/CriLibraryContextManager.h"
#include "master/ArenaMst.h"
#include "player/SuspendManager.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaRuleInfo.h"
#include "ui/LayerManager.h"

using namespace battleharness;

namespace {

// Upper bound on the steps one runUntil call may take. A battle stuck in a phase then fails its
// assertion with the phases printed, where an open loop would hang the test run.
constexpr int kFrameLimit = 40000;

// The host with its sounds and its leaving kept as asked.
class TestArenaScene : public ArenaBattleScene {
public:
    explicit TestArenaScene(engine::Node* field) : _field(field) {}
    std::vector<int> sounds;
    std::vector<int> leftTo;
    // The text animations as if their files played for ever; none here.
    bool animePlays = false;
    // The cast is unchecked and relies on createBattleManager below building an
    // ArenaHarnessManager. If the type built there changes, this line has to change with it.
    ArenaHarnessManager* harness() const { return static_cast<ArenaHarnessManager*>(getManager()); }

protected:
    // Gives the scene a harness manager that already knows the field and both rectangles, so the
    // battle runs on the node the fixture holds.
    ArenaBattleManager* createBattleManager() override {
        auto* manager = new ArenaHarnessManager();
        manager->setField(_field);
        manager->setFieldRect(engine::Rect(0, 0, 640, 824));
        manager->setEffectFieldRect(engine::Rect(0, 0, 640, 824));
        return manager;
    }
    // Kept in the order asked for and not passed on, so a test can search the list for a sound
    // whenever it was asked for.
    void playBattleSound(int id) override { sounds.push_back(id); }
    // Recording the scene id takes the place of the scene change, so the host stays in place for
    // the checks that follow. A second entry in the list would show that the battle was left
    // twice.
    void leaveTo(int sceneId) override { leftTo.push_back(sceneId); }
    // With animePlays set, the animation never counts as gone, and a waiting phase can end only by
    // another route, such as a tap. Otherwise the scene's own answer stands.
    bool isTextAnimeGone() const override { return !animePlays && ArenaBattleScene::isTextAnimeGone(); }

private:
    engine::Node* _field;
};

// Holds one battle at a time. openScene builds it, step and runUntil drive it frame by frame, and
// closeScene takes it down. The tests read the outcome from the scene's recorded lists and from
// the shared BattleState.
class ArenaBattleSceneTest : public DeviceFixture {
protected:
    void TearDown() override {
        // The scene goes first, while the shared lists it was built on still hold their data.
        // Those lists outlive a test, so each one filled here is emptied before the next.
        closeScene();
        UserArenaBattleInfoList::shared()->clear();
        UserArenaRuleInfo::shared()->clear();
        ArenaExtraRuleMstList::shared()->clear();
        CriLibraryContextManager::shared()->setArenaStartFlg(false);
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }

    void openScene(const ArenaScript& script) {
        // The seed, the fixture parties and the battle order are all shared state and are set
        // before the scene is made, so that initialize() finds them in place.
        prepareWorld(script.seed);
        installArenaFixtures(script);
        BattleState::shared()->setBattleOrder(1);
        _field = engine::Scene::create();
        // The field is kept as a bare pointer, so this reference is what holds it. closeScene
        // gives it back with release().
        _field->retain();
        _field->onEnter();
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        LayerManager::getInstance()->addToScene(_field);
        _scene = engine::RefPtr<TestArenaScene>(new TestArenaScene(_field));
        _scene->initialize();
        // Nobody steers an arena fight, and the units stand at their places
        // at once (the screen's walk-in is not played here).
        _scene->harness()->autoBattlePlay(true);
        for (BattleUnit* unit : _scene->harness()->getPlayerActiveParty()->getBattleUnitList())
            unit->endMoveBattlePosition();
    }

    void closeScene() {
        // Tests that loop close their own scene, and TearDown then calls this again. The empty
        // pointer makes that second call do nothing.
        if (!_scene) return;
        BattleItemList::shared()->removeAllObjects();
        BattleCutinUtil::skillCutinAllDel();
        BattleCutinDataList::shared()->removeAllObjects();
        _scene->cleanup();
        // The scene and its manager were given the field as a bare pointer, so the scene is let go
        // before the field is released. The pool is emptied only after both, so that autoreleased
        // objects end with this battle and do not reach into the next one.
        _scene.reset();
        _field->onExit();
        _field->release();
        engine::AutoreleasePool::getInstance()->clear();
        LayerManager::getInstance()->init(0);
        engine::Clock::resetForTests();
    }

    // One frame: the scene updates first, then the world moves on with the harness's figures. A
    // flag or tap set before the call is therefore seen by the scene's update in that same step.
    void step() {
        _scene->updateEvent();
        advanceWorld(_scene->harness()->figures);
    }

    // Tests the condition before every step, so one that already holds costs no frame, and once
    // more after the last step. With a limit of 1 that is check, step, check.
    bool runUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // Looks through the whole history of phases, so it also finds one that began and ended between
    // two checks of getPhase().
    bool entered(int phase) const {
        const std::vector<int>& road = _scene->getPhaseRoad();
        return std::find(road.begin(), road.end(), phase) != road.end();
    }

    // Joins the phases with single spaces, as in "1 2 3". The tests compare runs of phases against
    // this text and also print it when a check fails.
    std::string road() const {
        std::string out;
        for (int phase : _scene->getPhaseRoad()) out += (out.empty() ? "" : " ") + std::to_string(phase);
        return out;
    }

    bool left() const { return !_scene->leftTo.empty(); }

    engine::Scene* _field = nullptr;
    engine::RefPtr<TestArenaScene> _scene;
};

// Strong players against rivals that fall at the first blows.
ArenaScript quickWin(long seed) {
    ArenaScript script = arenaSixOnSix(seed);
    // Keeps the first three players and the first two rivals of the larger script. An attack of
    // 4000 against 10 HP ends the fight by defeat, long before the turn limit could bring a
    // judgement.
    script.players.resize(3);
    script.rivals.resize(2);
    for (ArenaUnitSetup& p : script.players) p.atk = 4000;
    for (ArenaUnitSetup& r : script.rivals) r.hp = 10;
    return script;
}

TEST_F(ArenaBattleSceneTest, ADefeatedEnemySkipsTurnEndAndJudgementAndShowsTheWin) {
    openScene(quickWin(5));
    ASSERT_TRUE(runUntil([&] { return left(); })) << road();
    // Searching backwards from position 0 makes this a test of the beginning only: the road must
    // start with these phases, and the step from 14 straight to 20 is the point. What follows 22
    // is left open.
    EXPECT_EQ(road().rfind("1 2 3 4 7 8 11 12 13 14 20 21 22", 0), 0u) << road();
    // The check above covers only the start of the road, so the skipped phases are looked for in
    // all of it.
    for (int skipped : {15, 16, 17, 18, 19}) EXPECT_FALSE(entered(skipped)) << skipped << ": " << road();
    EXPECT_EQ(BattleState::shared()->getArenaResult(), ArenaBattleScene::RESULT_WON);
    EXPECT_NE(std::find(_scene->sounds.begin(), _scene->sounds.end(), ArenaBattleScene::SOUND_WIN),
              _scene->sounds.end());
    EXPECT_EQ(_scene->getLastAnimeName(), "arena_win/anime");
    EXPECT_EQ(_scene->leftTo, std::vector<int>{ArenaBattleScene::WIN_SCENE_ID});
    EXPECT_FALSE(BattleState::shared()->getSuspendArenaStr().empty()) << "the party kept for the next battle";
}

TEST_F(ArenaBattleSceneTest, ATurnLimitEndShowsTheTurnEndBothPlatesAndTheJudgedResult) {
    openScene(arenaSixOnSix(7));
    // Keeps the turn-end wait from ending by itself, which leaves room to catch that phase and
    // change the units' HP within it.
    _scene->animePlays = true;
    // The second condition stops the run if the battle ends early. The turn count and result
    // checks then report it at once.
    ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::TURN_END_WAIT || left(); })) << road();
    ASSERT_EQ(_scene->harness()->getTurnCnt(), 20) << road();
    ASSERT_EQ(BattleState::shared()->getArenaResult(), ArenaBattleScene::RESULT_JUDGE) << road();
    EXPECT_EQ(_scene->getLastAnimeName(), "arena_turn_end/anime");
    // Equal HP left on both sides: the first badge stays with the player.
    BattleParty* player = _scene->harness()->getPlayerActiveParty();
    BattleParty* rival = _scene->harness()->getEnemyPartyList()->getActiveBattleParty();
    // Replaces whatever HP the twenty turns left: each side gets one unit with 1000 and the rest
    // with 0, so the totals are 1000 against 1000. This has to happen before the judgement is
    // shown.
    for (BattleParty* party : {player, rival}) {
        for (BattleUnit* unit : party->getBattleUnitList()) unit->setHp(0);
        party->getBattleUnit(0)->setHp(1000);
    }
    ASSERT_TRUE(runUntil([&] { return _scene->isJudgementShown(); })) << road();
    EXPECT_TRUE(_scene->isFirstBadgeOnPlayer());
    // The damage totals come from the fight itself, so the expected side is worked out here and
    // not fixed. A tie goes to the player, as with the first badge.
    EXPECT_EQ(_scene->isSecondBadgeOnPlayer(), player->getTotalDamage() >= rival->getTotalDamage());
    // Asked while the judgement is on show and kept, because both the stored result and the scene
    // left for are compared with it after the battle is gone.
    const bool judged = _scene->harness()->judgeBattle();
    ASSERT_TRUE(runUntil([&] { return left(); })) << road();
    EXPECT_EQ(road().find("14 15 16 17 18 19 20 21 22") != std::string::npos, true) << road();
    EXPECT_EQ(BattleState::shared()->getArenaResult(), judged ? 1 : 0);
    EXPECT_EQ(_scene->leftTo.back(), judged ? ArenaBattleScene::WIN_SCENE_ID : ArenaBattleScene::LOSE_SCENE_ID);
}

TEST_F(ArenaBattleSceneTest, ATapDuringTheResultAnimationEndsItAtOnce) {
    openScene(quickWin(9));
    _scene->animePlays = true;
    ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::RESULT_WAIT; })) << road();
    EXPECT_GT(_scene->getCounter(), 100) << "the result waits while nobody taps";
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(1, engine::Vec2(320, 480), engine::Vec2(320, 480));
    // The tap is handed straight to the scene. It must bring the counter from above 100 to 0, and
    // the next step then leaves although the animation still counts as playing.
    _scene->touchBeganChild(touch, nullptr);
    EXPECT_EQ(_scene->getCounter(), 0);
    step();
    EXPECT_TRUE(left()) << road();
}

TEST_F(ArenaBattleSceneTest, AGiveUpFromAnyPhaseLeavesLostFor50221) {
    // One wait near the start, the fight itself and the final wait, so the give-up is tried
    // before, during and after the battle.
    for (int phase : {ArenaBattleScene::SUMMON_WAIT, ArenaBattleScene::BATTLE, ArenaBattleScene::RESULT_WAIT}) {
        openScene(quickWin(11));
        _scene->animePlays = true;
        ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == phase; })) << phase;
        // A win is stored beforehand, so the lost result checked below can only come from the
        // give-up overwriting it.
        BattleState::shared()->setArenaResult(1);
        _scene->harness()->setGiveupFlg(true);
        step();
        EXPECT_EQ(_scene->leftTo, std::vector<int>{ArenaBattleScene::LOSE_SCENE_ID}) << phase;
        EXPECT_EQ(BattleState::shared()->getArenaResult(), ArenaBattleScene::RESULT_LOST) << phase;
        EXPECT_EQ(_scene->getPhase(), ArenaBattleScene::LEAVE) << phase;
        // The give-up flag is still up during this second step, which must not ask to leave again.
        step();
        EXPECT_EQ(_scene->leftTo.size(), 1u) << "left once: " << phase;
        closeScene();
    }
}

TEST_F(ArenaBattleSceneTest, TheSeedIsStoredBeforeTheFirstTurnAndTheAbandonWatchIsOn) {
    // Lowered first, so that the raised flag afterwards is known to come from opening the scene.
    CriLibraryContextManager::shared()->setArenaStartFlg(false);
    openScene(quickWin(13));
    EXPECT_TRUE(CriLibraryContextManager::shared()->getArenaStartFlg());
    // The value -1 lies outside the accepted range of 0 to 100000. It must still be there on
    // reaching BATTLE_START and be replaced by the one step that moves on to BATTLE.
    BattleState::shared()->setRandomSeed(-1);
    ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::BATTLE_START; }));
    EXPECT_EQ(BattleState::shared()->getRandomSeed(), -1) << "not before the battle starts";
    step();
    EXPECT_EQ(_scene->getPhase(), ArenaBattleScene::BATTLE);
    EXPECT_GE(BattleState::shared()->getRandomSeed(), 0);
    EXPECT_LE(BattleState::shared()->getRandomSeed(), 100000);
}

TEST_F(ArenaBattleSceneTest, ARulePictureNamedOutsideTheArchivesGivesTheBlackBanner) {
    for (const char* image : {"", "../rule.png", "rules/rule.png", "missing_rule.png"}) {
        ArenaScript script = quickWin(15);
        script.ruleID = 30;
        script.ruleKind = 1;
        openScene(script);
        // The fixtures' rules are replaced after openScene and before the rule phase is reached.
        // The new rule is added before setRule(30), so that the number has an entry to point to.
        ArenaExtraRuleMstList::shared()->clear();
        ArenaExtraRuleMst rule;
        rule.setRuleID(30);
        rule.setRuleKind(1);
        rule.setImg(image);
        ArenaExtraRuleMstList::shared()->add(rule);
        UserArenaRuleInfo::shared()->setRule(30);
        ASSERT_TRUE(UserArenaRuleInfo::shared()->isEnable());
        ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::RULE_WAIT; })) << image;
        ASSERT_NE(_scene->getRuleBanner(), nullptr) << image;
        EXPECT_TRUE(_scene->isRuleBannerBlack()) << image;
        // Content width times scale is the width on screen, so the banner must measure 300
        // whatever its picture's own size. A picture 10 wide would need a scale of 30.
        EXPECT_FLOAT_EQ(_scene->getRuleBanner()->getContentSize().width * _scene->getRuleBanner()->getScaleX(), 300)
            << image;
        EXPECT_NE(std::find(_scene->sounds.begin(), _scene->sounds.end(), ArenaBattleScene::SOUND_RULE),
                  _scene->sounds.end());
        ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::BATTLE; })) << image;
        closeScene();
    }
    EXPECT_EQ(ArenaBattleScene::acceptedRuleImage("../rule.png"), "");
}

TEST_F(ArenaBattleSceneTest, BattleThreeRestoresThePartyKeptWithBattleTwosRecord) {
    ArenaScript script = quickWin(19);
    script.battleCnt = 3;
    openScene(script);
    BattleUnit* unit = _scene->harness()->getPlayerActiveParty()->getBattleUnitList()[0];
    const int full = unit->getHp();
    // Taking 1000 off must leave the unit alive, so the fixture has to give it more than that.
    ASSERT_GT(full, 1000);
    // Battle 2 left the first unit hurt: its party state goes with battle 2's record.
    unit->setHp(full - 1000);
    const std::string kept = SuspendManager::shared()->suspendArena();
    ASSERT_FALSE(kept.empty());
    // Back to full after the text was saved. The lower HP seen at the end can then come only from
    // restoring that text.
    unit->setHp(full);
    std::vector<UserArenaBattleInfo> run = UserArenaBattleInfoList::shared()->getList();
    UserArenaBattleInfoList::shared()->clear();
    for (UserArenaBattleInfo& record : run) {
        // Only battle 2's record carries the party text and the others are blanked, so reading any
        // other record would leave the unit at full HP.
        record.arenaText4 = record.battleCnt == 2 ? kept : std::string();
        UserArenaBattleInfoList::shared()->pushback(record);
    }
    step();  // the ready step
    EXPECT_EQ(unit->getHp(), full - 1000) << "battle 2's party state";
}

TEST_F(ArenaBattleSceneTest, TheJudgementShowsThePartyAsTheBattleLeftIt) {
    openScene(quickWin(23));
    BattleUnit* hurt = _scene->harness()->getPlayerActiveParty()->getBattleUnitList()[0];
    const int full = hurt->getHp();
    ASSERT_GT(full, 1000);
    hurt->setHp(full - 1000);
    const std::string kept = SuspendManager::shared()->suspendArena();
    ASSERT_FALSE(kept.empty());
    std::vector<UserArenaBattleInfo> run = UserArenaBattleInfoList::shared()->getList();
    ASSERT_FALSE(run.empty());
    UserArenaBattleInfoList::shared()->clear();
    for (UserArenaBattleInfo& record : run) {
        record.battleResult = 1;
        // The loop runs over references, so comparing addresses picks out the last record even if
        // two records hold equal values. Only that one gets the party text.
        record.arenaText4 = &record == &run.back() ? kept : std::string();
        UserArenaBattleInfoList::shared()->pushback(record);
    }
    // The battle is over: no manager runs any more when the judgement comes.
    BattleState::shared()->setBattleManager(nullptr);
    {
        // The inner block ends the judgement scene's life before the pool is emptied and the
        // shared party list is checked for null.
        engine::RefPtr<ArenaResultJudgeScene> judge(new ArenaResultJudgeScene());
        judge->initialize();
        PlayerPartyList* players = judge->getPlayerPartyList();
        ASSERT_NE(players, nullptr);
        EXPECT_EQ(BattleState::shared()->getPlayerPartyList(), players);
        PlayerParty* party = players->getPlayerParty(0);
        ASSERT_NE(party, nullptr);
        const std::vector<BattleUnit*> units = party->getBattleUnitList();
        ASSERT_EQ(units.size(), _scene->harness()->getPlayerActiveParty()->getBattleUnitList().size());
        EXPECT_EQ(units[0]->getHp(), full - 1000) << "the HP the battle left";
        // No battle step ran before the state was saved, so every unit but the first must come
        // back at its maximum.
        for (size_t i = 1; i < units.size(); ++i) EXPECT_EQ(units[i]->getHp(), units[i]->getMaxHp()) << i;
        ASSERT_NE(party->getPanelManager(), nullptr);
        EXPECT_NE(party->getPanelManager()->getPlayerPanel(units[0]), nullptr);
    }
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getPlayerPartyList(), nullptr) << "the judgement's list went with it";
}

TEST_F(ArenaBattleSceneTest, RuleFourGivesItsBadStateToTheUnitsMeetingItsConditionAtTheStart) {
    // Only the first row expects the bad state. The second changes 100 to 0 in the text and the
    // third changes the kind from 4 to 1, so each differs from the first in one thing.
    struct Case {
        int ruleKind;
        const char* params;
        bool given;
    } cases[] = {{4, "1,100,3,0", true}, {4, "1,0,3,0", false}, {1, "1,100,3,0", false}};
    for (const Case& c : cases) {
        // Each row gets a new battle, since a bad state given in one row would otherwise still be
        // on the units in the next.
        ArenaScript script = quickWin(21);
        script.ruleID = 40;
        script.ruleKind = c.ruleKind;
        openScene(script);
        ArenaExtraRuleMstList::shared()->clear();
        ArenaExtraRuleMst rule;
        rule.setRuleID(40);
        rule.setRuleKind(c.ruleKind);
        rule.setParamText(c.params);
        ArenaExtraRuleMstList::shared()->add(rule);
        UserArenaRuleInfo::shared()->setRule(40);
        ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == ArenaBattleScene::BATTLE; })) << c.params;
        // Both sides: a given bad state counts once its list has been
        // brought up to date, as every unit's update does.
        std::vector<BattleUnit*> units = _scene->harness()->getPlayerPartyList()->getBattleUnitList();
        const std::vector<BattleUnit*> rivals = _scene->harness()->getEnemyPartyList()->getBattleUnitList();
        // With an empty side the loop below would pass without checking that side at all.
        ASSERT_FALSE(units.empty());
        ASSERT_FALSE(rivals.empty());
        units.insert(units.end(), rivals.begin(), rivals.end());
        for (BattleUnit* unit : units) {
            unit->getBadStateList().update();
            EXPECT_EQ(unit->getBadStateList().isBadState(1), c.given)
                << "kind " << c.ruleKind << " " << c.params << " unit " << unit->getUnitID() << " of side "
                << unit->getType();
        }
        closeScene();
    }
}

TEST_F(ArenaBattleSceneTest, TheUnitsStatusTextListsThePartyInOrder) {
    ArenaScript script = quickWin(17);
    script.players.resize(2);
    openScene(script);
    BattleParty* party = _scene->harness()->getPlayerPartyList()->getBattleParty(0);
    ASSERT_EQ(party->getBattleUnitList().size(), 2u);
    struct Values {
        const char* id;
        int maxHp, hp, gauge, unique;
    } values[] = {{"u1", 500, 320, 12, 0}, {"u2", 600, 0, kArenaSkillCost, 1}};
    for (int i = 0; i < 2; ++i) {
        BattleUnit* unit = party->getBattleUnitList()[i];
        unit->setUserUnitID(values[i].id);
        unit->setBaseHp(values[i].maxHp);
        unit->setHp(values[i].hp);
        unit->setNowSkillGage(values[i].gauge);
        unit->setUniquePoint(values[i].unique);
    }
    // Traced for u1: maximum 500, HP 320, the cost 25, gauge 12, unique point 0. The unit u2 has 0
    // HP and is still listed, and its gauge, set to the skill cost, shows 25 twice in a row.
    EXPECT_EQ(ArenaBattleScene::unitStatusText(party), "u1:500:320:25:12:0,u2:600:0:25:25:1");
    // A missing party gives an empty text and is not an error.
    EXPECT_EQ(ArenaBattleScene::unitStatusText(nullptr), "");
}

}  // namespace
