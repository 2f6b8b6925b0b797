#include "Engine/CustomAllocator.h"

#include <cstdio>
#include <new>

namespace MIRNEngine {

namespace {

constexpr uint8_t kFreeBit = 0x01;
constexpr uint8_t kColourShift = 1;
constexpr uint8_t kColourMask = 0x06;
constexpr uint8_t kBlack = 0;
constexpr uint8_t kRed = 1;
// Marks the removed node whose subtree lost one black level; repaired by
// the balance steps on the way up.
constexpr uint8_t kDeficit = 2;
constexpr uint32_t kLiveMagic = 0x4D52424Bu;
constexpr uint32_t kHeldMark = 0x444C4548u;
// A thread's cache holds up to kSlotCapacity slots and trades kSlotBatch
// at a time with the shared list: one lock per batch of small requests.
constexpr uint32_t kSlotCapacity = 64;
constexpr uint32_t kSlotBatch = 32;
// Held blocks per thread, by count and by bytes; larger blocks always go
// back to the tree. A full cache gives its oldest back a few at a time: a
// long stay in the tree makes every other thread wait.
constexpr uint32_t kHeldCapacity = 64;
constexpr uint32_t kHeldMaxBytes = 1024u << 10;
constexpr uint32_t kHeldMaxPayload = 64u << 10;
constexpr uint32_t kHeldReleaseBatch = 4;

using Block = CustomAllocator::Block;

uint8_t Colour(const Block* b) { return static_cast<uint8_t>((b->flags & kColourMask) >> kColourShift); }

void SetColour(Block* b, uint8_t c) {
    b->flags = static_cast<uint8_t>((b->flags & ~kColourMask) | ((c << kColourShift) & kColourMask));
}

// Any non-zero colour counts as red in the balance tests.
bool IsRed(const Block* b) { return b != nullptr && Colour(b) != kBlack; }

bool IsFree(const Block* b) { return (b->flags & kFreeBit) != 0; }

bool Less(const Block* a, const Block* b) { return a->size < b->size || (a->size == b->size && a < b); }

uint8_t* PayloadOf(Block* b) { return reinterpret_cast<uint8_t*>(b) + CustomAllocator::kHeaderSize; }

Block* BlockAt(uint8_t* p) { return reinterpret_cast<Block*>(p); }

bool RoundUp(uint32_t size, uint32_t& out) {
    if (size > UINT32_MAX - (CustomAllocator::kAlignment - 1)) return false;
    out = (size + CustomAllocator::kAlignment - 1) & ~(CustomAllocator::kAlignment - 1);
    return true;
}

void InitHeader(Block* b) {
    b->flags = 0;
    b->reserved0[0] = b->reserved0[1] = b->reserved0[2] = 0;
    b->size = 0;
    b->magic = kLiveMagic;
    b->held = 0;
    b->prev = b->next = b->left = b->right = nullptr;
}

}  // namespace

struct CustomAllocator::ThreadCache {
    // Written by other threads only under the registry, to detach the cache
    // when its allocator is rebuilt or destroyed.
    std::atomic<CustomAllocator*> owner{nullptr};

    // Slots, touched by the owning thread (other threads only under the
    // registry, the thread being idle or gone). The count is read by the
    // allocator summing its free slots.
    std::atomic<uint32_t> slotCount{0};
    void* slots[kSlotCapacity];  // slots[slotCount - 1] is handed out next

    // Held blocks, oldest first, behind their own lock: a thread short of
    // memory takes them back to the tree. The sums are read under the
    // allocator's lock, and change there when blocks go back to the tree.
    ShortLock heldLock;
    uint32_t heldCount = 0;
    Block* held[kHeldCapacity];
    std::atomic<uint32_t> heldBytes{0};
    std::atomic<uint32_t> heldBlocks{0};

    ThreadCache* prev = nullptr;
    ThreadCache* next = nullptr;
};

// Every thread's cache, so an allocator can sum them, take them back and
// detach them. Lock order: the registry, a cache's held lock, an
// allocator's lock. Never destroyed: threads may end during the exit.
struct CustomAllocator::CacheRegistry {
    ShortLock lock;
    ThreadCache* head = nullptr;

