// The partner screens: the growth screen's throws (a tap, a held press one
// piece every 10 frames), the one queued reinforce request with the whole
// food map, the celebration's pause; the partner screen's tabs, summoner
// switch, and what it sends on return; the name input's message box on its
// own layer and its first-time pictures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "PartnerRecords.h"
#include "core/Director.h"
#include "core/TouchInput.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "player/MessageState.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "rules/PetIllustView.h"
#include "rules/TutorialManager.h"
#include "scene/ConnectEffectManager.h"
#include "scene/SceneUtils.h"
#include "summon/PetGrowViews.h"
#include "summon/PetSkillViews.h"
#include "summon/PetViews.h"
#include "summon/SummonScenes.h"
#include "summon/SummonerSelectView.h"
#include "summon/SummonerTameNameInputScene.h"
#include "summon/SummonerTameScene.h"
#include "summon/SummonerTameSelectScene.h"
#include "summon/SummonerTameSkillScene.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"

using namespace engine;
using namespace partnertest;

namespace {

// Id of the reinforce request. The server's canned reply, the queue count and the check of the
// received request all go by this one constant.
constexpr const char* kReinforce = "0yIhxv8P";

// Counts the queued requests with the reinforce id instead of taking the queue's size, so requests
// of other kinds do not disturb the result.
int queuedReinforce() {
    int n = 0;
    ConnectRequestList* queue = ConnectRequestList::shared();
    for (int i = 0; i < queue->getCount(); ++i) {
        if (queue->getObject(i)->getRequestID() == kReinforce) ++n;
    }
    return n;
}

class PartnerScreensTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerSummonScenes();
        // Stands in for the scene the footer leads to; PartnerLeaveTest expects id 2000 when the
        // growth screen is left that way.
        SceneUtils::registerGameScene(2000, [](int) -> GameScene* { return new LandingScene(); });
        addPartnerTables();
        // Gives the reinforce request an empty reply by default. The failure tests replace it or
        // point the client at another address.
        server.reply(kReinforce, emptyReplyFor(kReinforce));
    }
    void TearDown() override {
        // The queue is shared by the whole process. Tests that feed but never leave the growth
        // screen keep their request in it, and the next test's queuedReinforce() would count that
        // one too.
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
    // Opens the growth screen on its own, without the partner screen under it. The 16 is the layer
    // base, so the description is later looked for on layer 16 + 6. The parameters go in before
    // the scene is shown, and three frames bring it to the feeding state.
    RefPtr<SummonerTameScene> growth(UserPetInfo* pet) {
        RefPtr<SummonerTameScene> scene(SummonerTameScene::create());
        scene->setParams(16, pet);
        show(scene.get());
        stepFrames(3);
        return scene;
    }
};

// ---------------------------------------------------------------- the growth screen

TEST_F(PartnerScreensTest, TapsThrowPiecesThatLeaveTheStackAtOnceAndOneRequestTakesTheWholeFoodMap) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    UserItemInfo* small = addStack(kSmallFood, 3);
    UserItemInfo* large = addStack(kLargeFood, 1);
    RefPtr<SummonerTameScene> scene = growth(pet);
    ASSERT_EQ(scene->getState(), SummonerTameScene::STATE_FEED);
    ASSERT_NE(scene->getFeedView(), nullptr);
    ASSERT_EQ(scene->getFeedView()->getThumList().size(), 2u);

    scene->onItemTouched(kSmallFood);
    // The stack shrinks at the throw, while the food map and the request wait for the landing. The
    // count is therefore checked here with the piece still in the air.
    EXPECT_EQ(small->getPossessionCnt(), 2) << "the piece leaves the stack as it is thrown";
    scene->onItemTouched(kSmallFood);
    scene->onItemTouched(kLargeFood);
    EXPECT_EQ(small->getPossessionCnt(), 1);
    EXPECT_EQ(large->getPossessionCnt(), 0);
    EXPECT_EQ(scene->getFlyingCount(), 3);
    EXPECT_EQ(queuedReinforce(), 0) << "nothing is counted before a piece lands";
    // The status view already counts the three pieces in flight: 25 + 25 + 100 = 150.
    EXPECT_EQ(scene->getStatusView()->getCalcTotalAffinity(), 150);

    // Lands the flying pieces at once, so the test does not depend on how many frames a flight
    // takes.
    scene->landAllPieces();
    EXPECT_EQ(scene->getFlyingCount(), 0);
    // Pieces are summed per food id, giving two of food 7 and one of food 3. The three landings
    // still share a single queued request.
    EXPECT_EQ(UserState::shared()->getPetFood(), (std::map<int, int>{{kLargeFood, 1}, {kSmallFood, 2}}));
    EXPECT_EQ(queuedReinforce(), 1) << "one request for the whole visit";
    // The only large piece is gone, so this touch finds an empty stack.
    scene->onItemTouched(kLargeFood);
    EXPECT_EQ(scene->getFlyingCount(), 0) << "none left: nothing thrown";
}

TEST_F(PartnerScreensTest, AFoodWithoutAPetFoodStackThrowsNothingAndKeepsItsCount) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    // An ordinary item of the food's id, and the food held by the other summoner only.
    UserItemInfo* item = addStack(kSmallFood, 4, 20);
    // The last argument gives this stack to summoner 2, while pet 40 belongs to summoner 1. The
    // kind, 22, is the right one, so the owner alone rules it out.
    UserItemInfo* other = addStack(kLargeFood, 4, 22, 2);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onItemTouched(kSmallFood);
    scene->onItemTouched(kLargeFood);
    EXPECT_EQ(scene->getFlyingCount(), 0);
    EXPECT_EQ(item->getPossessionCnt(), 4);
    EXPECT_EQ(other->getPossessionCnt(), 4);
    EXPECT_EQ(scene->getStatusView()->getCalcTotalAffinity(), 0);
    EXPECT_TRUE(UserState::shared()->getPetFood().empty());
}

