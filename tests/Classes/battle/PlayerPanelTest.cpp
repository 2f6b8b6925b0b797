// The player panels and their strip over real pictures: the parts at their
// layout controls, HP colours, the two gauge stages with their plates, the
// event-off mode, slot moves, masks, the status icons, the bad-state
// animations, the thumbnail shake and the strip's sideways scroll.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/BattleUnitSkill.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/PlayerPanel.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "constants/LayoutPaths.h"
#include "image/Image.h"
#include "lib/anime/SSAnime.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/TextureLoader.h"
#include "master/UnitMst.h"
#include "player/NpcUnitInfo.h"
#include "player/UserPetInfoList.h"
#include "rules/GameUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// The master row id that unitAt() uses unless told otherwise. SetUp() adds the row through
// addUnitRow() under the name "Aldric", so a unit built with this id has a name and an element to
// show.
constexpr int kUnit = 30010;
// The element given to the rows addUnitRow() makes. It decides which attribute frame a panel
// shows, so the frame expected around the thumbnail is battle_attribute_2.png.
constexpr int kElement = 2;

// The battle layout's panel controls: slots 1 to 3 down the left column,
// 4 to 6 down the right; each control a fixed offset inside its slot.
struct Offset {
    // The control's name without its slot number. battleLayout() appends the number, so "max_hp"
    // in slot 1 becomes the control "max_hp1".
    const char* name;
    // Place and size relative to the slot's corner, with y growing downwards.
    float x, y, w, h;
};
const Offset kSlotControls[] = {
    {"unit_panel", 0, 0, 300, 80},       {"dead_icon", 20, 10, 40, 40},      {"unit_thum", 10, 5, 70, 70},
    {"unit_name", 90, 4, 200, 20},       {"unit_hp", 90, 30, 110, 24},       {"max_hp", 270, 30, 30, 18},
    {"slash_hp", 240, 30, 10, 18},       {"now_hp", 200, 30, 36, 18},        {"unit_skill", 90, 56, 110, 20},
    {"alt_cnt_image", 250, 4, 30, 20},   {"alt_cnt_max", 290, 4, 10, 10},    {"alt_cnt_slash", 280, 4, 10, 10},
    {"alt_cnt_now", 270, 4, 10, 10},     {"unit_weak_icon", 4, 4, 20, 20},   {"unit_buff_icon", 210, 50, 34, 34},
    {"unit_debuff_icon", 240, 50, 34, 34}, {"unit_other_buff_icon", 270, 50, 34, 34},
};
// The digits font at the HP numbers' width: 12 a digit, as the game's
// numbers run, so that four digits need more than a 30-wide control and its lead.
std::string hpDigitsFnt() {
    // After a replacement the search goes on from the same spot. That still ends, because the new
    // text "xadvance=12" does not contain "xadvance=8" and cannot be found again.
    std::string fnt = uitest::digitsFnt();
    for (size_t at = fnt.find("xadvance=8"); at != std::string::npos; at = fnt.find("xadvance=8", at))
        fnt.replace(at, 10, "xadvance=12");
    return fnt;
}
// The index counts from 1, while a unit's party position counts from 0. Slot 1 starts at (10,
// 880); slot 5 is in the right column on the second row, (5 - 1) % 3 = 1, so it starts at (330,
// 964).
Vec2 slotCorner(int index) { return Vec2(index <= 3 ? 10.0f : 330.0f, 880.0f + float((index - 1) % 3) * 84.0f); }
// Both the layout text and the expected positions in the tests come from here, so a changed offset
// moves the two together. A name that is not in the table gives an empty rectangle, so an
// expectation built on a misspelt name compares against (0, 0).
Rect controlRect(const std::string& name, int index) {
    for (const Offset& o : kSlotControls) {
        if (name == o.name) return Rect(slotCorner(index).x + o.x, slotCorner(index).y + o.y, o.w, o.h);
    }
    return Rect();
}

// "x,y,width,height,id,name" lines, as the layout file holds them.
std::string battleLayout(const std::vector<std::string>& leftOut) {
    std::string text;
    for (int index = 1; index <= 6; ++index) {
        for (const Offset& o : kSlotControls) {
            // A name left out disappears from all six slots, because the comparison is made before
            // the slot number is added.
            if (std::find(leftOut.begin(), leftOut.end(), o.name) != leftOut.end()) continue;
            const Rect r = controlRect(o.name, index);
            // Slot 1's "unit_hp" becomes "100,910,110,24,0,unit_hp1": the corner (10, 880) plus
            // the offset (90, 30). The values are written as whole numbers, so an offset with a
            // fraction would lose it here and no longer match controlRect().
            text += std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + "," +
                    std::to_string(int(r.size.width)) + "," + std::to_string(int(r.size.height)) + ",0," + o.name +
                    std::to_string(index) + "\n";
        }
    }
    // These two controls belong to no slot and stay in the layout whatever leftOut names.
    return text + "0,870,640,260,0,player_panel_area\n290,820,60,60,0,btn_pos3\n";
}

// Pictures of the panels, each of its own size.
std::vector<controlstest::Picture> panelPictures() {
    // The names must match the ones the panel looks up in the sprite frame cache, and the tests
    // compare against the same names through shows(). A picture added to the panel has to be added
    // here too.
    std::vector<controlstest::Picture> pictures;
    for (int index = 1; index <= 6; ++index) {
        // The four looks of a slot's frame: the normal one, the mask laid over it, the one for an
        // empty slot or a running event, and the combo frame. All are 300 x 80, the size of the
        // "unit_panel" control.
        for (const char* suffix : {".png", "_mask.png", "_none.png", "_xqb.png"})
            pictures.push_back({"battle_frame_" + std::to_string(index) + suffix, 300, 80});
    }
    for (int element = 1; element <= 6; ++element)
        pictures.push_back({"battle_attribute_" + std::to_string(element) + ".png", 70, 70});
    for (const char* name : {"battle_dead_icon.png", "battle_attribute_bg.png", "battle_alt.png",
                             "battle_week_elem.png", "battle_resist_elem.png", "battle_finger.png",
                             "anchor_arrow_length.png"})
        pictures.push_back({name, 30, 30});
    for (const char* name : {"battle_gauge_hp_grn_1.png", "battle_gauge_hp_grn_2.png", "battle_gauge_base.png",
                             "battle_gauge_hp_red_2.png", "battle_gauge_hp_ylw_2.png", "battle_gauge_qb_1.png",
                             "battle_gauge_qb_2.png", "battle_gauge_sqb_1.png", "battle_gauge_sqb_2.png"})
        pictures.push_back({name, 100, 10});
    return pictures;
}

