// The arms skill equipment screens over the demo's layouts: the top list
// leading to the skill choice and keeping its scroll for the return, the
// grid and wide layouts of the equipment list and the remembered choice
// between them, the wide rows' slots and costs, the skill choice's rows,
// badges and requests, and the equipment detail's set rule and request.
// The hero's arms: "a2" (2 slots, cap 5), "a4" (4 slots, cap 9), "a0"
// (no slot, cap 5) and "a8" (4 slots, cap 8), in store order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../scene/DialogFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "constants/LayoutPaths.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "summon/ArmsSkillEquipListScenes.h"
#include "summon/ArmsSkillEquipSelectScene.h"
#include "summon/ArmsSkillView.h"
#include "summon/ArmsView.h"
#include "summon/SummonScenes.h"
#include "summon/SummonerArmSkillEquipDetailScene.h"
#include "summon/SummonerArmSortScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Takes the skill choice, the arms lists and the detail through real scene changes and reads the
// outcome from the screens, the stores and the request queue. SetUp resets the shared settings and
// fills in the arms and skills of one hero; a test adds the skills already set before it opens a
// screen. runUntil(), waitFor() and the openers step until the wanted scene is ready, and their
// result can be null. rowEvent() plays a touch on a skill row, after which setOn() tells what the
// arms hold and queued() what waits to be sent.
constexpr int kHero = 1;
// The id under which the queue is searched for the skill equipment request.
constexpr const char* kSkillRequest = "2Cg3Iwv1";

// Reads a layout from the demo's sources, found from TV2_TEST_SOURCE_DIR or, when that is not set,
// from tests under the working directory. A file that cannot be opened gives an empty list and no
// error, so the caller has to check.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

const std::vector<std::string> kFrames = {
    "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_red1.png", "btn_square_sub_label_sortfilter.png",
    "btn_square_sub_label_filteruse.png", "list_plate_d.png", "list_plate1.png", "tab_three1.png", "tab_three2.png",
};

