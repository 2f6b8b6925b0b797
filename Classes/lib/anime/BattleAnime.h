#pragma once
#include <string>

#include "base/Types.h"
#include "core/Node.h"
#include "ui/GameNodeBase.h"

namespace engine {
class Action;
}

// A battle figure's animation, whatever draws it (frame sprites or the
// sprite-animation player), so battle code drives both alike. Anchor (0, 1):
// the figure stands on its UI position. The fades run as timed actions on
// the figure (runAnimeAction), so an implementation that runs nothing never
// fades and the callers' frame limits end the wait.
class BattleAnime : public GameNodeBase<engine::Node> {
public:
    using GameNodeBase<engine::Node>::setPositionUI;

    virtual float getAnimeX() const { return getPositionUI().x; }
    virtual float getAnimeY() const { return getPositionUI().y; }
    void setPositionUI(const engine::Vec2& point) override { GameNodeBase<engine::Node>::setPositionUI(point); }
    virtual void setZorder(int z) { _zorder = z; }
    virtual int getZorder() const { return _zorder; }
    virtual engine::Size getSize() { return engine::Size(64, 64); }
    virtual engine::Size getSize(int) { return engine::Size(64, 64); }
    virtual bool getIsFlipX() const { return _isFlipX; }
    virtual void setIsFlipX(bool flip) { _isFlipX = flip; }
    virtual bool getIsFlipY() const { return _isFlipY; }
    virtual void setIsFlipY(bool flip) { _isFlipY = flip; }
    virtual void setAnimeSlow(float slow) { _animeSlow = slow; }
    // The speed factor as a whole number (truncated): the move tables count in it.
    virtual int getAnimeSlow() const { return static_cast<int>(_animeSlow); }
    virtual void runAnimeAction(engine::Action*, bool) {}
    virtual void runAnimeAction(engine::Action* action) { runAnimeAction(action, true); }
    virtual void stopAnimeActions() {}
    virtual bool isRunnningActions() { return false; }
    virtual void pauseAnime() { _pause = true; }
    virtual void resumeAnime() { _pause = false; }
    virtual void setIsVisible(bool visible) { _isVisible = visible; }
    virtual bool getIsVisible() const { return _isVisible; }
    using engine::Node::setOpacity;
    virtual void setOpacity(int opacity) { _opacity = opacity; }
    virtual int getOpacity() const { return _opacity; }
    virtual int getActiveAnimeID() const { return 0; }
    virtual bool existAnimeID(int) const { return false; }
    virtual bool existCgs(const std::string&) const { return false; }
    virtual bool isEnd() const { return _end; }
    virtual bool isLoop() const { return false; }
    virtual void setLayerID(int layer) { _layerId = layer; }
    virtual int getLayerID() const { return _layerId; }
    virtual void changeLayer(int layer) { _layerId = layer; }
    virtual int getAnimeType() const = 0;
    virtual bool getIsEnable() const { return _isEnable; }
    virtual void setIsEnable(bool enable) { _isEnable = enable; }
    virtual engine::Node* getActionSprite() const { return nullptr; }
    virtual void onSetActiveAnimeID(int id, bool force) = 0;

    void setActiveAnimeID(int id, bool force) { onSetActiveAnimeID(id, force); }
    bool isPause() const { return _pause; }
    bool getFadeFlg() const { return _fade; }
    void setFadeFlg(bool fade) { _fade = fade; }
    // Wait t, fade out over t (0 means 0.5 s), then the fade flag clears.
    void fadeOutAnim(float t);
    // Opacity 0, wait t, fade to 255 over t (0 means 0.5 s), then opacity 255.
    void fadeInAnim(float t);
    bool isFadeAnim() const { return _fade; }

protected:
    BattleAnime() { setAnchorPoint(engine::Vec2(0, 1)); }

    int _zorder = 0;
    bool _isFlipX = false;
    bool _isFlipY = false;
    float _animeSlow = 1.0f;
    bool _pause = false;
    int _opacity = 255;
    bool _isVisible = true;
    bool _end = false;
    int _layerId = 0;
    bool _isEnable = true;
    bool _fade = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};
