#include "unit/WindowController.h"

#include "common/Coord.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

void WindowController::add(Kind kind, Node* node, const Vec2& at) {
    if (!node || contains(node)) return;
    _entries.push_back({kind, RefPtr<Node>(node), at - _origin});
}

void WindowController::addSprite(GameSprite* sprite) {
    if (sprite) add(Kind::Sprite, sprite, sprite->getPositionUI());
}

void WindowController::addString(StringLabelList* label) {
    if (label) add(Kind::String, label, Vec2(label->getBaseX(), label->getBaseY()));
}

void WindowController::addBitmap(BitmapLabelEx* label) {
    if (label) add(Kind::Bitmap, label, label->getPositionUI());
}

void WindowController::addCProgress(CProgressBar* bar) {
    if (bar) add(Kind::Progress, bar, Coord::CCStoUI(bar->getPosition()));
}

void WindowController::addSpriteButton(SpriteButton* button) {
    if (button) add(Kind::Button, button, Vec2(button->getPositionX(), button->getPositionY()));
}

// Each kind keeps its own idea of a UI position (a label list its base, a
// button its stored corner), so each is moved through its own call.
void WindowController::place(const Entry& entry, const Vec2& at) {
    Node* node = entry.node.get();
    switch (entry.kind) {
        case Kind::Sprite: static_cast<GameSprite*>(node)->setPositionUI(at); break;
        case Kind::String: static_cast<StringLabelList*>(node)->setBasePosition(at.x, at.y); break;
        case Kind::Bitmap: static_cast<BitmapLabelEx*>(node)->setPositionUI(at); break;
        case Kind::Progress: static_cast<CProgressBar*>(node)->SetPositionUI(at); break;
        case Kind::Button: static_cast<SpriteButton*>(node)->updatePosition(at.x, at.y); break;
    }
}

void WindowController::setPosition(const Vec2& origin) {
    _origin = origin;
    for (const Entry& e : _entries) place(e, _origin + e.offset);
}

bool WindowController::contains(const Node* node) const {
    for (const Entry& e : _entries) {
        if (e.node.get() == node) return true;
    }
    return false;
}

Vec2 WindowController::getOffset(const Node* node) const {
    for (const Entry& e : _entries) {
        if (e.node.get() == node) return e.offset;
    }
    return Vec2(0, 0);
}
