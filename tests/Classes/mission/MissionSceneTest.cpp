// The quest battle host on the harness's manager and fixture waves of its
// own, without a script: the phase road from the first wave to the clear,
// the boxes and the mimic, the loss, continue and give-up, the saves, the
// back key and the formation written back to the decks.
#include <gtest/gtest.h>

#include "battle/overlay/BattleOverlayScene.h"
#include "battle/overlay/BattleXQBSelectScene.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/DamageList.h"
#include "battle/SuspendRecords.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "battle/view/BattleCutinData.h"
#include "common/SaveUtils.h"
#include "core/Touch.h"
#include "lib/anime/SSAnime.h"
#include "master/BattleGroupMst.h"
#include "master/MissionMst.h"
#include "master/SoundMst.h"
#include "mission/MissionBattleMenuScene.h"
#include "mission/MissionGameOverScene.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "battle/overlay/BattleItemTargetSelectScene.h"
#include "master/ItemMst.h"
#include "player/BattleEquipItemInfo.h"
#include "mission/MissionScene.h"
#include "player/MissionLogInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "scene/NoticeScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace battleharness;

namespace {

// One id joins the wave rows, the user's last mission, the battle state and the script archive.
// They all have to carry the same number for the host to run the waves and script that a test
// installs.
constexpr int kMission = 7001;
// An upper bound on frames, so that a phase which never comes ends in a failed assertion and a
// printed road instead of an endless loop.
constexpr int kFrameLimit = 40000;
// Group ids are text because the wave rows hold them as text, and the mimic test also splices one
// into a treasure string. SetUp gives each of these four groups its monster. The group "9001" that
// some tests name comes from the installed fixtures and holds two slimes.
constexpr char kSlimeGroup[] = "7101";
constexpr char kGolemGroup[] = "7102";
constexpr char kMimicGroup[] = "7103";
constexpr char kOgreGroup[] = "7104";
constexpr int kMimic = 8111;
constexpr int kOgre = 8112;

// Wave rows of the fixture mission: its monster group and the boss flag.
struct Wave {
    const char* group;
    bool boss;
};

// Orders count from one, so the first wave gets order 1 and group id "m1". Rows are only ever
// added here. A test that opens a second scene has to empty the shared list first, or the rows of
// both scenes would stand side by side.
void addWave(int order, const Wave& wave) {
    auto* row = new BattleGroupMst();
    row->setMissionID(kMission);
    row->setBattleOrder(order);
    row->setBattleGroupID("m" + std::to_string(order));
    row->setBattleMonsterGroupID(wave.group);
    row->setFirstAttackRate(0);
    row->setBossFlg(wave.boss);
    BattleGroupMstList::shared()->addObject(row);
}

// The harness manager with figures for every monster party the host makes;
// the host starts the opening side's turn itself. It sets up as the game's
// manager does, making no party of its own: one made there would be thrown
// away by the host's first wave while its figures still walk in.
class SceneManager : public HarnessManager {
public:
    using HarnessManager::HarnessManager;
    // The party has to exist before its units can be given figures, so the base call comes first.
    // The host makes a party for each wave, and hooking in here dresses all of them.
    void createMonsterParty() override {
        HarnessManager::createMonsterParty();
        dressMonsters();
    }
    void initializeChild() override { MissionBattleManager::initializeChild(); }
    void initBattleChild() override { MissionBattleManager::initBattleChild(); }
    // Queues a host request as the battle's own input code does.
    void ask(const std::string& text) { request(text); }
    // The turn change reaches the host, whose script asks its triggers.
    void changeTurn() override {
        // The harness's part of the turn change is finished before the mission manager's part
        // passes the change on, so the host's script triggers are asked afterwards.
        HarnessManager::changeTurn();
        MissionBattleManager::changeTurn();
    }
};

struct Appearance {
    std::string anime;
    float y;
    // The host's frame count at the moment of the request. Set against the frame a phase was
    // entered, it gives the length of a wait.
    int frame;
};

// The host with the sounds, music, announcements and the change to the
// results kept as what was asked, and saves that can be made to fail.
class TestMissionScene : public MissionScene {
public:
    // The script is kept as a copy and the field as a plain pointer. The fixture owns the field
    // and must keep it until this scene is gone.
    TestMissionScene(const FightScript& script, engine::Node* field) : _script(script), _field(field) {}
    std::vector<int> sounds;
    std::vector<std::string> bgms;
    std::vector<Appearance> appearances;
    std::vector<int> results;
    // The number of coming saves that will fail, counted down by one with each of them. With 1,
    // the next save returns false and the one after it is written for real.
    int failWrites = 0;
    // Counts each call, failed ones included, while writes counts only the saves that went
    // through. The two together tell "not tried" from "tried and failed".
    int attempts = 0;
    int writes = 0;
    // The cast needs no check because createBattleManager below makes a SceneManager and nothing
    // else.
    SceneManager* manager() const { return static_cast<SceneManager*>(getBattleManager()); }
    // A forced failure returns before the real save is called, so no record is touched, and the
    // host sees the same false that a real failure gives.
    bool encodeSuspendData() override {
        ++attempts;
        if (failWrites > 0) {
            --failWrites;
            return false;
        }
        const bool written = MissionScene::encodeSuspendData();
        if (written) ++writes;
        return written;
    }

protected:
    // The base scene asks for its manager through this hook. The field and both rectangles are set
    // before the manager is handed over, so the host never holds one without them.
    MissionBattleManager* createBattleManager() override {
        auto* manager = new SceneManager(_script);
        manager->setField(_field);
        manager->setFieldRect(engine::Rect(0, 0, 640, 824));
        manager->setEffectFieldRect(engine::Rect(0, 0, 640, 824));
        return manager;
    }
    void playBattleSound(int id) override { sounds.push_back(id); }
    void playBattleBgm(const std::string& name) override { bgms.push_back(name); }
    void playBattleBgm(int id) override { bgms.push_back(std::to_string(id)); }
    void stopBattleBgm() override {}
    // Only the animation name, the height and the frame are kept. The null result means that no
    // animation object exists, so the phases after an announcement must run on without one.
    SSAnime* playAppearance(const std::string&, const std::string& anime, float, float y) override {
        appearances.push_back({anime, y, getFrameCount()});
        return nullptr;
    }
    // The change is noted but not carried out. The scene stays alive after the mission's end, and
    // a test can still read its road, sounds and managers.
    void changeToResults(int sceneId, bool) override { results.push_back(sceneId); }

private:
    FightScript _script;
    engine::Node* _field;
};

// A test sets _restart, _scriptText and _playerAtk first, because openScene reads them once. It
// then drives frames with step or the run helpers and reads what TestMissionScene noted.
// closeScene may be called inside a test to open another scene, and TearDown calls it in any case.
class MissionSceneTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        installMissionFixtures();
        addMonsterRecord(kMimic, "Mimic", 300, 40, "slime");
        // The ogre's figures are far above the mimic's. With the weak players of openScene its
        // wave becomes the battle that is lost, or one that lasts long enough to send requests
        // during phase 6.
        addMonsterRecord(kOgre, "Ogre", 90000, 4000, "golem");
        // Whatever wave rows are already in the shared list go, so that the rows openScene adds
        // are the only ones the host can find.
        BattleGroupMstList::shared()->removeAllObjects();
        addMonsterGroupRow(kSlimeGroup, kMissionSlime, "120,300", 1);
        addMonsterGroupRow(kGolemGroup, kMissionGolem, "120,390", 1);
        addMonsterGroupRow(kMimicGroup, kMimic, "120,390", 1);
        addMonsterGroupRow(kOgreGroup, kOgre, "120,390", 1);
        UserState::shared()->setLastMissionID(kMission);
        UserMissionInfo::shared()->init();
        // The value 1 stands until the mission is decided. The tests find 2 after a clear and 3
        // after a give-up, a retire or a loss without continue.
        UserMissionInfo::shared()->setMissionResultKind(1);
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(false);
    }
    void TearDown() override {
        // The scene goes before the shared lists and the save store are emptied, since it works on
        // them while it lives. If the test has closed it already, this does nothing.
        closeScene();
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(false);
        // One test turns automatic opening off. The setting lives in a shared object and would
        // otherwise reach the tests that follow.
        UserConfigInfo::shared()->setAutoOpenTreasure(1);
        BattleGroupMstList::shared()->removeAllObjects();
        UserMissionInfo::shared()->init();
        // Only this call drops the saved records. closeScene leaves them, and the resume tests
        // rely on that to open a second scene on the first one's save.
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }

    // A resume asked for: the restart flag is set once the world is clean.
    bool _restart = false;
    // The mission's battle script, installed with the mission's tables; none when empty.
    std::string _scriptText;
    // Made before the scene and dropped as the last step of closeScene, so the script's tables
    // outlive the host that reads them.
    std::unique_ptr<MissionScriptArchive> _archive;
    // The players' attack when set: a wave that lasts some turns.
    int _playerAtk = 0;

    // The order matters: wave rows, treasure text, script and flags must be in place before
    // initialize, which starts the host on them. The function returns void because the fatal
    // assertion in it needs that. Such an assertion leaves only this function and does not end the
    // test by itself.
    void openScene(const std::vector<Wave>& waves, const std::string& treasure, bool strongPlayers = true) {
        for (size_t i = 0; i < waves.size(); ++i) addWave(static_cast<int>(i) + 1, waves[i]);
        UserMissionInfo::shared()->setMissionText(1, treasure);
        FightScript script = missionFight(3);
        script.waves = static_cast<int>(waves.size());
        script.treasure = true;
        // Weak players replace the whole setup of each unit. The attack override follows, so it
        // would win if a test asked for both.
        if (!strongPlayers)
            for (UnitSetup& p : script.players) p = UnitSetup{100, 5, "", 5, 0};
        if (_playerAtk > 0)
            for (UnitSetup& p : script.players) p.atk = _playerAtk;
        // The fixed seed from the fight script makes a run repeatable. The script test compares
        // two whole transcripts on the strength of it.
        prepareWorld(script.seed);
        if (!_scriptText.empty()) {
            _archive = std::make_unique<MissionScriptArchive>(kMission, _scriptText);
            ASSERT_TRUE(_archive->isBound());
        }
        UserState::shared()->setRestartFlg(_restart);
        BattleState::shared()->setMissionId(kMission);
        // The field is retained by hand, so it outlasts the autorelease pool. The matching onExit
        // and release stand in closeScene.
        _field = engine::Scene::create();
        _field->retain();
        _field->onEnter();
        // The layers are created and hung on the field before the scene initializes. The touch
        // layers moved at the end of this function are looked up in the same manager.
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        LayerManager::getInstance()->addToScene(_field);
        cacheDropFigures();
        // The battle's timers read the engine's clock, which closeScene resets, so each scene of a
        // test starts its timing afresh.
        BattleManager::setTimerClock([] { return static_cast<double>(engine::Clock::nowMilliseconds()); });
        // The hook captures the fixture and looks up _scene only when it is called, so it can be
        // installed before the scene exists. It must be removed when the scene goes. Skill cut-ins
        // are presented on the spot, and false is returned for every request.
        BattleManager::setOverlayPresenter([this](BattleManager&, const BattleManager::OverlayRequest& r) {
            if (r.scene == "BattleSkillCutinScene") presentSkillCutins(*_scene->getBattleManager());
            return false;
        });
        _scene = engine::RefPtr<TestMissionScene>(new TestMissionScene(script, _field));
        _scene->initialize();
        // The touch layers stand where the screen's slide-in leaves them.
        for (int id : {MissionScene::LAYER_TREASURE_TOUCH, MissionScene::LAYER_NEXT_BTN})
            if (GameLayer* layer = LayerManager::getInstance()->get(id)) layer->setPosition(engine::Vec2(0, 0));
    }

    void closeScene() {
        // An empty pointer means that no scene is open, which makes a second call harmless.
        if (!_scene) return;
        BattleItemList::shared()->removeAllObjects();
        BattleCutinUtil::skillCutinAllDel();
        BattleCutinDataList::shared()->removeAllObjects();
        // Items and cut-ins have been dropped by now. The scene is cleaned up while its field and
        // layers still stand, and only then does the fixture let go of its reference.
        _scene->cleanup();
        _scene.reset();
        // Both hooks are static and outlive the scene. The presenter would still point at this
        // fixture, so it is taken out before the field goes.
        BattleManager::setOverlayPresenter(nullptr);
        BattleManager::setTimerClock(nullptr);
        _field->onExit();
        _field->release();
        // Objects waiting in the pool are released here, before the layer manager is cut down to
        // no layers.
        engine::AutoreleasePool::getInstance()->clear();
        LayerManager::getInstance()->init(0);
        engine::Clock::resetForTests();
        _archive.reset();
    }

    // One frame: the host runs its phase first, then the world moves on with the manager's
    // figures. A test that calls updateEvent alone runs the host without advancing the rest.
    void step() {
        _scene->updateEvent();
        advanceWorld(_scene->manager()->figures);
    }

    // Steps until the condition holds; false at the frame limit.
    bool runUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        // The condition is asked before each step, so one that already holds costs no frame. After
        // the last step it is asked once more: a limit of 200 allows 200 steps and 201 questions.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    // Returns at once if the scene is already in that phase. Each wave passes through phase 6, so
    // a test that means a later visit has to add a second condition of its own.
    bool runToPhase(int phase) {
        return runUntil([&] { return _scene->getPhase() == phase; });
    }

    // Taps the first box in phase 13 until it is open.
    void tapBox(int tag) {
        // One tap a frame, for at most 900 frames, since a box need not open on the first touch.
        // The loop also ends when the phase moves on, which happens once the last box is done.
        for (int i = 0; i < 900 && _scene->getPhase() == 13; ++i) {
            auto it = _scene->getTreasureTouchRects().find(tag);
            ASSERT_NE(it, _scene->getTreasureTouchRects().end());
            // The tag is the base plus the box's place in the list, so the base plus 1 names the
            // object at index 1.
            BattleTreasure* box = BattleTreasureList::shared()->getObject(tag - MissionScene::TAG_TREASURE_BASE);
            if (box && box->isOpenTreasureBox()) return;
            const engine::Rect r = it->second;
            engine::Touch* touch = engine::Touch::create();
            const engine::Vec2 at(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
            touch->setTouchInfo(1, at, at);
            // The touch goes straight to the scene at the centre of the box's rectangle, with the
            // start and the current point the same.
            _scene->touchBeganChild(touch, nullptr);
            step();
        }
    }

    std::vector<int> road() const {
        std::vector<int> out;
        for (const MissionScene::PhaseEntry& e : _scene->getPhaseRoad()) out.push_back(e.phase);
        return out;
    }

    // nth counts from zero and goes down only on entries of the wanted phase, because the phase is
    // compared first. For a road of 6, 44, 45, 6 the call frameOf(6, 1) passes over the first 6
    // and gives the frame of the last. With too few visits the result is -1, which the tests use
    // as "not reached yet".
    int frameOf(int phase, int nth = 0) const {
        for (const MissionScene::PhaseEntry& e : _scene->getPhaseRoad())
            if (e.phase == phase && nth-- == 0) return e.frame;
        return -1;
    }

    engine::Scene* _field = nullptr;
    // Empty between scenes, which is how closeScene knows whether there is anything to take down.
    engine::RefPtr<TestMissionScene> _scene;
};

