/*
 * Stocks the shared lists and a packed archive with what the evolution screens read, so a test
 * adds only its class-up record, units and items. SetUp runs the base fixture first, packs the
 * text of the layout functions, binds it, then edits master rows in place. The static helpers
 * write to the same shared lists and so belong after SetUp. TearDown empties the autorelease pool
 * and drops the remembered class-up record before the base takes its world down.
 */
#pragma once
// The evolution screens over their own layouts (readable below, packed
// beside the unit lists' archive): a unit 200 that evolves into 201 with a
// class-up record whose materials and cost each test sets, and the Zod.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitMenuFixture.h"
#include "base/AutoreleasePool.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "scene/EvoDetailBaseScene.h"
#include "ui/TextManager.h"
#include "unit/UnitEvoDetailScene.h"

namespace unittest {

// The page: both sides above, the refusal plate, six material rows 45
// apart from y 490, the Zod captions and the Evolve button at the bottom.
inline std::vector<std::string> evoLayout() {
    // Entries start with x and y and end with the part's name. The evolved side repeats the left
    // one 340 further right: 40 becomes 380.
    return {"40,150,120,30,0,evo_before",         "380,150,120,30,0,evo_after",
            "40,190,220,200,0,unit_anime_bf",      "380,190,220,200,0,unit_anime_af",
            "290,260,60,60,0,arrow",               "40,400,560,40,0,not_evo_plate",
            "40,770,200,30,0,possession_zod_cap",  "250,770,150,30,24,possession_zod_info",
            "40,810,200,30,0,evo_zod_cap",         "250,810,150,30,24,evo_zod_info",
            "220,860,200,60,0,evo_do_button"};
}
inline std::vector<std::string> evoElemLayout() {
    std::vector<std::string> lines = {"20,445,600,315,0,elem_area",  "40,455,200,30,0,material_plate",
                                      "40,0,44,44,0,elem_thum",      "300,8,100,30,0,elem_have_cnt",
                                      "420,8,100,30,24,elem_num",    "100,8,150,30,0,item_shortage"};
    // Row 1 sits at y 490 and row 6 at 490 + 45 * 5 = 715. Each row is 50 high, so the last ends
    // at 765, just above the Zod captions at 770.
    for (int i = 1; i <= 6; ++i)
        lines.push_back("0," + std::to_string(490 + 45 * (i - 1)) + ",600,50,0,elem_info_" + std::to_string(i));
    return lines;
}
inline std::vector<std::string> baseWeaponLayout() { return {"0,0,120,40,0,base_unit_elem"}; }
inline std::vector<std::string> baseUnitLayout() { return {"0,0,220,80,0,unit_base_unit"}; }

inline std::vector<std::string> evoFrameNames() {
    std::vector<std::string> names = {"arrow_r.png", "c_label_orange22_possession_zod.png",
                                      "c_label_yellow22_necessary_zod.png", "btn_middle1.png", "btn_middle2.png",
                                      "btn_middle_label_evo.png", "unit_label_before.png", "unit_label_after.png",
                                      "txt_necessary_material.png", "txt_mastnumber.png",
                                      EvoDetailBaseScene::GRAYOUT_FRAME, EvoDetailBaseScene::SHORTAGE_LABEL};
    // The refusal labels come from the scene's own table, so a refusal added there gets its frame
    // here without an edit.
    for (const EvoDetailBaseScene::Refusal& row : EvoDetailBaseScene::refusals()) names.push_back(row.label);
    return names;
}

class UnitEvoFixture : public UnitMenuFixture {
protected:
    // Tests also spell these ids out in record strings such as "10:202:1", so a changed value has
    // to be changed there too.
    static constexpr int kBefore = 200, kAfter = 201, kMaterial = 202, kElement = 5, kOtherItem = 6;

    void SetUp() override {
        UnitMenuFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked again before building on its world.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("unitevo.cpk", {{EvoDetailBaseScene::LAYOUT_EVO, joinLines(evoLayout()), "", ""},
                                   {EvoDetailBaseScene::LAYOUT_ELEM, joinLines(evoElemLayout()), "", ""},
                                   {EvoDetailBaseScene::LAYOUT_BASE_WEAPON, joinLines(baseWeaponLayout()), "", ""},
                                   {UnitEvoDetailScene::LAYOUT_BASE_UNIT, joinLines(baseUnitLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("unitevo.cpk");
        addFrames(evoFrameNames());
        TextManager::shared()->addLines(
            {"UNIT_EVO_TITLE,Evolution", "UNIT_EVO_NOT_REACHING_LV,Not at its maximum level",
             "UNIT_EVO_SHORTAGE_ZOD,Not enough Zod", "UNIT_EVO_NOT_ELEM,A material is missing",
             "UNIT_EVO_FAVORITE_NG,Only favourites", "UNIT_EVO_PARTY_NG,Only party members",
             "UNIT_EVO_NOT_CONSUME,Kept"});
        UnitMstList::shared()->getObject(kNormal)->setLeaderSkillInfo("");
        // Equal to the default level of subject(), which puts the default unit at its maximum.
        // Change both together.
        unitRow(kBefore, 0, 5)->setMaxLv(40);
        UnitMst* after = unitRow(kAfter, 0, 5);
        after->setMaxLv(60);
        after->setRare(5);
        unitRow(kMaterial, 1, 5);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        // A default class-up costs 800 of these, leaving 9200.
        UserPointInfoList::shared()->setZod(10000);
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        // UserState is shared between tests, so a record left here would still be selected in the
        // next one.
        UserState::shared()->unitEvoClassUpMst.reset();
        UnitMenuFixture::TearDown();
    }

    // The class-up record of unit 200: "kind:id:number" entries.
    static UnitClassUpMst* classUp(const std::string& elems, const std::string& cost = "30,800") {
        // The cost is a list of kind and amount pairs: "30,800" asks for 800 Zod. The unit ids are
        // fixed, so each record made here leads from 200 to 201.
        auto* row = new UnitClassUpMst();
        row->setUnitID(kBefore);
        row->setClassUpUnitID(kAfter);
        row->setCostInfo(cost);
        row->setElemInfo(elems);
        UnitClassUpMstList::shared()->addObject(row);
        return row;
    }
    static UserItemInfo* addItem(int kind, int id, int count, int summoner = 1) {
        // Makes a new stack on each call and does not look for one with the same kind and id.
        auto* stack = new UserItemInfo();
        stack->setItemKind(kind);
        stack->setItemId(id);
        stack->setSummonerId(summoner);
        stack->setPossession(count, 99);
        UserItemInfoList::shared()->addObject(stack);
        return stack;
    }
    // The evolving unit "e" at the given level.
    static UserUnitInfo* subject(int level = 40) { return addUnit("e", kBefore, level); }
    static engine::RefPtr<UnitEvoDetailScene> detailOf(UserUnitInfo* unit) {
        // The RefPtr keeps the created page alive for the caller, and the unit is set before the
        // page is handed out.
        engine::RefPtr<UnitEvoDetailScene> page(UnitEvoDetailScene::create());
        page->setParam(unit, nullptr);
        return page;
    }
    // classUp() never writes a record for this unit, which makes it the one that cannot evolve.
    static constexpr int kNormal = 100;
};

}  // namespace unittest
