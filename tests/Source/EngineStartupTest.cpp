// Core start-up checks, work data, shutdown of partial state and the two pools.
#include <cmath>
#include <cstring>

#include "CoreFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Breaker = void (*)(EngineInitializeParameter&);
// Pairs one way of spoiling a valid record with the exact text expected for it, trailing newline
// included. The lambdas in the table capture nothing, which is what lets them convert to this
// plain function pointer.
struct CheckCase {
    Breaker Break;
    const char* Text;
};
// Row order is part of the test: rows must stand in the order in which Initialize makes its
// checks, since row i is tried with every later row broken too. The size rows sit one byte under
// their limits, 1023 against 1024 and 262143 against 256 * 1024 = 262144, so a limit that was off
// by one would show up.
const CheckCase kChecks[] = {
    {[](EngineInitializeParameter& p) { p.pAllocator_Alloc = nullptr; },
     "EngineInitializeParameter::pAllocator_Alloc is null.\n"},
    {[](EngineInitializeParameter& p) { p.pAllocator_Free = nullptr; },
     "EngineInitializeParameter::pAllocator_Free is null.\n"},
    {[](EngineInitializeParameter& p) { p.pLightListenner = nullptr; }, "InitializeParameter::pLightListenner is null.\n"},
    {[](EngineInitializeParameter& p) { p.ObjectMaxCount = 0; }, "InitializeParameter::ObjectMaxCount is 0.\n"},
    {[](EngineInitializeParameter& p) { p.InstanceMaxCount = 0; }, "InitializeParameter::InstanceMaxCount is 0.\n"},
    {[](EngineInitializeParameter& p) { p.CacheBufferMemory = nullptr; },
     "InitializeParameter::CacheBufferMemory is null.\n"},
    {[](EngineInitializeParameter& p) { p.CacheBufferMemorySize = 1023; },
     "InitializeParameter::CacheBufferMemory is less than 1024 bytes.\n"},
    {[](EngineInitializeParameter& p) { p.UnitInstanceMemory = nullptr; },
     "InitializeParameter::UnitInstanceMemory is null.\n"},
    {[](EngineInitializeParameter& p) { p.UnitInstanceMemorySize = 262143; },
     "InitializeParameter::UnitInstanceMemory is less than 256 * 1024 bytes.\n"},
    {[](EngineInitializeParameter& p) { p.RenderCommandBufferMemory = nullptr; },
     "InitializeParameter::RenderCommandBufferMemory is null.\n"},
    {[](EngineInitializeParameter& p) { p.RenderCommandBufferMemorySize = 1023; },
     "InitializeParameter::RenderCommandBufferMemory is less than 1024 bytes.\n"},
    {[](EngineInitializeParameter& p) { p.pDevice = nullptr; }, "InitializeParameter::pDevice is null.\n"},
};

using EngineStartupTest = CoreFixture;

TEST_F(EngineStartupTest, EachCheckFailsWithItsTextBeforeEveryLaterOne) {
    const size_t n = sizeof kChecks / sizeof kChecks[0];
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(kChecks[i].Text);
        EngineInitializeParameter p = Record();
        // Break this check and every later one: the first in order must speak.
        for (size_t k = i; k < n; ++k) kChecks[k].Break(p);
        // The procedures must be valid for the checks after the first two.
        if (i >= 2) {
            p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
            p.pAllocator_Free = &MIRNEngine::Allocator::Deallocate;
        } else if (i == 1) {
            p.pAllocator_Alloc = &MIRNEngine::Allocator::Allocate;
        }
        // Messages pile up over the passes, so the list is emptied here; otherwise the count of
        // exactly one below would fail from the second row on.
        messages_.clear();
        EXPECT_FALSE(MIRNCore::Initialize(p));
        // This has to be an ASSERT, because the next line reads element 0.
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], kChecks[i].Text);
        // The loop calls Initialize again and again with no Uninitialize between passes, which
        // works only while a failed check leaves nothing behind.
        EXPECT_EQ(Renderer::m_pWorkData, nullptr) << "nothing is allocated by a failed check";
        EXPECT_EQ(memory_->Outstanding(), 0);
    }
}

