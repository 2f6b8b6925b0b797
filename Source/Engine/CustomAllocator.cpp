#include "Engine/CustomAllocator.h"

#include <cstdio>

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
// Second word of a slot on the free list (after the next-slot link). A slot
// released while it carries the mark is checked against the list, so user
// data that happens to hold the value costs a walk, never a lost release.
constexpr uintptr_t kFreeSlotMark = static_cast<uintptr_t>(0x534C4F5446524545ull);  // "SLOTFREE"

void MarkFreeSlot(void* slot, void* next) {
    void** words = static_cast<void**>(slot);
    words[0] = next;
    words[1] = reinterpret_cast<void*>(kFreeSlotMark);
}

bool HasFreeSlotMark(const void* slot) {
    return reinterpret_cast<uintptr_t>(static_cast<void* const*>(slot)[1]) == kFreeSlotMark;
}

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
    b->reserved1 = 0;
    b->prev = b->next = b->left = b->right = nullptr;
}

}  // namespace

CustomAllocator::CustomAllocator()
    : area_(nullptr),
      totalSize_(0),
      root_(nullptr),
      first_(nullptr),
      last_(nullptr),
      smallFree_(nullptr),
      smallCount_(0),
      smallPoolStart_(0),
      smallPoolEnd_(0),
      doubleReleases_(0) {}

CustomAllocator::~CustomAllocator() { Finalize(); }

bool CustomAllocator::Initialize(void* area, uint32_t size) {
    ScopedLock lock(mutex_);
    area_ = nullptr;
    totalSize_ = 0;
    root_ = first_ = last_ = nullptr;
    smallFree_ = nullptr;
    smallCount_ = 0;
    smallPoolStart_ = smallPoolEnd_ = 0;
    doubleReleases_ = 0;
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
        uint8_t* pool = static_cast<uint8_t*>(Allocate(static_cast<uint32_t>(count * kSmallSlotSize)));
        if (pool != nullptr) {
            smallCount_ = static_cast<uint32_t>(count);
            smallPoolStart_ = reinterpret_cast<uint64_t>(pool);
            smallPoolEnd_ = smallPoolStart_ + count * kSmallSlotSize;
            for (uint64_t i = 0; i < count; ++i)
                MarkFreeSlot(pool + i * kSmallSlotSize, (i + 1 < count) ? pool + (i + 1) * kSmallSlotSize : nullptr);
            smallFree_ = pool;
        }
    }
    return true;
}

void* CustomAllocator::Allocate(uint32_t size) {
    ScopedLock lock(mutex_);
    if (size == 0) return nullptr;
    if (size <= kSmallSlotSize && smallFree_ != nullptr) return PopSmallSlot();
    uint32_t need;
    if (!RoundUp(size, need)) return nullptr;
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
    ScopedLock lock(mutex_);
    if (size == 0) return nullptr;
    if (size <= kSmallSlotSize && smallFree_ != nullptr) return PopSmallSlot();
    uint32_t need;
    if (!RoundUp(size, need)) return nullptr;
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
    ScopedLock lock(mutex_);
    if (p == nullptr) return;
    if (InSmallPool(p)) {
        if (!IsSlotStart(p)) return;
        if (HasFreeSlotMark(p)) {
            bool onList = false;
            WalkSmallFreeList(p, &onList);
            if (onList) {
                // A second release would put the slot on the list twice and
                // hand it to two owners.
                ++doubleReleases_;
                std::fprintf(stderr, "CustomAllocator: slot %p released twice; the second release is ignored\n", p);
                return;
            }
        }
        MarkFreeSlot(p, smallFree_);
        smallFree_ = p;
        return;
    }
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

void* CustomAllocator::PopSmallSlot() {
    void* slot = smallFree_;
    void** words = static_cast<void**>(slot);
    smallFree_ = words[0];
    words[1] = nullptr;  // handed out: no longer marked free
    return slot;
}

uint32_t CustomAllocator::GetDoubleReleaseCount() const {
    ScopedLock lock(mutex_);
    return doubleReleases_;
}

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
    return b->magic == kLiveMagic && !IsFree(b);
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
    ScopedLock lock(mutex_);
    return totalSize_;
}

uint32_t CustomAllocator::GetUsedMemorySize() const {
    ScopedLock lock(mutex_);
    uint32_t used = 0;
    for (const Block* b = first_; b != nullptr; b = b->next) {
        if (!IsFree(b)) used += b->size + kHeaderSize;
    }
    return used;
}

uint32_t CustomAllocator::GetAllocateCount() const {
    ScopedLock lock(mutex_);
    uint32_t count = 0;
    for (const Block* b = first_; b != nullptr; b = b->next) {
        if (!IsFree(b)) ++count;
    }
    return count;
}

uint32_t CustomAllocator::GetBlockCount(const Block* node) const {
    if (node == nullptr) return 0;
    return 1 + GetBlockCount(node->left) + GetBlockCount(node->right);
}

uint32_t CustomAllocator::GetFreeBlockCount() const {
    ScopedLock lock(mutex_);
    return GetBlockCount(root_);
}

uint32_t CustomAllocator::GetLargestFreePayload() const {
    ScopedLock lock(mutex_);
    const Block* b = root_;
    if (b == nullptr) return 0;
    while (b->right != nullptr) b = b->right;
    return b->size;
}

uint32_t CustomAllocator::GetSmallSlotCount() const {
    ScopedLock lock(mutex_);
    return smallCount_;
}

uint32_t CustomAllocator::GetFreeSmallSlotCount() const {
    ScopedLock lock(mutex_);
    return WalkSmallFreeList(nullptr, nullptr);
}

uint32_t CustomAllocator::WalkSmallFreeList(const void* p, bool* found) const {
    if (found) *found = false;
    uint32_t count = 0;
    for (const void* s = smallFree_; s != nullptr && count <= smallCount_; s = *static_cast<void* const*>(s)) {
        if (found && s == p) *found = true;
        ++count;
    }
    return count;
}

uint32_t CustomAllocator::GetPayloadSize(const void* p) const {
    ScopedLock lock(mutex_);
    if (p == nullptr) return 0;
    if (InSmallPool(p)) {
        if (!IsSlotStart(p)) return 0;
        bool released = false;  // a slot on the free list is not live
        WalkSmallFreeList(p, &released);
        return released ? 0 : kSmallSlotSize;
    }
    if (!IsLiveAllocatedPayload(p)) return 0;
    return BlockOf(p)->size;
}

bool CustomAllocator::IsSmallSlot(const void* p) const {
    ScopedLock lock(mutex_);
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
    ScopedLock lock(mutex_);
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
    ScopedLock lock(mutex_);
    if (root_ != nullptr && IsRed(root_)) return -1;
    return BlackHeight(root_);
}

}  // namespace MIRNEngine
