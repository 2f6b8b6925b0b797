// The skill names and descriptions of units and spheres, and the field
// writer of the suspend records.
#include <string>

#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "rules/SkillUtils.h"
#include "ui/TextManager.h"

namespace {

// The texts are Japanese: a character takes three bytes.
constexpr int kBytesPerChar = 3;

const LeaderSkillMst* leaderSkillOf(int unitId) {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    return unit ? LeaderSkillMstList::shared()->getObject(unit->getLeaderSkillID(0)) : nullptr;
}

const SkillMst* qbSkillOf(int unitId) {
    const UnitMst* unit = UnitMstList::shared()->getObject(unitId);
    return unit ? SkillMstList::shared()->getObject(unit->getQbSkillID()) : nullptr;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string GameUtils::getUnitLeaderSkillName(const LeaderSkillMst* leaderSkill) {
    return LeaderSkillMst::GetSkillName(leaderSkill);
}

std::string GameUtils::getUnitLeaderSkillName(int unitId) { return getUnitLeaderSkillName(leaderSkillOf(unitId)); }

std::string GameUtils::getUnitLeaderSkillDesc(const LeaderSkillMst* leaderSkill) {
    return leaderSkill ? leaderSkill->getDescription() : std::string();
}

std::string GameUtils::getUnitLeaderSkillDesc(int unitId) { return getUnitLeaderSkillDesc(leaderSkillOf(unitId)); }

std::string GameUtils::getUnitQbSkillName(int unitId) {
    const SkillMst* skill = qbSkillOf(unitId);
    return skill ? skill->getSkillName() : TextManager::shared()->getText("NO_KORV_BURST");
}

std::string GameUtils::getUnitQbSkillDesc(int unitId) {
    // The special attacks have no description of their own yet.
    return qbSkillOf(unitId) ? "開発中" : std::string();
}

std::string GameUtils::getSpherePassiveDescription(const SphereItemMst* sphere, int maxChars) {
    std::string joined;
    const std::string separator = TextManager::shared()->getText("AND");
    bool first = true;
    for (const SkillUtils::SkillDescInfo* info : SkillUtils::getSphereSkillInfoList(sphere)) {
        if (!first) joined += separator;
        joined += info->text;
        first = false;
    }
    return shortenPassiveLine(joined, maxChars);
}

std::string GameUtils::shortenPassiveLine(const std::string& text, int maxChars) {
    const long long limit = static_cast<long long>(maxChars) * kBytesPerChar;
    if (static_cast<long long>(text.size()) <= limit) return text;
    long long cutAt = limit - kBytesPerChar;
    if (cutAt < 0) cutAt = 0;
    // Back to the start of the character the cut falls in: a byte count
    // alone would split a character of a one-byte and three-byte mix.
    size_t cut = static_cast<size_t>(cutAt);
    while (cut > 0 && isContinuationByte(text[cut])) --cut;
    return text.substr(0, cut) + TextManager::shared()->getText("THREE_DOT");
}

std::string GameUtils::appendSuspendCsv(const std::string& csv, const std::string& value,
                                        const std::string& separator) {
    // An empty field would merge with its neighbours when the record is read back.
    return csv + (value.empty() ? std::string(" ") : value) + separator;
}

std::string GameUtils::appendSuspendCsv(const std::string& csv, long long number, const std::string& separator) {
    return appendSuspendCsv(csv, std::to_string(number), separator);
}