// The hero has learned 700, 701, 702, 703 and 705, which cost 1, 2, 3, 4 and 1. 704 costs 5 and
// can only be learned later, and 702 stands in both lists. The expected ids, costs and notices in
// the tests all follow from these numbers and from the slots and caps of the four arms.
class ArmsSkillEquipTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path :
             {LAYOUT_SUMMONER_ARM_LIST, LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL, LAYOUT_SUMMONER_ARM_LIST_WIDE,
              LAYOUT_SUMMONER_ARM_SKILL_FRAME, LAYOUT_SUMMONER_ARM_SKILL_BASE, LAYOUT_UNIT_THUM,
              "layout/sort/ArmsSkillSort.csv", "layout/sort/ArmsSkillFilter.csv"})
            files.emplace_back(path, demoLayout(path));
        // Stops at the first layout that could not be read and names it, instead of letting the
        // screens fail later for want of their controls.
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        image->retain();
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 60)),
                                                            name);
        TextManager::shared()->addLines({"ARMS_SKILL_EQUIPE_OVER,No free slot", "ARMS_SKILL_COST_OVER,Over the cost",
                                         "ARMS_SKILL_SET_TITLE,Set skills", "GET_CAP,Learn"});
        // The function type under which skills are set and read here; it is the 1 in front of each
        // entry of queued().
        UserState::shared()->setFunctionType(1);
        UserState::shared()->armsSkillEquipWide = 0;
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        ArmsSkillSortInfo::shared()->setFilterState(std::map<int, bool>{});
        ArmsSkillSortInfo::shared()->setSortState(0);
        ArmsSkillSortInfo::shared()->setOrderFlg(0);
        // The settings are saved per scene id. The neutral ones are stored for the choice, which
        // uses -1, and for the equipment list, so nothing set by an earlier test shows through.
        ArmsSkillSortInfo::shared()->setFlgWithSceneID(-1);
        ArmsSkillSortInfo::shared()->setFlgWithSceneID(SummonerArmSkillEquipListScene::SCENE_ID);
        addArms("a2", 102, 2, 5);
        addArms("a4", 104, 4, 9);
        addArms("a0", 100, 0, 5);
        addArms("a8", 108, 4, 8);
        tv2test::addSummonerEntry(1, kHero, "a2");
        // The sort value serves as the cost of a skill: 701 and 702 together make 2 + 3 = 5,
        // exactly the cap of a2.
        for (auto [id, cost] : {std::pair{700, 1}, {701, 2}, {702, 3}, {703, 4}, {704, 5}, {705, 1}}) {
            auto* skill = new ArmsSkillMst();
            skill->setArmsSkillID(id);
            skill->setSortValue(cost);
            skill->setArmsSkillName("Skill " + std::to_string(id));
            ArmsSkillMstList::shared()->addObject(id, skill);
        }
        auto* learned = new UserArmsSkillInfo();
        learned->setSummonerId(kHero);
        learned->setArmsSkillInfo("700,701,702,703,705");
        learned->setMasterableArmsSkillInfo("704,702");
        UserArmsSkillInfoList::shared()->addObject(learned);
        registerSummonScenes();
        registerStandIns({SummonerArmListBaseScene::BACK_SCENE_ID});
    }
    void TearDown() override {
        // The queue is shared by the whole process, so requests left in it would turn up in the
        // next test's queued().
        ConnectRequestList::shared()->removeAllObjects();
        // TearDown also runs after a skipped or failed SetUp, when the picture may not have been
        // made.
        if (image) image->release();
        dialogtest::DialogFixture::TearDown();
    }
    // Adds the master row and the user's own arms together. The order of the calls is the order of
    // the store, which the holder map depends on.
    static void addArms(const std::string& userArmsId, int armsId, int slots, int cap) {
        ArmsMst* row = tv2test::addArmsRow({armsId, kHero, 10, 2, {100, 100}, {10, 10}, {}, {}});
        row->setSkillSlotNum(slots);
        row->setCost(cap);
        row->setName("Arms " + userArmsId);
        tv2test::addUserArms(userArmsId, armsId, 1);
    }
    static UserArmsInfo* arms(const std::string& id) {
        return UserArmsInfoList::shared()->getObjectAtUserArmsID(id);
    }
    // A missing button counts as not shown, so a test that expects false should first assert that
    // the button exists.
    static bool shown(SpriteButton* button) {
        return button && button->getNormalSprite() && button->getNormalSprite()->isVisible();
    }
    static ArmsSkillMst* skill(int id) { return ArmsSkillMstList::shared()->getObject(id); }
    static std::vector<int> ids(const RefVector<ArmsSkillMst>& list) {
        std::vector<int> out;
        for (const ArmsSkillMst* s : list) out.push_back(s->getArmsSkillID());
        return out;
    }
    static std::vector<int> setOn(const std::string& id, int functionType = 1) {
        return ids(SummonerUnitUtils::getEquipSkillList(functionType, arms(id)));
    }
    // The queued skill requests as "function type:user arms id=skill ids".
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i) {
            // Requests of other kinds may share the queue and are passed over.
            auto* request = dynamic_cast<ArmsSkillEquipRequest*>(queue->getObject(i));
            if (!request) continue;
            std::string text = std::to_string(request->getFunctionType()) + ":" +
                               request->getUserArms()->getUserArmsId() + "=";
            // The ids come from what the arms hold now and not from the request, so the text
            // follows later changes. The body that is really sent is checked separately, after
            // create().
            for (int id : setOn(request->getUserArms()->getUserArmsId(), request->getFunctionType()))
                text += std::to_string(id) + ",";
            out.push_back(text);
        }
        return out;
    }
    // Starts the scene and steps until a T is running, initialised and done switching. T need not
    // be the class of the scene passed in, since a screen may lead on to another by itself. The
    // cast is repeated after settle(), so the result is null if T never came or has already gone.
    template <class T>
    T* runUntil(GameScene* scene) {
        runScene(scene);
        T* shown = nullptr;
        stepUntil([&] {
            shown = dynamic_cast<T*>(running());
            return shown && shown->isInitialized() && !SceneManager::getInstance()->isSwitching();
        });
        settle();
        return dynamic_cast<T*>(running());
    }
    // The same wait without starting anything, for changes that the tested screen begins itself.
    // It looks for the type only, so it cannot tell a new scene from an old one of the same class.
    template <class T>
    T* waitFor() {
        stepUntil([&] {
            auto* shown = dynamic_cast<T*>(running());
            return shown && shown->isInitialized() && !SceneManager::getInstance()->isSwitching();
        });
        settle();
        return dynamic_cast<T*>(running());
    }
    // The local reference ends with this function, so the returned pointer is good only while the
    // scene is kept by others, that is, while it is on screen.
    ArmsSkillEquipSelectScene* openChoice(const std::string& id) {
        RefPtr<ArmsSkillEquipSelectScene> choice(new ArmsSkillEquipSelectScene());
        choice->setParams(arms(id));
        return runUntil<ArmsSkillEquipSelectScene>(choice.get());
    }
    // Run first, or changed to from the running screen.
    SummonerArmSkillEquipDetailScene* openDetail(const std::string& id, GameScene* from = nullptr) {
        RefPtr<SummonerArmSkillEquipDetailScene> detail(SummonerArmSkillEquipDetailScene::create());
        detail->setParam(arms(id));
        if (!from) return runUntil<SummonerArmSkillEquipDetailScene>(detail.get());
        from->changeScene(detail.get());
        // Compares the object and not the type, because the screen being left may be a detail as
        // well and would satisfy a wait by class at once.
        if (!stepUntil([&] { return running() == detail.get() && detail->isInitialized(); })) return nullptr;
        settle();
        return detail.get();
    }
    // Sends the event a skill row sends when touched. The listener gets the address of a local
    // string, so it must read the id during the dispatch; the dispatch is synchronous and the
    // tests look at the result right away.
    static void rowEvent(int skillId) {
        std::string value = std::to_string(skillId);
        Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(VIEW_MSG_EQUIP_ARMS_SKILL, &value);
    }
    // The detail's touch takes a position in the list and not a skill id. An id that is not in the
    // list gives -1.
    static int indexIn(const RefVector<ArmsSkillMst>& list, int id) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list.at(i)->getArmsSkillID() == id) return static_cast<int>(i);
        return -1;
    }

    Texture2D* image = nullptr;
};

