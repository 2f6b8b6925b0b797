// A state icon that cannot be made (its sheet missing, or no context to
// upload it to) is asked for every frame: it is tried once, not once a
// frame, and again after the icon is cleared.
#include <gtest/gtest.h>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"

namespace {

class StateIconRetryTest : public tv2test::GameTestFixture {};

// Counts the makings; with a sheet at hand each one succeeds.
template <class State>
class CountingState : public State {
public:
    explicit CountingState(BattleUnit* unit) : State(unit) {}
    engine::Node* createIcon() override {
        ++made;
        if (!sheet) return nullptr;
        engine::Node* icon = engine::Node::create();
        icon->setVisible(true);
        return icon;
    }
    int made = 0;
    bool sheet = false;
};

template <class State>
void checkTriedOnce(State& state, const char* kind) {
    EXPECT_EQ(state.getIcon(), nullptr) << kind;
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(state.getIcon(), nullptr) << kind;
    EXPECT_FALSE(state.isDispIcon()) << kind;
    EXPECT_EQ(state.made, 1) << kind << ": not tried again each frame";
    state.clearIcon();
    EXPECT_EQ(state.getIcon(), nullptr) << kind;
    EXPECT_EQ(state.made, 2) << kind << ": tried again once cleared";
    // Once the sheet can be had, a cleared icon is made and then kept.
    state.clearIcon();
    state.sheet = true;
    EXPECT_NE(state.getIcon(), nullptr) << kind;
    EXPECT_NE(state.getIcon(), nullptr) << kind;
    EXPECT_EQ(state.made, 3) << kind;
    state.clearIcon();
}

}  // namespace

TEST_F(StateIconRetryTest, AnIconThatCannotBeMadeIsTriedOnceUntilCleared) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 10, 10);
    engine::RefPtr<CountingState<BattleUnitBadState>> bad =
        engine::adoptRef(new CountingState<BattleUnitBadState>(&u));
    bad->setBadStateID(BattleUnitBadStateList::POISON);
    checkTriedOnce(*bad, "bad state");
    engine::RefPtr<CountingState<BattleUnitBuff>> buff = engine::adoptRef(new CountingState<BattleUnitBuff>(&u));
    buff->setBuffID(1);
    ASSERT_GE(buff->getIconIndex(), 0);
    checkTriedOnce(*buff, "buff");
}