// Counted from the press, pieces leave on frames 1, 11 and 21, which takes the stack from 9 to 8,
// 7 and 6. The steps of 1, 9, 1 and 10 frames stop just before and just on those marks.
TEST_F(PartnerScreensTest, AHeldPressThrowsAtOnceThenEveryTenFramesUntilTheFingerLifts) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    UserItemInfo* small = addStack(kSmallFood, 9);
    RefPtr<SummonerTameScene> scene = growth(pet);
    // The finger has to be on the thumbnail itself, since moving off it ends the hold; the point
    // is therefore taken from the view's own rectangle.
    const Rect thum = scene->getFeedView()->getThumRect(kSmallFood);
    const Vec2 at(thum.getMidX(), thum.getMidY());
    TouchInput::getInstance()->begin(at);
    // The long press is reported directly instead of being waited for, so frame 1 of the throws is
    // known exactly.
    scene->onItemLongTouched(kSmallFood);
    stepFrames(1);
    EXPECT_EQ(small->getPossessionCnt(), 8) << "the first piece goes at once";
    stepFrames(9);
    EXPECT_EQ(small->getPossessionCnt(), 8);
    stepFrames(1);
    EXPECT_EQ(small->getPossessionCnt(), 7);
    stepFrames(10);
    EXPECT_EQ(small->getPossessionCnt(), 6);
    TouchInput::getInstance()->end(at);
    EXPECT_FALSE(scene->isLongFeed());
    // Twenty-five frames would hold at least two more throws if the hold were still on.
    stepFrames(25);
    EXPECT_EQ(small->getPossessionCnt(), 6) << "the lifted finger stops the throws";

    // Leaving the thumbnail stops them too.
    TouchInput::getInstance()->begin(at);
    scene->onItemLongTouched(kSmallFood);
    stepFrames(1);
    EXPECT_EQ(small->getPossessionCnt(), 5);
    // A move of 200 takes the finger off the thumbnail while it stays down, so this stop comes
    // from the position and not from a lift.
    TouchInput::getInstance()->move(Vec2(at.x, at.y - 200));
    EXPECT_FALSE(scene->isLongFeed());
    stepFrames(12);
    EXPECT_EQ(small->getPossessionCnt(), 5);
    // Lifts the finger at the place it moved to, so the shared TouchInput is not left pressed for
    // the next test.
    TouchInput::getInstance()->end(Vec2(at.x, at.y - 200));
}

TEST_F(PartnerScreensTest, AHeldPressStopsWhenTheStackRunsOut) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    UserItemInfo* small = addStack(kSmallFood, 2);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onItemLongTouched(kSmallFood);
    // With two pieces the throws fall on frames 1 and 11. Frame 21 would be the third and finds
    // the stack empty, so 25 frames are enough to see the hold end.
    stepFrames(25);
    EXPECT_EQ(small->getPossessionCnt(), 0);
    EXPECT_FALSE(scene->isLongFeed());
}

TEST_F(PartnerScreensTest, ALevelUpPausesFeedingUntilBothFiguresAreBackAtRest) {
    // Level 2 needs a total of 100. One small food takes 90 to 115, so a single throw crosses
    // exactly one level.
    UserPetInfo* pet = addPlayerPet(1, 90);
    UserItemInfo* small = addStack(kSmallFood, 5);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onItemTouched(kSmallFood);
    scene->landAllPieces();
    stepFrames(1);
    // The status view steps with the scene's frames; the level comes one frame after 100 is reached.
    ASSERT_TRUE(pumpUntil([&] { return pet->getPetLv() == 2; }, 2));
    EXPECT_EQ(scene->getState(), SummonerTameScene::STATE_LEVEL_UP);
    EXPECT_NE(scene->getDescRunner(), nullptr);
    EXPECT_GT(scene->getDescRunner()->getNumberOfRunningActions(), 0u) << "the description's timing runs";
    scene->onItemTouched(kSmallFood);
    // Four is what the first throw left of five, so the touch made during the celebration took
    // nothing.
    EXPECT_EQ(small->getPossessionCnt(), 4) << "no throw during the celebration";
    // Without figures (no animations in this world) both stand at 0: feeding resumes.
    stepFrames(2);
    EXPECT_EQ(scene->getState(), SummonerTameScene::STATE_FEED);
    scene->onItemTouched(kSmallFood);
    EXPECT_EQ(small->getPossessionCnt(), 3);
}

TEST_F(PartnerScreensTest, ASecondLevelUpReplacesTheDescriptionStillShown) {
    // Gives level 2's row a description text, the level the pet below stands at. The two level-ups
    // are then called directly, without feeding.
    PetAffinityMstList::shared()->getObject(kSummoner, 2)->setLevelDesc("Friends now");
    UserPetInfo* pet = addPlayerPet(2, 100);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onLevelup();
    // Holding the first label keeps it alive after the scene drops it. Its parent can still be
    // read, and the second label cannot be given the same address, which would spoil the
    // comparison below.
    RefPtr<StringLabelList> first(scene->getDescLabel());
    ASSERT_TRUE(first);
    // Layer 6 above the base of 16 that growth() passes to the scene.
    GameLayer* layer = LayerManager::getInstance()->get(16 + 6);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(first->getParent(), layer);
    scene->onLevelup();
    ASSERT_NE(scene->getDescLabel(), nullptr);
    EXPECT_NE(scene->getDescLabel(), first.get()) << "a new description";
    EXPECT_EQ(first->getParent(), nullptr) << "the first one left its layer";
    EXPECT_EQ(scene->getState(), SummonerTameScene::STATE_LEVEL_UP);
}

