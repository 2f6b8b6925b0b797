// The code-entry puzzle: its parameter text, the slots and the pad, the
// check of a full entry, the miss display, the clear; and the start of a
// script's puzzle by gimmick id.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "master/GimmickMst.h"
#include "player/GimmickResultList.h"
#include "player/UserMissionInfo.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "town/TownScenes.h"
#include "town/minigame/MiniGameFifteenPuzzleScene.h"
#include "town/minigame/MiniGamePassWardScene.h"
#include "town/minigame/PassWardCode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using namespace engine;

namespace {

// Three codes, the third the same as the first.
const char* const kCodes = "Enter the code,4,1:2:3:4@5:6:7:8@1:2:3:4,21:22:23,31,41";

// Fields are split by commas: the instruction, the length L, the codes, then the value fields.
// Codes are separated by @ and their button numbers by colons, so 1:2@3:4 is two codes of two.
TEST(PassWardParams, TextsThatBuildAPuzzleAndTextsThatDoNot) {
    const struct { const char* text; bool builds; const char* why; } cases[] = {
        {kCodes, true, "three codes of four"},
        {"One,1,15,1,2,3", true, "a code of one button, the last"},
        {"Long,16,0:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15,1,2,3", true, "sixteen slots"},
        {"Extra,2,1:2:3,1,2,3", true, "a code longer than L: its first L count"},
        {"Zero,0,1,1,2,3", false, "L = 0 would divide the pad by zero"},
        {"Big,17,1,1,2,3", false, "L beyond the pad"},
        {"Short,4,1:2:3,1,2,3", false, "a code shorter than L"},
        {"Range,2,1:16,1,2,3", false, "a button number beyond 15"},
        {"Neg,2,1:-1,1,2,3", false, "a negative button number"},
        {"Word,2,1:x,1,2,3", false, "a part that is not a number"},
        {"Values,2,1:2@3:4,1,2,3", false, "fewer clear values than codes"},
        {"NoGiveUp,2,1:2,1,2,", false, "an empty give-up field"},
        {"Fields,2,1:2,1,2", false, "no give-up field"},
        {"Bare,2,1:2", false, "no value fields at all"},
        {"", false, "empty"},
    };
    for (const auto& c : cases) {
        // A fresh object for each text keeps values read from one case out of the next.
        PassWardParams params;
        EXPECT_EQ(PassWardParams::read(c.text, &params), c.builds) << c.why;
    }
    PassWardParams params;
    ASSERT_TRUE(PassWardParams::read(kCodes, &params));
    EXPECT_EQ(params.instruction, "Enter the code");
    EXPECT_EQ(params.length, 4);
    ASSERT_EQ(params.codes.size(), 3u);
    EXPECT_EQ(params.codes[1], (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(params.clearValues, (std::vector<int>{21, 22, 23}));
    // The give-up values come from the last field, 41; the 31 before it is a field of its own and
    // must not end up here.
    EXPECT_EQ(params.giveUpValues, (std::vector<int>{41}));
}

// A downloaded value list: a field beyond int holds at int's limit instead of
// wrapping to a small number, and a word reads 0.
TEST(MiniGameValues, FieldsReadThroughTheOneReader) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, so it has to stop at 2147483647. The
    // trailing colon in "x:7:" opens a third, empty field, which reads 0. The lowest int is
    // written as a subtraction because 2147483648 itself does not fit an int.
    const struct { const char* text; std::vector<int> values; } cases[] = {
        {"21:22:23", {21, 22, 23}},
        {"4294967297:12", {2147483647, 12}},
        {"-4294967297", {-2147483647 - 1}},
        {"x:7:", {0, 7, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(MiniGameBaseScene::parseValues(c.text), c.values) << c.text;
}

TEST(PassWardEntry, DeleteClearsTheSlotAndTheOneToItsLeft) {
    PassWardEntry entry;
    entry.reset(4);
    // On the first slot only that slot goes.
    entry.enter(7);
    // Entering moved the cursor on to slot 1, so it is set back to have the first slot erased,
    // which has no left neighbour.
    entry.setCurrent(0);
    EXPECT_EQ(entry.erase(), (std::vector<int>{0}));
    EXPECT_EQ(entry.at(0), -1);
    EXPECT_EQ(entry.current(), 0);
    // On the empty slot after the last character: that character goes.
    entry.enter(1);
    entry.enter(2);
    ASSERT_EQ(entry.current(), 2);
    // erase() returns the slots it went over, the cursor's first and then the left one. Slot 2 is
    // listed although it was empty already.
    EXPECT_EQ(entry.erase(), (std::vector<int>{2, 1}));
    EXPECT_EQ(entry.at(0), 1);
    EXPECT_EQ(entry.at(1), -1);
    // The cursor lands on the leftmost slot cleared, so the next character fills the gap and
    // leaves no hole behind.
    EXPECT_EQ(entry.current(), 1);
    // On a filled slot: it and the one to its left.
    entry.enter(2);
    entry.enter(3);
    // The slots now hold 1, 2, 3 with the cursor on slot 3; set back to slot 2, the erase takes
    // the 3 and the 2 and keeps the 1.
    entry.setCurrent(2);
    entry.erase();
    EXPECT_EQ(entry.at(0), 1);
    EXPECT_EQ(entry.at(1), -1);
    EXPECT_EQ(entry.at(2), -1);
    EXPECT_EQ(entry.current(), 1);
    // The cursor stays on the last slot once it is filled.
    entry.reset(2);
    // With two slots, 4 goes to slot 0 and 5 to slot 1. The cursor has nowhere further to go, so
    // the 6 replaces the 5.
    entry.enter(4);
    entry.enter(5);
    entry.enter(6);
    EXPECT_EQ(entry.at(1), 6);
    EXPECT_TRUE(entry.isFull());
}

TEST(PassWardEntry, TheFirstMatchingCodeDecides) {
    PassWardParams params;
    ASSERT_TRUE(PassWardParams::read(kCodes, &params));
    PassWardEntry entry;
    entry.reset(4);
    for (int b : {1, 2, 3}) entry.enter(b);
    EXPECT_EQ(entry.match(params.codes), -1) << "an entry short of L is not checked";
    entry.enter(4);
    EXPECT_EQ(entry.match(params.codes), 0) << "code 2 is the same as code 0: the lower one";
    // clear() empties the slots but keeps the length, so four characters make a full entry again
    // without another reset().
    entry.clear();
    for (int b : {5, 6, 7, 8}) entry.enter(b);
    EXPECT_EQ(entry.match(params.codes), 1);
    entry.clear();
    // This differs from code 1 in the last character alone, so a match has to compare every slot.
    for (int b : {5, 6, 7, 9}) entry.enter(b);
    EXPECT_EQ(entry.match(params.codes), -1);
}

// The pad has L columns: column is button % L and row is button / L. For L = 6, button 15 is in
// column 3 and row 2, so it stands at (70 + 3 × 125, 500 + 2 × 117) = (445, 734).
TEST(PassWardEntry, ThePadTakesItsColumnsFromL) {
    const struct { int length, button, x, y; } cases[] = {
        {4, 0, 70, 500},  {4, 3, 445, 500},  {4, 4, 70, 617},  {4, 15, 445, 851},
        {6, 5, 695, 500}, {6, 6, 70, 617},   {6, 12, 70, 734}, {6, 15, 445, 734},
        {16, 15, 1945, 500}, {1, 2, 70, 734},
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        PassWardEntry::buttonPlace(70, 500, c.button, c.length, &x, &y);
        EXPECT_EQ(x, c.x) << c.length << " " << c.button;
        EXPECT_EQ(y, c.y) << c.length << " " << c.button;
    }
}

// Fixture for the scene side of the puzzle. The gimmick rows and the results are kept in shared
// lists, so they are emptied around each test; a leftover record would upset the checks on the
// result count.
class PassWardSceneTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerTownScenes();
        GimmickResultList::shared()->removeAllObjects();
        MiniGameResultInfo::shared()->clear();
        UserMissionInfo::shared()->init();
    }
    void TearDown() override {
        // The scene goes first, while the lists and the result holder it was given are still
        // there.
        puzzle.reset();
        GimmickMstList::shared()->removeAllObjects();
        GimmickResultList::shared()->removeAllObjects();
        MiniGameResultInfo::shared()->clear();
        // The maker is set through a static call and would outlast this test; SetUp registers the
        // town scenes again for the next one.
        MiniGameBaseScene::setMaker(nullptr);
        AutoreleasePool::getInstance()->clear();
        dialogtest::DialogFixture::TearDown();
    }
    // Appends a row without looking for an equal id, so two calls with one id leave two rows in
    // the list, in call order.
    static void addRow(int id, int type, const std::string& prefix, const std::string& text) {
        auto* row = new GimmickMst();
        row->setGimmickID(id);
        row->setGimmickType(type);
        row->setGimmickParam(prefix);
        row->setGimmickParam2(text);
        GimmickMstList::shared()->addObject(row);
    }
    // The scene is given this object's address, so it has to live longer than the puzzle. Members
    // are destroyed in reverse order, which is why it is declared before it.
    MiniGameBaseScene::CResult holder;
    RefPtr<MiniGamePassWardScene> puzzle;
};

TEST_F(PassWardSceneTest, AGimmickRowBuildsItsPuzzle) {
    addRow(7001, 1, "slide", "a");
    addRow(7002, 2, "pass", "b");
    addRow(7003, 3, "slide3", "c");
    addRow(7004, 4, "other", "d");
    addRow(7005, 2, "first", "e");
    addRow(7005, 1, "second", "f");
    // Types 1 and 3 both build the sliding puzzle and type 2 the code entry. Type 4 and the
    // unknown id 7999 build nothing, and of the two rows with id 7005 the first one counts.
    const struct { int id; const char* kind; const char* prefix; } cases[] = {
        {7001, "slide", "slide"}, {7002, "pass", "pass"}, {7003, "slide", "slide3"},
        {7004, nullptr, nullptr}, {7999, nullptr, nullptr}, {7005, "pass", "first"},
    };
    for (const auto& c : cases) {
        RefPtr<MiniGameBaseScene> game(MiniGameBaseScene::doMiniGameScene(c.id, 1, 40));
        if (!c.kind) {
            EXPECT_EQ(game, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(game, nullptr) << c.id;
        const bool pass = std::string(c.kind) == "pass";
        EXPECT_EQ(dynamic_cast<MiniGamePassWardScene*>(game.get()) != nullptr, pass) << c.id;
        EXPECT_EQ(dynamic_cast<MiniGameFifteenPuzzleScene*>(game.get()) != nullptr, !pass) << c.id;
        EXPECT_EQ(game->getEntrance(), 1);
        EXPECT_EQ(game->getGimmickId(), c.id);
        EXPECT_EQ(game->getImagePrefix(), c.prefix);
        // Layers count up from the base passed in: with 40, layer 1 is 41 and layer 8 is 48.
        EXPECT_EQ(game->getUseLayer(1), 41);
        EXPECT_EQ(game->getUseLayer(8), 48);
    }
}

TEST_F(PassWardSceneTest, TheInstalledMakerPushesThePuzzleOrLeavesTheHolder) {
    addRow(7002, 2, "pass", kCodes);
    // The puzzle is pushed over a running scene, so an opener has to be up before the maker is
    // called.
    opener = new dialogtest::StandIn();
    opener->setMySceneID(2000);
    runScene(opener.get());
    ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
    // Known values go in first, so that a failed call that wrote to the holder would show.
    holder = {0, -1};
    EXPECT_FALSE(MiniGameBaseScene::createMiniGame(7999, 46 + 10, &holder));
    EXPECT_EQ(holder.a, 0);
    EXPECT_EQ(holder.b, -1);
    settle();
    EXPECT_EQ(running(), opener.get());
    ASSERT_TRUE(MiniGameBaseScene::createMiniGame(7002, 46 + 10, &holder));
    settle();
    auto* game = dynamic_cast<MiniGamePassWardScene*>(running());
    ASSERT_NE(game, nullptr);
    // The scene works on the caller's holder and not on a copy; this is how the result gets back
    // to whoever asked for the puzzle.
    EXPECT_EQ(game->getResult(), &holder);
    EXPECT_EQ(game->getUseLayer(1), 46 + 11);
    EXPECT_EQ(game->getUseLayer(8), 46 + 18);
    EXPECT_EQ(game->getLength(), 4);
}

// Buttons of 100 x 100 on a grid from (70, 500): button b's centre is
// (120 + 125 × column, 550 + 117 × row); slots 100 wide from (60, 300).
class PassWardTouchTest : public PassWardSceneTest {
protected:
    void SetUp() override {
        PassWardSceneTest::SetUp();
        TV2_REQUIRE_GL();
        // A fatal failure inside a helper ends just that helper. The wrapper ends SetUp as well,
        // so nothing goes on without the layout.
        ASSERT_NO_FATAL_FAILURE(packLayouts({{"layout/minigame/MiniGamePassWard.csv",
                                              {"60,300,100,100,0,passward_apply_window",
                                               "60,300,100,100,0,passward_apply_code",
                                               "70,500,500,470,0,passward_input_push",
                                               "20,480,600,520,0,passward_base",
                                               "170,160,300,100,0,passward_btn_all"}}}));
        Texture2D* fill = GraphicUtils::getFillTexture();
        ASSERT_NE(fill, nullptr);
        // Four shared pictures and three for each of sixteen buttons. Picture names count from 1,
        // while the button numbers in the codes and tests count from 0.
        std::vector<std::string> names = {"pass_base", "pass_window_clear", "pass_btn_clear", "pass_btn_miss"};
        for (int b = 1; b <= 16; ++b)
            for (const char* kind : {"pass_txt_", "pass_btn_", "pass_btn_push_"}) names.push_back(kind + std::to_string(b));
        // The prefix has to be the one start() hands to the scene, since the frames are registered
        // under prefix and name together.
        for (const std::string& name : names)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(fill, Rect(0, 0, 100, 100)),
                                                            "demo_pass_" + name + ".png");
    }
    // Everything the scene needs is set before it is opened. True means that it has reached the
    // state in which it takes input; false means that it did not open, or did not get there within
    // 60 steps.
    bool start(const std::string& text) {
        puzzle = RefPtr<MiniGamePassWardScene>(new MiniGamePassWardScene());
        puzzle->setEntrance(1);
        puzzle->setMiniGameParam(7002, "demo_pass", text);
        puzzle->setLayer(10);
        puzzle->setResult(&holder);
        if (!openOver(puzzle.get())) return false;
        return stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_UPDATE; }, 60);
    }
    // Fits a pad of four columns only, so tests that use it have to start with L = 4. Button 5 is
    // in column 1 and row 1, at (245, 667).
    static Vec2 centre(int b) { return Vec2(120.0f + 125.0f * (b % 4), 550.0f + 117.0f * (b / 4)); }
    void press(int b) {
        tap(centre(b));
        stepFrames(1);
    }
    // Visibility alone is not enough: a picture faded to a lower opacity counts as not shown.
    bool pushedShown(int b) const {
        GameSprite* pushed = puzzle->getPushedButton(b);
        return pushed && pushed->isVisible() && pushed->getOpacity() == 255;
    }
};

TEST_F(PassWardTouchTest, ThePadStandsByLAndAPressEntersItsButton) {
    ASSERT_TRUE(start(kCodes));
    for (int b : {0, 5, 15}) {
        GameSprite* button = puzzle->getButton(b);
        ASSERT_NE(button, nullptr) << b;
        EXPECT_EQ(button->getTag(), 100 + b);
        // The button's position is compared as its top left corner, half of 100 up and left of the
        // centre.
        EXPECT_EQ(Coord::CCStoUI(button->getPosition()), centre(b) - Vec2(50, 50)) << b;
    }
    ASSERT_NE(puzzle->getCursor(0), nullptr);
    EXPECT_TRUE(puzzle->getCursor(0)->isVisible());
    press(5);
    EXPECT_EQ(puzzle->getEntry().at(0), 5);
    EXPECT_EQ(puzzle->getEntry().current(), 1);
    EXPECT_TRUE(puzzle->getCharacter(0)->isVisible());
    // The cursor picture moves along with the entry: slot 0 shows its character in place of the
    // cursor, and slot 1 takes the cursor over.
    EXPECT_FALSE(puzzle->getCursor(0)->isVisible());
    EXPECT_TRUE(puzzle->getCursor(1)->isVisible());
}

TEST_F(PassWardTouchTest, SlidingOffHidesThePushedPictureAndOnlyTheSameButtonEnters) {
    ASSERT_TRUE(start(kCodes));
    touchDown(centre(1));
    stepFrames(1);
    EXPECT_TRUE(pushedShown(1));
    // The button reaches 50 from its centre, so 60 is just outside; with buttons 125 apart the
    // point lies in the gap and on no neighbour.
    touchMove(centre(1) + Vec2(60, 0));
    stepFrames(1);
    EXPECT_FALSE(pushedShown(1));
    touchMove(centre(1));
    touchUp(centre(1));
    stepFrames(1);
    EXPECT_EQ(puzzle->getEntry().at(0), 1) << "released back on it, the button still enters";
    touchDown(centre(2));
    touchMove(centre(3));
    touchUp(centre(3));
    stepFrames(1);
    EXPECT_EQ(puzzle->getEntry().at(1), -1) << "released on another button, nothing enters";
    // The pressed tag has to go back to 0 after a failed release too. Button tags begin at 100, so
    // 0 cannot be confused with button 0.
    EXPECT_EQ(puzzle->getPressedTag(), 0);
}

TEST_F(PassWardTouchTest, AMissShowsForASecondAndAHalfOrUntilATap) {
    ASSERT_TRUE(start(kCodes));
    // The first three characters agree with code 1 (5:6:7:8), and the 9 that follows makes the
    // full entry a miss.
    for (int b : {5, 6, 7}) press(b);
    press(9);
    EXPECT_TRUE(puzzle->getEntry().isFull());
    stepFrames(1);
    ASSERT_TRUE(puzzle->isMissShown()) << "the check runs the frame after the last character";
    ASSERT_TRUE(puzzle->getResultPicture()->isVisible());
    // Button 0 is under this tap, so an entry would show up in slot 0 if the tap did more than end
    // the display.
    press(0);
    EXPECT_FALSE(puzzle->isMissShown()) << "a tap ends the miss display at once";
    EXPECT_EQ(puzzle->getEntry().at(0), -1) << "and the tap enters nothing";
    EXPECT_FALSE(puzzle->getResultPicture()->isVisible());
    // A second miss runs out by itself; the first one's delayed end did nothing to it.
    for (int b : {5, 6, 7, 9}) press(b);
    stepFrames(1);
    ASSERT_TRUE(puzzle->isMissShown());
    // No tap is sent this time; the display has to end by its own timer, and the empty entry with
    // the cursor on slot 0 is ready for another try.
    EXPECT_TRUE(stepUntil([&] { return !puzzle->isMissShown(); }, 120));
    EXPECT_EQ(puzzle->getEntry().at(0), -1);
    EXPECT_EQ(puzzle->getEntry().current(), 0);
    EXPECT_EQ(holder.a, 0);
}

TEST_F(PassWardTouchTest, AMatchClearsWithItsCodesValueAndRecordsOnceAfterATap) {
    ASSERT_TRUE(start(kCodes));
    for (int b : {1, 2, 3, 4}) press(b);
    stepFrames(1);
    EXPECT_EQ(puzzle->getMatched(), 1) << "code 0 before its twin, code 2";
    // The entry equals codes 0 and 2. The clear value is picked by the code's place in the list,
    // so code 0 gives 21, where code 2 would have given 23.
    EXPECT_EQ(holder.b, 21);
    EXPECT_FALSE(puzzle->isButtonEnabled());
    ASSERT_TRUE(stepUntil([&] { return puzzle->getState() == MiniGameBaseScene::STATE_MAIN_END; }, 200));
    EXPECT_EQ(holder.a, 2);
    // The end state has to wait; these frames give it the chance to record too early.
    stepFrames(10);
    EXPECT_EQ(GimmickResultList::shared()->getCount(), 0) << "nothing is recorded before the tap";
    // The tap ends the puzzle: the opener runs again and one record stands under the gimmick id
    // that start() passed.
    tap(Vec2(320, 900));
    ASSERT_TRUE(stepUntil([&] { return running() == opener.get() && !SceneManager::getInstance()->isSwitching(); }));
    ASSERT_EQ(GimmickResultList::shared()->getCount(), 1);
    GimmickResult* record = GimmickResultList::shared()->getObject(7002);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getGimmickState(), "1");
    EXPECT_EQ(record->getGimmickResult(), "21");
    EXPECT_EQ(record->getGimmickExInfo(), "");
}

// Each text fails for another reason: a length of zero, a code shorter than L and an empty give-up
// field. All three have to leave the scene in the same way.
TEST_F(PassWardTouchTest, ATextThatBuildsNoPadLeavesAtOnceRecordingNothing) {
    for (const char* text : {"Zero,0,1,1,2,3", "Short,4,1:2:3,1,2,3", "NoGiveUp,2,1:2,1,2,"}) {
        puzzle = RefPtr<MiniGamePassWardScene>(new MiniGamePassWardScene());
        puzzle->setEntrance(1);
        puzzle->setMiniGameParam(7002, "demo_pass", text);
        puzzle->setLayer(10);
        puzzle->setResult(&holder);
        holder = {0, -1};
        // The first pass has no opener yet and openOver() brings one up. Later passes push the new
        // puzzle over that same opener.
        if (!opener) {
            openOver(puzzle.get());
        } else {
            opener->pushScene(puzzle.get(), false);
            settle();
        }
        // No tap is sent, so the scene has to leave by itself; one that waited for input would run
        // into the limit here.
        ASSERT_TRUE(stepUntil([&] { return running() == opener.get() && !SceneManager::getInstance()->isSwitching(); }))
            << text;
        // The scene does finish its set-up, and it is the missing pad that tells this case from a
        // playable puzzle.
        EXPECT_TRUE(puzzle->isInitialized()) << text;
        EXPECT_FALSE(puzzle->hasPad()) << text;
        EXPECT_EQ(holder.a, 0) << text;
        EXPECT_EQ(GimmickResultList::shared()->getCount(), 0) << text;
    }
}

}  // namespace
