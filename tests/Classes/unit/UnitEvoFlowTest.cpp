// The evolution road around the detail page: the list that greys units
// without a class-up record, the request screen, the play with its steps,
// and the whole road against the loopback game server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "HostStorageDir.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "UnitEvoFixture.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "common/Talvessa2JNI.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "player/MessageState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "scene/ConnectScene.h"
#include "scene/NoticeScene.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "ui/LayerManager.h"
#include "unit/UnitDetailScene.h"
#include "unit/UnitEvoConnectScene.h"
#include "unit/UnitEvoPlayScene.h"
#include "unit/UnitEvoScene.h"
#include "unit/UnitGetScenes.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

class UnitEvoFlowTest : public unittest::UnitEvoFixture {
protected:
    void SetUp() override {
        unittest::UnitEvoFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        packCircle();
        // Hands the fixture's one image to whatever path the animation asks for, so the circle
        // needs no picture file. The lambda holds this fixture.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
    }
    // The magic circle: ten frames, then its end.
    void packCircle() {
        ssbptest::Project circle;
        circle.cellMap("main", "unit_summons_confirmed.png").cell("main", "circle", 0, 0, 64, 32);
        circle.anime(EvoPlayScene::EFFECT_ANIME, 30, 10).part("circle").key(0, "cell", 0, "main/circle");
        world.pack("evoeffect.cpk", {{EvoPlayScene::EFFECT_FILE, ssbptest::write(circle), "", ""}});
        FileManager::shared()->bindCpkAndWait("evoeffect.cpk");
        // Read now: the road's request binds the game's own archives again.
        SSAnimeList::shared()->addResource(FilePath(EvoPlayScene::EFFECT_FILE));
    }
    void TearDown() override {
        // The loader captured this fixture, so it is taken out before the fixture goes away.
        ss::ResourceManager::setImageLoader(nullptr);
        unittest::UnitEvoFixture::TearDown();
    }
    // Gives -100 when the running scene is not a GameScene, a value that matches none of the scene
    // ids the tests wait for.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Waits until a scene of type T runs and the change to it has finished. A timeout is only a
    // non-fatal failure and the result can then be null, so callers assert on it before use.
    template <class T>
    T* waitFor(int frames = 600) {
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<T*>(running()) && !SceneManager::getInstance()->isSwitching(); },
                              frames));
        return dynamic_cast<T*>(running());
    }
public:
    // Public because expectNoPlay is a free function and reaches it through a fixture pointer.
    void checkNoPlay(const std::string& selected) {
        UserState::shared()->setSelectUserUnitID(selected);
        // Capturing starts before the play is created, so the line is caught at whichever point
        // the play writes it.
        LogCapture log;
        // This reference keeps the play readable after the list has replaced it on screen.
        RefPtr<UnitEvoPlayScene> play(UnitEvoPlayScene::create());
        runScene(play.get());
        ASSERT_NE(waitFor<UnitEvoScene>(), nullptr);
        EXPECT_TRUE(play->getPlayers().empty());
        EXPECT_EQ(play->getBaseUnitView(), nullptr);
        EXPECT_TRUE(log.contains("no evolved unit or class-up record for unit " + selected));
        play.reset();
    }

protected:
    // Gives the position among the list's entries, which is what touchUnitThum takes, or -1 when
    // the unit is not listed.
    static int indexOf(const UnitListBaseScene* list, const std::string& id) {
        const auto& entries = list->getUnitListEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == id) return static_cast<int>(i);
        return -1;
    }
};

// ---------------------------------------------------------------- the list