TEST_F(PartnerScreensTest, AHeldPressStopsAtTheTopLevel) {
    // Level 5 is the top and its total is 300. One small food would make 290 + 25 = 315, and the
    // status view has to cut that to 300.
    UserPetInfo* pet = addPlayerPet(4, 290);
    UserItemInfo* small = addStack(kSmallFood, 9);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onItemLongTouched(kSmallFood);
    stepFrames(1);
    scene->landAllPieces();
    EXPECT_EQ(small->getPossessionCnt(), 8);
    EXPECT_EQ(scene->getStatusView()->getCalcTotalAffinity(), 300) << "cut to the top level's need";
    // The next throw would be due on frame 11 of the hold. One frame has run already, so twelve
    // more go past it.
    stepFrames(12);
    EXPECT_FALSE(scene->isLongFeed());
    EXPECT_EQ(small->getPossessionCnt(), 8) << "nothing more once the top is reached";
}

// These are static functions of their arguments alone, so the test uses no fixture, scene or
// server.
TEST(PartnerGrowthRules, TheCelebrationRunsJoyThenAfterJoyThenRest) {
    struct Case {
        int phase, active;
        bool ended;
        int next;
    } cases[] = {{4, 4, false, 4}, {4, 4, true, 5}, {4, 0, false, 5} /* the figure went back by itself */,
                 {5, 5, false, 5}, {5, 5, true, 0}, {5, 0, false, 0}, {0, 0, true, 0}};
    // Phase 4 leads to 5 and 5 leads to 0, either when the running animation has ended or when the
    // figure already stands at 0. While the phase's own animation still plays the phase stays, and
    // 0 stays 0.
    for (const Case& c : cases) {
        EXPECT_EQ(SummonerTameScene::nextWinAnime(c.phase, c.active, c.ended), c.next)
            << c.phase << " " << c.active << " " << c.ended;
    }
    // The time grows with the argument but not in proportion to it: 30 gives 0.1 seconds, five
    // times as much gives 0.25, and 600 gives 0.4.
    EXPECT_FLOAT_EQ(SummonerTameScene::throwSeconds(30), 0.1f);
    EXPECT_FLOAT_EQ(SummonerTameScene::throwSeconds(150), 0.25f);
    EXPECT_FLOAT_EQ(SummonerTameScene::throwSeconds(600), 0.4f);
}

TEST_F(PartnerScreensTest, LeavingStoresTheComputedTotalAsThePetsTotalAffinity) {
    UserPetInfo* pet = addPlayerPet(1, 10);
    addStack(kSmallFood, 5);
    RefPtr<SummonerTameScene> scene = growth(pet);
    scene->onItemTouched(kSmallFood);
    scene->landAllPieces();
    // Calls the leaving hook directly, with no scene change. The pet's record then takes the
    // computed total, 10 + 25 = 35.
    scene->onSceneInvisible();
    EXPECT_EQ(pet->getAffinity(), 35);
}

// ---------------------------------------------------------------- the partner screen

class PartnerSelectTest : public PartnerScreensTest {
protected:
    // Adds to the base world what the partner screen needs: two summoners, each with arms, and a
    // second pet. Pet 40's record for the player is left to each test, because they need different
    // levels and totals.
    void SetUp() override {
        PartnerScreensTest::SetUp();
        // Summoner 1 with pet 40; summoner 2 with pet 41, whose level has no affinity row.
        for (int id : {1, 2}) {
            // The loop's id ties the three records together: summoner 1 gets arms 101 as "a1", and
            // summoner 2 gets arms 102 as "a2".
            tv2test::addArmsRow({100 + id, id});
            tv2test::addUserArms("a" + std::to_string(id), 100 + id, 1);
            tv2test::addSummonerEntry(1, id, "a" + std::to_string(id));
        }
        auto* other = new PetMst();
        other->setPetId(41);
        other->setName("Kuro");
        other->setSummonerID(2);
        other->setMaxLv(3);
        PetMstList::shared()->addObject(41, other);
        // The player owns pet 41 at level 1 in every test of this fixture, so switching to
        // summoner 2 finds a partner. addPartnerTables() writes affinity rows for summoner 1
        // alone.
        tv2test::addUserPet(41, 2, 1, "");
        // Pet 40's skills at levels 1 and 3, and the passives of its level 2.
        for (int skill : {900, 901}) {
            auto* mst = new SkillMst();
            mst->setSkillID(skill);
            mst->setSkillName("Skill " + std::to_string(skill));
            SkillMstList::shared()->addObject(skill, mst);
        }
        addPetSkill(900, 1);
        addPetSkill(901, 3);
        for (int passive : {70, 71}) {
            auto* p = new PetPassiveSkillMst();
            p->setPassiveSkillID(passive);
            p->setSkillName("Passive " + std::to_string(passive));
            p->setExplain("Does " + std::to_string(passive));
            PetPassiveSkillMstList::shared()->addObject(passive, p);
        }
        // The order 71 before 70 tells the row's order from a sort by id. No master record exists
        // for 99, so the list has to cope with an id it cannot resolve.
        PetAffinityMstList::shared()->getObject(kSummoner, 2)->setPassiveSkillInfo("71,99,70");
    }
    static void addPetSkill(int skill, int lv) {
        auto* row = new PetSkillMst();
        row->setSkillId(skill);
        row->setPetId(kPet);
        row->setLv(lv);
        PetSkillMstList::shared()->addObject(row);
    }
    // Takes the names in the order the views stand in the list, so a comparison checks the order
    // as well as the content.
    static std::vector<std::string> names(const RefVector<PetSkillView>& views) {
        std::vector<std::string> out;
        for (PetSkillView* v : views) out.push_back(v->getName());
        return out;
    }
    // Opens the partner screen and gives it three frames to build its views. The player's pet has
    // to be added before this call.
    RefPtr<SummonerTameSelectScene> partner() {
        RefPtr<SummonerTameSelectScene> scene(SummonerTameSelectScene::create());
        show(scene.get());
        stepFrames(3);
        return scene;
    }
};

