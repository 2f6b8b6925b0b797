// The player search: the own friend id copied by a tap, the two refusals of
// the search box and the opening of a found player's profile, and the random
// search's entry check on mutual friends with the extension offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "Android/host/HostJavaSide.h"
#include "GLTestContext.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/Touch.h"
#include "GameSwitches.h"
#include "home/FriendIdSearchScene.h"
#include "home/HomeScenes.h"
#include "lib/cri/FileManager.h"
#include "master/SystemMst.h"
#include "player/FriendInfo.h"
#include "player/UserInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/CEditBox.h"
#include "ui/EditBox.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

using Search = FriendIdSearchScene::SearchStep;
using Random = FriendIdSearchScene::RandomStep;

// The scene factory writes the parameters here and the tests read them. The vector is static and
// outlives a single test, so SetUp has to clear it.
std::vector<int>& randomParams() {
    static std::vector<int> params;
    return params;
}

// An empty destination that carries the id it was registered for, so a test can tell from the
// running scene's id which way the search went.
class LandingWithId : public LandingScene {
public:
    explicit LandingWithId(int id) { setMySceneID(id); }
};

class FriendIdSearchTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // Without a GL context the test is skipped here and the rest of SetUp does not run, which
        // is why TearDown asks IsSkipped before it cleans up.
        TV2_REQUIRE_GL();
        TextManager::shared()->addLines({"FRIEND_SEARCH_TITLE,Search", "FRIEND_ID_SEARCH_ID_MINE_ID,Type an id",
                                         "FRIEND_SEARCH_MYID,That is you", "FRIEND_COPY_FRIEND_ID_TO_CLIPBOARD,Copied",
                                         "FRIEND_FOLLOW_NOT_FOLLOW,Full", "SHOP_FRIEND_OVER_TITLE,Friends full",
                                         "SHOP_FRIEND_OVER_MESSAGE,Extend?"});
        registerHomeScenes();
        for (int id : {FriendIdSearchScene::RESULT_SCENE_ID, FriendIdSearchScene::FRIEND_LIST_SCENE_ID,
                       FriendIdSearchScene::FRIEND_BOX_SCENE_ID, FriendIdSearchScene::BACK_SCENE_ID})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new LandingWithId(id); });
        // Starting from empty lets a test read an empty vector as "the random search was never
        // opened".
        randomParams().clear();
        // The random search needs the factory that receives parameters, because a test checks what
        // is passed along and not only which scene opens.
        SceneUtils::registerGameSceneWithParams(FriendIdSearchScene::RANDOM_SEARCH_SCENE_ID,
                                                [](int, const std::vector<int>& params) -> GameScene* {
                                                    randomParams() = params;
                                                    return new LandingWithId(FriendIdSearchScene::RANDOM_SEARCH_SCENE_ID);
                                                });
        // This is the id that the tap copies and that the search box must refuse as the player's
        // own.
        UserInfo::shared()->setFriendID("123456789");
        // Level 1: three friends, two more by extension.
        auto* level = new TeamLvMst();
        // Base 3 and extension 2 give the tests their bounds: under 3 mutual friends the search
        // opens, at 3 the extension is offered, and at 3 + 2 = 5 it is refused.
        level->setLv(1);
        level->setFriendCnt(3);
        level->setFriendExtMax(2);
        TeamLvMstList::shared()->addObject(1, level);
        UserTeamInfo::shared()->setLv(1);
    }
    // The scene is let go before the base fixture is torn down. The friend list is shared by the
    // whole process, so friends left in it would count in the next test.
    void TearDown() override {
        if (!IsSkipped()) {
            scene.reset();
            FriendInfoList::shared()->removeAllObjects();
        }
        SceneServerFixture::TearDown();
    }
    // Fills the shared list with the mutual friends first and the followed players after them.
    // friends(2, 3) makes u0 and u1 mutual and u2 to u4 followed.
    static void friends(int mutual, int followed) {
        for (int i = 0; i < mutual + followed; ++i) {
            auto* f = new FriendInfo();
            f->setUserID("u" + std::to_string(i));
            f->setFriendID("f" + std::to_string(i));
            f->setFriendType(i < mutual ? FriendInfo::kTypeFriend : FriendInfo::kTypeFollow);
            FriendInfoList::shared()->addObject(f);
        }
    }
    // Shows a new search and waits until it is initialised. The returned pointer is good for as
    // long as the scene member holds that search, which is until the next open() or TearDown. A
    // time-out is recorded as a failure but does not stop the test.
    FriendIdSearchScene* open() {
        auto* search = new FriendIdSearchScene();
        scene = search;
        show(search);
        EXPECT_TRUE(pumpUntil([&] { return search->isInitialized(); }, 10));
        return search;
    }
    // Gives null while anything other than a confirmation is running, so it can serve as the
    // condition of a wait.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }

    RefPtr<GameScene> scene;
};

