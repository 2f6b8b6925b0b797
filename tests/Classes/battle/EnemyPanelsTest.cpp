// The enemy side's panels over real pictures and the demo's battle layouts:
// where the main panel draws, the thumbnail's choice, the mini HP bars'
// visibility, the event mission, the head icon, and the arena's form with
// the rival's gauge.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/BattleUnitSkill.h"
#include "battle/MonsterUnit.h"
#include "battle/RivalParty.h"
#include "battle/view/ArenaPanel.h"
#include "battle/view/ArenaPanelManager.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "constants/LayoutPaths.h"
#include "image/Image.h"
#include "lib/cri/TextureLoader.h"
#include "master/MonsterMst.h"
#include "rules/GameUtils.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/LayoutCacheList.h"

using namespace engine;
using battleharness::FixtureUnit;

namespace {

// The two thumbnails are packed with different side lengths, 160 for the master's own picture and
// 150 for the unit's, so the width of a panel's texture tells which of them was chosen.
constexpr int kMonster = 7301;
constexpr int kMonsterUnit = 7310;
constexpr char kOwnThum[] = "monster_thum_7301.png";
constexpr int kEventMission = 98;
constexpr int kOwnThumSide = 160;
constexpr int kUnitThumSide = 150;

// A layout of the demo's base archive, from its readable source.
std::vector<std::string> demoLayout(const std::string& name) {
    // Without the variable the path is relative to the working directory, which must then be the
    // one that holds tests.
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/layout/battle/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    // A missing file fails the test here but still returns an empty list, so the caller's loop
    // simply has nothing to do.
    EXPECT_FALSE(lines.empty()) << "missing layout " << name;
    return lines;
}

// Every picture the bars and panels ask for, each of its own size.
std::vector<controlstest::Picture> pictures() {
    std::vector<controlstest::Picture> out;
    // Walks the layout of each bar kind up to KIND_COUNT, so a kind added before it gets its
    // pictures without a change here. Parts without a frame are passed over.
    for (int kind = 0; kind < UnitBarBase::KIND_COUNT; ++kind) {
        const UnitBarBase::Layout& l = UnitBarBase::getLayout(UnitBarBase::Kind(kind));
        for (const UnitBarBase::Part& p : {l.base, l.fill, l.extra[0], l.extra[1], l.extra[2], l.extra[3]})
            if (p.frame) out.push_back({p.frame, 200, 12});
    }
    for (const char* name : {"battle_enemy_hp_1.png", "battle_enemy_hp_1_line.png", "arena_enemy_hp_1.png"})
        out.push_back({name, 120, 90});
    out.push_back({MonsterPanel::EMPTY_THUM_FRAME, 52, 38});
    for (int element = 1; element <= 7; ++element)
        out.push_back({"attribute_mark_" + std::to_string(element) + ".png", 52, 52});
    return out;
}

// Puts real layers, pictures and layout controls under the panels, so that the tests can compare
// positions with the controls themselves instead of with copied numbers. The units it makes and
// the harness battle belong to the fixture and last until TearDown.
class EnemyPanels : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // The base fixture may skip the test. Nothing below has been made then, and TearDown makes
        // the same check before it takes anything down.
        if (IsSkipped()) return;
        openLayers();
        addFrames(pictures());
        // packFiles reports trouble by fatal assertions, which would leave only that helper. The
        // wrapper makes them end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(packFiles({{kOwnThum, kOwnThumSide, kOwnThumSide},
                                           {GameUtils::getUnitThumImage(kMonsterUnit), kUnitThumSide, kUnitThumSide},
                                           {GameUtils::getUnitThumImage(0), 140, 140}}));
        const int side = 340;
        // Four bytes for each pixel, 340 * 340 * 4 = 462400 in all, each of them 200. Both icon
        // sheets are loaded from the same plain picture.
        std::vector<uint8_t> rgba(size_t(side * side * 4), 200);
        for (const char* name : {BattleUnitBuffList::ICON_SHEET, BattleUtils::BAD_STATE_ICON_SHEET}) {
            Image sheet;
            ASSERT_TRUE(sheet.initWithRawData(rgba.data(), rgba.size(), side, side, PixelFormat::RGBA8888));
            ASSERT_TRUE(TextureLoader::shared()->loadStart(&sheet, name));
        }
        battleharness::FightScript script;
        script.players = {battleharness::UnitSetup{}};
        script.enemies = {battleharness::UnitSetup{}};
        // Supplies the scene that holds the controls and the manager that holds the turn and the
        // lock. It must exist before scene() or manager() is called.
        battle = std::make_unique<battleharness::HarnessWorld>(script);
        // The arena screen holds both layouts' controls.
        for (const char* name : {"Battle.csv", "ArenaBattle.csv"}) {
            // Each line of a layout describes one control. Once cached in the scene it can be
            // found by its name, which is how rect() looks it up.
            for (const std::string& line : demoLayout(name)) {
                RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
                scene()->setCacheLayout(control.get());
            }
        }
        // This flag is shared state outside the fixture, so it is set to a known value before each
        // test.
        BattleState::shared()->setHeadIconInvalid(false);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The panels leave the layers before the layers close.
            AutoreleasePool::getInstance()->clear();
            // The units go while the battle they were made in still stands. The shared battle mode
            // and world are reset after both, and the base fixture closes last.
            units.clear();
            battle.reset();
            BattleState::shared()->setBattleMode(0);
            tv2test::GameWorld::reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    GameScene* scene() const { return battle->host(); }
    BattleManager* manager() const { return battle->manager(); }
    Rect rect(const char* control) const {
        const LayoutCache* c = scene()->getCacheLayout(control);
        // An unknown control fails the test and gives an empty rectangle, so a misspelt name shows
        // up as a failure and not as a null access.
        EXPECT_NE(c, nullptr) << control;
        return c ? c->rect : Rect();
    }
    // An enemy standing at its home point, one place to the right per index.
    FixtureUnit* enemy(int place) {
        battleharness::UnitSetup setup;
        setup.sqb = true;
        // units keeps a reference of its own, so the plain pointer returned stays valid until
        // TearDown, even after the local reference is gone.
        RefPtr<FixtureUnit> unit = adoptRef(new FixtureUnit(2, setup));
        unit->setHp(100);
        unit->setPartyPosition(place);
        // Places 0, 1 and 2 stand at x = 120, 300 and 480. Home and current position are equal at
        // first, so a unit counts as away only once a test moves it.
        unit->setDefaultX(120.0f + 180.0f * float(place));
        unit->setDefaultY(400);
        unit->setPosition(unit->getDefaultX(), unit->getDefaultY());
        unit->setUnitState(BattleUnit::STATE_WAIT);
        units.pushBack(unit.get());
        return unit.get();
    }
    // The side as its party builds it: a panel at each unit's mini HP bar
    // point, the first unit's the main panel.
    template <class Manager>
    RefPtr<Manager> side(const std::vector<BattleUnit*>& members) {
        RefPtr<Manager> panels = Manager::create(scene());
        panels->setPanelType(0);
        for (BattleUnit* unit : members) panels->createPanel(unit, BattleUtils::getUnitMiniHpBarPoint(unit));
        // members must not be empty, as its first unit becomes the main one. Choosing the main
        // panel and placing the panels are two steps, and tests that change the main panel later
        // repeat both in this order.
        panels->setMainPanelAtObject(members.front());
        panels->updatePanelPosiotion();
        return panels;
    }
    static Vec2 namePoint(MonsterPanel* panel) {
        return Vec2(panel->getUnitName()->getBaseX(), panel->getUnitName()->getBaseY());
    }
    static bool miniBarShown(MonsterPanel* panel) {
        // A panel without a mini bar counts as not showing one.
        return panel->getMiniHpbar() && panel->getMiniHpbar()->getBar()->isVisible();
    }

    std::unique_ptr<battleharness::HarnessWorld> battle;
    RefVector<BattleUnit> units;
};

