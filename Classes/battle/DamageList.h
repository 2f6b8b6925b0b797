#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/RefVector.h"
#include "battle/BattleObject.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/DamageLogList.h"
#include "battle/DamageParam.h"
#include "battle/view/BattleEffectList.h"

class BattleUnit;
class BitmapLabelEx;
class DamageData;
namespace engine {
class Action;
class Texture2D;
}

// A number's scale-hold-fade run, kept by the list once its hit ended and
// run again for a later number of the same scale; its two callbacks reach
// the hit through owner, which is empty while no hit runs it.
struct DamageNumberRun {
    engine::RefPtr<engine::Action> action;
    std::shared_ptr<DamageData*> owner;
    float scale = 0;
};

// One pending hit or heal: it waits its frames, then changes HP once, shows
// its number, rolls the drops and feeds the logs and scores. It names its
// two units without holding them; a unit that goes away removes the hits
// that name it (DamageList::removeUnit).
class DamageData : public BattleObject {
public:
    // Hit kinds (type).
    static constexpr int KIND_ATTACK = 1;
    static constexpr int KIND_SKILL = 2;
    static constexpr int KIND_ITEM = 3;
    static constexpr int KIND_EVENT = 4;
    static constexpr int KIND_HEART_CRYSTAL = 5;
    static constexpr int KIND_TURN = 6;
    static constexpr int KIND_PASSIVE_EXTRA = 11;
    static constexpr int KIND_BUFF_EXTRA = 12;
    static constexpr int KIND_RECOVER = 13;
    static constexpr int KIND_SCRIPT = 14;
    static constexpr int PROC_DAMAGE = 1;
    static constexpr int PROC_RECOVER = 2;
    // Frames a number may show at most, and a miss sign by its kind.
    static constexpr int SHOW_LIMIT = 180;
    static constexpr int MISS_LIMIT = 40;
    static constexpr int PARRY_LIMIT = 60;
    static constexpr int DAMAGE_MAX = 9999999;

    DamageData(BattleUnit* actionUnit, BattleUnit* damageUnit, int layerID, float x, float y, int damage, int proc,
               int type, int zorder, int element);
    ~DamageData() override;

    // --- BattleObject
    void stopAction() override {}
    void reStartAction() override {}
    void setZorder(int z) override { _zorder = z; }

    virtual int getDropCnt() const { return _dropCnt; }
    virtual void setDropCnt(int v) { _dropCnt = v; }
    virtual bool getCriticalFlg() const { return _criticalFlg; }
    virtual void setCriticalFlg(bool v) { _criticalFlg = v; }
    virtual BattleUnitBuff* getBuff() const { return _buff.get(); }
    virtual void setBuff(BattleUnitBuff* v) { _buff = v; }
    virtual bool getDropEnable() const { return _dropEnable; }
    virtual void setDropEnable(bool v) { _dropEnable = v; }
    virtual float getStrongResistRate() const { return _strongResistRate; }
    virtual void setStrongResistRate(float v) { _strongResistRate = v; }
    virtual BattlePassiveParam* getPassiveParam() const { return _passiveParam.get(); }
    virtual void setPassiveParam(BattlePassiveParam* v) { _passiveParam = v; }
    virtual int getsparkType() const { return _sparkType; }
    virtual void setsparkType(int v) { _sparkType = v; }

    // Lands the hit on the first frame its wait is 0 or less.
    void update();
    using engine::Node::update;
    void updateTimer();
    void missDraw();
    void noDamageDraw() {}
    void endDamage() { _enable = false; }
    void endVibe() { _vibe = false; }
    // Spark-capable: damage of a normal attack or a skill command.
    bool isCheckSpark() const { return _proc != PROC_RECOVER && (_type == KIND_ATTACK || _type == KIND_SKILL); }
    bool isDropItem() const;
    // A money drop of v as the pieces it is thrown in: pieces of 20 below
    // 620, else of v / 30, and last one piece of the remainder.
    static std::vector<int> getZodPieces(int v);

