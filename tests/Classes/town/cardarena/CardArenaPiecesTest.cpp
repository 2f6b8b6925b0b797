// The card arena's decks, crystals, buttons and panels over packed pictures,
// stepped frame by frame as the battle scene would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "common/Coord.h"
#include "town/cardarena/CABattleCrystal.h"
#include "platform/Random.h"
#include "town/cardarena/CardArenaPanels.h"
#include "town/cardarena/CardArenaRules.h"
#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/CardDeck.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

using engine::Vec2;

namespace {

// These tests build real decks, crystals, buttons and panels on a layer and check where they stand
// and which state they are in as time passes. The fixture packs pictures of known sizes, since the
// expected places are worked out from them. A test makes a deck through the fixture, changes its
// state and runs it in steps of 0.05 seconds, so movements and state updates advance together.
// Where chance decides, the test seeds the engine's random numbers, draws the outcome itself, then
// seeds again before the deck draws.
constexpr int kLayer = 2;

class CardArenaPiecesTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // before anything here uses the engine.
        if (IsSkipped()) return;
        openLayers();
        // The paths come from the same function the pieces ask, so the two can't drift apart. The
        // result pictures differ in size, which lets the centring test tell them apart.
        std::vector<controlstest::Picture> files;
        for (int element = 1; element <= 6; ++element) {
            files.push_back({CardArenaUtil::GetImagePath(1, element), 100, 140});
        }
        files.push_back({CardArenaUtil::GetImagePath(2, 0), 100, 140});
        files.push_back({CardArenaUtil::GetImagePath(3, 0), 48, 48});
        files.push_back({CardArenaUtil::GetImagePath(4, 0), 400, 120});
        files.push_back({CardArenaUtil::GetImagePath(5, 0), 360, 100});
        files.push_back({CardArenaUtil::GetImagePath(6, 0), 300, 90});
        // A fatal failure inside a helper ends only the helper. This wrapper ends SetUp too, so no
        // test runs on missing pictures.
        ASSERT_NO_FATAL_FAILURE(packFiles(files));
        addFrames({{"btn_large1.png", 200, 80}, {"btn_large2.png", 200, 80}});
        TextManager::shared()->addLines({"DURIVIZ_GAMECENTER_PLAYER,Player"});
    }
    // TearDown runs even after a skip, hence the check. The decks' references go first and the
    // pool is emptied next, so what they let go of is released before the base takes the engine
    // down.
    void TearDown() override {
        if (!IsSkipped()) {
            decks.clear();
            TextManager::shared()->clear();
            engine::AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Adds elements 1 to the given count in order, so until a shuffle the card at index i has
    // element i + 1. Returns null if the deck or a card can't be set up, which the tests catch
    // with ASSERT_TRUE.
    CardDeck* deck(CardArenaUtil::DECK_OWNER owner, int cards) {
        CardDeck* d = CardDeck::create(owner);
        if (!d->Init(kLayer)) return nullptr;
        for (int e = 1; e <= cards; ++e) {
            if (!d->AddCard(e)) return nullptr;
        }
        // This reference keeps the deck alive until TearDown; the tests only hold the bare
        // pointer.
        decks.emplace_back(d);
        return d;
    }
    void run(CardDeck* d, float seconds) {
        // Adding a half rounds to the nearest frame. 0.55 / 0.05 may come out just under 11 in
        // floating point, and a plain cast would then lose a frame.
        const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The engine steps first, so the deck's update sees where the cards have got to in
            // this same frame.
            stepFrames(1, 0.05f);
            d->OnUpdateEvent(0.05f);
        }
    }
    std::vector<engine::RefPtr<CardDeck>> decks;
};

