// A card of the card arena over packed pictures, driven by a small deck that
// records what the card asks of it; frames are stepped, as the scene would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "base/AutoreleasePool.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "town/cardarena/Card.h"
#include "town/cardarena/CardArenaUtil.h"
#include "ui/StringLabelList.h"

using engine::Vec2;

namespace {

// Drives single cards through waiting, entry, candidate, play, the battle's turn-over and the
// return, and checks where each card stands, what it shows and which battle step it has reached.
// HarnessDeck is the card's host: it answers the card's questions with simple values and records
// its calls. The fixture packs the pictures, builds cards through make() and holds them until
// TearDown. Time passes through run(), so the expected places and steps hold for a given count of
// 0.05 s frames.
constexpr int kLayer = 2;

class HarnessDeck : public CardHost {
public:
    explicit HarnessDeck(bool player) : player(player) {}
    bool IsPlayerDeck() const override { return player; }
    int GetLayerId() const override { return kLayer; }
    float GetDeckRowY() const override { return CardArenaUtil::DeckRowY(CardArenaUtil::Screen::current(), player); }
    bool IsUsableQB() const override { return crystals > 0; }
    // Both vectors grow together, so the same index in buttonsAt and buttonsWithQB describes one
    // call, and their size is the number of calls.
    void ShowSelectBattleCardButtons(const Vec2& position, bool showQB) override {
        buttonsAt.push_back(position);
        buttonsWithQB.push_back(showQB);
    }
    void SetupDiscardCard(const Card* card) override { discards.push_back(card); }
    void SetupCandidateBattleCard(Card* card) override { candidates.push_back(card); }
    bool player;
    std::vector<const Card*> discards;
    std::vector<const Card*> candidates;
    int crystals = 0;
    std::vector<Vec2> buttonsAt;
    std::vector<bool> buttonsWithQB;
};

// Two kinds of six elements make twelve pictures; element 7 is left without one, which the failing
// Init test relies on. The size of 100 by 140 enters the expected numbers, such as the computer's
// start at y -140 and the button offset of 245.
std::vector<controlstest::Picture> cardPictures() {
    std::vector<controlstest::Picture> files;
    for (int kind : {1, 2}) {
        for (int element = 1; element <= 6; ++element) {
            files.push_back({CardArenaUtil::GetImagePath(kind, element), 100, 140});
        }
    }
    return files;
}

class CardTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        ASSERT_NO_FATAL_FAILURE(packFiles(cardPictures()));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            cards.clear();
            engine::AutoreleasePool::getInstance()->clear();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The tag is 100 plus the element, so element 3 gives 103. A card whose Init fails is not kept
    // and comes back as null, so callers assert the result before using it.
    Card* make(HarnessDeck& deck, int element, const Vec2& at = Vec2(0, 0)) {
        Card* card = Card::create(&deck, element);
        if (!card->Init(at, 100 + element)) return nullptr;
        cards.emplace_back(card);
        return card;
    }
    // Frames of 0.05 s, the card updated in each like the manager does.
    void run(Card* card, float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.35 / 0.05 can land just below 7 in
        // floating point, and a plain cast would then run 6 frames.
        const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The scene's frame runs before the card's update, so OnUpdate works on the positions
            // that this same frame has reached.
            stepFrames(1, 0.05f);
            card->OnUpdate(0.05f);
        }
    }
    static Vec2 ui(const Card* card) { return card->GetPositionUI(); }
    std::vector<engine::RefPtr<Card>> cards;
};