TEST_F(PartnerSelectTest, ThePartnerIsDrawnWithItsSkillsOfTheReachedLevelAndTheTabsSwitchLists) {
    addPlayerPet(2, 150);
    // A leftover entry from before the visit; opening the partner screen must clear it, or it
    // would be sent with the next feeding.
    UserState::shared()->setPetFood(7, 3);
    RefPtr<SummonerTameSelectScene> scene = partner();
    EXPECT_TRUE(UserState::shared()->getPetFood().empty()) << "the food map starts empty";
    ASSERT_NE(scene->getSelectView(), nullptr);
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 1);
    ASSERT_NE(scene->getStatusView(), nullptr);
    EXPECT_EQ(scene->getStatusView()->getInfo()->getName(), "Mofu");
    // The experience is counted within the level: a total of 150 less the 100 that level 2 starts
    // from leaves 50.
    EXPECT_EQ(scene->getStatusView()->getInfo()->getExp(), 50);
    ASSERT_NE(scene->getIllustView(), nullptr);
    EXPECT_EQ(scene->getIllustView()->getPetMst()->getPetId(), kPet);
    EXPECT_EQ(scene->getSelectedTab(), 0);
    // The pet is at level 2, so skill 900, learned at level 1, is listed and 901, learned at level
    // 3, is not.
    EXPECT_EQ(names(scene->getListViews()), (std::vector<std::string>{"Skill 900"})) << "level 3's skill waits";
    scene->selectTab(1);
    EXPECT_EQ(names(scene->getListViews()), (std::vector<std::string>{"Passive 71", "Passive 70"}))
        << "in the row's order, an unknown id passed over";

    // The other summoner's partner has no affinity row: an empty passive list, the tab kept.
    scene->selectSummoner(2);
    EXPECT_EQ(scene->getSelectedTab(), 1);
    EXPECT_EQ(scene->getStatusView()->getInfo()->getName(), "Kuro");
    EXPECT_TRUE(scene->getListViews().empty());
    // Going back to summoner 1 on the same tab must fill the list again after the empty one.
    scene->selectSummoner(1);
    EXPECT_EQ(names(scene->getListViews()), (std::vector<std::string>{"Passive 71", "Passive 70"}));
}

// The training button stands at its place, shrunk so that it ends inside
// the screen's right edge.
TEST_F(PartnerSelectTest, TheTrainingButtonEndsInsideTheScreen) {
    // The button's size comes from real textures, so this test needs a GL context.
    TV2_REQUIRE_GL();
    addPlayerPet(2, 150);
    // The short button's pictures at the demo's size.
    RefPtr<Texture2D> image = tv2test::RenderTestFixture::solidTexture(200, 72, tv2test::colors::kWhite);
    ASSERT_TRUE(image);
    // One plain texture serves under all three names. Only its size of 200 by 72 matters to the
    // check, not what the pictures show.
    for (const char* name : {"btn_short_green1.png", "btn_short2.png", "btn_short_label_partnertraining.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image.get(), Rect(0, 0, 200, 72)),
                                                        name);
    // Opened after the frames are in the cache, so that the button finds its pictures by name when
    // it is built.
    RefPtr<SummonerTameSelectScene> scene = partner();
    SpriteButton* grow = scene->getGrowButton();
    ASSERT_TRUE(grow);
    EXPECT_FLOAT_EQ(grow->getPositionX(), SummonerTameSelectScene::GROW_BUTTON_X);
    EXPECT_FLOAT_EQ(grow->getPositionY(), SummonerTameSelectScene::GROW_BUTTON_Y);
    ASSERT_TRUE(grow->getNormalSprite());
    // A width of zero would satisfy the edge check below without proving anything, so it is ruled
    // out first.
    EXPECT_GT(grow->getNormalSprite()->getScaledWidth(), 0.0f);
    // The button's x is its left edge here, so x plus the scaled width is its right edge, and the
    // screen is 640 wide.
    EXPECT_LE(grow->getPositionX() + grow->getNormalSprite()->getScaledWidth(), 640.0f);
}

TEST_F(PartnerSelectTest, ASwipeOverThePartnerChangesTheSummonerBothWaysAndOneElsewhereDoesNot) {
    addPlayerPet(1, 0);
    RefPtr<SummonerTameSelectScene> scene = partner();
    ASSERT_EQ(scene->getSelectView()->getActiveSummonerID(), 1);
    // The height of the swipe decides whether it counts: y 400 lies on the partner and changes the
    // summoner. With two summoners, right goes from 1 to 2 and left returns to 1.
    scene->onSwipe(GameScene::SWIPE_RIGHT, Vec2(100, 400), Vec2(500, 400));
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 2);
    EXPECT_EQ(scene->getStatusView()->getInfo()->getName(), "Kuro");
    // Same direction and same length as the swipe before; only the height differs, so the position
    // is the reason nothing changes.
    scene->onSwipe(GameScene::SWIPE_RIGHT, Vec2(100, 700), Vec2(500, 700));
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 2) << "below the partner's area";
    scene->onSwipe(GameScene::SWIPE_LEFT, Vec2(500, 400), Vec2(100, 400));
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 1) << "wrapping back";
}

