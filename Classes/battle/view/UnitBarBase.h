#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"
#include "ui/GameNodeBase.h"

class GameSprite;
class SSAnime;

// The gauges of the battle's unit panels and of units on the field. A bar
// owns no drawing of its own: its sprites are separate nodes on a numbered
// layer, and the bar keeps them and their positions (UI space). A bar shows
// a percentage by cutting its fill's texture rectangle to the filled width;
// the 100 % width is the fill frame's rectangle. The per-frame update(float)
// slot is the set-and-redraw of the bars that take a value: bars are never
// scheduled.
class UnitBarBase : public GameNodeBase<engine::Node> {
public:
    static UnitBarBase* create();

    // The sprite frames, z orders, offset and start value of each kind.
    struct Part {
        const char* frame;
        int z;
    };
    struct Layout {
        Part base;
        Part fill;
        Part extra[4];  // the kind's further sprites, in the order its class names them
        engine::Vec2 offset;
        float start;
    };
    enum Kind { UNIT_HP, UNIT_SKILL, MONSTER_HP, ARENA_HP, ARENA_SKILL, RIVAL_HP, KIND_COUNT };
    static const Layout& getLayout(Kind kind);

    virtual void initBar();
    virtual void update(float percent, const engine::Rect& rect);
    virtual void setPositionUI(float x, float y);
    using GameNodeBase<engine::Node>::setPositionUI;
    virtual engine::Vec2 getPositionUI() const { return engine::Vec2(_uiX, _uiY); }
    // Nothing without a sprite; a fill above 0 is at least 1 wide.
    virtual void setBarPercent(GameSprite* sprite, float percent, const engine::Rect& rect);
    virtual void setIsVisible(bool visible);
    virtual GameSprite* getProgressBar() const { return _bar.get(); }
    virtual void setProgressBar(GameSprite* sprite);

    GameSprite* getBar() const { return _bar.get(); }
    void setBar(GameSprite* sprite) { setProgressBar(sprite); }
    GameSprite* getBase() const { return _base.get(); }
    void setBase(GameSprite* sprite);
    void setBarOffset(float x, float y) {
        _offsetX = x;
        _offsetY = y;
    }
    engine::Vec2 getBarOffset() const { return engine::Vec2(_offsetX, _offsetY); }
    engine::Vec2 getBasePosition() const { return engine::Vec2(_uiX, _uiY); }
    engine::Vec2 getBarPosition() const { return engine::Vec2(_barX, _barY); }
    const engine::Rect& getBarRect() const { return _barRect; }
    void setBarRect(const engine::Rect& rect) { _barRect = rect; }

    // The filled width of a percentage of a rectangle.
    static float fillWidth(float percent, float width);

protected:
    UnitBarBase() = default;
    // A sprite of the frame, anchored top-left, on the layer at z; its frame
    // rectangle into rect when asked. Null without the frame.
    static GameSprite* addPart(int layer, const Part& part, engine::Rect* rect = nullptr);
    // Builds the base and fill of the kind and takes its offset.
    void buildBaseAndFill(int layer, const Layout& layout);
    // The enemy bars stretch their fill with their base.
    virtual float getFillScale() const { return 1.0f; }
    static void showSprite(GameSprite* sprite, bool visible);
    static void setSpriteOpaque(GameSprite* sprite, bool opaque);
    void placeAt(GameSprite* sprite, float x, float y) const;

    engine::RefPtr<GameSprite> _bar;
    engine::RefPtr<GameSprite> _base;
    float _offsetX = 0, _offsetY = 0;
    float _uiX = 0, _uiY = 0;
    float _barX = 0, _barY = 0;
    engine::Rect _barRect;
};

// The player unit's HP bar: green when full, yellow from 20 %, red below.
class UnitHpBar : public UnitBarBase {
public:
    static UnitHpBar* createUnitHpBar(int layer, float x, float y);
    void update(float percent) override;
    using UnitBarBase::update;
    void initBar() override;
    void setPositionUI(float x, float y) override;
    using UnitBarBase::setPositionUI;
    void setIsVisible(bool visible) override;
    float getPecentage() const { return _percentage; }
    void setPecentage(float v) { _percentage = v; }
    GameSprite* getBarBaseBlack() const { return _black.get(); }
    GameSprite* getBarRed() const { return _red.get(); }
    const engine::Rect& getBarRedRect() const { return _redRect; }
    GameSprite* getBarYellow() const { return _yellow.get(); }
    const engine::Rect& getBarYellowRect() const { return _yellowRect; }

protected:
    UnitHpBar() = default;
    float _percentage = 0;
    engine::RefPtr<GameSprite> _black, _red, _yellow;
    engine::Rect _redRect, _yellowRect;
};

