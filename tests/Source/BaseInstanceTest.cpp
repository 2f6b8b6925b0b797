// The instance tree's base node: life control, loop point, fades, passes
// and the subtree walks, on recording nodes under a root of their own.
#include <gtest/gtest.h>

#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Nodes write their events into log_ as "name.Event", creation included, so most tests clear the
// log after building their tree and then compare it whole.
class BaseInstanceTest : public TreeFixture {
protected:
    // The core has to be started before Root() can make a package instance. A failed ASSERT in
    // SetUp makes gtest skip the test body, so the tests use root_ without checking it.
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        root_ = Root();
        ASSERT_NE(root_, nullptr);
    }
    // The defaults give a node that no test outlives by accident: 1000 frames, endless, and no
    // unit, so the by-unit walks pass it over. Tests name a length or type when the life itself is
    // under test.
    RecordingNode* Node(BaseInstance* parent, const char* name, float length = 1000.0f,
                        eLifeControlType type = eLifeControlType_Endless, const void* unit = nullptr) {
        return RecordingNode::Under(parent, RecordingNode::Parameter(parent, length, type), &log_, name, unit);
    }
    // The node is endless as well, so the loop can be watched without the life end interfering.
    RecordingNode* Looping(float begin, float end) {
        InstanceCreateParameter p = RecordingNode::Parameter(root_, 1000.0f, eLifeControlType_Endless);
        p.LoopPointBegin = begin;
        p.LoopPointEnd = end;
        return RecordingNode::Under(root_, p, &log_, "loop");
    }
    // Steps one node alone, as its parent's set-up pass would.
    static void Step(BaseInstance* n, float dt, int times = 1) {
        // SetupUpdate also runs the node's children and deletes the finished ones, so a step
        // covers the whole subtree. The node itself stays allocated even when it is disabled,
        // because its deletion is left to the parent's pass, which does not run here.
        for (int i = 0; i < times; ++i) n->SetupUpdate(dt);
    }
    bool Logged(const std::string& entry) const {
        return std::find(log_.begin(), log_.end(), entry) != log_.end();
    }

    PackageInstance* root_ = nullptr;
};

}  // namespace

TEST_F(BaseInstanceTest, ALoopWrapsByWholeLengthsWhileTheTotalFrameCountsOn) {
    // The loop is 20 frames long, from 10 to 30.
    RecordingNode* n = Looping(10.0f, 30.0f);
    log_.clear();
    Step(n, 29.0f);
    EXPECT_FLOAT_EQ(n->GetTime().frame, 29.0f);
    // 29 + 2 = 31 lies past the end at 30, so one length of 20 comes off and leaves 11. The total
    // frame is not wound back.
    Step(n, 2.0f);
    EXPECT_FLOAT_EQ(n->GetTime().frame, 11.0f) << "31 wraps to 11";
    EXPECT_FLOAT_EQ(n->GetTime().totalFrame, 31.0f);
    EXPECT_EQ(log_, std::vector<std::string>{"loop.OnMoveToLoopPointBegin(10)"});
    // 11 + 60 = 71, and three lengths of 20 bring it back to 11, while the total goes from 31 to
    // 91. A wrap that took off a single length would leave 51.
    Step(n, 60.0f);
    EXPECT_FLOAT_EQ(n->GetTime().frame, 11.0f) << "71: three whole lengths back";
    EXPECT_FLOAT_EQ(n->GetTime().totalFrame, 91.0f);
    // After the unlock 11 + 30 = 41 is left as it is, although it lies beyond 30.
    n->UnlockLoopPoint();
    Step(n, 30.0f);
    EXPECT_FLOAT_EQ(n->GetTime().frame, 41.0f) << "unlocked: runs past the loop end";
}

TEST_F(BaseInstanceTest, ALoopShorterThanOneWholeFrameMovesBackByNothing) {
    RecordingNode* n = Looping(10.0f, 10.5f);  // the length truncates to 0
    log_.clear();
    // Frame 11 is past the end at 10.5, so the wrap is entered and its event is sent, but zero
    // lengths are taken off. The truncated length must not be used as a divisor unguarded.
    Step(n, 11.0f);
    EXPECT_FLOAT_EQ(n->GetTime().frame, 11.0f) << "the quotient is 0, as on the phone";
    EXPECT_EQ(log_, std::vector<std::string>{"loop.OnMoveToLoopPointBegin(10)"});
}

