#pragma once
#include <cstddef>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine {
class Node;
}
class BitmapLabelEx;
class CProgressBar;
class GameSprite;
class SpriteButton;
class StringLabelList;

// The elements a window carries, each kind held with its UI place relative
// to the window when it was added; they move with the window and show or
// hide with it. Each kind is moved and shown through its own call.
class WindowElements {
public:
    WindowElements();
    ~WindowElements();
    // A held element is not added again; a new one is placed at offset +
    // change at once. Null adds nothing.
    void add(GameSprite* item, const engine::Vec2& offset, const engine::Vec2& change);
    void add(StringLabelList* item, const engine::Vec2& offset, const engine::Vec2& change);
    void add(SpriteButton* item, const engine::Vec2& offset, const engine::Vec2& change);
    void add(BitmapLabelEx* item, const engine::Vec2& offset, const engine::Vec2& change);
    void add(CProgressBar* item, const engine::Vec2& offset, const engine::Vec2& change);
    void remove(GameSprite* item);
    void remove(StringLabelList* item);
    // Every element to its offset + change.
    void placeAll(const engine::Vec2& change) const;
    void setVisible(bool visible) const;
    size_t count() const;
    // The offset the node was added with; (0, 0) for one not held.
    engine::Vec2 offsetOf(const engine::Node* node) const;

private:
    template <class T>
    struct Items {
        std::vector<engine::RefPtr<T>> items;
        std::vector<engine::Vec2> offsets;
    };
    template <class T>
    static void addTo(Items<T>& list, T* item, const engine::Vec2& offset, const engine::Vec2& change);
    template <class T>
    static void removeFrom(Items<T>& list, T* item);
    template <class F>
    void forEachList(F f) const;

    Items<GameSprite> _sprites;
    Items<StringLabelList> _strings;
    Items<SpriteButton> _buttons;
    Items<BitmapLabelEx> _bitmaps;
    Items<CProgressBar> _bars;
};
