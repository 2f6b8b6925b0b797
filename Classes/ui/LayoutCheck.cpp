// The layout check: what a player would see collided, cut or empty on a
// standing screen. One walk turns the node tree into boxes; one table of
// finding kinds weighs them, each kind a rule on one box or on a pair.
#include "ui/LayoutCheck.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <unordered_map>

#include "core/Node.h"
#include "label/Label.h"
#include "nodes/ClippingNode.h"
#include "nodes/Scale9Sprite.h"
#include "nodes/Sprite.h"
#include "texture/TextureCache.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {
// What two boxes must share, and how far one may stand past another it is
// laid in, before the eye sees it: anti-aliased edges touch.
constexpr float kSlack = 2.0f;
// Two characters whose ink shares this much of the smaller stand on one another.
constexpr float kGlyphShare = 0.4f;
// A fill at least this opaque dims what is under it on purpose; a lighter tint
// leaves it to be read.
constexpr int kCoverOpacity = 128;

// ---------------------------------------------------------------- the walk

struct Walk {
    Size screen;
    std::vector<LayoutBox> boxes;
    // A button's images are siblings of its node on its layer.
    std::unordered_map<const Node*, const SpriteButton*> normalOf;
    std::unordered_map<const Node*, bool> buttonLook;
};

bool hasArea(const Rect& r) { return r.size.width > 0 && r.size.height > 0; }

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// A node-space rectangle in world points (y up).
Rect worldRect(const Node* node, const Rect& local) {
    const engine::Mat4 m = node->getNodeToWorldTransform();
    const Vec2 corners[4] = {m.transformPoint(Vec2(local.getMinX(), local.getMinY())),
                             m.transformPoint(Vec2(local.getMaxX(), local.getMinY())),
                             m.transformPoint(Vec2(local.getMinX(), local.getMaxY())),
                             m.transformPoint(Vec2(local.getMaxX(), local.getMaxY()))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// World points to the screen's (y down).
Rect screenRect(const Walk& walk, const Rect& world) {
    return Rect(world.origin.x, walk.screen.height - world.getMaxY(), world.size.width, world.size.height);
}

std::string shortClass(const Node* node) {
    const std::string name = typeid(*node).name();
    // The mangled name's last identifier (a class in a namespace comes after
    // it): digits give each one's length.
    std::string last = name;
    for (size_t i = 0; i < name.size();) {
        if (!(name[i] >= '0' && name[i] <= '9')) {
            ++i;
            continue;
        }
        size_t len = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') len = len * 10 + (name[i++] - '0');
        if (i + len > name.size()) break;
        last = name.substr(i, len);
        i += len;
    }
    return last;
}

std::string describe(const Node* node, const std::string& text) {
    std::string out = shortClass(node);
    if (!node->getName().empty()) out += " '" + node->getName() + "'";
    if (node->getTag() != -1) out += " tag " + std::to_string(node->getTag());
    if (!text.empty()) out += " \"" + text + "\"";
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        const std::string key =
            sprite->getTexture() ? engine::TextureCache::getInstance()->getKeyForTexture(sprite->getTexture()) : "";
        if (!key.empty()) out += " " + key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
    }
    return out;
}

void gatherButtons(Walk& walk, const Node* node) {
    if (auto* button = dynamic_cast<const SpriteButton*>(node)) {
        if (button->getNormalSprite()) walk.normalOf[button->getNormalSprite()] = button;
        for (const Node* look : {static_cast<const Node*>(button->getLabelSprite()),
                                 static_cast<const Node*>(button->getPressedSprite()),
                                 static_cast<const Node*>(button->getPressedLabelSprite()),
                                 static_cast<const Node*>(button->getDecoratSprite()),
                                 static_cast<const Node*>(button->getActionProxy())})
            if (look) walk.buttonLook[look] = true;
    }
    for (const Node* child : node->getChildren()) gatherButtons(walk, child);
}

bool isPanel(const Node* node) {
    return dynamic_cast<const engine::Scale9Sprite*>(node) || dynamic_cast<const CScale9GameSprite*>(node) ||
           dynamic_cast<const CScale3GameSprite*>(node);
}

// Whether a marked node shows a character anywhere under it.
bool showsText(const Node* node) {
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) return false;
    if (auto* label = dynamic_cast<const engine::Label*>(node)) return hasArea(label->getInkBounds());
    if (auto* glyphs = dynamic_cast<const BitmapLabelEx*>(node)) {
        if (!glyphs->getString().empty() && glyphs->getChildrenCount() > 0) return true;
    }
    for (const Node* child : node->getChildren())
        if (showsText(child)) return true;
    return false;
}

