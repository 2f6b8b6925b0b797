// The bonus result step and the base's remaining helpers: the moves of a
// row's nodes, the boost digits, the clear bonus sums, the list of a clear
// bonus with its rows, the banner and the rows credited one after another,
// the scrolling, a new unit presented once, the long touches once all is
// shown, the friend request pages of three helpers and the return to the
// next story area's dungeon map.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "battle/BattleRewardList.h"
#include "ArmsRecords.h"
#include "common/Coord.h"
#include "core/ActionManager.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "master/AreaMst.h"
#include "master/ArmsMst.h"
#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/MissionMst.h"
#include "master/RewardMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "mission/MissionResultBonusScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "scene/UnitGetScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;
using mission_result::STEP_BONUS;
using mission_result::STEP_END;
using mission_result::STEP_FRIEND;
using mission_result::STEP_UNIT_EXP;

namespace {

constexpr int kMission = 9005;
constexpr int kUnit = 1001;
// The heights given to the bonus_base and bonus_category entries in open(). Rows lie 10 apart, so
// one row and its gap take 110.
constexpr float kRowHeight = 100;
constexpr float kCategoryHeight = 30;

// Entries are separated by commas, and each reads kind:id:amount:extra, so 10:1001:1:1 is kind 10,
// id 1001, amount 1, extra 1. A switchValue other than 0 makes the set a switch reward, at which
// the drawing of rows stops.
void addRewardSet(int id, const std::string& name, const std::string& entries, int switchValue = 0) {
    auto* set = new RewardMst();
    set->setRewardID(id);
    set->setName(name);
    set->setRewardInfo(entries);
    set->setIconID(switchValue);
    RewardMstList::shared()->addObject(id, set);
}

// The mission goes into the master list and its id and type into the reward info, which have to
// agree for the mission to be found again. The clear bonus flag is set to 1, since with 0 the sums
// come out as nothing whatever the mission holds.
void addMission(const std::string& clearBonus, int type = 1) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setMissionType(type);
    mission->setClearBonus(clearBonus);
    MissionMstList::shared()->addObject(mission);
    MissionRewardInfo::shared()->setClearMissionID(kMission);
    MissionRewardInfo::shared()->setClearMissionType(type);
    MissionRewardInfo::shared()->setClearBonus(1);
}

// The touch carries the point in both coordinate systems; callers give the UI one, with y running
// down from the top.
RefPtr<Touch> touchAt(const Vec2& ui) {
    RefPtr<Touch> touch = adoptRef(new Touch());
    touch->setTouchInfo(0, ui, Director::getInstance()->convertToGL(ui));
    return touch;
}

// The categories in list order, so one comparison checks both the sorting and the number of
// entries.
std::vector<int> categoriesOf(const MissionResultBonusScene::BonusList& list) {
    std::vector<int> out;
    for (const auto* info : list) out.push_back(info->category);
    return out;
}

// ---------------------------------------------------------------- the base's helpers

class ResultBaseHelpersTest : public SceneServerFixture {
protected:
    // The slots are reached through a static call and so outlast a single step; they are cleared
    // before the base fixture goes, to keep one test's slots out of the next.
    void TearDown() override {
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // Drives the action manager alone and by an exact time, where stepFrames would run whole
    // frames. The motion tests need this to stop halfway through a move.
    void advance(float t) { Director::getInstance()->getActionManager()->update(t); }
};

TEST_F(ResultBaseHelpersTest, ASpriteMovesInFromOneCanvasWidthRightEasedOutThenRestsAndOutEndsAWidthLeft) {
    RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_UNIT_EXP));
    // The positions 740 and -540 below are 100 plus and minus this width, so a different canvas
    // stops the test here.
    ASSERT_EQ(GameScene::getGameCanvasWidth(), 640);
    show(step.get());
    stepFrames(1);
    GameSprite* sprite = GameSprite::createFill(10, 10, Color3B(255, 0, 0));
    step->addChild(sprite);
    sprite->setPosition(Vec2(100, 50));
    // A duration of 0.4 after a delay of 0.3: still until 0.3, moving until 0.7, then resting
    // until 0.9.
    step->moveActionSprite(sprite, 0.4f, true, 0.3f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 740) << "in starts one canvas width to the right";
    advance(0.3f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 740) << "nothing moves during the delay";
    // 0.5 in all, which is 0.2 into the 0.4 of the move. The sprite has covered about 452.5 of the
    // 640 and stands near 287.5.
    advance(0.2f);
    // Half the move eased out at rate 2 is past half the way (0.5^(1/2) of it).
    EXPECT_NEAR(sprite->getPositionX(), 740 - 640 * 0.70710678f, 1.0f);
    advance(0.2f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100) << "reached after delay + duration";
    EXPECT_GT(sprite->getNumberOfRunningActions(), 0) << "then 0.2 s of rest";
    // Slightly more than the 0.2 of rest, so rounding in the summed times cannot leave the last
    // action unfinished.
    advance(0.21f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);

    step->moveActionSprite(sprite, 0.4f, false, 0);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100) << "out starts where it stands";
    // Longer than the 0.4 of the move, and there is no delay, so the sprite has reached 100 - 640.
    advance(0.5f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), -540);
}