// Follows one feeding all the way: the partner screen opens the growth screen, the landed food
// queues a request, going back sends it, and the partner screen draws itself again once the queue
// is empty.
TEST_F(PartnerSelectTest, ComingBackWithFoodGivenSendsItBehindAnOpaqueMaskAndRedrawsFromTheReply) {
    UserPetInfo* pet = addPlayerPet(1, 0);
    addStack(kSmallFood, 3);
    addStack(kLargeFood, 1);
    RefPtr<SummonerTameSelectScene> scene = partner();
    scene->touchGrowBtn();
    // The scene change takes effect over the following frames, so the growth screen is polled for
    // and not read at once.
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<SummonerTameScene*>(director()->getRunningScene()); }, 3));
    RefPtr<SummonerTameScene> growthScene(dynamic_cast<SummonerTameScene*>(director()->getRunningScene()));
    // Both screens work on the same pet object, so the total the growth screen stores is what the
    // partner screen reads on return.
    EXPECT_EQ(growthScene->getPet(), pet);
    EXPECT_EQ(growthScene->getLayerBase(), 16);
    stepFrames(3);
    growthScene->onItemTouched(kSmallFood);
    growthScene->onItemTouched(kSmallFood);
    growthScene->onItemTouched(kLargeFood);
    growthScene->landAllPieces();
    growthScene->touchBackPressed();
    // The request is sent on the way back, not while feeding. The three pieces together make one
    // request.
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == 1; }, 5));
    EXPECT_EQ(server.received()[0].requestId, kReinforce);
    auto sent = server.received()[0].group("8Z2NQrx1");
    // Two food nodes and the pet's own. The foods come in the food map's ascending id order, so
    // food 3 with one piece stands before food 7 with two, although 7 was thrown first.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["TdDHf59J"].to_str(), "3");
    EXPECT_EQ(sent[0]["wJsB35iH"].to_str(), "1");
    EXPECT_EQ(sent[1]["TdDHf59J"].to_str(), "7");
    EXPECT_EQ(sent[1]["wJsB35iH"].to_str(), "2");
    EXPECT_EQ(sent[2]["TdDHf59J"].to_str(), "40") << "the pet's own node last";
    EXPECT_TRUE(UserState::shared()->getPetFood().empty()) << "building the body empties the map";
    // The return is to the very scene object that was left, not to a newly made partner screen.
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == scene.get(); }, 5));
    stepFrames(2);
    EXPECT_EQ(queuedReinforce(), 0);
    EXPECT_EQ(scene->getMask(), nullptr) << "back without a queued request: the mask goes";
    ASSERT_NE(scene->getStatusView(), nullptr);
    // The full 25 + 25 + 100 = 150 counts as experience because the pet's level is still 1, whose
    // total is 0. The pieces were landed by hand and the screen left at once, before a level-up
    // could come.
    EXPECT_EQ(scene->getStatusView()->getInfo()->getExp(), 150) << "drawn again from the total the growth screen left";
}

// Left by back (the partner screen sends on return) or by the footer (the
// step scene on the way sends it).
class PartnerLeaveTest : public PartnerSelectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PartnerLeaveTest, FoodStillInTheAirWhenTheGrowthScreenIsLeftIsSent) {
    const bool byFooter = GetParam();
    addPlayerPet(1, 0);
    UserItemInfo* small = addStack(kSmallFood, 3);
    RefPtr<SummonerTameSelectScene> scene = partner();
    scene->touchGrowBtn();
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<SummonerTameScene*>(director()->getRunningScene()); }, 3));
    RefPtr<SummonerTameScene> growthScene(dynamic_cast<SummonerTameScene*>(director()->getRunningScene()));
    stepFrames(3);
    growthScene->onItemTouched(kSmallFood);
    growthScene->onItemTouched(kSmallFood);
    // landAllPieces() is deliberately not called in this test. Both pieces have left the stack but
    // not landed, so they are in neither the stack nor the food map, and leaving the screen has to
    // count them.
    ASSERT_EQ(growthScene->getFlyingCount(), 2);
    ASSERT_EQ(small->getPossessionCnt(), 1);
    if (byFooter) {
        // Opened for the footer case alone, and before the touch, so that the home tutorial does
        // not stand in the footer's way.
        tv2test::openSwitch("SWITCH_ID_TUTORIAL_HOME_TAP", 61);  // the home tutorial is over
        growthScene->touchFooterUnit();
    } else {
        growthScene->touchBackPressed();
    }
    ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == 1; }, 5));
    EXPECT_EQ(growthScene->getFlyingCount(), 0);
    auto sent = server.received()[0].group("8Z2NQrx1");
    // One food node and one more after it, since a single kind of food was given.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["TdDHf59J"].to_str(), std::to_string(kSmallFood));
    EXPECT_EQ(sent[0]["wJsB35iH"].to_str(), "2") << "both pieces that left the stack";
    // The sending must not change the destination: the footer still ends at scene 2000 and back
    // still ends at the partner screen.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == (byFooter ? 2000 : SummonerTameSelectScene::SCENE_ID); }, 5));
}

