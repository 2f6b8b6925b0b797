// The library's description page over a small page of its own: the shared
// statics, the words, the swipe over obtained entries, the motions, and the
// effect mode's action cycle with its move constants, travel and readers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "base/Ref.h"
#include "battle/BattleState.h"
#include "item/DescriptionBaseScene.h"
#include "item/UnitDictBaseScene.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "master/SkillMst.h"
#include "player/UserFontSetting.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "master/EffectMst.h"
#include "script/CUIFeedArrow2.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

using engine::Vec2;

namespace {

// Every animation one frame of `frames` steps that stays when it ends; idle
// loops, so that it reports an end each time round.
EdgeAnime* makeEntryAnime(int layer, int frames) {
    // The row is built from the requested step count, so a test can choose how long each animation
    // runs: 3 gives "0,0,0,3", and 100000 gives one that outlasts the page's patience.
    const std::string line = "0,0,0," + std::to_string(frames);
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(layer, std::vector<engine::Texture2D*>{}, EdgeAnimeCgg::cggWithArray({}),
                EdgeAnimeCgs::cgsWithArray({line}), false);
    // The ids 1 to 5 are filled so that the ones the motions start with, such as 2 and 4, exist
    // beside the idle 0. All share the same row and so take equally long.
    for (int id = 1; id <= 5; ++id) anime->addCgs(id, EdgeAnimeCgs::cgsWithArray({line}), 1);
    return anime;
}

// The concrete page under test. Its public fields are the settings a test turns, and the overrides
// read them when the base page asks. A change to moveType or speed is therefore seen at the next
// call, while frames, slow, the skills and the texts need reset() or a swipe, which make the
// entry's animation and window contents anew.
class TestPage : public DescriptionBaseScene {
public:
    // Layer 2 is the base that layerAt() adds its argument to, so layerAt(3) is 5 on this page.
    // Tests compare against layerAt() rather than fixed numbers for that reason.
    TestPage() { setUseLayer(2); }

    int moveType = 1;
    int speed = 2;
    int frames = 3;
    float slow = 1.0f;
    std::vector<int> entries;
    std::string words[3] = {"first", "second", "third"};
    std::string story = "A story";
    // A null skill means the entry has none: createWindow() then passes id 0, and the panel gets
    // no button or name for it.
    engine::RefPtr<SkillMst> qb;
    engine::RefPtr<SkillMst> sqb;
    // Counts calls to swipeChangeUnit(), whether or not the entry changes, so a test can tell a
    // refused swipe from one that found nothing.
    int swipes = 0;
    int details = 0;

    void drawIndividualDesc() override {}
    // The window is created once and afterwards refilled in place. Returning the same object is
    // what lets its labels outlive a swipe; a new window per call would break the test that
    // compares the label pointers. The skill ids are set before initQBDesc(), so that it works
    // with those of the current entry.
    DescriptionBaseWindow* createWindow() override {
        if (!_window) {
            _window = DescriptionBaseWindow::create(this, layerAt(7));
            addChild(_window.get());
        }
        _window->setWords(words[0], words[1], words[2]);
        _window->drawStory(story, -3, -6, 4, 1);
        _window->drawWordLabel(8);
        _window->setSkillIds(qb ? qb->getSkillID() : 0, sqb ? sqb->getSkillID() : 0);
        _window->initQBDesc();
        return _window.get();
    }
    SkillMst* getQBSkillMst() override { return qb.get(); }
    SkillMst* getSQBSkillMst() override { return sqb.get(); }
    // Each call makes a new animation with the present values of frames and slow. One that is
    // already playing keeps its old length and speed, which is why tests call reset() after
    // changing either field.
    EdgeAnime* getUnitAnime() override {
        EdgeAnime* anime = makeEntryAnime(layerAt(3), frames);
        anime->setAnimeSlow(slow);
        return anime;
    }
    bool cutInPicture = false;
    // With cutInPicture off the list is empty and an action starts without a cut-in. With it on,
    // one filled sprite is enough to bring the page into its cut-in state.
    std::vector<GameSprite*> getCutInImage() override {
        if (!cutInPicture) return {};
        GameSprite* picture = GameSprite::createFill(200, 300, engine::Color3B::WHITE);
        LayerManager::getInstance()->addSprite(layerAt(5), picture, 0, 0, 0);
        return {picture};
    }
    Vec2 getDispPoint() override { return Vec2(100, 600); }
    int getElement() override { return 1; }
    int getEffectProcessID() override { return 0; }
    void changeDetailImage() override { ++details; }
    // Finds the index of the current entry and asks for the next obtained one. A leftward swipe
    // has a negative dx and goes forward: with entries 10, 11, 12 all obtained and unitId 10, it
    // gives 11, while a rightward swipe wraps to 12.
    void swipeChangeUnit(float dx) override {
        ++swipes;
        const int count = static_cast<int>(entries.size());
        // Index 0 is the starting point if unitId is not among the entries.
        int at = 0;
        for (int i = 0; i < count; ++i) {
            if (entries[static_cast<size_t>(i)] == UnitDictBaseScene::unitId) at = i;
        }
        const int next = findNextObtained(count, at, dx < 0, [this](int i) { return existDictionaryInfo(i); });
        // An empty list gives -1, and unitId then stays as it was. The check also keeps -1 from
        // being cast to a huge index.
        if (next >= 0) UnitDictBaseScene::unitId = entries[static_cast<size_t>(next)];
    }
    // Must equal the group that the fixture's obtained() registers its switch text under, or no
    // entry would count as obtained.
    int getSwitchType() override { return 50; }
    Vec2 getMoveOffsetPoint() override { return Vec2(); }
    int getMoveType() override { return moveType; }
    int getBackMoveType() override { return 1; }
    int getMoveSpeed() override { return speed; }

private:
    engine::RefPtr<DescriptionBaseWindow> _window;
};

// Owns the page and clears the shared statics around each test. They belong to the class, not to a
// page, so values left by one test would otherwise reach the next.
class DescriptionPageTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        UnitDictBaseScene::initStaticStatus();
    }
    void TearDown() override {
        // The page is released first, while the layers and lists set up by the base fixture are
        // still there.
        page.reset();
        UnitDictBaseScene::initStaticStatus();
        tv2test::GameLayersFixture::TearDown();
    }
    // Replaces the page held so far, so loops can call this once per case. The returned pointer is
    // owned by the fixture and is valid until the next open or TearDown.
    TestPage* open() {
        page = engine::RefPtr<TestPage>(new TestPage());
        page->initialize();
        return page.get();
    }
    // The window's text controls, as the page's layouts give them.
    TestPage* openWithTexts() {
        page = engine::RefPtr<TestPage>(new TestPage());
        // The layouts go in before initialize(), because the window and its texts are built there.
        // A layout added later has no effect until reset() draws the texts again.
        LayoutCacheList* layouts = page->getLayoutCacheList();
        layouts->addLayout("unit_desc_text", engine::Rect(44, 690, 552, 270), 26);
        layouts->addLayout("unit_word_feed", engine::Rect(560, 950, 32, 24), 0);
        layouts->addLayout("effect_name_qb", engine::Rect(50, 805, 400, 40), 28);
        page->initialize();
        return page.get();
    }
    // One frame: the page's own step, then the animations'.
    void frame(int n = 1) {
        // The order matters for exact frame counts: the page steps first, so an animation that
        // ends in the second half of a frame is noticed by the page one frame later.
        for (int i = 0; i < n; ++i) {
            page->updateEvent();
            EdgeAnimeList::shared()->action(1.0f / 60);
        }
    }
    // Registers the text whose bits tell which entries are obtained. Each character is a
    // hexadecimal digit read from its high bit: "E0" starts with 1110 and marks entries 0, 1 and
    // 2, "C0" marks 0 and 1.
    static void obtained(const std::string& text) {
        auto* info = new UserSwitchInfo();
        info->setGroupID(50);
        info->setValue(text);
        UserSwitchInfoList::shared()->addObject(50, info);
    }
    engine::RefPtr<TestPage> page;
};