    static CacheRegistry& Get() {
        alignas(CacheRegistry) static unsigned char storage[sizeof(CacheRegistry)];
        static CacheRegistry* instance = ::new (storage) CacheRegistry();
        return *instance;
    }
};

// Gives the thread's slots and blocks back when the thread ends, so none is
// lost.
struct CustomAllocator::ThreadCacheHolder {
    ThreadCache cache;

    ThreadCacheHolder() {
        CacheRegistry& registry = CacheRegistry::Get();
        ScopedShortLock hold(registry.lock);
        cache.next = registry.head;
        if (registry.head != nullptr) registry.head->prev = &cache;
        registry.head = &cache;
    }
    ~ThreadCacheHolder();
};

namespace {

// Plain pointer for the fast path; the holder is built on the thread's first
// request that uses it. Set to the "ended" value once the holder is gone, so
// a late release from another thread-local destructor uses the tree and the
// shared list directly.
thread_local void* t_cache = nullptr;
char t_cacheEnded;

}  // namespace

CustomAllocator::ThreadCacheHolder::~ThreadCacheHolder() {
    CacheRegistry& registry = CacheRegistry::Get();
    {
        ScopedShortLock hold(registry.lock);
        ScopedShortLock heldHold(cache.heldLock);
        if (CustomAllocator* owner = cache.owner.load(std::memory_order_relaxed)) owner->TakeBackLocked(cache);
        if (cache.prev != nullptr) cache.prev->next = cache.next;
        else registry.head = cache.next;
        if (cache.next != nullptr) cache.next->prev = cache.prev;
    }
    t_cache = &t_cacheEnded;
}

CustomAllocator::CustomAllocator()
    : area_(nullptr),
      totalSize_(0),
      smallCount_(0),
      smallPoolStart_(0),
      smallPoolEnd_(0),
      slotLive_(nullptr),
      root_(nullptr),
      first_(nullptr),
      last_(nullptr),
      smallFree_(nullptr),
      smallFreeCount_(0),
      doubleReleases_(0) {}

CustomAllocator::~CustomAllocator() {
    Finalize();
    {
        CacheRegistry& registry = CacheRegistry::Get();
        ScopedShortLock hold(registry.lock);
        DetachCachesLocked();
    }
    delete[] slotLive_;
}

void CustomAllocator::DetachCachesLocked() {
    for (ThreadCache* c = CacheRegistry::Get().head; c != nullptr; c = c->next) {
        if (c->owner.load(std::memory_order_relaxed) != this) continue;
        ScopedShortLock heldHold(c->heldLock);
        c->owner.store(nullptr, std::memory_order_relaxed);
        c->slotCount.store(0, std::memory_order_relaxed);
        c->heldCount = 0;
        c->heldBytes.store(0, std::memory_order_relaxed);
        c->heldBlocks.store(0, std::memory_order_relaxed);
    }
}

void CustomAllocator::TakeBackLocked(ThreadCache& cache) {
    ScopedShortLock hold(lock_);
    ReturnSlotsLocked(cache, cache.slotCount.load(std::memory_order_relaxed));
    ReleaseHeldLocked(cache, cache.heldCount);
}

bool CustomAllocator::Initialize(void* area, uint32_t size) {
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    DetachCachesLocked();
    ScopedShortLock hold(lock_);
    area_ = nullptr;
    totalSize_ = 0;
    root_ = first_ = last_ = nullptr;
    smallFree_ = nullptr;
    smallFreeCount_ = 0;
    smallCount_ = 0;
    smallPoolStart_ = smallPoolEnd_ = 0;
    delete[] slotLive_;
    slotLive_ = nullptr;
    doubleReleases_.store(0, std::memory_order_relaxed);
    if (area == nullptr) return false;

    uintptr_t start = reinterpret_cast<uintptr_t>(area);
    const uintptr_t aligned = (start + kAlignment - 1) & ~static_cast<uintptr_t>(kAlignment - 1);
    const uintptr_t shift = aligned - start;
    if (size < shift) return false;
    const uint32_t total = static_cast<uint32_t>(size - shift) & ~(kAlignment - 1);
    if (total < kHeaderSize + kAlignment) return false;

    area_ = reinterpret_cast<uint8_t*>(aligned);
    totalSize_ = total;
    Block* whole = BlockAt(area_);
    InitHeader(whole);
    first_ = last_ = whole;
    Insert(whole, total - kHeaderSize);

    // 12.5 % of the area serves requests of up to one slot in constant time.
    const uint64_t count = static_cast<uint64_t>(total / kSmallSlotSize) * 125u / 1000u;
    if (count > 0) {
        // The live-slot bytes sit outside the area, so the area's accounting
        // stays what it was; without them there is no pool.
        uint8_t* live = new (std::nothrow) uint8_t[count]();
        uint8_t* pool =
            live != nullptr ? static_cast<uint8_t*>(AllocateFromTree(static_cast<uint32_t>(count * kSmallSlotSize)))
                            : nullptr;  // a whole number of slots needs no rounding
        if (pool != nullptr) {
            slotLive_ = live;
            smallCount_ = static_cast<uint32_t>(count);
            smallPoolStart_ = reinterpret_cast<uint64_t>(pool);
            smallPoolEnd_ = smallPoolStart_ + count * kSmallSlotSize;
            // Linked so the lowest slot is handed out first.
            for (uint64_t i = count; i-- > 0;) PushSharedLocked(pool + i * kSmallSlotSize);
        } else {
            delete[] live;
        }
    }
    return true;
}

void* CustomAllocator::Allocate(uint32_t size) {
    if (size == 0) return nullptr;
    if (size <= kSmallSlotSize) {
        if (void* slot = TakeSlot()) return slot;
    }
    uint32_t need;
    if (!RoundUp(size, need)) return nullptr;
    ThreadCache* cache = BoundCache();
    if (cache != nullptr && cache->heldBlocks.load(std::memory_order_relaxed) != 0) {
        if (void* p = TakeHeld(*cache, need)) return p;
    }
    void* p;
    {
        ScopedShortLock hold(lock_);
        p = AllocateFromTree(need);
    }
    if (p == nullptr && ReleaseAllHeld()) {
        ScopedShortLock hold(lock_);
        p = AllocateFromTree(need);
    }
    return p;
}

void* CustomAllocator::AllocateFromTree(uint32_t need) {
    Block* b = Search(root_, need);
    if (b == nullptr) return nullptr;
    Remove(b);
    if (b->size - need >= kMinSplitRemainder) {
        Block* rest = BlockAt(PayloadOf(b) + need);
        InitHeader(rest);
        LinkAfter(b, rest);
        const uint32_t restSize = b->size - need - kHeaderSize;
        b->size = need;
        Insert(rest, restSize);
    }
    return PayloadOf(b);
}

void* CustomAllocator::AllocateTemporary(uint32_t size) {
    if (size == 0) return nullptr;
    if (size <= kSmallSlotSize) {
        if (void* slot = TakeSlot()) return slot;
    }
    uint32_t need;
    if (!RoundUp(size, need)) return nullptr;
    // Never from the held blocks: a temporary block belongs at the top.
    void* p;
    {
        ScopedShortLock hold(lock_);
        p = AllocateTopFromTree(need);
    }
    if (p == nullptr && ReleaseAllHeld()) {
        ScopedShortLock hold(lock_);
        p = AllocateTopFromTree(need);
    }
    return p;
}

void* CustomAllocator::AllocateTopFromTree(uint32_t need) {
    Block* b = GetTailFreeBlock(need);
    if (b == nullptr) return nullptr;
    Remove(b);
    if (b->size - need < kMinSplitRemainder) return PayloadOf(b);

    const uint32_t old = b->size;
    Block* top = BlockAt(reinterpret_cast<uint8_t*>(b) + old - need);
    InitHeader(top);
    top->size = need;
    LinkAfter(b, top);
    Insert(b, old - need - kHeaderSize);
    return PayloadOf(top);
}

void CustomAllocator::Deallocate(void* p) {
    if (p == nullptr) return;
    if (InSmallPool(p)) {
        if (!IsSlotStart(p)) return;
        uint8_t& live = slotLive_[SlotIndex(p)];
        if (live == 0) {
            // A second release would put the slot on a list twice and hand it
            // to two owners.
            doubleReleases_.fetch_add(1, std::memory_order_relaxed);
            std::fprintf(stderr, "CustomAllocator: slot %p released twice; the second release is ignored\n", p);
            return;
        }
        live = 0;
        PutSlot(p);
        return;
    }
    // A thread that met another in the tree keeps holding its blocks while
    // it has any: they are what its next requests are served from.
    ThreadCache* cache = BoundCache();
    const bool holding = cache != nullptr && cache->heldBlocks.load(std::memory_order_relaxed) != 0;
    if (!holding && lock_.TryLock()) {
        ReleaseBlock(p);
        lock_.Unlock();
        return;
    }
    // The header of a block being released belongs to its releaser, so it
    // is read without the lock: the tree writes only the links of a
    // neighbour that is not free.
    if (cache != nullptr && IsLiveAllocatedPayload(p) && HoldBlock(*cache, BlockOf(p))) return;
    ScopedShortLock hold(lock_);
    ReleaseBlock(p);
}

void CustomAllocator::ReleaseBlock(void* p) {
    if (!IsLiveAllocatedPayload(p)) return;

    // Neighbours that are free merge into one block, the lowest one keeping
    // its header.
    Block* merged = BlockOf(p);
    uint32_t size = merged->size;
    Block* next = merged->next;
    if (next != nullptr && IsFree(next)) {
        Remove(next);
        size += next->size + kHeaderSize;
        Unlink(next);
    }
    Block* prev = merged->prev;
    if (prev != nullptr && IsFree(prev)) {
        Remove(prev);
        size += prev->size + kHeaderSize;
        Unlink(merged);
        merged = prev;
    }
    if (merged->next == nullptr) last_ = merged;
    Insert(merged, size);
}

CustomAllocator::ThreadCache* CustomAllocator::BoundCache() {
    void* current = t_cache;
    if (current == &t_cacheEnded) return nullptr;
    ThreadCache* cache = static_cast<ThreadCache*>(current);
    if (cache == nullptr) {
        static thread_local ThreadCacheHolder holder;
        cache = &holder.cache;
        t_cache = cache;
    }
    if (cache->owner.load(std::memory_order_relaxed) == this) return cache;
    // First use here, or the thread last used another allocator: what it
    // kept goes back to that one, if it still exists.
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    ScopedShortLock heldHold(cache->heldLock);
    if (CustomAllocator* previous = cache->owner.load(std::memory_order_relaxed)) previous->TakeBackLocked(*cache);
    cache->owner.store(this, std::memory_order_relaxed);
    return cache;
}

void* CustomAllocator::TakeSlot() {
    if (smallCount_ == 0) return nullptr;
    void* slot = nullptr;
    ThreadCache* cache = BoundCache();
    if (cache == nullptr) {
        ScopedShortLock hold(lock_);
        slot = PopSharedLocked();
    } else {
        uint32_t n = cache->slotCount.load(std::memory_order_relaxed);
        if (n == 0) {
            ScopedShortLock hold(lock_);
            n = RefillSlotsLocked(*cache);
        }
        if (n > 0) {
            slot = cache->slots[n - 1];
            cache->slotCount.store(n - 1, std::memory_order_relaxed);
        }
    }
    if (slot != nullptr) slotLive_[SlotIndex(slot)] = 1;
    return slot;
}

void CustomAllocator::PutSlot(void* p) {
    ThreadCache* cache = BoundCache();
    if (cache == nullptr) {
        ScopedShortLock hold(lock_);
        PushSharedLocked(p);
        return;
    }
    uint32_t n = cache->slotCount.load(std::memory_order_relaxed);
    if (n == kSlotCapacity) {
        ScopedShortLock hold(lock_);
        ReturnSlotsLocked(*cache, kSlotBatch);
        n -= kSlotBatch;
    }
    cache->slots[n] = p;
    cache->slotCount.store(n + 1, std::memory_order_relaxed);
}

uint32_t CustomAllocator::RefillSlotsLocked(ThreadCache& cache) {
    const uint32_t n = smallFreeCount_ < kSlotBatch ? smallFreeCount_ : kSlotBatch;
    // The shared list's first slot goes on top, to be handed out first.
    for (uint32_t i = n; i-- > 0;) cache.slots[i] = PopSharedLocked();
    cache.slotCount.store(n, std::memory_order_relaxed);
    return n;
}

void CustomAllocator::ReturnSlotsLocked(ThreadCache& cache, uint32_t count) {
    const uint32_t n = cache.slotCount.load(std::memory_order_relaxed);
    if (count > n) count = n;
    // The cache sits on top of the shared list: its bottom slot goes on the
    // list first, so the list's head is the one that was just above it.
    for (uint32_t i = 0; i < count; ++i) PushSharedLocked(cache.slots[i]);
    for (uint32_t i = count; i < n; ++i) cache.slots[i - count] = cache.slots[i];
    cache.slotCount.store(n - count, std::memory_order_relaxed);
}

void CustomAllocator::PushSharedLocked(void* slot) {
    *static_cast<void**>(slot) = smallFree_;
    smallFree_ = slot;
    ++smallFreeCount_;
}

void* CustomAllocator::PopSharedLocked() {
    void* slot = smallFree_;
    if (slot == nullptr) return nullptr;
    smallFree_ = *static_cast<void**>(slot);
    --smallFreeCount_;
    return slot;
}

void* CustomAllocator::TakeHeld(ThreadCache& cache, uint32_t need) {
    ScopedShortLock hold(cache.heldLock);
    // The smallest that fits and wastes at most the request's own size.
    uint32_t best = kHeldCapacity;
    for (uint32_t i = 0; i < cache.heldCount; ++i) {
        const uint32_t size = cache.held[i]->size;
        if (size < need || size - need > need) continue;
        if (best == kHeldCapacity || size < cache.held[best]->size) best = i;
    }
    if (best == kHeldCapacity) return nullptr;
    Block* b = cache.held[best];
    for (uint32_t i = best + 1; i < cache.heldCount; ++i) cache.held[i - 1] = cache.held[i];
    --cache.heldCount;
    cache.heldBytes.fetch_sub(b->size + kHeaderSize, std::memory_order_relaxed);
    cache.heldBlocks.fetch_sub(1, std::memory_order_relaxed);
    b->held = 0;
    return PayloadOf(b);
}

bool CustomAllocator::HoldBlock(ThreadCache& cache, Block* b) {
    if (b->size > kHeldMaxPayload) return false;
    ScopedShortLock hold(cache.heldLock);
    const uint32_t bytes = b->size + kHeaderSize;
    if (cache.heldCount == kHeldCapacity || cache.heldBytes.load(std::memory_order_relaxed) + bytes > kHeldMaxBytes) {
        ScopedShortLock treeHold(lock_);
        do {
            ReleaseHeldLocked(cache, kHeldReleaseBatch);
        } while (cache.heldBytes.load(std::memory_order_relaxed) + bytes > kHeldMaxBytes);
    }
    b->held = kHeldMark;
    cache.held[cache.heldCount++] = b;
    cache.heldBytes.fetch_add(bytes, std::memory_order_relaxed);
    cache.heldBlocks.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void CustomAllocator::ReleaseHeldLocked(ThreadCache& cache, uint32_t count) {
    if (count > cache.heldCount) count = cache.heldCount;
    for (uint32_t i = 0; i < count; ++i) {
        Block* b = cache.held[i];
        cache.heldBytes.fetch_sub(b->size + kHeaderSize, std::memory_order_relaxed);
        cache.heldBlocks.fetch_sub(1, std::memory_order_relaxed);
        b->held = 0;
        ReleaseBlock(PayloadOf(b));
    }
    for (uint32_t i = count; i < cache.heldCount; ++i) cache.held[i - count] = cache.held[i];
    cache.heldCount -= count;
}

bool CustomAllocator::ReleaseAllHeld() {
    bool any = false;
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    for (ThreadCache* c = registry.head; c != nullptr; c = c->next) {
        if (c->owner.load(std::memory_order_relaxed) != this) continue;
        ScopedShortLock heldHold(c->heldLock);
        if (c->heldCount == 0) continue;
        ScopedShortLock hold(lock_);
        ReleaseHeldLocked(*c, c->heldCount);
        any = true;
    }
    return any;
}

void CustomAllocator::SumHeldLocked(uint32_t* bytes, uint32_t* blocks) const {
    *bytes = *blocks = 0;
    for (const ThreadCache* c = CacheRegistry::Get().head; c != nullptr; c = c->next) {
        if (c->owner.load(std::memory_order_relaxed) != this) continue;
        *bytes += c->heldBytes.load(std::memory_order_relaxed);
        *blocks += c->heldBlocks.load(std::memory_order_relaxed);
    }
}

CustomAllocator::Block* CustomAllocator::BlockOf(const void* payload) const {
    return reinterpret_cast<Block*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(payload)) - kHeaderSize);
}