// A one-frame project holding each of the named animations.
std::string project(const std::vector<std::string>& names) {
    ssbptest::Project p;
    p.cellMap("map", "fx.png").cell("map", "c", 0, 0, 8, 8);
    // The animations share one cell, so they differ in nothing but their names. That is enough
    // here, since the tests ask which animation was made, where it stands and whether it is
    // visible.
    for (const std::string& name : names) p.anime(name, 30, 10).part("body").key(0, "cell", 0, "map/c");
    return ssbptest::write(p);
}

// The names are asked of the panel itself, so the packed project holds an animation for each
// bad-state slot without a second list to keep in step.
std::vector<std::string> badStateAnimeNames() {
    std::vector<std::string> names;
    for (int slot = 0; slot < PlayerPanel::BAD_STATE_SLOTS; ++slot) names.push_back(PlayerPanel::getBadStateAnimeName(slot));
    return names;
}

// Compares the sprite's current frame with the cached frame of that name. A null sprite counts as
// not showing it, so a part that was not made fails the expectation instead of crashing the test.
bool shows(GameSprite* sprite, const std::string& frame) {
    return sprite && sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

// Sets up what a panel reads when it is made: the layers, sprite frames, animation packages, the
// font, icon sheets, a running battle, a unit row and the cached layout controls. A test then
// builds units with unitAt(), makes a strip with strip() and adds the panels itself.
class PlayerPanels : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // When the base fixture skips, nothing below is made. TearDown() repeats this check, as it
        // would otherwise release an image that is still null.
        if (IsSkipped()) return;
        openLayers();
        addFrames(panelPictures());
        image = tv2test::RenderTestFixture::solidTexture(8, 8, tv2test::colors::kWhite);
        // The animation loader hands out this one picture for as long as the test runs, so the
        // fixture holds its own reference. TearDown() gives it back.
        image->retain();
        // The loader captures the fixture, so it must be taken away again before the fixture ends;
        // TearDown() does that before it releases the image.
        ss::ResourceManager::setImageLoader([this](const std::string&) { return image; });
        std::vector<std::string> plates = {UnitSkillBar::QB_BLINK, UnitSkillBar::SQB_BLINK};
        // Adds gauge_full_qb_fx1/anime to gauge_full_qb_fx3/anime and the same three for sqb, one
        // for each row of a column. With the two blink animations the package holds eight.
        for (const char* kind : {"qb", "sqb"})
            for (int n = 1; n <= 3; ++n) plates.push_back(std::string("gauge_full_") + kind + "_fx" + std::to_string(n) + "/anime");
        // The pack must be written and bound before any panel is made, because the layout, the
        // font and the animations are all read from it. The wrapping macro stops the set-up when a
        // fatal check fails inside the helper, which would otherwise just return here.
        ASSERT_NO_FATAL_FAILURE(world.pack(
            "panels.cpk", {{PlayerPanel::PLATE_PACKAGE, project(plates), "", ""},
                           {PlayerPanel::BAD_STATE_PACKAGE, project(badStateAnimeNames()), "", ""},
                           {LAYOUT_BATTLE, battleLayout(leftOut()), "", ""},
                           // The HP numbers' font, so a label has its width.
                           {"font/common_num18_font.fnt", hpDigitsFnt(), "", ""},
                           {"font/common_num18_font.png", uitest::digitsPagePNG(), "", ""}}));
        FileManager::shared()->bindCpkAndWait("panels.cpk");
        // Plain sheets for the status icons, under the names their lists look up.
        const int side = 340;
        // Four bytes a pixel for a 340 x 340 sheet, 462400 bytes, all of the same value. The icon
        // tests look at position, visibility and kind and not at pixels.
        std::vector<uint8_t> rgba(size_t(side * side * 4), 200);
        for (const char* name : {BattleUnitBuffList::ICON_SHEET, BattleUtils::BAD_STATE_ICON_SHEET}) {
            Image sheet;
            ASSERT_TRUE(sheet.initWithRawData(rgba.data(), rgba.size(), side, side, PixelFormat::RGBA8888));
            ASSERT_TRUE(TextureLoader::shared()->loadStart(&sheet, name));
        }
        battle = std::make_unique<battleharness::HarnessWorld>(oneOnOne());
        // The row must exist before a unit with this id is made, since the panel takes the unit's
        // name and element from it.
        addUnitRow(kUnit, "Aldric");
        // The battle host caches the battle layout's controls.
        for (const std::string& line : CommonUtils::getCsvListForResource(LAYOUT_BATTLE)) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            battle->host()->setCacheLayout(control.get());
        }
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // Undone roughly in the reverse order of SetUp(): the units go before the battle, the
            // battle before the world, and the loader before the image it hands out. The base
            // fixture closes last.
            units.clear();
            battle.reset();
            tv2test::GameWorld::reset();
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Control names, without slot numbers, that the layout should lack. SetUp() calls this on the
    // finished object and not in a constructor, so a derived fixture's override takes effect.
    virtual std::vector<std::string> leftOut() const { return {}; }
    // The smallest battle: one default unit on each side. The units whose panels are tested are
    // made apart from it by unitAt().
    static battleharness::FightScript oneOnOne() {
        battleharness::FightScript script;
        script.players = {battleharness::UnitSetup{}};
        script.enemies = {battleharness::UnitSetup{}};
        return script;
    }
    GameScene* scene() const { return battle->host(); }
    static void addUnitRow(int id, const std::string& name) {
        auto* row = new UnitMst();
        row->setUnitID(id);
        row->setUnitName(name);
        row->setElement(kElement);
        // Matches the level 1 that unitAt() writes into its records.
        row->setMaxLv(1);
        UnitMstList::shared()->addObject(row);
    }
    // Builds a waiting unit from an NPC record. The position counts from 0, so position 0 belongs
    // to slot 1. The same position may be used twice, as the script unit test does, because the
    // unit is not entered into any party here.
    PlayerUnit* unitAt(int position, int hp, int maxHp, int party = 0, int unitID = kUnit) {
        RefPtr<PlayerUnit> unit = adoptRef(new PlayerUnit());
        RefPtr<NpcUnitInfo> record = adoptRef(new NpcUnitInfo());
        record->setUnitID(unitID);
        record->setUnitLv(1);
        record->setUserUnitID("p" + std::to_string(position));
        unit->initStatusNpc(record.get());
        // The HP values are written after initStatusNpc(), so the numbers the test asked for are
        // the ones that stand.
        unit->setBaseHp(maxHp);
        unit->setHp(hp);
        unit->setPartyPosition(position);
        unit->setBasePartyPosition(position);
        unit->setPartyNum(party);
        unit->setUnitState(BattleUnit::STATE_WAIT);
        // The fixture's list keeps the unit alive after the local reference ends, so the returned
        // plain pointer stays good until TearDown().
        units.pushBack(unit.get());
        return unit.get();
    }
    // Gauge costs of 1000 each, filled to the given shares.
    static void giveGauge(PlayerUnit* unit, int qb, int sqb, int cost = 1000) {
        // The cost argument changes the QB cost alone; the SQB cost stays at 1000. The two gauge
        // values are set last, once both costs are in place. With the defaults, 990 in a gauge is
        // 99 percent of its stage.
        RefPtr<BattleUnitSkill> skill = adoptRef(new BattleUnitSkill());
        skill->setKorvBurstCost(cost);
        unit->addSkill(skill.get());
        unit->setActiveSkill();
        RefPtr<BattleUnitSkill> extra = adoptRef(new BattleUnitSkill());
        extra->setKorvBurstCost(1000);
        unit->setExtraSkill(extra.get());
        unit->setNowSkillGage(qb);
        unit->setNowExtraSkillGage(sqb);
    }
    RefPtr<PlayerPanelManager> strip(int party = 0) {
        // The RefPtr keeps the strip alive through the tests that clear the autorelease pool. When
        // the last reference goes, the strip goes, and its panels with it.
        RefPtr<PlayerPanelManager> s = PlayerPanelManager::create(scene(), party);
        return s;
    }

    // Held by one retain() in SetUp(), matched by one release() in TearDown().
    Texture2D* image = nullptr;
    std::unique_ptr<battleharness::HarnessWorld> battle;
    // Owns the units that unitAt() returns as plain pointers.
    RefVector<PlayerUnit> units;
};

