/*
 * Turns master rows into display lines and ready sentences, holding no state between calls. A
 * description goes through up to three steps: numbers are filled into its tokens, it is cut into
 * entries at the commas, and each entry becomes a line with an icon, a display class and words.
 * The filling has to come first, because a token may itself contain a comma. The row-level
 * builders pick between a row's own text and the lines of its passive skills, and the battle forms
 * go straight to the passives. The remaining functions compose single strings from the text table.
 */
#include "rules/SkillUtils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "common/CommonUtils.h"
#include "master/EffectProcessMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "ui/DrvString.h"
#include "ui/TextManager.h"

namespace {

using DescList = SkillUtils::DescList;

// The words on either side of a break are joined with nothing between them, so "Atk<br>up" becomes
// "Atkup".
std::string withoutBreaks(const std::string& text) { return CommonUtils::strReplace(text, "<br>", ""); }

int clampedInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The operation on a value already widened, so the absolute value of the
// least int and a large product stay exact until the final clamp.
long long calcParam(long long value, const std::string& op) {
    // An operation needs a sign and at least one more character. This test also keeps op[0] and
    // substr(1) valid for an empty string.
    if (op.size() < 2) return value;
    const long long n = _drv::stoi(op.substr(1));
    switch (op[0]) {
        case '+': return value + n;
        case '-': return value - n;
        case '*': return value * n;
        // Integer division drops the fraction, so 7 with "/2" gives 3. A zero divisor is caught
        // here because dividing by it would be undefined.
        case '/': return n == 0 ? value : value / n;
        default: return value;
    }
}

// The line objects themselves are shared between the two lists, not copied, so a change to a line
// through one list shows in the other.
void append(DescList& out, const DescList& more) {
    for (SkillUtils::SkillDescInfo* line : more) out.pushBack(line);
}

// The lines of one passive skill's own text; none without its row.
DescList linesOfPassive(int passiveId) {
    const PassiveSkillMst* passive = PassiveSkillMstList::shared()->getObject(passiveId);
    return passive ? SkillUtils::createSkillDescInfoList(passive->getDescription()) : DescList();
}

// Shared by the plain and battle group forms; a null group gives an empty list, so callers can
// pass a lookup result straight in.
DescList passiveLinesOfGroup(const PassiveSkillGroupMst* group) {
    return group ? SkillUtils::getPassiveSkillDescList(group->getPassiveSkillList()) : DescList();
}

}  // namespace

// --- the line format ---------------------------------------------------------

std::vector<std::string> SkillUtils::splitExplain(const std::string& text) {
    // Breaks go before the split so that one standing alone between commas leaves no entry:
    // "a,<br>,b" becomes "a,,b" and then the two entries "a" and "b".
    return CommonUtils::parseList(withoutBreaks(text), ",");
}

// "12:Atk up" gives icon 12 and "Atk up". A further colon cuts the words short: "12:Atk:up" keeps
// "Atk" and drops "up".
std::pair<int, std::string> SkillUtils::splitIconAndText(const std::string& entry) {
    const std::vector<std::string> parts = CommonUtils::parseList(entry, ":");
    if (parts.empty()) return {0, std::string()};
    if (parts.size() == 1) return {0, parts[0]};
    return {_drv::stoi(parts[0]), parts[1]};
}

SkillUtils::DescList SkillUtils::createSkillDescInfoList(const std::string& text) {
    DescList out;
    for (const std::string& entry : splitExplain(text)) {
        auto [iconId, words] = splitIconAndText(entry);
        // The list's reference is the line's only one: no frame's pool holds it.
        auto line = engine::adoptRef(new SkillDescInfo());
        line->iconId = iconId;
        line->descType = getDescType(iconId);
        line->text = std::move(words);
        // The list must take its reference here, before the local one is released at the end of
        // the pass. The line's passiveType stays 0 on this path.
        out.pushBack(line.get());
    }
    return out;
}