// The slime wave comes first without the boss flag, and the golem wave follows with it. This is
// the shortest mission that shows both the change of waves and the boss announcement.
const std::vector<Wave> kBoxAndBoss = {{kSlimeGroup, false}, {kGolemGroup, true}};
// Makes the first wave leave one box, so the road passes through phase 13. The mimic test puts a
// monster group id in the place of the first 0.
constexpr char kOneBox[] = "|1:1@0@30@0@45";

std::string joined(const std::vector<int>& v) {
    std::string out;
    for (int n : v) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

}  // namespace

// The road is compared whole. The first wave goes from 12 through the box phases 13 to 15 and then
// by 27 and its followers to the next wave. The second leaves no box, so it steps from 12 to 16
// and then by 1 to the clear phases 24, 25 and 26.
TEST_F(MissionSceneTest, TwoWavesWithABoxAndABossRunTheRoadToTheClear) {
    openScene(kBoxAndBoss, kOneBox);
    ASSERT_TRUE(runToPhase(13)) << joined(road());
    ASSERT_EQ(_scene->getTreasureTouchRects().count(MissionScene::TAG_TREASURE_BASE), 1u);
    EXPECT_FALSE(_scene->getBattleManager()->isLastBattle()) << "the manager asks the scene";
    tapBox(MissionScene::TAG_TREASURE_BASE);
    EXPECT_NE(std::find(_scene->sounds.begin(), _scene->sounds.end(), 104), _scene->sounds.end());
    ASSERT_TRUE(runUntil([&] { return !_scene->results.empty(); })) << joined(road());

    const std::string expected = "1,2,6,7,8,9,10,11,12,13,14,15,16,27,28,31,32,35,29,30,36,37,38,"
                                 "1,2,6,7,8,9,12,16,1,24,25,26";
    EXPECT_EQ(joined(road()), expected);
    EXPECT_TRUE(_scene->getBattleManager()->isLastBattle());
    EXPECT_EQ(_scene->getMaxBattleCnt(), 2);
    EXPECT_EQ(_scene->getNowBattleCnt(), 2);
    // Comparing the whole list also proves that the change to the results was asked for once.
    EXPECT_EQ(_scene->results, std::vector<int>{11000});
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 2);
    EXPECT_EQ(MissionSkillLogInfoList::shared()->getCount(), 0);
    EXPECT_EQ(MissionSerifLogInfoList::shared()->getCount(), 0);
    EXPECT_NE(std::find(_scene->sounds.begin(), _scene->sounds.end(), 6), _scene->sounds.end()) << "boss sound";
    ASSERT_FALSE(_scene->appearances.empty());
    // The boss announcement is the first entry, as it comes before the second wave. The clear
    // announcement is added after it.
    EXPECT_EQ(_scene->appearances.front().anime, "boss_appear/anime");
}

