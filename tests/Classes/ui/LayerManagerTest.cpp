// The numbered layers: offsets, attaching to scenes, clearing with the
// protected numbers, masks and their tags, opacity and lookups.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "GameWorld.h"
#include "core/ActionInterval.h"
#include "core/Layer.h"
#include "core/Scene.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// Gives each test a full set of layers on a view wider than 640, so that the horizontal offset is
// not zero and a layer left uncentred would show.
class LayerManagerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        // The base fixture comes up before the view is set and the layers are built. TearDown goes
        // the other way round and drops the layers while the base fixture still stands.
        tv2test::GameTestFixture::SetUp();
        useView(1136, 640);  // 1136 wide: offset (1136 - 640) / 2 = 248
        manager()->init(LayerManager::LAYER_COUNT);
    }
    void TearDown() override {
        // The manager is one shared instance, so the layers and masks of one test would otherwise
        // still be there when the next test starts.
        manager()->init(0);
        tv2test::GameTestFixture::TearDown();
    }
    static LayerManager* manager() { return LayerManager::getInstance(); }
    static GameSprite* sprite() { return GameSprite::create(); }
};

TEST_F(LayerManagerTest, EveryLayerButTheStatusBarIsCentredOnTheScreen) {
    ASSERT_EQ(manager()->getCount(), 107u);
    EXPECT_EQ(manager()->getOffsetX(), 248.0f);
    EXPECT_EQ(manager()->getOffsetY(), 0.0f);
    for (int id = 0; id < LayerManager::LAYER_COUNT; ++id) {
        GameLayer* layer = manager()->get(id);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerId(), id);
        // Only the status bar, 105, stands at x 0; the other 106 layers are shifted by the offset
        // of 248.
        EXPECT_EQ(layer->getPosition().x, id == 105 ? 0.0f : 248.0f) << "layer " << id;
        EXPECT_EQ(layer->getPosition().y, 0.0f);
    }
}

// The one table of layer numbers: a name that moved would move every
// screen's drawing with it, and two names on one number would be two owners.
struct NamedLayer {
    const char* name;
    int id;
    int number;
};

// The expected numbers are written out as literals beside the constants. A constant that is
// renumbered fails here even if the code using it still agrees with itself.
TEST(LayerTable, EveryNameKeepsItsNumberAndNoTwoNamesShareOne) {
    const NamedLayer table[] = {
        {"bottom", LayerManager::LAYER_BOTTOM, 0},
        {"background", LayerManager::LAYER_BACKGROUND, 1},
        {"first work", LayerManager::LAYER_WORK_FIRST, 2},
        {"default mask", LayerManager::LAYER_DEFAULT_MASK, 69},
        {"last work", LayerManager::LAYER_WORK_LAST, 70},
        {"sub-header", LayerManager::LAYER_SUB_HEADER, 71},
        {"sub-header mask", LayerManager::LAYER_SUB_HEADER_MASK, 72},
        {"first window", LayerManager::LAYER_WINDOW_FIRST, 73},
        {"last cleared window", LayerManager::LAYER_WINDOW_WORK_LAST, 82},
        {"last window", LayerManager::LAYER_WINDOW_LAST, 87},
        {"loading", LayerManager::LAYER_LOADING, 88},
        {"connecting", LayerManager::LAYER_CONNECTING, 89},
        {"system dialog", LayerManager::LAYER_SYSTEM_DIALOG, 90},
        {"header", LayerManager::LAYER_HEADER, 92},
        {"header mask", LayerManager::LAYER_HEADER_MASK, 93},
        {"footer", LayerManager::LAYER_FOOTER, 94},
        {"footer mask", LayerManager::LAYER_FOOTER_MASK, 95},
        {"first upper work", LayerManager::LAYER_UPPER_WORK_FIRST, 96},
        {"last upper work", LayerManager::LAYER_UPPER_WORK_LAST, 100},
        {"header and footer mask", LayerManager::LAYER_HEADER_AND_FOOTER_MASK, 101},
        {"header window", LayerManager::LAYER_HEADER_WINDOW, 102},
        {"side pop-up", LayerManager::LAYER_SIDE_POPUP, 103},
        {"scene transition", LayerManager::LAYER_SCENE_TRANSITION, 104},
        {"status bar", LayerManager::LAYER_STATUS_BAR, 105},
        {"web view", LayerManager::LAYER_WEB_VIEW, 106},
    };
    EXPECT_EQ(LayerManager::LAYER_COUNT, 107);
    std::set<int> seen;
    for (const NamedLayer& row : table) {
        EXPECT_EQ(row.id, row.number) << row.name;
        EXPECT_LT(row.id, LayerManager::LAYER_COUNT) << row.name;
        // insert answers a pair whose second part is false when the number is already in the set,
        // which is how a shared number is caught.
        EXPECT_TRUE(seen.insert(row.id).second) << row.name << " shares layer " << row.id;
    }
}

