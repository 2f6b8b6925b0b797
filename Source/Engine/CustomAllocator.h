#pragma once
// Best-fit allocator over one caller-supplied area: a left-leaning red-black
// tree of free blocks ordered by (size, address), an address-ordered block
// list for coalescing, and a pool of 256-byte slots for small requests.
// Every public operation holds the (recursive) mutex for its duration.
#include <cstddef>
#include <cstdint>

#include "Engine/Common/Mutex.h"

namespace MIRNEngine {

class CustomAllocator {
public:
    static constexpr uint32_t kAlignment = 16;
    static constexpr uint32_t kSmallSlotSize = 256;

    // Header in front of every payload, inside the managed area.
    struct Block {
        uint8_t flags;  // bit 0 free; bits 1-2 tree colour
        uint8_t reserved0[3];
        uint32_t size;   // payload bytes, a multiple of kAlignment
        uint32_t magic;  // marks a live header so stray releases are ignored
        uint32_t reserved1;
        Block* prev;  // address order
        Block* next;
        Block* left;  // free-block tree
        Block* right;
    };
    // The header keeps payloads aligned: a multiple of the alignment that
    // holds the real Block (48 bytes with 64-bit pointers).
    static constexpr uint32_t kHeaderSize =
        static_cast<uint32_t>((sizeof(Block) + kAlignment - 1) / kAlignment * kAlignment);
    // A split is made only when the rest can hold a header and 16 bytes.
    static constexpr uint32_t kMinSplitRemainder = kHeaderSize + kAlignment;

    CustomAllocator();
    ~CustomAllocator();
    CustomAllocator(const CustomAllocator&) = delete;
    CustomAllocator& operator=(const CustomAllocator&) = delete;

    // Rebuilds the allocator over [area, area + size). False when the area
    // cannot hold a single block; every allocation then returns null.
    bool Initialize(void* area, uint32_t size);
    // Placed low: the first fitting block found on one tree descent.
    void* Allocate(uint32_t size);
    // Placed high: cut from the top of the highest free block that fits.
    void* AllocateTemporary(uint32_t size);
    // Null, foreign and already released pointers are ignored; a slot
    // released twice is also logged (and counted).
    void Deallocate(void* p);
    uint32_t GetDoubleReleaseCount() const;

    uint32_t GetTotalMemorySize() const;
    // Sum of payload plus header over allocated blocks (the slot pool is one).
    uint32_t GetUsedMemorySize() const;
    uint32_t GetAllocateCount() const;
    // Blocks in the subtree under a tree node.
    uint32_t GetBlockCount(const Block* node) const;
    uint32_t GetFreeBlockCount() const;
    uint32_t GetLargestFreePayload() const;
    uint32_t GetSmallSlotCount() const;
    uint32_t GetFreeSmallSlotCount() const;
    // Payload bytes behind p (kSmallSlotSize for a slot), 0 when p is not a
    // live allocation of this allocator.
    uint32_t GetPayloadSize(const void* p) const;
    bool IsSmallSlot(const void* p) const;
    const void* GetAreaBegin() const { return area_; }
    const void* GetAreaEnd() const { return area_ + totalSize_; }

    // Full consistency check of the block list and the tree (for tests and
    // debugging; walks every block).
    bool Validate() const;
    // Black height of the tree when every red-black rule holds, else -1.
    int CheckBalance() const;

    void CheckMemoryAll() {}
    void DrawDebugInfo(int, int, int, int, int, int) {}
    void Finalize() {}

private:
    Block* BlockOf(const void* payload) const;
    bool IsLiveAllocatedPayload(const void* p) const;
    bool InSmallPool(const void* p) const;
    // p is in the pool: does it start a slot?
    bool IsSlotStart(const void* p) const;
    // Length of the small free list, and whether p is on it (the walk stops
    // at the slot count, so a broken list cannot loop).
    uint32_t WalkSmallFreeList(const void* p, bool* found) const;
    // Takes the first free slot; smallFree_ must not be null.
    void* PopSmallSlot();
    // Puts added into the block list right behind b.
    void LinkAfter(Block* b, Block* added);
    // Takes a block that has a predecessor out of the block list; its header
    // stops counting as live.
    static void Unlink(Block* gone);

    static Block* Search(Block* root, uint32_t need);
    Block* GetTailFreeBlock(uint32_t need) const;
    void Insert(Block* block, uint32_t size);
    static Block* InsertToTree(Block* h, Block* n);
    void Remove(Block* block);
    static Block* RemoveFromTree(Block* h, Block* n);
    static Block* RotateL(Block* h);
    static Block* RotateR(Block* h);
    static void Split(Block* h);
    static Block* BalanceL(Block* h, Block* n);
    static Block* BalanceR(Block* h, Block* n);

    Mutex mutex_;
    uint8_t* area_;
    uint32_t totalSize_;
    Block* root_;
    Block* first_;
    Block* last_;
    void* smallFree_;
    uint32_t smallCount_;
    uint64_t smallPoolStart_;
    uint64_t smallPoolEnd_;
    uint32_t doubleReleases_;
};

static_assert(CustomAllocator::kHeaderSize % CustomAllocator::kAlignment == 0, "payloads must stay aligned");
static_assert(CustomAllocator::kHeaderSize >= sizeof(CustomAllocator::Block), "header must hold the block");
static_assert(CustomAllocator::kSmallSlotSize >= 2 * sizeof(void*), "a free slot holds the next-slot link and its mark");
static_assert(CustomAllocator::kSmallSlotSize % CustomAllocator::kAlignment == 0, "slots must stay aligned");

}  // namespace MIRNEngine
