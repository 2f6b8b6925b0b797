#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/UnitBarBase.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

class BattleUnit;
class GameScene;
class LayoutCache;
class MonsterPanelManager;

// The parts of an enemy panel, in the order of their getters and setters.
// The HP label and the three panel icons are never made: an enemy's effects
// show only as its head icon.
#define TV2_MONSTER_PANEL_ELEMENTS(X)        \
    X(MonsterHpBar, Hpbar, _hpBar)           \
    X(RivalHpBar, MiniHpbar, _miniHpBar)     \
    X(BitmapLabelEx, HpLabel, _hpLabel)      \
    X(StringLabelList, UnitName, _name)      \
    X(GameSprite, ThumBase, _thumBase)       \
    X(GameSprite, ThumBaseLine, _thumLine)   \
    X(GameSprite, UnitThum, _thum)           \
    X(GameSprite, ElemIcon, _elemIcon)       \
    X(GameSprite, IconBuffSprite, _buffIcon) \
    X(GameSprite, IconDebuffSprite, _debuffIcon) \
    X(GameSprite, IconOtherSprite, _otherIcon)

// One enemy's HP display: as the main panel its name, element, thumbnail
// and wide HP bar in the status area; otherwise a mini HP bar at its figure,
// shown only while a target is locked. The icon over its head cycles
// through its effects, and a defeated enemy's panel fades out.
class MonsterPanel : public UnitPanelBase {
public:
    static constexpr int PANEL_LAYER = 10;
    // Stands in the thumbnail's control while the enemy has no thumbnail picture.
    static constexpr const char* EMPTY_THUM_FRAME = "battle_enemy_thum_none.png";
    static constexpr int ICON_PERIOD = 90;
    static constexpr int FADE_STEP = 30;
    // Updates from the death to alpha 0.
    static constexpr int FADE_STEPS = (255 + FADE_STEP - 1) / FADE_STEP;

    static MonsterPanel* create(BattleUnit* unit, float x, float y, GameScene* scene);
    ~MonsterPanel() override;

    void initialize(BattleUnit* unit);
    void setVisible(bool visible) override;
    void setPosition(float x, float y) override;
    engine::Vec2 getPanelPosition() const { return engine::Vec2(_panelX, _panelY); }
    void updateHp() override;
    void updateQb() override {}
    void onDeadUnit() override;
    void onReviveUnit() override;

    virtual void initPanel();
    virtual void initPanelChild() {}
    virtual void createHpBar();
    virtual void update();
    virtual void setOpacity(int opacity);
    virtual void setHpBarPosition(float x, float y);
    virtual void updateVisibleHpBar();

#define TV2_MONSTER_PANEL_ACCESSORS(Type, Name, field) \
    virtual Type* get##Name() const { return field.get(); } \
    virtual void set##Name(Type* part) { field = part; }
    TV2_MONSTER_PANEL_ELEMENTS(TV2_MONSTER_PANEL_ACCESSORS)
#undef TV2_MONSTER_PANEL_ACCESSORS
    virtual GameScene* getDrawScene() const { return _drawScene; }
    virtual void setDrawScene(GameScene* scene) { _drawScene = scene; }

    void setMiniHpBarPos(float x, float y) {
        _miniX = x;
        _miniY = y;
    }
    engine::Vec2 getMiniHpBarPos() const { return engine::Vec2(_miniX, _miniY); }
    void refreshMonsterPanel();
    void changePanelPosition(bool main);
    void setUnitNamePosition(float x, float y);
    void updateVisible() { updateVisibleHpBar(); }
    void updateHeadIcon();
    void updateStateIcon();
    bool isEventMission() const;
    void setIsFade(bool fade) { _fade = fade; }
    bool getIsFade() const { return _fade; }
    int getFadeAlpha() const { return _fadeAlpha; }
    bool isMainPanel() const { return _main; }
    bool isPanelVisible() const { return _visible; }
    BattleUnitState* getHeadState() const { return _headState; }
    int getHeadIconIndex() const { return _iconIndex[0]; }
    void setParent(MonsterPanelManager* parent) { _parent = parent; }
    MonsterPanelManager* getParent() const { return _parent; }

    // The controls a panel kind builds from.
    struct Controls {
        const char* name;
        const char* thumBase;
        const char* thumBaseFrame;
        const char* thum;
        const char* thumMask;
        const char* elem;
    };

protected:
    MonsterPanel() = default;
    // The control of the battle layout, or null.
    const LayoutCache* control(const char* name) const;
    void buildParts(const Controls& controls);
    std::string chooseThumTexture() const;
    void applyThum(GameSprite* sprite, const LayoutCache* thum) const;
    // The thumbnail at its control: the picture, or without one the empty
    // frame (never a sprite without a texture, which draws as a white block).
    void placeThum(const LayoutCache* thum, int layer);
    bool isThumEmpty() const { return _thumEmpty; }
    void dropHeadState();

    BattleUnitState* _headState = nullptr;  // kept through the shown list
    engine::RefVector<BattleUnitState> _shownStates;
    int _iconIndex[3] = {-1, -1, -1};
    float _miniX = 0, _miniY = 0;
    bool _fade = false;
    int _fadeAlpha = 255;
    bool _visible = true;
    bool _main = false;
    bool _thumEmpty = false;
    const LayoutCache* _thumControl = nullptr;  // the scene's
    MonsterPanelManager* _parent = nullptr;  // not owned
#define TV2_MONSTER_PANEL_FIELD(Type, Name, field) engine::RefPtr<Type> field;
    TV2_MONSTER_PANEL_ELEMENTS(TV2_MONSTER_PANEL_FIELD)
#undef TV2_MONSTER_PANEL_FIELD
    GameScene* _drawScene = nullptr;  // not owned
};
