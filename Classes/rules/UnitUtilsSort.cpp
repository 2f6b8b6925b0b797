// UnitUtils: the unit lists' sorting and filtering by the player's settings.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "common/TextNumbers.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "rules/UnitUtils.h"
#include "ui/TextManager.h"

namespace {

using Effect = SkillLevelMst::ProcessParam;
using Passive = PassiveSkillMst::ProcessParam;
using Filter = std::map<int, bool>;
using EffectCategory = SkillUtils::EffectCategory;
using PassiveCategory = SkillUtils::PassiveCategory;

// Adds two numbers and pins the result at the end of the range instead of wrapping. A sum can only
// overflow when both numbers have the same sign, so the sign of b alone picks the end: LLONG_MAX
// plus 1 stays LLONG_MAX.
long long saturatingAdd(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? LLONG_MAX : LLONG_MIN;
    return sum;
}

// The receive date in the high word, so that units of one moment still
// differ by their ids.
long long receiveValue(const UnitStatusInfo& u) {
    long long date = 0;
    // Multiplying by 2^32 instead of shifting keeps a negative date well defined. A date of 2^31
    // or more no longer fits and is pinned to the end of the range.
    if (__builtin_mul_overflow(static_cast<long long>(u.getReceiveDate()), 1LL << 32, &date))
        date = u.getReceiveDate() > 0 ? LLONG_MAX : LLONG_MIN;
    // The two ids are added into the low part: date 1 with ids 5 and 0 gives 4294967301, just
    // ahead of the same date with id 4. An id sum of 2^32 or more carries into the date part.
    const long long ids =
        saturatingAdd(text_numbers::readInt64(u.getUserUnitID()), text_numbers::readInt64(u.getUserArmsID()));
    return saturatingAdd(date, ids);
}

// --- what the filter reads of one entry ---------------------------------------

// A QB or SQB skill and its effects at the entry's level. A skill without a
// level row at that level has no effects but is still the unit's skill.
struct SkillSide {
    // Null when the id has no row. The key tests tell this apart from a skill whose effects are
    // empty.
    const SkillMst* skill = nullptr;
    std::vector<Effect> effects;

    // False for an empty effect list, so a negated test holds for a missing skill as well as for
    // one without a level row.
    template <class Pred>
    bool anyEffect(Pred pred) const {
        return std::any_of(effects.begin(), effects.end(), pred);
    }
    // Both bounds are inclusive, and one and the same effect has to be an attack and have its
    // param3 in the range.
    bool anyAttackWithRange(int low, int high) const {
        return anyEffect([low, high](const Effect& e) {
            return SkillUtils::isAttackCmd(e.processID) && e.param3 >= low && e.param3 <= high;
        });
    }
    bool anyCountedAttack() const {
        return anyEffect([](const Effect& e) { return SkillUtils::isAttackCmd(e.processID, true); });
    }
    // A missing skill reads as 0 and so falls into the band of 25 and below.
    int physical() const { return skill ? skill->getAtkParititionPhysical() : 0; }
};

SkillSide skillSide(int skillId, int level) {
    SkillSide side;
    side.skill = SkillMstList::shared()->getObject(skillId);
    if (!side.skill) return side;
    if (const SkillLevelMst* row = SkillLevelMstList::shared()->getObject(skillId, level))
        side.effects = row->getExpandProcessParam();
    return side;
}

// All that the tests read of one entry, gathered once by makeSubject. The pointers are borrowed,
// so the record and the filter map must outlive it. At most one of unit and arms is set, and a
// summoner never has unit.
struct Subject {
    const UnitStatusInfo* record = nullptr;
    const UnitMst* unit = nullptr;
    const ArmsMst* arms = nullptr;
    bool summoner = false;
    const Filter* filter = nullptr;
    SkillSide qb;
    SkillSide sqb;
    const LeaderSkillMst* leader = nullptr;
    std::vector<Passive> leaderEffects;

