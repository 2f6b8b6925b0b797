// The sliding puzzle's rules on their own: the parameter text, the board,
// the timer text and what a release does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town/minigame/FifteenPuzzleBoard.h"

namespace {

using B = FifteenPuzzleBoard;

// The text is cut at commas into an instruction, a piece count, a limit and, optionally, an
// arrangement with its three value lists. The count must be a square in range: 4, 9 and 36 pass,
// while 8 is no square and 49 is a square but too large. The optional fields come all four or not
// at all, and the arrangement must name each piece once, from 0 to count - 1.
TEST(SlidePuzzleParams, TextsThatBuildAPuzzleAndTextsThatDoNot) {
    const struct { const char* text; bool ok; } cases[] = {
        {"Slide,9,90,0:1:2:3:4:5:6:8:7,10,20,30", true},
        {"Slide,4,0,3:2:1:0,1,2,3", true},
        {"Slide,36,9999", true},
        {"Slide,0,90", false},
        {"Slide,8,90", false},
        {"Slide,49,90", false},
        {"Slide,-9,90", false},
        {"Slide,nine,90", false},
        {"Slide,9", false},
        {"Slide,9,90,0:1:2:3:4:5:6:8:7", false},
        {"Slide,9,90,0:1:2:3:4:5:6:8:7,10,20", false},
        {"Slide,9,90,0:1:2:3:4:5:6:7,10,20,30", false},
        {"Slide,9,90,0:1:2:3:4:5:6:7:7,10,20,30", false},
        {"Slide,9,90,0:1:2:3:4:5:6:7:9,10,20,30", false},
        {"Slide,9,90,0:1:2:3:4:5:6:7:8:0,10,20,30", false},
        {"Slide,9,90,0:1:2:3:x:5:6:7:8,10,20,30", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Fresh params for each text, so a field read from one case can't help the next one pass.
        FifteenPuzzleParams p;
        EXPECT_EQ(FifteenPuzzleParams::read(c.text, &p), c.ok) << c.text;
    }
}

TEST(SlidePuzzleParams, FieldsLandInTheirPlaces) {
    FifteenPuzzleParams p;
    // Commas part the fields and colons part the values inside one, so "10:11" becomes {10, 11}.
    ASSERT_TRUE(FifteenPuzzleParams::read("Put it back,9,90,0:1:2:3:4:5:6:8:7,10:11,20,30:31", &p));
    EXPECT_EQ(p.instruction, "Put it back");
    EXPECT_EQ(p.pieces, 9);
    EXPECT_EQ(p.limit, 90);
    EXPECT_EQ(p.arrangement, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 7}));
    EXPECT_EQ(p.clearValues, (std::vector<int>{10, 11}));
    EXPECT_EQ(p.timeUpValues, (std::vector<int>{20}));
    EXPECT_EQ(p.giveUpValues, (std::vector<int>{30, 31}));
    FifteenPuzzleParams bare;
    // The short form leaves the lists empty, so code that picks an ending's value must cope with
    // an empty list.
    ASSERT_TRUE(FifteenPuzzleParams::read("Go,16,0", &bare));
    EXPECT_TRUE(bare.arrangement.empty());
    EXPECT_TRUE(bare.clearValues.empty());
}

TEST(SlidePuzzleBoard, TheArrangementPutsTheBlankWhereItSays) {
    B board;
    board.reset(9);
    EXPECT_EQ(board.side(), 3);
    EXPECT_TRUE(board.isComplete());
    int swaps = 0;
    // The index is a position and the value the piece lying there, the highest piece being the
    // blank. From the solved order, 8 at index 7 takes one swap with 7, and the callback hears of
    // each swap.
    board.arrange({0, 1, 2, 3, 4, 5, 6, 8, 7}, [&](int, int) { ++swaps; });
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(board.positionOf(board.blank()), 7);
    EXPECT_FALSE(board.isComplete());
    // The piece at 8 borders the blank on its left; moving it solves the board.
    EXPECT_EQ(board.allowedDirection(8), B::LEFT);
    EXPECT_EQ(board.blankNeighbour(8), 7);
    EXPECT_TRUE(board.swap(8, 7));
    EXPECT_TRUE(board.isComplete());
}