TEST_F(CardTest, oneIdleStateServesEveryCardAndIsInStateComparesWithIt) {
    HarnessDeck deck(true);
    Card* a = make(deck, 1);
    Card* b = make(deck, 2);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsInState(CardStateWaitEntry::getInstance()));
    a->ChangeState(CardStateIdle::getInstance());
    b->ChangeState(CardStateIdle::getInstance());
    EXPECT_EQ(a->GetCurrentState(), b->GetCurrentState());
    EXPECT_EQ(a->GetCurrentState(), CardStateIdle::getInstance());
    EXPECT_TRUE(b->IsInState(CardStateIdle::getInstance()));
    EXPECT_FALSE(b->IsInState(CardStateEntry::getInstance()));
    // A null state is ignored: the card stays in its idle state instead of being left without one.
    b->ChangeState(nullptr);
    EXPECT_TRUE(b->IsInState(CardStateIdle::getInstance()));
}

TEST_F(CardTest, aCardWaitsHiddenFaceDownAtItsSidesEdgeAndEntersToItsRow) {
    for (bool player : {true, false}) {
        HarnessDeck deck(player);
        Card* card = make(deck, 3);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getTag(), 103);
        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(card->getTexture(), card->GetBackTexture());
        EXPECT_FLOAT_EQ(ui(card).x, 270.0f);
        // 1136 is the screen's height, twice the centre's 568, and -140 is one picture height
        // beyond the opposite edge.
        EXPECT_FLOAT_EQ(ui(card).y, player ? 1136.0f : -140.0f);
        card->PrepareCardEntry(Vec2(190, deck.GetDeckRowY()));
        card->ChangeState(CardStateEntry::getInstance());
        EXPECT_TRUE(card->isVisible());
        // Nine frames leave the entry unfinished and two more finish it, so it takes between 0.45
        // and 0.55 s.
        run(card, 0.45f);
        EXPECT_FALSE(card->IsFinishedEntry());
        run(card, 0.1f);
        EXPECT_TRUE(card->IsFinishedEntry());
        EXPECT_FLOAT_EQ(ui(card).x, 240.0f);
        EXPECT_FLOAT_EQ(ui(card).y, player ? 988.0f : 148.0f);
        // Only the player's cards show their faces before the round.
        card->ChangeState(CardStateIdle::getInstance());
        EXPECT_EQ(card->getTexture() == card->GetFaceTexture(), player) << player;
    }
}

TEST_F(CardTest, aCardWithoutItsPictureFailsToInitialise) {
    HarnessDeck deck(true);
    // make() would hide the card behind a null, so it is created directly here; the failed Init
    // must also leave it without a parent.
    Card* card = Card::create(&deck, 7);  // there is no card07.jpg
    EXPECT_FALSE(card->Init(Vec2(0, 0), 1));
    EXPECT_EQ(card->getParent(), nullptr);
}