TEST_F(ResultBaseHelpersTest, ANumberCentredByItsAnchorStandsStillAndOneAtTheLeftSlidesIn) {
    RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_UNIT_EXP));
    // The entry is 100 wide from 200, so its middle lies 50 to the right of its left edge.
    step->getLayoutCacheList()->addLayout("amount", Rect(200, 300, 100, 30), 24);
    StringLabel* centred = step->setMoveNum(10, "amount", 42, Vec2(0.5f, 0.5f));
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getNumberOfRunningActions(), 0) << "a centred number does not slide";
    EXPECT_FLOAT_EQ(centred->getAnchorPoint().x, 0.5f);
    const float centredX = centred->getPositionX();
    StringLabel* left = step->setMoveNum(10, "amount", 42, Vec2(0, 0));
    ASSERT_NE(left, nullptr);
    EXPECT_GT(left->getNumberOfRunningActions(), 0) << "a number anchored at its left slides in";
    // The sliding number still stands at its start, one canvas width too far right. Adding 640
    // takes that shift out and leaves the 50 between the entry's left edge and its middle.
    EXPECT_FLOAT_EQ(centredX - left->getPositionX() + 640, 50 + 0) << "centred: half the entry's width further";
    // An entry the layout lacks gives no label and no failure, so callers have to be ready for
    // null.
    EXPECT_EQ(step->setMoveNum(10, "no such entry", 1), nullptr);
}

// A boost parameter and the x of each texture cell expected for it, the captions left out.
struct BoostCase {
    const char* param;
    std::vector<float> cells;
};

TEST_F(ResultBaseHelpersTest, TheBoostDigitsComeFromTheSheetsCellsBetweenTheTwoCaptionsCentredAboveTheEntry) {
    // The test world has no pictures: the captions are empty sprites, the cells 10 x 20.
    const BoostCase cases[] = {{"1,50:0", {0, 100, 40}}, {"1,100:0", {10}}};
    int itemID = 700;
    for (const BoostCase& c : cases) {
        // Each case gets an item id of its own, 701 and 702, so the second does not read the first
        // one's parameter.
        auto* item = new ItemMst();
        item->setItemID(++itemID);
        item->setBoostParam(c.param);
        ItemMstList::shared()->addObject(item->getItemID(), item);
        RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_UNIT_EXP));
        step->getLayoutCacheList()->addLayout("boost", Rect(0, 500, 640, 40), 0);
        const GraphicUtils::SpriteList sprites = step->setBoostParam(10, "boost", itemID);
        // The list starts with one caption and ends with the other, which is why digit i is found
        // at i + 1.
        ASSERT_EQ(sprites.size(), c.cells.size() + 2) << c.param;
        float width = 0;
        // The captions count towards the width too, because the whole line is centred and not the
        // digits alone.
        for (GameSprite* s : sprites) width += s->getContentSize().width;
        for (size_t i = 0; i < c.cells.size(); ++i) {
            GameSprite* digit = sprites[i + 1];
            EXPECT_FLOAT_EQ(digit->getTextureRect().origin.x, c.cells[i]) << c.param << " cell " << i;
            EXPECT_FLOAT_EQ(digit->getContentSize().width, 10) << c.param;
        }
        // Where a sprite of a cell's size stands whose top-left is put there, 18 above the entry.
        GameSprite* where = GameSprite::createFill(10, 20, Color3B(0, 0, 0));
        // addSprite turns the top-left corner into a node position, so the expected place goes
        // through the layer's own conversion and the test need not repeat it. Three cells between
        // captions of no width would start at (640 - 30) / 2 = 305.
        LayerManager::getInstance()->addSprite(10, where, (640 - width) / 2 + sprites.front()->getContentSize().width,
                                               500 - 18 - 20, 1);
        EXPECT_FLOAT_EQ(sprites[1]->getPositionX(), where->getPositionX()) << c.param << ": centred on the canvas";
        EXPECT_FLOAT_EQ(sprites[1]->getPositionY(), where->getPositionY()) << c.param << ": 18 above the entry";
    }
}

