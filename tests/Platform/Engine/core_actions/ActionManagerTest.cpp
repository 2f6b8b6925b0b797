/*
 * Tests how the action manager owns, steps, pauses and removes actions and the nodes they run on.
 * Most cases add actions through the fixture, step a manager of their own by hand, then look at
 * positions, counts or the log of name@step marks. Many change the manager from a CallFunc while
 * it is in the middle of an update, since additions and removals made there must not upset the
 * rest of the walk. Ownership is observed by draining the autorelease pool: a fresh node or action
 * is held by the pool, and a running one by the manager as well. A 60 unit move over one second
 * advances one unit per step, which makes the positions readable as step counts.
 */
#include "ActionFixture.h"

#include <functional>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/Scene.h"
#include "core/Scheduler.h"

using namespace engine;
using tv2test::ActionFixture;

namespace {

// Sets a flag when destroyed, to see exactly when the last reference goes.
class Watched : public Node {
public:
    // The flag belongs to the test and must outlive the node, because the destructor writes to it.
    explicit Watched(bool* died) : _died(died) {}
    ~Watched() override { *_died = true; }
    // Returns a node held only by the autorelease pool, so after a drain it lives on just what the
    // test or the manager holds.
    static Watched* make(bool* died) {
        auto* n = makeAutoreleased<Watched>(died);
        n->init();
        return n;
    }

private:
    bool* _died;
};

TEST_F(ActionFixture, ManagerCountsAndFindsActionsByTag) {
    auto* a = run(DelayTime::create(1));
    a->setTag(7);
    auto* b = run(DelayTime::create(1));
    b->setTag(7);
    run(DelayTime::create(1))->setTag(8);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 3u);
    // With two actions sharing tag 7, the lookup gives the one added first.
    EXPECT_EQ(manager->getActionByTag(7, node.get()), a);
    EXPECT_EQ(manager->getActionByTag(9, node.get()), nullptr);
    // Takes out one match only, so b is found next; removeAllActionsByTag is the call that clears
    // the remaining ones.
    manager->removeActionByTag(7, node.get());
    EXPECT_EQ(manager->getActionByTag(7, node.get()), b);
    manager->removeAllActionsByTag(7, node.get());
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(a->getTarget(), nullptr);  // removal stops the action
}

TEST_F(ActionFixture, FinishedActionsAreStoppedAndReleased) {
    auto* move = MoveBy::create(0.1f, Vec2(1, 0));
    RefPtr<Action> watch(move);
    // Drops the creation reference, leaving watch as the sole holder, so the counts below show
    // exactly what the manager adds and gives back.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(move->getReferenceCount(), 1u);
    run(move);
    EXPECT_EQ(move->getReferenceCount(), 2u);
    // 0.1 s is 6 steps, so the move ends on the last of these and the manager drops its reference
    // in that same step.
    steps(6);
    EXPECT_EQ(move->getReferenceCount(), 1u);
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(ActionFixture, ManagerRetainsTargetsWhileTheyHaveActions) {
    bool died = false;
    auto* n = Watched::make(&died);
    run(DelayTime::create(0.05f), n);
    // After this drain the manager's reference is the one thing keeping n alive.
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(died);
    // 0.05 s is 3 steps. The manager then leaves its reference to the pool instead of dropping it
    // at once, so n survives until the next drain.
    steps(3);
    // Kept to the end of the frame, like a node leaving the tree.
    EXPECT_FALSE(died);
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);
}

TEST_F(ActionFixture, StoppingTheActionsOfANodeOnlyTheManagerHeldLeavesItUsable) {
    bool died = false;
    auto* n = Watched::make(&died);
    // Needed so that stopAllActions and cleanup on the node reach this manager.
    n->setActionManager(manager.get());
    run(DelayTime::create(1), n);
    AutoreleasePool::getInstance()->clear();
    // This removes the node's last action, and with it the manager's hold, from inside a method of
    // that same node. An immediate release would destroy n before the method returned.
    n->stopAllActions();
    n->cleanup();  // still a live object (ASan)
    EXPECT_FALSE(died);
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);
}

