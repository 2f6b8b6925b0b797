#pragma once
#include "base/Ref.h"
#include "master/GenericCCVector.h"

// Filled by code for now: no keys yet.
#define TV2_MIX_INFO_FIELDS(X)          \
    X(KEEP, int, MixInfoID, "")         \
    X(KEEP, int, MixKind, "")           \
    X(KEEP, int, MaterialType, "")      \
    X(KEEP, int, ConditionKind, "")     \
    X(KEEP, int, ConditionValue, "")    \
    X(KEEP, int, RewardKind, "")        \
    X(KEEP, int, BaseAmount, "")        \
    X(KEEP, int, MaterialExpRate, "")   \
    X(KEEP, int, SameElementRate, "")   \
    X(KEEP, int, ZodBase, "")           \
    X(KEEP, int, ZodRate, "")           \
    X(KEEP, int, Rate, "")

// One fusion row: what a material of a type and condition gives a target.
// Least form: the record and a list tests fill now, not yet the loader.
class MixInfoMst : public engine::Ref {
public:
    int getMixInfoID() const { return _mixInfoID; }
    void setMixInfoID(int v) { _mixInfoID = v; }
    // 10 unit fusion.
    int getMixKind() const { return _mixKind; }
    void setMixKind(int v) { _mixKind = v; }
    // 10 a unit, 22 an element item.
    int getMaterialType() const { return _materialType; }
    void setMaterialType(int v) { _materialType = v; }
    int getConditionKind() const { return _conditionKind; }
    void setConditionKind(int v) { _conditionKind = v; }
    int getConditionValue() const { return _conditionValue; }
    void setConditionValue(int v) { _conditionValue = v; }
    // 71 unit exp, 72 QB exp.
    int getRewardKind() const { return _rewardKind; }
    void setRewardKind(int v) { _rewardKind = v; }
    int getBaseAmount() const { return _baseAmount; }
    void setBaseAmount(int v) { _baseAmount = v; }
    int getMaterialExpRate() const { return _materialExpRate; }
    void setMaterialExpRate(int v) { _materialExpRate = v; }
    int getSameElementRate() const { return _sameElementRate; }
    void setSameElementRate(int v) { _sameElementRate = v; }
    int getZodBase() const { return _zodBase; }
    void setZodBase(int v) { _zodBase = v; }
    int getZodRate() const { return _zodRate; }
    void setZodRate(int v) { _zodRate = v; }
    // 100 or more: certain; below: counted apart.
    int getRate() const { return _rate; }
    void setRate(int v) { _rate = v; }

private:
    int _mixInfoID = 0;
    int _mixKind = 0;
    int _materialType = 0;
    int _conditionKind = 0;
    int _conditionValue = 0;
    int _rewardKind = 0;
    int _baseAmount = 0;
    int _materialExpRate = 0;
    int _sameElementRate = 0;
    int _zodBase = 0;
    int _zodRate = 0;
    int _rate = 0;
};

// "F_MIX_INFO_MST": fusion rows in file order.
class MixInfoMstList : public GenericCCVector<MixInfoMst> {
public:
    static MixInfoMstList* shared() {
        static MixInfoMstList* instance = new MixInfoMstList();
        return instance;
    }
};
