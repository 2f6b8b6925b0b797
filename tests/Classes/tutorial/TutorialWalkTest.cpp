// The whole opening tutorial over the loopback game server, from a new
// player's hub to the mission list: each step in turn, the hub reporting
// the switches of the steps it opens, the stories in the area event scene,
// the battles, first choices and first unit (its carousel, the request, the
// summon animation and the unit-obtained screen) turning on their own
// through their requests, the home visit once, and the opening over at the
// end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "gameserver/SwitchKeeper.h"
#include "master/DefineMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/BaseRequest.h"
#include "quest/QuestScenes.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "scene/UnitGetScreens.h"
#include "script/BaseEventScene.h"
#include "script/Script.h"
#include "summon/SummonScenes.h"
#include "summon/SummonerAppearanceChangeScene.h"
#include "summon/SummonerTameNameInputScene.h"
#include "summon/TutorialUnitSelectAnimeScene.h"
#include "tutorial/TutorialScenes.h"
#include "tutorial/TutorialUnitSelectScene.h"
#include "ui/CEditBox.h"
#include "unit/SummonSelectUnitGetScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

const char* const kBattleEnd = "9TvyNR5H";
// The stand-in's own key, which the server is told.
const char* const kBattleEndKey = "b4TtLeEnD7xQ2mRz";

// What a battle's end tells the server: the mission played.
class BattleEndStandIn : public BaseRequest {
public:
    explicit BattleEndStandIn(int missionID) : _missionID(missionID) {}
    std::string getRequestID() const override { return kBattleEnd; }
    std::string getUrl() const override { return "/actionSymbol/QNa7hKX9.php"; }
    std::string getEncodeKey() const override { return kBattleEndKey; }

protected:
    void createBody() override {
        createUserInfoTag();
        addGroup("battle")->addNode()->addParam("mission", _missionID);
    }

private:
    int _missionID;
};

// The mission start screen of the tutorial's battles: the battle is over at
// once, its end reported, and the hub comes next.
class BattleStandIn : public GameScene {
public:
    explicit BattleStandIn(int missionID) : _missionID(missionID) { setMySceneID(12010); }
    void initConnect() override {
        setUseConnectScene(true);
        accessPhp(new BattleEndStandIn(_missionID));
    }
    void initialize() override { changeScene(TutorialMainScene::SCENE_ID); }

private:
    int _missionID;
};

class TutorialWalkTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        server.setKey(kBattleEnd, kBattleEndKey);
        tv2test::defineTutorialSwitches(0);
        TutorialManager::resetForTests();
        registerQuestScenes();
        registerTutorialScenes();
        registerSummonScenes();
        registerUnitScenes();
        for (int id : {1000, 15300}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TutorialManager::setBattleScreenMaker([this](int missionID, const std::string& deckName) -> GameScene* {
            battleDecks.push_back(deckName);
            return new BattleStandIn(missionID);
        });
        firstUnitCandidate(10010);

        keeper.answerSwitchReports();
        keeper.answerTurningOn("SmAu8Q5I", 108);  // the appearance chosen
        keeper.answerTurningOn("WmB40h5J", 110);  // the partner named
        keeper.answerTurningOn("WLY5kQ2z", 116);  // the first unit granted
        // The battles of missions 1, 2 and 3 turn on steps 3, 5 and 14.
        server.handle(kBattleEnd, [this](const gameserver::ReceivedRequest& request) {
            const auto battle = request.group("battle");
            const std::string mission = battle.empty() ? "" : battle[0].at("mission").to_str();
            keeper.open(mission == "1" ? 103 : mission == "2" ? 105 : 114);
            return gameserver::Reply::text(keeper.replyText(request.requestId));
        });
        for (const char* id : {"m2Ve9PkJ", "ruoB7bD8", "nr73zpvq"}) keeper.answerWithSwitches(id);
    }

    void TearDown() override {
        TutorialManager::setBattleScreenMaker(nullptr);
        TutorialManager::setFirstUnitAnimeMaker(nullptr);
        BaseEventScene::setAreaEventMaker(nullptr);
        CScript::setMissionStartMaker(nullptr);
        UnitGetScreens::setMaker(UnitGetScreens::Kind::SummonSelect, nullptr);
        _played.reset();
        SceneServerFixture::TearDown();
    }

    static void firstUnitCandidate(int id) {
        auto* d = new DefineMst();
        d->setName("INITIAL_SELECT_UNIT");
        d->setValue(std::to_string(id));
        DefineMstList::shared()->addObject("INITIAL_SELECT_UNIT", d);
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        UnitMstList::shared()->addObject(unit);
        auto* explain = new UnitExplainMst();
        explain->setUnitID(id);
        UnitExplainMstList::shared()->addObject(id, explain);
    }

    // Plays the player's part on the screen that is running: decides the
    // first choices, says yes, takes the first unit, comes back from home.
    void play() {
        Scene* running = director()->getRunningScene();
        if (running == _played.get()) return;
        auto* game = dynamic_cast<GameScene*>(running);
        if (game && running != _lastSeen) {
            // Compared only: the hub comes between two screens of one kind.
            _lastSeen = running;
            const char* name = dynamic_cast<BaseEventScene*>(running) ? "story" : game->getName().c_str();
            if (screens.empty() || screens.back() != name) screens.push_back(name);
            if (game->getMySceneID() == 310) ++areaStories;
        }
        if (auto* confirm = dynamic_cast<ConfirmScene*>(running)) {
            _played = running;
            confirm->answerYes();
        } else if (auto* look = dynamic_cast<SummonerAppearanceChangeScene*>(running)) {
            if (!look->isInitialized()) return;
            _played = running;
            look->touchHairBtn(2);
            look->touchDecideBtn();
        } else if (auto* name = dynamic_cast<SummonerTameNameInputScene*>(running)) {
            if (name->getStep() != SummonerTameNameInputScene::ENTRY) return;
            _played = running;
            name->getNameBox()->setText("Poco");
            name->decide();
        } else if (auto* unit = dynamic_cast<TutorialUnitSelectScene*>(running)) {
            if (!unit->isInitialized()) return;
            _played = running;
            unit->decide();
        } else if (auto* get = dynamic_cast<SummonSelectUnitGetScene*>(running)) {
            if (!get->isInitialized()) return;
            _played = running;
            grantedShown = get->getUnitID();
            get->changeNextScene();
        } else if (runningId() == 1000) {
            auto* home = dynamic_cast<GameScene*>(running);
            if (!home->isInitialized()) return;
            _played = running;
            ++homeVisits;
            // The player's next visit to the mission list leads back to the tutorial.
            home->changeScene(TutorialMainScene::SCENE_ID);
        }
    }

    gameserver::SwitchKeeper keeper{server};
    int homeVisits = 0;
    int areaStories = 0;
    int grantedShown = 0;
    // The screens in the order met, a story as "story"; a screen met twice
    // in a row once.
    std::vector<std::string> screens;
    std::vector<std::string> battleDecks;