// Position 2 gives panel index 3 and the pictures numbered 3, since positions count from 0 and
// panels from 1. Party 1 is used so that its share in the tag can be seen.
TEST_F(PlayerPanels, EachPartSitsAtItsControlOnThePanelLayer) {
    RefPtr<PlayerPanelManager> s = strip(1);
    PlayerUnit* unit = unitAt(2, 500, 1000, 1);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPanelIndex(), 3);
    // The expected state straight after creation. The mask, the combo frame, the dead icon and the
    // two element icons exist from the start but are hidden until something calls for them. The
    // weak and resist icons share one control and one depth.
    struct Case {
        GameSprite* part;
        const char* frame;
        const char* control;
        int z;
        bool visible;
    } cases[] = {{panel->getBaseFrame(), "battle_frame_3.png", "unit_panel", 10, true},
                 {panel->getOffFrame(), "battle_frame_3_mask.png", "unit_panel", 100, false},
                 {panel->getXqbFrame(), "battle_frame_3_xqb.png", "unit_panel", 100, false},
                 {panel->getDeadSprite(), "battle_dead_icon.png", "dead_icon", 102, false},
                 {panel->getUnitThumFrameBase(), "battle_attribute_bg.png", "unit_thum", 14, true},
                 {panel->getUnitThumFrame(), "battle_attribute_2.png", "unit_thum", 20, true},
                 {panel->getWeakElemIcon(), "battle_week_elem.png", "unit_weak_icon", 21, false},
                 {panel->getResistlemIcon(), "battle_resist_elem.png", "unit_weak_icon", 21, false}};
    for (const Case& c : cases) {
        ASSERT_NE(c.part, nullptr) << c.frame;
        EXPECT_TRUE(shows(c.part, c.frame)) << c.frame;
        EXPECT_EQ(c.part->getPositionUI(), controlRect(c.control, 3).origin) << c.frame;
        EXPECT_EQ(c.part->getLocalZOrder(), c.z) << c.frame;
        EXPECT_EQ(c.part->isVisible(), c.visible) << c.frame;
        EXPECT_EQ(c.part->getParent(), layer(PlayerPanel::PANEL_LAYER)) << c.frame;
    }
    EXPECT_EQ(panel->getBaseFrame()->getTag(), 112) << "100 + position 2 + 10 x party 1";
    EXPECT_EQ(panel->getOffFrame()->getOpacity(), 180);
    const Rect panelRect = controlRect("unit_panel", 3);
    // Making the panel also writes the rectangle into the unit, so other code can ask the unit
    // where its panel is.
    EXPECT_EQ(unit->getStatusPanelRect(), Rect(panelRect.origin.x, panelRect.origin.y, 300, 80));
    // The pointers hang above the status rectangle on their own layer.
    EXPECT_EQ(panel->getFingerSprite()->getParent(), layer(PlayerPanel::POINTER_LAYER));
    EXPECT_FALSE(panel->getFingerSprite()->isVisible());
    // Slot 3 starts at (10, 1048), so the cursor stands at (60, 1013).
    EXPECT_EQ(panel->getCursorSprite()->getPositionUI(), Vec2(panelRect.origin.x + 50, panelRect.origin.y - 35));
    EXPECT_EQ(panel->getLeaderIcon(), nullptr);
    EXPECT_EQ(panel->getFriendIcon(), nullptr);
    // The thumbnail rests at the centre of its control.
    const Rect thum = controlRect("unit_thum", 3);
    // The control starts at (20, 1053) and is 70 square, which puts the rest point at (55, 1088).
    // The shake and the bad-state animations are placed from this centre.
    EXPECT_EQ(panel->getThumPos(), Vec2(thum.origin.x + thum.size.width / 2, thum.origin.y + thum.size.height / 2));
    ASSERT_NE(panel->getunitName(), nullptr);
}

