// The battle's stage over archived pictures: the background from its
// record, only from a plain path inside the archives; its effects on the
// layer and depth of their kind; the message log's cap; the event scroll
// and the player panel mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ArchiveSceneFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "nodes/SpriteBatchNode.h"
#include "texture/Texture2D.h"
#include "battle/BattleTreasure.h"
#include "battle/MissionBattleManager.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "lib/cri/FileManager.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "player/MissionLogInfo.h"
#include "player/UserConfigInfo.h"
#include "scene/GameScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayerManager.h"

namespace {

// The name under which the sprite project is packed into the archive, and the first half of each
// effect record's file text.
constexpr char kProject[] = "spritestudio/bg/bg_fx.ssbp";
constexpr char kPicture[] = "image/battle/bg_01.png";
constexpr int kFxBehind = 7001;
constexpr int kFxFront = 7002;
constexpr int kFxEdge = 7003;  // not a sprite animation

// Adds a background record to the shared list under the id that setBackGround later looks up. The
// effects text is a comma list of kind:effect id, and pos is "x,y".
void addBackground(int id, const std::string& image, const std::string& effects, const std::string& pos) {
    auto* bg = new BattleBGMst();
    bg->setBattleBGID(id);
    bg->setBgImg(image);
    bg->setBgEffectInfo(effects);
    bg->setPos(pos);
    BattleBGMstList::shared()->addObject(id, bg);
}

// The effect file joins the project path and the animation name with a comma, so "idle" and "move"
// choose different animations of one project.
void addEffect(int id, int type, const std::string& anime) {
    auto* fx = new EffectMst();
    fx->setEffectID(id);
    fx->setEffectType(type);
    fx->setScale(100);
    fx->setEffectFile(std::string(kProject) + "," + anime);
    EffectMstList::shared()->addObject(id, fx);
}

// A host scene holding only layout boxes.
class BoxScene : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

// The set-up builds everything the manager reads: an archive with the pictures, the layers on the
// test scene, an image loader for sprite projects and three effect records. The manager is made
// last, and the teardown drops it first, while the layers and shared lists it uses still exist.
class BattleStageTest : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        // The base set-up may skip the test, and then nothing below is made. TearDown asks the
        // same question, since image would still be null there.
        if (IsSkipped()) return;
        // A fatal check inside open would only leave open itself; the wrapper makes it end the
        // set-up too.
        ASSERT_NO_FATAL_FAILURE(world.open());
        const std::string picture = tv2test::solidPNG(40, 20, tv2test::colors::kGreen);
        // The same picture under names a downloaded record could give.
        world.pack("stage.cpk", {{kPicture, picture, "", ""},
                                 {"image/battle/../../secret.png", picture, "", ""},
                                 {"/image/battle/abs.png", picture, "", ""},
                                 {kProject, ssbptest::write(ssbptest::twoAnimationEmblem()), "", ""}});
        // The binding is waited for, so the pictures can be read as soon as a test asks for them.
        FileManager::shared()->bindCpkAndWait("stage.cpk");
        tv2test::GameWorld::openLayersOnView(scene);
        image = makeTexture(16, 8, tv2test::rgbaOf(std::vector<engine::Color4B>(16 * 8, tv2test::colors::kRed)));
        // The loader hands out this bare pointer for the whole test, so the fixture keeps its own
        // reference until TearDown.
        image->retain();
        // Whatever image a project names, it gets this texture. The function captures the fixture,
        // so it must be removed before the fixture goes.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        addEffect(kFxBehind, BattleManager::EFFECT_TYPE_SPRITE, "idle");
        addEffect(kFxFront, BattleManager::EFFECT_TYPE_SPRITE, "move");
        addEffect(kFxEdge, 1, "idle");
        manager = engine::adoptRef(new MissionBattleManager());
    }
    void TearDown() override {
        if (!IsSkipped()) {
            manager.reset();
            MissionSerifLogInfoList::shared()->removeAllObjects();
            tv2test::GameWorld::reset();
            // The loader goes before the image is released, so it can never hand out a texture
            // that is gone.
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        uitest::ArchiveSceneFixture::TearDown();
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // The scene's frames for the seconds.
    void runActions(float seconds) { stepFrames(static_cast<int>(seconds * 60)); }
    engine::RefPtr<MissionBattleManager> manager;
    engine::Texture2D* image = nullptr;
};

}  // namespace