TEST_F(MissionSceneTest, TheBattleMenusBannerNamesTheWaveBeingFought) {
    openScene(kBoxAndBoss, kOneBox);
    // The banner takes its places from the scene's layout cache, so controls with these names are
    // put there before it is shown.
    for (const char* line : {"40,0,60,60,0,battle_sword_icon", "100,0,120,60,0,battle_label_icon",
                             "240,0,80,60,0,battle_wave_num", "330,20,80,40,0,battle_wave_max_num"}) {
        engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
        _scene->setCacheLayout(control.get());
    }
    ASSERT_TRUE(runToPhase(6)) << joined(road());
    // The banner is shown anew on each call, so the labels carry the wave of that moment. A
    // missing label appears as "-", which makes the comparison fail with readable text instead of
    // touching a null pointer.
    auto shown = [&]() -> std::string {
        _scene->showMenuWaveBanner();
        BitmapLabelEx* number = _scene->getOverlays().getWaveNumberLabel();
        BitmapLabelEx* count = _scene->getOverlays().getWaveCountLabel();
        return (number ? number->getString() : "-") + (count ? count->getString() : "-");
    };
    EXPECT_EQ(shown(), "1/2") << "the first wave";
    ASSERT_TRUE(runToPhase(13)) << joined(road());
    tapBox(MissionScene::TAG_TREASURE_BASE);
    // Phase 6 alone would not say which fight is meant, so the wave count is asked as well.
    ASSERT_TRUE(runUntil([&] { return _scene->getNowBattleCnt() == 2 && _scene->getPhase() == 6; })) << joined(road());
    EXPECT_EQ(shown(), "2/2") << "the second wave";
}

TEST_F(MissionSceneTest, TheClearAnnouncementDependsOnWhetherTheLastWaveWasABoss) {
    struct Case {
        bool boss;
        const char* anime;
        float y;
        int sound;
    };
    const Case cases[] = {{false, "win/anime", 200, 8}, {true, "congratulations/anime", 420, 9}};
    std::vector<int> waits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anime);
        // Both cases open a mission of one wave, and the row of the earlier case is still in the
        // shared list at this point.
        BattleGroupMstList::shared()->removeAllObjects();
        openScene({{kSlimeGroup, c.boss}}, "");
        ASSERT_TRUE(runUntil([&] { return !_scene->results.empty(); })) << joined(road());
        const std::string r = joined(road());
        EXPECT_NE(r.find("16,1,24,25,26"), std::string::npos) << r;
        EXPECT_EQ(r.find("27"), std::string::npos) << "no wipe after the only wave: " << r;
        // The size is 1 in the boss case as well: a boss in the opening wave brings no boss_appear
        // announcement, only the one for the clear.
        ASSERT_EQ(_scene->appearances.size(), 1u);
        EXPECT_EQ(_scene->appearances.back().anime, c.anime);
        EXPECT_FLOAT_EQ(_scene->appearances.back().y, c.y);
        EXPECT_EQ(_scene->sounds.back(), c.sound);
        // The wait is counted from the entry into phase 24 to the announcement. The scene has to
        // be open still, since closeScene takes the road with it.
        waits.push_back(_scene->appearances.back().frame - frameOf(24));
        closeScene();
    }
    // Entry 0 is the plain wave and entry 1 the boss, so the boss's announcement comes 90 frames
    // later.
    EXPECT_EQ(waits[1] - waits[0], 90);
}

// Two slimes, each leaving a box: a tap opens the box its tag names and no
// other, and the phase waits for the last one.
TEST_F(MissionSceneTest, EachBoxTakesTheTagOfItsPlaceInTheList) {
    openScene({{"9001", false}, {kGolemGroup, true}}, "|1:1@0@30@0@45:2@0@30@0@45");
    ASSERT_TRUE(runToPhase(13)) << joined(road());
    ASSERT_EQ(BattleTreasureList::shared()->getCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto it = _scene->getTreasureTouchRects().find(MissionScene::TAG_TREASURE_BASE + i);
        ASSERT_NE(it, _scene->getTreasureTouchRects().end()) << i;
        const engine::Rect& r = it->second;
        const engine::Vec2 centre(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        EXPECT_TRUE(_scene->isTouchTag(centre, MissionScene::LAYER_TREASURE_TOUCH, MissionScene::TAG_TREASURE_BASE + i))
            << "the point stands on the field's touch layer under its tag";
    }
    // The second box is opened first. If tags were ignored and boxes opened in list order, box 0
    // would open here and both checks below would fail.
    tapBox(MissionScene::TAG_TREASURE_BASE + 1);
    EXPECT_TRUE(BattleTreasureList::shared()->getObject(1)->isOpenTreasureBox());
    EXPECT_FALSE(BattleTreasureList::shared()->getObject(0)->isOpenTreasureBox());
    EXPECT_EQ(std::count(_scene->sounds.begin(), _scene->sounds.end(), 104), 1);
    // With one box still closed the host gets 120 frames without a touch, and the phase must not
    // move on by itself.
    for (int i = 0; i < 120; ++i) step();
    EXPECT_EQ(_scene->getPhase(), 13) << "a box is still closed";
    tapBox(MissionScene::TAG_TREASURE_BASE);
    EXPECT_EQ(std::count(_scene->sounds.begin(), _scene->sounds.end(), 104), 2);
    ASSERT_TRUE(runToPhase(16)) << joined(road());
    EXPECT_NE(joined(road()).find("12,13,14,15,16"), std::string::npos) << joined(road());
}

TEST_F(MissionSceneTest, AMimicBoxLeadsToTheMimicFightAndItsMusic) {
    // The group id stands inside the treasure text, so the opened box leads to that monster group
    // instead of an ordinary content.
    openScene(kBoxAndBoss, std::string("|1:1@") + kMimicGroup + "@30@0@45");
    ASSERT_TRUE(runToPhase(13)) << joined(road());
    tapBox(MissionScene::TAG_TREASURE_BASE);
    // Phase 6 has already been visited in the fight before the box. Only together with a passed
    // phase 21 does it mean the mimic's fight.
    ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == 6 && frameOf(21) >= 0; })) << joined(road());
    const std::string r = joined(road());
    EXPECT_NE(r.find("13,17,18,1,19,20,21,6"), std::string::npos) << r;
    // This music is asked for by number, and the test scene notes a number as its text.
    EXPECT_EQ(_scene->bgms.back(), "38");
    EXPECT_EQ(_scene->appearances.back().anime, "mimmic_appear/anime");
    EXPECT_EQ(BattleLog::shared()->getMimicCnt(), 1);
}

TEST_F(MissionSceneTest, AutoBattleWithoutAutomaticOpeningErasesTheBoxes) {
    // The setting must be off before the battle ends, as the host then sends the boxes to phases
    // 22 and 23 instead of opening them. TearDown switches it on again.
    UserConfigInfo::shared()->setAutoOpenTreasure(0);
    openScene(kBoxAndBoss, kOneBox);
    _scene->getBattleManager()->autoBattlePlay(true);
    ASSERT_TRUE(runToPhase(23)) << joined(road());
    EXPECT_EQ(frameOf(23) - frameOf(22), 10) << "the wait before the boxes go";
    const std::string r = joined(road());
    EXPECT_NE(r.find("12,13,22,23"), std::string::npos) << r;
    EXPECT_FALSE(BattleTreasureList::shared()->getObject(0)->isOpenTreasureBox());
    // The erased box does not hold the road up: without a single tap it goes on to phase 16.
    ASSERT_TRUE(runToPhase(16));
}

TEST_F(MissionSceneTest, ALossSavesThenPushesTheGameOverScreenAndAContinueResumesTheBattle) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runUntil([&] { return _scene->isGameOver(); })) << joined(road());
    auto* gameOver = dynamic_cast<MissionGameOverScene*>(_scene->getChangecSceneInstance());
    ASSERT_NE(gameOver, nullptr);
    EXPECT_FALSE(gameOver->isContinueBan());
    // Taken after the loss has been saved, so that the check below can show exactly one more write
    // for the continue.
    const int writesAtLoss = _scene->writes;
    EXPECT_GT(writesAtLoss, 0);
    EXPECT_FALSE(SaveUtils::loadUserDefaults(SuspendManager::kMission).empty());

    _scene->requestContinue();
    // The scene is looked at after phase 45, when the battle is running again. A limit of 200
    // frames is enough, since the return takes 80 from phase 45.
    ASSERT_TRUE(runUntil([&] { return frameOf(45) >= 0 && _scene->getPhase() == 6; }, 200));
    EXPECT_EQ(frameOf(6, 1) - frameOf(45), 80);
    EXPECT_EQ(frameOf(45), frameOf(44) + 1) << "44 runs on the frame after the request";
    EXPECT_EQ(BattleLog::shared()->getContinueCnt(), 1);
    EXPECT_EQ(_scene->writes, writesAtLoss + 1);
    EXPECT_FALSE(_scene->isGameOver());
}