TEST_F(CardArenaPiecesTest, theHandEntersAGaplessRowAndRealignsWith112Apart) {
    CardDeck* d = deck(CardArenaUtil::DECK_OWNER_PLAYER, 6);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetHandCards().at(0)->getTag(), 1);
    EXPECT_EQ(d->GetHandCards().at(5)->getTag(), 6);
    EXPECT_FLOAT_EQ(d->getContentSize().width, 640.0f);
    EXPECT_FLOAT_EQ(d->getContentSize().height, 280.0f);
    d->ChangeState(CardDeckStateCardEntry::getInstance());
    run(d, 0.55f);
    for (int i = 0; i < 6; ++i) {
        // The entry shuffles the hand, so the checks go by a card's place in it and not by its
        // element.
        Card* card = d->GetHandCards().at(static_cast<size_t>(i));
        EXPECT_TRUE(card->IsEndAnimInStateEntry()) << i;
        // The corners at -10 + 100 * i plus half a card's width, 50.
        EXPECT_FLOAT_EQ(card->GetPositionUI().x, 40.0f + 100.0f * i) << i;
        EXPECT_FLOAT_EQ(card->GetPositionUI().y, 988.0f) << i;
    }
    // SetDiscard also takes the card out of the hand, which leaves the five that the next row is
    // laid out for.
    d->SetDiscard(d->GetHandCards().at(2));
    ASSERT_EQ(d->GetHandCards().size(), 5u);
    d->ChangeState(CardDeckStatePrepareBattle::getInstance());
    run(d, 0.55f);
    EXPECT_FLOAT_EQ(d->GetDiscard()->GetPositionUI().x, 540.0f);
    EXPECT_FLOAT_EQ(d->GetDiscard()->GetPositionUI().y, 848.0f);
    for (int i = 0; i < 5; ++i) {
        Card* card = d->GetHandCards().at(static_cast<size_t>(i));
        EXPECT_FLOAT_EQ(card->GetPositionUI().x, 46.0f + 112.0f * i) << i;
        // Besides moving there, each card remembers its place in the row.
        EXPECT_FLOAT_EQ(card->GetHandPosition().x, 46.0f + 112.0f * i) << i;
    }
}

std::vector<int> elementsOf(const CardDeck* d) {
    std::vector<int> elements;
    for (Card* card : d->GetHandCards()) elements.push_back(card->GetElement());
    return elements;
}

TEST_F(CardArenaPiecesTest, theCardEntryShufflesTheHandWithTheEnginesSwaps) {
    for (uint32_t seed : {3u, 99u}) {
        CardDeck* d = deck(CardArenaUtil::DECK_OWNER_COM, 6);
        ASSERT_TRUE(d);
        // The first seed is for the prediction, the second for the deck. Nothing may draw a random
        // number between the second one and ChangeState, or the swaps no longer match.
        engine::Random::seed(seed);
        const auto swaps = CardArenaRules::DrawShuffleSwaps();
        std::vector<int> expected = {1, 2, 3, 4, 5, 6};
        // The swaps must be applied in the order drawn, since a later one moves cards that an
        // earlier one has already moved.
        for (const auto& [i, j] : swaps) std::swap(expected.at(static_cast<size_t>(i)), expected.at(static_cast<size_t>(j)));
        engine::Random::seed(seed);
        d->ChangeState(CardDeckStateCardEntry::getInstance());
        EXPECT_EQ(elementsOf(d), expected) << seed;
    }
}

TEST_F(CardArenaPiecesTest, aDiscardLeavesTheHandAndASecondChoiceReturnsTheFirstToItsEnd) {
    CardDeck* d = deck(CardArenaUtil::DECK_OWNER_COM, 6);
    ASSERT_TRUE(d);
    d->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
    EXPECT_FALSE(d->IsSelectedDiscardCard());
    for (Card* card : d->GetHandCards()) EXPECT_TRUE(card->IsInState(CardStateWaitSelectingDiscard::getInstance()));
    Card* third = d->GetHandCards().at(2);
    d->SetupDiscardCard(third);
    EXPECT_EQ(d->GetDiscard(), third);
    EXPECT_TRUE(third->IsInState(CardStateDiscard::getInstance()));
    EXPECT_EQ(elementsOf(d), (std::vector<int>{1, 2, 4, 5, 6}));
    // Index 0 is element 1. The earlier discard goes back into the hand as this one leaves, and it
    // joins at the end instead of its old third place: 2, 4, 5, 6, 3.
    d->SetupDiscardCard(d->GetHandCards().at(0));
    EXPECT_EQ(d->GetDiscard()->GetElement(), 1);
    EXPECT_TRUE(third->IsInState(CardStateWaitSelectingDiscard::getInstance()));
    EXPECT_EQ(elementsOf(d), (std::vector<int>{2, 4, 5, 6, 3}));
    // A card of the other deck is not in this hand: no discard is left.
    CardDeck* other = deck(CardArenaUtil::DECK_OWNER_PLAYER, 1);
    ASSERT_TRUE(other);
    // The old discard, element 1, returns to the hand before the new card is looked for. The
    // search then finds nothing, so the deck is left with all six cards and no discard.
    d->SetupDiscardCard(other->GetHandCards().at(0));
    EXPECT_FALSE(d->IsSelectedDiscardCard());
    EXPECT_EQ(elementsOf(d), (std::vector<int>{2, 4, 5, 6, 3, 1}));
    EXPECT_EQ(d->DrawCardFromHandCards(other->GetHandCards().at(0)), nullptr);
}