// The two refused paths with a file behind them are packed with the same valid picture as the good
// one, so they can fail only because of how they are written. The missing path and the empty one
// cover a record whose picture cannot be found.
TEST_F(BattleStageTest, TheBackgroundShowsOnlyFromAPlainPathInsideTheArchives) {
    struct Case {
        const char* path;
        bool shows;
    } const cases[] = {{kPicture, true},
                       {"image/battle/../../secret.png", false},
                       {"/image/battle/abs.png", false},
                       {"image/battle/missing.png", false},
                       {"", false}};
    int id = 1;
    for (const Case& c : cases) {
        // A new manager has no background yet, so a picture found below must come from this case's
        // record.
        manager = engine::adoptRef(new MissionBattleManager());
        addBackground(id, c.path, "", "30,50");
        manager->setBackGround(id, true, false);
        engine::Sprite* bg = manager->getBackGround();
        EXPECT_EQ(bg != nullptr, c.shows) << c.path;
        if (bg) {
            EXPECT_EQ(bg->getParent(), layer(BattleManager::LAYER_BG)) << c.path;
            EXPECT_FLOAT_EQ(bg->getScale(), 1.0f);
        }
        // Records are kept by id, so each case takes the next number and does not meet the record
        // before it.
        ++id;
    }
    manager->setBackGround(999, true, true);
    EXPECT_EQ(manager->getBackGround(), nullptr) << "no record: nothing changes";
}

// Of the four entries in the text, 0:7001 goes to layer 2 at depth 40 and 3:7002 to layer 7 at
// depth 50. 1:7003 names an effect of another type and "2:" has no id, so neither is kept.
TEST_F(BattleStageTest, EffectsGoToTheLayerAndDepthOfTheirKind) {
    addBackground(1, kPicture, "0:7001,3:7002,1:7003,2:", "0,0");
    manager->setBackGround(1, true, true);
    const auto& effects = manager->getBgEffectList();
    // The loop below indexes the two expected rows by effect, so a different count must end the
    // test here.
    ASSERT_EQ(effects.size(), 2u) << "only sprite animations stay; a short entry is skipped";
    struct Expect {
        int layer, depth;
    } const expected[] = {{2, 40}, {7, 50}};
    for (size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i]->getParent(), layer(expected[i].layer)) << i;
        EXPECT_EQ(effects[i]->getLocalZOrder(), expected[i].depth) << i;
        EXPECT_TRUE(effects[i]->isVisible());
    }
    // Placed at the picture's centre: its corner is (0, 0).
    EXPECT_EQ(effects[0]->getPositionUI(), engine::Vec2(20, 10));
    // A new set replaces the old; the user's setting hides them.
    UserConfigInfo::shared()->setBackGroundEffect(0);
    manager->setBackGround(1, false, true);
    // Still two and not four, which shows that the old set was removed. With the setting off the
    // effects are made all the same, only not visible.
    ASSERT_EQ(manager->getBgEffectList().size(), 2u);
    EXPECT_FALSE(manager->getBgEffectList()[0]->isVisible());
    UserConfigInfo::shared()->setBackGroundEffect(1);
    manager->removeBgEffect();
    EXPECT_TRUE(manager->getBgEffectList().empty());
}