int SkillUtils::getDescType(int iconId) {
    switch (iconId) {
        case 1:
        case 2:
        case 12:
        case 13:
        case 14: return 1;
        default: return 4;
    }
}

// --- parameter tokens ------------------------------------------------------------

std::vector<std::string> SkillUtils::getExplainCmdList(const std::string& text) {
    std::vector<std::string> tokens;
    size_t from = 0;
    for (;;) {
        const size_t open = text.find('<', from);
        if (open == std::string::npos) break;
        const size_t close = text.find('>', open + 1);
        // An opening bracket that is never closed ends the scan; the tokens found before it are
        // still returned.
        if (close == std::string::npos) break;
        tokens.push_back(text.substr(open, close - open + 1));
        // Restarting on the closing bracket is enough, since it cannot match the next search for
        // an opening one, and the position moves forward on each pass.
        from = close;
    }
    return tokens;
}

std::vector<std::string> SkillUtils::getSkillLevelMstExplainCmdList(const std::string& text) {
    return getExplainCmdList(text);
}

// The sign of the value is kept here, unlike in the token filling: -10 with "*3" gives -30. A
// result out of range stops at the limit, so 2000000000 with "*2" gives 2147483647.
int SkillUtils::explainCalcParam(int value, const std::string& op) { return clampedInt(calcParam(value, op)); }

// Example: for "Atk +<1:2,/2>%" and a first entry with the values 5 and -30, the place is entry 1,
// value 2. The absolute value 30 is halved, and the text becomes "Atk +15%".
std::string SkillUtils::setSkillExplainFromMstParam(const std::string& text, const SkillLevelMst* row) {
    const std::vector<SkillLevelMst::ProcessParam> entries =
        row ? row->getExpandProcessParam() : std::vector<SkillLevelMst::ProcessParam>();
    std::string out = withoutBreaks(text);
    // The tokens are gathered once, before the loop changes the text. When a token occurs twice,
    // its first pass replaces both occurrences and the second finds nothing to do.
    for (const std::string& token : getSkillLevelMstExplainCmdList(out)) {
        const std::vector<std::string> parts = CommonUtils::split(token.substr(1, token.size() - 2), ",");
        const std::vector<int> place = CommonUtils::splitInt(parts[0], ":");
        std::string number;
        if (place.size() >= 2) {
            const int p = place[0];
            const int v = place[1];
            // Places count from 1. The lower bound matters for 0, which would otherwise pass the
            // size test and then index before the first entry.
            if (p >= 1 && static_cast<size_t>(p) <= entries.size()) {
                const std::vector<int>& values = entries[static_cast<size_t>(p) - 1].valueList;
                if (v >= 1 && static_cast<size_t>(v) <= values.size()) {
                    // The sign is dropped before the operation runs, not after: -30 with "-5"
                    // gives 25, not 35, and a result below zero keeps its minus. Widening first
                    // matters because the absolute value of the least int does not fit in an int.
                    long long value = std::llabs(static_cast<long long>(values[static_cast<size_t>(v) - 1]));
                    if (parts.size() > 1) value = calcParam(value, parts[1]);
                    number = std::to_string(clampedInt(value));
                }
            }
        }
        // A token that named no value is replaced by the empty string, so no brackets are left for
        // the screen.
        out = CommonUtils::strReplace(out, token, number);
    }
    return out;
}

// --- description lists -------------------------------------------------------------

SkillUtils::DescList SkillUtils::getSkillDescList(const SkillMst* skill, int level) {
    if (!skill) return DescList();
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    // A level may reuse a lower level's wording; its own numbers still fill it.
    const std::string text = levels->getExplain(skill->getSkillID(), level);
    // The numbers must be filled in before the text is cut into entries; otherwise the comma in a
    // token such as "<1:2,*3>" would split it across two lines.
    return createSkillDescInfoList(setSkillExplainFromMstParam(text, levels->getObject(skill->getSkillID(), level)));
}

