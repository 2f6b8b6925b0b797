// The mass particle: its parameter block, the item start table, and the item
// steps of the three data revisions (births, ends, kill, motion, goal,
// colour keys, tail points, texture-cell turns).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "Core/Engine/Engine.h"
#include "Core/Engine/Particle/MassParticleUnit.h"
#include "Core/Engine/Runtime/DataAllocator.h"
#include "Core/Engine/Runtime/ParticleKinds.h"
#include "VfxbWriter.h"

using namespace MIRNCore;
using effects_test::VfxbBuilder;

namespace {

// Builds a parameter block from the chunks of a builder. The default version is 4305 in the high
// half (0x10D1) with a 1 below it, so it differs from patch 0 of 4305 and loads as current data;
// tests for an older revision pass their own version.
MassParticleParameter Load(const VfxbBuilder& b, uint32_t version = 0x10D10001u) {
    MassParticleParameter m;
    std::string bytes = b.Bytes();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A failed load is reported here and the test goes on with whatever the block
    // holds.
    EXPECT_TRUE(Runtime::LoadMassParticleParameter(m, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   uint32_t(bytes.size()), version));
    return m;
}

// With no chunks at all, the results come from the defaults and from the derivation step. The
// scale is 256 x frequency / area, so an area of zero gives infinity, which needs isinf instead of
// a near comparison; a zero frequency as well would have given NaN.
TEST(MassParameter, DefaultSeedGivesTheKnownFieldOffsetsAndAreaZeroAnInfiniteScale) {
    const MassParticleParameter m = Load(VfxbBuilder());
    EXPECT_NEAR(m.FieldOffsetX, 247.23529f, 1e-4f);
    EXPECT_NEAR(m.FieldOffsetY, 162.10327f, 1e-4f);
    EXPECT_NEAR(m.FieldOffsetZ, 172.22665f, 1e-4f);
    EXPECT_TRUE(std::isinf(m.FieldScaleX));
    EXPECT_TRUE(m.bPAS());
    EXPECT_TRUE(m.bISV());
    EXPECT_EQ(m.BSZX, 1.0f);
    EXPECT_EQ(m.GGSZ, 1.0f);
    EXPECT_EQ(m.MvRX, 1.0f) << "velocity factors left out keep the velocity";
    EXPECT_EQ(m.MvRY, 1.0f);
    EXPECT_EQ(m.MvRZ, 1.0f);
    EXPECT_EQ(m.m_Flags3 & MassParticleParameter::kRevision4305, 0) << "a current data version";
}

// The two FieldScaleX cases give the area and the frequency in opposite order and both expect 128,
// so the quotient must not depend on which chunk is read first. The interval chunks differ in
// unit: 15 in CrI2 is 1.5 frames, while 3 in CrIv is 3 frames.
TEST(MassParameter, ChunksAndTheValuesDerivedAfterTheWalk) {
    struct Case {
        VfxbBuilder chunks;
        uint32_t version;
        // Pointer to the float to compare, or null for the colour case, since a pointer to member
        // cannot name a single array element.
        float MassParticleParameter::*field;
        float expected;
        const char* what;
    } cases[] = {
        {VfxbBuilder().U32("FNS ", uint32_t(12345)).F32("FArX", 2.0f).F32("FFrX", 1.0f), 0x10D10001u,
         &MassParticleParameter::FieldScaleX, 128.0f, "256 x 1 / 2"},
        {VfxbBuilder().F32("FFrX", 2.0f).F32("FArX", 4.0f), 0x10D10001u, &MassParticleParameter::FieldScaleX, 128.0f,
         "256 x 2 / 4"},
        {VfxbBuilder().U32("FNS ", uint32_t(12345)), 0x10D10001u, &MassParticleParameter::FieldOffsetX, 247.23529f, "seed"},
        {VfxbBuilder().U32("CrIv", uint32_t(3)), 0x10D10001u, &MassParticleParameter::CreationInterval, 3.0f, "whole frames"},
        {VfxbBuilder().U32("CrI2", uint32_t(15)), 0x10D10001u, &MassParticleParameter::CreationInterval, 1.5f, "tenths"},
        {VfxbBuilder().F32("CrI3", 0.25f), 0x10D10001u, &MassParticleParameter::CreationInterval, 0.25f, "float"},
        {VfxbBuilder().F32("CrI3", 0.25f).U32("CrIv", uint32_t(7)), 0x10D10001u, &MassParticleParameter::CreationInterval,
         7.0f, "the last interval chunk wins"},
        {VfxbBuilder().U32("POTB", uint32_t(4)), 0x10D10001u, &MassParticleParameter::POTB, 4.0f, "float of int"},
        {VfxbBuilder().F32("CoG3", 0.5f), 0x10D10001u, nullptr, 0.5f, "colour key 3 green"},
    };
    for (const Case& c : cases) {
        const MassParticleParameter m = Load(c.chunks, c.version);
        // Colour keys count from 1 and the array from 0, so the green of key 3 is row 2, column 1.
        const float got = c.field != nullptr ? m.*c.field : m.Color[2][1];
        EXPECT_NEAR(got, c.expected, 1e-4f) << c.what;
    }
}

// Each case checks one bit after the load. Some bits come straight from a chunk, others from the
// data version or from two values together: POTB 10 with POTE 5 leaves the order bit clear, and 5
// with 10 sets it.
TEST(MassParameter, FlagBytesAndTheirDerivedBits) {
    struct Case {
        VfxbBuilder chunks;
        uint32_t version;
        // Number of the m_Flags byte, counted from 1 like the member names.
        int byte;
        uint8_t mask;
        bool set;
        const char* what;
    } cases[] = {
        {VfxbBuilder(), 4305u << 16, 3, 0x20, true, "4305 patch 0 is of that revision"},
        {VfxbBuilder(), (4305u << 16) | (1u << 8), 3, 0x20, false, "a later patch is not"},
        {VfxbBuilder().U32("4305", 0), 4305u << 16, 3, 0x20, false, "the chunk clears it"},
        {VfxbBuilder().U32("4305", 1), 0x10D10001u, 3, 0x20, true, "the chunk sets it"},
        {VfxbBuilder().U32("3903", 9), 0x10D10001u, 3, 0x10, true, "3903"},
        {VfxbBuilder().U32("TCAI", 0).U32("bTAK", 1), 0x10D10001u, 1, 0x20, false, "TCAI 0 clears bTAK"},
        {VfxbBuilder().U32("TCAI", 2).U32("bTAK", 1), 0x10D10001u, 1, 0x20, true, "bTAK kept"},
        {VfxbBuilder().U32("POTB", uint32_t(10)).U32("POTE", uint32_t(5)), 0x10D10001u, 3, 0x02, false, "palette runs backwards"},
        {VfxbBuilder().U32("POTB", uint32_t(5)).U32("POTE", uint32_t(10)), 0x10D10001u, 3, 0x02, true, "palette order"},
        {VfxbBuilder().U32("bIfL", 2), 0x10D10001u, 1, 0x02, false, "bIfL keeps the low bit"},
        {VfxbBuilder().U32("bOPT", 2), 0x10D10001u, 1, 0x80, true, "flags store v != 0"},
        {VfxbBuilder().U32("bPAS", 0), 0x10D10001u, 2, 0x80, false, "bPAS cleared"},
        {VfxbBuilder().U32("bFPL", 1), 0x10D10001u, 3, 0x40, true, "bFPL"},
        {VfxbBuilder().U32("bPLS", 1), 0x10D10001u, 4, 0x02, true, "bPLS"},
    };
    for (const Case& c : cases) {
        const MassParticleParameter m = Load(c.chunks, c.version);
        // The four flag members are copied into an array so that a case can pick one by number;
        // the lookup below takes 1 off to get the index.
        const uint8_t bytes[4] = {m.m_Flags1, m.m_Flags2, m.m_Flags3, m.m_Flags4};
        // The masked value is compared with zero first, because a set bit such as 0x80 would not
        // equal true by itself.
        EXPECT_EQ((bytes[c.byte - 1] & c.mask) != 0, c.set) << c.what;
    }
}

// The older bFld chunk is reduced to a truth value, so 5 gives type 1, while FTyp stores its
// number and replaces that when it follows. For BPCt, the low 16 bits of 0x1FFFF are 0xFFFF, which
// read as signed are -1.
TEST(MassParameter, FieldTypeFromTheOlderFlagThenTheLaterChunk) {
    EXPECT_EQ(Load(VfxbBuilder().U32("bFld", 5)).FTyp, 1);
    EXPECT_EQ(Load(VfxbBuilder().U32("bFld", 5).U32("FTyp", 2)).FTyp, 2);
    EXPECT_EQ(Load(VfxbBuilder().U32("BPCt", 0x1FFFF)).BPCt, -1) << "a signed 16-bit count";
}

// The size pass of the kind: true when the package may be loaded.
bool SizePass(const VfxbBuilder& block, uint32_t& bytes) {
    // The size pass takes a package's data, not a bare parameter block, so the chunks are wrapped
    // in an MPDt chunk first.
    std::string data = VfxbBuilder().Nested("MPDt", block).Bytes();
    // The allocator is reached through static calls and so is shared by the whole process. The
    // lock is held from the reset until the counting mode is off again, so that another user
    // cannot move the offset in between.
    Runtime::DataAllocator::Lock();
    // A null buffer of size 0 is enough here: in the counting mode switched on next, the allocator
    // is asked how much would be used, not for memory.
    Runtime::DataAllocator::Initialize(nullptr, 0);
    Runtime::DataAllocator::EnableCalculateNeedMemorySize();
    const bool ok = Runtime::MassParticle::CalculateNeedMemorySize(
        reinterpret_cast<const unsigned char*>(data.data()), uint32_t(data.size()));
    // The offset is the number of bytes counted. It is read before the mode is switched off and
    // the lock released, and it is written to the caller for a rejected block too, where it should
    // not be relied on.
    bytes = Runtime::DataAllocator::GetMemoryDataUseOffset();
    Runtime::DataAllocator::DisableCalculateNeedMemorySize();
    Runtime::DataAllocator::Unlock();
    return ok;
}

// The table needs CrCt x BPCt items of 116 bytes, so 4 x 3 gives 1392. A count of 0x7FFFFFFF x 100
// does not fit 32 bits and 5 x -2 is negative; both must be refused, since a wrapped size would
// lead to a table smaller than the items written to it.
TEST(MassParameter, SizePassCountsTheItemTableAndRejectsCountsThatWrap) {
    uint32_t bytes = 0;
    ASSERT_TRUE(SizePass(VfxbBuilder().U32("CrCt", uint32_t(4)).U32("BPCt", uint32_t(3)), bytes));
    EXPECT_EQ(bytes, 4u * 3u * 116u);
    EXPECT_FALSE(SizePass(VfxbBuilder().U32("CrCt", uint32_t(0x7FFFFFFF)).U32("BPCt", uint32_t(100)), bytes)) << "past 32 bits";
    EXPECT_FALSE(SizePass(VfxbBuilder().U32("CrCt", uint32_t(5)).U32("BPCt", uint32_t(-2)), bytes)) << "a negative table";
    ASSERT_TRUE(SizePass(VfxbBuilder().U32("CrCt", uint32_t(5)), bytes));
    EXPECT_EQ(bytes, 0u) << "no BPCt: no table";
}

// The table is laid out in CrCt blocks of BPCt items. The first item of a block is the leader with
// its own random draws, and the rest repeat it apart from a rotation that grows by BAAX per place.
// Ranges are checked for the drawn values, exact numbers for the derived ones.
TEST(MassItemTable, FollowersCopyTheirLeaderTurnedByTheirPlace) {
    MassParticleParameter p = Load(VfxbBuilder()
                                       .U32("CrCt", uint32_t(3))
                                       .U32("BPCt", uint32_t(3))
                                       .F32("BAAX", 10.0f)
                                       .F32("RIX1", 1.0f)
                                       .F32("RIX2", 2.0f)
                                       .F32("SIX1", 1.0f)
                                       .F32("SIX2", 3.0f)
                                       .F32("MSP1", 1.0f)
                                       .F32("MSP2", 2.0f)
                                       .U32("CrIv", uint32_t(2))
                                       .U32("Life", uint32_t(30))
                                       .U32("LifR", uint32_t(5))
                                       .U32("CrPT", 7)
                                       .F32("CrA1", 1.0f)
                                       .F32("CrA2", 2.0f)
                                       .F32("GSSX", 2.0f)
                                       .F32("GGSX", 3.0f));
    std::vector<MassParticleInitializeItem> items(size_t(p.ItemCount()));
    // Ties the 116 bytes assumed by the size pass to the real item size. A field added to the item
    // changes sizeof and fails here before the table can outgrow its counted memory.
    ASSERT_EQ(items.size() * sizeof(MassParticleInitializeItem), 3u * 3u * 116u) << "the table equals the size pass";
    Engine::InitializeMassParameter(items.data(), p.ItemCount(), nullptr, p);
    for (int block = 0; block < 3; ++block) {
        const MassParticleInitializeItem& leader = items[size_t(block * 3)];
        // Blocks start one CrIv apart in negative time: 0, -2 and -4 for an interval of 2. The
        // -0.0 computed for block 0 still compares equal to 0.
        EXPECT_EQ(leader.Time, -2.0f * float(block));
        EXPECT_EQ(leader.RunTime, leader.Time);
        EXPECT_GE(leader.Life, 30.0f);
        EXPECT_LE(leader.Life, 35.0f);
        // The scale maps the item's own life back to the common Life of 30. An item that drew 33
        // gets 30 / 33, so its time multiplied by the scale reaches 30 just as it ends.
        EXPECT_FLOAT_EQ(leader.ColorTimeScale, 30.0f / leader.Life);
        EXPECT_GE(leader.Rotation[0], 1.0f);
        EXPECT_LT(leader.Rotation[0], 2.0f);
        // Dividing x by 6 undoes GSSX 2 times GGSX 3; y has no such factor in this data. The lower
        // bound sits a little under CrA1, which is 1, to leave room for rounding.
        const float radius = std::hypot(leader.LocalStartPosition[0] / 6.0f, leader.LocalStartPosition[1]);
        EXPECT_GE(radius, 0.99f) << "a circle point scaled by GSS x GGS";
        for (int m = 1; m < 3; ++m) {
            const MassParticleInitializeItem& f = items[size_t(block * 3 + m)];
            // Places count from the leader, so with BAAX 10 the followers are turned by 10 and 20
            // degrees of offset and not by a running total across blocks.
            EXPECT_EQ(f.Rotation[0], leader.Rotation[0] + 10.0f * float(m));
            // The rotation is put back to the leader's value in a copy, so the byte comparison
            // covers all the rest of the item. A new field that differs between follower and
            // leader will fail here.
            MassParticleInitializeItem same = f;
            same.Rotation[0] = leader.Rotation[0];
            EXPECT_EQ(std::memcmp(&same, &leader, sizeof same), 0) << "otherwise the leader's values";
        }
    }
    // Items 0 and 3 are the leaders of the first two blocks. Their scales are drawn from 1 to 3,
    // so equal values would mean that one draw was reused.
    EXPECT_NE(items[0].Scale[0], items[3].Scale[0]) << "each leader is drawn";
}

// bTAR asks for a random cell while the grid counts are left out. An integer remainder by a count
// of zero is undefined in C++, so the draw has to cope with zero and give cell 0. The low five
// bits of RandomBits are shifted out because they are not part of this check.
TEST(MassItemTable, ZeroGridCountsDrawACellAllTheSame) {
    MassParticleParameter p = Load(VfxbBuilder().U32("CrCt", uint32_t(4)).U32("BPCt", uint32_t(1)).U32("bTAR", 1));
    std::vector<MassParticleInitializeItem> items(4);
    Engine::InitializeMassParameter(items.data(), 4, nullptr, p);
    for (const MassParticleInitializeItem& it : items) EXPECT_EQ(it.RandomBits >> 5, 0u);
}

// ---- the item steps

struct World {
    // Declared before init because members are built in this order and the constructor body sizes
    // the start table from p.
    MassParticleParameter p;
    std::vector<MassParticleInitializeItem> init;
    MassStepContext c{};
    // Empty until the first Frame, which is how Frame knows that there is no previous state to
    // pass on.
    std::vector<MassParticleItem> items;