TEST_F(MissionSceneTest, AScriptCompletedLossWithoutAnimationGoesToTheResultsWithoutTheGameOverScreen) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    // Set while the battle still runs, so the coming loss finds it. The host then bans the
    // continue and goes to the results by itself.
    _scene->getBattleManager()->setBattleCompEnd(1);
    ASSERT_TRUE(runUntil([&] { return !_scene->results.empty(); })) << joined(road());
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 3);
    EXPECT_TRUE(_scene->getBattleManager()->isContinueBan());
    EXPECT_EQ(dynamic_cast<MissionGameOverScene*>(_scene->getChangecSceneInstance()), nullptr);
}

TEST_F(MissionSceneTest, TheGameOverScreenGivesUpAtOnceAndTheGiveUpDeletesTheRecords) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    _scene->getBattleManager()->setIsContinueBan(true);
    ASSERT_TRUE(runUntil([&] { return _scene->isGameOver(); })) << joined(road());
    auto* gameOver = dynamic_cast<MissionGameOverScene*>(_scene->getChangecSceneInstance());
    ASSERT_NE(gameOver, nullptr);
    EXPECT_TRUE(gameOver->isContinueBan()) << "the battle's ban goes with the screen";
    // Makes sure that a record exists before the give-up. Without this, the empty records at the
    // end would prove nothing.
    ASSERT_FALSE(SaveUtils::loadUserDefaults(SuspendManager::kMissionReady).empty());
    // The screen only notes the decision. The host reads it on its next frame, which is why the
    // results are checked after a step.
    gameOver->giveUp();
    EXPECT_TRUE(gameOver->hasGivenUp());
    step();
    EXPECT_EQ(_scene->results, std::vector<int>{11000});
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 3);
    for (const char* name : {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster})
        EXPECT_TRUE(SaveUtils::loadUserDefaults(name).empty()) << name;
}

TEST_F(MissionSceneTest, TheBackKeyFirstOnlySwitchesAutoBattleOff) {
    openScene(kBoxAndBoss, kOneBox);
    ASSERT_TRUE(runToPhase(6));
    MissionBattleManager* manager = _scene->getBattleManager();
    manager->autoBattlePlay(true);
    ASSERT_TRUE(runUntil([&] { return !manager->isTurnInterval(false); }));
    // The queue is emptied so that a menu request found later can only come from the back key. No
    // step follows either key press, so the host has had no chance to take the request away.
    manager->clearHostRequests();
    engine::LogCapture log;
    EXPECT_TRUE(_scene->touchBackPressed());
    EXPECT_FALSE(BattleState::shared()->isAutoBattle(false));
    EXPECT_TRUE(log.contains(MissionScene::kRemoveAutoLog));
    const auto menuAsked = [&] {
        for (const std::string& r : manager->getHostRequests())
            if (r.find("scene MissionBattleMenuScene") == 0) return true;
        return false;
    };
    EXPECT_FALSE(menuAsked());
    // The menu can be asked for only while its button is enabled, so the second press waits for
    // that state.
    ASSERT_TRUE(runUntil([&] { return manager->isMenuBtnEnable(); }));
    EXPECT_TRUE(_scene->touchBackPressed());
    EXPECT_TRUE(menuAsked());
}

TEST_F(MissionSceneTest, TheBattlesMenuRequestPushesTheMenuWithItsLockAndArenaFlags) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    SceneManager* manager = _scene->manager();
    struct Case {
        const char* request;
        bool locked, arena;
    };
    // The first figure of the request is the lock and the second the arena flag. "1 0" therefore
    // gives a menu without the formation entry but with the skill log.
    const Case cases[] = {{"scene MissionBattleMenuScene 1 0", true, false},
                          {"scene MissionBattleMenuScene 0 1", false, true},
                          {"scene MissionBattleMenuScene 0 0", false, false}};
    for (const Case& c : cases) {
        manager->clearHostRequests();
        manager->ask(c.request);
        // A request of another kind stands behind the first. It shows that the host takes out only
        // what it answers and does not empty the whole queue.
        manager->ask("confirm 3001 ALL_GUARD_CONFIRM");
        step();
        auto* menu = dynamic_cast<MissionBattleMenuScene*>(_scene->getChangecSceneInstance());
        ASSERT_NE(menu, nullptr) << c.request;
        EXPECT_EQ(menu->isFormationEnabled(), !c.locked) << c.request;
        EXPECT_EQ(menu->isSkillLogEnabled(), !c.arena) << c.request;
        EXPECT_EQ(manager->getHostRequests(), std::vector<std::string>{"confirm 3001 ALL_GUARD_CONFIRM"})
            << "a request the host does not answer stays queued";
    }
    // The battle's own menu button asks in the same words.
    manager->clearHostRequests();
    ASSERT_TRUE(runUntil([&] { return manager->isMenuBtnEnable(); }));
    manager->showBattleMenu();
    // The earlier menu is held by a reference during the step. Were it freed, a new menu could be
    // built at the same address and the comparison of pointers would say nothing.
    const engine::RefPtr<GameScene> before(_scene->getChangecSceneInstance());
    step();
    EXPECT_NE(_scene->getChangecSceneInstance(), before.get());
    EXPECT_NE(dynamic_cast<MissionBattleMenuScene*>(_scene->getChangecSceneInstance()), nullptr);
    EXPECT_TRUE(manager->getHostRequests().empty()) << "the sound and the screen are both answered";
}

TEST_F(MissionSceneTest, TheStopButtonRequestAsksWhetherRepetitionStopsAndRefreshesTheButton) {
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    SceneManager* manager = _scene->manager();
    // The button is made visible first, so that its disappearance after the answer is a real
    // change.
    manager->updateAutoRepeatStopBtn();
    ASSERT_TRUE(manager->getButtonState(BattleManager::TAG_REPEAT_STOP).visible);
    manager->clearHostRequests();
    manager->ask("scene MissionRepeatCancelCheckScene");
    step();
    auto* check = dynamic_cast<MissionRepeatCancelCheckScene*>(_scene->getChangecSceneInstance());
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(manager->getHostRequests().empty());
    // The answer takes effect at once: the repeat flag and the button are both checked without
    // another frame.
    check->answerYes();
    EXPECT_FALSE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
    EXPECT_FALSE(manager->getButtonState(BattleManager::TAG_REPEAT_STOP).visible)
        << "the stop button goes once the repetition stopped";
}

TEST_F(MissionSceneTest, ALongTouchsRequestPushesTheStatusSheetOfALivingUnitOnly) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    SceneManager* manager = _scene->manager();
    // Position 2 of the first party is the unit that "41 2 player" names, and the first enemy is
    // the one that "41 0 enemy" names.
    BattleUnit* player = manager->getPlayerPartyList()->getBattleParty(0)->getBattleUnitWithPosition(2);
    BattleUnit* enemy = manager->getEnemyPartyList()->getBattleUnitList().front();
    ASSERT_TRUE(player && enemy);
    struct Case {
        const char* request;
        BattleUnit* unit;
        int playerIndex, enemyIndex;
    } cases[] = {{"scene BattleBuffListScene 41 2 player", player, 2, 0},
                 {"scene BattleBuffListScene 41 0 enemy", enemy, 0, 0}};
    for (const Case& c : cases) {
        manager->clearHostRequests();
        manager->ask(c.request);
        step();
        auto* sheet = dynamic_cast<BattleBuffListScene*>(_scene->getChangecSceneInstance());
        ASSERT_NE(sheet, nullptr) << c.request;
        EXPECT_EQ(sheet->getUnit(), c.unit) << c.request;
        EXPECT_EQ(sheet->getBaseLayer(), 41);
        // The sheet takes layers 41 to 45 when the base is 41, with the arrows on the last of
        // them.
        EXPECT_EQ(sheet->getArrowLayer(), 45) << "five layers from the base on";
        EXPECT_EQ(sheet->getPlayerPageIndex(), c.playerIndex);
        EXPECT_EQ(sheet->getEnemyPageIndex(), c.enemyIndex);
        EXPECT_TRUE(manager->getHostRequests().empty()) << "the request is answered";
    }
    const engine::RefPtr<GameScene> before(_scene->getChangecSceneInstance());
    // The player's earlier request opened a sheet, so the state alone now makes the difference.
    // The request is still taken from the queue, though no screen is pushed.
    player->setUnitState(BattleUnit::STATE_DEAD);
    manager->ask("scene BattleBuffListScene 41 2 player");
    step();
    EXPECT_EQ(_scene->getChangecSceneInstance(), before.get()) << "a dead unit has no sheet to open";
    EXPECT_TRUE(manager->getHostRequests().empty());
}