TEST_F(UnitEvoFlowTest, TheListGreysUnitsThatCannotEvolveAndOpensTheDetailOfOthers) {
    registerUnitScenes();
    classUp("10:202:1");
    subject();
    addUnit("n", kNormal);
    RefPtr<UnitEvoScene> list(UnitEvoScene::create());
    // The list is built directly and never run, so the scene a tap asks for can be read from the
    // list instead of being waited for.
    list->createUnitList();
    // Positions are looked up by id so that the test does not depend on how the list sorts its
    // units.
    const int evolvable = indexOf(list.get(), "e"), other = indexOf(list.get(), "n");
    ASSERT_GE(evolvable, 0);
    ASSERT_GE(other, 0);
    EXPECT_TRUE(list->getMaskVisibleFlg(list->getUnitListEntries().at(static_cast<size_t>(other))));
    EXPECT_FALSE(list->getMaskVisibleFlg(list->getUnitListEntries().at(static_cast<size_t>(evolvable))));
    // The result is dropped on purpose: reading the sounds empties the record, so the next two
    // reads hold only what each tap played.
    sounds();
    list->touchUnitThum(other);
    EXPECT_EQ(list->getChangecSceneInstance(), nullptr) << "a greyed unit ignores the tap";
    EXPECT_TRUE(sounds().empty());
    list->touchUnitThum(evolvable);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    auto* detail = dynamic_cast<UnitEvoDetailScene*>(list->getChangecSceneInstance());
    ASSERT_NE(detail, nullptr) << "a plain change, no step scene";
    EXPECT_EQ(detail->getUnit()->getUserUnitID(), "e");
    EXPECT_EQ(UserState::shared()->getSelectUserUnitID(), "e");
    list.reset();
}

TEST_F(UnitEvoFlowTest, TheListComesBackWhereItWasScrolled) {
    registerUnitScenes();
    classUp("10:202:1");
    subject();
    // Sixty more units make the list long enough to scroll.
    for (int i = 0; i < 60; ++i) addUnit("u" + std::to_string(i), kNormal);
    // The stored position lives in the shared UserState, so one left by another test is removed
    // first.
    UserState::shared()->removeScrollPosition(UnitEvoScene::SCENE_ID);
    RefPtr<UnitEvoScene> list(UnitEvoScene::create());
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    GameLayer* layer = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    layer->setScrollPosition(Vec2(0, 300));
    // The position is read back from the layer, not assumed to be 300, and compared with itself
    // later.
    const Vec2 scrolled = layer->getRealPosition();
    // Without an actual scroll the last check would also pass for a list that forgets its
    // position.
    ASSERT_NE(scrolled, Vec2(0, 0));
    list->touchUnitThum(indexOf(list.get(), "e"));
    auto* detail = waitFor<UnitEvoDetailScene>();
    ASSERT_NE(detail, nullptr);
    detail->touchBackPressed();
    auto* again = waitFor<UnitEvoScene>();
    ASSERT_NE(again, nullptr);
    // The first list is still held here, so its address cannot be reused. A different pointer
    // proves a new scene, which must have got its position from outside itself.
    ASSERT_NE(again, list.get());
    EXPECT_EQ(LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER)->getRealPosition(), scrolled);
    list.reset();
}

// ---------------------------------------------------------------- the request

TEST_F(UnitEvoFlowTest, ClosingTheRequestsNoticeGoesBackToTheList) {
    registerUnitScenes();
    RefPtr<UnitEvoConnectScene> scene(UnitEvoConnectScene::create());
    // The notice's answer is passed in directly, so neither a running scene nor a server is
    // needed.
    scene->noticeOK(MessageState::NOTICE_BACK);
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), UnitEvoScene::SCENE_ID);
    scene.reset();
}

// ---------------------------------------------------------------- the play