    // Sets up one emitter with identity matrices and scales of one, so expected positions and
    // scales can be worked out from the chunks alone. Tests change c or p afterwards, and the next
    // Frame sees the change.
    World(const VfxbBuilder& b, uint32_t version = 0x10D10001u) : p(Load(b, version)) {
        init.resize(size_t(p.ItemCount()));
        Engine::InitializeMassParameter(init.data(), p.ItemCount(), nullptr, p);
        // The context points into this object, at p and at the storage of init. A copied World
        // would still point at the first one, and resizing init would leave the table pointer
        // dangling, so each test builds its World in place.
        c.Parameter = &p;
        c.Initialize = init.data();
        c.UnitMatrix = Matrix3x4::IDENTITY;
        c.EmitterMatrix = Matrix3x4::IDENTITY;
        c.PackageScale = Vector3::ONE;
        c.Start.PivotScale = Vector3::ONE;
        c.Start.GlobalScale = Vector3::ONE;
        c.Start.DrawSize = Vector3::ONE;
        c.FrameStep = 1.0f;
    }
    // Runs one update with the item steps of data revision R. The revision is a template argument,
    // so a test that holds it as a run-time value has to branch.
    template <int R = kMassRevisionCurrent>
    void Frame() {
        // The step reads the old items and writes new ones, so it needs two separate buffers. On
        // the first call the old pointer is null, which marks the first update, where items only
        // fall asleep.
        std::vector<MassParticleItem> next(init.size());
        BasicMassParticleUnit<R>::StepItems(c, items.empty() ? nullptr : items.data(), next.data(), int(next.size()));
        items = next;
    }
    int Count(uint32_t state) const {
        int n = 0;
        for (const MassParticleItem& it : items) n += it.State == state ? 1 : 0;
        return n;
    }
};

// Six items in three groups of two. The first update leaves all asleep and its step does not
// count, so group 0 then has Time 0.75 and not 1.75. The next step brings the sum to 0.75 + 1.25 =
// 2, exactly one interval, which wakes group 1; group 2 needs 4.
TEST(MassItems, FirstUpdateSleepsThenGroupsAreBornAnIntervalApart) {
    World w(VfxbBuilder().U32("CrCt", uint32_t(3)).U32("BPCt", uint32_t(2)).U32("CrIv", uint32_t(2)).U32("Life", uint32_t(100)));
    w.Frame();
    EXPECT_EQ(w.Count(kMassSleep), 6) << "the first update births nothing";
    w.c.FrameStep = 0.75f;
    w.Frame();
    EXPECT_EQ(w.items[0].State, kMassRun);
    EXPECT_EQ(w.items[1].State, kMassRun);
    EXPECT_EQ(w.items[0].Time, 0.75f) << "Time is the frame step";
    EXPECT_EQ(w.items[2].State, kMassSleep);
    w.c.FrameStep = 1.25f;
    w.Frame();
    EXPECT_EQ(w.items[2].State, kMassRun) << "group 1 once two frames have passed";
    EXPECT_EQ(w.items[4].State, kMassSleep);
    // A copy is needed because Frame replaces the items. The frame step is still 1.25 when the
    // pause is set, so without the pause Time would move and the bytes would differ.
    const std::vector<MassParticleItem> before = w.items;
    w.c.Paused = true;
    w.Frame();
    EXPECT_EQ(std::memcmp(before.data(), w.items.data(), before.size() * sizeof(MassParticleItem)), 0)
        << "a paused package copies the items";
}

// Emission is killed before any update. Current data then births nothing, while both older
// revisions still birth their group of two. Three updates are enough: one asleep, one for the
// birth and one more, well inside the life of 10.
TEST(MassItems, KillBeforeTheFirstBirthByRevision) {
    struct Case {
        int revision;
        int running;
    } cases[] = {{kMassRevisionCurrent, 0}, {kMassRevision3903, 2}, {kMassRevision4305, 2}};
    for (const Case& c : cases) {
        World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(2)).U32("Life", uint32_t(10)));
        w.c.KillEmission = true;
        for (int f = 0; f < 3; ++f) {
            if (c.revision == kMassRevisionCurrent) w.Frame<kMassRevisionCurrent>();
            else if (c.revision == kMassRevision3903) w.Frame<kMassRevision3903>();
            else w.Frame<kMassRevision4305>();
        }
        EXPECT_EQ(w.Count(kMassRun), c.running) << c.revision;
    }
}