TEST_F(ActionFixture, PausedTargetDoesNotAdvance) {
    auto* other = Node::create();
    run(MoveBy::create(1.0f, Vec2(60, 0)));
    run(MoveBy::create(1.0f, Vec2(60, 0)), other);
    steps(10);
    manager->pauseTarget(node.get());
    EXPECT_TRUE(manager->isTargetPaused(node.get()));
    steps(20);
    // Ten steps ran before the pause and the twenty after it are not made up, so node is at 10
    // while other has reached 30.
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 1e-3);
    manager->resumeTarget(node.get());
    // The move resumes where it stopped: 10 + 50 steps completes the 60.
    steps(50);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 1e-3);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(ActionFixture, AddingPausedHoldsUntilResumedAndPauseAllReturnsTheTargets) {
    auto* other = Node::create();
    manager->addAction(MoveBy::create(0.1f, Vec2(6, 0)), node.get(), true);
    run(MoveBy::create(1.0f, Vec2(60, 0)), other);
    steps(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    // Returns the targets this call itself paused. node was added paused and is left out, so
    // passing the list to resumeTargets restores the earlier state without waking it.
    std::vector<Node*> paused = manager->pauseAllRunningActions();
    EXPECT_EQ(paused, std::vector<Node*>{other});
    steps(10);
    EXPECT_NEAR(other->getPositionX(), 10.0f, 1e-3);
    manager->resumeTargets(paused);
    manager->resumeTarget(node.get());
    // Six steps finish node's 0.1 s move, which had not begun, and take other from 10 to 16.
    steps(6);
    EXPECT_NEAR(node->getPositionX(), 6.0f, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 16.0f, 1e-3);
}

TEST_F(ActionFixture, RemoveSelfDuringASequenceStopsTheRestAndFreesTheNode) {
    bool died = false;
    RefPtr<Node> parent(Node::create());
    auto* child = Watched::make(&died);
    // RemoveSelf cleans the node up through the node's own manager, so it has to be the one
    // running these actions.
    child->setActionManager(manager.get());
    parent->addChild(child);
    run(Sequence::create(DelayTime::create(0.1f), mark("before"), RemoveSelf::create(), mark("after")), child);
    run(MoveBy::create(1.0f, Vec2(1, 0)), child);
    AutoreleasePool::getInstance()->clear();  // parent and manager hold it now
    steps(5);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // Step 6 ends the 0.1 s delay, and the mark and the removal both run within it.
    steps(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A removed node lives until the end of the frame, then nothing holds it.
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);
    // The cleanup stopped the sequence, so its last call never ran, and
    // the other action of the node went with it.
    EXPECT_EQ(log, std::vector<std::string>{"before@6"});
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
    // Further updates after the node is gone show that the manager keeps no stale entry for it.
    steps(3);
}

TEST_F(ActionFixture, RemoveSelfWithoutCleanupKeepsTheNodesActions) {
    RefPtr<Node> parent(Node::create());
    auto* child = Node::create();
    child->setActionManager(manager.get());
    parent->addChild(child);
    // Passing false skips the cleanup, so the sequence survives the node's removal on step 1 and
    // its delay still ends on step 6.
    run(Sequence::create(RemoveSelf::create(false), DelayTime::create(0.1f), mark("after")), child);
    steps(6);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(log, std::vector<std::string>{"after@6"});
}

TEST_F(ActionFixture, ActionStoppingAllActionsOfItsTargetMidStep) {
    auto* other = Node::create();
    run(Sequence::create(mark("a"), CallFunc::create([this] { node->stopAllActions(); }), mark("b")));
    // Added after the sequence on the same node, so its turn comes once the sequence has already
    // stopped everything.
    run(MoveBy::create(1.0f, Vec2(60, 0)));
    run(MoveBy::create(1.0f, Vec2(60, 0)), other);
    steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"a@1"});
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);  // stopped before it was stepped
    EXPECT_NEAR(other->getPositionX(), 3.0f, 1e-3);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 0u);
}

TEST_F(ActionFixture, ActionRemovingAnotherTargetsActionBeforeItIsStepped) {
    auto* other = Node::create();
    // The raw pointer stays valid after the removal because the pool, which is not drained here,
    // still holds the action.
    auto* victim = MoveBy::create(1.0f, Vec2(60, 0));
    // node is added before other and so is stepped first. The 0.05 s delay ends on step 3, before
    // the victim's third turn, leaving other at 2.
    run(Sequence::create(DelayTime::create(0.05f), CallFunc::create([this, victim] { manager->removeAction(victim); })));
    run(victim, other);
    steps(2);
    EXPECT_NEAR(other->getPositionX(), 2.0f, 1e-3);
    steps(1);  // removed in step 3 before its turn
    EXPECT_NEAR(other->getPositionX(), 2.0f, 1e-3);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, ActionsAddedDuringAnUpdateStartOnTheNextOne) {
    auto* other = Node::create();
    // Adds to both the target being stepped and one the manager does not know yet; neither may be
    // advanced in the update that is running.
    run(CallFunc::create([this, other] {
        manager->addAction(MoveBy::create(1.0f, Vec2(60, 0)), node.get(), false);
        manager->addAction(MoveBy::create(1.0f, Vec2(60, 0)), other, false);
    }));
    steps(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0.0f);
    // The CallFunc has finished and been removed, so the two new moves are all that remain.
    EXPECT_EQ(manager->getNumberOfRunningActions(), 2u);
    steps(1);
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
    EXPECT_NEAR(other->getPositionX(), 1.0f, 1e-4);
}