// Names the two cases Back and Footer in the test output, in place of their index.
INSTANTIATE_TEST_SUITE_P(WaysOut, PartnerLeaveTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Footer" : "Back"; });

// The ways the feeding's request can get no usable reply.
enum class Failure { Refused, NotFound, Unreadable };

class PartnerFeedFailureTest : public PartnerSelectTest, public ::testing::WithParamInterface<Failure> {
protected:
    // Sets up one failure for the requests that follow. Tests call it after the feeding and just
    // before leaving, so that opening the screens is not affected.
    void inject(Failure f) {
        switch (f) {
        // Starting a second server and stopping it again yields an address with a port nobody
        // listens on any more, so connecting to it is refused.
        case Failure::Refused: {
            gameserver::GameServer gone;
            ASSERT_TRUE(gone.start());
            const std::string address = gone.baseUrl();
            gone.stop();
            // Held in a member because the setting has to outlast this function; a local
            // ScopedSetting would end on return, before the request goes out.
            dead = std::make_unique<ScopedSetting>("game.server_url", address);
            break;
        }
        case Failure::NotFound: server.reply(kReinforce, gameserver::Reply::error(404)); break;
        // The reply arrives normally, but its text is not valid JSON, so the failure comes from
        // reading it and not from the connection.
        case Failure::Unreadable: server.reply(kReinforce, gameserver::Reply::text("]]")); break;
        }
    }
    // Null unless a confirm screen is the running scene, so it serves both as the condition to
    // wait for and as the access to the message.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Stays empty for the NotFound and Unreadable cases, which keep the fixture's server and only
    // change its reply.
    std::unique_ptr<ScopedSetting> dead;
};

// A feeding changes local records before the server has heard of it. Whatever the failure, the
// stacks, the pet's total and its level must return to their values from before the visit, and the
// partner screen must not stay behind its mask.
TEST_P(PartnerFeedFailureTest, AFeedingTheServerNeverStoredGoesBackAndThePartnerScreenCanBeLeft) {
    // Supplies the text for the CONNECT_ERROR key; the confirm screen is recognised by this
    // message below.
    TextManager::shared()->addLines({"CONNECT_ERROR,No server"});
    UserPetInfo* pet = addPlayerPet(1, 0);
    UserItemInfo* small = addStack(kSmallFood, 3);
    UserItemInfo* large = addStack(kLargeFood, 1);
    // Read before the feeding, since the same pet object is compared after the return.
    const int lv = pet->getPetLv();
    RefPtr<SummonerTameSelectScene> scene = partner();
    scene->touchGrowBtn();
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<SummonerTameScene*>(director()->getRunningScene()); }, 3));
    RefPtr<SummonerTameScene> growthScene(dynamic_cast<SummonerTameScene*>(director()->getRunningScene()));
    stepFrames(3);
    growthScene->onItemTouched(kSmallFood);
    growthScene->onItemTouched(kSmallFood);
    growthScene->onItemTouched(kLargeFood);
    growthScene->landAllPieces();
    // An ASSERT inside inject() only leaves inject() itself. This wrapper stops the test as well
    // if the spare server could not be started.
    ASSERT_NO_FATAL_FAILURE(inject(GetParam()));
    growthScene->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 20)) << "the failure is told";
    EXPECT_EQ(confirm()->getMessage(), "No server");
    // Answering no gives the request up, and that is what leads back to the partner screen.
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == scene.get(); }, 10)) << "the way back";
    stepFrames(2);
    // Feeding took the small stack from 3 to 1 and the large one from 1 to 0; both must stand at
    // their old counts again.
    EXPECT_EQ(small->getPossessionCnt(), 3) << "the food the server never took is back";
    EXPECT_EQ(large->getPossessionCnt(), 1);
    // Zero and not 150: the total computed on the growth screen is taken back together with the
    // food.
    EXPECT_EQ(pet->getAffinity(), 0);
    EXPECT_EQ(pet->getPetLv(), lv);
    // The failed request must leave the queue too, or it would be sent later for food that has
    // already been returned.
    EXPECT_EQ(queuedReinforce(), 0);
    EXPECT_EQ(scene->getMask(), nullptr) << "the partner screen shows again";
    EXPECT_EQ(scene->getStatusView()->getInfo()->getExp(), 0);
    EXPECT_TRUE(scene->checkTouchEnable()) << "it takes touches again";
}

INSTANTIATE_TEST_SUITE_P(EachFailure, PartnerFeedFailureTest,
                         ::testing::Values(Failure::Refused, Failure::NotFound, Failure::Unreadable));

// The counterpart of the feeding case: with nothing fed there is no request to wait for, yet the
// panel is still built anew, because the screen redraws on each return.
TEST_F(PartnerSelectTest, ComingBackWithoutFeedingSendsNothingAndOnlyRedraws) {
    addPlayerPet(1, 0);
    RefPtr<SummonerTameSelectScene> scene = partner();
    // Held, so that the new panel cannot take the old one's address.
    RefPtr<PetStatusView> before(scene->getStatusView());
    ASSERT_NE(before, nullptr);
    scene->touchGrowBtn();
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<SummonerTameScene*>(director()->getRunningScene()); }, 3));
    stepFrames(3);
    dynamic_cast<SummonerTameScene*>(director()->getRunningScene())->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == scene.get(); }, 5));
    stepFrames(3);
    EXPECT_EQ(server.receivedCount(), 0u);
    EXPECT_EQ(scene->getMask(), nullptr);
    ASSERT_NE(scene->getStatusView(), nullptr);
    EXPECT_NE(scene->getStatusView(), before.get()) << "a new panel";
    EXPECT_EQ(before->getParent(), nullptr) << "the old panel left the screen";
}

// ---------------------------------------------------------------- the skill list