// With Life 3 the item sleeps in update 1 and has Time 1, 2 and 3 in updates 2 to 4. It ends once
// Time reaches Life, so it still runs after the third. The restart flag must not revive it once
// emission is killed.
TEST(MassItems, KilledRunningItemsFinishTheirLivesAlsoWithRestart) {
    for (bool restart : {false, true}) {
        World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(3)).U32("bORD", restart ? 1 : 0));
        w.Frame();
        w.Frame();
        ASSERT_EQ(w.items[0].State, kMassRun);
        w.c.KillEmission = true;
        w.Frame();
        EXPECT_EQ(w.items[0].State, kMassRun) << "Time 2: still living";
        w.Frame();
        EXPECT_EQ(w.items[0].State, kMassStandby) << restart;
    }
}

// The part of the step beyond the end of life is carried into the next life: 5 - 3 = 2. Starting
// again at 0 would lose time on each round whenever the step does not divide the life.
TEST(MassItems, RestartWithoutKillStartsAgainWithTheOvershoot) {
    World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(3)).U32("bORD", 1));
    w.c.FrameStep = 2.5f;
    w.Frame();
    w.Frame();  // born, Time 2.5
    w.Frame();  // Time 5: ends at 3, restarts with 2
    EXPECT_EQ(w.items[0].State, kMassRun);
    EXPECT_EQ(w.items[0].Time, 2.0f);
}