    BattleUnit* getActionUnit() const { return _actionUnit; }
    BattleUnit* getDamageUnit() const { return _damageUnit; }
    int getLayerID() const { return _layerID; }
    void setLayerID(int v) { _layerID = v; }
    float getPosX() const { return _posX; }
    float getPosY() const { return _posY; }
    float getDestY() const { return _destY; }
    int getDamage() const { return _damage; }
    void setDamage(int v) { _damage = v; }
    int getPhDamage() const { return _phDamage; }
    void setPhDamage(int v) { _phDamage = v; }
    int getMaDamage() const { return _maDamage; }
    void setMaDamage(int v) { _maDamage = v; }
    int getWaitCount() const { return _waitCount; }
    void setWaitCount(int v) { _waitCount = v; }
    bool isEnable() const { return _enable; }
    int getProc() const { return _proc; }
    int getType() const { return _type; }
    int getZorder() const { return _zorder; }
    int getMissType() const { return _missType; }
    void setMissType(int v) { _missType = v; }
    bool getSparkEnable() const { return _sparkEnable; }
    void setSparkEnable(bool v) { _sparkEnable = v; }
    BitmapLabelEx* getLabel() const { return _label.get(); }
    // The number's glyph line (label space) as last built.
    float getNumberWidth() const { return _numberWidth; }
    float getNumberHeight() const { return _numberHeight; }
    int getFrameCount() const { return _frameCount; }
    bool isVibe() const { return _vibe; }
    bool getDeathFlg() const { return _deathFlg; }
    void setDeathFlg(bool v) { _deathFlg = v; }
    bool getBigVibe() const { return _bigVibe; }
    int getElement() const { return _element; }
    bool getSparkDamageUpFlg() const { return _sparkDamageUpFlg; }
    void setSparkDamageUpFlg(bool v) { _sparkDamageUpFlg = v; }
    bool getNoDamage() const { return _noDamage; }
    void setNoDamage(bool v) { _noDamage = v; }
    bool getVisibleFlg() const { return _visibleFlg; }
    void setVisibleFlg(bool v) { _visibleFlg = v; }
    // The amount the hit landed with (after the spark rate); 0 before.
    int getLandedDamage() const { return _landedDamage; }
    bool isLanded() const { return _landed; }
    // The unit is going away: the hit will name it no more.
    void forgetUnits() { _actionUnit = _damageUnit = nullptr; }
    // The ended hit's number, taken off the field with its actions stopped,
    // and its font: the list keeps it for a later hit's number.
    engine::RefPtr<BitmapLabelEx> takeLabel(int& font);
    // The run of the number taken with takeLabel, no longer reaching this hit.
    DamageNumberRun takeNumberRun();

    // One for each hit: the memory of ended ones is reused.
    TV2_BATTLE_BLOCK_POOL(DamageData)

private:
    void showNumber();
    void landDamage();
    void rollDrops(BattleUnit* dealer, BattleUnit* target, bool overkill);

    BattleUnit* _actionUnit = nullptr;
    BattleUnit* _damageUnit = nullptr;
    int _layerID = 10;
    float _posX = 0, _posY = 0;
    float _destY = 0;
    int _damage = 0;
    int _phDamage = 0;
    int _maDamage = 0;
    int _waitCount = 0;
    bool _enable = true;
    int _proc = PROC_DAMAGE;
    int _type = 0;
    int _zorder = 0;
    int _missType = 0;
    bool _sparkEnable = false;
    engine::RefPtr<BitmapLabelEx> _label;
    DamageNumberRun _run;
    int _labelFont = 0;
    int _frameCount = 0;
    bool _vibe = false;
    bool _deathFlg = true;
    bool _bigVibe = false;
    int _element = 0;
    bool _sparkDamageUpFlg = true;
    bool _noDamage = false;
    bool _visibleFlg = true;
    int _dropCnt = 0;
    bool _criticalFlg = false;
    engine::RefPtr<BattleUnitBuff> _buff;
    bool _dropEnable = true;
    float _strongResistRate = 0;
    engine::RefPtr<BattlePassiveParam> _passiveParam;
    int _sparkType = 1;
    bool _firstUpdate = true;
    bool _landed = false;
    int _landedDamage = 0;
    float _numberWidth = 0, _numberHeight = 0;
};

// The queue of every pending hit of the battle, advanced once a frame by the
// battle manager; it also finds sparks (hits of two units on one target
// landing within a frame of each other) and shows their effects.
class DamageList {
public:
    static DamageList* shared() {
        static DamageList instance;
        return &instance;
    }

