// The sliding puzzle as a script starts it: entrance 1, the gimmick's prefix
// and text, the script's holder; its endings write the holder and one
// outcome record, and it pops itself.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "base/AutoreleasePool.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GraphicUtils.h"
#include "master/GimmickMst.h"
#include "player/GimmickResultList.h"
#include "player/UserMissionInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/MiniGameMenuScene.h"
#include "scene/SceneUtils.h"
#include "town/TownScenes.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"

using namespace engine;

namespace {

// The two gimmicks differ in type: a type 1 record also carries the elapsed seconds, a type 3
// record leaves that field empty.
constexpr int kType1 = 7001;
constexpr int kType3 = 7003;
// The blank lies at 7 and piece 7 at 8, so sliding the piece at 8 to the left solves the board.
// Each ending has two values, and the tests expect the first: 11 for a clear, 21 for time up, 31
// for giving up.
const char* const kTwoMoves = "Slide the pieces,9,90,0:1:2:3:4:5:6:8:7,11:12,21:22,31:32";

// Runs the puzzle scene over an opener scene and reads its outcome from the holder and from shared
// lists. Those lists outlive a test, so they are emptied both before and after it.
class SlidePuzzleSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerTownScenes();
        for (auto [id, type] : {std::pair<int, int>{kType1, 1}, {kType3, 3}}) {
            auto* row = new GimmickMst();
            row->setGimmickID(id);
            row->setGimmickType(type);
            GimmickMstList::shared()->addObject(row);
        }
        GimmickResultList::shared()->removeAllObjects();
        MiniGameResultInfo::shared()->clear();
        UserMissionInfo::shared()->init();
    }
    // The puzzle goes first, while the shared lists and the base fixture are still there. The pool
    // is emptied before the base fixture is taken down.
    void TearDown() override {
        puzzle.reset();
        GimmickResultList::shared()->removeAllObjects();
        MiniGameResultInfo::shared()->clear();
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Builds the puzzle without showing it, which is enough for tests that call its methods
    // directly. It replaces the puzzle of an earlier call but leaves the holder as it was, so a
    // test that loops must set or check the holder itself.
    MiniGameFifteenPuzzleScene* make(const std::string& text, int gimmick = kType1) {
        puzzle = RefPtr<MiniGameFifteenPuzzleScene>(new MiniGameFifteenPuzzleScene());
        puzzle->setEntrance(1);
        puzzle->setMiniGameParam(gimmick, "demo_slide", text);
        puzzle->setLayer(10);
        // The puzzle writes through this pointer, so the holder has to outlive it.
        puzzle->setResult(&holder);
        return puzzle.get();
    }
    // Pushed over a stand-in, playing (state 5).
    bool start(const std::string& text, int gimmick = kType1) {
        make(text, gimmick);
        // Opening already runs some frames; the wait below then gives the ready states up to 60
        // more to reach play.
        if (!openOver(puzzle.get())) return false;
        return stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_UPDATE; }, 60);
    }
    // Both conditions are needed: the opener must be running again and the switch between scenes
    // must be over.
    bool popped() { return stepUntil([&] { return running() == opener.get() && !SceneManager::getInstance()->isSwitching(); }); }
    static GimmickResult* record(int gimmick) { return GimmickResultList::shared()->getObject(gimmick); }

    // Untouched, it reads a = 0 and b = -1. An ending sets a to 2 for a clear, 3 for time up or 5
    // for giving up, and b to the ending's value. It is declared before the puzzle, so it is
    // destroyed after it.
    MiniGameBaseScene::CResult holder;
    RefPtr<MiniGameFifteenPuzzleScene> puzzle;
};

