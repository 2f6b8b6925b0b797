// The game scene's furniture and sound: masks and their names, footer button
// masks, sub-header font sizes and counter colours, layout names by aspect
// type, and the BGM fades on the sound clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/UserConfigInfo.h"
#include "player/UserState.h"
#include "scene/GameScene.h"
#include "ui/LayerManager.h"
#include "lib/cri/SoundUtils.h"
#include "ui/HomeBgView.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/NormalFooter.h"

using namespace engine;

namespace {

// Gives the tests a scene whose helpers can be called directly, with no content of its own on the
// layers to disturb child counts.
class Screen : public GameScene {
public:
    void initialize() override {}
};

class FurnitureTest : public kerneltest::KernelFixture {
protected:
    // The layers are opened before the scene is made, because the scene's helpers draw on them by
    // number. TearDown goes the other way: the scene is let go while its layers still exist.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        scene = new Screen();
        // The pool holds the creation reference; the RefPtr keeps it alive.
    }
    void TearDown() override {
        scene.reset();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    // Fetches the layer afresh at each use, so tests can compare a node's parent or count children
    // by layer number alone.
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    static LayerManager* layers() { return LayerManager::getInstance(); }
    RefPtr<Screen> scene;
};

// Without the up form there are three steps: up to 23 bytes gives 36, 24 to 31 gives 32, and 32 or
// more gives 26. The up form gives 30 at both ends. The measure is bytes, not characters, so eight
// characters of three bytes each already count as 24 and take size 32.
TEST_F(FurnitureTest, SubHeaderTitleSizesFollowTheByteCount) {
    struct Case {
        size_t bytes;
        bool up;
        int size;
    };
    for (const Case& c : {Case{23, false, 36}, Case{24, false, 32}, Case{31, false, 32}, Case{32, false, 26},
                          Case{90, false, 26}, Case{0, false, 36}, Case{23, true, 30}, Case{32, true, 30}}) {
        EXPECT_EQ(GameScene::getSubHeaderFontSize(c.bytes, c.up), c.size) << c.bytes << (c.up ? " up" : "");
    }
}

TEST_F(FurnitureTest, TheSubHeaderShortcutDrawsThePlateTheTitleAndTheBackButton) {
    // Nine bytes would take size 36 in the ordinary header, so the 30 read below can only come
    // from the up form.
    scene->setSubHeaderUp("Unit list");
    auto* title = dynamic_cast<StringLabelList*>(layer(71)->getChildByName("subheader_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getBaseFontSize(), 30) << "up";
    SpriteButton* back = scene->getBackBtn();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getLayerId(), 71);
    EXPECT_EQ(back->getTouchTag(), GameScene::BACK_BUTTON_TAG);
    // The expected values are kept as a base less an offset: x is 57 - 52 = 5 and y is 175 - 9 =
    // 166.
    EXPECT_FLOAT_EQ(back->getPositionX(), 57 - 52);
    EXPECT_FLOAT_EQ(back->getPositionY(), 175 - 9);
    scene->setSubHeader("A title of twenty-four!!");  // 24 bytes
    // The title is looked up by name again because the second header call draws its own title, and
    // the pointer from the first must not be relied on.
    title = dynamic_cast<StringLabelList*>(layer(71)->getChildByName("subheader_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getBaseFontSize(), 32);
    // Clearing the layer has to reset the scene's own pointer to the button too; otherwise
    // getBackBtn would still hand out a button that is no longer on the layer.
    scene->clearSubHeaderLayer();
    EXPECT_EQ(scene->getBackBtn(), nullptr) << "the button went with the layer";
}

// Being exactly full has a colour of its own: 30 of 30 is green, and orange starts at 31.
TEST_F(FurnitureTest, PossessionCountsAreGreenAtTheMaxOrangeBeyondWhiteBelow) {
    EXPECT_EQ(GameScene::getPossessionColor(30, 30), Color3B(0, 255, 0));
    EXPECT_EQ(GameScene::getPossessionColor(31, 30), Color3B(255, 165, 0));
    EXPECT_EQ(GameScene::getPossessionColor(29, 30), Color3B(255, 255, 255));
}

// The counter is two labels, "31" and "/81", set out from the right: the maximum ends at x 430 and
// the count ends where the slash begins. A longer count therefore grows to the left and leaves the
// maximum in place.
TEST_F(FurnitureTest, APossessionCounterReadsCountSlashMaxEndingAtItsRightEdge) {
    scene->setSubHeaderPossession("", 31, 81, 2, 430);
    StringLabel* count = nullptr;
    StringLabel* slash = nullptr;
    // Both labels are found by their text among the layer's children, since the call hands no
    // pointers back.
    for (Node* child : layer(71)->getChildren()) {
        auto* label = dynamic_cast<StringLabel*>(child);
        if (label && label->getString() == "31") count = label;
        if (label && label->getString() == "/81") slash = label;
    }
    ASSERT_NE(count, nullptr);
    ASSERT_NE(slash, nullptr);
    const Rect c = count->getBoundingBox();
    const Rect s = slash->getBoundingBox();
    EXPECT_NEAR(s.getMaxX(), 430, 0.5f) << "the maximum ends at the edge";
    EXPECT_NEAR(c.getMaxX(), s.getMinX(), 0.5f) << "the count stands just left of the slash";
    EXPECT_GT(s.size.width, 0);
    EXPECT_LT(s.size.width, 117) << "the slash part is as wide as its text";
}

// Each mask stands one layer above the one it covers and turns that layer off: 95 over the
// footer's 94, and 72 over the sub-header's 71. The names must differ, because asking for a mask
// under a used name returns the old one and puts nothing new up.
TEST_F(FurnitureTest, TheSubHeaderMaskAndTheFooterMaskStandTogether) {
    scene->setFooterMask();
    scene->setSubHeaderMask();
    EXPECT_TRUE(layers()->existMask(GameScene::FOOTER_MASK, 95));
    EXPECT_TRUE(layers()->existMask(GameScene::SUB_HEADER_MASK, 72)) << "its own name, so it goes up";
    EXPECT_FALSE(layer(71)->isActive());
    EXPECT_FALSE(layer(94)->isActive());
    scene->removeSubHeaderMask();
    EXPECT_TRUE(layer(71)->isActive());
    EXPECT_TRUE(layers()->existMask(GameScene::FOOTER_MASK, 95)) << "removing one leaves the other";
    scene->removeFooterMask();
    EXPECT_FALSE(layers()->isExistMask(GameScene::FOOTER_MASK));
    EXPECT_TRUE(layer(94)->isActive());
}

// The header has a mask of its own on 93, over layer 92. The joint mask instead stands on 101 and
// turns off both 92 and 94, so its removal has to bring both back.
TEST_F(FurnitureTest, HeaderMasksTurnTheHeaderLayerOffAndBackOn) {
    scene->setHeaderMask();
    EXPECT_TRUE(layers()->existMask(GameScene::HEADER_MASK, 93));
    EXPECT_FALSE(layer(92)->isActive());
    scene->removeHeaderMask();
    EXPECT_TRUE(layer(92)->isActive());

    scene->setHeaderAndFooterMask();
    // Used here as a lookup: the name is already taken, so the call returns the mask that
    // setHeaderAndFooterMask registered, and its opacity of 180 can be read.
    GameSprite* mask = layers()->setMask(GameScene::HEADER_AND_FOOTER_MASK, 101, nullptr);
    ASSERT_NE(mask, nullptr) << "a used name yields the registered mask";
    EXPECT_EQ(mask->getOpacity(), 180);
    EXPECT_FALSE(layer(92)->isActive());
    EXPECT_FALSE(layer(94)->isActive());
    scene->removeHeaderAndFooterMask();
    EXPECT_TRUE(layer(92)->isActive());
    EXPECT_TRUE(layer(94)->isActive());
}

// An empty name is stored as "0", so the second call, which names "0" outright, finds the first
// mask and returns it in spite of its different place, size, colour and opacity.
TEST_F(FurnitureTest, AnEmptyMaskNameIsZeroAndAUsedNameKeepsItsMask) {
    GameSprite* first = scene->setMask("", 10, 0, 0, 50, 50, 0, Color3B(0, 0, 0), 100);
    EXPECT_TRUE(layers()->existMask("0", 10));
    GameSprite* again = scene->setMask("0", 10, 5, 5, 10, 10, 0, Color3B(9, 9, 9), 20);
    EXPECT_EQ(again, first);
    // The short form takes a layer and an opacity but no name. Had it fallen back to "0" it would
    // have returned the first mask, so a different sprite shows that it registers under another
    // name.
    GameSprite* next = scene->setMask(12, 90);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->getOpacity(), 90);
}

TEST_F(FurnitureTest, TheFooterMasksTheButtonsThePlayerMayNotUseYet) {
    NormalFooter* footer = scene->getFooter();
    // The flag is read when the footer is shown, so it is set before showFooter, and the footer is
    // shown again after each change. While it is on, every button is masked, home included.
    UserState::shared()->setIsFooterMask(true);
    scene->showFooter(1, false);
    for (int b = 0; b < NormalFooter::BUTTON_COUNT; ++b) EXPECT_TRUE(footer->isButtonMask(NormalFooter::Button(b))) << b;
    UserState::shared()->setIsFooterMask(false);
    scene->showFooter(1, false);
    // No switch list: the home tutorial runs, so only home stays usable.
    EXPECT_FALSE(footer->isButtonMask(NormalFooter::HOME));
    for (int b = NormalFooter::UNIT; b < NormalFooter::BUTTON_COUNT; ++b)
        EXPECT_TRUE(footer->isButtonMask(NormalFooter::Button(b))) << b;
    // The callback is set on a button that is masked at this point, so a count of 0 means the mask
    // stopped the press and not that nobody was listening.
    int presses = 0;
    footer->setCallback(NormalFooter::UNIT, [&] { ++presses; });
    footer->press(NormalFooter::UNIT);
    EXPECT_EQ(presses, 0) << "a masked button does nothing";
    // The status is the first argument of the last showFooter call.
    EXPECT_EQ(NormalFooter::status(), 1);
}

// The aspect type picks the ending added to the base path: 9 gives the 640x960 file, while 3 and
// 17 both give the 640x1136 one.
TEST_F(FurnitureTest, LayoutFilesByAspectType) {
    EXPECT_EQ(GameScene::getLayoutFileWithAspectType("layout/home/Home", 9), "layout/home/Home_640x960.csv");
    EXPECT_EQ(GameScene::getLayoutFileWithAspectType("layout/home/Home", 3), "layout/home/Home_640x1136.csv");
    EXPECT_EQ(GameScene::getLayoutFileWithAspectType("layout/home/Home", 17), "layout/home/Home_640x1136.csv");
}

// Each layer gets one child, so a count of 0 or 1 tells whether it was cleared. Layer 71 lies
// between the cleared 70 and 73 yet keeps its child, so the work layers are not one unbroken
// range. clearLayer then takes a first and a last layer and empties both ends.
TEST_F(FurnitureTest, ClearWorkLayerLeavesTheSubHeaderAndTheUpperLayers) {
    for (int id : {2, 70, 73, 82, 71, 83}) layer(id)->addChild(GameSprite::createFill(1, 1, Color3B(1, 1, 1)));
    scene->clearWorkLayer();
    for (int id : {2, 70, 73, 82}) EXPECT_EQ(layer(id)->getChildrenCount(), 0u) << id;
    for (int id : {71, 83}) EXPECT_EQ(layer(id)->getChildrenCount(), 1u) << id;
    scene->clearLayer(71, 83);
    for (int id : {71, 83}) EXPECT_EQ(layer(id)->getChildrenCount(), 0u) << id;
}

// The layer's name carries the id of its background. The first call returns 1 for a background set
// up, and a repeat with the same id returns 0 and adds no child.
TEST_F(FurnitureTest, TheArenaBackgroundIsSetUpOncePerId) {
    // The views on the layer (its mask is there too).
    const auto views = [this] {
        std::vector<HomeBgView*> found;
        for (Node* child : layer(1)->getChildren())
            if (auto* view = dynamic_cast<HomeBgView*>(child)) found.push_back(view);
        return found;
    };
    EXPECT_EQ(HomeBgView::SetupBGToLayer(100000, 1), 1);
    EXPECT_EQ(layer(1)->getName(), "homebgview_100000");
    EXPECT_FALSE(layer(1)->isSlideEnabled());
    ASSERT_EQ(views().size(), 1u);
    const size_t children = layer(1)->getChildrenCount();
    EXPECT_EQ(HomeBgView::SetupBGToLayer(100000, 1), 0) << "the same id again changes nothing";
    EXPECT_EQ(layer(1)->getChildrenCount(), children);
    // This asks for a different id, 100100, so the old view must be cleared before the new one is
    // added; a single view remains, carrying the new id.
    scene->setBaseLayerDimentionTop();
    EXPECT_EQ(layer(1)->getName(), "homebgview_100100");
    ASSERT_EQ(views().size(), 1u) << "the old view went with the clear";
    EXPECT_EQ(views().at(0)->getBgId(), 100100);
}

// Group "list" and name "count" together identify the label. The second call finds it, changes its
// text and colour and adds no node, so the layer still has one child. setStringLabel takes no
// group or name, and its last argument becomes the z order.
TEST_F(FurnitureTest, ACachedLabelIsMadeOnceThenRecolouredAndRetexted) {
    StringLabel* first = scene->getCacheStringLabel(20, "list", "count", "3", Color3B(255, 255, 255), 1, 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), layer(20));
    EXPECT_EQ(first->getString(), "3");
    StringLabel* again = scene->getCacheStringLabel(20, "list", "count", "4", Color3B(0, 255, 0), 1, 20);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->getString(), "4");
    EXPECT_EQ(again->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(layer(20)->getChildrenCount(), 1u);
    StringLabel* plain = scene->setStringLabel(21, "Hi", 10, 10, Color3B(1, 2, 3), 1, 18, 7);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getLocalZOrder(), 7);
    EXPECT_EQ(plain->getParent(), layer(21));
}

// Entries are kept by group and then by name. Looking in a missing group gives null and must not
// create the group, or existUICache would report groups that nobody filled.
TEST_F(FurnitureTest, CacheShortcutsKeepElementsByGroupAndNameAndDropThemWithTheirNodes) {
    GameSprite* a = GameSprite::createFill(1, 1, Color3B(1, 1, 1));
    GameSprite* b = GameSprite::createFill(1, 1, Color3B(1, 1, 1));
    layer(30)->addChild(a);
    layer(30)->addChild(b);
    scene->setCacheSprite("icons", "a", a);
    scene->setCacheSprite("icons", "b", b);
    scene->setCacheString("icons", "caption", "Hello");
    EXPECT_EQ(scene->getCacheSprite("icons", "a"), a);
    EXPECT_EQ(scene->getCacheSprite("icons", "zzz"), nullptr);
    EXPECT_EQ(scene->getCacheSprite("nogroup", "a"), nullptr);
    EXPECT_FALSE(scene->existUICache("nogroup")) << "a fetch never makes a group";
    EXPECT_EQ(scene->getCacheString("icons", "caption"), "Hello");
    std::map<std::string, GameSprite*> list = scene->getCacheSpriteList("icons");
    EXPECT_EQ(list.size(), 2u);
    // This drops only the cache entry; the node stays on its layer. That is why the later removal
    // of the whole group detaches the first sprite but leaves this one where it was.
    scene->removeCacheSprite("icons", "b");
    EXPECT_EQ(list.size(), 2u) << "the list is a copy";
    EXPECT_EQ(scene->getCacheSpriteList("icons").size(), 1u);

    scene->setUICacheListVisible("icons", false);
    EXPECT_FALSE(a->isVisible());
    scene->removeAllCacheAndChildrenWithKey("icons");
    EXPECT_EQ(a->getParent(), nullptr) << "its node left the layer";
    EXPECT_EQ(b->getParent(), layer(30)) << "no longer cached: left alone";
    EXPECT_FALSE(scene->existUICache("icons"));

    // One sprite may be cached in two groups at once. delCacheKey ends only the named group, and
    // removeUICacheList ends the rest.
    scene->setCacheSprite("g1", "x", b);
    scene->setCacheSprite("g2", "y", b);
    scene->delCacheKey("g1");
    EXPECT_FALSE(scene->existUICache("g1"));
    EXPECT_TRUE(scene->existUICache("g2"));
    scene->removeUICacheList();
    EXPECT_FALSE(scene->existUICache("g2"));
}

// ------------------------------------------------------------ BGM fades

class BgmFadeTest : public FurnitureTest {
protected:
    // The sound library and the player are made before any fade touches the volume. An option
    // value of 5 stands for a volume of 0.5, the level the fades below return to or rise to.
    void SetUp() override {
        FurnitureTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        criAtomEx_Initialize(nullptr);
        AdxSoundPlayer::shared()->createPlayer();
        UserConfigInfo::shared()->setBgmVol(5);
    }
    void TearDown() override {
        world.close();
        criAtomEx_Finalize();
        FurnitureTest::TearDown();
    }
    critest::CriWorld world;
};

// From 0.7 over one second, a tick of 0.1 takes off 0.07, so nine ticks leave 0.07 and the tenth
// reaches zero. State 2 is a running fade-out and 0 is none. At the end the volume goes back to
// the option's 0.5, not to the 0.7 the fade started from.
TEST_F(BgmFadeTest, AOneSecondFadeOutFromPointSevenStopsOnTheTenthTickAndRestoresTheOption) {
    GameScene::setBgmVolume(0.7f);
    scene->fadeOutBgm(1.0f);
    EXPECT_EQ(scene->getBgmFadeState(), 2);
    for (int tick = 1; tick <= 9; ++tick) {
        // The tick is called by hand with its own time step, so the fade advances without waiting.
        // The tolerance allows for rounding that builds up over repeated float steps.
        scene->scheduleFadeOutBgm(0.1f);
        EXPECT_NEAR(GameScene::getBgmVolume(), 0.7f - 0.07f * tick, 1e-4) << tick;
        EXPECT_EQ(scene->getBgmFadeState(), 2) << "still fading after tick " << tick;
    }
    scene->scheduleFadeOutBgm(0.1f);
    EXPECT_EQ(scene->getBgmFadeState(), 0) << "stopped on the 10th tick";
    EXPECT_FLOAT_EQ(GameScene::getBgmVolume(), 0.5f) << "the option volume is back";
}

// The 0.3 seconds are over after three ticks, and the other three show that the volume goes no
// lower than 0.25. Unlike a fade to zero, this one stays in state 2 and does not bring the option
// volume back.
TEST_F(BgmFadeTest, AFadeOutToAFloorHoldsTheFloor) {
    GameScene::setBgmVolume(0.6f);
    scene->fadeOutBgm(0.3f, 0.25f);
    for (int tick = 0; tick < 6; ++tick) scene->scheduleFadeOutBgm(0.1f);
    EXPECT_FLOAT_EQ(GameScene::getBgmVolume(), 0.25f);
    EXPECT_EQ(scene->getBgmFadeState(), 2);
}

// The fade sets the volume to 0 at once and then climbs by 0.5 / 5 = 0.1 a tick. The fifth tick
// lands on the option volume and sets the state to 0.
TEST_F(BgmFadeTest, AFadeInRisesToTheOptionVolume) {
    scene->fadeInBgm(0.5f);
    EXPECT_FLOAT_EQ(GameScene::getBgmVolume(), 0);
    for (int tick = 1; tick <= 4; ++tick) {
        scene->scheduleFadeInBgm(0.1f);
        EXPECT_NEAR(GameScene::getBgmVolume(), 0.1f * tick, 1e-4) << tick;
    }
    scene->scheduleFadeInBgm(0.1f);
    EXPECT_FLOAT_EQ(GameScene::getBgmVolume(), 0.5f);
    EXPECT_EQ(scene->getBgmFadeState(), 0);
}

// Fractions of a millisecond are cut off: 0.0019 seconds is 1.9 ms and becomes 1. Zero is the
// exception and becomes 4.
TEST(SoundUtilsFade, SecondsBecomeTruncatedMillisecondsAndZeroIsFour) {
    EXPECT_EQ(SoundUtils::toFadeMs(0), 4);
    EXPECT_EQ(SoundUtils::toFadeMs(1.0f), 1000);
    EXPECT_EQ(SoundUtils::toFadeMs(0.0019f), 1);
    EXPECT_EQ(SoundUtils::toFadeMs(2.5f), 2500);
}

// The id is recorded even though no sound is found for it and the path stays empty, so
// state().bgmId tells what was asked for and not that something is playing.
TEST_F(BgmFadeTest, AMusicIdWithoutASoundRecordPlaysNothing) {
    SoundUtils::playBgm(987654);
    EXPECT_EQ(GameScene::getBgmPath(), "");
    EXPECT_EQ(SoundUtils::state().bgmId, 987654);
}

}  // namespace