TEST_F(ResultBaseHelpersTest, TheClearBonusSumsAddEachKindAcrossSetsAndAreZeroWithoutTheBonus) {
    addRewardSet(21, "A", "90:0:50:0,30:0:1000:0,70:0:300:0");
    addRewardSet(22, "B", "70:0:5:0,90:0:7:0,10:1001:1:1");
    // Set 23 does not exist and adds nothing. Kind 70 gives 300 + 5 = 305 exp, kind 90 gives 50 +
    // 7 = 57 dia and kind 30 gives 1000 Zod; the unit of kind 10 enters none of the three sums.
    addMission("21,22,23");
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusEXP(), 305);
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusDia(), 57);
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusZod(), 1000);
    // The mission still names its sets; the flag alone takes the sums to zero.
    MissionRewardInfo::shared()->setClearBonus(0);
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusEXP(), 0);
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusDia(), 0);
    EXPECT_EQ(MissionResultBaseScene::getRewardBonusZod(), 0);
}

// Three helpers: a page each, then the end step. Compared with the zero-based
// exp page index, the chain would end after the first.
TEST_F(ResultBaseHelpersTest, ThreeHelpersEachGetTheirFriendRequestPageBeforeTheEnd) {
    // The real result scenes are registered first, and the loop below then replaces the friend and
    // end steps with plain landing scenes that record the id asked for.
    registerMissionResultScenes();
    std::vector<int> opened;
    for (int id : {STEP_FRIEND, STEP_END})
        SceneUtils::registerGameScene(id, [&opened](int asked) -> GameScene* {
            opened.push_back(asked);
            auto* landing = new LandingScene();
            return landing;
        });
    addMission("");
    MissionRewardInfo* reward = MissionRewardInfo::shared();
    // The ids and the types are parallel lists, one entry of each per helper.
    reward->setReinFriendIDs({"f1", "f2", "f3"});
    reward->setReinFriendTypes({0, 0, 0});
    reward->setCurrentReinIndex(0);
    reward->setFriendRequestIndex(0);
    auto* level = new TeamLvMst();
    level->setLv(1);
    level->setFriendCnt(50);
    TeamLvMstList::shared()->addObject(1, level);
    UserTeamInfo::shared()->setLv(1);
    std::vector<int> indices;
    for (int page = 0; page < 3; ++page) {
        // A new step for each page: the place in the list is kept in the reward info, not in the
        // scene, so it has to survive the change of scene.
        RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_FRIEND));
        show(step.get());
        stepFrames(1);
        // Read before changeNextScenes, while the index still belongs to the page on show.
        indices.push_back(reward->getFriendRequestIndex());
        step->changeNextScenes(STEP_FRIEND);
        // A few frames for the scene change to go through before the next page is shown.
        stepFrames(3);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2})) << "a page for each helper";
    EXPECT_EQ(opened, (std::vector<int>{STEP_FRIEND, STEP_FRIEND, STEP_END}))
        << "the second and third helpers' pages, then the end through the step scene";
}

// The last main-story mission of the last dungeon of story area 31 (order 1)
// under the world 30: the dungeon map of story area 32 (order 2) follows.
class ResultReturnTest : public ResultBaseHelpersTest {
protected:
    // Builds the area tree, then makes the mission the last one of the only dungeon in story area
    // 31. Area 33 is added before area 32 but has the later order, so taking the next area as it
    // was added would give the wrong map.
    void SetUp() override {
        ResultBaseHelpersTest::SetUp();
        addArea(1, 0, 1, 1);
        addArea(30, 1, 6, 1);
        addArea(31, 30, 3, 1);
        addArea(33, 30, 3, 3);
        addArea(32, 30, 3, 2);
        addArea(310, 31, AreaMst::AREA_TYPE_DUNGEON, 1);
        addMission("");
        // Fetched back from the list because addMission keeps no pointer to it; the fields set
        // here place the mission in dungeon 310 as a main-story one.
        MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(kMission);
        mission->setAreaID(310);
        mission->setStoryType(1);
        mission->setDispOrder(1);
        mission->setResultReturnType(1);
        // The maker that takes parameters is registered for 15200 and notes what it was given, so
        // a test can tell an opening with parameters from one by id alone.
        SceneUtils::registerGameSceneWithParams(15200, [this](int, const std::vector<int>& params) -> GameScene* {
            mapParams = params;
            return new LandingScene();
        });
    }
    static void addArea(int id, int parent, int type, int order) {
        auto* area = new AreaMst();
        area->setAreaID(id);
        area->setParentAreaID(parent);
        area->setAreaType(type);
        area->setDispOrder(order);
        AreaMstList::shared()->addObject(area);
    }
    std::vector<int> mapParams;
};

