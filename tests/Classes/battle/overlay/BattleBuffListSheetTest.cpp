// The unit status sheet over a battle of the harness, with the demo's
// layouts: the opening (cursor, mask, lifted figures, enemy gauges), the
// layout pass and its row counter, the sources' colours and second texts,
// paging with its wrap and dead skips, taps, swipes and the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/MonsterUnit.h"
#include "battle/StateDescLists.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "battle/view/UnitBarBase.h"
#include "common/CommonUtils.h"
#include "image/Image.h"
#include "lib/cri/TextureLoader.h"
#include "master/MonsterMst.h"
#include "master/PassiveSkillMst.h"
#include "player/UserFontSetting.h"
#include "ui/LayoutCacheList.h"
#include "ui/TextManager.h"

using namespace engine;
using battleharness::FixtureUnit;
using StatusSheet = BattleBuffListScene;
using Row = BattleBuffListScene::Row;

namespace {

// The lowest of the sheet's own layers. It uses five in a row, 41 to 45, with the arrows on the
// topmost.
constexpr int kBase = 41;
constexpr int kResistMonster = 7401;

// Reads a demo layout from beside the test source folder, which an environment variable may name;
// without it the path starts at "tests" in the working directory. A file that can't be read gives
// an empty text and a failure that does not stop the test.
std::string demoSource(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty()) << "missing " << path;
    return text;
}

// Blank lines are dropped, so the line break at the end of a file does not turn into an empty
// layout row.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : CommonUtils::split(text, "\n"))
        if (!line.empty()) out.push_back(line);
    return out;
}

const std::vector<std::string> kTexts = {
    "HP2,HP",         "ATK,ATK",          "DEF,DEF",
    "MDEF,MDEF",      "PHYSICS_RESIST,Physical -<param=num>%", "MAGIC_RESIST,Magic -<param=num>%",
    "REST_TURN,<param=num> turns", "BATTLE_BUFF_LIST_STATE_NONE,None", "EFFECT,Effect:",
    "LS,LS",          "EXS,EXS",          "SPHERE,SPHERE",
    "INVALID_STATE,(sealed)", "PERMANENCE,Always", "PASSIVE_ACTIVE,On",
    "PASSIVE_NO_ACTIVE,Off", "QB,QB", "SQB,SQB", "XQB,XQB", "ALT,ALT",
};

// The frames the sheet and the enemy panels ask for.
std::vector<controlstest::Picture> pictures() {
    std::vector<controlstest::Picture> out = {
        {"battle_target.png", 80, 80},          {"arrow_l.png", 30, 60},
        {"arrow_r.png", 30, 60},                {"battle_dataplate_player.png", 560, 100},
        {"battle_dataplate_enemy.png", 560, 100}, {"battle_label_parameter.png", 240, 32},
        {"battle_label_upeffect.png", 240, 32}, {"battle_label_downeffect.png", 240, 32},
        {"battle_label_otherwiseeffect.png", 240, 32}, {"battle_attribute_bg.png", 72, 72},
        {"arena_battle_gagebase.png", 100, 8},  {"arena_battle_hpgage.png", 96, 4},
        {"btn_back1.png", 112, 64},             {"btn_back2.png", 112, 64},
        {"btn_back_label.png", 100, 40},        {MonsterPanel::EMPTY_THUM_FRAME, 52, 38},
    };
    // The bar frames come from the layouts of the bars themselves, so a new bar kind is covered
    // without a change here. A part without a frame name is unused and skipped.
    for (int kind = 0; kind < UnitBarBase::KIND_COUNT; ++kind) {
        const UnitBarBase::Layout& l = UnitBarBase::getLayout(UnitBarBase::Kind(kind));
        for (const UnitBarBase::Part& p : {l.base, l.fill, l.extra[0], l.extra[1], l.extra[2], l.extra[3]})
            if (p.frame) out.push_back({p.frame, 200, 12});
    }
    for (const char* name : {"battle_enemy_hp_1.png", "battle_enemy_hp_1_line.png", "arena_enemy_hp_1.png"})
        out.push_back({name, 120, 90});
    for (int element = 0; element <= 7; ++element) {
        out.push_back({"attribute_mark_" + std::to_string(element) + ".png", 40, 20});
        out.push_back({"battle_attribute_" + std::to_string(element) + ".png", 72, 72});
    }
    return out;
}

// The sheet with the enemy side's panels of the test.
class TestSheet : public BattleBuffListScene {
public:
    using BattleBuffListScene::BattleBuffListScene;
    // Replaces the battle's own panel manager with the one the test made. It stays null in tests
    // that don't call makePanels(), and the sheet then opens without enemy panels.
    MonsterPanelManager* getPanelManager() const override { return panels; }
    MonsterPanelManager* panels = nullptr;
};