    // Returns a reference, so the entry without a row needs a static empty list to refer to.
    const std::vector<int>& roles() const {
        static const std::vector<int> none;
        return unit ? unit->getRoleList() : arms ? arms->getRoleList() : none;
    }
    // The caller picks the value for an entry without a unit row; the key table passes -1, which
    // none of its kind tests matches.
    int unitKind(int orElse) const { return unit ? unit->getKind() : orElse; }
    bool hasRole(int role) const {
        const std::vector<int>& list = roles();
        return std::find(list.begin(), list.end(), role) != list.end();
    }
    // An arms entry that is no summoner gets -1, which none of the keys 34 to 36 matches, as they
    // stand for 0 to 2.
    int sex() const { return summoner ? record->getSummonerSex() : unit ? unit->getSex() : -1; }
    // Widening the first operand makes the whole sum run in long long, so four large int values
    // cannot overflow it.
    long long statusPointsUsed() const {
        return static_cast<long long>(record->getAddHpStP()) + record->getAddAtkStP() + record->getAddDefStP() +
               record->getAddMDefStP();
    }
};

// A summoner's unit id is an arms id, so only its arms row speaks for it; a
// unit's arms row is read only when it has no unit row.
bool makeSubject(const UnitStatusInfo* record, const Filter& filter, Subject& s) {
    s.record = record;
    s.filter = &filter;
    s.summoner = record->isSummoner();
    const int id = record->getUnitID();
    if (!s.summoner) s.unit = UnitMstList::shared()->getObject(id);
    if (!s.unit) s.arms = ArmsMstList::shared()->getObject(id);
    // False means that the entry is in neither table. The skills are still unset then, and the
    // caller keeps the entry without testing it.
    if (!s.unit && !s.arms) return false;
    const int qbId = s.unit ? s.unit->getQbSkillID() : s.arms->getQbSkillID();
    const int sqbId = s.unit ? s.unit->getSqbSkillID() : s.arms->getSqbSkillID();
    const int leaderId = s.unit ? s.unit->getLeaderSkillID(0) : s.arms->getLeaderSkillID(0);
    s.qb = skillSide(qbId, record->getQbSkillLv());
    // Below level 1 the SQB side stays empty, as if the unit had no such skill. Any one of the
    // keys 65 to 72 then hides the entry while switched on.
    if (record->getSqbSkillLv() >= 1) s.sqb = skillSide(sqbId, record->getSqbSkillLv());
    s.leader = LeaderSkillMstList::shared()->getObject(leaderId);
    if (s.leader) {
        // A passive id without a row adds nothing.
        for (int passiveId : s.leader->getPassiveSkillIDList()) {
            // The effects of all the leader skill's passives go into one list, so a category
            // counts as present whichever passive brings it.
            if (const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(passiveId))
                s.leaderEffects.push_back(p->getExpandProcessParam());
        }
    }
    return true;
}

// --- the key table ----------------------------------------------------------------

// Keys first to last each hide an entry the test names while switched on.
struct KeyRow {
    int first;
    int last;
    // Gets the key itself, so that one row can serve a run of keys by arithmetic.
    bool (*hides)(const Subject& s, int key);
};

bool xqbOf(const Subject& s, bool wholeLine) { return UnitUtils::isXqbSkillUnit(s.unit, wholeLine); }

// A present key 29 takes its branch whatever its value.
bool partyComboLineHides(const Subject& s, int) {
    if (s.summoner) return UnitUtils::isXqbSkill(11, s.record->getUnitID());
    // With key 29 absent, every unit passing the whole-line test is hidden. With it present, a
    // unit that also passes the narrower test is spared here, and key 29's own row decides about
    // it.
    if (s.filter->count(29) == 0) return xqbOf(s, true);
    return !xqbOf(s, false) && xqbOf(s, true);
}

// One hit is enough to hide, so the order of rows does not change the result. Runs turn the key
// into the value compared: key 9 is rarity 2, key 18 is role 2, key 35 is sex 1. Opposite pairs
// such as 23 and 24 together hide every entry that has a row. Keys 30 to 32 need a unit row and
// let arms entries pass.
const KeyRow kKeyRows[] = {
    {1, 6, [](const Subject& s, int key) { return s.record->getElement() == key; }},
    {7, 7, [](const Subject& s, int) { return s.record->getElement() == 0 || s.record->getElement() == 8; }},
    {8, 11, [](const Subject& s, int key) { return s.record->getRare() == key - 7; }},
    {12, 12, [](const Subject& s, int) { return s.record->getRare() >= 5 && s.record->getRare() <= 7; }},
    {13, 13, [](const Subject& s, int) { return s.unitKind(-1) == 0 || (s.arms && s.arms->getKind() == 0); }},
    {14, 14, [](const Subject& s, int) { return s.unitKind(-1) == 2; }},
    {15, 15, [](const Subject& s, int) { return s.unitKind(-1) == 1; }},
    {16, 16, [](const Subject& s, int) { return s.unitKind(-1) == 3; }},
    {17, 21, [](const Subject& s, int key) { return s.hasRole(key - 16); }},
    {22, 22, [](const Subject& s, int) { return s.hasRole(6); }},
    {23, 23, [](const Subject& s, int) { return s.record->getLv() == s.record->getMaxLv(); }},
    {24, 24, [](const Subject& s, int) { return s.record->getLv() != s.record->getMaxLv(); }},
    {25, 25, [](const Subject& s, int) { return s.record->getMaxStatusPoint() == s.record->getStatusPoint(); }},
    {26, 26, [](const Subject& s, int) { return s.record->getMaxStatusPoint() != s.record->getStatusPoint(); }},
    {27, 27, partyComboLineHides},
    {28, 28,
     [](const Subject& s, int) {
         return s.summoner ? !UnitUtils::isXqbSkill(11, s.record->getUnitID()) : !xqbOf(s, true);
     }},
    {29, 29, [](const Subject& s, int) { return UnitUtils::isXqbSkill(s.summoner ? 11 : 10, s.record->getUnitID()); }},
    {30, 30, [](const Subject& s, int) { return s.unit && !s.unit->getAltSkillInfo().empty(); }},
    {31, 31, [](const Subject& s, int) { return s.unit && s.unit->getAltSkillInfo().empty(); }},
    {32, 32, [](const Subject& s, int) { return s.unit && !s.unit->getPassiveSkillGroupInfo().empty(); }},
    {33, 33, [](const Subject& s, int) { return s.summoner || (s.unit && s.unit->getPassiveSkillGroupInfo().empty()); }},
    {34, 36, [](const Subject& s, int key) { return s.sex() == key - 34; }},
    {37, 37, [](const Subject& s, int) { return GameUtils::isDeckUnit(s.record->getUserUnitID()); }},
    {38, 38, [](const Subject& s, int) { return !GameUtils::isDeckUnit(s.record->getUserUnitID()); }},
    {39, 39, [](const Subject& s, int) { return s.record->getFavorite() == 1; }},
    {40, 40, [](const Subject& s, int) { return s.record->getFavorite() == 0; }},
    {41, 41, [](const Subject& s, int) { return s.record->getObtainFlg(); }},
    {42, 42, [](const Subject& s, int) { return !s.record->getObtainFlg(); }},
    {103, 103, [](const Subject& s, int) { return s.statusPointsUsed() < s.record->getStatusPoint(); }},
    {104, 104, [](const Subject& s, int) { return s.statusPointsUsed() >= s.record->getStatusPoint(); }},
};

// The QB keys 43 to 50 and the SQB keys 65 to 72 test their skill alike;
// offsets from the first key of the side.
struct SkillKeyRow {
    int first;
    int last;
    bool (*hides)(const SkillSide& side);
};

// Ranges overlap on purpose: a key is tested by each row that covers it. The rows for 0 to 4 and 5
// to 7 add the cases of no skill and no counted attack. The three physical bands leave no gap: a
// value of 80 is hidden by offset 5, which is key 48 for QB and 70 for SQB.
const SkillKeyRow kSkillKeyRows[] = {
    {0, 0, [](const SkillSide& q) { return q.anyAttackWithRange(1, 1); }},
    {1, 1, [](const SkillSide& q) { return q.anyAttackWithRange(3, 5); }},
    {2, 2, [](const SkillSide& q) { return q.anyAttackWithRange(2, 2); }},
    {3, 3, [](const SkillSide& q) { return q.anyEffect([](const Effect& e) { return e.processID == 14; }); }},
    {4, 4, [](const SkillSide& q) { return q.skill && !q.anyCountedAttack(); }},
    {0, 4, [](const SkillSide& q) { return q.skill == nullptr; }},
    {5, 5, [](const SkillSide& q) { return q.physical() >= 75; }},
    {6, 6, [](const SkillSide& q) { return q.physical() <= 25; }},
    {7, 7, [](const SkillSide& q) { return q.physical() >= 26 && q.physical() <= 74; }},
    {5, 7, [](const SkillSide& q) { return !q.anyCountedAttack(); }},
};

// First keys of the blocks within the one filter map. The blocks must not run into each other:
// from 51 and from 73 there are 14 keys up to the next base, and from 87 there are 16 before key
// 103.
constexpr int kQbKeys = 43;
constexpr int kSqbKeys = 65;
constexpr int kQbEffectKeys = 51;
constexpr int kSqbEffectKeys = 73;
constexpr int kLeaderEffectKeys = 87;
// The effect categories in key order; the last is "other".
constexpr int kFirstEffectCategory = static_cast<int>(EffectCategory::AtkUp);
// Enumerators before AtkUp get no key. Key and category are matched by position, so reordering the
// enum would shift the meaning of the keys.
constexpr int kEffectCategories = static_cast<int>(EffectCategory::Count) - kFirstEffectCategory;
constexpr int kPassiveCategories = static_cast<int>(PassiveCategory::Count);

bool keyRowHides(const Subject& s, int first, int last, bool (*hides)(const Subject&, int)) {
    // The switch is looked up first, so a test runs only for a key that is on.
    for (int key = first; key <= last; ++key)
        if (UnitUtils::checkFilter(*s.filter, key) && hides(s, key)) return true;
    return false;
}

bool skillKeysHide(const Subject& s, const SkillSide& side, int base) {
    for (const SkillKeyRow& row : kSkillKeyRows) {
        for (int key = base + row.first; key <= base + row.last; ++key) {
            if (UnitUtils::checkFilter(*s.filter, key) && row.hides(side)) return true;
        }
    }
    return false;
}

// Hidden when none of the effects falls into a category still shown; a skill
// of plain attacks alone is never hidden while "other" is shown.
bool effectGroupHides(const Filter& filter, const SkillSide& side, int base) {
    // Here a switched-on key means that its category is hidden, so the loop looks only at the
    // categories still off and ends at the first one that an effect falls into.
    bool unmatched = true;
    const int otherKey = base + kEffectCategories - 1;
    for (int i = 0; i < kEffectCategories - 1 && unmatched; ++i) {
        if (UnitUtils::checkFilter(filter, base + i)) continue;
        const auto category = static_cast<EffectCategory>(kFirstEffectCategory + i);
        if (side.anyEffect([category](const Effect& e) { return SkillUtils::isEffect(category, e.processID, e.valueList); }))
            unmatched = false;
    }
    // With "other" hidden, only a match in a shown category saves the entry. A missing skill has
    // no effects to match and is therefore hidden.
    if (UnitUtils::checkFilter(filter, otherKey)) return unmatched;
    if (!side.skill) unmatched = false;
    if (side.anyEffect([](const Effect& e) { return SkillUtils::isAddOther(e.processID); })) unmatched = false;
    // A skill with an empty effect list also stays, because no effect in it differs from a plain
    // attack.
    return unmatched && side.anyEffect([](const Effect& e) { return !SkillUtils::isAddAttack(e.processID); });
}

bool leaderGroupHides(const Subject& s) {
    bool unmatched = true;
    const int otherKey = kLeaderEffectKeys + kPassiveCategories - 1;
    auto any = [&s](PassiveCategory category) {
        return std::any_of(s.leaderEffects.begin(), s.leaderEffects.end(), [category](const Passive& p) {
            return SkillUtils::isPassive(category, p.processID, p.valueList);
        });
    };
    // Passive categories count from 0, so the index is the category itself, without the offset the
    // skill effects need.
    for (int i = 0; i < kPassiveCategories - 1 && unmatched; ++i) {
        if (!UnitUtils::checkFilter(*s.filter, kLeaderEffectKeys + i) && any(static_cast<PassiveCategory>(i)))
            unmatched = false;
    }
    if (!UnitUtils::checkFilter(*s.filter, otherKey)) {
        // An entry without a leader skill counts as "other" and stays while that key is off.
        if (!s.leader || any(PassiveCategory::Other)) unmatched = false;
    }
    return unmatched;
}

// An entry has to get past every group, and one hit ends the search. The order affects only the
// cost, not the result.
bool hides(const Subject& s) {
    for (const KeyRow& row : kKeyRows)
        if (keyRowHides(s, row.first, row.last, row.hides)) return true;
    if (skillKeysHide(s, s.qb, kQbKeys) || skillKeysHide(s, s.sqb, kSqbKeys)) return true;
    return effectGroupHides(*s.filter, s.qb, kQbEffectKeys) || effectGroupHides(*s.filter, s.sqb, kSqbEffectKeys) ||
           leaderGroupHides(s);
}

// The caption keys by UnitSortInfo sort state; 11 has none.
const char* const kSortLabels[] = {
    "UNIT_SORT_ELEM", "UNIT_SORT_LV",  "UNIT_SORT_RARITY", "UNIT_SORT_COST", "UNIT_SORT_HP",     "UNIT_SORT_ATK",     "UNIT_SORT_DEF",
    "UNIT_SORT_HEAL", "UNIT_SORT_GET", "UNIT_SORT_QBLV",   "UNIT_SORT_SPHERE", "",              "UNIT_SORT_FAVORITE",
};

}  // namespace