TEST_F(ActionFixture, ActionRemovedAndReaddedToItsTargetInOneStep) {
    auto* move = MoveBy::create(1.0f, Vec2(60, 0));
    run(move);
    run(CallFunc::create([this, move] {
        // The move has already made its first step and stands at 1. Removing it drops that
        // progress, and adding it again starts a full 60 unit move from there, hence 61 and not
        // 60.
        manager->removeAllActionsFromTarget(node.get());
        manager->addAction(move, node.get(), false);  // restarts from here
    }));
    steps(1);
    steps(60);
    EXPECT_NEAR(node->getPositionX(), 61.0f, 1e-3);
}

TEST_F(ActionFixture, ActionStoppingItselfThroughTheNode) {
    auto* seq = Sequence::create(mark("a"), DelayTime::create(0.05f), mark("b"));
    run(seq);
    // Added after seq, so seq takes its first step and logs before it is stopped. The five steps
    // then run past step 3, where the second mark would have fired.
    run(CallFunc::create([this, seq] { node->stopAction(seq); }));
    steps(5);
    EXPECT_EQ(log, std::vector<std::string>{"a@1"});
}

TEST_F(ActionFixture, ManagerReleasedWhileActionsRunFreesEverything) {
    bool died = false;
    auto* n = Watched::make(&died);
    // The reference from new belongs to the test, which gives it back with the release below.
    auto* own = new ActionManager();
    n->setActionManager(own);
    own->addAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 1))), n, false);
    // Leaves the manager as the sole holder of n, which has an action that never ends by itself.
    AutoreleasePool::getInstance()->clear();
    own->update(kFrame);
    // The node retains its manager and the manager the node: cleanup breaks
    // the cycle, as the director does for its own.
    n->cleanup();
    own->release();
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);
}

TEST_F(ActionFixture, ManagerCanBeReleasedFromInsideItsOwnStep) {
    auto* own = new ActionManager();
    auto* n = Node::create();
    // Drops the manager's one reference while its update is still on the stack. n is not given
    // this manager through setActionManager, so nothing outside the update keeps it alive.
    own->addAction(CallFunc::create([own] { own->release(); }), n, false);
    own->addAction(MoveBy::create(1, Vec2(1, 0)), n, false);
    own->update(kFrame);  // must not touch freed memory (ASan)
    // The move added after the releasing call still gets its step, so the update runs to its end.
    // The manager must not be used after it returns.
    EXPECT_NEAR(n->getPositionX(), 1.0f / 60.0f, 1e-4);
}

TEST_F(ActionFixture, AddingTheSameActionTwiceIsIgnored) {
    LogCapture logs;
    auto* move = MoveBy::create(1.0f, Vec2(60, 0));
    run(move);
    run(move);
    EXPECT_TRUE(logs.contains("added twice"));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node.get()), 1u);
    steps(1);
    // One step moves the node by 1; an action stored twice would have moved it by 2.
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
}

// --- a second manager at system priority (the screen fader's arrangement)

class Recording : public Node {
public:
    // Writes into the test's log, which lets the order of node updates and action calls be
    // compared in one list.
    explicit Recording(std::vector<std::string>* log) : _log(log) {}
    void update(float) override { _log->push_back("scene-update"); }

private:
    std::vector<std::string>* _log;
};

