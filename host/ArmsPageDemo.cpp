/*
 * Opens the arms dictionary page on fixture data and logs once what it shows. makeScene fills the
 * shared master tables, the summoner's look and one switch before it builds the page, because the
 * page's arms are looked up in those tables. afterFrame then watches the running scene until the
 * page is initialized.
 */
#include "ArmsPageDemo.h"

#include <string>

#include "DemoTables.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "item/ArmDescriptionScene.h"
#include "lib/anime/AnimeSetup.h"
#include "lib/anime/EdgeAnime.h"
#include "master/ArmsMst.h"
#include "master/BattleGroupMst.h"
#include "master/EffectMst.h"
#include "master/EffectProcessMst.h"
#include "master/SkillMst.h"
#include "master/SummonerMst.h"
#include "master/XQBMst.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "arms-page";

// Must have a line for each name in ArmsPageDemo::TABLES, since a name it does not know gives
// loadDemoTable a null list.
ParsableMstDataLoader* tableOf(const std::string& name) {
    if (name == "arms_mst") return ArmsMstList::shared();
    if (name == "arms_explain_mst") return ArmsExplainMstList::shared();
    if (name == "arms_img_mst") return ArmsImageMstList::shared();
    if (name == "skill_mst") return SkillMstList::shared();
    if (name == "skill_level_mst") return SkillLevelMstList::shared();
    if (name == "effect_process_mst") return EffectProcessMstList::shared();
    if (name == "effect_group_mst") return EffectGroupMstList::shared();
    if (name == "effect_mst") return EffectMstList::shared();
    if (name == "bg_mst") return BgMstList::shared();
    if (name == "xqb_mst") return XQBMstList::shared();
    if (name == "arms_img_disp_pos_mst") return ArmsImgDispPosMstList::shared();
    if (name == "summoner_mst") return SummonerMstList::shared();
    return nullptr;
}

}  // namespace

GameScene* ArmsPageDemoApplication::makeScene() {
    registerAnimePlayers();
    const std::string demoDir = Settings::shared().get("host.demo_dir");
    for (const char* name : ArmsPageDemo::TABLES) loadDemoTable(demoDir, name, tableOf(name), kTag);
    // The hero's look of the demo player: the Hero Sword's first picture.
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    auto* armsSwitch = new UserSwitchInfo();
    armsSwitch->setGroupID(51);
    armsSwitch->setValue("F");
    // The list key repeats the group ID set above; keep the two equal.
    UserSwitchInfoList::shared()->addObject(51, armsSwitch);
    UnitDictBaseScene::initStaticStatus();
    RefVector<ArmsMst> list;
    for (int id : ArmsPageDemo::ARMS) {
        // An id without a row is left out: if 102 were missing, the list would hold just 101 and
        // 104.
        if (ArmsMst* arms = ArmsMstList::shared()->getObject(id)) list.pushBack(arms);
    }
    auto* page = new ArmDescriptionScene();
    page->setParams(list, ArmsMstList::shared()->getObject(ArmsPageDemo::ARMS[0]));
    return page;
}

bool ArmsPageDemoApplication::afterFrame(int, GLView*, GLContext*) {
    auto* page = dynamic_cast<ArmDescriptionScene*>(Director::getInstance()->getRunningScene());
    // The cast gives null while some other scene runs, so the test is simply repeated on the next
    // frame.
    if (_reported || !page || !page->isInitialized()) return true;
    _reported = true;
    ArmsMst* arms = page->getArmsMst();
    // The arms and the window can be null here; an empty string then takes the place of the name
    // or the story.
    ENGINE_LOGI(kTag, "arms %d \"%s\" of a list of %zu: summoner figure %s, words tab %s, story \"%s\"",
                UnitDictBaseScene::unitId, arms ? arms->getName().c_str() : "", page->getList().size(),
                page->getEntryAnime() ? "yes" : "no", page->hasWordTab() ? "yes" : "no",
                page->getWindow() ? page->getWindow()->getStory().c_str() : "");
    return true;
}

}  // namespace host
