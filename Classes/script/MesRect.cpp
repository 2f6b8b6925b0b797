/*
 * Keeps the place where script text is drawn and the window behind it. The base class answers with
 * defaults and holds the letters' parent; the bare rectangle adds fixed numbers and a layer, the
 * balloon a map of named windows. Balloon calls for the window in use go through current(), which
 * looks up _current in the map and may find nothing. The destructors differ over the letters: the
 * base empties and detaches a text node it still holds, while the bare rectangle lets go of it
 * first.
 */
#include "script/MesRect.h"

#include "core/Node.h"
#include "script/ScriptWindows.h"
#include "ui/LayerManager.h"
#include "ui/NodeUtils.h"

// --- the interface ------------------------------------------------------------

CMesRectIF::~CMesRectIF() {
    for (auto& node : _textNodes) {
        node->removeAllChildrenWithCleanup(true);
        if (node->getParent()) node->removeFromParentAndCleanup(true);
    }
    _textNodes.clear();
}

bool CMesRectIF::setVisible(bool) { return false; }
void CMesRectIF::setPosition(float, float) {}
void CMesRectIF::setSize(float, float) {}
void CMesRectIF::ReSize(float, float) {}
void CMesRectIF::SetFpos(int, int, int) {}
void CMesRectIF::setLayer(int, int) {}
void CMesRectIF::setLayer(engine::Node*, int) {}
void CMesRectIF::SetOpenAnm(int, int, int, float) {}
void CMesRectIF::clr() {}
void CMesRectIF::ChangeGRP(const std::string&) {}
engine::Node* CMesRectIF::GetBaseNode() { return nullptr; }
void CMesRectIF::setStringDispFinish() {}
void CMesRectIF::setClrString() {}

void CMesRectIF::SetTextNode(engine::Node* node) {
    // Replaces rather than adds, so the list keeps one parent at most and GetTextNode() can read
    // the front.
    _textNodes.clear();
    _textNodes.emplace_back(node);
}

engine::Node* CMesRectIF::GetTextNode() { return _textNodes.empty() ? nullptr : _textNodes.front().get(); }

engine::Rect CMesRectIF::GetTextRect() { return engine::Rect(0, 0, 640, 1000); }

// --- a bare rectangle -------------------------------------------------------------

// The letters' parent belongs to whoever gave it: it keeps its children.
CMesRect::~CMesRect() { _textNodes.clear(); }

void CMesRect::setPosition(float x, float y) {
    // The cast cuts the fraction toward zero: 10.9 is kept as 10 and -10.9 as -10.
    _x = static_cast<int32_t>(x);
    _y = static_cast<int32_t>(y);
}

void CMesRect::setSize(float width, float height) {
    _width = static_cast<int32_t>(width);
    _height = static_cast<int32_t>(height);
}

void CMesRect::ReSize(float width, float height) { setSize(width, height); }

engine::Node* CMesRect::GetTextNode() {
    // A node given through SetTextNode() wins; without one the letters go on the layer, which is
    // looked up anew at each call.
    if (engine::Node* node = CMesRectIF::GetTextNode()) return node;
    return LayerManager::getInstance()->get(_layer);
}

engine::Rect CMesRect::GetTextRect() {
    return engine::Rect(static_cast<float>(_x), static_cast<float>(_y), static_cast<float>(_width),
                        static_cast<float>(_height));
}

// --- a balloon of named windows ---------------------------------------------------