TEST_F(SlidePuzzleSceneTest, OutcomeRecordsFollowTheHolder) {
    // Columns are the holder's state, the state text in the record, and the mission result kind.
    // Any state other than 2, 3 and 5 is recorded as "0" with kind 0.
    const struct { int state; const char* text; int missionEnd; } cases[] = {
        {2, "1", 2}, {3, "2", 3}, {5, "3", 3}, {4, "0", 0}, {7, "0", 0}, {0, "0", 0},
    };
    for (int gimmick : {kType1, kType3}) {
        for (const auto& c : cases) {
            // Emptied for each case, so that a count of one shows that this call added exactly one
            // record.
            GimmickResultList::shared()->removeAllObjects();
            make(kTwoMoves, gimmick);
            holder = {c.state, 12};
            puzzle->setElapsedSeconds(42);
            puzzle->initializeMiniGameResultInfo(true);
            ASSERT_EQ(GimmickResultList::shared()->getCount(), 1) << c.state;
            GimmickResult* r = record(gimmick);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->getGimmickState(), c.text) << c.state;
            EXPECT_EQ(r->getGimmickResult(), "12");
            EXPECT_EQ(r->getGimmickExInfo(), gimmick == kType1 ? "42" : "") << gimmick;
            // The test doesn't reset the kind between cases, so state 4 following state 5 also
            // checks that the earlier 3 is replaced by 0.
            EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), c.missionEnd) << c.state;
            EXPECT_TRUE(MiniGameResultInfo::shared()->getDoResult());
            EXPECT_EQ(MiniGameResultInfo::shared()->getClearTimer(), 42);
        }
    }
}

TEST_F(SlidePuzzleSceneTest, StatesRunOnToNineAndStay) {
    make(kTwoMoves);
    // The puzzle is never opened here, so no frame changes the state between the two calls. From 1
    // to 8 the state goes up by one, and 9 is the last.
    for (int from = 1; from <= 9; ++from) {
        puzzle->changeState(from);
        puzzle->changeNextState();
        EXPECT_EQ(puzzle->getState(), from == 9 ? 9 : from + 1);
    }
    // Values outside 1 to 9 are left as they are, not pulled into the range.
    for (int other : {0, 10, -1}) {
        puzzle->changeState(other);
        puzzle->changeNextState();
        EXPECT_EQ(puzzle->getState(), other);
    }
}

TEST_F(SlidePuzzleSceneTest, InitializeLeavesReadyEndAndTheTimerAtTheLimit) {
    make(kTwoMoves);
    ASSERT_TRUE(openOver(puzzle.get()));
    // Opening may run the scene past this state, so the check is for at least READY_END; it relies
    // on the state numbers growing in order of play.
    EXPECT_GE(puzzle->getState(), MiniGameBaseScene::STATE_READY_END);
    EXPECT_EQ(puzzle->getTimerText(), "01:30");
    EXPECT_EQ(puzzle->getInstruction(), "Slide the pieces");
    ASSERT_TRUE(stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_UPDATE; }, 60));
    EXPECT_TRUE(puzzle->isButtonEnabled());
    // Piece 8 is the blank on a nine-piece board, and the arrangement puts it at position 7.
    EXPECT_EQ(puzzle->getBoard().positionOf(8), 7);
}

TEST_F(SlidePuzzleSceneTest, MovingTheLastPieceClearsAndRecordsOnce) {
    ASSERT_TRUE(start(kTwoMoves));
    // The arguments are the number of pieces and the position of the piece to move, here the one
    // to the right of the blank. The board changes at once, but the ending comes some frames
    // later.
    puzzle->changePuzzleToSwipe(9, 8);
    EXPECT_TRUE(puzzle->getBoard().isComplete());
    ASSERT_TRUE(stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_END; }, 200));
    EXPECT_EQ(holder.a, 2);
    EXPECT_EQ(holder.b, 11);
    EXPECT_FALSE(puzzle->isButtonEnabled());
    // The holder is filled as soon as the game is decided, while the record is added when the
    // scene leaves after the tap. That is how one ending gives one record.
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 0);
    // The ending waits for the player's tap.
    stepFrames(10);
    EXPECT_EQ(puzzle->getState(), MiniGameBaseScene::STATE_MAIN_END);
    dialogtest::DialogFixture::tap(Vec2(320, 600));
    ASSERT_TRUE(popped());
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 1);
    ASSERT_NE(record(kType1), nullptr);
    EXPECT_EQ(record(kType1)->getGimmickState(), "1");
    EXPECT_EQ(record(kType1)->getGimmickResult(), "11");
}

