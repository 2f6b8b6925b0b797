// The card game: the deal flying to the grid with its delays, the shuffle
// tied to the calendar second and the battle seed, touches only in play and
// only on standing cards, the three-card limit, the score and the perfect
// run, and the score handed to the enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "common/CommonUtils.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

// Plays the card game frame by frame on fake time: each step moves a millisecond clock on by a
// sixtieth of a second and runs one frame, while a second clock supplies the calendar second for
// the deal. The scene moves through numbered states, and cards open to a touch in state 6. The
// helpers build on each other, toPlay on start and start on initialize, so a test enters at the
// depth it needs. Whole runs end when the scene asks to be popped, and the score is then read from
// the enemy.
constexpr int kGuideFrames = 12, kTouchFrames = 6, kStartFrames = 6, kFinishFrames = 24, kPerfectFrames = 8;

// Both clocks are static hooks of the scene classes, so they outlast a single game: they are set
// before a game runs and taken out again after it.
class BattledefActionCardTest : public minigametest::MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        // The base fixture may skip the test. SetUp then stops with game still null, which is why
        // TearDown asks the same question before it undoes anything.
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(pack({{"card_fx.ssbp",
                                       {{"guide", kGuideFrames}, {"background", 10}, {"back", 10}, {"hit", 10},
                                        {"miss", 10}, {"frame", 10}, {"touch", kTouchFrames},
                                        {"start", kStartFrames}, {"finish", kFinishFrames},
                                        {"perfect", kPerfectFrames}}}}));
        using S = BattledefActionCardScene;
        const std::pair<int, const char*> rows[] = {
            {S::EFFECT_GUIDE, "guide"}, {S::EFFECT_BACKGROUND, "background"}, {S::EFFECT_BACK, "back"},
            {S::EFFECT_HIT, "hit"},     {S::EFFECT_MISS, "miss"},             {S::EFFECT_FRAME, "frame"},
            {S::EFFECT_TOUCH, "touch"}, {S::EFFECT_START, "start"},           {S::EFFECT_FINISH, "finish"},
            {S::EFFECT_PERFECT, "perfect"}};
        // An effect is named by file, comma and animation, so the names in the rows must match the
        // packed ones. players() looks pictures up by these animation names.
        for (const auto& row : rows) addEffect(row.first, std::string("card_fx.ssbp,") + row.second);
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        BattledefActionCardScene::setCalendarClock([this] { return seconds; });
        game = newGame();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The game goes before the clocks it reads, and the clocks go before the fixture,
            // because their lambdas hold this.
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
            BattledefActionCardScene::setCalendarClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    RefPtr<BattledefActionCardScene> newGame() {
        RefPtr<BattledefActionCardScene> made(new BattledefActionCardScene());
        made->setting(battle->enemy(0), "");
        return made;
    }
    // Asks done before the first step and once more after the last, so a condition that already
    // holds costs no frame and one met on the final step still counts.
    template <class Done>
    bool runUntil(Done done, int cap = 2000) {
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void step() {
        nowMs += 1000.0 / 60;
        frame(game.get());
        // The perfect animation may be gone by the end of a run, so its appearance is noted frame
        // by frame. The flag stays set until a test clears it.
        if (game->getPerfectAnime()) sawPerfect = true;
    }
    void start() {
        // Seeding again for each game makes deals repeatable: with the same calendar second the
        // hits land in the same cells.
        srand48(4242);
        game->initialize();
        // The deal runs once the battle has dimmed.
        ASSERT_TRUE(runUntil([&] { return !game->getCards().empty(); }, 200));
    }
    void toPlay() {
        start();
        ASSERT_TRUE(runUntil([&] { return game->getSceneState() == 6; })) << "state " << game->getSceneState();
    }
    // A cell is kept in canvas coordinates while touchAt takes x from the screen's start, hence
    // the subtraction.
    void touchCard(size_t i) {
        const Vec2 cell = game->getCards().at(i).cell;
        game->touchAt(Vec2(cell.x - GameScene::getScreenStartX(), cell.y));
    }
    // The results are indices into getCards() in deal order, so a test can pass them straight to
    // touchCard.
    std::vector<size_t> cardsWhere(bool hit) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < game->getCards().size(); ++i)
            if (game->getCards()[i].hit == hit) out.push_back(i);
        return out;
    }
    std::vector<bool> dealtHits() const {
        std::vector<bool> out;
        for (const DefActionCardInfo& card : game->getCards()) out.push_back(card.hit);
        return out;
    }

    double nowMs = 1000;
    long long seconds = 1700000042;
    bool sawPerfect = false;
    RefPtr<BattledefActionCardScene> game;
};

}  // namespace