TEST_F(ActionFixture, SecondManagerAtSystemPriorityRunsBeforeSceneUpdates) {
    Scene* scene = runScene();
    auto* updater = makeAutoreleased<Recording>(&log);
    updater->init();
    scene->addChild(updater);
    updater->scheduleUpdateWithPriority(Scheduler::PRIORITY_NON_SYSTEM_MIN);

    // Scheduled after the node's update, still stepped before it.
    RefPtr<ActionManager> fader(ActionManager::create());
    fader->scheduleOn(director()->getScheduler());
    auto* cover = Node::create();
    // Set before runAction, otherwise the fade would go to the node's default manager and be hit
    // by the removal further down.
    cover->setActionManager(fader.get());
    scene->addChild(cover);
    cover->setOpacity(0);
    cover->runAction(Sequence::create(CallFunc::create([this] { log.push_back("fader"); }), FadeIn::create(0.3f)));

    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fader", "scene-update"}));

    // The scene stopping or pausing its own actions does not touch the fade.
    director()->getActionManager()->removeAllActions();
    director()->getActionManager()->pauseAllRunningActions();
    // One frame has already run, and 17 more make the 18 frames of the 0.3 s fade; the instant
    // call in front adds no time.
    stepFrames(17);
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_EQ(fader->getNumberOfRunningActions(), 0u);

    cover->removeFromParent();
    // The fader was put on the scheduler by hand, so the test takes it off again before its
    // reference goes.
    fader->unscheduleFrom();
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(fader.get()));
}

TEST_F(ActionFixture, NodeOffStageHoldsItsActionsUntilItEnters) {
    Scene* scene = runScene();
    auto* n = Node::create();
    // The node is not in a running scene yet, so its action is held and the three frames below do
    // not count toward its duration.
    n->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
    stepFrames(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0.0f);
    scene->addChild(n);
    // Six frames are exactly the 0.1 s of the move, which shows that none of it was used up before
    // the node entered.
    stepFrames(6);
    EXPECT_NEAR(n->getPositionX(), 6.0f, 1e-4);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

}  // namespace

TEST_F(ActionFixture, TargetsLeftAfterRemovalsKeepTheirOrder) {
    // Targets removed between others: the ones left still run in the order
    // they were added, and a removed one lives on until the pool drains.
    std::vector<RefPtr<Node>> nodes;
    bool died = false;
    for (int i = 0; i < 5; ++i) {
        Node* n = i == 3 ? Watched::make(&died) : Node::create();
        nodes.emplace_back(n);
        run(Sequence::create(DelayTime::create(0.05f), mark("n" + std::to_string(i))), n);
    }
    // Gives up the creation references, so the nodes are held by the vector and the manager alone.
    AutoreleasePool::getInstance()->clear();
    manager->removeAllActionsFromTarget(nodes[1].get());
    manager->removeAllActionsFromTarget(nodes[3].get());
    // The vector's reference goes here. The manager's was passed to the pool by the removal above,
    // which is why the node is still alive until the last drain.
    nodes[3].reset();
    EXPECT_FALSE(died);
    EXPECT_EQ(manager->getNumberOfRunningActions(), 3u);
    // The delays end on step 3. One step more shows that the marks fire once and that the two
    // removed targets stay silent.
    steps(4);
    EXPECT_EQ(log, (std::vector<std::string>{"n0@3", "n2@3", "n4@3"}));
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);
}

namespace {

// Targets come and go (a damage number, a fade): each new one starts from
// nothing of the last one's, whatever the manager kept between them.
TEST_F(ActionFixture, ATargetAfterAnotherWhoseActionsEndedStartsFresh) {
    bool died = false;
    auto* first = Watched::make(&died);
    // Added paused on purpose: if the paused state stayed behind with the manager, the first new
    // target below would not move.
    manager->addAction(DelayTime::create(0.05f), first, true);  // paused
    manager->removeAllActionsFromTarget(first);
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(died);  // the manager let go of the old target
    for (int round = 0; round < 3; ++round) {
        auto* next = Node::create();
        manager->addAction(MoveBy::create(0.05f, Vec2(30, 0)), next, false);
        EXPECT_FALSE(manager->isTargetPaused(next)) << round;
        EXPECT_EQ(manager->getNumberOfRunningActions(), 1u) << round;
        // The move takes 3 steps and the fourth runs with nothing left to do. The node can still
        // be read afterwards because the pool has not been drained.
        steps(4);
        EXPECT_FLOAT_EQ(next->getPosition().x, 30) << round;
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(next), 0u) << round;
        AutoreleasePool::getInstance()->clear();
    }
}

}  // namespace

