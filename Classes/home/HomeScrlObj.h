#pragma once
#include <functional>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "ui/ScrlObjectListRound.h"
#include "ui/ScrlObjectRound.h"

class GameSprite;
namespace engine {
class Touch;
}

// One game mode on the home screen's reel: its picture, its place in line
// form (1 to the item count) and the sparkles it throws while the reel spins.
class HomeScrlObj : public ScrlObjectRound {
public:
    static constexpr float LINE_DISP_SCALE = 0.675f;
    static constexpr float LINE_DISP_Y = 900.0f;
    static constexpr const char* SPARKLE_EFFECT = "home_kira.vfxb";

    // Handed to the reel's addObject, which takes it over.
    static HomeScrlObj* create() { return new HomeScrlObj(); }

    void setVisible(bool visible) override;
    void updatePosition(float x, float y) override;
    void addObject(int layer, float x, float y) override;

    void setLineIndex(int index) { _lineIndex = index; }
    int getLineIndex() const { return _lineIndex; }
    // Retained; the picture goes on the layer when the reel adds the item.
    void setImage(GameSprite* sprite);
    GameSprite* getImage() const { return _image.get(); }
    int getLayer() const { return _layer; }
    // Its place in line form on the game canvas: the row is 1.2 canvases
    // wide, centred, split into count + 1 equal steps; y 900.
    engine::Vec2 getLineDispPos() const;
    // 0.5 at the back of the ellipse to 1 at the front; 1 without a height.
    float getImgScale() const;
    // 255 in the front half, fading to at least 102 at the back.
    int getImgOpacity() const;
    void setImgScale(float scale);
    void setImgOpacity(int opacity);
    void setMoveAnimetion(float duration, const engine::Vec2& position, int opacity, float scale);
    // Only a fully opaque picture under the touch.
    bool isTouchObject(engine::Touch* touch) const;
    // Releases finished sparkles, moves the others with the item.
    void update();
    // A sparkle at the item's place on every call (the countdown is 1).
    void updateEffect();
    const engine::RefVector<GameAnimeMWNode>& getEffects() const { return _effects; }

private:
    HomeScrlObj() = default;

    engine::RefPtr<GameSprite> _image;
    int _layer = 0;
    int _lineIndex = -1;
    int _effectCount = 0;
    engine::RefVector<GameAnimeMWNode> _effects;
};

// The home screen's reel of game modes: turning on an ellipse with one item
// in front, or standing in one row (line form). A fast spin brakes gently
// until it stops; every slot passed calls the slot-change callback (a tick).
class HomeScrlObjList : public ScrlObjectListRound {
public:
    enum State { STATE_TURN = 0, STATE_LINE = 1 };
    static constexpr float MAX_ACCEL = 0.5f;
    static constexpr float DEFAULT_BRAKE = 0.92f;
    static constexpr float HIGH_BRAKE = 0.98f;
    static constexpr float HIGH_SPEED = 0.4f;
    static constexpr int TRANSITION_FRAMES = 12;
    static constexpr float MOVE_SECONDS = 0.2f;

    // The creator holds the one reference.
    static HomeScrlObjList* create(int layer, float centreX, float centreY, float objectWidth, float objectHeight,
                                   float radiusX, float radiusY);

    int getState() const { return _state; }
    void changeState(int state);
    // Line form at once.
    void initDispLinePos();
    void setAccel(float speed) override;
    void update();
    bool isHighBrake() const { return _highBrake; }
    int getTransitionCount() const { return _transition; }
    bool isStill() const { return getAccel() == 0 && !isAdjusting(); }
    void setSlotChangeCallback(std::function<void()> callback) { _slotChange = std::move(callback); }
    HomeScrlObj* getItem(int index) const;

private:
    HomeScrlObjList() = default;
    // The slot under an angle: the integer part of angle / 2 pi * count.
    int slotOf(float angle) const;

    int _state = STATE_TURN;
    int _transition = 0;
    bool _highBrake = false;
    std::function<void()> _slotChange;
};
