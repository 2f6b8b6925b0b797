// The package's scheduler: auto-play and trigger items, timelines with their
// unit and clip items, delayed creators, the creation table and the seven
// clips, on packages written from text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Engine/EngineApi.h"
#include "Core/Engine/Instance/ClipInstance.h"
#include "Core/Engine/Instance/TimelineInstance.h"
#include "Core/Engine/Instance/UnitInstanceImplement.h"
#include "Core/Engine/Runtime/Records.h"
#include "Engine/InstanceListenner.h"
#include "SchedulePackage.h"
#include "TreeFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

// Records every clip callback the host is handed.
struct FakeClipHost {
    // Holds copies of the arguments, so a test can compare them after the callback has returned
    // and its pointers may have gone stale.
    struct Call {
        int a, b;
        std::vector<std::string> strings;
        std::vector<size_t> lengths;
        std::vector<int> ints;
        std::vector<float> floats;
    };
    // Static because the host callback is a plain function pointer with no object behind it. The
    // list is shared by all tests of the fixture, so SetUp has to clear it.
    static std::vector<Call> calls;
    static void Clip(int a, int b, void*, const char** strings, const int* ints, const float* floats) {
        Call c{a, b, {}, {}, {}, {}};
        // Reads four entries from each of the three arrays, so the caller must supply four of
        // each, with a valid string in every place.
        for (int i = 0; i < 4; ++i) {
            c.strings.push_back(strings[i]);
            c.lengths.push_back(std::strlen(strings[i]));
            c.ints.push_back(ints[i]);
            c.floats.push_back(floats[i]);
        }
        calls.push_back(c);
    }
};
std::vector<FakeClipHost::Call> FakeClipHost::calls;

// Counts direct children only, so a unit under a timeline does not show in the count of the root.
int ChildCount(const BaseInstance* node) {
    int n = 0;
    for (const BaseInstance* c = node->GetFirstChild(); c != nullptr; c = c->GetNext()) ++n;
    return n;
}
// A snapshot in child order. Take it again after a Pass, because a pass may delete children and
// leave stale pointers in the vector.
std::vector<BaseInstance*> Children(const BaseInstance* node) {
    std::vector<BaseInstance*> v;
    for (BaseInstance* c = node->GetFirstChild(); c != nullptr; c = c->GetNext()) v.push_back(c);
    return v;
}
// The number tells which scheduler item started a child: positive and counted from 1 for auto-play
// items, negative for triggers, so trigger 3 gives -3. The casts rely on type 2 being a timeline
// and type 3 a delayed creator; other types give 0.
int ItemNumber(const BaseInstance* c) {
    if (c->GetType() == 2) return static_cast<const TimelineInstance*>(c)->GetItemNumber();
    if (c->GetType() == 3) return static_cast<const DelayTimelineCreatorInstance*>(c)->GetItemNumber();
    return 0;
}

class SchedulerTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        StartCore();
        FakeClipHost::calls.clear();
        // Taken after StartCore, so blocks already in use by then are not held against the test.
        baseline_ = InstanceAllocator::GetUseBlockCount();
    }
    void TearDown() override {
        // Reset here and not in the test body, because a failed ASSERT leaves the body early and
        // the mode would carry over into the next test.
        SetLowSpecMode(false);
        TreeFixture::TearDown();
    }
    // A root with OnCreate run, as the engine's play request leaves it.
    PackageInstance* Started(const std::string& pack, IInstanceListenner* listener = nullptr) {
        return StartedFrom(PackageOf(Load(pack)), listener);
    }
    // Returns null for a null package or a failed allocation, so callers assert on the result
    // before using it. Taking the package separately lets one loaded package be started several
    // times.
    PackageInstance* StartedFrom(const Interface::IPackage* p, IInstanceListenner* listener = nullptr) {
        if (p == nullptr) return nullptr;
        const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, 1000.0f, eLifeControlType_Endless};
        PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, listener, 1u);
        if (root == nullptr) return nullptr;
        roots_.push_back(root);
        root->OnCreate();
        return root;
    }
    // One frame is a set-up with a step of 1.0, then the update, then the post-update. The tests
    // count on a clock at rate 1 standing at n after n passes.
    static void Pass(PackageInstance* root, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            root->SetupUpdate(1.0f);
            root->Update();
            root->UpdatePost();
        }
    }
    // The tree goes and every block it took comes back.
    void ExpectReleased(PackageInstance* root) {
        // The baseline dates from SetUp, so the comparison holds only while no other root is
        // alive. Tests that loop over cases therefore release each root before starting the next.
        DeleteRoot(root);
        EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), baseline_);
    }
    uint32_t baseline_ = 0;
};

}  // namespace