// The step depends on the typed text and the own id alone, so it is tested without a scene. The
// comparison is between strings: 0123 is a different id from 123.
TEST_F(FriendIdSearchTest, TheBoxTextDecidesBetweenTheTwoRefusalsAndTheSearch) {
    EXPECT_EQ(FriendIdSearchScene::searchStep("", "123"), Search::Empty);
    EXPECT_EQ(FriendIdSearchScene::searchStep("123", "123"), Search::OwnId);
    EXPECT_EQ(FriendIdSearchScene::searchStep("124", "123"), Search::Open);
    EXPECT_EQ(FriendIdSearchScene::searchStep("0123", "123"), Search::Open) << "compared as typed";
}

TEST_F(FriendIdSearchTest, TheRandomSearchEntryCountsMutualFriendsAgainstTheLimitAndTheExtension) {
    // The columns are the mutual friends, the present limit, the level's base count and its
    // largest extension. With 4 friends at a limit of 4, one extension is already used but 3 + 2 =
    // 5 leaves another, so it is offered. With 5 at a limit of 5 nothing is left, and with an
    // extension of 0 even the base limit of 3 refuses.
    const struct {
        int mutual, limit, base, ext;
        Random step;
    } cases[] = {{2, 3, 3, 2, Random::Open},           {3, 3, 3, 2, Random::OfferExtension},
                 {4, 4, 3, 2, Random::OfferExtension}, {5, 5, 3, 2, Random::Refuse},
                 {3, 3, 3, 0, Random::Refuse}};
    for (const auto& c : cases)
        EXPECT_EQ(FriendIdSearchScene::randomStep(c.mutual, c.limit, c.base, c.ext), c.step) << c.mutual;
}

TEST_F(FriendIdSearchTest, TappingTheOwnIdCopiesItAndSaysSo) {
    FriendIdSearchScene* search = open();
    // The frame runs from 40 to 600 across and from 300 to 360 down. The tap at (320, 330) is
    // therefore inside it and the one at (320, 700) below it.
    auto control = adoptRef(LayoutControl::createFromScript("40,300,560,60,0,player_id_area", 0, 0, false));
    search->setLayoutControl(control.get());
    // A tap that ends outside the frame copies nothing.
    const auto tapAt = [&](const Vec2& at) {
        RefPtr<Touch> touch(new Touch());
        // The RefPtr has taken a reference of its own, so the one left from new is given back and
        // the touch goes away with the pointer.
        touch->release();
        // The touch is given the same point twice, in layout coordinates and converted by UItoCCS.
        touch->setTouchInfo(0, at, Coord::UItoCCS(at));
        search->onTouchEnded(touch.get(), nullptr);
    };
    // A known clipboard content makes it visible that the first tap copied nothing.
    CommonUtils::copyClipBoard("before");
    tapAt(Vec2(320, 700));
    EXPECT_EQ(device::HostJavaSide::shared().clipboard(), "before");
    tapAt(Vec2(320, 330));
    EXPECT_EQ(device::HostJavaSide::shared().clipboard(), "123456789");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getMessage(), "Copied");
}