bool CustomAllocator::InSmallPool(const void* p) const {
    const uint64_t a = reinterpret_cast<uint64_t>(p);
    return smallCount_ != 0 && a >= smallPoolStart_ && a < smallPoolEnd_;
}

bool CustomAllocator::IsSlotStart(const void* p) const {
    return (reinterpret_cast<uint64_t>(p) - smallPoolStart_) % kSmallSlotSize == 0;
}

uint32_t CustomAllocator::SlotIndex(const void* slot) const {
    return static_cast<uint32_t>((reinterpret_cast<uint64_t>(slot) - smallPoolStart_) / kSmallSlotSize);
}

uint32_t CustomAllocator::GetDoubleReleaseCount() const { return doubleReleases_.load(std::memory_order_relaxed); }

void CustomAllocator::Unlink(Block* gone) {
    gone->prev->next = gone->next;
    if (gone->next != nullptr) gone->next->prev = gone->prev;
    gone->magic = 0;
}

void CustomAllocator::LinkAfter(Block* b, Block* added) {
    added->prev = b;
    added->next = b->next;
    if (b->next != nullptr) {
        b->next->prev = added;
    } else {
        last_ = added;
    }
    b->next = added;
}

bool CustomAllocator::IsLiveAllocatedPayload(const void* p) const {
    if (area_ == nullptr) return false;
    const uint8_t* q = static_cast<const uint8_t*>(p);
    if (q < area_ + kHeaderSize || q >= area_ + totalSize_) return false;
    if ((static_cast<size_t>(q - area_)) % kAlignment != 0) return false;
    const Block* b = BlockOf(p);
    return b->magic == kLiveMagic && !IsFree(b) && b->held == 0;
}

