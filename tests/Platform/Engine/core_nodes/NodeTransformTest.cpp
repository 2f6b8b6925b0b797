/*
 * Checks how position, anchor, scale, rotation and skew turn into a node's matrix, and how points
 * travel between node, parent and world space. The tests build nodes, change a property and
 * compare a mapped point with a number worked out by hand. The parameterised suite looks at the
 * local matrix alone, while the chain tests add parents and check composition and the way back.
 * The nodes are not put in a scene, so the topmost node's parent space is world space.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "core/Node.h"

using namespace engine;
using namespace tv2test;

namespace {

class NodeTransform : public EngineTestFixture {};

// Absolute tolerance in points: the expected values are exact, but float sines and cosines of
// right angles are not.
constexpr float kEps = 1e-3f;

// Evaluates the expression once into a_ and prints its source text on failure. The do/while makes
// the two checks one statement, so the macro also works after an if without braces.
#define EXPECT_VEC2_NEAR(actual, ex, ey)          \
    do {                                          \
        Vec2 a_ = (actual);                       \
        EXPECT_NEAR(a_.x, (ex), kEps) << #actual; \
        EXPECT_NEAR(a_.y, (ey), kEps) << #actual; \
    } while (0)

// The anchor is a fraction of the size, so (0.5, 0.5) on 100 x 50 is the point (50, 25). With a
// zero size it falls on the local origin whatever its value.
Node* box(float w, float h, Vec2 anchor, Vec2 pos) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    n->setAnchorPoint(anchor);
    n->setPosition(pos);
    return n;
}

TEST_F(NodeTransform, AnchorPointShiftsTheContentUnderThePosition) {
    Node* n = box(100, 50, Vec2(0.5f, 0.5f), Vec2(200, 300));
    EXPECT_VEC2_NEAR(n->getAnchorPointInPoints(), 50, 25);
    // The local origin lands at the position minus the anchor in points: 200 - 50 and 300 - 25.
    EXPECT_VEC2_NEAR(n->convertToWorldSpace(Vec2(0, 0)), 150, 275);
    EXPECT_VEC2_NEAR(n->convertToWorldSpace(Vec2(50, 25)), 200, 300);
    // The AR form measures from the anchor, so its (0, 0) is the same spot as (50, 25) in the line
    // above.
    EXPECT_VEC2_NEAR(n->convertToWorldSpaceAR(Vec2(0, 0)), 200, 300);
    // Ignoring the anchor for position puts the bottom-left corner at the position.
    n->setIgnoreAnchorPointForPosition(true);
    EXPECT_VEC2_NEAR(n->convertToWorldSpace(Vec2(0, 0)), 200, 300);
    // A later content size moves the anchor in points with it.
    n->setIgnoreAnchorPointForPosition(false);
    n->setContentSize(Size(10, 10));
    // The anchor is now 10 * 0.5 = 5 points in, which gives 200 - 5 and 300 - 5.
    EXPECT_VEC2_NEAR(n->convertToWorldSpace(Vec2(0, 0)), 195, 295);
}

// One property change and the point it must give. The setup is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct PointCase {
    const char* what;
    void (*setup)(Node*);
    Vec2 local;
    Vec2 expectedInParent;
};

class LocalTransform : public NodeTransform, public ::testing::WithParamInterface<PointCase> {};

TEST_P(LocalTransform, MapsALocalPointIntoTheParent) {
    // 100 x 50 box anchored in the middle at (200, 300).
    Node* n = box(100, 50, Vec2(0.5f, 0.5f), Vec2(200, 300));
    GetParam().setup(n);
    // The box has no parent; this reads its own matrix without going through the world conversion.
    Vec2 p = n->getNodeToParentTransform().transformPoint(GetParam().local);
    EXPECT_NEAR(p.x, GetParam().expectedInParent.x, kEps) << GetParam().what;
    EXPECT_NEAR(p.y, GetParam().expectedInParent.y, kEps) << GetParam().what;
}

// Each expected point is the position plus the transformed offset from the anchor (50, 25). For
// the uniform scale, (0, 0) is (-50, -25) from the anchor, doubled to (-100, -50), and added to
// (200, 300) gives (100, 250). For scale then rotate, the offset (10, 0) grows to (20, 0), turns
// down to (0, -20) and ends at (200, 280).
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalTransform,
    ::testing::Values(
        PointCase{"identity", [](Node*) {}, Vec2(0, 0), Vec2(150, 275)},
        PointCase{"uniform scale about the anchor", [](Node* n) { n->setScale(2); }, Vec2(0, 0), Vec2(100, 250)},
        PointCase{"scale x only", [](Node* n) { n->setScaleX(3); }, Vec2(100, 50), Vec2(350, 325)},
        PointCase{"scale x and y", [](Node* n) { n->setScale(2, 0.5f); }, Vec2(100, 50), Vec2(300, 312.5f)},
        // 90 degrees clockwise on screen: the local +x axis points down.
        PointCase{"rotation is clockwise", [](Node* n) { n->setRotation(90); }, Vec2(60, 25), Vec2(200, 290)},
        PointCase{"negative rotation is counter-clockwise", [](Node* n) { n->setRotation(-90); }, Vec2(60, 25),
                  Vec2(200, 310)},
        // (10, 10) from the anchor: x axis turned down cancels y; y axis turned right adds to x.
        PointCase{"rotation skew x turns only the x axis", [](Node* n) { n->setRotationSkewX(90); },
                  Vec2(60, 35), Vec2(200, 300)},
        PointCase{"rotation skew y turns only the y axis", [](Node* n) { n->setRotationSkewY(90); },
                  Vec2(60, 35), Vec2(220, 300)},
        // Skew x 45 degrees: x grows by y (relative to the anchor).
        PointCase{"skew x", [](Node* n) { n->setSkewX(45); }, Vec2(50, 35), Vec2(210, 310)},
        PointCase{"skew y", [](Node* n) { n->setSkewY(45); }, Vec2(60, 25), Vec2(210, 310)},
        PointCase{"rotation 3D about y mirrors x at 180", [](Node* n) { n->setRotation3D(Vec3(0, 180, 0)); },
                  Vec2(60, 25), Vec2(190, 300)},
        PointCase{"rotation 3D about x mirrors y at 180", [](Node* n) { n->setRotation3D(Vec3(180, 0, 0)); },
                  Vec2(50, 35), Vec2(200, 290)},
        PointCase{"scale then rotate", [](Node* n) { n->setScale(2); n->setRotation(90); }, Vec2(60, 25),
                  Vec2(200, 280)}));

TEST_F(NodeTransform, PositionZAndScaleZReachTheMatrix) {
    Node* n = Node::create();
    n->setPosition3D(Vec3(1, 2, 3));
    EXPECT_EQ(n->getPosition3D(), Vec3(1, 2, 3));
    n->setScaleZ(2);
    Vec3 p = n->getNodeToParentTransform().transformPoint(Vec3(0, 0, 5));
    // The local z is scaled before the position is added: 5 * 2 + 3 = 13.
    EXPECT_NEAR(p.z, 13, kEps);
    EXPECT_NEAR(p.x, 1, kEps);
}

TEST_F(NodeTransform, ParentChainComposes) {
    Node* parent = box(0, 0, Vec2(0, 0), Vec2(100, 0));
    parent->setScale(2);
    Node* child = box(0, 0, Vec2(0, 0), Vec2(10, 10));
    parent->addChild(child);
    // The parent's scale also stretches the child's position: 100 + 2 * 10 across and 2 * 10 up.
    EXPECT_VEC2_NEAR(child->convertToWorldSpace(Vec2(0, 0)), 120, 20);
    EXPECT_VEC2_NEAR(child->convertToWorldSpace(Vec2(1, 0)), 122, 20);
    parent->setRotation(90);
    // The scaled offset (20, 20) turned 90 degrees clockwise is (20, -20), and adding the parent's
    // (100, 0) gives (120, -20).
    EXPECT_VEC2_NEAR(child->convertToWorldSpace(Vec2(0, 0)), 120, -20);
    EXPECT_VEC2_NEAR(child->convertToNodeSpace(Vec2(120, -20)), 0, 0);
    // The cached local matrix follows later changes.
    child->setPosition(0, 0);
    EXPECT_VEC2_NEAR(child->convertToWorldSpace(Vec2(0, 0)), 100, 0);
}

// Mixes uneven scale, skew and a negative scale, so that a shortcut valid for pure rotations could
// not pass as the inverse.
TEST_F(NodeTransform, WorldAndNodeSpaceRoundTripThroughADeepChain) {
    Node* a = box(300, 200, Vec2(0.3f, 0.7f), Vec2(40, 80));
    a->setRotation(33);
    a->setScale(1.5f, 0.75f);
    Node* b = box(64, 64, Vec2(0.5f, 0.5f), Vec2(-12, 90));
    b->setSkewX(12);
    b->setRotationSkewY(-20);
    Node* c = box(10, 20, Vec2(1, 0), Vec2(5, 5));
    c->setScale(-2);
    a->addChild(b);
    b->addChild(c);
    const Vec2 points[] = {{0, 0}, {10, 20}, {-35.5f, 7}, {1000, -400}};
    for (const Vec2& p : points) {
        Vec2 w = c->convertToWorldSpace(p);
        Vec2 back = c->convertToNodeSpace(w);
        // The tolerance is wider than kEps because errors of three matrices and their inverse add
        // up, on coordinates as large as 1000.
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
        Vec2 backAR = c->convertToNodeSpaceAR(c->convertToWorldSpaceAR(p));
        EXPECT_NEAR(backAR.x, p.x, 1e-2f);
        EXPECT_NEAR(backAR.y, p.y, 1e-2f);
    }
    // World = product of the locals, root first.
    Mat4 manual = a->getNodeToParentTransform() * b->getNodeToParentTransform() * c->getNodeToParentTransform();
    Vec2 viaManual = manual.transformPoint(Vec2(3, 4));
    EXPECT_VEC2_NEAR(c->convertToWorldSpace(Vec2(3, 4)), viaManual.x, viaManual.y);
}

TEST_F(NodeTransform, BoundingBoxCoversTheTransformedContent) {
    Node* n = box(100, 50, Vec2(0, 0), Vec2(10, 20));
    Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.origin.x, 10, kEps);
    EXPECT_NEAR(r.origin.y, 20, kEps);
    EXPECT_NEAR(r.size.width, 100, kEps);
    EXPECT_NEAR(r.size.height, 50, kEps);
    n->setRotation(90);  // clockwise: the box hangs below the position
    r = n->getBoundingBox();
    // The corner (100, 0) turns to (0, -100) and (0, 50) to (50, 0). The box therefore runs from
    // 20 - 100 = -80 up to 20, and width and height change places.
    EXPECT_NEAR(r.origin.x, 10, kEps);
    EXPECT_NEAR(r.origin.y, -80, kEps);
    EXPECT_NEAR(r.size.width, 50, kEps);
    EXPECT_NEAR(r.size.height, 100, kEps);
}

TEST_F(NodeTransform, NormalizedPositionFollowsTheParentSize) {
    Node* parent = box(200, 100, Vec2(0, 0), Vec2(0, 0));
    Node* child = Node::create();
    // Set before there is a parent, so the fraction has to be kept and resolved later against the
    // parent's size: 200 * 0.5 and 100 * 0.25.
    child->setNormalizedPosition(Vec2(0.5f, 0.25f));
    parent->addChild(child);
    EXPECT_VEC2_NEAR(child->convertToWorldSpace(Vec2(0, 0)), 100, 25);
}

}  // namespace