TEST_F(SchedulerTest, AnAutoPlayItemWithoutATimelineCreatesNothing) {
    // Timeline 0 exists, but the item names -1. The delay of 5 makes no difference: not even a
    // delayed creator may appear.
    PackageInstance* root = Started(Package({Timeline("10", {})}, {}, "SchA { TlNo u32 -1 Dely u32 5 BnNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetFirstChild(), nullptr);
    ExpectReleased(root);
}

TEST_F(SchedulerTest, ItemZeroWithoutDelayIsTheFirstChildTimelineNumberedOne) {
    PackageInstance* root = Started(Package({Timeline("10", {})}, {}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(ChildCount(root), 1);
    EXPECT_EQ(root->GetFirstChild()->GetType(), 2);
    EXPECT_EQ(ItemNumber(root->GetFirstChild()), 1);
    EXPECT_EQ(root->GetFirstChild()->GetTime().frame, 0.0f) << "no advance without a negative delay";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, ANegativeDelayRunsTheNewTimelineOneFrameMoreThanItsSizeAtMostTheCatchUpLimit) {
    struct Case {
        int delay;
        float clock;
    };
    // The clock ends at the delay's size plus one: -1 gives 2 and -3 gives 4. -32768 would give
    // 32769 and is held at 600. The timeline's length of 100000 keeps its end out of reach of all
    // three.
    const Case cases[] = {{-1, 2.0f}, {-3, 4.0f}, {-32768, 600.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        PackageInstance* root =
            Started(Package({Timeline("100000", {})}, {}, "SchA { TlNo u32 0 Dely u32 " + std::to_string(c.delay) + " }"));
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(ChildCount(root), 1);
        EXPECT_EQ(root->GetFirstChild()->GetTime().frame, c.clock);
        EXPECT_EQ(root->GetTime().frame, 0.0f) << "only the timeline moves";
        ExpectReleased(root);
    }
}

TEST_F(SchedulerTest, APositiveDelayStartsItsTimelineUnderThePackageInTheFrameItsClockReachesIt) {
    // The first item is empty and creates nothing but still uses up number 1, so the delayed one
    // is item 2. That number has to pass from the creator to the timeline it makes.
    PackageInstance* root = Started(Package({Timeline("100", {})}, {}, "SchA { } SchA { TlNo u32 0 Dely u32 5 }"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(ChildCount(root), 1);
    BaseInstance* creator = root->GetFirstChild();
    ASSERT_EQ(creator->GetType(), 3);
    EXPECT_EQ(static_cast<DelayTimelineCreatorInstance*>(creator)->GetDelay(), 5.0f);
    EXPECT_EQ(ItemNumber(creator), 2);
    Pass(root, 4);
    ASSERT_EQ(ChildCount(root), 1);
    EXPECT_EQ(root->GetFirstChild()->GetType(), 3) << "clock at 4.0: still waiting";
    // The fifth pass brings the creator's clock to 5.0, equal to the delay. Reaching the delay is
    // enough; it need not be exceeded.
    Pass(root);
    ASSERT_EQ(ChildCount(root), 1) << "the creator is gone in the same set-up pass";
    EXPECT_EQ(root->GetFirstChild()->GetType(), 2);
    EXPECT_EQ(ItemNumber(root->GetFirstChild()), 2);
    EXPECT_EQ(root->GetFirstChild()->GetTime().frame, 1.0f) << "it ran its first step in that pass";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, PointLightTypesGiveTheirMasksAndOnlyANonZeroMaskTakesTheBlock) {
    // Types 1, 3 and 4 set bit type - 1, so 3 gives 1 << 2 = 0x04 and 4 gives 1 << 3 = 0x08. Type
    // 6 is accepted but sets no bit.
    PackageInstance* root = Started("PCo1 u32 3 PCo2 u32 6 PCo3 u32 1 PCo4 u32 4");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_PointLightConnectionMask[0], 0x04);
    EXPECT_EQ(root->m_PointLightConnectionMask[1], 0x00);
    EXPECT_EQ(root->m_PointLightConnectionMask[2], 0x01);
    EXPECT_EQ(root->m_PointLightConnectionMask[3], 0x08);
    EXPECT_NE(root->m_pPointLightConnection, nullptr);
    EXPECT_TRUE(root->m_OnUpdatePointLightParameterProc == &PackageInstance::OnUpdatePointLightParameter_On);
    ExpectReleased(root);

    // Counted again after the first root is released, so the + 2 below covers the second root
    // alone. With types 5, 6 and 7 and no fourth entry no mask bit is set, and a third block would
    // mean the light block was taken anyway.
    const uint32_t before = InstanceAllocator::GetUseBlockCount();
    PackageInstance* none = Started("PCo1 u32 5 PCo2 u32 6 PCo3 u32 7");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), before + 2) << "the root and its draw lists only";
    EXPECT_EQ(none->m_pPointLightConnection, nullptr);
    EXPECT_TRUE(none->m_OnUpdatePointLightParameterProc == &PackageInstance::OnUpdatePointLightParameter_Off);
    ExpectReleased(none);
}

TEST_F(SchedulerTest, ItemsStartInItemOrderInTheSetUpWhoseFrameReachesThem) {
    // Units 1 and 2 share start frame 5, so their order among the children can come only from
    // their order in the item list.
    PackageInstance* root = Started(Package({Timeline("100", {UnitItem(0, 0, 50), UnitItem(1, 5, 50), UnitItem(2, 5, 50)})},
                                            {"Life u32 50", "Life u32 50", "Life u32 50"}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    const Interface::IPackage* p = root->m_pPackageData;
    TimelineInstance* t = static_cast<TimelineInstance*>(root->GetFirstChild());
    // Counts the items that have not started yet: 3 before the first pass, 0 once the last one has
    // run.
    EXPECT_EQ(t->m_HoldCount, 3);
    Pass(root);
    ASSERT_EQ(ChildCount(t), 1) << "frame 0 starts in the first set-up";
    EXPECT_TRUE(t->GetFirstChild()->IsEqual(p->GetUnit(0)));
    Pass(root, 3);
    EXPECT_EQ(ChildCount(t), 1) << "frame 4";
    Pass(root);
    const std::vector<BaseInstance*> c = Children(t);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_TRUE(c[1]->IsEqual(p->GetUnit(1)));
    EXPECT_TRUE(c[2]->IsEqual(p->GetUnit(2)));
    EXPECT_EQ(c[1]->GetType(), 4);
    EXPECT_EQ(t->m_HoldCount, 0);
    // With nothing pending the whole mask is set, including the 61 bits that have no item behind
    // them.
    EXPECT_EQ(t->GetStartedMask(), ~uint64_t(0));
    ExpectReleased(root);
}

TEST_F(SchedulerTest, AnItemAfterTheTimelinesLengthKeepsItAliveUntilItRan) {
    // The item starts at 20, ten frames after the timeline's length. Life type 2 gives the unit
    // the item's span, 22 - 20 = 2 frames, in place of its own life of 50, so the end comes soon.
    PackageInstance* root = Started(Package({Timeline("10", {UnitItem(0, 20, 22, 2)})}, {"Life u32 50"},
                                            "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    BaseInstance* t = root->GetFirstChild();
    // Nineteen passes leave the clock at 19, nine frames past the length and one short of the
    // item.
    Pass(root, 19);
    ASSERT_EQ(root->GetFirstChild(), t) << "past its length of 10, still pending";
    EXPECT_TRUE(t->IsAlive());
    EXPECT_FALSE(t->HasFlag(BaseInstance::eFlag_LifeExpired));
    Pass(root);
    ASSERT_EQ(ChildCount(t), 1) << "the item ran at frame 20";
    // Five passes are more than the unit's two frames need. The timeline is deleted within them,
    // so t must not be used from here on.
    Pass(root, 5);
    EXPECT_EQ(root->GetFirstChild(), nullptr) << "the unit's span of 2 is over and the timeline went with it";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, InLowSpecModeASkippedItemNeverRunsEvenAfterALoop) {
    // Has to come before the root is started: the skip already shows in the timeline's counts
    // before the first pass.
    SetLowSpecMode(true);
    PackageInstance* root =
        Started(Package({Timeline("100", {UnitItem(0, 20, 22, 2, "bSLS u32 1"), UnitItem(1, 20, 22, 2)}, "LpSt u32 10 LpEd u32 40")},
                        {"Life u32 50", "Life u32 50"}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    const Interface::IPackage* p = root->m_pPackageData;
    TimelineInstance* t = static_cast<TimelineInstance*>(root->GetFirstChild());
    EXPECT_EQ(t->m_HoldCount, 1) << "the skipped item is not pending";
    // Bit 0 belongs to the item at index 0. It is set from the start, as for an item that has
    // already run, and the loop must not clear it again.
    EXPECT_EQ(t->GetStartedMask() & 1u, 1u);
    int skipped = 0, other = 0;
    for (int f = 0; f < 100; ++f) {
        Pass(root);
        for (BaseInstance* c : Children(t)) {
            // A unit has taken its first step by the end of the pass that created it, so its clock
            // reads 1.0 after exactly one pass. Counting only then counts each unit once, although
            // it lives for two frames.
            if (c->GetTime().frame != 1.0f) continue;  // created in this pass
            skipped += c->IsEqual(p->GetUnit(0)) ? 1 : 0;
            other += c->IsEqual(p->GetUnit(1)) ? 1 : 0;
        }
    }
    EXPECT_EQ(skipped, 0);
    // One lap is 40 - 10 = 30 frames, so the item at 20 returns every 30 passes. The next time
    // would be pass 110, beyond the 100 run here.
    EXPECT_EQ(other, 3) << "frames 20, 50 and 80";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, ALoopRunsItsItemsOncePerPassAndTheTimelineEndsAfterTheUnlock) {
    // The item at 5 lies before the loop start of 10 and is never reached again, while the item at
    // 20 lies inside the loop and runs on every lap.
    PackageInstance* root =
        Started(Package({Timeline("60", {UnitItem(0, 5, 7, 2), UnitItem(1, 20, 22, 2)}, "LpSt u32 10 LpEd u32 40")},
                        {"Life u32 50", "Life u32 50"}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    const Interface::IPackage* p = root->m_pPackageData;
    TimelineInstance* t = static_cast<TimelineInstance*>(root->GetFirstChild());
    int at5 = 0, at20 = 0;
    // Must be called once after each single pass, because it recognises new units by a clock of
    // 1.0. It reads t, which therefore has to be alive.
    auto count = [&] {
        for (BaseInstance* c : Children(t)) {
            if (c->GetTime().frame != 1.0f) continue;
            at5 += c->IsEqual(p->GetUnit(0)) ? 1 : 0;
            at20 += c->IsEqual(p->GetUnit(1)) ? 1 : 0;
        }
    };
    for (int f = 0; f < 100; ++f) {
        Pass(root);
        count();
        ASSERT_EQ(root->GetFirstChild(), t) << "a locked loop never ends";
    }
    EXPECT_EQ(at5, 1);
    EXPECT_EQ(at20, 3);
    // The laps end at passes 40, 70 and 100, so the hundredth pass has just gone back to frame 10
    // and the item at 20 is waiting again.
    EXPECT_EQ(t->m_HoldCount, 1) << "the item at 20 is re-armed for the pass now running";
    t->UnlockLoopPoint();
    // From frame 10 the clock now runs through 40 to the length of 60, which takes 50 passes. The
    // limit of 60 leaves ten to spare.
    for (int f = 0; f < 60; ++f) {
        Pass(root);
        // The check has to come before count(), which would walk the children of a deleted
        // timeline.
        if (root->GetFirstChild() == nullptr) break;  // t is gone
        count();
    }
    EXPECT_EQ(root->GetFirstChild(), nullptr) << "past its length with no child left, it ended";
    EXPECT_EQ(at20, 4) << "the pass running at the unlock still ran its item";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, LifeTypesGiveTheUnitsLengthRateAndLifeControl) {
    struct Case {
        int lifeType;
        int span;
        int unitLife;
        float length;
        float rate;
        int lifeControl;
    };
    // Type 1 fits the unit's life into the span by its rate, 90 / 30 = 3.0. Type 2 keeps rate 1
    // and cuts at the span. Type 3 has length -1 and life control 1. Type 0 uses the unit's own
    // life, and a life of 0 switches it to life control 1. The unlisted type 7 behaves like 0.
    const Case cases[] = {
        {1, 30, 90, 30.0f, 3.0f, 0}, {2, 30, 90, 30.0f, 1.0f, 0}, {3, 30, 90, -1.0f, 1.0f, 1},
        {0, 30, 0, 0.0f, 1.0f, 1},   {0, 30, 90, 90.0f, 1.0f, 0}, {7, 30, 90, 90.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifeType);
        PackageInstance* root = Started(Package({Timeline("100", {UnitItem(0, 0, c.span, c.lifeType)})},
                                                {"Life u32 " + std::to_string(c.unitLife)}, "SchA { TlNo u32 0 }"));
        ASSERT_NE(root, nullptr);
        // The unit does not exist until the first set-up has started its item, so a pass has to
        // come before the child is read.
        Pass(root);
        BaseInstance* unit = root->GetFirstChild()->GetFirstChild();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->m_Life, c.length);
        EXPECT_EQ(unit->m_TimeScale, c.rate);
        // The life control is seen through the set-up procedure it selects from the table.
        EXPECT_TRUE(unit->m_OnSetupProc == BaseInstance::SetupProcTbl[c.lifeControl]);
        ExpectReleased(root);
    }
}

// Three emitters (the count has two bits) are built as the first two.
TEST_F(SchedulerTest, TheCreationTableEntryFollowsTheUnitsCounts) {
    struct Case {
        uint32_t particles, emitters, effectors;
        int entry;
    };
    // The entry is particles * 6 + emitters * 2 + effectors, with emitters held at 2. So {2, 1, 0}
    // gives 12 + 2 + 0 = 14, and {1, 3, 1} gives 6 + 4 + 1 = 11, the same as two emitters would.
    // Four particles have no entry and give -1, which must not be used as an index into the table.
    const Case cases[] = {{2, 1, 0, 14}, {1, 0, 1, 7}, {3, 2, 1, 23}, {0, 0, 0, 0}, {4, 0, 0, -1}, {0, 3, 0, 4}, {1, 3, 1, 11}};
    for (const Case& c : cases) EXPECT_EQ(UnitCreateIndex(c.particles, c.emitters, c.effectors), c.entry);
    EXPECT_EQ(pCreateProcTbl[14], (&UnitInstanceImplement<2, 1, 0>::Create));
    EXPECT_EQ(pCreateProcTbl[7], (&UnitInstanceImplement<1, 0, 1>::Create));
    EXPECT_EQ(pCreateProcTbl[23], (&UnitInstanceImplement<3, 2, 1>::Create));

    // The entry built is the member with those counts, with its creation
    // parameter and unit data.
    PackageInstance* root = Started(Package({Timeline("100", {UnitItem(0, 0, 10, 2)})},
                                            {"Life u32 10 Ptcl { } Ptcl { }"}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    const Interface::IUnit* u = root->m_pPackageData->GetUnit(0);
    ASSERT_EQ(u->GetParticleCount(), 2u);
    const InstanceCreateParameter parameter = {root, 0.0f, 0.0f, 2.0f, 10.0f, eLifeControlType_LifeEnd};
    const Vector3 at = {1, 2, 3};
    UnitInstance* made = root->CreateUnitInstance(nullptr, parameter, u, GenerateParameters::DEFAULT, -1, at, at,
                                                  Vector3::ZERO, Vector3::ZERO, Vector3::Z);
    ASSERT_NE(made, nullptr);
    using TwoParticles = UnitInstanceImplement<2, 0, 0>;
    EXPECT_NE(dynamic_cast<TwoParticles*>(made), nullptr);
    EXPECT_EQ(made->GetParent(), root);
    EXPECT_EQ(made->GetNext(), nullptr);
    // The 2.0 and 10.0 of the creation parameter multiply to the end frame, 2.0 * 10.0 = 20.0.
    EXPECT_EQ(made->m_LifeEndFrame, 20.0f);
    EXPECT_TRUE(made->IsEqual(u));
    EXPECT_FALSE(made->IsEqual(root->m_pPackageData->GetUnit(1)));
    EXPECT_EQ(made->GetType(), 4);
    // Hands the unit to the root, so that deleting the root releases its block too. It goes behind
    // the timeline, which is still the first child when it is read below.
    root->Push(made);

    Pass(root);
    UnitInstance* timed = static_cast<UnitInstance*>(root->GetFirstChild()->GetFirstChild());
    ASSERT_NE(timed, nullptr);
    ASSERT_TRUE(timed->HasWork());
    const GenerateParameters& g = timed->m_GenerateParams;
    // The item's text sets none of these fields, so the bytes show what a timeline item gives its
    // unit when they are left out. They are gathered into one array so that a single comparison
    // covers all six.
    const uint8_t bytes[6] = {uint8_t(g.m_PLNo), g.m_GeLA, g.m_ApCl, g.m_ApCd, g.m_Flags2, g.m_Flags3};
    const uint8_t expected[6] = {0xFF, 0x00, 0x00, 0x02, 0x07, 0x00};
    EXPECT_EQ(std::memcmp(bytes, expected, 6), 0);
    EXPECT_EQ(timed->m_pWork->VertexNumber, -1);
    EXPECT_EQ(timed->m_pWork->InjectionDirection.z, 1.0f);
    ExpectReleased(root);
}

namespace {

// One package with auto-play, trigger and delayed children. Child order
// after the kicks: T0 (item 1, holds the clip at frame 2), T1 (item 2, unit
// 0), the creator of item 3, T2 (trigger 3, unit 1), T1 again (trigger 1).
std::string SelectionPackage(const std::string& clip) {
    // The clip waits until frame 2, so a first pass can create the units before it acts. Life type
    // 3 gives those units length -1, so they are still there in the second pass although their
    // items end at frame 1. The empty second trigger starts nothing but holds its number, which
    // makes the last one trigger 3.
    return Package({Timeline("100", {ClipItem(2, clip)}), Timeline("100", {UnitItem(0, 0, 1, 3)}),
                    Timeline("100", {UnitItem(1, 0, 1, 3)})},
                   {"Life u32 50", "Life u32 50"},
                   "SchA { TlNo u32 0 } SchA { TlNo u32 1 } SchA { TlNo u32 1 Dely u32 50 }"
                   " SchT { TlNo u32 1 } SchT { } SchT { TlNo u32 2 }");
}

// "1" for each selected child in child order: fading (kill) or unlocked.
std::string Marks(PackageInstance* root, uint8_t flag) {
    // The length of the string is also the number of children, so a comparison with "00000" fails
    // when a child is missing or extra as well.
    std::string s;
    for (BaseInstance* c : Children(root)) s += c->HasFlag(flag) ? '1' : '0';
    return s;
}

}  // namespace

TEST_F(SchedulerTest, KillSelectsTheItemStartedChildrenOfItsMode) {
    struct Case {
        int mode, index;
        const char* fading;  // T0 T1 creator T2 T1'
        bool unitsOfUnit0;
    };
    // Mode 0 takes all children, 1 the auto-play ones with the waiting creator, 2 the triggered
    // ones. Modes 3 and 4 take one auto-play item or trigger by an index from 0, so index 1 is
    // item 2 and spares the second T1, which a trigger started. Modes 5 to 7 repeat 0 to 2 without
    // the clip's own timeline T0. Mode 8 picks units by index and leaves the timelines alone; 10
    // and -1 select nothing.
    const Case cases[] = {
        {0, 0, "11111", false}, {1, 0, "11100", false}, {2, 0, "00011", false}, {3, 1, "01000", false},
        {4, 2, "00010", false}, {5, 0, "01111", false}, {6, 0, "01100", false}, {7, 0, "00011", false},
        {8, 0, "00000", true},  {10, 0, "00000", false}, {-1, 0, "00000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PackageInstance* root = Started(SelectionPackage("clipw KILL " + std::to_string(c.mode) + " " +
                                                         std::to_string(c.index) + " 20"));
        ASSERT_NE(root, nullptr);
        // Trigger 3 is kicked before trigger 1, so T2 stands before the second T1 in the marks.
        // Both kicks come before the first pass, so their units exist when the clip acts.
        root->KickTrigger(3);
        root->KickTrigger(1);
        Pass(root);
        EXPECT_EQ(Marks(root, BaseInstance::eFlag_Fading), "00000");
        Pass(root);
        EXPECT_EQ(Marks(root, BaseInstance::eFlag_Fading), c.fading);
        EXPECT_FALSE(root->HasFlag(BaseInstance::eFlag_Fading)) << "the root is never faded";
        const Interface::IUnit* unit0 = root->m_pPackageData->GetUnit(0);
        // A unit fades with the timeline above it or, in mode 8, by itself. Index 0 then marks the
        // units under both T1 timelines, while unit 1 under T2 stays as it is.
        for (BaseInstance* t : Children(root))
            for (BaseInstance* u : Children(t))
                if (u->GetType() == 4)
                    EXPECT_EQ(u->HasFlag(BaseInstance::eFlag_Fading),
                              t->HasFlag(BaseInstance::eFlag_Fading) || (c.unitsOfUnit0 && u->IsEqual(unit0)));
        EXPECT_EQ(Children(root->GetFirstChild()).size(), 0u) << "the clip went in the pass it acted";
        EXPECT_TRUE(root->IsAlive());
        ExpectReleased(root);
    }
}

TEST_F(SchedulerTest, KillModeNineEndsThePackageInTheFrameItsFadeFramesAreSubtracted) {
    // No trigger is kicked here, so the root has three children, T0, T1 and the creator, and the
    // marks have three places.
    PackageInstance* root = Started(SelectionPackage("clipw KILL 9 0 20"));
    ASSERT_NE(root, nullptr);
    Pass(root, 2);
    EXPECT_EQ(Marks(root, BaseInstance::eFlag_Fading), "111");
    BaseInstance* clip = root->GetFirstChild()->GetFirstChild();
    ASSERT_NE(clip, nullptr) << "the countdown stays";
    ASSERT_EQ(clip->GetType(), 5);
    EXPECT_EQ(static_cast<KillAndFadeoutClipInstance*>(clip)->m_RemainingFrames, 19.0f) << "its first step ran";
    // Eighteen more steps bring the countdown from 19 to 1. The pass after them takes it to 0, and
    // only then does the package end.
    Pass(root, 18);
    EXPECT_TRUE(root->IsAlive()) << "one frame left";
    Pass(root);
    EXPECT_FALSE(root->IsAlive());
    ExpectReleased(root);
}

TEST_F(SchedulerTest, UnlockModeFourIndexTwoUnlocksExactlyTheChildrenOfTriggerThree) {
    // The index counts from 0 and includes the empty trigger, so 2 means trigger 3. Its timeline
    // T2 is the fourth child, at place 3 in the marks.
    PackageInstance* root = Started(SelectionPackage("clipw ULLP 4 2"));
    ASSERT_NE(root, nullptr);
    root->KickTrigger(3);
    root->KickTrigger(1);
    Pass(root, 2);
    EXPECT_EQ(Marks(root, BaseInstance::eFlag_LoopUnlocked), "00010");
    BaseInstance* t2 = Children(root)[3];
    ASSERT_EQ(ChildCount(t2), 1);
    EXPECT_TRUE(t2->GetFirstChild()->HasFlag(BaseInstance::eFlag_LoopUnlocked)) << "with its subtree";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, RandomKickClampsItsRangeAndKicksNothingWhenItIsEmpty) {
    struct Case {
        int lowest, highest;
        int minTrigger, maxTrigger;  // 0: nothing kicked
    };
    // -5..3 is raised to 1..3. -5..0 becomes 1..0, which is as empty as 5..4, and the two ends are
    // not swapped. 33..40 kicks nothing either.
    const Case cases[] = {{3, 3, 3, 3}, {5, 4, 0, 0}, {-5, 0, 0, 0}, {-5, 3, 1, 3}, {33, 40, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const Interface::IPackage* p = PackageOf(Load(
            Package({Timeline("100", {ClipItem(0, "clipw RNTK " + std::to_string(c.lowest) + " " +
                                                      std::to_string(c.highest))}),
                     Timeline("100", {})},
                    {}, "SchA { TlNo u32 0 } SchT { TlNo u32 1 } SchT { TlNo u32 1 } SchT { TlNo u32 1 }")));
        // The pick is random, so each case is played six times from one loaded package. The checks
        // cover only the bounds, never a particular number.
        for (int run = 0; run < 6; ++run) {
            PackageInstance* root = StartedFrom(p);
            ASSERT_NE(root, nullptr);
            Pass(root);
            std::vector<int> kicked;
            // Only triggered timelines have a negative number, which leaves out the auto-play
            // timeline that carries the clip.
            for (BaseInstance* ch : Children(root))
                if (ItemNumber(ch) < 0) kicked.push_back(-ItemNumber(ch));
            if (c.minTrigger == 0) {
                EXPECT_TRUE(kicked.empty());
            } else {
                ASSERT_EQ(kicked.size(), 1u);
                EXPECT_GE(kicked[0], c.minTrigger);
                EXPECT_LE(kicked[0], c.maxTrigger);
            }
            ExpectReleased(root);
        }
    }
}

TEST_F(SchedulerTest, SkipToFrameOnlyRaisesTheTarget) {
    struct Case {
        int before, clip, after;
    };
    // The larger of the two values stays: a clip asking for 50 leaves a target of 80 alone but
    // raises 0 to 50.
    const Case cases[] = {{80, 50, 80}, {0, 50, 50}, {50, 80, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        PackageInstance* root = Started(
            Package({Timeline("100", {ClipItem(0, "clipw SKFR " + std::to_string(c.clip))})}, {}, "SchA { TlNo u32 0 }"));
        ASSERT_NE(root, nullptr);
        // Set between the start and the first pass, since the clip at frame 0 acts in that pass.
        root->m_SkipToFrame = c.before;
        Pass(root);
        EXPECT_EQ(root->m_SkipToFrame, c.after);
        ExpectReleased(root);
    }
}

TEST_F(SchedulerTest, ExitOnAReplayedInstancePlaysItAgainFromTheStart) {
    // Goes through the engine's instance handle and not through Started, because playing again is
    // the work of the instance entry that owns the package root.
    const Instance h = CreateInstance(
        Load(Package({Timeline("100", {ClipItem(3, "clipw EXIT")})}, {}, "SchA { TlNo u32 0 }")), nullptr);
    Play(h, 1.0f, true);
    Frame();
    PackageInstance* first = Entry(h).m_pPackageInstance;
    ASSERT_NE(first, nullptr);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing);
    Frame();
    EXPECT_EQ(Entry(h).m_State, eInstanceState_PlayRequested) << "the timeline's frame reached 3";
    // The request is served in the next frame, which gives the entry a root to play. It has to be
    // read from the entry again; the pointer in first belongs to the earlier run.
    Frame();
    ASSERT_NE(Entry(h).m_pPackageInstance, nullptr);
    EXPECT_EQ(Entry(h).m_State, eInstanceState_Playing);
    BaseInstance* t = Entry(h).m_pPackageInstance->GetFirstChild();
    ASSERT_NE(t, nullptr);
    // A timeline that had simply gone on would have passed frame 3 by now, so a total below 3
    // shows a new start.
    EXPECT_LT(t->GetTime().totalFrame, 3.0f) << "from frame 0 again";
    DeleteInstance(h);
    Frame();
}

TEST_F(SchedulerTest, EventCallbackHandsTheHostTerminatedStringsInRecordOrderThenTheNumbers) {
    MIRNEngine_InstanceCallbackParameters callbacks{};
    callbacks.pClipEvent = &FakeClipHost::Clip;
    // Declared before the root that is given it, so it still exists while ExpectReleased deletes
    // that root.
    MIRNEngine::InstanceListenner listener(&callbacks, nullptr);
    // The record lists its numbers first and its strings last, while the callback takes the
    // strings first. Two strings are exactly 16 characters long, the length at which a lost
    // terminator would show.
    const std::string pack = Package(
        {Timeline("100", {ClipItem(0, "clipw EVCB 1 -2 3 4 0.5 1.5 2.5 3.5 \"alpha\" \"ABCDEFGHIJKLMNOP\" \"x\" "
                                      "\"QRSTUVWXYZabcdef\"")})},
        {}, "SchA { TlNo u32 0 }");
    PackageInstance* root = Started(pack, &listener);
    ASSERT_NE(root, nullptr);
    // These two values come back as the first two callback arguments. They are set before the pass
    // because the clip fires at frame 0.
    root->m_HostIdentifiers[0] = 7;
    root->m_HostIdentifiers[1] = 8;
    Pass(root);
    ASSERT_EQ(FakeClipHost::calls.size(), 1u);
    const FakeClipHost::Call& c = FakeClipHost::calls[0];
    EXPECT_EQ(c.a, 7);
    EXPECT_EQ(c.b, 8);
    EXPECT_EQ(c.strings, (std::vector<std::string>{"alpha", "ABCDEFGHIJKLMNOP", "x", "QRSTUVWXYZabcdef"}));
    EXPECT_EQ(c.lengths, (std::vector<size_t>{5, 16, 1, 16})) << "full strings end at 16 bytes";
    EXPECT_EQ(c.ints, (std::vector<int>{1, -2, 3, 4}));
    EXPECT_EQ(c.floats, (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f}));
    ExpectReleased(root);

    // The same package without a listener: the clip still runs, and the list has to keep the
    // single call of the first root.
    PackageInstance* alone = Started(pack);
    ASSERT_NE(alone, nullptr);
    Pass(alone);
    EXPECT_EQ(FakeClipHost::calls.size(), 1u) << "no listener, no call";
    ExpectReleased(alone);
}

TEST_F(SchedulerTest, AClipItemWithoutItsRecordOrWithAnotherTagCreatesNothingAndTheTimelineGoesOn) {
    // The first item has clip type but no Clip record, the second a record with the tag ABCD. Both
    // fall on frame 0, ahead of the unit item at frame 2, so a timeline that stopped at either
    // would never reach the unit.
    PackageInstance* root = Started(Package(
        {Timeline("100", {"Type u32 1 bEna u32 1 StFr u32 0", ClipItem(0, "clipw ABCD 1 2 3"), UnitItem(0, 2, 10, 2)})},
        {"Life u32 10"}, "SchA { TlNo u32 0 }"));
    ASSERT_NE(root, nullptr);
    Pass(root);
    BaseInstance* t = root->GetFirstChild();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(ChildCount(t), 0);
    Pass(root);
    EXPECT_EQ(ChildCount(t), 1) << "the unit item still ran";
    ExpectReleased(root);
}

TEST_F(SchedulerTest, KillMassEmissionWalksTheTreeForItsUnitOnly) {
    struct Case {
        int index;
        std::vector<std::string> log;
    };
    // Unit 0 sits two levels below the timeline and unit 1 directly under it, so the first case
    // passes only if the walk goes down past the holder. Indexes 2 and -1 name no unit of the
    // package and reach no node.
    const Case cases[] = {{0, {"deep.OnKillMassParticleEmission"}},
                          {1, {"other.OnKillMassParticleEmission"}},
                          {2, {}},
                          {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PackageInstance* root = Started(Package({Timeline("100", {ClipItem(2, "clipw KMPE " + std::to_string(c.index))})},
                                                {"Life u32 10", "Life u32 10"}, "SchA { TlNo u32 0 }"));
        ASSERT_NE(root, nullptr);
        const Interface::IPackage* p = root->m_pPackageData;
        BaseInstance* t = root->GetFirstChild();
        // The holder has neither a log nor a unit, so it adds depth to the tree without adding
        // entries to the log.
        RecordingNode* holder = RecordingNode::Under(t, RecordingNode::Parameter(t, 0.0f, eLifeControlType_Endless),
                                                     nullptr, "holder");
        ASSERT_NE(holder, nullptr);
        RecordingNode::Under(holder, RecordingNode::Parameter(holder, 0.0f, eLifeControlType_Endless), &log_, "deep",
                             p->GetUnit(0));
        RecordingNode::Under(t, RecordingNode::Parameter(t, 0.0f, eLifeControlType_Endless), &log_, "other",
                             p->GetUnit(1));
        // Drops whatever was logged while the nodes were made, so the comparison covers the two
        // passes only.
        log_.clear();
        Pass(root, 2);
        EXPECT_EQ(log_, c.log);
        EXPECT_EQ(ChildCount(t), 2) << "the clip went, the nodes stay";
        ExpectReleased(root);
        log_.clear();
    }
}

}  // namespace effects_test

namespace effects_test {

// A unit count above the units the package holds left an empty slot that a
// timeline item's unit creation called into.
TEST_F(SchedulerTest, ATimelineItemOnAnEmptyUnitSlotCreatesNothingAndTheNextItemItsUnit) {
    // Written by hand because Package would set the count to the number of units. UniC says 2 but
    // one unit follows, so slot 1 is null. The item on that slot comes first, which shows that it
    // does not hold back the item after it.
    const std::string pack = "TimC u32 1 " + Timeline("10", {UnitItem(1, 0, 10), UnitItem(0, 0, 10)}) +
                             " UniC u32 2 Unit { Life u32 30 } SchA { TlNo u32 0 }";
    PackageInstance* root = Started(pack);
    ASSERT_NE(root, nullptr);
    // These two checks make sure the package really loads with a null slot inside its count;
    // otherwise the test could pass without touching that case.
    ASSERT_EQ(root->m_pPackageData->GetUnitCount(), 2u);
    ASSERT_EQ(root->m_pPackageData->GetUnit(1), nullptr);
    Pass(root, 2);
    ASSERT_EQ(ChildCount(root), 1);
    EXPECT_EQ(ChildCount(root->GetFirstChild()), 1) << "unit 0 only";
    ExpectReleased(root);
}

// The same for a timeline count above the timelines the package holds.
TEST_F(SchedulerTest, AnAutoPlayItemOnAnEmptyTimelineSlotCreatesNothing) {
    // Index 1 is below the count of 2, so comparing it with the count does not rule it out; only
    // the null timeline does.
    PackageInstance* root = Started("TimC u32 2 " + Timeline("10", {}) + " UniC u32 0 SchA { TlNo u32 1 }");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_pPackageData->GetTimelineCount(), 2u);
    ASSERT_EQ(root->m_pPackageData->GetTimeline(1), nullptr);
    EXPECT_EQ(root->GetFirstChild(), nullptr);
    // The root, which has no children, must also get through its passes.
    Pass(root, 2);
    ExpectReleased(root);
}

}  // namespace effects_test