// The offset is half of the width minus 640, cut to whole points: 641 gives 0.5 and so 0, 600
// gives -20, and 639 gives -0.5 and so 0, where rounding down would give -1. The manager is not
// initialised again between the views, so the offset has to follow the view by itself.
TEST_F(LayerManagerTest, OddWidthsRoundTheOffsetTowardsZero) {
    useView(641, 640);
    EXPECT_EQ(manager()->getOffsetX(), 0.0f);
    useView(600, 640);
    EXPECT_EQ(manager()->getOffsetX(), -20.0f);
    useView(639, 640);
    EXPECT_EQ(manager()->getOffsetX(), 0.0f) << "-1 / 2 truncates to 0";
}

TEST_F(LayerManagerTest, LookupsAnswerNullOrThrowForNumbersWithoutALayer) {
    EXPECT_EQ(manager()->get(-1), nullptr);
    EXPECT_EQ(manager()->get(107), nullptr);
    EXPECT_EQ(manager()->getIf(107), nullptr);
    // getLayer is the strict lookup: where get and getIf answer null for 107, one past the last
    // layer, it throws. For a number in range it hands back the same layer as get.
    EXPECT_THROW(manager()->getLayer(107), std::out_of_range);
    EXPECT_EQ(manager()->getLayer(3), manager()->get(3));
    EXPECT_EQ(manager()->findLayerId(static_cast<const Node*>(nullptr)), -1);
}

// A layer's number is also its z order and its place among the scene's children, so layer 50 has z
// order 50 and stands at index 50.
TEST_F(LayerManagerTest, AttachingMovesEveryLayerToTheSceneInNumberOrder) {
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    manager()->addToScene(first);
    EXPECT_EQ(manager()->get(50)->getParent(), first);
    EXPECT_EQ(manager()->get(50)->getLocalZOrder(), 50);
    // No removal from the first scene comes before this call. Attaching has to take the layers off
    // their old parent itself, which the zero children of the first scene confirm.
    manager()->addToScene(second);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    ASSERT_EQ(second->getChildrenCount(), 107u);
    for (int id = 0; id < 107; ++id) EXPECT_EQ(second->getChildren().at(static_cast<size_t>(id)), manager()->get(id));
    manager()->removeFromScene(first);  // holds none: nothing happens
    EXPECT_EQ(second->getChildrenCount(), 107u);
    manager()->removeFromScene(second, false);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // Detaching leaves the layers in the manager: they can still be looked up, only without a
    // parent.
    EXPECT_EQ(manager()->get(0)->getParent(), nullptr);
}