// The first update only sleeps, so after n updates of step 1 an item is n - 1 frames old. With
// bIfL and bTAK the texture animation sets the end: 3 cells x 2 frames is 6, reached in update 7,
// and 3 x 4 cells x 2 is 24, reached in update 25. A count of 0 is treated as one column, which is
// over after 2 frames.
TEST(MassItems, EndOfLifeByFlags) {
    struct Case {
        VfxbBuilder chunks;
        int frames;
        uint32_t state;
        const char* what;
    } cases[] = {
        {VfxbBuilder().U32("Life", uint32_t(2)).U32("bIfL", 1), 200, kMassRun, "bIfL without bTAK runs for ever"},
        {VfxbBuilder().U32("Life", uint32_t(0)).U32("bIfL", 1).U32("bTAK", 1).U32("bTAO", 1).U32("TCDU", 3).U32("TCDV", 4)
             .U32("TCAI", 2),
         6, kMassRun, "three cells of two frames not yet over"},
        {VfxbBuilder().U32("Life", uint32_t(0)).U32("bIfL", 1).U32("bTAK", 1).U32("bTAO", 1).U32("TCDU", 3).U32("TCDV", 4)
             .U32("TCAI", 2),
         7, kMassStandby, "bTAO: TCDU cells"},
        {VfxbBuilder().U32("Life", uint32_t(0)).U32("bIfL", 1).U32("bTAK", 1).U32("TCDU", 3).U32("TCDV", 4).U32("TCAI", 2),
         24, kMassRun, "TCDU x TCDV cells not yet over"},
        {VfxbBuilder().U32("Life", uint32_t(0)).U32("bIfL", 1).U32("bTAK", 1).U32("TCDU", 3).U32("TCDV", 4).U32("TCAI", 2),
         25, kMassStandby, "TCDU x TCDV cells"},
        {VfxbBuilder().U32("Life", uint32_t(0)).U32("bIfL", 1).U32("bTAK", 1).U32("bTAO", 1).U32("TCDU", 0).U32("TCAI", 2),
         1 + 3, kMassStandby, "TCDU 0 animates one column"},
    };
    for (Case& c : cases) {
        // The counts are appended to the case's own builder, which is why the loop takes the cases
        // by non-const reference.
        World w(c.chunks.U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)));
        for (int f = 0; f < c.frames; ++f) w.Frame();
        EXPECT_EQ(w.items[0].State, c.state) << c.what;
    }
}