// ---------------------------------------------------------------- the skill choice

TEST_F(ArmsSkillEquipTest, TheChoiceListsTheLearnedSkillsUnderItsOwnFilterAndSort) {
    // Stored for scene -1: cost order descending, cost 3 hidden.
    ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
    sort->setSortState(0);
    sort->setOrderFlg(1);
    // The cost bits count from zero, so index 2 is cost 3 and hides skill 702.
    sort->setFilterState(ArmsSkillSortInfo::getBitCost(2), true);
    sort->setFlgWithSceneID(-1);
    // The current settings are put back after the store, so the choice passes only if it loads the
    // ones saved for its own id.
    sort->setFilterState(std::map<int, bool>{});
    sort->setOrderFlg(0);
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->getMySceneID(), -1);
    // Costs 4, 2, 1, 1 in descending order; 700 and 705 tie at cost 1 and keep their learned
    // order. 704 is missing because it has not been learned.
    EXPECT_EQ(ids(choice->getSkillList()), (std::vector<int>{703, 701, 700, 705}));
    ASSERT_EQ(choice->getRows().size(), 4u);
    // The first row starts at 415 and each is 126 high, so the second stands at 541 and four rows
    // make 504.
    EXPECT_FLOAT_EQ(choice->getRows()[1]->getViewY(), 415 + 126);
    EXPECT_EQ(choice->getContentHeight(), 4 * 126);
    ASSERT_TRUE(choice->getSlotView());
    EXPECT_EQ(choice->getSlotView()->getUserArms(), arms("a4"));
    // The filter in use shows the "used" button.
    EXPECT_TRUE(shown(choice->getCacheSpriteButton(ArmsSkillEquipSelectScene::SORT_GROUP, "used")));
    EXPECT_FALSE(shown(choice->getCacheSpriteButton(ArmsSkillEquipSelectScene::SORT_GROUP, "default")));
}

TEST_F(ArmsSkillEquipTest, AChoiceForAnArmsWhoseSummonerLearnedNothingHasNoRows) {
    // Emptied before the screen opens, so the choice is built from nothing and not merely cleared
    // afterwards.
    UserArmsSkillInfoList::shared()->getObjectAtSummonerID(kHero)->setArmsSkillInfo("");
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->getRows().empty());
    EXPECT_EQ(choice->getContentHeight(), 0);
    ASSERT_TRUE(choice->getSlotView()) << "the arms and its cost still show";
    EXPECT_EQ(choice->getSlotView()->getUserArms(), arms("a4"));
    EXPECT_TRUE(choice->getBadges().empty());
    // No filter in use: the plain button.
    SpriteButton* plain = choice->getCacheSpriteButton(ArmsSkillEquipSelectScene::SORT_GROUP, "default");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(shown(plain));
}

