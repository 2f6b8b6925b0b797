// The node stack in UI space, sprite creation without GL, the node-tree
// utilities, the UI move action and the text-number conversions.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/ActionManager.h"
#include "core/Scene.h"
#include "nodes/Sprite.h"
#include "common/Coord.h"
#include "common/Screen.h"
#include "ui/DrvString.h"
#include "ui/GameMoveTo.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/NodeUtils.h"

using namespace engine;

namespace {

// Checks UI-space placement and sizes, sprite creation, the tree helpers, a UI move and the text
// conversions by reading values back, with no pixels compared. UI space starts at the top left
// with y growing down, so an engine y is the window height minus the UI y. The fixture fixes a 640
// by 1136 view before each test, and most expected positions rest on that height. A test that
// needs another height repeats useView and then Screen::setWindowSize, in that order. Nodes from
// create() belong to the autorelease pool, so a test attaches or retains those that must outlive
// it.
class NodeBaseTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);  // the window's size, as the launch does
    }
};

// Counts the engine scale setter's calls.
class CountingNode : public GameNodeBase<Node> {
public:
    // The new node's one reference is handed to the autorelease pool, so the caller owns nothing
    // and must not release it.
    static CountingNode* create() {
        auto* n = new CountingNode();
        n->init();
        n->autorelease();
        return n;
    }
    // The count goes up before the value is looked at, so even a call with an unchanged scale
    // shows. That lets a test prove that a caller skipped the setter.
    void setScaleX(float s) override {
        ++scaleXCalls;
        GameNodeBase<Node>::setScaleX(s);
    }
    int scaleXCalls = 0;
};

TEST_F(NodeBaseTest, UIPositionIsTheEnginePositionMirroredInTheWindowHeight) {
    GameNode* node = GameNode::create();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 1)) << "anchored at its top-left corner";
    // 1136 - 100 gives the engine y of 1036; x is the same in both spaces.
    node->setPositionUI(10, 100);
    EXPECT_EQ(node->getPosition(), Vec2(10, 1036));
    EXPECT_EQ(node->getPositionUI(), Vec2(10, 100));
    node->setPositionUI(Vec2(0, 0));
    EXPECT_EQ(node->getPosition(), Vec2(0, 1136)) << "UI (0, 0) is the canvas's top-left corner";
    EXPECT_EQ(Coord::UItoCCS(Vec3(3, 4, 7)).z, 7.0f) << "z passes through";
}

TEST_F(NodeBaseTest, UIPositionReadsBackForAnyWindowHeight) {
    // The height of 333 leaves only 333 - 300 = 33 below the node, so a conversion tied to one
    // usual height would fail here. Whole numbers of this size are exact in a float, which allows
    // the exact comparisons.
    for (float height : {960.0f, 1136.0f, 1280.0f, 333.0f}) {
        useView(640, height);
        Screen::setWindowSize(0, 0);
        GameNode* node = GameNode::create();
        node->setPositionUI(Vec2(25, 300));
        EXPECT_EQ(node->getPosition().y, height - 300) << height;
        EXPECT_EQ(node->getPositionUI(), Vec2(25, 300)) << height;
    }
}

// An override of the point form also serves the two-float form.
class ShiftedNode : public GameNodeBase<Node> {
public:
    static ShiftedNode* create() {
        auto* n = new ShiftedNode();
        n->init();
        n->autorelease();
        return n;
    }
    using GameNodeBase<Node>::setPositionUI;
    // Declaring this form alone would hide the base class's two-float form, hence the
    // using-declaration above. The added (1, 1) marks each position that came through this
    // override.
    void setPositionUI(const Vec2& p) override { GameNodeBase<Node>::setPositionUI(p + Vec2(1, 1)); }
};

TEST_F(NodeBaseTest, TheTwoFloatFormGoesThroughTheVirtualPointForm) {
    ShiftedNode* node = ShiftedNode::create();
    // (10, 20) becomes (11, 21) only if the two-float form calls the virtual one; writing the
    // position directly would read back as (10, 20).
    node->setPositionUI(10, 20);
    EXPECT_EQ(node->getPositionUI(), Vec2(11, 21));
}

TEST_F(NodeBaseTest, SizesInUISpaceScaledAndUnscaled) {
    GameSprite* sprite = GameSprite::createFill(40, 30, Color3B(1, 2, 3));
    sprite->setScale(2.0f);
    EXPECT_EQ(sprite->getWidthUI(false), 40.0f);
    EXPECT_EQ(sprite->getWidthUI(true), 80.0f);
    EXPECT_EQ(sprite->getHeightUI(true), 60.0f);
    // With true the given size is the displayed one, so the scale of 2 is divided out: 100 / 2 =
    // 50 and 50 / 2 = 25. With false, below, the content size is set as given and the scale then
    // shows it 200 wide.
    sprite->setSizeUI(100, 50, true);
    EXPECT_EQ(sprite->getContentSize(), Size(50, 25)) << "the displayed size becomes (100, 50)";
    sprite->setSizeUI(100, 50, false);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
    EXPECT_EQ(sprite->getScaledWidth(), 200.0f);
}