TEST_F(DescriptionPageTest, InitStaticStatusZeroesTheFourStatics) {
    // Four different nonzero values, so a static that is left out of the clearing shows up by its
    // own number.
    UnitDictBaseScene::unitId = 7;
    UnitDictBaseScene::unitDescriptionTab = 1;
    UnitDictBaseScene::wordType = 2;
    UnitDictBaseScene::motionType = 3;
    UnitDictBaseScene::initStaticStatus();
    EXPECT_EQ(0, UnitDictBaseScene::unitId);
    EXPECT_EQ(0, UnitDictBaseScene::unitDescriptionTab);
    EXPECT_EQ(0, UnitDictBaseScene::wordType);
    EXPECT_EQ(0, UnitDictBaseScene::motionType);
}

TEST_F(DescriptionPageTest, ABasePageKeepsLayerTwoAndSlidesBack) {
    // The page is deliberately not initialized here: state -1 is what it holds before initialize()
    // moves it to STATE_WAIT.
    engine::RefPtr<TestPage> base = engine::RefPtr<TestPage>(new TestPage());
    EXPECT_EQ(2, base->getUseLayer());
    EXPECT_FALSE(base->isFadeBack());
    EXPECT_EQ(-1, base->getState());
    base->setUseLayer(5);
    EXPECT_EQ(5 + 13, base->layerAt(13));
}

TEST_F(DescriptionPageTest, ANewPageStartsOnTheStoryTabInMotionZeroWithWordTypeTwo) {
    // The statics are given other values first, to show that opening a page overwrites them
    // instead of carrying on from the page before.
    UnitDictBaseScene::unitDescriptionTab = 1;
    UnitDictBaseScene::wordType = 0;
    UnitDictBaseScene::motionType = 3;
    open();
    EXPECT_EQ(DescriptionBaseScene::STATE_WAIT, page->getState());
    EXPECT_EQ(DescriptionBaseScene::MODE_DICT, page->getMode());
    EXPECT_EQ(0, page->getMotion());
    EXPECT_EQ(0, UnitDictBaseScene::unitDescriptionTab);
    EXPECT_EQ(0, UnitDictBaseScene::motionType);
    EXPECT_EQ(2, UnitDictBaseScene::wordType);
    EXPECT_EQ("third", page->getWindow()->getShownWord());
    EXPECT_EQ(UnitDict::TAB_STORY, page->getWindow()->getTab());
    EXPECT_EQ(Vec2(320, 550), page->getUnitPosition());
}

