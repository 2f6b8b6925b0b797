#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "base/Types.h"

namespace engine {
class Node;
}

namespace labeltest {

// Frame the label tests draw into: wide enough for a line of text.
constexpr int kFrameWidth = 256;
constexpr int kFrameHeight = 128;

// Makes the shared test context current at the label frame size; false when
// this machine has no GL.
bool useGL();

// Pixels of the framebuffer, rows bottom-up (GL order), as drawn.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    engine::Color4B at(int x, int y) const;
    // A pixel counts as ink when any colour channel is above the threshold
    // (the frame is cleared to black).
    bool isInk(int x, int y, int threshold = 40) const;
    int inkCount(int threshold = 40) const;
    // Ink pixels whose centres lie outside the rectangle grown by margin.
    int inkOutside(const engine::Rect& box, float margin = 0, int threshold = 40) const;
    // Bounding box of the ink in pixels (x, y of the lowest-left ink pixel,
    // size covering the highest-right one); zero when there is none.
    engine::Rect inkBounds(int threshold = 40) const;
};

// Clears to black, draws the node as a root (no parent transform) through
// the GL backend with a projection of one unit per pixel, and reads back.
Frame render(engine::Node* node);

// Installed fonts the tests rely on (Debian's fonts-dejavu-core and
// fonts-noto-cjk); "" when missing.
std::string dejaVuSans();
std::string notoSansCJK();

}  // namespace labeltest