class BattleBuffSheet : public controlstest::ControlsFixture {
protected:
    // Prepares what outlives a single battle: pictures, the packed layouts, the icon sheets and
    // the texts. The battle itself is started by the test, as its party sizes differ.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames(pictures());
        std::vector<critest::Entry> entries;
        for (const char* path : StatusSheet::LAYOUTS) {
            const std::string source = std::string(path).substr(std::string("layout/").size());
            // The entry keeps the path the sheet asks for, while its content comes from the demo's
            // source folder.
            entries.push_back({path, demoSource("layout/" + source), "", ""});
        }
        ASSERT_NO_FATAL_FAILURE(world.pack("sheet.cpk", entries));
        FileManager::shared()->bindCpkAndWait("sheet.cpk");
        // Large enough for high icon indexes: icon 86, at ten 34-unit cells a row, lies in row 8
        // and ends at y 306. The pixels are a flat grey, since the tests check rows and rectangles
        // and not the picture.
        const int side = 400;
        std::vector<uint8_t> rgba(size_t(side * side * 4), 200);
        for (const char* name : {BattleUnitBuffList::ICON_SHEET, BattleUtils::BAD_STATE_ICON_SHEET}) {
            Image sheet;
            ASSERT_TRUE(sheet.initWithRawData(rgba.data(), rgba.size(), side, side, PixelFormat::RGBA8888));
            ASSERT_TRUE(TextureLoader::shared()->loadStart(&sheet, name));
        }
        TextManager::shared()->addLines(kTexts);
    }
    // The order follows who points at whom. Sheets hold the battle's manager and the panels, and
    // panels hold its host, so both go before the battle. The pool is cleared in between so that
    // delayed releases also happen while the battle still exists.
    void TearDown() override {
        if (!IsSkipped()) {
            sheets.clear();
            panels.reset();
            AutoreleasePool::getInstance()->clear();
            monsters.clear();
            battle.reset();
            // The mode and the texts are shared by the whole process and would otherwise reach the
            // next test.
            BattleState::shared()->setBattleMode(0);
            TextManager::shared()->clear();
            tv2test::GameWorld::reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // Players (and a second party of two) against two enemies.
    void startBattle(int players, int secondParty = 0, bool passives = false, int enemyHp = 100) {
        // Has to run before the other helpers, which reach the units through this battle. There
        // are two enemies in each battle, which makePanels() and the enemy paging rely on.
        battleharness::FightScript script;
        script.players.resize(size_t(players));
        script.enemies.resize(2);
        for (battleharness::UnitSetup& e : script.enemies) e.hp = enemyHp;
        script.passives = passives;
        battle = std::make_unique<battleharness::HarnessWorld>(script);
        // The extra party is added as party 1 after the battle is built, so its units are numbered
        // behind those of the first.
        if (secondParty > 0) {
            std::vector<battleharness::UnitSetup> setups(static_cast<size_t>(secondParty));
            manager()->getPlayerPartyList()->addBattleParty(manager()->makeParty(1, setups));
        }
        // The enemy panels' controls, as the battle screen holds them.
        for (const std::string& line : lines(demoSource("layout/battle/Battle.csv"))) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            if (control) battle->host()->setCacheLayout(control.get());
        }
    }
    battleharness::HarnessManager* manager() const { return battle->manager(); }
    BattleParty* party(int i) const { return manager()->getPlayerPartyList()->getBattleParty(i); }
    BattleUnit* player(int partyIndex, int position) const {
        return party(partyIndex)->getBattleUnitWithPosition(position);
    }
    BattleUnit* enemy(int i) const { return manager()->getEnemyPartyList()->getBattleUnitList()[size_t(i)]; }
    // Changes the state and leaves the HP as it was, so the checks for the dead depend on the
    // state alone.
    static void kill(BattleUnit* unit) { unit->setUnitState(BattleUnit::STATE_DEAD); }

    // The enemies' panels at their mini HP bar points.
    void makePanels() {
        // Call this before open(), which copies the pointer into the sheet; panels made later
        // would not be seen by it.
        panels = MonsterPanelManager::create(battle->host());
        panels->setPanelType(0);
        const std::vector<BattleUnit*> units = manager()->getEnemyPartyList()->getBattleUnitList();
        for (BattleUnit* unit : units) panels->createPanel(unit, BattleUtils::getUnitMiniHpBarPoint(unit));
        panels->setMainPanelAtObject(units.front());
        panels->updatePanelPosiotion();
    }
    // Opens a sheet the way the battle does: unit and page first, then the layout pass, then the
    // sub header. The pointer stays valid until the teardown, since the fixture keeps the sheets
    // of a test alive together. The index has to match the unit's place in the page index, as
    // paging starts from it.
    TestSheet* open(BattleUnit* unit, int index) {
        sheets.emplace_back(new TestSheet(manager()));
        TestSheet* sheet = sheets.back().get();
        sheet->panels = panels.get();
        sheet->setParam(kBase, unit, index);
        sheet->initialize();
        sheet->initSubHeader();
        return sheet;
    }
    static RefPtr<Touch> touch(const Vec2& at) { return touchAt(at); }
    // Sends the full sequence of a tap at one unmoved point. Both end callbacks are needed because
    // the sheet splits its answers between them.
    static void tap(StatusSheet* sheet, const Vec2& at) {
        RefPtr<Touch> t = touch(at);
        sheet->onTouchBegan(t.get(), nullptr);
        sheet->onTouchEnded(t.get(), nullptr);
        sheet->onTouchEnded2(t.get(), nullptr);
    }
    // The start point (320, 500) lies mid-screen, and the touch ends through the second callback
    // alone, so the movement is judged without a tap being handled as well. Both coordinate forms
    // are updated, the UI point and its GL counterpart.
    static void swipe(StatusSheet* sheet, float dx, float dy) {
        const Vec2 from(320, 500);
        RefPtr<Touch> t = touch(from);
        sheet->onTouchBegan(t.get(), nullptr);
        t->setTouchInfo(0, Vec2(from.x + dx, from.y + dy), Director::getInstance()->convertToGL(Vec2(from.x + dx, from.y + dy)));
        sheet->onTouchMoved(t.get(), nullptr);
        sheet->onTouchEnded2(t.get(), nullptr);
    }
    // A control that isn't in the layout is reported and gives (0, 0), so the test goes on and the
    // tap that follows simply misses.
    Vec2 centre(const StatusSheet* sheet, const char* control) const {
        const LayoutCache* c = sheet->getCacheLayout(control);
        EXPECT_NE(c, nullptr) << control;
        return c ? Vec2(c->rect.getMidX(), c->rect.getMidY()) : Vec2();
    }
    // Runs the event update once per frame of the cool-down, after which the next tap is accepted.
    static void waitOut(StatusSheet* sheet) {
        for (int i = 0; i < StatusSheet::TAP_COOL_DOWN; ++i) sheet->updateEvent();
    }
    // The pointers lead into the sheet's own row list, so fetch them again after paging, which
    // lays the rows out anew.
    static std::vector<const Row*> rowsOf(const StatusSheet* sheet, Row::Kind kind) {
        std::vector<const Row*> out;
        for (const Row& r : sheet->getSheet().rows)
            if (r.kind == kind) out.push_back(&r);
        return out;
    }
    static void describePassive(int id, const std::string& text) {
        // Edits the shared master record in place, so this has to happen before the sheet that
        // reads it is opened.
        auto* skill = const_cast<PassiveSkillMst*>(PassiveSkillMstList::shared()->getObject(id));
        ASSERT_NE(skill, nullptr) << id;
        skill->setDescription(text);
    }
    // The monsters of a test share one record id, so a new call also changes the resistance of
    // those made before. Open the sheet for one before asking for the next. The fixture keeps the
    // units alive until the teardown.
    MonsterUnit* monster(const std::string& resist) {
        battleharness::addMonsterRecord(kResistMonster, "Golem", 100, 10);
        auto* record = const_cast<MonsterMst*>(MonsterMstList::shared()->getObject(kResistMonster));
        EXPECT_NE(record, nullptr);
        if (record) record->setDamageResist(resist);
        RefPtr<MonsterUnit> unit = adoptRef(new MonsterUnit());
        unit->setMonsterDisID(kResistMonster);
        monsters.pushBack(unit.get());
        return unit.get();
    }

    std::unique_ptr<battleharness::HarnessWorld> battle;
    RefPtr<MonsterPanelManager> panels;
    RefVector<BattleUnit> monsters;
    std::vector<RefPtr<TestSheet>> sheets;
};