TEST_F(ArmsSkillEquipTest, ASetSkillShowsTheArmsInPlaceOfItsButtonAndATouchReleasesIt) {
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    rowEvent(701);
    EXPECT_EQ(setOn("a4"), (std::vector<int>{701}));
    EquipArmsSkillView* row = choice->getView(skill(701));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getShownArms(), arms("a4"));
    ASSERT_TRUE(row->getSetButton());
    EXPECT_FALSE(shown(row->getSetButton())) << "the thumbnail stands in its place";
    // The same event sets and releases. The row pointer is used again below, so the row must be
    // updated in place and not rebuilt.
    rowEvent(701);
    EXPECT_TRUE(setOn("a4").empty());
    EXPECT_EQ(row->getShownArms(), nullptr);
    EXPECT_TRUE(shown(row->getSetButton()));
}

TEST_F(ArmsSkillEquipTest, BadgesNumberTheSetSkillsInSetOrderAndRenumberAfterARelease) {
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    for (int id : {703, 700, 701}) rowEvent(id);
    using Badges = std::vector<std::pair<int, int>>;
    // Pairs of skill id and badge number. The numbers follow the order of setting, not the order
    // of the rows, and the total cost of 4 + 1 + 2 = 7 stays under the cap of 9.
    EXPECT_EQ(choice->getBadges(), (Badges{{703, 1}, {700, 2}, {701, 3}}));
    rowEvent(703);
    EXPECT_EQ(choice->getBadges(), (Badges{{700, 1}, {701, 2}}));
}

TEST_F(ArmsSkillEquipTest, ASetSkillHiddenByTheFilterTakesItsNumberWithoutABadge) {
    tv2test::addSummonerEquip(1, "a4", "702,700");
    ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
    sort->setFilterState(ArmsSkillSortInfo::getBitCost(2), true);  // cost 3 hidden
    sort->setFlgWithSceneID(-1);
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->getView(skill(702)), nullptr);
    // 702 was set first and takes number 1 though it has no row to carry a badge, so 700 still
    // shows 2.
    EXPECT_EQ(choice->getBadges(), (std::vector<std::pair<int, int>>{{700, 2}}));
}

TEST_F(ArmsSkillEquipTest, TheHolderMapNamesTheFirstArmsOfTheStore) {
    // a4 is equipped before a2 on purpose: a2 stands earlier in the store, so the map must name it
    // whatever the order of equipping.
    tv2test::addSummonerEquip(1, "a4", "700");
    tv2test::addSummonerEquip(1, "a2", "700,701");
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->getHolderMap().count(700), 1u);
    EXPECT_EQ(choice->getHolderMap().at(700).get(), arms("a2"));
    EXPECT_EQ(choice->getHolderMap().at(701).get(), arms("a2"));
    // A skill that no arms hold has no entry at all, rather than an entry with null.
    EXPECT_EQ(choice->getHolderMap().count(702), 0u);
    // Set on the edited arms too: its row shows the edited arms.
    EXPECT_EQ(choice->getView(skill(700))->getShownArms(), arms("a4"));
}

TEST_F(ArmsSkillEquipTest, TheChoiceRefusesASetPastTheSlotsOrTheCap) {
    ArmsSkillEquipSelectScene* choice = openChoice("a2");
    ASSERT_TRUE(choice);
    rowEvent(701);
    rowEvent(702);  // 5 of 5
    rowEvent(705);  // no slot left
    EXPECT_EQ(setOn("a2"), (std::vector<int>{701, 702}));
    // The refused touch changes neither the set nor the queue, and the two accepted ones share a
    // single request.
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:a2=701,702,"}));
}

TEST_F(ArmsSkillEquipTest, SeveralChangesLeaveOneRequestPerArmsWithTheFinalList) {
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    rowEvent(700);
    rowEvent(701);
    // The second 700 releases it, so of three changes only 701 remains in the one request.
    rowEvent(700);
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:a4=701,"}));
    auto* request = static_cast<ArmsSkillEquipRequest*>(ConnectRequestList::shared()->getObjectRequestID(kSkillRequest));
    ASSERT_TRUE(request);
    // The body is built here, from the skills set at this moment: function type 1, arms a4 and the
    // list 701.
    request->create();
    EXPECT_NE(request->getPlainBody().find(R"("1Tjm3CEg":[{"31YmCVJS":"1","7LsMcW3r":"a4","f91oUy7C":"701"}])"),
              std::string::npos)
        << request->getPlainBody();
    // A second arms in the same step keeps the first one's request.
    RefPtr<ArmsSkillEquipSelectScene> second(new ArmsSkillEquipSelectScene());
    second->setParams(arms("a8"));
    choice->changeScene(second.get());
    // Both screens are choices, so the wait asks for the second object itself; a wait by class
    // would end on the first.
    ASSERT_TRUE(stepUntil([&] { return running() == second.get() && second->isInitialized(); }));
    settle();
    rowEvent(703);
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:a4=701,", "1:a8=703,"}));
}

