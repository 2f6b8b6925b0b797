/*
 * Checks the allocation front end in its two modes: passing requests on to host callbacks, and
 * serving them from one block given by the host. The recording callbacks write their arguments
 * into a global record, which SetUp clears and the tests compare with what they asked for. The
 * front end is global too, so each test must call Initialize before allocating and TearDown resets
 * it. The last tests go through the object macros and check that construction, reference counts
 * and destruction match the memory handed out and returned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Allocator.h"
#include "Engine/Common/ReferenceCountObject.h"
#include "Engine/CustomAllocator.h"
#include "TestMemory.h"

using namespace MIRNEngine;

namespace {

// Holds the arguments of the latest allocation, but counts allocations and lists releases over the
// whole test. File and label are copied, so they stay valid after the call.
struct Recorded {
    uint32_t size = 0;
    MIRNEngine_MemoryAllocationType type = MIRNEngine_MemoryAllocationType_Normal;
    std::string file, label;
    uint32_t line = 0;
    int allocs = 0;
    std::vector<void*> released;
};
Recorded g_recorded;

void* RecordAllocate(uint32_t size, MIRNEngine_MemoryAllocationType type, const char* file, uint32_t line,
                     const char* label) {
    g_recorded.size = size;
    g_recorded.type = type;
    // Building a std::string from a null pointer is undefined, so null is recorded as an empty
    // string.
    g_recorded.file = file != nullptr ? file : "";
    g_recorded.line = line;
    g_recorded.label = label != nullptr ? label : "";
    ++g_recorded.allocs;
    return std::malloc(size);
}

void RecordRelease(void* p) {
    g_recorded.released.push_back(p);
    std::free(p);
}

// Memory from aligned_alloc has to go back through free, and the default deleter cannot delete a
// void pointer.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

class AllocatorFrontEnd : public ::testing::Test {
protected:
    void SetUp() override { g_recorded = Recorded(); }
    void TearDown() override { effects_test::ResetFrontEnd(); }
    // aligned_alloc is given a size that is a multiple of its alignment of 16; the powers of two
    // used here all are. The fixture owns the block, which is freed only after TearDown has reset
    // the front end.
    void UseBlock(uint32_t size) {
        block_.reset(std::aligned_alloc(16, size));
        Allocator::Initialize(AllocatorParameters{MemoryMode_Block, nullptr, nullptr}, block_.get(), size);
    }
    std::unique_ptr<void, FreeDeleter> block_;
};

// Counts destructor runs in an int owned by the test, which can still be read after the object is
// gone.
class Counted : public ReferenceCountObject {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

}  // namespace

TEST_F(AllocatorFrontEnd, CallbackModePassesEveryArgumentThrough) {
    Allocator::Initialize(AllocatorParameters{MemoryMode_Callback, RecordAllocate, RecordRelease}, nullptr, 0);
    void* p = Allocator::Allocate(123, MIRNCore::eMemoryAllocationType_Temporary, "file.cpp", 77, "FileBuffer");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_recorded.size, 123u);
    EXPECT_EQ(g_recorded.type, MIRNEngine_MemoryAllocationType_Temporary);
    EXPECT_EQ(g_recorded.file, "file.cpp");
    EXPECT_EQ(g_recorded.line, 77u);
    EXPECT_EQ(g_recorded.label, "FileBuffer");
    // In callback mode the host does the accounting, so the front end reports 0 even with 123
    // bytes outstanding.
    EXPECT_EQ(Allocator::GetAllocatedSize(), 0u);
    Allocator::Deallocate(p);
    ASSERT_EQ(g_recorded.released.size(), 1u);
    EXPECT_EQ(g_recorded.released[0], p);

    // A request for zero bytes and the release of null end in the front end. Both counters keep
    // the value 1 from the pair above.
    EXPECT_EQ(Allocator::Allocate(0, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x"), nullptr);
    Allocator::Deallocate(nullptr);
    EXPECT_EQ(g_recorded.allocs, 1);
    EXPECT_EQ(g_recorded.released.size(), 1u);
}

TEST_F(AllocatorFrontEnd, BlockModeRoutesByAllocationType) {
    UseBlock(1u << 16);
    CustomAllocator& custom = Allocator::GetCustomAllocator();
    uint8_t* low = static_cast<uint8_t*>(
        Allocator::Allocate(1000, MIRNCore::eMemoryAllocationType_Normal, __FILE__, __LINE__, "Runtime.Data"));
    uint8_t* high = static_cast<uint8_t*>(
        Allocator::Allocate(1000, MIRNCore::eMemoryAllocationType_Temporary, __FILE__, __LINE__, "FileBuffer"));
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    // Normal memory is taken from the low end of the block and temporary memory from the high end.
    // The 1000 bytes are rounded up to 1008, the next multiple of 16, so the temporary block ends
    // exactly at the end of the area.
    EXPECT_LT(low, high);
    EXPECT_EQ(high + 1008, custom.GetAreaEnd());
    EXPECT_EQ(Allocator::Allocate(10, static_cast<MIRNCore::eMemoryAllocationType>(2), __FILE__, __LINE__, "x"),
              nullptr);
    EXPECT_EQ(Allocator::GetAllocatedSize(), custom.GetUsedMemorySize());
    const uint32_t used = Allocator::GetAllocatedSize();
    Allocator::Deallocate(high);
    // A release gives back the rounded payload and its header, not only the 1000 bytes asked for.
    EXPECT_EQ(Allocator::GetAllocatedSize(), used - 1008 - CustomAllocator::kHeaderSize);
    Allocator::Check();
    Allocator::Deallocate(low);
}

// A 64-bit count used to be cut to 32 bits: 4 GiB + 1000 bytes gave a
// 1008-byte block.
TEST_F(AllocatorFrontEnd, SizesBeyond32BitsAreRefusedNotCut) {
    // Cut to 32 bits these would be 1000, 0 and the largest 32-bit value. The first would look
    // like a perfectly normal request, so the check has to come before the conversion.
    const size_t sizes[] = {(size_t{1} << 32) + 1000, (size_t{1} << 32), SIZE_MAX};
    UseBlock(1u << 16);
    for (size_t size : sizes) EXPECT_EQ(MIRN_ALLOC(size, "Huge"), nullptr) << size;
    EXPECT_EQ(Allocator::GetAllocatedSize(), Allocator::GetCustomAllocator().GetUsedMemorySize());
    void* fits = MIRN_ALLOC(size_t{1000}, "Fits");
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(Allocator::GetCustomAllocator().GetPayloadSize(fits), 1008u);
    Allocator::Deallocate(fits);

    Allocator::Initialize(AllocatorParameters{MemoryMode_Callback, RecordAllocate, RecordRelease}, nullptr, 0);
    for (size_t size : sizes) EXPECT_EQ(MIRN_ALLOC(size, "Huge"), nullptr) << size;
    EXPECT_EQ(g_recorded.allocs, 0) << "the host is never asked for a cut size";
    void* p = MIRN_ALLOC(size_t{40}, "Host");
    EXPECT_EQ(g_recorded.size, 40u);
    Allocator::Deallocate(p);
}

TEST_F(AllocatorFrontEnd, UnknownModeHasNoMemory) {
    Allocator::Initialize(AllocatorParameters{7, RecordAllocate, RecordRelease}, nullptr, 0);
    EXPECT_EQ(Allocator::Allocate(64, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x"), nullptr);
    // The address of a local is a sharp test: if the release were forwarded, the callback would
    // pass it to free.
    int local = 0;
    Allocator::Deallocate(&local);
    EXPECT_EQ(Allocator::GetAllocatedSize(), 0u);
    EXPECT_EQ(g_recorded.allocs, 0);
    EXPECT_TRUE(g_recorded.released.empty());
}

TEST_F(AllocatorFrontEnd, FinalizeStopsAllocatingButStillForwardsLateReleases) {
    Allocator::Initialize(AllocatorParameters{MemoryMode_Callback, RecordAllocate, RecordRelease}, nullptr, 0);
    void* p = Allocator::Allocate(32, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x");
    Allocator::Finalize();
    EXPECT_EQ(Allocator::Allocate(32, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x"), nullptr);
    // Objects can outlive the front end, so their release still reaches the host callback after
    // Finalize, or the host's memory would leak.
    Allocator::Deallocate(p);
    EXPECT_EQ(g_recorded.released.size(), 1u);

    UseBlock(1u << 14);
    EXPECT_NE(Allocator::Allocate(32, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x"), nullptr);
    Allocator::Finalize();
    // The host may take its block back now: nothing may land in it.
    EXPECT_EQ(Allocator::Allocate(32, MIRNCore::eMemoryAllocationType_Normal, "f", 1, "x"), nullptr);
    EXPECT_EQ(Allocator::GetAllocatedSize(), 0u);
}

TEST_F(AllocatorFrontEnd, ObjectsComeFromAndReturnToTheFrontEnd) {
    effects_test::ScopedCallbackMemory memory;
    struct Pair {
        int a, b;
        Pair(int x, int y) : a(x), b(y) {}
    };
    Pair* pair = MIRN_NEW(Pair, "NoName", 3, 4);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->b, 4);
    EXPECT_EQ(memory.Outstanding(), 1);
    Delete(pair);
    EXPECT_EQ(memory.Outstanding(), 0);

    int destroyed = 0;
    // The macro stands in place of new and takes the label; the constructor call follows it. A new
    // object starts with one reference, owned by its creator. AddReference and Release return the
    // new count, and the Release that reaches 0 destroys the object and returns its memory.
    Counted* c = MIRN_RC_NEW("Listenner") Counted(&destroyed);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetReferenceCount(), 1);
    EXPECT_EQ(c->AddReference(), 2);
    EXPECT_EQ(c->Release(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(c->Release(), 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(memory.Outstanding(), 0);
}

TEST_F(AllocatorFrontEnd, ExhaustedMemoryYieldsNullObjectsWithoutConstruction) {
    // With nothing to hand out, the allocation gives null and the constructor must not run, as it
    // would write into a null object. Callers therefore have to check the result.
    effects_test::ScopedCallbackMemory memory(0);
    int destroyed = 0;
    Counted* c = MIRN_RC_NEW("Listenner") Counted(&destroyed);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(MIRN_NEW(int, "NoName", 5), nullptr);
    EXPECT_EQ(memory.Outstanding(), 0);
}
