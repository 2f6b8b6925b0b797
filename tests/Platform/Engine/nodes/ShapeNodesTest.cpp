// Nine-slice sprites, progress timers and draw nodes: geometry and pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "core/ActionManager.h"
#include "core/Scene.h"
#include "nodes/DrawNode.h"
#include "nodes/ProgressTimer.h"
#include "nodes/Scale9Sprite.h"
#include "nodes/Sprite.h"
#include "render/GLRenderBackend.h"
#include "texture/SpriteFrame.h"
#include "texture/Texture2D.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::colorNear;
using tv2test::rgbNear;

namespace {

using ShapeNodesTest = tv2test::RenderSceneFixture;

// ---------------------------------------------------------------- nine-slice

Texture2D* ninePatch() { return tv2test::RenderTestFixture::makeTexture(6, 6, tv2test::ninePatchRGBA()); }

// The 6x6 patch has red 2x2 corners, green edges and a blue centre, so the colour of a pixel names
// the slice that drew it. At 40x30, placed at (4, 4), the sprite covers x 4..43 and y 4..33. The
// corners then take columns 4..5 and 42..43 and rows 4..5 and 32..33, and all the extra length
// goes to the edges and the centre.
TEST_F(ShapeNodesTest, NineSliceCornersKeepTheirSize) {
    Scale9Sprite* s = Scale9Sprite::createWithTexture(ninePatch(), Rect(0, 0, 6, 6), Rect(2, 2, 2, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(6, 6));
    s->setContentSize(Size(40, 30));
    place(s, 4, 4);
    renderFrame();
    // Corners: 2x2 at each end, unscaled.
    for (auto p : {Vec2(5, 5), Vec2(42, 5), Vec2(5, 32), Vec2(42, 32)})
        EXPECT_TRUE(rgbNear(pixel(int(p.x), int(p.y)), kRed)) << p.x << "," << p.y;
    // Right next to a corner the edge or the centre starts; a plain stretch
    // would still be red there.
    EXPECT_TRUE(rgbNear(pixel(7, 5), kGreen)) << "bottom edge";
    EXPECT_TRUE(rgbNear(pixel(5, 7), kGreen)) << "left edge";
    EXPECT_TRUE(rgbNear(pixel(7, 7), kBlue)) << "centre";
    EXPECT_TRUE(rgbNear(pixel(24, 18), kBlue));
    // Column 42 is the first of the right cap and 41 the last of the centre, so the pair pins the
    // seam to one pixel.
    EXPECT_TRUE(rgbNear(pixel(42, 18), kGreen)) << "right edge";
    EXPECT_TRUE(rgbNear(pixel(41, 18), kBlue));
    EXPECT_TRUE(rgbNear(pixel(44, 18), kBlack)) << "ends at 4 + 40";

    // Turned off it is one stretched picture: the corner grows.
    s->setScale9Enabled(false);
    renderFrame();
    // Stretched as a whole, a texel becomes 40 / 6 = 6.7 wide and 30 / 6 = 5 high. The two-texel
    // corner then reaches about x = 17 and y = 14 and covers (7, 7), which was centre before.
    EXPECT_TRUE(rgbNear(pixel(7, 7), kRed));
}

TEST_F(ShapeNodesTest, NineSliceCapsShrinkWhenTheSizeIsSmallerThanThem) {
    Scale9Sprite* s = Scale9Sprite::createWithTexture(ninePatch(), Rect(0, 0, 6, 6), Rect(2, 2, 2, 2));
    s->setContentSize(Size(2, 8));  // narrower than the 4 units of caps
    const auto& v = s->getVertices();
    // The vertices form a 4x4 grid, row by row from the bottom: indices 0..3 share the lowest y,
    // and 4 and 8 start the next two rows.
    ASSERT_EQ(v.size(), 16u);
    // The caps want 2 + 2 = 4 units but only 2 are there, so each is halved to 1. Columns 1 and 2
    // meet at x = 1 and the centre has no width left, rather than the caps overlapping.
    EXPECT_FLOAT_EQ(v[1].vertices.x, 1);
    EXPECT_FLOAT_EQ(v[2].vertices.x, 1);
    EXPECT_FLOAT_EQ(v[3].vertices.x, 2);
    EXPECT_FLOAT_EQ(v[4].vertices.y, 2) << "vertical caps unchanged";
    // The height of 8 has room for both caps, so the upper one starts at 8 - 2 = 6.
    EXPECT_FLOAT_EQ(v[8].vertices.y, 6);
    // Default insets are thirds.
    Scale9Sprite* thirds = Scale9Sprite::createWithTexture(ninePatch(), Rect(0, 0, 6, 6));
    // A third of the 6-unit picture is 2, the same insets as were given by hand above.
    EXPECT_FLOAT_EQ(thirds->getInsetLeft(), 2);
    EXPECT_FLOAT_EQ(thirds->getInsetBottom(), 2);
}

TEST_F(ShapeNodesTest, NineSliceFromARotatedFrame) {
    // The 6x6 patch stored rotated in a 6x6 texture looks the same turned,
    // except that rows and columns swap; make one with a marked corner.
    std::vector<uint8_t> px;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // Stored (rotated): the picture's top-left corner is the stored top-right.
            const Color4B c = (x >= 4 && y < 2) ? kWhite : (x >= 2 && x < 4 && y >= 2 && y < 4) ? kBlue : kGreen;
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    Texture2D* t = makeTexture(6, 6, px);
    // The flag says the picture lies turned by 90 degrees in the texture. Its 6x6 size is the same
    // either way, so only the marked corner can show a wrong turn.
    SpriteFrame* frame = SpriteFrame::createWithTexture(t, Rect(0, 0, 6, 6), true, Vec2(), Size(6, 6));
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame, Rect(2, 2, 2, 2));
    ASSERT_NE(s, nullptr);
    s->setContentSize(Size(30, 30));
    place(s, 0, 0);
    renderFrame();
    // The white corner should cover x 0..1 and y 28..29. With the rotation ignored it would appear
    // at the top right, and turned the wrong way at the bottom right, which is why (28, 1) is
    // sampled too.
    EXPECT_TRUE(rgbNear(pixel(1, 28), kWhite)) << "the picture's top-left corner stays top left";
    EXPECT_TRUE(rgbNear(pixel(15, 15), kBlue));
    EXPECT_TRUE(rgbNear(pixel(28, 1), kGreen));
}

TEST_F(ShapeNodesTest, NineSliceBlendFollowsTheNewPictureUnlessSetByHand) {
    // Both textures get the same pixels and differ only in the premultiplied flag, so the blend
    // can only follow that flag.
    Texture2D* straight = makeTexture(6, 6, tv2test::ninePatchRGBA(), false);
    Texture2D* premultiplied = makeTexture(6, 6, tv2test::ninePatchRGBA(), true);
    SpriteFrame* toPremultiplied = SpriteFrame::createWithTexture(premultiplied, Rect(0, 0, 6, 6), false, Vec2(), Size(6, 6));
    SpriteFrame* toStraight = SpriteFrame::createWithTexture(straight, Rect(0, 0, 6, 6), false, Vec2(), Size(6, 6));

    Scale9Sprite* s = Scale9Sprite::createWithTexture(straight, Rect(0, 0, 6, 6));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    s->setSpriteFrame(toPremultiplied);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    s->setSpriteFrame(toStraight);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);