TEST_F(PartnerScreensTest, TheSkillListShowsTheLearnedPassivesFirstAndTheToggleShowsThemAll) {
    // Level 3 lies between the skills' levels of 1, 3 and 4 below, so it tests both the equal
    // level, which counts as learned, and the one just above.
    addPlayerPet(3, 200);
    // Each pair is a number and the level that teaches it, giving passives 801 at level 1, 802 at
    // level 3 and 803 at level 4.
    for (const auto& r : {std::pair<int, int>{1, 1}, {2, 3}, {3, 4}}) {
        auto* row = new PetSkillMst();
        row->setSkillId(800 + r.first);
        row->setPetId(kPet);
        row->setLv(r.second);
        row->setPassive(1);
        row->setName("P" + std::to_string(r.first));
        PetSkillMstList::shared()->addObject(row);
    }
    auto* active = new PetSkillMst();  // not passive: never listed
    active->setSkillId(899);
    active->setPetId(kPet);
    active->setLv(1);
    PetSkillMstList::shared()->addObject(active);
    // Registered here because the back button's target has to exist for the last check; the
    // fixture does not add this id itself.
    SceneUtils::registerGameScene(24010, [](int) -> GameScene* { return new LandingScene(); });
    RefPtr<SummonerTameSkillScene> scene(new SummonerTameSkillScene(kPet, SummonerTameSkillScene::BACK_PARTNER));
    show(scene.get());
    stepFrames(3);
    EXPECT_TRUE(scene->isLearnedOnly());
    EXPECT_EQ(scene->getPanelCount(), 2) << "levels 1 and 3 reached, 4 not";
    // The label names the filter in force, not the one a touch would change to: it reads
    // LABEL_LEARNED while only the learned ones are listed.
    EXPECT_STREQ(scene->getToggleLabel(), SummonerTameSkillScene::LABEL_LEARNED);
    scene->touchToggle();
    EXPECT_FALSE(scene->isLearnedOnly());
    // The toggle adds the passive of level 4. The skill without the passive mark stays out in both
    // states, otherwise this would be 4.
    EXPECT_EQ(scene->getPanelCount(), 3);
    EXPECT_STREQ(scene->getToggleLabel(), SummonerTameSkillScene::LABEL_ALL);
    scene->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 24010; }, 3)) << "back kind 0 opens the partner screen";
}

// The skill list's controls as its layout places them: a list area of 400
// under panels of 180, so two panels fit and three go 180 past it.
class LaidOutSkillScene : public SummonerTameSkillScene {
public:
    using SummonerTameSkillScene::SummonerTameSkillScene;
    // Runs the scene's own loading first and then adds the three places by name. The list, its
    // panels and the bar take their positions and sizes from these.
    void loadFiles() override {
        SummonerTameSkillScene::loadFiles();
        LayoutCacheList* at = getLayoutCacheList();
        at->addLayout("skill_scroll", engine::Rect(20, 300, 600, 400), 1);
        at->addLayout("offset_panel", engine::Rect(20, 300, 560, 180), 2);
        at->addLayout("scrollbar", engine::Rect(590, 300, 30, 400), 3);
    }
};

// Levels 1, 3 and 4 against a pet of level 3 give two panels in the short list and three in the
// full one, so the toggle moves the list across the limit of its area.
TEST_F(PartnerScreensTest, TheSkillListsBarShowsOnlyWhileThePanelsGoPastTheirAreaAndCoversTheExcess) {
    addPlayerPet(3, 200);
    for (const auto& r : {std::pair<int, int>{1, 1}, {2, 3}, {3, 4}}) {
        auto* row = new PetSkillMst();
        row->setSkillId(800 + r.first);
        row->setPetId(kPet);
        row->setLv(r.second);
        row->setPassive(1);
        PetSkillMstList::shared()->addObject(row);
    }
    RefPtr<SummonerTameSkillScene> scene(new LaidOutSkillScene(kPet, SummonerTameSkillScene::BACK_PARTNER));
    show(scene.get());
    stepFrames(3);
    // Layer 4 holds the list and layer 6 its bar. The list layer also keeps a reference to the
    // bar, so both places are checked.
    GameLayer* list = LayerManager::getInstance()->get(4);
    GameLayer* barLayer = LayerManager::getInstance()->get(6);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(barLayer, nullptr);
    ASSERT_EQ(scene->getPanelCount(), 2);
    EXPECT_EQ(list->getScrollBar(), nullptr) << "two panels fit";
    EXPECT_TRUE(barLayer->getChildren().empty());

    // The second round opens and closes the list again, which would reveal a bar left over from
    // the first round or added twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scene->touchToggle();
        ASSERT_EQ(scene->getPanelCount(), 3);
        ScrollBar* bar = list->getScrollBar();
        ASSERT_NE(bar, nullptr) << "three panels go past the area";
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->getParent(), barLayer);
        EXPECT_EQ(barLayer->getChildren().size(), 1u) << "one bar, however often the list is drawn";
        // The range is the part of the content outside the area: 540 for three panels plus 40 for
        // spacing, less the 400 shown, makes 180.
        EXPECT_FLOAT_EQ(bar->getMaxValue(), 3 * 180 + 2 * 20 - 400);
        // The bar's height comes from the "scrollbar" layout, which is as tall as the list area.
        EXPECT_FLOAT_EQ(bar->getBaseHeight(), 400);

        scene->touchToggle();
        // The list must let go of the bar as well as the bar leaving its layer; otherwise the list
        // would keep pointing at a bar no longer shown.
        EXPECT_EQ(list->getScrollBar(), nullptr);
        EXPECT_TRUE(barLayer->getChildren().empty()) << "the short list has no bar";
    }
}

// ---------------------------------------------------------------- the name input

