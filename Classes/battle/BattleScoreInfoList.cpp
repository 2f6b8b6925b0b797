/*
 * Turns the counts gathered in each wave of a score attack into points, using the shared settings'
 * rate, limit and subtraction. The list finds a wave's record by battle order, the record works
 * out one rule at a time, and the list adds these up to wave and running totals. Scores are
 * computed on every read and not stored, so the settings must be loaded before a score or note is
 * asked for. Tables of member pointers fix the field order of the note and of the saved text.
 */
#include "battle/BattleScoreInfoList.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

namespace {

// Rules 0-16 as the built-in score attack plays them.
constexpr char kBuiltInRules[] =
    "200:10000,100:10000,0.1:10000,100:10000,100:10000,0.1:10000,0.2:10000,0.1:10000,0.1:10000,0.1:10000,"
    "3000:10000:500,100:10000,100:10000,500:10000,500:10000,500:10000,500:10000,";

// The pieces of a text whose every field ends with sep.
std::vector<std::string> closedFields(const std::string& text, const char* sep) {
    std::vector<std::string> fields = text_lists::splitKeepEmpty(text, sep);
    // The closing separator leaves one empty piece at the end, which is no field. Just that one is
    // dropped: "a::" gives "a" and an empty field, so the positions of empty fields survive.
    if (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

int rateOf(int value, float rate) { return battlenum::truncate(static_cast<float>(value) * rate); }

// The score note's keys of the rules that write "value:score".
struct NoteRule {
    const char* key;
    int rule;
    // Lets getNote and getRuleScore read the count through the same row, so the value written and
    // the value scored cannot differ.
    int (BattleScoreInfo::*value)() const;
};
// The row order is the order in the note. MAX_DMG stays last, because getNote writes the unit of
// that hit right after this table.
const NoteRule kValueRules[] = {
    {"SCORE", BattleScoreSetting::SCORE_CRYSTAL, &BattleScoreInfo::getScoreCrystalCnt},
    {"SPARK", BattleScoreSetting::SPARK, &BattleScoreInfo::getSparkCnt},
    {"OVER", BattleScoreSetting::OVER_KILL, &BattleScoreInfo::getOverKillDmg},
    {"MULTI", BattleScoreSetting::MULTI_KILL, &BattleScoreInfo::getMultiKillCnt},
    {"QB", BattleScoreSetting::QB_KILL, &BattleScoreInfo::getQbKillCnt},
    {"WEAK", BattleScoreSetting::WEAK_ATK, &BattleScoreInfo::getWeakAtkDmg},
    {"DMG", BattleScoreSetting::TOTAL_DMG, &BattleScoreInfo::getTotalDmg},
    {"PHDMG", BattleScoreSetting::TOTAL_PH_DMG, &BattleScoreInfo::getTotalPhDmg},
    {"MADMG", BattleScoreSetting::TOTAL_MA_DMG, &BattleScoreInfo::getTotalMaDmg},
    {"MAXDMG", BattleScoreSetting::MAX_DMG, &BattleScoreInfo::getMaxDmg},
};
// The TURN_WIN and ITEM_BONUS rows serve the note alone; getRuleScore handles those two rules
// before it looks here.
const NoteRule kCountRules[] = {
    {"WINTURN", BattleScoreSetting::TURN_WIN, &BattleScoreInfo::getTurnWin},
    {"BC", BattleScoreSetting::BATTLE_CRYSTAL, &BattleScoreInfo::getBattleCrystalCnt},
    {"HC", BattleScoreSetting::HEART_CRYSTAL, &BattleScoreInfo::getHeartCrystalCnt},
    {"ITEM", BattleScoreSetting::ITEM_BONUS, &BattleScoreInfo::getItemUseCnt},
};

// The values of the record's fields 1 to 19, in order, by setter.
using IntSetter = void (BattleScoreInfo::*)(int);
// Must match kRecordGetters entry for entry, since the position is the only link between a saved
// number and its count. A new entry would shift the later fields of texts already saved.
const IntSetter kRecordSetters[] = {
    &BattleScoreInfo::setBattleOrder,  &BattleScoreInfo::setTurnCnt,     &BattleScoreInfo::setScoreCrystalCnt,
    &BattleScoreInfo::setSparkCnt,     &BattleScoreInfo::setOverKillDmg, &BattleScoreInfo::setMultiKillCnt,
    &BattleScoreInfo::setQbKillCnt,    &BattleScoreInfo::setWeakAtkDmg,  &BattleScoreInfo::setTotalDmg,
    &BattleScoreInfo::setTotalPhDmg,   &BattleScoreInfo::setTotalMaDmg,
};
using IntGetter = int (BattleScoreInfo::*)() const;
const IntGetter kRecordGetters[] = {
    &BattleScoreInfo::getBattleOrder,  &BattleScoreInfo::getTurnCnt,     &BattleScoreInfo::getScoreCrystalCnt,
    &BattleScoreInfo::getSparkCnt,     &BattleScoreInfo::getOverKillDmg, &BattleScoreInfo::getMultiKillCnt,
    &BattleScoreInfo::getQbKillCnt,    &BattleScoreInfo::getWeakAtkDmg,  &BattleScoreInfo::getTotalDmg,
    &BattleScoreInfo::getTotalPhDmg,   &BattleScoreInfo::getTotalMaDmg,
};
// Fields 14 to 18 after the largest hit (12) and its unit (13).
const IntSetter kLaterSetters[] = {&BattleScoreInfo::setTurnWin, &BattleScoreInfo::setBattleCrystalCnt,
                                   &BattleScoreInfo::setHeartCrystalCnt, &BattleScoreInfo::setItemUseCnt,
                                   &BattleScoreInfo::setDeadCnt};
const IntGetter kLaterGetters[] = {&BattleScoreInfo::getTurnWin, &BattleScoreInfo::getBattleCrystalCnt,
                                   &BattleScoreInfo::getHeartCrystalCnt, &BattleScoreInfo::getItemUseCnt,
                                   &BattleScoreInfo::getDeadCnt};
// Counted from the setter tables: 11 first fields (0-based 0 to 10) and 5 later ones (13 to 17).
constexpr size_t kFirstFields = sizeof(kRecordSetters) / sizeof(kRecordSetters[0]);
constexpr size_t kLaterFields = sizeof(kLaterSetters) / sizeof(kLaterSetters[0]);
constexpr size_t kFlagsField = 25;  // 0-based: field 26

}  // namespace

// --- settings

void BattleScoreSetting::clear() { *this = BattleScoreSetting(); }

// The old rules are cleared first, so an empty text leaves every rate and limit at 0 and with them
// every score. The row "3000:10000:500" in position 10 gives TURN_WIN rate 3000, limit 10000 and
// subtraction 500.
void BattleScoreSetting::setScoreParam(const std::string& text) {
    clear();
    if (text.empty()) return;
    int rule = 0;
    text_lists::forEachPiece(text, ",", [&](std::string_view entry) {
        const std::vector<std::string> parts = text_lists::splitKeepEmpty(entry, ":");
        if (parts.size() >= 2) {
            setScoreRate(rule, text_numbers::readFloat(parts[0]));
            setScoreLimit(rule, text_numbers::readInt(parts[1]));
            if (parts.size() >= 3) setScoreSub(rule, text_numbers::readInt(parts[2]));
        }
        // Counts skipped entries too, so a gap does not shift the rules behind it. Entries past
        // the last rule are ignored by the setters' range check.
        ++rule;
    });
}

void BattleScoreSetting::dummySet() { setScoreParam(kBuiltInRules); }

// --- one wave

void BattleScoreInfo::setMaxDmg(int damage, const std::string& userUnitID, bool force) {
    // Clamped before the comparison, so of two hits above the cap the first keeps its unit. A hit
    // of 0 on a fresh record is not kept unless forced.
    const int d = checkLimit(damage, kDamageCap);
    if (!force && d <= _maxDmg) return;
    _maxDmg = d;
    _maxDmgUserUnitID = userUnitID;
}

// Limits go through checkLimit: 0 makes the score 0, while a negative limit leaves it uncapped.
// Rules without a case or table row, RARE_UNIT among them, score 0.
int BattleScoreInfo::getRuleScore(int rule) const {
    const BattleScoreSetting* s = BattleScoreSetting::shared();
    const int limit = s->getScoreLimit(rule);
    switch (rule) {
        case BattleScoreSetting::TURN_WIN: {
            const int r = battlenum::truncate(s->getScoreRate(rule));
            // A winning turn of 0 means none has been set, which must not earn the full rate.
            if (r == 0 || _turnWin < 1) return 0;
            // Each turn after the first costs the subtraction. With rate 3000 and subtraction 500,
            // turn 1 gives 3000, turn 3 gives 2000, and turn 8 gives -500, which checkLimit raises
            // to 0.
            const double v = static_cast<double>(r) + static_cast<double>(s->getScoreSub(rule)) * (1.0 - _turnWin);
            return checkLimit(battlenum::truncate(v), limit);
        }
        case BattleScoreSetting::ITEM_BONUS:
            // All or nothing: the rate is the whole bonus, and the first item used loses it.
            return _itemUseCnt > 0 ? 0 : checkLimit(battlenum::truncate(s->getScoreRate(rule)), limit);
        default: break;
    }
    for (const NoteRule& n : kValueRules)
        if (n.rule == rule) return checkLimit(rateOf((this->*n.value)(), s->getScoreRate(rule)), limit);
    for (const NoteRule& n : kCountRules)
        if (n.rule == rule) return checkLimit(rateOf((this->*n.value)(), s->getScoreRate(rule)), limit);
    return 0;
}

// operator== compares these texts, so a new member counts for equality only once it is written
// here. The unit id goes in as it is and must hold no ":" or ",", which would split the record.
std::string BattleScoreInfo::getSuspendCsv() const {
    std::string out;
    for (IntGetter g : kRecordGetters) out += std::to_string((this->*g)()) + ":";
    out += std::to_string(_maxDmg) + ":" + _maxDmgUserUnitID + ":";
    for (IntGetter g : kLaterGetters) out += std::to_string((this->*g)()) + ":";
    out += std::string(_winBonus ? "1" : "0") + ":";
    // Six empty fields, 0-based 19 to 24, which put the flags at kFlagsField.
    out += "::::::";
    for (int i = 0; i < FLAGS; ++i) out += std::string(i ? "#" : "") + (_aggregateFlg[i] ? "1" : "0");
    return out + ":";
}

// Does not clear the record: fields absent from a short text keep their present values, and an
// empty text changes nothing.
void BattleScoreInfo::loadSuspendCsv(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> f = closedFields(text, ":");
    auto has = [&f](size_t i) { return i < f.size(); };
    auto num = [&f](size_t i) { return text_numbers::readInt(f[i]); };
    size_t i = 0;
    for (IntSetter set : kRecordSetters) {
        if (!has(i)) break;
        (this->*set)(num(i++));
    }
    // Forced, so the saved hit and its unit replace what is there even when the hit is smaller or
    // 0.
    if (has(kFirstFields)) setMaxDmg(num(kFirstFields), has(kFirstFields + 1) ? f[kFirstFields + 1] : std::string(), true);
    // Steps over the largest hit (11) and its unit (12) to field 13.
    i = kFirstFields + 2;
    for (IntSetter set : kLaterSetters) {
        if (!has(i)) break;
        (this->*set)(num(i++));
    }
    const size_t win = kFirstFields + 2 + kLaterFields;
    if (has(win)) _winBonus = num(win) != 0;
    if (!has(kFlagsField)) return;
    int flag = 0;
    text_lists::forEachPiece(f[kFlagsField], "#", [&](std::string_view v) {
        // Surplus flags are ignored, as writing them would run past the array; flags left out keep
        // their value.
        if (flag >= FLAGS) return false;
        _aggregateFlg[flag++] = text_numbers::readInt(v) != 0;
        return true;
    });
}

// --- the list

int BattleScoreInfoList::getRareUnitBonusScore() const {
    // This bonus belongs to no wave and is not part of the order totals. With rate 500 and limit
    // 10000, a bonus of 3 gives 1500 and one of 25 gives 12500, cut to 10000.
    const BattleScoreSetting* s = BattleScoreSetting::shared();
    const int v = rateOf(_rareUnitBonus, s->getScoreRate(BattleScoreSetting::RARE_UNIT));
    const int limit = s->getScoreLimit(BattleScoreSetting::RARE_UNIT);
    return limit >= 0 && v > limit ? limit : v;  // a negative bonus stays negative
}

void BattleScoreInfoList::addObject(int order) {
    // A second call for the same wave keeps the counts gathered so far. Adding a record can move
    // the others in memory, so pointers from getObject must not be held across this call.
    if (!_enable || getObject(order)) return;
    BattleScoreInfo info;
    info.setBattleOrder(order);
    _infos.push_back(info);
}

const BattleScoreInfo* BattleScoreInfoList::getObject(int order) const {
    // Disabling hides the records without deleting them. As the reads and writes by order come
    // through here, this one check switches them off together.
    if (!_enable) return nullptr;
    for (const BattleScoreInfo& i : _infos)
        if (i.getBattleOrder() == order) return &i;
    return nullptr;
}

BattleScoreInfo* BattleScoreInfoList::getObject(int order) {
    // Casting const away is allowed because this overload runs on a list that is not const.
    return const_cast<BattleScoreInfo*>(static_cast<const BattleScoreInfoList*>(this)->getObject(order));
}

int BattleScoreInfoList::getOrderTotalScore(int order, bool withCrystals) const {
    const BattleScoreInfo* i = getObject(order);
    if (!i) return 0;
    // Summed as double, so large rule scores do not overflow an int on the way.
    double sum = withCrystals ? i->getScoreCrystalScore() : 0;
    // Relies on the rules from SPARK to TOTAL_MA_DMG being consecutive in the enum. The largest
    // hit and the battle and heart crystals are left out of the total. With the built-in rules, 10
    // sparks (1000), a win on turn 2 (2500) and no item used (500) make 4000.
    for (int rule = BattleScoreSetting::SPARK; rule <= BattleScoreSetting::TOTAL_MA_DMG; ++rule) sum += i->getRuleScore(rule);
    sum += i->getTurnWinScore();
    sum += i->getItemBonusScore();
    return battlenum::truncate(sum);
}

// Selects by battle order and not by position, so the records may have been added in any order,
// and the order asked for needs no record of its own.
int BattleScoreInfoList::getOrderUntilTotalScore(int order, bool withCrystals) const {
    if (!_enable) return 0;
    double sum = 0;
    for (const BattleScoreInfo& i : _infos)
        if (i.getBattleOrder() <= order) sum += getOrderTotalScore(i.getBattleOrder(), withCrystals);
    return battlenum::truncate(sum);
}

// Null only when the list is disabled or empty; if no wave has a hit, the first record is returned
// with damage 0.
const BattleScoreInfo* BattleScoreInfoList::getaMaxDmgScoreInfo() const {
    if (!_enable) return nullptr;
    const BattleScoreInfo* best = nullptr;
    for (const BattleScoreInfo& i : _infos)
        if (!best || i.getMaxDmg() > best->getMaxDmg()) best = &i;
    return best;
}

// A wave reads like "ORDER:1,TURN:3,SCORE:3:600,SPARK:10:1000,...": count first, then the score
// under the current settings.
std::string BattleScoreInfoList::getNote() const {
    if (!_enable) return std::string();
    std::string out;
    for (const BattleScoreInfo& i : _infos) {
        if (!out.empty()) out += "|";
        out += "ORDER:" + std::to_string(i.getBattleOrder()) + ",TURN:" + std::to_string(i.getTurnCnt());
        for (const NoteRule& n : kValueRules)
            out += std::string(",") + n.key + ":" + std::to_string((i.*n.value)()) + ":" + std::to_string(i.getRuleScore(n.rule));
        out += ",MAXDMGUNIT:" + i.getMaxDmgUserUnitID();
        for (const NoteRule& n : kCountRules)
            out += std::string(",") + n.key + ":" + std::to_string((i.*n.value)()) + ":" + std::to_string(i.getRuleScore(n.rule));
        out += ",DEAD:" + std::to_string(i.getDeadCnt()) + ",WIN:" + (i.getWinBonus() ? "1" : "0");
    }
    return out;
}

std::string BattleScoreInfoList::getSuspendCsv() const {
    // Five header fields: the enable flag, the bonus and three empty ones, so the records start at
    // field 5.
    std::string out = std::string(_enable ? "1" : "0") + "," + std::to_string(_rareUnitBonus) + ",,,,";
    for (const BattleScoreInfo& i : _infos) out += i.getSuspendCsv() + ",";
    return out;
}

void BattleScoreInfoList::loadSuspendCsv(const std::string& text) {
    removeAllObjects();
    const std::vector<std::string> f = closedFields(text, ",");
    // The flag must be set before the bonus: the list was just disabled by the clearing, and
    // setRareUnitBonus ignores its value while it is.
    if (!f.empty()) _enable = text_numbers::readInt(f[0]) != 0;
    if (f.size() > 1) setRareUnitBonus(text_numbers::readInt(f[1]));
    for (size_t i = 5; i < f.size(); ++i) {
        // An empty field would otherwise become a blank record for order 0.
        if (f[i].empty()) continue;
        BattleScoreInfo info;
        info.loadSuspendCsv(f[i]);
        // Added directly and not through addObject, so the records of a disabled list are restored
        // as well.
        _infos.push_back(info);
    }
}
