// The battle AI of a unit: its entries' conditions, the target search with
// the weighted draw, the regular and initial entries, the flag operations
// and the AI text of the suspended battle.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <unordered_map>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/AIMst.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kArenaRuleNoSkill = 3;
// Ids 10000 to 10049 in an entry's flag control text stand for mission flags 0 to 49, and 20000 to
// 20009 for book info slots 0 to 9. setAiFlgOpe subtracts the base before it calls BattleState.
constexpr int kMissionFlgFirst = 10000;
constexpr int kMissionFlgLast = 10049;
constexpr int kBookInfoFirst = 20000;
constexpr int kBookInfoLast = 20009;
// Upper bound on the draws in searchAiTarget. The weights need not add up to 100, so a draw can
// fall outside every slice and has to be repeated.
constexpr int kDrawTries = 101;
constexpr int kBadOperationProcess = 12;
constexpr int kCommandKindSkill = 3;
// Size of the third section of the suspend text. getSuspendAI writes the values in a fixed order
// and parseSuspendAI reads them back by position.
constexpr int kSuspendValues = 7;

// MODE_ANY needs one unit that passes. The other two need every tested unit to pass, and
// MODE_ALIVE_ALL leaves units at 0 HP out of the test.
enum TermMode { MODE_ANY, MODE_ALL, MODE_ALIVE_ALL };

int toInt(const std::string& text) { return text_numbers::readInt(text); }

std::vector<std::string> splitAt(const std::string& text, const char* sep) { return CommonUtils::split(text, sep); }

// Parts of "A@B@C" as numbers; missing parts read 0.
int partAt(const std::vector<std::string>& parts, size_t i) { return i < parts.size() ? toInt(parts[i]) : 0; }

// The product is taken in 64 bits, since HP times 100 can pass the range of int. The division
// drops the fraction, so 199 of 400 reads 49 and still counts as under 50. A maximum of 0 reads 0
// instead of dividing by it.
int hpPercent(BattleUnit* u) {
    const int max = u->getTotalMaxHp();
    return max > 0 ? static_cast<int>(static_cast<long long>(u->getHp()) * 100 / max) : 0;
}

// Not capped: a gauge of 30 against a cost of 20 reads 150. A cost of 0 reads 0, so such a unit
// fails an "over" test with a positive bound.
int gaugePercent(int now, int cost) {
    return cost > 0 ? static_cast<int>(static_cast<long long>(now) * 100 / cost) : 0;
}

// A null party counts as 0, which lets callers pass getMyParty() unchecked.
int livingCount(BattleParty* party) {
    int n = 0;
    if (party)
        for (BattleUnit* m : party->getBattleUnitList())
            if (m->getHp() > 0) ++n;
    return n;
}

bool hasAnyBuff(BattleUnit* u, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (u->existUnitBuff(k)) return true;
    return false;
}

// Shared by the condition word and the search word "damage_cut", so a kind added here changes
// both.
bool hasDamageCut(BattleUnit* u) {
    if (hasAnyBuff(u, {50, 51, 149, 150})) return true;
    for (int k = 21; k <= 26; ++k)
        if (u->existUnitBuff(k)) return true;
    return false;
}

// Compares per the word's suffix: "_act" equal, "_over" at least, "_under" below.
bool compareBySuffix(const std::string& word, int value, int bound) {
    // Tests the end of the word, so both a bare "_over" from counterWord and a full "damage_over"
    // work. A bound of 5 with a value of 5 passes "_act" and "_over" but not "_under". A word with
    // none of the endings fails.
    auto ends = [&](const char* s) {
        const std::string t(s);
        return word.size() >= t.size() && word.compare(word.size() - t.size(), t.size(), t) == 0;
    };
    if (ends("_act")) return value == bound;
    if (ends("_over")) return value >= bound;
    if (ends("_under")) return value < bound;
    return false;
}

}  // namespace

// --- the condition words

struct BattleUnit::AiTermArgs {
    // The unit whose AI is running. Words that store a result, such as "event" and "operation",
    // write here even when another unit is being tested.
    BattleUnit* self;
    // The candidate under test, which may be self, an ally or an opponent depending on the target
    // kind.
    BattleUnit* u;
    // The number checkAiActionTerm read from param, for words that take a single value. Words with
    // several "@" parts split param themselves.
    int n;
    // A reference to the caller's text, so these arguments must not outlive the call they are
    // built for.
    const std::string& param;
    // The entry the condition belongs to. The act-limit words look up execution records by it.
    const AIMst* entry;
};

