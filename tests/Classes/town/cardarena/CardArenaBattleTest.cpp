// The card battle scene (32002) on a fixed clock and a seeded engine random:
// its phases and timers, the discard and battle card choices through real
// touches, the QB cut-ins' order, the result and the way back, a second
// battle, and a battle whose decks cannot be made.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../scene/DialogFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "platform/Random.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "town/cardarena/CardArenaManager.h"
#include "town/cardarena/CardArenaRules.h"
#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;
using Scene32002 = GamecenterCardArenaBattleScene;

namespace {

// Drives the whole battle scene from outside: pack() supplies the pictures, open() runs the scene,
// and the tests then step frames, touch the screen and read the shared manager. The manager holds
// the decks, buttons, cut-ins and timers, so it has to be destroyed between tests. framesUntil()
// does most of the waiting and also notes the scene's states as it goes. The helpers build on one
// another: toFirstChoice() brings the battle to its first choice, then playRound() and
// finishRound() alternate once per round.
constexpr int kUnit = 1000122;
constexpr int kSkill = 7001;
// At this step 60 frames are one second, so the frame counts in the tests read directly as times:
// 90 is 1.5 seconds and 300 is five.
constexpr float kFrame = 1.0f / 60.0f;

CardArenaManager* manager() { return CardArenaManager::getInstance(); }

class CardArenaBattleTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        SceneUtils::registerGameScene(Scene32002::TOP_SCENE_ID, [](int) -> GameScene* {
            auto* s = new dialogtest::StandIn();
            // The id is what the tests compare to tell that the battle has arrived at the top.
            s->setMySceneID(Scene32002::TOP_SCENE_ID);
            return s;
        });
        Texture2D* fill = GraphicUtils::getFillTexture();
        ASSERT_NE(fill, nullptr);
        // Both button names share one plain texture at 200 by 80, which gives the buttons a box to
        // touch without real art.
        for (const char* name : {"btn_large1.png", "btn_large2.png"})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(fill, Rect(0, 0, 200, 80)),
                                                            name);
        addRecords();
        TextureCache::getInstance()->removeAllTextures();
        Random::seed(218);
    }
    // The scene is released first, while the manager and the records are still there, and then the
    // manager is destroyed so that the next test does not meet this battle's decks. The pool is
    // drained after that to drop what was still waiting for release.
    void TearDown() override {
        scene.reset();
        manager()->Destroy();
        UnitMstList::shared()->removeAllObjects();
        SkillMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        // A picture of the same name in the next test may be missing there.
        TextureCache::getInstance()->removeAllTextures();
        dialogtest::DialogFixture::TearDown();
    }
    // The skill info carries the skill's id, which links the two records. With either one missing
    // a cut-in would stay idle, and the test of the cut-ins' order would see none.
    static void addRecords() {
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setElement(1);
        unit->setSkillInfo(std::to_string(kSkill) + ",0");
        unit->setBaseImgPos("10,20");
        unit->setCutInImgPos("30,40,50");
        UnitMstList::shared()->addObject(unit);
        auto* skill = new SkillMst();
        skill->setSkillID(kSkill);
        skill->setSkillName("Blaze");
        SkillMstList::shared()->storeRecord(skill);
    }
    // Every picture of the battle, less those named.
    void pack(const std::vector<std::string>& without = {}) {
        // Name and size of each picture. Names come from the same path function the game offers,
        // so leaving one out works by an exact match of that path.
        std::vector<std::pair<std::string, std::pair<int, int>>> files;
        // One card face for each of the elements 1 to 6.
        for (int element = 1; element <= 6; ++element)
            files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_CARD_FACE, element), {100, 140}});
        files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_CARD_BACK, 0), {100, 140}});
        files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_BATTLE_CRYSTAL, 0), {48, 48}});
        files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_RESULT_WIN, 0), {400, 120}});
        files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_RESULT_LOSE, 0), {360, 100}});
        files.push_back({CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_RESULT_DRAW, 0), {300, 90}});
        files.push_back({"unit_ills_full_1000122.png", {200, 300}});
        std::vector<critest::Entry> entries;
        for (const auto& [name, size] : files) {
            bool skip = false;
            for (const std::string& w : without) skip = skip || w == name;
            if (!skip)
                entries.push_back({name, tv2test::solidPNG(size.first, size.second, Color4B(255, 255, 255, 255)), "", ""});
        }
        // The layout goes in the same pack. Each line gives x, y, width and height first and the
        // layout's name last.
        entries.push_back({Scene32002::LAYOUT,
                           dialogtest::joinLines({"100,50,400,300,0,unit_cutin_base", "20,200,300,60,0,skill_name_plate"}),
                           "", ""});
        // Packing and binding come before open(), since the scene looks for its pictures while it
        // starts. The call waits, so the files are ready when pack() returns.
        world.pack("cardarena.cpk", entries);
        FileManager::shared()->bindCpkAndWait("cardarena.cpk");
    }
    // Runs a new scene and steps until it is initialized and has its state machine, since in()
    // asks the scene for its state. The check is an EXPECT because a fatal gtest assertion cannot
    // stand in a function that returns a value.
    Scene32002* open() {
        scene = RefPtr<Scene32002>(new Scene32002());
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && scene->GetStateMachine(); }, 240));
        return scene.get();
    }
    // States are shared single instances, so comparing the pointer is enough. The scene must be
    // open.
    bool in(GCABaseState<Scene32002>* state) const { return scene->IsInState(state); }
    // Frames on the fixed clock until done, counted.
    int framesUntil(const std::function<bool()>& done, int limit = 6000) {
        // The condition is tested before a frame is stepped, so one that already holds gives 0.
        // Running out of frames gives -1, which is why callers check for at least 0. The default
        // limit of 6000 frames is 100 seconds.
        for (int i = 0; i < limit; ++i) {
            // Recorded before the test of the condition, so the state that ends the wait is noted
            // too.
            record();
            if (done()) return i;
            stepFrames(1, kFrame);
        }
        return -1;
    }
    // The scene's states in the order they were seen, each change once.
    void record() {
        // The second battle test waits for frames while it holds no scene, and in() would follow a
        // null pointer there.
        if (!scene) return;
        static const std::pair<GCABaseState<Scene32002>*, const char*> kNames[] = {
            {GamecenterCardArenaBattleSceneStateEntry::getInstance(), "Entry"},
            {GamecenterCardArenaBattleSceneStateStart::getInstance(), "Start"},
            {GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance(), "Discard"},
            {GamecenterCardArenaBattleSceneStatePrepareBattle::getInstance(), "Prepare"},
            {GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance(), "Choice"},
            {GamecenterCardArenaBattleSceneStateRoundBattle::getInstance(), "Round"},
            {GamecenterCardArenaBattleSceneStateBattleResult::getInstance(), "Result"},
        };
        // A name is added when it differs from the last one. Staying in Choice for many frames
        // gives one entry, while Choice, Round, Choice gives three.
        for (const auto& [state, name] : kNames)
            if (in(state) && (seen.empty() || seen.back() != name)) seen.push_back(name);
    }
    std::vector<std::string> seen;
    static void tapCard(const Card* card) { tap(card->GetPositionUI()); }
    // Takes the button's index, not its tag. The sprite's box is in the engine's coordinates and
    // touches are in UI coordinates, so the centre is converted before it is tapped.
    static Vec2 buttonCentre(int i) {
        SpriteButton* b = manager()->GetButtons()->GetButton(i);
        const Rect box = b->getNormalSprite()->getBoundingBox();
        return Director::getInstance()->convertToUI(Vec2(box.getMidX(), box.getMidY()));
    }
    // Up to the first battle card choice, the player touching the first of
    // the computer's cards.
    void toFirstChoice() {
        ASSERT_GE(framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance()); }), 0);
        // One frame inside the phase lets the player's own card go before the computer's card is
        // touched.
        stepFrames(1, kFrame);
        // The touch ends the discard phase at once; without it the wait would run the phase's full
        // five seconds.
        tapCard(manager()->GetComDeck()->GetHandCards().at(0));
        ASSERT_GE(framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance()); }), 0);
    }
    // One round: wait for the computer's card, raise the player's chosen
    // hand card and play it by the button of that tag.
    void playRound(const std::function<Card*(const Card* com)>& choose, int buttonTag) {
        // The round's index is read once and used for both decks. The scene must be in the choice
        // phase with no card raised.
        const int r = manager()->GetNowBattleFieldIndex();
        // The computer has to play first, because the choice of the player's card depends on the
        // card it laid.
        ASSERT_GE(framesUntil([&] { return manager()->GetComDeck()->IsSelectedBattleCard(r); }), 0);
        Card* mine = choose(manager()->GetComDeck()->GetCardOnBattleField(r));
        ASSERT_NE(mine, nullptr);
        stepFrames(20, kFrame);  // the hand is laid again
        tapCard(mine);
        // The buttons appear some frames after the touch, so a tap sent straight away would find
        // nothing to press.
        ASSERT_GE(framesUntil([&] { return manager()->GetButtons()->GetButton(0)->isVisible(); }, 120), 0);
        // 0: QB for a dark card (its own result is the same), none otherwise.
        if (buttonTag == 0)
            buttonTag = mine->IsElement(6) ? BattleCardSelectionBtnGroup::TAG_QB : BattleCardSelectionBtnGroup::TAG_BATTLE;
        // Tags run on from TAG_BATTLE, so the difference is the button's index: tag 13 gives 0 and
        // tag 15 gives 2.
        tap(buttonCentre(buttonTag - BattleCardSelectionBtnGroup::TAG_BATTLE));
        stepFrames(1, kFrame);
        ASSERT_TRUE(manager()->GetPlayerDeck()->IsSelectedBattleCard(r));
    }
    // A hand card against the computer's that keeps both sides at 2 points
    // or less, a draw first.
    static Card* keepGoing(const Card* com) {
        // Walks the hand in order. A draw is returned as soon as it is found; otherwise the first
        // card within the limit wins. If none fits, the result is null and playRound() fails on
        // it.
        CardDeck* player = manager()->GetPlayerDeck();
        const int r = manager()->GetNowBattleFieldIndex();
        // The previous card is looked up from index 2 on, the third round; rounds 0 and 1 pass
        // null and element 0 instead.
        const Card* previous = r - 1 > 0 ? player->GetCardOnBattleField(r - 1) : nullptr;
        const bool dark = CardArenaRules::PreviousDarkQBCounts(r, previous != nullptr, previous ? previous->GetElement() : 0,
                                                               previous && previous->IsUseQB());
        Card* best = nullptr;
        for (Card* card : player->GetHandCards()) {
            // The player's side is judged without QB, although playRound() plays a dark card with
            // it.
            const auto pair = CardArenaRules::JudgeRound(card->GetElement(), false, com->GetElement(), com->IsUseQB(), dark);
            // Points after the round: a plain win adds 1, a triple win 3, anything else nothing.
            // From 1 point a plain win gives 2 and is accepted, while a triple win gives 4 and is
            // refused.
            auto points = [](int result, int now) {
                return now + (result == CardArenaRules::ROUND_WIN ? 1 : result == CardArenaRules::ROUND_WIN_3 ? 3 : 0);
            };
            if (pair.player == CardArenaRules::ROUND_DRAW) return card;
            if (!best && points(pair.player, player->GetParam()->points) <= 2 &&
                points(pair.com, manager()->GetComDeck()->GetParam()->points) <= 2)
                best = card;
        }
        return best;
    }
    // Frames until the round that began is over; both field cards hold the
    // table's results, the previous round's dark QB card counting from the
    // third round on.
    void finishRound() {
        // Kept in a local because the manager moves on to the next index while this waits. The
        // player's card must already lie on the field, as its result is read at once.
        const int r = manager()->GetNowBattleFieldIndex();
        // A result of 0 means the round has not been judged yet.
        ASSERT_GE(framesUntil([&] { return manager()->GetPlayerDeck()->GetCardOnBattleField(r)->GetRoundResult() != 0; }), 0);
        const Card* p = manager()->GetPlayerDeck()->GetCardOnBattleField(r);
        const Card* e = manager()->GetComDeck()->GetCardOnBattleField(r);
        // Index 2 is the first round that looks back, the same bound as in keepGoing().
        const Card* before = r >= 2 ? manager()->GetPlayerDeck()->GetCardOnBattleField(r - 1) : nullptr;
        const bool darkQB = before && before->IsElement(6) && before->IsUseQB();
        // The expected results are worked out again from the rules, with the QB flags the cards
        // really carry, so the scene's bookkeeping is checked and not the table itself.
        const auto pair = CardArenaRules::JudgeRound(p->GetElement(), p->IsUseQB(), e->GetElement(), e->IsUseQB(), darkQB);
        EXPECT_EQ(p->GetRoundResult(), pair.player) << "round " << r;
        EXPECT_EQ(e->GetRoundResult(), pair.com) << "round " << r;
        // A round ends either in the battle's result or in the next choice. The index is checked
        // with the choice so that the wait does not end before the manager has moved on.
        ASSERT_GE(framesUntil([&] {
                      return in(GamecenterCardArenaBattleSceneStateBattleResult::getInstance()) ||
                             (in(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance()) &&
                              manager()->GetNowBattleFieldIndex() == r + 1);
                  }),
                  0);
    }

    // The test's own reference keeps the scene valid after the game has left it, so it can still
    // be compared with the running scene.
    RefPtr<Scene32002> scene;
};

