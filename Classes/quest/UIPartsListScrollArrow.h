#pragma once
#include <functional>

#include "quest/UIPartsBase.h"

class GameSprite;

// The paging arrow of a list: left (types 0, 1) or right (2, 3), the odd
// types swaying endlessly, over a touch area of a given size centred on it.
class UIPartsListScrollArrow : public UIPartsBase<UIPartsListScrollArrow> {
public:
    static constexpr float SWAY_DISTANCE = 10.0f;
    static constexpr float SWAY_TIME = 0.3f;
    static constexpr int TYPE_COUNT = 4;

    // Null for a type outside 0 to 3. A touch size with a side of 0 makes the
    // touch area the arrow's own image.
    static UIPartsListScrollArrow* create(UICacheOwner* scene, int arrowType, const engine::Size& touchSize);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner*) override {}

    // Called on a tap of the touch area; before it is set a tap does nothing.
    void SetCallBackOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    // (-1, 0) for the left arrows, (1, 0) for the right ones.
    engine::Vec2 getDirection() const;
    int getArrowType() const { return _type; }
    GameSprite* getArrowSprite() const { return _arrow; }
    GameSprite* getTouchArea() const { return _touchArea; }
    // What a tap of the touch area does.
    void onTapTouchArea() {
        if (_onClick) _onClick();
    }

protected:
    friend class UIPartsBase<UIPartsListScrollArrow>;
    UIPartsListScrollArrow() = default;

private:
    bool isLeft() const { return _type == 0 || _type == 1; }
    bool isSwaying() const { return _type == 1 || _type == 3; }

    int _type = 0;
    engine::Size _touchSize;
    std::function<void()> _onClick;
    GameSprite* _arrow = nullptr;      // children
    GameSprite* _touchArea = nullptr;
};