// Looks the word up in a table of tests and runs the match. The units come in through the
// arguments because one table serves all units. A word missing from the table fails, which keeps
// its entry from being chosen.
bool BattleUnit::testAiTermWord(const std::string& word, const AiTermArgs& a) {
    using Test = std::function<bool(const AiTermArgs&)>;
    // Flag words read flag numbers built from master text: outside 1 to 100
    // the condition fails.
    auto flagValue = [](BattleUnit* u, int number, bool& ok) {
        // The range result goes back apart from the value, so callers must combine the two. In
        // "flg_off" a value of 0 alone would not show that the flag number is a valid one.
        ok = isAIFlgNumber(number);
        return u->getAIFlgNumber(number);
    };
    // Builds a test for "F@B" parameters, where F counts from 1 inside a block of ten flags and B
    // is the bound. With offset 50 and suffix "_over", "3@5" reads flag 53 and passes from 5
    // upwards. The suffix is captured by value, because the string it arrives in is a temporary
    // and the table lives on.
    auto counterWord = [flagValue](int offset, const std::string& w) -> Test {
        return [flagValue, offset, w](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            bool ok = false;
            const int v = flagValue(a.u, partAt(p, 0) + offset, ok);
            return ok && compareBySuffix(w, v, partAt(p, 1));
        };
    };
    auto buffWord = [](std::initializer_list<int> kinds) -> Test {
        // The array behind an initializer_list ends with the call that made it, so the kinds are
        // copied into a vector the stored test can own.
        std::vector<int> list(kinds);
        return [list](const AiTermArgs& a) {
            for (int k : list)
                if (a.u->existUnitBuff(k)) return true;
            return false;
        };
    };
    // One side of "flg_flg_*": "F" or "F$k" (a damage log for flags 71 to 80).
    auto flagSide = [](BattleUnit* u, const std::string& side, bool& ok) {
        // "73$2" reads the damage log of index 72 with argument 2, since the logs count from 0 and
        // the flags from 1. For a number outside 71 to 80 the part after "$" is ignored.
        const std::vector<std::string> p = splitAt(side, "$");
        const int number = partAt(p, 0);
        ok = isAIFlgNumber(number);
        if (p.size() > 1 && number >= 71 && number <= 80) return u->getAIDamageLog(number - 1, partAt(p, 1));
        return u->getAIFlgNumber(number);
    };
    // Built once, on the first call. Its tests capture helpers by value, because the helpers are
    // locals of that first call while the table stays for the whole run.
    static const std::unordered_map<std::string, Test> table = [&] {
        std::unordered_map<std::string, Test> t;
        t["skill"] = [](const AiTermArgs& a) {
            const int count = static_cast<int>(a.u->_skillList.size());
            if (count == 0) return false;
            // Parameter 0 picks a random skill and 1 upwards picks by position, so 2 means index
            // 1.
            const int index = a.n == 0 ? GameUtils::getBattleRandom(0, count - 1) : a.n - 1;
            if (index < 0 || index >= count) return false;
            // The choice is made before isUseSkill is asked, so the unit keeps the new active
            // skill even when the condition then fails.
            a.u->setActiveSkill(index);
            return a.u->isUseSkill();
        };
        // Not a real test: it passes and leaves the event number for queueAiEvent, which runs
        // after the entry has been accepted.
        t["event"] = [](const AiTermArgs& a) {
            a.self->_activeEventID = a.n;
            return true;
        };
        // Passes too, and keeps the raw text, such as "UP@PER@50", for updateAiRegularly to hand
        // to the operation.
        t["operation"] = [](const AiTermArgs& a) {
            a.self->_activeOperation = a.param;
            return true;
        };
        t["s_skill"] = [](const AiTermArgs& a) { return a.u->isUseExtraSkill(); };
        t["s_skill_stock"] = [](const AiTermArgs& a) { return a.u->isHaveExtraSkill(); };
        t["skill_use"] = [](const AiTermArgs& a) { return a.u->_skillUsed; };
        t["skill_unuse"] = [](const AiTermArgs& a) { return !a.u->_skillUsed; };
        // Skills are compared by ID, not by pointer, so two objects of the same skill count as
        // equal.
        t["qb_use"] = [](const AiTermArgs& a) {
            return a.u->_useSkill && a.u->_skill && a.u->_useSkill->getSkillID() == a.u->_skill->getSkillID();
        };
        t["sqb_use"] = [](const AiTermArgs& a) {
            return a.u->_useSkill && a.u->_extraSkill &&
                   a.u->_useSkill->getSkillID() == a.u->_extraSkill->getSkillID();
        };
        t["skill_use_id"] = [](const AiTermArgs& a) { return a.u->_useSkill && a.u->_useSkill->getSkillID() == a.n; };
        t["skill_use_series"] = [](const AiTermArgs& a) {
            return a.u->_useSkill && a.u->_useSkill->getSkillSeries() == a.n;
        };
        t["xqb_use"] = [](const AiTermArgs& a) { return a.u->_beforeTurnXqbID != 0; };
        t["xqb_use_id"] = [](const AiTermArgs& a) { return a.u->_beforeTurnXqbID == a.n; };
        t["alt_use"] = [](const AiTermArgs& a) { return a.u->_beforeTurnAltID != 0; };
        t["alt_use_id"] = [](const AiTermArgs& a) { return a.u->_beforeTurnAltID == a.n; };
        t["skill_pr_over"] = [](const AiTermArgs& a) {
            return gaugePercent(a.u->_nowSkillGage, a.u->getSkillCost()) >= a.n;
        };
        t["skill_pr_under"] = [](const AiTermArgs& a) {
            return gaugePercent(a.u->_nowSkillGage, a.u->getSkillCost()) < a.n;
        };
        // A unit with no extra skill fails both this test and the "under" one below, so "under" is
        // not simply the reverse of "over".
        t["s_skill_pr_over"] = [](const AiTermArgs& a) {
            return a.u->isHaveExtraSkill() && gaugePercent(a.u->_nowExtraSkillGage, a.u->getExtraSkillCost()) >= a.n;
        };
        t["s_skill_pr_under"] = [](const AiTermArgs& a) {
            return a.u->isHaveExtraSkill() && gaugePercent(a.u->_nowExtraSkillGage, a.u->getExtraSkillCost()) < a.n;
        };
        t["hp_pr_under"] = [](const AiTermArgs& a) { return hpPercent(a.u) < a.n; };
        t["hp_pr_over"] = [](const AiTermArgs& a) { return hpPercent(a.u) >= a.n; };
        // The count is the one addAIExecuteList builds up, read from the tested unit. A limit of 1
        // passes until that unit has this entry on record.
        t["limited_act"] = [](const AiTermArgs& a) { return a.u->getAIExecuteCount(a.entry) < a.n; };
        t["turn_limited_act"] = [](const AiTermArgs& a) { return a.u->getAIExecuteTurnCount(a.entry) < a.n; };
        t["abnormal_state"] = [](const AiTermArgs& a) {
            return a.n == 0 ? a.u->isBadState() : a.u->isBadState(a.n);
        };
        t["elem"] = [](const AiTermArgs& a) { return a.u->getElement() == a.n; };
        t["party_members"] = [](const AiTermArgs& a) { return livingCount(a.u->getMyParty()) == a.n; };
        t["turn_act"] = [](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            BattlePartyList* list = a.self->getMyPartyList();
            const int turn = list ? list->getTurnCount() : 0;
            // Turns since the entry last ran. With "2@4" and a last run on turn 3, turns 5 and 6
            // pass on an even chance, turn 7 passes for certain, and turn 8 is out of range. The
            // random draw is made just for turns before the upper end.
            const int t = turn - a.u->getAIExecuteLastTurn(a.entry);
            const int lo = partAt(p, 0);
            const int hi = partAt(p, 1);
            return lo <= t && t <= hi && (t == hi || GameUtils::judgeBattlePercent(50));
        };
        t["flg_on"] = [flagValue](const AiTermArgs& a) {
            bool ok = false;
            return flagValue(a.u, a.n, ok) != 0 && ok;
        };
        t["flg_off"] = [flagValue](const AiTermArgs& a) {
            bool ok = false;
            return flagValue(a.u, a.n, ok) == 0 && ok;
        };
        // A parameter of 0 turns the word round: it then asks for a unit at 0 HP.
        t["alive"] = [](const AiTermArgs& a) { return a.n != 0 ? a.u->getHp() > 0 : a.u->getHp() == 0; };
        t["dead"] = [](const AiTermArgs& a) { return a.u->isDead(); };
        t["before_turn_item"] = [](const AiTermArgs& a) { return (a.u->_useItem ? 1 : 0) == a.n; };
        t["before_turn_qb"] = [](const AiTermArgs& a) { return (a.u->_skillUsed ? 1 : 0) == a.n; };
        t["before_turn_qb_attack"] = [](const AiTermArgs& a) { return (a.u->isBeforeTurnUseSkill(1) ? 1 : 0) == a.n; };
        t["before_turn_qb_heal"] = [](const AiTermArgs& a) { return (a.u->isBeforeTurnUseSkill(2) ? 1 : 0) == a.n; };
        t["before_turn_qb_support"] = [](const AiTermArgs& a) {
            return (a.u->isBeforeTurnUseSkill(3) ? 1 : 0) == a.n;
        };
        t["before_turn_attack"] = [](const AiTermArgs& a) { return a.u->_beforeTurnActionType == ACTION_ATTACK; };
        t["before_turn_guard"] = [](const AiTermArgs& a) { return a.u->_beforeTurnActionType == ACTION_GUARD; };
        t["qb_attack"] = [](const AiTermArgs& a) { return (a.u->isHaveAttackSkill() ? 1 : 0) == a.n; };
        t["qb_heal"] = [](const AiTermArgs& a) { return (a.u->isHaveHealSkill() ? 1 : 0) == a.n; };
        t["qb_support"] = [](const AiTermArgs& a) { return (a.u->isHaveSupportSkill() ? 1 : 0) == a.n; };
        t["flg_timer_act"] = counterWord(40, "_act");
        t["flg_timer_over"] = counterWord(40, "_over");
        // Written out instead of using counterWord because a timer at 0 must not pass as "under".
        // With "5@3" flag 45 passes at 1 and 2.
        t["flg_timer_under"] = [flagValue](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            bool ok = false;
            const int v = flagValue(a.u, partAt(p, 0) + 40, ok);
            return ok && v > 0 && v < partAt(p, 1);
        };
        t["flg_timer_between"] = [flagValue](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            bool ok = false;
            const int v = flagValue(a.u, partAt(p, 0) + 40, ok);
            const int every = partAt(p, 1);
            // The interval is checked against 0 before the modulo, which would otherwise divide by
            // zero. With an interval of 3 the test passes at 4, 7 and 10. A timer at 1 would also
            // divide evenly, so values below 2 are shut out.
            return ok && every != 0 && v >= 2 && (v - 1) % every == 0;
        };
        t["party_alive_num"] = [](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            const int alive = livingCount(a.u->getMyParty());
            return partAt(p, 0) <= alive && alive <= partAt(p, 1);
        };
        // Uses the party's getCount() where "party_members" counts the units with HP left. Despite
        // its name the word looks at the tested unit's own party, on whichever side that is.
        // Without a party both this and the "under" word fail.
        t["player_members_over"] = [](const AiTermArgs& a) {
            return a.u->getMyParty() && a.u->getMyParty()->getCount() >= a.n;
        };
        t["player_members_under"] = [](const AiTermArgs& a) {
            return a.u->getMyParty() && a.u->getMyParty()->getCount() < a.n;
        };
        t["hp_over"] = [](const AiTermArgs& a) { return a.u->getHp() >= a.n; };
        t["hp_under"] = [](const AiTermArgs& a) { return a.u->getHp() < a.n; };
        // Each counter family owns ten flags: 51 to 60, 61 to 70, 81 to 90 and 91 to 100. The
        // parameter's number 1 means the first flag of the block, so "flg_spark_cntup_over" with
        // "1@3" reads flag 91.
        for (const char* suffix : {"_act", "_over", "_under"}) {
            t[std::string("flg_cntup") + suffix] = counterWord(50, suffix);
            t[std::string("flg_tmp_cntup") + suffix] = counterWord(60, suffix);
            t[std::string("flg_critical_cntup") + suffix] = counterWord(80, suffix);
            t[std::string("flg_spark_cntup") + suffix] = counterWord(90, suffix);
        }
        t["flg_flg_act"] = [flagSide](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            if (p.size() < 2) return false;
            bool okA = false, okB = false;
            const int l = flagSide(a.u, p[0], okA);
            const int r = flagSide(a.u, p[1], okB);
            return okA && okB && l == r;
        };
        // Passes when the second side is the greater one, and equality fails, unlike the "_over"
        // words with a fixed bound. If flag 51 holds 2 and flag 52 holds 3, "51@52" passes.
        t["flg_flg_over"] = [flagSide](const AiTermArgs& a) {
            const std::vector<std::string> p = splitAt(a.param, "@");
            if (p.size() < 2) return false;
            bool okA = false, okB = false;
            const int l = flagSide(a.u, p[0], okA);
            const int r = flagSide(a.u, p[1], okB);
            return okA && okB && l < r;
        };
        for (const char* w : {"damage_over", "damage_under"}) {
            const std::string word = w;
            t[word] = [word](const AiTermArgs& a) {
                const std::vector<std::string> p = splitAt(a.param, "@");
                // The parameter reads "F@K@B". "2@1@500" gives flag 72, so it takes damage log
                // index 71 with argument 1 and compares the result with 500.
                const int number = partAt(p, 0) + 70;
                if (!isAIFlgNumber(number)) return false;
                return compareBySuffix(word, a.u->getAIDamageLog(number - 1, partAt(p, 1)), partAt(p, 2));
            };
        }
        t["stup_buff"] = [](const AiTermArgs& a) { return a.u->isStUpBuff(); };
        t["stdown_buff"] = [](const AiTermArgs& a) { return a.u->isStDownBuff(); };
        // These kinds are listed separately from those of the search words in matchAiSearchWord,
        // and the two sets are not identical. A new buff kind has to be considered for both.
        t["atkup_buff"] = buffWord({1, 13, 62, 117, 138});
        t["defup_buff"] = buffWord({3, 14, 63, 118, 139});
        t["mdefup_buff"] = buffWord({5, 15, 64, 119, 140});
        t["criticalup_buff"] = buffWord({7, 16, 120});
        t["atkdown_buff"] = buffWord({2, 17, 59, 121});
        t["defdown_buff"] = buffWord({4, 18, 60, 122});
        t["mdefdown_buff"] = buffWord({6, 19, 61, 123});
        t["target_buff"] = [](const AiTermArgs& a) { return a.u->existUnitBuff(a.n); };
        t["target_buff_null"] = [](const AiTermArgs& a) { return !a.u->existUnitBuff(a.n); };
        t["damage_cut"] = [](const AiTermArgs& a) { return hasDamageCut(a.u); };
        t["dir"] = [](const AiTermArgs& a) { return a.u->getUnitDir() == a.n; };
        t["break_status"] = [](const AiTermArgs& a) { return a.u->getUnitDir() != 0; };
        t["non_break_status"] = [](const AiTermArgs& a) { return a.u->getUnitDir() == 0; };
        t["def_act_under"] = [](const AiTermArgs& a) { return a.u->_defActResult < a.n; };
        t["def_act_over"] = [](const AiTermArgs& a) { return a.u->_defActResult >= a.n; };
        // Takes the bare mission flag number. Flag control text writes the same flag with 10000
        // added, so 10005 there is 5 here.
        t["mission_flg_on"] = [](const AiTermArgs& a) { return BattleState::shared()->isMissionFlg(a.n); };
        t["mission_flg_off"] = [](const AiTermArgs& a) { return !BattleState::shared()->isMissionFlg(a.n); };
        return t;
    }();
    const auto it = table.find(word);
    return it != table.end() && it->second(a);
}