TEST_F(SlidePuzzleSceneTest, CountdownRunsOutAtTheLimit) {
    // A limit of two seconds keeps the wait short; at 60 frames a second it is used up in about
    // 120 frames of play.
    ASSERT_TRUE(start("Quick,9,2,0:1:2:3:4:5:6:8:7,11,21:22,31"));
    ASSERT_TRUE(stepUntil([&] { return holder.a == 3; }, 200));
    EXPECT_EQ(puzzle->getElapsedSeconds(), 2);
    EXPECT_EQ(holder.b, 21);
    EXPECT_EQ(puzzle->getTimerText(), "00:00");
    // Time up stops the game: the board no longer counts.
    puzzle->changePuzzleToSwipe(9, 8);
    // The ending goes on as a time up even though the swipe above would have solved the board, so
    // the holder still reads 3 after the scene has gone.
    ASSERT_TRUE(stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_END; }, 200));
    dialogtest::DialogFixture::tap(Vec2(320, 600));
    ASSERT_TRUE(popped());
    EXPECT_EQ(holder.a, 3);
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 1);
    EXPECT_EQ(record(kType1)->getGimmickState(), "2");
}

TEST_F(SlidePuzzleSceneTest, ClearingInTheFrameTheTimeRunsOutIsAClear) {
    ASSERT_TRUE(start("Quick,9,1,0:1:2:3:4:5:6:8:7,11,21,31"));
    // Sixty frames make a second, so after 59 the next frame would use up the limit of one second.
    ASSERT_TRUE(stepUntil([&] { return puzzle->getFrameCount() == 59; }, 120));
    puzzle->changePuzzleToSwipe(9, 8);
    // In this frame the board is whole and the time is due. The clear has to be looked at before
    // the clock; the other way round, the holder would get 3. The elapsed time stays 0, as the
    // second is never counted.
    stepFrames(1);
    EXPECT_NE(holder.a, 3);
    ASSERT_TRUE(stepUntil([&] { return holder.a == 2; }, 200));
    EXPECT_EQ(holder.b, 11);
    EXPECT_EQ(puzzle->getElapsedSeconds(), 0);
}

TEST_F(SlidePuzzleSceneTest, ElapsedModeCountsUpAndNoLimitPlaysOn) {
    ASSERT_TRUE(start("Up,9,9999,0:1:2:3:4:5:6:8:7,11,21,31"));
    EXPECT_EQ(puzzle->getTimerText(), "00:00");
    // 130 frames are two full seconds and ten frames, shown as 00:02.
    stepFrames(130);
    EXPECT_EQ(puzzle->getTimerText(), "00:02");
    // Counting up stops at 3600: 61 more frames would otherwise make it 3601. Reaching that cap is
    // no time up, so the holder stays at 0.
    puzzle->setElapsedSeconds(3600);
    stepFrames(61);
    EXPECT_EQ(puzzle->getElapsedSeconds(), 3600);
    EXPECT_EQ(puzzle->getTimerText(), "60:00");
    EXPECT_EQ(holder.a, 0);
}

// Without a limit the board is still checked and time never runs out.
TEST_F(SlidePuzzleSceneTest, NoLimitPlaysOnUntilTheBoardIsWhole) {
    ASSERT_TRUE(start("Free,9,0,0:1:2:3:4:5:6:8:7,11,21,31"));
    EXPECT_EQ(puzzle->getTimerText(), "99:99");
    // Over two seconds pass, enough to show that a limit of 0 is not taken as a time that has
    // already run out.
    stepFrames(130);
    EXPECT_EQ(holder.a, 0);
    EXPECT_EQ(puzzle->getTimerText(), "99:99");
    puzzle->changePuzzleToSwipe(9, 8);
    ASSERT_TRUE(stepUntil([&] { return holder.a == 2; }, 200));
}