    // Created without a picture, the sprite has no texture to choose a blend from; the choice has
    // to be made when the frame arrives.
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setSpriteFrame(toStraight);
    EXPECT_EQ(empty->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED) << "a picture set after creation";

    s->setBlendFunc(BlendFunc::ADDITIVE);
    // The sprite held a straight-alpha picture, so this switch would select ALPHA_PREMULTIPLIED if
    // the blend were still automatic.
    s->setSpriteFrame(toPremultiplied);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::ADDITIVE) << "a blend set by hand stays";
}

// ---------------------------------------------------------------- progress timer

// Whether the point (fractions of the sprite) is covered by the timer's triangles.
bool covers(const ProgressTimer* timer, float fx, float fy) {
    // The points are fractions of the size while the vertices are in node units, so the point is
    // scaled first: (0.1, 0.9) in a 100x50 sprite becomes (10, 45).
    const Size s = timer->getContentSize();
    const float x = fx * s.width, y = fy * s.height;
    const auto& v = timer->getVertices();
    // The vertices are a plain triangle list, three to a triangle. Testing i + 2 against the size
    // also lets an empty list, as at zero percent, fall through to false.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vec3 &a = v[i].vertices, &b = v[i + 1].vertices, &c = v[i + 2].vertices;
        // Each value tells by its sign on which side of one triangle edge the point lies.
        const float d1 = (x - b.x) * (a.y - b.y) - (a.x - b.x) * (y - b.y);
        const float d2 = (x - c.x) * (b.y - c.y) - (b.x - c.x) * (y - c.y);
        const float d3 = (x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // The point is outside only when the signs are mixed. This works for either winding, and a
        // point exactly on an edge counts as covered.
        if (!(neg && pos)) return true;
    }
    return false;
}

