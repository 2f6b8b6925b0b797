/*
 * Loads the demo tables, opens the unit description page over a short list of units and logs what
 * is on screen. The tables must come first, because the list and the unit to show are looked up in
 * them. After each frame the running scene decides what is logged: the description page is
 * reported once, the illustration each time its watched state changes. It only observes, so no
 * frame is ever reported as failed.
 */
#include "UnitPageDemo.h"

#include <string>

#include "DemoTables.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "item/UnitDescriptionScene.h"
#include "item/UnitDetailImageScene.h"
#include "lib/anime/AnimeSetup.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "master/EffectProcessMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserSwitchInfo.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "unit-page";

// Pairs a table's name with the shared list that takes its rows. An unknown name gives null, so a
// name added to UnitPageDemo::TABLES needs its line here too.
ParsableMstDataLoader* tableOf(const std::string& name) {
    if (name == "unit_mst") return UnitMstList::shared();
    if (name == "unit_explain_mst") return UnitExplainMstList::shared();
    if (name == "skill_mst") return SkillMstList::shared();
    if (name == "skill_level_mst") return SkillLevelMstList::shared();
    if (name == "effect_process_mst") return EffectProcessMstList::shared();
    if (name == "effect_group_mst") return EffectGroupMstList::shared();
    if (name == "effect_mst") return EffectMstList::shared();
    if (name == "bg_mst") return BgMstList::shared();
    if (name == "alt_skill_mst") return AltSkillMstList::shared();
    if (name == "xqb_mst") return XQBMstList::shared();
    if (name == "unit_disp_pos_mst") return UnitDispPosMstList::shared();
    return nullptr;
}

}  // namespace

GameScene* UnitPageDemoApplication::makeScene() {
    registerAnimePlayers();
    const std::string demoDir = Settings::shared().get("host.demo_dir");
    for (const char* name : UnitPageDemo::TABLES) loadDemoTable(demoDir, name, tableOf(name), kTag);
    // Dictionary bits 0 and 1: Rina and Rina+; Rina++ (bit 2) is not obtained.
    auto* unitSwitch = new UserSwitchInfo();
    // The group id is given twice, in the row and as its key in the list, and the two must agree.
    unitSwitch->setGroupID(50);
    unitSwitch->setValue("C");
    UserSwitchInfoList::shared()->addObject(50, unitSwitch);
    UnitDictBaseScene::initStaticStatus();
    RefVector<UnitMst> list;
    for (int id : UnitPageDemo::UNITS) {
        // An id without a loaded row is passed over, so the list can be shorter than UNITS.
        if (UnitMst* unit = UnitMstList::shared()->getObject(id)) list.pushBack(unit);
    }
    auto* page = new UnitDescriptionScene();
    page->setParams(list, UnitMstList::shared()->getObject(UnitPageDemo::UNITS[0]));
    return page;
}

bool UnitPageDemoApplication::afterFrame(int frame, GLView*, GLContext*) {
    if (auto* image = dynamic_cast<UnitDetailImageScene*>(Director::getInstance()->getRunningScene())) {
        // Logs on a change only, not on every frame. Zoom is not among the values compared: a
        // change of zoom alone writes no line, and its value appears with the next one.
        if (image->isIntro() != _imageIntro || image->getCommentIndex() != _comment ||
            image->getOffset() != _offset) {
            _imageIntro = image->isIntro();
            _comment = image->getCommentIndex();
            _offset = image->getOffset();
            ENGINE_LOGI(kTag, "frame %d: illustration %s, comment %d \"%s\", offset (%.0f, %.0f), zoom %.2f", frame,
                        _imageIntro ? "in its intro" : "shown", _comment, image->getCommentText().c_str(), _offset.x,
                        _offset.y, image->getZoom());
        }
        // Ends here while the illustration runs, so the page report below waits for the
        // description scene.
        return true;
    }
    auto* page = dynamic_cast<UnitDescriptionScene*>(Director::getInstance()->getRunningScene());
    // The flag is set only after all these checks pass, so frames before the page is initialized
    // do not use up the single report.
    if (_reported || !page || !page->isInitialized()) return true;
    _reported = true;
    UnitMst* unit = page->getUnitMst();
    // The unit and the window may each be null here, and then log as empty text. The id comes from
    // the static member of UnitDictBaseScene, not from the unit.
    ENGINE_LOGI(kTag, "unit %d \"%s\" of a list of %zu: combo button %s, form button %s, story \"%s\"",
                UnitDictBaseScene::unitId, unit ? unit->getUnitName().c_str() : "", page->getList().size(),
                page->hasXqbButton() ? "yes" : "no", page->hasFormButton() ? "yes" : "no",
                page->getWindow() ? page->getWindow()->getStory().c_str() : "");
    return true;
}

}  // namespace host
