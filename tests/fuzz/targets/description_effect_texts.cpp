// An effect process's effect text and a skill level's process list as the
// downloaded tables carry them (first line the effect text, the rest the
// process list), read by the library page and played on its practice field.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "item/DescriptionBaseScene.h"
#include "lib/anime/EdgeAnime.h"
#include "master/SkillMst.h"

namespace {

// A page with no parts of its own, acting on its dummy.
class FuzzPage : public DescriptionBaseScene {
public:
    int moveType = 1;
    void drawIndividualDesc() override {}
    DescriptionBaseWindow* createWindow() override { return nullptr; }
    SkillMst* getQBSkillMst() override { return nullptr; }
    SkillMst* getSQBSkillMst() override { return nullptr; }
    EdgeAnime* getUnitAnime() override { return nullptr; }
    std::vector<GameSprite*> getCutInImage() override { return {}; }
    engine::Vec2 getDispPoint() override { return engine::Vec2(); }
    int getElement() override { return 1; }
    int getEffectProcessID() override { return 0; }
    void changeDetailImage() override {}
    void swipeChangeUnit(float) override {}
    int getSwitchType() override { return 50; }
    engine::Vec2 getMoveOffsetPoint() override { return engine::Vec2(); }
    int getMoveType() override { return moveType; }
    int getBackMoveType() override { return 1; }
    int getMoveSpeed() override { return 2; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initializer runs on the first input only; later inputs in the same process reuse that
    // set-up, so whatever an input adds to shared tables has to be taken out again before
    // returning.
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string input = tv2fuzz::text(data, size);
    const size_t cut = input.find('\n');
    // Without a line feed, cut is npos and substr takes the whole input as effect text, leaving
    // the process list empty.
    const std::string effects = input.substr(0, cut);
    const std::string processes = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    const auto entries = DescriptionBaseScene::readEffectText(effects);
    // Counts the commas plus one for the end of the text: "a,b" gives 2 and an empty text gives 1.
    // The reader may drop pieces but must not return more entries than this.
    size_t pieces = 0;
    for (size_t i = 0; i <= effects.size(); ++i) pieces += i == effects.size() || effects[i] == ',';
    tv2fuzz::require(entries.size() <= pieces);
    const int target = DescriptionBaseScene::readTargetField(processes);
    const int process = DescriptionBaseScene::readActionProcessID(processes);
    if (processes.empty()) tv2fuzz::require(target == -1 && process == -1);

    auto* skill = new SkillMst();
    skill->setSkillID(1);
    SkillMstList::shared()->storeRecord(skill);
    // Shares skill ID 1 with the record above, which ties the process list to that skill.
    auto* level = new SkillLevelMst();
    level->setSkillID(1);
    level->setLv(1);
    level->setProcessParamText(processes);
    SkillLevelMstList::shared()->storeRecord(level);
    {
        // The inner block drops this reference to the page before the tables are emptied below.
        engine::RefPtr<FuzzPage> page(new FuzzPage());
        page->playEffect(nullptr, effects);
        // Plays on the same page again, now with a skill, so it starts from whatever state the
        // call without one left.
        page->playEffect(skill, effects);
        const engine::Vec2 at = page->getUnitMovePosition();
        // A NaN is the one float value unequal to itself, so this rejects NaN coordinates but lets
        // infinities pass.
        tv2fuzz::require(at.x == at.x && at.y == at.y);
    }
    SkillLevelMstList::shared()->removeAllObjects();
    SkillMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
