// The party-combo timing game base through a small game that grades a
// scripted touch: its layers, the course's steps, the grade's word, sound
// and energy, the value the combo's units carry, the guide text's gate on
// touches, the leave count and the battle's table of games by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleManager.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/cri/SoundRequest.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// Steps a small subclass of the timing-game base frame by frame and reads back the layers, the
// listed players, the sound queue and the units' values. GradingTiming turns the first touch let
// through into a scripted grade and moves the course on, while XQBActionBaseTest packs the
// animations, makes the game and runs it until a condition holds. A test that taps must first get
// past the guide text, which playToTheTap does. The combo list, the player list and the table of
// games are shared by the tests, so what one test puts there has to be cleared again.
constexpr int kBaseLayer = BattleManager::OVERLAY_PARAM_KIND;
// Has to be longer than 10 frames, since the text is expected to pause at frame 10 on its way up.
constexpr int kGuideTextFrames = 30;
constexpr int kWordFrames = 5;
constexpr int kEnergyFrames = 6;
constexpr int kXqb = 7;
constexpr float kFrameSeconds = 0.3f;

// Grades the first touch the game proper sees with the scripted grade; its
// frame picture runs a short action on the way back.
class GradingTiming : public XQBActionBaseScene {
public:
    using XQBActionBaseScene::stopAllAnime;
    int grade = GRADE_GREAT;
    int touches = 0;
    RefPtr<Node> framePicture = RefPtr<Node>(Node::create());
    void initialize() override {
        XQBActionBaseScene::initialize();
        LayerManager::getInstance()->addChild(getUseLayer(3), 0, framePicture.get());
        // The subclass moves the course on itself, once its picture is on the layer.
        changeNextState();
    }
    std::string getGuideTextName() const override { return "guide_text"; }
    void gameMain() override {
        if (touches == 0) return;
        // The grade is set before the state moves on, because the following wait starts the word
        // that belongs to it.
        setGrade(grade);
        changeNextState();
    }
    bool touchGame(Touch*, Event*) override {
        // Only counts; the grading waits for the next gameMain. The count also shows the tests
        // whether the base let a touch through.
        ++touches;
        return true;
    }
    std::string getMiddleEnergyName() const override { return "energy_middle"; }
    std::string getMaxEnergyName() const override { return "energy_max"; }
    Node* getFrameNode() const override { return framePicture.get(); }

protected:
    void stateBackUpdate() override {
        // This runs on every frame of the way back. Without the flag each call would add another
        // delay and the picture would not come to rest.
        if (!_frameMoved) {
            framePicture->runAction(DelayTime::create(kFrameSeconds));
            _frameMoved = true;
        }
        XQBActionBaseScene::stateBackUpdate();
    }

private:
    bool _frameMoved = false;
};

class XQBActionBaseTest : public minigametest::MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(pack({{XQBActionBaseScene::PACKAGE,
                                       {{"guide_text", kGuideTextFrames},
                                        {"energy_middle", kEnergyFrames},
                                        {"energy_max", kEnergyFrames}}},
                                      {XQBActionBaseScene::JUDGE_PACKAGE,
                                       {{"miss/anime", kWordFrames},
                                        {"hit/anime", kWordFrames},
                                        {"great/anime", kWordFrames},
                                        {"fantastic/anime", kWordFrames}}}}));
        game = make();
        touch = adoptRef(new Touch());
        // Start and current point are the same, so this is a tap without movement; the one touch
        // serves every tap of a test.
        touch->setTouchInfo(0, Vec2(100, 100), Vec2(100, 100));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Dropped first, while the layers and the battle the game works on still exist.
            game.reset();
            // A registered factory may capture a local of its test by reference, so it must not
            // stay in the table after the test ends.
            BattleManager::setMinigameGame(BattleManager::MINIGAME_SWORD, nullptr);
            BattleXqbScriptEngineList::shared()->removeAllObjects();
        }
        MinigameFixture::TearDown();
    }
    // Sets the parameters but does not enter the game; the caller runs initialize when it wants
    // the layers and the course to start.
    static RefPtr<GradingTiming> make(bool waitForTouch = false) {
        RefPtr<GradingTiming> made(new GradingTiming());
        made->setParame(kBaseLayer, waitForTouch, kXqb);
        return made;
    }
    // Checks before each frame, so a condition that already holds costs no frame, and once more
    // after the last one. It steps whatever game the fixture holds at the time.
    template <class Done>
    bool runUntil(Done done, int cap = 600) {
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            frame(game.get());
        }
        return done();
    }
    // Goes through the base's handler, so the base decides whether touchGame sees the tap.
    void tap() { game->onTouchBegan(touch.get(), nullptr); }
    // Plays until touches are taken, then taps once.
    void playToTheTap() {
        game->initialize();
        // An ASSERT in a helper only leaves the helper, so callers wrap this in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(runUntil([&] { return game->isTouchOpen(); }));
        tap();
    }
    SSAnime* getGuideText() const {
        std::vector<SSAnime*> found = players("guide_text");
        return found.empty() ? nullptr : found[0];
    }
    // Lists the ids still waiting in the shared queue, in order. A test that compares the whole
    // list has to empty the queue first.
    static std::vector<int> battleSounds() {
        std::vector<int> out;
        for (const auto& r : SoundRequestList::shared()->getNowQueue()) out.push_back(r->getSoundID());
        return out;
    }

    RefPtr<GradingTiming> game;
    RefPtr<Touch> touch;
};

}  // namespace