// The second enemy is marked dead before the panels and the sheet are made, as the gauges are
// created during the opening for the enemies alive at that moment.
TEST_F(BattleBuffSheet, OpeningLiftsTheFiguresOverTheMaskAndGaugesEachLivingEnemy) {
    startBattle(3, 0, false, 1000);
    ASSERT_EQ(enemy(0)->getTotalMaxHp(), 1000);
    // A quarter of the 1000 set above, which is what the width check at the end measures: 250 of
    // 1000 HP leaves a fourth of the mini bar's width.
    enemy(0)->setHp(250);
    kill(enemy(1));
    makePanels();
    BattleUnit* shown = player(0, 2);
    StatusSheet* sheet = open(shown, 2);
    EXPECT_EQ(sheet->getBaseLayer(), 41);
    EXPECT_EQ(sheet->getArrowLayer(), 45);
    EXPECT_EQ(sheet->getPlayerPageIndex(), 2);
    EXPECT_EQ(sheet->getMySceneID(), StatusSheet::SCENE_ID);

    ASSERT_FALSE(sheet->getMaskName().empty());
    EXPECT_TRUE(LayerManager::getInstance()->existMask(sheet->getMaskName(), StatusSheet::LAYER_MASK));
    GameSprite* cursor = sheet->getTargetCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LayerManager::getInstance()->findLayerId(cursor), StatusSheet::LAYER_FIGURES);
    EXPECT_EQ(cursor->getLocalZOrder(), 65535);
    const Vec2 point = shown->getTargetCursorDispPos();
    // The unit reports its cursor point in UI coordinates while the sprite holds a layer position,
    // so the expected point is converted before comparing.
    EXPECT_EQ(cursor->getPosition(), CommonUtils::convertPosition(StatusSheet::LAYER_FIGURES, point.x, point.y));
    EXPECT_GT(cursor->getNumberOfRunningActions(), 0u) << "the cursor turns";
    for (BattleUnit* unit : manager()->getPlayerPartyList()->getBattleUnitList())
        EXPECT_EQ(unit->getAnime()->getLayerID(), StatusSheet::LAYER_FIGURES);
    for (BattleUnit* unit : manager()->getEnemyPartyList()->getBattleUnitList())
        EXPECT_EQ(unit->getAnime()->getLayerID(), StatusSheet::LAYER_FIGURES);

    ASSERT_EQ(sheet->getGaugeBars().size(), 1u) << "the dead enemy has no gauge";
    GameSprite* bar = sheet->getGaugeBars().at(0);
    EXPECT_EQ(LayerManager::getInstance()->findLayerId(bar), StatusSheet::LAYER_GAUGES);
    EXPECT_EQ(bar->getLocalZOrder(), 10);
    const UnitBarBase* mini = panels->getMonsterPanel(enemy(0))->getMiniHpbar();
    EXPECT_FLOAT_EQ(bar->getTextureRect().size.width, mini->getBarRect().size.width / 4);
    EXPECT_EQ(LayerManager::getInstance()->findLayerId(sheet->getGaugeBases().at(0)), StatusSheet::LAYER_GAUGES);
}