TEST_F(NodeBaseTest, ScaleToSizeCallsTheSetterOnlyForANewScale) {
    CountingNode* node = CountingNode::create();
    node->setContentSize(Size(50, 20));
    // The factor is the wanted width over the content width, 100 / 50 = 2. The scale starts at 1,
    // so this is a change and costs one setter call.
    node->setScaleWithWidth(100);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->scaleXCalls, 1);
    node->setScaleWithWidth(100);
    EXPECT_EQ(node->scaleXCalls, 1) << "the same scale: no call";
    // Each axis gets its own factor: 25 / 50 and 10 / 20, both 0.5 here.
    node->setScaleWithSize(25, 10);
    EXPECT_EQ(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getScaleY(), 0.5f);
    // A zero width would make the factor 100 / 0, so the scale from the step before has to
    // survive.
    node->setContentSize(Size(0, 0));
    node->setScaleWithWidth(100);
    EXPECT_EQ(node->getScaleX(), 0.5f) << "no content width: no factor, the scale stays";
}

TEST_F(NodeBaseTest, SpriteCreationRowsAndTheirAnchors) {
    EXPECT_EQ(GameSprite::init(""), nullptr) << "an empty name creates nothing";
    EXPECT_EQ(GameSprite::init(static_cast<const char*>(nullptr)), nullptr);
    // A non-null result does not mean that the image was loaded; the null texture is what tells
    // the two apart.
    GameSprite* missingFile = GameSprite::init("no/such/file.png");
    ASSERT_NE(missingFile, nullptr) << "a missing file still gives the (empty) sprite";
    EXPECT_EQ(missingFile->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(missingFile->getTexture(), nullptr);

    GameSprite* missingFrame = GameSprite::createWithSpriteFrameName("no_such_frame.png");
    ASSERT_NE(missingFrame, nullptr) << "never null";
    EXPECT_EQ(missingFrame->getContentSize(), Size(0, 0));
    EXPECT_EQ(missingFrame->getAnchorPoint(), Vec2(0, 1));
    // A pending pool release does not lower the count, so 1 means that nothing else has retained
    // the sprite.
    EXPECT_EQ(missingFrame->getReferenceCount(), 1u) << "handed to the pool once, by the constructor";

    EXPECT_EQ(GameSprite::DEFAULT_COLOR, Color3B(255, 255, 255));
    EXPECT_EQ(GameSprite::MASKMODE_COLOR, Color3B(100, 100, 100));
    EXPECT_EQ(missingFrame->getBaseOpacity(), 255);
    EXPECT_FALSE(missingFrame->isGrayScale());
}

TEST_F(NodeBaseTest, MoveToAUIDestination) {
    Scene* scene = runScene();
    GameNode* node = GameNode::create();
    scene->addChild(node);
    GameMoveTo* move = GameMoveTo::createWithPositionUI(0.1f, Vec2(30, 100));
    ASSERT_NE(move, nullptr);
    node->runAction(move);
    // The twelve frames have to outlast the 0.1 s move, so that its exact end is compared and not
    // a point on the way.
    stepFrames(12);
    EXPECT_EQ(node->getPosition(), Vec2(30, 1036));
    EXPECT_EQ(node->getPositionUI(), Vec2(30, 100));
}

// ---------------------------------------------------------------- node tree

Node* named(const char* name, Node* parent, int z = 0) {
    // Without a parent the node is held by the autorelease pool alone, and z has no effect.
    Node* n = Node::create();
    n->setName(name);
    if (parent) parent->addChild(n, z);
    return n;
}

TEST_F(NodeBaseTest, MovingAChildKeepsItAliveAndDropsItsActions) {
    Node* a = named("a", nullptr);
    Node* b = named("b", nullptr);
    // Both parents are retained until the end of the test, since nothing else holds them before
    // the scene does; the two releases at the end balance this.
    a->retain();
    b->retain();
    Scene* scene = runScene();
    scene->addChild(a);
    scene->addChild(b);
    Node* child = named("child", a, 4);
    // The move lasts 5 s and no frame is stepped after it starts, so a count of 0 running actions
    // can only come from the clean-up, not from the move ending.
    child->runAction(MoveBy::create(5, Vec2(1, 1)));
    ccsutil::node::addOtherChild(b, child);
    EXPECT_EQ(child->getParent(), b);
    EXPECT_EQ(child->getLocalZOrder(), 4) << "the short form keeps the z-order";
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << "removed with clean-up";
    ccsutil::node::impl::addOtherChild(b, child, 9);
    EXPECT_EQ(child->getLocalZOrder(), 4) << "already b's child: nothing happens";
    // Here the parent really changes, so the given z of 9 is taken, unlike in the call before.
    ccsutil::node::addOtherChild(a, child, 9);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(child->getLocalZOrder(), 9);
    a->release();
    b->release();
}

TEST_F(NodeBaseTest, SearchesGoDepthFirstAndRemoveTheFirstHolder) {
    Node* root = named("root", nullptr);
    Node* first = named("first", root);
    Node* deep = named("deep", first);
    Node* second = named("second", root);
    // The tree is root > first > deep > target, with second as an empty branch beside first.
    // Target is thus three levels down, out of reach of a search of direct children.
    Node* target = named("target", deep);
    EXPECT_TRUE(ccsutil::node::containsChildren(root, target));
    EXPECT_FALSE(ccsutil::node::containsChild(root, target)) << "not a direct child";
    EXPECT_TRUE(ccsutil::node::containsChild(deep, target));
    EXPECT_FALSE(ccsutil::node::containsChildren(second, target));
    EXPECT_TRUE(ccsutil::node::removeChildren(root, target, true));
    // No frame is stepped in this test, so the pool still holds target after its removal and the
    // pointer may be read.
    EXPECT_EQ(target->getParent(), nullptr) << "gone" ;
    EXPECT_FALSE(ccsutil::node::removeChildren(root, target, true)) << "not found a second time";
    EXPECT_FALSE(ccsutil::node::containsChildren(root, nullptr));
}

TEST_F(NodeBaseTest, RemovingByZOrderTakesEveryChildAtThatZ) {
    Node* root = named("root", nullptr);
    named("a", root, 1);
    named("b", root, 2);
    named("c", root, 1);
    // c and d are neighbours with the same z, so a loop that removes by index and then steps on
    // would pass over d.
    named("d", root, 1);
    EXPECT_TRUE(ccsutil::node::removeChildByZOrder(root, 1, true));
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren().at(0)->getName(), "b");
    EXPECT_TRUE(ccsutil::node::removeChildByZOrder(root, 7, true)) << "always true";
}

