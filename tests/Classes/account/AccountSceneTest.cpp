// The account page over a short scroll area: both windows stacked with their
// buttons in table order, each flow button pushing its screen (the link by
// whether an identity id is known), the window layer's scroll position kept
// across a flow and forgotten after, taps outside the scroll area ignored,
// and the windows kept alive by the page when their layer is cleared.
// Every button image is a 64 x 32 frame, touched at its middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "account/AccountScene.h"
#include "account/AccountScenes.h"
#include "account/TransferScenes.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserState.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// The windows sit two layers above the page's base layer; the scroll checks read and move this
// layer.
constexpr int kWindowsLayer = AccountScene::BASE_LAYER + 2;
// This and the next constant repeat the origin of window_area in the layout below, so they have to
// change together with it.
constexpr float kWindowX = 20;
constexpr float kWindowTop = 200;

// The scroll area covers y 200 to 400, too short for both windows, which is what gives the window
// layer a range to scroll through.
const std::vector<std::string> kOptionLayout = {
    "20,200,600,100,0,window_area", "0,200,640,200,0,scroll_area", "620,200,10,200,0,scroll_bar",
    "0,200,640,200,0,clip_area"};

// Sets up the button frames, the layout and the scenes a page needs, and puts the shared user
// state back to empty around each test.
class AccountSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        for (const char* name :
             {"btn_short_aqua1.png", "btn_square_sub_label_detail.png", "btn_middle1.png", "btn_middle2.png",
              "btn_middle_label_registration.png", "btn_middle_red1.png", "btn_middle_label_lnheriting.png",
              "btn_middle_label_cooperation.png", "btn_middle_label_lssue.png", "btn_middle_label_return.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)),
                                                            name);
        packLayouts({{AccountScene::LAYOUT, kOptionLayout}});
        registerAccountScenes();
        registerStandIns({AccountScene::MENU_SCENE_ID, AccountScene::LINK_INPUT_SCENE_ID,
                          AccountScene::LINK_CONFIRM_SCENE_ID, AccountScene::ISSUE_SCENE_ID});
        // The user state and the account are shared objects that outlive a test; a scroll position
        // left by an earlier one would open the page already scrolled.
        UserState::shared()->removeScrollPosition(AccountScene::SCENE_ID);
        UserDravoAccountInfo::shared()->clear();
    }
    void TearDown() override {
        // The fixture's reference to the page goes first, while the frames its buttons use are
        // still registered.
        page.reset();
        UserDravoAccountInfo::shared()->clear();
        UserState::shared()->removeScrollPosition(AccountScene::SCENE_ID);
        // TearDown also runs after a skip in SetUp, when no frames were added.
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        dialogtest::DialogFixture::TearDown();
    }
    // The page built by the factory, running and initialised.
    AccountScene* openPage() {
        // The member keeps a reference, so the raw pointer handed to the test stays valid even
        // after another scene has taken over. A scene of another type gives null.
        page = dynamic_cast<AccountScene*>(SceneUtils::getGameScene(AccountScene::SCENE_ID));
        if (!page) return nullptr;
        runScene(page.get());
        settle();
        // Touches count once the page has slid in.
        return stepUntil([&] { return page->isInitialized() && page->checkTouchEnable(); }, 240) ? page.get()
                                                                                                 : nullptr;
    }
    // Uses the button's own position without the layer's scroll offset, so it fits only while the
    // window layer is unscrolled.
    static void tapButton(const SpriteButton* button) {
        tap(Vec2(button->getPositionX() + 32, button->getPositionY() + 16));
    }
    // Gives -100 when the running scene is not a GameScene, so a test comparing ids fails instead
    // of following a null pointer.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }

    RefPtr<AccountScene> page;
    Texture2D* image = nullptr;
};