TEST_F(MissionSceneTest, TheItemSlotRequestOpensTheItemTargetChoiceForThatSlot) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    auto* slot = new BattleEquipItemInfo();
    slot->setItemID(1);
    // The 3 in the request is this display order, not the item id. The host goes from slot 3 to
    // item id 1 and from there to the item's master record, so both records have to be installed.
    slot->setDispOrder(3);
    slot->setItemNum(2);
    BattleEquipItemInfoList::shared()->addObject(slot);
    auto* item = new ItemMst();
    item->setItemID(1);
    ItemMstList::shared()->addObject(1, item);
    SceneManager* manager = _scene->manager();
    manager->clearHostRequests();
    manager->ask("scene BattleItemTargetSelectScene 3");
    manager->ask("scene BattleItemTargetSelectScene 3");
    step();
    auto* choice = dynamic_cast<BattleItemTargetSelectScene*>(_scene->getChangecSceneInstance());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getMySceneID(), BattleItemTargetSelectScene::SCENE_ID);
    ASSERT_NE(choice->getItem(), nullptr) << "the item of slot 3";
    EXPECT_EQ(choice->getItem()->getItemID(), 1);
    EXPECT_TRUE(manager->getHostRequests().empty()) << "a second tap in the frame finds it open";
}

TEST_F(MissionSceneTest, TheComboGaugeRequestPushesTheComboChoice) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    // The overlays are registered before the request so that the choice can be opened through
    // them. The log is then cleared and will hold only what this request opens.
    registerBattleOverlays();
    SceneManager* manager = _scene->manager();
    manager->clearHostRequests();
    manager->clearOverlayLog();
    manager->ask("scene XqbSelectScene");
    manager->ask("scene XqbSelectScene");
    step();
    auto* choice = dynamic_cast<BattleXQBSelectScene*>(_scene->getChangecSceneInstance());
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(manager->getHostRequests().empty()) << "a second tap in the frame finds it open";
    // Two requests were queued, yet the log holds one entry, so the second did not open the choice
    // again.
    EXPECT_EQ(manager->getOverlayLog(), std::vector<std::string>{"XqbSelectScene 10010"});
}

// A touch on the field reaches the script as its tap, in the battle and
// in the treasure phase alike: a held stop gives way and a message being
// typed shows whole. Without the tap both hold however long the host runs.
TEST_F(MissionSceneTest, ATouchOnTheSceneIsTheScriptsTap) {
    openScene(kBoxAndBoss, kOneBox);
    for (int phase : {6, 13}) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(runToPhase(phase)) << joined(road());
        CBtlScript& script = _scene->getMissionScript().getScript();
        // Waits left by earlier commands are dropped before the list is replaced, so that only the
        // new stop and the message hold the script.
        script.clearWaits();
        script.makeCmdList("*MSGWAIT,#*STOP,#*LABEL_0000,param=after,#");
        CTagMesMng& window = script.getMsgMng(0);
        window.add("a message typed one letter at a time until a tap shows it whole");
        // Only the host is updated here, without the rest of the world. Thirty frames show that
        // neither the stop nor the typed message ends by itself.
        for (int i = 0; i < 30; ++i) _scene->updateEvent();
        ASSERT_EQ(_scene->getPhase(), phase) << "the check needs the phase to hold";
        EXPECT_FALSE(script.isEnd());
        EXPECT_FALSE(window.isFinish());

        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(1, engine::Vec2(1, 1), engine::Vec2(1, 1));
        _scene->touchBeganChild(touch, nullptr);
        _scene->updateEvent();
        EXPECT_TRUE(window.isFinish());
        // The first tap showed the message whole. The stop may need a further one, so up to three
        // more are given, each followed by a frame.
        for (int i = 0; i < 3 && !script.isEnd(); ++i) {
            _scene->touchBeganChild(touch, nullptr);
            _scene->updateEvent();
        }
        EXPECT_TRUE(script.isEnd()) << "the stop held after the taps";
        script.clearWaits();
        // An empty command list leaves nothing to hold the host, which still has to reach phase 13
        // in the next round.
        script.makeCmdList("");
    }
}

TEST_F(MissionSceneTest, AFailedSaveAtAWaveStartLeavesATraceAndTheTurnChangeWritesTheRecord) {
    openScene({{kGolemGroup, false}}, "");
    // More failures than the host makes attempts at a wave's start, so all of those fail and the
    // trace is left.
    _scene->failWrites = 100;
    ASSERT_TRUE(runToPhase(6));
    ASSERT_TRUE(runUntil([&] { return _scene->attempts >= BattleManager::SUSPEND_ATTEMPTS; }));
    const std::vector<std::string> crumbs = host().breadcrumbs();
    EXPECT_NE(std::find_if(crumbs.begin(), crumbs.end(),
                           [](const std::string& c) { return c.find("suspend record not written") != std::string::npos; }),
              crumbs.end());
    EXPECT_EQ(_scene->writes, 0);
    _scene->failWrites = 0;
    // The turn is noted before saving is allowed again. A higher count at the first write shows
    // that the record waited for a turn change and was not written by an immediate retry.
    const int turnsBefore = _scene->getBattleManager()->getTurnCnt();
    ASSERT_TRUE(runUntil([&] { return _scene->writes > 0; }));
    EXPECT_GT(_scene->getBattleManager()->getTurnCnt(), turnsBefore) << "written at the turn change";
    EXPECT_EQ(_scene->getPhase(), 6);
    EXPECT_FALSE(SaveUtils::loadUserDefaults(SuspendManager::kMission).empty());
}

TEST_F(MissionSceneTest, AFailedSaveBeforeTheGameOverScreenIsTriedAgain) {
    openScene({{kOgreGroup, false}}, "", false);
    ASSERT_TRUE(runToPhase(6));
    ASSERT_TRUE(runUntil([&] { return _scene->getBattleManager()->isBattleEnd(); }));
    // Set between the end of the battle and the next frame, so the one save that fails is the save
    // made just before the game-over screen.
    _scene->failWrites = 1;
    const size_t crumbsBefore = host().breadcrumbs().size();
    step();
    ASSERT_TRUE(_scene->isGameOver());
    const std::vector<std::string> crumbs = host().breadcrumbs();
    // The count must have grown before the last entry is looked at, or an older trace could be
    // taken for the new one.
    ASSERT_GT(crumbs.size(), crumbsBefore);
    EXPECT_EQ(crumbs.back(), MissionScene::kSaveFailedCrumb);
    EXPECT_TRUE(_scene->getBattleManager()->isSuspendPending()) << "the next save point writes it";
}

TEST_F(MissionSceneTest, AResumeWithoutItsRecordSaysSoAndStartsWaveOneAnew) {
    _restart = true;
    // The capture starts before the scene is opened, because the message is written while
    // openScene initializes the host.
    engine::LogCapture log;
    openScene(kBoxAndBoss, kOneBox);
    EXPECT_TRUE(log.contains(MissionScene::kResumeLostLog));
    EXPECT_NE(dynamic_cast<NoticeScene*>(_scene->getChangecSceneInstance()), nullptr);
    EXPECT_FALSE(UserState::shared()->getRestartFlg());
    ASSERT_TRUE(runToPhase(6));
    // The road is that of a fresh start, without the resume phases 46 and 47.
    EXPECT_EQ(joined(road()), "1,2,6");
    EXPECT_EQ(BattleState::shared()->getBattleOrder(), 1);
}