// Turns the target kind into a list of candidate units, settles the turn words for the side as a
// whole, then tests the remaining words unit by unit. Along the way it records _aiReferenceUnit,
// which searchAiTarget uses later. The last parameter is not used.
bool BattleUnit::checkAiActionTerm(int targetKind, const std::string& targetParam, const std::string& word,
                                   const std::string& param, const AIMst* entry, bool) {
    int n = 0;
    // A parameter holding a comma is a list, so just the part before the first "@" is a number:
    // "12@a,b" gives 12 and "a,b" gives 0. The word still receives the full text in param.
    if (param.find(',') != std::string::npos) {
        const size_t at = param.find('@');
        n = at == std::string::npos ? 0 : toInt(param.substr(0, at));
    } else {
        n = toInt(param);
    }
    BattlePartyList* own = getMyPartyList();
    BattlePartyList* other = getOtherPartyList();
    BattleManager* manager = getBattleManager();
    BattlePartyList* players = manager ? static_cast<BattlePartyList*>(manager->getPlayerPartyList()) : nullptr;
    BattlePartyList* enemies = manager ? static_cast<BattlePartyList*>(manager->getEnemyPartyList()) : nullptr;
    const int id = toInt(targetParam);
    TermMode mode = MODE_ANY;
    std::vector<BattleUnit*> candidates;
    // Returns at most one unit, the first that fits. Searching from the end reverses a local copy,
    // so the battle's own order is untouched.
    auto firstOf = [](BattlePartyList* list, const std::function<bool(BattleUnit*)>& pick, bool fromEnd) {
        std::vector<BattleUnit*> found;
        if (!list) return found;
        std::vector<BattleUnit*> units = list->getBattleUnitList();
        if (fromEnd) std::reverse(units.begin(), units.end());
        for (BattleUnit* u : units) {
            if (pick(u)) {
                found.push_back(u);
                break;
            }
        }
        return found;
    };
    switch (targetKind) {
    case 1:
        // A unit that belongs to no party list has no candidate here, and the condition fails.
        if (own) candidates.push_back(this);
        break;
    case 2:
    case 3:
    case 4: {
        if (targetKind == 2) {
            if (_parentParty) candidates = _parentParty->getBattleUnitList();
        } else {
            BattlePartyList* list = targetKind == 3 ? own : other;
            if (list) candidates = list->getBattleUnitList();
        }
        // Just kinds 2 to 4 (own party, own side, other side) understand "all" and "aliveall". The
        // remaining kinds read the same text as an id, number or name and stay in MODE_ANY.
        mode = targetParam == "all" ? MODE_ALL : targetParam == "aliveall" ? MODE_ALIVE_ALL : MODE_ANY;
        break;
    }
    case 5:
        if (other) candidates = other->getBattleUnitListUnitID(id);
        break;
    case 7:
        if (players && players->getBattleUnitTotalPosition(id)) candidates.push_back(players->getBattleUnitTotalPosition(id));
        break;
    case 8:
        candidates = firstOf(players, [&](BattleUnit* u) { return u->getGuestID() == targetParam; }, false);
        break;
    case 9:
        candidates = firstOf(enemies, [&](BattleUnit* u) { return u->getGroupOrder() == id; }, false);
        break;
    // These kinds differ in direction alone: among enemies sharing a master id, 10 takes the first
    // and 11 the last.
    case 10:
    case 11:
        candidates = firstOf(enemies, [&](BattleUnit* u) { return u->getMstID() == id; }, targetKind == 11);
        break;
    case 12:
        // Rows other than 1 and 2 leave the list empty, which fails the condition.
        if (other && (id == 1 || id == 2)) candidates = other->getBattleUnitListRow(this, id);
        break;
    case 13:
    case 14: {
        BattleParty* party = other ? other->getDirBattleParty(this, targetKind == 13) : nullptr;
        // Id 0 means the whole party found in that direction, and another id narrows it to a row.
        if (party) candidates = id == 0 ? party->getBattleUnitList() : party->getBattleUnitAppointRow(this, id);
        break;
    }
    case 15:
        if (players && players->getBattleUnitTotalBasePosition(id))
            candidates.push_back(players->getBattleUnitTotalBasePosition(id));
        break;
    default: return false;
    }
    // For these kinds the unit is noted before the word is tested, so it replaces an earlier
    // reference and stays even if the condition fails. Kinds 1 to 4 note a unit further down,
    // after it passes and if none is set yet.
    if (targetKind >= 5 && !candidates.empty()) _aiReferenceUnit = candidates.back();
    // Comes before the turn words, so even "non" fails when the kind finds no unit.
    if (candidates.empty()) return false;
    BattlePartyList* turnList = own;
    if (word == "non") return true;
    // The turn words depend on the side's turn counter and not on a candidate. One that does not
    // match goes on to the loop, where the word table does not know it.
    if (word == "act" && turnList && turnList->getTurnCount() == n) return true;
    // With 3 this passes on turns 3, 6 and 9. The test for 0 has to come first, as the modulo
    // would divide by zero.
    if (word == "actbetween" && turnList && n != 0 && turnList->getTurnCount() % n == 0) return true;
    if (word == "act_total" && turnList && turnList->getTotalTurnCount() == n) return true;
    if (word == "actbetween_total" && turnList && n != 0 && turnList->getTotalTurnCount() % n == 0) return true;
    for (BattleUnit* u : candidates) {
        // A skipped unit neither passes nor fails: in the two "all" modes it does not block the
        // others.
        if (!u->getParentParty()) continue;
        if (mode == MODE_ALIVE_ALL && u->getHp() == 0) continue;
        if (word == "turn_act" && u->getActionCount() > 1) continue;
        const AiTermArgs args{this, u, n, param, entry};
        if (testAiTermWord(word, args)) {
            if (!_aiReferenceUnit && targetKind != 0) _aiReferenceUnit = u;
            if (mode == MODE_ANY) return true;
        } else if (mode != MODE_ANY) {
            // One failing unit settles the "all" modes. The reference unit set by one that passed
            // earlier is kept.
            return false;
        }
    }
    // Reaching the end means no unit passed in MODE_ANY, but no unit failed in the other modes.
    // Those also pass when every candidate was skipped.
    return mode != MODE_ANY;
}

