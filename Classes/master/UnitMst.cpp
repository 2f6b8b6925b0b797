#include "master/UnitMst.h"

#include <algorithm>

namespace {

int entryOf(const std::vector<int>& list, int n) {
    if (n < 0 || static_cast<size_t>(n) >= list.size()) return 0;
    return list[static_cast<size_t>(n)];
}

// The non-empty pieces of an id list text by the integer rule.
std::vector<int> idsOf(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : mst_convert::tokens(text)) ids.push_back(mst_convert::from<int>(piece));
    return ids;
}

}  // namespace

// --- UnitMst -----------------------------------------------------------------

void UnitMst::setRole(const std::string& text) {
    for (int role : mst_convert::intList(text)) addRole(role);
}

int UnitMst::getStatusPatternID(int n) const { return entryOf(idsOf(_statusPatternInfo), n); }

int UnitMst::getAtkParititionPhysical() const { return entryOf(idsOf(_atkPartitionText), 0); }

int UnitMst::getAtkParititionMagic() const { return entryOf(idsOf(_atkPartitionText), 1); }

void UnitMst::setAttackType() {
    const std::vector<int> shares = idsOf(_atkPartitionText);
    if (shares.empty()) return;
    const int physical = shares[0];
    const int magic = entryOf(shares, 1);
    if (physical >= 75) {
        _attackType = 1;
    } else if (magic >= 75) {
        _attackType = 2;
    } else {
        _attackType = 3;
    }
}

void UnitMst::setMoveOffset(const std::string& v) {
    _moveOffset = v;
    mst_convert::floatPoint(v, &_moveOffsetPoint);
}

void UnitMst::setSkillInfo(const std::string& v) {
    _skillInfo = v;
    _skillIDList = idsOf(v);
}

int UnitMst::getSkillID(int n) const { return entryOf(_skillIDList, n); }

void UnitMst::setAltSkillInfo(const std::string& v) {
    _altSkillInfo = v;
    _altSkillIDList = idsOf(v);
}

int UnitMst::getAltSkillID(int n) const { return entryOf(_altSkillIDList, n); }

void UnitMst::setLeaderSkillInfo(const std::string& v) {
    _leaderSkillInfo = v;
    _leaderSkillIDList = idsOf(v);
}

int UnitMst::getLeaderSkillID(int n) const { return entryOf(_leaderSkillIDList, n); }

void UnitMst::setPassiveSkillGroupInfo(const std::string& v) {
    _passiveSkillGroupInfo = v;
    _passiveSkillGroupIDList = idsOf(v);
}

int UnitMst::getPassiveSkillGroupID(int n) const { return entryOf(_passiveSkillGroupIDList, n); }

std::string UnitMst::getImgCgsParam(int n) const {
    const std::vector<std::string> pieces = mst_convert::pieces(_imgCgsInfo);
    if (n < 0 || static_cast<size_t>(n) >= pieces.size()) return std::string();
    return pieces[static_cast<size_t>(n)];
}

void UnitMst::setHpDispPos(const std::string& v) {
    _hpDispPos = v;
    mst_convert::floatPoint(v, &_hpDispPoint);
}

void UnitMst::setBuffIconDispPos(const std::string& v) {
    _buffIconDispPos = v;
    mst_convert::floatPoint(v, &_buffIconDispPoint);
}

void UnitMst::setCursorDispPos(const std::string& v) {
    _cursorDispPos = v;
    mst_convert::floatPoint(v, &_cursorDispPoint);
}

std::string UnitMst::getSpriteFrameName() const {
    if (_element >= 1 && _element <= 6) return "chara_frame_" + std::to_string(_element) + ".png";
    return "chara_frame_7.png";
}

// --- UnitMstMaps -------------------------------------------------------------

void UnitMstMaps::addObject(UnitMst* record) {
    if (!record) return;
    const int id = record->getUnitID();
    UnitMst* old = _units.getObject(id);
    bool placed = false;
    if (old) {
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
                    if (units.empty()) _series.erase(series);
                }
            }
        }
    } else {
        _addOrder.push_back(id);
    }
    if (!placed) _series[record->getSeriesID()].push_back(record);
    _index.clear();  // may hold the unit being replaced
    _units.addObject(id, record);
}

std::vector<UnitMst*> UnitMstMaps::getList() const {
    std::vector<UnitMst*> list;
    list.reserve(_units.count());
    for (const auto& entry : _units) list.push_back(entry.second);
    return list;
}

UnitMst* UnitMstMaps::getObjectAtIndex(int i) {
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
    for (int id : _addOrder) {
        if (UnitMst* unit = _units.getObject(id)) _series[unit->getSeriesID()].push_back(unit);
    }
}

void UnitMstMaps::removeAllObjects() {
    _series.clear();
    _index.clear();
    _addOrder.clear();
    _units.removeAllObjects();
}

// --- UnitMstList -------------------------------------------------------------