TEST_F(ResultReturnTest, TheLastMainStoryMissionOfTheLastDungeonOpensTheNextStoryAreasDungeonMap) {
    BattleRewardList::shared()->addObject(std::make_unique<BattleRewardItem>());
    BattleRewardList::shared()->loadDispRewardCsv("20:1");
    // Makes sure there is a reward to lose; without it the empty list at the end would prove
    // nothing.
    ASSERT_EQ(BattleRewardList::shared()->getCount(), 1);
    RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_END));
    show(step.get());
    step->changeNextScenes(STEP_END);
    // Read without stepping a frame, so the map's maker has to run inside changeNextScenes itself.
    // The parameters name area 32, the next by order.
    EXPECT_EQ(mapParams, (std::vector<int>{32, 0}));
    EXPECT_EQ(BattleRewardList::shared()->getCount(), 0) << "the battle's rewards go with the chain";
    EXPECT_TRUE(BattleRewardList::shared()->getDispRewards().empty());
}

TEST_F(ResultReturnTest, AMainStoryMissionBeforeTheLastGoesToTheDungeonMapStep) {
    // A second main-story mission in the same dungeon with order 2, so the finished one, with
    // order 1, is no longer the last.
    auto* later = new MissionMst();
    later->setMissionID(kMission + 1);
    later->setAreaID(310);
    later->setStoryType(1);
    later->setDispOrder(2);
    MissionMstList::shared()->addObject(later);
    RefPtr<MissionResultBaseScene> step(new MissionResultBaseScene(STEP_END));
    show(step.get());
    step->changeNextScenes(STEP_END);
    // Both ways end at 15200, so the recorded parameters and not the scene id tell them apart.
    EXPECT_TRUE(mapParams.empty()) << "no dungeon map of the next area";
    EXPECT_TRUE(pumpUntil([&] { return runningId() == 15200; })) << "the dungeon map step";
    EXPECT_TRUE(mapParams.empty()) << "opened by id alone";
}

// ---------------------------------------------------------------- the bonus step

class BonusStepTest : public SceneServerFixture {
protected:
    // Sets up what the bonus step reads from elsewhere: open layers, the scenes it can leave for,
    // the Zod and premium currency it counts up, a unit to hand out and a maker that records the
    // unit presentations.
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The layers where the launch puts them: a touch's point meets the nodes on them.
        tv2test::GameWorld::openLayersOnView();
        registerMissionResultScenes();
        // Registered after the real result scenes so that these take their place. Each landing
        // scene takes the id asked for, which lets runningId() tell where the step went.
        for (int id : {STEP_UNIT_EXP, mission_result::STEP_CHALLENGE, STEP_END})
            SceneUtils::registerGameScene(id, [](int asked) -> GameScene* {
                auto* landing = new LandingScene();
                landing->setMySceneID(asked);
                return landing;
            });
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue("9999999");
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        // The starting amounts are 2000 Zod and 10 of the premium currency; the crediting test
        // builds its 3000 and 60 on them.
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(2000);
        UserPointInfoList::shared()->addObject(zod);
        UserDiamondInfoList::shared()->setDispDia(10);
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setMaxLv(60);
        UnitMstList::shared()->addObject(unit);
        // Records the unit and returns no scene, so a presentation shows up in the vector while
        // the bonus step carries on.
        UnitGetScreens::setMaker(UnitGetScreens::Kind::Result, [this](int unitID, int offset) -> GameScene* {
            presented.push_back({unitID, offset});
            return nullptr;
        });
    }
    void TearDown() override {
        held.reset();
        // The maker captured this fixture, so it has to be taken out before the fixture is
        // destroyed, or a later presentation would call into a dead object.
        UnitGetScreens::setMaker(UnitGetScreens::Kind::Result, nullptr);
        // The repeating test switches the shared settings on; a failed ASSERT there skips its own
        // clean-up, so it is done here as well.
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // The step with its layout entries (the files are not in the test world).
    MissionResultBonusScene* open(float scrollHeight = 600) {
        auto* step = new MissionResultBonusScene();
        held = step;
        // The entries have to be in the step's list before show(), because the rows are laid out
        // from them when the step starts.
        LayoutCacheList* layouts = step->getLayoutCacheList();
        layouts->addLayout("bonus_get", Rect(20, 200, 600, 100), 0);
        layouts->addLayout("bonus_category", Rect(20, 310, 600, kCategoryHeight), 0);
        layouts->addLayout("bonus_base", Rect(20, 350, 600, kRowHeight), 0);
        layouts->addLayout("bonus_thum", Rect(30, 355, 90, 90), 0);
        layouts->addLayout("bonus_get_info", Rect(140, 360, 300, 30), 24);
        layouts->addLayout("bonus_info_num", Rect(440, 400, 160, 30), 24);
        layouts->addLayout("scroll_area_b", Rect(20, 350, 600, scrollHeight), 0);
        layouts->addLayout("scroll_bar_b", Rect(622, 350, 8, scrollHeight), 0);
        layouts->addLayout("clip_area_b", Rect(20, 350, 600, scrollHeight), 0);
        show(step);
        stepFrames(2);
        return step;
    }
    // The flag is stored as given; the tests pass 2 for a unit that is to be presented as new.
    void addNewBoxUnit(const std::string& userUnitID, int newFlag) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID(userUnitID);
        unit->setUnitID(kUnit);
        unit->setNewFlg(newFlag);
        UserUnitInfoList::shared()->addObject(unit);
    }
    // Frames until the step is in the state (or leaves); false after the cap.
    bool runUntilState(MissionResultBonusScene* step, int state, int cap = 2000) {
        for (int i = 0; i < cap; ++i) {
            // Gives up as soon as another scene runs, instead of spending the remaining frames on
            // a step that has left. The state is compared once more on the way out, so a state
            // reached just as the step leaves still counts.
            if (runningId() != STEP_BONUS || step->getState() == state) return step->getState() == state;
            stepFrames(1);
        }
        return false;
    }
    void tap(MissionResultBonusScene* step) {
        // Below the scroll area, which with the usual height ends at 950, so the tap lands on no
        // row.
        RefPtr<Touch> touch = touchAt(Vec2(320, 1100));
        step->onTouchEnded2(touch.get(), nullptr);
    }

    struct Presented {
        int unitID, offset;
        // Lets gtest compare whole vectors of presentations.
        bool operator==(const Presented& o) const { return unitID == o.unitID && offset == o.offset; }
    };
    std::vector<Presented> presented;
    RefPtr<GameScene> held;
};

