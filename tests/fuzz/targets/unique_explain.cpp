// A unique skill's explanation text as the skill tables carry it, through
// the unique-skill choice's reader (BattleUniqueSelectScene::readExplain),
// from the skill's own text and from its explanation record when its own is
// empty (explainTextOf), each line's icon through the skill icon cells
// (BattleUtils::createSkillIcon). One line an entry, every line's text the
// end of its entry, no conversion that throws.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/overlay/BattleUniqueSelectScene.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "master/PassiveSkillMst.h"

#include <string>
#include <vector>

namespace {

using Scene = BattleUniqueSelectScene;
constexpr int kSkill = 41;

bool endsWith(const std::string& text, const std::string& end) {
    return end.size() <= text.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AltSkillMst* skill = [] {
        tv2fuzz::setUpGame();
        auto* alt = tv2fuzz::keepRow(new AltSkillMst());
        alt->setAltSkillID(kSkill);
        return alt;
    }();
    if (size > 4096) return 0;
    const std::string text = tv2fuzz::text(data, size);

    const std::vector<Scene::ExplainLine> lines = Scene::readExplain(text);
    const std::vector<std::string> entries = text.empty() ? std::vector<std::string>() : CommonUtils::split(text, ",");
    tv2fuzz::require(lines.size() == entries.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        tv2fuzz::require(endsWith(entries[i], lines[i].text));
        if (entries[i].find(':') == std::string::npos) tv2fuzz::require(lines[i].icon == 0 && lines[i].text == entries[i]);
        (void)BattleUtils::createSkillIcon(lines[i].icon);
    }

    // The same text as the skill's own, then from its explanation record.
    skill->setAltText(text);
    tv2fuzz::require(Scene::explainTextOf(skill) == text);
    skill->setAltText("");
    auto* explain = new AltSkillExplainMst();
    explain->setAltSkillID(kSkill);
    explain->setExplainText2(text);
    AltSkillExplainMstList::shared()->storeRecord(explain);
    tv2fuzz::require(Scene::explainTextOf(skill) == text);
    tv2fuzz::require(Scene::readExplain(Scene::explainTextOf(skill)) == lines);
    AltSkillExplainMstList::shared()->removeAllObjects();
    tv2fuzz::require(Scene::explainTextOf(skill).empty());
    tv2fuzz::drainPool();
    return 0;
}