// Without bVFR the motion advances in whole frames and runs ahead of Time. Steps of 0.5 give Time
// 0.5, 1, 1.5 and 2 after the birth, and RunTime 1, 1, 2 and 2, which is Time rounded up.
TEST(MassItems, WholeStepsRunAheadWithoutFractionalSteps) {
    World whole(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)));
    whole.c.FrameStep = 0.5f;
    whole.Frame();
    std::vector<float> runTimes;
    for (int f = 0; f < 4; ++f) {
        whole.Frame();
        runTimes.push_back(whole.items[0].RunTime);
    }
    EXPECT_EQ(runTimes, (std::vector<float>{1.0f, 1.0f, 2.0f, 2.0f}));
    World fractional(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)).U32("bVFR", 1));
    fractional.c.FrameStep = 0.5f;
    fractional.Frame();
    for (int f = 0; f < 4; ++f) fractional.Frame();
    EXPECT_EQ(fractional.items[0].RunTime, fractional.items[0].Time);
    World old(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)).U32("bVFR", 1));
    old.c.FrameStep = 0.5f;
    for (int f = 0; f < 3; ++f) old.Frame<kMassRevision4305>();
    EXPECT_EQ(old.items[0].RunTime, 1.0f) << "4305 steps whole frames always";
}

// MSP1 and MSP2 are equal, so the random speed can only be 2. A frame step of 0 lets the item be
// born without moving, which shows its starting direction and a step length of zero.
TEST(MassItems, NewItemFacesZAndMovingItemsPointBack) {
    World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)).U32("CrDT", 3).F32("MSP1", 2.0f)
                .F32("MSP2", 2.0f).F32("MvRX", 1.0f));
    w.Frame();
    w.c.FrameStep = 0.0f;
    w.Frame();  // born with Time 0: no step yet
    EXPECT_EQ(w.items[0].State, kMassRun);
    EXPECT_EQ(w.items[0].Direction.z, 1.0f);
    EXPECT_EQ(w.items[0].StepLength, 0.0f);
    w.c.FrameStep = 1.0f;
    w.Frame();
    EXPECT_EQ(w.items[0].Position.x, 2.0f);
    // Direction runs from the new position back to the old one: from x 2 to x 0 is -1 after
    // normalising. The tail point below relies on this sign to lie behind the item.
    EXPECT_NEAR(w.items[0].Direction.x, -1.0f, 1e-3f) << "toward the previous position";
    EXPECT_NEAR(w.items[0].StepLength, 2.0f, 0.1f);
}

