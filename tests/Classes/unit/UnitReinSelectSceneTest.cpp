// The own helper unit choice over its own layout: the choice rebuilt from
// the helper slots, taps up to three, the mask, the count label, clear,
// deciding into the slots with its queued request, and the back key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "UnitMenuFixture.h"
#include "core/Director.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/UnitReinSelectScene.h"

using namespace engine;

namespace {

// The frame starts at y 900, below the list window that ends at 200 + 620 = 820, so points on
// these controls miss the grid. The decide button covers x 450 to 514 and y 960 to 992.
std::vector<std::string> reinLayout() {
    return {"10,900,620,200,0,ope_info_frame", "20,910,160,24,0,select_unit_cap", "200,910,100,24,20,select_unit_num",
            "300,960,64,32,0,clear_btn",      "450,960,64,32,0,selected_btn"};
}

// Opens the choice scene over six units of row 100 with ids "1" to "6". The helper slots and the
// request queue are shared objects, so both are emptied before and after each test.
class ReinSelectTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // The base may skip without a GL context or fail an assertion, and its return doesn't
        // leave this function. Going on would add frames with no texture behind them.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("unitrein.cpk",
                   {{UnitReinSelectScene::LAYOUT_REIN_SELECT, unittest::joinLines(reinLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("unitrein.cpk");
        addFrames({"c_label_orange17_choice_unit_number.png", "btn_short_red1.png", "btn_short_label_all_clear.png",
                   "btn_short2.png", "btn_middle1.png", "btn_middle_label_decicion.png", "btn_middle2.png"});
        addFrames(unittest::listFrameNames());
        TextManager::shared()->addLines({"UNIT_REIN_SELECT,Helper units", "UNIT_SELL_UNIT_NUM,/3"});
        // The menu fixture gave this row leader skill 70; here its units go without one.
        UnitMstList::shared()->getObject(100)->setLeaderSkillInfo("");
        // The player information the choice returns to.
        SceneUtils::registerGameScene(UnitReinSelectScene::BACK_SCENE_ID, [](int) -> GameScene* {
            auto* info = new LandingScene();
            info->setMySceneID(UnitReinSelectScene::BACK_SCENE_ID);
            return info;
        });
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setReinInfo("");
        for (int i = 1; i <= 6; ++i) addUnit(std::to_string(i));
    }
    void TearDown() override {
        // The fixture's reference goes first and the pool is cleared next, so that scene objects
        // waiting there are let go before the base closes the world.
        rein.reset();
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setReinInfo("");
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // Replaces a scene left from an earlier case, or starts the first one. The returned pointer is
    // borrowed: it is good while rein holds the scene, so don't use it after rein.reset().
    UnitReinSelectScene* open() {
        rein = RefPtr<UnitReinSelectScene>(UnitReinSelectScene::create());
        if (running())
            Director::getInstance()->replaceScene(rein.get());
        else
            runScene(rein.get());
        EXPECT_TRUE(stepUntil([&] { return rein->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        return rein.get();
    }
    int indexOf(const std::string& id) const {
        const auto& entries = rein->getUnitListEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == id) return static_cast<int>(i);
        return -1;
    }
    // An id without an entry would pass -1 on to the scene, so use ids that SetUp added.
    void tapUnit(const std::string& id) { rein->touchUnitThum(indexOf(id)); }
    std::vector<std::string> chosen() const { return idsOf(rein->getReinList()); }
    static std::map<int, std::string> helperSlots() { return UserTeamInfo::shared()->getReinInfoAtMapData(); }
    // A missing layer or label gives an empty text, so the comparison fails with a message instead
    // of a crash. The "/3" is the text SetUp adds as UNIT_SELL_UNIT_NUM, so two chosen units read
    // "2/3".
    std::string countText() const {
        GameLayer* layer = LayerManager::getInstance()->get(UnitReinSelectScene::OPERATION_LAYER);
        auto* label = layer ? dynamic_cast<StringLabel*>(layer->getChildByName("select_cnt")) : nullptr;
        return label ? label->getString() : "";
    }
    // Counts the requests with this one id, so other queued requests don't disturb the result.
    static int queuedUpdates() {
        int n = 0;
        for (int i = 0; i < ConnectRequestList::shared()->getCount(); ++i)
            if (ConnectRequestList::shared()->getObject(i)->getRequestID() == "nr73zpvq") ++n;
        return n;
    }

    RefPtr<UnitReinSelectScene> rein;
};

// Entries are number:id pairs, and three that share the number 10 are expected to give three units
// in written order. In "10:5,10:999,10:1" the unknown 999 leaves no gap: unit 5 gets badge 1 and
// unit 1 gets badge 2. Unit 3 exists, yet "1:3" must not choose it.
TEST_F(ReinSelectTest, TheChoiceStartsFromHelperSlotsTenToTwelveInSlotOrderDroppingUnknownIds) {
    const struct {
        const char* what;
        const char* helpers;
        std::vector<std::string> chosen;
    } cases[] = {
        {"three slots", "10:4,10:2,10:6", {"4", "2", "6"}},
        {"an id no unit has", "10:5,10:999,10:1", {"5", "1"}},
        {"arms slots are not units", "1:3,10:2", {"2"}},
        {"nothing matches", "10:998,10:999", {}},
        {"no helpers", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserTeamInfo::shared()->setReinInfo(c.helpers);
        UnitReinSelectScene* scene = open();
        EXPECT_EQ(chosen(), c.chosen);
        EXPECT_EQ(scene->getReinCount(), static_cast<int>(c.chosen.size()));
        EXPECT_EQ(countText(), std::to_string(c.chosen.size()) + "/3");
        for (size_t i = 0; i < c.chosen.size(); ++i) EXPECT_EQ(scene->getBadgeNumbers().at(c.chosen[i]), static_cast<int>(i) + 1);
        // The scene is still the running one here; the next open() replaces it.
        rein.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(ReinSelectTest, TapsChooseUpToThreeAndAFourthChangesNothingAndPlaysNothing) {
    UnitReinSelectScene* scene = open();
    SpriteButton* clear = scene->getCacheSpriteButton(UnitReinSelectScene::BUTTON_CACHE_KEY, "clear_btn");
    SpriteButton* decide = scene->getCacheSpriteButton(UnitReinSelectScene::BUTTON_CACHE_KEY, "selected_btn");
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(decide, nullptr);
    // Clear starts disabled while decide is enabled, because deciding on no helpers is a valid
    // choice that empties the slots.
    EXPECT_FALSE(clear->getIsEnable()) << "nothing to clear";
    EXPECT_TRUE(decide->getIsEnable());
    // Drops whatever cues opening the scene played, so the next call reports the taps alone.
    sounds();
    for (const char* id : {"1", "3", "5"}) tapUnit(id);
    EXPECT_EQ(sounds(), (std::vector<int>{kOkCue, kOkCue, kOkCue}));
    EXPECT_EQ(chosen(), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(countText(), "3/3");
    EXPECT_TRUE(clear->getIsEnable());
    UserUnitInfoList* box = UserUnitInfoList::shared();
    // With three chosen, the mask greys the units that can't be added and leaves the chosen ones
    // clear, as a tap still removes them.
    for (const char* id : {"2", "4", "6"}) EXPECT_TRUE(scene->getMaskVisibleFlg(box->getObjectWithUserUnitID(id))) << id;
    for (const char* id : {"1", "3", "5"}) EXPECT_FALSE(scene->getMaskVisibleFlg(box->getObjectWithUserUnitID(id))) << id;
    tapUnit("2");
    EXPECT_TRUE(sounds().empty()) << "a fourth tap plays nothing";
    EXPECT_EQ(chosen(), (std::vector<std::string>{"1", "3", "5"}));
    // A tap on a chosen unit takes it out. The list 1, 3, 5 becomes 1, 5, and the badge of unit 5
    // moves from 3 to 2.
    tapUnit("3");
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_EQ(chosen(), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(scene->getBadgeNumbers().at("5"), 2);
    EXPECT_FALSE(scene->getMaskVisibleFlg(box->getObjectWithUserUnitID("2"))) << "below three nothing is greyed";
    EXPECT_EQ(countText(), "2/3");
    scene->clearList();
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    EXPECT_TRUE(chosen().empty());
    EXPECT_FALSE(clear->getIsEnable());
}

// Slots fill in tap order, not id order, and the rest get "0": taps on 6 and 2 give 10 = "6", 11 =
// "2", 12 = "0".
TEST_F(ReinSelectTest, DecideWritesTheSlotsQueuesTheUpdateAndGoesToThePlayerInformation) {
    const struct {
        const char* what;
        std::vector<std::string> taps;
        std::string s10, s11, s12;
    } cases[] = {
        {"two chosen", {"6", "2"}, "6", "2", "0"},
        {"none chosen", {}, "0", "0", "0"},
        {"three chosen", {"1", "2", "3"}, "1", "2", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setReinInfo("1:77,10:4,10:5,10:6");
        UnitReinSelectScene* scene = open();
        // The scene opens with 4, 5 and 6 chosen from the slots. Without clearing them the list
        // would be full, and taps on other units would change nothing.
        scene->clearList();
        for (const std::string& id : c.taps) tapUnit(id);
        scene->selectedRein();
        const std::map<int, std::string> slots = helperSlots();
        EXPECT_EQ(slots.at(10), c.s10);
        EXPECT_EQ(slots.at(11), c.s11);
        EXPECT_EQ(slots.at(12), c.s12);
        EXPECT_EQ(slots.at(1), "77") << "the arms slot is kept";
        EXPECT_EQ(queuedUpdates(), 1);
        ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
        EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), UnitReinSelectScene::BACK_SCENE_ID);
        // Lets the switch finish, so the next case opens from an idle scene manager.
        stepUntil([&] { return running() != scene && !SceneManager::getInstance()->isSwitching(); }, 240);
        rein.reset();
        AutoreleasePool::getInstance()->clear();
    }
}

// The taps add 1 and remove the stored 4, so the choice on screen differs from the slots. Going
// back must still leave "10:4" and an empty count of updates.
TEST_F(ReinSelectTest, TheBackKeyStoresNothingAndReturnsToThePlayerInformation) {
    UserTeamInfo::shared()->setReinInfo("10:4");
    UnitReinSelectScene* scene = open();
    tapUnit("1");
    tapUnit("4");
    EXPECT_EQ(scene->getBackSceneID(), UnitReinSelectScene::BACK_SCENE_ID);
    scene->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] {
        // The cast gives null while no game scene is running, so the wait simply goes on.
        auto* game = dynamic_cast<GameScene*>(running());
        return game && game->getMySceneID() == UnitReinSelectScene::BACK_SCENE_ID &&
               !SceneManager::getInstance()->isSwitching();
    }, 600));
    EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), "10:4");
    EXPECT_EQ(queuedUpdates(), 0);
}

TEST_F(ReinSelectTest, ALongPressOutsideTheGridOpensNothing) {
    UnitReinSelectScene* scene = open();
    stepFrames(60);
    // Calls the handler directly, without waiting out a real hold. The touch needs both the UI
    // point and its GL counterpart; adoptRef takes over the reference made by new, so the touch is
    // freed when the lambda returns.
    const auto hold = [&](const Vec2& at) {
        RefPtr<Touch> touch = adoptRef(new Touch());
        touch->setTouchInfo(0, at, Director::getInstance()->convertToGL(at));
        return scene->onTouchLong(touch.get(), nullptr);
    };
    EXPECT_FALSE(hold(Vec2(470, 970))) << "on the decide button";
    // Gives a scene opened by mistake time to appear before the check that the choice is still
    // running.
    settle();
    EXPECT_EQ(running(), scene);
    EXPECT_TRUE(hold(Vec2(80, 280))) << "the first cell";
    settle();
    EXPECT_NE(runningStep(), nullptr) << "its detail page";
    closeDetail(scene);
}

}  // namespace