TEST_F(ArmsSkillEquipTest, ReturningFromTheSortDialogRebuildsTheListEvenWithoutAChange) {
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    // Counted before the dialog opens, so the check below asks for exactly one more drawing after
    // the return.
    const int drawn = choice->getDrawCount();
    choice->touchSortFilterBtn();
    auto* dialog = waitFor<SummonerArmSkillSortScene>();
    ASSERT_TRUE(dialog) << "the sort button opens the dialog";
    EXPECT_EQ(dialog->getEditedSceneId(), -1);
    EXPECT_TRUE(choice->isSortDialogOpen());
    dialog->popScene();
    // The dialog was pushed, so the very same choice must come back and not a new one.
    ASSERT_EQ(waitFor<ArmsSkillEquipSelectScene>(), choice);
    EXPECT_FALSE(choice->isSortDialogOpen());
    EXPECT_EQ(choice->getDrawCount(), drawn + 1);
    EXPECT_EQ(choice->getRows().size(), 5u);
}

TEST_F(ArmsSkillEquipTest, PushedTheChoiceDrawsAboveItsBaseLayerAndBackPopsIt) {
    constexpr int kBase = 10;
    opener = new dialogtest::StandIn();
    runScene(opener.get());
    ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
    // A marker on the opener's own layer 3. With base 10 the choice puts its rows on layer 13 and
    // the slot view on 14, so the marker must keep its parent throughout.
    GameSprite* mark = GameSprite::create();
    LayerManager::getInstance()->addChild(3, mark);
    // Remembered because closing a screen could move the shared layers; the opener's layer has to
    // be in the same place at the end.
    const Vec2 openerAt = layer(3)->getPosition();
    RefPtr<ArmsSkillEquipSelectScene> choice(new ArmsSkillEquipSelectScene());
    choice->setPushParams(arms("a4"), kBase);
    opener->pushScene(choice.get(), false);
    ASSERT_EQ(waitFor<ArmsSkillEquipSelectScene>(), choice.get());
    EXPECT_EQ(mark->getParent(), layer(3)) << "the opener's layers stay";
    EXPECT_FALSE(layer(kBase + 3)->getChildren().empty()) << "the rows";
    EXPECT_FALSE(layer(kBase + 4)->getChildren().empty()) << "the slot view and the sort button";
    EXPECT_TRUE(choice->touchBackPressed());
    ASSERT_TRUE(stepUntil([&] { return running() == opener.get() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    EXPECT_EQ(mark->getParent(), layer(3));
    EXPECT_EQ(layer(3)->getPosition(), openerAt) << "the opener's layers do not slide away";
}

TEST_F(ArmsSkillEquipTest, EnteredByAChangeBackStepsToANewTopList) {
    ArmsSkillEquipSelectScene* choice = openChoice("a4");
    ASSERT_TRUE(choice);
    // One change puts a request in the queue, which gives the step scene something to send on the
    // way back.
    rowEvent(700);
    EXPECT_TRUE(choice->touchBackPressed());
    StepScene* step = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (step = dynamic_cast<StepScene*>(running())) != nullptr; }));
    EXPECT_TRUE(dynamic_cast<ArmsSkillEquipTopScene*>(step->getNextScene())) << "the step sends the queue first";
}

// ---------------------------------------------------------------- the top list