TEST_F(BonusStepTest, TheListHoldsEachSetsEntriesSortedStablyByCategoryAndSkipsMissingSets) {
    addRewardSet(12, "First clear", "90:0:50:0,10:1001:1:1");
    addRewardSet(13, "Gold", "30:0:1000:0");
    addRewardSet(14, "More", "90:0:1:0,90:0:2:0");
    // The list is ordered by category and not by kind: kind 90 falls into category 1, kind 30 into
    // 4 and kind 10 into 8. Set 12 names its unit last and its gems first, and the gold of set 13
    // ends up between them.
    EXPECT_EQ(categoriesOf(MissionResultBonusScene::makeBonusList("12,13")), (std::vector<int>{1, 4, 8}));
    // There is no set 99, and the list is the same as without it.
    EXPECT_EQ(categoriesOf(MissionResultBonusScene::makeBonusList("12,99,13")), (std::vector<int>{1, 4, 8}));
    const auto list = MissionResultBonusScene::makeBonusList("12,14");
    ASSERT_EQ(list.size(), 4u);
    // All three gem entries are of category 1. The 50 of set 12 stays ahead of the 1 and 2 of set
    // 14, and the unit comes last.
    EXPECT_EQ(list.at(0)->amount, 50) << "equal categories keep their order";
    EXPECT_EQ(list.at(1)->amount, 1);
    EXPECT_EQ(list.at(2)->amount, 2);
    EXPECT_EQ(list.at(3)->name, "First clear");
    EXPECT_EQ(list.at(3)->id, 1001);
    EXPECT_EQ(list.at(3)->extra, 1);
}

TEST_F(BonusStepTest, AnEmptyClearBonusLeavesAtOnceForTheStepAfterTheBonus) {
    addMission("");
    // The returned step is not used: with no bonus there is nothing to show and it moves on by
    // itself.
    open();
    EXPECT_TRUE(pumpUntil([&] { return runningId() == STEP_UNIT_EXP; }));
}

TEST_F(BonusStepTest, EachRowLiesARowAndTenBelowTheOneBeforeWithItsNameAndItsAmountRightAligned) {
    addRewardSet(12, "First clear", "90:0:50:0,10:1001:1:1");
    addRewardSet(13, "Gold", "30:0:1000:0");
    addMission("12,13");
    MissionResultBonusScene* step = open();
    // Two sets, but three entries and so three rows. An ASSERT, since the loop below looks each of
    // them up by number.
    ASSERT_EQ(step->getRowCount(), 3);
    for (int n = 0; n < 3; ++n) {
        const std::string key = "result_bonus_reward_" + std::to_string(n);
        GameSprite* plate = step->getCacheSprite(key, "base_plate");
        ASSERT_NE(plate, nullptr) << n;
        GameSprite* where = GameSprite::createFill(10, 10, Color3B(0, 0, 0));
        // The tops of the plates are 350, 460 and 570. A sprite placed there through addSprite
        // gives the node position to compare with.
        LayerManager::getInstance()->addSprite(8, where, 20, 350 + n * (kRowHeight + 10), 0);
        EXPECT_FLOAT_EQ(plate->getPositionY(), where->getPositionY()) << n;
        EXPECT_NE(step->getCacheStringLabelList(key, "bonus_get_info_" + std::to_string(n)), nullptr) << n;
        BitmapLabelEx* amount = step->getCacheBitmapLabelEx(key, "bonus_info_num_" + std::to_string(n));
        ASSERT_NE(amount, nullptr) << n;
        EXPECT_FLOAT_EQ(amount->getAnchorPoint().x, 1) << "right-aligned";
        // 600 is the right edge of the number's entry, 440 + 160; with an anchor of 1 the text
        // grows to the left from there. The y values are 410, 520 and 630.
        EXPECT_FLOAT_EQ(amount->getPositionUI().x, 600);
        EXPECT_FLOAT_EQ(amount->getPositionUI().y, 400 + 10 + n * (kRowHeight + 10));
    }
    // Row 0 is the gem entry of category 1, and its 50 is written with an X in front.
    EXPECT_EQ(step->getCacheBitmapLabelEx("result_bonus_reward_0", "bonus_info_num_0")->getString(), "X50");
}

