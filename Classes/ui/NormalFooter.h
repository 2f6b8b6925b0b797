#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "base/Ref.h"
#include "ui/HFControll.h"

class GameButton;
namespace engine {
class Node;
}
class GameSprite;
class LayoutControl;

// The footer strip on the footer layer: six navigation buttons in the home
// style's colours, covers over the masked ones, and the town and summon
// badges. The friend summon id (the gacha whose cost the summon badge
// divides friend points by) comes through a hook from the summon screens.
class NormalFooter : public HFControll<FOOTER_TYPE> {
public:
    enum Button { HOME, UNIT, TOWN, SHOP, SUMMON, FRIEND, BUTTON_COUNT };
    static constexpr int BADGE_Z = 1 << 30;

    using FriendSummonIdSource = std::function<int()>;
    static void setFriendSummonIdSource(FriendSummonIdSource source);

    explicit NormalFooter(LayoutCacheList* layoutCacheList);
    ~NormalFooter() override;
    // The footer of the screen on show, or null.
    static NormalFooter* current();
    // What a footer button does: the current footer's handler of it.
    static void pressCurrent(Button button);
    // The two badges (number badge sprites; null before the first build).
    // Kept out of this header's types: it is read next to OpenSSL's UI.
    static engine::Node* getTownBadge();
    static engine::Node* getSummonBadge();
    static unsigned getTownBadgeNumber();
    static unsigned getSummonBadgeNumber();

    void setStatus(int kind, bool immediate) override;
    void update() override;

    void setCallback(Button button, std::function<void()> callback);
    // Runs the button's press handler, when one is bound and it is not masked.
    void press(Button button) const;
    void setHomeScene(bool home) { _homeScene = home; }
    bool isHomeScene() const { return _homeScene; }
    // The footer is no longer the current one; the handlers go.
    void clear();
    // A masked button gets its cover at the next rebuild and its press does nothing.
    void setMask(Button button) { setButtonMask(button, true); }
    void setButtonMask(Button button, bool masked);
    bool isButtonMask(Button button) const;
    void clearButtonMasks() { _buttonMasks.clear(); }
    void clearBind();
    int getFriendSummonId() const { return _friendSummonId; }
    GameButton* getButton(Button button) const;

    // 1 "_b" (default), 2 "_r", 3 "_p", 4 "_s", 5 "_g" by home style.
    static int colourKey();
    // The images' letter of a colour key ("_b" outside 1 to 5).
    static std::string colourSuffix(int key);
    // The images of a button for a colour key.
    std::string normalImage(Button button, int key) const;
    std::string pressedImage(Button button, int key) const;
    // The new things the town button counts.
    static unsigned townBadgeNumber();

protected:
    void onRebuild() override;

private:
    void build(const LayoutControl& control, int key);
    std::string image(Button button, int key, bool pressed) const;

    std::array<std::function<void()>, BUTTON_COUNT> _callbacks;
    bool _homeScene = false;
    std::map<int, bool> _buttonMasks;
    int _friendSummonId = 0;
    std::array<GameButton*, BUTTON_COUNT> _buttons{};  // the layer's children while built
};
