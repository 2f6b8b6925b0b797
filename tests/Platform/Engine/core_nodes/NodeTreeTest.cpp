/*
 * Checks the child list of a node: its order, lookup, refused additions, removal, drawing order
 * and the hooks called on the way. The tests build small trees of named nodes and read the order
 * back as names, or let probe nodes write their draws into a shared journal. New nodes are held by
 * the autorelease pool until a frame ends, so a raw pointer stays usable after its node is
 * detached. Tests that step a frame keep what they still need in a RefPtr.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "NodeProbes.h"
#include "base/Log.h"
#include "core/ActionInstant.h"

using namespace engine;
using namespace tv2test;

namespace {

class NodeTree : public EngineTestFixture {};

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

struct OrderCase {
    const char* what;
    std::vector<std::pair<std::string, int>> adds;  // name, local z, in arrival order
    std::vector<std::string> expected;
};

class ChildOrder : public NodeTree, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ChildOrder, ChildrenSortByLocalZThenArrival) {
    Node* parent = Node::create();
    for (const auto& [name, z] : GetParam().adds) parent->addChild(named(name), z);
    EXPECT_EQ(childNames(parent), GetParam().expected) << GetParam().what;
}

// In the last case z -1 holds b and e, z 0 holds a, c and g, and z 2 holds d and f. Joining the
// groups in that order, with arrival kept inside each, gives the expected list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildOrder,
    ::testing::Values(OrderCase{"same z keeps arrival", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
                      OrderCase{"z wins over arrival", {{"a", 3}, {"b", -1}, {"c", 0}}, {"b", "c", "a"}},
                      OrderCase{"mixed, stable inside each z",
                                {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}, {"f", 2}, {"g", 0}},
                                {"b", "e", "a", "c", "g", "d", "f"}}));

TEST_F(NodeTree, ReorderMovesToTheEndOfItsNewZGroup) {
    Node* parent = Node::create();
    Node* a = named("a");
    parent->addChild(a, 0);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    parent->reorderChild(a, 0);  // same z: arrives again, after b
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "a", "c"}));
    parent->getChildByName("c")->setLocalZOrder(-5);  // through the child also re-sorts
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(parent->getChildByName("c")->getLocalZOrder(), -5);
}

TEST_F(NodeTree, LookupAndRemovalByTagAndName) {
    Node* parent = Node::create();
    Node* a = named("a");
    EXPECT_EQ(a->getTag(), Node::INVALID_TAG);
    parent->addChild(a, 0, 7);
    // A string as third argument names the child, where the call above passes a tag; the lookup by
    // name below relies on it.
    parent->addChild(Node::create(), 0, "b");
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);  // untagged children are not "-1"
    EXPECT_EQ(parent->getChildByName("b")->getParent(), parent);
    EXPECT_EQ(parent->getChildByName(""), nullptr);

    parent->removeChildByTag(7);
    // The pointer is still good here because no frame has ended and the pool keeps its reference.
    EXPECT_EQ(a->getParent(), nullptr);
    parent->removeChildByName("b");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->removeChildByName("missing");  // nothing to do, no crash
}

TEST_F(NodeTree, RefusesSecondParentAndCycles) {
    LogCapture log;
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* child = Node::create();
    p1->addChild(child);
    // The second parent is refused and the first one stays; the child is not moved across.
    p2->addChild(child);
    EXPECT_EQ(child->getParent(), p1);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    // Accepting this would close a loop, with p1 both above and below the child, and a walk to the
    // root would never end.
    child->addChild(p1);  // p1 is child's ancestor
    EXPECT_EQ(p1->getParent(), nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    p1->addChild(p1);
    // The one child is the node added at the start; p1 did not become its own child.
    EXPECT_EQ(p1->getChildrenCount(), 1u);
    // A null child must be survived; the list is not touched by the checks that follow.
    p1->addChild(nullptr);
    EXPECT_TRUE(log.contains("already has a parent"));
    EXPECT_TRUE(log.contains("below itself"));
}

TEST_F(NodeTree, RemovingOrReorderingAChildAnywhereKeepsTheOthersInOrder) {
    // Joins the one-letter names into a string, so that a whole child order can be compared with a
    // literal such as "bde".
    const auto names = [](const Node* parent) {
        std::string out;
        for (const Node* child : parent->getChildren()) out += child->getName();
        return out;
    };
    // Positions refer to the list as the earlier removals left it. For {6, 0, 4, 1}, abcdefg loses
    // g, then a, then f from bcdef, then c from bcde, which leaves bde.
    const struct {
        std::vector<int> removed;  // positions, in turn
        const char* left;
    } cases[] = {
        {{0}, "bcdefg"},       {{6}, "abcdef"},       {{3}, "abcefg"},     {{1}, "acdefg"},
        {{5}, "abcdeg"},       {{6, 5, 4}, "abcd"},   {{0, 0, 0}, "defg"}, {{3, 2, 1, 0}, "efg"},
        {{6, 0, 4, 1}, "bde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Node* parent = Node::create();
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) parent->addChild(named(name));
        for (int at : c.removed) {
            Node* child = parent->getChildren().at(static_cast<size_t>(at));
            parent->removeChild(child, true);
            EXPECT_EQ(child->getParent(), nullptr);
        }
        EXPECT_EQ(names(parent), c.left);
        // The stranger gets a parent of its own, so the test also shows that a removal asked of
        // the wrong parent does not cut the link to the right one.
        Node* stranger = named("x");
        Node::create()->addChild(stranger);
        parent->removeChild(stranger, true);
        EXPECT_EQ(names(parent), c.left) << "not a child: nothing happens";
        EXPECT_NE(stranger->getParent(), nullptr);
    }
    Node* parent = Node::create();
    for (const char* name : {"a", "b", "c", "d"}) parent->addChild(named(name));
    // Moving d, which is already last, changes nothing; moving a then turns abcd into bcda.
    parent->reorderChild(parent->getChildByName("d"), 0);
    parent->reorderChild(parent->getChildByName("a"), 0);
    EXPECT_EQ(names(parent), "bcda") << "each goes to the end of its z";
}

TEST_F(NodeTree, RemoveAllChildrenDetachesEveryChild) {
    Node* parent = Node::create();
    Node* a = named("a");
    Node* b = named("b");
    parent->addChild(a);
    parent->addChild(b);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), nullptr);
    // A detached child can be re-added elsewhere.
    Node* other = Node::create();
    other->addChild(a);
    EXPECT_EQ(a->getParent(), other);
}

// Children are added out of z order, so the journal can match only if the visit sorts them. The
// back node comes before the root and, by the same rule one level down, its own negative child
// comes before it. The hidden node leaves no entry and neither does the node below it.
TEST_F(NodeTree, VisitDrawsNegativeChildrenFirstThenSelfThenTheRest) {
    auto journal = std::make_shared<Journal>();
    ProbeNode* root = ProbeNode::create("root", journal);
    ProbeNode* back = ProbeNode::create("back", journal);
    root->addChild(ProbeNode::create("front2", journal), 2);
    root->addChild(back, -1);
    root->addChild(ProbeNode::create("zero", journal), 0);
    back->addChild(ProbeNode::create("backchild", journal), -3);
    ProbeNode* hidden = ProbeNode::create("hidden", journal);
    hidden->setVisible(false);
    hidden->addChild(ProbeNode::create("underhidden", journal));
    root->addChild(hidden, 1);

    Renderer renderer;
    // Visits the tree directly, without a scene or a frame. The probes log inside draw itself, so
    // the renderer does not have to execute anything, and no stage callbacks mix into the journal.
    root->visit(&renderer, Mat4::identity(), 0);
    EXPECT_EQ(*journal, (Journal{"draw:backchild", "draw:back", "draw:root", "draw:zero", "draw:front2"}));
}

TEST_F(NodeTree, SceneOfANodeIsItsRoot) {
    Scene* scene = Scene::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    scene->addChild(mid);
    mid->addChild(leaf);
    // The leaf is two levels down, so its direct parent is not the answer. A root that is no scene
    // gives null, as the next check shows.
    EXPECT_EQ(leaf->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTree, UserObjectIsRetainedWhileSet) {
    auto dead = deathFlag();
    // The holder needs a reference of its own, or the frame below would free it together with the
    // object it keeps.
    RefPtr<Node> holder(Node::create());
    ProbeNode* obj = ProbeNode::create("obj", nullptr, dead);
    holder->setUserObject(obj);
    stepFrames(1);  // the pool's reference is gone; the holder's remains
    EXPECT_FALSE(*dead);
    EXPECT_EQ(holder->getUserObject(), obj);
    // This drops the last reference, so the probe dies inside the call and not at the end of a
    // frame.
    holder->setUserObject(nullptr);
    EXPECT_TRUE(*dead);
}

// A game widget overriding the engine's hooks; every call is reached
// through a plain Node pointer.
class HookedNode : public Node {
public:
    // The reference from new is handed to the pool; a caller that steps frames has to retain the
    // node.
    static HookedNode* create() {
        auto* n = new HookedNode();
        n->init();
        n->autorelease();
        return n;
    }
    // Does not pass the values on, so the base position stays as it was. The using line below
    // keeps the other overloads visible, which this override would otherwise hide.
    void setPosition(float x, float y) override { calls.push_back("position2 " + std::to_string(int(x)) + "," + std::to_string(int(y))); }
    using Node::setPosition;
    // The factor of ten makes it visible in the stored order that the override ran: 2 becomes 20.
    void setZOrder(int z) override {
        calls.push_back("zorder " + std::to_string(z));
        Node::setZOrder(z * 10);
    }
    Action* runAction(Action* action) override {
        calls.push_back("runAction");
        return Node::runAction(action);
    }
    // Logs before passing on, and copies the parent's name into the entry, so the list can be read
    // after that parent has died.
    void setParent(Node* parent) override {
        calls.push_back(parent ? "parent " + parent->getName() : "parent none");
        Node::setParent(parent);
    }
    std::vector<std::string> calls;
};

TEST_F(NodeTree, WidgetOverridesOfTheHooksAreCalledThroughTheBase) {
    RefPtr<HookedNode> hooked(HookedNode::create());
    Node* base = hooked.get();
    base->setPosition(3.0f, 4.0f);
    EXPECT_EQ(base->getPosition(), Vec2::ZERO) << "the override stores its own idea of the position";
    // The Vec2 form stores the position without going through the two-float override, which is why
    // the list below has a single position entry.
    base->setPosition(Vec2(5, 6));
    EXPECT_EQ(base->getPosition(), Vec2(5, 6));
    base->setZOrder(2);
    EXPECT_EQ(base->getLocalZOrder(), 20);
    EXPECT_EQ(base->getZOrder(), 20);
    base->runAction(CallFunc::create([] {}));
    EXPECT_EQ(base->getNumberOfRunningActions(), 1u);

    RefPtr<Node> first(named("first"));
    RefPtr<Node> second(named("second"));
    first->addChild(base);
    EXPECT_EQ(base->getParent(), first.get());
    base->removeFromParent();
    EXPECT_EQ(base->getParent(), nullptr);
    second->addChild(base);
    // Three ways of losing a parent are tried in turn: removeFromParent above, removeAllChildren
    // here, and the death of the parent below. Each must go through the setParent hook with null,
    // which gives the three pairs of parent entries in the expected list.
    second->removeAllChildren();
    second->addChild(base);
    // The pool still holds the parent after this, so it dies during the next frame and not here.
    second.reset();
    stepFrames(1);  // the pool lets go: the parent dies and the child loses it too
    EXPECT_EQ(base->getParent(), nullptr);
    EXPECT_EQ(hooked->calls, (std::vector<std::string>{"position2 3,4", "zorder 2", "runAction", "parent first",
                                                       "parent none", "parent second", "parent none",
                                                       "parent second", "parent none"}));
    // The plain node's forms keep their meaning.
    Node* plain = Node::create();
    plain->setPosition(7.0f, 8.0f);
    EXPECT_EQ(plain->getPosition(), Vec2(7, 8));
    plain->setZOrder(-3);
    EXPECT_EQ(plain->getLocalZOrder(), -3);
}

}  // namespace