TEST_F(BaseInstanceTest, LifeTypeZeroWaitsForItsHoldCount) {
    RecordingNode* n = Node(root_, "n", 5.0f, eLifeControlType_LifeEnd);
    // A hold count above zero keeps the node alive after its life of 5 has run out; the eight
    // steps go three frames beyond it.
    n->m_HoldCount = 1;
    Step(n, 1.0f, 8);
    EXPECT_TRUE(n->IsAlive()) << "held past its life";
    n->m_HoldCount = 0;
    log_.clear();
    // With the hold gone the node ends in the very next set-up, which is the ninth, and no further
    // time has to pass.
    Step(n, 1.0f);
    EXPECT_FALSE(n->IsAlive());
    EXPECT_EQ(log_, std::vector<std::string>{"n.OnDestroy"}) << "OnDestroy right after the set-up that disabled it";
    EXPECT_EQ(n->m_SetupCount, 9u) << "OnSetupUpdate still ran in the call that disabled it";
    Step(n, 1.0f);
    EXPECT_EQ(n->m_SetupCount, 9u) << "a disabled node's own set-up is empty";
    EXPECT_EQ(log_.size(), 1u) << "OnDestroy once";
}

TEST_F(BaseInstanceTest, AnExpiredTypeTwoParentRunsWhileAChildLivesAndItsTypeThreeChildrenEnd) {
    // The parent's life of 5 ends in its fifth step, while both children have 1000 frames of their
    // own.
    RecordingNode* parent = Node(root_, "parent", 5.0f, eLifeControlType_LifeAndChildren);
    RecordingNode* lives = Node(parent, "lives");
    // No pointer is kept, because this child is deleted during the test.
    Node(parent, "follows", 1000.0f, eLifeControlType_FollowParent);
    log_.clear();
    Step(parent, 1.0f, 4);
    EXPECT_FALSE(parent->HasFlag(BaseInstance::eFlag_LifeExpired));
    // In this one call the parent marks itself expired, then its children are set up, and the
    // follower sees the mark, ends and is deleted.
    Step(parent, 1.0f);
    EXPECT_TRUE(parent->HasFlag(BaseInstance::eFlag_LifeExpired));
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_EQ(log_, (std::vector<std::string>{"follows.OnDestroy", "follows.~"}))
        << "the type 3 child ends in the set-up after the parent's life end, and the parent deletes it";
    EXPECT_EQ(parent->GetFirstChild(), lives);
    EXPECT_EQ(parent->GetLastChild(), lives);

    Step(parent, 1.0f, 3);
    parent->Update();
    parent->Draw();
    EXPECT_EQ(parent->m_UpdateCount, 1u) << "expired, still updating";
    EXPECT_EQ(parent->m_DrawCount, 1u) << "and drawing";
    EXPECT_TRUE(parent->IsAlive());

    // The parent's own step comes before its children's. In the first step it still finds a child
    // in its list and lives on, then the child is removed; the second step finds the list empty
    // and ends the parent.
    lives->SwitchToDisable();
    Step(parent, 1.0f);
    EXPECT_TRUE(parent->IsAlive()) << "the child is deleted after the parent's own step";
    EXPECT_EQ(parent->GetFirstChild(), nullptr);
    Step(parent, 1.0f);
    EXPECT_FALSE(parent->IsAlive()) << "expired and childless";
}

TEST_F(BaseInstanceTest, ADisabledNodeWithLiveChildrenStaysUntilItsLastChildIsGone) {
    RecordingNode* mid = Node(root_, "mid");
    RecordingNode* leaf = Node(mid, "leaf");
    mid->SwitchToDisable();
    // The pass goes through mid to leaf even though mid is disabled, and mid stays linked because
    // it still has a child. Deleting it here would take a running leaf with it.
    root_->SetupUpdate(1.0f);
    EXPECT_EQ(root_->GetFirstChild(), mid);
    root_->Update();
    root_->Draw();
    EXPECT_EQ(mid->m_UpdateCount, 0u);
    EXPECT_EQ(mid->m_DrawCount, 0u) << "draws nothing of its own";
    EXPECT_EQ(leaf->m_UpdateCount, 1u) << "children of a disabled node still run";
    leaf->SwitchToDisable();
    // Clearing here drops mid's own OnDestroy, which had its turn in the first pass, so the log
    // holds what the second pass does. The order is bottom up: the leaf goes first, which leaves
    // mid childless and ready for the root to delete.
    log_.clear();
    root_->SetupUpdate(1.0f);
    EXPECT_EQ(root_->GetFirstChild(), nullptr);
    EXPECT_EQ(log_, (std::vector<std::string>{"leaf.OnDestroy", "leaf.~", "mid.~"}))
        << "mid's OnDestroy ran when it was disabled; both go in the pass after the leaf's end";
}

