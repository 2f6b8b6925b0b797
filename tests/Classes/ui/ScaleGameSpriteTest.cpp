// The sliced frames: nine pieces stretched between their corners and held
// at their minimum, a missing piece left out, the pop-down that refuses to
// start twice; three pieces in a row or a column with the centre never
// below its own size; the standard frames from the archive's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "GameWorld.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ScaleGameSprite.h"

using namespace engine;

namespace {

using Part = CScale9GameSprite::PartType;

class ScaleGameSpriteTest : public controlstest::LayersOnSceneFixture {
protected:
    // Corners 10 x 12, edges 4 thick, centre 6 x 5.
    static std::vector<GameSprite*> nine() {
        // The sizes run row by row from the top left, the same order as the Part values, so a test
        // can replace one piece with pieces[Part::LEFT].
        const Size sizes[9] = {{10, 12}, {6, 12}, {10, 12}, {10, 5}, {6, 5}, {10, 5}, {10, 12}, {6, 12}, {10, 12}};
        std::vector<GameSprite*> pieces;
        for (const Size& s : sizes) pieces.push_back(GameSprite::createFill(s.width, s.height, Color3B(9, 9, 9)));
        return pieces;
    }
    // A piece's top-left corner in the frame's UI units (y down).
    static Vec2 cornerOf(const CScale9GameSprite* frame, Part part) {
        // The piece must exist, since GetPartsSprite returns null for one that was left out.
        const Vec2 p = frame->GetPartsSprite(part)->getPosition();
        return Vec2(p.x, -p.y);
    }
};

TEST_F(ScaleGameSpriteTest, OnlyNinePiecesMakeANineSliceFrame) {
    for (size_t count : {0u, 8u, 10u}) {
        std::vector<GameSprite*> pieces = nine();
        // Resizing cuts the list to 0 or 8 pieces, and for 10 it appends the extra sprite, so both
        // too few and too many are tried.
        pieces.resize(count, GameSprite::createFill(1, 1, Color3B(1, 1, 1)));
        EXPECT_EQ(CScale9GameSprite::create(Size(100, 100), pieces), nullptr) << count << " pieces";
    }
    EXPECT_NE(CScale9GameSprite::create(Size(100, 100), nine()), nullptr);
}

TEST_F(ScaleGameSpriteTest, TheEdgesAndCentreStretchBetweenTheCorners) {
    CScale9GameSprite* frame = CScale9GameSprite::create(Size(100, 80), nine());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getSize(), Size(100, 80));
    // The anchor is the top-left corner and the pieces hang below it at negative y, which cornerOf
    // turns round.
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0, 1));
    const float a = 80, d = 56;  // 100 - 2 x 10, 80 - 2 x 12
    const struct {
        Part part;
        Vec2 corner;
        Size scaled;
    } cases[] = {
        {Part::TOP_LEFT, {0, 0}, {10, 12}},     {Part::TOP, {10, 0}, {a, 12}},
        {Part::TOP_RIGHT, {10 + a, 0}, {10, 12}}, {Part::LEFT, {0, 12}, {10, d}},
        {Part::CENTER, {10, 12}, {a, d}},       {Part::RIGHT, {10 + a, 12}, {10, d}},
        {Part::BOTTOM_LEFT, {0, 12 + d}, {10, 12}}, {Part::BOTTOM, {10, 12 + d}, {a, 12}},
        {Part::BOTTOM_RIGHT, {10 + a, 12 + d}, {10, 12}},
    };
    // For the bottom-right piece the corner comes to (10 + 80, 12 + 56) = (90, 68), and its own 10
    // x 12 ends exactly at 100 x 80. Corner pieces keep their size while the edges stretch along
    // one axis and the centre along both.
    for (const auto& c : cases) {
        EXPECT_EQ(cornerOf(frame, c.part), c.corner) << "part " << c.part;
        EXPECT_EQ(frame->GetPartsScaledSize(c.part), c.scaled) << "part " << c.part;
    }
    EXPECT_FLOAT_EQ(frame->GetDiffHeightOfCenterPartsFromOrigin(), 0);
}

TEST_F(ScaleGameSpriteTest, ASizeBelowTheMinimumKeepsTheMinimum) {
    CScale9GameSprite* frame = CScale9GameSprite::create(Size(100, 80), nine());
    ASSERT_NE(frame, nullptr);
    // Corners plus the centre across, corners plus the left edge down.
    EXPECT_EQ(frame->getMinimumSize(), Size(26, 29));
    // Each axis is held by itself: asking for 10 x 200 raises the width to 26 and keeps the height
    // of 200.
    const struct {
        Size asked, kept;
    } cases[] = {{{1, 1}, {26, 29}}, {{10, 200}, {26, 200}}, {{300, 2}, {300, 29}}};
    for (const auto& c : cases) {
        frame->setSize(c.asked);
        EXPECT_EQ(frame->getSize(), c.kept);
    }
}