class PartnerNameTest : public PartnerScreensTest {
protected:
    void SetUp() override {
        PartnerScreensTest::SetUp();
        // Texts for the two refusals, a blank name and a forbidden one. The tests tell which check
        // refused a name by these messages.
        TextManager::shared()->addLines({"SUMMONER_TAMA_NAME_INPUT_BLANK,No name", "NG_WORD_NOTICE,Not allowed"});
        SceneUtils::registerGameScene(51, [](int) -> GameScene* { return new LandingScene(); });
        // The nickname already stored for the partner. The tests type something else first, so its
        // return to the input box can be seen.
        addPlayerPet(1, 0, "Poco");
    }
    // Gets the screen through TutorialManager, as the first-time flow asks for it, with 51 as the
    // scene to follow. It returns null when nothing of the expected type is made, so callers have
    // to check before using it.
    RefPtr<SummonerTameNameInputScene> entry() {
        RefPtr<GameScene> made(TutorialManager::makeFirstTimeScreen(TutorialManager::FirstTimeScreen::PartnerName, 51));
        RefPtr<SummonerTameNameInputScene> scene(dynamic_cast<SummonerTameNameInputScene*>(made.get()));
        if (!scene) return scene;
        show(scene.get());
        stepFrames(3);
        return scene;
    }
};

TEST_F(PartnerNameTest, TheFirstTimeShowsThePartnerOverItsBackgroundUnderADimmingFill) {
    RefPtr<SummonerTameNameInputScene> scene = entry();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->getStep(), SummonerTameNameInputScene::ENTRY);
    ASSERT_NE(scene->getIllustView(), nullptr);
    ASSERT_NE(scene->getIllustView()->getPetMst(), nullptr);
    EXPECT_EQ(scene->getIllustView()->getPetMst()->getPetId(), kPet);
    EXPECT_NE(scene->getBgView(), nullptr);
    ASSERT_NE(scene->getDimFill(), nullptr);
    EXPECT_EQ(scene->getDimFill()->getOpacity(), SummonerTameNameInputScene::DIM_OPACITY);
    // The fill sits on layer 2 + 3; the message box of the next test goes to 2 + 6, above it.
    EXPECT_EQ(scene->getDimFill()->getParent(), LayerManager::getInstance()->get(2 + 3));
}

TEST_F(PartnerNameTest, ARefusedNameShowsItsBoxOnItsOwnLayerAndItsButtonStartsTheInputAgain) {
    RefPtr<SummonerTameNameInputScene> scene = entry();
    ASSERT_TRUE(scene);
    const struct {
        const char* typed;
        const char* message;
        const char* boxAfter;
    } cases[] = {{"\xE3\x80\x80 ", "No name", "\xE3\x80\x80 "}, {"a>b", "Not allowed", "Poco"}};
    // The first name is a full-width space followed by an ordinary one. It counts as blank, and
    // the box keeps what was typed. The second is refused for its content, and the box falls back
    // to the nickname "Poco".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        scene->getNameBox()->setText(c.typed);
        scene->decide();
        stepFrames(3);
        EXPECT_EQ(notice(), nullptr) << "no notice screen";
        ASSERT_TRUE(scene->isMessageShown());
        EXPECT_EQ(scene->getMessage(), c.message);
        // Looked up again in each round because the box and its mask are expected on this layer,
        // apart from the input's own layers.
        GameLayer* layer = LayerManager::getInstance()->get(2 + 6);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(scene->getMessageMask()->getParent(), layer);
        EXPECT_EQ(scene->getMessageMask()->getOpacity(), SummonerTameNameInputScene::MASK_OPACITY);
        EXPECT_NE(scene->getObjectByTag(2 + 6, SummonerTameNameInputScene::NOTICE_REFUSED), nullptr);
        EXPECT_EQ(scene->getNameBox()->getText(), c.boxAfter);
        // Closing the box returns the screen to ENTRY, which the next case in the loop relies on
        // for its own decide().
        scene->closeMessage();
        EXPECT_EQ(scene->getStep(), SummonerTameNameInputScene::ENTRY);
        EXPECT_TRUE(layer->getChildren().empty());
    }
    // Both names were refused on the device, so no request may have gone out.
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(PartnerNameTest, AServerMessageBackReturnsToStepOneWithTheCurrentNickname) {
    RefPtr<SummonerTameNameInputScene> scene = entry();
    ASSERT_TRUE(scene);
    // Typed text that differs from the stored nickname, so the check for "Poco" below proves that
    // the box was filled again.
    scene->getNameBox()->setText("Other");
    scene->noticeOK(MessageState::NOTICE_BACK);
    // RESET is a passing step: it is visible right after the call, and the following frames turn
    // it into ENTRY and refill the box.
    EXPECT_EQ(scene->getStep(), SummonerTameNameInputScene::RESET);
    stepFrames(2);
    EXPECT_EQ(scene->getStep(), SummonerTameNameInputScene::ENTRY);
    EXPECT_EQ(scene->getNameBox()->getText(), "Poco");
    // An empty result means the name is accepted. A space inside a name is allowed, unlike a name
    // made of spaces alone.
    EXPECT_EQ(SummonerTameNameInputScene::checkName("Ta ma"), "") << "the landed checks hold";
}

TEST_F(PartnerNameTest, TheConnectingOverlayShowsWhileTheScreenIsUpAndIsPutBackAsFoundAfter) {
    // Both starting states are tried. With only one of them, a screen that simply set a fixed
    // value on leaving would pass.
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        ConnectEffectManager::shared()->setVisible(before);
        RefPtr<SummonerTameNameInputScene> scene = entry();
        ASSERT_TRUE(scene);
        EXPECT_TRUE(ConnectEffectManager::shared()->isVisible()) << "the sending shows its overlay";
        // Showing another scene is what makes the name input leave and put the overlay's state
        // back.
        RefPtr<GameScene> next(new LandingScene());
        show(next.get());
        stepFrames(3);
        EXPECT_EQ(ConnectEffectManager::shared()->isVisible(), before) << "left: as it was found";
    }
    // The manager is shared beyond this test, so the overlay is left visible whatever state the
    // last round ended in.
    ConnectEffectManager::shared()->setVisible(true);
}

}  // namespace