TEST_F(BattleStageTest, TheMessageLogKeepsTheNewestThousandLines) {
    MissionSerifLogInfoList* log = MissionSerifLogInfoList::shared();
    manager->setCMsgLog("Ada", "", "", engine::Rect());
    EXPECT_EQ(log->getCount(), 0) << "an empty line is dropped";
    // The turn is set before the lines are added, because each entry records the turn and wave it
    // was logged in.
    manager->setTurnCnt(5);
    for (int i = 1; i <= BattleManager::SERIF_LOG_MAX + 1; ++i)
        manager->setCMsgLog("Ada", "line " + std::to_string(i) + "\nmore", "thum.png", engine::Rect());
    EXPECT_EQ(log->getCount(), BattleManager::SERIF_LOG_MAX);
    EXPECT_EQ(log->getObject(0)->getMessage(), "line 2<br>more") << "the first line went";
    EXPECT_EQ(log->getObject(0)->getLogEntryNo(), 2);
    EXPECT_EQ(log->getObject(log->getCount() - 1)->getLogEntryNo(), BattleManager::SERIF_LOG_MAX + 1);
    EXPECT_EQ(log->getObject(0)->getDispTurn(), 2) << "the player's turn of half-turn 5";
    EXPECT_EQ(log->getObject(0)->getDispWave(), 1);
}

// Two covers run side by side on different layers: the opening one, which fades and removes
// itself, and the event darkening, which stays until eventFadeIn is called. Both event calls
// return whether they started something, so a repeated call gives false.
TEST_F(BattleStageTest, TheCoversFadeAndGoAndAnEventDarkeningIsMadeOnce) {
    manager->startFadeOut();
    EXPECT_TRUE(manager->isStartFadeAnim());
    EXPECT_TRUE(manager->eventFadeOut(0));
    // The value is read before any frame has run, so it does not depend on how far the fade has
    // come.
    EXPECT_EQ(manager->getEventFadeOpacity(), 200);
    EXPECT_FALSE(manager->eventFadeOut(90)) << "one darkening at a time";
    EXPECT_TRUE(manager->isEventFadeAnim());
    const size_t covered = layer(31)->getChildrenCount();
    EXPECT_EQ(covered, 1u);
    // Two seconds are 120 frames, enough for the opening cover to end. The darkening's layer is
    // checked only after the fade in, because its cover is meant to remain until then.
    runActions(2.0f);
    EXPECT_FALSE(manager->isStartFadeAnim());
    EXPECT_EQ(layer(BattleManager::LAYER_START_FADE)->getChildrenCount(), 0u) << "the opening cover went";
    EXPECT_TRUE(manager->eventFadeIn());
    EXPECT_FALSE(manager->eventFadeIn()) << "nothing left to fade";
    runActions(2.0f);
    EXPECT_EQ(layer(31)->getChildrenCount(), 0u);
    EXPECT_FALSE(manager->isEventFadeAnim());
}

// During the scroll layers 6, 2 and 3 move left by the scroll width while layers 10 and 39 are
// hidden. At the end the hidden layers show again and layer 2 is back at its first position.
TEST_F(BattleStageTest, TheEventScrollSlidesTheStageAndBringsThePanelsBack) {
    const float home = layer(2)->getPositionX();
    manager->setScreenEventScroll();
    EXPECT_TRUE(manager->isScreenEventScroll());
    for (int hidden : {10, 39}) EXPECT_FALSE(layer(hidden)->isVisible()) << hidden;
    // After 0.6 seconds, 36 frames, the layers must be fully out and not yet on their way back.
    runActions(0.6f);
    for (int slid : {6, 2, 3})
        EXPECT_FLOAT_EQ(layer(slid)->getPositionX(), static_cast<float>(-BattleManager::getEventScrollW())) << slid;
    manager->setScreenEventScroll();  // asked again while it runs: nothing more
    // This makes 1.6 seconds since the first request, by which time the scroll has to be over in
    // spite of the second one.
    runActions(1.0f);
    EXPECT_FALSE(manager->isScreenEventScroll());
    for (int hidden : {10, 39}) EXPECT_TRUE(layer(hidden)->isVisible()) << hidden;
    EXPECT_FLOAT_EQ(layer(2)->getPositionX(), home);
}