TEST_F(BonusStepTest, ASwitchRewardIsTheLastRowDrawnAndLaterRewardsAreNeitherShownNorCredited) {
    addRewardSet(12, "Gems", "90:0:50:0");
    addRewardSet(13, "Gate", "30:0:5:0", 7);
    addRewardSet(14, "Exp", "70:0:300:0");
    addMission("12,13,14");
    MissionResultBonusScene* step = open();
    // The list itself is not cut: all three rewards are in it. Set 13 carries the switch value 7
    // and comes second, so the third is the one left out.
    EXPECT_EQ(step->getBonusList().size(), 3u);
    EXPECT_EQ(step->getRowCount(), 2) << "drawing stops after the switch reward's row";
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
    // The list also runs to its end without a tap, as the timing test below shows.
    tap(step);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT));
    EXPECT_EQ(step->getCreditedRows(), (std::vector<int>{0, 1}));
}

TEST_F(BonusStepTest, TheBannerStaysSixtyFramesThenTheRowsSlideInAQuarterSecondApartAndAreCreditedInTurn) {
    addRewardSet(12, "Gems", "90:0:50:0");
    addRewardSet(13, "Gold", "30:0:1000:0");
    addRewardSet(14, "Rank", "70:0:300:0");
    addMission("12,13,14");
    MissionResultBonusScene* step = open();
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
    int frames = 0;
    // The limit of 100 keeps a banner that does not end from hanging the test; the count below
    // then fails instead.
    while (step->getState() == MissionResultBonusScene::STATE_BANNER_WAIT && frames < 100) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    // Each plate back in place a quarter second (15 frames) after the one above.
    std::vector<int> arrived(3, -1);
    // The plates come to rest at the x of their entry, 20, converted to a node position in the
    // same way as the rows.
    GameSprite* where = GameSprite::createFill(10, 10, Color3B(0, 0, 0));
    LayerManager::getInstance()->addSprite(8, where, 20, 350, 0);
    const float plateX = where->getPositionX();
    std::vector<int> creditedAt(3, -1);
    int dia = -1, zod = -1;
    // Each round looks first and steps a frame afterwards, so the indices noted are the number of
    // frames run since the banner ended.
    for (int f = 0; f < 600 && step->getState() != MissionResultBonusScene::STATE_WAIT_NEXT; ++f) {
        for (int n = 0; n < 3; ++n) {
            GameSprite* plate = step->getCacheSprite("result_bonus_reward_" + std::to_string(n), "base_plate");
            // Both conditions are needed: a plate whose move has not begun may have no action
            // running, and one that is sliding may be passing any position.
            if (arrived[n] < 0 && plate && plate->getNumberOfRunningActions() == 0 && plate->getPositionX() == plateX)
                arrived[n] = f;
        }
        const auto& credited = step->getCreditedRows();
        // The credited rows only gain entries here, so the first round in which index i exists is
        // noted as the time of that credit.
        for (size_t i = 0; i < credited.size(); ++i)
            if (creditedAt[i] < 0) {
                creditedAt[i] = f;
                // The amount is read at the moment the next row is credited. The gems of row 0
                // must have been counted in full by then, 10 + 50 = 60, and likewise the Zod by
                // row 2, 2000 + 1000 = 3000.
                if (i == 1) dia = UserDiamondInfoList::shared()->getDispDia();
                if (i == 2) zod = UserPointInfoList::shared()->getZod();
            }
        stepFrames(1);
    }
    ASSERT_EQ(step->getState(), MissionResultBonusScene::STATE_WAIT_NEXT);
    // A frame either way is allowed, as the quarter second may end just before or after a frame is
    // looked at.
    EXPECT_NEAR(arrived[1] - arrived[0], 15, 1);
    EXPECT_NEAR(arrived[2] - arrived[1], 15, 1);
    EXPECT_EQ(dia, 60) << "the premium currency counted to its end before the Zod row";
    EXPECT_EQ(zod, 3000) << "the Zod counted to its end before the rank exp row";
    EXPECT_LT(creditedAt[0], creditedAt[1]);
    EXPECT_LT(creditedAt[1], creditedAt[2]);
    // Waiting for Next must not begin while the header is still counting up the last amount.
    EXPECT_FALSE(step->isHeaderCounting());
}

