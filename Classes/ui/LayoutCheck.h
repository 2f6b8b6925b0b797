#pragma once
#include <string>
#include <vector>

#include "base/Types.h"

namespace engine {
class Node;
}

// What the code that builds a node tells the layout check of it
// (engine::Node::addLayoutMarks). Each place that sets one says why.
namespace layout_marks {
// Stands over what is under it on purpose: a badge on its icon, a number on
// its plate, a cursor on its target.
constexpr unsigned ON_PURPOSE = 1u << 0;
// Asked for a picture that was not found: it draws nothing.
constexpr unsigned MISSING_PICTURE = 1u << 1;
// Drawn in place of a picture whose file is missing.
constexpr unsigned STAND_IN = 1u << 2;
// A window's title, a window's message, a card naming a unit, item or
// guest: it (or a text under it) must show something.
constexpr unsigned TITLE = 1u << 3;
constexpr unsigned MESSAGE = 1u << 4;
constexpr unsigned CARD = 1u << 5;
// One piece of a window or frame drawn in several sprites: what lies across
// its pieces lies on the one window.
constexpr unsigned PIECE = 1u << 6;
// A plain colour fill: over the whole screen it dims what is under it, as
// a dialog's or a screen's own mask does.
constexpr unsigned FILL = 1u << 7;
}  // namespace layout_marks

// One drawn thing of a standing screen as the layout check weighs it. Boxes
// are in screen points, origin top left, y down.
struct LayoutBox {
    enum Kind { TEXT, PICTURE, BUTTON, PANEL, GROUP };
    Kind kind = PICTURE;
    std::string name;
    engine::Rect box;
    // The box of the text's own frame (a label with dimensions); zero when none.
    engine::Rect frame;
    // The nearest collected node above it (-1 at the top).
    int parent = -1;
    unsigned marks = 0;
    // A clip (a scrolling list, a layer's clip) cuts it on purpose.
    bool clipped = false;
    // A text (or a marked node) that shows no characters.
    bool empty = false;
    // The character boxes of a text.
    std::vector<engine::Rect> glyphs;
    // A plain fill dark enough to dim or hide what is drawn before it (a
    // dialog's cover, a screen's mask over its field): what lies under it,
    // where it lies, is not weighed against what stands above it.
    bool cover = false;
};

// A finding: one line, without the "layout:" prefix and the screen's name.
struct LayoutFinding {
    std::string kind;
    std::string line;
};

// The node tree from root as it is drawn: visible nodes on the screen (0, 0
// to size), texts (engine labels and glyph-sprite labels), pictures,
// buttons, nine- and three-piece panels, marked nodes.
std::vector<LayoutBox> collectLayout(engine::Node* root, const engine::Size& screen);
// Every finding of the boxes on a screen of that size.
std::vector<LayoutFinding> findLayoutFaults(const std::vector<LayoutBox>& boxes, const engine::Size& screen);
// Both, each finding one line "layout: <screen>: <finding>".
std::vector<std::string> checkLayout(engine::Node* root, const engine::Size& screen, const std::string& screenName);