// Builds single panels without a manager, so the places checked are those that create gives them,
// before any main panel has been chosen.
TEST_F(EnemyPanels, EachKindBuildsItsPartsAtItsOwnControls) {
    struct Case {
        bool arena;
        const char *name, *thum, *thumBase, *thumMask, *elem;
        const char* baseFrame;
    } cases[] = {
        {false, "enemy_name", "enemy_thum", "enemy_thum_base", "enemy_thum_mask", "enemy_elem", "battle_enemy_hp_1.png"},
        {true, "arena_enemy_name", "arena_enemy_thum", "arena_enemy_thum_base", "arena_enemy_thum_mask",
         "arena_enemy_elem", "arena_enemy_hp_1.png"},
    };
    for (const Case& c : cases) {
        // The second pass makes a new unit at the same place. The first one stays alive in units
        // but its panel is released with the pass.
        FixtureUnit* unit = enemy(0);
        const Vec2 at(200, 500);
        RefPtr<MonsterPanel> panel = c.arena ? RefPtr<MonsterPanel>(ArenaPanel::create(unit, at.x, at.y, scene()))
                                             : RefPtr<MonsterPanel>(MonsterPanel::create(unit, at.x, at.y, scene()));
        SCOPED_TRACE(c.arena ? "arena" : "mission");
        StringLabelList* name = panel->getUnitName();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(namePoint(panel.get()), rect(c.name).origin);
        EXPECT_EQ(name->getBaseAlign(), 7);
        EXPECT_EQ(name->getBaseFontSize(), scene()->getCacheLayout(c.name)->id) << "the control's font size";
        EXPECT_FALSE(name->getAutoKaigyouFlg()) << "no line feed";

        // The mission's wide bar hangs off the panel; the arena's has one place.
        const Vec2 bar = c.arena ? rect("arena_enemy_hp_gage_base").origin : Vec2(at.x + 33, at.y + 15);
        // For the mission panel at (200, 500) this is (233, 515). The arena bar ignores the
        // panel's point and sits at its control.
        EXPECT_EQ(panel->getHpbar()->getBasePosition(), bar);
        EXPECT_EQ(panel->getMiniHpbar()->getBasePosition(), at) << "at the mini HP bar position";
        EXPECT_FALSE(miniBarShown(panel.get()));

        GameSprite* thum = panel->getUnitThum();
        ASSERT_NE(thum, nullptr);
        const Rect t = rect(c.thum);
        // The thumbnail is cut to the control's size from 46 pixels down the picture, not scaled
        // to it.
        EXPECT_EQ(thum->getTextureRect(), Rect(0, 46, t.size.width, t.size.height));
        EXPECT_EQ(thum->getScaleX(), -1) << "mirrored";
        // A scale of -1 draws the sprite to the left of its position, so the position is moved
        // right by the sprite's width to bring the mirrored picture back over the control.
        EXPECT_EQ(thum->getPositionUI(), Vec2(t.origin.x + thum->getContentSize().width, t.origin.y));
        EXPECT_EQ(thum->getLocalZOrder(), 10);

        struct Part {
            GameSprite* sprite;
            const char* control;
            int z;
        };
        // The z orders put the thumbnail, at 10, between its base at 5 and its line at 11.
        for (const Part& p : {Part{panel->getThumBase(), c.thumBase, 5}, Part{panel->getThumBaseLine(), c.thumMask, 11}}) {
            ASSERT_NE(p.sprite, nullptr) << p.control;
            EXPECT_EQ(p.sprite->getPositionUI(), rect(p.control).origin) << p.control;
            EXPECT_EQ(p.sprite->getLocalZOrder(), p.z) << p.control;
            EXPECT_EQ(p.sprite->getParent(), layer(MonsterPanel::PANEL_LAYER)) << p.control;
        }
        EXPECT_TRUE(panel->getThumBase()->isFrameDisplayed(
            SpriteFrameCache::getInstance()->getSpriteFrameByName(c.baseFrame)));

        GameSprite* elem = panel->getElemIcon();
        ASSERT_NE(elem, nullptr);
        const Rect e = rect(c.elem);
        // Unlike the thumbnail, the element mark is scaled: its 52 by 52 picture must come out at
        // the control's size, so content size times scale is compared.
        EXPECT_FLOAT_EQ(elem->getContentSize().width * elem->getScaleX(), e.size.width);
        EXPECT_FLOAT_EQ(elem->getContentSize().height * elem->getScaleY(), e.size.height);
        EXPECT_EQ(elem->getPositionUI(), e.origin);
    }
}