// Checks the opening's two waits in frames: about 60 for the entry and about 90 for the title. A
// tolerance of two frames covers the step on which each timer begins and ends.
TEST_F(CardArenaBattleTest, EntryHoldsOneSecondAndTheCardsFlyInOnlyAfterTheTitle) {
    pack();
    open();
    ASSERT_TRUE(in(GamecenterCardArenaBattleSceneStateEntry::getInstance()));
    ASSERT_TRUE(manager()->HasBothDecks());
    const int entry = framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateStart::getInstance()); });
    EXPECT_NEAR(entry, 60, 2) << "Entry lasts one second";
    EXPECT_EQ(scene->GetStartSubStep(), 1);
    ASSERT_NE(manager()->GetTitleLabel(), nullptr);
    EXPECT_TRUE(manager()->GetTitleLabel()->isVisible());
    // Taken before the title wait, so that the state checked afterwards belongs to a card dealt
    // during the entry.
    Card* first = manager()->GetPlayerDeck()->GetHandCards().at(0);
    const int title = framesUntil([&] { return scene->GetStartSubStep() == 2; });
    EXPECT_NEAR(title, 90, 2) << "the title shows 1.5 seconds more";
    EXPECT_FALSE(manager()->GetTitleLabel()->isVisible());
    EXPECT_TRUE(first->IsInState(CardStateEntry::getInstance())) << "the cards fly in once the title hides";
    EXPECT_GE(framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance()); }), 0);
}