TEST_F(FriendIdSearchTest, AnEmptyBoxAndTheOwnIdAreRefusedAndAnotherIdOpensItsProfile) {
    FriendIdSearchScene* search = open();
    // The marker shows after each refusal that the selected friend was not touched.
    UserState::shared()->setSelectFriendID("before");
    const struct {
        const char* text;
        int notice;
    } refusals[] = {{"", FriendIdSearchScene::NOTICE_EMPTY}, {"123456789", FriendIdSearchScene::NOTICE_OWN_ID}};
    for (const auto& r : refusals) {
        search->search(r.text);
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10)) << r.text;
        EXPECT_EQ(notice()->getDialogID(), r.notice);
        notice()->answerOk();
        // The search has to be running again before the next round, or the wait for a notice could
        // be met by the one just answered.
        ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendIdSearchScene::SCENE_ID; }, 10));
        EXPECT_EQ(UserState::shared()->getSelectFriendID(), "before") << r.text;
    }
    search->search("987654321");
    // The id is checked before any pumping: search() has to store it at once, so that it is there
    // when the profile opens.
    EXPECT_EQ(UserState::shared()->getSelectFriendID(), "987654321");
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendIdSearchScene::RESULT_SCENE_ID; }, 10));
}

TEST_F(FriendIdSearchTest, TheIdBoxTakesNineDigits) {
    FriendIdSearchScene* search = open();
    auto control = adoptRef(LayoutControl::createFromScript("120,500,400,60,32,search_id", 0, 0, false));
    // The edit box is made when the control named search_id is handed over, so both getters are
    // asked only afterwards.
    search->setLayoutControl(control.get());
    ASSERT_NE(search->getIdBox(), nullptr);
    EXPECT_EQ(search->getIdBox()->getMaxLength(), FriendIdSearchScene::MAX_ID_LENGTH);
    ASSERT_NE(search->getIdBox()->getEditBox(), nullptr);
    EXPECT_EQ(search->getIdBox()->getEditBox()->getInputMode(), ui::EditBox::InputMode::NUMERIC);
}

TEST_F(FriendIdSearchTest, BelowTheLimitTheRandomSearchOpensFreshWithConditionOne) {
    // Two mutual friends are under the limit of 3, while all five together would already have
    // reached the refusal.
    friends(2, 3);  // followed players do not count
    FriendIdSearchScene* search = open();
    search->openRandomSearch();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == FriendIdSearchScene::RANDOM_SEARCH_SCENE_ID; }, 10));
    // The condition travels two ways, as the parameter of the opened scene and as the value kept
    // in UserState, and both must be 1.
    EXPECT_EQ(randomParams(), (std::vector<int>{1}));
    EXPECT_EQ(UserState::shared()->getFriendRandomSearchCond(), 1);
}

TEST_F(FriendIdSearchTest, AtTheLimitTheRandomSearchOffersTheExtensionYesTheBoxNoTheFriendList) {
    // Three mutual friends meet the limit of 3, and the level still allows 2 more, so the answer
    // is an offer and not a refusal.
    friends(3, 1);
    // Each answer leaves the search for another screen, so every round opens a new one.
    for (bool yes : {true, false}) {
        FriendIdSearchScene* search = open();
        search->openRandomSearch();
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }, 10));
        EXPECT_EQ(confirm()->getDialogID(), FriendIdSearchScene::CONFIRM_EXTENSION);
        if (yes)
            confirm()->answerYes();
        else
            confirm()->answerNo();
        const int expected = yes ? FriendIdSearchScene::FRIEND_BOX_SCENE_ID : FriendIdSearchScene::FRIEND_LIST_SCENE_ID;
        ASSERT_TRUE(pumpUntil([&] { return runningId() == expected; }, 10)) << yes;
    }
    // Neither answer may lead on to the random search. Its factory would have filled the vector.
    EXPECT_TRUE(randomParams().empty());
}

TEST_F(FriendIdSearchTest, BeyondTheExtensionTheRandomSearchIsRefused) {
    // Five friends use up the base of 3 and the extension of 2, so a plain notice comes in place
    // of the confirmation.
    friends(5, 0);
    FriendIdSearchScene* search = open();
    search->openRandomSearch();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_EQ(notice()->getDialogID(), FriendIdSearchScene::NOTICE_NOT_FOLLOW);
}

}  // namespace
