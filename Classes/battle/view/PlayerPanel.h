#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/view/UnitBarBase.h"
#include "core/Node.h"
#include "lib/anime/SSAnime.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameClippingNode.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

class BattleUnit;
class GameScene;
class LayoutCache;
class PlayerPanelManager;

// What the player's and the enemies' panels share: the layer their parts
// go to and the unit they show. A panel draws nothing itself.
class UnitPanelBase : public engine::Node {
public:
    virtual void updateHp() = 0;
    virtual void updateQb() = 0;
    virtual int getLayerID() const { return _layerID; }
    virtual void setLayerID(int layer) { _layerID = layer; }
    virtual BattleUnit* getDrawUnit() const { return _drawUnit; }
    virtual void setDrawUnit(BattleUnit* unit) { _drawUnit = unit; }
    virtual void onDeadUnit() {}
    virtual void onReviveUnit() {}

protected:
    UnitPanelBase() = default;

    float _panelX = 0, _panelY = 0;  // the enemy panels' place
    int _layerID = 0;
    BattleUnit* _drawUnit = nullptr;  // not owned
};

// The parts of a player panel, in the order of their getters and setters:
// type, name in the getter, field.
#define TV2_PLAYER_PANEL_ELEMENTS(X)                        \
    X(GameSprite, BaseFrame, _baseFrame)                    \
    X(GameSprite, OffFrame, _offFrame)                      \
    X(GameSprite, XqbFrame, _xqbFrame)                      \
    X(GameSprite, DeadSprite, _deadSprite)                  \
    X(GameSprite, UnitThumFrameBase, _thumFrameBase)        \
    X(GameSprite, UnitThumFrame, _thumFrame)                \
    X(GameSprite, UnitThum, _thum)                          \
    X(GameClippingNode, UnitThumNode, _thumNode)            \
    X(StringLabelList, unitName, _name)                     \
    X(UnitHpBar, Hpbar, _hpBar)                             \
    X(BitmapLabelEx, NowLabel, _nowLabel)                   \
    X(BitmapLabelEx, MaxHpLabel, _maxHpLabel)               \
    X(BitmapLabelEx, hpSlashLabel, _hpSlashLabel)           \
    X(UnitSkillBar, QBBar, _qbBar)                          \
    X(SSAnime, QbPlate, _qbPlate)                           \
    X(SSAnime, SqbPlate, _sqbPlate)                         \
    X(RivalHpBar, MiniHpBar, _miniHpBar)                    \
    X(GameSprite, AltBaseSprite, _altBase)                  \
    X(BitmapLabelEx, AltCntNowLabel, _altNowLabel)          \
    X(BitmapLabelEx, AltCntSlashLabel, _altSlashLabel)      \
    X(BitmapLabelEx, AltCntMaxLabel, _altMaxLabel)          \
    X(GameSprite, FingerSprite, _finger)                    \
    X(GameSprite, CursorSprite, _cursor)                    \
    X(GameSprite, WeakElemIcon, _weakIcon)                  \
    X(GameSprite, ResistlemIcon, _resistIcon)               \
    X(GameSprite, LeaderIcon, _leaderIcon)                  \
    X(GameSprite, FriendIcon, _friendIcon)

// One slot of the player party's panel strip: the frame, the unit's
// thumbnail and name, HP numbers and bar, the QB/SQB gauge with its
// full-gauge plates, the alt counter, the end-of-action mask, the dead icon,
// the affinity marks, two pointers, the status icons and the bad-state
// animations. Every part is a node on a numbered layer; the panel keeps a
// reference to each so that a layer emptied first leaves nothing dangling.
// A part whose layout control is missing is not made, and everything that
// would touch it skips it.
class PlayerPanel : public UnitPanelBase {
public:
    // A part to scroll together with others: the part (not kept), its UI
    // place when recorded, the panel index (or the gauge's party number).
    struct ObjectPos {
        engine::WeakRef<engine::Ref> object;
        float x = 0;
        float y = 0;
        int tag = 0;
    };
    // The UI place of a part by its kind; false for a kind that has none.
    static bool readPositionUI(engine::Ref* part, engine::Vec2& out);
    // Places a part at a UI point by its kind.
    static void placePositionUI(engine::Ref* part, const engine::Vec2& point);

    static constexpr int PANEL_LAYER = 25;
    static constexpr int POINTER_LAYER = 31;
    static constexpr int TOUCH_TAG_BASE = 100;
    static constexpr const char* PLATE_PACKAGE = "spritestudio/battle/gauge/gauge_full.ssbp";
    static constexpr const char* BAD_STATE_PACKAGE = "battle_unit_status.ssbp";
    static constexpr const char* PET_NAME_TAG = "<petname>";
    static constexpr int ICON_PERIOD = 90;  // timer ticks an icon shows before the next
    static constexpr int SHAKE_JUMPS = 10;
    static constexpr float SHAKE_STEP = 0.05f;
    static constexpr int BAD_STATE_SLOTS = 10;

    static PlayerPanel* create(BattleUnit* unit, GameScene* scene);
    static PlayerPanel* create(int position, GameScene* scene, int partyNumber);
    ~PlayerPanel() override;