// --- the target search

bool BattleUnit::matchAiSearchWord(const std::string& word, BattleUnit* c, int d, bool& known) {
    using Test = std::function<bool(BattleUnit*, BattleUnit*, int)>;
    auto buffs = [](std::initializer_list<int> kinds) -> Test {
        std::vector<int> list(kinds);
        return [list](BattleUnit*, BattleUnit* c, int) {
            for (int k : list)
                if (c->existUnitBuff(k)) return true;
            return false;
        };
    };
    // The table is shared by all units, so the searching unit is handed in as an argument.
    // Capturing "this" would tie every later search to the unit that searched first.
    static const std::unordered_map<std::string, Test> table = [&] {
        std::unordered_map<std::string, Test> t;
        t["non"] = t["random"] = [](BattleUnit*, BattleUnit*, int) { return true; };
        t["hp_pr_over"] = [](BattleUnit*, BattleUnit* c, int d) { return hpPercent(c) >= d; };
        t["hp_pr_under"] = [](BattleUnit*, BattleUnit* c, int d) { return hpPercent(c) < d; };
        t["qb_pr"] = [](BattleUnit*, BattleUnit* c, int d) { return c->getSkillGagePer() == d; };
        t["qb_pr_over"] = [](BattleUnit*, BattleUnit* c, int d) { return c->getSkillGagePer() >= d; };
        t["qb_pr_under"] = [](BattleUnit*, BattleUnit* c, int d) { return c->getSkillGagePer() < d; };
        t["qb_attack"] = [](BattleUnit*, BattleUnit* c, int) { return c->isHaveAttackSkill(); };
        t["qb_heal"] = [](BattleUnit*, BattleUnit* c, int) { return c->isHaveHealSkill(); };
        t["qb_support"] = [](BattleUnit*, BattleUnit* c, int) { return c->isHaveSupportSkill(); };
        t["guard"] = [](BattleUnit*, BattleUnit* c, int) { return c->isGuard(); };
        // Weak means that this unit's element beats the candidate's, or that the candidate has bad
        // state 3, whatever its element.
        t["weakness"] = [](BattleUnit* self, BattleUnit* c, int) {
            return self->isStrongElement(c->getElement()) || c->isBadState(3);
        };
        // The position in the array is the element number compared with getElement(), so
        // "elem_tree" is 3 and the order must not change.
        const char* elements[] = {"elem_none", "elem_fire",  "elem_water", "elem_tree",
                                  "elem_thunder", "elem_light", "elem_dark"};
        for (int e = 0; e < 7; ++e)
            t[elements[e]] = [e](BattleUnit*, BattleUnit* c, int) { return c->getElement() == e; };
        t["bad_status"] = [](BattleUnit*, BattleUnit* c, int) { return c->isBadState(); };
        const char* states[] = {"poison",     "injury",        "distracted", "infection",  "sick",
                                "paralysis",  "curse",         "hallucination", "confusion", "fear",
                                "despair",    "fascination",   "summonstie", "oblivion",   "flamegrilled",
                                "frostbite",  "treetie",       "electricshock"};
        // Paired with the names above by index: "distracted" is third and maps to 4. The ids skip
        // 3, so the position cannot serve as the id. Both arrays and the loop bound of 18 have to
        // change together.
        const int stateIDs[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        for (int i = 0; i < 18; ++i) {
            const int id = stateIDs[i];
            t[states[i]] = [id](BattleUnit*, BattleUnit* c, int) { return c->isBadState(id); };
        }
        t["stup_buff"] = [](BattleUnit*, BattleUnit* c, int) { return c->isStUpBuff(); };
        t["stdown_buff"] = [](BattleUnit*, BattleUnit* c, int) { return c->isStDownBuff(); };
        // The three raise lists here are shorter than those of the condition words: a unit with
        // just buff 62 satisfies "atkup_buff" but is not found by "atk_up".
        t["atk_up"] = buffs({1, 13, 117});
        t["def_up"] = buffs({3, 14, 118});
        t["mdef_up"] = buffs({5, 15, 119});
        t["critical_up"] = buffs({7, 16, 120});
        t["atk_down"] = buffs({2, 17, 59, 121});
        t["def_down"] = buffs({4, 18, 60, 122});
        t["mdef_down"] = buffs({6, 19, 61, 123});
        t["damage_cut"] = [](BattleUnit*, BattleUnit* c, int) { return hasDamageCut(c); };
        t["target_mark"] = [](BattleUnit*, BattleUnit* c, int) { return c->existUnitBuff(143); };
        t["target_mark_off"] = [](BattleUnit*, BattleUnit* c, int) { return !c->existUnitBuff(143); };
        t["row_front"] = [](BattleUnit* self, BattleUnit* c, int) { return BattleUtils::isUnitFrontOrBack(self, c, 1); };
        t["row_back"] = [](BattleUnit* self, BattleUnit* c, int) { return BattleUtils::isUnitFrontOrBack(self, c, 2); };
        t["dir"] = [](BattleUnit*, BattleUnit* c, int d) { return c->getUnitDir() == d; };
        return t;
    }();
    const auto it = table.find(word);
    // Tells a word missing from the table apart from a word the candidate simply does not fit.
    // Both return false.
    known = it != table.end();
    return known && it->second(this, c, d);
}

namespace {

// The best-of search words: the value compared and whether lower is better.
struct BestWord {
    // Each "min" and "max" pair reads the same value and differs in the direction alone.
    std::function<int(BattleUnit*)> value;
    bool lowest;
};

const std::unordered_map<std::string, BestWord>& bestWords() {
    static const std::unordered_map<std::string, BestWord> table = {
        {"hp_min", {[](BattleUnit* c) { return c->getHp(); }, true}},
        {"hp_max", {[](BattleUnit* c) { return c->getHp(); }, false}},
        {"hp_min_percent", {hpPercent, true}},
        {"hp_max_percent", {hpPercent, false}},
        {"atk_max", {[](BattleUnit* c) { return c->getTotalAtk(); }, false}},
        {"atk_min", {[](BattleUnit* c) { return c->getTotalAtk(); }, true}},
        {"def_max", {[](BattleUnit* c) { return c->getTotalDef(); }, false}},
        {"def_min", {[](BattleUnit* c) { return c->getTotalDef(); }, true}},
        {"mdef_max", {[](BattleUnit* c) { return c->getTotalMDef(); }, false}},
        {"mdef_min", {[](BattleUnit* c) { return c->getTotalMDef(); }, true}},
    };
    return table;
}

}  // namespace

// Gathers candidates by kind, filters them by the search word, then draws one by weight. With
// collectAll it appends the matches to out and returns null, so in that mode null does not mean
// that nothing was found.
BattleUnit* BattleUnit::searchAiTarget(int kind, const std::string& searchTerm, const std::string&, bool collectAll,
                                       std::vector<BattleUnit*>* out) {
    std::vector<BattleUnit*> candidates;
    if (kind == 3) {
        // Without a unit named by a condition the list stays empty and the search ends in null.
        if (_aiReferenceUnit) candidates.push_back(_aiReferenceUnit);
    } else if (kind == 1) {
        if (_parentParty) candidates = _parentParty->getTargetUnitList();
    } else {
        // Kind 4: the other side but the unit a condition named.
        BattlePartyList* other = getOtherPartyList();
        if (other) candidates = other->getTargetUnitList();
        if (kind == 4 && _aiReferenceUnit)
            candidates.erase(std::remove(candidates.begin(), candidates.end(), _aiReferenceUnit), candidates.end());
    }
    const std::vector<std::string> parts = splitAt(searchTerm, ":");
    const std::string word = parts.empty() ? std::string() : parts[0];
    // "hp_pr_under:50" gives the word "hp_pr_under" and the bound 50. A second part holding "@" is
    // not a single number, and the bound then reads 0.
    const int d = parts.size() > 1 && parts[1].find('@') == std::string::npos ? toInt(parts[1]) : 0;
    std::vector<BattleUnit*> matches;
    const auto best = bestWords().find(word);
    BattleUnit* bestUnit = nullptr;
    int bestValue = 0;
    for (BattleUnit* c : candidates) {
        // Applies to every kind, so even a unit named by a condition is dropped once it has
        // fallen.
        if (c->getHp() < 1) continue;
        if (best != bestWords().end()) {
            const int v = best->second.value(c);
            // The comparison is strict, so the earliest candidate wins a tie: with HP of 300, 200
            // and 200, "hp_min" takes the second. The null check accepts the first candidate
            // whatever its value.
            if (!bestUnit || (best->second.lowest ? v < bestValue : v > bestValue)) {
                bestUnit = c;
                bestValue = v;
                // Replaces the previous leader, so a best-of word ends with a single match that
                // receives the full share of 100.
                matches.assign(1, c);
            }
            continue;
        }
        bool known = false;
        if (matchAiSearchWord(word, c, d, known)) matches.push_back(c);
    }
    if (matches.empty()) return nullptr;
    // Returns before the weights are touched, so a collecting search leaves the targeting values
    // of the units as they were.
    if (collectAll) {
        if (out) out->insert(out->end(), matches.begin(), matches.end());
        return nullptr;
    }
    // Integer division: three matches get 33 each, 99 in total. The draw loop copes with the
    // missing point. The empty case has returned already, so the divisor is at least 1.
    const int share = 100 / static_cast<int>(matches.size());
    // The weights are stored on the units and outlast a search, so the candidates are zeroed
    // first. A unit that does not match would otherwise keep its weight from an earlier draw.
    for (BattleUnit* c : candidates) c->setTargetedPer(0);
    for (BattleUnit* m : matches) m->setTargetedPer(share);
    for (BattleUnit* c : candidates) {
        // Passives shift the shares one after another in list order, each working on the weights
        // the previous one left.
        const int g = c->getPassive().getTargetdChangePer();
        if (g > 0) upTargetedPer(c, candidates, g);
        else if (g < 0) downTargetedPer(c, candidates, -g);
    }
    for (int i = 0; i < kDrawTries; ++i) {
        const float r = GameUtils::getBattleRandomForFloat(1, 100);
        float sum = 0;
        for (BattleUnit* c : candidates) {
            const float w = static_cast<float>(c->getTargetedPer());
            // Each candidate owns the slice from sum, exclusive, to sum plus its weight,
            // inclusive. With weights 33, 33 and 33 a draw of 40 falls in the second slice, and
            // 99.5 falls in none and is drawn again. A weight of 0 makes an empty slice that
            // cannot be hit.
            if (sum < r && r <= sum + w) return c;
            sum += w;
        }
    }
    // Reached when every try missed. setAiTargetList treats the null like a search without a match
    // and moves on to its next entry.
    return nullptr;
}

// A lone candidate has no one to share with: only its own weight changes.
void BattleUnit::upTargetedPer(BattleUnit* unit, const std::vector<BattleUnit*>& list, int percent) {
    if (!unit) return;
    const int w = unit->getTargetedPer();
    // Capped at 100, and the others then pay for the points really gained, not for the percentage
    // asked. With weights 50 and 50 and a gain of 10 the result is 60 and 40.
    const int raised = std::min(100, battlenum::truncate(w + battlenum::percent(static_cast<float>(w), percent)));
    unit->setTargetedPer(raised);
    const int others = static_cast<int>(list.size()) - 1;
    if (others < 1) return;
    // Integer division: a gain of 10 over three others costs 3 each, so the total can drift from
    // 100. Each weight is also held at 0 or above.
    const int loss = (raised - w) / others;
    for (BattleUnit* u : list)
        if (u != unit) u->setTargetedPer(std::max(0, u->getTargetedPer() - loss));
}

void BattleUnit::downTargetedPer(BattleUnit* unit, const std::vector<BattleUnit*>& list, int percent) {
    if (!unit) return;
    const int w = unit->getTargetedPer();
    // The floor of 1 leaves the unit a small slice, so lowering alone does not take it out of the
    // draw.
    const int lowered = std::max(1, battlenum::truncate(w - battlenum::percent(static_cast<float>(w), percent)));
    unit->setTargetedPer(lowered);
    const int others = static_cast<int>(list.size()) - 1;
    if (others < 1) return;
    // Shares out the points really given up. A remainder is dropped, as when raising.
    const int gain = (w - lowered) / others;
    for (BattleUnit* u : list)
        if (u != unit) u->setTargetedPer(u->getTargetedPer() + gain);
}

// --- flag operations

void BattleUnit::setAiFlgOpe(const AIMst* entry, bool immediate) {
    if (!entry) return;
    // Items read "id:op" or "id:op:value". "3:1,52:1,10004:0" sets flag 3, adds one to flag 52 and
    // switches mission flag 4 off. A missing op reads 0, which is off.
    for (const std::string& item : splitAt(entry->getFlagControl(), ",")) {
        const std::vector<std::string> f = splitAt(item, ":");
        // Id 0 addresses all the flags further down, so an item without an id is dropped before it
        // is turned into a number.
        if (f.empty() || f[0].empty()) continue;
        const int id = toInt(f[0]);
        const int v = partAt(f, 1);
        if (id < 0) continue;
        // Mission flags know just on and off. Another op leaves them alone.
        if (id >= kMissionFlgFirst && id <= kMissionFlgLast) {
            if (v == 1) BattleState::shared()->onMissionFlg(id - kMissionFlgFirst);
            else if (v == 0) BattleState::shared()->offMissionFlg(id - kMissionFlgFirst);
            continue;
        }
        if (id >= kBookInfoFirst && id <= kBookInfoLast) {
            if (f.size() < 2) continue;
            // "20003:1:7" stores 7 in slot 3, "20003:1" stores 1, and an op other than 1 stores 0.
            // An item with no op at all is skipped above.
            const int value = v == 1 ? (f.size() > 2 ? toInt(f[2]) : 1) : 0;
            BattleState::shared()->setMissionBookInfo(id - kBookInfoFirst, value);
            continue;
        }
        bool on = v == 1;
        // Ops 2 and 3 reserve a change for later and also switch the flag off at once through the
        // branches below. In an immediate call, as from the regular entries, nothing is reserved
        // and just the switching off remains.
        if (v == 2 || v == 3) {
            if (!immediate && isAIFlgNumber(id)) reserveAIFlgChange(id - 1, v == 3);
            on = false;
        }
        if (id == 0) {
            // Writes plain 0 or 1 to the whole range, without the special handling the counter and
            // log flags get below.
            for (int n = 1; n <= AI_FLAG_COUNT; ++n) setAIFlgNumber(n, on ? 1 : 0);
        } else if (id >= 51 && id <= 70) {
            // Flags 51 to 70 are counters: on adds one, off returns them to 0.
            setAIFlgNumber(id, on ? getAIFlgNumber(id) + 1 : 0);
        } else if (id >= 71 && id <= 80) {
            setAIFlgNumber(id, on ? 1 : 0);
            // The log belongs to the flag and is indexed from 0, so switching off flag 71 clears
            // log 70.
            if (!on) clearAIDamageLog(id - 1);
        } else if (id >= 81 && id <= 100) {
            // These counters use -1 for off, since 0 is a valid count. Switching on starts from 0
            // just when the counter was off, so repeating the operation does not wipe a running
            // count.
            if (!on) setAIFlgNumber(id, -1);
            else if (getAIFlgNumber(id) == -1) setAIFlgNumber(id, 0);
        } else {
            // Flags 1 to 50 take 0 or 1 here. For 41 to 50, which the timer words read, on means a
            // start value of 1.
            setAIFlgNumber(id, on ? 1 : 0);
        }
    }
}

// --- choosing the action

bool BattleUnit::checkAiEntryTerms(const AIMst* entry, bool regular) {
    // An entry without conditions passes.
    bool all = true;
    // Every condition runs, so one that sets the active event or operation
    // still does after another has failed.
    for (AITerm* term : entry->getActTermList()) {
        if (!checkAiActionTerm(term->getTargetID(), term->getTargetParam(), term->getTermID(), term->getParam(), entry,
                               regular))
            all = false;
    }
    return all;
}

// Walks the entries in list order and takes the first that gets through its conditions, the arena
// rule, its chance and the target search. When none does, the unit attacks a random active
// opponent, so the result is true on every path.
bool BattleUnit::setAiTargetList() {
    // Cleared once per call and not per entry. An event, operation or reference unit left by the
    // conditions of a rejected entry is therefore still set when later entries are examined.
    _targetList.clear();
    _activeEventID = 0;
    _activeOperation.clear();
    _aiReferenceUnit = nullptr;
    _aiChosenMst = nullptr;
    // Fetched on first use and then kept. aiMstCheckListClearInit empties it, which makes the next
    // call read the list again for the current AI id.
    if (_aiMstCheckList.empty()) _aiMstCheckList = AIMstList::shared()->getObjectList(getAiId(), false, false);
    // Walks a copy, so the loop does not depend on the member list staying unchanged while entries
    // are carried out.
    const engine::RefVector<AIMst> entries = _aiMstCheckList;
    for (AIMst* entry : entries) {
        if (!checkAiEntryTerms(entry, false)) continue;
        const std::string& word = entry->getActionID();
        // Under this arena rule an entry whose action word contains "skill" is passed over before
        // its chance is drawn, so it uses up no random number.
        if (UserArenaRuleInfo::shared()->checkEnable(kArenaRuleNoSkill) && word.find("skill") != std::string::npos)
            continue;
        if (!GameUtils::judgeBattlePercent(entry->getPercent())) continue;
        BattleUnit* target = searchAiTarget(entry->getActTarget(), entry->getSearchTerm(), word);
        _aiFlgChangeList.clear();
        // Flag operations and waits are applied before the target is checked. An entry passed over
        // below for lack of a target has already made them.
        if (!word.empty()) setAiFlgOpe(entry, false);
        _countActionFlg = entry->getTurnUseFlg() != 0;
        _actionBeforeWait = entry->getBeforeWait();
        _actionAfterWait = entry->getAfterWait();
        // These actions need no target from the search: the unit is made its own target. The -1
        // marks a word that is not one of them.
        const int selfType = word == "wait" ? ACTION_WAIT : word == "dir" ? 4 : word == "turn_end" ? 5 : -1;
        if (selfType >= 0 || word == "script") {
            _actionType = word == "script" ? 11 : selfType;
            setTarget(this);
            _aiChosenMst = entry;
            // Of the self-directed actions just the script is recorded as executed, so act limits
            // do not count "wait", "dir" or "turn_end".
            if (word == "script") {
                addAIExecuteList(entry);
                queueAiEvent(false);
            }
            return true;
        }
        if (!target) continue;
        if (word == "attack") {
            _actionType = ACTION_ATTACK;
        } else if (word == "skill") {
            // The extra skill takes precedence whenever it is ready to use. Otherwise the normal
            // skill is selected.
            setSelectSkill(isUseExtraSkill() ? _extraSkill.get() : _skill.get());
            _actionType = ACTION_SKILL;
        } else if (word == "guard") {
            _actionType = ACTION_GUARD;
        }
        setTarget(target);
        _aiChosenMst = entry;
        addAIExecuteList(entry);
        return true;
    }
    // No entry was usable. _aiChosenMst stays null, which marks the attack as chosen by no entry,
    // and the target is null if there is no other side.
    BattlePartyList* other = getOtherPartyList();
    _actionType = ACTION_ATTACK;
    setTarget(other ? other->getActiveUnitForRandom() : nullptr);
    return true;
}

// Runs the regular entries once for each time _aiRegularlyFlg is raised, after the wait has
// counted down. With a wait of 3, three calls count down and the fourth does the work.
void BattleUnit::updateAiRegularly() {
    if (!_aiRegularlyFlg) return;
    if (_aiRegularlyWait >= 1) {
        --_aiRegularlyWait;
        return;
    }
    _activeEventID = 0;
    _activeOperation.clear();
    _aiReferenceUnit = nullptr;
    // The request is used up and the wait restored before the entries run, so the early returns
    // below cannot leave them half reset.
    _aiRegularlyFlg = false;
    _aiRegularlyWait = AI_REGULARLY_WAIT;
    const engine::RefVector<AIMst> entries = _aiRegularlyList;
    for (AIMst* entry : entries) {
        // An entry already recorded this turn is skipped, which limits recorded entries to one run
        // per turn.
        if (!entry || getAIExecuteTurnCount(entry) != 0) continue;
        if (!checkAiEntryTerms(entry, true)) continue;
        if (!GameUtils::judgeBattlePercent(entry->getPercent())) continue;
        const std::string& word = entry->getActionID();
        if (word.empty()) continue;
        const bool operation = word == "hp_operation" || word == "qb_operation" || word == "bad_operation";
        // A fallen unit heals, fills and afflicts no one: its operation is
        // passed over unrecorded, its conditions and chance drawn as for a
        // living unit.
        if (operation && _hp <= 0) continue;
        // Passes immediate as true, so ops 2 and 3 switch flags off without reserving a later
        // change.
        setAiFlgOpe(entry, true);
        if (word == "event" || word == "event_unc") {
            // An event ends the pass. It is recorded even when queueAiEvent finds no event number
            // and queues nothing.
            queueAiEvent(word == "event_unc");
            addAIExecuteList(entry);
            return;
        }
        if (operation) {
            std::vector<BattleUnit*> targets;
            // Collects all matching units instead of drawing one. The operation text was stored by
            // the "operation" condition of this call.
            searchAiTarget(entry->getActTarget(), entry->getSearchTerm(), word, true, &targets);
            if (word == "bad_operation") {
                actionBadOperation(targets, _activeOperation);
                addAIExecuteList(entry);
                // A bad-state operation lets the following entries run, while an HP or gauge
                // operation ends the pass.
                continue;
            }
            actionHpQbOperation(targets, word, splitAt(_activeOperation, "@"));
            addAIExecuteList(entry);
            return;
        }
        // This word does nothing beyond its flag operations, and recording it keeps those to once
        // per turn.
        if (word == "regularly") addAIExecuteList(entry);
    }
}

void BattleUnit::queueAiEvent(bool unconditional) {
    // A fallen unit asks only for the unconditional events; the script runs
    // each queued event when the battle next looks at its queue.
    if (_activeEventID == 0 || (!unconditional && _hp <= 0)) return;
    if (BattleManager* manager = getBattleManager()) manager->addRegularEvent(_activeEventID, this, unconditional);
}

void BattleUnit::initAiSetting() {
    // Just the first battle fills the gauges, so later ones do not overwrite what the unit brings
    // with it.
    if (BattleState::shared()->getBattleOrder() != 1) return;
    for (AIMst* entry : AIMstList::shared()->getObjectList(getAiId(), true, false)) {
        if (entry->getActionID() != AIMstList::ACTION_INIT_QB_MAX) continue;
        // A gauge is full when it equals the skill's cost. Conditions and chance of the entry are
        // not consulted here.
        setNowSkillGage(getSkillCost());
        setNowExtraSkillGage(getExtraSkillCost());
    }
}

void BattleUnit::initAiRegularly() {
    // A list already present is kept. aiMstCheckListClearInit has to empty it first for a fresh
    // one to be read.
    if (_aiRegularlyList.empty()) _aiRegularlyList = AIMstList::shared()->getObjectList(getAiId(), false, true);
}

void BattleUnit::aiMstCheckListClearInit() {
    // Both lists are dropped, since they belong to the AI id they were read for. The regular list
    // is read again at once, the other on the next setAiTargetList.
    _aiMstCheckList.clear();
    _aiRegularlyList.clear();
    initAiRegularly();
}

// --- the regular entries' direct operations

void BattleUnit::actionHpQbOperation(const std::vector<BattleUnit*>& targets, const std::string& word,
                                     const std::vector<std::string>& params) {
    // Needs at least a direction and a mode. A missing value reads 0.
    if (params.size() < 2 || targets.empty()) return;
    const bool up = params[0] == "UP";
    const bool down = params[0] == "DOWN";
    const std::string& mode = params[1];
    const int v = partAt(params, 2);
    // "PER" compares the share of the maximum with v, "FIX" the value itself:
    // UP@PER@50 raises a unit below half its HP, whatever its maximum.
    const bool perCent = mode == "PER";
    for (BattleUnit* t : targets) {
        if (word == "hp_operation") {
            const int max = t->getTotalMaxHp();
            int amount = 0;
            // The amount is the HP to end up with, not a change. At a maximum of 400, UP@PER@50
            // takes a unit from 100 to 200 and leaves one at 300 alone.
            if (perCent) amount = battlenum::truncate(battlenum::percent(static_cast<float>(max), v));
            else if (mode == "FIX") amount = v;
            else continue;
            const int now = perCent ? hpPercent(t) : t->getHp();
            if (up && now < v) {
                // A unit at 0 HP has to go through the revival. For both paths the result is
                // capped at the maximum, which matters for a "FIX" value above it.
                if (t->getHp() <= 0) t->reviveWithHp(std::min(max, amount), false);
                else t->setHp(std::min(max, amount));
            } else if (down && v < now) {
                t->setHp(amount);
                if (amount <= 0) t->reAction();
            }
            t->updateHp();
        } else if (word == "qb_operation") {
            const int cost = t->getRecoverSkillCost();
            int amount = 0;
            if (perCent) amount = battlenum::truncate(battlenum::percent(static_cast<float>(cost), v));
            else if (mode == "FIX") amount = v;
            else continue;
            const int gauge = perCent ? gaugePercent(t->getTotalNowSkillGauge(), cost) : t->getTotalNowSkillGauge();
            if (up && gauge < v) {
                // The amount is a level to reach, so the gauge is emptied before it is filled.
                // Without the clear the amount would be added to what is there.
                t->clearSkillGage();
                t->incSkillGage(std::min(cost, amount), true);
            } else if (down && v < gauge) {
                t->clearSkillGage();
                t->incSkillGage(amount, true);
            }
        }
    }
}

void BattleUnit::actionBadOperation(const std::vector<BattleUnit*>& targets, const std::string& operation) {
    // The text is passed on whole and its "@" parts are left to procCommand, unlike the HP and
    // gauge operations, which arrive split.
    if (operation.size() < 2 || targets.empty()) return;
    for (BattleUnit* t : targets)
        t->procCommand(kCommandKindSkill, kBadOperationProcess, "100@" + operation, this, t, false, 0, "");
}

// --- the AI text

std::string BattleUnit::getSuspendAI() const {
    std::string out;
    getSuspendAI(out);
    return out;
}

// Writes four sections, each closed by a comma: the flags, the executed entries, seven single
// values and the damage logs. parseSuspendAI finds them by position, so the two methods must
// change together.
void BattleUnit::getSuspendAI(std::string& out) const {
    // Written at every turn switch: the text grows in one buffer.
    out.clear();
    // Just an estimate to save reallocations. Longer text still fits, as the string grows.
    out.reserve(4 * (std::size(_aiFlg) + kSuspendValues) + 32 * (_aiExecuteList.size() + _aiDamageLogList.size()));
    auto number = [&out](long long v) {
        // Most of the hundred flags are single digits.
        if (v >= 0 && v < 10) {
            out += static_cast<char>('0' + v);
            return;
        }
        // Room enough for any 64-bit number: 19 digits and a sign take 20 characters, and to_chars
        // adds no terminator.
        char buffer[24];
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, static_cast<size_t>(r.ptr - buffer));
    };
    out += getAIFlgText();
    out += ',';
    bool first = true;
    for (const AIExecute* e : _aiExecuteList) {
        const AIMst* mst = e->getAiMst();
        // A record without its entry has no id to be found by again. The separator depends on
        // "first" and not on the index, so a skipped record leaves no empty item.
        if (!mst) continue;
        if (!first) out += ':';
        first = false;
        out += mst->getAiID();
        out += '#';
        number(mst->getPriority());
        out += '#';
        // An item reads "id#priority#count#lastTurn#". Id and priority together find the entry
        // again on loading.
        number(e->getCount());
        out += '#';
        number(e->getLastTurn());
        out += '#';
    }
    out += ',';
    // The order is the format: parseSuspendAI reads these by index 0 to 6. The used skill is
    // stored as its ID, with 0 for none.
    const int values[kSuspendValues] = {_skillUsed ? 1 : 0,   _useItem ? 1 : 0, _useSkill ? _useSkill->getSkillID() : 0,
                                        _beforeTurnActionType, _defActResult,    _beforeTurnAltID,
                                        _beforeTurnXqbID};
    for (int v : values) {
        number(v);
        out += ':';
    }
    out += ',';
    first = true;
    for (const AIDamageLog* log : _aiDamageLogList) {
        if (!first) out += ':';
        first = false;
        out += log->getSuspendCsv("#");
    }
    // Written even when there are no logs, so the last section is closed like the others.
    out += ',';
}

