/*
 * Builds the world in which one unit detail page can be opened, touched and inspected without the
 * game's own data. Free functions produce layout text and frame names; SetUp packs and binds them
 * and fills in unit row 100, and the static add helpers put further master and player rows into
 * the shared lists. A test first adds the rows it wants, then calls open(), which pushes a
 * TestDetailPage over a DetailBelow and steps frames until the page accepts touches. Touch helpers
 * then act on that page through the shared TouchInput. The scenes are held in below, page and
 * step, which TearDown lets go before the base fixture takes its world down.
 */
#pragma once
// The unit detail page over its own layouts (readable below, packed beside
// the unit lists' archive), every picture one solid 64 x 32 frame, a unit
// row with QB, SQB, leader and extra skills, and a page variant of its own
// pushed over a plain screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillPanelLayout.h"
#include "UnitListFixture.h"
#include "core/TouchInput.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UnitStatusInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "scene/UnitDetailStepScene.h"
#include "common/Screen.h"
#include "ui/NormalFooter.h"
#include "ui/TextManager.h"
#include "unit/UnitDetailScene.h"
#include "unit/WindowController.h"

namespace unittest {

// The page: the status area above y 600, the skill window 400 high from
// (20, 700) small and 800 high from (20, 300) large, the tabs over its top
// edge, the drag area at its top, panels from (30, 760).
inline std::vector<std::string> detailLayout() {
    // Columns are x, y, width, height, a number and the entry's name, the same order
    // skillPanelLayout() writes. Both window sizes share their lower edge: 700 + 400 and 300 + 800
    // both give 1100. The drag area is 40 high from the small window's top, so dragArea(700)
    // touches y 720, its middle. Tests elsewhere rely on these numbers, so moving an entry means
    // changing them too.
    return {"40,160,560,60,0,subheader_base",       "60,170,40,40,0,attribute_mark",
            "110,170,300,40,24,unit_name_label",    "420,180,30,30,0,unit_reality",
            "0,140,640,460,0,unit_status_base",     "100,240,80,30,24,unit_level_label",
            "180,240,80,30,24,unit_max_level_label", "100,280,160,30,24,next_exp_label",
            "100,320,300,10,0,unit_exp_bar_base",   "100,320,300,10,0,unit_exp_bar",
            "100,360,120,30,24,unit_hp_offset",     "100,400,120,30,24,unit_attack_offset",
            "300,360,120,30,24,unit_defense_offset", "300,400,120,30,24,unit_magic_def_offset",
            "24,520,150,50,0,unit_bounus_btn",      "20,700,600,400,0,skill_window_base",
            "20,750,600,330,0,clip_area",           "20,750,600,330,0,scroll_area",
            "610,750,10,330,0,scroll_bar",          "20,700,600,400,0,unit_skill_small_window",
            "20,300,600,800,0,unit_skill_large_window", "20,660,200,40,0,skill_tab_1",
            "220,660,200,40,0,skill_tab_2",         "420,660,200,40,0,skill_tab_3",
            "290,705,60,30,0,skill_window_up_btn",  "270,700,100,40,0,up_down_touch_area",
            "30,760,580,10,0,unit_skill_desc_line_offset"};
}

// Writes the compiled-in table out as layout text, so the panels are placed by the same entries
// that the tests can read from skillpanels::kLayout. The casts to int keep the numbers whole, as
// they are in detailLayout().
inline std::string skillPanelLayout() {
    std::string text;
    for (const skillpanels::LayoutEntry& e : skillpanels::kLayout) {
        text += std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + "," + std::to_string(int(e.w)) + "," +
                std::to_string(int(e.h)) + "," + std::to_string(e.id) + "," + e.name + "\n";
    }
    return text;
}

// Names the pictures that SetUp registers as frames for the page. A page that comes to draw a
// further picture needs its name added here, or through addFrames() in the test class, as
// UnitDetailPagesTest does.
inline std::vector<std::string> detailFrameNames() {
    std::vector<std::string> names = {
        "tab_three1.png", "tab_three2.png", "unit_move_top.png", "unit_status_bg.png", "btn_square_sub1.png",
        "btn_square_sub2.png", "btn_square_sub_label_favoriterelease.png",
        "btn_square_sub_label_favoriteregistration.png", "btn_large_label_library.png", "raritystar_middle.png",
        "unit_sphere_a.png", "unit_sphere_b.png", "txt_change.png", "btn_square_sub_label_equipment.png",
        "btn_short1.png", "btn_short2.png", "btn_short_label_bonuspoint.png", "unit_status_lv.png",
        "library_btn_square.png", "library_btnicon_xqb.png"};
    // Each tab label comes in two pictures told apart by a final 1 or 2, so "attack" gives
    // tab_three_label_attack1.png and tab_three_label_attack2.png.
    for (const char* t : {"attack", "skill", "equipment"}) {
        names.push_back(std::string("tab_three_label_") + t + "1.png");
        names.push_back(std::string("tab_three_label_") + t + "2.png");
    }
    for (const char* f : {"unit_txt_normalattack.png", "unit_txt_qb.png", "unit_txt_sqb.png", "unit_txt_leader.png",
                          "unit_txt_extra.png", "unit_txt_sphere.png", "unit_txt_alt.png", "unit_base_color_normal.png",
                          "unit_base_color_qb.png", "unit_base_color_sqb.png", "unit_base_color_alt.png"})
        names.push_back(f);
    return names;
}

// The variant the tests drive: an equipment tab of sphere slots.
class TestDetailPage : public UnitDetailScene {
public:
    explicit TestDetailPage(int base) : UnitDetailScene(base) {}
    // Draws nothing and counts the call, so a test can tell how often the page asked for its
    // illustration.
    void drawUnitIllust() override { ++illustrations; }
    bool isDispEquipTab() override { return true; }
    // Hands the drawing to the base class's sphere slots, numbered from tagBase. A test that wants
    // other tags has to change tagBase before the tab is drawn.
    void drawEquipInfo() override { drawSphereEquipInfo(tagBase); }
    void touchFavoriteBtn() override { ++favouriteTaps; }
    // Answers from a plain field, so a test switches the button on by setting showXqb before the
    // page draws, with no combo records needed.
    bool isDispXqbBtn() override { return showXqb; }
    void touchXqbBtn() override { ++xqbTaps; }
    void touchDictionaryBtn() override { ++dictionaryTaps; }
    void touchBonusPointBtn() override { ++bonusTaps; }
    int illustrations = 0;
    bool showXqb = false;
    int xqbTaps = 0;
    int dictionaryTaps = 0;
    int bonusTaps = 0;
    int favouriteTaps = 0;
    int tagBase = SPHERE_SLOT_TAG_FIRST;
};

// A plain screen the page is pushed over.
class DetailBelow : public GameScene {};

// Holds the page and its surroundings for one test. The scenes live in reference-counted members,
// so a raw pointer returned by open() stays good only while page or the scene stack still holds
// that scene.
class UnitDetailFixture : public UnitListFixture {
protected:
    // Layers are counted from this number: the tests find the illustration at kBase + 2, the
    // buttons at kBase + 3 and the bonus badge at kBase + 4, while pages opened on top start at
    // kBase + 10.
    static constexpr int kBase = 60;
    static constexpr int kQbSkill = 11, kSqbSkill = 12, kLeaderSkill = 70, kPassiveGroup = 80, kSphere = 300;