TEST_F(CardArenaPiecesTest, aTouchOnAComputerCardMakesItTheDiscardAndThePlayersOwnCardsTakeNone) {
    CardDeck* player = deck(CardArenaUtil::DECK_OWNER_PLAYER, 6);
    CardDeck* com = deck(CardArenaUtil::DECK_OWNER_COM, 6);
    ASSERT_TRUE(player && com);
    // Both decks are in the choosing phase, so a refused touch on the player's card comes from the
    // owner and not from the phase.
    for (CardDeck* d : {player, com}) d->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
    player->OnTouchEndedHandCard(player->GetHandCards().at(1), nullptr, nullptr);
    EXPECT_FALSE(player->IsSelectedDiscardCard());
    EXPECT_EQ(player->GetHandCards().size(), 6u);
    // A card of another hand is not this deck's to pass on.
    com->OnTouchEndedHandCard(player->GetHandCards().at(1), nullptr, nullptr);
    EXPECT_FALSE(com->IsSelectedDiscardCard());
    Card* touched = com->GetHandCards().at(4);
    com->OnTouchEndedHandCard(touched, nullptr, nullptr);
    EXPECT_EQ(com->GetDiscard(), touched);
    EXPECT_EQ(com->GetHandCards().size(), 5u);
    // Out of the discard phase the hand's cards take no such touch.
    com->ChangeState(CardDeckStatePrepareBattle::getInstance());
    Card* idle = com->GetHandCards().at(0);
    // The card is put at rest by hand, so no frames have to run before the touch is tried.
    idle->ChangeState(CardStateIdle::getInstance());
    com->OnTouchEndedHandCard(idle, nullptr, nullptr);
    EXPECT_EQ(com->GetDiscard(), touched);
}

TEST_F(CardArenaPiecesTest, theEntryEndsWhenEveryCardHasLandedAndTheBattleWaitsForRestingCards) {
    CardDeck* d = deck(CardArenaUtil::DECK_OWNER_COM, 6);
    ASSERT_TRUE(d);
    d->ChangeState(CardDeckStateCardEntry::getInstance());
    // Two frames; the later half second brings the total to 0.6, past the end of the flight.
    run(d, 0.1f);
    EXPECT_FALSE(d->IsEndCardEntry()) << "the cards are still flying";
    run(d, 0.5f);
    EXPECT_TRUE(d->IsEndCardEntry());
    d->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
    EXPECT_FALSE(d->IsEndCardEntry()) << "leaving the entry clears the flag";
    d->ChangeState(CardDeckStatePrepareBattle::getInstance());
    run(d, 0.6f);
    // The time is up and the cards are at rest, yet the deck isn't ready: it needs a chosen
    // discard as well.
    EXPECT_FALSE(d->IsAlreadyBattle()) << "no discard yet";
    for (Card* card : d->GetHandCards()) EXPECT_TRUE(card->IsInState(CardStateIdle::getInstance()));
    d->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
    d->SetupDiscardCard(d->GetHandCards().at(0));
    d->ChangeState(CardDeckStatePrepareBattle::getInstance());
    // A single frame, so the discard is there but the hand hasn't settled. Both conditions must
    // hold at once.
    run(d, 0.05f);
    EXPECT_FALSE(d->IsAlreadyBattle()) << "the hand is still moving into its row";
    run(d, 0.6f);
    EXPECT_TRUE(d->IsAlreadyBattle());
}

TEST_F(CardArenaPiecesTest, theComputersDiscardIsTheHandCardAtTheDrawnIndex) {
    for (uint32_t seed : {5u, 41u, 777u}) {
        CardDeck* d = deck(CardArenaUtil::DECK_OWNER_COM, 6);
        ASSERT_TRUE(d);
        d->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
        engine::Random::seed(seed);
        const int index = CardArenaRules::DrawHandIndex(6);
        engine::Random::seed(seed);
        // The deck went straight to the choosing state without the shuffling entry, so its hand is
        // still 1 to 6 and the drawn index picks element index + 1.
        d->SelectDeckDiscardCardByAI();
        ASSERT_TRUE(d->IsSelectedDiscardCard()) << seed;
        EXPECT_EQ(d->GetDiscard()->GetElement(), index + 1) << seed;
        EXPECT_EQ(d->GetHandCards().size(), 5u) << seed;
    }
}