CustomAllocator::Block* CustomAllocator::Search(Block* root, uint32_t need) {
    Block* candidate = nullptr;
    Block* h = root;
    while (h != nullptr) {
        if (h->size >= need) {
            candidate = h;
            h = h->left;
        } else {
            if (candidate != nullptr) return candidate;
            h = h->right;
        }
    }
    return candidate;
}

CustomAllocator::Block* CustomAllocator::GetTailFreeBlock(uint32_t need) const {
    for (Block* b = last_; b != nullptr; b = b->prev) {
        if (IsFree(b) && b->size >= need) return b;
    }
    return nullptr;
}

void CustomAllocator::Insert(Block* block, uint32_t size) {
    block->size = size;
    block->left = block->right = nullptr;
    block->flags = kFreeBit;
    SetColour(block, kRed);
    root_ = InsertToTree(root_, block);
    SetColour(root_, kBlack);
}

CustomAllocator::Block* CustomAllocator::InsertToTree(Block* h, Block* n) {
    if (h == nullptr) return n;
    if (Less(n, h)) {
        h->left = InsertToTree(h->left, n);
    } else {
        h->right = InsertToTree(h->right, n);
    }
    if (IsRed(h->right)) h = RotateL(h);
    if (IsRed(h->left) && IsRed(h->left->left)) {
        h = RotateR(h);
        Split(h);
    }
    return h;
}