// An empty section still takes the room of its None row, so the three headings are spaced evenly,
// at 140, 240 and 340 below the headline.
TEST_F(BattleBuffSheet, AUnitWithoutEffectsShowsItsParametersAndOneNoneRowPerSection) {
    startBattle(2);
    BattleUnit* shown = player(0, 1);
    // Zero HP while the unit still counts as alive, to reach the lower limit: the text shows 1 and
    // not 0.
    shown->setHp(0);
    StatusSheet* sheet = open(shown, 1);
    const StatusSheet::Sheet& s = sheet->getSheet();
    EXPECT_TRUE(s.player);
    ASSERT_TRUE(s.parameters);
    // Four label and value pairs, so even places hold the names and odd places the numbers.
    ASSERT_EQ(s.parameterTexts.size(), 8u);
    EXPECT_EQ(s.parameterTexts[0], "HP：");
    EXPECT_EQ(s.parameterTexts[1], "1/" + std::to_string(std::max(1, shown->getTotalMaxHp()))) << "at least 1";
    EXPECT_EQ(s.parameterTexts[2], "ATK：");
    EXPECT_EQ(s.parameterTexts[6], "MDEF：");
    const std::vector<const Row*> none = rowsOf(sheet, Row::NONE);
    ASSERT_EQ(none.size(), 3u);
    for (int section = 1; section <= 3; ++section) {
        EXPECT_EQ(none[size_t(section - 1)]->section, section);
        EXPECT_EQ(none[size_t(section - 1)]->text, "None");
        EXPECT_FLOAT_EQ(s.sectionY[section - 1] - s.headlineY, 40.0f + 100.0f * float(section)) << section;
    }
    EXPECT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName())
        << "the rows' font is given back";
}

// Each resistance that isn't 0 adds a row of 40 under a block of 80: one row moves the first
// section down by 120, two by 160. A pair of zeros, a single number or a letter leaves the block
// out and the section stays directly at the headline.
TEST_F(BattleBuffSheet, AMonstersResistanceShowsOnlyForTwoNumbersNotBothZero) {
    startBattle(1);
    struct Case {
        const char* resist;
        std::vector<int> icons;
        std::vector<std::string> texts;
        float raisingY;
    } cases[] = {
        {"0,0", {}, {}, 0},
        {"20", {}, {}, 0},
        {"20,0", {85}, {"Physical -20%"}, 120},
        {"0,15", {86}, {"Magic -15%"}, 120},
        {"10,30", {85, 86}, {"Physical -10%", "Magic -30%"}, 160},
        {"20,x", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resist);
        StatusSheet* sheet = open(monster(c.resist), 0);
        const StatusSheet::Sheet& s = sheet->getSheet();
        EXPECT_FALSE(s.player);
        EXPECT_EQ(s.parameters, !c.icons.empty());
        const std::vector<const Row*> rows = rowsOf(sheet, Row::RESIST);
        ASSERT_EQ(rows.size(), c.icons.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->icon, c.icons[i]);
            EXPECT_EQ(rows[i]->text, c.texts[i]);
        }
        EXPECT_FLOAT_EQ(s.sectionY[0] - s.headlineY, c.raisingY);
        EXPECT_EQ(rowsOf(sheet, Row::PASSIVE).size(), 0u) << "a monster has no passive sources";
    }
}