// The factors scale the velocity as the item moves, so a left-out factor has to count as 1. With 0
// the item would stop instead of going on by 2 a frame to 2, 4 and 6.
TEST(MassItems, AnItemWhoseDataLeavesOutTheVelocityFactorsKeepsMoving) {
    World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)).F32("MSP1", 2.0f)
                .F32("MSP2", 2.0f));
    w.Frame();
    w.c.FrameStep = 0.0f;
    w.Frame();  // born with Time 0: no step yet
    w.c.FrameStep = 1.0f;
    std::vector<float> xs;
    for (int f = 0; f < 3; ++f) {
        w.Frame();
        xs.push_back(w.items[0].Position.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{2.0f, 4.0f, 6.0f}));
}

// Calls the goal step directly on an item filled by hand; the World only supplies a parameter
// block to edit. The position is both input and output, and the time window starts at GoFO and is
// GoFW frames long.
TEST(MassItems, GoalAtTheEndPutsTheItemOnTheTarget) {
    World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)));
    MassParticleItem item{};
    item.GoalMode = 1;
    item.RunTime = 10.0f;
    item.ColorTimeScale = 1.0f;
    item.StartPosition = {1, 1, 1};
    item.GoalPoint = {5, 1, 1};
    w.p.GoFO = 0.0f;
    w.p.GoFW = 10.0f;
    w.p.GoTR = 0.5f;
    Vector3 pos = {9, 9, 9};
    MassItemControl::GotoPositionGoal(pos, item, w.p, Matrix3x4::IDENTITY);
    // The target lies at GoTR of the way from the start to the goal point: 1 + (5 - 1) x 0.5 = 3.
    // At RunTime 10 the window is over, so nothing of the incoming 9 is left.
    EXPECT_EQ(pos.x, 3.0f);
    EXPECT_EQ(pos.y, 1.0f);
    w.p.GoTR = 0.0f;
    pos = {9, 9, 9};
    MassItemControl::GotoPositionGoal(pos, item, w.p, Matrix3x4::IDENTITY);
    EXPECT_EQ(pos.x, 1.0f) << "GoTR 0 aims at the start";
    item.RunTime = 5.0f;
    pos = {0, 1, 1};
    w.p.GoTR = 1.0f;
    MassItemControl::GotoPositionGoal(pos, item, w.p, Matrix3x4::IDENTITY);
    // With GoTR 1 the target is the goal point itself, and RunTime 5 of 10 is half way, so x goes
    // from 0 to 2.5.
    EXPECT_EQ(pos.x, 2.5f) << "linear half way";
}