TEST_F(CardArenaBattleTest, ThePlayersCardGoesAtOnceAndTheComputersAfterFiveSeconds) {
    pack();
    open();
    ASSERT_GE(framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance()); }), 0);
    stepFrames(1, kFrame);
    EXPECT_TRUE(manager()->GetPlayerDeck()->IsSelectedDiscardCard()) << "the player's card goes in the first frame";
    // Six cards are dealt, so one discard leaves five.
    EXPECT_EQ(manager()->GetPlayerDeck()->GetHandCards().size(), 5u);
    // The player's own card takes no touch.
    tapCard(manager()->GetPlayerDeck()->GetHandCards().at(0));
    stepFrames(1, kFrame);
    EXPECT_FALSE(manager()->GetComDeck()->IsSelectedDiscardCard());
    EXPECT_EQ(manager()->GetPlayerDeck()->GetHandCards().size(), 5u);
    const int wait = framesUntil([&] { return !in(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance()); });
    // Two frames were stepped by hand since the phase began and are added back: 5 seconds at 60
    // frames is 300.
    EXPECT_NEAR(wait + 2, 300, 3) << "the computer's card goes five seconds into the phase";
    EXPECT_TRUE(manager()->GetComDeck()->IsSelectedDiscardCard());
    EXPECT_TRUE(in(GamecenterCardArenaBattleSceneStatePrepareBattle::getInstance()));
}