// Turns are rounded to the nearest whole number, so 2.6 shows as 3 and 1.2 as 1. The word stays
// plural, as it is part of the one template.
TEST_F(BattleBuffSheet, ABuffRowShowsItsRoundedTurnsInYellowAndATwoLineTextMovesTheNextRowDown) {
    startBattle(1);
    BattleUnit* shown = player(0, 0);
    BattleUnitBuff* one = shown->getBuffList().set(1, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "25", 2.6f, 0);
    BattleUnitBuff* two = shown->getBuffList().set(2, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "10", 1.2f, 0);
    ASSERT_TRUE(one && two);
    shown->getBuffList().update();
    // Sized to reach the higher of the two icon indexes; the rows in between stay blank and the
    // two real ones are written at their own places.
    std::vector<std::string> desc(size_t(std::max(one->getIconIndex(), two->getIconIndex()) + 1), ",,,,,");
    desc[size_t(one->getIconIndex())] = "2,Attack,ATK +<param=num>%<br>for the party,,,";
    desc[size_t(two->getIconIndex())] = "2,Defence,DEF +<param=num>%,,,";
    BuffDescList::shared()->addLines(desc);
    StatusSheet* sheet = open(shown, 0);
    const std::vector<const Row*> buffs = rowsOf(sheet, Row::BUFF);
    ASSERT_EQ(buffs.size(), 2u);
    // Told apart by the line count, because the order in which the sheet lists the two buffs is
    // not what is tested here.
    const Row* first = buffs[0]->lines == 2 ? buffs[0] : buffs[1];
    const Row* second = first == buffs[0] ? buffs[1] : buffs[0];
    ASSERT_EQ(first->lines, 2) << first->text;
    EXPECT_EQ(first->second, "3 turns");
    EXPECT_EQ(second->second, "1 turns");
    EXPECT_EQ(first->secondColour, StatusSheet::YELLOW);
    EXPECT_EQ(first->colour, StatusSheet::WHITE);
    // The attack buff raises, the defence buff stands in the next section:
    // 2.25 rows for the two-line row, then 0.5 after the section's buffs and
    // 1.5 before the next section.
    ASSERT_EQ(first->section, 1);
    ASSERT_EQ(second->section, 2);
    // The first row sits at 3.5 and the next at 3.5 + 2.25 + 0.5 + 1.5 = 7.75. The last check
    // repeats the same 4.25 rows as a distance between section headings.
    EXPECT_FLOAT_EQ(first->r, 3.5f);
    EXPECT_FLOAT_EQ(second->r - first->r, 2.25f + 0.5f + 1.5f) << "a two-line row takes 2.25 rows";
    const StatusSheet::Sheet& s = sheet->getSheet();
    EXPECT_FLOAT_EQ(s.sectionY[1] - s.sectionY[0], (2.25f + 0.5f + 1.5f) * StatusSheet::ROW_HEIGHT);
}