TEST_F(XQBActionBaseTest, TheLayersFollowTheBaseAndTheStatesRunToNineAndStay) {
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(game->getUseLayer(n), kBaseLayer + n);
    EXPECT_EQ(game->getXqbId(), kXqb);
    EXPECT_FALSE(game->isWaitForTouch());
    std::vector<int> states;
    // Each state is read before the step, so eleven reads give 0 to 9 and then 9 again: the last
    // state does not run over.
    for (int i = 0; i < 11; ++i) {
        states.push_back(game->getState());
        game->changeNextState();
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
}

TEST_F(XQBActionBaseTest, EnteringDimsTheBattleAndTakesItsTouchesUntilTheGameGoes) {
    game->initialize();
    for (int layer : {2, 20, kBaseLayer + 1})
        EXPECT_FALSE(tv2test::GameWorld::layer(layer)->isActive()) << "layer " << layer;
    EXPECT_FALSE(tv2test::GameWorld::layer(kBaseLayer + 2)->getChildren().empty()) << "the mask";
    game->onSceneInvisible();
    for (int layer : {2, 20, kBaseLayer + 1}) EXPECT_TRUE(tv2test::GameWorld::layer(layer)->isActive());
    // The game's own layers must be left empty too, or the mask would stay over the battle.
    for (int n = 2; n <= 4; ++n)
        EXPECT_TRUE(tv2test::GameWorld::layer(game->getUseLayer(n))->getChildren().empty()) << "L" << n;
}

TEST_F(XQBActionBaseTest, EachGradeShowsItsWordWithItsSoundAndTheHighTwoTheirEnergy) {
    struct Case {
        int grade;
        const char* word;
        int sound;
        const char* energy;  // null: none
    } const cases[] = {{1, "miss/anime", 140, nullptr},
                       {2, "hit/anime", 139, nullptr},
                       {3, "great/anime", 138, "energy_middle"},
                       {4, "fantastic/anime", 137, "energy_max"}};
    for (const Case& c : cases) {
        // Without this the sound of the previous grade would still be in the queue and the
        // one-element comparison would fail.
        SoundRequestList::shared()->removeAllObjects();
        game = make();
        game->initialize();
        game->setGrade(c.grade);
        EXPECT_FALSE(game->isGradeShown()) << "graded, its word not yet started";
        // Jumps straight to the state that shows the word, so neither the guide text nor a touch
        // is needed.
        game->changeState(XQBActionBaseScene::STATE_GAME_END_WAIT);
        frame(game.get());
        EXPECT_EQ(players(c.word).size(), 1u) << c.word;
        EXPECT_TRUE(game->isGradeShown()) << c.word;
        EXPECT_EQ(battleSounds(), std::vector<int>{c.sound}) << c.word;
        // States are compared by their order: past STATE_BACK_INIT the energy effect has been
        // started if the grade has one.
        ASSERT_TRUE(runUntil([&] { return game->getState() > XQBActionBaseScene::STATE_BACK_INIT; })) << c.word;
        // Both effects are counted for every grade, so a wrong one is caught as well as a missing
        // one: grade 3 expects 1 and 0, grade 4 expects 0 and 1, the lower two 0 and 0.
        EXPECT_EQ(players("energy_middle").size(), c.grade == 3 ? 1u : 0u) << c.word;
        EXPECT_EQ(players("energy_max").size(), c.grade == 4 ? 1u : 0u) << c.word;
        if (c.energy) {
            EXPECT_EQ(players(c.energy)[0]->getParent(), tv2test::GameWorld::layer(kBaseLayer + 4));
        }
        // The player list outlives the game, so an energy effect left running here would be
        // counted in the next case.
        game->stopAllAnime();
    }
}

TEST_F(XQBActionBaseTest, EveryUnitOfTheRunningComboHoldsTheValueBeforeThePop) {
    BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
    RefPtr<XQBMst> combo = adoptRef(new XQBMst());
    combo->setXqbID(kXqb);
    const std::vector<BattleUnit*> units = {battle->player(0), battle->enemy(0)};
    list->setReadyParam(3, 0, combo.get(), units, false);
    // The run index has to match the slot readied above, here 3, because the value goes to the
    // units of the running slot.
    list->setRunIndex(3);
    game->grade = XQBActionBaseScene::GRADE_FANTASTIC;
    ASSERT_NO_FATAL_FAILURE(playToTheTap());
    // Stops just past STATE_BACK_INIT, well before the pop, to show that the units already hold
    // the value while the game is still on screen.
    ASSERT_TRUE(runUntil([&] { return game->getState() > XQBActionBaseScene::STATE_BACK_INIT; }));
    for (BattleUnit* unit : units) EXPECT_EQ(unit->getXqbSkillLevel(), XQBActionBaseScene::GRADE_FANTASTIC);
    EXPECT_FALSE(game->isPopPending());
    ASSERT_TRUE(runUntil([&] { return game->isPopPending(); }));
    const auto& mask = tv2test::GameWorld::layer(kBaseLayer + 2)->getChildren();
    ASSERT_EQ(mask.size(), 1u);
    EXPECT_EQ(mask.at(0)->getOpacity(), 0) << "the dimming faded out on the way back";
}

TEST_F(XQBActionBaseTest, WithNoComboRunningNoUnitIsWritten) {
    BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
    RefPtr<XQBMst> combo = adoptRef(new XQBMst());
    list->setReadyParam(0, 0, combo.get(), {battle->player(0)}, false);
    // Starts from 0 so that a stray write of 4 would show.
    battle->player(0)->setXqbSkillLevel(0);
    list->setRunIndex(-1);
    ASSERT_EQ(list->getProcXqbIndex(), -1);
    const size_t engines = list->getEngineCount();
    game->setMinigameValue(4);
    EXPECT_EQ(battle->player(0)->getXqbSkillLevel(), 0);
    EXPECT_EQ(list->getEngineCount(), engines) << "no engine keyed -1 was made";
    // The same call now reaches the unit, which shows that it was the index of -1 that held the
    // value back and not a badly readied slot.
    list->setRunIndex(0);
    game->setMinigameValue(4);
    EXPECT_EQ(battle->player(0)->getXqbSkillLevel(), 4);
}

TEST_F(XQBActionBaseTest, ATouchBeforeTheGuideTextHasMovedUpIsIgnored) {
    game->initialize();
    ASSERT_TRUE(runUntil([&] { return getGuideText() != nullptr; }));
    EXPECT_EQ(game->getState(), XQBActionBaseScene::STATE_GAME_UPDATE);
    // Two taps with a frame between them, so that neither the first moment nor a later one slips
    // through.
    tap();
    frame(game.get());
    tap();
    EXPECT_EQ(game->touches, 0) << "the guide text still runs its first frames";
    SSAnime* text = getGuideText();
    // The text holds at frame 10 while it travels up and plays on once it is at GUIDE_TEXT_TOP;
    // touches open only there, so a tap during the pause is still dropped.
    ASSERT_TRUE(runUntil([&] { return text->isPausing(); }));
    EXPECT_EQ(text->getFrameNo(), 10);
    tap();
    EXPECT_EQ(game->touches, 0) << "on its way up";
    ASSERT_TRUE(runUntil([&] { return game->isTouchOpen(); }));
    EXPECT_FLOAT_EQ(text->getPositionUI().y, XQBActionBaseScene::GUIDE_TEXT_TOP);
    EXPECT_FALSE(text->isPausing());
    tap();
    EXPECT_EQ(game->touches, 1);
}

TEST_F(XQBActionBaseTest, WithoutTheWaitForATouchTheGameLeavesByItselfWithinTwentyFrames) {
    for (const bool waitForTouch : {false, true}) {
        game = make(waitForTouch);
        ASSERT_NO_FATAL_FAILURE(playToTheTap());
        ASSERT_TRUE(runUntil([&] { return game->getState() == XQBActionBaseScene::STATE_BACK_END_WAIT; }));
        int frames = 0;
        // Counts the frames as it goes: a pop after 12 frames leaves frames at 12, and a game that
        // does not pop ends the loop with 41, after 40 frames.
        runUntil([&] { return game->isPopPending() || ++frames > 40; });
        if (!waitForTouch) {
            EXPECT_TRUE(game->isPopPending());
            EXPECT_LE(frames, XQBActionBaseScene::LEAVE_FRAMES);
            EXPECT_TRUE(SSAnimeList::shared()->getCount() == 0) << "every player stopped";
            continue;
        }
        EXPECT_FALSE(game->isPopPending()) << "it waits for the touch";
        tap();
        // The tap sets off the same leaving, which must then finish within LEAVE_FRAMES.
        EXPECT_TRUE(runUntil([&] { return game->isPopPending(); }, XQBActionBaseScene::LEAVE_FRAMES));
    }
}

TEST_F(XQBActionBaseTest, AStoppedPlayerLeavesItsListAndLayer) {
    game->initialize();
    ASSERT_TRUE(runUntil([&] { return getGuideText() != nullptr; }));
    SSAnime* text = getGuideText();
    ASSERT_NE(text->getParent(), nullptr);
    // Keeps the player alive after its layer and list let go of it, so that it can still be asked
    // below.
    RefPtr<SSAnime> held(text);
    game->stopSsbpAnime(text);
    EXPECT_FALSE(text->isPlaying());
    EXPECT_EQ(text->getParent(), nullptr);
    // The list is looked at only after an update has had the chance to drop the stopped player.
    frame(game.get());
    EXPECT_TRUE(players("guide_text").empty());
    // A null player is accepted, so callers need not check first.
    game->stopSsbpAnime(nullptr);
}

TEST_F(XQBActionBaseTest, FinishedTapEffectsAreDroppedDuringPlay) {
    game->initialize();
    // With no touch the game stays in this state, so the effects are followed for as long as the
    // test needs.
    game->changeState(XQBActionBaseScene::STATE_GAME_UPDATE);
    // The second effect starts 6 frames after the first and both last 6, so they end around frames
    // 6 and 12. The caps of 9 and 15 frames below leave three frames to spare.
    for (int delay : {0, kEnergyFrames}) {
        SSAnime* effect = GameUtils::createEffectSpriteStudio(XQBActionBaseScene::PACKAGE, "energy_max", 100, 100 + delay,
                                                              kBaseLayer + 4, 0, 1, delay);
        ASSERT_NE(effect, nullptr);
        game->addTapEffect(effect);
    }
    // A null effect is not added, so the count stays at 2.
    game->addTapEffect(nullptr);
    EXPECT_EQ(game->getTapEffectCount(), 2u);
    ASSERT_TRUE(runUntil([&] { return game->getTapEffectCount() == 1; }, kEnergyFrames + 3));
    ASSERT_TRUE(runUntil([&] { return game->getTapEffectCount() == 0; }, 2 * kEnergyFrames + 3));
    frame(game.get());
    EXPECT_TRUE(players("energy_max").empty());
}

TEST_F(XQBActionBaseTest, TheMultiTouchSwitchIsOnWhileAGameLives) {
    const size_t before = multipleTouchCalls().size();
    ASSERT_GE(before, 1u);
    EXPECT_EQ(multipleTouchCalls().back(), "enableMultipleTouch");
    game.reset();
    // A reference still parked in the pool would keep the game alive past the check, so the pool
    // is emptied after the fixture's own is dropped.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(multipleTouchCalls().size(), before + 1);
    EXPECT_EQ(multipleTouchCalls().back(), "disableMultipleTouch");
}

TEST_F(XQBActionBaseTest, TheBattlePushesTheGameOfTheRequestedKind) {
    GradingTiming* made = nullptr;
    BattleManager::setMinigameGame(BattleManager::MINIGAME_SWORD, [&made] {
        made = new GradingTiming();
        return made;
    });
    BattleManager* manager = battle->manager();
    // Asks for id 8 where the fixture's own game has 7, so the id read back can only have come
    // from this request.
    manager->requestXQBCutin(0, kXqb + 1, BattleManager::MINIGAME_SWORD);
    manager->pushMinigameScene();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getXqbId(), kXqb + 1);
    // Layer n is the base plus n, so 42 for the first layer means that the manager handed over a
    // base of 41.
    EXPECT_EQ(made->getUseLayer(1), 42);
    EXPECT_FALSE(made->isWaitForTouch());
    EXPECT_EQ(battle->host()->getChangecSceneInstance(), made);
    // Pushing the scene uses the request up, so the same game is not pushed again.
    EXPECT_EQ(manager->getXqbMinigameRequestNum(), 0);
}
