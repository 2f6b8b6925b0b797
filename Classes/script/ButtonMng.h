#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

class GameSprite;
namespace engine {
class Node;
class Touch;
}  // namespace engine

// The story menus' own buttons: plain sprites hit-tested here, grouped by
// menu page, highest priority first, driven by begin, pressed and cancel
// callbacks. The hosting scene forwards its touches.
class CButtonMng {
public:
    class CButtonInfo;
    using Button = std::shared_ptr<CButtonInfo>;
    using Callback = std::function<void(CButtonMng*, const Button&)>;
    using UpdateCallback = std::function<void(CButtonMng*, const Button&, float)>;

    static constexpr uint32_t kFlagDisabled = 0x2;

    class CButtonInfo {
    public:
        virtual ~CButtonInfo();
        virtual void setCallBackOnBegin(Callback callback) { onBegin = std::move(callback); }
        virtual void setCallBackPressed(Callback callback) { pressed = std::move(callback); }
        virtual void setCallBackCancel(Callback callback) { cancel = std::move(callback); }
        virtual void setCallBackUpdate(UpdateCallback callback) { update = std::move(callback); }
        // Back to a fresh record; the base node leaves its parent.
        void init();
        void setVisibleBaseNode(bool visible);
        engine::Node* getBaseNode() const { return base.empty() ? nullptr : base.front().get(); }
        void setBaseNode(engine::Node* node);

        int32_t priority = 0;
        std::vector<engine::RefPtr<engine::Node>> base;  // at most one
        engine::Vec2 origin;
        engine::Size size;
        std::string name;
        uint32_t flags = 0;
        uint32_t group = 0;
        Callback onBegin, pressed, cancel;
        UpdateCallback update;
        std::vector<engine::RefPtr<engine::Node>> display;
    };

    // A middle button: its own pressed action runs after the factory's.
    class CMidButtonInfo : public CButtonInfo {
    public:
        void setCallBackPressed(Callback callback) override { action = std::move(callback); }
        Callback action;
        GameSprite* overlay = nullptr;  // a child of the base
    };

    // A toggle: flips when a touch begins on it.
    class CToggleButtonInfo : public CButtonInfo {
    public:
        bool state = false;
        GameSprite* lamp = nullptr;  // a child of the base
    };

    ~CButtonMng();

    // Appends and sorts by priority, highest first.
    void set(const Button& button);
    // Lets go of the held button and every button.
    void clear();
    engine::Rect getWorldRect(const CButtonInfo& button) const;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    void setTouchDisabled(bool disabled) { _touchDisabled = disabled; }
    bool isTouchDisabled() const { return _touchDisabled; }
    void setActiveGroup(uint32_t mask) { _activeGroup = mask; }
    uint32_t getActiveGroup() const { return _activeGroup; }
    const std::vector<Button>& getButtons() const { return _buttons; }
    const Button& getHeld() const { return _held; }

    // From the archive texture of the path, else the sprite frame of the name; null when neither.
    static GameSprite* createGameSprite(const std::string& name);
    // The middle button on a numbered layer at a UI position.
    static Button createSpriteMidButton(int layer, const engine::Vec2& position, const std::string& label,
                                        Callback action);
    // The same on a parent at an engine position; the second form names its three images.
    static Button createSpriteMidButtonNode(engine::Node* parent, const engine::Vec2& position,
                                            const std::string& label, Callback action);
    static Button createSpriteMidButtonNode(engine::Node* parent, const engine::Vec2& position,
                                            const std::string& baseImage, const std::string& label,
                                            const std::string& overlayImage, Callback action);
    static Button createSpriteLongTgStButton(int layer, const engine::Vec2& position, const std::string& label,
                                             Callback onAction, Callback offAction, bool initialState);

private:
    bool contains(const CButtonInfo& button, engine::Touch* touch) const;

    bool _touchDisabled = false;
    uint32_t _activeGroup = 0;
    std::vector<Button> _buttons;
    Button _held;
};

// The common OK sound.
void ScriptSeOk();