TEST_F(ScaleGameSpriteTest, AMissingPieceIsLeftOutMeasuresNothingAndIsNotPlaced) {
    std::vector<GameSprite*> pieces = nine();
    pieces[Part::LEFT] = nullptr;
    pieces[Part::TOP_RIGHT] = nullptr;
    CScale9GameSprite* frame = CScale9GameSprite::create(Size(1, 1), pieces);
    ASSERT_NE(frame, nullptr);
    // Missing pieces are allowed as long as the list still has nine entries, so two nulls leave
    // seven children.
    EXPECT_EQ(frame->getChildrenCount(), 7u);
    EXPECT_EQ(frame->GetPartsSprite(Part::LEFT), nullptr);
    EXPECT_EQ(frame->GetSizeUIParts(Part::TOP_RIGHT), Size(0, 0));
    EXPECT_EQ(frame->GetPartsScaledSize(Part::LEFT), Size(0, 0));
    // Without the top-right piece the width is 10 + 6 = 16, and without the left edge the height
    // is 12 + 12 = 24.
    EXPECT_EQ(frame->getMinimumSize(), Size(16, 24));
    EXPECT_FALSE(frame->StartActionPopDownUp(Size(16, 100), nullptr, 0.1f)) << "nothing to stretch";
}

TEST_F(ScaleGameSpriteTest, APopDownGrowsTheMiddleRowAndRefusesToStartAgainWhileItRuns) {
    CScale9GameSprite* frame = CScale9GameSprite::create(Size(100, 80), nine());
    ASSERT_NE(frame, nullptr);
    // The frame has to be on a layer of the scene for its actions to advance when frames are
    // stepped.
    LayerManager::getInstance()->addChild(10, 0, frame);
    int calls = 0;
    ASSERT_TRUE(frame->StartActionPopDownUp(Size(100, 130), [&calls] { ++calls; }, 0.2f));
    // The size reports the target as soon as the run starts, while the pieces are still on their
    // way to it.
    EXPECT_EQ(frame->getSize(), Size(100, 130));
    stepFrames(2);
    // Taken part way through the run, these values show that the refused call moves no piece. The
    // refused call also leaves the size at 130, not 300.
    const float leftScale = frame->GetPartsSprite(Part::LEFT)->getScaleY();
    const Vec2 bottom = frame->GetPartsSprite(Part::BOTTOM_RIGHT)->getPosition();
    EXPECT_FALSE(frame->StartActionPopDownUp(Size(100, 300), [&calls] { calls += 10; }, 0.2f));
    EXPECT_EQ(frame->getSize(), Size(100, 130));
    EXPECT_FLOAT_EQ(frame->GetPartsSprite(Part::LEFT)->getScaleY(), leftScale);
    EXPECT_EQ(frame->GetPartsSprite(Part::BOTTOM_RIGHT)->getPosition(), bottom);
    stepFrames(20);
    // The first callback adds 1 and the refused one would add 10, so exactly 1 means that the
    // first ran once and the second not at all.
    EXPECT_EQ(calls, 1);
    // The middle row ends at 130 - 2 x 12 = 106, which puts the bottom corner at 12 + 106 = 118.
    // The difference is taken from the 56 of the original 80 high frame, so it is 50.
    EXPECT_NEAR(frame->GetPartsSprite(Part::LEFT)->getScaledHeight(), 106, 0.01);
    EXPECT_NEAR(cornerOf(frame, Part::BOTTOM_RIGHT).y, 118, 0.01);
    EXPECT_NEAR(frame->GetDiffHeightOfCenterPartsFromOrigin(), 50, 0.01) << "stored size stays";
}

TEST_F(ScaleGameSpriteTest, APopDownFinishesOnceEvenWithoutItsBottomRightPiece) {
    std::vector<GameSprite*> pieces = nine();
    // The end of the run must not hang on this piece: the callback still comes once and the left
    // edge still reaches 106.
    pieces[Part::BOTTOM_RIGHT] = nullptr;
    CScale9GameSprite* frame = CScale9GameSprite::create(Size(100, 80), pieces);
    ASSERT_NE(frame, nullptr);
    LayerManager::getInstance()->addChild(10, 0, frame);
    int calls = 0;
    ASSERT_TRUE(frame->StartActionPopDownUp(Size(100, 130), [&calls] { ++calls; }, 0.2f));
    stepFrames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(frame->GetPartsSprite(Part::LEFT)->getScaledHeight(), 106, 0.01);
}