    void initialize(BattleUnit* unit);
    void updateHp() override;
    // Narrows a long maximum HP to the room its control leaves it.
    void fitMaxHpLabel();
    void updateQb() override;
    void updateAltPoint();
    void initTurn();
    void exitTurn() {}
    bool isEventVisiblePanelOff() const { return _eventOff; }

    void setVisible(bool visible) override;
    void setVisiblePlayerPanel(bool visible);
    void setEventVisiblePanel(bool visible);
    void setXqbFrameVisible(bool visible);
    void updateFingerSpriteVisible(bool visible);
    void updateCursorSpriteVisible(bool visible);
    void updateAffinityIcon(int element);
    void offAffinityIcon();
    bool isPanelVisible() const { return _visible; }

    void changePanel(int position);
    void changeNothingPanel(int position);
    void resetPanel();

    std::vector<ObjectPos> getScrlObjectList() const;
    // Every part the strip may hold a record of, bad-state animations too.
    std::vector<engine::Ref*> getRecordedParts() const;
    void addScrlObject(engine::Ref* part);
    static std::string getUnitName(BattleUnit* unit);
    // The control name of this slot: name + panel index.
    std::string getLayoutCacheName(const std::string& name) const;

    // --- status icons, bad-state animations and the shake
    void updateStateIcon();
    void initStateIcon();
    void updateBuffIcon();
    void updateDebuffIcon();
    void updateOtherIcon();
    void changeBuffIconPos();
    void updateBadStateIcon();
    void addBadStateAnime(int slot, const std::string& control, float yOffset);
    void eraseBadStateAnime(int slot);
    static std::string getBadStateAnimeName(int slot);
    SSAnime* getBadStateAnime(int slot) const;
    void setThumVibe();
    void setThumVibeCallFunc(int count);
    engine::Vec2 getThumPos() const { return _thumPos; }
    int getThumVibeCount() const { return _vibeCount; }
    int getBuffIconIndex() const { return _channels[0].index; }
    int getDebuffIconIndex() const { return _channels[1].index; }
    int getOtherIconIndex() const { return _channels[2].index; }
    BattleUnitState* getBuffState() const { return _channels[0].state; }
    BattleUnitState* getDebuffState() const { return _channels[1].state; }
    BattleUnitState* getOtherState() const { return _channels[2].state; }
    const engine::RefVector<BattleUnitState>& getShownStates() const { return _shownStates; }

    PlayerPanelManager* getParent() const { return _parent; }
    void setParent(PlayerPanelManager* parent) { _parent = parent; }

#define TV2_PANEL_ACCESSORS(Type, Name, field) \
    virtual Type* get##Name() const { return field.get(); } \
    virtual void set##Name(Type* part) { field = part; }
    TV2_PLAYER_PANEL_ELEMENTS(TV2_PANEL_ACCESSORS)
#undef TV2_PANEL_ACCESSORS
    virtual GameScene* getDrawScene() const { return _drawScene; }
    virtual void setDrawScene(GameScene* scene) { _drawScene = scene; }
    virtual int getPanelIndex() const { return _panelIndex; }
    virtual void setPanelIndex(int index) { _panelIndex = index; }
    virtual int getPartyNum() const { return _partyNum; }
    virtual void setPartyNum(int number) { _partyNum = number; }

private:
    PlayerPanel() = default;
    struct Channel {
        int index = -1;
        BattleUnitState* state = nullptr;  // kept through the shown list
    };
    enum ChannelKind { BUFF, DEBUFF, OTHER };

    // The control of this slot, or null.
    const LayoutCache* control(const std::string& name) const;
    void buildUnitPanel(BattleUnit* unit);
    void buildEmptyPanel();
    void buildThumbnail(BattleUnit* unit, const std::string& texturePath, int nodeZ);
    void buildName(BattleUnit* unit);
    void placeBaseFrame(bool empty);
    void placeHpLabels();
    void placePointers(bool moved);
    SSAnime* createPlateAnime(int index, bool sqb, const engine::Rect& rect);
    void placePlate(SSAnime* plate, const engine::Rect& rect) const;
    void erasePartRecords(const std::vector<engine::Ref*>& parts);
    void recordAll();
    std::vector<engine::Ref*> allParts() const;
    void updateChannel(ChannelKind kind);
    // The states the channel cycles through, written into the caller's buffer.
    void channelStates(ChannelKind kind, std::vector<BattleUnitState*>& states) const;
    void dropShown(BattleUnitState* state);
    bool isOffFrameShown() const;

    Channel _channels[3];
    engine::RefVector<BattleUnitState> _shownStates;
    engine::Vec2 _thumPos;      // UI space
    engine::Vec2 _thumBasePos;  // engine space
    int _vibeCount = 0;
    std::map<int, engine::RefPtr<SSAnime>> _badStateAnimes;
    bool _visible = false;
    bool _eventOff = false;
    PlayerPanelManager* _parent = nullptr;  // not owned
#define TV2_PANEL_FIELD(Type, Name, field) engine::RefPtr<Type> field;
    TV2_PLAYER_PANEL_ELEMENTS(TV2_PANEL_FIELD)
#undef TV2_PANEL_FIELD
    GameScene* _drawScene = nullptr;  // not owned
    int _panelIndex = 1;
    int _partyNum = 0;
    engine::Rect _panelRect;  // the "unit_panel" control's rectangle
};
