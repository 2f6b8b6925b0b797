// The card arena's state machine and its timer list, driven by a small owner
// that logs what its states call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/GCAStateMachine.h"

namespace {

// These tests drive the state machine, the timer list, the picture paths and the screen places on
// plain values, with no scene behind them. Owner stands in for a game object: it holds the
// machine, and the states the macros make call back into its operations, which append to a log. A
// test changes states, updates or touches, then compares the whole log, so a missing, extra or
// misplaced call fails it. The timer tests use the numbers returned by SetupTimer as handles, and
// the place tests compare against worked coordinates on a 640 by 1136 screen.
class Owner {
public:
    // ChangeState and update take no owner, so the pointer given here is the machine's only link
    // to the log.
    Owner() : machine(this) {}
    void onEnterStateA() { log.push_back("enter A"); }
    // std::to_string writes six decimals, so 0.5f logs as "update A 0.500000". The expected log
    // builds its text with the same call.
    void onUpdateEventStateA(const float& dt) { log.push_back("update A " + std::to_string(dt)); }
    void onExitStateA() { log.push_back("exit A"); }
    void onEnterStateB() { log.push_back("enter B"); }
    void onUpdateEventStateB(const float&) { log.push_back("update B"); }
    void onExitStateB() { log.push_back("exit B"); }
    void onTouchEndedStateB(engine::Touch*, engine::Event*) { log.push_back("touch B"); }
    // State C's operations start with a capital O, which is what GCA_STATE_UPPER calls. Their log
    // texts are capitalised too, so they can't be mistaken for those of the other spelling.
    void OnEnterStateC() { log.push_back("Enter C"); }
    void OnUpdateEventStateC(const float&) { log.push_back("Update C"); }
    void OnExitStateC() { log.push_back("Exit C"); }