TEST_F(CardArenaPiecesTest, fieldPlacesLieOnEachSidesRowAndTheComputersTagsFollowThePlayers) {
    CardDeck* player = deck(CardArenaUtil::DECK_OWNER_PLAYER, 1);
    CardDeck* com = deck(CardArenaUtil::DECK_OWNER_COM, 1);
    ASSERT_TRUE(player && com);
    // The player's six cards take tags 1 to 6, so the computer's start at 7 and no tag is used
    // twice.
    EXPECT_EQ(com->GetHandCards().at(0)->getTag(), 7);
    EXPECT_FLOAT_EQ(player->GetCardPositionOfBattleField(4).x, 494.0f);
    EXPECT_FLOAT_EQ(player->GetCardPositionOfBattleField(4).y, 708.0f);
    EXPECT_FLOAT_EQ(com->GetCardPositionOfBattleField(0).y, 428.0f);
}

TEST_F(CardArenaPiecesTest, theCrystalFliesOntoTheRoundCardAndGoesHomeHidden) {
    CardDeck* d = deck(CardArenaUtil::DECK_OWNER_PLAYER, 2);
    ASSERT_TRUE(d);
    CABattleCrystal* crystal = d->GetCrystal();
    EXPECT_FALSE(crystal->isVisible());
    EXPECT_FLOAT_EQ(crystal->GetPositionUI().x, 320.0f);
    EXPECT_FLOAT_EQ(crystal->GetPositionUI().y, 988.0f);
    Card* card = d->GetHandCards().at(0);
    // Set before the card is played: the card then stops on the field and waits for its crystal.
    card->SetUseQB(true);
    d->PutOnBattleField(card);
    run(d, 0.35f);
    EXPECT_TRUE(card->IsWaitingPutBC());
    d->OrderBCMoveOnCard(0);
    EXPECT_TRUE(crystal->IsMovingOnCard());
    EXPECT_TRUE(crystal->isVisible());
    // Three frames aren't enough for the flight; the two after them, 0.25 seconds in all, are.
    run(d, 0.15f);
    EXPECT_FALSE(crystal->IsPutOnCard());
    run(d, 0.1f);
    EXPECT_TRUE(crystal->IsPutOnCard());
    // The crystal lands on the first field place, 46 across and 568 + 140 = 708 down.
    EXPECT_FLOAT_EQ(crystal->GetPositionUI().x, 46.0f);
    EXPECT_FLOAT_EQ(crystal->GetPositionUI().y, 708.0f);
    // Ending the round hides the crystal and puts it back at its starting place at once, with no
    // frames run in between.
    d->EndUseQBRoundBattleCard(0);
    EXPECT_FALSE(crystal->isVisible());
    EXPECT_FLOAT_EQ(crystal->GetPositionUI().x, 320.0f);
    EXPECT_TRUE(crystal->IsInState(CABattleCrystalStateIdle::getInstance()));
    // A round that was never played has no card to fly to.
    d->OrderBCMoveOnCard(3);
    EXPECT_TRUE(crystal->IsInState(CABattleCrystalStateIdle::getInstance()));
}