// The scales 2, 3 and 4 are chosen so that the product tells which took part: 6 is pivot x draw
// size, 24 has the global scale as well, and 1 is the record's own scale, fixed by equal SIX1 and
// SIX2.
TEST(MassItems, RevisionDifferencesAtTheStartAndInThePalette) {
    struct Case {
        int revision;
        bool aus;
        float scale;
        const char* what;
    } cases[] = {
        {kMassRevisionCurrent, false, 6.0f, "package scale 2 and draw size 3"},
        {kMassRevision3903, true, 1.0f, "3903 keeps the record's scale"},
        {kMassRevision4305, false, 1.0f, "4305 without bAUS"},
        {kMassRevision4305, true, 24.0f, "4305 with bAUS: global scale, pivot, draw size"},
    };
    for (const Case& c : cases) {
        World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("Life", uint32_t(100)).F32("SIX1", 1.0f).F32("SIX2", 1.0f)
                    .U32("bAUS", c.aus ? 1 : 0));
        w.c.Start.PivotScale = {2, 2, 2};
        w.c.Start.DrawSize = {3, 3, 3};
        w.c.Start.GlobalScale = {4, 4, 4};
        MassParticleItem item{};
        if (c.revision == kMassRevisionCurrent) MassItemControl::Start(w.c, w.init[0], item, false);
        else if (c.revision == kMassRevision3903) MassItemControl3903::Start(w.c, w.init[0], item, false);
        else MassItemControl4305::Start(w.c, w.init[0], item, false);
        EXPECT_EQ(item.Scale.x, c.scale) << c.what;
    }
    World w(VfxbBuilder().U32("CrCt", uint32_t(1)).U32("BPCt", uint32_t(1)).U32("POTB", uint32_t(0)).U32("POTE", uint32_t(10)).F32("POVB", 0.0f)
                .F32("POBE", 1.0f));
    MassParticleItem item{};
    item.ColorTimeScale = 1.0f;
    // Twice the palette range of 0 to 10 frames. The offset goes from 0 to 1 over that range, so a
    // clamped one stays at 1 and one that runs on reaches 20 / 10 = 2.
    item.RunTime = 20.0f;
    MassItemControl::Update_PaletteOffset(item, w.p);
    EXPECT_EQ(item.PaletteOffset, 1.0f) << "clamped at POTE";
    MassItemControl3903::Update_PaletteOffset(item, w.p);
    EXPECT_EQ(item.PaletteOffset, 2.0f) << "3903 keeps moving";
    MassItemControl4305::Update_PaletteOffset(item, w.p);
    EXPECT_EQ(item.PaletteOffset, 2.0f) << "4305 keeps moving";
}

// Before the first key and after the last the end colours hold; between keys the colour is
// blended, so frame 15 gives 0.1 + 0.1 x 5 / 10 = 0.15. The result is multiplied by the colour
// passed in, here 2 for red.
TEST(MassUnit, ColourKeysAtTheirFrames) {
    MassParticleParameter p = Load(VfxbBuilder()
                                       .U32("CoF1", 10)
                                       .U32("CoF2", 20)
                                       .U32("CoF3", 30)
                                       .U32("CoF4", 40)
                                       .F32("CoR1", 0.1f)
                                       .F32("CoR2", 0.2f)
                                       .F32("CoR3", 0.3f)
                                       .F32("CoR4", 0.4f));
    // Frames between neighbouring keys, handed in ready-made. They have to agree with CoF1 to
    // CoF4, which lie 10 apart.
    const float span[3] = {10, 10, 10};
    struct Case {
        int frame;
        float red;
    } cases[] = {{5, 0.1f}, {10, 0.1f}, {15, 0.15f}, {20, 0.2f}, {40, 0.4f}, {99, 0.4f}};
    for (const Case& c : cases) {
        Vector4 out;
        MassParticleUnit::GetSourceColor(out, c.frame, p, span, {2, 1, 1, 1});
        EXPECT_FLOAT_EQ(out.x, 2.0f * c.red) << c.frame;
    }
}

