// The settings page over a test layout: the window row heights, the page's
// stacking and scroll, the values read and written back, the volume heard
// while a slider is dragged, the home window's frame colour button, a
// masked window, and the battle dialog's layers. Every plate and label is a
// 64 x 32 frame, the slider bar 500 x 20 (400 wide as drawn: 40 a step).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "RenderTestFixture.h"
#include "common/SaveUtils.h"
#include "constants/SaveKeys.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "home/BattleOptionScene.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/SoundUtils.h"
#include "home/HomeScenes.h"
#include "home/OptionScene.h"
#include "player/HomeCustomizeInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/SpriteSwitchButton.h"

using namespace engine;

namespace {

constexpr float kSwitchAreaHeight = 80;
constexpr float kCaptionHeight = 60;

// One height goes into the scroll area, its bar and the clip area, so the three stay in step; a
// test picks 5000 for a page that fits and 400 for one that has to scroll. The first two numbers
// of window_area, 20 and 200, are where the first window is expected.
std::vector<std::string> optionLayout(int scrollHeight) {
    const std::string h = std::to_string(scrollHeight);
    return {"20,200,600,100,0,window_area", "0,200,640," + h + ",0,scroll_area", "620,200,10," + h + ",0,scroll_bar",
            "0,200,640," + h + ",0,clip_area", "20,0,280,60,28,switch_caption", "20,0,560,80,0,switch_area",
            "320,10,64,32,0,switch_on", "460,10,64,32,0,switch_off", "200,10,64,32,0,triple_btn_0",
            "320,10,64,32,0,triple_btn_1", "440,10,64,32,0,triple_btn_2", "120,0,64,32,0,single_button"};
}

class OptionSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // May end the set-up here where no GL context is to be had. The textures then stay null
        // and no frame is registered, which is why TearDown asks IsSkipped.
        TV2_REQUIRE_GL();
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        bar = tv2test::RenderTestFixture::solidTexture(500, 20, tv2test::colors::kWhite);
        ASSERT_TRUE(image && bar);
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        for (const char* name :
             {"sort_btn_large1.png", "sort_btn_large2.png", "sort_btn_large_label_on.png",
              "sort_btn_large_label_off.png", "sort_btn_large_label_simplicity.png", "sort_btn_large_label_normal.png",
              "sort_btn_large_label_rotation.png", "sort_btn_large_label_fixed.png", "btn_middle1.png",
              "btn_middle2.png", "btn_middle_label_blue.png", "btn_middle_label_heroine.png",
              "btn_middle_label_silver.png", "btn_middle_label_ironl.png", "btn_middle_label_dual.png",
              Slider::KNOB_FRAME, Slider::MINUS_FRAME, Slider::PLUS_FRAME})
            frames->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 64, 32)), name);
        for (const char* name : {Slider::BAR_FRAME, Slider::BAR_FILL_FRAME})
            frames->addSpriteFrame(SpriteFrame::createWithTexture(bar, Rect(0, 0, 500, 20)), name);
        UserConfigInfo::shared()->clear();
        HomeCustomizeInfo::shared()->clear();
        registerHomeScenes();
        registerStandIns({OptionScene::BACK_SCENE_ID});
    }
    void TearDown() override {
        page.reset();
        UserConfigInfo::shared()->clear();
        HomeCustomizeInfo::shared()->clear();
        if (!IsSkipped()) SpriteFrameCache::getInstance()->removeSpriteFrames();
        dialogtest::DialogFixture::TearDown();
    }
    // Stored settings, switches and the scroll position have to be set before this call, as the
    // page reads them while it opens. Returns null if the page can't be made or is not ready in
    // 240 frames, so callers assert before use. The member page keeps the scene alive; the
    // returned pointer is borrowed.
    OptionScene* openPage(int scrollHeight = 5000) {
        packLayouts({{OptionScene::LAYOUT, optionLayout(scrollHeight)}});
        page = dynamic_cast<OptionScene*>(SceneUtils::getGameScene(OptionScene::SCENE_ID));
        if (!page) return nullptr;
        runScene(page.get());
        settle();
        return stepUntil([&] { return page->isInitialized() && page->checkTouchEnable(); }, 240) ? page.get()
                                                                                                 : nullptr;
    }
    static Vec2 centreOf(Node* node) {
        auto* sprite = dynamic_cast<GameSprite*>(node);
        // The UI position is the sprite's corner, and half of 64 x 32 is added to reach the
        // centre. The node has to be a GameSprite, since the cast gives null for anything else.
        const Vec2 corner = sprite->getPositionUI();
        return Vec2(corner.x + 32, corner.y + 16);
    }
    // The half of a switch row, by its tag on the windows layer.
    Vec2 tagCentre(int tag) const {
        Node* node = page->getObjectByTag(page->getWindowsLayer(), tag);
        EXPECT_NE(node, nullptr) << tag;
        return node ? centreOf(node) : Vec2();
    }
    // The point of the slider's bar that reads the value.
    static Vec2 sliderPoint(const Slider* slider, int value) {
        const Vec2 left = slider->getBarFrame()->getPositionUI();
        // Aims at the middle of a step, so rounding at a step's edge cannot shift the value: 3
        // gives 3 x 40 + 20 = 140 from the bar's left end, inside the step from 120 to 160. The 10
        // is half the bar's height.
        return Vec2(left.x + 40.0f * static_cast<float>(value) + 20, left.y + 10);
    }
    static std::string saved(const char* key) { return SaveUtils::loadUserDefaults(key); }
    static bool savedHas(const char* key, const std::string& pair) {
        return saved(key).find(pair) != std::string::npos;
    }

    RefPtr<OptionScene> page;
    Texture2D* image = nullptr;
    Texture2D* bar = nullptr;
};