// With no procedure to call, the return value is the only sign of failure. The object count is
// broken as well, so that there is a text to suppress.
TEST_F(EngineStartupTest, NullErrorProcedureSuppressesTheTextNotTheFailure) {
    EngineInitializeParameter p = Record();
    p.pErrorMessage = nullptr;
    p.ObjectMaxCount = 0;
    EXPECT_FALSE(MIRNCore::Initialize(p));
    EXPECT_TRUE(messages_.empty());
}

// A missing job processor is noticed later than the table's checks, once the renderer and the
// pools are already up. The false result therefore comes with partial state: renderer work data
// exists while engine work data is still null.
TEST_F(EngineStartupTest, NullJobProcessorPassesTheChecksStartsTheRendererThenFails) {
    EngineInitializeParameter p = Record();
    p.pJobProcessor = nullptr;
    EXPECT_FALSE(MIRNCore::Initialize(p));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], "pJobProcessor is null!!!\n");
    EXPECT_NE(Renderer::m_pWorkData, nullptr) << "the renderer was started";
    EXPECT_EQ(Engine::m_pWorkData, nullptr);
    EXPECT_EQ(InstanceAllocator::GetMaxBlockCount(), 262144u / kInstanceBlockSize) << "pools set up";
}

TEST_F(EngineStartupTest, WorkDataStartsWithTheRecordsValues) {
    EngineInitializeParameter p = Record();
    p.DistanceCullingLimit = 3.0f;
    // A failed start-up must end the test here, since the next line dereferences the work data
    // pointer.
    ASSERT_TRUE(MIRNCore::Initialize(p));
    Engine::WorkData& w = *Engine::m_pWorkData;
    EXPECT_EQ(w.parameter.DistanceCullingLimit, 9.0f) << "kept as its square";
    EXPECT_EQ(w.distanceFadeEnable, 1);
    EXPECT_EQ(w.directionalLightInterval, 1u);
    EXPECT_EQ(w.environmentLightInterval, 1u);
    for (uint8_t e : w.depthSortEnable) EXPECT_EQ(e, 1);
    // The free list begins at slot 0 and is linked in index order, with null after the last slot.
    // Object 3 and instance 7 are expected to be those last slots, so these indices depend on the
    // maximum counts that Record() supplies.
    EXPECT_EQ(w.objectFreeList, &w.objectTable[0]);
    EXPECT_EQ(w.objectTable[3].m_SlotIndex, 3u);
    EXPECT_EQ(w.objectTable[2].m_pNext, &w.objectTable[3]);
    EXPECT_EQ(w.objectTable[3].m_pNext, nullptr);
    EXPECT_EQ(w.instanceTable[7].m_pNext, nullptr);
    EXPECT_EQ(w.instanceUsedFirst, nullptr);
    EXPECT_EQ(device_.CountOf("InitializeInternalResources"), 1u) << "the renderer's buffers were made";
}

// Seeds 0 and 87654321 must give the same four state words, and seed 1 different ones. As 87654321
// is below 2^30, shifting it right by 30 gives 0, so the first word comes down to 1812433253 *
// 87654321 + 1, wrapped to 32 bits.
TEST_F(EngineStartupTest, SeedZeroIsTheFixedSeed) {
    uint32_t words[3][4];
    const uint32_t seeds[3] = {0, 87654321u, 1};
    for (int i = 0; i < 3; ++i) {
        EngineInitializeParameter p = Record();
        p.RandomSeed = seeds[i];
        ASSERT_TRUE(MIRNCore::Initialize(p));
        const RandomGenerator& r = Engine::m_pWorkData->random;
        const uint32_t w[4] = {r.X(), r.Y(), r.Z(), r.W()};
        // The words are copied out before Uninitialize, because the generator lives inside the
        // engine's work data and the comparison happens after the loop.
        std::memcpy(words[i], w, sizeof w);
        MIRNCore::Uninitialize();
    }
    EXPECT_EQ(std::memcmp(words[0], words[1], sizeof words[0]), 0);
    EXPECT_NE(std::memcmp(words[0], words[2], sizeof words[0]), 0);
    // s1 = 1812433253 * (s0 ^ (s0 >> 30)) + 1 with s0 = 87654321.
    EXPECT_EQ(words[0][0], uint32_t(1812433253u * (87654321u ^ (87654321u >> 30)) + 1u));
}