TEST_F(CardArenaBattleTest, ATouchOnAComputerCardRemovesItAndEndsThePhaseAtOnce) {
    pack();
    open();
    ASSERT_GE(framesUntil([&] { return in(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance()); }), 0);
    // Half a second in, far from the five second limit, so the end of the phase can be put down to
    // the touch.
    stepFrames(30, kFrame);
    // The third card, not the first, shows that the card under the finger is the one that goes.
    Card* touched = manager()->GetComDeck()->GetHandCards().at(2);
    tapCard(touched);
    stepFrames(1, kFrame);
    EXPECT_EQ(manager()->GetComDeck()->GetDiscard(), touched);
    EXPECT_TRUE(in(GamecenterCardArenaBattleSceneStatePrepareBattle::getInstance()));
}

TEST_F(CardArenaBattleTest, TheComputerPlaysWithQBWithinFourSecondsAndThePlayersCardIsDrawnAfter100) {
    pack();
    open();
    toFirstChoice();
    const int com = framesUntil([&] { return manager()->GetComDeck()->IsSelectedBattleCard(0); });
    // One to four seconds would be 60 to 240 frames; the bounds leave a little room for the frames
    // at either end.
    EXPECT_GE(com, 58);
    EXPECT_LE(com, 241);
    EXPECT_TRUE(manager()->GetComDeck()->GetCardOnBattleField(0)->IsUseQB());
    const int player = framesUntil([&] { return manager()->GetPlayerDeck()->IsSelectedBattleCard(0); });
    // The second count starts where the first stopped, so their sum is the time since the choice
    // began: 100 seconds is 6000 frames.
    EXPECT_NEAR(com + player, 6000, 3) << "the player's card is drawn 100 seconds in";
    EXPECT_FALSE(manager()->GetPlayerDeck()->GetCardOnBattleField(0)->IsUseQB());
    // Six dealt, one discarded and one played leaves four.
    EXPECT_EQ(manager()->GetPlayerDeck()->GetHandCards().size(), 4u);
}