TEST_F(EnemyPanels, AMasterWithoutAThumbnailShowsTheUnitsOwn) {
    struct Case {
        std::string imgThum;
        int side;  // each picture is of its own size
    } cases[] = {{kOwnThum, kOwnThumSide}, {"", kUnitThumSide}};
    for (const Case& c : cases) {
        // Both passes use the same monster id, so the master of the first pass has to go before
        // the second is added.
        MonsterMstList::shared()->removeAllObjects();
        auto* mst = new MonsterMst();
        mst->setMonsterID(kMonster);
        mst->setMonsterDispName("Golem");
        mst->setHp(50);
        mst->setImgThum(c.imgThum);
        MonsterMstList::shared()->addObject(kMonster, mst);
        RefPtr<MonsterUnit> unit = adoptRef(new MonsterUnit());
        // The master must be in the list and the id set before initialize is called.
        unit->setMonsterID(kMonster);
        unit->initialize();
        unit->setUnitID(kMonsterUnit);
        RefPtr<MonsterPanel> panel = MonsterPanel::create(unit.get(), 0, 0, scene());
        ASSERT_NE(panel->getUnitThum(), nullptr);
        ASSERT_NE(panel->getUnitThum()->getTexture(), nullptr);
        // 160 when the master names a thumbnail, 150 when its name is empty and the unit's own
        // picture is taken.
        EXPECT_EQ(panel->getUnitThum()->getTexture()->getPixelsWide(), c.side) << c.imgThum;
    }
}