TEST_F(OptionSceneTest, EachRowKindGrowsTheWindowByItsOwnRule) {
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    RefPtr<OptionWindow> window(OptionWindow::create());
    window->initialize(scene, LayerManager::LAYER_WORK_FIRST + 20);
    bool flag = true;
    int level = 4;
    int choice = 0;
    // Each row's growth is measured on its own, as a difference. By the constants a slider adds 80
    // + 14 - 40 = 54, a switch 94 and an item caption 74; a three-way without a value adds
    // nothing. The lambdas hold references to the locals above, which therefore have to outlive
    // the loop.
    struct Step {
        const char* name;
        std::function<void()> add;
        int grows;
    } const steps[] = {
        {"caption", [&] { window->addCaption("T"); }, 82},
        {"slider", [&] { window->addSlider(&level, "S", 0, 10, 4, ""); }, int(kSwitchAreaHeight) + 14 - 40},
        {"switch", [&] { window->addSwitchButton(&flag, "W"); }, int(kSwitchAreaHeight) + 14},
        {"three-way", [&] { window->addSwitchTripleButtonWithLabel(&choice, "Q", "a", "b", "c"); },
         int(kSwitchAreaHeight) + 14},
        {"three-way without a value", [&] { window->addSwitchTripleButtonWithLabel(nullptr, "Q", "a", "b", "c"); }, 0},
        {"item caption", [&] { window->addItemCaption("I"); }, int(kCaptionHeight) + 14},
        {"separator", [&] { window->addSeparateLine(); }, 15},
        {"space", [&] { window->addSpace(7); }, 7},
    };
    for (const Step& step : steps) {
        const int before = window->getContentHeight();
        step.add();
        EXPECT_EQ(window->getContentHeight() - before, step.grows) << step.name;
    }
    // Tags: the slider one, the switch two.
    EXPECT_EQ(window->getNextTag(), 1 + 1 + 2);
    // The rows add up to 82 + 54 + 94 + 94 + 0 + 74 + 15 + 7 = 420, so the height is 434 here, and
    // the fixed 300 then replaces it although the contents are taller.
    EXPECT_EQ(window->getHeight(), window->getContentHeight() + 14);
    window->fixWindowHeight(300);
    EXPECT_EQ(window->getHeight(), 300);
    // The description: its text height and 36.
    const int before = window->getContentHeight();
    window->addDescription("one line");
    EXPECT_GT(window->getContentHeight() - before, 36);
    // Clearing also drops the fixed 300 and starts the tags at 1 again; the empty window keeps
    // just the 14 that is added to the content height.
    window->clear();
    EXPECT_EQ(window->getContentHeight(), 0);
    EXPECT_EQ(window->getNextTag(), 1);
    EXPECT_EQ(window->getHeight(), 14) << "no fixed height after clear";
}