TEST_F(ArmsSkillEquipTest, TheTopKeepsItsScrollForTheReturnFromTheChoiceOnly) {
    // Thirty more arms on the master row of a4 make 34 in all, enough for the list to scroll.
    for (int n = 0; n < 30; ++n) tv2test::addUserArms("x" + std::to_string(n), 104, 1);
    auto* top = runUntil<ArmsSkillEquipTopScene>(ArmsSkillEquipTopScene::create());
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->isForgetScroll());
    top->getLayer(SummonerArmListBaseScene::LIST_LAYER)->setScrollPosition(Vec2(0, 238));
    // Read back from the layer instead of assuming 238, as the layer may limit or convert the
    // position.
    const Vec2 scrolled = top->getLayer(SummonerArmListBaseScene::LIST_LAYER)->getRealPosition();
    // If the list had not moved, comparing the two positions later would prove nothing.
    ASSERT_GT(scrolled.y, 0);
    // The reference keeps the chosen arms for the comparison after the top list and its own list
    // have gone.
    RefPtr<UserArmsInfo> chosen(top->getArmList().at(1));
    top->touchSummonerArm(1);
    ArmsSkillEquipSelectScene* choice = waitFor<ArmsSkillEquipSelectScene>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->getUserArms(), chosen.get());
    EXPECT_EQ(UserState::shared()->getScrollPosition(ArmsSkillEquipTopScene::SCENE_ID), scrolled);
    choice->touchBackPressed();
    // The old pointer belongs to the list that was left, so it is replaced by the new scene before
    // any further use.
    top = waitFor<ArmsSkillEquipTopScene>();
    ASSERT_TRUE(top) << "back from the choice reaches a new top list";
    EXPECT_EQ(top->getLayer(SummonerArmListBaseScene::LIST_LAYER)->getRealPosition(), scrolled);
    EXPECT_TRUE(top->touchBackPressed());
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<dialogtest::StandIn*>(running()) != nullptr; }));
    EXPECT_EQ(UserState::shared()->getScrollPosition(ArmsSkillEquipTopScene::SCENE_ID), Vec2(0, 0))
        << "the next visit starts at the top";
}

// ---------------------------------------------------------------- the two layouts

TEST_F(ArmsSkillEquipTest, TheToggleGoesFromTheGridToTheWideLayoutAndBack) {
    auto* grid = runUntil<SummonerArmSkillEquipListScene>(SceneUtils::getGameScene(21402));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->getToggleButton());
    // The toggle stores the flag as well as changing the screen, so the choice of layout outlasts
    // both scenes.
    grid->touchToggleButton();
    auto* wide = waitFor<SummonerArmSkillEquipListWideScene>();
    ASSERT_TRUE(wide);
    EXPECT_EQ(UserState::shared()->armsSkillEquipWide, 1);
    EXPECT_EQ(wide->getMySceneID(), 21402) << "one saved setting for both layouts";
    wide->touchToggleButton();
    EXPECT_EQ(UserState::shared()->armsSkillEquipWide, 0);
    ASSERT_TRUE(waitFor<SummonerArmSkillEquipListScene>());
}

TEST_F(ArmsSkillEquipTest, EnteringTheGridWithTheWideFlagShowsTheWideLayout) {
    UserState::shared()->armsSkillEquipWide = 1;
    // Id 21402 is the grid, yet the wait is for the wide scene: the grid must hand over by itself
    // when it finds the flag set.
    runScene(SceneUtils::getGameScene(21402));
    auto* wide = waitFor<SummonerArmSkillEquipListWideScene>();
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->getRows().size(), 4u);
}

TEST_F(ArmsSkillEquipTest, TheDetailsBackReturnsToTheLayoutLastUsed) {
    // SetUp left the flag at 0, so coming back to the wide list shows that the layout was
    // remembered while that list was open.
    auto* wide = runUntil<SummonerArmSkillEquipListWideScene>(SceneUtils::getGameScene(21404));
    ASSERT_TRUE(wide);
    RefPtr<UserArmsInfo> chosen(wide->getArmList().at(0));
    wide->touchSummonerArm(0);
    auto* detail = waitFor<SummonerArmSkillEquipDetailScene>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->getUserArms(), chosen.get());
    detail->touchBackPressed();
    EXPECT_TRUE(waitFor<SummonerArmSkillEquipListWideScene>());
}

