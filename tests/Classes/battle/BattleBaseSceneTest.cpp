// The battle host base through the harness host: its loading steps in order
// over the demo's battle layout, the battle mode of the mission played, the
// touch hand-on with the long touch repeating, and what its end clears.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleItem.h"
#include "battle/BattleItemList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "core/TouchInput.h"
#include "master/MissionMst.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"

using namespace engine;
using battleharness::HostScene;
using Calls = std::vector<std::string>;

namespace {

// Builds a battle host over a packed copy of the demo's battle layout and checks the calls it
// notes against what each test expects. The fixture opens the pack, then the layers, then makes
// the host, and takes them down in the opposite order, because the host's end still works on the
// layers. The touch tests first run the host as the scene and then step frames by hand. The
// mission and end tests go through program-wide objects such as the battle state, the last mission
// and the hit and drop lists, so they set the values they rely on themselves.
constexpr int kMission = 4107;

// Without the environment variable the root is "tests", so the path becomes
// tests/../demo/base/src/ plus the name, which resolves only when run from the directory that
// holds tests.
std::string demoFile(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // EXPECT, since a fatal assertion returns nothing and this function must return a string.
    // After a miss the caller goes on with empty text.
    EXPECT_FALSE(text.str().empty()) << "missing " << path;
    return text.str();
}

// Matches at position 0 only. The prefix "touchEnded" therefore picks up both "touchEnded" and
// "touchEnded2", in the order they were noted.
Calls startingWith(const Calls& calls, const std::string& prefix) {
    Calls out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Notes the two battle lists' counts when its layer lets it go.
struct ListCounts {
    // No count can be -1, so a node that was never cleaned up shows as -1 and fails a check for 0.
    int damages = -1, items = -1;
};
// Holds a bare pointer, so the counts must outlive the node. It reads the lists at the moment it
// is let go, which turns the order of the host's clearing steps into something a test can compare.
class LeavingNode : public Node {
public:
    explicit LeavingNode(ListCounts* seen) : _seen(seen) {}
    void cleanup() override {
        _seen->damages = DamageList::shared()->getCount();
        _seen->items = BattleItemList::shared()->getCount();
        Node::cleanup();
    }

private:
    ListCounts* _seen;
};

class BattleBaseSceneTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        world.open();
        ASSERT_NO_FATAL_FAILURE(
            world.pack("battle_layouts.cpk", {{"layout/battle/Battle.csv", demoFile("layout/battle/Battle.csv"), "", ""}}));
        FileManager::shared()->bindCpkAndWait("battle_layouts.cpk");
        // The layers stand before the host, as at the launch.
        tv2test::GameWorld::openLayers();
        host = RefPtr<HostScene>(new HostScene());
    }
    void TearDown() override {
        // The host goes first because its end empties layers and wakes the footer. After the last
        // test it is already gone and this does nothing.
        host.reset();
        // Drops the references the pool still holds, so that pooled objects are freed while the
        // layers and the pack stand.
        AutoreleasePool::getInstance()->clear();
        tv2test::GameWorld::closeLayers();
        world.close();
        tv2test::GameTestFixture::TearDown();
    }
    TouchInput* input() { return TouchInput::getInstance(); }
    // Counts exact matches, unlike startingWith: "touchEnded2" does not add to the count of
    // "touchEnded".
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : host->calls) n += c == call;
        return n;
    }

    critest::CriWorld world;
    RefPtr<HostScene> host;
};

}  // namespace