// The limit is included: 200 of 1000 is red. The 205 case guards against cutting the share to a
// whole percent, because 20.5 would become 20 and turn the labels red too early. The yellow bar
// has its own range and shows at 205 and 200, but not at full or at no HP.
TEST_F(PlayerPanels, LabelsTurnRedAtAFifthOfTheHp) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 1000, 1000);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    struct Case {
        int hp;
        bool red;
        bool yellowBar;
    } cases[] = {{1000, false, false}, {205, false, true}, {200, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        unit->setHp(c.hp);
        s->updateHp(unit);
        const Color3B want = c.red ? Color3B(255, 0, 0) : Color3B(255, 255, 255);
        EXPECT_EQ(panel->getNowLabel()->getColor(), want) << c.hp;
        EXPECT_EQ(panel->getMaxHpLabel()->getColor(), want) << c.hp;
        EXPECT_EQ(panel->gethpSlashLabel()->getColor(), want) << c.hp;
        EXPECT_EQ(panel->getNowLabel()->getString(), std::to_string(c.hp));
        EXPECT_EQ(panel->getMaxHpLabel()->getString(), "1000");
        // The yellow bar is told apart by its opacity: 255 means it is the bar being shown.
        EXPECT_EQ(panel->getHpbar()->getBarYellow()->getOpacity() == 255, c.yellowBar) << c.hp;
    }
    EXPECT_FALSE(panel->getMiniHpBar()->getBar()->isVisible());
}

// In slot 1 the control starts at 280 and is 30 wide, and the label starts 12 to its left at 268.
// That leaves 42 up to the right edge at 310. At 12 a digit "100" needs about 36 and fits, while
// "1000" needs about 48 and must be narrowed.
TEST_F(PlayerPanels, ALongMaximumHpStaysInsideItsControl) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 900, 1000);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    const LayoutCache* max = scene()->getCacheLayout("max_hp1");
    ASSERT_NE(max, nullptr);
    const float right = max->rect.origin.x + max->rect.size.width;
    const float room = max->rect.size.width + 12;
    bool narrowedOnce = false;
    // The order matters: 900 follows 99999, so the label has to return to full width after it was
    // narrowed.
    for (int maxHp : {100, 1000, 99999, 900}) {
        unit->setBaseHp(maxHp);
        unit->setHp(maxHp / 2);
        s->updateHp(unit);
        BitmapLabelEx* label = panel->getMaxHpLabel();
        const float natural = label->getWidth();
        ASSERT_GT(natural, 0) << "the digits font draws";
        EXPECT_EQ(label->getString(), std::to_string(maxHp));
        const float left = label->getPositionUI().x;
        EXPECT_FLOAT_EQ(left, max->rect.origin.x - 12) << "the maximum keeps its start";
        // The label's own width times its scale is the width on screen; the small allowance takes
        // up float rounding.
        EXPECT_LE(left + natural * label->getScaleX(), right + 0.01f) << maxHp;
        EXPECT_EQ(label->getScaleX() < 1, natural > room) << maxHp << ": only a number too long is narrowed";
        narrowedOnce = narrowedOnce || natural > room;
    }
    // Keeps the loop from passing without testing anything: with a narrower font no number would
    // need narrowing, and the checks above would hold for a label that is left alone.
    EXPECT_TRUE(narrowedOnce) << "the longest number needs more room than the control leaves";
}

TEST_F(PlayerPanels, AUnitWithNoThumbnailPictureShowsTheFramesEmptyGround) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 500, 1000);  // the fixture packs no thumbnail picture
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    GameSprite* thum = panel->getUnitThum();
    ASSERT_NE(thum, nullptr);
    EXPECT_TRUE(shows(thum, "battle_attribute_bg.png")) << "the ground, not a sprite without a picture";
    ASSERT_NE(panel->getUnitThumNode(), nullptr) << "clipped like a picture";
}

// One number from 0 to 200 covers both stages. A QB of 999 in 1000 is cut to 99 and shows no
// plate; a full QB with an SQB of 990 gives 100 + 99 = 199 and still shows the QB plate; at 200
// the SQB plate takes its place. A unit with 0 HP keeps its number but shows neither plate.
TEST_F(PlayerPanels, TheGaugeHasAQbAndAnSqbStage) {
    struct Case {
        int qb, sqb, hp, cost;
        float g;
        bool qbShown, sqbShown;
    } cases[] = {{999, 0, 100, 1000, 99, false, false},   {1000, 0, 100, 1000, 100, true, false},
                 {1000, 990, 100, 1000, 199, true, false}, {1000, 1000, 100, 1000, 200, false, true},
                 {1000, 0, 0, 1000, 100, false, false},    {1000, 1000, 0, 1000, 200, false, false},
                 // A QB cost of 0: the whole gauge stands in the SQB stage.
                 {50, 500, 100, 0, 50, false, false}};
    for (const Case& c : cases) {
        // A new strip for each case, so that a plate left visible by one case cannot help the next
        // one pass.
        RefPtr<PlayerPanelManager> s = strip();
        PlayerUnit* unit = unitAt(0, c.hp, 100);
        s->createPanel(unit);
        // The gauge is filled after the panel was made, so the values can reach the bar through
        // updateQb() alone and not through creation.
        giveGauge(unit, c.qb, c.sqb, c.cost);
        unit->setHp(c.hp);
        s->updateQb(unit);
        PlayerPanel* panel = s->getPlayerPanel(unit);
        const std::string what = std::to_string(c.qb) + "/" + std::to_string(c.sqb) + " hp " + std::to_string(c.hp);
        EXPECT_EQ(panel->getQBBar()->getPecentage(), c.g) << what;
        EXPECT_EQ(panel->getQBBar()->getAnimeQB()->isVisible(), c.qbShown) << what;
        EXPECT_EQ(panel->getQbPlate()->isVisible(), c.qbShown) << what;
        EXPECT_EQ(panel->getQBBar()->getAnimeSQB()->isVisible(), c.sqbShown) << what;
        EXPECT_EQ(panel->getSqbPlate()->isVisible(), c.sqbShown) << what;
    }
}