// One timer setup and the points to probe in it. Midpoint and points are fractions of the sprite
// with y upwards. In rate, a 1 lets the bar grow along that axis and a 0 keeps the axis at full
// extent. The name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
struct ProgressCase {
    const char* name;
    ProgressTimer::Type type;
    float percent;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
    std::vector<std::pair<Vec2, bool>> points;
};

class ProgressCoverageTest : public ::testing::TestWithParam<ProgressCase> {
protected:
    // The create functions hand their objects to the autorelease pool. This suite does not use the
    // render fixture, so it drains the pool itself after each case.
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

TEST_P(ProgressCoverageTest, CoversTheExpectedPart) {
    // Geometry only: a colour-fill sprite needs no GL.
    Sprite* sprite = Sprite::create();
    // Width and height differ, so a mix-up of the two axes moves the covered area.
    sprite->setContentSize(Size(100, 50));
    RefPtr<ProgressTimer> timer(ProgressTimer::create(sprite));
    const ProgressCase& c = GetParam();
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percent);
    for (const auto& [p, inside] : c.points)
        EXPECT_EQ(covers(timer.get(), p.x, p.y), inside) << c.name << " at " << p.x << "," << p.y;
}

const Vec2 kCentre(0.5f, 0.5f);

// Bars grow from the midpoint: a quarter from x = 1 covers 0.75..1, and half from the centre on
// both axes covers 0.25..0.75, so 0.3 is in and 0.2 out. Radial timers sweep clockwise from twelve
// o'clock about the midpoint: 25% is the upper right quadrant, and 75% leaves only the upper left
// one empty. Reversed, a bar shows the remaining part and a radial timer sweeps the other way.
// With the midpoint at x = 0.25, half a turn covers everything right of that line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressCoverageTest,
    ::testing::Values(
        ProgressCase{"bar_from_left_half", ProgressTimer::Type::BAR, 50, Vec2(0, 0.5f), Vec2(1, 0), false,
                     {{Vec2(0.1f, 0.9f), true}, {Vec2(0.45f, 0.1f), true}, {Vec2(0.55f, 0.5f), false}}},
        ProgressCase{"bar_from_right_quarter", ProgressTimer::Type::BAR, 25, Vec2(1, 0), Vec2(1, 0), false,
                     {{Vec2(0.8f, 0.5f), true}, {Vec2(0.7f, 0.5f), false}}},
        ProgressCase{"bar_up_from_bottom", ProgressTimer::Type::BAR, 50, Vec2(0.5f, 0), Vec2(0, 1), false,
                     {{Vec2(0.9f, 0.4f), true}, {Vec2(0.1f, 0.6f), false}}},
        ProgressCase{"bar_from_centre_both_axes", ProgressTimer::Type::BAR, 50, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.5f, 0.5f), true}, {Vec2(0.3f, 0.5f), true}, {Vec2(0.2f, 0.5f), false},
                      {Vec2(0.5f, 0.8f), false}}},
        ProgressCase{"bar_reversed_shows_the_rest", ProgressTimer::Type::BAR, 50, Vec2(0, 0.5f), Vec2(1, 0), true,
                     {{Vec2(0.1f, 0.5f), false}, {Vec2(0.9f, 0.5f), true}}},
        ProgressCase{"radial_half_clockwise", ProgressTimer::Type::RADIAL, 50, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.9f, 0.9f), true}, {Vec2(0.9f, 0.1f), true}, {Vec2(0.1f, 0.5f), false}}},
        ProgressCase{"radial_half_reversed", ProgressTimer::Type::RADIAL, 50, kCentre, Vec2(1, 1), true,
                     {{Vec2(0.1f, 0.9f), true}, {Vec2(0.1f, 0.1f), true}, {Vec2(0.9f, 0.5f), false}}},
        ProgressCase{"radial_quarter", ProgressTimer::Type::RADIAL, 25, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.9f, 0.9f), true}, {Vec2(0.9f, 0.1f), false}, {Vec2(0.1f, 0.9f), false}}},
        ProgressCase{"radial_three_quarters", ProgressTimer::Type::RADIAL, 75, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.1f, 0.1f), true}, {Vec2(0.1f, 0.9f), false}}},
        ProgressCase{"radial_full", ProgressTimer::Type::RADIAL, 100, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.05f, 0.95f), true}, {Vec2(0.95f, 0.05f), true}}},
        ProgressCase{"radial_zero", ProgressTimer::Type::RADIAL, 0, kCentre, Vec2(1, 1), false,
                     {{Vec2(0.5f, 0.9f), false}, {Vec2(0.9f, 0.9f), false}}},
        ProgressCase{"radial_off_centre", ProgressTimer::Type::RADIAL, 50, Vec2(0.25f, 0.5f), Vec2(1, 1), false,
                     {{Vec2(0.3f, 0.5f), true}, {Vec2(0.9f, 0.9f), true}, {Vec2(0.2f, 0.5f), false}}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// The bar is 40 wide, so 50% ends at x = 20, between the samples at 18 and 22. The radial timer
// keeps its default type and covers 0..20 by 30..50 around (10, 40); half a clockwise turn fills
// the part right of x = 10.
TEST_F(ShapeNodesTest, ProgressTimerAtFiftyPercentDrawsHalfTheSprite) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, kGreen));
    sprite->setContentSize(Size(40, 20));
    ProgressTimer* bar = ProgressTimer::create(sprite);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    place(bar, 0, 0);
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(solidTexture(4, 4, kRed)));
    radial->getSprite()->setContentSize(Size(20, 20));
    radial->setContentSize(Size(20, 20));
    radial->setSprite(radial->getSprite());
    radial->setPercentage(50);
    place(radial, 0, 30);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(5, 10), kGreen));
    EXPECT_TRUE(rgbNear(pixel(18, 10), kGreen));
    EXPECT_TRUE(rgbNear(pixel(22, 10), kBlack)) << "beyond 50% of the bar";
    EXPECT_TRUE(rgbNear(pixel(15, 45), kRed)) << "right half of the sweep";
    EXPECT_TRUE(rgbNear(pixel(15, 35), kRed));
    EXPECT_TRUE(rgbNear(pixel(5, 40), kBlack)) << "left half not reached yet";

    // An action drives the percentage.
    bar->runAction(ProgressTo::create(1.0f, 100));
    // Seventy steps outlast the one-second action, so the percentage has come to rest at its
    // target. Column 38 was beyond the bar's end before.
    stepFrames(70);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_TRUE(rgbNear(pixel(38, 10), kGreen));
}

