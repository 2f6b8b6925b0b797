/*
 * Keeps what a battle yields in two separate lists and turns both into text and back. The reward
 * records are owned by one vector and told apart by their type number, so item, unit and point
 * lookups filter it and cast. A point record is made on first use, even by a getter. The loaders
 * of rows append, so a caller that restores a state empties the lists first.
 */
#include "battle/BattleRewardList.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

namespace {

// The numbers of a "a:b:c" row; missing ones read 0.
std::vector<int> rowNumbers(std::string_view row, size_t count) {
    std::vector<int> out(count, 0);
    size_t i = 0;
    text_lists::forEachPiece(row, ":", [&](std::string_view piece) {
        // Pieces past count are dropped; without this stop the write would run past the end of
        // out.
        if (i >= count) return false;
        out[i++] = text_numbers::readInt(piece);
        return true;
    });
    return out;
}

template <class Row>
void forEachRow(const std::string& text, size_t columns, Row row) {
    // An empty list is written as an empty text, so it must load as no row and not as a row of
    // zeros.
    if (text.empty()) return;
    text_lists::forEachPiece(text, ",", [&](std::string_view piece) { row(rowNumbers(piece, columns)); });
}

}  // namespace

// The cast rests on type 3 belonging to BattleRewardPoint alone. The list keeps ownership, so the
// pointer dies with removeAllObjects. Making the record also raises getCount by one.
BattleRewardPoint* BattleRewardList::getRewardPoint() {
    for (const auto& reward : _rewards)
        if (reward->getRewardType() == 3) return static_cast<BattleRewardPoint*>(reward.get());
    _rewards.push_back(std::make_unique<BattleRewardPoint>());
    return static_cast<BattleRewardPoint*>(_rewards.back().get());
}

void BattleRewardList::addItem(int commonType, int itemID) {
    // getItemList hands out pointers to the stored records, so counting up here changes the list
    // itself. Both id and category must match: the same id in another category gets its own
    // record.
    for (BattleRewardItem* item : getItemList()) {
        if (item->getItemID() != itemID || item->getCommonType() != commonType) continue;
        item->incItemNum(1);
        return;
    }
    auto item = std::make_unique<BattleRewardItem>();
    item->setCommonType(commonType);
    item->setItemID(itemID);
    item->setItemNum(1);
    _rewards.push_back(std::move(item));
}

// Units are not merged: two drops of one unit stay two records, each with its own level and skill.
void BattleRewardList::addUnit(int unitID, int level, int unitType, const std::string& extraSkill) {
    auto unit = std::make_unique<BattleRewardUnit>();
    unit->setUnitID(unitID);
    unit->setLevel(level);
    unit->setUnitType(unitType);
    unit->setUnitExtraSkill(extraSkill);
    _rewards.push_back(std::move(unit));
}

std::vector<BattleRewardItem*> BattleRewardList::getItemList() const {
    std::vector<BattleRewardItem*> out;
    for (const auto& reward : _rewards)
        if (reward->getRewardType() == 1) out.push_back(static_cast<BattleRewardItem*>(reward.get()));
    return out;
}

std::vector<BattleRewardUnit*> BattleRewardList::getUnitList() const {
    std::vector<BattleRewardUnit*> out;
    for (const auto& reward : _rewards)
        if (reward->getRewardType() == 2) out.push_back(static_cast<BattleRewardUnit*>(reward.get()));
    return out;
}

bool BattleRewardList::existUnit(int unitID) const {
    for (BattleRewardUnit* unit : getUnitList())
        if (unit->getUnitID() == unitID) return true;
    return false;
}

// Survivors move to a new vector in their old order; the removed records stay behind in the old
// one and are destroyed with it on return.
void BattleRewardList::removeType(int type) {
    std::vector<std::unique_ptr<BattleReward>> kept;
    for (auto& reward : _rewards)
        if (reward->getRewardType() != type) kept.push_back(std::move(reward));
    _rewards.swap(kept);
}

std::string BattleRewardList::getSendZod() { return "30:0:" + std::to_string(getRewardPoint()->getSendZod()); }

std::string BattleRewardList::getItemCsv() const {
    std::string out;
    for (BattleRewardItem* item : getItemList()) {
        if (!out.empty()) out += ",";
        out += std::to_string(item->getCommonType()) + ":" + std::to_string(item->getItemID()) + ":" +
               std::to_string(item->getItemNum());
    }
    return out;
}

void BattleRewardList::loadItemCsv(const std::string& text) {
    forEachRow(text, 3, [&](const std::vector<int>& v) {
        auto item = std::make_unique<BattleRewardItem>();
        item->setCommonType(v[0]);
        item->setItemID(v[1]);
        item->setItemNum(v[2]);
        _rewards.push_back(std::move(item));
    });
}

std::string BattleRewardList::getDispRewardCsv() const {
    std::string out;
    for (const DispReward& d : _dispRewards) {
        if (!out.empty()) out += ",";
        out += std::to_string(d.dispType) + ":" + std::to_string(d.dispValue);
    }
    return out;
}

void BattleRewardList::loadDispRewardCsv(const std::string& text) {
    forEachRow(text, 2, [&](const std::vector<int>& v) { _dispRewards.push_back({v[0], v[1]}); });
}

// Not const, since asking for the point record may create it.
std::string BattleRewardList::getPointCsv() {
    const BattleRewardPoint* p = getRewardPoint();
    return std::to_string(p->getZod()) + ":" + std::to_string(p->getSP()) + ":" + std::to_string(p->getSendZod()) +
           ":" + std::to_string(p->getSendSP());
}

void BattleRewardList::loadPointCsv(const std::string& text) {
    const std::vector<int> v = rowNumbers(text, 4);
    BattleRewardPoint* p = getRewardPoint();
    // The plain setters skip the cap of incZod and incSP, so the shown amounts can be restored
    // before the sent ones. A short row such as "100:5" sets both sent amounts to 0.
    p->setZod(v[0]);
    p->setSP(v[1]);
    p->setSendZod(v[2]);
    p->setSendSP(v[3]);
}

// An entry is added once per matching kind, so kinds must hold no duplicates.
int BattleRewardList::dispSum(const std::vector<int>& kinds) const {
    int sum = 0;
    for (const DispReward& d : _dispRewards)
        for (int k : kinds)
            if (d.dispType == k) sum = battlenum::sum(sum, d.dispValue);
    return sum;
}

int BattleRewardList::getDispZod() const { return dispSum({30}); }
// An entry stored by addDispItem under another kind stays in the list and its text but is not
// counted here.
int BattleRewardList::getDispItem() const { return dispSum({20, 22, 23}); }
int BattleRewardList::getDispUnit() const { return dispSum({10}); }
