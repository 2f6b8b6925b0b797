#pragma once
#include "base/Ref.h"
#include "battle/BattleBlockPool.h"
#include "battle/BattlePassiveParam.h"

// The result of one damage calculation and the input of one pending hit:
// the final amount, its physical and magic parts, the drops it carries, the
// element multiplier applied (0: none computed) and the passive that
// granted it. create() hands the new parameter to the frame's release
// pool; a pending hit copies what it needs and keeps no reference.
class DamageParam : public engine::Ref {
public:
    static DamageParam* create(int damage);
    static DamageParam* create(int physical, int magic);
    ~DamageParam() override;

    virtual int getDamage() const { return _damage; }
    virtual void setDamage(int v) { _damage = v; }
    virtual float getPhysicalDamage() const { return _physicalDamage; }
    virtual void setPhysicalDamage(float v) { _physicalDamage = v; }
    virtual float getMagicDamage() const { return _magicDamage; }
    virtual void setMagicDamage(float v) { _magicDamage = v; }
    virtual int getDropCnt() const { return _dropCnt; }
    virtual void setDropCnt(int v) { _dropCnt = v; }
    virtual float getStrongResistRate() const { return _strongResistRate; }
    virtual void setStrongResistRate(float v) { _strongResistRate = v; }
    virtual BattlePassiveParam* getPassiveParam() const { return _passiveParam.get(); }
    virtual void setPassiveParam(BattlePassiveParam* v) { _passiveParam = v; }
    virtual bool getNoDamage() const { return _noDamage; }
    virtual void setNoDamage(bool v) { _noDamage = v; }

    // Made and dropped at every hit: the memory of dropped ones is reused.
    TV2_BATTLE_BLOCK_POOL(DamageParam)

private:
    DamageParam() = default;

    int _damage = 0;
    float _physicalDamage = 0;
    float _magicDamage = 0;
    int _dropCnt = 0;
    float _strongResistRate = 0;
    engine::RefPtr<BattlePassiveParam> _passiveParam;
    bool _noDamage = false;
};

// The same hit's figures as a plain value, for the attack that only reads
// them (see BattleUnit::getDamageParts).
struct DamageHitParts {
    int frame = 0;
    int phDamage = 0;
    int maDamage = 0;
    int damage = 0;
    int pos = 0;
    int type = 0;
    int dropCnt = 0;
    int getFrame() const { return frame; }
    int getPhDamage() const { return phDamage; }
    int getMaDamage() const { return maDamage; }
    int getDamage() const { return damage; }
    int getPos() const { return pos; }
    int getType() const { return type; }
    int getDropCnt() const { return dropCnt; }
};

// One hit of an attack after its damage was divided over the hit frames:
// the hit's share (physical + magic, at least 1), its frame relative to the
// first hit frame, where and how its figure shows, its drops and whether it
// is critical (1). create() hands it to the frame's release pool.
class DamageDivData : public engine::Ref {
public:
    static DamageDivData* create();
    ~DamageDivData() override;

    virtual int getDamage() const { return _damage; }
    virtual void setDamage(int v) { _damage = v; }
    virtual int getPhDamage() const { return _phDamage; }
    virtual void setPhDamage(int v) { _phDamage = v; }
    virtual int getMaDamage() const { return _maDamage; }
    virtual void setMaDamage(int v) { _maDamage = v; }
    virtual int getFrame() const { return _frame; }
    virtual void setFrame(int v) { _frame = v; }
    virtual int getPos() const { return _pos; }
    virtual void setPos(int v) { _pos = v; }
    virtual int getType() const { return _type; }
    virtual void setType(int v) { _type = v; }
    virtual int getDropCnt() const { return _dropCnt; }
    virtual void setDropCnt(int v) { _dropCnt = v; }
    virtual int getCriticalFlg() const { return _criticalFlg; }
    virtual void setCriticalFlg(int v) { _criticalFlg = v; }

    TV2_BATTLE_BLOCK_POOL(DamageDivData)

private:
    DamageDivData() = default;

    int _damage = 0;
    int _phDamage = 0;
    int _maDamage = 0;
    int _frame = 0;
    int _pos = 0;
    int _type = 0;
    int _dropCnt = 0;
    int _criticalFlg = 0;
};