void CustomAllocator::Remove(Block* block) {
    root_ = RemoveFromTree(root_, block);
    if (root_ != nullptr) SetColour(root_, kBlack);
    block->left = block->right = nullptr;
    block->flags = static_cast<uint8_t>(block->flags & ~kFreeBit);
    SetColour(block, kRed);
}

CustomAllocator::Block* CustomAllocator::RemoveFromTree(Block* h, Block* n) {
    if (h == nullptr) return nullptr;
    if (h != n) {
        if (Less(n, h)) {
            h->left = RemoveFromTree(h->left, n);
            return BalanceL(h, n);
        }
        h->right = RemoveFromTree(h->right, n);
        return BalanceR(h, n);
    }
    if (n->right == nullptr) {
        if (n->left != nullptr) {
            Block* l = n->left;
            SetColour(l, kBlack);
            return l;
        }
        if (Colour(n) == kBlack) SetColour(n, kDeficit);
        return nullptr;
    }
    // Swap n with its in-order successor s, then remove n from s's right
    // subtree, where it now sits as the leftmost node.
    Block* parent = n;
    Block* s = n->right;
    while (s->left != nullptr) {
        parent = s;
        s = s->left;
    }
    Block* const nLeft = n->left;
    Block* const nRight = n->right;
    Block* const sRight = s->right;
    const uint8_t nColour = Colour(n);
    const uint8_t sColour = Colour(s);
    s->left = nLeft;
    if (parent == n) {
        s->right = n;
    } else {
        s->right = nRight;
        parent->left = n;
    }
    SetColour(s, nColour);
    n->left = nullptr;
    n->right = sRight;
    SetColour(n, sColour);
    s->right = RemoveFromTree(s->right, n);
    return BalanceR(s, n);
}

