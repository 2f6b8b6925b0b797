// Whether a battle item would change anything on a unit: the item target
// screen asks each unit before the item is spent. The answer looks only at
// the unit; nothing runs and no random number is drawn.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/ItemMst.h"
#include "master/SkillMst.h"

namespace {

using Params = std::vector<std::string>;

// Answers whether an item would have an effect on a unit. isUseItem builds a temporary skill from
// the item's battle skill and passes each process with its parameters to isUseItemCheck, which
// handles revival and dead units itself and looks up the rest in a table of small checks. One
// process with an effect makes the item usable. The checks mostly ask whether a buff is still
// missing, or whether something is there to cure.
constexpr int kReviveProcess = 13;
// Item commands lay their buffs with this duplication.
constexpr int kItemDuplication = 1;
constexpr int kAnyBadState = 20;

// A short parameter list is allowed: an index past the end gives an empty string instead of
// reading out of bounds.
std::string paramAt(const Params& p, size_t i) { return i < p.size() ? p[i] : std::string(); }
// Amounts are read as decimals and truncated ("1.5" counts as 1), held to
// the int range.
int intAt(const Params& p, size_t i) {
    // Reading as a double lets the value be clamped before the cast, since casting an out-of-range
    // number to int is undefined.
    const double v = std::trunc(text_numbers::readDouble(paramAt(p, i)));
    // Only NaN differs from itself. It would pass through the clamp unchanged, so it is turned
    // into 0 first.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}
float floatAt(const Params& p, size_t i) { return text_numbers::readFloat(paramAt(p, i)); }

// Kind K with turns N bound to no element, as an item lays it.
bool absent(BattleUnit& u, int kind, int turns, int element = -1) {
    return u.getBuffList().getObjectAtDuplication(kind, element, kItemDuplication, static_cast<float>(turns)) ==
           nullptr;
}

bool exists(BattleUnit& u, int kind) { return u.getBuffList().exist(kind); }

// One listed bad state ("&" between ids; 0 skipped, 20 any) is present.
bool hasListedBadState(BattleUnit& u, const std::string& list) {
    for (const std::string& piece : CommonUtils::split(list, "&")) {
        const int id = text_numbers::readInt(piece);
        if (id == 0) continue;
        // ID 20 asks for any bad state at all, other IDs for that one state. The first match ends
        // the search.
        if (id == kAnyBadState ? u.getBadStateList().isBadState() : u.getBadStateList().isBadState(id)) return true;
    }
    return false;
}

using Check = bool (*)(BattleUnit&, const Params&);

// One row per process; a process not in the table always has an effect.
const std::map<int, Check>& checks() {
    // Built once on the first call and shared afterwards. The lambdas capture nothing, which is
    // what lets them convert to the plain function pointer type.
    static const std::map<int, Check> table = {
        {2, [](BattleUnit& u, const Params&) { return u.getHp() != u.getTotalMaxHp(); }},
        {3, [](BattleUnit& u, const Params& p) { return absent(u, 8, intAt(p, 4)); }},
        {4,
         [](BattleUnit& u, const Params&) {
             // The unit needs a skill and must not be using its extra skill. While its normal
             // skill is in use, the item helps only if there is an extra skill to go on to.
             return !u.getBadStateList().noIncSkillGageCheck() && !u.isUseExtraSkill() &&
                    (u.isHaveExtraSkill() || !u.isUseSkill()) && u.isHaveSkill();
         }},
        {5,
         [](BattleUnit& u, const Params& p) {
             const int turns = intAt(p, 3);
             // One missing buff with a positive amount is enough: "10,0,0,3" checks just kind 1
             // with 3 turns.
             return (floatAt(p, 0) > 0 && absent(u, 1, turns)) || (floatAt(p, 1) > 0 && absent(u, 3, turns)) ||
                    (floatAt(p, 2) > 0 && absent(u, 5, turns));
         }},
        {6,
         [](BattleUnit& u, const Params& p) {
             // The unit's element must be in the list first, and the buffs are then looked up for
             // that element. With "1&3,20,0,0,3" a unit of element 3 is checked for kind 13 bound
             // to element 3.
             const int element = u.getElement();
             bool listed = false;
             for (const std::string& e : CommonUtils::split(paramAt(p, 0), "&")) {
                 if (text_numbers::readInt(e) == element) listed = true;
             }
             if (!listed) return false;
             const int turns = intAt(p, 4);
             return (floatAt(p, 1) > 0 && absent(u, 13, turns, element)) ||
                    (floatAt(p, 2) > 0 && absent(u, 14, turns, element)) ||
                    (floatAt(p, 3) > 0 && absent(u, 15, turns, element));
         }},
        {7,
         [](BattleUnit& u, const Params& p) {
             // Usable only while every one of its buffs is missing.
             const int turns = intAt(p, 3);
             // Each part rejects an amount above 0 whose buff is already there. With kind 10
             // present and kind 9 missing the answer is no, where process 5 would say yes. If no
             // amount is above 0, nothing rejects and the answer is yes.
             return !(floatAt(p, 0) > 0 && !absent(u, 10, turns)) && !(floatAt(p, 1) > 0 && !absent(u, 9, turns)) &&
                    !(floatAt(p, 2) > 0 && !absent(u, 11, turns));
         }},
        {8, [](BattleUnit& u, const Params&) { return !u.getBuffList().existType(12, kItemDuplication, -1); }},
        {9, [](BattleUnit& u, const Params&) { return !exists(u, 136); }},
        {11, [](BattleUnit& u, const Params& p) { return hasListedBadState(u, paramAt(p, 0)); }},
        {17,
         [](BattleUnit& u, const Params& p) {
             if (intAt(p, 1) == 0) return false;
             const int turns = intAt(p, 2);
             for (const std::string& piece : CommonUtils::split(paramAt(p, 0), "&")) {
                 if (piece.empty()) continue;
                 const int x = text_numbers::readInt(piece);
                 // Numbers 1 to 19 map to kinds 30 to 48, so 4 becomes 33; anything else is looked
                 // up as kind 0.
                 const int kind = x >= 1 && x <= 19 ? 29 + x : 0;
                 if (absent(u, kind, turns)) return true;
             }
             return false;
         }},
        {18,
         [](BattleUnit& u, const Params& p) {
             const int turns = intAt(p, 2);
             // Either wanted buff being present refuses the item. If both parameters are 0,
             // neither line applies and the item counts as usable.
             if (intAt(p, 0) != 0 && !absent(u, 50, turns)) return false;
             if (intAt(p, 1) != 0 && !absent(u, 51, turns)) return false;
             return true;
         }},
        {19, [](BattleUnit& u, const Params& p) { return absent(u, 52, intAt(p, 4)); }},
        {32,
         [](BattleUnit& u, const Params& p) {
             if (hasListedBadState(u, paramAt(p, 0))) return true;
             // Each flag must be exactly 1 and covers a group of three kinds, where finding one is
             // enough. Here presence makes the item useful, the reverse of the checks that lay
             // buffs.
             if (intAt(p, 1) == 1 && (exists(u, 2) || exists(u, 17) || exists(u, 121))) return true;
             if (intAt(p, 2) == 1 && (exists(u, 4) || exists(u, 18) || exists(u, 122))) return true;
             return intAt(p, 3) == 1 && (exists(u, 6) || exists(u, 19) || exists(u, 123));
         }},
        {50,
         [](BattleUnit& u, const Params& p) {
             const int turns = intAt(p, 4);
             for (int i = 0; i < 4; ++i) {
                 // Parameter i belongs to kind 117 + i, so the third amount is checked against
                 // kind 119.
                 if (floatAt(p, static_cast<size_t>(i)) > 0 && absent(u, 117 + i, turns)) return true;
             }
             return false;
         }},
        {56, [](BattleUnit& u, const Params& p) { return absent(u, 135, intAt(p, 4)); }},
        {57, [](BattleUnit& u, const Params&) { return !exists(u, 137); }},
        {62,
         [](BattleUnit& u, const Params&) {
             // A maximum of 0 means there is nothing to fill, so it is ruled out before the two
             // values are compared.
             return u.getUniquePointMax() != 0 && u.getUniquePoint() != u.getUniquePointMax();
         }},
    };
    return table;
}

}  // namespace

bool BattleUnit::isUseItemCheck(int processID, const std::vector<std::string>& params) {
    // Revival is tested before the health check, which would otherwise turn away the very units it
    // is for.
    if (processID == kReviveProcess) return isDead();
    if (getHp() <= 0) return false;
    const auto& table = checks();
    auto it = table.find(processID);
    // A process without a row counts as having an effect, but just for a living unit, because the
    // health check above has already returned.
    return it == table.end() || it->second(*this, params);
}

bool BattleUnit::isUseItem(const ItemMst* item) {
    if (isBehaviorFlg() || !item) return false;
    const SkillMst* record = SkillMstList::shared()->getObject(item->getBattleSkillID());
    if (!record) return false;
    // The skill exists just for this check; the reference owns it and releases it on every return
    // path.
    engine::RefPtr<BattleUnitSkill> skill = engine::adoptRef(new BattleUnitSkill());
    setItemSkill(skill.get(), record->getSkillID(), 1);
    // A skill without processes counts as usable, while one whose processes all fail falls through
    // to false.
    if (skill->getProcessIDCnt() == 0) return true;
    for (int i = 0; i < skill->getProcessIDCnt(); ++i) {
        if (isUseItemCheck(skill->getProcessID(i), getCommandParams(skill->getParams(i)))) return true;
    }
    return false;
}