int add(Walk& walk, LayoutBox box) {
    walk.boxes.push_back(std::move(box));
    return static_cast<int>(walk.boxes.size()) - 1;
}

void visit(Walk& walk, const Node* node, int parent, const Rect& clip, bool underClip, bool inPanel) {
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) {
        // A hidden title or card names nothing: said as empty.
        const unsigned mustShow = layout_marks::TITLE | layout_marks::MESSAGE | layout_marks::CARD;
        if ((node->getLayoutMarks() & mustShow) && node->getParent() && node->getParent()->isVisible()) {
            LayoutBox box;
            box.kind = LayoutBox::GROUP;
            box.name = describe(node, "");
            box.parent = parent;
            box.marks = node->getLayoutMarks();
            box.empty = true;
            add(walk, box);
        }
        return;
    }
    Rect nodeClip = clip;
    bool clipsHere = false;
    if (auto* layer = dynamic_cast<const GameLayer*>(node)) {
        if (hasArea(layer->getClipRect())) nodeClip = intersection(nodeClip, layer->getClipRect()), clipsHere = true;
    } else if (auto* clipping = dynamic_cast<const engine::ClippingNode*>(node)) {
        if (const Node* stencil = clipping->getStencil()) {
            const Rect area = worldRect(stencil, Rect(Vec2(), stencil->getContentSize()));
            if (hasArea(area)) nodeClip = intersection(nodeClip, area), clipsHere = true;
        }
    } else if (auto* rectangle = dynamic_cast<const engine::ClippingRectangleNode*>(node)) {
        nodeClip = intersection(nodeClip, worldRect(node, rectangle->getClippingRegion())), clipsHere = true;
    }
    // A layer's clip of the whole window cuts nothing.
    const Rect whole(0, 0, walk.screen.width, walk.screen.height);
    if (clipsHere && nodeClip.size.width >= whole.size.width && nodeClip.size.height >= whole.size.height)
        clipsHere = false;
    underClip = underClip || clipsHere;

    LayoutBox box;
    box.parent = parent;
    box.marks = node->getLayoutMarks();
    Rect world;
    bool collect = false;
    bool descend = true;
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
        const Rect ink = label->getInkBounds();
        box.kind = LayoutBox::TEXT;
        box.name = describe(node, label->getString());
        box.empty = !hasArea(ink);
        world = hasArea(ink) ? worldRect(node, ink) : worldRect(node, Rect(Vec2(), node->getContentSize()));
        for (const engine::Label::Letter& letter : label->getLetters())
            if (letter.hasInk()) box.glyphs.push_back(screenRect(walk, worldRect(node, letter.rect)));
        if (label->getDimensions().width > 0)
            box.frame = screenRect(walk, worldRect(node, Rect(Vec2(), node->getContentSize())));
        collect = !box.empty || box.marks != 0;
    } else if (auto* glyphs = dynamic_cast<const BitmapLabelEx*>(node)) {
        box.kind = LayoutBox::TEXT;
        box.name = describe(node, glyphs->getString());
        bool any = false;
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible() || !hasArea(Rect(Vec2(), child->getContentSize()))) continue;
            const Rect g = worldRect(child, Rect(Vec2(), child->getContentSize()));
            box.glyphs.push_back(screenRect(walk, g));
            world = any ? world.unionWithRect(g) : g;
            any = true;
        }
        box.empty = !any;
        if (!any) world = worldRect(node, Rect(Vec2(), Size()));
        collect = any || box.marks != 0;
        descend = false;
    } else if (walk.buttonLook.count(node)) {
        // A button's own label, pressed look and decoration lie on its plate.
    } else if (auto buttonIt = walk.normalOf.find(node); buttonIt != walk.normalOf.end()) {
        box.kind = LayoutBox::BUTTON;
        box.name = "button tag " + std::to_string(buttonIt->second->getTouchTag()) + " " + describe(node, "");
        box.marks |= buttonIt->second->getLayoutMarks();
        world = worldRect(node, Rect(Vec2(), node->getContentSize()));
        collect = hasArea(world);
    } else if (isPanel(node)) {
        box.kind = LayoutBox::PANEL;
        box.name = describe(node, "");
        world = worldRect(node, Rect(Vec2(), node->getContentSize()));
        collect = hasArea(world);
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        box.kind = LayoutBox::PICTURE;
        box.name = describe(node, "");
        world = worldRect(node, Rect(Vec2(), node->getContentSize()));
        // The pieces of a panel are the panel.
        collect = !inPanel && (hasArea(world) || (box.marks & layout_marks::MISSING_PICTURE));
        // A fill (no picture of its own, or the plain fill texture) dark
        // enough covers what came before it where it lies: a dialog's cover,
        // a screen's mask over its field, an opaque plate.
        box.cover = (!sprite->getTexture() || (box.marks & layout_marks::FILL)) &&
                    !(box.marks & layout_marks::MISSING_PICTURE) && !underClip &&
                    node->getDisplayedOpacity() >= kCoverOpacity;
    } else if (box.marks != 0) {
        box.kind = LayoutBox::GROUP;
        box.name = describe(node, "");
        world = worldRect(node, Rect(Vec2(), node->getContentSize()));
        collect = true;
    }
    const unsigned mustShow = layout_marks::TITLE | layout_marks::MESSAGE | layout_marks::CARD;
    if ((box.marks & mustShow) && box.kind != LayoutBox::TEXT) box.empty = !showsText(node);
    int here = parent;
    if (collect) {
        const Rect shown = intersection(world, nodeClip);
        // A node without a size (a picture that is missing) counts where it stands.
        const bool onScreen = hasArea(shown) || (!hasArea(world) && nodeClip.containsPoint(world.origin));
        if (onScreen) {
            if (underClip && hasArea(world) &&
                (shown.size.width + kSlack < world.size.width || shown.size.height + kSlack < world.size.height)) {
                box.clipped = true;
                world = shown;
            }
            box.box = screenRect(walk, world);
            if (box.kind == LayoutBox::TEXT) {
                const Rect seen = box.box;
                box.glyphs.erase(std::remove_if(box.glyphs.begin(), box.glyphs.end(),
                                                [&](const Rect& g) { return !hasArea(intersection(g, seen)); }),
                                 box.glyphs.end());
            }
            here = add(walk, box);
        }
        // Wholly outside what is drawn it is not weighed; its children may still show.
    }
    if (!descend) return;
    const bool panel = inPanel || isPanel(node);
    for (const Node* child : node->getChildren()) visit(walk, child, here, nodeClip, underClip, panel);
}