void BattleUnit::parseSuspendAI(const std::string& text) {
    // Counts calls, including those with an empty text.
    ++_suspendTextsRead;
    if (text.empty()) return;
    // Each section is closed by ","; what follows the last one is no section.
    const bool closed = text.back() == ',';
    const std::vector<std::string> sections = splitAt(closed ? text.substr(0, text.size() - 1) : text, ",");
    // Sections are read by position, and a missing one leaves its part of the unit's state
    // unchanged.
    if (sections.size() > 0) {
        const std::vector<std::string> flags = splitAt(sections[0], ":");
        // Surplus flags are ignored, and an empty item keeps the flag's present value.
        for (size_t i = 0; i < flags.size() && i < static_cast<size_t>(AI_FLAG_COUNT); ++i) {
            if (flags[i].empty()) continue;
            _aiFlg[i] = toInt(flags[i]);
        }
    }
    if (sections.size() > 1) {
        // The saved records replace the present ones and are not merged with them.
        _aiExecuteList.clear();
        for (const std::string& item : splitAt(sections[1], ":")) {
            const std::vector<std::string> f = splitAt(item, "#");
            if (f.size() < 4) continue;
            // An entry no longer found in the master list loses its record, and its act limits
            // then count from nothing.
            const AIMst* mst = AIMstList::shared()->getObject(f[0], toInt(f[1]));
            if (!mst) continue;
            engine::RefPtr<AIExecute> e = engine::adoptRef(new AIExecute(mst));
            e->setCount(toInt(f[2]));
            e->setLastTurn(toInt(f[3]));
            _aiExecuteList.pushBack(e.get());
        }
    }
    if (sections.size() > 2) {
        const std::vector<std::string> v = splitAt(sections[2], ":");
        if (v.size() > 0) _skillUsed = toInt(v[0]) != 0;
        if (v.size() > 1) _useItem = toInt(v[1]) != 0;
        if (v.size() > 2) {
            const int id = toInt(v[2]);
            // The skill is tied again by ID to the unit's own skill objects, so _skill and
            // _extraSkill must be set up before this runs. An ID that fits neither leaves no used
            // skill.
            _useSkill.reset();
            if (id != 0 && _skill && _skill->getSkillID() == id) _useSkill = _skill;
            else if (id != 0 && _extraSkill && _extraSkill->getSkillID() == id) _useSkill = _extraSkill;
        }
        if (v.size() > 3) _beforeTurnActionType = toInt(v[3]);
        if (v.size() > 4) _defActResult = toInt(v[4]);
        if (v.size() > 5) _beforeTurnAltID = toInt(v[5]);
        if (v.size() > 6) _beforeTurnXqbID = toInt(v[6]);
    }
    if (sections.size() > 3) {
        _aiDamageLogList.clear();
        for (const std::string& item : splitAt(sections[3], ":")) {
            // A unit without damage logs saves an empty section, which must not turn into a blank
            // log.
            if (item.empty()) continue;
            // The 0 is a starting value. loadSuspendCsv then fills the log, with the same "#"
            // separator getSuspendAI used.
            engine::RefPtr<AIDamageLog> log = engine::adoptRef(new AIDamageLog(0));
            log->loadSuspendCsv(item, "#");
            _aiDamageLogList.pushBack(log.get());
        }
    }
}
