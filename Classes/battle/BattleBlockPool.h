#pragma once
#include <cstddef>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TV2_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TV2_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TV2_POOL_POISON(p, n) ((void)(p), (void)(n))
#define TV2_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// Memory kept for the next object of one class: the records a hit makes and
// drops (its parameters, its log line) reuse the blocks of earlier ones
// instead of going to the heap each time. Only the memory is kept; who owns
// an object, and when it dies, is as before. A class opts in with
// TV2_BATTLE_BLOCK_POOL(Class) in its body. A block of another size (a
// derived class) goes to the heap as usual. The kept blocks outlive every
// object (nothing frees them at exit, so an object a static holds can still
// be given back then); they are listed in the pool's own static slots, not
// linked through the blocks, so the leak checker still sees them held.
// Under the address sanitizer a kept block is poisoned until it is taken
// again, so a read of a dropped object still stops the run as it would on
// the heap.
template <class T, std::size_t Keep = 64>
class BattleBlockPool {
public:
    static void* take(std::size_t size) {
        Blocks& blocks = kept();
        std::lock_guard<std::mutex> lock(*blocks.mutex);
        if (size == sizeof(T) && blocks.count > 0) {
            void* block = blocks.slots[--blocks.count];
            blocks.slots[blocks.count] = nullptr;
            TV2_POOL_UNPOISON(block, sizeof(T));
            return block;
        }
        return ::operator new(size);
    }

    static void give(void* p, std::size_t size) noexcept {
        if (!p) return;
        Blocks& blocks = kept();
        std::lock_guard<std::mutex> lock(*blocks.mutex);
        if (size == sizeof(T) && blocks.count < Keep) {
            blocks.slots[blocks.count++] = p;
            TV2_POOL_POISON(p, sizeof(T));
            return;
        }
        ::operator delete(p);
    }

    // Blocks waiting for the next object (for tests).
    static std::size_t keptCount() {
        Blocks& blocks = kept();
        std::lock_guard<std::mutex> lock(*blocks.mutex);
        return blocks.count;
    }

private:
    static_assert(alignof(T) <= alignof(std::max_align_t), "blocks come from plain operator new");

    struct Blocks {
        std::mutex* mutex;
        std::size_t count;
        void* slots[Keep];
    };

    static Blocks& kept() {
        static Blocks blocks{new std::mutex(), 0, {}};
        return blocks;
    }
};

#define TV2_BATTLE_BLOCK_POOL(Class)                                                              \
    static void* operator new(std::size_t size) { return BattleBlockPool<Class>::take(size); }    \
    static void operator delete(void* p, std::size_t size) noexcept { BattleBlockPool<Class>::give(p, size); }