    std::vector<std::string> log;
    GCAStateMachine<Owner> machine;
};

// The last argument is the ending of the owner's operation names: A leads to onEnterStateA and its
// fellows. Only the touch form needs an onTouchEndedState operation, so Owner has one for B alone.
GCA_STATE(OwnerStateA, Owner, A)
GCA_TOUCH_STATE(OwnerStateB, Owner, B)
GCA_STATE_UPPER(OwnerStateC, Owner, C)

using Log = std::vector<std::string>;

TEST(GCAStateMachineTest, changingToTheCurrentStateExitsAndEntersItAgain) {
    Owner owner;
    owner.machine.ChangeState(OwnerStateA::getInstance());
    // The machine doesn't compare the new state with the current one, so a repeated change runs
    // the exit and the entry again. Code that changes state every frame would restart it every
    // frame.
    owner.machine.ChangeState(OwnerStateA::getInstance());
    EXPECT_EQ(owner.log, (Log{"enter A", "exit A", "enter A"}));
    EXPECT_TRUE(owner.machine.IsInState(OwnerStateA::getInstance()));
}

TEST(GCAStateMachineTest, aNullStateChangesNothing) {
    Owner owner;
    owner.machine.ChangeState(nullptr);
    EXPECT_EQ(owner.machine.getCurrentState(), nullptr);
    owner.machine.ChangeState(OwnerStateB::getInstance());
    // Null is refused before the exit runs: the log holds no "exit B" and B stays current.
    owner.machine.ChangeState(nullptr);
    EXPECT_EQ(owner.log, (Log{"enter B"}));
    EXPECT_TRUE(owner.machine.IsInState(OwnerStateB::getInstance()));
}

TEST(GCAStateMachineTest, statesForwardToTheOwnersOperationsNamedAfterThem) {
    Owner owner;
    owner.machine.update(0.25f);  // no state yet: nothing to call
    owner.machine.ChangeState(OwnerStateA::getInstance());
    owner.machine.update(0.5f);
    owner.machine.ChangeState(OwnerStateB::getInstance());
    // Touches don't pass through the machine. The caller fetches the current state and hands it
    // the owner, and the null touch and event do no harm because Owner reads neither.
    owner.machine.getCurrentState()->onTouchEnded(&owner, nullptr, nullptr);
    owner.machine.ChangeState(OwnerStateC::getInstance());
    owner.machine.update(0.5f);
    // A state without a star ignores the touch.
    owner.machine.getCurrentState()->onTouchEnded(&owner, nullptr, nullptr);
    EXPECT_FALSE(owner.machine.getCurrentState()->onTouchLong(&owner, nullptr, nullptr));
    EXPECT_EQ(owner.log, (Log{"enter A", "update A " + std::to_string(0.5f), "exit A", "enter B", "touch B", "exit B",
                              "Enter C", "Update C"}));
}

TEST(GCAStateMachineTest, oneInstanceOfAStateServesEveryOwner) {
    Owner first, second;
    first.machine.ChangeState(OwnerStateA::getInstance());
    second.machine.ChangeState(OwnerStateA::getInstance());
    // Both machines point at the same object, so a state must not keep data of one owner in its
    // own fields. Whatever differs between owners belongs in the owner or its machine.
    EXPECT_EQ(first.machine.getCurrentState(), second.machine.getCurrentState());
    EXPECT_FALSE(first.machine.IsInState(OwnerStateB::getInstance()));
    EXPECT_EQ(first.log, (Log{"enter A"}));
    EXPECT_EQ(second.log, (Log{"enter A"}));
}

using CardArenaUtil::TimerList;

TEST(CardArenaTimerTest, aTimerOfOneSecondIsOverAfterHalfAndHalfAndStopsCounting) {
    TimerList timers;
    const int h = timers.SetupTimer(1.0f);
    EXPECT_EQ(h, 0);
    timers.UpdateTimers(0.5f);
    EXPECT_FALSE(timers.IsTimerTimeOver(h));
    // The two halves add up to exactly 1.0 in floating point, and reaching the limit is enough to
    // be over.
    timers.UpdateTimers(0.5f);
    EXPECT_TRUE(timers.IsTimerTimeOver(h));
    timers.UpdateTimers(0.5f);
    EXPECT_TRUE(timers.IsTimerTimeOver(h));
    // Three updates of 0.5 would make 1.5. The elapsed time stays at 1.0 because a finished timer
    // no longer counts.
    EXPECT_FLOAT_EQ(timers.timerAt(h)->getElapsed(), 1.0f);
}

TEST(CardArenaTimerTest, aLimitOfZeroIsNeverOverAndKeepsCounting) {
    TimerList timers;
    // Zero means no limit here, not a timer that is over at once, so it serves as a plain clock.
    const int h = timers.SetupTimer(0.0f);
    for (int i = 0; i < 10; ++i) timers.UpdateTimers(1.0f);
    EXPECT_FALSE(timers.IsTimerTimeOver(h));
    EXPECT_FLOAT_EQ(timers.timerAt(h)->getElapsed(), 10.0f);
}

TEST(CardArenaTimerTest, aHandleBeyondTheListIsNeverOverAndCannotBeErased) {
    TimerList timers;
    timers.SetupTimer(0.1f);
    timers.UpdateTimers(1.0f);
    // 1 is the first place past the single timer, 5 lies well past it and -1 lies before the list.
    for (int h : {1, 5, -1}) {
        EXPECT_FALSE(timers.IsTimerTimeOver(h)) << h;
        timers.EraseTimer(h);
        EXPECT_EQ(timers.size(), 1) << h;
        EXPECT_EQ(timers.timerAt(h), nullptr) << h;
    }
    EXPECT_TRUE(timers.IsTimerTimeOver(0));
}

TEST(CardArenaTimerTest, erasingATimerMovesTheLaterOnesDown) {
    TimerList timers;
    timers.SetupTimer(5.0f);
    timers.SetupTimer(0.5f);
    EXPECT_EQ(timers.SetupTimer(9.0f), 2);
    timers.UpdateTimers(1.0f);
    EXPECT_FALSE(timers.IsTimerTimeOver(0));
    // A handle is a position in the list, not a lasting name. After this the 0.5 timer answers to
    // 0 and the 9.0 timer to 1, so handles kept from before must be lowered by one.
    timers.EraseTimer(0);
    EXPECT_EQ(timers.size(), 2);
    // The timer moved down with its elapsed second, so it is still over its limit of 0.5.
    EXPECT_TRUE(timers.IsTimerTimeOver(0));
    EXPECT_FLOAT_EQ(timers.timerAt(0)->getLimit(), 0.5f);
    EXPECT_FLOAT_EQ(timers.timerAt(1)->getLimit(), 9.0f);
    timers.ClearTimers();
    EXPECT_EQ(timers.size(), 0);
}

TEST(CardArenaImageTest, kindsNameTheirPictures) {
    struct Case {
        int kind, element;
        const char* path;
    };
    // Only kind 1 looks at the element; the card back has the same picture for element 3 as for
    // others.
    const Case cases[] = {
        {1, 3, "/image/ui/gamecenter/card03.jpg"},
        {1, 1, "/image/ui/gamecenter/card01.jpg"},
        {1, 6, "/image/ui/gamecenter/card06.jpg"},
        {2, 3, "/image/ui/gamecenter/card_back.jpg"},
        {3, 0, "/image/ui/gamecenter/battle_crystal.png"},
        {4, 0, "/image/ui/gamecenter/card_arena_result_win.png"},
        {5, 0, "/image/ui/gamecenter/card_arena_result_lose.png"},
        {6, 0, "/image/ui/gamecenter/card_arena_result_draw.png"},
        {7, 3, ""},
        {0, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CardArenaUtil::GetImagePath(c.kind, c.element), c.path) << c.kind;
}

using CardArenaUtil::Screen;

TEST(CardArenaPlacesTest, handAndFieldCardsStand112Apart) {
    const Screen s{640, 1136, 0, 0};
    for (int r = 0; r < 5; ++r) {
        // Five cards 100 wide, 112 apart, span 4 * 112 + 100 = 548, and (640 - 548) / 2 leaves 46
        // on the left.
        EXPECT_FLOAT_EQ(CardArenaUtil::BattleFieldCentre(s, true, r).x, 46.0f + 112.0f * r);
        EXPECT_FLOAT_EQ(CardArenaUtil::HandCardCentre(s, true, r, 5).x, 46.0f + 112.0f * r);
    }
    EXPECT_FLOAT_EQ(CardArenaUtil::BattleFieldCentre(s, false, 4).x, 494.0f);
    EXPECT_FLOAT_EQ(CardArenaUtil::BattleFieldCentre(s, true, 0).y, 568.0f + 140.0f);
    EXPECT_FLOAT_EQ(CardArenaUtil::BattleFieldCentre(s, false, 0).y, 568.0f - 140.0f);
    // Fewer cards close up toward the centre.
    EXPECT_FLOAT_EQ(CardArenaUtil::HandCardCentre(s, true, 0, 4).x, 102.0f);
    // The visible origin shifts the row.
    const Screen shifted{640, 1136, 20, 0};
    // 46 + 112 for the second place, plus the origin's 20.
    EXPECT_FLOAT_EQ(CardArenaUtil::BattleFieldCentre(shifted, true, 1).x, 178.0f);
}

TEST(CardArenaPlacesTest, eachSideHasItsRowsAboveOrBelowTheCentre) {
    const Screen s{640, 1136, 0, 0};
    struct Case {
        bool player;
        float deck, discardY, roundY, panel, cutIn, waitY;
    };
    // The deck, discard, round and panel rows mirror each other about the middle, 568: 988 and 148
    // both lie 420 from it. The cut-ins are instead simply 420 apart, and the waiting places lie
    // just off the screen, at its height and at -140.
    const Case cases[] = {
        {true, 988, 848, 743, 848, 428, 1136},
        {false, 148, 288, 393, 288, 8, -140},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CardArenaUtil::DeckRowY(s, c.player), c.deck);
        EXPECT_FLOAT_EQ(CardArenaUtil::DiscardPlace(s, c.player).x, 540.0f);
        EXPECT_FLOAT_EQ(CardArenaUtil::DiscardPlace(s, c.player).y, c.discardY);
        EXPECT_FLOAT_EQ(CardArenaUtil::RoundPlace(s, c.player).x, 320.0f);
        EXPECT_FLOAT_EQ(CardArenaUtil::RoundPlace(s, c.player).y, c.roundY);
        EXPECT_FLOAT_EQ(CardArenaUtil::InfoPanelY(s, c.player), c.panel);
        EXPECT_FLOAT_EQ(CardArenaUtil::CutInY(s, c.player), c.cutIn);
        EXPECT_FLOAT_EQ(CardArenaUtil::WaitEntryPlace(s, c.player).x, 270.0f);
        EXPECT_FLOAT_EQ(CardArenaUtil::WaitEntryPlace(s, c.player).y, c.waitY);
    }
}

TEST(CardArenaPlacesTest, theEntryRowHasNoGapsAndTheButtonsCentre) {
    const Screen s{640, 1136, 0, 0};
    // The step of 100 equals the card's width. The row starts at -10 and its last corner is at
    // 490.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(CardArenaUtil::EntryCorner(s, true, i).x, -10.0f + 100.0f * i);
    // Two buttons of 200 with 12 between them take 412, so the first starts at (640 - 412) / 2 =
    // 114 and the second at 114 + 212 = 326. The third is centred alone at (640 - 200) / 2 = 220,
    // one button height further on: 813 + 80 = 893.
    const auto places = CardArenaUtil::SelectionButtonPlaces(s, 200, 80, 813);
    EXPECT_FLOAT_EQ(places.battle.x, 114.0f);
    EXPECT_FLOAT_EQ(places.second.x, 326.0f);
    EXPECT_FLOAT_EQ(places.second.y, 813.0f);
    EXPECT_FLOAT_EQ(places.qb.x, 220.0f);
    EXPECT_FLOAT_EQ(places.qb.y, 893.0f);
    const auto corner = CardArenaUtil::CentredCorner(s, 400, 200);
    EXPECT_FLOAT_EQ(corner.x, 120.0f);
    EXPECT_FLOAT_EQ(corner.y, 468.0f);
}

}  // namespace