TEST_F(BattleBaseSceneTest, InitializeBindsLoadsAndWaitsInOrderAndCachesControlsByName) {
    host->initialize();
    // Eleven binds, seven sheets and four layouts come before the single wait. The whole list is
    // compared, so an extra, missing or moved step fails, and a new step in the host must be added
    // here at its place.
    const Calls expected = {"bind unit",
                            "bind partner",
                            "bind weapon",
                            "bind item",
                            "bind effectMW",
                            "bind effectSS",
                            "bind xqb",
                            "bind dungeon",
                            "bind monster",
                            "bind uiSS",
                            "bind ui",
                            "sheet battle.plist battle.png",
                            "sheet battle2.plist battle2.png",
                            "sheet unit.plist unit.png",
                            "sheet quest.plist quest.png",
                            "sheet unit2.plist unit2.png",
                            "sheet arena.plist arena.png",
                            "sheet colorlabel.plist colorlabel.png",
                            "layout layout/battle/Battle.csv",
                            "layout layout/battleinfo/BattleInfo.csv",
                            "layout layout/skill/DrawSkillHeadLine.csv",
                            "layout layout/skill/DrawSkillDescLine.csv",
                            "bindWait"};
    EXPECT_EQ(host->calls, expected);
    const LayoutCache* panel = host->getCacheLayout("unit_panel1");
    ASSERT_NE(panel, nullptr) << "a control of the battle layout, by its name";
    // These numbers follow the demo's Battle.csv, which the fixture packs. Moving the panel there
    // means changing them here.
    EXPECT_EQ(panel->rect, Rect(8, 684, 300, 88));
}

TEST_F(BattleBaseSceneTest, TheStagesAskForNoScreenAndTheScreenHasNoHeaderOrFooter) {
    host->initConnect();
    host->downloadFiles();
    host->loadFiles();
    EXPECT_FALSE(host->isUseConnectScene());
    GameScene::InitializeParams params;
    host->onInitializeParams(params);
    EXPECT_EQ(params.headerMode, 0);
    EXPECT_EQ(params.footerMode, 0);
    EXPECT_EQ(host->GetSubHeaderLayerID(), LayerManager::LAYER_SUB_HEADER);
}

TEST_F(BattleBaseSceneTest, TheBattleModeIsTheMissionTypeOfTheLastMission) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setMissionType(12);
    MissionMstList::shared()->addObject(mission);
    // Mission 4107 is in the list with type 12, so the mode goes from 0 to 12. No mission was
    // added for 4108 or 0, and there the mode must stay. The modes 5 and 3 differ from both 0 and
    // 12, so a mode that was cleared or taken from the wrong mission would show.
    struct Case {
        int missionID;
        int modeBefore;
        int modeAfter;
    } const cases[] = {{kMission, 0, 12}, {kMission + 1, 5, 5}, {0, 3, 3}};
    for (const Case& c : cases) {
        UserState::shared()->setLastMissionID(c.missionID);
        BattleState::shared()->setBattleMode(c.modeBefore);
        // The same host is initialized once per case, so its notes pile up. That does no harm
        // here, since only the mode is read.
        host->initialize();
        EXPECT_EQ(BattleState::shared()->getBattleMode(), c.modeAfter) << "mission " << c.missionID;
    }
}

TEST_F(BattleBaseSceneTest, AStillFingerIsOfferedLongEveryFrameFromTheFifteenthOn) {
    runScene(host.get());
    // Drops the notes of loading, so the list starts with the touch.
    host->calls.clear();
    input()->begin(Vec2(200, 300));
    EXPECT_EQ(host->calls, Calls{"touchBegan"});
    // Steps 1 to 15 offer nothing, step 16 brings the first long touch, and steps 17 to 19 bring
    // one each, which makes 4.
    stepFrames(15);
    EXPECT_EQ(count("touchLong"), 0) << "15 frames after the touch began";
    stepFrames(1);
    EXPECT_EQ(count("touchLong"), 1);
    stepFrames(3);
    EXPECT_EQ(count("touchLong"), 4) << "the base never takes the long touch";
    input()->end(Vec2(200, 300));
    // Five more frames show that the repeating stops with the touch: the count stays at 4.
    stepFrames(5);
    EXPECT_EQ(count("touchLong"), 4);
    EXPECT_EQ(startingWith(host->calls, "touchEnded"), (Calls{"touchEnded", "touchEnded2"}));
}