namespace {

// Actions given during an update to targets already running (later in the
// walk, twice to one, to one paused) wait for the next update, and each
// steps from then on, the paused one once it is resumed.
TEST_F(ActionFixture, ActionsAddedDuringAnUpdateToRunningTargetsStepFromTheNextOne) {
    auto* later = Node::create();
    auto* paused = Node::create();
    run(MoveBy::create(1.0f, Vec2(0, 60)), later);
    run(MoveBy::create(1.0f, Vec2(0, 60)), paused);
    // Paused before the call adds to it, so the new action has to take on the target's paused
    // state although it is added with false.
    manager->pauseTarget(paused);
    run(CallFunc::create([this, later, paused] {
        manager->addAction(MoveBy::create(1.0f, Vec2(60, 0)), later, false);
        manager->addAction(ScaleBy::create(1.0f, 2.0f), later, false);
        manager->addAction(MoveBy::create(1.0f, Vec2(60, 0)), paused, false);
    }));
    // The call runs in this update. later gets its vertical step as usual, while the two actions
    // just given to it do not advance.
    steps(1);
    EXPECT_FLOAT_EQ(later->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(later->getScale(), 1.0f);
    EXPECT_NEAR(later->getPositionY(), 1.0f, 1e-4);
    // The vertical move is now three steps in and the horizontal one two, so each keeps its own
    // start.
    steps(2);
    EXPECT_NEAR(later->getPositionX(), 2.0f, 1e-4);
    EXPECT_GT(later->getScale(), 1.0f);
    EXPECT_NEAR(later->getPositionY(), 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 0.0f);
    manager->resumeTarget(paused);
    // Both the action present before the pause and the one added during it advance together,
    // giving 2 on either axis.
    steps(2);
    EXPECT_NEAR(paused->getPositionX(), 2.0f, 1e-4);
    EXPECT_NEAR(paused->getPositionY(), 2.0f, 1e-4);
}

// A running target keeps stepping whatever happens to another, paused one
// (or to the running one itself) before the steps: the manager passes over
// its walk only while no target can step.
TEST_F(ActionFixture, ARunningTargetStepsWhateverHappensToPausedOnes) {
    struct Case {
        const char* what;
        // Applied after other has been paused and before the first step, with otherAction being
        // the one action on other.
        std::function<void(ActionManager&, Node* runner, Node* other, Action* otherAction)> change;
        float runnerX;  // after three steps
    };
    // In the case that pauses everything, other is already paused, so the returned list holds just
    // the runner and resuming it leaves other still.
    const Case cases[] = {
        {"nothing", [](ActionManager&, Node*, Node*, Action*) {}, 3},
        {"paused twice", [](ActionManager& m, Node*, Node* other, Action*) { m.pauseTarget(other); }, 3},
        {"removed while paused", [](ActionManager& m, Node*, Node* other, Action*) { m.removeAllActionsFromTarget(other); },
         3},
        {"its last action removed while paused", [](ActionManager& m, Node*, Node*, Action* a) { m.removeAction(a); }, 3},
        {"resumed and paused again",
         [](ActionManager& m, Node*, Node* other, Action*) {
             // No update happens between the two calls, so other must not move even here.
             m.resumeTarget(other);
             m.pauseTarget(other);
         },
         3},
        {"all paused, then the runner resumed",
         [](ActionManager& m, Node*, Node*, Action*) { m.resumeTargets(m.pauseAllRunningActions()); }, 3},
        {"the runner paused and resumed",
         [](ActionManager& m, Node* runner, Node*, Action*) {
             m.pauseTarget(runner);
             m.pauseTarget(runner);
             // Pauses are not counted: one resume undoes both, and the runner makes its three
             // steps.
             m.resumeTarget(runner);
         },
         3},
        {"the runner paused", [](ActionManager& m, Node* runner, Node*, Action*) { m.pauseTarget(runner); }, 0},
    };
    for (const Case& c : cases) {
        // A manager of its own for each case keeps a wrong paused state from carrying over into
        // the next one.
        RefPtr<ActionManager> m = ActionManager::create();
        RefPtr<Node> runner = Node::create();
        RefPtr<Node> other = Node::create();
        m->addAction(MoveBy::create(1.0f, Vec2(60, 0)), runner.get(), false);
        Action* otherAction = MoveBy::create(1.0f, Vec2(60, 0));
        m->addAction(otherAction, other.get(), false);
        m->pauseTarget(other.get());
        c.change(*m, runner.get(), other.get(), otherAction);
        for (int i = 0; i < 3; ++i) m->update(kFrame);
        EXPECT_NEAR(runner->getPositionX(), c.runnerX, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(other->getPositionX(), 0.0f) << c.what;
        m->removeAllActions();
    }
}

}  // namespace