// Neighbours can't be found by index alone: positions 2 and 3 differ by one, yet with three
// columns they lie in rows 0 and 1.
TEST(SlidePuzzleBoard, RowsNeverWrap) {
    B board;
    board.reset(9);
    // Blank at 3 (first column): the piece at 2 (last column above) may not
    // move right into it, only the piece at 0 down and at 4 left and 6 up.
    board.arrange({0, 1, 2, 8, 4, 5, 6, 7, 3}, nullptr);
    ASSERT_EQ(board.positionOf(board.blank()), 3);
    EXPECT_EQ(board.allowedDirection(2), B::NONE);
    EXPECT_EQ(board.allowedDirection(0), B::DOWN);
    EXPECT_EQ(board.allowedDirection(4), B::LEFT);
    EXPECT_EQ(board.allowedDirection(6), B::UP);
    // Blank at 2 (last column): the piece at 3 below-left may not move left.
    board.reset(9);
    // The callback may be null when nobody needs to follow the swaps.
    board.arrange({0, 1, 8, 3, 4, 5, 6, 7, 2}, nullptr);
    ASSERT_EQ(board.positionOf(board.blank()), 2);
    EXPECT_EQ(board.allowedDirection(3), B::NONE);
    EXPECT_EQ(board.allowedDirection(1), B::RIGHT);
    EXPECT_EQ(board.allowedDirection(5), B::UP);
}

TEST(SlidePuzzleBoard, NoSquareNoBoard) {
    B board;
    // One is a square too, but gives no board. The same object is reset each time, so a refused
    // size must leave it empty and its queries harmless.
    for (int n : {0, 1, 8, 49, -4}) {
        board.reset(n);
        EXPECT_EQ(board.side(), 0) << n;
        EXPECT_EQ(board.size(), 0) << n;
        EXPECT_EQ(board.allowedDirection(0), B::NONE) << n;
        EXPECT_FALSE(board.swap(0, 1)) << n;
    }
}

TEST(SlidePuzzleBoard, TimerTexts) {
    // Three modes hang on the limit. Zero or less shows 99:99, an ordinary limit counts down and
    // stops at zero (90 - 75 = 15), and 9999 or more counts up. Minutes don't roll over into
    // hours, so 3600 seconds read 60:00.
    const struct { int limit, elapsed; const char* text; } cases[] = {
        {90, 0, "01:30"},   {90, 75, "00:15"},   {90, 90, "00:00"},   {90, 120, "00:00"},
        {9999, 0, "00:00"}, {9999, 75, "01:15"}, {9999, 3600, "60:00"}, {20000, 61, "01:01"},
        {0, 0, "99:99"},    {0, 500, "99:99"},   {-5, 3, "99:99"},    {1, 0, "00:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(B::timerText(c.limit, c.elapsed), c.text) << c.limit << " " << c.elapsed;
}

TEST(SlidePuzzleBoard, SwipeDirections) {
    // A swipe must be longer than 30 units: 30 gives NONE and 31 a direction. The longer axis
    // wins, a tie goes to the horizontal one, and y grows downwards.
    const struct { int dx, dy, dir; } cases[] = {
        {40, 0, B::RIGHT}, {-40, 5, B::LEFT}, {0, 40, B::DOWN}, {3, -40, B::UP},
        {30, 0, B::NONE},  {0, -30, B::NONE}, {31, 31, B::RIGHT}, {0, 0, B::NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(B::swipeDirection(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
}

TEST(SlidePuzzleBoard, WhatAReleaseDoes) {
    // A release moves the piece when the swipe is long enough, points the allowed way, and is
    // either quick or past the cell's edge. Speed is told by the number of move events: 3 is
    // quick, 60 is slow.
    const struct { int swipe, allowed, distance, moves; bool pastEdge, moved; const char* why; } cases[] = {
        {B::LEFT, B::LEFT, 40, 3, false, true, "a quick swipe towards the blank"},
        {B::LEFT, B::LEFT, 29, 3, true, false, "too short, however quick"},
        {B::LEFT, B::LEFT, 29, 200, true, false, "too short, however slow"},
        {B::RIGHT, B::LEFT, 40, 3, false, false, "a quick swipe away from the blank"},
        {B::LEFT, B::LEFT, 40, 60, false, false, "a slow drag inside its cell"},
        {B::LEFT, B::LEFT, 90, 60, true, true, "a slow drag past the edge"},
        {B::LEFT, B::NONE, 90, 3, true, false, "a piece away from the blank"},
        {B::NONE, B::LEFT, 0, 3, false, false, "no swipe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(B::releaseMoves(c.swipe, c.allowed, c.distance, c.moves, c.pastEdge), c.moved) << c.why;
}

}  // namespace
