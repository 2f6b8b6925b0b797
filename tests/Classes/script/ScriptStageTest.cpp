/*
 * Drives the script interpreter with short command texts and checks what it leaves behind:
 * registered sprites, layer transforms, waits, and the next scene it picks. The fixture opens the
 * game's layers, registers scene makers and binds a script; tests then load a text and step it by
 * calling ExcCmd with a fixed time step. Scene changes are read from the script's SceneChange
 * record or straight from createCHGSCENE, so no real screen has to be entered. Much of the state
 * lives in shared singletons, so tests put back or empty what they alter there.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/Node.h"
#include "master/ResourceMst.h"
#include "master/ScenarioMstList.h"
#include "player/GimmickResultList.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "quest/MissionStartScene.h"
#include "quest/QuestScenes.h"
#include "rules/GameUtils.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "script/MissionExitEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "script/Script.h"
#include "rules/TutorialManager.h"

namespace {

// A scenario row with its first script only.
void addScenario(int id, const std::string& script) {
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName(script);
    // The row stays in the shared list after the test body, so a test that adds one has to empty
    // the list itself.
    ScenarioMstList::shared()->addObject(id, row);
}

// A script that notes the message font each LABEL_0000 line ran under.
class FontScript : public CScript {
public:
    std::vector<std::string> fonts;
    // The font is noted before the base command runs, so it is the one in force during the line.
    // The length of the list also counts the LABEL_0000 lines reached, which tests use to see
    // whether an earlier command still holds the script.
    int ScriptCMD_LABEL_0000(CScriptCmd* cmd, CMD_RESULT* result) override {
        fonts.push_back(UserFontSetting::shared()->getFontName());
        return CScript::ScriptCMD_LABEL_0000(cmd, result);
    }
};

// Scripts on a running screen's layers, with a scene factory that stamps
// every id it is asked for.
struct ScriptStage : tv2test::GameTestFixture {
    std::unique_ptr<FontScript> script;
    engine::Scene* scene = nullptr;
    // The numbers handed to the WorldSelect maker, in call order; they show which argument of the
    // command reached it.
    std::vector<int> madeWorld;

    // Layers must be open and attached to the running scene before the script binds to layer 46,
    // so init comes last.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        scene = runScene();
        LayerManager::getInstance()->addToScene(scene);
        // The makers ignore the id and return plain scenes, so an id read back later through
        // getMySceneID was put there by the factory, not by the maker.
        for (int id : {1000, 11000, 15200, 15300, 16504, 30410})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new GameScene(); });
        // The maker captures this fixture, which is why TearDown has to replace it before the
        // fixture goes away.
        CScript::registerMapScene("WorldSelect", [this](int n) -> GameScene* {
            madeWorld.push_back(n);
            return new GameScene();
        });
        registerQuestScenes();
        // While the opening counts as unfinished, scene changes are diverted to the tutorial, and
        // the tests of ordinary scene choice would see the wrong target.
        TutorialManager::shared()->setEndOpening(true);
        script.reset(new FontScript());
        script->init(46, nullptr);
    }
    // The script goes first, while the layers it is bound to are still open. The makers are static
    // and would otherwise outlive the test.
    void TearDown() override {
        script.reset();
        CScript::registerMapScene("WorldSelect", nullptr);
        CScript::setMissionStartMaker(nullptr);
        BaseEventScene::setAreaEventMaker(nullptr);
        SceneUtils::clearRegistry();
        LayerManager::getInstance()->removeFromScene(scene);
        tv2test::GameWorld::closeLayers();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // Binding again and clearing the waits lets one test load a second text even when the first
    // ended on a command that holds the script.
    void load(const std::string& text) {
        script->init(46, nullptr);
        script->clearWaits();
        script->makeCmdList(text);
    }
    // One ExcCmd call per frame. At the default step a 0.6 s fade needs at least six frames, so
    // tests run a few more to be clear of rounding.
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) script->ExcCmd(dt);
    }
};

}  // namespace

// Registration returns 1 when the name was free and 0 when it was taken; the second node is then
// ignored, not swapped in. A null node still registers with 1, yet looking it up gives null.
// Deleting a name also detaches its node from the parent.
TEST_F(ScriptStage, TheFirstRegistrationOfANameWins) {
    CScriptResMng& reg = script->getResMng();
    engine::RefPtr<engine::Node> a(engine::Node::create()), b(engine::Node::create());
    EXPECT_EQ(reg.setGSprite("fade", a.get(), COpeNodeIf::kKindFade), 1);
    EXPECT_EQ(reg.setGSprite("fade", b.get(), COpeNodeIf::kKindFade), 0);
    EXPECT_EQ(reg.getCOpeNodeIf("fade")->getNode(), a.get());
    EXPECT_EQ(reg.setWNode("empty", nullptr, 0), 1);
    EXPECT_EQ(reg.getCOpeNodeIf("empty"), nullptr);
    engine::Node* parent = LayerManager::getInstance()->get(46);
    parent->addChild(a.get());
    reg.delGSprite("fade");
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(reg.getCOpeNodeIf("fade"), nullptr);
    reg.delGSprite("never");  // nothing to do
}

// A category value of 0 clears everything but the protected entry, so 6 of 7 go. 0x22000000
// removes picture, fade, outline and mask, which is 4, and the character kind removes just 1. The
// top bit protects an entry even when its kind matches: "mask" goes in the second case while
// "protected", of the same kind, stays.
TEST_F(ScriptStage, ClearingByCategoryKeepsProtectedAndOtherKinds) {
    const struct { uint32_t categories; std::vector<const char*> kept; } cases[] = {
        {0, {"protected"}},
        {0x22000000u, {"character", "dialog", "protected"}},
        {COpeNodeIf::kKindCharacter, {"picture", "fade", "outline", "mask", "dialog", "protected"}},
    };
    const struct { const char* name; uint32_t kind; } entries[] = {
        {"picture", COpeNodeIf::kKindPicture}, {"fade", COpeNodeIf::kKindFade},
        {"outline", COpeNodeIf::kKindOutline}, {"mask", COpeNodeIf::kKindMask},
        {"character", COpeNodeIf::kKindCharacter}, {"dialog", COpeNodeIf::kKindDialog},
        {"protected", 0x80000000u | COpeNodeIf::kKindMask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.categories);
        // A new registry for each case, since the clearing in one case would otherwise change the
        // counts of the next.
        CScriptResMng reg;
        for (const auto& e : entries) reg.setGSprite(e.name, engine::Node::create(), e.kind, 7);
        EXPECT_EQ(reg.clrGSpriteGSTP(c.categories), static_cast<int>(7 - c.kept.size()));
        for (const char* name : c.kept) EXPECT_NE(reg.getCOpeNodeIf(name), nullptr) << name;
        EXPECT_EQ(reg.getCount(), c.kept.size());
    }
}

TEST_F(ScriptStage, BindingLaysFourExtraLayersBesideTheStage) {
    LayerManager* layers = LayerManager::getInstance();
    CSCRLayer stage;
    // Layer 0 is the edge case: the extra layers still need a parent, and they share that of layer
    // 0.
    stage.set(0);
    ASSERT_EQ(stage.getExLayers().getCount(), 4u);
    EXPECT_EQ(stage.getExLayers().get(0)->getParent(), layers->get(0)->getParent());  // no layer below 0

    engine::Node* other = layers->get(21);
    other->addChild(engine::Node::create());
    stage.set(21);
    EXPECT_EQ(other->getChildrenCount(), 0u);  // a new layer is emptied
    // Index 0 stays put while index 2 moves with the stage; index 3 takes the stage layer's own z
    // order.
    EXPECT_FALSE(stage.getExLayers().get(0)->isFollow());
    EXPECT_TRUE(stage.getExLayers().get(2)->isFollow());
    EXPECT_EQ(stage.getExLayers().get(3)->getLocalZOrder(), other->getLocalZOrder());

    // Read after the first binding, so this is the transform the binding remembered. The shift by
    // (30, 5) must be undone by binding the same number again.
    const engine::Vec2 home = other->getPosition();
    other->addChild(engine::Node::create());
    other->setPosition(home + engine::Vec2(30, 5));
    stage.set(21);
    EXPECT_EQ(other->getPosition(), home);   // the remembered transform is back
    EXPECT_EQ(other->getChildrenCount(), 1u);  // binding it again keeps its children
    // Binding again replaces or reuses the extra layers; they do not pile up to eight.
    EXPECT_EQ(stage.getExLayers().getCount(), 4u);
}

TEST_F(ScriptStage, StageShakesFollowTheControlNodeOnTheScriptClock) {
    load("*STOP,#");
    // Far longer than the 0.6 s of script time used below, so this wait cannot run out during the
    // move.
    script->raiseMinWait(100.0f);
    frames(1);
    engine::Node* control = script->getStage().getControl();
    ASSERT_NE(control->getParent(), nullptr);
    // The control node runs on the script's scheduler, so the script speed scales its actions:
    // three frames of 0.1 s at speed 2 give 0.6 s, enough for the 0.5 s move.
    EXPECT_EQ(control->getScheduler(), script->getScheduler());
    engine::Node* layer = LayerManager::getInstance()->get(46);
    const engine::Vec2 home = layer->getPosition();
    control->runAction(engine::MoveBy::create(0.5f, engine::Vec2(20, 0)));
    script->setSpeed(2.0f);
    frames(3);  // 0.6 s of script time: the move is over
    EXPECT_NEAR(layer->getPosition().x, home.x + 20, 1e-3);
    // Extra layer 2 follows the shake exactly, so its x stays equal to the stage's; layer 1 does
    // not follow.
    EXPECT_NEAR(script->getStage().getExLayers().get(2)->getPosition().x - layer->getPosition().x, 0.0f, 1e-3);
    EXPECT_NE(script->getStage().getExLayers().get(1)->getPosition().x, layer->getPosition().x);  // stays still
    script->setSpeed(1.0f);
}

TEST_F(ScriptStage, AFadeWaitHoldsWhileTheFadeRunsThenForgetsIt) {
    load("*STOP,#");
    script->raiseMinWait(0.0f);
    engine::Node* mask = engine::Node::create();
    script->getResMng().setGSprite("fade", mask, COpeNodeIf::kKindFade);
    // Nothing but ExcCmd advances time here, so the mask has to be on the script's scheduler for
    // its fade to progress.
    script->setScheduler(mask, false);
    LayerManager::getInstance()->get(46)->addChild(mask);
    script->fadeIn(mask, 0.6f, nullptr);
    script->raiseWaitBits(CScript::kWaitFade);  // as FADEIN_000 does
    // 0.3 s of a 0.6 s fade, so the wait must still hold. Four more frames reach 0.7 s, after
    // which the wait bit, the registered name and the node's place on the layer are all gone.
    frames(3);
    EXPECT_TRUE(script->getWaitBits() & CScript::kWaitFade);
    frames(4);
    EXPECT_FALSE(script->getWaitBits() & CScript::kWaitFade);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("fade"), nullptr);
    EXPECT_EQ(mask->getParent(), nullptr);
}

TEST_F(ScriptStage, LoadScriptFadesToBlackThenAsksTheHostForTheFile) {
    // The parameter is file, then summary, split at the colon; a summary of "0" is read as none
    // and comes back empty.
    load("*LOADSCR_0000,param=story_02.txt:0,#*LABEL_0000,param=never,#");
    frames(1);
    // The first frame just starts the fade. The load request must wait until the screen is
    // covered, or the swap of scripts would be visible.
    EXPECT_NE(script->getResMng().getCOpeNodeIf("fade"), nullptr);
    EXPECT_FALSE(script->isScriptLoadRequested());
    frames(8);  // past the 0.6 s fade
    ASSERT_TRUE(script->isScriptLoadRequested());
    EXPECT_EQ(script->getLoadScriptFile(), "story_02.txt");
    EXPECT_EQ(script->getLoadScriptSummary(), "");
    // The cover outlives the fade under the command's own name, at z 600 in the last extra layer,
    // so the screen stays black while the host loads the file.
    COpeNodeIf* cover = script->getResMng().getCOpeNodeIf("LOADSCR_0000");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getKind(), COpeNodeIf::kKindMask);
    EXPECT_EQ(cover->getNode()->getParent(), script->getStage().getExLayers().get(3));
    EXPECT_EQ(cover->getNode()->getLocalZOrder(), 600);
    EXPECT_TRUE(script->fonts.empty());  // the command holds
    load("*LOADSCR_0000,param=next.txt:Summary,#");
    frames(8);
    EXPECT_EQ(script->getLoadScriptSummary(), "Summary");
}

TEST_F(ScriptStage, CallScriptPushesAStorySceneAndComesBack) {
    load("*CALLSCR_0000,param=called.txt:0,#*LABEL_0000,param=back,#");
    int n = 0;
    // The bound of 20 frames ends the loop if no scene is ever pushed. n ends as the number of
    // frames run, so n * 0.1 is the time before the push.
    for (; n < 20 && !script->getCalledScene(); ++n) frames(1);
    EXPECT_GE(n * 0.1, 0.6 - 1e-3);  // pushed once the cover has faded in
    auto* called = dynamic_cast<BaseEventScene*>(script->getCalledScene());
    ASSERT_NE(called, nullptr);
    EXPECT_EQ(called->getParam().scriptFile, "called.txt");
    EXPECT_TRUE(called->getParam().popAtEnd);
    EXPECT_EQ(called->getParam().nextSceneID, -1);
    // The called scene gets layer numbers above the caller's 46, so it does not draw on the layer
    // the caller is bound to.
    EXPECT_EQ(called->getParam().layers[0], 56);
    EXPECT_EQ(called->getParam().layers[5], 61);
    EXPECT_NE(script->getResMng().getCOpeNodeIf("CALLSCR_0000_1"), nullptr);
    EXPECT_TRUE(script->fonts.empty());
    // In a single frame the script notices the return, drops the first cover and runs the next
    // line. A second cover then fades out, with a minimum wait of at least 0.5 s raised for it;
    // eight more frames see it gone.
    frames(1);  // the called scene has popped
    EXPECT_EQ(script->fonts.size(), 1u);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("CALLSCR_0000_1"), nullptr);
    EXPECT_GE(script->getMinWait(), 0.5f);
    frames(8);
    EXPECT_EQ(script->getResMng().getCOpeNodeIf("CALLSCR_0000_2"), nullptr);  // faded out and gone
}

// The font is switched just for the run of the commands. Once ExcCmd returns, the player's choice
// must be back, or the rest of the game would draw in the script's font.
TEST_F(ScriptStage, CommandsRunInTheScriptFontAndThePlayersFontComesBack) {
    UserFontSetting::shared()->setFontName("Player.ttf");
    load("*LABEL_0000,param=a,#");
    frames(1);
    EXPECT_EQ(script->fonts, std::vector<std::string>{"HiraKakuProN-W6"});
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), "Player.ttf");
    UserFontSetting::shared()->resetFont();
}

// An unknown name and an empty parameter list both fall back to scene 1000, so a script cannot
// leave the game without a next scene here.
TEST_F(ScriptStage, TheSceneChoiceOfChangeScene) {
    const struct { std::vector<std::string> params; int scene; } cases[] = {
        {{"Home"}, 1000},          {{"MapSelect", "0", "0"}, 15200}, {{"MissionSelect", "0", "0"}, 15300},
        {{"MissionSelectDM"}, 16504}, {{"Unknown"}, 1000},          {{}, 1000},
    };
    for (const auto& c : cases) {
        GameScene* next = CScript::createCHGSCENE(c.params, -1);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getMySceneID(), c.scene);
    }
    GameScene* world = CScript::createCHGSCENE({"WorldSelect", "HEROINE", "4"}, -1);
    EXPECT_NE(world, nullptr);
    EXPECT_EQ(madeWorld, std::vector<int>{4});
    EXPECT_EQ(UserState::shared()->getHomeType(), 2);

    // A pending scenario id turns MissionSelectDM from 16504 to 1000, and the library flag turns
    // Home from 1000 to 30410. Both are used up by the call, so the next scene change is not
    // affected.
    PlayScenarioInfo::shared()->setScenarioID(9);
    EXPECT_EQ(CScript::createCHGSCENE({"MissionSelectDM"}, -1)->getMySceneID(), 1000);
    EXPECT_EQ(PlayScenarioInfo::shared()->getScenarioID(), 0);
    PlayScenarioInfo::shared()->setReturnLibrary(true);
    EXPECT_EQ(CScript::createCHGSCENE({"Home"}, -1)->getMySceneID(), 30410);
    EXPECT_FALSE(PlayScenarioInfo::shared()->isReturnLibrary());
}

// The second argument decides: with 3 nothing is reported, with -1 a default result is added.
// Either spelling of the command name leads to scene 11000.
TEST_F(ScriptStage, GimmickResultIsReportedOnlyWithoutAMiniGame) {
    UserMissionInfo::shared()->setMissionResultKind(0);
    EXPECT_EQ(CScript::createCHGSCENE({"GimmickResult", "0"}, 3)->getMySceneID(), 11000);
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 0);
    EXPECT_EQ(CScript::createCHGSCENE({"GimmicResult", "0"}, -1)->getMySceneID(), 11000);
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 1);
    const GimmickResult* result = GimmickResultList::shared()->getList().at(0);
    EXPECT_EQ(result->getGimmickID(), 1);
    EXPECT_EQ(result->getGimmickResult(), "-1");
    EXPECT_EQ(result->getGimmickState(), "1");
    EXPECT_TRUE(MiniGameResultInfo::shared()->getDoResult());
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 2);
}

TEST_F(ScriptStage, ChangeSceneCoversTheScreenAndGoesThroughTheStepSceneWithReports) {
    // The switch command queues a request, and a non-empty queue is what sends the change through
    // the step scene, where it can be reported.
    load("*SWOPEN_0000,param=5,#*GAM_CHGSCENE,param=MissionSelect:0:0:0,#");
    frames(1);
    const CScript::SceneChange& change = script->getSceneChange();
    EXPECT_EQ(change.kind, CScript::SceneChange::ChangeScene);
    ASSERT_TRUE(change.next);
    EXPECT_EQ(change.next->getMySceneID(), 15300);
    EXPECT_TRUE(change.viaStepScene);
    // The mask must be opaque from its first frame, because the script's own pictures may go
    // before the next scene shows.
    COpeNodeIf* mask = script->getResMng().getCOpeNodeIf("EXITSCEN_MASK");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getNode()->getParent(), LayerManager::getInstance()->get(70));
    EXPECT_EQ(mask->getNode()->getOpacity(), 255);

    // With the queue emptied and a new script that sends nothing, the same command goes without
    // the step scene.
    ConnectRequestList::shared()->removeAllObjects();
    std::unique_ptr<FontScript> fresh(new FontScript());
    fresh->init(46, nullptr);
    fresh->makeCmdList("*GAM_CHGSCENE,param=Nowhere:0:0:0,#");
    fresh->ExcCmd(0.1f);
    ASSERT_TRUE(fresh->getSceneChange().next);
    EXPECT_EQ(fresh->getSceneChange().next->getMySceneID(), 1000);
    EXPECT_FALSE(fresh->getSceneChange().viaStepScene);  // nothing queued: a fade through black
}

TEST_F(ScriptStage, MissionExitModeLeavesThroughTheMissionExitStep) {
    script->setMissionExitMode(1);
    load("*SEND_MISSIONEND,#*SWOPEN_0000,param=8,#*GAM_CHGSCENE,param=MissionSelectDM:0:0:3,#");
    frames(1);
    const CScript::SceneChange& change = script->getSceneChange();
    EXPECT_EQ(change.kind, CScript::SceneChange::MissionExit);
    EXPECT_TRUE(change.viaStepScene);
    // The last field of the command, 3, becomes the mission result kind.
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 3);
    ConnectRequestList* list = ConnectRequestList::shared();
    ASSERT_EQ(list->getCount(), 1);  // the switch; the mission end is dropped
    EXPECT_EQ(list->getObject(0)->getRequestID(), "udmD4IZ9");
    // The step scene does not hold the target itself; it makes scene 16504 when asked, once its
    // own work is done.
    auto* step = dynamic_cast<MissionExitStepScene*>(change.next.get());
    ASSERT_NE(step, nullptr);
    GameScene* next = step->createNextScene();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), 16504);
}

TEST_F(ScriptStage, StartBattleMakesTheMissionStartScreen) {
    script->setSceneValue(42);
    const struct { const char* option; bool expected; } cases[] = {{"OFF", false}, {"0", true}};
    for (const auto& c : cases) {
        // A new script for each option, so the scene change examined comes from that option's
        // command and not from the case before.
        std::unique_ptr<FontScript> s(new FontScript());
        s->init(46, nullptr);
        s->setSceneValue(42);
        s->makeCmdList(std::string("*GAM_STARTBTL,param=1234:HERO:") + c.option + ",#");
        s->ExcCmd(0.1f);
        auto* start = dynamic_cast<MissionStartScene*>(s->getSceneChange().next.get());
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->getMissionID(), 1234);
        EXPECT_EQ(start->getScenarioID(), 42);
        EXPECT_EQ(start->getDeckFunctionType(), 101);
        EXPECT_EQ(start->isFade(), c.expected);
        EXPECT_EQ(MissionStartScene::getLastMissionID(), 1234);
        EXPECT_NE(s->getResMng().getCOpeNodeIf("EXITSCEN_MASK"), nullptr);
    }
}

TEST_F(ScriptStage, StartBattleWithoutTheQuestScreensGoesNowhereAndSaysWhatIsMissing) {
    // Undoes what registerQuestScenes set up in SetUp. The script must still end and record the
    // kind of change, with no next scene and a log line naming the call to make.
    CScript::setMissionStartMaker(nullptr);
    engine::LogCapture log;
    load("*GAM_STARTBTL,param=1234:HERO:OFF,#");
    frames(1);
    EXPECT_TRUE(script->isEnd());
    EXPECT_EQ(script->getSceneChange().kind, CScript::SceneChange::StartMission);
    EXPECT_EQ(script->getSceneChange().next.get(), nullptr);
    EXPECT_TRUE(log.contains("registerQuestScenes()")) << log.joined();
}

TEST_F(ScriptStage, ChangeScriptContinuesInAMissionExitStoryScene) {
    // The command carries just the scenario id; the script file name is looked up in this row. The
    // other fields, 1, K9 and 2, pass on as type, key and timing.
    addScenario(77, "scenario_77.txt");
    load("*GAM_CHGSCRIPT,param=1:K9:2:77,#");
    frames(1);
    auto* next = dynamic_cast<MissionExitEventScene*>(script->getSceneChange().next.get());
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isMissionEndReport());
    EXPECT_EQ(next->getParam().scenarioID, 77);
    EXPECT_EQ(next->getParam().scenarioType, 1);
    EXPECT_EQ(next->getParam().scenarioKey, "K9");
    EXPECT_EQ(next->getParam().timing, 2);
    EXPECT_EQ(next->getParam().scriptFile, "scenario_77.txt");
    EXPECT_FALSE(script->getSceneChange().viaStepScene);
    ScenarioMstList::shared()->removeAllObjects();
}

TEST_F(ScriptStage, BeforeTheOpeningEndsScenesLeaveForTheTutorial) {
    // With the opening unfinished, even a battle start is turned into a move to the tutorial. The
    // manager is shared, so the flag and the maker are put back at the end.
    TutorialManager::shared()->setEndOpening(false);
    TutorialManager::shared()->setTutorialMainSceneMaker([] { return SceneUtils::getGameScene(1000); });
    load("*GAM_STARTBTL,param=1:HERO:0,#");
    frames(1);
    EXPECT_EQ(script->getSceneChange().kind, CScript::SceneChange::TutorialMain);
    ASSERT_TRUE(script->getSceneChange().next);
    TutorialManager::shared()->setTutorialMainSceneMaker(nullptr);
    TutorialManager::shared()->setEndOpening(true);
}

// With no rows to match, both kinds of binding report false instead of counting an empty group as
// bound.
TEST_F(ScriptStage, GroupBindingWithAnEmptyResourceTableBindsNothing) {
    ResourceMstList::shared()->clear();
    EXPECT_FALSE(GameUtils::groupBindCpk("unit"));
    EXPECT_FALSE(GameUtils::lastingGroupBindCpk("event"));
}