// --- sorting ----------------------------------------------------------------------

bool UnitUtils::unitStatusSortStruct::asc(const unitStatusSortStruct& a, const unitStatusSortStruct& b) {
    // Ids are compared as text, so "10" comes before "9".
    if (a.value != b.value) return a.value < b.value;
    if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
    return a.userUnitId < b.userUnitId;
}

bool UnitUtils::unitStatusSortStruct::desc(const unitStatusSortStruct& a, const unitStatusSortStruct& b) {
    // Only the value comparison is turned round, so this order is not the plain reverse of asc
    // when values tie.
    if (a.value != b.value) return a.value > b.value;
    if (a.dispOrder != b.dispOrder) return a.dispOrder < b.dispOrder;
    return a.userUnitId < b.userUnitId;
}

long long UnitUtils::getSortUnitStatusValue(int sortState, const UnitStatusInfo* unit, int position) {
    if (!unit) return 0;
    switch (sortState) {
        // Element 0 is moved behind 1 to 6 by counting as 7.
        case 0: return unit->getElement() == 0 ? 7 : unit->getElement();
        case 1: return unit->getLv();
        case 2: return unit->getRare();
        case 3: return receiveValue(*unit);
        case 4: return unit->getMaxHp();
        case 5: return unit->getAtk();
        case 6: return unit->getDef();
        case 7: return unit->getMdef();
        case 8: return unit->getFavorite();
        case 9: return unit->getCost();
        case 11: return unit->getFriendType() == 0 ? 4 : unit->getFriendType();
        // The same value for every unit leaves the order to the tie-breaks, display order and then
        // id. States without a case, such as 10, act alike with 0.
        case 12: return 2;
        // Keeps the input order when ascending and reverses it when descending.
        case 13: return position;
        default: return 0;
    }
}