TEST_F(AccountSceneTest, BothWindowsStackWithTheirButtonsInTableOrder) {
    AccountScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMySceneID(), AccountScene::SCENE_ID);
    EXPECT_EQ(scene->getBackSceneID(), AccountScene::MENU_SCENE_ID);
    OptionWindow* dravo = scene->getDravoAccountWindow();
    OptionWindow* inheriting = scene->getInheritingWindow();
    ASSERT_NE(dravo, nullptr);
    ASSERT_NE(inheriting, nullptr);
    EXPECT_EQ(dravo->getWindowX(), kWindowX);
    EXPECT_EQ(dravo->getWindowY(), kWindowTop);
    // The second window starts where the first ends plus one gap. The total height below counts
    // that gap once, with none under the last window.
    EXPECT_EQ(inheriting->getWindowY(), kWindowTop + dravo->getHeight() + AccountScene::WINDOW_GAP);
    EXPECT_EQ(scene->getTotalWindowHeight(),
              static_cast<int>(dravo->getHeight() + AccountScene::WINDOW_GAP + inheriting->getHeight()));

    struct Row {
        OptionWindow* window;
        size_t index;
        int tag;
        float dx;
    };
    // Each row holds the window, the button's index, its touch tag and its distance from the
    // window's left edge: the first button is expected at x 20 + 450 = 470.
    const std::vector<Row> rows = {{dravo, 0, 350, 450},     {dravo, 1, 351, 200},      {dravo, 2, 352, 339},
                                   {dravo, 3, 353, 59},      {inheriting, 0, 400, 450}, {inheriting, 1, 401, 59},
                                   {inheriting, 2, 402, 339}};
    // The counts are asserted before the loop because at() throws for an index past the end.
    ASSERT_EQ(dravo->getButtons().size(), 4u);
    ASSERT_EQ(inheriting->getButtons().size(), 3u);
    for (const Row& row : rows) {
        const SpriteButton* button = row.window->getButtons().at(row.index).button.get();
        EXPECT_EQ(button->getTouchTag(), row.tag);
        EXPECT_EQ(button->getPositionX(), row.window->getWindowX() + row.dx) << row.tag;
    }
    // The link and transfer-by-code buttons share the row of the one before, 2 units higher.
    for (OptionWindow* window : {dravo, inheriting}) {
        const auto& buttons = window->getButtons();
        const size_t last = buttons.size() - 1;
        EXPECT_EQ(buttons[last].button->getPositionY(), buttons[last - 1].button->getPositionY() - 2);
    }
    // The windows are taller than the scroll area: the window layer scrolls.
    EXPECT_GT(layer(kWindowsLayer)->getMaxY() - layer(kWindowsLayer)->getMinY(), 0);
}

// One button press and the screen it should lead to: which window, the button's index in it, the
// identity id known beforehand, and the expected id and back id of the pushed scene.
struct FlowCase {
    const char* name;
    bool inheritingWindow;
    size_t button;
    const char* identityId;
    int pushedId;
    int pushedBackId;
};

class AccountFlowButtons : public AccountSceneTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(AccountFlowButtons, PushTheirScreenOverThePageAfterClearingTheTypedTexts) {
    const FlowCase& c = GetParam();
    UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    // Set before the page opens, so the link button finds the identity it depends on. The mail
    // address and password are filled in so that clearing them can be seen.
    account->setIdentityID(c.identityId);
    account->setMailAddress("typed@earlier.test");
    account->setPassword("earlier");
    AccountScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    OptionWindow* window = c.inheritingWindow ? scene->getInheritingWindow() : scene->getDravoAccountWindow();
    // The lower window's buttons come into the scroll area with the layer at its end.
    GameLayer* windows = layer(kWindowsLayer);
    if (c.inheritingWindow) windows->setScrollPosition(Vec2(0, windows->getMaxY()));
    const SpriteButton* button = window->getButtons().at(c.button).button.get();
    // Button positions do not include the scroll, so the layer's offset is taken off: a button at
    // y 500 under an offset of 200 is touched at 500 + 16 - 200 = 316, inside the scroll area.
    tap(Vec2(button->getPositionX() + 32, button->getPositionY() + 16 - windows->getRealPosition().y));
    settle();
    auto* pushed = dynamic_cast<GameScene*>(running());
    ASSERT_NE(pushed, nullptr);
    // Without this check a tap that missed would leave the page itself running, and the id checks
    // below would fail with a less telling message.
    ASSERT_NE(pushed, scene) << "nothing was pushed";
    EXPECT_EQ(pushed->getMySceneID(), c.pushedId);
    EXPECT_EQ(pushed->getBackSceneID(), c.pushedBackId);
    EXPECT_TRUE(pushed->getPushSceneChangedFlg()) << "pushed, it pops back to the page";
    // The flows of the first window start with empty texts, while those of the second must leave
    // the texts alone; both sides are checked.
    if (!c.inheritingWindow) {
        EXPECT_EQ(account->getMailAddress(), "");
        EXPECT_EQ(account->getPassword(), "");
    } else {
        EXPECT_EQ(account->getMailAddress(), "typed@earlier.test") << "the code flows leave the maker account be";
    }
}