CustomAllocator::Block* CustomAllocator::RotateL(Block* h) {
    Block* x = h->right;
    h->right = x->left;
    x->left = h;
    SetColour(x, Colour(h));
    SetColour(h, kRed);
    return x;
}

CustomAllocator::Block* CustomAllocator::RotateR(Block* h) {
    Block* x = h->left;
    h->left = x->right;
    x->right = h;
    SetColour(x, Colour(h));
    SetColour(h, kRed);
    return x;
}

void CustomAllocator::Split(Block* h) {
    SetColour(h, kRed);
    if (h->left != nullptr) SetColour(h->left, kBlack);
    if (h->right != nullptr) SetColour(h->right, kBlack);
}

CustomAllocator::Block* CustomAllocator::BalanceL(Block* h, Block* n) {
    if (Colour(n) != kDeficit) return h;
    Block* r = h->right;
    if (r == nullptr) return h;
    if (IsRed(r->left)) {
        h->right = RotateR(r);
        h = RotateL(h);
        SetColour(h->left, kBlack);
        SetColour(h->right, kBlack);
        SetColour(n, kBlack);
        return h;
    }
    h = RotateL(h);
    if (Colour(h) != kBlack) {
        SetColour(h, kBlack);
        SetColour(n, kBlack);
    }
    return h;
}