TEST_F(ScaleGameSpriteTest, AThreeSliceCentreNeverShrinksBelowItsOwnSize) {
    // Asking for 20 leaves the centre at its own 30, so the total is 46 and the last piece starts
    // at 8 + 30 = 38. Asking for 200 puts it at 200 - 8 = 192. Across the row or column the 16 is
    // ignored and the pieces' own 8 stays.
    const struct {
        int orientation;
        Size asked;
        Size total;
        Vec2 lastCorner;
    } cases[] = {
        {CScale3GameSprite::HORIZONTAL, {20, 16}, {8 + 30 + 8, 8}, {38, 0}},
        {CScale3GameSprite::HORIZONTAL, {200, 16}, {200, 8}, {192, 0}},
        {CScale3GameSprite::VERTICAL, {16, 10}, {8, 8 + 30 + 8}, {0, 38}},
        {CScale3GameSprite::VERTICAL, {16, 150}, {8, 150}, {0, 142}},
    };
    for (const auto& c : cases) {
        // The orientation is also used as a truth value to choose which side of the centre is 30
        // long, so HORIZONTAL must be nonzero and VERTICAL zero.
        CScale3GameSprite* slices = CScale3GameSprite::create(
            GameSprite::createFill(8, 8, Color3B(1, 1, 1)),
            GameSprite::createFill(c.orientation ? 30 : 8, c.orientation ? 8 : 30, Color3B(2, 2, 2)),
            GameSprite::createFill(8, 8, Color3B(3, 3, 3)), c.orientation);
        ASSERT_NE(slices, nullptr);
        slices->setSize(c.asked);
        EXPECT_EQ(slices->getSize(), c.total);
        const Vec2 p = slices->getPiece(2)->getPosition();
        EXPECT_EQ(Vec2(p.x, -p.y), c.lastCorner);
    }
    // Unlike the nine-piece frame, the three-piece one refuses a missing piece.
    EXPECT_EQ(CScale3GameSprite::create(nullptr, GameSprite::create(), GameSprite::create(), 1), nullptr);
}

class StandardFramesTest : public controlstest::ControlsFixture {};

TEST_F(StandardFramesTest, TheStandardFramesReadTheirPiecesFromTheArchive) {
    const std::string w = "image/ui/window/";
    std::vector<controlstest::Picture> files;
    for (const char* n : {"sys_window_lt", "sys_window_top", "sys_window_rt", "sys_window_ll", "sys_window_base",
                          "sys_window_lr", "sys_window_lb", "sys_window_bottom", "sys_window_rb"}) {
        files.push_back({w + n + ".png", 16, 16});
    }
    // Only the title row has its own images, 40 high where the plain window's are 16. That makes
    // the minimum height 40 + 16 + 16 = 72, against 3 x 16 = 48 for the plain window.
    for (const char* n : {"sys_window_title_lt", "sys_window_title_top", "sys_window_title_rt"}) {
        files.push_back({w + n + ".png", 16, 40});
    }
    for (const char* n : {"common_square_frame_top_l", "common_square_frame_top_c", "common_square_frame_top_r",
                          "common_square_frame_left", "common_square_frame_center", "common_square_frame_right",
                          "common_square_frame_bottom_l", "common_square_frame_bottom_c",
                          "common_square_frame_bottom_r"}) {
        files.push_back({w + n + ".png", 6, 6});
    }
    // The archive has to be ready before the table below, because filling the table already
    // creates the frames and reads their images.
    ASSERT_NO_FATAL_FAILURE(packFiles(files));
    const struct {
        CScale9GameSprite* frame;
        Size minimum;
    } cases[] = {{CScale9GameSprite::createSystemWindow(Size(10, 10)), {48, 48}},
                 {CScale9GameSprite::createSystemTitleWindow(Size(10, 10)), {48, 72}},
                 {CScale9GameSprite::createCommonSquare(Size(10, 10)), {18, 18}}};
    for (const auto& c : cases) {
        ASSERT_NE(c.frame, nullptr);
        // The 10 x 10 asked for is below each minimum, so the size kept is the sum of the image
        // sizes, such as 3 x 6 = 18 for the square. It can match only if the pieces were really
        // read.
        EXPECT_EQ(c.frame->getSize(), c.minimum);
    }
}

}  // namespace
