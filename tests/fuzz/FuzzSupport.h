#pragma once
#include <cstddef>
#include <cstdint>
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
// Writes bytes to a file of the writable directory; the path.
std::string writeFile(const std::string& name, const std::string& bytes);

// Visits the node as a scene root and renders the frame through the
// recording backend (no GL), as the director does when a frame is drawn.
void drawFrame(engine::Node* node);

}  // namespace tv2fuzz