// The QB/SQB gauge: 0 to 100 fills the QB bar, 100 to 200 the SQB bar; a
// full stage blinks.
class UnitSkillBar : public UnitBarBase {
public:
    static constexpr const char* BLINK_PACKAGE = "spritestudio/battle/gauge/gauge_full.ssbp";
    static constexpr const char* QB_BLINK = "gauge_full_qb_blink/anime";
    static constexpr const char* SQB_BLINK = "gauge_full_sqb_blink/anime";
    // The panel index has no effect on the bar.
    static UnitSkillBar* createUnitSkillBar(int layer, float x, float y, int panelIndex);
    void update(float value) override;
    using UnitBarBase::update;
    void initBar() override;
    void setPositionUI(float x, float y) override;
    using UnitBarBase::setPositionUI;
    void setIsVisible(bool visible) override;
    float getPecentage() const { return _percentage; }
    void setPecentage(float v) { _percentage = v; }
    GameSprite* getBarBaseBlack() const { return _black.get(); }
    GameSprite* getBaseSQB() const { return _sqbBase.get(); }
    GameSprite* getBarSQB() const { return _sqbBar.get(); }
    const engine::Rect& getSqbBarRect() const { return _sqbRect; }
    SSAnime* getAnimeQB() const { return _qbBlink; }
    SSAnime* getAnimeSQB() const { return _sqbBlink; }
    // Whether each blink is on; also without its package.
    bool isQBBlinkShown() const { return _qbBlinkShown; }
    bool isSQBBlinkShown() const { return _sqbBlinkShown; }
    // Both blinks centre on the QB bar.
    engine::Vec2 getBlinkPosition() const;

protected:
    UnitSkillBar() = default;
    void showBlinks(bool qb, bool sqb);
    float _percentage = 0;
    engine::RefPtr<GameSprite> _black, _sqbBase, _sqbBar;
    engine::Rect _sqbRect;
    // The players live in the sprite-animation list; the bar only points.
    SSAnime* _qbBlink = nullptr;
    SSAnime* _sqbBlink = nullptr;
    bool _qbBlinkShown = false, _sqbBlinkShown = false;
};

// The enemy's wide HP bar; it redraws only while shown.
class MonsterHpBar : public UnitBarBase {
public:
    static MonsterHpBar* createUnitHpBar(int layer, float x, float y);
    virtual void setUIPosition(float x, float y);
    void updateHp(float percent);
    void updateHp();
    void initBar() override;
    void setIsVisible(bool visible) override;
    void setScaleX(float scale) override;
    void setOpacity(uint8_t opacity) override;
    float getPecentage() const { return _percentage; }
    void setPecentage(float v) { _percentage = v; }
    GameSprite* getBarPartition() const { return _partition.get(); }

protected:
    MonsterHpBar() = default;
    void build(int layer, Kind kind, float x, float y);
    float getFillScale() const override;
    float _percentage = 0;
    engine::RefPtr<GameSprite> _partition;
    bool _visible = true;
};

// The arena opponent's HP bar: its partition stands at the bar's corner.
class ArenaHpBar : public MonsterHpBar {
public:
    static ArenaHpBar* createUnitHpBar(int layer, float x, float y);
    void setUIPosition(float x, float y) override;

protected:
    ArenaHpBar() = default;
};

// The arena opponent's QB/SQB gauge, without bases or blinks.
class ArenaSkillBar : public UnitBarBase {
public:
    static ArenaSkillBar* createArenaSkillBar(int layer, float x, float y);
    void update(float value) override;
    using UnitBarBase::update;
    void update() { update(_percentage); }
    void initBar() override;
    void setIsVisible(bool visible) override;
    void setOpacity(uint8_t opacity) override;
    float getPecentage() const { return _percentage; }
    void setPecentage(float v) { _percentage = v; }
    GameSprite* getBarSQB() const { return _sqbBar.get(); }
    const engine::Rect& getSqbBarRect() const { return _sqbRect; }

protected:
    ArenaSkillBar() = default;
    float _percentage = 0;
    engine::RefPtr<GameSprite> _sqbBar;
    engine::Rect _sqbRect;
};

// The small HP bar at a unit on the field; it redraws only while shown.
class RivalHpBar : public UnitBarBase {
public:
    static RivalHpBar* createUnitHpBar(int layer, float x, float y);
    void updateHp(float percent);
    void updateHp();
    void initBar() override;
    void setIsVisible(bool visible) override;
    void setScaleX(float scale) override;
    void setOpacity(uint8_t opacity) override;
    float getPecentage() const { return _percentage; }
    void setPecentage(float v) { _percentage = v; }

protected:
    RivalHpBar() = default;
    float getFillScale() const override;
    float _percentage = 0;
    bool _visible = true;
};
