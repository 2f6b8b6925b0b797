// The mission battle manager: its parties (player, script, monster waves),
// the party change button without an ally, the first strike of a wave, the
// panel rectangles, the mission's names and its suspend text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "TouchDriver.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/SuspendRecords.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "ui/ScrlObjectList.h"
#include "common/LogUtils.h"
#include "master/AreaMst.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "master/MonsterMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "texture/SpriteFrameCache.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"

using namespace battleharness;

namespace {

// One mission number ties the data together: SetUp puts it in the battle state, and the wave,
// mission and ally rows carry it so that the manager finds them.
constexpr int kMission = 5;
constexpr int kSlime = 7001;

// A mission manager whose every touch lands on the tag it asks about.
class TouchAnywhereManager : public MissionBattleManager {
public:
    // With the hit test always true, the coordinates given to the touch driver don't matter. What
    // decides a tap is the manager's own conditions, such as whether the button exists and is
    // enabled.
    bool isTouchTag(engine::Touch*, int, int) override { return true; }
};

// A wave needs three linked rows: the monster, the group row naming the monster and the wave row
// naming the group. One call gives a wave of a single monster. The rate is a percentage, with 0
// and 100 used as the two sure outcomes.
void addSlimeWave(int wave, const std::string& group, float firstAttackRate) {
    addMonsterRecord(kSlime, "Slime", 30, 5);
    addMonsterGroupRow(group, kSlime, "120,400", 1);
    addBattleWave(kMission, wave, group, firstAttackRate);
}

// Lets two separately built parties be compared by whom they hold, since their unit objects
// differ. Order and length count as well as the IDs.
std::vector<std::string> userUnitIDs(BattleParty* party) {
    std::vector<std::string> out;
    for (BattleUnit* u : party->getBattleUnitList()) out.push_back(u->getUserUnitID());
    return out;
}

class MissionManager : public tv2test::GameLayersFixture {
protected:
    // The first wave on the field and the player's turn open, so touches count.
    static void startWave(MissionBattleManager* m) {
        addSlimeWave(1, "g1", 0);
        m->createMonsterParty();
        // No frames are run here to bring the monsters to their places, so each is told directly
        // that its move has ended before the battle begins.
        for (BattleUnit* u : m->getEnemyPartyList()->getBattleUnitList()) u->endMoveBattlePosition();
        m->initBattle();
        m->getPlayerPartyList()->initTurn();
        // A failed ASSERT leaves just this helper, not the test that called it. Callers therefore
        // wrap startWave in ASSERT_NO_FATAL_FAILURE, or they would go on with a battle that isn't
        // open to touches.
        ASSERT_TRUE(m->isTouchBegan());
        ASSERT_TRUE(m->isTurnInterval(true)) << "the button's own condition holds";
    }
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        prepareWorld(3);
        // The battle order is the wave number. Order 1 with kMission selects the row that
        // addSlimeWave(1, ...) writes, so both are set before a manager is made.
        BattleState::shared()->setBattleOrder(1);
        BattleState::shared()->setMissionId(kMission);
        UserState::shared()->setLastMissionID(kMission);
        _host = new HostScene();
        _host->retain();
    }
    void TearDown() override {
        // The manager goes first because it was given the host as its scene. A test that never
        // called make() has none, hence the check. The autorelease pool is emptied before the base
        // fixture is taken down, so objects waiting there are released while it still stands.
        if (_manager) _manager->release();
        _host->cleanup();
        _host->release();
        BossMonsterInfo::shared()->clear();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // Makes a manager of the wanted class and keeps the reference that TearDown releases. There is
    // room for one: a test that needs a second must release the first and reset _manager, or the
    // first is never released.
    template <class M = MissionBattleManager>
    M* make() {
        auto* m = new M();
        _manager = m;
        m->setBattleScene(_host);
        return m;
    }

    HostScene* _host = nullptr;
    MissionBattleManager* _manager = nullptr;
};

TEST_F(MissionManager, TheSevenFieldTextRoundTripsLosingTheTimeFraction) {
    MissionBattleManager* written = make();
    written->setNowTurn(2);
    written->setTurnCnt(5);
    written->setDispTurnCnt(3);
    written->setTotalTurnCnt(9);
    written->setBattleTimeSetting(120);
    written->setServerTimeDiff(12.75);
    written->setTotalPlayerTurnCnt(4);
    const std::string text = written->getSuspendCsv();
    // The fields follow the order turn, turn count, displayed count, total count, time setting,
    // server time difference, player turn count, each closed by a comma. The difference of 12.75
    // is cut to 12 here, on writing.
    EXPECT_EQ(text, "2,5,3,9,120,12,4,");

    auto read = engine::adoptRef(new MissionBattleManager());
    read->loadSuspendCsv(text);
    // The fraction was already lost in the first text, so writing the loaded values again gives
    // exactly the same text.
    EXPECT_EQ(read->getSuspendCsv(), text);
    EXPECT_EQ(read->getServerTimeDiff(), 12.0);
    EXPECT_EQ(read->getBattleTimeSetting(), 120);

    // A short text restores what it holds and leaves the rest.
    auto partial = engine::adoptRef(new MissionBattleManager());
    // A value other than the starting one is set first, so the check below can tell "left alone"
    // from "reset".
    partial->setTotalPlayerTurnCnt(6);
    // With and without the closing comma the result must be the same: "2,7," holds two fields, not
    // an empty third one that would overwrite the displayed count of 1.
    for (const std::string& shortText : {std::string("2,7"), std::string("2,7,")}) {
        partial->loadSuspendCsv(shortText);
        EXPECT_EQ(partial->getNowTurn(), 2);
        EXPECT_EQ(partial->getTurnCnt(), 7);
        EXPECT_EQ(partial->getDispTurnCnt(), 1);
        EXPECT_EQ(partial->getTotalPlayerTurnCnt(), 6);
    }
}

TEST_F(MissionManager, WithoutAnAllyThereIsNoChangeButtonAndItsTagDoesNothing) {
    installDeckFixture(0);
    TouchAnywhereManager* m = make<TouchAnywhereManager>();
    m->initialize(_host);
    ASSERT_NO_FATAL_FAILURE(startWave(m));
    EXPECT_EQ(m->getAlliancePartyList(), nullptr);
    EXPECT_FALSE(m->getButtonState(MissionBattleManager::TAG_CHANGE_PARTY_BTN).exists);

    BattleParty* before = m->getPlayerPartyList()->getActivePlayerParty();
    // The change is tried in two ways, by a direct call here and by a tap below. Neither may
    // replace the active party when there is no allied list to swap with.
    m->changeParty(0);
    EXPECT_EQ(m->getPlayerPartyList()->getActivePlayerParty(), before);
    m->clearHostRequests();
    TouchDriver driver(m);
    driver.tap(engine::Vec2(300, 1100));
    EXPECT_EQ(m->getPlayerPartyList()->getActivePlayerParty(), before);
    // The wait starts with a party change, so a count still at 0 shows that the tap was turned
    // down before anything was swapped, not that it was swapped and undone.
    EXPECT_EQ(m->getChangePartyWait(), 0) << "the change never happened";
}

TEST_F(MissionManager, ScriptPartiesCopyTheDeckAndFallBackToTheFirstWave) {
    installDeckFixture(0);
    addSlimeWave(1, "g1", 0);
    MissionBattleManager* m = make();
    m->initialize(_host);
    // The error list is shared, so it is emptied first; the sizes checked below then count this
    // test's reports alone.
    LogUtils::clearErrDebugDialogList();

    BattleState::shared()->setIsScriptPT(true);
    m->createScriptParty("copy", "no-such-group");
    BattlePartyList* scriptPlayers = m->getPlayerPartyList();
    ASSERT_NE(scriptPlayers, nullptr);
    // A party entered from the same deck serves as the yardstick for the copied one. The check
    // that it isn't empty matters, because two empty parties would compare equal.
    auto own = engine::adoptRef(new PlayerParty());
    own->entry();
    EXPECT_EQ(userUnitIDs(scriptPlayers->getBattleParty(0)), userUnitIDs(own.get()));
    EXPECT_FALSE(userUnitIDs(own.get()).empty());

    EnemyPartyList* scriptEnemies = m->getScriptEnemyPartyList();
    ASSERT_NE(scriptEnemies, nullptr);
    ASSERT_EQ(scriptEnemies->getCount(), 1);
    EXPECT_EQ(scriptEnemies->getBattleParty(0)->getCount(), 1) << "entry(1): the first wave's monsters";
    ASSERT_EQ(LogUtils::getErrDebugDialogList().size(), 1u);
    EXPECT_EQ(LogUtils::getErrDebugDialogList()[0], "Not Found BattleGroupID :no-such-group");

    // Releasing must also clear the pointer. The second round then starts without script parties,
    // with the script flag off and a group that exists.
    m->releaseScriptParty();
    EXPECT_EQ(m->getScriptEnemyPartyList(), nullptr);
    BattleState::shared()->setIsScriptPT(false);
    m->createScriptParty("copy", "g1");
    EXPECT_EQ(LogUtils::getErrDebugDialogList().size(), 1u) << "a known group reports nothing";
    m->releaseScriptParty();
}

TEST_F(MissionManager, AWaveThatStrikesFirstStartsOnTheEnemyTurn) {
    installDeckFixture(0);
    struct Case {
        // At 0 and 100 percent the outcome doesn't hang on a random draw: turn 1 is the player's,
        // turn 2 the enemy's.
        float rate;
        int nowTurn;
    } cases[] = {{0, 1}, {100, 2}};
    for (const Case& c : cases) {
        // Both cases write group "g1" for wave 1. Without emptying the lists, the first case's row
        // with rate 0 would still be there beside the second's with rate 100.
        BattleGroupMstList::shared()->removeAllObjects();
        BattleMonsterGroupMstList::shared()->removeAllObjects();
        addSlimeWave(1, "g1", c.rate);
        // make() overwrites _manager, so the manager of the previous case is released by hand
        // before the next one is made.
        if (_manager) _manager->release();
        _manager = nullptr;
        MissionBattleManager* m = make();
        m->initialize(_host);
        m->createMonsterParty();
        m->initBattle();
        EXPECT_EQ(m->getNowTurn(), c.nowTurn) << c.rate;
        ASSERT_NE(m->getMonsterParty(), nullptr);
        EXPECT_EQ(m->getMonsterParty()->getCount(), 1);
        EXPECT_NE(m->getMonsterPanelManager(), nullptr);
    }
}

TEST_F(MissionManager, PanelRectanglesAndNamesHaveNeutralAnswers) {
    MissionBattleManager* m = make();
    EXPECT_EQ(m->getEmptyPlayerPanelRect(3), engine::Rect()) << "never stored";
    m->setEmptyPlayerPanelRect(3, engine::Rect(1, 2, 3, 4));
    m->setEmptyPlayerPanelRect(3, engine::Rect(9, 9, 9, 9));
    EXPECT_EQ(m->getEmptyPlayerPanelRect(3), engine::Rect(1, 2, 3, 4)) << "the first one stays";

    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setName("Forest");
    mission->setAreaID(61);
    MissionMstList::shared()->addObject(mission);
    // Run again after the mission row has been added, so that the manager can pick up the name and
    // area of the mission set in SetUp.
    m->initializeChild();
    EXPECT_EQ(m->getMissionName(), "Forest");
    EXPECT_EQ(m->getDungeonID(), "61");
    // The area row is added after initializeChild, yet its name shows in the next call. The area
    // is thus looked up when asked for, and a missing row gives an empty name.
    EXPECT_EQ(m->getDungeonName(), "") << "no area record";
    auto* area = new AreaMst();
    area->setAreaID(61);
    area->setName("Deep Woods");
    AreaMstList::shared()->addObject(area);
    EXPECT_EQ(m->getDungeonName(), "Deep Woods");
}

TEST_F(MissionManager, TheLastWaveAndTheMusicFadeAreTheHosts) {
    MissionBattleManager* m = make();
    // The host's flag is turned between two calls on one manager, so an answer remembered from the
    // first call would fail the second.
    _host->lastBattle = false;
    EXPECT_FALSE(m->isLastBattle());
    _host->lastBattle = true;
    EXPECT_TRUE(m->isLastBattle());
    m->fadeOutBattleBgm(1.5f);
    // Comparing the whole list checks both the length passed on and that the host was asked
    // exactly once.
    EXPECT_EQ(_host->bgmFades, std::vector<float>{1.5f});
}

}  // namespace

