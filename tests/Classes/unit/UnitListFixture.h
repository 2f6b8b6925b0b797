/*
 * Builds control layouts as text lines, and a fixture whose SetUp packs them into one archive and
 * binds it, so a list or sort scene opened by a test takes its positions from here. Static helpers
 * put records into the shared lists, which a test fills before it opens the scene that shows them.
 * Pictures need two steps in order: useFrames makes the one texture, then addFrames files it under
 * each name. Scene changes take several frames, so tests call settle before they look at what is
 * running. TearDown resets the sort state and drops the frames.
 */
#pragma once
// The unit lists over their own layouts (readable below, packed into an
// archive of their own), every picture one solid frame, and the player's
// units, decks and summoners written by small helpers. View space is UI
// space here.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "lib/cri/FileManager.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "player/UnitSortInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/SceneManager.h"
#include "scene/UnitDetailStepScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/LayerManager.h"
#include "ui/TextManager.h"
#include "unit/UnitDetailPages.h"
#include "unit/UnitDetailScene.h"
#include "scene/UnitListBaseScene.h"
#include "unit/UnitScenes.h"
#include "unit/UnitSortScene.h"

namespace unittest {

// Ends each line with a newline, the last one too; an empty list gives an empty text, not a lone
// newline.
inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// x, y, width, height, id, control: a 600 x 480 clip, 100 x 100 frames on a
// 120 x 120 pitch from (30, 230): five columns, four rows.
inline std::vector<std::string> listLayout() {
    // The 120 x 120 offset is the grid pitch: 600 / 120 gives the five columns and 480 / 120 the
    // four rows. A change to the clip area or pitch moves the cells under the fixed points that
    // tests touch.
    std::vector<std::string> lines = {
        "20,200,600,620,0,unit_list_window", "20,220,600,480,0,clip_area", "0,0,120,120,0,unit_thum_offset",
        "20,220,600,480,0,scroll_area",      "610,220,10,480,0,scroll_bar",
    };
    // Tab 1 starts at x 20 and tab 6 at 520, so the row ends at 620, the window's right edge. Each
    // label takes the same rectangle as its tab.
    for (int t = 1; t <= 6; ++t) {
        const std::string x = std::to_string(20 + 100 * (t - 1));
        lines.push_back(x + ",150,100,40,0,unit_list_tab_" + std::to_string(t));
        lines.push_back(x + ",150,100,40,0,list_tab_label_" + std::to_string(t));
    }
    return lines;
}
// The first cell sits 10 in from the clip area's corner at (20, 220), which puts its centre at
// (80, 280).
inline std::vector<std::string> thumLayout() { return {"30,230,100,100,0,unit_thum_frame"}; }

// The sort dialog: the frame's controls, the sort keys' first button and
// every area 100 apart with the row layouts' controls.
inline std::vector<std::string> sortBaseLayout() {
    // button_area is 3000 high against the 500 of scroll_area at the same corner, which leaves
    // content to scroll.
    return {"40,100,560,700,0,clip_area",  "40,110,560,80,0,ui_area",     "50,120,64,32,0,ui_left_btn",
            "300,720,64,32,0,decide_btn",  "60,60,64,32,0,tab_sort",      "200,60,64,32,0,tab_filter",
            "40,200,560,3000,0,button_area", "600,200,10,500,0,scroll_bar", "40,200,560,500,0,scroll_area"};
}
inline std::vector<std::string> sortAreaLayout() {
    std::vector<std::string> lines = {"50,0,0,0,0,square_cap",    "50,0,0,0,0,five_cap",     "50,0,0,0,0,four_cap",
                                      "50,0,0,0,0,six_cap",       "50,0,0,0,0,two_left_cap", "330,0,0,0,0,two_right_cap",
                                      "50,0,0,0,0,three_cap",     "50,30,64,32,0,element_btn", "50,30,64,32,0,series_btn",
                                      "50,30,64,32,0,general_btn", "120,30,64,32,0,evo_btn",  "190,30,64,32,0,reinforce_btn",
                                      "260,30,64,32,0,sell_btn",  "50,30,64,32,0,two_left_btn_1",
                                      "120,30,64,32,0,two_left_btn_2", "330,30,64,32,0,two_right_btn_1",
                                      "400,30,64,32,0,two_right_btn_2"};
    // Buttons step by 70, which leaves 6 between pictures 64 wide: five_btn_1 is at x 50 and
    // five_btn_5 at 50 + 70 * 4 = 330. The rows of four and three reuse the same first positions.
    for (int i = 1; i <= 5; ++i) lines.push_back(std::to_string(50 + 70 * (i - 1)) + ",30,64,32,0,five_btn_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) lines.push_back(std::to_string(50 + 70 * (i - 1)) + ",30,64,32,0,four_btn_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) lines.push_back(std::to_string(50 + 70 * (i - 1)) + ",30,64,32,0,three_btn_" + std::to_string(i));
    return lines;
}
inline std::vector<std::string> sortKeysLayout() { return {"60,220,64,32,0,sort_type_btn"}; }
// SetUp packs this one text under both the unit filter and the summon filter name, so an area
// added here reaches both.
inline std::vector<std::string> filterLayout() {
    const char* areas[] = {"element_area",     "rare_area",          "type_area",          "unit_series_area",
                           "unit_lv_area",     "unit_bonus_area",    "unit_bonus_max_area", "unit_xqb_area",
                           "unit_alt_area",    "unit_exs_area",      "unit_sex_area",      "unit_party_area",
                           "unit_favo_area",   "unit_qb_range_area", "unit_attacktype_area", "unit_qb_add_area",
                           "unit_sqb_range_area", "unit_sqb_ratio_area", "unit_sqb_add_area", "unit_ls_effect_area"};
    std::vector<std::string> lines;
    // The first area is at y 200 and the twentieth at 200 + 19 * 200 = 4000. With a height of 90,
    // neighbours leave 110 free and can't overlap.
    int y = 200;
    for (const char* a : areas) {
        lines.push_back("40," + std::to_string(y) + ",560,90,0," + a);
        y += 200;
    }
    return lines;
}

// Every frame the unit list names.
inline std::vector<std::string> listFrameNames() {
    std::vector<std::string> names = {
        "common_chara_frame_filter.png", "tab_five1.png", "tab_five2.png", "btn_square_sub1.png",
        "btn_square_sub2.png", "btn_square_sub_red1.png", "btn_square_sub_label_sortfilter.png",
        "btn_square_sub_label_filteruse.png", "btn_square_sub_label_filterrelease.png", "frame_grayout.png",
        "star_favorite.png", "txt_lv.png", "txt_lv_orange.png", "txt_party.png", "c_label_blue22_party.png", "txt_new.png",
        "c_label_green22_evo_possible.png", "c_label_blue_guest.png"};
    // Each tab label has two pictures, numbered 1 and 2: "all" gives tab_five_label_all1.png and
    // tab_five_label_all2.png.
    for (const char* t : {"all", "normal", "powerup", "evo", "sale", "item"}) {
        names.push_back(std::string("tab_five_label_") + t + "1.png");
        names.push_back(std::string("tab_five_label_") + t + "2.png");
    }
    return names;
}

// Every frame the sort dialog names.
inline std::vector<std::string> dialogFrameNames() {
    std::vector<std::string> names = {
        "btn_middle_label_decicion.png", "btn_short_red1.png",   "btn_short2.png",
        "btn_short_green1.png",          "btn_short_label_all_choice.png", "btn_short_label_all_clear.png",
        "sort_btn_long_label_ascend.png", "sort_btn_long_label_descend.png", "tab_two1.png",
        "tab_two2.png", "tab_three_label_sort1.png", "tab_three_label_sort2.png", "tab_three_label_filter1.png",
        "tab_three_label_filter2.png", "function_plate.png", "btn_middle1.png", "btn_middle2.png",
        "sort_btn_large1.png", "sort_btn_large2.png", "sort_btn_square1.png", "sort_btn_square2.png",
        "sort_btn_middle1.png", "sort_btn_middle2.png", "sort_btn_short1.png", "sort_btn_short2.png"};
    // Headers and labels come from the scene's own groups, so a group added there gets its frames
    // without an edit here.
    for (const auto& group : UnitSortScene::filterGroups()) {
        names.push_back(group.header);
        for (const char* label : group.labels) names.push_back(label);
    }
    // The keys are written out because they have a gap, 0 to 8 and then 13. A further key has to
    // be added here for its label to get a frame.
    for (int key : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13}) names.push_back(UnitSortScene::labelForKey(key));
    return names;
}

