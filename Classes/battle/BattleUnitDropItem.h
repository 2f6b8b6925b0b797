#pragma once
#include <string>

#include "base/Ref.h"

// One thing an enemy unit may drop: chance in percent, kind (item class),
// item id and how many drops remain.
class BattleUnitDropItem : public engine::Ref {
public:
    BattleUnitDropItem() = default;
    BattleUnitDropItem(float dropPer, int commonType, const std::string& itemID, int dropRest)
        : _dropPer(dropPer), _commonType(commonType), _itemID(itemID), _dropRest(dropRest) {}

    float getDropPer() const { return _dropPer; }
    void setDropPer(float v) { _dropPer = v; }
    int getCommonType() const { return _commonType; }
    void setCommonType(int v) { _commonType = v; }
    const std::string& getItemID() const { return _itemID; }
    void setItemID(const std::string& v) { _itemID = v; }
    int getDropRest() const { return _dropRest; }
    void setDropRest(int v) { _dropRest = v; }
    // Never below 0.
    void decDropRest(int n) { _dropRest = _dropRest - n < 0 ? 0 : _dropRest - n; }

private:
    float _dropPer = 0;
    int _commonType = 0;
    std::string _itemID;
    int _dropRest = 0;
};