namespace {

// A window of the layout's kind; an unknown kind (or no layout) an empty one.
CFukiDashiIf* makeWindow(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form) {
    // A null layout reads as an empty kind and falls through to the bare window, which gets its
    // place and size for NoTex alone.
    const std::string kind = layout ? layout->getKind() : std::string();
    if (kind == "Tex9") return createCTex9Window(layout, form);
    if (kind == "TexV3") return createCTexV3Window(layout, form);
    if (kind == "Tex1") return createCTex1Window(layout, form);
    CFukiDashiIf* window = TAutoRelease<CFukiDashiIf, WNode>::create();
    if (kind == "NoTex") {
        window->setVisible(true);
        window->setAnchorPoint(engine::Vec2(0, 1));
        if (form) {
            window->setPositionUI(form->position);
            window->ReSize(engine::clampToInt(form->size.width), engine::clampToInt(form->size.height));
        }
    }
    return window;
}

}  // namespace

// A virtual call in a destructor resolves to this class's own clr(), so the windows leave the
// stage before the map goes.
CMesRect03::~CMesRect03() { clr(); }

CFukiDashiIf* CMesRect03::getWindow(const std::string& name) const {
    auto it = _windows.find(name);
    return it == _windows.end() ? nullptr : it->second.get();
}

void CMesRect03::setWindow(const std::string& name, CFukiDashiIf* window) {
    // Other names stay in the map, so several shapes can be kept side by side, unlike ChangeGRP()
    // and create_window(), which empty it first.
    _windows[name] = window;
    _current = name;
}

bool CMesRect03::setVisible(bool visible) {
    // All are hidden first so that a shape shown before a change of name does not stay beside the
    // current one. Without a current window _open keeps its value.
    for (auto& entry : _windows) entry.second->setVisible(false);
    CFukiDashiIf* window = current();
    if (!window) return false;
    window->setVisible(visible);
    _open = visible;
    return window->isVisible();
}

void CMesRect03::setPosition(float x, float y) {
    if (CFukiDashiIf* window = current()) window->setPositionUI(x, y);
}

void CMesRect03::ReSize(float width, float height) {
    if (CFukiDashiIf* window = current()) window->ReSize(engine::clampToInt(width), engine::clampToInt(height));
}

void CMesRect03::SetFpos(int side, int flip, int offset) {
    if (CFukiDashiIf* window = current()) window->SetFpos(side, flip, offset);
}

void CMesRect03::setLayer(int layer, int z) { setLayer(LayerManager::getInstance()->get(layer), z); }

void CMesRect03::setLayer(engine::Node* node, int z) {
    // A layer number that finds no node ends here too, as the numbered overload passes on whatever
    // the lookup gave.
    CFukiDashiIf* window = current();
    if (!window || !node) return;
    ccsutil::node::impl::addOtherChild(node, window, z);
}

void CMesRect03::SetOpenAnm(int kind, int a, int b, float seconds) {
    _open = true;
    if (CFukiDashiIf* window = current()) window->SetOpenAnm(kind, a, b, seconds);
}

void CMesRect03::clr() {
    _open = false;
    _inset = engine::Size(0, 0);
    for (auto& entry : _windows) {
        entry.second->removeAllChildrenWithCleanup(true);
        if (entry.second->getParent()) entry.second->removeFromParentAndCleanup(true);
    }
    _windows.clear();
}

void CMesRect03::ChangeGRP(const std::string& name) {
    // The test stands before clr() so that asking for the shape in use keeps its window and the
    // children on it.
    if (name == _current) return;
    clr();  // the map is empty now: the balloon is made anew
    _windows[name] = createFukiDashi(name);
    _current = name;
}

void CMesRect03::create_window(const std::string& name, const CScrWindowLayout* layout,
                               const CScrWindowLayout::CForm* form) {
    if (name == _current) return;
    clr();  // the map is empty now: the window is made anew
    _windows[name] = makeWindow(layout, form);
    _current = name;
}

engine::Rect CMesRect03::GetTextRect() {
    CFukiDashiIf* window = current();
    if (!window) return engine::Rect();
    engine::Rect rect = window->getTextRect();
    // With a window text at x 100 and width 400, an inset of 60 gives x 160 and width 340: the
    // right edge stays at 500.
    rect.origin.x += _inset.width;
    rect.size.width -= _inset.width;
    return rect;
}