// Covers the case where neither source has a picture: the master names a file that was not packed,
// and the unit id 7311 has no thumbnail either.
TEST_F(EnemyPanels, AnEnemyWithNoThumbnailPictureShowsTheEmptyFrameNotAWhiteBlock) {
    MonsterMstList::shared()->removeAllObjects();
    auto* mst = new MonsterMst();
    mst->setMonsterID(kMonster);
    mst->setMonsterDispName("Shade");
    mst->setHp(50);
    mst->setImgThum("monster_thum_absent.png");
    MonsterMstList::shared()->addObject(kMonster, mst);
    RefPtr<MonsterUnit> unit = adoptRef(new MonsterUnit());
    unit->setMonsterID(kMonster);
    unit->initialize();
    unit->setUnitID(kMonsterUnit + 1);  // no picture of its own either
    RefPtr<MonsterPanel> panel = MonsterPanel::create(unit.get(), 0, 0, scene());
    GameSprite* thum = panel->getUnitThum();
    ASSERT_NE(thum, nullptr);
    EXPECT_TRUE(thum->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(MonsterPanel::EMPTY_THUM_FRAME)))
        << "the empty frame, not a sprite without a picture";
    const Rect t = rect("enemy_thum");
    // The empty frame sits right at the control's origin, with no shift by its width as the
    // mirrored thumbnail has, and is stretched from 52 by 38 to the control's size.
    EXPECT_EQ(thum->getPositionUI(), t.origin);
    EXPECT_FLOAT_EQ(thum->getContentSize().width * thum->getScaleX(), t.size.width) << "it fills the control";
    EXPECT_FLOAT_EQ(thum->getContentSize().height * thum->getScaleY(), t.size.height);
    EXPECT_EQ(thum->getParent(), layer(MonsterPanel::PANEL_LAYER));
    // Once the unit has a picture the frame gives way to it.
    unit->setUnitID(kMonsterUnit);
    // With the name emptied the panel takes the picture of unit 7310, which is packed, so
    // refreshMonsterPanel has to replace the frame with a sprite 150 pixels wide.
    mst->setImgThum("");
    panel->refreshMonsterPanel();
    ASSERT_NE(panel->getUnitThum(), nullptr);
    ASSERT_NE(panel->getUnitThum()->getTexture(), nullptr);
    EXPECT_EQ(panel->getUnitThum()->getTexture()->getPixelsWide(), kUnitThumSide);
    EXPECT_EQ(thum->getParent(), nullptr) << "the frame left the layer";
}

// The wide bar's place belongs to whichever panel is main, so a change must move one bar in and
// hide the other. If only the new main panel were updated, two names and two wide bars would be
// drawn at the same controls.
TEST_F(EnemyPanels, MovingTheMainPanelSwapsTheWideAndTheMiniBar) {
    FixtureUnit* a = enemy(0);
    FixtureUnit* b = enemy(1);
    RefPtr<MonsterPanelManager> panels = side<MonsterPanelManager>({a, b});
    MonsterPanel* pa = panels->getMonsterPanel(a);
    MonsterPanel* pb = panels->getMonsterPanel(b);
    // This place comes from the manager: a panel made alone has its wide bar beside its own point.
    EXPECT_EQ(pa->getHpbar()->getBasePosition(), rect("enemy_hp_gage").origin);

    panels->setMainPanelAtObject(b);
    panels->updatePanelPosiotion();
    EXPECT_FALSE(pa->isMainPanel());
    EXPECT_TRUE(pb->isMainPanel());
    // The panel that is no longer main has its mini bar at its own unit's point.
    EXPECT_EQ(pa->getMiniHpbar()->getBasePosition(), BattleUtils::getUnitMiniHpBarPoint(a));
    EXPECT_EQ(pb->getHpbar()->getBasePosition(), rect("enemy_hp_gage").origin);
    EXPECT_EQ(namePoint(pb), rect("enemy_name").origin);
    EXPECT_TRUE(pb->getUnitName()->isVisible());
    EXPECT_FALSE(pa->getUnitName()->isVisible());
    EXPECT_TRUE(pb->getHpbar()->getBar()->isVisible());
    EXPECT_FALSE(pa->getHpbar()->getBar()->isVisible());
}

