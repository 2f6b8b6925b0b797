// A page change of the battle's unit status sheet onto a unit of about 40
// rows (10 buffs, 6 bad states, the leader's and a friend's leader skill, 3
// extra-skill groups and 3 spheres) among 12 player units: the side's index
// built, the header, parameters, sections, rows, source labels and texts
// drawn and laid out. Against a plain listing of the same rows' texts (one
// label each on the rows layer), timed in the same iterations. rows counts
// the sheet's rows, nodes what the page adds to the rows layer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "BenchTiming.h"
#include "BenchWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitPassive.h"
#include "battle/view/BattleUtils.h"
#include "image/Image.h"
#include "lib/cri/TextureLoader.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

namespace {

using Sheet = BattleBuffListScene;
// kGroups sizes both the groups in addSources and the passives shown on the unit. kSpheres sizes
// only the sphere rows: the ids worn are written out by hand as 9500 to 9502, so a larger count
// here would make spheres that nobody wears.
constexpr int kBuffs = 10, kBadStates = 6, kGroups = 3, kSpheres = 3;
constexpr int kHeavyUnit = 9350;

// Each line gives x, y, width, height, a number and the control's name. The sheet must be handed
// all of them before initialize. The base, scroll and clip areas share one rectangle, so a change
// to one belongs in all three.
const char* const kControls[] = {
    "20,536,600,414,0,frame_base",          "40,552,560,100,0,frame_title_player",
    "40,552,560,100,0,frame_title_enemy",   "150,562,40,20,0,unit_attr_player",
    "60,562,40,20,0,unit_attr_enemy",       "200,588,380,40,26,unit_name",
    "56,560,84,84,0,unit_thum",             "40,664,560,276,0,buff_layout_base",
    "600,664,8,276,0,scroll_bar",           "40,664,560,276,0,scroll_area",
    "40,664,560,276,0,clip_area",           "0,0,240,32,0,center_headline",
    "0,40,44,22,0,p1_from_icon",            "50,40,48,48,0,p1_effect_icon",
    "110,40,440,24,20,p1_center_detail_1",  "110,76,440,24,20,p1_center_detail_2",
    "0,-8,560,2,0,center_line_s",           "20,48,200,26,22,p3_center_detail_hp",
    "290,48,200,26,22,p3_center_detail_atk", "20,88,200,26,22,p3_center_detail_def",
    "290,88,200,26,22,p3_center_detail_mdef",
};

// One white texture backs every name, so the frames cost a single upload. It runs after the check
// for a GL context, as the texture needs one.
void addFrames() {
    engine::Texture2D* white = tv2test::RenderTestFixture::solidTexture(128, 128, tv2test::colors::kWhite);
    for (const char* name : {"battle_target.png", "battle_dataplate_player.png", "battle_label_parameter.png",
                             "battle_label_upeffect.png", "battle_label_downeffect.png",
                             "battle_label_otherwiseeffect.png", "battle_attribute_bg.png", "battle_attribute_0.png",
                             "attribute_mark_7.png"}) {
        // The 100 by 30 frame must stay inside the 128 by 128 texture.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(white, engine::Rect(0, 0, 100, 30)), name);
    }
}

// The buff and bad-state icon sheets, as the archives hold them.
bool loadIconSheets() {
    const int side = 400;
    // 400 x 400 pixels of 4 bytes make 640,000 bytes, each 200: an even, partly transparent grey.
    std::vector<uint8_t> rgba(size_t(side * side * 4), 200);
    for (const char* name : {BattleUnitBuffList::ICON_SHEET, BattleUtils::BAD_STATE_ICON_SHEET}) {
        engine::Image sheet;
        // The || keeps loadStart from seeing an image that failed to initialise, and the first
        // failure ends the whole function, leaving a later sheet unloaded.
        if (!sheet.initWithRawData(rgba.data(), rgba.size(), side, side, engine::PixelFormat::RGBA8888) ||
            !TextureLoader::shared()->loadStart(&sheet, name))
            return false;
    }
    return true;
}

// The row is handed to the shared list and not deleted here. Ids must differ between calls, which
// the callers get by stepping them with their loop counters.
void addPassive(int id, int process, const std::string& params, const std::string& text) {
    auto* p = new PassiveSkillMst();
    p->setPassiveSkillID(id);
    p->setProcessID(process);
    p->setProcessParamText(params);
    p->setDescription(text);
    PassiveSkillMstList::shared()->storeRecord(p);
}

// The heavy unit's extra-skill groups and spheres, each with two described
// passives, and the fixture leader skill described in two lines.
void addSources() {
    addPassive(9101, 1, "50,0,0,0", "1:Party ATK +50%,2:Party DEF +10%");
    std::string groups;
    for (int g = 0; g < kGroups; ++g) {
        auto* group = new PassiveSkillGroupMst();
        // With three groups the ids are 9400 to 9402, and their passives take two ids each: 9410
        // and 9411 for the first, 9414 and 9415 for the last.
        group->setPassiveSkillGroupID(9400 + g);
        group->setTargetKind(1);
        addPassive(9410 + 2 * g, 1, "0,0,0,5", "1:HP +5% while above half HP");
        addPassive(9411 + 2 * g, 1, "5,0,0,0", "4:Spark damage +5%");
        group->setPassiveSkillList(std::to_string(9410 + 2 * g) + "," + std::to_string(9411 + 2 * g));
        PassiveSkillGroupMstList::shared()->storeRecord(group);
        // The comma goes before each id but the first, giving "9400,9401,9402" with no empty entry
        // at either end.
        groups += (g ? "," : "") + std::to_string(9400 + g);
    }
    // This row is what ties the groups to the unit: the benchmark later gives its heavy unit the
    // same id.
    auto* unit = new UnitMst();
    unit->setUnitID(kHeavyUnit);
    unit->setPassiveSkillGroupInfo(groups);
    UnitMstList::shared()->storeRecord(unit);
    for (int s = 0; s < kSpheres; ++s) {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(9500 + s);
        addPassive(9510 + s, 1, "0,10,0,0", "12:DEF +10%,13:MDEF +10%");
        sphere->addPassiveSkillID(9510 + s);
        SphereItemMstList::shared()->storeRecord(sphere);
    }
}

// All the setup happens once, ahead of the timed turns. The order matters: GL context, frames and
// icon sheets, texts, battle, master rows, then the unit's state, and the sheet last, since it
// draws from all of these.
void BM_StatusSheetPageChange(benchmark::State& state) {
    benchworld::GLWorld world;
    if (!world.ok()) {
        state.SkipWithError("no EGL context here");
        return;
    }
    addFrames();
    if (!loadIconSheets()) {
        state.SkipWithError("the icon sheets cannot be made");
        return;
    }
    TextManager::shared()->addLines({"REST_TURN,<param=num> turn(s) left", "BATTLE_BUFF_LIST_STATE_NONE,None",
                                     "PERMANENCE,Always", "LS,Leader skill", "INVALID_STATE,(sealed)", "HP2,HP"});
    battleharness::FightScript script;
    script.players.resize(6);
    script.enemies.resize(3);
    script.passives = true;
    battleharness::HarnessWorld battle(script);
    battleharness::HarnessManager* manager = battle.manager();
    // Six more units as a second party bring the player side to twelve, the range the page change
    // wraps around.
    std::vector<battleharness::UnitSetup> second(6);
    manager->getPlayerPartyList()->addBattleParty(manager->makeParty(1, second));
    addSources();
    BattleParty* party = manager->getPlayerPartyList()->getBattleParty(0);
    // Position 0 of party 0 is the side's first unit, so one page back wraps to the last and one
    // page on returns here.
    BattleUnit* heavy = party->getBattleUnitWithPosition(0);
    heavy->setUnitID(kHeavyUnit);
    heavy->setEquipItemIDList({9500, 9501, 9502});
    BattleUnit* helper = party->getBattleUnitWithPosition(5);
    helper->setReinforcementFlg(true);
    helper->setFriendFlg(true);
    // The cast is unchecked: it holds only while the harness builds its units as FixtureUnit.
    static_cast<battleharness::FixtureUnit*>(helper)->setLeaderSkillID(battleharness::kFixtureLeaderSkill);
    // Buffs 1 to 10 get values from 2.5 to 11.5, so no two are alike.
    for (int b = 0; b < kBuffs; ++b)
        heavy->getBuffList().set(1 + b, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "10", 2.5f + float(b), 0);
    for (int s = 0; s < kBadStates; ++s) heavy->setBadStateList(1 + s, 3, "");
    // The updates follow once everything is set, and the evaluation list comes after the bad
    // states' own update.
    heavy->getBuffList().update();
    heavy->getBadStateList().update();
    heavy->getBadStateList().updateEvaluationList();
    // The battle shows the groups' passives as extra skills (type 3).
    for (int g = 0; g < kGroups; ++g) {
        engine::RefPtr<BattlePassiveParam> shown = engine::adoptRef(new BattlePassiveParam());
        shown->create(1, "0,0,0,5");
        shown->setPassiveType(3);
        heavy->getPassiveDisp()->add(shown.get());
    }

    {
        // The inner block ends the sheet's life while the battle it points to and the texts it
        // draws are still there.
        engine::RefPtr<Sheet> sheet(new Sheet(manager));
        for (const char* line : kControls) {
            engine::RefPtr<LayoutControl> control = engine::adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            sheet->setCacheLayout(control.get());
        }
        sheet->setParam(41, heavy, 0);
        sheet->initialize();
        GameLayer* rows = LayerManager::getInstance()->get(sheet->getRowsLayer());
        const int rowsLayer = sheet->getRowsLayer();
        // Filled by the sheet's first turn and kept. Until then the plain side has nothing to
        // draw.
        std::vector<std::string> texts;
        size_t nodes = 0;
        benchtiming::TurnTimes times;
        benchtiming::timeInTurns(
            state,
            [&] {
                // From the last index of the side the next page wraps to the heavy unit.
                sheet->changeForPreviousUnit();
                // Both page changes fall within the timed turn, so its time covers the step away
                // as well as the step onto the heavy unit.
                sheet->changeForNextUnit();
                nodes = rows->getChildrenCount();
                if (texts.empty())
                    for (const Sheet::Row& row : sheet->getSheet().rows) texts.push_back(row.text + row.second);
                // No main loop runs here to empty the pool. Each side empties it in its own turn,
                // so objects do not pile up and neither side pays for the other's.
                engine::AutoreleasePool::getInstance()->clear();
                return sheet->getUnit() == heavy;
            },
            [&] {
                // The plain labels go on the sheet's own rows layer, so the rows left by the last
                // page change are cleared first.
                LayerManager::getInstance()->clear(rowsLayer, false);
                float y = 0;
                for (const std::string& text : texts) {
                    GraphicUtils::drawString(rowsLayer, text, 150, 700 + y, 440, 24, engine::Color3B(255, 255, 255), 1,
                                             20, 0, true, false, 1);
                    // Labels stand 70 apart: the third is at 700 + 140 = 840.
                    y += 70;
                }
                engine::AutoreleasePool::getInstance()->clear();
            },
            times);
        // One turn counts as one frame here, so the per-frame figures are per turn.
        benchtiming::reportPerFrame(state, times, double(times.ratios.size()));
        state.counters["rows"] = double(sheet->getSheet().rows.size());
        state.counters["nodes"] = double(nodes);
        state.counters["content_height"] = double(sheet->getSheet().contentHeight);
        sheet->onSceneInvisible();
        sheet->removeUICacheList();
    }
    // The text list is shared and outlives this function. The early returns above come before the
    // lines are added, so they have nothing to clear.
    TextManager::shared()->clear();
}

}  // namespace

// Each iteration runs both sides, so the time is set by hand rather than taken from the library's
// clock, which would add them together.
BENCHMARK(BM_StatusSheetPageChange)->UseManualTime()->Unit(benchmark::kMillisecond);