TEST_F(BattledefActionCardTest, NineCardsFlyToTheirCellsWithTheTablesDelays) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(game->getCards().size(), 9u);
    const std::vector<bool> hits = dealtHits();
    EXPECT_EQ(std::count(hits.begin(), hits.end(), true), 3);
    const Vec2 centre(GameScene::getGameCanvasWidth() / 2.0f, GameScene::getGameCanvasHeight() / 2.0f);
    // A card that never stands keeps -1 and so fails the comparison with its expected frame below.
    std::vector<int> stoodAt(9, -1);
    // start() returns on the frame that dealt the cards, so f begins at 1, and the state is read
    // before each step.
    for (int f = 1; f < 120; ++f) {
        for (size_t i = 0; i < 9; ++i)
            if (stoodAt[i] < 0 && game->getCards()[i].state == DefActionCardInfo::STANDING) stoodAt[i] = f;
        step();
    }
    for (size_t i = 0; i < 9; ++i) {
        const DefActionCardSlot& slot = BattledefActionCardScene::slots()[i];
        const DefActionCardInfo& card = game->getCards()[i];
        EXPECT_EQ(card.cell, Vec2(centre.x + slot.dx, centre.y + slot.dy)) << slot.key;
        // Standing is due a tenth of a second after the slot's delay. A delay of 0.5 s, for
        // example, gives (0.5 + 0.1) * 60 = frame 36, with two frames of tolerance either way.
        const int expected = int(std::lround((slot.delay + 0.1f) * 60));
        EXPECT_NEAR(stoodAt[i], expected, 2) << slot.key;
        ASSERT_NE(card.picture.get(), nullptr) << slot.key;
        EXPECT_EQ(card.picture->getKey(), slot.key);
        EXPECT_NEAR(card.picture->getPositionUI().x, card.cell.x, 0.5f) << slot.key;
        EXPECT_NEAR(card.picture->getPositionUI().y, card.cell.y, 0.5f) << slot.key;
        ASSERT_NE(card.touchArea.get(), nullptr);
        EXPECT_EQ(card.touchArea->getTag(), BattledefActionCardScene::FIRST_TOUCH_TAG + int(i));
    }
    EXPECT_FALSE(game->addCard(false, centre, centre, 0, "XX")) << "a tenth card is refused";
    EXPECT_EQ(game->getCards().size(), 9u);
}

TEST_F(BattledefActionCardTest, TouchesBeforeThePlayAndOnFlyingCardsOpenNothing) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The deal, the guide, the count: nothing opens.
    for (int f = 0; f < 400 && game->getSceneState() != 6; ++f) {
        // The touches come before the step, and the loop stops as soon as state 6 is reached, so
        // no touch falls into the play itself.
        for (size_t i = 0; i < 9; ++i) touchCard(i);
        step();
    }
    ASSERT_EQ(game->getSceneState(), 6);
    EXPECT_EQ(game->getOpenCount(), 0);
    EXPECT_TRUE(players("touch").empty()) << "no touch effect outside the play";

    // A fresh deal put straight into play: the cards still fly.
    game = newGame();
    ASSERT_NO_FATAL_FAILURE(start());
    // Forcing the state separates the two rules: touches are now taken, so only the flying card
    // itself can refuse to open.
    game->sceneStateChange(6);
    ASSERT_EQ(game->getCards()[3].state, DefActionCardInfo::FLYING);
    touchCard(3);
    EXPECT_EQ(game->getOpenCount(), 0) << "a flying card cannot be opened";
    EXPECT_EQ(game->getCards()[3].state, DefActionCardInfo::FLYING);
}

TEST_F(BattledefActionCardTest, TheScoreIsTheShareOfHitsAndOnlyThreeArePerfect) {
    // The score is hits * 100 / 3 with the fraction dropped: one hit gives 33 and two give 66, not
    // 67.
    struct Case {
        int hits;
        int score;
        bool perfect;
    } const cases[] = {{0, 0, false}, {1, 33, false}, {2, 66, false}, {3, 100, true}};
    for (const Case& c : cases) {
        game = newGame();
        // newGame() does not clear this flag, so a perfect run in one case would otherwise show up
        // in the next.
        sawPerfect = false;
        ASSERT_NO_FATAL_FAILURE(toPlay());
        const std::vector<size_t> hits = cardsWhere(true), misses = cardsWhere(false);
        // Takes the wanted number of hits and fills up to three with misses. For one hit that is
        // one index from hits and two from misses.
        std::vector<size_t> chosen(hits.begin(), hits.begin() + c.hits);
        chosen.insert(chosen.end(), misses.begin(), misses.begin() + (3 - c.hits));
        for (size_t i : chosen) touchCard(i);
        EXPECT_EQ(game->getOpenCount(), 3);
        EXPECT_EQ(game->getHitCount(), c.hits);
        ASSERT_TRUE(runUntil([&] { return game->isPopPending(); })) << c.hits;
        EXPECT_EQ(battle->enemy(0)->getDefActionResult(), c.score) << c.hits;
        EXPECT_EQ(sawPerfect, c.perfect) << c.hits;
        for (size_t i : chosen) {
            EXPECT_EQ(game->getCards()[i].picture.get(), nullptr) << "removed at the exit";
        }
    }
}