// The two link rows press the same button and differ only in the identity id, which turns 140 into
// 141. The pushed ids are plain numbers, so a changed scene constant does not change the
// expectation with it. The first field becomes the test's name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Account, AccountFlowButtons,
    ::testing::Values(FlowCase{"MakerTransfer", false, 2, "", 143, AccountScene::SCENE_ID},
                      FlowCase{"LinkWithoutIdentity", false, 3, "", 140, GameScene::SCENE_ID_NONE},
                      FlowCase{"LinkWithIdentity", false, 3, "identity-7", 141, GameScene::SCENE_ID_NONE},
                      FlowCase{"Issue", true, 1, "", 100, GameScene::SCENE_ID_NONE},
                      FlowCase{"TransferByCode", true, 2, "", 102, AccountScene::SCENE_ID}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(AccountSceneTest, TheScrollPositionSurvivesAFlowAndTheNextPageStartsAtTheTop) {
    AccountScene* first = openPage();
    ASSERT_NE(first, nullptr);
    GameLayer* windows = layer(kWindowsLayer);
    ASSERT_GT(windows->getMaxY(), windows->getMinY());
    // Halfway between the ends, a place that neither a fresh page nor a fully scrolled one would
    // show: ends of 0 and 240 give 120.
    const Vec2 scrolled(0, (windows->getMinY() + windows->getMaxY()) / 2);
    // A zero here would look the same as having no stored position, which reads as (0, 0) further
    // down.
    ASSERT_NE(scrolled.y, 0);
    windows->setScrollPosition(scrolled);
    // The action is called directly because at this scroll position the button need not lie inside
    // the scroll area.
    first->getInheritingWindow()->getButtons().at(1).action();  // the issue button
    settle();
    EXPECT_EQ(runningId(), AccountScene::ISSUE_SCENE_ID);
    EXPECT_EQ(UserState::shared()->getScrollPosition(AccountScene::SCENE_ID), scrolled);

    // The flow returns by changing to a new page that does not slide in.
    RefPtr<AccountScene> back(AccountScene::create());
    // Without the slide, the new page stands for one returned to from a flow.
    back->setSlideFlg(false);
    dynamic_cast<GameScene*>(running())->changeScene(back.get());
    ASSERT_TRUE(stepUntil([&] { return running() == back.get() && back->isInitialized(); }, 120));
    EXPECT_EQ(layer(kWindowsLayer)->getRealPosition(), scrolled);
    // The stored position is used up by the page that restores it, so the next page cannot pick it
    // up.
    EXPECT_EQ(UserState::shared()->getScrollPosition(AccountScene::SCENE_ID), Vec2(0, 0));

    RefPtr<AccountScene> later(AccountScene::create());
    // A second change, with nothing stored any more, has to open at the top.
    back->changeScene(later.get());
    ASSERT_TRUE(stepUntil([&] { return running() == later.get() && later->isInitialized(); }, 120));
    // The top is 0 unless the layer's lowest scroll position is above it.
    EXPECT_EQ(layer(kWindowsLayer)->getRealPosition().y, std::max(0.0f, layer(kWindowsLayer)->getMinY()));
}

TEST_F(AccountSceneTest, ATapOutsideTheScrollAreaTriggersNoWindowButton) {
    AccountScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    // A button placed at the very top of the window lies above the scroll area.
    SpriteButton* transfer = scene->getDravoAccountWindow()->getButtons().at(2).button.get();
    // At y 160 the button ends at 192 and is touched at 176, all above the scroll area's start at
    // 200.
    transfer->updatePosition(transfer->getPositionX(), kWindowTop - 40);
    tapButton(transfer);
    settle();
    EXPECT_EQ(running(), scene);
    // Now the touch lands at 256, inside the area. The second tap shows that the button works and
    // that the first was ignored only for its place.
    transfer->updatePosition(transfer->getPositionX(), kWindowTop + 40);
    tapButton(transfer);
    settle();
    EXPECT_EQ(runningId(), 143) << "the same button inside the area";
}

TEST_F(AccountSceneTest, ThePageKeepsItsWindowsWhenTheirLayerIsCleared) {
    AccountScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    for (OptionWindow* window : {scene->getDravoAccountWindow(), scene->getInheritingWindow()})
        EXPECT_EQ(window->getReferenceCount(), 2u) << "one for the layer, one for the page";
    // Clearing drops the layer's reference and detaches the windows, leaving the page's reference
    // as the only one that keeps them alive.
    LayerManager::getInstance()->clear(kWindowsLayer, true);
    stepFrames(1);
    for (OptionWindow* window : {scene->getDravoAccountWindow(), scene->getInheritingWindow()}) {
        EXPECT_EQ(window->getReferenceCount(), 1u);
        EXPECT_EQ(window->getParent(), nullptr);
    }
    // The touch falls inside the scroll area, so it comes after the clearing to show that the page
    // can still handle touches with its windows detached.
    tap(Vec2(320, 300));  // reaches both windows, nothing to hit
    settle();
    EXPECT_EQ(running(), scene);
}

TEST_F(AccountSceneTest, BackLeavesForTheMainMenu) {
    AccountScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->touchBackPressed());
    // The change of scene takes some steps, so the menu is waited for instead of being checked at
    // once.
    ASSERT_TRUE(stepUntil([&] { return runningId() == AccountScene::MENU_SCENE_ID; }, 120));
}

}  // namespace