TEST_F(UnitEvoFlowTest, ThePlayShowsTheCircleThenThePresentationThenTheDetailThenTheList) {
    registerUnitScenes();
    // The unit added below is already 201, so only the record's class-up id ties it back to unit
    // 200.
    classUp("10:202:1");
    // The reply left the unit evolved.
    addUnit("e", kAfter, 1);
    UserState::shared()->setSelectUserUnitID("e");
    RefPtr<UnitEvoPlayScene> play(UnitEvoPlayScene::create());
    runScene(play.get());
    ASSERT_TRUE(stepUntil([&] { return play->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_PLAYING);
    ASSERT_EQ(play->getPlayers().size(), 1u);
    // A borrowed pointer that is read again after two more screens have come. The play stays
    // referenced until the end of the test for that reason.
    SSAnime* circle = play->getPlayers().front().get();
    EXPECT_EQ(circle->getAnimeName(), "summons_magiccircle_first/anime");
    EXPECT_EQ(circle->getParent(), LayerManager::getInstance()->get(EvoPlayScene::EFFECT_LAYER));
    EXPECT_EQ(circle->getPositionUI(), Vec2(320, 568));
    ASSERT_NE(play->getBaseUnitView(), nullptr);
    EXPECT_EQ(play->getAfterMst()->getUnitID(), kAfter);
    EXPECT_FALSE(play->onTouchBegan(nullptr, nullptr)) << "touches do nothing";

    // The circle's end: the presentation comes and the figure goes in one frame.
    ASSERT_TRUE(stepUntil([&] { return play->getStep() != EvoPlayScene::STEP_PLAYING; }, 240));
    // The wait ends as soon as the step changes, so a figure that left some frames later would
    // fail the next check.
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_GET_SHOWN);
    EXPECT_EQ(play->getBaseUnitView(), nullptr);
    auto* get = waitFor<EvoUnitGetScene>();
    ASSERT_NE(get, nullptr);
    EXPECT_TRUE(circle->isVisible()) << "the circle stays under the presentation";
    // Closes the presentation from the test, which lets the play move on to its next step.
    get->popScene();

    UnitDetailStepScene* step = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (step = runningStep()) && !SceneManager::getInstance()->isSwitching(); }, 600));
    EXPECT_EQ(play->getStep(), EvoPlayScene::STEP_DETAIL_SHOWN);
    EXPECT_FALSE(circle->isVisible());
    // The page goes back once it takes touches.
    ASSERT_TRUE(stepUntil([&] {
        // The press is repeated at each poll because a page that is still opening ignores it, and
        // held back while scenes are switching.
        if (runningStep() && !SceneManager::getInstance()->isSwitching())
            static_cast<GameScene*>(running())->touchBackPressed();
        return dynamic_cast<UnitEvoScene*>(running()) && !SceneManager::getInstance()->isSwitching();
    }, 600)) << "the play always ends on the evolution list";
    // The play hid the header and the footer; the list shows them again.
    auto* list = static_cast<GameScene*>(running());
    ASSERT_NE(list->getHeader(), nullptr);
    ASSERT_NE(list->getFooter(), nullptr);
    EXPECT_NE(list->getHeader()->getStatus(), HFControllBase::NONE);
    EXPECT_NE(list->getFooter()->getStatus(), HFControllBase::NONE);
    play.reset();
}

// The play of the selected unit leaves for the list at once, with a log
// line, and plays nothing.
void expectNoPlay(UnitEvoFlowTest* test, const std::string& selected);

// The record exists and only the unit "gone" is missing from the store, so the missing unit alone
// must be enough to stop the play.
TEST_F(UnitEvoFlowTest, APlayWithoutItsEvolvedUnitGoesBackToTheListAndPlaysNothing) {
    registerUnitScenes();
    classUp("10:202:1");
    expectNoPlay(this, "gone");
}

// The reverse case: the unit is in the store, but no class-up record was added.
TEST_F(UnitEvoFlowTest, APlayOfAUnitIdWithoutAClassUpRecordGoesBackToTheListAndPlaysNothing) {
    registerUnitScenes();
    addUnit("plain", kNormal, 1);
    expectNoPlay(this, "plain");
}

void expectNoPlay(UnitEvoFlowTest* test, const std::string& selected) { test->checkNoPlay(selected); }

// ---------------------------------------------------------------- the road