TEST_F(NodeBaseTest, LocalPositionsAndAnchorOffsets) {
    Node* node = Node::create();
    node->setPosition(100, 50);
    EXPECT_EQ(ccsutil::node::computeLocalPosition(node, Vec2(110, 70)), Vec2(10, 20));
    // The offset is the first anchor minus the second, times the size: (0 - 0.5) * 40 = -20 and (1
    // - 0.5) * 20 = 10.
    EXPECT_EQ(ccsutil::node::computeAnchorOffset(Vec2(0, 1), Vec2(0.5f, 0.5f), Size(40, 20)), Vec2(-20, 10));
}

// ---------------------------------------------------------------- _drv

TEST(DrvStringTest, NumbersToTextAndBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has at most six significant digits and turns to an exponent from 1e+06 up and below
    // 0.0001. 2.5e-45 lies between two of the smallest float steps, about 1.4e-45 apart, and is
    // stored as the nearer one, 2.8026e-45.
    for (const Case& c : {Case{0.1f, "0.1"}, Case{0.5f, "0.5"}, Case{2.0f, "2"}, Case{-3.25f, "-3.25"},
                          Case{1000000.0f, "1e+06"}, Case{123456.0f, "123456"}, Case{1.8f, "1.8"},
                          Case{-0.0f, "-0"}, Case{0.0001234f, "0.0001234"}, Case{0.00001f, "1e-05"},
                          Case{3.4028235e38f, "3.40282e+38"}, Case{2.5e-45f, "2.8026e-45"}}) {
        EXPECT_EQ(_drv::to_string(c.value), c.text) << c.value;
    }
    EXPECT_EQ(_drv::to_string(-42), "-42");
    EXPECT_EQ(_drv::to_string(std::string("as is")), "as is");

    struct Parse {
        const char* text;
        int asInt;
        unsigned asUnsigned;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit;
    // without digits the result is 0. Too large a number is held at the type's maximum: 4294967295
    // fits the unsigned form but gives INT_MAX in the signed one.
    for (const Parse& p : {Parse{"12abc", 12, 12u}, Parse{"  7", 7, 7u}, Parse{"abc", 0, 0u}, Parse{"", 0, 0u},
                           Parse{"-5x", -5, 0u}, Parse{"99999999999", INT_MAX, UINT_MAX},
                           Parse{"4294967295", INT_MAX, 4294967295u}}) {
        EXPECT_EQ(_drv::stoi(p.text), p.asInt) << p.text;
        if (p.text[0] != '-') {
            EXPECT_EQ(_drv::stou(p.text), p.asUnsigned) << p.text;
        }
    }

    struct ParseFloat {
        const char* text;
        float value;
    };
    // 1e99 is beyond the float range and gives 0, where the integer forms stop at their maximum.
    for (const ParseFloat& p : {ParseFloat{"2.5", 2.5f}, ParseFloat{" -0.25x", -0.25f}, ParseFloat{"1e2", 100.0f},
                                ParseFloat{"7", 7.0f}, ParseFloat{"abc", 0.0f}, ParseFloat{"", 0.0f},
                                ParseFloat{"1e99", 0.0f}}) {
        EXPECT_FLOAT_EQ(_drv::stof(p.text), p.value) << p.text;
    }
}

}  // namespace
