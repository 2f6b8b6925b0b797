#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/BattleObject.h"

class BattleParty;
class BattlePartyList;
class BattleUnit;
class EdgeAnime;
class GameSprite;
class SSAnime;
namespace engine {
class FiniteTimeAction;
}

// One drop on the battle field: it jumps out of its source, lies on the
// field, and once collected flies to its collector (or fades) and delivers
// its effect. A hidden drop (over the kind's display cap) has no figure and
// is delivered a few frames after the collection starts. The list retains it.
class BattleItem : public BattleObject {
public:
    // The drop kinds of BattleUnitDropItem.
    static constexpr int COMMON_UNIT = 10;
    static constexpr int COMMON_ITEM = 20;
    static constexpr int COMMON_MATERIAL = 22;
    static constexpr int COMMON_IMPORTANT = 23;
    static constexpr int COMMON_ZOD = 30;
    static constexpr int COMMON_CRYSTAL = 80;
    // Frames a drop animation or a move may take before the drop gives up.
    static constexpr int kFrameLimit = 120;

    void init(int layer, const engine::Rect& rect);
    void initMove();
    void exitMove();
    virtual void update();
    void remove();

    virtual engine::Vec2 getDestPoint() = 0;
    virtual bool isMove() = 0;
    virtual void initItem(int layer, const engine::Rect& rect) = 0;
    virtual void initItemMove() = 0;
    virtual void exitItemMove() = 0;
    virtual engine::Size getItemSize() { return engine::Size(16, 16); }
    virtual engine::Vec2 getItemPosition() = 0;
    virtual void endInit() { _endInitFlg = true; }
    // The class name the diagnostic report gives.
    virtual const char* getKindName() const = 0;

    // --- BattleObject
    void stopAction() override {}
    void reStartAction() override {}
    float getSortY() override { return _disp ? getItemPosition().y : 0.0f; }
    void setZorder(int z) override;

    // --- accessors
    void setItemPosition(float x, float y);
    float getItemX() const { return _itemX; }
    void setItemX(float v) { _itemX = v; }
    float getItemY() const { return _itemY; }
    void setItemY(float v) { _itemY = v; }
    int getType() const { return _type; }
    void setType(int v) { _type = v; }
    virtual BattleUnit* getTargetUnit() { return _targetUnit; }
    void setTargetUnit(BattleUnit* unit) { _targetUnit = unit; }
    void setTargetParty(BattleParty* party) { _targetParty = party; }
    void setTargetPartyList(BattlePartyList* list) { _targetPartyList = list; }
    void setItemValue(int v) { _itemValue = v; }
    int getItemValue() const { return _itemValue; }
    void incItemValue(int n) { _itemValue += n; }
    void setCommonType(int v) { _commonType = v; }
    int getCommonType() const { return _commonType; }
    void setItemID(const std::string& id) { _itemID = id; }
    const std::string& getItemID() const { return _itemID; }
    bool isEnable() const { return _enable; }
    bool isDisp() const { return _disp; }
    void setDisp(bool v) { _disp = v; }
    bool isMoveStart() const { return _moveStart; }
    bool isEndInit() const { return _endInitFlg; }
    void setCalcValue(int v) { _calcValue = v; }
    // Never below 1.
    int getCalcValue() const { return _calcValue < 1 ? 1 : _calcValue; }
    void incCalcValue(int n) { _calcValue += n; }
    int getDropWait() const { return _dropWait; }
    int getDropCounter() const { return _dropCounter; }
    int getMoveCount() const { return _moveCount; }
    EdgeAnime* getItemAnime() const { return _itemAnime.get(); }
    engine::Vec2 getDest() const { return engine::Vec2(_destX, _destY); }
    float getDelay() const { return _delay; }
    // The list's kind of the item, asked every frame: its class never
    // changes once made, so the list finds it once (-1 until then).
    int getListKind() const { return _listKind; }
    void setListKind(int kind) { _listKind = kind; }

protected:
    BattleItem();
    ~BattleItem() override;

    // The figure from the list's caches (or the files), on the layer.
    void createItemAnime(int layer, const std::string& png, const std::string& cgg, const std::string& cgs,
                         float scale);
    // Jumps out of the rectangle, then endInit.
    engine::FiniteTimeAction* getDropAction(const engine::Rect& rect);
    // After a short random delay, flies to dest, then exitMove.
    engine::FiniteTimeAction* getMoveAction(const engine::Vec2& dest);
    engine::FiniteTimeAction* getFadeoutAction();
    // A crystal's or money piece's figure: drops from the rectangle's origin.
    void initCrystalFigure(int layer, const engine::Rect& rect, const char* png, const char* cgg, const char* cgs,
                           float scale);
    // Collection sounds of one kind play at most once in a short while.
    void playRateLimitedSe(int kind, int soundID);
    void resetSeClock(int kind);
    // The figure's own position (UI), or the origin without one.
    engine::Vec2 getAnimePosition() const;
    // The move or fade to getDestPoint on the figure; ends at once without one.
    void runFigureMove(bool fade);

