#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/WindowNodeHolder.h"

namespace engine {
class Node;
}

// The unit detail's window: nodes registered once with their offset from
// the window's origin (UI space) follow the window when it moves.
// Least form: registering and moving only; no scrolling, touches or clip yet.
class WindowController : public WindowNodeHolder {
public:
    WindowController() = default;
    ~WindowController() override = default;
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    // A node already registered, or null, is passed over.
    void addSprite(GameSprite* sprite) override;
    void addString(StringLabelList* label) override;
    void addBitmap(BitmapLabelEx* label) override;
    void addCProgress(CProgressBar* bar) override;
    void addSpriteButton(SpriteButton* button) override;

    // Moves the origin and every registered node with it.
    void setPosition(const engine::Vec2& origin);
    const engine::Vec2& getPosition() const { return _origin; }
    size_t getCount() const { return _entries.size(); }
    bool contains(const engine::Node* node) const;
    // The node's offset from the origin when registered; (0, 0) for a stranger.
    engine::Vec2 getOffset(const engine::Node* node) const;

private:
    enum class Kind { Sprite, String, Bitmap, Progress, Button };
    struct Entry {
        Kind kind;
        engine::RefPtr<engine::Node> node;
        engine::Vec2 offset;
    };
    void add(Kind kind, engine::Node* node, const engine::Vec2& at);
    static void place(const Entry& entry, const engine::Vec2& at);

    engine::Vec2 _origin;
    std::vector<Entry> _entries;
};
