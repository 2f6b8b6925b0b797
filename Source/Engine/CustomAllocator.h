#pragma once
// Best-fit allocator over one caller-supplied area: a left-leaning red-black
// tree of free blocks ordered by (size, address), an address-ordered block
// list for coalescing, and a pool of 256-byte slots for small requests.
// The tree and the shared slot list sit behind one lock, which threads must
// rarely meet on:
// - each thread keeps a few slots of its own, taken from and given back to
//   the shared list in batches; they stack on top of the shared list, so on
//   one thread slots come and go in exactly the order of one shared list;
// - a thread that finds the lock busy when it releases a block keeps the
//   block (marked held), and so every block it releases while it holds
//   any; it hands them out again for requests they fit with at most the
//   request's size to spare. On one thread the lock is never busy, so
//   every block goes back to the tree at once, as it always did. Held
//   blocks go back to the tree when their thread ends, and when a request
//   finds no room. Used size and allocation count leave them out; the
//   tree's own figures (free blocks, largest free payload) do not have them.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Engine/Common/ShortLock.h"

namespace MIRNEngine {

class CustomAllocator {
public:
    static constexpr uint32_t kAlignment = 16;
    static constexpr uint32_t kSmallSlotSize = 256;
    static constexpr size_t kCacheLine = 64;

    // Header in front of every payload, inside the managed area.
    struct Block {
        uint8_t flags;  // bit 0 free; bits 1-2 tree colour
        uint8_t reserved0[3];
        uint32_t size;   // payload bytes, a multiple of kAlignment
        uint32_t magic;  // marks a live header so stray releases are ignored
        uint32_t held;   // non-zero while a thread keeps the released block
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
    // This and the count leave out the blocks threads hold.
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
    // One thread's slots and held blocks, its holder, and the list of every
    // thread's (defined in the .cpp).
    struct ThreadCache;
    struct ThreadCacheHolder;
    struct CacheRegistry;

    // Under the lock: the tree's halves of Allocate, AllocateTemporary (for
    // a size already rounded) and Deallocate.
    void* AllocateFromTree(uint32_t need);
    void* AllocateTopFromTree(uint32_t need);
    void ReleaseBlock(void* p);

    Block* BlockOf(const void* payload) const;
    bool IsLiveAllocatedPayload(const void* p) const;
    bool InSmallPool(const void* p) const;
    // p is in the pool: does it start a slot?
    bool IsSlotStart(const void* p) const;
    uint32_t SlotIndex(const void* slot) const;

    // This thread's cache, bound to this allocator; null while the thread
    // is ending.
    ThreadCache* BoundCache();
    // A free slot for this thread, null when every slot is handed out (or
    // sits with another thread).
    void* TakeSlot();
    // p is a slot start that was handed out.
    void PutSlot(void* p);
    // Under the lock: moves up to a batch from the shared list into an empty
    // cache; the count moved.
    uint32_t RefillSlotsLocked(ThreadCache& cache);
    // Under the lock: gives the bottom `count` slots of the cache back to
    // the shared list, keeping their order.
    void ReturnSlotsLocked(ThreadCache& cache, uint32_t count);
    void PushSharedLocked(void* slot);
    void* PopSharedLocked();

    // A held block of this thread that fits `need` bytes, or null.
    void* TakeHeld(ThreadCache& cache, uint32_t need);
    // Keeps a released block for this thread; false when it must go to the
    // tree instead.
    bool HoldBlock(ThreadCache& cache, Block* b);
    // Under the cache's lock and this lock: the cache's oldest `count` held
    // blocks go to the tree.
    void ReleaseHeldLocked(ThreadCache& cache, uint32_t count);
    // Every thread's held blocks go to the tree; false when there were none.
    // Caller holds no lock.
    bool ReleaseAllHeld();
    // Under the registry and the cache's lock: the cache's slots and held
    // blocks come back to this allocator.
    void TakeBackLocked(ThreadCache& cache);
    // Forgets every thread's slots and held blocks of this allocator (they
    // belong to an area that is being replaced or dropped). Caller holds the
    // registry.
    void DetachCachesLocked();
    // Under the registry and this lock: bytes (with headers) and blocks that
    // threads hold.
    void SumHeldLocked(uint32_t* bytes, uint32_t* blocks) const;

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

    // Read by every request and set only by Initialize: kept off the lines
    // the lock and the tree write, which would otherwise travel between the
    // processors with every request.
    alignas(kCacheLine) uint8_t* area_;
    uint32_t totalSize_;
    uint32_t smallCount_;
    uint64_t smallPoolStart_;
    uint64_t smallPoolEnd_;
    // One byte per slot, non-zero while handed out. Written only by the
    // thread that takes or releases the slot, so a release can tell a second
    // release without looking at any thread's list.
    uint8_t* slotLive_;

    // Under the lock.
    alignas(kCacheLine) mutable ShortLock lock_;
    Block* root_;
    Block* first_;
    Block* last_;
    void* smallFree_;  // shared list, linked through each slot's first word
    uint32_t smallFreeCount_;

    alignas(kCacheLine) std::atomic<uint32_t> doubleReleases_;
};

static_assert(CustomAllocator::kHeaderSize % CustomAllocator::kAlignment == 0, "payloads must stay aligned");
static_assert(CustomAllocator::kHeaderSize >= sizeof(CustomAllocator::Block), "header must hold the block");
static_assert(CustomAllocator::kSmallSlotSize >= sizeof(void*), "a free slot holds the next-slot link");
static_assert(CustomAllocator::kSmallSlotSize % CustomAllocator::kAlignment == 0, "slots must stay aligned");

}  // namespace MIRNEngine