TEST_F(LayerManagerTest, AddChildOnceAndRemoveFromWhicheverLayerHoldsIt) {
    GameSprite* s = sprite();
    manager()->addChild(7, 3, s);
    // The second call asks for z order 9 and is ignored as a whole, so the sprite keeps the 3 of
    // the first call.
    manager()->addChild(7, 9, s);  // already a child: unchanged
    EXPECT_EQ(s->getParent(), manager()->get(7));
    EXPECT_EQ(s->getLocalZOrder(), 3);
    EXPECT_EQ(manager()->findLayer(s), manager()->get(7));
    EXPECT_EQ(manager()->findLayerId(s), 7);
    // No layer number is passed; the manager has to find the holder itself. Afterwards the sprite
    // belongs to no layer and its id is -1, as for a null node.
    manager()->removeChild(s);
    EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_EQ(manager()->findLayerId(s), -1);

    GameSprite* placed = sprite();
    // The position is given with y counted down from the top: 20 on a layer 640 high becomes 620
    // counted up. The sprite also records the number of the layer it was put on.
    manager()->addSprite(12, placed, 10, 20, 4);
    EXPECT_EQ(placed->getLayerId(), 12);
    EXPECT_EQ(placed->getPosition(), Vec2(10, 640 - 20)) << "UI y down on the layer's height";
}

struct ClearCase {
    int id;
    bool cleared;
};
// TEST_P needs a class that is both a test and a holder of a parameter, so the parameter interface
// is added to the fixture and each case starts on newly built layers.
class ClearTable : public LayerManagerTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTable, ProtectedLayersAreNeverCleared) {
    GameLayer* layer = manager()->get(GetParam().id);
    layer->addChild(sprite());
    // Works as a probe: a cleared layer goes back to active, a protected one stays inactive. Both
    // checks below can therefore compare with the same flag.
    layer->setActive(false);
    manager()->clear(GetParam().id, true);
    EXPECT_EQ(layer->getChildrenCount(), GetParam().cleared ? 0u : 1u);
    EXPECT_EQ(layer->isActive(), GetParam().cleared) << "clearing resets the settings too";
}

// Protection goes by single numbers, not by a range: 105 is kept while 106, right above it, is
// cleared.
INSTANTIATE_TEST_SUITE_P(Numbers, ClearTable,
                         ::testing::Values(ClearCase{92, false}, ClearCase{94, false}, ClearCase{89, false},
                                           ClearCase{105, false}, ClearCase{40, true}, ClearCase{0, true},
                                           ClearCase{106, true}, ClearCase{71, true}));

TEST_F(LayerManagerTest, RemoveAllGameLayerClearsZeroToSeventyOneOnly) {
    // 71 and 72 stand on the two sides of the boundary, so a range one too long or one too short
    // fails. 92 is a protected layer far beyond it.
    for (int id : {0, 71, 72, 92}) manager()->addChild(id, sprite());
    manager()->removeAllGameLayer();
    EXPECT_EQ(manager()->get(0)->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->get(71)->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->get(72)->getChildrenCount(), 1u);
    EXPECT_EQ(manager()->get(92)->getChildrenCount(), 1u);
    // This clear reaches past 71 and empties 72 too, but it still leaves out the protected 92.
    manager()->removeAllChildren();
    EXPECT_EQ(manager()->get(72)->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->get(92)->getChildrenCount(), 1u) << "the header survives every clear";
}

TEST_F(LayerManagerTest, MasksSurviveAClearWithoutMaskRemovalOnly) {
    // 0x1b4 is 436; its low eight bits are 0xb4, or 180. The value is wrapped, not held to 255.
    GameSprite* mask = manager()->setMask("dim", 40, sprite(), 5, 0x1b4);  // opacity: low eight bits
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 0xb4);
    EXPECT_EQ(mask->getLocalZOrder(), 5);
    manager()->addChild(40, sprite());
    // The layer holds the mask and a plain sprite. Clearing with false drops the plain sprite and
    // keeps the mask both registered and on the layer, so one child is left.
    manager()->clear(40, false);
    EXPECT_EQ(mask->getParent(), manager()->get(40)) << "put back";
    EXPECT_EQ(manager()->get(40)->getChildrenCount(), 1u);
    EXPECT_TRUE(manager()->existMask("dim", 40));
    manager()->clear(40, true);
    EXPECT_EQ(mask->getParent(), nullptr);
    // With true the mask leaves the registry as well as the layer, so the lookup by tag and the
    // one by sprite both have to fail.
    EXPECT_FALSE(manager()->isExistMask("dim"));
    EXPECT_FALSE(manager()->isMask(mask));
}

