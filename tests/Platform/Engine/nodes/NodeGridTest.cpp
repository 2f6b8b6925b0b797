// The grid node and its wave action: the grid the action sets and takes
// away, the wave heights it gives the vertices, and the picture drawn
// through the render texture, flat and bent.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "RenderTestFixture.h"
#include "core/ActionInterval.h"
#include "core/Scene.h"
#include "nodes/NodeGrid.h"
#include "nodes/Sprite.h"

using namespace engine;
using namespace tv2test::colors;
using tv2test::rgbNear;

namespace {

// The engine's pool drained between cases.
using NodeGridTest = tv2test::EngineTestFixture;

NodeGrid* gridWithBox(float w, float h) {
    NodeGrid* grid = NodeGrid::create();
    Node* box = Node::create();
    box->setContentSize(Size(w, h));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    grid->addChild(box);
    return grid;
}

TEST_F(NodeGridTest, TheWaveKeepsItsParametersAndSetsItsGridOnlyWhileItRuns) {
    RefPtr<NodeGrid> grid(gridWithBox(40, 20));
    RefPtr<Waves3D> wave(Waves3D::create(0.4f, 4, 3, 1, 15));
    EXPECT_FLOAT_EQ(wave->getDuration(), 0.4f);
    EXPECT_EQ(wave->getGridColumns(), 4);
    EXPECT_EQ(wave->getGridRows(), 3);
    EXPECT_EQ(wave->getWaves(), 1u);
    EXPECT_FLOAT_EQ(wave->getAmplitude(), 15);

    EXPECT_FALSE(grid->isGridActive());
    wave->startWithTarget(grid.get());
    ASSERT_TRUE(grid->isGridActive());
    EXPECT_EQ(grid->getGridColumns(), 4);
    EXPECT_EQ(grid->getGridRows(), 3);
    // The children's box, centred on the node.
    EXPECT_FLOAT_EQ(grid->getActiveRect().origin.x, -20);
    EXPECT_FLOAT_EQ(grid->getActiveRect().origin.y, -10);
    EXPECT_EQ(grid->getOriginalVertex(4, 3), Vec3(20, 10, 0));
    EXPECT_EQ(grid->getOriginalVertex(2, 0), Vec3(0, -10, 0));

    // A quarter of one wave: sin(pi / 2 + (x + y) / 100) * amplitude.
    wave->update(0.25f);
    const Vec3 corner = grid->getVertex(0, 0);
    EXPECT_NEAR(corner.z, std::sin(3.14159265f / 2 + (-30) * 0.01f) * 15, 1e-3);
    EXPECT_FLOAT_EQ(corner.x, -20) << "only the depth moves";
    EXPECT_GT(grid->getVertex(2, 2).z, 14.0f);
    const Vec2 drawn = grid->getDrawnVertex(4, 3);
    EXPECT_GT(drawn.x, 20.0f) << "a raised vertex is drawn farther from the centre";

    wave->stop();
    EXPECT_FALSE(grid->isGridActive()) << "a finished wave leaves the node flat";
    EXPECT_EQ(grid->getVertex(0, 0), Vec3());
}

TEST_F(NodeGridTest, AGridWithoutCellsIsRefused) {
    RefPtr<NodeGrid> grid(gridWithBox(10, 10));
    struct Case {
        int columns, rows;
        bool accepted;
    };
    for (const Case& c : {Case{0, 3, false}, Case{3, 0, false}, Case{-1, 2, false}, Case{1, 1, true},
                          Case{300, 300, false}}) {
        EXPECT_EQ(grid->setGrid(c.columns, c.rows), c.accepted) << c.columns << "x" << c.rows;
        EXPECT_EQ(grid->isGridActive(), c.accepted);
        grid->clearGrid();
    }
}

// The planar wave moves x by the row's phase when horizontal, y by the
// column's when vertical, and never the depth.
TEST_F(NodeGridTest, ThePlanarWaveMovesOnlyTheAxesItIsGiven) {
    struct Case {
        bool horizontal, vertical;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        RefPtr<NodeGrid> grid(gridWithBox(40, 20));
        RefPtr<Waves> wave(Waves::create(1, 4, 2, 2, 30, c.horizontal, c.vertical));
        EXPECT_EQ(wave->getWaves(), 2u);
        wave->startWithTarget(grid.get());
        ASSERT_TRUE(grid->isGridActive());
        wave->update(0.125f);  // a quarter of the first of two waves
        const Vec3 o = grid->getOriginalVertex(0, 0);
        const Vec3 v = grid->getVertex(0, 0);
        const float dx = std::sin(3.14159265f / 2 + o.y * 0.01f) * 30;
        const float dy = std::sin(3.14159265f / 2 + o.x * 0.01f) * 30;
        EXPECT_NEAR(v.x, o.x + (c.horizontal ? dx : 0), 1e-3) << c.horizontal << c.vertical;
        EXPECT_NEAR(v.y, o.y + (c.vertical ? dy : 0), 1e-3) << c.horizontal << c.vertical;
        EXPECT_FLOAT_EQ(v.z, o.z);
        RefPtr<Waves> copy(wave->clone());
        EXPECT_EQ(copy->isHorizontal(), c.horizontal);
        EXPECT_EQ(copy->isVertical(), c.vertical);
        wave->stop();
        EXPECT_FALSE(grid->isGridActive());
    }
}

TEST_F(NodeGridTest, AWaveOnAPlainNodeDoesNothing) {
    RefPtr<Node> plain(Node::create());
    RefPtr<Waves3D> wave(Waves3D::create(0.3f, 3, 3, 1, 5));
    wave->startWithTarget(plain.get());
    wave->update(0.5f);
    wave->stop();
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeGridTest, InASequenceEachWaveSetsItsOwnGrid) {
    RefPtr<NodeGrid> grid(gridWithBox(30, 30));
    RefPtr<Sequence> seq(Sequence::create(Waves3D::create(0.3f, 3, 3, 1, 5), Waves3D::create(0.3f, 5, 5, 1, 10)));
    ASSERT_EQ(seq->getActionCount(), 2u);
    EXPECT_EQ(seq->getAction(2), nullptr);
    seq->startWithTarget(grid.get());
    seq->step(0.1f);
    EXPECT_EQ(grid->getGridColumns(), 3);
    seq->step(0.3f);
    EXPECT_EQ(grid->getGridColumns(), 5);
    seq->step(0.3f);
    EXPECT_FALSE(grid->isGridActive());
}

using NodeGridRenderTest = tv2test::RenderSceneFixture;

// A red square drawn through the grid: flat, the same square as without a
// grid; bent by a wave, its edge moves outwards.
TEST_F(NodeGridRenderTest, TheChildrenShowThroughTheTextureFlatAndBent) {
    NodeGrid* grid = NodeGrid::create();
    Sprite* square = Sprite::createWithTexture(solidTexture(20, 20, kRed));
    ASSERT_NE(square, nullptr);
    grid->addChild(square);  // centred on the node
    grid->setPosition(32, 32);
    scene->addChild(grid);
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(40, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(46, 32), kBlack));

    ASSERT_TRUE(grid->setGrid(4, 4));
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(32, 32), kRed)) << "drawn through the texture";
    EXPECT_TRUE(rgbNear(pixel(40, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(46, 32), kBlack));
    EXPECT_TRUE(rgbNear(pixel(32, 46), kBlack));

    // Every vertex lifted by 20: the square drawn 1.5 x 20 / (30 - 20) = 3 times as large.
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x) {
            Vec3 v = grid->getOriginalVertex(x, y);
            v.z = 20;
            grid->setVertex(x, y, v);
        }
    renderFrame();
    EXPECT_TRUE(rgbNear(pixel(46, 32), kRed));
    EXPECT_TRUE(rgbNear(pixel(32, 18), kRed));
}

}  // namespace