// The number in the plate's name is the row, position % 3 + 1: positions 3, 1 and 5 give fx1, fx2
// and fx3. A plate in the right column is turned about its own x by a scale of -1, so it starts
// from the panel's right edge; for position 3 that is 330 + 300 = 630.
TEST_F(PlayerPanels, TheRightColumnMirrorsItsPlates) {
    struct Case {
        int position;
        const char* qbPlate;
        bool mirrored;
    } cases[] = {{3, "gauge_full_qb_fx1/anime", true}, {1, "gauge_full_qb_fx2/anime", false},
                 {5, "gauge_full_qb_fx3/anime", true}};
    for (const Case& c : cases) {
        RefPtr<PlayerPanelManager> s = strip();
        PlayerUnit* unit = unitAt(c.position, 100, 100);
        s->createPanel(unit);
        PlayerPanel* panel = s->getPlayerPanel(unit);
        const Rect r = controlRect("unit_panel", c.position + 1);
        ASSERT_NE(panel->getQbPlate(), nullptr);
        EXPECT_EQ(panel->getQbPlate()->getAnimeName(), c.qbPlate);
        EXPECT_EQ(panel->getQbPlate()->getPositionUI(),
                  Vec2(c.mirrored ? r.origin.x + r.size.width : r.origin.x, r.origin.y))
            << c.qbPlate;
        EXPECT_EQ(panel->getQbPlate()->getScaleX(), c.mirrored ? -1.0f : 1.0f) << c.qbPlate;
        EXPECT_EQ(panel->getSqbPlate()->getScaleX(), c.mirrored ? -1.0f : 1.0f) << c.qbPlate;
        // The unit was given no gauge, so the plate exists but stays hidden.
        EXPECT_FALSE(panel->getQbPlate()->isVisible());
    }
}

// During an event the base frame stays visible but changes to its "_none" picture, while the other
// parts are hidden. Updates made meanwhile are not drawn, so switching back has to read all values
// from the unit again.
TEST_F(PlayerPanels, AnEventHidesThePanelAndItsEndRefreshesEveryValue) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(1, 800, 1000);
    s->createPanel(unit);
    s->updateHp(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    s->setEventVisiblePanel(unit, false);
    EXPECT_TRUE(panel->isEventVisiblePanelOff());
    EXPECT_TRUE(shows(panel->getBaseFrame(), "battle_frame_2_none.png"));
    EXPECT_TRUE(panel->getBaseFrame()->isVisible());
    for (Node* hidden : std::initializer_list<Node*>{panel->getUnitThum(), panel->getNowLabel(), panel->getunitName(),
                                                     panel->getUnitThumFrame(), panel->getQbPlate()})
        EXPECT_FALSE(hidden->isVisible());
    // Changed while the panel is off: the label must keep 800 until the event ends, then show 100
    // in red, as 100 of 1000 is below a fifth.
    unit->setHp(100);
    s->updateHp(unit);
    s->isEndAction(unit, true);
    EXPECT_EQ(panel->getNowLabel()->getString(), "800") << "nothing changes while the event runs";
    EXPECT_FALSE(panel->getOffFrame()->isVisible());
    s->setEventVisiblePanel(unit, true);
    EXPECT_TRUE(shows(panel->getBaseFrame(), "battle_frame_2.png"));
    EXPECT_EQ(panel->getNowLabel()->getString(), "100");
    EXPECT_EQ(panel->getNowLabel()->getColor(), Color3B(255, 0, 0));
    EXPECT_TRUE(panel->getUnitThum()->isVisible());
}

// The timer reaches ICON_TIMER_MAX itself before it returns to 0, so a full round is one tick
// longer than that value.
TEST_F(PlayerPanels, TheIconTimerWrapsAndAScriptUnitHasNoPanel) {
    RefPtr<PlayerPanelManager> s = strip();
    s->setIconTimer(PlayerPanelManager::ICON_TIMER_MAX - 1);
    s->update();
    EXPECT_EQ(s->getIconTimer(), PlayerPanelManager::ICON_TIMER_MAX);
    s->update();
    EXPECT_EQ(s->getIconTimer(), 0);

    PlayerUnit* unit = unitAt(0, 500, 1000);
    s->createPanel(unit);
    // Stands at the same position as the ordinary unit on purpose. If the strip looked panels up
    // by position alone, the calls below would write this unit's HP of 10 and its dead mark into
    // the other unit's panel.
    PlayerUnit* scripted = unitAt(0, 10, 1000);
    scripted->setScriptUnitFlg(true);
    EXPECT_EQ(s->getPlayerPanel(scripted), nullptr);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    s->updateHp(unit);
    s->updateHp(scripted);
    s->isEndAction(scripted, true);
    s->setDeadSprite(scripted, true);
    EXPECT_EQ(panel->getNowLabel()->getString(), "500") << "the slot's own unit still shows";
    EXPECT_FALSE(panel->getOffFrame()->isVisible());
    EXPECT_FALSE(panel->getDeadSprite()->isVisible());
    // With no panel to ask, the strip answers with the zero point.
    EXPECT_EQ(s->getThumPos(scripted), Vec2());
}

// The unit goes from slot 1 to slot 4 and so changes column. Picture, tag, place and the mirroring
// of the plates must all be worked out anew for the new slot, and the empty panel must take over
// slot 1 in the same way.
TEST_F(PlayerPanels, ASwapWithAnEmptySlotMovesBothFrames) {
    RefPtr<PlayerPanelManager> s = strip(2);
    PlayerUnit* unit = unitAt(0, 100, 100, 2);
    s->createPanel(unit);
    // This form of createPanel() takes a position and a party and makes the panel of an empty
    // slot.
    for (int position = 1; position < 6; ++position) s->createPanel(position, 2);
    PlayerPanel* moving = s->getPanelAt(0);
    PlayerPanel* empty = s->getPanelAt(3);
    s->changePlayerPanel(0, 3);
    EXPECT_EQ(s->getPanelAt(3), moving);
    EXPECT_EQ(s->getPanelAt(0), empty);
    EXPECT_TRUE(shows(moving->getBaseFrame(), "battle_frame_4.png"));
    // The base tag 100, position 3 and ten times party 2 make 123; the empty panel gets 120.
    EXPECT_EQ(moving->getBaseFrame()->getTag(), 103 + 10 * 2);
    EXPECT_EQ(moving->getBaseFrame()->getPositionUI(), controlRect("unit_panel", 4).origin);
    EXPECT_EQ(moving->getQbPlate()->getScaleX(), -1.0f);
    EXPECT_TRUE(shows(moving->getXqbFrame(), "battle_frame_4_xqb.png"));
    EXPECT_TRUE(shows(empty->getBaseFrame(), "battle_frame_1_none.png"));
    EXPECT_EQ(empty->getBaseFrame()->getTag(), 100 + 10 * 2);
    EXPECT_TRUE(shows(empty->getXqbFrame(), "battle_frame_1_xqb.png"));
    const Rect first = controlRect("unit_panel", 1);
    // The battle manager keeps the rectangle of an empty slot, so the swap has to update it as
    // well as the unit's own rectangle.
    EXPECT_EQ(battle->manager()->getEmptyPlayerPanelRect(0), Rect(first.origin.x, first.origin.y, 300, 80));
    EXPECT_EQ(unit->getStatusPanelRect().origin, controlRect("unit_panel", 4).origin);
    // Every record follows its part once: none is left at the old slot.
    for (const PlayerPanel::ObjectPos& r : s->getObjectList()) {
        if (r.object.get() == moving->getBaseFrame()) EXPECT_EQ(Vec2(r.x, r.y), controlRect("unit_panel", 4).origin);
    }
    // The strip holds the unit panel's records plus two for each of the five empty slots. A swap
    // that added its records again without taking out the old ones would make the total too high.
    EXPECT_EQ(s->getObjectList().size(), moving->getScrlObjectList().size() + 5 * 2);
}