TEST_F(SlidePuzzleSceneTest, ResetRestoresTheArrangementAndKeepsTheTime) {
    ASSERT_TRUE(start("Reset,9,90,0:1:2:3:4:5:6:8:7,11,21,31"));
    // One full second and ten frames, so there is an elapsed time that a reset could lose.
    stepFrames(70);
    ASSERT_EQ(puzzle->getElapsedSeconds(), 1);
    // Two moves away from the start: the blank goes up, then left.
    puzzle->changePuzzleToSwipe(9, 4);
    // The slide has to finish before the reset, so that the reset starts from a board at rest.
    ASSERT_TRUE(stepUntil([&] { return !puzzle->isMoving(); }, 60));
    ASSERT_EQ(puzzle->getBoard().positionOf(8), 4);
    // Answers the reset question directly, without opening its dialog. The game is paused while
    // the pieces go back.
    puzzle->confirmAnswerYes(MiniGameFifteenPuzzleScene::CONFIRM_RESET);
    EXPECT_TRUE(puzzle->isPaused());
    ASSERT_TRUE(stepUntil([&] { return !puzzle->isPaused(); }, 120));
    // The board returns to the arrangement from the text, with the blank at 7 and piece 7 at 8,
    // not to the solved order, which would clear at once.
    EXPECT_EQ(puzzle->getBoard().positionOf(8), 7);
    EXPECT_EQ(puzzle->getBoard().pieceAt(8), 7);
    EXPECT_EQ(puzzle->getElapsedSeconds(), 1);
}

TEST_F(SlidePuzzleSceneTest, BackKeyAsksAndYesGivesUp) {
    ASSERT_TRUE(start(kTwoMoves));
    // True means the puzzle took the key itself; the game isn't given up until the dialog is
    // answered.
    ASSERT_TRUE(puzzle->touchBackPressed());
    settle();
    auto* confirm = dynamic_cast<ConfirmScene*>(running());
    ASSERT_NE(confirm, nullptr);
    confirm->answerYes();
    // The answer reaches the holder at once, before either scene is popped.
    EXPECT_EQ(holder.a, 5);
    // The dialog and the puzzle both go.
    EXPECT_TRUE(popped());
    EXPECT_EQ(holder.b, 31);
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 1);
    EXPECT_EQ(record(kType1)->getGimmickState(), "3");
    EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), 3);
}

TEST_F(SlidePuzzleSceneTest, MenuGiveUpEndsTheGameOnTheNextFrame) {
    ASSERT_TRUE(start(kTwoMoves));
    puzzle->pushMenuButton(puzzle->getUseLayer(6));
    EXPECT_TRUE(puzzle->isMenuOpen());
    settle();
    auto* menu = dynamic_cast<MiniGameMenuScene*>(running());
    ASSERT_NE(menu, nullptr);
    // The menu's mask lies one layer above the layer passed in, so it covers the puzzle's own
    // layers up to that one.
    EXPECT_EQ(menu->getMaskLayer(), puzzle->getUseLayer(6) + 1);
    menu->confirmAnswerYes(MiniGameMenuScene::CONFIRM_GIVE_UP);
    // Unlike the back key's dialog, the menu leaves the holder alone when answered. The puzzle
    // acts on the choice once it runs again, so a turns to 5 only after the menu has closed.
    EXPECT_EQ(holder.a, 0);
    ASSERT_TRUE(popped());
    EXPECT_EQ(holder.a, 5);
    EXPECT_EQ(holder.b, 31);
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 1);
    EXPECT_EQ(record(kType1)->getGimmickState(), "3");
}

TEST_F(SlidePuzzleSceneTest, MenuBackKeyChangesNothing) {
    ASSERT_TRUE(start(kTwoMoves));
    puzzle->pushMenuButton(puzzle->getUseLayer(6));
    settle();
    auto* menu = dynamic_cast<MiniGameMenuScene*>(running());
    ASSERT_NE(menu, nullptr);
    // The game's board below the menu takes no touches while it shows.
    EXPECT_FALSE(layer(puzzle->getUseLayer(3))->isActive());
    EXPECT_TRUE(menu->touchBackPressed());
    ASSERT_TRUE(stepUntil([&] { return running() == puzzle.get() && !SceneManager::getInstance()->isSwitching(); }));
    // A few frames let the puzzle notice that the menu has gone and turn its layers on again.
    stepFrames(3);
    EXPECT_FALSE(puzzle->isMenuOpen());
    EXPECT_TRUE(layer(puzzle->getUseLayer(3))->isActive());
    // Both fields still have their starting values, so closing the menu isn't taken for an ending.
    EXPECT_EQ(holder.a, 0);
    EXPECT_EQ(holder.b, -1);
    EXPECT_EQ(puzzle->getState(), MiniGameBaseScene::STATE_MAIN_UPDATE);
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 0);
}