SkillUtils::DescList SkillUtils::getLeaderSkillInfoList(const LeaderSkillMst* leader) {
    if (!leader) return DescList();
    // The row's own text stands in place of the passive lines; the two are never combined.
    if (!leader->getDescription().empty()) return createSkillDescInfoList(leader->getDescription());
    return getPassiveSkillDescList(leader->getPassiveSkillIDList());
}

// An id listed twice contributes its lines twice, as nothing here merges duplicates.
SkillUtils::DescList SkillUtils::getPassiveSkillDescList(const std::vector<int>& passiveIds) {
    DescList out;
    for (int id : passiveIds) append(out, linesOfPassive(id));
    return out;
}

SkillUtils::DescList SkillUtils::getPassiveGroupProcessDescList(int groupId) {
    const PassiveSkillGroupMst* group = PassiveSkillGroupMstList::shared()->getObject(groupId);
    if (group && !group->getDescription().empty()) return createSkillDescInfoList(group->getDescription());
    // Reached both for a group without its own text and for an unknown id, where the null group
    // gives an empty list.
    return passiveLinesOfGroup(group);
}

SkillUtils::DescList SkillUtils::getPassiveGroupProcessDescList(const std::vector<int>& groupIds) {
    DescList out;
    for (int id : groupIds) append(out, getPassiveGroupProcessDescList(id));
    return out;
}

SkillUtils::DescList SkillUtils::getSphereSkillInfoList(const SphereItemMst* sphere) {
    if (!sphere) return DescList();
    const SphereItemExplainMst* explain = SphereItemExplainMstList::shared()->getObject(sphere->getItemID());
    // A missing explanation row and an empty short text are treated alike: both fall through to
    // the passives.
    if (explain && !explain->getExplainShort().empty()) return createSkillDescInfoList(explain->getExplainShort());
    return getPassiveSkillDescList(sphere->getPassiveSkillIDList());
}

SkillUtils::DescList SkillUtils::getArmsSkillInfoList(const ArmsSkillMst* arms) {
    if (!arms) return DescList();
    if (!arms->getDescription().empty()) return createSkillDescInfoList(arms->getDescription());
    return getPassiveSkillDescList(arms->getPassiveSkillIDList());
}

SkillUtils::DescList SkillUtils::getSkillInfoList(const SkillMst*, int) { return DescList(); }

SkillUtils::DescList SkillUtils::getLeaderSkillInfoListForBattle(const LeaderSkillMst* leader) {
    return leader ? getPassiveSkillDescList(leader->getPassiveSkillIDList()) : DescList();
}

SkillUtils::DescList SkillUtils::getPassiveGroupProcessDescListForBattle(int groupId) {
    return passiveLinesOfGroup(PassiveSkillGroupMstList::shared()->getObject(groupId));
}

SkillUtils::DescList SkillUtils::getPassiveGroupProcessDescListForBattle(const std::vector<int>& groupIds) {
    DescList out;
    for (int id : groupIds) append(out, getPassiveGroupProcessDescListForBattle(id));
    return out;
}

SkillUtils::DescList SkillUtils::getPassiveSkillDescListForBattle(const std::vector<int>& passiveIds) {
    return getPassiveSkillDescList(passiveIds);
}

SkillUtils::DescList SkillUtils::getSphereSkillInfoListForBattle(const SphereItemMst* sphere) {
    return sphere ? getPassiveSkillDescList(sphere->getPassiveSkillIDList()) : DescList();
}

SkillUtils::DescList SkillUtils::getArmsPassiveProcessDescListForBattle(int passiveId) {
    return linesOfPassive(passiveId);
}

SkillUtils::DescList SkillUtils::getArmsPassiveProcessDescListForBattle(const std::vector<int>& passiveIds) {
    return getPassiveSkillDescList(passiveIds);
}

SkillUtils::DescList SkillUtils::getArmsSkillInfoListForBattle(const ArmsSkillMst* arms) {
    return arms ? getArmsPassiveProcessDescListForBattle(arms->getPassiveSkillIDList()) : DescList();
}