// Follows the switch down from the list to the party, its strip and the panel. The combo frame
// replaces the base frame, so exactly one of the two is visible after each call.
TEST_F(PlayerPanels, TheListsComboFrameSwitchReachesThePanelsOfItsParties) {
    PlayerPartyList* list = battle->manager()->getPlayerPartyList();
    auto* party = new PlayerParty();  // the list adopts it
    list->addBattleParty(party);
    party->createPanelManager(scene());
    PlayerPanelManager* s = party->getPanelManager();
    ASSERT_NE(s, nullptr);
    PlayerUnit* unit = unitAt(0, 100, 100, 0);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    ASSERT_NE(panel, nullptr);
    list->setXqbFrameVisible(true);
    EXPECT_TRUE(panel->getXqbFrame()->isVisible());
    EXPECT_FALSE(panel->getBaseFrame()->isVisible());
    list->setXqbFrameVisible(false);
    EXPECT_FALSE(panel->getXqbFrame()->isVisible());
    EXPECT_TRUE(panel->getBaseFrame()->isVisible());
}

TEST_F(PlayerPanels, TheStripMovesSidewaysOnly) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    s->setSize(640, 300);
    // A copy taken before the move, so the comparison uses the resting places and not anything the
    // move may write into the strip's own list.
    const std::vector<PlayerPanel::ObjectPos> records = s->getObjectList();
    ASSERT_FALSE(records.empty());
    // The x value is the strip's centre. It is cut to 960 and half the width of 640 is taken off,
    // which shifts the parts by 640. The y value is far off on purpose and must have no effect.
    s->updatePosition(960.7f, 12345);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    for (const PlayerPanel::ObjectPos& r : records) {
        Vec2 at;
        // The result says whether the object has a position that could be read, and the position
        // comes back in the second argument.
        ASSERT_TRUE(PlayerPanel::readPositionUI(r.object.get(), at));
        EXPECT_FLOAT_EQ(at.x, float(640 + int(r.x)));
        EXPECT_FLOAT_EQ(at.y, float(int(r.y)));
    }
    EXPECT_EQ(panel->getBaseFrame()->getPositionUI().x, 640 + controlRect("unit_panel", 1).origin.x);
}

// A record does not keep its part alive; it turns to null when the part is freed. The strip must
// therefore look before it writes, and it clears such records on its next move.
TEST_F(PlayerPanels, APartThatLeftBehindTheStripsBackIsDroppedNotWritten) {
    RefPtr<PlayerPanelManager> s = strip();
    s->setSize(640, 300);
    GameSprite* stray = GameSprite::createWithSpriteFrameName("battle_alt.png");
    LayerManager::getInstance()->addChild(PlayerPanel::PANEL_LAYER, 1, stray);
    stray->setPositionUI(Vec2(40, 50));
    s->addObj(PlayerPanel::ObjectPos{stray, 40, 50, 1});
    // Drops the reference from creation, so the layer becomes the part's one holder and removing
    // it later really frees it.
    AutoreleasePool::getInstance()->clear();
    // 320 is half the strip's width, so the shift is 0 and the part keeps its resting place of
    // (40, 50).
    s->updatePosition(320, 0);
    EXPECT_EQ(stray->getPositionUI(), Vec2(40, 50));
    stray->removeFromParent();  // its last holder: the part is gone
    AutoreleasePool::getInstance()->clear();
    // The record is still there after the part is gone; it is the next updatePosition() that takes
    // it out.
    ASSERT_EQ(s->getObjectList().size(), 1u);
    EXPECT_EQ(s->getObjectList()[0].object.get(), nullptr);
    s->updatePosition(400, 0);
    EXPECT_TRUE(s->getObjectList().empty());
}

// The strip-wide calls go over empty slots too, and those have no mask sprite. The finger follows
// the mask: hidden while the panel is masked, shown once the unit can act.
TEST_F(PlayerPanels, MasksSkipEmptySlotsAndTheTutorialFingerShowsWhoCanAct) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    s->createPanel(1, 0);
    s->setPanelMaskAll(true);
    EXPECT_TRUE(s->getPanelAt(0)->getOffFrame()->isVisible());
    EXPECT_EQ(s->getPanelAt(1)->getOffFrame(), nullptr) << "an empty slot has no mask to show";
    // Without a unit the call covers the whole strip and takes the masks off again.
    s->isEndAction(false);
    EXPECT_FALSE(s->getPanelAt(0)->getOffFrame()->isVisible());

    // The battle state is shared, so the mode is set back at the end of the test. The checks in
    // between do not stop the test when they fail, so the reset is reached in that case too.
    BattleState::shared()->setTutorialMode(1);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    s->setPanelMask(unit, true);
    EXPECT_FALSE(panel->getFingerSprite()->isVisible());
    s->setTurnOffPanel(unit, false);
    EXPECT_TRUE(panel->getFingerSprite()->isVisible());
    BattleState::shared()->setTutorialMode(0);
}