TEST_F(CardArenaPiecesTest, theButtonsCentreAndTheQBButtonNeedsACrystal) {
    engine::RefPtr<BattleCardSelectionBtnGroup> group = BattleCardSelectionBtnGroup::create();
    ASSERT_TRUE(group->Init(kLayer, Vec2(0, 813)));
    // The 200 x 80 pictures shown 190 wide (76 high): placed by that size.
    ASSERT_TRUE(group->GetButton(0)->getNormalSprite());
    EXPECT_FLOAT_EQ(group->GetButton(0)->getNormalSprite()->getScaledWidth(), BattleCardSelectionBtnGroup::BUTTON_WIDTH);
    // Two buttons of 190 with 12 between them take 392, so the first stands at (640 - 392) / 2 =
    // 124 and the second at 124 + 202 = 326. The third is centred alone at (640 - 190) / 2 = 225,
    // and its height is 813 + 76 = 889.
    EXPECT_FLOAT_EQ(group->GetButton(0)->getPositionX(), 124.0f);
    EXPECT_FLOAT_EQ(group->GetButton(1)->getPositionX(), 326.0f);
    EXPECT_FLOAT_EQ(group->GetButton(2)->getPositionX(), 225.0f);
    // The height comes from scaling 80 by 190 / 200, which floating point may not give exactly, so
    // a small difference is allowed.
    EXPECT_NEAR(group->GetButton(2)->getPositionY(), 889.0f, 0.01f);
    EXPECT_EQ(group->GetButton(2)->getTouchTag(), 15);
    group->UpdatePosition(Vec2(0, 700));
    EXPECT_FLOAT_EQ(group->GetButton(0)->getPositionY(), 700.0f);
    EXPECT_NEAR(group->GetButton(2)->getPositionY(), 776.0f, 0.01f);
    group->ShowBtns(false);
    EXPECT_TRUE(group->GetButton(0)->isVisible() && group->GetButton(1)->isVisible());
    EXPECT_FALSE(group->GetButton(2)->isVisible());
    // Without a crystal the button is disabled as well as hidden, so it can't be pressed unseen.
    EXPECT_FALSE(group->GetButton(2)->getIsEnable());
    group->ShowBtns(true);
    EXPECT_TRUE(group->GetButton(2)->isVisible());
    EXPECT_TRUE(group->GetButton(2)->getIsEnable());
    group->HideBtns();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(group->GetButton(i)->isVisible()) << i;
        // The pictures stand on the layer apart from the button node: they
        // used to stay drawn, greyed, under the hands.
        EXPECT_FALSE(group->GetButton(i)->getNormalSprite()->isVisible()) << i;
    }
    group->ShowBtns(true);
    EXPECT_TRUE(group->GetButton(0)->getNormalSprite()->isVisible());
}

// The computer's panel once read the player's name as well.
TEST_F(CardArenaPiecesTest, eachDeckPanelReadsItsOwnSidesName) {
    // The computer has a name of its own and a second text to fall back on when the table lacks
    // it. The last case shows that the player's name doesn't depend on either.
    struct Case {
        CardArenaUtil::DECK_OWNER owner;
        bool comName;  // the text table has the computer's name
        const char* shown;
    };
    const Case cases[] = {
        {CardArenaUtil::DECK_OWNER_PLAYER, true, "Player"},
        {CardArenaUtil::DECK_OWNER_COM, true, "Computer"},
        {CardArenaUtil::DECK_OWNER_COM, false, "VS Computer"},
        {CardArenaUtil::DECK_OWNER_PLAYER, false, "Player"},
    };
    engine::RefPtr<CardArenaUtil::CardDeckParam> param = CardArenaUtil::CardDeckParam::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Lines from SetUp and from the case before would otherwise stay in the table and hide the
        // fallback.
        TextManager::shared()->clear();
        TextManager::shared()->addLines({"DURIVIZ_GAMECENTER_PLAYER,Player", "DURIVIZ_GAMECENTER_VS_CPU,VS Computer"});
        if (c.comName) TextManager::shared()->addLines({"DURIVIZ_GAMECENTER_CPU,Computer"});
        engine::RefPtr<CardDeckInfoUI> panel = CardDeckInfoUI::create();
        ASSERT_TRUE(panel->Init(kLayer, Vec2(0, 288), param.get(), c.owner));
        EXPECT_EQ(panel->GetLabel(0)->getString(), c.shown);
        EXPECT_EQ(CardDeckInfoUI::MakeStringName(c.owner), c.shown);
        // Takes the panel off the layer so that the next case starts without it.
        panel->removeFromParent();
    }
}