// ---------------------------------------------------------------- the kinds

struct Boxes {
    const std::vector<LayoutBox>& all;
    Rect screen;
    bool above(int upper, int lower) const {
        for (int i = all[lower].parent; i >= 0; i = all[i].parent)
            if (i == upper) return true;
        return false;
    }
    // A picture some text is laid on (under it in the tree, or inside its box).
    bool isPlate(int p) const {
        for (size_t t = 0; t < all.size(); ++t)
            if (all[t].kind == LayoutBox::TEXT && !all[t].empty && above(p, static_cast<int>(t))) return true;
        return false;
    }
};

bool overlaps(const Rect& a, const Rect& b) {
    const Rect i = intersection(a, b);
    return i.size.width > kSlack && i.size.height > kSlack;
}
bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}
bool onPurpose(const LayoutBox& b) { return b.marks & layout_marks::ON_PURPOSE; }
bool shownText(const LayoutBox& b) { return b.kind == LayoutBox::TEXT && !b.empty; }
bool isPicture(const LayoutBox& b) {
    return (b.kind == LayoutBox::PICTURE && !(b.marks & layout_marks::PIECE)) || b.kind == LayoutBox::BUTTON ||
           b.kind == LayoutBox::PANEL;
}

// --- rules on one box
bool cutByEdge(const Boxes& s, int i) {
    const LayoutBox& b = s.all[i];
    if (b.clipped || !hasArea(b.box) || onPurpose(b)) return false;
    const bool weighed = shownText(b) || b.kind == LayoutBox::BUTTON || b.kind == LayoutBox::PANEL ||
                         (b.kind == LayoutBox::PICTURE && s.isPlate(i));
    return weighed && overlaps(b.box, s.screen) && !inside(b.box, s.screen);
}
bool runsPastFrame(const Boxes& s, int i) {
    const LayoutBox& b = s.all[i];
    return shownText(b) && hasArea(b.frame) && !inside(b.box, b.frame);
}
bool missingPicture(const Boxes& s, int i) { return s.all[i].marks & layout_marks::MISSING_PICTURE; }
bool standIn(const Boxes& s, int i) { return s.all[i].marks & layout_marks::STAND_IN; }
bool digitsOnOneAnother(const Boxes& s, int i) {
    const std::vector<Rect>& g = s.all[i].glyphs;
    for (size_t a = 0; a < g.size(); ++a)
        for (size_t b = a + 1; b < g.size(); ++b) {
            const Rect shared = intersection(g[a], g[b]);
            const float smaller = std::min(g[a].size.width * g[a].size.height, g[b].size.width * g[b].size.height);
            if (smaller > 0 && shared.size.width * shared.size.height > kGlyphShare * smaller) return true;
        }
    return false;
}
bool emptyNamed(const Boxes& s, int i) {
    const LayoutBox& b = s.all[i];
    return b.empty && (b.marks & (layout_marks::TITLE | layout_marks::MESSAGE | layout_marks::CARD));
}