// The icon index is the timer divided by 90, wrapped by the number of icons. With three icons, 0
// and 89 give index 0, 90 gives 1, and 270 gives 3, which wraps to 0.
TEST_F(PlayerPanels, BuffIconsTakeNinetyTicksEachAndCarryTheMaskWhileTheActionEnded) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    for (int kind : {1, 3, 5}) ASSERT_NE(unit->getBuffList().set(kind, nullptr, 1, -1, "10", 3, 0), nullptr);
    // The icon lists are built from the evaluated buffs, so the evaluation must run after the
    // buffs are set and before the icons are read.
    unit->getBuffList().updateEvaluationList();
    ASSERT_EQ(unit->getStateIconListDisp(1).size(), 3u);
    std::vector<int> indexes;
    for (int timer : {0, 89, 90, 270}) {
        s->setIconTimer(timer);
        s->updateStateIcon(unit);
        indexes.push_back(panel->getBuffIconIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 0, 1, 0}));
    BattleUnitState* shown = panel->getBuffState();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getIcon()->isVisible());
    // The icon holds its position in the engine's own coordinates, so it is turned into UI
    // coordinates before it is compared with the control.
    EXPECT_EQ(Coord::CCStoUI(shown->getIcon()->getPosition()), controlRect("unit_buff_icon", 1).origin);
    EXPECT_FALSE(shown->getIconMask()->isVisible());
    // Ending the action only notes the state for the icon; its mask appears on the next
    // updateStateIcon(). The timer is left at 270, so the same icon is still the one in view.
    s->isEndAction(unit, true);
    s->updateStateIcon(unit);
    EXPECT_TRUE(shown->getIconMask()->isVisible());
    EXPECT_EQ(shown->getIconMask()->getPosition(), shown->getIcon()->getPosition());
    s->isEndAction(unit, false);
    s->updateStateIcon(unit);
    EXPECT_FALSE(shown->getIconMask()->isVisible());
}

// Buffs and bad states share one place and one round of three entries here. In the results 1
// stands for the buff and 0 for a bad state; timer 270 gives 270 / 90 = 3, which wraps to the
// first entry.
TEST_F(PlayerPanels, TheDebuffPlaceCyclesItsBuffsBeforeItsBadStates) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    ASSERT_NE(unit->getBuffList().set(2, nullptr, 1, -1, "10", 3, 0), nullptr);
    ASSERT_TRUE(unit->getBadStateList().set(BattleUnitBadStateList::POISON, 0, 3, ""));
    ASSERT_TRUE(unit->getBadStateList().set(BattleUnitBadStateList::POISON + 1, 0, 3, ""));
    unit->getBuffList().updateEvaluationList();
    unit->getBadStateList().updateEvaluationList();
    ASSERT_EQ(unit->getStateIconList(2).size(), 1u);
    ASSERT_EQ(unit->getBadStateIconList().size(), 2u);
    std::vector<int> kinds;
    for (int timer : {0, 90, 180, 270}) {
        s->setIconTimer(timer);
        s->updateStateIcon(unit);
        kinds.push_back(panel->getDebuffState()->getIconType());
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 0, 0, 1})) << "the buff, both bad states, the buff again";
}

TEST_F(PlayerPanels, OblivionOfSqbAndXqbPlaysTwoSlotsOverTheThumbnail) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    // Hidden before the animations are made, to check that new ones take on the panel's state
    // instead of appearing over a hidden panel.
    panel->setVisible(false);
    // The two flags in this text put both SQB and XQB into oblivion, which the assertions below
    // confirm before the panel is asked about it.
    ASSERT_TRUE(unit->getBadStateList().set(BattleUnitBadStateList::OBLIVION, 0, 3, "0:1:1:0:0"));
    unit->getBadStateList().updateEvaluationList();
    ASSERT_TRUE(unit->getBadStateList().isOblivionSQB());
    ASSERT_TRUE(unit->getBadStateList().isOblivionXQB());
    panel->updateBadStateIcon();
    const Rect thum = controlRect("unit_thum", 1);
    // The centre of the thumbnail, raised by 5: for slot 1 that is (55, 915).
    const Vec2 spot(thum.origin.x + thum.size.width / 2, thum.origin.y + thum.size.height / 2 - 5);
    for (int slot = 0; slot < PlayerPanel::BAD_STATE_SLOTS; ++slot) {
        SSAnime* anime = panel->getBadStateAnime(slot);
        // The two kinds of oblivion take slots 6 and 7 side by side, so both play at once; the
        // other slots must stay empty.
        EXPECT_EQ(anime != nullptr, slot == 6 || slot == 7) << slot;
        if (!anime) continue;
        EXPECT_EQ(anime->getPositionUI(), spot) << slot;
        EXPECT_EQ(anime->getAnimeName(), PlayerPanel::getBadStateAnimeName(slot));
        EXPECT_FALSE(anime->isVisible()) << "laid while the panel was hidden";
    }
    panel->setVisible(true);
    EXPECT_TRUE(panel->getBadStateAnime(6)->isVisible());
    EXPECT_TRUE(panel->getBadStateAnime(7)->isVisible());
    // The animations scroll with the strip, and leave with their state.
    size_t records = 0;
    // Adds 1 for each record that points at the animation. A count of two would mean it had been
    // registered twice.
    for (const PlayerPanel::ObjectPos& r : s->getObjectList()) records += r.object.get() == panel->getBadStateAnime(7);
    EXPECT_EQ(records, 1u);
    unit->getBadStateList().clear();
    unit->getBadStateList().updateEvaluationList();
    panel->updateBadStateIcon();
    EXPECT_EQ(panel->getBadStateAnime(6), nullptr);
    EXPECT_EQ(PlayerPanel::getBadStateAnimeName(0), "unit_paralysis/anime");
    // Two slots may share one animation, so a name does not tell which slot it came from.
    EXPECT_EQ(PlayerPanel::getBadStateAnimeName(10), "unit_paralysis/anime");
}