CustomAllocator::Block* CustomAllocator::BalanceR(Block* h, Block* n) {
    if (Colour(n) != kDeficit) return h;
    Block* l = h->left;
    if (l != nullptr) {
        if (IsRed(l->left)) {
            Block* x = RotateR(h);
            SetColour(x->left, kBlack);
            SetColour(x->right, kBlack);
            SetColour(n, kBlack);
            return x;
        }
        if (IsRed(l)) {
            if (l->right != nullptr && IsRed(l->right->left)) {
                h->left = RotateL(l);
                Block* x = RotateR(h);
                SetColour(x->right, kBlack);
                if (x->left->right != nullptr) SetColour(x->left->right, kBlack);
                SetColour(n, kBlack);
                return x;
            }
            Block* x = RotateR(h);
            SetColour(x->right, kBlack);
            if (x->right->left != nullptr) SetColour(x->right->left, kRed);
            SetColour(n, kBlack);
            return x;
        }
        SetColour(l, kRed);
    }
    if (Colour(h) != kBlack) {
        SetColour(h, kBlack);
        SetColour(n, kBlack);
    }
    return h;
}

uint32_t CustomAllocator::GetTotalMemorySize() const {
    ScopedShortLock hold(lock_);
    return totalSize_;
}

uint32_t CustomAllocator::GetUsedMemorySize() const {
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    ScopedShortLock hold(lock_);
    uint32_t heldBytes, heldBlocks;
    SumHeldLocked(&heldBytes, &heldBlocks);
    uint32_t used = 0;
    for (const Block* b = first_; b != nullptr; b = b->next) {
        if (!IsFree(b)) used += b->size + kHeaderSize;
    }
    return used - heldBytes;
}

uint32_t CustomAllocator::GetAllocateCount() const {
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    ScopedShortLock hold(lock_);
    uint32_t heldBytes, heldBlocks;
    SumHeldLocked(&heldBytes, &heldBlocks);
    uint32_t count = 0;
    for (const Block* b = first_; b != nullptr; b = b->next) {
        if (!IsFree(b)) ++count;
    }
    return count - heldBlocks;
}

uint32_t CustomAllocator::GetBlockCount(const Block* node) const {
    if (node == nullptr) return 0;
    return 1 + GetBlockCount(node->left) + GetBlockCount(node->right);
}