// The mask takes its height from the "ui_bg" box of the host scene, 436 here, so the scene has to
// be set before the mask is asked for.
TEST_F(BattleStageTest, ThePanelMaskDarkensBelowTheTopPlateAndGoesAway) {
    auto host = engine::RefPtr<BoxScene>(new BoxScene());
    host->getLayoutCacheList()->addLayout("ui_bg", engine::Rect(0, 700, 640, 436), 1);
    manager->setBattleScene(host.get());
    manager->setPlayerPanelMask();
    EXPECT_TRUE(manager->isPlayerPanelMask());
    // This must hold before the first child is read below; an empty layer has no element 0.
    ASSERT_EQ(layer(BattleManager::LAYER_PANEL_MASK)->getChildrenCount(), 1u) << "no top box: only the darkening";
    auto* mask = dynamic_cast<GameSprite*>(layer(BattleManager::LAYER_PANEL_MASK)->getChildren().at(0));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 130);
    EXPECT_FLOAT_EQ(mask->getContentSize().height, 436);
    manager->removePlayerPanelMask();
    EXPECT_FALSE(manager->isPlayerPanelMask());
    EXPECT_EQ(layer(BattleManager::LAYER_PANEL_MASK)->getChildrenCount(), 0u);
    // The manager belongs to the fixture and outlives the local host, so the scene is taken away
    // before the host goes out of scope.
    manager->setBattleScene(nullptr);
}

// The key alone decides whether a node is found again. The second call with "fx" asks for another
// picture, layer and tag and still gets the first node, with the missing picture not mattering.
// Under the new key "other" the missing picture does matter, and the result is null.
TEST_F(BattleStageTest, ABatchNodeIsMadeOncePerKeyOnItsLayer) {
    auto host = engine::RefPtr<BoxScene>(new BoxScene());
    // Asked before a scene is set, the call returns null; the same call succeeds once the host is
    // there.
    EXPECT_EQ(manager->cacheBatchNode("fx", kPicture, 7, 55), nullptr) << "no scene to cache it";
    manager->setBattleScene(host.get());
    engine::SpriteBatchNode* node = manager->cacheBatchNode("fx", kPicture, 7, 55);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTag(), 55);
    EXPECT_EQ(node->getParent(), layer(7));
    EXPECT_EQ(manager->cacheBatchNode("fx", "image/battle/none.png", 8, 56), node) << "the key is taken";
    EXPECT_EQ(layer(7)->getChildrenCount(), 1u);
    EXPECT_EQ(manager->cacheBatchNode("other", "image/battle/none.png", 7, 57), nullptr) << "no such texture";
    manager->setBattleScene(nullptr);
}

// The second plate takes the first one's place, so the layer holds one child after two calls. A
// null plate does not clear the picture: the call is ignored and the current plate stays.
TEST_F(BattleStageTest, TheBasePanelPictureIsReplacedAndTreasuresAreHeld) {
    for (int i = 0; i < 2; ++i) {
        GameSprite* plate = GameSprite::createWithTexture(image);
        manager->setBasePanelSprite(plate, 10, 20);
        EXPECT_EQ(manager->getBasePanelSprite(), plate);
    }
    EXPECT_EQ(layer(BattleManager::LAYER_BASE_PANEL)->getChildrenCount(), 1u) << "the first plate went";
    manager->setBasePanelSprite(nullptr, 0, 0);
    EXPECT_NE(manager->getBasePanelSprite(), nullptr);
    auto box = engine::adoptRef(new BattleTreasure());
    manager->addTreasureInfo(box.get());
    manager->addTreasureInfo(nullptr);
    // Two calls leave one entry, so the null treasure was not stored.
    ASSERT_EQ(manager->getTreasureInfoList().size(), 1u);
    // One reference is the local box's own, taken over by adoptRef, and the other is the
    // manager's: 1 + 1 = 2.
    EXPECT_EQ(box->getReferenceCount(), 2u) << "the manager holds its own reference";
}
