// An arms' skill list text ("level:skill id:value" entries, "," between) as
// the learnable-skills pop-up reads it: the ids of the entries of three
// parts or more in text order, the skills the master holds among them, one
// row each on the list layer, 112 apart, and a scroll height of 112 a row.
// The layers and tables are reset afterwards, as closing the pop-up and the
// next master load do.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "common/Screen.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "summon/AquirableArmsSkillScene.h"
#include "summon/ArmsSkillView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

namespace {

constexpr int kArms = 300;

size_t entriesOf(const std::string& text) {
    if (text.empty()) return 0;
    size_t entries = 1;
    for (char c : text) entries += c == ',';
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpGame();
        Screen::setWindowSize(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        return true;
    }();
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);

    const std::vector<int> ids = AquirableArmsSkillScene::readSkillIdList(text);
    tv2fuzz::require(ids.size() <= entriesOf(text));

    for (int id : {1, 501, 502, 503}) {
        auto* skill = new ArmsSkillMst();
        skill->setArmsSkillID(id);
        skill->setArmsSkillName("Skill " + std::to_string(id));
        skill->setSortValue(id % 7);
        ArmsSkillMstList::shared()->addObject(id, skill);
    }
    auto* arms = new ArmsMst();
    arms->setArmsID(kArms);
    arms->setSummonerID(1);
    arms->setArmsSkillInfo(text);
    ArmsMstList::shared()->addObject(kArms, arms);

    const engine::RefVector<ArmsSkillMst> skills = AquirableArmsSkillScene::getSkillList(arms);
    size_t known = 0;
    for (int id : ids) known += ArmsSkillMstList::shared()->getObject(id) != nullptr;
    tv2fuzz::require(skills.size() == known);

    {
        engine::RefPtr<UnitStatusInfo> status = engine::adoptRef(new UnitStatusInfo(arms, 1));
        engine::RefPtr<AquirableArmsSkillScene> popup(new AquirableArmsSkillScene());
        LayoutCacheList* layouts = popup->getLayoutCacheList();
        layouts->addLayout("window_area", engine::Rect(20, 200, 600, 700), 0);
        layouts->addLayout("title_text", engine::Rect(20, 220, 600, 40), 26);
        layouts->addLayout("scroll_area", engine::Rect(30, 280, 580, 500), 0);
        layouts->addLayout("btn_ok", engine::Rect(192, 800, 256, 84), 0);
        popup->setParam(status.get());
        popup->drawSkillList();
        tv2fuzz::require(popup->getShownSkills().size() == known);
        tv2fuzz::require(popup->getRows().size() == known);
        tv2fuzz::require(popup->getContentHeight() == 112 * static_cast<int>(known));
        for (size_t i = 0; i < popup->getRows().size(); ++i)
            tv2fuzz::require(popup->getRows().at(i)->getViewY() == 280 + 112 * static_cast<float>(i));
        tv2fuzz::drawFrame(LayerManager::getInstance()->get(AquirableArmsSkillScene::LIST_LAYER));
    }
    LayerManager::getInstance()->resetAll();
    ArmsMstList::shared()->removeAllObjects();
    ArmsSkillMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