// Holds the archive world and the texture for tests that open a unit list. A derived SetUp has to
// check for a skip or a fatal failure after calling this one, because an assertion here returns
// from this function alone.
class UnitListFixture : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // The lists' dialogs, as the launch installs them.
        registerUnitListDialogs();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
        // A failed open ends SetUp here, before any row or archive exists. The test body is then
        // skipped, but gtest still calls TearDown.
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
        tv2test::GameWorld::openLayers();
        // addDeck writes the same 1 into its decks and files them under it, so the two have to
        // change together.
        UserState::shared()->setFunctionType(1);
        UserTeamInfo::shared()->setExtUnitCnt(100);
        resetSort();
        // A detail step opens its page only once the pages are installed.
        registerUnitDetailPages();
        // Every unit row 100 is an ordinary unit; 101 a power-up material.
        unitRow(100, 0, 5);
        // 103 shares kind 0 with 100 but has display order 1 against 5, so the two differ in that
        // order alone. addUnit falls back to row 100, which therefore has to exist.
        unitRow(101, 1, 5);
        unitRow(103, 0, 1);
        TextManager::shared()->addLines({"UNIT_BOX_TITLE,Unit box", "SUMMONS_SORT,Summons"});
        world.pack("unitlists.cpk", {{UnitListBaseScene::LAYOUT_LIST, joinLines(listLayout()), "", ""},
                                     {UnitListBaseScene::LAYOUT_THUM, joinLines(thumLayout()), "", ""},
                                     {UnitSortScene::LAYOUT_BASE, joinLines(sortBaseLayout()), "", ""},
                                     {UnitSortScene::LAYOUT_AREA, joinLines(sortAreaLayout()), "", ""},
                                     {UnitSortScene::LAYOUT_SORT, joinLines(sortKeysLayout()), "", ""},
                                     {UnitSortScene::LAYOUT_FILTER, joinLines(filterLayout()), "", ""},
                                     {UnitSortScene::LAYOUT_SUMMON_FILTER, joinLines(filterLayout()), "", ""}});
        // The bind finds the archive by name, so it has to follow the pack.
        FileManager::shared()->bindCpkAndWait("unitlists.cpk");
    }
    void TearDown() override {
        resetSort();
        // The image is null unless useFrames ran. The frames were built on the texture, so they
        // leave the cache before the fixture gives up its own reference.
        if (image) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            image = nullptr;
        }
        world.close();
        engine::UserDefault::resetForTests();
        kerneltest::KernelFixture::TearDown();
    }
    // The sort info is reached through shared(), so one test's choice would carry over to the
    // next. Running this in both SetUp and TearDown protects this fixture's tests and those that
    // run after them.
    static void resetSort() {
        UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
        sort->setTabNo(0);
    }
    // Every frame a screen asks for, one solid 64 x 32 picture (GL only).
    static constexpr float kFrameWidth = 64, kFrameHeight = 32;
    // Takes a reference that TearDown releases. Call it once per test: a second call would
    // overwrite the pointer and leave the first reference unreleased. The literal 64 x 32 has to
    // match kFrameWidth and kFrameHeight, from which addFrames cuts its rectangle.
    void useFrames() {
        image = tv2test::RenderTestFixture::solidTexture(64, 32, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        image->retain();
    }
    // Needs useFrames first, as the image is null until then. Each name gets a frame of its own
    // over the whole texture, so every control without its own scaling measures 64 x 32.
    void addFrames(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(image, engine::Rect(0, 0, kFrameWidth, kFrameHeight)), name);
    }
    // Returns the row it put in the list, so a caller can go on to set what the defaults leave
    // out. The level limit is 80 for each row made here.
    static UnitMst* unitRow(int id, int kind, int dispOrder) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setKind(kind);
        row->setDispOrder(dispOrder);
        row->setMaxLv(80);
        UnitMstList::shared()->addObject(row);
        return row;
    }
    // The id is the player's own copy and unitId the master row it refers to, so several units can
    // share row 100 and still be told apart. A unitId other than 100, 101 or 103 needs a unitRow
    // call too.
    static UserUnitInfo* addUnit(const std::string& id, int unitId = 100, int level = 1) {
        auto* u = new UserUnitInfo();
        u->setUserUnitID(id);
        u->setUnitID(unitId);
        u->setSummonerID(1);
        u->setUnitLv(level);
        UserUnitInfoList::shared()->addObject(u);
        return u;
    }
    // Members are added in the order given, with no display order or leader set. An empty list
    // still files a deck, one without members.
    static void addDeck(int deckNo, const std::vector<std::string>& members) {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(1);
        deck->setDeckNo(deckNo);
        for (const std::string& m : members) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(m);
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
    }
    // Only names the deck by number; the deck itself comes from addDeck with the same number.
    static void setActiveDeck(int deckNo) {
        auto* actual = new UserActualInfo();
        actual->setDeckKind(1);
        actual->setActiveDeckNum(deckNo);
        UserActualInfoList::shared()->addObject(1, actual);
    }
    // The hero wears arms 500 (no arms image row).
    static void addHeroArms() {
        // The id "a500" ties the last two calls together: the summoner entry names the arms that
        // addUserArms has just created.
        tv2test::addArmsRow({500, 1, 80});
        tv2test::addUserArms("a500", 500, 10);
        tv2test::addSummonerEntry(1, 1, "a500");
    }
    static std::vector<std::string> idsOf(const UnitListBaseScene::Units& units) {
        std::vector<std::string> out;
        for (const UserUnitInfo* u : units) out.push_back(u->getUserUnitID());
        return out;
    }
    // The detail step on show: itself, or the one under the page it opened.
    UnitDetailStepScene* runningStep() const {
        if (auto* page = dynamic_cast<UnitDetailScene*>(running())) return page->getStepScene();
        return dynamic_cast<UnitDetailStepScene*>(running());
    }
    // The page on show goes back, its step pops, and the opener shows again.
    void closeDetail(engine::Scene* opener) {
        // The cast is unchecked, so a GameScene has to be running. The wait asks for the opener
        // and an idle manager together, since the opener can be running while the switch is still
        // being finished.
        static_cast<GameScene*>(running())->touchBackPressed();
        ASSERT_TRUE(stepUntil([&] { return running() == opener && !SceneManager::getInstance()->isSwitching(); }));
        settle();
    }
    static std::vector<std::string> idsOf(const engine::RefVector<UnitDetailInfo>& holders) {
        std::vector<std::string> out;
        for (const UnitDetailInfo* h : holders) out.push_back(h->getUserUnitInfo()->getUserUnitID());
        return out;
    }
    // Frames until the scene manager has been idle three frames in a row.
    void settle() {
        int idle = 0;
        for (int i = 0; i < 240 && idle < 3; ++i) {
            stepFrames(1);
            idle = SceneManager::getInstance()->isSwitching() ? 0 : idle + 1;
        }
    }

    critest::CriWorld world;
    // Null until useFrames; afterwards a counted reference that this fixture owns.
    engine::Texture2D* image = nullptr;
};

// Skill records whose levels 2 to 10 each need 10 × their exp pattern.
inline void addSkillsNeedingTenPerPattern(std::initializer_list<std::pair<int, int>> idAndPattern) {
    for (auto [id, pattern] : idAndPattern) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setExpPatternID(pattern);
        SkillMstList::shared()->addObject(id, skill);
        for (int l = 2; l <= 10; ++l) {
            auto* row = new SkillExpMst();
            row->setExpPatternID(pattern);
            row->setLv(l);
            row->setNeedExp(10 * pattern);
            SkillExpMstList::shared()->addObject(row);
        }
    }
}

}  // namespace unittest