// ---------------------------------------------------------------- draw node

double signedArea(const std::vector<Vec2>& p) {
    // Shoelace sum over the outline: positive for counter-clockwise points, negative for clockwise
    // ones. The modulo joins the last point to the first, so callers do not repeat it.
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += double(p[i].x) * p[(i + 1) % p.size()].y - double(p[(i + 1) % p.size()].x) * p[i].y;
    return a / 2;
}

// Even-odd test: a ray runs from the point to the right, and each outline edge it crosses flips
// the answer. An odd number of crossings means inside, which holds for concave outlines too.
bool insidePolygon(const Vec2& q, const std::vector<Vec2>& p) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Comparing both ends with the same strict test counts a corner shared by two edges once.
        // It also skips horizontal edges, so the division below cannot be by zero.
        if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

// Places 2 * points corners around (32, 32), alternating between the two radii and pi / points
// apart. star(5, 28, 10) gives ten corners counter-clockwise, the first at (60, 32), and every
// second one is concave.
std::vector<Vec2> star(int points, float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 ? inner : outer;
        p.emplace_back(32 + r * std::cos(a), 32 + r * std::sin(a));
    }
    return p;
}

// Polygons were filled as fans, right only for convex ones.
TEST(DrawNodeTriangulation, SimplePolygonsAreCoveredExactly) {
    // Listed clockwise, so its signed area is -300. The triangulation has to cope with either
    // winding.
    std::vector<Vec2> lShapeClockwise = {Vec2(0, 0), Vec2(0, 20), Vec2(10, 20), Vec2(10, 10), Vec2(20, 10), Vec2(20, 0)};
    const struct {
        const char* name;
        std::vector<Vec2> points;
    } cases[] = {
        {"U", {Vec2(8, 8), Vec2(56, 8), Vec2(56, 56), Vec2(40, 56), Vec2(40, 24), Vec2(24, 24), Vec2(24, 56), Vec2(8, 56)}},
        {"L clockwise", lShapeClockwise},
        {"star", star(5, 28, 10)},
        {"arrow", {Vec2(0, 0), Vec2(10, 5), Vec2(20, 0), Vec2(10, 20)}},
        {"comb", {Vec2(0, 0), Vec2(30, 0), Vec2(30, 10), Vec2(25, 3), Vec2(20, 10), Vec2(15, 3), Vec2(10, 10), Vec2(5, 3),
                  Vec2(0, 10)}},
        {"convex", {Vec2(0, 0), Vec2(10, 0), Vec2(12, 6), Vec2(5, 10), Vec2(-2, 6)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<size_t> tri = DrawNode::triangulate(c.points);
        // A simple polygon with n corners splits into n - 2 triangles of three indices each: the U
        // with 8 corners gives 18.
        ASSERT_EQ(tri.size(), 3 * (c.points.size() - 2));
        // The area and the centroids are checked together, as neither is enough alone. Triangles
        // could overlap inside the outline, or add up to the right area while lying partly in a
        // notch. For the U the sum must be 48 * 48 - 16 * 32 = 1792.
        double covered = 0;
        for (size_t i = 0; i < tri.size(); i += 3) {
            const std::vector<Vec2> t = {c.points[tri[i]], c.points[tri[i + 1]], c.points[tri[i + 2]]};
            covered += std::fabs(signedArea(t));
            const Vec2 centroid((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3);
            EXPECT_TRUE(insidePolygon(centroid, c.points)) << "triangle " << i / 3 << " lies outside";
        }
        EXPECT_NEAR(covered, std::fabs(signedArea(c.points)), 1e-3);
    }
    // A convex polygon keeps its fan from the first point.
    EXPECT_EQ(DrawNode::triangulate({Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)}),
              (std::vector<size_t>{0, 1, 2, 0, 2, 3}));
    // One that crosses itself still gives triangles, never a hang.
    EXPECT_EQ(DrawNode::triangulate({Vec2(0, 0), Vec2(10, 10), Vec2(10, 0), Vec2(0, 10)}).size(), 6u);
    // Two points enclose nothing, so the result is an empty list and the n - 2 rule is not
    // applied.
    EXPECT_TRUE(DrawNode::triangulate({Vec2(0, 0), Vec2(1, 1)}).empty());
}

TEST_F(ShapeNodesTest, ConcavePolygonFillsOnlyItsInside) {
    DrawNode* d = DrawNode::create();
    scene->addChild(d);
    // A U opening upwards, with arms at x 8..24 and 40..56, a base up to y = 24 and the notch
    // between the arms.
    const Vec2 u[8] = {Vec2(8, 8), Vec2(56, 8), Vec2(56, 56), Vec2(40, 56), Vec2(40, 24), Vec2(24, 24), Vec2(24, 56), Vec2(8, 56)};
    d->drawSolidPoly(u, 8, Color4F(0, 0, 1, 1));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(16, 48), kBlue)) << "left arm";
    EXPECT_TRUE(rgbNear(pixel(48, 48), kBlue)) << "right arm";
    EXPECT_TRUE(rgbNear(pixel(32, 16), kBlue)) << "base";
    EXPECT_TRUE(rgbNear(pixel(32, 40), kBlack)) << "the notch stays empty";
}