namespace {

TEST_F(MissionManager, PanelCallsGoToTheSideOfTheUnit) {
    installDeckFixture(0);
    addSlimeWave(1, "g1", 0);
    // Every slot's frame has a place, so the end-of-action mask exists.
    for (int slot = 1; slot <= 6; ++slot)
        _host->getLayoutCacheList()->addLayout("unit_panel" + std::to_string(slot), engine::Rect(0, 900, 300, 90), 0);
    MissionBattleManager* m = make();
    m->initialize(_host);
    m->createMonsterParty();
    BattleUnit* monster = m->getMonsterParty()->getBattleUnit(0);
    BattleUnit* player = m->getPlayerPartyList()->getActivePlayerParty()->getBattleUnit(0);
    MonsterPanelManager* monsters = m->getMonsterPanelManager();
    PlayerPanelManager* players = m->getPlayerPanelManager();
    ASSERT_NE(monsters, nullptr);
    ASSERT_NE(players, nullptr);
    PlayerPanel* panel = players->getPlayerPanel(player);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getOffFrame(), nullptr);
    MonsterPanel* enemy = monsters->getMonsterPanel(monster);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->getMiniHpbar(), nullptr);

    // Half HP moves the bar away from full, so an update that did nothing would show. The expected
    // value comes from getDispPercent: the check is that the right panel gets the right numbers,
    // not how the percentage is worked out.
    monster->setHp(monster->getTotalMaxHp() / 2);
    m->updateEnemyHp(monster);
    EXPECT_FLOAT_EQ(enemy->getMiniHpbar()->getPecentage(),
                    BattleUtils::getDispPercent(float(monster->getTotalMaxHp()), float(monster->getHp())));
    // Read before the death is reported, so the erasing seen afterwards is known to come from
    // onDeadEnemyUnit.
    EXPECT_FALSE(monsters->isErasing());
    m->onDeadEnemyUnit(monster);
    EXPECT_TRUE(monsters->isErasing());
    m->updateEnemyHp(player);  // a player unit has no monster panel
    EXPECT_EQ(monsters->getMonsterPanel(player), nullptr);
    // The monster's call comes while the player's mask is still hidden. After the player's own
    // call the mask would be visible anyway, and a call gone to the wrong side couldn't be seen.
    m->updateIsEndActionPanel(monster, true);  // nor a monster a player panel
    EXPECT_FALSE(panel->getOffFrame()->isVisible());
    m->updateIsEndActionPanel(player, true);
    EXPECT_TRUE(panel->getOffFrame()->isVisible());
}

}  // namespace