TEST_F(EnemyPanels, MiniBarsShowOnlyWithALockAndForEnemiesAtHome) {
    // Together the rows say that a living enemy's mini bar shows while a lock is set, and on the
    // enemy's turn only if that enemy stands at home. On the player's turn being away makes no
    // difference.
    struct Case {
        const char* what;
        bool lock;
        int turn;
        bool away, dead;
        bool shown;
    } cases[] = {
        {"no lock", false, BattleManager::SIDE_PLAYER, false, false, false},
        {"lock, player's turn", true, BattleManager::SIDE_PLAYER, false, false, true},
        {"lock, player's turn, away", true, BattleManager::SIDE_PLAYER, true, false, true},
        {"lock, enemy's turn, at home", true, BattleManager::SIDE_ENEMY, false, false, true},
        {"lock, enemy's turn, away", true, BattleManager::SIDE_ENEMY, true, false, false},
        {"lock, dead", true, BattleManager::SIDE_PLAYER, false, true, false},
    };
    for (const Case& c : cases) {
        std::vector<BattleUnit*> three = {enemy(0), enemy(1), enemy(2)};
        RefPtr<MonsterPanelManager> panels = side<MonsterPanelManager>(three);
        // The middle unit is neither the locked one nor the main panel's, so the result does not
        // depend on those two roles.
        BattleUnit* probe = three[1];
        manager()->setLockTarget(c.lock ? three[0] : nullptr);
        manager()->setNowTurn(c.turn);
        // Moves it from x = 300 to 210 and leaves its home point alone, which is what makes it
        // away.
        if (c.away) probe->setPosition(probe->getDefaultX() - 90, probe->getDefaultY());
        if (c.dead) probe->setUnitState(BattleUnit::STATE_DEAD);
        // The lock, turn, position and state are all set before this call, which has to bring the
        // bars in line with them.
        panels->updateHp();
        EXPECT_EQ(miniBarShown(panels->getMonsterPanel(probe)), c.shown) << c.what;
        // The third unit is alive and at home in each row, so its bar follows the lock alone. It
        // would catch a rule that hides the whole side when one enemy is away or dead.
        EXPECT_EQ(miniBarShown(panels->getMonsterPanel(three[2])), c.lock) << c.what << ": a bystander";
    }
    // The manager outlives the units in TearDown, so the lock on one of them is taken off first.
    manager()->setLockTarget(nullptr);
}

TEST_F(EnemyPanels, AnEventMissionHidesEverythingAndClearsEveryOpacity) {
    // Set before the panels are built, so that they are created in an event mission too.
    BattleState::shared()->setBattleMode(kEventMission);
    ASSERT_TRUE(manager()->isEventMission());
    FixtureUnit* a = enemy(0);
    FixtureUnit* b = enemy(1);
    RefPtr<MonsterPanelManager> panels = side<MonsterPanelManager>({a, b});
    // A lock would normally bring up the mini bars, so finding them hidden shows that the event
    // mission wins over it.
    manager()->setLockTarget(a);
    for (BattleUnit* unit : {a, b}) {
        MonsterPanel* panel = panels->getMonsterPanel(unit);
        panel->setVisible(true);
        EXPECT_FALSE(panel->isPanelVisible()) << "shown stores hidden";
        panel->updateVisible();
        // The 200 asked for must reach no part: the name, the sprites and both bars are all
        // expected at 0, on the main panel and on the other one.
        panel->setOpacity(200);
        EXPECT_FALSE(panel->getUnitName()->isVisible());
        EXPECT_FALSE(panel->getUnitThum()->isVisible());
        EXPECT_FALSE(panel->getHpbar()->getBar()->isVisible());
        EXPECT_FALSE(miniBarShown(panel));
        EXPECT_EQ(panel->getUnitName()->getOpacity(), 0);
        for (GameSprite* s : {panel->getUnitThum(), panel->getElemIcon(), panel->getThumBase(), panel->getThumBaseLine(),
                              panel->getHpbar()->getBar(), panel->getMiniHpbar()->getBar()})
            EXPECT_EQ(s->getOpacity(), 0);
    }
    manager()->setLockTarget(nullptr);
}