// The jumps can be foretold because the battle draws come from the seeded generator. The test
// makes the same draws itself, seeds again, and lets the panel make them a second time.
TEST_F(PlayerPanels, AShakeIsTenJumpsOfTwoBattleDrawsThenRest) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    // The offsets are added in engine coordinates, so the rest point is converted first.
    const Vec2 rest = Coord::UItoCCS(panel->getThumPos());
    // The targets the same draws give: -7 to +1 of the rest on each axis.
    srand48(4242);
    std::vector<Vec2> targets;
    for (int jump = 0; jump < 10; ++jump) {
        // The two draws are separate statements because C++ does not fix the order in which
        // arguments are worked out; the first draw must be the one for x.
        const int r1 = GameUtils::getBattleRandom(0, 8);
        const int r2 = GameUtils::getBattleRandom(0, 8);
        targets.push_back(Vec2(rest.x + float(r1 - 7), rest.y + float(r2 - 7)));
    }
    // The value that follows twenty draws. Meeting it again after the shake shows that the panel
    // drew exactly as many numbers, so later battle draws are not shifted.
    const long after = lrand48();
    srand48(4242);
    s->setThumVibe(unit);
    EXPECT_EQ(panel->getThumVibeCount(), 10);
    s->setThumVibe(unit);  // a second call while it shakes
    std::vector<Vec2> reached;
    int count = panel->getThumVibeCount();
    // The limit of 120 frames ends the test with a failure if the count stops falling, instead of
    // looping without end.
    for (int frame = 0; frame < 120 && count > 0; ++frame) {
        stepFrames(1);
        if (panel->getThumVibeCount() != count) {
            // One entry for each change of the count. When it falls from 10 the first target is
            // taken, index 10 - 10 = 0; the last fall, from 1, stands for the return to rest.
            reached.push_back(count > 1 ? targets.at(size_t(10 - count)) : Vec2());
            count = panel->getThumVibeCount();
        }
    }
    EXPECT_EQ(count, 0);
    EXPECT_EQ(reached.size(), 10u);
    EXPECT_EQ(lrand48(), after) << "twenty draws, none for the second call";
    // The thumbnail must end exactly at its rest point, so that repeated shakes do not make it
    // drift.
    EXPECT_EQ(panel->getUnitThum()->getPositionUI(), panel->getThumPos());
}

// A layout without some of the panel's controls.
class PlayerPanelsMissingControls : public PlayerPanels {
protected:
    // Without "unit_name" there is no name label and without "unit_skill" no gauge bar.
    // "unit_panel" carries the most: the frames, the plates and the pointers all take their place
    // from it.
    std::vector<std::string> leftOut() const override { return {"unit_name", "unit_skill", "unit_panel"}; }
};

TEST_F(PlayerPanelsMissingControls, APartWithoutItsControlIsNotMadeAndTheRestStillWorks) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    // The gauge is filled before the panel is made, so the full-gauge path runs during creation
    // even though neither bar nor plate exists.
    giveGauge(unit, 1000, 0);
    s->createPanel(unit);
    s->createPanel(1, 0);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getunitName(), nullptr);
    EXPECT_EQ(panel->getQBBar(), nullptr);
    EXPECT_EQ(panel->getBaseFrame(), nullptr);
    EXPECT_EQ(panel->getQbPlate(), nullptr);
    EXPECT_EQ(panel->getFingerSprite(), nullptr) << "the pointers hang from the panel's rectangle";
    EXPECT_EQ(unit->getStatusPanelRect(), Rect()) << "left unset";
    ASSERT_NE(panel->getHpbar(), nullptr);
    // From here to the swap, the calls run into parts that are null. They must pass over those and
    // still update the ones that were made.
    s->updateHp(unit);
    s->updateQb(unit);
    s->isEndAction(unit, true);
    s->setEventVisiblePanel(unit, false);
    s->setEventVisiblePanel(unit, true);
    s->changePlayerPanel(0, 1);
    // A missing part must not leave a record behind, as the strip would otherwise hold an entry
    // for something that was not made.
    for (const PlayerPanel::ObjectPos& r : panel->getScrlObjectList()) EXPECT_NE(r.object.get(), nullptr);
    EXPECT_EQ(panel->getNowLabel()->getString(), "100");
}

// The tag is replaced only when the unit's master name is the tag itself. With no pet in the list
// the text stays as it is, an ordinary name is untouched even when a pet exists, and a null unit
// gives an empty string.
TEST_F(PlayerPanels, APetNameTagShowsThePartnersName) {
    addUnitRow(kUnit + 1, PlayerPanel::PET_NAME_TAG);
    PlayerUnit* unit = unitAt(0, 100, 100, 0, kUnit + 1);
    EXPECT_EQ(PlayerPanel::getUnitName(unit), "<petname>") << "no pet: the tag stays";
    auto* pet = new UserPetInfo();
    pet->setPetID(7);
    pet->setSummonerID(1);
    pet->setNickname("Pip");
    UserPetInfoList::shared()->addObject(7, pet);
    EXPECT_EQ(PlayerPanel::getUnitName(unit), "Pip");
    EXPECT_EQ(PlayerPanel::getUnitName(unitAt(1, 1, 1)), "Aldric");
    EXPECT_EQ(PlayerPanel::getUnitName(nullptr), "");
}

}  // namespace

namespace {

// A scene change empties every layer before the party lets its strip go: the
// panels keep their parts, so the strip's end touches nothing freed.
TEST_F(PlayerPanels, AStripOutlivesTheLayersItsPartsStoodOn) {
    RefPtr<PlayerPanelManager> s = strip();
    PlayerUnit* unit = unitAt(0, 100, 100);
    s->createPanel(unit);
    s->createPanel(1, 0);
    PlayerPanel* panel = s->getPlayerPanel(unit);
    // The test's own reference, which lets the count be read after the panel is gone.
    RefPtr<GameSprite> frame = panel->getBaseFrame();
    LayerManager::getInstance()->removeAllChildren();
    // Clears any reference still waiting in the pool, so that the count below shows real holders:
    // the test and the panel.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_GT(frame->getReferenceCount(), 1u) << "the panel still holds its frame";
    s->setSize(640, 300);
    // A move after the layers were emptied must still work on parts that no longer have a parent.
    s->updatePosition(320, 0);
    // Ends the strip and its panels, so the panel pointer above must not be used after this. The
    // count of 1 that remains is the test's own reference.
    s = nullptr;
    EXPECT_EQ(frame->getReferenceCount(), 1u) << "the panel let go of it";
}

}  // namespace