TEST_F(OptionSceneTest, TheWindowsStackSixteenApartAndScrollOnlyWhenTaller) {
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    OptionWindow* sound = scene->getSoundWindow();
    OptionWindow* game = scene->getGameWindow();
    OptionWindow* home = scene->getHomeWindow();
    ASSERT_TRUE(sound && game && home);
    EXPECT_EQ(sound->getWindowX(), 20);
    EXPECT_EQ(sound->getWindowY(), 200);
    // Each window starts where the one above ends plus 16, so the order sound, game, home is fixed
    // by these lines too. With three windows there are two gaps, and the total has none after the
    // last.
    EXPECT_EQ(game->getWindowY(), 200 + sound->getHeight() + 16);
    EXPECT_EQ(home->getWindowY(), game->getWindowY() + game->getHeight() + 16);
    const int total = int(sound->getHeight() + 16 + game->getHeight() + 16 + home->getHeight());
    EXPECT_EQ(scene->getTotalWindowHeight(), total);
    EXPECT_FALSE(scene->isPageScrolled()) << "the page fits in 5000";
    EXPECT_TRUE(layer(scene->getScrollLayer())->getChildren().empty()) << "no scroll bar";
    EXPECT_EQ(sound->getSliders().size(), 2u);
    EXPECT_EQ(game->getSliders().size(), 2u);
    EXPECT_EQ(game->getSwitches().size(), 11u);
    EXPECT_EQ(home->getSwitches().size(), 4u);
    EXPECT_EQ(scene->getFrameColorButton(), nullptr) << "no frame colour row before the heroine is met";
}

TEST_F(OptionSceneTest, APageTallerThanItsScrollAreaScrollsOverItsTotal) {
    OptionScene* tall = openPage(400);
    ASSERT_NE(tall, nullptr);
    EXPECT_TRUE(tall->isPageScrolled());
    EXPECT_EQ(tall->getTotalWindowHeight(),
              int(tall->getSoundWindow()->getHeight() + 16 + tall->getGameWindow()->getHeight() + 16 +
                  tall->getHomeWindow()->getHeight()));
    EXPECT_FALSE(layer(tall->getScrollLayer())->getChildren().empty()) << "the scroll bar";
}

TEST_F(OptionSceneTest, StoredValuesShowAsTheTablesSay) {
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setQBDetail(0);
    // 5 is a value the switch itself would not write: it shows as on, and saving turns it into 1.
    config->setXQBCutIn(5);
    config->setDropItemDisp(19);
    // This setting is stored the other way round: 0 for low mode shows as normal quality being on,
    // and a later test finds 1 stored once the switch is off.
    config->setMirnWispLowMode(0);
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getSwitchValue(OptionBaseScene::QB_DETAIL));
    EXPECT_TRUE(scene->getSwitchValue(OptionBaseScene::XQB_CUT_IN)) << "any value but 0 is on";
    EXPECT_TRUE(scene->getSwitchValue(OptionBaseScene::BATTLE_EFFECT_NORMAL)) << "a stored 0 is normal";
    const auto& switches = scene->getGameWindow()->getSwitches();
    EXPECT_EQ(switches.at(0).button->getState(), 0);
    EXPECT_EQ(switches.at(1).button->getState(), 1);
    const auto& sliders = scene->getGameWindow()->getSliders();
    // The slider shows 19 at its end, 10, but the stored number is kept while it is not moved.
    // Saving the shown value instead would turn an untouched 19 into 10.
    EXPECT_EQ(sliders.at(0).slider->getNowValue(), 10) << "19 shows at the end";
    scene->saveOption();
    EXPECT_EQ(config->getDropItemDisp(), 19) << "left alone, written back unchanged";
    EXPECT_EQ(config->getXQBCutIn(), 1);
    EXPECT_TRUE(savedHas(SAVE_KEY_GAME_CONFIG, "game_config_drop_item_disp:19"));
}