TEST_F(BaseInstanceTest, OnDestroyOfANodeDisabledFromOutsideComesAtTheStartOfItsNextSetUp) {
    RecordingNode* n = Node(root_, "n");
    // Disabling from outside only marks the event as pending; the node's next set-up sends it and
    // clears the mark, so it cannot be sent twice.
    n->SwitchToDisable();
    EXPECT_TRUE(n->HasFlag(BaseInstance::eFlag_DestroyPending));
    log_.clear();
    Step(n, 1.0f);
    EXPECT_EQ(log_, std::vector<std::string>{"n.OnDestroy"});
    EXPECT_FALSE(n->HasFlag(BaseInstance::eFlag_DestroyPending));
}

TEST_F(BaseInstanceTest, FadeoutAndKillShortensOnlyAFadeThatWouldEndLater) {
    RecordingNode* soon = Node(root_, "soon");
    // After 10 of 20 frames 10 are left. A request for 30 would end later, so the length and the
    // elapsed count both stay.
    soon->FadeoutAndKill(20);
    Step(soon, 1.0f, 10);  // 10 frames left
    soon->FadeoutAndKill(30);
    EXPECT_FLOAT_EQ(soon->m_FadeLength, 20.0f) << "a fade ending sooner is not changed";
    EXPECT_FLOAT_EQ(soon->m_FadeElapsed, 10.0f);

    RecordingNode* late = Node(root_, "late");
    // After 100 of 200 frames 100 are left, so a request for 30 is sooner and is taken. The fade
    // does not jump back to 1: the remaining 0.5 is spread over 30 frames, about 0.0167 a frame.
    late->FadeoutAndKill(200);
    Step(late, 1.0f, 100);  // 100 frames left, factor 0.5
    ASSERT_FLOAT_EQ(late->GetFadeFactor(), 0.5f);
    late->FadeoutAndKill(30);
    Step(late, 1.0f);
    EXPECT_NEAR(late->GetFadeFactor(), 0.5f - 0.5f / 30.0f, 1e-6f) << "goes on from its value";
    // That makes 29 frames of the new fade, with one share of about 0.0167 left; the thirtieth
    // brings exactly 0 and ends the node.
    Step(late, 1.0f, 28);
    EXPECT_TRUE(late->IsAlive());
    EXPECT_GT(late->GetFadeFactor(), 0.0f);
    Step(late, 1.0f);
    EXPECT_EQ(late->GetFadeFactor(), 0.0f) << "0 after 30 frames";
    EXPECT_FALSE(late->IsAlive());
}

TEST_F(BaseInstanceTest, FadeoutAndKillCoversTheSubtreeAndZeroFramesEndsItInTheNextSetUp) {
    RecordingNode* a = Node(root_, "a");
    RecordingNode* b = Node(a, "b");
    log_.clear();
    // The events go out at once, parent before child, but a fade of zero frames still waits for a
    // set-up to end the nodes.
    a->FadeoutAndKill(0);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.OnFadeoutAndKill", "b.OnFadeoutAndKill"}));
    EXPECT_TRUE(a->IsAlive());
    // From here on b points to freed memory, so the test looks at the log and at a's child list
    // instead.
    Step(a, 1.0f);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_EQ(a->GetFirstChild(), nullptr) << "b ended in the same pass and a deleted it";
    EXPECT_TRUE(Logged("b.~"));
    (void)b;
}

TEST_F(BaseInstanceTest, FadeoutAndKillByUnitRestartsAMatchingFadeFromOne) {
    // The address of a local int serves as the unit. It works as an identity only, so the by-unit
    // walks may compare the pointer but must not read through it.
    const int unit = 0;
    RecordingNode* match = Node(root_, "match", 1000.0f, eLifeControlType_Endless, &unit);
    RecordingNode* other = Node(root_, "other");
    root_->FadeoutAndKill(10);
    root_->SetupUpdate(1.0f);
    ASSERT_LT(match->GetFadeFactor(), 1.0f);
    // One frame into a fade of 10, 9 are left, so a plain FadeoutAndKill(40) would change nothing.
    // The by-unit call replaces the fade regardless and starts it again at 0 of 40.
    root_->FadeoutAndKillByUnit(reinterpret_cast<const Interface::IUnit*>(&unit), 40);
    EXPECT_FLOAT_EQ(match->m_FadeElapsed, 0.0f);
    EXPECT_FLOAT_EQ(match->m_FadeLength, 40.0f);
    EXPECT_FLOAT_EQ(other->m_FadeLength, 10.0f) << "a node of another unit keeps its fade";
    log_.clear();
    root_->KillMassParticleEmission(reinterpret_cast<const Interface::IUnit*>(&unit));
    EXPECT_EQ(log_, std::vector<std::string>{"match.OnKillMassParticleEmission"});
}