// --- fixed texts -----------------------------------------------------------------

std::string SkillUtils::getText(const std::string& key) { return TextManager::shared()->getText(key); }

std::string SkillUtils::replaceText(const std::string& text, const std::string& placeholder,
                                    const std::string& value) {
    return CommonUtils::strReplace(text, placeholder, value);
}

std::string SkillUtils::getTargetText(int kind) {
    switch (kind) {
        case 1: return getText("SKILL_TARGET_ENEMY");
        case 2: return getText("SKILL_TARGET_PARTY");
        case 3: return getText("SKILL_TARGET_MYSELF");
        default: return std::string();
    }
}

std::string SkillUtils::getRangeText(int kind) {
    switch (kind) {
        case 1: return getText("SKILL_RANGE_SINGLE");
        case 2: return getText("SKILL_RANGE_WHOLE");
        case 3: return getText("SKILL_RANGE_LINE");
        default: return std::string();
    }
}

std::string SkillUtils::getElementText(int element) {
    static const char* const kKeys[] = {"ELEMENT_FIRE",  "ELEMENT_WATER", "ELEMENT_TREE",
                                        "ELEMENT_THUNDER", "ELEMENT_LIGHT", "ELEMENT_DARK"};
    // The range test guards the table index: element 4 reads slot 3, "ELEMENT_THUNDER".
    if (element >= 1 && element <= 6) return getText(kKeys[element - 1]);
    return getText("ELEMENT_NONE");
}

std::string SkillUtils::getDamageCountText(int count) {
    // One is the single silent case; a count of 0 would still be written out with the hit word.
    if (count == 1) return std::string();
    return std::to_string(count) + getText("SKILL_ATTACK_CNT");
}

int SkillUtils::getDamageCnt(const EffectProcessMst* process) {
    if (!process) return 1;
    const std::string& hits = process->getDamageFrame();
    // "10,20,30" has two commas and so counts three hits, while an empty list counts one, the same
    // as no process.
    return clampedInt(1LL + static_cast<long long>(std::count(hits.begin(), hits.end(), ',')));
}

// The target and range are fixed at kind 1, a single enemy. With one hit the count placeholder is
// replaced by nothing. A partition of 60 physical and 40 magical is shown as 100.
std::string SkillUtils::getAttackDesc(int processId, int element, int physical, int magical) {
    const int hits = getDamageCnt(EffectProcessMstList::shared()->getObjectAtProcessID(processId));
    std::string line = getText("SKILL_COMMAND_ACT_STATUS_CHANGE");
    line = replaceText(line, TEXT_TARGET, getTargetText(1));
    // Each replacement works on the line already filled so far, so a placeholder inside an
    // inserted text would be filled by a later step.
    line = replaceText(line, TEXT_RANGE, getRangeText(1));
    line = replaceText(line, TEXT_ELEMENT, getElementText(element));
    line = replaceText(line, TEXT_CNT, getDamageCountText(hits));
    // Both halves come from a master row: summed in 64 bits.
    return replaceText(line, TEXT_PERCENT, std::to_string(static_cast<long long>(physical) + magical));
}

std::string SkillUtils::getPetAffinityLevelDescList(int prefix, int affinityId, int level) {
    const PetAffinityMst* row = PetAffinityMstList::shared()->getObject(affinityId, level);
    if (!row) return std::string();
    std::string text = withoutBreaks(row->getLevelDesc());
    const std::string head = std::to_string(prefix);
    for (const std::string& token : getExplainCmdList(text)) {
        // The digits are joined as text, not added: prefix 12 with "<3>" looks up skill 123.
        const int skillId = _drv::stoi(head + token.substr(1, token.size() - 2));
        // A token whose id finds no pet skill stays in the text with its brackets, unlike the
        // level tokens, which vanish when they name no value.
        if (const PetSkillMst* skill = PetSkillMstList::shared()->findAlt(skillId))
            text = CommonUtils::strReplace(text, token, skill->getName());
    }
    return text;
}