    DamageData* setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x, float y,
                          DamageParam* param, int waitCount, int missType, int element, bool fixed);
    DamageData* setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x, float y,
                          DamageParam* param, int waitCount, int missType, int element);
    DamageData* setDamage(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, int proc, float x, float y,
                          DamageParam* param, int waitCount, int missType);
    DamageData* setDamageDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                             DamageParam* param, int waitCount, int missType);
    DamageData* setDamageDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                             DamageParam* param, int waitCount, int missType, int element);
    DamageData* setDamagePerDec(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                                DamageParam* param, int waitCount, int missType, int element, bool fixed);
    // Null (nothing scheduled) for an amount below 1.
    DamageData* setRecover(int type, BattleUnit* actionUnit, BattleUnit* damageUnit, float x, float y,
                           DamageParam* param, int waitCount, int missType);

    void update();
    int getCount() const { return static_cast<int>(_damageList.size()); }
    int getCount(int type) const;
    DamageData* getObject(int i) const;
    bool isActionUnit(BattleUnit* unit) const;
    bool isDamageUnit(BattleUnit* unit) const;
    bool isUnsetDamage(BattleUnit* unit) const;
    void addObject(DamageData* data) {
        if (data) _damageList.pushBack(data);
    }
    void addSpark(DamageData* data);
    void removeAllObjects();
    void removeObjectsExcludeProcInc();
    // Every hit naming the unit, as dealer or receiver: it is going away.
    void removeUnit(BattleUnit* unit);
    void setItemUseFlg(bool v) { _itemUseFlg = v; }
    bool getItemUseFlg() const { return _itemUseFlg; }
    void setSparkEffect();
    int getSparkEffectCount() const { return static_cast<int>(_sparkEffectList.size()); }

    // Frames stepped and emptyings, for the manager's callers.
    int getUpdateCount() const { return _updates; }
    int getRemovalCount() const { return _removals; }
    // Every hit that has landed, in landing order, while a recorder is on
    // (the headless harness writes them into its transcript).
    struct Landing {
        BattleUnit* dealer;
        BattleUnit* receiver;
        int amount;
        int missType;
        bool spark;
        bool critical;
        int proc;
        int kind;
    };
    void setLandingRecorder(std::vector<Landing>* recorder) { _recorder = recorder; }
    void recordLanding(const DamageData& data);

    // A hit's number on its layer: a kept label of the font made again when
    // there is one, else a new one. Several numbers land every turn.
    engine::RefPtr<BitmapLabelEx> numberLabel(int font, int layer, int z, float x, float y, const std::string& text,
                                              float scale);
    size_t getKeptLabelCount() const { return _keptLabels.size(); }
    // A kept run of this scale no longer held by any label's actions (none:
    // an empty run), and the keeping of an ended one.
    DamageNumberRun takeNumberRun(float scale);
    void keepNumberRun(DamageNumberRun run);
    size_t getKeptRunCount() const { return _keptRuns.size(); }
    // Lets every kept label and run go (the next numbers are made anew).
    void releaseKeptNumbers();
    // Where the number of hit, of the given half size, shown at (x, y)
    // stands: above every number still shown that it would cover, so the
    // hits of one attack landing together or close after read apart.
    float standApart(const DamageData* hit, float x, float y, float halfWidth, float halfHeight);

private:
    DamageList();
    ~DamageList();

    engine::RefVector<DamageData> _damageList;
    // The frame's copy of the list and its ended hits, in buffers kept for
    // them (an update nested in a hit's frame takes its own).
    std::vector<engine::RefPtr<DamageData>> _frameHits;
    std::vector<DamageData*> _frameEnded;
    bool _updating = false;
    engine::RefVector<DamageData> _sparkList;
    engine::RefVector<BattleBaseEffect> _sparkEffectList;
    bool _itemUseFlg = false;
    int _updates = 0;
    int _removals = 0;
    std::vector<Landing>* _recorder = nullptr;
    // Ended hits' numbers by font, kept over the battle's end without their
    // glyphs and texture.
    std::vector<std::pair<int, engine::RefPtr<BitmapLabelEx>>> _keptLabels;
    std::vector<DamageNumberRun> _keptRuns;
    // The number fonts' textures as first looked up in the battle (null for
    // one that did not load).
    std::vector<std::pair<int, engine::RefPtr<engine::Texture2D>>> _numberTextures;
};