// The search starts at word 2 and goes 2, 0, 1, 2. With only "b" filled it steps twice and stops
// at type 1. With all three empty it is back at type 2 after the third step and shows nothing;
// without that limit it would go round forever.
TEST_F(DescriptionPageTest, EmptyWordsAreSteppedOverAtMostThreeTimes) {
    struct Case {
        std::vector<std::string> words;
        int type;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {{"a", "b", ""}, 0, "a"},
        {{"", "b", ""}, 1, "b"},
        {{"", "", ""}, 2, ""},
    };
    for (const Case& c : cases) {
        // Built by hand rather than with open(), since the words must be in place before
        // initialize() picks the first one to show.
        page = engine::RefPtr<TestPage>(new TestPage());
        for (int i = 0; i < 3; ++i) page->words[i] = c.words[static_cast<size_t>(i)];
        page->initialize();
        EXPECT_EQ(c.type, UnitDictBaseScene::wordType) << c.shown;
        EXPECT_EQ(c.shown, page->getWindow()->getShownWord());
    }
}

TEST_F(DescriptionPageTest, ChangeWordGivesNothingForAnUnknownType) {
    open();
    // The types count from zero, so WORD_1 is the second word. The value 3 is one past the last,
    // and it must also clear the shown word rather than leave "second" standing.
    EXPECT_EQ("second", page->getWindow()->changeWord(UnitDict::WORD_1));
    EXPECT_EQ("", page->getWindow()->changeWord(static_cast<UnitDict::WORDTAB_TYPE>(3)));
    EXPECT_EQ("", page->getWindow()->getShownWord());
}

TEST_F(DescriptionPageTest, ObtainedEntriesComeFromTheSwitchTextBits) {
    open();
    EXPECT_FALSE(page->existDictionaryInfo(0));  // no switch yet
    obtained("A0");
    // "A0" is 1010 0000 in bits, so entries 0 and 2 are obtained and 1 and 3 are not. Index 8 lies
    // past the eight bits of the text, and -1 before them; both must read as not obtained.
    const std::vector<std::pair<int, bool>> cases = {{0, true}, {1, false}, {2, true}, {3, false}, {8, false},
                                                     {-1, false}};
    for (const auto& c : cases) EXPECT_EQ(c.second, page->existDictionaryInfo(c.first)) << c.first;
}

TEST_F(DescriptionPageTest, TheNextObtainedEntryWrapsAndPassesOverTheOthers) {
    struct Case {
        std::vector<bool> got;
        int from;
        bool forward;
        int expected;
    };
    // The edge cases are a wrap at either end, gaps that are passed over, a lone obtained entry
    // that finds itself again after a full round, an empty list that gives -1, and a start index
    // of 9 in a list of three, which must still lead to a valid index.
    const std::vector<Case> cases = {
        {{true, true, true}, 2, true, 0},         {{true, true, true}, 0, false, 2},
        {{true, false, true, false}, 0, true, 2}, {{true, false, false}, 0, true, 0},
        {{true, false, false}, 0, false, 0},      {{}, 0, true, -1},
        {{false, true, true}, 9, true, 1},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.got.size());
        // The lambda indexes the vector without a bounds check, so findNextObtained() may ask
        // about indices from 0 to count - 1 and no others, even when the start is out of range.
        EXPECT_EQ(c.expected, DescriptionBaseScene::findNextObtained(
                                  count, c.from, c.forward, [&](int i) { return c.got[static_cast<size_t>(i)]; }))
            << c.from << " " << c.forward;
    }
}

TEST_F(DescriptionPageTest, ASwipeNeedsOneHundredUnitsAndFewMoves) {
    obtained("E0");  // entries 0, 1 and 2
    struct Case {
        float endX;
        int moves;
        bool changes;
    };
    // All swipes start at x 500. Ending at 400 is exactly 100 units and counts, 401 is 99 and does
    // not. Up to 21 move events are accepted and the 22nd cancels the swipe. The end at 700 tests
    // the other direction.
    const std::vector<Case> cases = {{400, 0, true}, {401, 0, false}, {400, 21, true}, {400, 22, false},
                                     {700, 0, true}};
    for (const Case& c : cases) {
        open();
        page->entries = {10, 11, 12};
        UnitDictBaseScene::unitId = 10;
        page->swipeBegan(500, true);
        for (int i = 0; i < c.moves; ++i) page->swipeMoved();
        page->swipeEnded(c.endX);
        EXPECT_EQ(c.changes ? 1 : 0, page->swipes) << c.endX << " " << c.moves;
        if (c.changes) {
            // Going back from the first entry wraps to the last, hence 12 for the swipe to the
            // right.
            EXPECT_EQ(c.endX < 500 ? 11 : 12, UnitDictBaseScene::unitId);
        }
    }
}

TEST_F(DescriptionPageTest, ASwipeOutsideTheAreaOrDuringAnActionDoesNothing) {
    obtained("E0");
    open();
    page->entries = {10, 11, 12};
    // The second argument says whether the touch began inside the swipe area. With false, even a
    // distance of 200 units is ignored.
    page->swipeBegan(500, false);
    page->swipeEnded(300);
    EXPECT_EQ(0, page->swipes);
    page->tapAnimationButton();
    // These are the states an action passes through before it rests in 7. They are set directly,
    // so no attack has to run. In each of them the back press is refused as well, and effect mode
    // stays on.
    for (int state : {3, 4, 5, 6}) {
        page->changeState(state);
        page->swipeBegan(500, true);
        page->swipeEnded(300);
        EXPECT_EQ(0, page->swipes) << state;
        EXPECT_FALSE(page->touchBackPressed()) << state;
        EXPECT_EQ(DescriptionBaseScene::MODE_EFFECT, page->getMode());
    }
}

