#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/view/PlayerPanel.h"
#include "ui/GameNodeBase.h"

class GameSprite;
class SSAnime;
class SpriteCol4;
namespace engine {
class ClippingRectangleNode;
}

// The party combo's battle gauge: a vertical bar filling from 0 to 100, the
// core button the player touches, a grey cover while the combo is not
// allowed, and a full animation with its burst text once full and allowed.
// Its parts sit on a numbered layer; the gauge itself is no node.
class XqbGauge : public engine::Ref {
public:
    static XqbGauge* create(float x, float y, int layer, int tag, int z, float scale, const std::string& key);
    ~XqbGauge() override;

    bool init(float x, float y, int layer, int tag, int z, float scale, const std::string& key);
    // Held to 0..100, then the bar and the animations redrawn.
    void updateSprite();
    void updateGaugeAnime();
    void setValue(int value) { _value = value; }
    int getValue() const { return _value; }
    void setXqbValid(bool valid);
    bool isFull() const { return _value >= 100; }
    bool isValid() const { return _valid; }
    void setCoreImagePosition(float x, float y);
    engine::Vec2 getCoreImagePosition() const;
    // Every part with its place, for screens that scroll them together.
    std::vector<PlayerPanel::ObjectPos> getScrlObjectList(int tag) const;

    GameNode* getRoot() const { return _root.get(); }
    GameSprite* getFrame() const { return _frame.get(); }
    GameSprite* getBack() const { return _back.get(); }
    GameSprite* getCover() const { return _cover.get(); }
    GameSprite* getCoreButton() const { return _core.get(); }
    GameSprite* getCoreShell() const { return _shell.get(); }
    SpriteCol4* getUpperBar() const { return _upper.get(); }
    SpriteCol4* getLowerBar() const { return _lower.get(); }
    SSAnime* getFullAnime() const { return _full.get(); }
    SSAnime* getBurstText() const { return _burst.get(); }
    float getBarWidth() const { return _barWidth; }
    float getBarHeight() const { return _barHeight; }

protected:
    XqbGauge() = default;

private:
    engine::RefPtr<GameNode> _root;
    engine::RefPtr<GameSprite> _frame;
    engine::RefPtr<GameSprite> _back;
    engine::RefPtr<GameSprite> _cover;
    engine::RefPtr<GameSprite> _core;
    engine::RefPtr<GameSprite> _shell;
    engine::RefPtr<SpriteCol4> _upper;
    engine::RefPtr<SpriteCol4> _lower;
    engine::RefPtr<SSAnime> _full;
    engine::RefPtr<SSAnime> _burst;
    float _barWidth = 0;
    float _barHeight = 0;
    int _value = 0;
    bool _valid = false;
    engine::Rect _barRect;  // the bar image's frame rectangle
};

// The sword-shaped gauge of the combo's sword mini-game: the sword fills from
// the bottom inside its outline, overlays brighten as it fills, and a glow
// follows the fill line. The owning screen sets the value directly.
class MiniGameXQBGauge : public GameNode {
public:
    static MiniGameXQBGauge* create(float x, float y, int layer, int z, float scale);
    ~MiniGameXQBGauge() override;

    bool init(float x, float y, int layer, int z, float scale);
    using GameNode::init;
    void updateSprite();
    void setValue(float value) { _value = value; }
    float getValue() const { return _value; }

    GameSprite* getOutline() const { return _outline; }
    GameSprite* getHighlight() const { return _highlight; }
    GameSprite* getSecondOverlay() const { return _second; }
    GameSprite* getBrightOverlay() const { return _bright; }
    SpriteCol4* getFilledPart() const { return _filled; }
    SpriteCol4* getBand() const { return _band; }
    engine::ClippingRectangleNode* getClipRect() const { return _clipRect; }
    SSAnime* getEnergyAnime() const { return _energy.get(); }
    SSAnime* getBorderGlow() const { return _glow.get(); }
    float getGlowLine() const { return _glowLine; }
    float getSwordWidth() const { return _swordWidth; }
    float getSwordHeight() const { return _swordHeight; }

protected:
    MiniGameXQBGauge() = default;

private:
    GameSprite* _outline = nullptr;  // a child, and the clipping stencil
    GameSprite* _highlight = nullptr;
    GameSprite* _second = nullptr;
    GameSprite* _rim = nullptr;
    GameSprite* _bright = nullptr;
    GameSprite* _tip = nullptr;
    SpriteCol4* _filled = nullptr;
    SpriteCol4* _band = nullptr;
    engine::RefPtr<SSAnime> _energy;
    engine::RefPtr<SSAnime> _glow;
    engine::ClippingRectangleNode* _clipRect = nullptr;
    float _swordWidth = 0;
    float _swordHeight = 0;
    float _value = 0;
    float _glowLine = 0;
    engine::Rect _frameRect;
};