TEST_F(SlidePuzzleSceneTest, AnEndingWithoutValuesTakesMinusOne) {
    // The short form has neither an arrangement nor ending values.
    ASSERT_TRUE(start("Bare,9,90"));
    // No arrangement: the board starts whole and clears at once.
    ASSERT_TRUE(stepUntil([&] { return holder.a == 2; }, 200));
    EXPECT_EQ(holder.b, -1);
    // The give-up list is empty as well, so this ending has no value to put in b either.
    puzzle->confirmAnswerYes(MiniGameBaseScene::CONFIRM_GIVE_UP);
    EXPECT_EQ(holder.b, -1);
}

TEST_F(SlidePuzzleSceneTest, WithoutABoardThePuzzleLeavesAtOnceRecordingNothing) {
    // One text for each way to fail: a count that is no square, an arrangement of three pieces for
    // a board of nine, and no text at all.
    for (const char* text : {"Bad,8,90", "Bad,9,90,0:1:2,1,2,3", ""}) {
        make(text);
        // The first pass creates the opener through openOver; later passes push the new puzzle
        // over that same opener, which is running again because the last puzzle popped itself.
        if (!opener) {
            openOver(puzzle.get());
        } else {
            opener->pushScene(puzzle.get(), false);
            settle();
        }
        ASSERT_TRUE(popped()) << text;
        // Leaving early still counts as initialized, but it isn't an ending: no record is added
        // and the holder is untouched.
        EXPECT_TRUE(puzzle->isInitialized()) << text;
        EXPECT_EQ(GimmickResultList::shared()->getCount(), 0) << text;
        EXPECT_EQ(holder.a, 0) << text;
    }
    // Built by id: no parameters and a holder of its own.
    RefPtr<GameScene> byId(SceneUtils::getGameScene(MiniGameFifteenPuzzleScene::SCENE_ID));
    auto* bare = dynamic_cast<MiniGameFifteenPuzzleScene*>(byId.get());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getEntrance(), 0);
    // Without setResult the puzzle still has somewhere to write, so an ending needs no null check
    // on the holder.
    ASSERT_NE(bare->getResult(), nullptr);
    bare->giveUp();
    EXPECT_EQ(bare->getResult()->a, 5);
    EXPECT_EQ(bare->getResult()->b, -1);
}

// Pieces of 100 x 100 on a panel at (120, 300): the piece at position 8
// covers (320, 500) to (420, 600), the blank at 7 the cell on its left.
class SlidePuzzleTouchTest : public SlidePuzzleSceneTest {
protected:
    void SetUp() override {
        SlidePuzzleSceneTest::SetUp();
        TV2_REQUIRE_GL();
        // Numbers are x, y, width and height: a panel 300 wide split into three columns gives
        // cells of 100. The layout must be packed before a test opens the puzzle.
        ASSERT_NO_FATAL_FAILURE(packLayouts({{"layout/minigame/MiniGameFifteenPuzzle.csv",
                                              {"120,300,300,300,0,puzzle_panel", "120,300,300,300,0,puzzle_base"}}}));
        Texture2D* fill = GraphicUtils::getFillTexture();
        ASSERT_NE(fill, nullptr);
        // Frame names start with the prefix given in make and count from 1, while pieces count
        // from 0. The ninth frame is named "blank" instead of 9.
        for (int k = 1; k <= 9; ++k) {
            const std::string name = "demo_slide_puzzle_piece_" + (k == 9 ? std::string("blank") : std::to_string(k));
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(fill, Rect(0, 0, 100, 100)),
                                                            name + ".png");
        }
    }
    // A drag from one point to another in that many move events.
    void drag(const Vec2& from, const Vec2& to, int moves) {
        // All the moves are sent within one frame, so a drag is quick or slow by the number of its
        // move events, not by the frames it takes. The last step, i == moves, lands exactly on the
        // end point.
        touchDown(from);
        stepFrames(1);
        for (int i = 1; i <= moves; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / moves));
        stepFrames(1);
        touchUp(to);
        stepFrames(1);
    }
    bool idle() { return stepUntil([&] { return !puzzle->isMoving(); }, 60); }
    // Finding the blank shows whether a drag moved a piece: the two change places, so the blank
    // ends up where the piece was.
    int blankAt() const { return puzzle->getBoard().positionOf(8); }
};