TEST_F(ArmsSkillEquipTest, WideRowsShowTheSlotsLitForTheSkillsSetAndTheCostOverTheCap) {
    tv2test::addSummonerEquip(1, "a4", "700,701");
    tv2test::addSummonerEquip(1, "a2", "701,702");
    auto* wide = runUntil<SummonerArmSkillEquipListWideScene>(SceneUtils::getGameScene(21404));
    ASSERT_TRUE(wide);
    // Keyed by the arms id, so the checks do not depend on the order of the list. The size is
    // asserted first because operator[] would quietly make an empty row for a missing id.
    std::map<std::string, SummonerArmSkillEquipListWideScene::Row> rows;
    for (const auto& row : wide->getRows()) rows[row.userArmsId] = row;
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        const char* arms;
        int slots, lit;
        const char* cost;
    };
    // The cost is the sum over the set skills: a4 holds 700 and 701, 1 + 2 = 3 of 9, and a2 holds
    // 701 and 702, 2 + 3 = 5 of 5. Arms without a slot still show their cap.
    for (const Case& c : {Case{"a4", 4, 2, "3/9"}, Case{"a0", 0, 0, "0/5"}, Case{"a2", 2, 2, "5/5"},
                          Case{"a8", 4, 0, "0/8"}}) {
        SCOPED_TRACE(c.arms);
        EXPECT_EQ(rows[c.arms].slots, c.slots);
        EXPECT_EQ(rows[c.arms].lit, c.lit);
        EXPECT_EQ(rows[c.arms].costText, c.cost);
    }
    // Row i one row pitch below row i - 1; six rows count as on screen.
    EXPECT_FLOAT_EQ(wide->getRows()[1].y - wide->getRows()[0].y, 118);
    // The first argument is the first row on screen and the second the row asked about: from 2,
    // the six rows 2 to 7 count, while 8 and 1 fall outside.
    EXPECT_TRUE(wide->getArmVisibleFlg(2, 7));
    EXPECT_FALSE(wide->getArmVisibleFlg(2, 8));
    EXPECT_FALSE(wide->getArmVisibleFlg(2, 1));
    EXPECT_EQ(wide->getArmDispIndex(), 0);
}

// ---------------------------------------------------------------- the detail

TEST_F(ArmsSkillEquipTest, TheDetailListsTheLearnedSkillsAndTheLearnableOnes) {
    tv2test::addSummonerEquip(1, "a4", "701");
    SummonerArmSkillEquipDetailScene* detail = openDetail("a4");
    ASSERT_TRUE(detail);
    EXPECT_EQ(ids(detail->getEquipList()), (std::vector<int>{700, 701, 702, 703, 705}));
    // 702 is both learned and learnable, so it appears in the two lists; neither list removes what
    // the other has.
    EXPECT_EQ(ids(detail->getGetList()), (std::vector<int>{702, 704}));
    EXPECT_EQ(detail->getTab(), SummonerArmSkillEquipDetailScene::TAB_EQUIP);
    EXPECT_EQ(detail->getCostText(), "2/9");
    EXPECT_EQ(detail->getSquareCount(), 4);
    EXPECT_EQ(detail->getLitSquares(), 1);
    // The number at the end is the row's position from zero: 1 is skill 701, the one set, so its
    // release button shows instead of the set button.
    SpriteButton* set = detail->getCacheSpriteButton("skill_eqp_btn", "btn_on_1");
    SpriteButton* release = detail->getCacheSpriteButton("skill_eqp_btn", "btn_off_1");
    ASSERT_TRUE(set && release);
    EXPECT_FALSE(shown(set));
    EXPECT_TRUE(shown(release));
    detail->changeTab(SummonerArmSkillEquipDetailScene::TAB_GET);
    EXPECT_FALSE(layer(SummonerArmSkillEquipDetailScene::EQUIP_LAYER)->isVisible());
    EXPECT_TRUE(layer(SummonerArmSkillEquipDetailScene::GET_LAYER)->isVisible());
    // Position 0 of this tab is 702, which is learned and would fit the slots and the cap, so only
    // the tab itself keeps it from being set.
    detail->touchSkillGet(0);
    EXPECT_EQ(setOn("a4"), (std::vector<int>{701})) << "the acquire tab changes nothing";
}