TEST_F(BonusStepTest, ARowOfTheLastCategoryScrollsOneRowAndANewCategoryAlsoItsHeader) {
    addRewardSet(12, "Gems", "90:0:50:0");
    addRewardSet(13, "Gold", "30:0:10:0,30:0:20:0");
    addMission("12,13");
    // With no height to show rows in, the second and third rows each force a scroll.
    MissionResultBonusScene* step = open(0);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
    tap(step);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT));
    const float pitch = kRowHeight + 10;
    // The first gold row opens a new category and scrolls 110 + 30 + 5 = 145, making room for the
    // header and its gap. The second gold row shares that category and scrolls 110.
    EXPECT_EQ(step->getScrollSteps(), (std::vector<float>{pitch + kCategoryHeight + 5, pitch}));
}

TEST_F(BonusStepTest, ANewUnitIsPresentedOncePerUnitOverTheStep) {
    // Two entries for the same unit, so two rows are credited while only one of them may bring the
    // presentation.
    addRewardSet(12, "Friends", "10:1001:1:1,10:1001:1:1");
    addMission("12");
    addNewBoxUnit("u1", 2);
    MissionResultBonusScene* step = open();
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
    tap(step);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT));
    EXPECT_EQ(presented, (std::vector<Presented>{{kUnit, 20}}));
    // The step remembers which units it has announced; the repeated id adds nothing to that
    // record.
    EXPECT_EQ(step->getAnnouncedUnits().size(), 1u);
}

// New arms are presented with the summoner who owns them; without one, nothing.
TEST_F(BonusStepTest, NewArmsArePresentedOnlyWithTheirSummoner) {
    // Both rounds share the one fixture, so the arms and the summoners are emptied each time;
    // otherwise the summoner of the first round would still own the arms in the second.
    for (bool withSummoner : {true, false}) {
        std::vector<int> arms;
        UnitGetScreens::setMaker(UnitGetScreens::Kind::ResultArms, [&arms](int armsID, int offset) -> GameScene* {
            // Folds both numbers into one int: arms 501 with offset 20 is recorded as 50120.
            arms.push_back(armsID * 100 + offset);
            return nullptr;
        });
        UserArmsInfoList::shared()->removeAllObjects();
        UserSummonerInfoList::shared()->removeAllObjects();
        ArmsMst* row = tv2test::addArmsRow({501, -1, 10, 0, {}, {}, {}, {}});
        row->setRare(1);
        tv2test::addUserArms("a1", 501, 1)->setNewFlg(2);
        // The summoner is tied to the arms by the user arms id a1, and this entry is the only
        // difference between the two rounds.
        if (withSummoner) tv2test::addSummonerEntry(0, -1, "a1");
        addRewardSet(12, "Blade", "11:501:1:1");
        addMission("12");
        MissionResultBonusScene* step = open();
        // Kind 11 falls into category 6, which shows that the reward was read as arms before the
        // presentation is looked at.
        ASSERT_EQ(categoriesOf(step->getBonusList()), (std::vector<int>{6}));
        ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
        tap(step);
        ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT));
        EXPECT_EQ(arms, withSummoner ? std::vector<int>{501 * 100 + 20} : std::vector<int>{}) << withSummoner;
        // The maker holds a reference to the vector of this round, which ends with the loop body,
        // so it must go first.
        UnitGetScreens::setMaker(UnitGetScreens::Kind::ResultArms, nullptr);
        held.reset();
    }
}

// Whether a new unit stops the repetition, and how many presentations are expected with that
// setting.
struct FastCase {
    bool newUnitStop;
    size_t presentations;
};