TEST_F(BaseInstanceTest, AChildPushedUnderAFadingParentGetsItsFadeThenOnCreate) {
    RecordingNode* parent = Node(root_, "parent");
    parent->FadeoutAndKill(50);
    Step(parent, 1.0f, 5);
    log_.clear();
    // The push hands the parent's state down, 5 of 50 frames elapsed, and sends the fade event
    // before OnCreate. A late child therefore ends together with its parent.
    RecordingNode* child = Node(parent, "child");
    EXPECT_EQ(log_, (std::vector<std::string>{"child.OnFadeoutAndKill", "child.OnCreate"}));
    EXPECT_EQ(child->m_FadeType, eFadeType_Out);
    EXPECT_FLOAT_EQ(child->m_FadeElapsed, 5.0f);
    EXPECT_FLOAT_EQ(child->m_FadeLength, 50.0f);
    EXPECT_TRUE(child->HasFlag(BaseInstance::eFlag_Fading));
    // The sixth frame of 50 gives 1 - 0.12 = 0.88, so the inherited fade counts on instead of
    // standing still.
    Step(child, 1.0f);
    EXPECT_NEAR(child->GetFadeFactor(), 1.0f - 6.0f / 50.0f, 1e-6f) << "its fade control runs";

    RecordingNode* unlocked = Node(root_, "unlocked");
    unlocked->UnlockLoopPoint();
    log_.clear();
    Node(unlocked, "late");
    EXPECT_EQ(log_, (std::vector<std::string>{"late.OnUnlockLoopPoint", "late.OnCreate"}))
        << "children pushed after an unlock are unlocked too";
}

TEST_F(BaseInstanceTest, DisableDescendantsAtDepthTwoHitsTheGrandchildrenOnly) {
    RecordingNode* a = Node(root_, "a");
    RecordingNode* b = Node(a, "b");
    RecordingNode* c = Node(b, "c");
    RecordingNode* a2 = Node(root_, "a2");
    RecordingNode* b2 = Node(a2, "b2");
    // Depth counts from the node called: a and a2 are at 1, b and b2 at 2, c at 3. c keeps its own
    // alive state below the disabled b.
    root_->DisableDescendantsAtDepth(2);
    EXPECT_TRUE(a->IsAlive());
    EXPECT_TRUE(a2->IsAlive());
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(b2->IsAlive());
    EXPECT_TRUE(c->IsAlive());
    EXPECT_TRUE(root_->IsAlive());
    root_->DisableDescendantsAtDepth(0);
    EXPECT_TRUE(root_->IsAlive()) << "depth below 1 touches nothing";
}

TEST_F(BaseInstanceTest, TheWalksGoSelfThenEachChildWithItsSubtreeAndTheKickSkipsDisabledNodes) {
    const int unit = 0;
    const auto* u = reinterpret_cast<const Interface::IUnit*>(&unit);
    RecordingNode* a = Node(root_, "a", 1000.0f, eLifeControlType_Endless, &unit);
    Node(a, "a1");
    RecordingNode* dead = Node(a, "a2", 1000.0f, eLifeControlType_Endless, &unit);
    Node(root_, "b", 1000.0f, eLifeControlType_Endless, &unit);
    dead->SwitchToDisable();
    log_.clear();
    // a2 is disabled and is left out, although it still hangs under a.
    root_->KickTriggerEvent(7);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.OnKickTriggerEvent(7)", "a1.OnKickTriggerEvent(7)",
                                              "b.OnKickTriggerEvent(7)"}));
    log_.clear();
    root_->UnlockLoopPointByUnit(u);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.OnUnlockLoopPoint", "b.OnUnlockLoopPoint"}))
        << "matching nodes only; the disabled match is unlocked without its event";
    EXPECT_TRUE(dead->HasFlag(BaseInstance::eFlag_LoopUnlocked));
    // This is a1, which has no unit: matching a does not carry the unlock down to a's children.
    EXPECT_FALSE(root_->GetFirstChild()->GetFirstChild()->HasFlag(BaseInstance::eFlag_LoopUnlocked));
}