TEST_F(BattledefActionCardTest, AnOpenedCardTurnsToItsFaceAndAHitGetsItsFrame) {
    ASSERT_NO_FATAL_FAILURE(toPlay());
    const size_t hit = cardsWhere(true).front(), miss = cardsWhere(false).front();
    touchCard(hit);
    // Both cards are touched with no frame between them, so they turn in step and the miss is open
    // when the hit is.
    touchCard(miss);
    EXPECT_EQ(game->getCards()[hit].state, DefActionCardInfo::TURNING);
    ASSERT_TRUE(runUntil([&] { return game->getCards()[hit].state == DefActionCardInfo::OPEN; }, 60));
    EXPECT_EQ(game->getCards()[miss].state, DefActionCardInfo::OPEN);
    const DefActionCardInfo& h = game->getCards()[hit];
    const DefActionCardInfo& m = game->getCards()[miss];
    ASSERT_NE(h.picture.get(), nullptr);
    ASSERT_NE(m.picture.get(), nullptr);
    EXPECT_EQ(h.picture->getAnimeName(), "hit");
    EXPECT_EQ(m.picture->getAnimeName(), "miss");
    ASSERT_NE(h.hitFrame.get(), nullptr);
    EXPECT_EQ(h.hitFrame->getAnimeName(), "frame");
    EXPECT_EQ(m.hitFrame.get(), nullptr);
    EXPECT_NEAR(h.picture->getScaleX(), 1.0f, 1e-3) << "grown back to full width";
    // Nine cards were dealt, and opening two replaces their back pictures, which leaves seven.
    EXPECT_EQ(players("back").size(), 7u) << "the two backs are gone";
    EXPECT_EQ(game->getSceneState(), 6) << "two cards: the play goes on";
}

TEST_F(BattledefActionCardTest, TheThirdCardEndsThePlayAndLaterTouchesOnlyShowTheTouch) {
    ASSERT_NO_FATAL_FAILURE(toPlay());
    step();
    const int timeLeft = game->getTime();
    for (size_t i = 0; i < 3; ++i) touchCard(i);
    step();
    EXPECT_EQ(game->getSceneState(), BattledefActionBaseScene::STATE_END_WAIT) << "without waiting for the timer";
    // One frame takes about 17 ms off the time, so a loss under 100 ms shows that the third card
    // ended the play and not the timer.
    EXPECT_GT(game->getTime(), timeLeft - 100);
    game->sceneStateChange(6);  // were touches still taken, the fourth card would open
    const size_t touchesBefore = players("touch").size();
    touchCard(4);
    // With the state forced back to play, it is the count of three opened cards that keeps the
    // standing card shut.
    EXPECT_EQ(game->getOpenCount(), 3);
    EXPECT_EQ(game->getCards()[4].state, DefActionCardInfo::STANDING);
    EXPECT_EQ(players("touch").size(), touchesBefore + 1);
    ASSERT_TRUE(runUntil([&] { return players("touch").empty(); }, kTouchFrames + 5)) << "the touch effect goes";
}

TEST_F(BattledefActionCardTest, TheHitsFollowTheSecondAndTheSeed) {
    auto deal = [&](long long at) {
        game = newGame();
        // The second has to be set before start(), because the deal happens inside it.
        seconds = at;
        start();
        return dealtHits();
    };
    const std::vector<bool> first = deal(1700000042);
    EXPECT_EQ(deal(1700000042), first) << "the same second and seed: the same cells";
    EXPECT_EQ(deal(1700000142), first) << "only the second within a hundred counts";
    int moved = 0;
    for (long long s = 1700000043; s < 1700000053; ++s) moved += deal(s) != first;
    // Three hits in nine cells allow 84 patterns, so another second can by chance give the same
    // one. Half of the ten is asked for, not all of them.
    EXPECT_GE(moved, 5) << "other seconds move them";
}