TEST_F(BonusStepTest, WhileRepeatingTheListRunsByItselfAndLeavesInTheFifthFrameAfterTheLastRow) {
    for (const FastCase& c : {FastCase{false, 0}, FastCase{true, 1}}) {
        presented.clear();
        // Removes the new unit of the round before, so each round has exactly one to present.
        UserUnitInfoList::shared()->removeAllObjects();
        addRewardSet(12, "Friends", "90:0:5:0,10:1001:1:1");
        addMission("12");
        addNewBoxUnit("u1", 2);
        // The settings are made before the step is opened, so it is in repeating mode from its
        // first frame.
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
        MissionRepeatConfigInfo::shared()->setNewUnitStopFlg(c.newUnitStop);
        MissionResultBonusScene* step = open();
        ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
        int frames = 0;
        while (step->getState() == MissionResultBonusScene::STATE_BANNER_WAIT && frames < 100) {
            stepFrames(1);
            ++frames;
        }
        // The same sixty frames as in the timing test without repetition.
        EXPECT_EQ(frames, 60) << "the banner's time is not shortened";
        ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT)) << "no tap needed";
        // Once the Next button's layer stands, the fifth frame moves on.
        int waited = 0;
        for (int f = 0; f < 100 && step->getState() == MissionResultBonusScene::STATE_WAIT_NEXT; ++f) {
            stepFrames(1);
            // Frames in which the button's layer is still sliding in are left out, so the five do
            // not depend on how long the slide takes.
            if (!step->isSlideLayer(MissionResultBaseScene::NEXT_BUTTON_LAYER)) ++waited;
        }
        EXPECT_EQ(waited, 5) << c.newUnitStop;
        // The same new unit is handed out in both rounds; it is presented only where the new-unit
        // stop is on.
        EXPECT_EQ(presented.size(), c.presentations) << "new-unit stop " << c.newUnitStop;
        EXPECT_TRUE(pumpUntil([&] { return runningId() == STEP_UNIT_EXP; }));
        // Lets go of the step and puts the settings back, so the second round starts from the same
        // state as the first.
        held.reset();
        MissionRepeatConfigInfo::shared()->init();
    }
}

TEST_F(BonusStepTest, ALongTouchOpensAnItemsDetailOnlyOnceAllRowsAreShownAndTheCancelButtonAsksAsAResult) {
    auto* potion = new ItemMst();
    potion->setItemID(31);
    potion->setItemKind(1);
    ItemMstList::shared()->addObject(31, potion);
    // Kind 20 with the id 31 refers to the item added just above, two of them.
    addRewardSet(12, "Potion", "20:31:2:0");
    addMission("12");
    MissionResultBonusScene* step = open();
    // The thumbnail's pictures are not in the test world: its first sprite is given the frame's size.
    Node* thumbnail = step->getObjectByTag(MissionResultBonusScene::LIST_LAYER, MissionResultBonusScene::THUM_TAG_BASE);
    ASSERT_NE(thumbnail, nullptr) << "the thumbnail carries its row's tag";
    thumbnail->setScale(1);
    thumbnail->setContentSize(Size(90, 90));
    // The middle of the 90 x 90 thumbnail entry, at (75, 400).
    const Vec2 thumb(30 + 45, 355 + 45);
    RefPtr<Touch> touch = touchAt(thumb);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_BANNER_WAIT));
    // This very touch is used again after the list is done, so only the step's state can change
    // the answer.
    EXPECT_FALSE(step->onTouchLong(touch.get(), nullptr)) << "not before the list is done";
    EXPECT_TRUE(step->getItemDetailRequests().empty());
    tap(step);
    ASSERT_TRUE(runUntilState(step, MissionResultBonusScene::STATE_WAIT_NEXT));
    // Some frames more after the state is reached, before the long touch is expected to be
    // switched on.
    stepFrames(30);
    ASSERT_TRUE(step->isLongTouchEnabled());
    EXPECT_TRUE(step->onTouchLong(touch.get(), nullptr));
    // Exactly one request: the refused touch from before must not have left one behind.
    ASSERT_EQ(step->getItemDetailRequests().size(), 1u);
    EXPECT_EQ(step->getItemDetailRequests()[0].itemId, 31);
    EXPECT_EQ(step->getItemDetailRequests()[0].layer, 20);
    // The scroll area ends at 350 + 600 = 950, so a point at 1100 lies below it.
    RefPtr<Touch> outside = touchAt(Vec2(320, 1100));
    EXPECT_FALSE(step->onTouchLong(outside.get(), nullptr)) << "outside the scroll area";

    GameSprite* cancel = GameSprite::createFill(100, 60, Color3B(255, 255, 255));
    // The step recognises the button by this tag on this layer, so a plain sprite will do. It
    // covers 500 to 600 by 1000 to 1060, and the touch lands in its middle.
    cancel->setTag(MissionResultBaseScene::CANCEL_REPEAT_TAG);
    LayerManager::getInstance()->addSprite(MissionResultBaseScene::CANCEL_REPEAT_LAYER, cancel, 500, 1000, 5);
    RefPtr<Touch> onCancel = touchAt(Vec2(550, 1030));
    step->onTouchEnded2(onCancel.get(), nullptr);
    // The check scene arrives some frames after the touch, hence the pumping; the ASSERT also
    // keeps the cast further down from being used on another scene.
    ASSERT_TRUE(pumpUntil([] {
        return dynamic_cast<MissionRepeatCancelCheckScene*>(Director::getInstance()->getRunningScene()) != nullptr;
    })) << "the cancel check is pushed";
    EXPECT_TRUE(dynamic_cast<MissionRepeatCancelCheckScene*>(Director::getInstance()->getRunningScene())->getResultFlg())
        << "asked as from a result";
}

}  // namespace