TEST_F(LayerManagerTest, AUsedTagKeepsTheRegisteredSprite) {
    GameSprite* first = manager()->setMask("a", 10, sprite());
    GameSprite* second = sprite();
    // A tag is unique over all layers, not per layer: asking for "a" on 11 answers the sprite on
    // 10 and moves nothing. A caller must use the returned sprite, since its own may have been
    // left out.
    EXPECT_EQ(manager()->setMask("a", 11, second), first);
    EXPECT_EQ(second->getParent(), nullptr) << "the new sprite is not added";
    EXPECT_TRUE(manager()->existMask("a", 10));
    EXPECT_FALSE(manager()->existMask("a", 11));
    // This form of setMask makes the fill itself from a rectangle, a colour and an opacity, and
    // registers it under the tag like a sprite passed in.
    GameSprite* fill = manager()->setMask("fill", 69, 0, 0, 640, 1136, 2, 180, Color3B(0, 0, 0));
    EXPECT_EQ(fill->getParent(), manager()->get(69));
    EXPECT_EQ(fill->getContentSize().width, 640.0f);
    EXPECT_EQ(fill->getOpacity(), 180);
    // The tag is in use, so the new size, opacity and colour do not matter and the registered fill
    // comes back.
    EXPECT_EQ(manager()->setMask("fill", 69, 0, 0, 1, 1, 0, 0, Color3B()), fill);
}

TEST_F(LayerManagerTest, NextMaskTagCountsMasksAndIsNeverReusedAfterARemoval) {
    for (const char* tag : {"x", "y", "z"}) manager()->setMask(tag, 20, sprite());
    EXPECT_EQ(manager()->getNextMaskTag(), "3");

    // Counting the registered masks would hand out "3" twice here, and
    // setMask would quietly answer the old sprite for the new one.
    GameSprite* old = manager()->setMask("3", 20, sprite());
    // Four masks less one leaves three registered, the state in which a plain count would answer
    // "3" again although that tag is taken.
    manager()->removeMask("x");
    const std::string fresh = manager()->getNextMaskTag();
    EXPECT_NE(fresh, "3");
    EXPECT_FALSE(manager()->isExistMask(fresh));
    GameSprite* next = sprite();
    // Getting the new sprite back proves that the tag was free, because a used tag answers the
    // sprite it was registered with.
    EXPECT_EQ(manager()->setMask(fresh, 21, next), next);
    EXPECT_NE(next, old);
    EXPECT_NE(manager()->getNextMaskTag(), fresh);
}

TEST_F(LayerManagerTest, RemoveMaskByLayerLeavesOtherLayersMasks) {
    manager()->setMask("a", 30, sprite());
    manager()->setMask("b", 30, sprite());
    manager()->setMask("c", 31, sprite());
    // Given a number, removeMask drops every mask of that layer, and the sprites leave the layer
    // too; with no argument it drops those of all layers. Here "a" and "b" go first and "c" on 31
    // stays until the second call.
    manager()->removeMask(30);
    EXPECT_EQ(manager()->getMaskCount(), 1u);
    EXPECT_EQ(manager()->get(30)->getChildrenCount(), 0u);
    manager()->removeMask();
    EXPECT_EQ(manager()->getMaskCount(), 0u);
}