    void SetUp() override {
        UnitListFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before its world is used.
        if (IsSkipped() || HasFatalFailure()) return;
        TV2_REQUIRE_GL();
        // The window ends at a shown footer's top: no footer another test
        // left behind.
        savedFooterHeight = NormalFooter::statusRecord().height;
        NormalFooter::statusRecord().height = 0;
        const std::string panels = skillPanelLayout();
        world.pack("unitdetail.cpk", {{"layout/unit/UnitDetail.csv", joinLines(detailLayout()), "", ""},
                                      {"layout/unit/UnitDetailStatus.csv", "", "", ""},
                                      {"layout/unit/UnitDetailSkillWindow.csv", "", "", ""},
                                      {"layout/skill/DrawSkillHeadLine.csv", panels, "", ""},
                                      {"layout/skill/DrawSkillEquipHeadLine.csv", "", "", ""},
                                      {"layout/skill/DrawSkillDescLine.csv", "", "", ""},
                                      {"layout/unit/UnitExpBar1.csv", "", "", ""}});
        // The archive must be bound before a page is built, since the page takes its layouts from
        // it.
        FileManager::shared()->bindCpkAndWait("unitdetail.cpk");
        TextManager::shared()->addLines({"UNIT_EQUIP_NONE,None"});
        useFrames();
        addFrames(detailFrameNames());
        // Row 100 comes from the base fixture and is changed in place, so every unit made from it
        // in these tests shows this name, rarity and skill list.
        UnitMst* row = UnitMstList::shared()->getObject(100);
        row->setUnitName("Vargas");
        row->setRare(3);
        row->setElement(1);
        // The two ids go in as one comma-separated text, "11,12"; the loop below then stores a
        // record for both.
        row->setSkillInfo(std::to_string(kQbSkill) + "," + std::to_string(kSqbSkill));
        for (int id : {kQbSkill, kSqbSkill}) addSkill(id);
    }
    // The scenes go first and the pool is drained next, so that objects waiting for release die
    // while the base fixture's world still stands. Left to the destructor, the members would
    // outlive the base TearDown.
    void TearDown() override {
        page.reset();
        below.reset();
        step.reset();
        engine::AutoreleasePool::getInstance()->clear();
        NormalFooter::statusRecord().height = savedFooterHeight;
        Screen::resetWindowSize();
        UnitListFixture::TearDown();
    }
    float savedFooterHeight = 0;