// One leader shows two passive sources, and each way of sealing touches them differently. Buff 72
// greys the leader skill alone and buff 10012 the sphere alone. The bad state greys the leader
// skill and blanks the sphere's second text, but leaves the sphere white.
TEST_F(BattleBuffSheet, PassiveSourcesColourTheirRowsByTheirSealsInOneTable) {
    startBattle(2, 0, true);
    // The number and colon in front are not part of what the row shows; the expected text below
    // begins after them.
    describePassive(9101, "1:Party ATK +50%");
    describePassive(9201, "12:DEF +20%");
    BattleUnit* leader = player(0, 0);
    constexpr int kOblivion = 15;
    struct Case {
        const char* what;
        int buff;
        bool sealLeaderSkills;
        const char* leaderSecond;
        bool leaderGrey;
        const char* sphereSecond;
        bool sphereGrey;
    } cases[] = {
        {"nothing sealed", 0, false, "Always", false, "Always", false},
        {"the leader-skill seal", 0, true, "LS(sealed)", true, "", false},
        {"buff 72", 72, false, "LS(sealed)", true, "Always", false},
        {"buff 10012", 10012, false, "Always", false, "SPHERE(sealed)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.buff) leader->getBuffList().set(c.buff, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "1", 3, 0);
        if (c.sealLeaderSkills) {
            // The fifth value is the one for leader skills, so the first four stay 0 and no other
            // skill kind is sealed. The assertion makes sure that the state took hold before the
            // sheet is read.
            leader->setBadStateList(kOblivion, 3, "0,0,0,0,1");
            ASSERT_TRUE(leader->isBadStateLSInvalid());
        }
        StatusSheet* sheet = open(leader, 0);
        const Row* ls = nullptr;
        const Row* sphere = nullptr;
        for (const Row* r : rowsOf(sheet, Row::PASSIVE)) {
            if (r->passiveKind == 1) ls = r;
            if (r->passiveKind == 2) sphere = r;
        }
        ASSERT_NE(ls, nullptr);
        ASSERT_NE(sphere, nullptr);
        EXPECT_EQ(ls->text, "Party ATK +50%");
        EXPECT_EQ(ls->section, 1);
        EXPECT_EQ(ls->second, c.leaderSecond);
        EXPECT_EQ(ls->colour, c.leaderGrey ? StatusSheet::GREY : StatusSheet::WHITE);
        EXPECT_EQ(sphere->second, c.sphereSecond);
        EXPECT_EQ(sphere->colour, c.sphereGrey ? StatusSheet::GREY : StatusSheet::WHITE);
        // The same leader serves all cases, so the buff and the state are taken off again;
        // otherwise their effects would add up.
        if (c.buff) leader->getBuffList().clear();
        if (c.sealLeaderSkills) leader->getBadStateList().clear();
    }
    // Another member of the party shows the leader's skill too, no sphere of its own.
    StatusSheet* sheet = open(player(0, 1), 1);
    int leaderRows = 0, sphereRows = 0;
    for (const Row* r : rowsOf(sheet, Row::PASSIVE)) {
        leaderRows += r->passiveKind == 1;
        sphereRows += r->passiveKind == 2;
    }
    EXPECT_EQ(leaderRows, 1);
    EXPECT_EQ(sphereRows, 0);
}

// Disabled wins over the rest and shows its own text in grey. Next comes the leader-skill flag:
// type 5 is greyed with the LS text, while another type keeps white and gets an empty text. With
// neither, the row says Always.
TEST_F(BattleBuffSheet, TheStateWordOfAPassiveFollowsTheRulesInTheirOrder) {
    startBattle(1);
    BattleUnit* unit = player(0, 0);
    StatusSheet::Source source;
    source.passiveKind = 2;
    // Stays 5 throughout while the argument varies. The last case passes 2 and gets the look of
    // type 2, so the argument decides and not this field.
    source.type = 5;
    struct Case {
        bool disabled, flag;
        int type;
        const char* second;
        bool grey;
    } cases[] = {
        {true, true, 5, "X", true},  {true, false, 2, "X", true},  {false, false, 2, "Always", false},
        {false, true, 5, "LS(sealed)", true}, {false, true, 2, "", false},
    };
    for (const Case& c : cases) {
        source.disabled = c.disabled;
        source.disabledText = "X";
        source.leaderSkillFlag = c.flag;
        const StatusSheet::PassiveLook look = StatusSheet::lookOfPassive(unit, source, c.type);
        EXPECT_EQ(look.second, c.second) << c.disabled << c.flag << c.type;
        EXPECT_EQ(look.colour, c.grey ? StatusSheet::GREY : StatusSheet::WHITE) << c.disabled << c.flag << c.type;
    }
}

// Pages are numbered by six times the party plus the position, so the second party starts at 6 and
// places 3 to 5 are empty. Going on from 2 passes those gaps and the dead unit at 6 and lands on
// 7; from 7 the search wraps to 0.
TEST_F(BattleBuffSheet, PagingWrapsAndSkipsTheDeadOnTheShownSide) {
    startBattle(3, 2);
    kill(player(0, 1));
    kill(player(1, 0));
    // Indexes 0, 1 (dead), 2, 6 (dead) and 7.
    const std::vector<BattleUnit*> index = StatusSheet::buildPlayerIndex(manager());
    ASSERT_EQ(index.size(), 8u);
    EXPECT_EQ(index[7], player(1, 1));
    EXPECT_EQ(index[3], nullptr);
    struct Case {
        int from;
        bool next;
        int shown;
    } cases[] = {{0, true, 2}, {7, true, 0}, {0, false, 7}, {2, false, 0}, {2, true, 7}};
    for (const Case& c : cases) {
        // A fresh sheet for each case, so the start page is exact and the cool-down seen
        // afterwards comes from the paging.
        StatusSheet* sheet = open(index[size_t(c.from)], c.from);
        if (c.next) sheet->changeForNextUnit(); else sheet->changeForPreviousUnit();
        EXPECT_EQ(sheet->getPlayerPageIndex(), c.shown) << c.from << (c.next ? " next" : " previous");
        EXPECT_EQ(sheet->getUnit(), index[size_t(c.shown)]);
        EXPECT_EQ(sheet->getTapCoolDown(), StatusSheet::TAP_COOL_DOWN);
    }
    // Enemies by party position within their party.
    const std::vector<BattleUnit*> enemies = StatusSheet::buildEnemyIndex(manager());
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_LT(enemies[0]->getBasePartyPosition(), enemies[1]->getBasePartyPosition());
    // With one living unit the search comes full circle and returns the index it started from,
    // which differs from the -1 for nobody alive.
    EXPECT_EQ(StatusSheet::findLivingIndex({nullptr, enemies[0], nullptr}, 1, 1), 1) << "the shown unit again";
}

// Position 2 of party 1 is page 6 + 2 = 8, the last place of the index. Going on wraps to 0, and
// going back from there crosses the empty places to 8 again.
TEST_F(BattleBuffSheet, ASecondPartysUnitPagesBySixTimesItsPartyPlusItsPosition) {
    startBattle(2, 3);
    StatusSheet* sheet = open(player(1, 2), 8);
    EXPECT_EQ(sheet->getPlayerPageIndex(), 8);
    EXPECT_EQ(StatusSheet::buildPlayerIndex(manager())[8], player(1, 2));
    sheet->changeForNextUnit();
    EXPECT_EQ(sheet->getUnit(), player(0, 0)) << "the highest index wraps to 0";
    sheet->changeForPreviousUnit();
    EXPECT_EQ(sheet->getPlayerPageIndex(), 8);
    EXPECT_EQ(sheet->getUnit(), player(1, 2));
}

TEST_F(BattleBuffSheet, PagingWhenNobodyOnTheSideLivesClosesTheSheet) {
    startBattle(2);
    BattleUnit* shown = player(0, 0);
    StatusSheet* sheet = open(shown, 0);
    // Killed after the opening, so the sheet is showing a unit that has died by the time the
    // paging looks for a living one.
    kill(player(0, 0));
    kill(player(0, 1));
    sheet->changeForNextUnit();
    EXPECT_TRUE(sheet->isLeaving()) << "the sheet closes as its back button does";
    EXPECT_EQ(sheet->getUnit(), shown);
    // A -1 means that nobody is left, and the caller has to test for it before using it as an
    // index. An empty list gives the same answer.
    EXPECT_EQ(StatusSheet::findLivingIndex({shown, nullptr, player(0, 1)}, 0, -1), -1);
    EXPECT_EQ(StatusSheet::findLivingIndex({}, 0, 1), -1);
}

// Opening the sheet starts the cool-down, and so does each change of unit, hence the wait before
// the taps that should count. The first two taps come too early and must leave page and unit as
// they are.
TEST_F(BattleBuffSheet, TapsWaitOutTheCoolDownButTheBackButtonDoesNot) {
    startBattle(3);
    manager()->setPlayerTouchTag();
    StatusSheet* sheet = open(player(0, 0), 0);
    tap(sheet, centre(sheet, "right_arrow"));
    EXPECT_EQ(sheet->getPlayerPageIndex(), 0) << "within the cool-down";
    // The last argument chooses the side whose field is asked for: 1 for the players here, 2 for
    // the enemies further down.
    const Rect field = manager()->getUnitRect(player(0, 2)->getBasePartyPosition(), 1);
    tap(sheet, Vec2(field.getMidX(), field.getMidY()));
    EXPECT_EQ(sheet->getUnit(), player(0, 0));
    waitOut(sheet);
    tap(sheet, centre(sheet, "right_arrow"));
    EXPECT_EQ(sheet->getPlayerPageIndex(), 1);
    waitOut(sheet);
    const LayoutCache* left = sheet->getCacheLayout("left_arrow");
    // The arrow answers a little beside itself.
    tap(sheet, Vec2(left->rect.origin.x + left->rect.size.width + 20, left->rect.getMidY()));
    EXPECT_EQ(sheet->getPlayerPageIndex(), 0);
    waitOut(sheet);
    tap(sheet, Vec2(field.getMidX(), field.getMidY()));
    EXPECT_EQ(sheet->getUnit(), player(0, 2)) << "a tap on another unit on the field shows it";
    EXPECT_EQ(sheet->getPlayerPageIndex(), 2);
    const Rect enemyField = manager()->getUnitRect(enemy(1)->getBasePartyPosition(), 2);
    waitOut(sheet);
    tap(sheet, Vec2(enemyField.getMidX(), enemyField.getMidY()));
    EXPECT_EQ(sheet->getUnit(), enemy(1));
    EXPECT_EQ(sheet->getEnemyPageIndex(), 1);
    EXPECT_EQ(manager()->getLockTarget(), enemy(1)) << "the enemy shown is the lock target";
    ASSERT_FALSE(sheet->isLeaving());
    // There is no wait before this tap on purpose: the change to the enemy has just restarted the
    // cool-down, and the back button must work regardless.
    tap(sheet, Vec2(5 + 20, 36 + 20));
    EXPECT_TRUE(sheet->isLeaving()) << "the back button answers within the cool-down";
}

// The finger has to travel more than 80 units sideways and at most 160 up or down. So -81 pages
// and -80 does not, and a height of 160 still passes while 161 fails. Moving left shows the next
// unit; moving right shows the previous one, which wraps from 0 to 2.
TEST_F(BattleBuffSheet, ASwipeAcrossPagesOnlyWithinItsVerticalLimit) {
    startBattle(3);
    struct Case {
        float dx, dy;
        int shown;
    } cases[] = {{-81, 100, 1}, {-81, 161, 0}, {81, -160, 2}, {-80, 0, 0}, {-81, -161, 0}};
    for (const Case& c : cases) {
        StatusSheet* sheet = open(player(0, 0), 0);
        swipe(sheet, c.dx, c.dy);
        EXPECT_EQ(sheet->getPlayerPageIndex(), c.shown) << c.dx << "," << c.dy;
        EXPECT_FALSE(LayerManager::getInstance()->getScrollLock()) << "paging unlocks the scroll";
    }
}

TEST_F(BattleBuffSheet, LeavingAnEnemyLocksOnItAndPutsTheBattleBack) {
    startBattle(2);
    makePanels();
    BattleUnit* shown = enemy(1);
    StatusSheet* sheet = open(shown, 1);
    ASSERT_FALSE(sheet->getGaugeBars().empty());
    EXPECT_EQ(manager()->getLockTarget(), nullptr) << "the opening lets the lock go";
    // Copied before leaving, so the mask can still be looked up by name once the sheet has let go
    // of it.
    const std::string mask = sheet->getMaskName();
    // Called directly in place of the back button, as this is the step that gives the battle back
    // its figures, layers and target.
    sheet->onSceneInvisible();
    EXPECT_EQ(manager()->getLockTarget(), shown) << "the attacks lock onto the enemy shown";
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(mask));
    EXPECT_TRUE(sheet->getGaugeBars().empty());
    EXPECT_EQ(layer(StatusSheet::LAYER_GAUGES)->getChildrenCount(), 0u);
    EXPECT_EQ(sheet->getTargetCursor(), nullptr);
    // The sheet's own five layers have to be empty, or leftovers would stay visible over the
    // battle.
    for (int id = kBase; id <= kBase + 4; ++id) EXPECT_EQ(layer(id)->getChildrenCount(), 0u) << id;
    for (BattleUnit* unit : manager()->getPlayerPartyList()->getBattleUnitList())
        EXPECT_EQ(unit->getAnime()->getLayerID(), StatusSheet::LAYER_FIELD);
    for (BattleUnit* unit : manager()->getEnemyPartyList()->getBattleUnitList())
        EXPECT_EQ(unit->getAnime()->getLayerID(), StatusSheet::LAYER_FIELD);
}

