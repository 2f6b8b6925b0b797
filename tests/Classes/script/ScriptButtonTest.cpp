// The story menus' button manager: priority, page groups, the disabled flag
// and the touch-disabled state; the middle and toggle buttons with their
// sounds; the world touch area; a callback that closes its own page.
#include <gtest/gtest.h>

#include <memory>

#include "GameWorld.h"
#include "ScriptFixtures.h"
#include "base/AutoreleasePool.h"
#include "core/Scene.h"
#include "common/Screen.h"
#include "core/Touch.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FileManager.h"
#include "script/ButtonMng.h"
#include "lib/cri/FilePath.h"
#include "script/LayoutMng.h"
#include "script/ScriptResMng.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// These ids match the rows SetUp writes into BUILTIN.acb. The probe cue only marks a place in the
// run of playback ids, so it must differ from the two cues that are counted.
constexpr CriAtomExCueId kOkCue = 2, kCancelCue = 3, kProbeCue = 9;
constexpr int kLayer = 30;

// The script archive and sheet, the built-in sounds, the layers on a running scene.
class ScriptButtons : public tv2test::GameRenderTestFixture {
protected:
    // A skipped base fixture returns early, and TearDown makes the same test, so neither touches a
    // world that was never opened. The archive and the sound files are written before the sound
    // library starts.
    void SetUp() override {
        tv2test::GameRenderTestFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(scripttest::openScriptArchive(world));
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"),
                                       "TV2ACB 1\n2,ok,60000\n3,cancel,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        // Gives lastProbe its first value, so the first call of sounds() has a lower bound.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        scene = runScene();
        tv2test::GameWorld::openLayers(scene);
        // The page comes out of the script archive, so the archive must be open by now. The frames
        // registered from it are what the createSprite factories draw with.
        engine::Texture2D* page = GetTexture2D(FilePath("image/ui/script/script.png", FilePath::ArchiveCpk));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(FileManager::shared()->loadSpriteFramesWithTexture("image/ui/script/script.plist", page));
        // Looks one frame up by name, so a sheet that registered nothing stops the setup here and
        // not later as a null button.
        ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_middle1.png"), nullptr);
    }
    void TearDown() override {
        // Read before the base TearDown, because the sound library is finalized only after it.
        const bool ran = !IsSkipped();
        if (ran) {
            // The buttons go first, while the nodes they point to are still on the layers. The
            // pool is drained before the world closes, so releases put off until then happen while
            // it is still open.
            manager.clear();
            tv2test::GameWorld::closeLayers();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            engine::AutoreleasePool::getInstance()->clear();
            world.close();
        }
        tv2test::GameRenderTestFixture::TearDown();
        if (ran) criAtomEx_Finalize();
    }
    // A plain button over a base node at a UI point, its touch area the given size.
    CButtonMng::Button plain(const engine::Vec2& at, const engine::Size& size, int priority, uint32_t group) {
        auto button = std::make_shared<CButtonMng::CButtonInfo>();
        GameSprite* base = GameSprite::createFill(size.width, size.height, engine::Color3B(255, 255, 255));
        LayerManager::getInstance()->addChild(kLayer, 0, base);
        base->setPositionUI(at);
        button->setBaseNode(base);
        button->size = size;
        button->priority = priority;
        button->group = group;
        return button;
    }
    // A touch at a world point of the layer (the layers' own offset added).
    engine::Touch* touchAt(const engine::Vec2& uiPoint) {
        engine::Node* layer = LayerManager::getInstance()->get(kLayer);
        // UI points count y downwards from the top and node space counts it upwards, so y is
        // mirrored: with a view height of 1000, UI y 130 becomes 870.
        const engine::Vec2 world = layer->convertToWorldSpace(engine::Vec2(uiPoint.x, Screen::UIViewHeight() - uiPoint.y));
        // The member keeps the touch alive behind the raw pointer returned. The next call replaces
        // it, so a test must not hold on to an earlier result.
        touch = engine::adoptRef(new engine::Touch());
        touch->setTouchInfo(0, world, world);
        return touch.get();
    }
    // The cue's playbacks since the previous count, between two probes.
    int sounds(CriAtomExCueId cue) {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        // Relies on ids that rise by one for each playback, and leaves both probes out. With
        // lastProbe 5, an ok sound 6, a cancel 7 and the new probe 8, the loop looks at 6 and 7.
        // Since each call moves lastProbe on, the sounds of one step can be counted for one cue
        // only.
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == cue;
        lastProbe = probe;
        return count;
    }

    critest::CriWorld world;
    engine::Scene* scene = nullptr;
    CButtonMng manager;
    engine::RefPtr<engine::Touch> touch;
    CriAtomExPlaybackId lastProbe = 0;
};