TEST_F(DescriptionPageTest, TabWordTypeAndModeSurviveASwipe) {
    obtained("C0");
    open();
    page->entries = {10, 11};
    UnitDictBaseScene::unitId = 10;
    page->tapWordTab();
    page->tapWordArea();  // third -> first
    EXPECT_EQ(0, UnitDictBaseScene::wordType);
    // Motion 1 differs from the 0 a new page starts with, so the check after the swipe can tell a
    // kept motion from a reset one.
    page->tapMotionButton();
    page->swipeBegan(500, true);
    page->swipeEnded(300);
    EXPECT_EQ(11, UnitDictBaseScene::unitId);
    EXPECT_EQ(1, UnitDictBaseScene::unitDescriptionTab);
    EXPECT_EQ(0, UnitDictBaseScene::wordType);
    EXPECT_EQ(1, page->getMotion());
    EXPECT_EQ(UnitDict::TAB_WORD, page->getWindow()->getTab());
    page->tapAnimationButton();
    // The second swipe is made in effect mode, where the new entry must take the place at x 440
    // and not the dictionary's 320.
    page->swipeBegan(500, true);
    page->swipeEnded(300);
    EXPECT_EQ(DescriptionBaseScene::MODE_EFFECT, page->getMode());
    EXPECT_EQ(Vec2(440, 550), page->getUnitPosition());
}

TEST_F(DescriptionPageTest, MotionZeroPlaysIdleTwiceThenTheAttackOnce) {
    open();
    // An id is added to the list only when it differs from the last one, so idle rounds that
    // follow each other make a single entry and the expected order reads 0, 2, 0. Forty frames are
    // ample for animations of three steps.
    std::vector<int> played = {page->getEntryAnime()->getActiveAnimeID()};
    for (int i = 0; i < 40; ++i) {
        frame();
        const int id = page->getEntryAnime()->getActiveAnimeID();
        if (id != played.back() || page->getEntryAnime()->getFrameIndex() == 0) {
            if (id != played.back()) played.push_back(id);
        }
    }
    // An assertion rather than an expectation, because the indexing below needs three elements.
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(0, played[0]);
    EXPECT_EQ(2, played[1]);
    EXPECT_EQ(0, played[2]);
}

// A tap changes the motion at once, but the visible icon follows later: it stays at 0,
// highlighted, for ten frames and becomes 1 on the eleventh. The motions run 0 to 3 and wrap, also
// when taps follow each other with no frame between.
TEST_F(DescriptionPageTest, TheMotionButtonStepsAndSwapsTheIconOnTheEleventhFrame) {
    open();
    page->tapMotionButton();
    EXPECT_EQ(1, page->getMotion());
    EXPECT_TRUE(page->isMotionHighlight());
    EXPECT_EQ(0, page->getVisibleMotionIcon());
    frame(10);
    EXPECT_EQ(0, page->getVisibleMotionIcon());
    EXPECT_TRUE(page->isMotionHighlight());
    frame();
    EXPECT_EQ(1, page->getVisibleMotionIcon());
    EXPECT_FALSE(page->isMotionHighlight());
    for (int expected : {2, 3, 0}) {
        page->tapMotionButton();
        EXPECT_EQ(expected, page->getMotion());
    }
    // The first animation of each motion, indexed by the motion: 0 and 1 both begin with idle, 2
    // with animation 2 and 3 with animation 4.
    static const int kFirst[4] = {0, 0, 2, 4};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(kFirst[page->getMotion()], page->getEntryAnime()->getActiveAnimeID());
        page->tapMotionButton();
    }
}

TEST_F(DescriptionPageTest, EffectModeFacesTheMirroredDummy) {
    // The scale is a user setting, fixed before the page opens because the 1.8 expected of the
    // dummy holds for this value.
    UserState::shared()->setUnitScale(0);
    open();
    page->tapAnimationButton();
    EXPECT_EQ(DescriptionBaseScene::MODE_EFFECT, page->getMode());
    EXPECT_EQ(Vec2(440, 550), page->getUnitPosition());
    ASSERT_NE(nullptr, page->getEnemyAnime());
    EXPECT_EQ(Vec2(170, 550), page->getEnemyAnime()->getPositionUI());
    EXPECT_TRUE(page->getEnemyAnime()->getIsFlipX());
    EXPECT_FLOAT_EQ(1.8f, page->getEnemyAnime()->getAnimeScaleX());
    EXPECT_NE(nullptr, page->getEnemyAnime()->getCgs(0)) << "the idle is the dummy's animation 0";
    EXPECT_EQ(0, page->getEnemyAnime()->getActiveAnimeID());
    EXPECT_EQ(UnitDict::TAB_EFFECT, page->getWindow()->getTab());
    // Back is a two-step affair in effect mode. The first press returns false, meaning the page
    // stays, and goes to dictionary mode with the dummy hidden but still existing. The second
    // returns true.
    EXPECT_FALSE(page->touchBackPressed());
    EXPECT_EQ(DescriptionBaseScene::MODE_DICT, page->getMode());
    EXPECT_EQ(Vec2(320, 550), page->getUnitPosition());
    EXPECT_FALSE(page->getEnemyAnime()->getIsVisible());
    EXPECT_TRUE(page->touchBackPressed());
}