TEST_F(CardArenaBattleTest, ARaisedCardHoldsTheHandAndTheCancelButtonLowersIt) {
    pack();
    open();
    toFirstChoice();
    // Gives the hand time to settle into its places, since the taps aim at the cards' current
    // positions.
    stepFrames(20, kFrame);
    CardDeck* player = manager()->GetPlayerDeck();
    Card* first = player->GetHandCards().at(0);
    Card* second = player->GetHandCards().at(1);
    tapCard(first);
    stepFrames(1, kFrame);
    EXPECT_EQ(player->GetCandidate(), first);
    ASSERT_GE(framesUntil([&] { return manager()->GetButtons()->GetButton(0)->isVisible(); }, 120), 0);
    // Button 2 is the QB button, as tag 15 less tag 13 is 2. It is shown while the player has
    // crystals to pay with.
    EXPECT_TRUE(manager()->GetButtons()->GetButton(2)->isVisible()) << "QB with two crystals";
    tapCard(second);  // under the raised card's shadow or beside it: nothing
    stepFrames(1, kFrame);
    EXPECT_EQ(player->GetCandidate(), first);
    EXPECT_TRUE(second->IsInState(CardStateWaitSelectingBattleCard::getInstance()));
    // Button 1 lies between the two that play the card and is the cancel button.
    tap(buttonCentre(1));
    stepFrames(1, kFrame);
    EXPECT_FALSE(manager()->GetButtons()->GetButton(0)->isVisible());
    // The buttons hide at once, but the candidate is cleared some frames later, so this has to be
    // waited for. Until then another card could not be raised.
    ASSERT_GE(framesUntil([&] { return player->GetCandidate() == nullptr; }, 120), 0);
    EXPECT_TRUE(first->IsInState(CardStateWaitSelectingBattleCard::getInstance()));
    EXPECT_EQ(player->GetBattleFieldCards().size(), 0u);
    stepFrames(5, kFrame);
    tapCard(second);
    stepFrames(1, kFrame);
    EXPECT_EQ(player->GetCandidate(), second) << "after the cancel another card can be raised";
}