TEST_F(ScriptButtons, TheHitFollowsPriorityGroupsAndTheDisabledFlag) {
    struct Case {
        const char* what;
        uint32_t activeGroup;
        uint32_t groupHigh, groupLow;
        uint32_t flagsHigh;
        bool touchDisabled;
        int expected;  // priority of the held button, -1 none
    };
    // In UI units the low button spans x 100 to 200 and y 100 to 150, the high one x 150 to 250
    // and y 120 to 170. The touch at (170, 130) lies in both, so only the mask, the flag and the
    // priority decide. A mask of 0 filters nothing.
    const Case cases[] = {
        {"the higher priority wins the overlap", 0, 1, 1, 0, false, 10},
        {"mask 2 ignores a group-1 button", 2, 1, 2, 0, false, 0},
        {"mask 2 and no button of it", 2, 1, 1, 0, false, -1},
        {"mask 0 lets every button react", 0, 1, 2, 0, false, 10},
        {"a disabled button is skipped", 0, 1, 1, CButtonMng::kFlagDisabled, false, 0},
        {"touch-disabled refuses a begin", 0, 1, 1, 0, true, -1},
    };
    for (const Case& c : cases) {
        manager.clear();
        auto low = plain({100, 100}, {100, 50}, 0, c.groupLow);
        auto high = plain({150, 120}, {100, 50}, 10, c.groupHigh);
        high->flags = c.flagsHigh;
        // The low button goes in first, so finding the high one in front proves sorting and not
        // insertion order.
        manager.set(low);
        manager.set(high);
        ASSERT_EQ(manager.getButtons().front(), high) << "sorted highest first";
        manager.setActiveGroup(c.activeGroup);
        manager.setTouchDisabled(c.touchDisabled);
        const bool began = manager.onTouchBegan(touchAt({170, 130}));
        EXPECT_EQ(began, c.expected >= 0) << c.what;
        // No held button is written as -1 because 0 is the low button's real priority.
        EXPECT_EQ(manager.getHeld() ? manager.getHeld()->priority : -1, c.expected) << c.what;
        manager.setTouchDisabled(false);
    }
}