TEST_F(CardTest, theTurnOverTakesOneSecondAndEndsMirroredBySide) {
    // turn is the angle at half time and doubles by the end. For the player the negative x scale
    // undoes the half turn: -2.5 times cos 180 gives +2.5. For the computer y is negative instead,
    // so x and y both end up negative and the card stands upside down but not mirrored.
    struct Case {
        bool player, qb;
        float turn, scaleX, scaleY, roundY;
        int step;
    };
    // The two round heights lie 175 on either side of the centre at 568, and 175 is half of 140 *
    // 2.5, so the two enlarged cards meet at the middle. Step 5 follows with QB, step 6 without
    // it.
    const Case cases[] = {
        {true, true, 90, -2.5f, 2.5f, 743, 5},
        {true, false, 90, -2.5f, 2.5f, 743, 6},
        {false, false, -90, 2.5f, -2.5f, 393, 6},
    };
    for (const auto& c : cases) {
        HarnessDeck deck(c.player);
        Card* card = make(deck, 4, Vec2(100, 700));
        ASSERT_TRUE(card);
        card->ChangeState(CardStateIdle::getInstance());
        card->SetUseQB(c.qb);
        card->SetRoundResult(3);
        card->BeginBattle();
        EXPECT_EQ(card->GetRoundResult(), 0);
        EXPECT_EQ(card->GetBattleStep(), 4);
        // At 0.5 s the card stands edge-on. One frame later picture, scale and place have all
        // changed, at the moment when the swap shows least, while the step stays 4 until the
        // second half turn ends.
        run(card, 0.5f);
        EXPECT_NEAR(card->getRotation3D().y, c.turn, 0.01f);
        run(card, 0.05f);
        EXPECT_EQ(card->getTexture(), card->GetFaceTexture());
        EXPECT_FLOAT_EQ(ui(card).x, 320.0f);
        EXPECT_FLOAT_EQ(ui(card).y, c.roundY);
        EXPECT_FLOAT_EQ(card->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(card->getScaleY(), c.scaleY);
        EXPECT_EQ(card->GetBattleStep(), 4);
        run(card, 0.5f);
        EXPECT_NEAR(card->getRotation3D().y, 2 * c.turn, 0.01f);
        EXPECT_EQ(card->GetBattleStep(), c.step);
    }
}

// The half turns leave the card turned about the vertical axis; a return to
// a plain scale of 1 kept that turn and showed the field card's face mirrored.
TEST_F(CardTest, aReturnedFieldCardShowsItsFaceUprightAndUnmirrored) {
    struct Case {
        bool player;
        float roundSign;  // the face's x and y axes during the round: 1 upright, -1 upside down
    };
    const Case cases[] = {{true, 1.0f}, {false, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player ? "the player's card" : "the computer's card");
        HarnessDeck deck(c.player);
        Card* card = make(deck, 2, Vec2(100, 700));
        ASSERT_TRUE(card);
        card->ChangeState(CardStateIdle::getInstance());
        card->BeginBattle();
        run(card, 1.1f);
        ASSERT_EQ(card->GetBattleStep(), 6);
        const engine::Mat4 round = card->getNodeToParentTransform();
        EXPECT_NEAR(round.m[0], c.roundSign * 2.5f, 0.01f) << "the face's x axis in the round";
        EXPECT_NEAR(round.m[5], c.roundSign * 2.5f, 0.01f) << "the face's y axis in the round";
        card->BeginReturnFieldAfterBattleEnd(Vec2(158, 708));
        run(card, 0.1f);
        ASSERT_EQ(card->GetBattleStep(), 8);
        EXPECT_EQ(card->getTexture(), card->GetFaceTexture());
        const engine::Mat4 field = card->getNodeToParentTransform();
        EXPECT_NEAR(field.m[0], 1.0f, 0.01f) << "mirrored or sized on the field";
        EXPECT_NEAR(field.m[5], 1.0f, 0.01f) << "upside down or sized on the field";
        // m[10] belongs to the z axis. A half turn left over would make it -1, even where a
        // negative x scale brings m[0] back to 1.
        EXPECT_NEAR(field.m[10], 1.0f, 0.01f) << "still turned about an axis";
    }
}

TEST_F(CardTest, theCandidateRisesToTheCentreAndCallsItsButtonsBelowIt) {
    for (int crystals : {1, 0}) {
        HarnessDeck deck(true);
        deck.crystals = crystals;
        Card* card = make(deck, 2, Vec2(46, 988));
        ASSERT_TRUE(card);
        card->SetPositionHandCard(Vec2(46, 988));
        card->ChangeState(CardStateCandidateBattleCard::getInstance());
        // One above the layer's 2, so the candidate is drawn over cards at the layer's own order;
        // it drops back to 2 once home.
        EXPECT_EQ(card->getLocalZOrder(), 3);
        // The move is done after two frames, but the buttons wait for the growth to end: none yet
        // here, one call after 0.35 s in all.
        run(card, 0.1f);
        EXPECT_FLOAT_EQ(ui(card).x, 320.0f);
        EXPECT_FLOAT_EQ(ui(card).y, 568.0f);
        EXPECT_TRUE(deck.buttonsAt.empty());
        run(card, 0.25f);
        EXPECT_FLOAT_EQ(card->getScale(), 3.5f);
        ASSERT_EQ(deck.buttonsAt.size(), 1u);
        EXPECT_FLOAT_EQ(deck.buttonsAt[0].x, 0.0f);
        // 245 is half of the enlarged card's height: 140 * 3.5 / 2.
        EXPECT_FLOAT_EQ(deck.buttonsAt[0].y, card->getPosition().y + 245.0f);
        EXPECT_EQ(deck.buttonsWithQB[0], crystals > 0);
        // Cancelled, it goes home, shrinks and waits again.
        card->CancelCandidateBattleCard();
        run(card, 0.35f);
        EXPECT_FLOAT_EQ(ui(card).x, 46.0f);
        EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
        EXPECT_TRUE(card->IsInState(CardStateWaitSelectingBattleCard::getInstance()));
        EXPECT_EQ(card->getLocalZOrder(), 2);
    }
}

TEST_F(CardTest, thePlayedCardGoesToItsFieldPlaceFaceDown) {
    for (bool qb : {true, false}) {
        HarnessDeck deck(true);
        Card* card = make(deck, 5, Vec2(320, 568));
        ASSERT_TRUE(card);
        card->ChangeState(CardStateIdle::getInstance());
        card->setScale(3.5f);
        card->SetUseQB(qb);
        card->SetTargetPosition(CardArenaUtil::BattleFieldCentre(CardArenaUtil::Screen::current(), true, 2));
        card->ChangeState(CardStateBattleCard::getInstance());
        EXPECT_EQ(card->GetBattleStep(), 1);
        run(card, 0.35f);
        EXPECT_FLOAT_EQ(ui(card).x, 270.0f);
        EXPECT_FLOAT_EQ(ui(card).y, 708.0f);
        EXPECT_EQ(card->getTexture(), card->GetBackTexture());
        EXPECT_EQ(card->GetBattleStep(), qb ? 2 : 3);
    }
}

TEST_F(CardTest, theReturnedCardShowsTheLabelOfItsResultAndTheLabelsFollowIt) {
    struct Case {
        int result;
        int shown;  // -1: none
    };
    // Results 1 and 2 both show label 0, WIN; 3 shows DRAW and 4 shows LOSE. 5 and 0 show none,
    // yet the three labels still exist with their texts.
    const char* const kTexts[3] = {"WIN", "DRAW", "LOSE"};
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, -1}, {0, -1}};
    for (const auto& c : cases) {
        HarnessDeck deck(true);
        Card* card = make(deck, 1, Vec2(320, 743));
        ASSERT_TRUE(card);
        card->setScale(-2.5f, 2.5f);
        card->SetRoundResult(c.result);
        card->BeginReturnFieldAfterBattleEnd(Vec2(158, 708));
        EXPECT_EQ(card->GetBattleStep(), 7);
        run(card, 0.1f);
        EXPECT_EQ(card->GetBattleStep(), 8);
        EXPECT_FLOAT_EQ(card->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(ui(card).x, 158.0f);
        for (int i = 0; i < 3; ++i) {
            StringLabelList* label = card->GetResultLabel(i);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->isVisible(), i == c.shown) << c.result << " label " << i;
            EXPECT_EQ(label->getString(), kTexts[i]);
        }
        // The labels follow the card every frame, centred on it.
        card->setPosition(Coord::UItoCCS(Vec2(382, 428)));
        run(card, 0.05f);
        for (int i = 0; i < 3; ++i) {
            StringLabelList* label = card->GetResultLabel(i);
            EXPECT_GT(label->getStringWidth(), 0);
            // The base x is the left end of the text: a width of 60 would put it at 382 - 30 =
            // 352. The width check before it keeps an empty label from passing.
            EXPECT_FLOAT_EQ(label->getBaseX(), 382.0f - label->getStringWidth() / 2.0f);
            EXPECT_FLOAT_EQ(label->getBaseY(), 428.0f);
        }
        card->InvisibleBattleResultString();
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(card->GetResultLabel(i)->isVisible());
    }
}

}  // namespace