namespace {

TEST_F(MissionManager, TutorialLabelsFollowTheStepAndTheAttackOneOnlyTheFirstWave) {
    MissionBattleManager* m = make();
    struct Case {
        int mode, wave;
        const char* label;
        float y;
    } cases[] = {{1, 1, "c_label_red34_attack.png", 550},
                 {1, 2, "", 0},
                 {2, 2, "c_label_blue22_qb.png", 320},
                 {3, 1, "c_label_red34_xqb.png", 952},
                 {4, 3, "c_label_pink34_alt.png", 550}};
    for (const Case& c : cases) {
        // The wave is set before the step because setTutoModeInit depends on both: mode 1 has its
        // attack label in wave 1, while mode 2 shows its label in wave 2 as well.
        BattleState::shared()->setBattleOrder(c.wave);
        m->setTutoModeInit(c.mode, 0);
        EXPECT_EQ(m->getTutoLabel(), c.label) << c.mode << " wave " << c.wave;
        if (*c.label) {
            EXPECT_EQ(m->getTutoLabelPos().y, c.y) << c.mode;
        }
        EXPECT_EQ(m->hasTutoFinger(), c.mode == 3);
    }
    // Mode 0 ends the guidance, and the shared battle state has to follow, as it outlives this
    // manager.
    m->setTutoModeInit(0, 0);
    EXPECT_EQ(BattleState::shared()->getTutorialMode(), 0);
}

// The tutorial's picture stands flashing on layer 31 where its step puts it,
// the combo step adds the finger at the layout's third button row, and a
// new step or the end of the guidance takes both away.
TEST_F(MissionManager, TutorialPicturesStandFlashingOnTheirLayerAndGoWithTheStep) {
    TV2_REQUIRE_GL();
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(64, 64, tv2test::colors::kWhite);
    const char* frames[] = {"c_label_blue22_qb.png", "c_label_red34_xqb.png", BattleUtils::FINGER_FRAME};
    // The manager looks its pictures up by name in the shared frame cache, so plain white frames
    // are put there under those names and taken out again at the end.
    for (const char* name : frames)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, 40, 20)), name);
    engine::RefPtr<LayoutControl> row =
        engine::adoptRef(LayoutControl::createFromScript("290,604,60,60,0,btn_pos3", 0, 0, false));
    _host->setCacheLayout(row.get());
    MissionBattleManager* m = make();
    m->initialize(_host);
    m->setTutoModeInit(2, 0);
    // This reference keeps the node alive after the manager drops it. Without it, asking for its
    // parent after the next step could touch a deleted node.
    engine::RefPtr<engine::Node> qb(m->getTutoLabelNode());
    ASSERT_NE(qb, nullptr);
    EXPECT_EQ(qb->getParent(), LayerManager::getInstance()->get(31));
    EXPECT_GT(qb->getNumberOfRunningActions(), 0) << "flashing";
    EXPECT_EQ(m->getTutoFingerNode(), nullptr);
    m->setTutoModeInit(3, 0);
    EXPECT_EQ(qb->getParent(), nullptr) << "the step's picture goes with the step";
    ASSERT_NE(m->getTutoLabelNode(), nullptr);
    // Held for the same reason as the label: tutoDrawDel takes the finger away, and its parent is
    // read afterwards.
    engine::RefPtr<engine::Node> finger(m->getTutoFingerNode());
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->getParent(), LayerManager::getInstance()->get(31));
    m->tutoDrawDel();
    EXPECT_EQ(finger->getParent(), nullptr);
    EXPECT_EQ(m->getTutoLabelNode(), nullptr);
    for (const char* name : frames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
}

}  // namespace