TEST(MissionSceneFormation, ThePositionWrittenBackTakesTheSupportPlaceForTheSixth) {
    struct Case {
        int position;
        std::array<bool, 6> support;
        int order;
    };
    // Only position 5 is translated: the result is the first place marked true, so with marks at 3
    // and 5 it is 3. With no mark at all it is 0. Position 2 stays 2 although place 5 is marked.
    const Case cases[] = {
        {2, {false, false, false, false, false, true}, 2},
        {5, {false, false, false, true, false, true}, 3},
        {5, {false, true, false, true, false, false}, 1},
        {5, {false, false, false, false, false, false}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MissionScene::formationOrder(c.position, c.support), c.order) << c.position;
}

TEST_F(MissionSceneTest, AResumeWithAContinueTheLogLacksRevivesThePartyFirst) {
    openScene({{kGolemGroup, false}}, "");
    // The first write has to be on record before the scene closes, since the resume below is built
    // from it.
    ASSERT_TRUE(runUntil([&] { return _scene->writes > 0; }));
    ASSERT_EQ(BattleLog::shared()->getContinueCnt(), 0);
    closeScene();

    BattleGroupMstList::shared()->removeAllObjects();
    // The user's count is now 1 while the saved battle log says 0. That difference sends the
    // resume through phases 46 and 47, after which the log says 1 as well.
    UserMissionInfo::shared()->setContinueCnt(1);
    _restart = true;
    openScene({{kGolemGroup, false}}, "");
    ASSERT_TRUE(runUntil([&] { return frameOf(47) >= 0 && _scene->getPhase() == 6; }, 300)) << joined(road());
    EXPECT_EQ(joined(road()), "1,2,46,47,6");
    EXPECT_EQ(BattleLog::shared()->getContinueCnt(), 1);
    EXPECT_EQ(BattleState::shared()->getBattleOrder(), 1);
    EXPECT_FALSE(UserState::shared()->getRestartFlg());
}

TEST_F(MissionSceneTest, TheWaveAfterTheBossAnnouncementPlaysTheMissionsBossMusic) {
    // The mission's record names its music by sound id and the sound records turn ids into files,
    // so both must be there before the scene opens. Id 31 leads to bgm_quest and 32 to bgm_boss.
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setNormalBgmID(31);
    mission->setBossBgmID(32);
    MissionMstList::shared()->addObject(mission);
    for (const auto& [id, file] : {std::pair<int, const char*>{31, "bgm_quest"}, {32, "bgm_boss"}}) {
        auto* sound = new SoundMst();
        sound->setSoundID(id);
        sound->setSoundFile(file);
        SoundMstList::shared()->addObject(id, sound);
    }
    openScene(kBoxAndBoss, "");
    ASSERT_TRUE(runUntil([&] { return !_scene->results.empty(); })) << joined(road());
    // The whole list is compared, so neither piece was started a second time between the two
    // waves.
    EXPECT_EQ(_scene->bgms, (std::vector<std::string>{"bgm_quest", "bgm_boss"}));
    EXPECT_EQ(BattleState::shared()->getBaseBgm(), "bgm_boss");
}

// --- the mission's battle script

namespace {

// "<frame> <trigger command> -> <return phase>" for each event the scene
// started, then its phase road.
std::string scriptTranscript(MissionScene& scene) {
    CBtlScript& script = scene.getMissionScript().getScript();
    std::string out;
    for (const MissionScene::ScriptEventEntry& e : scene.getScriptEventRoad()) {
        // The entry holds an index into the full command list. A negative one means that no
        // trigger command started the event, and that must not be used as an index.
        const std::string text =
            e.trigger >= 0 ? script.getCmdList()[static_cast<size_t>(e.trigger)]->text : std::string("(none)");
        out += std::to_string(e.frame) + " " + text + " -> " + std::to_string(e.returnPhase) + "\n";
    }
    out += "road";
    for (const MissionScene::PhaseEntry& e : scene.getPhaseRoad()) out += " " + std::to_string(e.phase);
    return out + "\n";
}

// The trigger commands of the events started, by their head and first parameter.
std::vector<std::string> eventHeads(MissionScene& scene) {
    CBtlScript& script = scene.getMissionScript().getScript();
    std::vector<std::string> out;
    for (const MissionScene::ScriptEventEntry& e : scene.getScriptEventRoad()) {
        if (e.trigger < 0) continue;
        std::string text = script.getCmdList()[static_cast<size_t>(e.trigger)]->text;
        // Leading stars and trailing commas and number signs are taken off:
        // "*EVT_TURN,param=1:2:1,#" becomes "EVT_TURN,param=1:2:1". Text made of stars alone is
        // kept from its start, as there is nothing to cut to.
        const size_t start = text.find_first_not_of('*');
        text = text.substr(start == std::string::npos ? 0 : start);
        while (!text.empty() && (text.back() == ',' || text.back() == '#')) text.pop_back();
        out.push_back(text);
    }
    return out;
}

}  // namespace

// The harness mission's script through the host, twice a case: strong
// players clear both waves at once (the slime dies in the first turn, so no
// turn, HP or AI event; the mission's two ends run); players of attack 40
// give wave 1 some turns (every unit trigger, and the regular event the
// slime's defence result asks for at the end of the next event) and then
// lose to the boss. One seed gives one transcript.
TEST_F(MissionSceneTest, TheHarnessMissionRunsItsTriggersInTheOrderItsScriptImplies) {
    struct Case {
        int playerAtk;
        std::vector<std::string> heads;
        // Runs parallel to heads: event i came back to phase returns[i]. In the cleared case the
        // pre-battle event returns to 2 and the end of the first wave to 7.
        std::vector<int> returns;
        std::vector<std::string> roads;
        bool cleared;
    };
    const Case cases[] = {
        {0,
         {"EVT_BTL_PREBTL,param=1", "EVT_BTL_STARTBTL,param=1,msg=boss", "EVT_ENEMY_DEAD,param=1:8101",
          "EVT_BTL_ENDBTL,param=1", "EVT_BTL_STARTBTL,param=2", "EVT_BTL_ENDMISSION1", "EVT_BTL_ENDMISSION2"},
         {2, 6, 6, 7, 6, 24, 26},
         {"1,2,53,54,55,2,6,53,54,55,6", "6,53,54,55,7,8", "16,1,53,54,55,24,25,53,54,55,26"},
         true},
        {40,
         {"EVT_BTL_PREBTL,param=1", "EVT_BTL_STARTBTL,param=1,msg=boss", "EVT_TURN,param=1:2:1",
          "EVT_BTL_REGULARLY,param=3", "EVT_AIFLAG,param=1:8101:1", "EVT_ENEMY_HP,param=1:8101:HP%$50",
          "EVT_ENEMY_DEAD,param=1:8101", "EVT_BTL_ENDBTL,param=1", "EVT_BTL_STARTBTL,param=2", "EVT_GAMEOVER"},
         {2, 6, 6, 6, 6, 6, 6, 7, 6, 6},
         {"1,2,53,54,55,2,6,53,54,55,6", "55,6,53,54,55,6"},
         false},
    };
    _scriptText = missionScriptSource();
    ASSERT_FALSE(_scriptText.empty());
    for (const Case& c : cases) {
        _playerAtk = c.playerAtk;
        std::vector<std::string> transcripts;
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(std::to_string(c.playerAtk) + " run " + std::to_string(run));
            // closeScene leaves the wave rows in place, so they are removed before each run adds
            // its own.
            BattleGroupMstList::shared()->removeAllObjects();
            openScene(kBoxAndBoss, "");
            ASSERT_FALSE(_scene->getMissionScript().getScript().getTriggerList().empty());
            // The slime's defence game ends with 85 once wave 1 is under way.
            bool defended = false;
            ASSERT_TRUE(runUntil([&] {
                // Two events on the road mean that the pre-battle and the opening event have both
                // started, and phase 6 that they are over. The flag keeps the result from being
                // given to the slime again on later frames.
                if (!defended && _scene->getPhase() == 6 && _scene->getScriptEventRoad().size() == 2) {
                    BattleUnit* slime = _scene->getBattleManager()->getEnemyPartyList()->getBattleUnitList().front();
                    // The clauses are read from left to right. A result of 85 already reaches the
                    // 50 of the first, so regular event 3 starts and event 4 does not.
                    slime->setDefActionEndInfo("50$3&80$4");
                    slime->setDefActionResult(85);
                    defended = true;
                }
                return !_scene->results.empty() || _scene->isGameOver();
            })) << scriptTranscript(*_scene);
            // Written down before closeScene, as the script and both roads go with the scene.
            transcripts.push_back(scriptTranscript(*_scene));
            EXPECT_EQ(eventHeads(*_scene), c.heads) << transcripts.back();
            std::vector<int> returns;
            for (const MissionScene::ScriptEventEntry& e : _scene->getScriptEventRoad()) returns.push_back(e.returnPhase);
            EXPECT_EQ(returns, c.returns);
            for (const std::string& part : c.roads) EXPECT_NE(joined(road()).find(part), std::string::npos) << part;
            EXPECT_EQ(_scene->results.size(), c.cleared ? 1u : 0u);
            EXPECT_EQ(_scene->isGameOver(), !c.cleared);
            closeScene();
        }
        EXPECT_EQ(transcripts[0], transcripts[1]) << "one seed, one run";
    }
}

namespace {

// Gives the command's index in the full command list, not its place among the triggers, or -1 when
// none matches. The text may begin with a star, so a match at position 0 or 1 counts. A head that
// ends in a comma, such as "param=3,", cannot match a longer number.
int triggerAt(CBtlScript& script, const std::string& head) {
    for (const auto& cmd : script.getTriggerList())
        if (cmd->text.find(head) <= 1) return cmd->index;
    return -1;
}

// Asks for all three flags together, and released below for none of them. With only some set both
// are false, so a half-done change fails either check.
bool suppressed() {
    BattleState* state = BattleState::shared();
    return state->isPetChaseActInvalid() && state->isAutoBattleActInvalid() && state->isHeadIconInvalid();
}

bool released() {
    BattleState* state = BattleState::shared();
    return !state->isPetChaseActInvalid() && !state->isAutoBattleActInvalid() && !state->isHeadIconInvalid();
}

}  // namespace