TEST_F(BaseInstanceTest, SwitchLifeControlTakesTheNonLoopingProcedureOfTheType) {
    RecordingNode* n = Node(root_, "n", 3.0f, eLifeControlType_Endless);
    // Five steps go past the life of 3 without effect, as the type is endless.
    Step(n, 1.0f, 5);
    EXPECT_TRUE(n->IsAlive());
    n->SwitchLifeControl(eLifeControlType_LifeEnd);
    EXPECT_TRUE(n->m_OnSetupProc == BaseInstance::SetupProcTbl[0]);
    // The frame count is kept over the switch, so a single step is enough to end the node.
    Step(n, 1.0f);
    EXPECT_FALSE(n->IsAlive());
}

TEST_F(BaseInstanceTest, ClocksOfAZeroOriginPackageSeeFrameZeroFirst) {
    PackageInstance* zero = Root("bTZO u32 1");
    ASSERT_NE(zero, nullptr);
    RecordingNode* z = RecordingNode::Under(zero, RecordingNode::Parameter(zero, 100.0f, eLifeControlType_Endless),
                                            nullptr, "z");
    RecordingNode* one = Node(root_, "one");
    // Both nodes take the same step of 2, but z's set-up sees frame 0 and one's sees 2.
    Step(z, 2.0f);
    Step(one, 2.0f);
    EXPECT_EQ(z->m_LastSetupFrame, 0.0f);
    EXPECT_EQ(one->m_LastSetupFrame, 2.0f);
    // z now sees the 2 of the step before, not 2 + 3 = 5, while deltaFrame already reports the 3
    // of this step.
    Step(z, 3.0f);
    EXPECT_EQ(z->m_LastSetupFrame, 2.0f) << "moves by the previous step";
    EXPECT_EQ(z->GetTime().deltaFrame, 3.0f);
}

TEST_F(BaseInstanceTest, ChildrenAppendedDuringASetUpPassRunInThatPass) {
    struct Spawner : RecordingNode {
        using RecordingNode::RecordingNode;
        void OnSetupUpdate() override {
            RecordingNode::OnSetupUpdate();
            // The new node is appended to the parent's list while the parent is walking it. The
            // walk must read the next link after the child's set-up, or a node added by the last
            // child would be missed. The check limits it to one spawn.
            if (!spawned) spawned = RecordingNode::Under(m_pParent, Parameter(m_pParent, 100.0f, eLifeControlType_Endless),
                                                         m_pLog, "spawned");
        }
        RecordingNode* spawned = nullptr;
    };
    Spawner* s = InstanceAllocator::New<Spawner>(root_, RecordingNode::Parameter(root_, 100, eLifeControlType_Endless),
                                                 &log_, "spawner");
    root_->Push(s);
    root_->SetupUpdate(1.0f);
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawned->m_SetupCount, 1u);
    EXPECT_EQ(root_->GetLastChild(), s->spawned);
}

TEST_F(BaseInstanceTest, DefaultsOfTheBase) {
    RecordingNode* n = Node(root_, "n");
    // The 9s show up a getter that leaves its output untouched.
    Vector3 v{9, 9, 9};
    n->GetGlobalScale(v);
    EXPECT_EQ(v.x, 1.0f);
    n->GetGlobalRotation(v);
    EXPECT_EQ(v.y, 0.0f);
    n->GetParentPosition(v, 0);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(n->GetColor().w, 1.0f);
    EXPECT_EQ(&n->GetWorldMatrix(), &Matrix3x4::IDENTITY);
    EXPECT_EQ(n->GetEmitterUnit(), nullptr);
    // The root is used after this point and v is a local, so the pointer is taken out again below.
    root_->m_pPointLightConnection = &v;
    EXPECT_EQ(n->GetPointLightConnection(), &v) << "the parent's";
    root_->m_pPointLightConnection = nullptr;
    EXPECT_FALSE(n->IsEqual(nullptr));
    EXPECT_EQ(root_->Push(nullptr), nullptr);
}

TEST_F(BaseInstanceTest, DeletedNodesGiveTheirBlocksBack) {
    // Counted after root_ was made, so the difference covers this test's three nodes, at one block
    // each.
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    RecordingNode* a = Node(root_, "a");
    Node(a, "b");
    Node(a, "c");
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), before + 3);
    a->FadeoutAndKill(0);
    root_->SetupUpdate(1.0f);  // disables all three
    root_->SetupUpdate(1.0f);
    EXPECT_EQ(root_->GetFirstChild(), nullptr);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), before);
}

}  // namespace effects_test