// Button 200 is the normal attack, action type 0. The page travels in state 3, acts in 4, comes
// home in 6 and rests in 7, where the action type is -1 again and the buttons are enabled.
TEST_F(DescriptionPageTest, TheNormalAttackRunsTheWholeCycle) {
    open();
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(200));
    EXPECT_EQ(0, page->getActionType());
    EXPECT_EQ(0, page->getSkillKind());
    EXPECT_FALSE(page->tapEffectButton(201));  // no QB skill
    std::vector<int> states = {page->getState()};
    // The limit of 2000 frames makes a cycle that hangs fail the comparison below instead of
    // blocking the run. States are sampled at the end of a frame, so one entered and left within a
    // single frame would not be listed.
    for (int i = 0; i < 2000 && page->getState() != 7; ++i) {
        frame();
        if (page->getState() != states.back()) states.push_back(page->getState());
    }
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7}), states);
    EXPECT_EQ(-1, page->getActionType());
    EXPECT_EQ(Vec2(440, 550), page->getUnitPosition());
    EXPECT_TRUE(page->getWindow()->isAttackBtnEnabled());
}

TEST_F(DescriptionPageTest, StandingEntriesActAfterTheirSpeedsWait) {
    // Pairs of speed and frames waited at slow factor 1. The slow factor multiplies the wait:
    // speed 2 at factor 2 waits 6 * 2 = 12 frames, is still in state 3 after them and enters 4 on
    // the thirteenth. Speed 9, above the range, waits as little as 5.
    const std::vector<std::pair<int, int>> cases = {{1, 8}, {2, 6}, {3, 4}, {4, 2}, {5, 0}, {9, 0}};
    for (int slow : {1, 2}) {
        for (const auto& c : cases) {
            open();
            page->moveType = 3;
            page->speed = c.first;
            page->slow = static_cast<float>(slow);
            // The slow factor is read when the entry's animation is made, so the animation has to
            // be made again here.
            page->reset();
            page->tapAnimationButton();
            ASSERT_TRUE(page->tapEffectButton(200));
            const int wait = c.second * slow;
            frame(wait);
            EXPECT_EQ(3, page->getState()) << c.first << " x" << slow;
            frame();
            EXPECT_EQ(4, page->getState()) << c.first << " x" << slow;
            EXPECT_EQ(Vec2(440, 550), page->getUnitPosition());
        }
    }
}

TEST_F(DescriptionPageTest, MoveConstantsByMoveTypeAndSpeed) {
    open();
    page->moveType = 1;
    // Seconds per unit of distance for move type 1, by speed. Speed 0 is outside the table and
    // gets the value of speed 2.
    const std::vector<std::pair<int, float>> travel = {{1, 0.0025f}, {2, 0.002f}, {3, 0.0016f},
                                                       {4, 0.0012f}, {5, 0.0007f}, {0, 0.002f}};
    for (const auto& c : travel) {
        page->speed = c.first;
        EXPECT_FLOAT_EQ(c.second, page->getAttackMoveSpeed()) << c.first;
    }
    EXPECT_FLOAT_EQ(0.001f, page->getAttackMoveDt());
    page->moveType = 4;
    EXPECT_FLOAT_EQ(0.01f, page->getAttackMoveDt());
    EXPECT_FLOAT_EQ(0.0f, page->getAttackMoveSpeed());
    // Move type 2 has no attack travel constants and gives 0. The values for the way back are
    // looked up by getBackMoveType(), which is 1 on this page throughout.
    page->moveType = 2;
    EXPECT_FLOAT_EQ(0.0f, page->getAttackMoveDt());
    EXPECT_FLOAT_EQ(0.08f, page->getBackMoveDt());
    EXPECT_FLOAT_EQ(0.0007f, page->getBackMoveSpeed());
}

TEST_F(DescriptionPageTest, TypeOneSpeedTwoTakesTwoThousandthsPerUnit) {
    open();
    page->tapAnimationButton();
    // Set before the button is tapped, because the tap works out the destination and the travel
    // time.
    page->moveType = 1;
    page->speed = 2;
    ASSERT_TRUE(page->tapEffectButton(200));
    EXPECT_TRUE(page->isMoving());
    const Vec2 home(440, 550);
    // The entry stops beside the dummy: half of each width apart, less 8 units of overlap. Were
    // both widths 0, the target would be 170 - 8 = 162, the distance 278 and the time 0.556 s. The
    // tolerance of 0.01 s equals five units at this speed, enough for the truncation to whole
    // units.
    const float width = page->getEnemyAnime()->getSize().width / 2 + page->getEntryAnime()->getSize().width / 2;
    const float targetX = 170 + width - 8;
    const int distance = static_cast<int>(std::hypot(home.x - static_cast<int>(targetX), 0.0f));
    EXPECT_NEAR(0.002f * distance, page->getMoveTime(), 0.01f);
}