// Phase 53 waits for pending hits as long as the event's delay allows (an
// event of delay 0 starts at once), then starts the block with the battle
// paused; 54 waits for the block; 55 gives the battle back.
TEST_F(MissionSceneTest, AnEventWaitsForPendingHitsAtMostItsDelayThenRunsWithTheBattlePaused) {
    struct Case {
        int delay;
        bool hits;
        int clearAfter;  // frames until the hits land, -1 never
        int waited;
    };
    // The third figure is the frame on which the hits are removed, the fourth the expected wait.
    // Hits that never land hold the event for its full 120 frames, delay 0 or no hits for none,
    // and hits gone after 30 frames for 30.
    const Case cases[] = {
        {120, true, -1, 120}, {0, true, -1, 0}, {120, false, -1, 0}, {120, true, 30, 30},
    };
    _scriptText = "*EVT_CHKTRG,#*EVT_BTL_REGULARLY,param=3,#*EVT_BLOCKEND,#";
    openScene({{kGolemGroup, false}}, "");
    ASSERT_TRUE(runToPhase(6));
    CBtlScript& script = _scene->getMissionScript().getScript();
    const int regular = triggerAt(script, "EVT_BTL_REGULARLY,param=3,");
    ASSERT_GE(regular, 0);
    MissionBattleManager* manager = _scene->getBattleManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + (c.hits ? " hits" : "") + " " + std::to_string(c.clearAfter));
        if (c.hits)
            DamageList::shared()->addObject(
                adoptRef(new DamageData(nullptr, nullptr, 0, 0, 0, 10, 0, DamageData::KIND_ATTACK, 0, 0)).get());
        // Each case starts the same trigger, so the marks left on it by the case before are wiped.
        script.getTriggerList()[0]->flags = 0;
        // The pending trigger is set before the phase, because phase 53 takes it from there when
        // it starts the block.
        script.setPendingTrigger(regular);
        _scene->CScript_SetStateBattleScript(6, c.delay);
        EXPECT_EQ(_scene->getPhase(), 53);
        const int set = _scene->getFrameCount();
        int frames = 0;
        while (_scene->getPhase() == 53 && frames < 400) {
            // Removed before the step, so the frame that follows is the first to find no hits.
            if (frames == c.clearAfter) DamageList::shared()->removeAllObjects();
            step();
            ++frames;
        }
        ASSERT_EQ(_scene->getPhase(), 54);
        // The frame that starts the block is not part of the wait. With delay 0 one step leads
        // from 53 to 54, and 1 - 1 gives 0. With hits removed after 30 steps the 31st starts the
        // block, and 31 - 1 gives 30.
        EXPECT_EQ(_scene->getFrameCount() - set - 1, c.waited);
        EXPECT_TRUE(suppressed()) << "pets, auto-battle actions and head icons";
        EXPECT_TRUE(manager->isPause());
        EXPECT_NE(script.getCmdList()[static_cast<size_t>(regular)]->flags & CScript::kCmdArmed, 0u);
        EXPECT_EQ(script.getPendingTrigger(), -1) << "taken";
        // In the first two cases the hits are still in the list, and they must not reach the
        // running battle or the next case.
        DamageList::shared()->removeAllObjects();
        ASSERT_TRUE(runUntil([&] { return _scene->getPhase() == 6; }, 20)) << joined(road());
        EXPECT_TRUE(released());
        EXPECT_FALSE(manager->isPause());
        EXPECT_EQ(_scene->getScriptReturnPhase(), -1);
        EXPECT_NE(joined(road()).find("53,54,55,6"), std::string::npos);
    }
    EXPECT_EQ(_scene->getScriptEventRoad().size(), std::size(cases));
}

// After an event the defence results are read: the first clause a result
// reached starts its regular event at once, ending the frame in phase 53.
TEST_F(MissionSceneTest, TheEndOfAnEventStartsTheRegularEventADefenceResultReached) {
    struct Case {
        int result;
        bool started;
    };
    // Results of 85 and 60 both reach the first clause, 50, and so start event 3. The 40 reaches
    // neither 50 nor 80 and starts nothing.
    const Case cases[] = {{85, true}, {60, true}, {40, false}};
    _scriptText = "*EVT_CHKTRG,#*EVT_BTL_REGULARLY,param=3,#*EVT_BLOCKEND,#*EVT_BTL_REGULARLY,param=4,#*EVT_BLOCKEND,#";
    openScene({{kGolemGroup, false}}, "");
    ASSERT_TRUE(runToPhase(6));
    CBtlScript& script = _scene->getMissionScript().getScript();
    BattleUnit* golem = _scene->getBattleManager()->getEnemyPartyList()->getBattleUnitList().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Event 4 only serves as the event whose end is looked at. What counts is the one that the
        // defence result starts after it.
        ASSERT_TRUE(_scene->monsterBattleEvent(4, golem, false));
        golem->setDefActionEndInfo("50$3&80$4");
        golem->setDefActionResult(c.result);
        // The road gains its entry when a block starts, so the event just asked for is not counted
        // yet. The number of earlier events is then also the zero-based number of the phase 55 to
        // come.
        const size_t events = _scene->getScriptEventRoad().size();
        ASSERT_TRUE(runUntil([&] { return frameOf(55, static_cast<int>(events)) >= 0; }, 30));
        // The clauses are used up by the reading, even when no event was started, so one result
        // cannot start its event twice.
        EXPECT_EQ(golem->getDefActionEndInfo(), "");
        EXPECT_EQ(_scene->getPhase(), c.started ? 53 : 6) << joined(road());
        if (c.started) {
            EXPECT_EQ(script.getPendingTrigger(), triggerAt(script, "EVT_BTL_REGULARLY,param=3,"));
            EXPECT_EQ(script.getEventUnit(), golem);
            ASSERT_TRUE(runToPhase(6));
        }
    }
}

TEST_F(MissionSceneTest, ARegularEventNeedsANumberAnAnswerAndALivingMonster) {
    _scriptText = "*EVT_CHKTRG,#*EVT_BTL_REGULARLY,param=3,#*EVT_BLOCKEND,#";
    openScene({{kGolemGroup, false}}, "");
    ASSERT_TRUE(runToPhase(6));
    MissionBattleManager* manager = _scene->getBattleManager();
    BattleUnit* golem = manager->getEnemyPartyList()->getBattleUnitList().front();
    BattleUnit* player = manager->getPlayerPartyList()->getBattleUnitList().front();
    // Each call lacks one thing: a number above zero, a trigger for that number, a unit that is a
    // monster, or a unit at all. None of them may change the phase.
    EXPECT_FALSE(_scene->monsterBattleEvent(0, golem, false));
    EXPECT_FALSE(_scene->monsterBattleEvent(5, golem, false)) << "no trigger for 5";
    EXPECT_FALSE(_scene->monsterBattleEvent(3, player, false));
    EXPECT_FALSE(_scene->monsterBattleEvent(3, nullptr, true));
    EXPECT_EQ(_scene->getPhase(), 6);
    // The battle's queue: one entry a frame, a dead unit only with allow-dead.
    const int hp = golem->getHp();
    golem->setHp(0);
    // Both entries name the same unit with no HP left and differ only in the allow-dead flag. The
    // first call below uses up the refused entry and returns false, and the second starts the
    // event.
    manager->addRegularEvent(3, golem, false);
    manager->addRegularEvent(3, golem, true);
    EXPECT_FALSE(_scene->loopBattleEvent());
    EXPECT_EQ(manager->getRegularEventCount(), 1u);
    EXPECT_TRUE(_scene->loopBattleEvent());
    EXPECT_EQ(manager->getRegularEventCount(), 0u);
    EXPECT_EQ(_scene->getPhase(), 53);
    EXPECT_EQ(_scene->getScriptReturnPhase(), 6);
    EXPECT_EQ(_scene->getScriptStartDelay(), 0);
    EXPECT_FALSE(_scene->monsterBattleEvent(3, golem, true)) << "one event at a time: its return phase stays";
    // The HP is put back so that the battle can go on from the state it had.
    golem->setHp(hp);
    ASSERT_TRUE(runToPhase(6));
}