TEST_F(EnemyPanels, TheHeadIconCyclesEveryNinetyTicksAtTheBuffIconPoint) {
    FixtureUnit* unit = enemy(0);
    ASSERT_NE(unit->getBuffList().set(8, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "10", 3, 0), nullptr);
    ASSERT_TRUE(unit->getBadStateList().set(BattleUnitBadStateList::POISON, 0, 3, ""));
    // The lists of shown icons are read only after both evaluation lists have been brought up to
    // date.
    unit->getBuffList().updateEvaluationList();
    unit->getBadStateList().updateEvaluationList();
    ASSERT_EQ(unit->getStateIconListDisp(3).size(), 1u);
    BattleUnitState* buff = unit->getStateIconListDisp(3)[0];
    BattleUnitState* bad = unit->getBadStateIconListDisp().at(0);
    RefPtr<MonsterPanelManager> panels = side<MonsterPanelManager>({unit});
    MonsterPanel* panel = panels->getMonsterPanel(unit);

    std::vector<BattleUnitState*> shown;
    // Runs one tick past three periods. With a period of 90 the icon is noted at ticks 0, 90, 180
    // and 270, giving buff, bad state, buff, bad state, so the cycle is seen to wrap around.
    for (int tick = 0; tick <= 3 * MonsterPanel::ICON_PERIOD; ++tick) {
        // Asked for before update moves the tick on, so tick 0 already shows the first icon and
        // tick 89 still shows the same one.
        panel->updateHeadIcon();
        if (tick % MonsterPanel::ICON_PERIOD == 0) shown.push_back(panel->getHeadState());
        if (tick % MonsterPanel::ICON_PERIOD == MonsterPanel::ICON_PERIOD - 1)
            EXPECT_EQ(panel->getHeadState(), shown.back()) << "still the same at tick " << tick;
        panels->update();
    }
    EXPECT_EQ(shown, (std::vector<BattleUnitState*>{buff, bad, buff, bad}));
    Node* icon = panel->getHeadState()->getIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    // Anchored at the middle of its bottom edge, the icon stands on the point and grows upwards
    // from it.
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0.5f, 0));
    // The buff icon point is in UI coordinates while a node's position is in the engine's, so the
    // two can be compared only after conversion.
    EXPECT_EQ(icon->getPosition(), Coord::UItoCCS(BattleUtils::getUnitBuffIconPoint(unit)));

    // Hiding for an action and for the global flag must each take effect at the next
    // updateHeadIcon, without waiting for the period to end.
    unit->setUnitState(BattleUnit::STATE_ACTION);
    panel->updateHeadIcon();
    EXPECT_FALSE(icon->isVisible()) << "hidden while the unit acts";
    unit->setUnitState(BattleUnit::STATE_WAIT);
    panel->updateHeadIcon();
    EXPECT_TRUE(icon->isVisible());
    BattleState::shared()->setHeadIconInvalid(true);
    panel->updateHeadIcon();
    EXPECT_FALSE(icon->isVisible()) << "hidden while head icons are off";
    BattleState::shared()->setHeadIconInvalid(false);
}