private:
    // Held, so a later screen at the same address is not taken for it.
    RefPtr<Scene> _played;
    const Scene* _lastSeen = nullptr;
};

TEST_F(TutorialWalkTest, ANewPlayerWalksEveryStepAndEndsAtTheMissionListWithTheOpeningOver) {
    TutorialManager* tutorial = TutorialManager::shared();
    ASSERT_EQ(tutorial->getCurrentProc(), 1);
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    runScene(hub.get());
    std::vector<int> steps{tutorial->getCurrentProc()};
    ASSERT_TRUE(pumpUntil(
        [&] {
            play();
            const int proc = tutorial->getCurrentProc();
            if (proc != steps.back()) steps.push_back(proc);
            return runningId() == 15300;
        },
        60))
        << "stuck on step " << tutorial->getCurrentProc() << ", running id " << runningId();

    // Step 19 ends the opening in the frame the hub starts it.
    std::vector<int> expected;
    for (int i = 1; i <= 18; ++i) expected.push_back(i);
    expected.push_back(-1);
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(tutorial->isEndOpening());
    EXPECT_EQ(homeVisits, 1);
    EXPECT_EQ(battleDecks, (std::vector<std::string>{"OPBTL1", "OPBTL2", "OPBTL3"}));
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 3);
    EXPECT_EQ(UserMissionInfo::shared()->getDeckKind(), 101) << "the battles start from the temporary decks";

    // The hub reports the steps that do not report themselves, one report each.
    std::vector<std::string> reports;
    for (const auto& request : server.received()) {
        if (request.requestId != "udmD4IZ9") continue;
        const auto group = request.group("F34ALofd");
        reports.push_back(group.empty() ? "" : group[0].at("W2unS5Yt").to_str());
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"101", "102", "104", "106", "107", "109", "111", "113", "115",
                                                  "117", "118"}));
    std::set<int> all;
    for (int i = 1; i <= 18; ++i)
        if (i != 12) all.insert(100 + i);
    EXPECT_EQ(keeper.opened(), all);
    EXPECT_NE(UserTeamInfo::shared()->getSummonerHair(), 0) << "the appearance was chosen";

    // Nine stories, each in the area event scene.
    EXPECT_EQ(areaStories, 9);
    // The first unit: the carousel, its confirmation, the request, the
    // animation with the unit-obtained screen over it, then the hub.
    const std::vector<std::string> firstUnit{"TutorialUnitSelectScene", "ConfirmScene",
                                             "TutorialUnitSelectActionScene", "TutorialUnitSelectAnimeScene",
                                             "SummonSelectUnitGetScene", "TutorialUnitSelectAnimeScene",
                                             "TutorialMainScene"};
    auto at = std::find(screens.begin(), screens.end(), firstUnit.front());
    for (const std::string& screen : firstUnit) at = std::find(at, screens.end(), screen);
    std::string met;
    for (const std::string& screen : screens) met += screen + " ";
    EXPECT_NE(at, screens.end()) << "the first unit's screens in order; met: " << met;
    EXPECT_EQ(grantedShown, 10010);
}

}  // namespace
