/*
 * Keeps the unit table in structures that must agree: an id map that holds the units, plus a
 * series index, a positional index and an add-order list beside it. Adding a unit settles the side
 * structures before the id map lets go of the unit being replaced. A table read empties the series
 * index at its start and rebuilds it from the add order at its end, so series lookups are complete
 * once the read finishes. The series lists are then filtered by rarity for callers.
 */
#include "master/UnitMst.h"

#include <algorithm>

// --- UnitMst -----------------------------------------------------------------

void UnitMst::setRole(const std::string& text) {
    for (int role : mst_convert::intList(text)) addRole(role);
}

void UnitMst::setAtkPartitionText(const std::string& v) {
    m_AtkPartitionText = v;
    // Must come before setAttackType(), which reads the parsed shares and not the text.
    _atkShares.set(v);
    setAttackType();
}

// The physical share is tested first: "80,20" gives 1, "20,80" gives 2 and "50,50" gives 3. A
// single value such as "60" also gives 3, since the absent second share reads as 0.
void UnitMst::setAttackType() {
    const std::vector<int>& shares = _atkShares.ids();
    if (shares.empty()) return;
    if (shares[0] >= 75) {
        m_AttackType = 1;
    } else if (_atkShares.at(1) >= 75) {
        m_AttackType = 2;
    } else {
        m_AttackType = 3;
    }
}

std::string UnitMst::getSpriteFrameName() const {
    if (m_Element >= 1 && m_Element <= 6) return "chara_frame_" + std::to_string(m_Element) + ".png";
    return "chara_frame_7.png";
}

// --- UnitMstMaps -------------------------------------------------------------

void UnitMstMaps::addObject(UnitMst* record) {
    if (!record) return;
    const int id = record->getUnitID();
    UnitMst* old = _units.getObject(id);
    bool placed = false;
    if (old) {
        // The series can be missing here although the unit exists: during a read the index starts
        // out empty. The record is then appended below, and the rebuild puts it back in order.
        auto series = _series.find(old->getSeriesID());
        if (series != _series.end()) {
            std::vector<UnitMst*>& units = series->second;
            auto it = std::find(units.begin(), units.end(), old);
            if (it != units.end()) {
                if (old->getSeriesID() == record->getSeriesID()) {
                    *it = record;  // keeps its place in the series
                    placed = true;
                } else {
                    units.erase(it);
                    // A series that loses its last unit leaves the index, so no empty list stays
                    // behind.
                    if (units.empty()) _series.erase(series);
                }
            }
        }
    } else {
        // Reached for new ids only, which keeps each id once in the list and lets a replacement
        // hold its original position.
        _addOrder.push_back(id);
    }
    if (!placed) _series[record->getSeriesID()].push_back(record);
    _index.clear();  // may hold the unit being replaced
    // Comes last because it releases the old unit, which the steps above still compare and read
    // through a plain pointer.
    _units.addObject(id, record);
}

std::vector<UnitMst*> UnitMstMaps::getList() const {
    std::vector<UnitMst*> list;
    list.reserve(_units.count());
    for (const auto& entry : _units) list.push_back(entry.second);
    return list;
}

UnitMst* UnitMstMaps::getObjectAtIndex(int i) {
    // An empty index means "not built yet", so clearing it is enough to force a rebuild on the
    // next call.
    if (_index.empty()) {
        for (UnitMst* unit : getList()) _index.pushBack(unit);
    }
    if (i < 0 || static_cast<size_t>(i) >= _index.size()) return nullptr;
    return _index.at(static_cast<size_t>(i));
}

UnitMst* UnitMstMaps::getObjectAtDispOrder(int order) const {
    for (const auto& entry : _units) {
        if (entry.second->getDispOrder() == order) return entry.second;
    }
    return nullptr;
}

int UnitMstMaps::getMaxDispOrder() const {
    int best = 0;
    bool any = false;
    for (const auto& entry : _units) {
        const int order = entry.second->getDispOrder();
        // The flag lets the first unit set the value even below 0: orders -5 and -2 give -2, not
        // 0.
        if (!any || order > best) best = order;
        any = true;
    }
    return best;
}

engine::RefMap<int, UnitMst> UnitMstMaps::getMapList() const {
    engine::RefMap<int, UnitMst> copy;
    for (const auto& entry : _units) copy.insert(entry.first, entry.second);
    return copy;
}

void UnitMstMaps::rebuildSeriesIndex() {
    _series.clear();
    // Walks the add order instead of the id map, so ids first added as 30, 10 stay in that order
    // within their series.
    for (int id : _addOrder) {
        if (UnitMst* unit = _units.getObject(id)) _series[unit->getSeriesID()].push_back(unit);
    }
}

void UnitMstMaps::removeAllObjects() {
    // The series index holds plain pointers, so it is emptied before the units are released.
    _series.clear();
    _index.clear();
    _addOrder.clear();
    _units.removeAllObjects();
}

// --- UnitMstList -------------------------------------------------------------

void UnitMstList::MakeListOfSeries(SeriesList& out, int seriesID, int minRare) const {
    out.clear();
    auto series = getSeriesIndex().find(seriesID);
    if (series == getSeriesIndex().end()) return;
    for (UnitMst* unit : series->second) {
        if (unit->getRare() >= minRare) out.pushBack(unit);
    }
}

void UnitMstList::MakeUnitMstMapListKeySeries(SeriesMap& out, const std::vector<int>& unitIDs, bool) const {
    out.clear();
    for (int id : unitIDs) {
        const UnitMst* unit = getObject(id);
        if (!unit) continue;
        SeriesList list;
        MakeListOfSeries(list, unit->getSeriesID(), unit->getRare());
        // With rarities 3, 4 and 5 in a series, the rarity 4 unit stores 4 and 5. If the rarity 3
        // unit follows in unitIDs, the entry becomes all three; in the opposite order it ends as 4
        // and 5.
        out[unit->getSeriesID()] = list;
    }
}

void UnitMstList::createDummy() {
    removeAllObjects();
    struct Dummy {
        int id;
        const char* name;
    };
    for (const Dummy& d : {Dummy{10011, "Dummy Unit A"}, Dummy{10030, "Dummy Unit B"}}) {
        auto* unit = new UnitMst();
        unit->setUnitID(d.id);
        unit->setUnitName(d.name);
        unit->setRare(2);
        unit->setHpMin(100);
        unit->setElement(1);
        unit->setSex(1);
        unit->setLeaderSkillInfo("12010");
        unit->setSkillInfo("10011,0");
        unit->setMoveSpeed(3);
        unit->setMoveOffset("0,0");
        unit->setActionMoveType(1);
        unit->setSkillMoveType(1);
        unit->setBackMoveType(1);
        unit->setBadStateResists("0:0:0:0:0:0");
        unit->setHpDispPos("10,-20");
        // Needs the id set above, as the unit is filed under it. The table takes over the
        // reference from new, so nothing is released here.
        addObject(unit);
    }
}