// --- rules on a pair (each pair once, i before j in the walk)
bool textsOverlap(const Boxes& s, int i, int j) {
    const LayoutBox &a = s.all[i], &b = s.all[j];
    return shownText(a) && shownText(b) && !onPurpose(a) && !onPurpose(b) && overlaps(a.box, b.box);
}
// A text and a picture that share ink, the drawn part of the text (what the
// screen's edge leaves of it) not laid inside the picture.
bool straddles(const Boxes& s, int t, int p) {
    const LayoutBox &text = s.all[t], &picture = s.all[p];
    const Rect drawn = intersection(text.box, s.screen);
    return shownText(text) && isPicture(picture) && !onPurpose(text) && !onPurpose(picture) &&
           !s.above(t, p) && overlaps(drawn, picture.box) && !inside(drawn, picture.box);
}
bool textOverPicture(const Boxes& s, int i, int j) {
    return (straddles(s, i, j) && !s.above(j, i)) || (straddles(s, j, i) && !s.above(i, j));
}
bool textPastPlate(const Boxes& s, int i, int j) {
    return (straddles(s, j, i) && s.above(i, j)) || (straddles(s, i, j) && s.above(j, i));
}

struct OneRule {
    const char* kind;
    const char* says;
    bool (*finds)(const Boxes&, int);
};
struct PairRule {
    const char* kind;
    const char* says;
    bool (*finds)(const Boxes&, int, int);
};
const OneRule kOne[] = {
    {"cut", "cut by the screen's edge", cutByEdge},
    {"past-frame", "text runs past its own box", runsPastFrame},
    {"missing", "picture with a missing texture", missingPicture},
    {"stand-in", "picture drawn with a stand-in", standIn},
    {"digits", "characters stand on one another", digitsOnOneAnother},
    {"empty", "empty where something is named", emptyNamed},
};
const PairRule kPairs[] = {
    {"texts", "texts overlap", textsOverlap},
    {"over-picture", "text over a picture not its own", textOverPicture},
    {"past-plate", "text runs past the plate it is laid in", textPastPlate},
};

std::string boxText(const LayoutBox& b) {
    char at[80];
    std::snprintf(at, sizeof at, " [%.0f,%.0f %.0fx%.0f]", b.box.origin.x, b.box.origin.y, b.box.size.width,
                  b.box.size.height);
    return b.name + at;
}
}  // namespace

std::vector<LayoutBox> collectLayout(Node* root, const Size& screen) {
    Walk walk;
    walk.screen = screen;
    if (!root) return {};
    gatherButtons(walk, root);
    visit(walk, root, -1, Rect(0, 0, screen.width, screen.height), false, false);
    return walk.boxes;
}

std::vector<LayoutFinding> findLayoutFaults(const std::vector<LayoutBox>& boxes, const Size& screen) {
    std::vector<LayoutFinding> out;
    const Boxes s{boxes, Rect(0, 0, screen.width, screen.height)};
    const int n = static_cast<int>(boxes.size());
    // The walk goes in the order things are drawn: a cover drawn after i and
    // before j, over where the two meet, hides or dims i under j (a cover
    // itself drawn over a text is weighed as any picture).
    std::vector<int> covers;
    for (int k = 0; k < n; ++k)
        if (boxes[k].cover) covers.push_back(k);
    auto covered = [&](int i, int j) {
        const Rect shared = intersection(boxes[i].box, boxes[j].box);
        for (int k : covers)
            if (k > i && k < j && inside(shared, boxes[k].box)) return true;
        return false;
    };
    for (const OneRule& rule : kOne)
        for (int i = 0; i < n; ++i)
            if (rule.finds(s, i)) out.push_back({rule.kind, std::string(rule.says) + ": " + boxText(boxes[i])});
    for (const PairRule& rule : kPairs)
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (rule.finds(s, i, j) && !covered(i, j))
                    out.push_back({rule.kind, std::string(rule.says) + ": " + boxText(boxes[i]) + " and " +
                                                  boxText(boxes[j])});
    return out;
}

std::vector<std::string> checkLayout(Node* root, const Size& screen, const std::string& screenName) {
    std::vector<std::string> lines;
    for (const LayoutFinding& f : findLayoutFaults(collectLayout(root, screen), screen))
        lines.push_back("layout: " + screenName + ": " + f.line);
    return lines;
}
