/*
 * Drives a StateMachine through configure, transit, fire and update, and checks which callbacks
 * ran and which keys are current and pending. Asking for a state stores its key as pending; an
 * update then runs the current state's update callback, its exit callback and the target's enter
 * callback, in that order. A pause holds all of this back, and exit or destruction of a running
 * machine runs the last exit callback. Most of the tests read the order from a log that the
 * callbacks share, emptied between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/StateMachine.h"

namespace {

// A machine whose states log "enter:X", "update:X" and "exit:X".
class LoggedMachine {
public:
    // The callbacks capture this object's address, so it must stay where it was built; a copy or a
    // move would still write to the first object's log. The key is captured by value because the
    // vector it comes from dies with the constructor call.
    explicit LoggedMachine(std::vector<std::string> keys) {
        for (const auto& key : keys) {
            machine.configure(key)
                .onEnter([this, key](StateMachine&) { log.push_back("enter:" + key); })
                .onUpdate([this, key](StateMachine&) { log.push_back("update:" + key); })
                .onExit([this, key](StateMachine&) { log.push_back("exit:" + key); });
        }
    }
    // Swapping with an empty vector clears the log, so each check sees just the entries written
    // since the last take.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    // Must stay declared before the machine. Members are destroyed in reverse order, and a machine
    // destroyed in a running state still runs that state's exit callback, which writes here.
    std::vector<std::string> log;
    StateMachine machine;
};

using Log = std::vector<std::string>;

TEST(StateMachineTest, StartsOnTheFirstUpdateAfterTransit) {
    LoggedMachine m({"A", "B"});
    EXPECT_FALSE(m.machine.isRunning());
    m.machine.transit("A");
    EXPECT_FALSE(m.machine.isRunning());
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"enter:A"}));
    EXPECT_EQ(m.machine.getCurrentKey(), "A");
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:A"}));
}

TEST(StateMachineTest, TransitInsideUpdateAppliesAtTheEndOfThatUpdate) {
    LoggedMachine m({"B"});
    // A does not log, so the log below holds nothing but B's entries. The first update enters A,
    // the second runs this callback and moves on to B.
    m.machine.configure("A").onUpdate([](StateMachine& sm) { sm.transit("B"); });
    m.machine.transit("A");
    m.machine.update();
    m.machine.update();
    // B entered in that same update; its update first runs on the next one.
    EXPECT_EQ(m.take(), (Log{"enter:B"}));
    EXPECT_EQ(m.machine.getCurrentKey(), "B");
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:B"}));
}

TEST(StateMachineTest, TransitInsideEnterWaitsForTheNextUpdate) {
    LoggedMachine m({"B"});
    m.machine.configure("A")
        .onEnter([&m](StateMachine& sm) {
            m.log.push_back("enter:A");
            sm.transit("B");
        })
        .onUpdate([&m](StateMachine&) { m.log.push_back("update:A"); })
        .onExit([&m](StateMachine&) { m.log.push_back("exit:A"); });
    m.machine.transit("A");
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"enter:A"}));
    // A is current and B still pending after one update: a target set while entering is not
    // followed in the same call.
    EXPECT_EQ(m.machine.getNextKey(), "B");
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:A", "exit:A", "enter:B"}));
}

TEST(StateMachineTest, ConfigureKeepsAnExistingStateAndReplacesCallbacksOnRequest) {
    StateMachine machine;
    int first = 0, second = 0;
    machine.configure("A").onEnter([&](StateMachine&) { ++first; }).event("go", "B");
    machine.configure("A");  // unchanged
    EXPECT_TRUE(machine.existsState("A"));
    EXPECT_EQ(machine.getState("A").find("go"), "B");
    machine.transit("A");
    machine.update();
    EXPECT_EQ(first, 1);
    machine.configure("A").onEnter([&](StateMachine&) { ++second; });
    // B is not configured here. It serves to leave A, so that A can be entered again and show
    // which of the two callbacks is in place.
    machine.transit("B");
    machine.update();
    machine.transit("A");
    machine.update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(StateMachineTest, EventRules) {
    StateMachine machine;
    machine.configure("A").event("next", "B").event("next", "C").event("jump", "C").event("blank", "");
    machine.configure("B");
    machine.configure("C");
    machine.fire("next");  // not running: nothing
    EXPECT_EQ(machine.getNextKey(), "");
    machine.transit("A");
    machine.update();

    // The first registration of an event name stays.
    machine.fire("next");
    EXPECT_EQ(machine.getNextKey(), "B");
    // An unknown event and an empty target leave the pending transition alone.
    machine.fire("unknown");
    machine.fire("blank");
    EXPECT_EQ(machine.getNextKey(), "B");
    // Two fires in one frame: the second target wins.
    machine.fire("jump");
    machine.update();
    EXPECT_EQ(machine.getCurrentKey(), "C");
    EXPECT_EQ(machine.getState("C").find("next"), "");
    // Unknown keys share one state object, hence the comparison of addresses.
    EXPECT_EQ(&machine.getState("missing"), &machine.getState("also missing"));
}

TEST(StateMachineTest, TransitToTheCurrentStateKeepsAPendingOne) {
    LoggedMachine m({"A", "B"});
    m.machine.transit("A");
    m.machine.update();
    m.machine.transit("B");
    m.machine.transit("A");  // the current one: ignored
    EXPECT_EQ(m.machine.getNextKey(), "B");
    m.take();
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:A", "exit:A", "enter:B"}));
}

TEST(StateMachineTest, AnUnknownTargetEntersTheEmptyState) {
    LoggedMachine m({"A"});
    m.machine.transit("A");
    m.machine.update();
    m.machine.transit("nowhere");
    m.take();
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:A", "exit:A"}));
    EXPECT_EQ(m.machine.getCurrentKey(), "nowhere");
    m.machine.update();
    EXPECT_TRUE(m.take().empty());
}

TEST(StateMachineTest, PauseDelaysTheTransitionUntilResume) {
    LoggedMachine m({"A", "B"});
    m.machine.transit("A");
    m.machine.pause();
    m.machine.update();
    m.machine.update();
    EXPECT_TRUE(m.take().empty());
    EXPECT_FALSE(m.machine.isRunning());
    EXPECT_EQ(m.machine.getNextKey(), "A");
    m.machine.resume();
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"enter:A"}));
    m.machine.transit("B");
    m.machine.pause();
    m.machine.update();
    EXPECT_TRUE(m.take().empty());
    EXPECT_EQ(m.machine.getCurrentKey(), "A");
    m.machine.resume();
    m.machine.update();
    EXPECT_EQ(m.take(), (Log{"update:A", "exit:A", "enter:B"}));
}

TEST(StateMachineTest, ExitAndDestructionRunTheExitCallbackOnce) {
    int exits = 0;
    {
        StateMachine machine;
        machine.configure("A").onExit([&](StateMachine&) { ++exits; });
        machine.transit("A");
        machine.update();
        machine.exit();
        EXPECT_FALSE(machine.isRunning());
        EXPECT_EQ(exits, 1);
        machine.exit();
        EXPECT_EQ(exits, 1);
        // Starts the machine a second time and leaves it running, so the destructor at the end of
        // this scope raises the count from 1 to 2.
        machine.transit("A");
        machine.update();
    }
    EXPECT_EQ(exits, 2);

    int neverStarted = 0;
    {
        StateMachine machine;
        machine.configure("A").onExit([&](StateMachine&) { ++neverStarted; });
        machine.transit("A");  // asked for, never applied
    }
    EXPECT_EQ(neverStarted, 0);
}

struct Owner {
    std::vector<std::string> log;
    void enter(StateMachine&) { log.push_back("enter"); }
    // Runs inside the update, so the transition it fires is applied before that update returns:
    // one "update" is logged, then "exit".
    void step(StateMachine& sm) {
        log.push_back("update");
        sm.fire("done");
    }
    void leave(StateMachine&) { log.push_back("exit"); }
};

TEST(StateMachineTest, MemberCallbacksAreBound) {
    // The machine is given this object's address, so it is declared first and outlives the
    // machine.
    Owner owner;
    StateMachine machine;
    machine.configure("A").onEnter(&owner, &Owner::enter).onUpdate(&owner, &Owner::step).onExit(&owner, &Owner::leave)
        .event("done", "B");
    machine.configure("B");
    machine.transit("A");
    machine.update();
    machine.update();
    EXPECT_EQ(owner.log, (Log{"enter", "update", "exit"}));
    EXPECT_EQ(machine.getCurrentKey(), "B");
}

TEST(StateMachineTest, ACallbackMayReplaceItselfWhileItRuns) {
    StateMachine machine;
    int runs = 0;
    machine.configure("A").onUpdate([&](StateMachine& sm) {
        ++runs;
        // Empties the slot that the running callback came from. The first update enters A, the
        // second gets here, and the third finds no callback, so the count stays 1.
        sm.configure("A").onUpdate(nullptr);
    });
    machine.transit("A");
    machine.update();
    machine.update();
    machine.update();
    EXPECT_EQ(runs, 1);
}

}  // namespace