TEST_F(SlidePuzzleTouchTest, AQuickLeftDragOfFortyMovesTheLastPieceAndClears) {
    ASSERT_TRUE(start(kTwoMoves));
    ASSERT_EQ(puzzle->getCellWidth(), 100);
    // Position 8 is column 2, row 2: 120 + 2 * 100 = 320 and 300 + 2 * 100 = 500.
    EXPECT_EQ(puzzle->getPanelPosition(9, 8), Vec2(320, 500));
    drag(Vec2(370, 550), Vec2(330, 550), 3);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(puzzle->getBoard().isComplete());
    ASSERT_TRUE(stepUntil([&] { return holder.a == 2; }, 200));
    EXPECT_EQ(holder.b, 11);
}

TEST_F(SlidePuzzleTouchTest, ReleasesThatSnapBack) {
    ASSERT_TRUE(start(kTwoMoves));
    // Drags start in the middle of the piece at 8. Going to x = 345 covers 25 units, under the
    // minimum; going to 330 covers 40, but stays right of the cell's edge at 320, so it fails when
    // slow.
    const struct { Vec2 to; int moves; const char* why; } cases[] = {
        {Vec2(345, 550), 3, "shorter than 30 units"},
        {Vec2(345, 550), 80, "shorter than 30 units, slowly"},
        {Vec2(415, 550), 3, "a quick swipe away from the blank"},
        {Vec2(330, 550), 80, "a slow drag released inside its cell"},
        {Vec2(370, 590), 3, "a quick swipe down, the blank on its left"},
    };
    for (const auto& c : cases) {
        drag(Vec2(370, 550), c.to, c.moves);
        ASSERT_TRUE(idle()) << c.why;
        // The blank must still be at 7, which also lets the next case start from the same board.
        EXPECT_EQ(blankAt(), 7) << c.why;
    }
    // Past the cell's edge towards the blank, slowly: it moves.
    drag(Vec2(370, 550), Vec2(300, 550), 80);
    // The drag ended at x = 300, 20 units beyond the edge, so being slow doesn't matter.
    ASSERT_TRUE(idle());
    EXPECT_EQ(blankAt(), 8);
}

TEST_F(SlidePuzzleTouchTest, PiecesNeverWrapRows) {
    // Blank at 3 (first column of the middle row); the piece at 2 ends the row above.
    ASSERT_TRUE(start("Wrap,9,90,0:1:2:8:4:5:6:7:3,1,2,3"));
    // The drags below are aimed at this layout, so a wrong start would make their results
    // meaningless.
    ASSERT_EQ(blankAt(), 3);
    // Piece at 2 covers (320, 300) to (420, 400): a right swipe stays put.
    drag(Vec2(370, 350), Vec2(415, 350), 3);
    ASSERT_TRUE(idle());
    EXPECT_EQ(blankAt(), 3);
    // The piece at 4 beside the blank moves left.
    drag(Vec2(270, 450), Vec2(225, 450), 3);
    // This drag covers 45 units and ends at x = 225, still inside the cell that begins at 220; it
    // counts because it is quick.
    ASSERT_TRUE(idle());
    EXPECT_EQ(blankAt(), 4);
}

TEST_F(SlidePuzzleTouchTest, TheBoardStaysUnderItsDialogs) {
    ASSERT_TRUE(start(kTwoMoves));
    GameLayer* board = layer(puzzle->getUseLayer(3));
    ASSERT_NE(board, nullptr);
    // The count is taken before the dialog opens, to show that opening and closing it neither adds
    // children to the board's layer nor removes them.
    const size_t pieces = board->getChildrenCount();
    ASSERT_GE(pieces, 9u);
    ASSERT_TRUE(puzzle->touchBackPressed());
    settle();
    auto* confirm = dynamic_cast<ConfirmScene*>(running());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(board->getChildrenCount(), pieces);
    // The back key closes the dialog without a yes, so the puzzle goes on and the holder stays at
    // 0.
    confirm->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == puzzle.get() && !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_EQ(board->getChildrenCount(), pieces);
    EXPECT_EQ(holder.a, 0);
    // The same quick drag that clears a fresh board must still reach the pieces after the dialog
    // has closed.
    drag(Vec2(370, 550), Vec2(330, 550), 3);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(puzzle->getBoard().isComplete());
}

}  // namespace