TEST_F(DescriptionPageTest, AnyOtherMoveTypeIsOnItsTargetInTheFirstFrame) {
    open();
    // Type 4 has a travel speed of 0 seconds per unit, so the travel takes no time and the first
    // frame both places the entry and starts the action.
    page->moveType = 4;
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(200));
    const float width = page->getEnemyAnime()->getSize().width / 2 + page->getEntryAnime()->getSize().width / 2;
    frame();
    EXPECT_FLOAT_EQ(170 + width - 8, page->getUnitPosition().x);
    EXPECT_FALSE(page->isMoving());
    EXPECT_EQ(4, page->getState());
}

TEST_F(DescriptionPageTest, TravelStepsEvenlyAndEndsExactlyOnTheDestination) {
    open();
    page->tapAnimationButton();
    // The resting state keeps the action cycle from setting a destination of its own while the
    // travel is measured.
    page->changeState(7);
    // A move time of 0.1 s over dt 0.001: six frames.
    ASSERT_EQ(Vec2(440, 550), page->getUnitPosition());
    // The dt and the time are set before the destination, since the step can be read as soon as
    // the destination is given: 300 - 440 = -140 units over six frames is -23.333 per frame.
    page->setMoveDt(0.001f);
    page->setMoveTime(0.1f);
    page->setDestPositon(300, 550);
    EXPECT_NEAR(-23.333, page->getStepX(), 0.001);
    for (int i = 1; i <= 5; ++i) {
        frame();
        EXPECT_NEAR(440 - 23.333 * i, page->getUnitPosition().x, 0.01) << i;
        EXPECT_TRUE(page->isMoving());
    }
    // The last frame must land on the destination itself. Adding up the rounded steps could miss
    // it by a fraction, so this check is exact where the ones before allow 0.01.
    frame();
    EXPECT_EQ(Vec2(300, 550), page->getUnitPosition());
    EXPECT_FALSE(page->isMoving());
}

TEST_F(DescriptionPageTest, AWayBackUnderOneUnitReachesHomeInTheSameFrame) {
    open();
    // An entry of move type 3 acts where it stands, and speed 5 has no wait, so one frame leads to
    // state 4 and the way home has length zero.
    page->moveType = 3;
    page->speed = 5;
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(200));
    frame();
    ASSERT_EQ(4, page->getState());
    for (int i = 0; i < 600 && page->getState() == 4; ++i) frame();
    EXPECT_EQ(6, page->getState());
    // The dt of the way back is already set although nothing moves; the zero distance ends the
    // travel at once, and one more frame reaches state 7.
    EXPECT_FLOAT_EQ(0.08f, page->getDt());
    EXPECT_FALSE(page->isMoving());
    frame();
    EXPECT_EQ(7, page->getState());
}

TEST_F(DescriptionPageTest, AnActionThatNeverEndsMovesOnAfterFiveHundredFrames) {
    open();
    // Longer than the test runs, so the end of the animation cannot be what moves the state on.
    // The reset() below is needed for the entry to get it.
    page->frames = 100000;
    page->moveType = 3;
    page->speed = 5;
    page->reset();
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(200));
    frame();
    ASSERT_EQ(4, page->getState());
    // The limit is exact: after 500 further frames the action is still in state 4, and the next
    // one leaves it.
    frame(500);
    EXPECT_EQ(4, page->getState());
    frame();
    EXPECT_NE(4, page->getState());
}

TEST_F(DescriptionPageTest, ASlowFactorBelowOneCountsAsOne) {
    open();
    // Cut to a whole number this factor would be 0, and dividing by that gives no finite result.
    // Counted as 1, it leaves dt at the plain 0.001 of move type 1.
    page->slow = 0.5f;
    page->reset();
    page->moveType = 1;
    const float dt = page->getAttackMoveDt();
    EXPECT_TRUE(std::isfinite(dt));
    EXPECT_FLOAT_EQ(0.001f, dt);
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(200));
    // The coordinates are checked in each frame of the travel, as a step that is not finite would
    // spoil the position from then on.
    for (int i = 0; i < 200 && page->getState() == 3; ++i) {
        frame();
        EXPECT_TRUE(std::isfinite(page->getUnitPosition().x));
        EXPECT_TRUE(std::isfinite(page->getUnitPosition().y));
    }
    EXPECT_EQ(4, page->getState());
}

TEST_F(DescriptionPageTest, EffectTextsGiveKindDelayAndGroup) {
    // Entries are separated by commas and read as kind, delay, group: "1:5:200" is kind 1 after 5
    // frames with group 200. "7:1" has two fields and is dropped, which leaves three. A kind of -1
    // is kept here and sorted out when the effects are played.
    const auto entries = DescriptionBaseScene::readEffectText("2:0:100,1:5:200,-1:0:300,7:1");
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(2, entries[0].kind);
    EXPECT_EQ(100, entries[0].groupId);
    EXPECT_EQ(1, entries[1].kind);
    EXPECT_EQ(5, entries[1].delay);
    EXPECT_EQ(200, entries[1].groupId);
    EXPECT_EQ(-1, entries[2].kind);
    EXPECT_TRUE(DescriptionBaseScene::readEffectText("0").empty());
    EXPECT_TRUE(DescriptionBaseScene::readEffectText("").empty());
    EXPECT_TRUE(DescriptionBaseScene::readEffectText("1:2").empty());
}