// The cancel callback runs but the hold is not released, so a second end after touches are enabled
// again still counts as a press.
TEST_F(ScriptButtons, WhileTouchDisabledAnEndCancelsAndKeepsTheButtonHeld) {
    auto button = plain({100, 100}, {100, 50}, 0, 1);
    int cancels = 0, presses = 0;
    button->setCallBackCancel([&](CButtonMng*, const CButtonMng::Button&) { ++cancels; });
    button->setCallBackPressed([&](CButtonMng*, const CButtonMng::Button&) { ++presses; });
    manager.set(button);
    ASSERT_TRUE(manager.onTouchBegan(touchAt({120, 120})));
    // Set only after the begin, since a begin in this state would be refused and nothing would be
    // held.
    manager.setTouchDisabled(true);
    manager.onTouchEnded(touchAt({120, 120}));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(manager.getHeld(), button);
    manager.setTouchDisabled(false);
    manager.onTouchEnded(touchAt({120, 120}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(manager.getHeld(), nullptr);
}

TEST_F(ScriptButtons, TheMiddleButtonShowsItsOverlayAndSoundsOnCancelAndPress) {
    int actions = 0;
    auto button = CButtonMng::createSpriteMidButton(kLayer, {100, 200}, "menu_icon.png",
                                                    [&](CButtonMng*, const CButtonMng::Button&) { ++actions; });
    ASSERT_NE(button, nullptr);
    // The factory returns the base type, and the overlay belongs to the derived one.
    auto* middle = dynamic_cast<CButtonMng::CMidButtonInfo*>(button.get());
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(middle->overlay, nullptr);
    EXPECT_EQ(button->size, engine::Size(40, 20));
    manager.set(button);
    EXPECT_FALSE(middle->overlay->isVisible());
    // The result is dropped on purpose: the call moves the lower bound, so the counts below start
    // here.
    sounds(kOkCue);

    ASSERT_TRUE(manager.onTouchBegan(touchAt({110, 205})));
    EXPECT_TRUE(middle->overlay->isVisible());
    // The button is 40 by 20 at (100, 200), so this point is well outside it.
    manager.onTouchMoved(touchAt({300, 300}));
    EXPECT_FALSE(middle->overlay->isVisible());
    EXPECT_EQ(manager.getHeld(), nullptr) << "moving off frees the button";
    EXPECT_EQ(sounds(kCancelCue), 1);
    EXPECT_EQ(actions, 0);

    ASSERT_TRUE(manager.onTouchBegan(touchAt({110, 205})));
    // The finger has shifted by (2, 1) but is still inside, which counts as a press.
    manager.onTouchEnded(touchAt({112, 206}));
    EXPECT_FALSE(middle->overlay->isVisible());
    EXPECT_EQ(actions, 1);
    // Covers the second gesture only, because the cancel count above already moved the bound.
    EXPECT_EQ(sounds(kOkCue), 1);
}

// The begin itself changes the state, the lamp and the callback count. Moving off and ending
// elsewhere undo nothing, so the next begin switches it back off.
TEST_F(ScriptButtons, AToggleFlipsWhenTheTouchBeginsEvenIfItMovesAway) {
    int ons = 0, offs = 0;
    auto button = CButtonMng::createSpriteLongTgStButton(
        kLayer, {100, 300}, "menu_icon.png", [&](CButtonMng*, const CButtonMng::Button&) { ++ons; },
        [&](CButtonMng*, const CButtonMng::Button&) { ++offs; }, false);
    ASSERT_NE(button, nullptr);
    auto* toggle = dynamic_cast<CButtonMng::CToggleButtonInfo*>(button.get());
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->lamp, nullptr);
    EXPECT_FALSE(toggle->lamp->isVisible());
    manager.set(button);
    ASSERT_TRUE(manager.onTouchBegan(touchAt({110, 305})));
    EXPECT_TRUE(toggle->state);
    EXPECT_TRUE(toggle->lamp->isVisible());
    EXPECT_EQ(ons, 1);
    manager.onTouchMoved(touchAt({400, 400}));
    manager.onTouchEnded(touchAt({400, 400}));
    EXPECT_TRUE(toggle->state) << "no cancel takes it back";
    ASSERT_TRUE(manager.onTouchBegan(touchAt({110, 305})));
    EXPECT_FALSE(toggle->state);
    EXPECT_EQ(offs, 1);
}

// The world rectangle takes in the parent's scale: 40 by 20 under a scale of 2 gives 80 by 40. Its
// origin is the base node's own (0, 0) in world space.
TEST_F(ScriptButtons, AButtonUnderAScaledParentTouchesTwiceItsSize) {
    engine::Node* parent = engine::Node::create();
    parent->setScale(2);
    scene->addChild(parent);
    auto button = CButtonMng::createSpriteMidButtonNode(parent, {10, 10}, "menu_icon.png", nullptr);
    ASSERT_NE(button, nullptr);
    const engine::Rect rect = manager.getWorldRect(*button);
    EXPECT_FLOAT_EQ(rect.size.width, 80.0f);
    EXPECT_FLOAT_EQ(rect.size.height, 40.0f);
    const engine::Vec2 corner = button->getBaseNode()->convertToWorldSpace(engine::Vec2());
    EXPECT_EQ(rect.origin, corner);
}

TEST_F(ScriptButtons, ACallbackThatClosesItsPageLeavesTheHandlerAValidButton) {
    // Each handler's callback empties the manager and drops the page's own
    // pointer; the button must live until the handler returns.
    enum Stage { kBegin, kMoveOff, kEnd };
    for (Stage stage : {kBegin, kMoveOff, kEnd}) {
        auto page = plain({100, 100}, {100, 50}, 0, 1);
        // A weak pointer adds no owner, so it can tell whether the handler holds a reference of
        // its own.
        std::weak_ptr<CButtonMng::CButtonInfo> watch = page;
        bool aliveInside = false;
        // Captures by reference, so the callback stored in the button does not own the button. The
        // check comes last, after both the manager and the page have let go.
        auto close = [&](CButtonMng* m, const CButtonMng::Button&) {
            m->clear();
            page.reset();
            aliveInside = !watch.expired();
        };
        if (stage == kBegin) page->setCallBackOnBegin(close);
        if (stage == kMoveOff) page->setCallBackCancel(close);
        if (stage == kEnd) page->setCallBackPressed(close);
        manager.set(page);
        // Two more buttons after it, so the walk would go on over a freed vector.
        manager.set(plain({400, 400}, {10, 10}, -1, 1));
        manager.set(plain({400, 400}, {10, 10}, -2, 1));
        // In the begin stage the callback empties the manager inside this call, and the begin must
        // still report true.
        ASSERT_TRUE(manager.onTouchBegan(touchAt({120, 120})));
        if (stage == kMoveOff) manager.onTouchMoved(touchAt({300, 300}));
        if (stage == kEnd) manager.onTouchEnded(touchAt({120, 120}));
        EXPECT_TRUE(aliveInside) << "stage " << stage;
        EXPECT_TRUE(watch.expired()) << "freed once the handler is done, stage " << stage;
        EXPECT_EQ(manager.getHeld(), nullptr);
        EXPECT_TRUE(manager.getButtons().empty());
    }
}

TEST_F(ScriptButtons, ScriptSeOkPlaysTheOkSound) {
    // Moves the bound past earlier playbacks, so exactly one ok sound must come from the call
    // below.
    sounds(kOkCue);
    ScriptSeOk();
    EXPECT_EQ(sounds(kOkCue), 1);
}

}  // namespace