// A table for n divisions holds n + 1 x, y pairs, the last repeating the first so that the outline
// closes. Point i of table 4 lies at i * 90 degrees with x as the sine and y as the cosine, hence
// the start at (0, 1) and the step to (1, 0). The first point is compared exactly; the rest get a
// tolerance because float sines and cosines rarely land on exact zeros.
TEST_F(EngineStartupTest, CircleTableFourHoldsFivePointsOfTheUnitCircle) {
    ASSERT_TRUE(MIRNCore::Initialize(Record()));
    const float* t = Engine::GetCirclePointTable(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_EQ(t[1], 1.0f);
    const float expected[5][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(t[i * 2], expected[i][0], 1e-6f) << i;
        EXPECT_NEAR(t[i * 2 + 1], expected[i][1], 1e-6f) << i;
    }
    // Counts outside the supported range give null instead of a neighbouring table: 64 is still
    // served, 65 is not.
    EXPECT_EQ(Engine::GetCirclePointTable(2), nullptr);
    EXPECT_NE(Engine::GetCirclePointTable(64), nullptr);
    EXPECT_EQ(Engine::GetCirclePointTable(65), nullptr);
}

TEST_F(EngineStartupTest, EveryFailedAllocationFailsStartUpAndShutdownFreesThePartialState) {
    ASSERT_TRUE(MIRNCore::Initialize(Record()));
    MIRNCore::Uninitialize();
    // A clean start and shutdown supplies the number of allocations, and the loop then makes
    // start-up fail at each of them in turn. The lower bound of 82 stops the test from passing
    // with a loop that hardly runs.
    const int64_t total = memory_->Allocations();
    ASSERT_GT(total, 62 + 20) << "work data, circle tables, object, instance, layer tables, buffers";
    for (int64_t k = 0; k < total; ++k) {
        SCOPED_TRACE(k);
        memory_->FailFrom(k);
        messages_.clear();
        EXPECT_FALSE(MIRNCore::Initialize(Record())) << "allocation " << k;
        // Failures are switched off before shutdown, so that Uninitialize is tested on the partial
        // state alone. It has to cope with whatever had been built before allocation k failed.
        memory_->FailFrom(-1);
        MIRNCore::Uninitialize();
        EXPECT_EQ(memory_->Outstanding(), 0);
        // Device references must balance too: a start-up that took one and then failed has to have
        // given it back by now.
        EXPECT_EQ(device_.References, 1);
    }
    memory_->FailFrom(-1);
    EXPECT_TRUE(MIRNCore::Initialize(Record())) << "a later start-up still works";
}

// --- pools

TEST(InstanceAllocatorTest, BlockCountIsTheAreaOverTheBlockSize) {
    static_assert(kInstanceBlockSize % 16 == 0, "blocks keep 16-byte alignment");
    static_assert(kInstanceBlockSize >= sizeof(Matrix3x4), "a matrix fits a block");
    // The area is built from Vector4 elements, 16 bytes each, to get suitably aligned storage of
    // exactly 262144 bytes.
    std::vector<Vector4> area(262144 / 16);
    InstanceAllocator::Initialize(area.data(), 262144);
    EXPECT_EQ(InstanceAllocator::GetMaxBlockCount(), 262144u / kInstanceBlockSize);
    // Usable memory is a whole number of blocks, so any remainder at the end of the area is left
    // out.
    EXPECT_EQ(InstanceAllocator::GetMaxBlockMemory(), (262144u / kInstanceBlockSize) * kInstanceBlockSize);
    // A request for one byte still takes, and is counted as, a full block.
    void* a = InstanceAllocator::Allocate(1);
    EXPECT_EQ(a, area.data());
    EXPECT_EQ(InstanceAllocator::GetUseBlockMemory(), kInstanceBlockSize);
}

TEST(InstanceAllocatorTest, OneBlockIsHandedOutFreedAndHandedOutAgain) {
    // The allocator is told of 15 spare bytes, too few for a second block, so the count rounds
    // down to 1. The extra Vector4 keeps those bytes inside the vector.
    std::vector<Vector4> area(kInstanceBlockSize / 16 + 1);
    InstanceAllocator::Initialize(area.data(), kInstanceBlockSize + 15);
    ASSERT_EQ(InstanceAllocator::GetMaxBlockCount(), 1u);
    // A free block keeps its list link in its own first four bytes. The only block has no
    // successor, so it holds the end mark 0xFFFFFFFF.
    uint32_t first;
    std::memcpy(&first, area.data(), 4);
    EXPECT_EQ(first, 0xFFFFFFFFu);
    void* a = InstanceAllocator::Allocate(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(InstanceAllocator::Allocate(0), nullptr);
    InstanceAllocator::Deallocate(a);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), 0u);
    EXPECT_EQ(InstanceAllocator::Allocate(0), a);
}

