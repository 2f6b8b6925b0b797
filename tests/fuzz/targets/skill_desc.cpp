// Description texts and effect parameter texts as the skill tables carry
// them, through the description composer: a skill level's wording and its
// numbers (SkillUtils::getSkillDescList over a level that reuses the lower
// level's wording), a passive skill's and a leader skill's lines, and the
// pet's level-up text, and the explanation box's reduced text and fitted
// font. Every line's class follows its icon, the lists hold every line they
// hand out across the pool's drain.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "rules/ExplainView.h"
#include "rules/SkillUtils.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kSkill = 10, kPassive = 7, kSummoner = 3;

struct Rows {
    SkillMst* skill;
    SkillLevelMst* level1;
    SkillLevelMst* level2;
    PassiveSkillMst* passive;
    LeaderSkillMst* leader;
    PetAffinityMst* affinity;
};

Rows makeRows() {
    Rows rows{};
    rows.skill = tv2fuzz::keepRow(new SkillMst());
    rows.skill->setSkillID(kSkill);
    SkillMstList::shared()->storeRecord(rows.skill);
    for (int lv : {1, 2}) {
        auto* level = tv2fuzz::keepRow(new SkillLevelMst());
        level->setSkillID(kSkill);
        level->setLv(lv);
        SkillLevelMstList::shared()->storeRecord(level);
        (lv == 1 ? rows.level1 : rows.level2) = level;
    }
    rows.passive = tv2fuzz::keepRow(new PassiveSkillMst());
    rows.passive->setPassiveSkillID(kPassive);
    PassiveSkillMstList::shared()->storeRecord(rows.passive);
    rows.leader = tv2fuzz::keepRow(new LeaderSkillMst());
    rows.leader->addPassiveSkillID(kPassive);
    rows.leader->addPassiveSkillID(99);
    rows.leader->addPassiveSkillID(kPassive);
    rows.affinity = tv2fuzz::keepRow(new PetAffinityMst());
    rows.affinity->setSummonerID(kSummoner);
    rows.affinity->setLv(1);
    PetAffinityMstList::shared()->storeRecord(rows.affinity);
    auto* pet = new PetSkillMst();
    pet->setSkillId(51);
    pet->setName("Bite");
    PetSkillMstList::shared()->storeRecord(pet);
    tv2fuzz::drainPool();
    return rows;
}

void checkLines(const SkillUtils::DescList& list, size_t entries) {
    tv2fuzz::require(list.size() == entries);
    for (const SkillUtils::SkillDescInfo* info : list) {
        tv2fuzz::require(info->getReferenceCount() >= 1);
        tv2fuzz::require(info->descType == SkillUtils::getDescType(info->iconId));
        tv2fuzz::require(info->passiveType == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Rows rows = [] {
        tv2fuzz::setUpGame();
        return makeRows();
    }();
    if (size > 4096) return 0;
    const std::string text = tv2fuzz::text(data, size);
    size_t at = 0;
    const std::string explain = tv2fuzz::nextLine(text, &at), process = tv2fuzz::nextLine(text, &at);

    rows.level1->setExplain(explain);
    rows.level1->setProcessParamText(process);
    rows.level2->setExplain("");
    rows.level2->setProcessParamText(process + "," + process);
    rows.passive->setDescription(explain);
    rows.leader->setDescription("");
    rows.affinity->setLevelDesc(explain);

    const std::string filled = SkillUtils::setSkillExplainFromMstParam(explain, rows.level2);
    const SkillUtils::DescList levelLines = SkillUtils::getSkillDescList(rows.skill, 2);
    checkLines(levelLines, SkillUtils::splitExplain(filled).size());
    const SkillUtils::DescList plain = SkillUtils::createSkillDescInfoList(explain);
    checkLines(plain, SkillUtils::splitExplain(explain).size());
    const SkillUtils::DescList leaderLines = SkillUtils::getLeaderSkillInfoList(rows.leader);
    checkLines(leaderLines, 2 * plain.size());
    for (const std::string& token : SkillUtils::getExplainCmdList(explain)) {
        tv2fuzz::require(token.size() >= 2 && token.front() == '<' && token.back() == '>');
        const size_t comma = token.find(',');
        if (comma != std::string::npos) (void)SkillUtils::explainCalcParam(-2147483647 - 1, token.substr(comma + 1));
    }
    (void)SkillUtils::getPetAffinityLevelDescList(5, kSummoner, 1);
    // The explanation box's reduced text and the font it fits into a small box.
    const std::string reduced = ExplainView::reduceText(explain);
    tv2fuzz::require(reduced.size() <= explain.size());
    const int fontSize = ExplainView::fitFontSize(reduced, 120, 40, 20);
    tv2fuzz::require(fontSize >= 1 && fontSize <= 20);

    // The lists, not the frame, hold their lines.
    tv2fuzz::drainPool();
    for (const SkillUtils::DescList* list : {&levelLines, &plain, &leaderLines})
        for (const SkillUtils::SkillDescInfo* info : *list) tv2fuzz::require(info->getReferenceCount() >= 1);
    for (const SkillUtils::SkillDescInfo* info : plain) tv2fuzz::require(info->text.size() <= explain.size());
    return 0;
}