TEST_F(OptionSceneTest, TouchesSetTheChoicesAndLeavingSavesBothGroups) {
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    UserConfigInfo* config = UserConfigInfo::shared();
    // The middle QB cut-in choice is stored at the touch.
    const SpriteButton* middle = scene->getGameWindow()->getButtons().at(1).button.get();
    ASSERT_EQ(middle->getTouchTag(), 2);
    // The button's position is its corner, so half its size leads to the centre. This choice
    // writes its index, 1 for the middle button, at once, unlike the effect quality switch below,
    // which waits for the page to be left.
    tap(Vec2(middle->getPositionX() + 32, middle->getPositionY() + 16));
    EXPECT_EQ(config->getQBCutIn(), 1);
    EXPECT_FALSE(scene->getGameWindow()->getTripleCover(1)->isVisible());
    EXPECT_TRUE(scene->getGameWindow()->getTripleCover(0)->isVisible());
    // Simple effect quality: the off half of the fifth game switch.
    const int effectOn = scene->getGameWindow()->getSwitches().at(4).onTag;
    tap(tagCentre(effectOn + 1));
    EXPECT_FALSE(scene->getSwitchValue(OptionBaseScene::BATTLE_EFFECT_NORMAL));
    EXPECT_EQ(config->getMirnWispLowMode(), 0) << "written when the page is left";
    // The party display off, the reel fixed.
    const auto& home = scene->getHomeWindow()->getSwitches();
    tap(tagCentre(home.at(0).onTag + 1));
    tap(tagCentre(home.at(3).onTag + 1));
    EXPECT_FALSE(scene->getHomeValue(OptionScene::DISPLAY_PARTY));

    // Calls the hook for leaving directly, with no change of scene. It writes both the game
    // settings and the home settings, each under a save key of its own.
    scene->onSceneInvisible();
    EXPECT_EQ(config->getMirnWispLowMode(), 1);
    EXPECT_TRUE(savedHas(SAVE_KEY_GAME_CONFIG, "game_config_mirn_wisp_low_mode:1"));
    EXPECT_TRUE(savedHas(SAVE_KEY_GAME_CONFIG, "game_config_qb_cutin:1"));
    // Settings nobody touched are saved too, at the values they start with after clear: 7 for the
    // volumes, 1 for the switches listed, 19 for the two display settings.
    for (const char* key : {"game_config_bgm_vol:7", "game_config_se_vol:7", "game_config_qb_detail:1",
                            "game_config_xqb_cutin:1", "game_config_party_battle_effect:1",
                            "game_config_enemy_battle_effect:1", "game_config_background_effect:1",
                            "game_config_auto_battle:1", "game_config_auto_mode_btn:1", "game_config_auto_qb:1",
                            "game_config_auto_sqb:1", "game_config_auto_open_treasure:1",
                            "game_config_drop_item_disp:19", "game_config_draw_spark_disp:19"})
        EXPECT_TRUE(savedHas(SAVE_KEY_GAME_CONFIG, key)) << key;
    EXPECT_FALSE(HomeCustomizeInfo::shared()->getDisplayParty());
    EXPECT_FALSE(HomeCustomizeInfo::shared()->getReelRotate());
    EXPECT_TRUE(HomeCustomizeInfo::shared()->getDisplayBanner());
    const std::string home_saved = saved(SAVE_KEY_HOME_CUSTOMIZE);
    EXPECT_FALSE(home_saved.empty());
    EXPECT_NE(home_saved.find("color_frame"), std::string::npos) << home_saved;
}

TEST_F(OptionSceneTest, DraggingTheMusicSliderIsHeardAsTheFingerMoves) {
    // The sound library has to be running before the player is created, and the page is released
    // before the library is shut down at the end, so that the scene is not left using it.
    criAtomEx_Initialize(nullptr);
    AdxSoundPlayer::shared()->createPlayer();
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    const Slider* bgm = scene->getSoundWindow()->getSliders().at(0).slider.get();
    EXPECT_EQ(bgm->getNowValue(), 7);
    touchDown(sliderPoint(bgm, 7));
    stepFrames(1);
    std::vector<float> heard;
    // One frame runs after each move, and the volume is read before the finger leaves, so a slider
    // that applied its value only on release would fail. A value of 6 is heard as 6 / 10 = 0.6.
    for (int v : {6, 5, 4, 3}) {
        touchMove(sliderPoint(bgm, v));
        stepFrames(1);
        heard.push_back(GameScene::getBgmVolume());
    }
    touchUp(sliderPoint(bgm, 3));
    stepFrames(1);
    ASSERT_EQ(heard.size(), 4u);
    const float expected[] = {0.6f, 0.5f, 0.4f, 0.3f};
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], expected[i], 1e-4) << i;
    EXPECT_EQ(UserConfigInfo::shared()->getBgmVol(), 3);
    EXPECT_EQ(scene->getIntValue(OptionBaseScene::BGM_VOL), 3);
    EXPECT_FALSE(LayerManager::getInstance()->getScrollLock()) << "the scroll unlocks when the finger leaves";
    page.reset();
    criAtomEx_Finalize();
}