    bool _enable = true;
    BattleUnit* _targetUnit = nullptr;
    BattleParty* _targetParty = nullptr;
    BattlePartyList* _targetPartyList = nullptr;
    int _commonType = 0;
    std::string _itemID;
    int _itemValue = 0;
    float _itemX = 0;
    float _itemY = 0;
    int _type = 0;
    engine::RefPtr<GameSprite> _itemSprite;
    bool _moveStart = false;
    bool _endInitFlg = false;
    engine::RefPtr<EdgeAnime> _itemAnime;
    engine::Size _itemSize;
    int _zOrder = -1;
    int _moveCount = 0;
    int _dropCounter = 0;
    int _calcValue = 1;
    bool _disp = true;
    int _dropWait = 0;
    float _destX = -1;
    float _destY = -1;
    float _delay = -1;
    int _listKind = -1;
};

// A battle crystal: fills the skill gauge of the unit that collects it.
class BattleItemCrystal : public BattleItem {
public:
    static BattleItemCrystal* create();
    BattleUnit* getTargetUnit() override;
    engine::Vec2 getDestPoint() override;
    bool isMove() override { return true; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override { runFigureMove(false); }
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override;
    const char* getKindName() const override { return "BattleItemCrystal"; }

protected:
    BattleItemCrystal() = default;
};

// A heart crystal: heals the unit that collects it.
class BattleItemHeartCrystal : public BattleItem {
public:
    static BattleItemHeartCrystal* create();
    BattleUnit* getTargetUnit() override;
    engine::Vec2 getDestPoint() override;
    bool isMove() override { return true; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override { runFigureMove(false); }
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override { return getAnimePosition(); }
    const char* getKindName() const override { return "BattleItemHeartCrystal"; }

protected:
    BattleItemHeartCrystal() = default;
};

// A score crystal of the score attack: flies to the score shown.
class BattleItemScoreCrystal : public BattleItem {
public:
    static BattleItemScoreCrystal* create();
    engine::Vec2 getDestPoint() override;
    bool isMove() override { return true; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override { runFigureMove(false); }
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override { return getAnimePosition(); }
    const char* getKindName() const override { return "BattleItemScoreCrystal"; }

protected:
    BattleItemScoreCrystal() = default;
};

// Money: fades where it lies and adds its amount to the rewards shown.
class BattleItemZod : public BattleItem {
public:
    static BattleItemZod* create();
    engine::Vec2 getDestPoint() override { return engine::Vec2(0, 0); }
    bool isMove() override { return true; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override { runFigureMove(true); }
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override { return getAnimePosition(); }
    const char* getKindName() const override { return "BattleItemZod"; }

protected:
    BattleItemZod() = default;
};

// An item or material, shown by its thumbnail; never hidden.
class BattleItemMaterial : public BattleItem {
public:
    static BattleItemMaterial* create();
    engine::Vec2 getDestPoint() override { return engine::Vec2(-1, -1); }
    bool isMove() override { return false; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override;
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override;
    const char* getKindName() const override { return "BattleItemMaterial"; }
    GameSprite* getItemSprite() const { return _itemSprite.get(); }

protected:
    BattleItemMaterial() = default;
};

// A whole unit, shown by a sprite animation; never hidden.
class BattleItemUnit : public BattleItem {
public:
    static BattleItemUnit* create();
    engine::Vec2 getDestPoint() override { return engine::Vec2(0, 0); }
    bool isMove() override { return false; }
    void initItem(int layer, const engine::Rect& rect) override;
    void initItemMove() override;
    void exitItemMove() override;
    engine::Vec2 getItemPosition() override;
    // The drop animation ends with the player's.
    void update() override;
    const char* getKindName() const override { return "BattleItemUnit"; }
    void setUnitID(int id) { _unitID = id; }
    int getUnitID() const { return _unitID; }
    int getRarity() const;
    SSAnime* getPlayer() const { return _player.get(); }
    // The animation the unit's rarity shows.
    static const char* getAnimeName(int rarity);

protected:
    BattleItemUnit();
    ~BattleItemUnit() override;

private:
    int _unitID = 0;
    bool _collected = false;
    engine::RefPtr<SSAnime> _player;
};
