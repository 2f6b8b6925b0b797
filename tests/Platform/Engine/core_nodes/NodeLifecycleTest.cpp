/*
 * Steps a live node tree frame by frame and checks when nodes, actions, schedules, touch listeners
 * and components do their work. The lifecycle tests hang probes under a running scene, then read
 * either counters or a shared journal in which callbacks write their names in call order. Because
 * whole journals are compared, the fixture empties the journal once the scene runs, and some tests
 * empty it again between steps. The later tests follow opacity and colour down the tree, into the
 * recorded draws of a layer, and end with a layer's size and placing.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "base/Log.h"
#include "core/ActionInterval.h"
#include "core/Component.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Layer.h"

using namespace engine;
using namespace tv2test;

namespace {

// Gives each test a running scene in a 640 by 1136 view and an empty journal. Probes made with
// this journal write to the same list as the scene, which is what makes the order across nodes
// visible.
class NodeLifecycle : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        useView(640, 1136);
        journal = std::make_shared<Journal>();
        scene = runScene(ProbeScene::create("scene", journal));
        // Whatever the scene wrote while starting is dropped, so the expected journals hold only
        // what the test itself causes.
        journal->clear();
    }
    std::shared_ptr<Journal> journal;
    // A plain pointer that holds no reference of its own.
    Scene* scene = nullptr;
};

TEST_F(NodeLifecycle, AddingToARunningParentEntersTheSubtreeParentFirst) {
    ProbeNode* a = ProbeNode::create("a", journal);
    a->addChild(ProbeNode::create("a1", journal));
    // The order -1 puts a2 before a1 although it was added later, so the expected journal shows
    // children visited by their order value and not by arrival.
    a->addChild(ProbeNode::create("a2", journal), -1);
    EXPECT_FALSE(a->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(a->getChildByName("a1")->isRunning());
    // Entering passes through the whole subtree before the first finish is called, so a node's
    // finish can count on its descendants having been entered.
    EXPECT_EQ(*journal, (Journal{"enter:a", "enter:a2", "enter:a1", "finish:a", "finish:a2", "finish:a1"}));
}

TEST_F(NodeLifecycle, RemovingExitsTheSubtreeThenCleansIt) {
    ProbeNode* a = ProbeNode::create("a", journal);
    a->addChild(ProbeNode::create("a1", journal));
    scene->addChild(a);
    journal->clear();
    scene->removeChild(a);
    // Three full passes, each parent first: exit start, exit, then cleanup. Cleanup comes last, so
    // exit callbacks run before the node's actions and schedules are dropped.
    EXPECT_EQ(*journal, (Journal{"exitstart:a", "exitstart:a1", "exit:a", "exit:a1", "cleanup:a", "cleanup:a1"}));
    EXPECT_FALSE(a->isRunning());
    journal->clear();

    ProbeNode* b = ProbeNode::create("b", journal);
    scene->addChild(b);
    journal->clear();
    // Passing false leaves out only the cleanup pass; the exit callbacks still run.
    b->removeFromParentAndCleanup(false);
    EXPECT_EQ(*journal, (Journal{"exitstart:b", "exit:b"}));
}

TEST_F(NodeLifecycle, OffStageParentDoesNotEnterItsChildren) {
    Node* offStage = Node::create();
    offStage->addChild(ProbeNode::create("x", journal));
    offStage->removeAllChildren();
    // The child was never entered, so no exit is written, but removal cleans it up all the same.
    EXPECT_EQ(*journal, (Journal{"cleanup:x"}));
}

TEST_F(NodeLifecycle, CleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    ProbeNode* a = ProbeNode::create("a");
    ProbeNode* a1 = ProbeNode::create("a1");
    a->addChild(a1);
    scene->addChild(a);
    int ticks = 0;
    a1->runAction(MoveBy::create(10, Vec2(600, 0)));
    a1->schedule([&](float) { ++ticks; }, "tick");
    a1->scheduleUpdate();
    stepFrames(3);
    ASSERT_EQ(ticks, 3);
    ASSERT_EQ(a1->updates, 3);
    ASSERT_GT(a1->getPositionX(), 0);
    ASSERT_EQ(a1->getNumberOfRunningActions(), 1u);

    // The scene gives up its reference on removal. This one keeps a alive, and a in turn keeps a1,
    // which the lines below still read.
    RefPtr<Node> keep(a);
    scene->removeChild(a);  // cleanup = true
    EXPECT_EQ(a1->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(a1->isScheduled("tick"));
    float x = a1->getPositionX();
    scene->addChild(a);  // back on stage: nothing comes back by itself
    stepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(a1->updates, 3);
    // The comparison is exact, since an action that was stopped must not have moved the node at
    // all.
    EXPECT_EQ(a1->getPositionX(), x);
}

// Removal without cleanup freezes work instead of ending it. The count is 2 on leaving, stays 2
// through three frames off stage, and is 3 after one frame back, so missed frames are not made up.
TEST_F(NodeLifecycle, RemovalWithoutCleanupKeepsActionsPausedUntilReAdded) {
    ProbeNode* a = ProbeNode::create("a");
    scene->addChild(a);
    int ticks = 0;
    a->runAction(MoveBy::create(10, Vec2(600, 0)));
    a->schedule([&](float) { ++ticks; }, "tick");
    stepFrames(2);
    RefPtr<Node> keep(a);
    a->removeFromParentAndCleanup(false);
    float x = a->getPositionX();
    stepFrames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(a->getPositionX(), x);
    scene->addChild(a);
    stepFrames(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(a->getPositionX(), x);
}

// Updates, schedules and actions may be set up before the node has a parent. The two frames
// stepped off stage count for nothing, and the first frame on stage brings each counter to 1.
TEST_F(NodeLifecycle, WorkScheduledOffStageWaitsForTheStage) {
    ProbeNode* a = ProbeNode::create("a");
    int ticks = 0;
    a->scheduleUpdate();
    a->schedule([&](float) { ++ticks; }, "tick");
    a->runAction(MoveBy::create(1, Vec2(60, 0)));
    // With no parent to hold the node yet, this reference keeps it alive through the stepped
    // frames.
    RefPtr<Node> keep(a);
    stepFrames(2);
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(a->getPositionX(), 0);
    scene->addChild(a);
    stepFrames(1);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_GT(a->getPositionX(), 0);
}

TEST_F(NodeLifecycle, PauseAndResumeStopActionsSchedulesAndListeners) {
    ProbeNode* a = ProbeNode::create("a");
    a->setContentSize(Size(640, 1136));
    scene->addChild(a);
    a->scheduleUpdate();
    a->runAction(MoveBy::create(10, Vec2(600, 0)));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    // The listener is tied to a, which is why pausing that node also silences its touches.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, a);
    stepFrames(1);
    // The temporary vectors live until the end of the full call expression, so the pointers from
    // data() stay valid while the touch is handled.
    director()->getOpenGLView()->handleTouchesBegin(1, std::vector<intptr_t>{1}.data(),
                                                    std::vector<float>{10}.data(), std::vector<float>{10}.data());
    director()->getOpenGLView()->handleTouchesEnd(1, std::vector<intptr_t>{1}.data(),
                                                  std::vector<float>{10}.data(), std::vector<float>{10}.data());
    ASSERT_EQ(touches, 1);

    a->pause();
    float x = a->getPositionX();
    stepFrames(2);
    // Every tap gets a new id, and each begin is paired with an end, so no touch is still open
    // when the next one starts.
    intptr_t id = 2;
    float px = 10, py = 10;
    director()->getOpenGLView()->handleTouchesBegin(1, &id, &px, &py);
    director()->getOpenGLView()->handleTouchesEnd(1, &id, &px, &py);
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(a->getPositionX(), x);
    EXPECT_EQ(touches, 1);

    a->resume();
    stepFrames(1);
    id = 3;
    director()->getOpenGLView()->handleTouchesBegin(1, &id, &px, &py);
    director()->getOpenGLView()->handleTouchesEnd(1, &id, &px, &py);
    // The update count goes from 1 to 2: one frame since resuming, with nothing added for the two
    // paused ones.
    EXPECT_EQ(a->updates, 2);
    EXPECT_GT(a->getPositionX(), x);
    EXPECT_EQ(touches, 2);
}

TEST_F(NodeLifecycle, ChildAddedBySiblingsOnEnterIsEnteredOnce) {
    // A node whose onEnter adds a sibling: the sibling must be entered
    // exactly once even though the parent is still entering its children.
    struct Adder : ProbeNode {
        Adder(std::shared_ptr<Journal> j) : ProbeNode("adder", std::move(j), nullptr) {}
        void onEnter() override {
            // The base call comes first, so the adder's own entry is finished before the parent's
            // child list grows.
            ProbeNode::onEnter();
            getParent()->addChild(ProbeNode::create("late", _journal));
        }
    };
    Node* holder = Node::create();
    auto* adder = new Adder(journal);
    // The pool takes over the reference that new created, leaving the holder's reference to keep
    // the node.
    adder->autorelease();
    holder->addChild(adder);
    scene->addChild(holder);
    // Zero would mean the late child was missed, and two that both addChild and the holder's own
    // pass entered it.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "enter:late"), 1);
    EXPECT_TRUE(holder->getChildByName("late")->isRunning());
}

// Counts its updates and writes its life to the journal, with "center" and "cexit" so that its
// entries can't be mistaken for a node's "enter" and "exit". The callbacks use the journal
// unchecked, so create must be given a real one.
class CountingComponent : public Component {
public:
    static CountingComponent* create(const std::string& name, std::shared_ptr<Journal> j) {
        auto* c = new CountingComponent();
        c->setName(name);
        c->journal = std::move(j);
        c->autorelease();
        return c;
    }
    void update(float) override { ++updates; }
    void onAdd() override { journal->push_back("add:" + getName()); }
    void onRemove() override { journal->push_back("remove:" + getName()); }
    void onEnter() override { journal->push_back("center:" + getName()); }
    void onExit() override { journal->push_back("cexit:" + getName()); }
    int updates = 0;
    std::shared_ptr<Journal> journal;
};

TEST_F(NodeLifecycle, ComponentsUpdateOnlyWhileTheirOwnerRuns) {
    Node* owner = Node::create();
    auto* c = CountingComponent::create("counter", journal);
    EXPECT_TRUE(owner->addComponent(c));
    EXPECT_EQ(c->getOwner(), owner);
    EXPECT_EQ(owner->getComponent("counter"), c);
    EXPECT_FALSE(owner->addComponent(CountingComponent::create("counter", journal)));  // name taken
    RefPtr<Node> keep(owner);
    stepFrames(2);
    // The owner has been stepped without a stage, so being attached to a node is not enough to get
    // updates.
    EXPECT_EQ(c->updates, 0);

    scene->addChild(owner);
    owner->scheduleUpdate();  // the node's own update does not displace the components'
    stepFrames(3);
    EXPECT_EQ(c->updates, 3);
    c->setEnabled(false);
    stepFrames(1);
    // Disabling stops updates while the component stays attached, and it writes nothing to the
    // journal.
    EXPECT_EQ(c->updates, 3);
    c->setEnabled(true);

    owner->removeFromParentAndCleanup(false);
    stepFrames(2);
    EXPECT_EQ(c->updates, 3);
    scene->addChild(owner);
    stepFrames(1);
    EXPECT_EQ(c->updates, 4);

    // Removal drops the owner's reference, and the component is still read afterwards.
    RefPtr<Component> keepC(c);
    EXPECT_TRUE(owner->removeComponent("counter"));
    EXPECT_EQ(c->getOwner(), nullptr);
    EXPECT_FALSE(owner->removeComponent("counter"));
    stepFrames(1);
    EXPECT_EQ(c->updates, 4);
    // There is one "add" because the duplicate was refused without its onAdd being called. The
    // owner was on stage twice, which gives two pairs of enter and exit. The last exit comes from
    // removing the component while its owner runs, and is written before "remove".
    EXPECT_EQ(*journal, (Journal{"add:counter", "center:counter", "cexit:counter", "center:counter",
                                 "cexit:counter", "remove:counter"}));
}

// The component leaves its owner's collection while the owner is updating it, which must neither
// break that pass nor lead to another call: three frames, one update.
TEST_F(NodeLifecycle, ComponentMayRemoveItselfDuringItsUpdate) {
    struct SelfRemover : Component {
        void update(float) override {
            ++calls;
            getOwner()->removeComponent(this);
        }
        int calls = 0;
    };
    auto* c = new SelfRemover();
    c->setName("once");
    RefPtr<Component> keep(c);
    // The creation reference goes as soon as keep holds its own. From then on keep makes sure the
    // object outlives its removal inside update, and that calls can be read at the end.
    c->release();
    scene->addComponent(c);
    stepFrames(3);
    EXPECT_EQ(c->calls, 1);
    EXPECT_EQ(scene->getComponent("once"), nullptr);
}

// Counts calls of the updateColor hook, to show which nodes hear of a change made above them.
class ColorProbe : public Node {
public:
    static ColorProbe* create() {
        auto* n = new ColorProbe();
        n->autorelease();
        return n;
    }
    void updateColor() override { ++colorUpdates; }
    int colorUpdates = 0;
};

TEST_F(NodeLifecycle, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    ColorProbe* child = ColorProbe::create();
    ColorProbe* grandchild = ColorProbe::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    // Both nodes are at 128, so a cascade that was wrongly on would show as 64 instead.
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // cascade is off by default

    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);  // 128 * 128 / 255
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    EXPECT_EQ(child->getOpacity(), 128);  // own value kept
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // The child still cascades to the grandchild, so it shows 255 * 128 / 255 = 128 even though
    // the parent has dropped out.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
    parent->setCascadeColorEnabled(true);
    // Each channel is scaled on its own: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 * 128 /
    // 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));

    // A child arriving under a cascading parent picks the parent's values up.
    ColorProbe* late = ColorProbe::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(51);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 51);
    // Colour cascading was switched on earlier and is still on, so the new child takes the
    // parent's colour as well as its opacity.
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_GT(late->colorUpdates, 0);

    int before = grandchild->colorUpdates;
    child->setOpacity(200);
    EXPECT_GT(grandchild->colorUpdates, before);  // the hook runs down the cascade
}

TEST_F(NodeLifecycle, LayerColorDrawsItsDisplayedColour) {
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 200), 100, 50);
    EXPECT_EQ(layer->getContentSize(), Size(100, 50));
    EXPECT_EQ(layer->getOpacity(), 200);
    Node* fader = Node::create();
    fader->setCascadeOpacityEnabled(true);
    fader->setOpacity(128);
    fader->addChild(layer);
    scene->addChild(fader);
    stepFrames(1);
    const auto& draws = director()->getRenderer()->getRecordingBackend()->draws();
    // This must stop the test on failure, because the lines below index the first draw.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, RecordingBackend::Kind::Triangles);
    // A rectangle is sent as two triangles that share corners: four vertices and six indices.
    EXPECT_EQ(draws[0].vertexCount, 4u);
    EXPECT_EQ(draws[0].indexCount, 6u);
    EXPECT_EQ(draws[0].firstVertexColor, Color4B(10, 20, 30, 100));  // 200 * 128 / 255
    EXPECT_EQ(layer->getQuad().tr.vertices, Vec3(100, 50, 0));

    layer->setOpacity(0);  // fully clear: nothing to draw
    stepFrames(1);
    EXPECT_TRUE(director()->getRenderer()->getRecordingBackend()->draws().empty());
}

// Ignoring the anchor makes the position name the layer's corner. If an anchor of (0.5, 0.5)
// counted, the corner would land at x = 10 - 320 = -310 instead of 10.
TEST_F(NodeLifecycle, LayersFillTheWindowAndIgnoreTheAnchorForPosition) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    layer->setPosition(10, 20);
    // The layer has no parent, so its world position comes from its own transform alone.
    Vec2 corner = layer->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(corner.x, 10);
    EXPECT_FLOAT_EQ(corner.y, 20);
    EXPECT_EQ(scene->getContentSize(), Size(640, 1136));
}

}  // namespace