TEST_F(CardArenaPiecesTest, deckPanelsReadTheNameThePointsAndTheCrystals) {
    engine::RefPtr<CardArenaUtil::CardDeckParam> param = CardArenaUtil::CardDeckParam::create();
    engine::RefPtr<CardDeckInfoUI> panel = CardDeckInfoUI::create();
    ASSERT_TRUE(panel->Init(kLayer, Vec2(0, 848), param.get(), CardArenaUtil::DECK_OWNER_PLAYER));
    EXPECT_EQ(panel->GetLabel(0)->getString(), "Player");
    EXPECT_EQ(panel->GetLabel(1)->getString(), "Win : 0");
    // A new param starts with 2 crystals and no points.
    EXPECT_EQ(panel->GetLabel(2)->getString(), "BC : 2");
    // The labels stand under the panel's top-left corner, on screen with it:
    // the name at the top, the points and the crystals (200 to the right) on
    // one row under it. The row once sat 24 below the name's top, centred,
    // over the name's lower half.
    auto expectPlaces = [&] {
        const float lefts[3] = {0, 0, 200};
        engine::Rect boxes[3];
        for (int i = 0; i < 3; ++i) {
            StringLabel* label = panel->GetLabel(i);
            // The label's position is relative to the panel and marks the label's middle. It is
            // turned into screen coordinates measured from the top left, then half the size is
            // taken off to get the corner.
            const Vec2 ui = Coord::CCStoUI(panel->convertToWorldSpace(label->getPosition()));
            const engine::Size size = label->getContentSize();
            boxes[i] = engine::Rect(ui.x - size.width / 2.0f, ui.y - size.height / 2.0f, size.width, size.height);
            // A label without height would pass the overlap checks below without proving anything.
            EXPECT_GT(size.height, 0.0f) << i;
            EXPECT_NEAR(boxes[i].origin.x, lefts[i], 0.01f) << i << ": its left edge";
        }
        EXPECT_NEAR(boxes[0].origin.y, 848.0f, 0.01f) << "the name's top at the panel's";
        EXPECT_GE(boxes[1].origin.y, boxes[0].origin.y + boxes[0].size.height - 0.01f) << "the points over the name";
        EXPECT_NEAR(boxes[1].origin.y, boxes[2].origin.y, 0.01f) << "the points and crystals on one row";
        // The row may start at most 24 below the bottom edge of the name.
        EXPECT_LE(boxes[1].origin.y, 848.0f + 24.0f + boxes[0].size.height) << "the row far below the name";
        EXPECT_LE(boxes[1].origin.x + boxes[1].size.width, boxes[2].origin.x) << "the points over the crystals";
    };
    expectPlaces();
    param->points = 3;
    param->battleCrystals = 2;
    // The panel shows the new numbers once it is told to read the param again; changing the fields
    // alone isn't what the test relies on.
    panel->UpdateBattleResult(param.get());
    EXPECT_EQ(panel->GetLabel(1)->getString(), "Win : 3");
    EXPECT_EQ(panel->GetLabel(2)->getString(), "BC : 2");
    // "Win : 12345" is wider than "Win : 0". Since a label is placed by its middle, its left edge
    // stays at 0 only if the label is placed again for the new width, and it must still end before
    // the crystals at 200.
    param->points = 12345;
    panel->UpdateBattleResult(param.get());
    expectPlaces();
    EXPECT_EQ(CardDeckInfoUI::MakeStringBC(-1), "BC : -1");
}

TEST_F(CardArenaPiecesTest, theResultPanelCentresItsPictureAndIgnoresUnknownResults) {
    engine::RefPtr<CardArenaBattleResultUI> panel = CardArenaBattleResultUI::create();
    ASSERT_TRUE(panel->Init());
    EXPECT_EQ(panel->getTexture(), panel->GetResultTexture(CardArenaUtil::BTL_RESULT_WIN));
    struct Case {
        int result;
        float w, h;
    };
    // Win comes last because Init already shows it; starting with lose makes each step a real
    // change of picture.
    const Case cases[] = {{2, 360, 100}, {3, 300, 90}, {1, 400, 120}};
    for (const auto& c : cases) {
        panel->ChangeResultUI(static_cast<CardArenaUtil::BTL_RESULT>(c.result));
        EXPECT_EQ(panel->getTexture(), panel->GetResultTexture(static_cast<CardArenaUtil::BTL_RESULT>(c.result)));
        EXPECT_FLOAT_EQ(panel->getContentSize().width, c.w);
        // The place follows the new picture's size: for 360 by 100 it is (640 - 360) / 2 = 140
        // across and (1136 - 100) / 2 = 518 down.
        EXPECT_FLOAT_EQ(panel->GetPositionUI().x, (640.0f - c.w) / 2.0f);
        EXPECT_FLOAT_EQ(panel->GetPositionUI().y, (1136.0f - c.h) / 2.0f);
    }
    // 7 is none of the results, so the win picture from the last case stays, still at (640 - 400)
    // / 2 = 120.
    panel->ChangeResultUI(static_cast<CardArenaUtil::BTL_RESULT>(7));
    EXPECT_EQ(panel->getTexture(), panel->GetResultTexture(CardArenaUtil::BTL_RESULT_WIN));
    EXPECT_FLOAT_EQ(panel->GetPositionUI().x, 120.0f);
}

}  // namespace