TEST_F(BattleBaseSceneTest, AMovedTouchEndsWithoutATap) {
    runScene(host.get());
    struct Case {
        // The pair sits on the edge of the dead zone. A shift of 8 is still a tap with no move
        // noted, while 9 is one move and loses "touchEnded", leaving only "touchEnded2".
        float dx;
        Calls ends;
        int moves;  // within the dead zone a move is not one
    } const cases[] = {{9, {"touchEnded2"}, 1}, {8, {"touchEnded", "touchEnded2"}, 0}};
    for (const Case& c : cases) {
        // Each case must see its own notes only, or the second would also count the move of the
        // first.
        host->calls.clear();
        input()->begin(Vec2(200, 300));
        input()->move(Vec2(200 + c.dx, 300));
        input()->end(Vec2(200 + c.dx, 300));
        EXPECT_EQ(startingWith(host->calls, "touchEnded"), c.ends) << "moved " << c.dx;
        EXPECT_EQ(count("touchMoved"), c.moves) << "moved " << c.dx;
    }
    // Begun and cancelled with the same number, 2. Only the last note is checked, so those of the
    // cases above may stay in the list.
    input()->begin(Vec2(100, 100), 2);
    input()->cancel(Vec2(100, 100), 2);
    EXPECT_EQ(host->calls.back(), "touchCancelled");
}

TEST_F(BattleBaseSceneTest, ItsEndClearsTheListsThenTheLayersAndResetsTheBattleContext) {
    GameLayer* footer = tv2test::GameWorld::layer(LayerManager::LAYER_FOOTER);
    ASSERT_NE(footer, nullptr);
    // Neither initialize nor runScene is called in this test, so the footer is already inactive
    // once the fixture has built the host.
    EXPECT_FALSE(footer->isActive()) << "a battle takes no footer touches";
    DamageList::shared()->addObject(adoptRef(new DamageData(nullptr, nullptr, 0, 0, 0, 10, 0, DamageData::KIND_ATTACK, 0, 0)).get());
    BattleItemList::shared()->addObject(BattleItemCrystal::create());
    // Without this check, an empty list at the end would prove nothing.
    ASSERT_GT(BattleItemList::shared()->getCount(), 0);
    ListCounts seen;
    GameLayer* work = tv2test::GameWorld::layer(LayerManager::LAYER_BOTTOM + 1);
    // adoptRef takes over the reference from new and gives it up at the end of the statement, so
    // the layer alone keeps the node. Emptying the layer then runs its cleanup.
    work->addChild(adoptRef(new LeavingNode(&seen)).get());
    BattleState* state = BattleState::shared();
    // Every value set here is the opposite of, or differs from, the one checked after the end, so
    // the checks pass only if the end resets each of them.
    state->setBattleMode(12);
    state->setTutorialMode(2);
    state->setPetChaseActInvalid(true);
    state->setAutoBattleActInvalid(true);
    state->setHeadIconInvalid(true);

    host.reset();
    // The host may still be held by the pool after the fixture's reference is gone. The checks
    // come after both steps, when its end has run.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(DamageList::shared()->getCount(), 0);
    EXPECT_EQ(BattleItemList::shared()->getCount(), 0);
    EXPECT_EQ(seen.damages, 0) << "the hits go before the layers";
    EXPECT_EQ(seen.items, 0) << "the drops go before the layers";
    EXPECT_TRUE(work->getChildren().empty());
    EXPECT_EQ(state->getBattleMode(), 0);
    EXPECT_EQ(state->getTutorialMode(), 0);
    EXPECT_FALSE(state->isPetChaseActInvalid());
    EXPECT_FALSE(state->isAutoBattleActInvalid());
    EXPECT_FALSE(state->isHeadIconInvalid());
    EXPECT_TRUE(footer->isActive());
}