const MstKeyTable<UnitMst>& UnitMstList::keyTable() {
    static const MstKeyTable<UnitMst> table{
        "F_UNIT_MST",
        "2r9cNSdt",
        {
            {"pn16CNah", &UnitMst::setUnitID},
            {"utP1c0CD", &UnitMst::setUnitName},
            {"7ofj5xa1", &UnitMst::setRare},
            {"9i2xhMaJ", &UnitMst::setSex},
            {"9PsmH7tz", &UnitMst::setSeriesID},
            {"qSYh7B9M", mst_field::intList(&UnitMst::addRole)},
            {"xP9oi5Z2", &UnitMst::setKind},
            {"EI1DF8Yt", &UnitMst::setMaxLv},
            {"5UvTp7q1", &UnitMst::setExpPatternID},
            {"01BocZpR", &UnitMst::setStatusPatternInfo},
            {"pA9ZoWa2", &UnitMst::setGrowType},
            {"UZ1Bj7w2", &UnitMst::setHpMin},
            {"3WMz78t6", &UnitMst::setHpMax},
            {"i9Tn7kYr", &UnitMst::setAtkMin},
            {"omuyP54D", &UnitMst::setAtkMax},
            {"q78KoWsg", &UnitMst::setDefMin},
            {"32INDST4", &UnitMst::setDefMax},
            {"XS8xR5g0", &UnitMst::setMdefMin},
            {"uu64BmPq", &UnitMst::setMdefMax},
            {"imQJdg64", &UnitMst::setExtraText1},
            {"CEeqs63b", &UnitMst::setBadStateResistText},
            {"iNy0ZU5M", &UnitMst::setElement},
            {"y8cu5XYj", &UnitMst::setEffectProcessID},
            {"wHyN2c0D", &UnitMst::setAtkPartitionText},
            {"J2hPXGo5", &UnitMst::setMoveSpeed},
            {"mv4o39Uz", &UnitMst::setActionMoveType},
            {"h2L1YI90", &UnitMst::setBackMoveTypeValue},
            {"XE7Yi5c3", &UnitMst::setSkillMoveType},
            {"jFX0a7qe", &UnitMst::setMoveOffset},
            {"D4Y5bWK7", &UnitMst::setAfterImage},
            {"5IyS4nBh", &UnitMst::setSkillInfo},
            {"A8HkfX6M", &UnitMst::setAltSkillInfo},
            {"fUKbaT28", &UnitMst::setAltPoint},
            {"fwGrMm39", &UnitMst::setLeaderSkillInfo},
            {"JBuIF57S", &UnitMst::setPassiveSkillGroupInfo},
            {"XuJL4pc5", &UnitMst::setDispOrder},
            {"QwN4hqJ2", &UnitMst::setExtraText2},
            {"i74vGUFa", &UnitMst::setAiID},
            {"QqfI9mM4", &UnitMst::setImgCgg},
            {"0QxL2is7", &UnitMst::setImgCgsInfo},
            {"Rc6Y7ANx", &UnitMst::setBaseImgPos},
            {"1W9CxaFK", &UnitMst::setHomeImgPos},
            {"6z54rgb3", &UnitMst::setDetailImgPos},
            {"MYK1fq6c", &UnitMst::setConfirmImgPos},
            {"KC3Jk8Br", &UnitMst::setSummonImgPos},
            {"7hLR6pDN", &UnitMst::setCutInImgPos},
            {"3BpHN6VD", &UnitMst::setHpDispPos},
            {"7cgsB48P", &UnitMst::setBuffIconDispPos},
            {"Lkh6gYkT", &UnitMst::setCursorDispPos},
            {"v29WxbPd", &UnitMst::setFaceDispStatus},
            {"pxt0BQ8I", &UnitMst::setFootDispStatus},
            {"y4jAZ9nI", &UnitMst::setCautionFlag},
            {"S4ezp6uK", &UnitMst::setDictionaryFlag},
            {"Do31Eex7", &UnitMst::setDictionaryBit},
            {"3P45otSQ", &UnitMst::setExtraText3},
            {"qp37xTDh", &UnitMst::setDescription},
            {"kJ3PQNU2", &UnitMst::setExtraText4},
            {"VS7df4oH", &UnitMst::setExtraText5},
            {"FKVRt01T", &UnitMst::setExtraSphereCnt},
            {"6yHMXYv1", &UnitMst::setUnitType},
            {"43sXhoyB", &UnitMst::setNeedSwitchInfo},
            {"75AdZYih", &UnitMst::setHideSwitchInfo},
            {"V2k0ygRY", &UnitMst::setOpenSwitchInfo},
            {"P_EDIT_STATUS", &UnitMst::setEditStatus},
        },
        /*emptiesOnLoad=*/false,  // a read patches: units it does not carry stay
    };
    return table;
}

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
        addObject(unit);
    }
}