TEST_F(OptionSceneTest, TheFrameColourButtonStepsThroughFiveColours) {
    // Has to come before the page opens: the row is left out while this switch is closed, and the
    // page builds its rows as it opens.
    tv2test::openHeroMeetsHeroine();
    ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    SpriteButton* button = scene->getFrameColorButton();
    ASSERT_NE(button, nullptr);
    // The button lies below the screen's end: its action runs as a tap would.
    const auto& rows = scene->getHomeWindow()->getButtons();
    ASSERT_EQ(rows.back().button.get(), button);
    const int start = HomeCustomizeInfo::shared()->getFrameColor();
    for (int press = 1; press <= 5; ++press) {
        rows.back().action();
        stepFrames(1);
        // The colour runs from 0 to 4 and wraps. From a start of 3 the presses give 4, 0, 1, 2 and
        // 3 again, so the test does not depend on the starting colour.
        EXPECT_EQ(HomeCustomizeInfo::shared()->getFrameColor(), (start + press) % 5) << press;
    }
    EXPECT_EQ(HomeCustomizeInfo::shared()->getFrameColor(), start) << "five presses return to the start";
    EXPECT_EQ(OptionScene::frameColorLabel(5), nullptr);
    EXPECT_STREQ(OptionScene::frameColorLabel(1), "btn_middle_label_heroine.png");
}

TEST_F(OptionSceneTest, AMaskedWindowIgnoresEveryTouch) {
    OptionScene* scene = openPage();
    ASSERT_NE(scene, nullptr);
    RefPtr<OptionWindow> window(OptionWindow::create());
    const int layerId = LayerManager::LAYER_WORK_FIRST + 20;
    window->initialize(scene, layerId);
    window->setWindowPosition(20, 200);
    window->setWidth(600);
    // Tags are counted from 700 here, so the switch, added first, has 700 for its on half and 701
    // for its off half.
    window->setTagIndex(700);
    bool flag = true;
    int level = 5;
    window->addSwitchButton(&flag, "W");
    window->addSlider(&level, "S", 0, 10, 5, "");
    window->mask(true, "closed");
    window->show();
    Node* off = scene->getObjectByTag(layerId, 701);
    ASSERT_NE(off, nullptr);
    const Slider* slider = window->getSliders().at(0).slider.get();
    // Hands the touch straight to the window, so that it is the window's own mask that has to stop
    // it and not the page or the touch dispatch. The touch carries the point in both screen and GL
    // coordinates.
    auto touchAt = [&](const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(0, at, Director::getInstance()->convertToGL(at));
        window->onTouchBegan(&touch);
        window->onTouchEnded(&touch);
    };
    touchAt(centreOf(off));
    touchAt(sliderPoint(slider, 1));
    EXPECT_TRUE(flag);
    EXPECT_EQ(level, 5);
    EXPECT_FALSE(layer(window->getMaskLayer())->getChildren().empty()) << "the grey cover and its text";
    // The same two points now work, which shows that the touches above did hit their rows and were
    // stopped by the mask alone.
    window->mask(false, "");
    touchAt(centreOf(off));
    EXPECT_FALSE(flag);
    touchAt(sliderPoint(slider, 1));
    EXPECT_EQ(level, 1);
}