    // Stores the skill together with its one level row, level 1, which carries the explanation
    // text. Both rows are joined by the skill id.
    static void addSkill(int id) {
        auto* skill = new SkillMst();
        skill->setSkillID(id);
        skill->setSkillName("Skill " + std::to_string(id));
        SkillMstList::shared()->storeRecord(skill);
        auto* level = new SkillLevelMst();
        level->setSkillID(id);
        level->setLv(1);
        level->setExplain("0:Strikes one foe");
        SkillLevelMstList::shared()->storeRecord(level);
    }
    // Adds the leader skill and links unit row 100 to it by its id as text, "70". Call it before
    // open(), so that the page finds it when it first draws.
    static void addLeaderSkill() {
        auto* skill = new LeaderSkillMst();
        skill->setLeaderSkillID(kLeaderSkill);
        skill->setLeaderSkillName("Blaze Crest");
        skill->setDescription("Fire units gain 50% attack");
        LeaderSkillMstList::shared()->addObject(skill);
        UnitMstList::shared()->getObject(100)->setLeaderSkillInfo(std::to_string(kLeaderSkill));
    }
    // The link on the unit row holds the group's id, "80", and the name and description come from
    // the group's own row.
    static void addPassiveGroup() {
        auto* row = new PassiveSkillGroupMst();
        row->setPassiveSkillGroupID(kPassiveGroup);
        row->setGroupName("Keen Edge");
        row->setDescriptionText("Attack up");
        PassiveSkillGroupMstList::shared()->storeRecord(row);
        UnitMstList::shared()->getObject(100)->setPassiveSkillGroupInfo(std::to_string(kPassiveGroup));
    }
    static void addSphereRow() {
        auto* sphere = new SphereItemMst();
        sphere->setItemID(kSphere);
        sphere->setName("Ruby Orb");
        SphereItemMstList::shared()->addObject(kSphere, sphere);
    }
    // The player's sphere "s1" (sphere kSphere) in slot 0 of the unit.
    static void equipSphere(const std::string& userUnitId) {
        // The unit reaches its sphere in two steps: the equip record names the player's sphere
        // "s1", and that one names item 300. The item's name needs addSphereRow() as well.
        auto* owned = new UserSphereInfo();
        owned->setUserSphereId("s1");
        owned->setSphereId(kSphere);
        UserSphereInfoList::shared()->addObject("s1", owned);
        auto* equip = new UserUnitEquipInfo();
        equip->setUserUnitID(userUnitId);
        equip->setFunctionType(1);
        equip->setEquipInfo("s1");
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }

    // The page of the player's unit pushed over a plain screen and settled.
    TestDetailPage* open(UserUnitInfo* unit, int hideFlags = 0, UnitStatusInfo* status = nullptr) {
        // Only the first call sets up the plain screen; a later call in the same test pushes its
        // page over the one already there.
        if (!below) {
            below = engine::RefPtr<DetailBelow>(new DetailBelow());
            runScene(below.get());
            EXPECT_TRUE(
                stepUntil([&] { return below->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        }
        page = engine::RefPtr<TestDetailPage>(new TestDetailPage(kBase));
        // A status passed in wins over the unit; without one, a fresh status is made from the
        // unit, which then must not be null.
        page->initParam(kBase, status ? status : new UnitStatusInfo(unit, 1), hideFlags, false);
        // The step is optional and has to be set by the test before open(), as it is handed over
        // ahead of the push.
        if (step) page->setStepScene(step.get());
        below->pushScene(page.get(), true);
        // Being the running scene is not enough: the page must also have finished its set-up, the
        // switch must be over and touches must be accepted, or a tap sent right away could be
        // lost.
        EXPECT_TRUE(stepUntil([&] {
            return running() == page.get() && page->isInitialized() && !SceneManager::getInstance()->isSwitching() &&
                   page->checkTouchEnable();
        }));
        settle();
        return page.get();
    }
    bool pageClosed() {
        return stepUntil([&] { return running() == below.get() && !SceneManager::getInstance()->isSwitching(); });
    }

    static void tap(const engine::Vec2& at) { engine::TouchInput::getInstance()->tap(at); }
    // Needs at least one point. With lift false the finger stays down, so a test can look at the
    // window in mid-drag; a single point with lift true is a press and release without a move.
    static void drag(const std::vector<engine::Vec2>& points, bool lift) {
        engine::TouchInput* input = engine::TouchInput::getInstance();
        input->begin(points.front());
        for (size_t i = 1; i < points.size(); ++i) input->move(points[i]);
        if (lift) input->end(points.back());
    }
    // The centre of a 64 x 32 frame whose corner is at the point.
    static engine::Vec2 frameCentre(float x, float y) { return engine::Vec2(x + kFrameWidth / 2, y + kFrameHeight / 2); }
    // A point on the drag area while the window's top is at y.
    static engine::Vec2 dragArea(float windowTop) { return engine::Vec2(320, windowTop + 20); }

    // Reads the window's present top, which can go straight into dragArea() for the next drag. It
    // needs a page opened by open().
    float windowTop() const { return page->getWindow()->getPosition().y; }

    engine::RefPtr<DetailBelow> below;
    engine::RefPtr<TestDetailPage> page;
    engine::RefPtr<UnitDetailStepScene> step;
};

}  // namespace unittest