uint32_t CustomAllocator::GetFreeBlockCount() const {
    ScopedShortLock hold(lock_);
    return GetBlockCount(root_);
}

uint32_t CustomAllocator::GetLargestFreePayload() const {
    ScopedShortLock hold(lock_);
    const Block* b = root_;
    if (b == nullptr) return 0;
    while (b->right != nullptr) b = b->right;
    return b->size;
}

uint32_t CustomAllocator::GetSmallSlotCount() const {
    ScopedShortLock hold(lock_);
    return smallCount_;
}

uint32_t CustomAllocator::GetFreeSmallSlotCount() const {
    // The shared list plus what every thread holds for this allocator.
    CacheRegistry& registry = CacheRegistry::Get();
    ScopedShortLock registryHold(registry.lock);
    uint32_t count = 0;
    for (const ThreadCache* c = registry.head; c != nullptr; c = c->next) {
        if (c->owner.load(std::memory_order_relaxed) == this) count += c->slotCount.load(std::memory_order_relaxed);
    }
    ScopedShortLock hold(lock_);
    return count + smallFreeCount_;
}

uint32_t CustomAllocator::GetPayloadSize(const void* p) const {
    ScopedShortLock hold(lock_);
    if (p == nullptr) return 0;
    if (InSmallPool(p)) {
        if (!IsSlotStart(p)) return 0;
        return slotLive_[SlotIndex(p)] != 0 ? kSmallSlotSize : 0;
    }
    if (!IsLiveAllocatedPayload(p)) return 0;
    return BlockOf(p)->size;
}

bool CustomAllocator::IsSmallSlot(const void* p) const {
    ScopedShortLock hold(lock_);
    return InSmallPool(p) && IsSlotStart(p);
}

namespace {

// In-order walk checking the (size, address) order and that every node is a
// free block; counts the nodes.
bool CheckTreeOrder(const Block* h, const Block*& previous, uint32_t& count) {
    if (h == nullptr) return true;
    if (!CheckTreeOrder(h->left, previous, count)) return false;
    if (!IsFree(h) || h->magic != kLiveMagic) return false;
    if (previous != nullptr && !Less(previous, h)) return false;
    previous = h;
    ++count;
    return CheckTreeOrder(h->right, previous, count);
}

int BlackHeight(const Block* h) {
    if (h == nullptr) return 1;
    if (Colour(h) == kDeficit) return -1;
    if (IsRed(h->right)) return -1;  // left-leaning
    if (IsRed(h) && IsRed(h->left)) return -1;
    const int l = BlackHeight(h->left);
    const int r = BlackHeight(h->right);
    if (l < 0 || r < 0 || l != r) return -1;
    return l + (IsRed(h) ? 0 : 1);
}

}  // namespace

bool CustomAllocator::Validate() const {
    ScopedShortLock hold(lock_);
    if (area_ == nullptr) return root_ == nullptr && first_ == nullptr && last_ == nullptr;
    if (first_ != BlockAt(area_)) return false;
    uint32_t freeBlocks = 0;
    const Block* previous = nullptr;
    for (const Block* b = first_; b != nullptr; b = b->next) {
        if (b->magic != kLiveMagic || b->prev != previous) return false;
        const uint8_t* end = reinterpret_cast<const uint8_t*>(b) + kHeaderSize + b->size;
        if (b->size % kAlignment != 0 || end > area_ + totalSize_) return false;
        if (b->next != nullptr) {
            if (reinterpret_cast<const uint8_t*>(b->next) != end) return false;
            if (IsFree(b) && IsFree(b->next)) return false;  // coalescing missed
        } else {
            if (b != last_ || end != area_ + totalSize_) return false;
        }
        if (IsFree(b)) ++freeBlocks;
        previous = b;
    }
    const Block* order = nullptr;
    uint32_t treeNodes = 0;
    if (!CheckTreeOrder(root_, order, treeNodes)) return false;
    return treeNodes == freeBlocks;
}

int CustomAllocator::CheckBalance() const {
    ScopedShortLock hold(lock_);
    if (root_ != nullptr && IsRed(root_)) return -1;
    return BlackHeight(root_);
}

}  // namespace MIRNEngine