UnitUtils::UnitStatusList UnitUtils::sortUnitStatusList(const UnitStatusList& list) {
    const UnitStatusSortInfo* info = UnitStatusSortInfo::shared();
    const int state = info->getSortState();
    const int order = info->getOrderFlg();
    std::vector<unitStatusSortStruct> records;
    records.reserve(list.size());
    int position = 0;
    for (UnitStatusInfo* unit : list) {
        // The position advances for each entry in any state. The unit is read directly here, so
        // the list must not hold null entries.
        records.push_back({getSortUnitStatusValue(state, unit, position++), unit->getDispOrder(),
                           unit->getUserUnitID(), unit});
    }
    // Any order other than 0 and 1 skips both sorts and leaves the records as they were collected.
    if (order == 0) std::sort(records.begin(), records.end(), unitStatusSortStruct::asc);
    if (order == 1) std::sort(records.begin(), records.end(), unitStatusSortStruct::desc);
    UnitStatusList out;
    out.reserve(records.size());
    for (const unitStatusSortStruct& r : records) out.pushBack(r.unit);
    return out;
}

// --- filtering ----------------------------------------------------------------------

bool UnitUtils::checkFilter(const std::map<int, bool>& filter, int key) {
    // Uses find because the map is const, and so that asking for an absent key does not add it.
    const auto it = filter.find(key);
    return it != filter.end() && it->second;
}

