#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {
class Node;
}

// Shared set-up of the fuzz targets. Each target is one file in targets/
// defining LLVMFuzzerTestOneInput over the entry point the game calls.
namespace tv2fuzz {

// Once per process: a fresh writable directory (removed at exit) for the
// engine's file service, and the log dropped unless TV2_FUZZ_LOG is set (a
// parser logging every bad input would spend the run printing).
void setUpEngine();
// The writable directory, ending in "/".
const std::string& writableDir();

std::string text(const uint8_t* data, size_t size);
// Ends the run when an input the parser accepted contradicts itself: a wrong
// result counts as a find, not only a crash.
inline void require(bool holds) {
    if (!holds) std::abort();
}
// The line of the text from *at to the next line feed (or the end); *at
// moves past it. Past the end, "".
std::string nextLine(const std::string& text, size_t* at);
// A master row kept alive past its table's reference, which the pool takes.
template <class T>
T* keepRow(T* row) {
    row->retain();
    return row;
}
// Writes bytes to a file of the writable directory; the path.
std::string writeFile(const std::string& name, const std::string& bytes);

// Visits the node as a scene root and renders the frame through the
// recording backend (no GL), as the director does when a frame is drawn.
void drawFrame(engine::Node* node);

// Drains the frame pool until it is empty: nodes a drain frees hand their
// parts and their stopped actions' targets to the next drain, which the
// game's next frames would run; nothing of one input may outlive it.
void drainPool();

}  // namespace tv2fuzz

// For targets whose format nests (JSON): a custom mutator that now and then
// repeats a short run of the input many times over ("{\"a\":" a thousand
// times), so nesting far deeper than random mutation reaches gets tried.
// Every other mutation is libFuzzer's own.
#define TV2_FUZZ_NESTING_MUTATOR                                                                           \
    extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);                        \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) { \
        return tv2fuzz::mutateNesting(data, size, maxSize, seed, LLVMFuzzerMutate);                        \
    }

namespace tv2fuzz {
size_t mutateNesting(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                     size_t (*mutate)(uint8_t*, size_t, size_t));
}  // namespace tv2fuzz