TEST_F(LayerManagerTest, OpacityByKindAndFadeInSteps) {
    // -1 lies outside 0 to 255, so a node without an opacity cannot be mistaken for a fully
    // transparent one.
    EXPECT_EQ(manager()->getNodeOpacity(nullptr), -1);
    EXPECT_EQ(manager()->getNodeOpacity(Node::create()), -1) << "a plain node has no opacity of its own";
    GameSprite* s = sprite();
    s->setOpacity(200);
    manager()->addChild(50, s);
    manager()->addChild(50, Node::create());  // skipped
    // The answer tells whether the fade is finished: 200 + 30 gives 230 and false, then 230 + 30
    // is held at 255 and gives true. The plain node on the layer does not hold the end back.
    EXPECT_FALSE(manager()->fadeIn(50, 30));
    EXPECT_EQ(s->getOpacity(), 230);
    EXPECT_TRUE(manager()->fadeIn(50, 30));
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_TRUE(manager()->fadeIn(105, 1)) << "the status bar counts as faded in";
}

TEST_F(LayerManagerTest, CascadeOpacityReachesEveryDescendant) {
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    manager()->addChild(8, child);
    // The nodes are linked and on the layer before this call, which has to walk below the direct
    // children to reach the grandchild.
    manager()->setCascadeOpacityEnabled(8, true);
    EXPECT_TRUE(manager()->get(8)->isCascadeOpacityEnabled());
    EXPECT_TRUE(grandchild->isCascadeOpacityEnabled());
}

TEST_F(LayerManagerTest, SlidingLayersAndThePauseList) {
    EXPECT_FALSE(manager()->isSlide(9));
    // An action running on the layer itself makes it count as sliding. A DelayTime, which moves
    // nothing, is enough.
    manager()->get(9)->runAction(DelayTime::create(1));
    EXPECT_TRUE(manager()->isSlide(9));
    manager()->addChild(9, sprite());
    manager()->addChild(10, sprite());
    manager()->setPauseNodeList();
    EXPECT_EQ(manager()->getPauseNodeCount(), 2u);
    manager()->clearPauseNodeList();
    EXPECT_EQ(manager()->getPauseNodeCount(), 0u);
    manager()->setVisible(9, false);
    EXPECT_FALSE(manager()->get(9)->isVisible());
}

TEST_F(LayerManagerTest, ResetScrollStateStopsEveryLayer) {
    GameLayer* layer = manager()->get(33);
    // Both values are set away from their defaults first, so that the zeros below can only come
    // from the reset.
    layer->setTouchState(2);
    layer->setScrollVelocity(Vec2(3, 4));
    manager()->resetScrollState();
    EXPECT_EQ(layer->getTouchState(), 0);
    EXPECT_EQ(layer->getScrollVelocity(), Vec2());
}

TEST_F(LayerManagerTest, ProxyNamesALayerAndRefusesOtherLayerKinds) {
    LayerProxy byNumber(5);
    EXPECT_EQ(byNumber.get(), manager()->get(5));
    EXPECT_EQ(byNumber.layerId(), 5);
    // A number without a layer gives a proxy that tests false; unlike getLayer, it does not throw.
    EXPECT_FALSE(LayerProxy(200));
    LayerProxy byLayer(static_cast<Layer*>(manager()->get(6)));
    EXPECT_EQ(byLayer.layerId(), 6);
    EXPECT_FALSE(LayerProxy(static_cast<Layer*>(nullptr)));
    // A null layer gives an empty proxy, but a layer of another kind throws. The exception is
    // caught by hand because its text is checked too, and FAIL ends the test if nothing is thrown.
    try {
        LayerProxy bad(Layer::create());
        FAIL() << "a plain layer is not a game layer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Bad layer access");
    }
    GameSprite* s = sprite();
    manager()->addChild(14, s);
    // Given a node that is not a layer, the proxy stands for the layer holding it, here 14, and
    // reports that layer's position instead of the sprite's.
    LayerProxy byNode(static_cast<const Node*>(s));
    EXPECT_EQ(byNode.layerId(), 14);
    EXPECT_EQ(byNode.getGamePosition(), manager()->get(14)->getPosition());
    LayerProxy assigned;
    // Assigning a number binds a proxy that was made empty, just as building it from the number
    // does.
    assigned = 15;
    EXPECT_EQ(assigned.layerId(), 15);
}

}  // namespace
