#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

class GameSprite;
class StringLabel;
namespace engine {
class Node;
class Touch;
}

// The script lists' button set: translucent blue rectangles with a label
// each and one callback; a touch runs the first button it hits. Each
// button is tested on the layer it was added to, so a scrolled list layer
// does not shift the fixed buttons above it.
class CDebGroupButton {
public:
    static constexpr int FILL_OPACITY = 128;

    void setDebButton(int layer, StringLabel* label, const engine::Rect& rect, std::function<void()> callback);
    // Whether a button took the touch.
    bool onTouchEnded(engine::Touch* touch);

    size_t count() const { return _fills.size(); }
    GameSprite* getFill(size_t i) const { return i < _fills.size() ? _fills[i].get() : nullptr; }
    int getLayer() const { return _layer; }

private:
    std::vector<engine::RefPtr<GameSprite>> _fills;
    std::vector<std::function<void()>> _callbacks;
    std::vector<int> _layers;
    int _layer = 0;
};

// The second list's button set, whose callbacks receive the set and the
// button's own record (to re-colour or re-text it).
class CDebGroupButton2 {
public:
    struct CBtnInfo;
    using Callback = std::function<void(CDebGroupButton2&, const std::shared_ptr<CBtnInfo>&)>;

    struct CBtnInfo {
        std::vector<engine::RefPtr<GameSprite>> fills;
        std::vector<engine::RefPtr<StringLabel>> labels;
        Callback callback;
        engine::Rect rect;
        int layer = 0;

        void chgLabel(const std::string& text);
        void setColor(const engine::Color3B& colour);
        std::string getLabel() const;
    };

    std::shared_ptr<CBtnInfo> setDebButton(int layer, StringLabel* label, const engine::Rect& rect, Callback callback);
    bool onTouchEnded(engine::Touch* touch);

    const std::vector<std::shared_ptr<CBtnInfo>>& getButtons() const { return _buttons; }
    int getLayer() const { return _layer; }

private:
    std::vector<std::shared_ptr<CBtnInfo>> _buttons;
    int _layer = 0;
};