// The turn change asks the turn trigger first; the units' HP and AI
// triggers only when it has none, stopping at the first unit that answers.
TEST_F(MissionSceneTest, TheTurnChangeAsksTheTurnFirstThenEachUnitUntilOneAnswers) {
    struct Case {
        const char* script;
        const char* started;  // "" none
        int unit;             // the event's unit, -1 none
    };
    // A threshold of 101 percent is met by a slime at full health. When the HP trigger stays
    // silent in the first case, the turn trigger's earlier place is the reason and not the slime's
    // health.
    const Case cases[] = {
        {"*EVT_CHKTRG,#*EVT_TURN,param=1:T:S,#*EVT_BLOCKEND,#*EVT_ENEMY_HP,param=1:8101:HP%$101,#*EVT_BLOCKEND,#",
         "EVT_TURN", -1},
        {"*EVT_CHKTRG,#*EVT_TURN,param=1:99:1,#*EVT_BLOCKEND,#*EVT_ENEMY_HP,param=1:8101:HP%$101,#*EVT_BLOCKEND,#",
         "EVT_ENEMY_HP", 0},
        {"*EVT_CHKTRG,#*EVT_AIFLAG,param=1:8101:2,#*EVT_BLOCKEND,#", "EVT_AIFLAG", 1},
        {"*EVT_CHKTRG,#*EVT_TURN,param=1:99:1,#*EVT_BLOCKEND,#", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        BattleGroupMstList::shared()->removeAllObjects();
        openScene({{"9001", false}}, "");  // two slimes
        ASSERT_TRUE(runToPhase(6));
        MissionBattleManager* manager = _scene->getBattleManager();
        std::string text = c.script;
        // T:S stands for the turn and the side, which are known only once the battle runs. It is
        // replaced by the manager's present figures, so the trigger fits the very next turn
        // change.
        const size_t t = text.find("T:S");
        if (t != std::string::npos)
            text.replace(t, 3, std::to_string(manager->getPlayerTurnCnt()) + ":" + std::to_string(manager->getNowTurn()));
        CBtlScript& script = _scene->getMissionScript().getScript();
        script.clearWaits();
        script.makeCmdList(text);
        step();
        const std::vector<BattleUnit*> slimes = manager->getEnemyPartyList()->getBattleUnitList();
        ASSERT_EQ(slimes.size(), 2u);
        // Only the second slime gets the flag, so the search has to go past the first before it
        // finds an answer.
        if (c.unit == 1) dynamic_cast<MonsterUnit*>(slimes[1])->setAIFlg(1, 1);
        _scene->changeTurn();
        if (std::string(c.started).empty()) {
            EXPECT_EQ(_scene->getPhase(), 6);
            EXPECT_EQ(script.getPendingTrigger(), -1);
        } else {
            EXPECT_EQ(_scene->getPhase(), 53);
            EXPECT_EQ(script.getPendingTrigger(), triggerAt(script, c.started));
            if (c.unit >= 0) {
                EXPECT_EQ(script.getEventUnit(), slimes[static_cast<size_t>(c.unit)]);
            }
        }
        // The HP trigger the turn answered before was never asked (asking
        // spends the higher thresholds it passes).
        for (const auto& head : script.getTriggerList())
            if (head->index != script.getPendingTrigger()) EXPECT_EQ(head->flags, 0u) << head->text;
        // The started event is taken back, so the scene closes without a trigger still waiting.
        script.setPendingTrigger(-1);
        closeScene();
    }
}

TEST_F(MissionSceneTest, TheEnemyScriptCheckAsksForMonstersOnly) {
    _scriptText = "*EVT_CHKTRG,#*EVT_ENEMY_HP,param=1:8103:HP%$101,#*EVT_BLOCKEND,#";
    openScene({{kGolemGroup, false}}, "");
    ASSERT_TRUE(runToPhase(6));
    MissionBattleManager* manager = _scene->getBattleManager();
    // A null unit and a player are passed over, though the trigger's threshold would let a monster
    // at full health answer.
    _scene->checkBattleScript(nullptr);
    _scene->checkBattleScript(manager->getPlayerPartyList()->getBattleUnitList().front());
    EXPECT_EQ(_scene->getPhase(), 6);
    BattleUnit* golem = manager->getEnemyPartyList()->getBattleUnitList().front();
    manager->checkBattleScript(golem);  // as the battle asks
    EXPECT_EQ(_scene->getPhase(), 53);
    // An event asked for this way lets pending hits land first, unlike a regular event from the
    // queue, which starts with delay 0.
    EXPECT_EQ(_scene->getScriptStartDelay(), CMissionScript::kEventWaitFrames);
    EXPECT_EQ(_scene->getMissionScript().getScript().getEventUnit(), golem);
    ASSERT_TRUE(runToPhase(6));
}

// The spent triggers go into each wave's save and come back with a resume;
// a resumed wave does not start its pre-battle event again.
TEST_F(MissionSceneTest, TriggersSpentBeforeASuspendStaySpentAfterTheResume) {
    _scriptText =
        "*EVT_CHKTRG,#*EVT_BTL_STARTBTL,param=1,msg=boss,#*EVT_BLOCKEND,#*EVT_BTL_ENDBTL,param=1,#*EVT_BLOCKEND,#"
        "*EVT_BTL_PREBTL,param=2,#*EVT_BLOCKEND,#*EVT_BTL_ENDBTL,param=2,#*EVT_BLOCKEND,#";
    openScene(kBoxAndBoss, "");
    // -1 means that the fight of wave 2 has not been seen yet. After that it holds the number of
    // writes at its first frame in phase 6.
    int writesAtWave2 = -1;
    ASSERT_TRUE(runUntil([&] {
        if (writesAtWave2 < 0 && BattleState::shared()->getBattleOrder() == 2 && _scene->getPhase() == 6)
            writesAtWave2 = _scene->writes;
        // One more write inside wave 2 is waited for. The spent triggers that come back below are
        // still those of the wave's start, so a later save does not add the events that ran since.
        return writesAtWave2 >= 0 && _scene->writes > writesAtWave2;
    })) << joined(road());
    EXPECT_EQ(eventHeads(*_scene), (std::vector<std::string>{"EVT_BTL_STARTBTL,param=1,msg=boss",
                                                             "EVT_BTL_ENDBTL,param=1", "EVT_BTL_PREBTL,param=2"}));
    closeScene();

    BattleGroupMstList::shared()->removeAllObjects();
    _restart = true;
    openScene(kBoxAndBoss, "");
    EXPECT_EQ(SuspendScriptInfo::shared()->GetLoadData(), "") << "taken by the scene";
    CBtlScript& script = _scene->getMissionScript().getScript();
    std::vector<bool> spentNow;
    for (const auto& head : script.getTriggerList()) spentNow.push_back((head->flags & CScript::kCmdFired) != 0);
    // Saved at wave 2's start: the opening by its tag, wave 1's end by its
    // place; the pre-battle event of wave 2 ran after the save.
    EXPECT_EQ(spentNow, (std::vector<bool>{true, true, false, false}));
    ASSERT_TRUE(runUntil([&] { return !_scene->results.empty(); })) << joined(road());
    EXPECT_EQ(BattleState::shared()->getBattleOrder(), 2);
    EXPECT_EQ(joined(road()).find("1,2,53"), std::string::npos) << "no pre-battle event on the resume: " << joined(road());
    // The new scene's event road starts empty, so it shows only what ran after the resume: the end
    // of wave 2 and no repeat of an earlier event.
    EXPECT_EQ(eventHeads(*_scene), std::vector<std::string>{"EVT_BTL_ENDBTL,param=2"}) << joined(road());
}

// The script's end of the mission: a clear queues the gathered switches
// first and the results go through the step scene; a retire queues none.
TEST_F(MissionSceneTest, TheScriptsEndOfTheMissionGoesToTheResultsWithItsSwitches) {
    struct Case {
        const char* end;
        int kind;
        std::vector<int> ids;
    };
    // Both scripts open switches 12 and 13 before they end the mission. The clear hands them on in
    // that order with kind 2, and the retire drops them with kind 3.
    const Case cases[] = {{"CLEAR", 2, {12, 13}}, {"RETIRE", 3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        _scriptText = std::string("*EVT_CHKTRG,#*EVT_BTL_STARTBTL,param=1,#*SWOPEN_0000,param=12,#"
                                  "*SWOPEN_0000,param=13,#*BTL_ENDMISSION,param=") + c.end + ",#*EVT_BLOCKEND,#";
        BattleGroupMstList::shared()->removeAllObjects();
        // The switches, the request queue and the result kind are shared, so each round sets them
        // back. The kind has to be 1 because the loop below waits for it to change.
        OpeUpdateSwitchInfo::shared()->clear();
        ConnectRequestList::shared()->removeAllObjects();
        UserMissionInfo::shared()->setMissionResultKind(1);
        openScene(kBoxAndBoss, "");
        ASSERT_TRUE(runUntil([&] { return UserMissionInfo::shared()->getMissionResultKind() != 1; }, 600))
            << joined(road());
        EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), c.kind);
        EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), c.ids);
        int requests = 0;
        // The queue may hold other requests, so only those that update switches are counted. One
        // request covers both switches.
        for (int i = 0; i < ConnectRequestList::shared()->getCount(); ++i)
            if (dynamic_cast<UpdateSwitchInfoRequest*>(ConnectRequestList::shared()->getObject(i))) ++requests;
        EXPECT_EQ(requests, c.ids.empty() ? 0 : 1);
        // A clear or loss decided by the host itself goes through changeToResults. This ending
        // does not, so nothing was noted there.
        EXPECT_TRUE(_scene->results.empty()) << "the script's end stays in the scene";
        // Taken out before the scene closes, so that neither the next round nor another test finds
        // these requests and switches.
        ConnectRequestList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        closeScene();
    }
}