TEST_F(ArmsSkillEquipTest, TheDetailsSetRuleRefusesWithItsNotices) {
    struct Case {
        const char* arms;
        const char* before;
        int skill;
        bool accepted;
        const char* notice;
    };
    // a2 has both slots used, though 3 + 1 = 4 would fit its cap of 5. a4 reaches 4 + 3 + 2 = 9,
    // exactly its cap, and is accepted. a8 has two free slots but the same 9 is over its cap of 8.
    // a0 has no slot at all.
    const std::vector<Case> cases = {
        {"a2", "700,701", 705, false, "No free slot"},   // every slot used, the cost would fit
        {"a4", "703,702", 701, true, ""},                // 9 of 9
        {"a8", "703,702", 701, false, "Over the cost"},  // 9 of 8
        {"a0", "", 700, false, "No free slot"},
    };
    SummonerArmSkillEquipDetailScene* detail = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arms);
        if (*c.before) tv2test::addSummonerEquip(1, c.arms, c.before);
        const std::vector<int> before = setOn(c.arms);
        // Each case changes over from the detail of the case before, so a new screen must start
        // without the old notice or change mark.
        detail = openDetail(c.arms, detail);
        ASSERT_TRUE(detail);
        detail->touchSkillEquip(indexIn(detail->getEquipList(), c.skill));
        EXPECT_EQ(detail->getLastNotice(), c.notice);
        EXPECT_EQ(detail->isChanged(), c.accepted);
        std::vector<int> expected = before;
        // An accepted skill goes to the end of the list; a refused one leaves the list as it was.
        if (c.accepted) expected.push_back(c.skill);
        EXPECT_EQ(setOn(c.arms), expected);
        if (!c.accepted) {
            NoticeScene* notice = waitFor<NoticeScene>();
            ASSERT_TRUE(notice) << "the notice is shown";
            // The notice is closed before the next case, because openDetail() changes scene from
            // the detail, which has to be the running one.
            notice->popScene();
            ASSERT_TRUE(stepUntil([&] { return running() == detail && !SceneManager::getInstance()->isSwitching(); }));
        }
    }
}

TEST_F(ArmsSkillEquipTest, TheDetailQueuesOneRequestWithTheFinalListOnlyAfterAChange) {
    registerStandIns({5});
    SummonerArmSkillEquipDetailScene* detail = openDetail("a4");
    ASSERT_TRUE(detail);
    detail->changeScene(5);
    ASSERT_TRUE(waitFor<dialogtest::StandIn>());
    EXPECT_TRUE(queued().empty()) << "left without a change";
    // Written straight to the store, so the next detail opens with 700 set and no change of its
    // own yet.
    tv2test::addSummonerEquip(1, "a4", "700");
    detail = openDetail("a4", static_cast<GameScene*>(running()));
    ASSERT_TRUE(detail);
    detail->touchSkillEquip(indexIn(detail->getEquipList(), 700));  // released
    detail->touchSkillEquip(indexIn(detail->getEquipList(), 701));
    // Releasing 700 and setting it again moves it behind 701, so the request carries 701,700 and
    // not the order the screen opened with.
    detail->touchSkillEquip(indexIn(detail->getEquipList(), 700));  // set again
    EXPECT_EQ(detail->getCostText(), "3/9");
    EXPECT_TRUE(queued().empty()) << "queued when the screen is left";
    detail->changeScene(5);
    ASSERT_TRUE(waitFor<dialogtest::StandIn>());
    EXPECT_EQ(queued(), (std::vector<std::string>{"1:a4=701,700,"}));
}

TEST_F(ArmsSkillEquipTest, ALongSkillListScrollsToItsLastRow) {
    SummonerArmSkillEquipDetailScene* detail = openDetail("a4");
    ASSERT_TRUE(detail);
    const int rows = static_cast<int>(detail->getEquipList().size());
    EXPECT_EQ(detail->getEquipContentHeight(), static_cast<int>(detail->getRowPitch() * rows));
    GameLayer* list = layer(SummonerArmSkillEquipDetailScene::EQUIP_LAYER);
    // The scroll bar shows that the five rows really overflow; without it the limit below would
    // not be tested.
    ASSERT_TRUE(list->getScrollBar()) << "more rows than the area holds";
    // Far past the end on purpose: the layer must stop where the last row meets the bottom, at the
    // content height less the height of the area.
    list->setScrollPosition(Vec2(0, 100000));
    const float area = detail->getCacheLayout("scroll_area")->rect.size.height;
    EXPECT_FLOAT_EQ(list->getRealPosition().y, detail->getEquipContentHeight() - area);
}

TEST_F(ArmsSkillEquipTest, TheDetailFromTheFactoryWithoutAnArmsGoesToTheList) {
    // The factory gives the scene no arms, so it has nothing to show and must go on to the list,
    // here the grid because the wide flag is 0.
    runScene(SceneUtils::getGameScene(21403));
    EXPECT_TRUE(waitFor<SummonerArmSkillEquipListScene>());
}

}  // namespace