// The previous position lies at z 5 and the direction points to it. A limited tail is Position +
// Direction x length, so a step of 5 with max 2 ends at z 2, and 0.5 with min 1 ends at z 1. A
// step of almost nothing falls back to PrevPosition instead of being raised to min.
TEST(MassUnit, TailPointByStepOrTravel) {
    MassParticleItem it{};
    it.Position = {0, 0, 0};
    it.PrevPosition = {0, 0, 5};
    it.Direction = {0, 0, 1};
    struct Case {
        bool travel;
        float step, traveled, min, max, z;
        const char* what;
    } cases[] = {
        {false, 5.0f, 0.0f, 1.0f, 10.0f, 5.0f, "between min and max: PrevPosition"},
        {false, 5.0f, 0.0f, 1.0f, 0.0f, 5.0f, "max 0 ignored"},
        {false, 5.0f, 0.0f, 1.0f, 2.0f, 2.0f, "clamped at max"},
        {false, 0.5f, 0.0f, 1.0f, 2.0f, 1.0f, "raised to min"},
        {false, 0.001f, 0.0f, 1.0f, 2.0f, 5.0f, "too short: PrevPosition"},
        {true, 0.0f, 7.0f, 1.0f, 0.0f, 7.0f, "by travel"},
    };
    for (const Case& c : cases) {
        it.StepLength = c.step;
        it.Travel = c.traveled;
        Vector3 out;
        // The choice between step length and travel is a template argument, so the case's flag has
        // to pick one of two instances.
        if (c.travel) MassParticleUnit::LengthCompute<true>(out, it, c.min, c.max);
        else MassParticleUnit::LengthCompute<false>(out, it, c.min, c.max);
        EXPECT_EQ(out.z, c.z) << c.what;
    }
}

// The corners come in the order left top, right top, left bottom, right bottom. Turn 2 is a half
// turn, which reverses that order, so corner k receives corner 3 - k. A turn number beyond the
// table must act like 0 and not read past it.
TEST(MassUnit, TextureCellTurnsAndShapesOutsideTheTables) {
    UVResult none, turned, outside;
    MassItemControl::UVConvert(0, 1, 2, 3, 4, none);
    MassItemControl::UVConvert(2, 1, 2, 3, 4, turned);
    MassItemControl::UVConvert(6, 1, 2, 3, 4, outside);
    const int16_t corners[4][2] = {{1, 2}, {3, 2}, {1, 4}, {3, 4}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(none.uv[k][0], corners[k][0]);
        EXPECT_EQ(none.uv[k][1], corners[k][1]);
        EXPECT_EQ(turned.uv[k][0], corners[3 - k][0]);
        EXPECT_EQ(turned.uv[k][1], corners[3 - k][1]);
        EXPECT_EQ(outside.uv[k][0], corners[k][0]) << "turn 6: no turn";
    }
    EXPECT_EQ(MassParticleUnit::VertexBytesPerItem(6), 0u) << "DTyp 6 draws nothing";
    EXPECT_EQ(MassParticleUnit::VertexBytesPerItem(2), 208u);
}

}  // namespace

namespace {

// Guards the loop that moves RunTime towards Time one whole frame at a time. Both parts set up an
// item that such a loop could not bring to its Time, and bIfL keeps the item from ending by its
// life.
TEST(MassItems, AnItemPastTheFloatsWholeFramesOrSkippingFarStillEndsItsFrame) {
    MassParticleParameter p = Load(VfxbBuilder().U32("bIfL", 1));
    MassStepContext c{};
    c.Parameter = &p;
    c.UnitMatrix = Matrix3x4::IDENTITY;
    c.PackageScale = Vector3::ONE;
    MassParticleItem item{};
    item.State = kMassRun;
    item.RunTime = 16777216.0f;  // 2^24: a whole step moves nothing
    // At 2^24 neighbouring floats are 2 apart, so adding 1 rounds back to the same value. RunTime
    // stays behind this Time however often it is stepped, and the update has to notice that and
    // stop.
    item.Time = 16777300.0f;
    MassItemControl::UpdateDelta_Run(c, item);
    EXPECT_EQ(item.RunTime, 16777216.0f);
    item.RunTime = 0.0f;
    // An infinite Time can never be caught up with, though each step from 0 does move RunTime.
    // Here the limit of 4096 steps ends the loop, leaving RunTime at 4096.
    item.Time = std::numeric_limits<float>::infinity();
    MassItemControl::UpdateDelta_Run(c, item);
    EXPECT_EQ(item.RunTime, 4096.0f) << "the steps of one frame are bounded";
}

}  // namespace