// Button 13 plays the raised card without QB, button 15 with it.
class CardArenaButtonTest : public CardArenaBattleTest, public ::testing::WithParamInterface<int> {};

// Both buttons must play the very card that was raised, into field slot 0, and differ in the QB
// flag alone.
TEST_P(CardArenaButtonTest, TheButtonPlaysTheRaisedCard) {
    pack();
    open();
    toFirstChoice();
    stepFrames(20, kFrame);
    CardDeck* player = manager()->GetPlayerDeck();
    Card* first = player->GetHandCards().at(0);
    tapCard(first);
    ASSERT_GE(framesUntil([&] { return manager()->GetButtons()->GetButton(0)->isVisible(); }, 120), 0);
    tap(buttonCentre(GetParam() - BattleCardSelectionBtnGroup::TAG_BATTLE));
    stepFrames(1, kFrame);
    ASSERT_EQ(player->GetCardOnBattleField(0), first);
    EXPECT_EQ(first->IsUseQB(), GetParam() == BattleCardSelectionBtnGroup::TAG_QB);
    EXPECT_FALSE(manager()->GetButtons()->GetButton(0)->isVisible());
    EXPECT_EQ(player->GetHandCards().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Tags, CardArenaButtonTest,
                         ::testing::Values(BattleCardSelectionBtnGroup::TAG_BATTLE, BattleCardSelectionBtnGroup::TAG_QB));

// With QB the player's cut-in plays first, then the computer's (the computer
// always plays with QB); without it only the computer's plays.
class CardArenaCutInTest : public CardArenaBattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(CardArenaCutInTest, ThePlayersCutInPlaysBeforeTheComputers) {
    const bool qb = GetParam() == BattleCardSelectionBtnGroup::TAG_QB;
    pack();
    open();
    toFirstChoice();
    // Waiting for the computer's card first means that the player's tap is the last thing the
    // round needs.
    ASSERT_GE(framesUntil([&] { return manager()->GetComDeck()->IsSelectedBattleCard(0); }), 0);
    stepFrames(20, kFrame);
    tapCard(manager()->GetPlayerDeck()->GetHandCards().at(0));
    ASSERT_GE(framesUntil([&] { return manager()->GetButtons()->GetButton(2)->isVisible(); }, 120), 0);
    tap(buttonCentre(GetParam() - BattleCardSelectionBtnGroup::TAG_BATTLE));
    std::vector<std::string> order;
    std::string last;
    // Watches the first round for at most 1200 frames, 20 seconds, and stops when the field index
    // moves on.
    for (int i = 0; i < 1200 && manager()->GetNowBattleFieldIndex() == 0; ++i) {
        stepFrames(1, kFrame);
        // The player's cut-in is asked first, so a frame with both playing would count as the
        // player's.
        std::string now = !manager()->GetCutIn(true)->IsInStateIdle()   ? "player"
                          : !manager()->GetCutIn(false)->IsInStateIdle() ? "computer"
                                                                          : "";
        // An idle frame sets the last name to empty, so a cut-in that played twice with a gap
        // would be listed twice and fail the comparison.
        if (!now.empty() && now != last) order.push_back(now);
        last = now;
        if (in(GamecenterCardArenaBattleSceneStateBattleResult::getInstance())) break;
    }
    EXPECT_EQ(order, qb ? (std::vector<std::string>{"player", "computer"}) : (std::vector<std::string>{"computer"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, CardArenaCutInTest,
                         ::testing::Values(BattleCardSelectionBtnGroup::TAG_QB, BattleCardSelectionBtnGroup::TAG_BATTLE));

TEST_F(CardArenaBattleTest, FiveRoundsKeepFifteenTimersAndTheResultTouchWaitsOneSecond) {
    pack();
    open();
    toFirstChoice();
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(manager()->GetNowBattleFieldIndex(), round);
        // A fatal assertion in a helper leaves the helper and not the test, so the wrapper is what
        // stops the test here. Tag 0 lets playRound() pick the button from the card's element.
        ASSERT_NO_FATAL_FAILURE(playRound(keepGoing, 0));
        ASSERT_NO_FATAL_FAILURE(finishRound());
    }
    ASSERT_TRUE(in(GamecenterCardArenaBattleSceneStateBattleResult::getInstance()));
    record();
    EXPECT_EQ(seen, (std::vector<std::string>{"Entry", "Start", "Discard", "Prepare", "Choice", "Round", "Choice", "Round",
                                              "Choice", "Round", "Choice", "Round", "Choice", "Round", "Result"}));
    // Five rounds of three timers make 15, and the result adds one more. Its index is 15 because
    // timers count from 0.
    EXPECT_EQ(manager()->GetTimers().size(), 16) << "three timers a round, the result's the 16th";
    EXPECT_EQ(scene->GetResultTimer(), 15);
    EXPECT_TRUE(manager()->GetResultPanel()->isVisible());
    const int p = manager()->GetPlayerDeck()->GetParam()->points;
    const int c = manager()->GetComDeck()->GetParam()->points;
    // The expected result is derived from the final points, so the test does not depend on who
    // wins with this seed.
    const int expected = p > c ? CardArenaUtil::BTL_RESULT_WIN : p < c ? CardArenaUtil::BTL_RESULT_LOSE : CardArenaUtil::BTL_RESULT_DRAW;
    EXPECT_EQ(manager()->GetPlayerDeck()->GetBattleResult(), expected);
    EXPECT_EQ(manager()->GetPlayerDeck()->GetBattleFieldCards().size(), 5u);
    stepFrames(30, kFrame);
    tap(Vec2(320, 568));
    stepFrames(1, kFrame);
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr) << "half a second in the touch does nothing";
    EXPECT_TRUE(in(GamecenterCardArenaBattleSceneStateBattleResult::getInstance()));
    // With the 30 frames and the single one before, this reaches 71 frames, about 1.2 seconds,
    // which is past the one second hold.
    stepFrames(40, kFrame);
    tap(Vec2(320, 568));
    stepFrames(1, kFrame);
    // The running scene may still be the battle or a transition during the fade, so the wait looks
    // for a different game scene that carries the top's id.
    EXPECT_GE(framesUntil([&] {
                  auto* game = dynamic_cast<GameScene*>(running());
                  return game && game != scene.get() && game->getMySceneID() == Scene32002::TOP_SCENE_ID;
              }, 240),
              0);
}

TEST_F(CardArenaBattleTest, ASecondBattleStartsWithNewDecksCutInsAndButtons) {
    pack();
    open();
    ASSERT_TRUE(manager()->HasBothDecks());
    // Holding references to the old parts keeps their memory in use. Otherwise a new deck could be
    // given the old address and the pointer comparisons below would fail for no reason.
    RefPtr<CardDeck> deck(manager()->GetPlayerDeck());
    RefPtr<CABattleQBCutIn> cutIn(manager()->GetCutIn(true));
    RefPtr<BattleCardSelectionBtnGroup> buttons(manager()->GetButtons());
    // The battle leaves for the top as its result does; the scene goes, and its parts with it.
    scene->changeSceneWithFadeBlack(Scene32002::TOP_SCENE_ID);
    ASSERT_GE(framesUntil([&] { return running() != scene.get(); }, 240), 0);
    // The running scene has changed, but references may remain. Settling, dropping the test's own
    // and draining the pool let the scene really go, which the null deck then confirms.
    settle();
    scene.reset();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(manager()->GetPlayerDeck(), nullptr);
    // The top starts the next battle.
    SceneUtils::registerGameScene(Scene32002::SCENE_ID, [](int) -> GameScene* { return new Scene32002(); });
    auto* top = dynamic_cast<GameScene*>(running());
    ASSERT_NE(top, nullptr);
    top->changeSceneWithFadeBlack(Scene32002::SCENE_ID);
    ASSERT_GE(framesUntil([&] { return dynamic_cast<Scene32002*>(running()) != nullptr; }, 240), 0);
    // Puts the new scene in the fixture's member so that the state helpers and TearDown work on
    // it.
    scene = dynamic_cast<Scene32002*>(running());
    ASSERT_GE(framesUntil([&] { return scene->isInitialized() && manager()->GetPlayerDeck(); }, 240), 0);
    ASSERT_TRUE(manager()->HasBothDecks());
    EXPECT_NE(manager()->GetPlayerDeck(), deck.get());
    EXPECT_NE(manager()->GetCutIn(true), cutIn.get());
    EXPECT_NE(manager()->GetButtons(), buttons.get());
    EXPECT_EQ(manager()->GetPlayerDeck()->GetParam()->points, 0);
    // Points at 0, two crystals and six cards in hand are a fresh start, before the discard phase
    // has taken a card.
    EXPECT_EQ(manager()->GetPlayerDeck()->GetParam()->battleCrystals, 2);
    EXPECT_EQ(manager()->GetPlayerDeck()->GetHandCards().size(), 6u);
}

// A deck whose crystal or cards have no picture used to be dropped while the
// flow went on with it; the scene leaves for the card arena top instead.
class CardArenaMissingTest : public CardArenaBattleTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CardArenaMissingTest, WithoutADeckTheSceneFadesBackToTheTop) {
    // Leaves out the one picture named by the parameter and packs the others as usual.
    pack({GetParam()});
    open();
    // A single frame is enough for the scene to notice the missing deck and begin to leave,
    // without waiting for a phase to end.
    stepFrames(1, kFrame);
    EXPECT_FALSE(manager()->HasBothDecks());
    EXPECT_TRUE(scene->IsLeaving());
    EXPECT_GE(framesUntil([&] {
                  auto* game = dynamic_cast<GameScene*>(running());
                  return game && game != scene.get() && game->getMySceneID() == Scene32002::TOP_SCENE_ID;
              }, 240),
              0);
}

// One case lacks the crystal's picture and the other a single card face, that of element 4; the
// other five faces are still packed.
INSTANTIATE_TEST_SUITE_P(Pictures, CardArenaMissingTest,
                         ::testing::Values(CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_BATTLE_CRYSTAL, 0),
                                           CardArenaUtil::GetImagePath(CardArenaUtil::IMAGE_CARD_FACE, 4)));

}  // namespace