// The player's key ends in 1 for a regular unit and 2 for a reinforcement, so the same user unit
// can have both without a clash. An enemy has no user unit id, and its key is made from party
// position and unit id.
TEST_F(BattleBuffSheet, TheUnitKeyNamesTheUnitAndItsKind) {
    startBattle(1);
    BattleUnit* unit = player(0, 0);
    unit->setUserUnitID("u7");
    unit->setUnitID(120);
    EXPECT_EQ(StatusSheet::getUnitKey(unit), "key_u7_120_1");
    unit->setReinforcementFlg(true);
    EXPECT_EQ(StatusSheet::getUnitKey(unit), "key_u7_120_2");
    EXPECT_EQ(StatusSheet::getUnitKey(enemy(1)),
              "key_" + std::to_string(enemy(1)->getBasePartyPosition()) + "_" + std::to_string(enemy(1)->getUnitID()));
}

}  // namespace

namespace {

// An empty result means that no block is drawn. The reading is strict: a leading space, a third
// number or a trailing comma rejects the whole text, and so does 2147483648, one more than a
// 32-bit int can hold. Negative numbers are accepted.
TEST(BattleBuffSheetResist, OnlyTwoWholeNumbersWithOneNotZeroMakeABlock) {
    struct Case {
        const char* text;
        std::vector<int> read;
    } cases[] = {
        {"20,0", {20, 0}}, {"0,15", {0, 15}}, {"-5,10", {-5, 10}}, {"0,0", {}},   {"20", {}},
        {"20,0,5", {}},    {" 20,0", {}},     {"20,x", {}},         {"20,", {}},  {"", {}},
        {"2147483648,1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleBuffListScene::readDamageResist(c.text), c.read) << c.text;
}

}  // namespace