// The free list works as a stack: after a and then b are freed it reads b, a, and allocation takes
// from the front.
TEST(InstanceAllocatorTest, LastFreedIsHandedOutFirst) {
    std::vector<Vector4> area(262144 / 16);
    InstanceAllocator::Initialize(area.data(), 262144);
    void* a = InstanceAllocator::Allocate(0);
    void* b = InstanceAllocator::Allocate(0);
    InstanceAllocator::Deallocate(a);
    InstanceAllocator::Deallocate(b);
    EXPECT_EQ(InstanceAllocator::Allocate(0), b);
    EXPECT_EQ(InstanceAllocator::Allocate(0), a);
}

TEST(InstanceAllocatorTest, CloneMatrixCopiesIntoABlockAndGivesNullWhenEmpty) {
    std::vector<Vector4> area(kInstanceBlockSize / 16);
    InstanceAllocator::Initialize(area.data(), kInstanceBlockSize);
    Matrix3x4 m = Matrix3x4::IDENTITY;
    // One element is moved away from identity, so a block merely set to identity would not pass
    // for a copy.
    m.m[3][1] = 7.0f;
    Matrix3x4* copy = nullptr;
    cloneMatrix3x4(copy, m);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m[3][1], 7.0f);
    // The pointer starts out non-null to prove that the function itself writes null when the
    // single block is already held by the first copy.
    Matrix3x4* none = &m;
    cloneMatrix3x4(none, m);
    EXPECT_EQ(none, nullptr);
    InstanceAllocator::Delete(copy);
    EXPECT_EQ(InstanceAllocator::GetUseBlockCount(), 0u);
}

TEST(CacheAllocatorTest, PagesAreHalfTheAreaAndAnOverrunFailsForTheRestOfTheFrame) {
    // The 1040 bytes cover the 1030 declared. Half of 1030 is 515, and the page size comes out as
    // 512, a multiple of 16.
    std::vector<Vector4> area(1040 / 16);
    CacheAllocator::Initialize(area.data(), 1030);
    EXPECT_EQ(CacheAllocator::GetMaxBytes(), 512u);
    uint8_t* base = reinterpret_cast<uint8_t*>(area.data());
    EXPECT_EQ(CacheAllocator::Allocate(496), base);
    EXPECT_EQ(CacheAllocator::Allocate(16), base + 496) << "a request ending at byte 512 fits";
    // Initializing again resets the counter, so the overrun case starts from an empty page.
    CacheAllocator::Initialize(area.data(), 1030);
    EXPECT_EQ(CacheAllocator::Allocate(256), base);
    // 256 + 272 = 528 exceeds 512. The counter is not rolled back, so the later request for 16
    // bytes fails although it would have fitted at offset 256.
    EXPECT_EQ(CacheAllocator::Allocate(272), nullptr) << "ends past byte 512";
    EXPECT_EQ(CacheAllocator::GetUseBytes(), 528u) << "the counter stays advanced";
    EXPECT_EQ(CacheAllocator::Allocate(16), nullptr) << "so the rest of the frame fails";
    // Each flip moves to the other page and starts its counter at 0, which is what ends the failed
    // state. Page 1 begins one page size into the area, at byte 512.
    CacheAllocator::FlipPage();
    EXPECT_EQ(CacheAllocator::Allocate(16), base + 512) << "the other page";
    CacheAllocator::FlipPage();
    EXPECT_EQ(CacheAllocator::GetUseBytes(), 0u) << "back on page 0 with its counter reset";
    EXPECT_EQ(CacheAllocator::Allocate(16), base);
}

}  // namespace
}  // namespace effects_test
