#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleNumber.h"

// One thing a battle won, as the end requests send it.
class BattleReward {
public:
    virtual ~BattleReward() = default;
    // 1 item, 2 unit, 3 currency and points.
    virtual int getRewardType() const = 0;
};

class BattleRewardItem : public BattleReward {
public:
    int getRewardType() const override { return 1; }
    int getCommonType() const { return _commonType; }
    void setCommonType(int v) { _commonType = v; }
    int getItemID() const { return _itemID; }
    void setItemID(int v) { _itemID = v; }
    int getItemNum() const { return _itemNum; }
    void setItemNum(int v) { _itemNum = v; }
    void incItemNum(int n) { _itemNum = battlenum::sum(_itemNum, n); }

private:
    int _commonType = 0;
    int _itemID = 0;
    int _itemNum = 0;
};

class BattleRewardUnit : public BattleReward {
public:
    int getRewardType() const override { return 2; }
    int getUnitID() const { return _unitID; }
    void setUnitID(int v) { _unitID = v; }
    int getLevel() const { return _level; }
    void setLevel(int v) { _level = v; }
    int getUnitType() const { return _unitType; }
    void setUnitType(int v) { _unitType = v; }
    const std::string& getUnitExtraSkill() const { return _unitExtraSkill; }
    void setUnitExtraSkill(const std::string& v) { _unitExtraSkill = v; }
    bool getNewFlg() const { return _newFlg; }
    void setNewFlg(bool v) { _newFlg = v; }

private:
    int _unitID = 0;
    int _level = 0;
    int _unitType = 0;
    std::string _unitExtraSkill;
    bool _newFlg = false;
};

// The currency and points won (sent) and shown; the shown ones never pass
// the sent ones.
class BattleRewardPoint : public BattleReward {
public:
    static constexpr int kSendZodStep = 50000;
    static constexpr int kSendSPStep = 500;
    int getRewardType() const override { return 3; }
    int getZod() const { return _zod; }
    void setZod(int v) { _zod = v; }
    void incZod(int n) { _zod = std::min(battlenum::sum(_zod, n), _sendZod); }
    int getSP() const { return _sp; }
    void setSP(int v) { _sp = v; }
    void incSP(int n) { _sp = std::min(battlenum::sum(_sp, n), _sendSP); }
    int getSendZod() const { return _sendZod; }
    void setSendZod(int v) { _sendZod = v; }
    // One drop adds at most a step.
    void incSendZod(int n) { _sendZod = battlenum::sum(_sendZod, std::min(n, kSendZodStep)); }
    int getSendSP() const { return _sendSP; }
    void setSendSP(int v) { _sendSP = v; }
    void incSendSP(int n) { _sendSP = battlenum::sum(_sendSP, std::min(n, kSendSPStep)); }

private:
    int _zod = 0;
    int _sp = 0;
    int _sendZod = 0;
    int _sendSP = 0;
};

// What the running battle won (sent to the server) and what the player saw
// picked up on the field (shown by the menus).
class BattleRewardList {
public:
    // One picked-up thing: kind 10 unit, 20, 22 and 23 items, 30 currency.
    struct DispReward {
        int dispType = 0;
        int dispValue = 0;
    };

    static BattleRewardList* shared() {
        static BattleRewardList instance;
        return &instance;
    }

    void addObject(std::unique_ptr<BattleReward> reward) { _rewards.push_back(std::move(reward)); }
    int getCount() const { return static_cast<int>(_rewards.size()); }
    BattleReward* getObject(int index) const {
        return index >= 0 && index < getCount() ? _rewards[static_cast<size_t>(index)].get() : nullptr;
    }
    void removeAllObjects() { _rewards.clear(); }
    void removeAllRewardObjects() { _dispRewards.clear(); }

    // The first point record, made when there is none.
    BattleRewardPoint* getRewardPoint();
    void setZod(int v) { getRewardPoint()->setZod(v); }
    void incZod(int n) { getRewardPoint()->incZod(n); }
    int getZod() { return getRewardPoint()->getZod(); }
    void setSP(int v) { getRewardPoint()->setSP(v); }
    void incSP(int n) { getRewardPoint()->incSP(n); }
    int getSP() { return getRewardPoint()->getSP(); }
    void setSendZod(int v) { getRewardPoint()->setSendZod(v); }
    void incSendZod(int n) { getRewardPoint()->incSendZod(n); }
    void setSendSP(int v) { getRewardPoint()->setSendSP(v); }
    void incSendSP(int n) { getRewardPoint()->incSendSP(n); }
    int getSendSP() { return getRewardPoint()->getSendSP(); }

    // A drop of the same id and category counts up its record.
    void addItem(int commonType, int itemID);
    void addUnit(int unitID, int level, int unitType, const std::string& extraSkill);
    void addUnit(int unitID, int level) { addUnit(unitID, level, 0, std::string()); }
    std::vector<BattleRewardItem*> getItemList() const;
    int getItemCount() const { return static_cast<int>(getItemList().size()); }
    std::vector<BattleRewardUnit*> getUnitList() const;
    int getUnitCount() const { return static_cast<int>(getUnitList().size()); }
    bool existUnit(int unitID) const;
    void clearItemList() { removeType(1); }
    void clearUnitList() { removeType(2); }

    // "30:0:<sent currency>": reward kind 30, id 0 and the amount (the
    // amount itself is getRewardPoint()->getSendZod()).
    std::string getSendZod();
    // "category:id:count" per item record, joined by ","; no item, no text.
    std::string getItemCsv() const;
    // Appends one record per row (rows are not merged).
    void loadItemCsv(const std::string& text);
    std::string getDispRewardCsv() const;
    void loadDispRewardCsv(const std::string& text);
    // The point record for the suspend store: "zod:sp:sendZod:sendSP".
    std::string getPointCsv();
    void loadPointCsv(const std::string& text);

    void addDispZod(int n) { _dispRewards.push_back({30, n}); }
    void addDispItem(int kind, int n) { _dispRewards.push_back({kind, n}); }
    void addDispUnit(int n) { _dispRewards.push_back({10, n}); }
    int getDispZod() const;
    int getDispItem() const;
    int getDispUnit() const;
    const std::vector<DispReward>& getDispRewards() const { return _dispRewards; }

private:
    void removeType(int type);
    int dispSum(const std::vector<int>& kinds) const;

    std::vector<DispReward> _dispRewards;
    std::vector<std::unique_ptr<BattleReward>> _rewards;
};