UnitUtils::UnitStatusList UnitUtils::filterUnitStatusList(const UnitStatusList& list) {
    // Taken once, so all entries are judged by the same settings. Each Subject points at this
    // local map.
    const Filter filter = UnitStatusSortInfo::shared()->getFilterState();
    UnitStatusList out;
    out.reserve(list.size());
    for (UnitStatusInfo* unit : list) {
        // A new Subject for each entry, since makeSubject fills in only what it finds and would
        // otherwise leave the previous entry's skills or rows in place.
        Subject s;
        if (makeSubject(unit, filter, s) && hides(s)) continue;
        out.pushBack(unit);
    }
    return out;
}

// --- labels ---------------------------------------------------------------------------

std::string UnitUtils::getSortLabelStr(int sortState) {
    constexpr int count = static_cast<int>(sizeof(kSortLabels) / sizeof(kSortLabels[0]));
    // States outside the table, such as 13, and the blank slot 11 return before the text lookup.
    if (sortState < 0 || sortState >= count || kSortLabels[sortState][0] == '\0') return std::string();
    return TextManager::shared()->getText(kSortLabels[sortState]);
}

// Reads the state from UnitSortInfo, whereas sortUnitStatusList takes its own from
// UnitStatusSortInfo.
std::string UnitUtils::getSortLabelStr() { return getSortLabelStr(UnitSortInfo::shared()->getSortState()); }
