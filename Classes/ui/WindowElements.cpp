/*
 * Holds each kind of element in two parallel vectors, one of references and one of offsets, and
 * walks all five kinds through a single generic visitor. The overloads of placeItem and showItem
 * let that visitor reach the right call for each kind at compile time. Removing an element only
 * drops it from the lists; it is not taken off its parent node.
 */
#include "ui/WindowElements.h"

#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using engine::Vec2;

namespace {

void placeItem(GameSprite* sprite, const Vec2& at) { sprite->setPositionUI(at); }
void placeItem(StringLabelList* label, const Vec2& at) { label->setBasePosition(at.x, at.y); }
void placeItem(SpriteButton* button, const Vec2& at) { button->updatePosition(at.x, at.y); }
void placeItem(BitmapLabelEx* label, const Vec2& at) { label->setPositionUI(at); }
void placeItem(CProgressBar* bar, const Vec2& at) { bar->SetPositionUI(at); }

void showItem(engine::Node* node, bool on) { node->setVisible(on); }
// The exact type wins over the Node overload, so buttons come here and the other kinds convert to
// Node.
void showItem(SpriteButton* button, bool on) { button->setIsVisible(on); }

}  // namespace

// Defined here, where the held kinds are complete.
WindowElements::WindowElements() = default;
WindowElements::~WindowElements() = default;

template <class T>
void WindowElements::addTo(Items<T>& list, T* item, const Vec2& offset, const Vec2& change) {
    if (!item) return;
    // An item already held keeps its first offset and is not moved, even if the new offset
    // differs.
    for (const auto& held : list.items)
        if (held.get() == item) return;
    // offsets[i] belongs to items[i], so the two vectors must grow and shrink together.
    list.offsets.push_back(offset);
    list.items.emplace_back(item);
    placeItem(item, offset + change);
}

template <class T>
void WindowElements::removeFrom(Items<T>& list, T* item) {
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i].get() != item) continue;
        list.items.erase(list.items.begin() + long(i));
        list.offsets.erase(list.offsets.begin() + long(i));
        // One match is enough, since addTo() lets no duplicate in; going on would also skip an
        // entry, as the erase shifts the rest down.
        return;
    }
}

// A new kind of element has to be listed here, or it will not be moved, shown, counted or found.
template <class F>
void WindowElements::forEachList(F f) const {
    f(_sprites);
    f(_strings);
    f(_buttons);
    f(_bitmaps);
    f(_bars);
}

void WindowElements::add(GameSprite* item, const Vec2& offset, const Vec2& change) { addTo(_sprites, item, offset, change); }
void WindowElements::add(StringLabelList* item, const Vec2& offset, const Vec2& change) { addTo(_strings, item, offset, change); }
void WindowElements::add(SpriteButton* item, const Vec2& offset, const Vec2& change) { addTo(_buttons, item, offset, change); }
void WindowElements::add(BitmapLabelEx* item, const Vec2& offset, const Vec2& change) { addTo(_bitmaps, item, offset, change); }
void WindowElements::add(CProgressBar* item, const Vec2& offset, const Vec2& change) { addTo(_bars, item, offset, change); }

void WindowElements::remove(GameSprite* item) { removeFrom(_sprites, item); }
void WindowElements::remove(StringLabelList* item) { removeFrom(_strings, item); }

// The change is the whole shift from the base, not a step, so repeating a call with the same value
// moves nothing further.
void WindowElements::placeAll(const Vec2& change) const {
    forEachList([&change](const auto& list) {
        for (size_t i = 0; i < list.items.size(); ++i) placeItem(list.items[i].get(), list.offsets[i] + change);
    });
}

void WindowElements::setVisible(bool visible) const {
    forEachList([visible](const auto& list) {
        for (const auto& item : list.items) showItem(item.get(), visible);
    });
}

size_t WindowElements::count() const {
    size_t n = 0;
    forEachList([&n](const auto& list) { n += list.items.size(); });
    return n;
}

Vec2 WindowElements::offsetOf(const engine::Node* node) const {
    Vec2 found;
    forEachList([&](const auto& list) {
        // The cast brings the different item types to one pointer type for the comparison.
        for (size_t i = 0; i < list.items.size(); ++i)
            if (static_cast<const engine::Node*>(list.items[i].get()) == node) found = list.offsets[i];
    });
    return found;
}