TEST_F(ShapeNodesTest, DrawNodeShapes) {
    DrawNode* d = DrawNode::create();
    scene->addChild(d);
    const Vec2 square[4] = {Vec2(4, 4), Vec2(24, 4), Vec2(24, 24), Vec2(4, 24)};
    // The border of 2 runs to both sides of the outline. Along the left side at x = 4 it covers
    // 2..6, so column 2 is red, column 7 is fill again and column 0 is untouched.
    d->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 2, Color4F(1, 0, 0, 1));
    // The 3 is a radius: the band spans y 7..13, and the round ends reach 3 beyond the end points,
    // to x = 61 on the right.
    d->drawSegment(Vec2(34, 10), Vec2(58, 10), 3, Color4F(0, 1, 0, 1));
    // (49, 43) has its pixel centre 4.95 from the dot's centre, just within the radius of 5. (50,
    // 44) is 6.4 away, yet it would be filled if the dot were drawn as a square.
    d->drawDot(Vec2(46, 40), 5, Color4F(1, 1, 1, 1));
    // The half coordinates run the line through pixel centres, so it lights row 60 and does not
    // fall between two rows.
    d->drawLine(Vec2(0.5f, 60.5f), Vec2(63.5f, 60.5f), Color4F(1, 1, 0, 1));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(14, 14), kBlue)) << "fill";
    EXPECT_TRUE(rgbNear(pixel(4, 14), kRed)) << "border on the outline";
    EXPECT_TRUE(rgbNear(pixel(2, 14), kRed)) << "border extends outwards by its width";
    EXPECT_TRUE(rgbNear(pixel(7, 14), kBlue)) << "and inwards only by its width";
    EXPECT_TRUE(rgbNear(pixel(0, 14), kBlack));
    EXPECT_TRUE(rgbNear(pixel(46, 12), kGreen)) << "segment band";
    EXPECT_TRUE(rgbNear(pixel(60, 10), kGreen)) << "round end";
    EXPECT_TRUE(rgbNear(pixel(46, 14), kBlack)) << "beyond the radius";
    EXPECT_TRUE(rgbNear(pixel(46, 40), kWhite)) << "dot";
    EXPECT_TRUE(rgbNear(pixel(49, 43), kWhite));
    EXPECT_TRUE(rgbNear(pixel(50, 44), kBlack)) << "outside the dot's circle";
    EXPECT_TRUE(rgbNear(pixel(30, 60), {255, 255, 0, 0})) << "line";
    EXPECT_TRUE(rgbNear(pixel(30, 62), kBlack));
    // The polygon, segment and dot share one draw call as triangles; the line needs a second one
    // because it is another primitive type.
    EXPECT_EQ(backend()->getFrameStats().immediateDraws, 2u) << "triangles and lines";

    // Opacity of the node applies to everything; clear empties it.
    d->setOpacity(0);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(14, 14), kBlack));
    // Opacity goes back to full before the clear, so the black pixel that follows comes from the
    // missing shapes and not from transparency.
    d->setOpacity(255);
    d->clear();
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(14, 14), kBlack));
    EXPECT_TRUE(d->getTriangleVertices().empty());
    // An emptied node issues no draw call at all.
    EXPECT_EQ(backend()->getFrameStats().immediateDraws, 0u);
}

// The 4x4 square is doubled and then moved, so it covers x 20..27 and y 30..37. (27, 37) is its
// last pixel, and 28 and 19 are the first columns outside. If the position were scaled too, the
// square would start at (40, 60).
TEST_F(ShapeNodesTest, DrawNodeFollowsItsTransform) {
    DrawNode* d = DrawNode::create();
    d->drawSolidRect(Vec2(0, 0), Vec2(4, 4), Color4F(1, 0, 0, 1));
    d->setPosition(20, 30);
    d->setScale(2);
    scene->addChild(d);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(27, 37), kRed));
    EXPECT_TRUE(rgbNear(pixel(28, 37), kBlack));
    EXPECT_TRUE(rgbNear(pixel(19, 31), kBlack));
}

}  // namespace