TEST_F(OptionSceneTest, TheBattleDialogPausesHidesAndSavesOnClosing) {
    packLayouts({{BattleOptionScene::LAYOUT, optionLayout(5000)}});
    opener = new dialogtest::StandIn();
    opener->setMySceneID(2000);
    runScene(opener.get());
    ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
    // A battle node moving while the dialog opens.
    RefPtr<Node> mover(Node::create());
    layer(10)->addChild(mover.get());
    // At 100 units a second the mover would have travelled visibly in the ten frames stepped
    // below, so an unchanged x means its action stands still.
    mover->runAction(MoveBy::create(10.0f, Vec2(1000, 0)));
    LayerManager::getInstance()->setPauseNodeList();
    RefPtr<BattleOptionScene> dialog(new BattleOptionScene());
    // The dialog builds its layers upwards from 59: mask at 60, windows at 61, scroll at 64. The
    // last argument keeps the layers below shown, though layer 53 is hidden all the same.
    dialog->setParam(59, 57.0f, 45.0f, true);
    EXPECT_EQ(dialog->getMaskLayer(), 60);
    EXPECT_EQ(dialog->getWindowsLayer(), 61);
    EXPECT_EQ(dialog->getScrollLayer(), 64);
    opener->pushScene(dialog.get(), false);
    settle();
    ASSERT_TRUE(stepUntil([&] { return dialog->isInitialized(); }, 40));
    const float stoppedAt = mover->getPositionX();
    stepFrames(10);
    EXPECT_EQ(mover->getPositionX(), stoppedAt) << "the battle's actions are paused";
    EXPECT_FALSE(layer(53)->isVisible());
    EXPECT_TRUE(layer(2)->isVisible()) << "keep-lower-layers leaves the battle shown";
    EXPECT_FALSE(layer(60)->getChildren().empty()) << "the modal mask";
    ASSERT_NE(dialog->getSoundWindow(), nullptr);
    EXPECT_EQ(dialog->getGameWindow()->getSwitches().size(), 11u);
    // Hidden by hand so that closing has something to undo: the loop after it checks that each
    // layer from 2 to 58 is shown again, including those the dialog itself had left visible.
    for (int id = 2; id <= 58; ++id) layer(id)->setVisible(false);
    // Changed behind the open dialog. It read 1 when it opened and writes that back on closing, so
    // 1 and not 0 is expected at the end.
    UserConfigInfo::shared()->setAutoQB(0);
    EXPECT_TRUE(dialog->touchBackPressed());
    settle();
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(running(), opener.get());
    for (int id = 2; id <= 58; ++id) EXPECT_TRUE(layer(id)->isVisible()) << id;
    EXPECT_EQ(UserConfigInfo::shared()->getAutoQB(), 1) << "the dialog's value, read when it opened, is saved";
    EXPECT_TRUE(savedHas(SAVE_KEY_GAME_CONFIG, "game_config_auto_qb:1"));
    // The pause list belongs to the shared layer manager, so it is emptied before the mover leaves
    // its layer and the test ends.
    LayerManager::getInstance()->clearPauseNodeList();
    mover->removeFromParent();
}

TEST_F(OptionSceneTest, BackLeadsToTheMenuAndTheRememberedScrollIsUsedOnce) {
    UserState::shared()->setScrollPosition(OptionScene::SCENE_ID, Vec2(0, 120));
    OptionScene* scene = openPage(400);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(layer(scene->getWindowsLayer())->getRealPosition(), Vec2(0, 120));
    EXPECT_EQ(UserState::shared()->getScrollPosition(OptionScene::SCENE_ID), Vec2()) << "forgotten once read";
    EXPECT_TRUE(scene->touchBackPressed());
    ASSERT_TRUE(stepUntil(
        [&] {
            auto* game = dynamic_cast<GameScene*>(running());
            return game && game->getMySceneID() == OptionScene::BACK_SCENE_ID;
        },
        240));
}

TEST_F(OptionSceneTest, ABattleDialogThatDoesNotKeepTheLayersBelowHidesThemWhileItShows) {
    packLayouts({{BattleOptionScene::LAYOUT, optionLayout(5000)}});
    RefPtr<BattleOptionScene> dialog(new BattleOptionScene());
    // The last argument is false here, unlike in the dialog test above, where layer 2 stayed
    // visible. Layers 2, 30 and 58 are the two ends and a middle one of the range below the
    // dialog.
    dialog->setParam(59, 57.0f, 45.0f, false);
    ASSERT_TRUE(openOver(dialog.get()));
    for (int id : {2, 30, 58}) EXPECT_FALSE(layer(id)->isVisible()) << id;
    EXPECT_TRUE(layer(61)->isVisible());
    EXPECT_TRUE(dialog->touchBackPressed());
    settle();
    for (int id : {2, 30, 58}) EXPECT_TRUE(layer(id)->isVisible()) << id;
    EXPECT_TRUE(layer(61)->getChildren().empty()) << "its own layers cleared";
}

}  // namespace