TEST_F(DescriptionPageTest, ProcessListsGiveTheEffectProcessAndTheTarget) {
    struct Case {
        const char* text;
        int process;
        int target;
    };
    // The process is the second field of the first entry, or -1 if that entry lacks it. The target
    // is the fourth field of the first entry that has one: "1:55,2:1:1:3:9" gives 55 from the
    // first entry and 3 from the second, and a leading comma gives process -1 but still target 4.
    const std::vector<Case> cases = {
        {"1:300:1:1:10@20", 300, 1}, {"1:300:2:2:5,1:301:1:1:7", 300, 2}, {"1", -1, -1},
        {"", -1, -1},                {"1:55,2:1:1:3:9", 55, 3},            {",1:2:3:4:5", -1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.process, DescriptionBaseScene::readActionProcessID(c.text)) << c.text;
        EXPECT_EQ(c.target, DescriptionBaseScene::readTargetField(c.text)) << c.text;
    }
}

TEST_F(DescriptionPageTest, AQbIsTakenAsASkillOfKindOne) {
    auto* skill = new SkillMst();
    skill->setSkillID(900);
    skill->setSkillName("Blaze");
    SkillMstList::shared()->storeRecord(skill);
    open();
    page->qb = skill;
    // The skill is assigned after opening, so the panel needs this reset to gain button 201.
    page->reset();
    page->tapAnimationButton();
    ASSERT_TRUE(page->getWindow()->hasEffectButton(201));
    ASSERT_TRUE(page->tapEffectButton(201));
    EXPECT_EQ(1, page->getActionType());
    EXPECT_EQ(1, page->getSkillKind());
    EXPECT_EQ(3, page->getState());
}
// The tap prepares the travel, so isMoving() is true at once, but the cut-in holds it: the entry's
// animation is paused and the position stays at home in state 3. Leaving the cut-in lifts the
// pause, and the next frame moves the entry left towards the dummy.
TEST_F(DescriptionPageTest, TheTravelWaitsPausedUntilTheCutInPictureHasSlidIn) {
    auto* skill = new SkillMst();
    skill->setSkillID(902);
    skill->setSkillName("Blaze");
    SkillMstList::shared()->storeRecord(skill);
    open();
    page->qb = skill;
    page->cutInPicture = true;
    page->reset();
    page->tapAnimationButton();
    ASSERT_TRUE(page->tapEffectButton(201));
    ASSERT_TRUE(page->isCutIn());
    EXPECT_TRUE(page->getEntryAnime()->isPause());
    EXPECT_TRUE(page->isMoving());
    for (int i = 0; i < 30; ++i) {
        frame();
        EXPECT_EQ(Vec2(440, 550), page->getUnitPosition()) << i;
        EXPECT_EQ(3, page->getState());
    }
    // The end of the first picture's slide.
    page->skillCutinExit();
    ASSERT_FALSE(page->isCutIn());
    EXPECT_FALSE(page->getEntryAnime()->isPause());
    frame();
    EXPECT_LT(page->getUnitPosition().x, 440.0f);
}

TEST_F(DescriptionPageTest, TheFixedPartsAndTheEffectPanelStandOnTheirLayers) {
    auto* skill = new SkillMst();
    skill->setSkillID(901);
    SkillMstList::shared()->storeRecord(skill);
    open();
    LayerManager* layers = LayerManager::getInstance();
    for (int tag : {DescriptionBaseScene::TAG_MOTION, DescriptionBaseScene::TAG_DETAIL,
                    DescriptionBaseScene::TAG_ANIMATION})
        EXPECT_NE(nullptr, layers->get(page->layerAt(11))->getChildByTag(tag)) << tag;
    EXPECT_NE(nullptr, layers->get(page->layerAt(7))->getChildByTag(DescriptionBaseScene::TAG_STORY_TAB));
    EXPECT_NE(nullptr, layers->get(page->layerAt(0))->getChildByTag(DescriptionBaseScene::TAG_WINDOW));
    // The panel's layer is kept across reset() and its buttons come and go, so this pointer serves
    // for all the checks below.
    GameLayer* panel = layers->get(page->layerAt(7));
    EXPECT_NE(nullptr, panel->getChildByTag(200));
    EXPECT_EQ(nullptr, panel->getChildByTag(201));
    page->qb = skill;
    page->reset();
    EXPECT_NE(nullptr, panel->getChildByTag(201));
    EXPECT_EQ(nullptr, panel->getChildByTag(202));
    // Dropping the skill and resetting must take the button away again, or an entry without a QB
    // would inherit the one of the entry before.
    page->qb.reset();
    page->reset();
    EXPECT_EQ(nullptr, panel->getChildByTag(201));
}

TEST_F(DescriptionPageTest, TheWindowsTextsFollowTheTabsAndAreReusedByTheNextEntry) {
    obtained("C0");
    openWithTexts();
    page->entries = {10, 11};
    UnitDictBaseScene::unitId = 10;
    DescriptionBaseWindow* window = page->getWindow();
    ASSERT_NE(nullptr, window->getStoryLabel());
    ASSERT_NE(nullptr, window->getWordLabel());
    ASSERT_NE(nullptr, window->getFeedArrow());
    EXPECT_EQ("A story", window->getStoryLabel()->getString());
    EXPECT_EQ("third", window->getWordLabel()->getString()) << "word type 2 first";
    EXPECT_FALSE(window->getFeedArrow()->isVisible()) << "the arrow is the words tab's";
    page->tapWordTab();
    EXPECT_TRUE(window->getFeedArrow()->isVisible());
    page->tapWordArea();
    EXPECT_EQ("first", window->getWordLabel()->getString());
    page->tapStoryTab();
    EXPECT_FALSE(window->getFeedArrow()->isVisible());
    // The pointer is kept to show that the swipe refills this very label. The new story is set
    // before the swipe because createWindow() draws it while the entry changes.
    StringLabelList* story = window->getStoryLabel();
    page->story = "Another story";
    page->swipeBegan(500, true);
    page->swipeEnded(300);
    ASSERT_EQ(11, UnitDictBaseScene::unitId);
    EXPECT_EQ(story, window->getStoryLabel()) << "a swipe changes the text, not the label";
    EXPECT_EQ("Another story", story->getString());
    EXPECT_EQ(page->layerAt(8), story->getLayerID());
}