class UnitEvoRoadTest : public UnitEvoFlowTest {
protected:
    void SetUp() override {
        UnitEvoFlowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A fatal failure inside open() would only leave open(). The macro makes it end this SetUp
        // as well.
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2evoroad"));
        Talvessa2JNI::startUp();
        // Clears a check that another test may have set. TearDown does the same for the tests that
        // follow.
        BaseRequest::setTutorialEndCheck(nullptr);
        ASSERT_TRUE(server.start());
        // The address is asked for only once the server has started. Holding the setting by
        // pointer lets TearDown end it at a chosen moment.
        url = std::make_unique<ScopedSetting>("game.server_url", server.baseUrl());
    }
    void TearDown() override {
        // The client side goes down before the server, so no connection is still in use when the
        // server stops. The base TearDown comes last because the steps above it were built on its
        // world.
        HttpConnector::shared()->reset();
        network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        BaseRequest::setTutorialEndCheck(nullptr);
        Talvessa2JNI::unregisterNatives();
        storage.close();
        UnitEvoFlowTest::TearDown();
    }
    // Replies arrive in real time and not by frame count, so each turn steps one frame and sleeps
    // at least a millisecond; 3000 turns give the server three seconds or more. The condition runs
    // once more after it first holds, so one with side effects has to bear being repeated.
    bool pumpUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void note() {
        // A running ConnectScene is left out of the road.
        if (dynamic_cast<ConnectScene*>(running())) return;
        // Only a change of scene is recorded: seeing 2400, 2400, 2410 stores 2400, 2410. A scene
        // that comes back later is stored again.
        if (road.empty() || road.back() != runningId()) road.push_back(runningId());
    }
    // From the list to the request: the unit "e" tapped, Evolve touched.
    void startEvolution() {
        registerUnitScenes();
        // Asks for one unit 202 and two of item 5 of kind 22. The unit "m" and the stack of three
        // below cover both, and 800 Zod fits in the 10000 from SetUp, so the page has no reason to
        // refuse.
        classUp("10:202:1,22:5:2", "20,1,30,800");
        subject();
        addUnit("m", kMaterial);
        addItem(22, kElement, 3);
        // Kept in the fixture and not in a local, since the list has to outlive this helper. The
        // tests let go of it at their end.
        list = RefPtr<UnitEvoScene>(UnitEvoScene::create());
        runScene(list.get());
        ASSERT_TRUE(stepUntil([&] { return list->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        note();
        list->touchUnitThum(indexOf(list.get(), "e"));
        auto* detail = waitFor<UnitEvoDetailScene>();
        ASSERT_NE(detail, nullptr);
        note();
        // Checked before the touch, so a wrongly prepared unit fails here and not as a request
        // that never comes.
        ASSERT_EQ(detail->getRefusalCode(), 0);
        // The end of the scene change is not yet the end of the page's slide-in, so the button is
        // touched only after that has finished too.
        ASSERT_TRUE(stepUntil([&] { return !detail->isSlideInRunning(); }, 240));
        detail->touchEvoButton();
    }
    // Every string value of the request's operation targets.
    std::set<std::string> sentValues() const {
        // Looks at the last request only and stays empty when none was sent. Keys, order and
        // repeats are dropped, and to_str() turns numbers into text, so "5" matches whether it was
        // sent as a number or a string.
        std::set<std::string> out;
        const auto sent = server.received();
        if (sent.empty()) return out;
        for (const picojson::object& target : sent.back().group("8Z2NQrx1"))
            for (const auto& member : target) out.insert(member.second.to_str());
        return out;
    }

    tv2test::HostStorageDir storage;
    gameserver::GameServer server;
    std::unique_ptr<ScopedSetting> url;
    RefPtr<UnitEvoScene> list;
    std::vector<int> road;
};

TEST_F(UnitEvoRoadTest, TheEvolutionRunsFromTheListThroughTheRequestAndPlayBackToTheList) {
    // Set before the road starts so that it is ready when the request comes. It returns "e" as
    // unit 201, takes "m" away and sets the Zod to 10000 - 800 = 9200.
    server.reply("0gUSE84e", SceneServerFixture::replyOf(R"({"request": "0gUSE84e", "header": {"e2LPRjc8": "t"},
        "body": {"QaKs47oc": [{"edy7fq3L": "e", "pn16CNah": "201", "D9wXQI2V": "1"}, {"edy7fq3L": "m", "J86NMx0n": "1"}],
                 "Bufxk92p": [{"chi8BwY9": "30", "73BLWpUu": "0", "EoAPs12Y": "9200"}],
                 "OG7cxv8W": [{"edy7fq3L": "e"}]}})"));
    ASSERT_NO_FATAL_FAILURE(startEvolution());
    ASSERT_TRUE(pumpUntil([&] {
        // Noted at each poll, so that screens which pass without a wait of their own still get
        // into the road.
        note();
        return runningId() == UnitEvoPlayScene::SCENE_ID && !SceneManager::getInstance()->isSwitching();
    }));
    note();
    EXPECT_EQ(server.receivedCount(), 1u) << "sent once";
    const std::set<std::string> values = sentValues();
    // The evolving unit, the material unit, the item and the unit it becomes.
    for (const char* v : {"e", "m", "5", "201"}) EXPECT_TRUE(values.count(v)) << v;
    auto* play = dynamic_cast<UnitEvoPlayScene*>(running());
    ASSERT_NE(play, nullptr);
    // The play can be the running scene before it has set itself up, and its unit is read only
    // after that.
    ASSERT_TRUE(pumpUntil([&] { return play->isInitialized(); }));
    ASSERT_NE(play->getUnit(), nullptr);
    EXPECT_EQ(play->getUnit()->getUnitID(), kAfter) << "the store holds the evolved unit";
    EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID("m"), nullptr) << "the material is gone";
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 9200);
    ASSERT_EQ(play->getPlayers().size(), 1u);
    // A close of each screen the play opens.
    ASSERT_TRUE(pumpUntil([&] {
        note();
        // Nothing is closed in the middle of a change, and the list counts as reached only once it
        // has settled.
        if (SceneManager::getInstance()->isSwitching()) return false;
        // The presentation is popped and the step page gets a back press. When the list runs
        // neither branch applies, so the repeated last call of the condition does no harm.
        if (auto* get = dynamic_cast<EvoUnitGetScene*>(running())) get->popScene();
        else if (runningStep()) static_cast<GameScene*>(running())->touchBackPressed();
        return runningId() == UnitEvoScene::SCENE_ID;
    }, 6000)) << ::testing::PrintToString(road) << " step " << play->getStep() << " running " << typeid(*running()).name();
    note();
    // The play shows again between the screens it opens.
    std::vector<int> ids;
    // Repeats are removed again because dropping other ids can bring equal ones together: 2430,
    // another screen, 2430 becomes a single 2430.
    for (int id : road)
        if (id >= 2400 && id <= 2430 && (ids.empty() || ids.back() != id)) ids.push_back(id);
    // 2400 is the list, so the road has to begin and end there, with each screen between passed
    // once and in this order.
    EXPECT_EQ(ids, (std::vector<int>{2400, 2410, 2420, 2430, 2400}));
    list.reset();
}

TEST_F(UnitEvoRoadTest, ARefusedRequestShowsItsNoticeAndGoesBackToTheListWithoutAPlay) {
    server.reply("0gUSE84e", SceneServerFixture::refusalFor("0gUSE84e"));
    ASSERT_NO_FATAL_FAILURE(startEvolution());
    NoticeScene* notice = nullptr;
    // The condition also stores the pointer, so the notice found is the one answered below.
    ASSERT_TRUE(pumpUntil([&] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; }));
    EXPECT_EQ(notice->getMessage(), "Not now");
    // The notice can be running while its change is still under way, so the answer waits for the
    // change to end.
    ASSERT_TRUE(pumpUntil([&] { return !SceneManager::getInstance()->isSwitching(); }));
    notice->answerOk();
    ASSERT_TRUE(pumpUntil([&] {
        note();
        return runningId() == UnitEvoScene::SCENE_ID && !SceneManager::getInstance()->isSwitching();
    }));
    // The road holds each scene noted on the way back, so a play that came up after the answer
    // would show here.
    for (int id : road) EXPECT_NE(id, UnitEvoPlayScene::SCENE_ID);
    // A refusal must leave the store as it was, with the material still there.
    EXPECT_NE(UserUnitInfoList::shared()->getObjectWithUserUnitID("m"), nullptr);
    list.reset();
}

}  // namespace
