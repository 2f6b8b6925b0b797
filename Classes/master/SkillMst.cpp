/*
 * Unpacks the delimited texts of skill records and keeps skill levels in a main and a temporary
 * map. The main map and the per-skill level sets must change together, because getExplain walks
 * the sets to find its records. Lookups by skill and level fall back to the temporary map, while
 * process lists and explanations come from the main map alone. Loading goes through storeRecord,
 * which drops the old main entry before filing the new one.
 */
#include "master/SkillMst.h"

#include <climits>
#include <iterator>

#include "common/CommonUtils.h"

int mstTokenIntAt(const std::string& text, int n) {
    // Empty pieces are dropped before counting, so later ones move up: in ",30" entry 0 is 30 and
    // entry 1 is absent.
    const std::vector<std::string> pieces = mst_convert::tokens(text);
    if (n < 0 || static_cast<size_t>(n) >= pieces.size()) return 0;
    return mst_convert::from<int>(pieces[static_cast<size_t>(n)]);
}

// --- skill levels ------------------------------------------------------------

std::vector<SkillLevelMst::ProcessParam> SkillLevelMst::getExpandProcessParam() const {
    std::vector<ProcessParam> out;
    for (const std::string& entry : CommonUtils::split(m_ProcessParamText, ",")) {
        const std::vector<std::string> pieces = CommonUtils::split(entry, ":");
        if (pieces.size() < 5) continue;
        // For example, "7:1:2:3:10@20" gives process 7, params 1, 2 and 3, values 10 and 20, and
        // leaves param5 at 0.
        ProcessParam p;
        p.processID = mst_convert::from<int>(pieces[0]);
        p.param1 = mst_convert::from<int>(pieces[1]);
        p.param2 = mst_convert::from<int>(pieces[2]);
        p.param3 = mst_convert::from<int>(pieces[3]);
        for (const std::string& value : CommonUtils::split(pieces[4], "@")) {
            p.valueList.push_back(mst_convert::from<int>(value));
        }
        if (pieces.size() > 5) p.param5 = mst_convert::from<int>(pieces[5]);
        out.push_back(std::move(p));
    }
    return out;
}

// The colon keeps pairs apart: skill 1 level 23 is "1:23" and skill 12 level 3 is "12:3", where
// bare digits would both read "123".
std::string SkillLevelMaps::getKey(int skillID, int lv) { return std::to_string(skillID) + ":" + std::to_string(lv); }

void SkillLevelMaps::addObject(SkillLevelMst* record) {
    if (!record) return;
    _main.addObject(getKey(record->getSkillID(), record->getLv()), record);
    _mainLevels[record->getSkillID()].insert(record->getLv());
}

void SkillLevelMaps::addObjectTemporary(SkillLevelMst* record) {
    if (!record) return;
    _temporary.addObject(getKey(record->getSkillID(), record->getLv()), record);
}

void SkillLevelMaps::eraseObject(const SkillLevelMst* record) {
    if (!record) return;
    const int skillID = record->getSkillID();
    const int lv = record->getLv();
    _main.removeObject(getKey(skillID, lv));  // record may be gone after this
    auto it = _mainLevels.find(skillID);
    if (it == _mainLevels.end()) return;
    it->second.erase(lv);
    // An empty set is dropped too, so a skill without an entry here has no level in the main map.
    if (it->second.empty()) _mainLevels.erase(it);
}

SkillLevelMst* SkillLevelMaps::getObject(int skillID, int lv) const {
    const std::string key = getKey(skillID, lv);
    if (SkillLevelMst* r = _main.getObject(key)) return r;
    return _temporary.getObject(key);
}

SkillLevelMst* SkillLevelMaps::getObject(int index) const {
    // The range is checked first because stepping an iterator past the end is undefined.
    if (index < 0 || index >= _main.getCount()) return nullptr;
    return std::next(_main.begin(), index)->second;
}

int SkillLevelMaps::getMaxLevel(int skillID) const {
    // Each step needs a record, so the walk is bounded by the table's size.
    int lv = 1;
    // Both maps count: levels 1 and 2 in the main map and 3 in the temporary one give 3, while 1,
    // 2 and 4 give 2.
    if (!getObject(skillID, lv)) return lv;
    while (lv < INT_MAX && getObject(skillID, lv + 1)) ++lv;
    return lv;
}

std::vector<std::vector<std::string>> SkillLevelMaps::getProcessParamList(int skillID, int lv) const {
    std::vector<std::vector<std::string>> out;
    const SkillLevelMst* r = _main.getObject(getKey(skillID, lv));
    if (!r) return out;
    for (const std::string& entry : CommonUtils::parseList(r->getProcessParamText(), ",")) {
        out.push_back(CommonUtils::parseList(entry, ":"));
    }
    return out;
}

std::string SkillLevelMaps::getExplain(int skillID, int lv) const {
    // Only the levels held are visited: a huge level from bad data costs nothing.
    auto it = _mainLevels.find(skillID);
    if (it == _mainLevels.end()) return std::string();
    const std::set<int>& levels = it->second;
    // With levels 1, 3 and 5 held and lv 4, the walk starts at 5, steps back to 3 and then to 1.
    // If lv is below every held level, it starts at the beginning and the body never runs.
    for (auto l = levels.upper_bound(lv); l != levels.begin();) {
        --l;
        if (*l < 1) break;
        const SkillLevelMst* r = _main.getObject(getKey(skillID, *l));
        if (r && !r->getExplain().empty()) return r->getExplain();
    }
    return std::string();
}

void SkillLevelMaps::removeAllObjects() {
    _mainLevels.clear();
    _main.removeAllObjects();
}

void SkillLevelMaps::removeAllObjectsTemporary() {
    if (_temporary.count() > 0) _temporary.removeAllObjects();
}

void SkillLevelMstList::storeRecord(SkillLevelMst* record) {
    // The record found may be a temporary one; eraseObject works on the main map only, so that one
    // stays, hidden behind the new record.
    if (SkillLevelMst* held = getObject(record->getSkillID(), record->getLv())) eraseObject(held);
    addObject(record);
}

// --- skill experience --------------------------------------------------------

SkillExpMst* SkillExpMstList::getObjectWithLv(int expPatternID, int lv) const {
    for (SkillExpMst* r : *this) {
        if (r->getExpPatternID() == expPatternID && r->getLv() == lv) return r;
    }
    return nullptr;
}