TEST_F(DescriptionPageTest, TheEffectPanelNamesTheQbOnlyWhileItsSkillExists) {
    auto* skill = new SkillMst();
    skill->setSkillID(903);
    skill->setSkillName("Blaze Edge");
    SkillMstList::shared()->storeRecord(skill);
    openWithTexts();
    // An entry without the skill gives an empty name, not an error. Button 202 stays empty even
    // after the QB is set, as the two names are independent.
    EXPECT_EQ("", page->getWindow()->getEffectSkillName(201));
    page->qb = skill;
    page->reset();
    EXPECT_EQ("Blaze Edge", page->getWindow()->getEffectSkillName(201));
    EXPECT_EQ("", page->getWindow()->getEffectSkillName(202));
    page->qb.reset();
    page->reset();
    EXPECT_EQ("", page->getWindow()->getEffectSkillName(201)) << "the name goes with its button";
}

TEST_F(DescriptionPageTest, TheQbAndSqbNamesAreDrawnInTheTextFontAndTheFontComesBack) {
    auto* qb = new SkillMst();
    qb->setSkillID(903);
    qb->setSkillName("Blaze Edge");
    SkillMstList::shared()->storeRecord(qb);
    auto* sqb = new SkillMst();
    sqb->setSkillID(904);
    sqb->setSkillName("Blaze Storm");
    SkillMstList::shared()->storeRecord(sqb);
    openWithTexts();
    // This layout is added after the page was opened, and the reset() below is what draws the name
    // into it.
    page->getLayoutCacheList()->addLayout("effect_name_sqb", engine::Rect(50, 905, 400, 40), 28);
    page->qb = qb;
    page->sqb = sqb;
    UserFontSetting::shared()->setFontName("Before.ttf");
    page->reset();
    // The font name is read before resetFont() clears it, and the clearing comes before the
    // assertions, so a failing one cannot leave "Before.ttf" in the shared setting for later
    // tests.
    const std::string after = UserFontSetting::shared()->getFontName();
    UserFontSetting::shared()->resetFont();
    for (const char* name : {"qb_label", "sqb_label"}) {
        StringLabelList* label = page->getCacheStringLabelList(DescriptionBaseWindow::CACHE_KEY_EFFECT, name);
        ASSERT_NE(nullptr, label) << name;
        EXPECT_EQ(DescriptionBaseWindow::TEXT_FONT, label->getFontName()) << name;
    }
    EXPECT_EQ("Before.ttf", after) << "the font before comes back";
}

TEST_F(DescriptionPageTest, EffectTextsPlayBehindOrInFrontOfTheEntryAfterTheirDelay) {
    constexpr int kEffect = 7001;
    auto* effect = new EffectMst();
    effect->setEffectID(kEffect);
    effect->setEffectType(1);
    effect->setEffectFile("fx.png,fx_cgg.csv,fx_cgs.csv");
    effect->setScale(100);
    EffectMstList::shared()->addObject(kEffect, effect);
    // Every group named in the text gets a row, 300 included. Its effect could therefore be
    // played, and that it is not comes from the kind -1 alone.
    for (int group : {100, 200, 300}) {
        auto* row = new EffectGroupMst();
        row->setEffectGroupID(group);
        row->setEffectInfo("0:" + std::to_string(kEffect) + ":100:1:1:1:0:0");
        EffectGroupMstList::shared()->addObject(group, row);
    }
    open();
    page->tapAnimationButton();
    page->playEffect(nullptr, "2:0:100,1:5:200,-1:0:300");
    struct Played {
        int layer, z, wait;
        bool operator==(const Played& o) const { return layer == o.layer && z == o.z && wait == o.wait; }
    };
    std::vector<Played> played;
    // The shared list also holds the animations of the entry and the dummy, so the effects are
    // picked out by their id.
    for (int i = 0; i < static_cast<int>(EdgeAnimeList::shared()->getCount()); ++i) {
        EdgeAnime* anime = EdgeAnimeList::shared()->getAnime(i);
        if (anime->getAnimeID() == kEffect) played.push_back({anime->getLayerID(), anime->getZorder(), anime->getWaitFrame()});
    }
    ASSERT_EQ(2u, played.size()) << "kind -1 plays nothing";
    // Kind 2 goes behind the entry, on layerAt(1) with z 50 and no wait. Kind 1 goes in front, on
    // layerAt(4) with z 2000, and its delay of 5 arrives as the wait frames. The list keeps the
    // order of the text.
    EXPECT_TRUE(played[0] == (Played{page->layerAt(1), 50, 0}));
    EXPECT_TRUE(played[1] == (Played{page->layerAt(4), 2000, 5}));
}
}  // namespace