namespace {

// A second deck for the allied party (party 2 of the mission's decks) and
// the first wave's special setting that asks for it.
void installAlly() {
    // The ally hangs on a chain of matching keys: the deck number under party 2 in both the deck
    // list and the mission info, "ally-1" in both the unit record and the deck member, and the
    // mission and wave of SetUp in the special setting. The tests call this before initialize,
    // which builds the allied list.
    constexpr int kAllyDeckNo = 4;
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(1);
    deck->setDeckNo(kAllyDeckNo);
    auto* record = new UserUnitInfo();
    record->setUserUnitID("ally-1");
    record->setUnitID(20001);
    record->setUnitLv(1);
    UserUnitInfoList::shared()->addObject(record);
    auto* member = new UserPartyInfo();
    member->setUserUnitID("ally-1");
    member->setMemberType(0);
    member->setDispOrder(0);
    deck->addObject(member);
    UserPartyDeckList::shared()->addObject(deck, 2);
    UserMissionInfo::shared()->setDeckNo(kAllyDeckNo, 2);
    auto* sp = new BattleSpInfoMst();
    sp->setMissionID(kMission);
    sp->setBattleOrder(1);
    sp->setSpInfoType(MissionBattleManager::ALLIANCE_SP_INFO_TYPE);
    BattleSpInfoMstList::shared()->addObject(sp);
}

// The suspend record keeps the automatic parties the battle made, so that a
// resumed battle makes them again; an ally's turn at the front is kept too.
TEST_F(MissionManager, TheSuspendRecordKeepsTheAutomaticPartiesAndTheActivePartysNumber) {
    installDeckFixture(0);
    installAlly();
    MissionBattleManager* m = make();
    m->initialize(_host);
    EXPECT_EQ(m->getActivePartyNum(), 0);
    m->createAutoParty(1, 7);
    m->createAutoParty(2, 9);
    // The pair 1 and 7 is asked for a second time and must not be added again. Pairs are written
    // as "1|7" and joined by "$", giving "1|7$2|9" in the order they were first made.
    m->createAutoParty(1, 7);  // made once
    EXPECT_EQ(m->getAutoPartyStr(), "1|7$2|9");
    const std::string record = SuspendBattleExtInfo::shared()->create();
    EXPECT_NE(record.find("\"BATTLE_EXT_INFO_AUTO_PARTY\":\"1|7$2|9\""), std::string::npos) << record;
    m->changeParty(0);
    EXPECT_EQ(m->getActivePartyNum(), 1) << "the ally stands in front";
}

TEST_F(MissionManager, AnAllyTakesThePlaceAndTheButtonRestsSixtyFrames) {
    installDeckFixture(0);
    installAlly();
    TouchAnywhereManager* m = make<TouchAnywhereManager>();
    m->initialize(_host);
    ASSERT_NE(m->getAlliancePartyList(), nullptr);
    BattleParty* own = m->getPlayerPartyList()->getActivePlayerParty();
    BattleParty* ally = m->getAlliancePartyList()->getBattleParty(0);
    ASSERT_NE(ally, nullptr);
    ASSERT_EQ(ally->getBattleUnit(0)->getUserUnitID(), "ally-1");
    EXPECT_TRUE(ally->getBattleUnit(0)->getAllianceFlg());
    ASSERT_TRUE(m->getButtonState(MissionBattleManager::TAG_CHANGE_PARTY_BTN).exists);
    m->getAlliancePartyList()->initBattle();
    ASSERT_NO_FATAL_FAILURE(startWave(m));
    m->updateChangePartyBtn();
    ASSERT_TRUE(m->getButtonState(MissionBattleManager::TAG_CHANGE_PARTY_BTN).enabled);

    TouchDriver driver(m);
    // The tap swaps the two parties: the ally becomes the active one and the former active party
    // takes its slot 0 in the allied list. The alliance flags must change sides with them.
    driver.tap(engine::Vec2(300, 1100));
    EXPECT_EQ(m->getPlayerPartyList()->getActivePlayerParty(), ally);
    EXPECT_EQ(m->getAlliancePartyList()->getBattleParty(0), own);
    EXPECT_FALSE(ally->getBattleUnit(0)->getAllianceFlg());
    EXPECT_TRUE(own->getBattleUnit(0)->getAllianceFlg());
    // The party now in front gets its turn opened, as startWave did for the one before it, so that
    // the wait is what keeps the button off below.
    m->getPlayerPartyList()->initTurn();
    // With the sixty frames of the test's name, updates 1 to 60 leave the button disabled and
    // update 61, after the loop, enables it.
    for (int frame = 1; frame <= MissionBattleManager::CHANGE_PARTY_WAIT; ++frame) {
        m->updateChangePartyBtn();
        ASSERT_FALSE(m->getButtonState(MissionBattleManager::TAG_CHANGE_PARTY_BTN).enabled) << frame;
    }
    m->updateChangePartyBtn();
    EXPECT_TRUE(m->getButtonState(MissionBattleManager::TAG_CHANGE_PARTY_BTN).enabled);
}

TEST_F(MissionManager, ThePanelStripsScrollToTheActivePartyAcrossAChange) {
    installDeckFixture(0);
    installAlly();
    for (int slot = 1; slot <= 6; ++slot)
        _host->getLayoutCacheList()->addLayout("unit_panel" + std::to_string(slot), engine::Rect(0, 900, 300, 90), 0);
    MissionBattleManager* m = make();
    m->initialize(_host);
    ScrlObjectList* strips = m->getPlayerPanelScrlList();
    ASSERT_NE(strips, nullptr);
    // The lists hand out BattleParty pointers, while the panel manager belongs to PlayerParty, so
    // each is cast and checked before use.
    auto* own = dynamic_cast<PlayerParty*>(m->getPlayerPartyList()->getActivePlayerParty());
    auto* ally = dynamic_cast<PlayerParty*>(m->getAlliancePartyList()->getBattleParty(0));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(ally, nullptr);
    ASSERT_EQ(strips->getCount(), 2) << "the party's strip, then the ally's";
    EXPECT_EQ(strips->getObject(0), own->getPanelManager());
    EXPECT_EQ(strips->getObject(1), ally->getPanelManager());
    PlayerPanel* ownPanel = own->getPanelManager()->getPlayerPanel(own->getBattleUnit(0));
    PlayerPanel* allyPanel = ally->getPanelManager()->getPlayerPanel(ally->getBattleUnit(0));
    ASSERT_NE(ownPanel, nullptr);
    ASSERT_NE(allyPanel, nullptr);
    ASSERT_NE(ownPanel->getOffFrame(), nullptr);
    ASSERT_NE(allyPanel->getOffFrame(), nullptr);
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    // The starting place is read from the panel rather than written as a number, so the checks
    // hold for any layout and screen width. With home h and width w, the strips stand at h and h +
    // w, then at h - w and h after the change.
    const float home = ownPanel->getOffFrame()->getPositionX();
    EXPECT_FLOAT_EQ(allyPanel->getOffFrame()->getPositionX(), home + width) << "a screen further on";

    m->changeParty(0);
    // The strips are checked after an update, and a single one must bring them all the way: the
    // scroll isn't spread over several frames.
    m->updateChild();
    EXPECT_FLOAT_EQ(allyPanel->getOffFrame()->getPositionX(), home) << "the new active party's strip in view";
    EXPECT_FLOAT_EQ(ownPanel->getOffFrame()->getPositionX(), home - width);
    // Called again after just one update, well inside the button's wait. The wait holds back the
    // button, not a direct call, so the parties swap back at once.
    m->changeParty(0);
    m->updateChild();
    EXPECT_FLOAT_EQ(ownPanel->getOffFrame()->getPositionX(), home) << "and back";
    EXPECT_FLOAT_EQ(allyPanel->getOffFrame()->getPositionX(), home + width);
}

}  // namespace