// The head icon's candidates: the shown buffs raising, then the others,
// then those lowering, each in the list's order, then the shown bad states a
// heal can clear; the same as the separate lists give.
TEST_F(EnemyPanels, TheHeadIconsComeByCategoryThenTheBadStatesAHealClears) {
    // In the first row kind 1 is in category 1, kinds 8 and 21 in category 3 and kind 2 in
    // category 2, so the input 2, 8, 1, 21 comes out as 1, 8, 21, 2. Bad state 12 is left out in
    // both rows that set it.
    struct Case {
        std::vector<int> buffs;
        std::vector<int> badStates;
        std::vector<int> kinds;  // buff kinds, then 1000 + bad state id
    } cases[] = {
        {{2, 8, 1, 21}, {}, {1, 8, 21, 2}},
        {{4, 3}, {BattleUnitBadStateList::POISON, 12}, {3, 4, 1000 + BattleUnitBadStateList::POISON}},
        {{}, {12}, {}},
        {{21, 6, 5, 12}, {}, {5, 21, 12, 6}},
    };
    for (const Case& c : cases) {
        FixtureUnit* unit = enemy(0);
        unit->getBuffList().removeAllObjects();
        unit->getBadStateList().clear();
        for (int kind : c.buffs)
            ASSERT_NE(unit->getBuffList().set(kind, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "10", 3, 0), nullptr) << kind;
        for (int id : c.badStates) ASSERT_TRUE(unit->getBadStateList().set(id, 0, 3, "")) << id;
        unit->getBuffList().updateEvaluationList();
        unit->getBadStateList().updateEvaluationList();
        std::vector<BattleUnitState*> apart;
        // The categories are read as 1, 3, 2, not in numeric order. This builds the expected list
        // from the separate ones.
        for (int category : {1, 3, 2})
            for (BattleUnitBuff* b : unit->getStateIconListDisp(category)) apart.push_back(b);
        for (BattleUnitBadState* s : unit->getBadStateIconListDisp()) apart.push_back(s);
        // Starts with a stale null entry. The exact comparison below holds only if
        // collectHeadIcons empties the list before filling it.
        std::vector<BattleUnitState*> together = {nullptr};
        unit->collectHeadIcons(together);
        EXPECT_EQ(together, apart);
        std::vector<int> kinds;
        for (BattleUnitState* s : together) {
            // Both sorts of state share one list, so the type is asked for here. Adding 1000 keeps
            // bad state 12 from being taken for buff kind 12.
            if (auto* b = dynamic_cast<BattleUnitBuff*>(s)) kinds.push_back(b->getBuffID());
            else kinds.push_back(1000 + static_cast<BattleUnitBadState*>(s)->getBadStateID());
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// A rival's QB gauge full, its SQB gauge empty.
void fillQb(BattleUnit* unit) {
    // Cost and gauge are equal, so the first stage stands at 1000 / 1000, a full hundred, and the
    // second at 0 / 1000.
    unit->getSkill()->setKorvBurstCost(1000);
    unit->getExtraSkill()->setKorvBurstCost(1000);
    unit->setNowSkillGage(1000);
    unit->setNowExtraSkillGage(0);
}

// Goes through RivalParty instead of the side() helper, to check that the party itself builds
// arena panels, chooses the first unit's as main and places them.
TEST_F(EnemyPanels, TheRivalPartyMakesTheArenaSetWithTheFirstUnitMain) {
    RefPtr<RivalParty> rivals = adoptRef(new RivalParty());
    for (int place = 0; place < 3; ++place) rivals->addBattleUnit(enemy(place));
    rivals->createPanelManager(scene());
    ArenaPanelManager* panels = rivals->getArenaPanelManager();
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->isArena());
    ASSERT_EQ(panels->getPanelCount(), 3);
    // The manager hands out the base panel type. The cast gives null if it built mission panels,
    // which the next assertion reports.
    auto* main = dynamic_cast<ArenaPanel*>(panels->getMainPanel());
    ASSERT_NE(main, nullptr) << "arena panels, the first unit's main";
    EXPECT_EQ(main, panels->getMonsterPanel(rivals->getBattleUnit(0)));
    EXPECT_EQ(main->getHpbar()->getBasePosition(), rect("arena_enemy_hp_gage_base").origin);
    EXPECT_EQ(namePoint(main), rect("arena_enemy_name").origin);
    ASSERT_NE(main->getSkillbar(), nullptr);
    EXPECT_EQ(main->getSkillbar()->getBasePosition(), rect("arena_enemy_qb_gage").origin);
    // Lets go of the panel set while the scene it was created for is still open.
    rivals->setArenaPanelManager(nullptr);
}

TEST_F(EnemyPanels, TheMainRivalShowsItsGaugeAndLocksShowNoMiniBar) {
    FixtureUnit* a = enemy(0);
    FixtureUnit* b = enemy(1);
    fillQb(a);
    RefPtr<ArenaPanelManager> panels = side<ArenaPanelManager>({a, b});
    auto* pa = static_cast<ArenaPanel*>(panels->getMonsterPanel(a));
    auto* pb = static_cast<ArenaPanel*>(panels->getMonsterPanel(b));
    // Only the rival named here has its gauge refreshed; b is never given one to show in this
    // test.
    panels->updateQb(a);
    ArenaSkillBar* gauge = pa->getSkillbar();
    EXPECT_EQ(gauge->getPecentage(), 100);
    EXPECT_TRUE(gauge->getBar()->isVisible());
    // The fill is drawn by cutting the texture's width, so at 100 the cut must be as wide as the
    // bar's whole rectangle.
    EXPECT_EQ(gauge->getBar()->getTextureRect().size.width, gauge->getBarRect().size.width) << "drawn full";
    EXPECT_FALSE(pb->getSkillbar()->getBar()->isVisible());

    panels->setMainPanelAtObject(b);
    panels->updatePanelPosiotion();
    // The gauge is still full: it is hidden because its panel lost the main place, not because it
    // ran empty.
    EXPECT_FALSE(gauge->getBar()->isVisible()) << "no longer the main panel";

    manager()->setLockTarget(a);
    panels->updateHp();
    // On the mission side the same lock shows the mini bars. The arena set must leave them hidden,
    // for the locked rival as well.
    for (BattleUnit* unit : {a, b}) EXPECT_FALSE(miniBarShown(panels->getMonsterPanel(unit)));
    manager()->setLockTarget(nullptr);
}

TEST_F(EnemyPanels, TheRivalsGaugeAddsItsTwoStagesEachHeldToAHundred) {
    // Each stage is its gauge as a percentage of its cost, and the two are added: 1000 and 500 of
    // 1000 give 100 + 50 = 150. A fraction is dropped, not rounded, so 999 of 1000 shows 99 and
    // the first stage does not look full too early.
    struct Case {
        int qb, sqb, qbCost;
        float shown;
    } cases[] = {{1000, 0, 1000, 100}, {1000, 1000, 1000, 200}, {999, 0, 1000, 99}, {1000, 500, 1000, 150},
                 // A QB cost of 0 holds no QB gauge: only the SQB stage counts.
                 {50, 500, 0, 50}};
    for (const Case& c : cases) {
        FixtureUnit* unit = enemy(0);
        RefPtr<ArenaPanelManager> panels = side<ArenaPanelManager>({unit});
        unit->getSkill()->setKorvBurstCost(c.qbCost);
        unit->getExtraSkill()->setKorvBurstCost(1000);
        unit->setNowSkillGage(c.qb);
        unit->setNowExtraSkillGage(c.sqb);
        panels->updateQb(unit);
        auto* panel = static_cast<ArenaPanel*>(panels->getMainPanel());
        EXPECT_EQ(panel->getSkillbar()->getPecentage(), c.shown) << c.qb << "/" << c.sqb << " cost " << c.qbCost;
    }
}

// The gauge is a part that only arena panels have, so it needs its own check that it follows the
// fade of the rest of the panel.
TEST_F(EnemyPanels, ADefeatedRivalsGaugeFadesWithItsPanel) {
    FixtureUnit* a = enemy(0);
    fillQb(a);
    RefPtr<ArenaPanelManager> panels = side<ArenaPanelManager>({a});
    auto* panel = static_cast<ArenaPanel*>(panels->getMainPanel());
    panels->updateQb(a);
    panels->onDead(a);
    // Compared on every frame, since a gauge that merely vanished at the end would pass a check of
    // the last frame alone. Ten updates are enough to bring the alpha down to 0.
    for (int frame = 0; frame < 10; ++frame) {
        panels->update();
        EXPECT_EQ(panel->getSkillbar()->getBar()->getOpacity(), panel->getFadeAlpha()) << frame;
        EXPECT_EQ(panel->getHpbar()->getBar()->getOpacity(), panel->getFadeAlpha()) << frame;
    }
    EXPECT_EQ(panel->getFadeAlpha(), 0);
    // Revival restores the full opacity at once, without further updates.
    panels->onRevive(a);
    EXPECT_EQ(panel->getSkillbar()->getBar()->getOpacity(), 255);
    panel->setVisible(false);
    EXPECT_FALSE(panel->getSkillbar()->getBar()->isVisible());
    // The panel is still the main one with a full gauge, so this refresh would bring the gauge
    // back if it looked only at that and not at the panel's own hidden state.
    panel->updateVisible();
    EXPECT_FALSE(panel->getSkillbar()->getBar()->isVisible()) << "a hidden panel keeps its gauge hidden";
}

TEST_F(EnemyPanels, AnEmptiedSideTouchesNoReleasedPanel) {
    FixtureUnit* a = enemy(0);
    RefPtr<ArenaPanelManager> panels = side<ArenaPanelManager>({a, enemy(1)});
    panels->removeAllObject();
    // Panels waiting in the pool are destroyed here, so a main panel pointer kept by the manager
    // would now point at freed memory.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(panels->getMainPanel(), nullptr);
    // With no main panel and no panel for a, placing and gauge updates must find nothing to do.
    // The unit itself is still alive, held by units.
    panels->updatePanelPosiotion();
    panels->updateQb(a);
    EXPECT_EQ(panels->getPanelCount(), 0);
}

}  // namespace
