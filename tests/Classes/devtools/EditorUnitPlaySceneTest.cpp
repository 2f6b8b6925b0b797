// The unit, monster and party-combo previews built headless: their party
// settings, commands and pages, the actions the commands start, the
// monster's drag and name, the combo's start on a free engine, the shared
// switches and the start delay, and the faults of missing data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EditorParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleXqbScriptEngine.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "devtools/EditorBattleManager.h"
#include "devtools/EditorUnitPlayScene.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserUnitInfo.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

namespace {

using engine::Vec2;

// Each test first stores the master records it needs, then open() builds a Recording scene over
// them. That scene's createBattleManager hands out a RecordingManager, which writes into the
// scene's own actions and frames instead of running the battle. Commands go in through
// touchCommand or useSkillCommand and come back as logged startAction calls, so a test compares
// the log with the commands it gave. Master lists, script engines, layers and the director are
// shared between tests, so TearDown puts back what a test may have changed.
constexpr int kUnit = 73001;
constexpr int kPartner = 73002;
constexpr int kSkill = 73100;
constexpr int kExtra = 73200;
constexpr int kMonster = 74001;
constexpr int kSkillSet = 74100;
constexpr int kMonsterSkills = 74200;
constexpr int kCombo = 75001;

// A skill is stored as two records under one id, the skill itself and its level 1. Both are handed
// over as raw pointers and not deleted here.
void addSkill(int id, const std::string& name) {
    auto* skill = new SkillMst();
    skill->setSkillID(id);
    skill->setSkillName(name);
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(id);
    level->setLv(1);
    SkillLevelMstList::shared()->addObject(level);
}

// `skills` is a comma-separated list of skill ids, the normal skill first and the extra skill
// second; an empty string gives a unit with the attack alone.
void addUnit(int id, const std::string& skills) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    unit->setUnitName("unit" + std::to_string(id));
    unit->setSkillInfo(skills);
    unit->setAtkMax(100);
    unit->setDefMax(100);
    UnitMstList::shared()->addObject(unit);
}

// A monster whose skill set names `skills` skills, the master knowing all
// but those of `unknown`.
void addMonster(int skills, const std::vector<int>& unknown = {}) {
    // For three skills this builds "74200:0,74201:0,74202:0"; for none it stays empty.
    std::string info;
    for (int i = 0; i < skills; ++i) {
        const int id = kMonsterSkills + i;
        info += (i ? "," : "") + std::to_string(id) + ":0";
        // `unknown` holds positions counted from 0, not ids: {1} keeps 74201 in the skill set's
        // text but stores no skill record for it.
        if (std::find(unknown.begin(), unknown.end(), i) == unknown.end()) addSkill(id, "m" + std::to_string(i));
    }
    auto* set = new MonsterSkillSetMst();
    set->setMonsterSkillSetID(kSkillSet);
    set->setSkillInfo(info);
    MonsterSkillSetMstList::shared()->storeRecord(set);
    auto* mst = new MonsterMst();
    mst->setMonsterID(kMonster);
    mst->setMonsterName("Mole");
    mst->setHp(80);
    mst->setMinActCnt(1);
    mst->setMaxActCnt(1);
    mst->setMonsterSkillSetID(kSkillSet);
    MonsterMstList::shared()->addObject(kMonster, mst);
}

// One logged startAction call. The tests expect kind 0 from the attack command and kind 1 from a
// skill command.
struct Action {
    int kind;
    int selected;  // the selected skill's id, 0 for none
};

// Records the actions asked for and the frames the battle ran.
template <class Base>
class RecordingManager : public Base {
public:
    // Both pointers are borrowed from the scene that creates the manager, so the manager must not
    // be run after that scene is gone.
    explicit RecordingManager(std::vector<Action>* log, int* frames) : _log(log), _frames(frames) {}
    // The base version is not called, so no action really starts. The skill id is copied at the
    // moment of the call, because the next command selects another skill on the same unit.
    void startAction(BattleUnit* unit, int kind) override {
        _log->push_back({kind, unit->getSelectSkill() ? unit->getSelectSkill()->getSkillID() : 0});
    }
    // Counts instead of updating, so `frames` shows how many updates got past the scene's start
    // delay.
    void updateChild() override { ++*_frames; }

private:
    std::vector<Action>* _log;
    int* _frames;
};

// Wraps a real scene and swaps only its battle manager and its connect step; commands, pages and
// layout stay those of Scene.
template <class Scene, class Manager>
class Recording : public Scene {
public:
    // The manager gets the addresses of this scene's own members, which stay put because open()
    // creates the scene on the heap and never copies it.
    EditorBattleManager* createBattleManager() override { return new RecordingManager<Manager>(&actions, &frames); }
    void initConnect() override {}
    std::vector<Action> actions;
    int frames = 0;
};

using UnitScene = Recording<EditorPlayerUnitPlayScene, EditorUnitBattleManager>;
using MonsterScene = Recording<EditorMonsterUnitPlayScene, EditorMonsterBattleManager>;
using ComboScene = Recording<EditorXQBPlayScene, EditorUnitBattleManager>;

class EditorUnitPlay : public tv2test::GameLayersFixture {
protected:
    void TearDown() override {
        // The member would otherwise live until the fixture object is destroyed, which is after
        // the base TearDown has run.
        scene.reset();
        // The start flags sit in a shared list; left set, they would leave the next combo test
        // without a free engine.
        for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i)
            BattleXqbScriptEngineList::shared()->getEngine(i)->setStartFlg(false);
        EditorPartySettingList::shared()->rmeoveAllObjects();
        // A test that stops while slow would pass its 0.1 second interval on to the next one.
        engine::Director::getInstance()->setAnimationInterval(1.0 / 60);
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // Master records must be stored before this call, since initialize builds the scene from the
    // id set just before it. The returned pointer is good while `scene` holds the object, so a
    // second open() in one test may end the first scene.
    template <class Scene>
    Scene* open(const std::string& id) {
        auto* s = new Scene();
        scene = s;
        s->setParams(nullptr, id, false);
        s->initialize();
        return s;
    }
    static engine::Node* child(int layer, int tag) { return LayerManager::getInstance()->get(layer)->getChildByTag(tag); }
    // A missing node or one that is no GameSprite gives (-1, -1), so a position check fails with a
    // readable value instead of crashing.
    static Vec2 at(engine::Node* node) {
        auto* sprite = dynamic_cast<GameSprite*>(node);
        return sprite ? sprite->getPositionUI() : Vec2(-1, -1);
    }
    static Vec2 place(BattleUnit* unit) { return Vec2(unit->getX(), unit->getY()); }
    std::string name() const { return scene->getNameLabel() ? scene->getNameLabel()->getString() : "(none)"; }

    engine::RefPtr<EditorBaseUnitPlayScene> scene;
};

TEST_F(EditorUnitPlay, TheUnitsCommandsStandInTheirSlotsAndStartTheirActions) {
    addSkill(kSkill, "Flame Lance");
    addSkill(kExtra, "Nova");
    addUnit(kUnit, std::to_string(kSkill) + "," + std::to_string(kExtra));
    auto* s = open<UnitScene>(std::to_string(kUnit));
    EXPECT_EQ(s->getCommands(), (std::vector<std::string>{"通常攻撃", "Flame Lance", "Nova"}));
    EXPECT_EQ(s->getCommandTags(), (std::vector<int>{30000, 30001, 30002}));
    // The tag less 30000 is the slot, in two columns 270 apart and rows 100 apart: slot 1 is 30 +
    // 270 = 300 on the first row, slot 2 wraps to x 30, y 730 + 100 = 830.
    EXPECT_EQ(at(child(63, 30000)), Vec2(30, 730));
    EXPECT_EQ(at(child(63, 30001)), Vec2(300, 730));
    EXPECT_EQ(at(child(63, 30002)), Vec2(30, 830));
    EXPECT_EQ(name(), "unit" + std::to_string(kUnit));
    EXPECT_NE(child(62, EditorBaseUnitPlayScene::FLIP_TAG), nullptr) << "the unit scene has 反転";
    BattleUnit* unit = s->getActiveUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(place(unit), Vec2(464, 380));
    EXPECT_EQ(place(s->getBattleManager()->getEnemyPartyList()->getBattleUnitList().at(0)), Vec2(128, 480));
    // The commands run in list order, so the log's index matches the slot; the size is asserted
    // before any entry is read.
    for (int tag : {30000, 30001, 30002}) s->touchCommand(tag);
    ASSERT_EQ(s->actions.size(), 3u);
    EXPECT_EQ(s->actions[0].kind, 0);
    EXPECT_EQ(s->actions[1].kind, 1);
    EXPECT_EQ(s->actions[1].selected, kSkill);
    EXPECT_EQ(s->actions[2].kind, 1);
    EXPECT_EQ(s->actions[2].selected, kExtra);
}

// The extra skill keeps tag 30002 and its place when the normal skill is
// one the skill master lacks.
TEST_F(EditorUnitPlay, AnExtraSkillWithoutANormalSkillKeepsItsOwnTag) {
    addSkill(kExtra, "Nova");
    // kSkill + 50 is never stored, so the unit names a normal skill that cannot be found while its
    // extra skill can.
    addUnit(kUnit, std::to_string(kSkill + 50) + "," + std::to_string(kExtra));
    auto* s = open<UnitScene>(std::to_string(kUnit));
    ASSERT_NE(s->getActiveUnit(), nullptr);
    ASSERT_NE(s->getActiveUnit()->getExtraSkill(), nullptr);
    EXPECT_EQ(s->getCommands(), (std::vector<std::string>{"通常攻撃", "Nova"}));
    EXPECT_EQ(s->getCommandTags(), (std::vector<int>{30000, 30002}));
    EXPECT_EQ(child(63, 30001), nullptr);
    EXPECT_EQ(at(child(63, 30002)), Vec2(30, 830));
    // Both tags are touched but one action is expected, and its skill id shows that it came from
    // 30002.
    s->touchCommand(30001);
    s->touchCommand(30002);
    ASSERT_EQ(s->actions.size(), 1u) << "no known normal skill: its tag does nothing";
    EXPECT_EQ(s->actions[0].selected, kExtra);
}

// The attack counts as a command too, so a page count is (skills + 1) / 8 rounded up: 16 skills
// make 17 commands, which fill two pages and leave one for the third.
struct PageCase {
    int skills;
    int pages;
    bool arrows;
    int lastPageCommands;
};

class EditorMonsterPages : public EditorUnitPlay, public ::testing::WithParamInterface<PageCase> {};

// Opens on page 0 and walks round the ends in both directions. With a single page both steps stay
// on page 0, which the same expectations cover.
TEST_P(EditorMonsterPages, EightCommandsAPageWithArrowsOnlyForMore) {
    const PageCase& c = GetParam();
    addMonster(c.skills);
    auto* s = open<MonsterScene>(std::to_string(kMonster));
    ASSERT_EQ(static_cast<int>(s->getCommands().size()), c.skills + 1);
    EXPECT_EQ(s->getMaxPage(), c.pages);
    EXPECT_EQ(child(62, EditorMonsterUnitPlayScene::PREV_PAGE_TAG) != nullptr, c.arrows);
    EXPECT_EQ(child(62, EditorMonsterUnitPlayScene::NEXT_PAGE_TAG) != nullptr, c.arrows);
    if (c.arrows) {
        // Both arrows lie on the screen, the previous one mirrored where it stands.
        engine::Node* prev = child(62, EditorMonsterUnitPlayScene::PREV_PAGE_TAG);
        EXPECT_EQ(at(prev), Vec2(2, 246));
        // The position alone would not show this: a sprite mirrored about its own origin can stand
        // at x 2 and still reach left of the screen.
        EXPECT_GE(prev->getBoundingBox().getMinX(), 0) << "not turned off the screen's edge";
        EXPECT_EQ(at(child(62, EditorMonsterUnitPlayScene::NEXT_PAGE_TAG)), Vec2(290, 246));
    }
    // Monster commands start at tag 30003, not 30000. The eighth is therefore 30010, in the second
    // column of the fourth row: x 300, y 730 + 3 * 100 = 1030.
    EXPECT_EQ(at(child(63, 30003)), Vec2(30, 730));
    if (c.skills + 1 >= 8) EXPECT_EQ(at(child(63, 30010)), Vec2(300, 1030)) << "the eighth slot";
    EXPECT_EQ(child(63, 30011), nullptr) << "the ninth command waits for page 2";
    s->decPage();
    EXPECT_EQ(s->getPage(), c.pages - 1) << "back from page 0 is the last page";
    // Each command accounts for two children of layer 63, so one command on the last page means 2.
    // A larger count would mean that the page before was not cleared.
    EXPECT_EQ(static_cast<int>(LayerManager::getInstance()->get(63)->getChildrenCount()), c.lastPageCommands * 2);
    s->incPage();
    EXPECT_EQ(s->getPage(), 0) << "on from the last page is page 0";
}

// 7 skills fill one page exactly, 8 spill one command onto a second, 16 do the same for a third,
// and 0 leaves only the attack.
INSTANTIATE_TEST_SUITE_P(Counts, EditorMonsterPages,
                         ::testing::Values(PageCase{7, 1, false, 8}, PageCase{8, 2, true, 1},
                                           PageCase{16, 3, true, 1}, PageCase{0, 1, false, 1}));

TEST_F(EditorUnitPlay, TheMonsterStandsLeftHasNoFlipAndShowsItsDoubledPlace) {
    addMonster(2);
    auto* s = open<MonsterScene>(std::to_string(kMonster));
    EXPECT_EQ(child(62, EditorBaseUnitPlayScene::FLIP_TAG), nullptr) << "no 反転";
    EXPECT_NE(child(62, EditorBaseUnitPlayScene::SLOW_TAG), nullptr);
    ASSERT_NE(s->getActiveUnit(), nullptr);
    EXPECT_EQ(place(s->getActiveUnit()), Vec2(128, 480));
    EXPECT_EQ(place(s->getBattleManager()->getEnemyPartyList()->getBattleUnitList().at(0)), Vec2(464, 380));
    // The label shows twice the unit's place: 128 * 2 = 256 and 480 * 2 = 960.
    EXPECT_EQ(name(), "Mole (256,960)");
    const engine::Rect before = s->getTouchRect();
    // The unit goes to (138, 475), so the label reads (276,950), while the touch rectangle moves
    // by the plain 10 and -5. The default x has to follow to 138 as well.
    s->dragBy(Vec2(10, -5));
    EXPECT_FLOAT_EQ(s->getTouchRect().origin.x, before.origin.x + 10);
    EXPECT_FLOAT_EQ(s->getTouchRect().origin.y, before.origin.y - 5);
    EXPECT_EQ(name(), "Mole (276,950)");
    EXPECT_EQ(s->getActiveUnit()->getDefaultX(), 138);
    EXPECT_NE(child(EditorMonsterUnitPlayScene::DRAG_LAYER, EditorMonsterUnitPlayScene::DRAG_TAG), nullptr);
}

// A long touch on the monster starts the drag; each move carries it and
// its touch rectangle; the touch's end stops it.
TEST_F(EditorUnitPlay, ALongTouchOnTheMonsterDragsItUntilTheTouchEnds) {
    addMonster(1);
    auto* s = open<MonsterScene>(std::to_string(kMonster));
    const engine::Rect before = s->getTouchRect();
    ASSERT_NE(child(EditorMonsterUnitPlayScene::DRAG_LAYER, EditorMonsterUnitPlayScene::DRAG_TAG), nullptr);
    const Vec2 grip(before.getMidX(), before.getMidY());
    // Takes a point in UI coordinates and fills in the matching GL point, so the scene can read
    // either one.
    auto touchAt = [](const Vec2& ui) {
        engine::RefPtr<engine::Touch> t = engine::adoptRef(new engine::Touch());
        t->setTouchInfo(0, ui, engine::Director::getInstance()->convertToGL(ui));
        return t;
    };
    s->onTouchLong(touchAt(Vec2(600, 100)).get(), nullptr);
    EXPECT_FALSE(s->isDragging()) << "away from the monster";
    // Headless figures have no size: the touch is taken as one on the rectangle.
    GameScene::forceTouchTagEnable(EditorMonsterUnitPlayScene::DRAG_LAYER, EditorMonsterUnitPlayScene::DRAG_TAG);
    s->onTouchLong(touchAt(grip).get(), nullptr);
    // The forced tag is static state of GameScene, so it is lifted at once; otherwise it would
    // reach into the moves below and into later tests.
    GameScene::forceTouchTagDisable();
    ASSERT_TRUE(s->isDragging());
    s->onTouchMoved(touchAt(grip + Vec2(10, -5)).get(), nullptr);
    // The same point a second time must add nothing: the offset stays 10, where a drag that added
    // the distance from the grip on each move would reach 20.
    s->onTouchMoved(touchAt(grip + Vec2(10, -5)).get(), nullptr);
    EXPECT_FLOAT_EQ(s->getTouchRect().origin.x, before.origin.x + 10);
    EXPECT_FLOAT_EQ(s->getTouchRect().origin.y, before.origin.y - 5);
    EXPECT_EQ(name(), "Mole (276,950)");
    s->onTouchEnded(touchAt(grip + Vec2(10, -5)).get(), nullptr);
    EXPECT_FALSE(s->isDragging());
    // The monster would have moved visibly with this offset, so the unchanged label proves that
    // the drag has ended.
    s->onTouchMoved(touchAt(grip + Vec2(50, 50)).get(), nullptr);
    EXPECT_EQ(name(), "Mole (276,950)") << "no drag after the touch ended";
}

TEST_F(EditorUnitPlay, AMonsterSkillCommandSelectsItsOwnSkillAndNothingPastTheList) {
    // Skill 1 of three is unknown to the master: no command for it.
    addMonster(3, {1});
    auto* s = open<MonsterScene>(std::to_string(kMonster));
    EXPECT_EQ(s->getCommands(), (std::vector<std::string>{"通常攻撃", "m0", "m2"}));
    BattleUnit* unit = s->getActiveUnit();
    ASSERT_NE(unit, nullptr);
    // Command numbers follow the shown list, not the skill set. With skill 1 left out, command 2
    // is "m2", id 74202, and command 1 is "m0", id 74200.
    s->useSkillCommand(2);
    s->useSkillCommand(1);
    ASSERT_EQ(s->actions.size(), 2u);
    EXPECT_EQ(s->actions[0].kind, 1);
    EXPECT_EQ(s->actions[0].selected, kMonsterSkills + 2) << "the command's own skill";
    EXPECT_EQ(s->actions[1].selected, kMonsterSkills);
    // The list has entries 0 to 2: 3 lies past its end, and 0 is the attack, which is not a skill
    // command.
    s->useSkillCommand(3);
    s->useSkillCommand(0);
    EXPECT_EQ(s->actions.size(), 2u) << "no such command";
    // A skill the unit's list has lost: its command does nothing.
    const_cast<engine::RefVector<BattleUnitSkill>&>(unit->getSkillList()).clear();
    // Command 1 worked above, so only the emptied skill list can keep the count at 2.
    s->useSkillCommand(1);
    EXPECT_EQ(s->actions.size(), 2u);
}

TEST_F(EditorUnitPlay, AMonsterWithoutARecordGetsOnlyTheAttack) {
    auto* s = open<MonsterScene>("74999");
    EXPECT_EQ(s->getCommands(), (std::vector<std::string>{"通常攻撃"}));
    EXPECT_EQ(s->getMaxPage(), 1);
    // With no record behind the unit these calls only have to return without starting an action;
    // the icons are toggled twice to run both the on and the off path.
    s->useSkillCommand(1);
    s->dragBy(Vec2(1, 1));
    s->toggleIcons();
    s->toggleIcons();
    EXPECT_TRUE(s->actions.empty());
}

TEST_F(EditorUnitPlay, SlowIconsAndTheStartDelay) {
    addUnit(kUnit, "");
    auto* s = open<UnitScene>(std::to_string(kUnit));
    engine::Director* director = engine::Director::getInstance();
    s->toggleSlow();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.1);
    s->toggleSlow();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    // Left while slow: the rest of the game runs at its normal rate again.
    s->toggleSlow();
    s->onSceneInvisible();
    EXPECT_FALSE(s->isSlow());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);

    BattleUnit* unit = s->getActiveUnit();
    ASSERT_NE(unit, nullptr);
    // Put in directly, without a battle action, so that the count shows whether a toggle clears
    // the list.
    unit->getBuffList().set(1, nullptr, 0, 0, "10", 3, 0);
    ASSERT_EQ(unit->getBuffList().getCount(), 1);
    // Icons begin switched off: the first toggle turns them on and keeps the buff, the second
    // turns them off and clears it.
    s->toggleIcons();
    EXPECT_EQ(unit->getBuffList().getCount(), 1) << "turning icons on changes nothing";
    s->toggleIcons();
    EXPECT_EQ(unit->getBuffList().getCount(), 0);

    // The delay is counted in updateEvent calls, so this test must not make any before the loop.
    for (int frame = 1; frame <= 20; ++frame) s->updateEvent();
    EXPECT_EQ(s->frames, 0) << "twenty frames of delay";
    s->updateEvent();
    EXPECT_EQ(s->frames, 1) << "the battle's first update is frame 21";
}

// Entries are split at commas and their fields at colons. An entry of kind 10 gives its second
// field, so "10:9:7" gives "9", "10:" gives an empty id, and "10" without a colon gives nothing.
TEST(EditorXQBCondition, UnitIdsOfKindTen) {
    struct Case {
        const char* condition;
        std::vector<std::string> ids;
    } cases[] = {{"10:1,10:2", {"1", "2"}}, {"5:3,10:4", {"4"}}, {"10", {}}, {"", {}},
                 {"x:1,10:9:7", {"9"}},     {"10:,10:5", {"", "5"}}};
    for (const Case& c : cases) EXPECT_EQ(EditorXQBPlayScene::conditionUnitIds(c.condition), c.ids) << c.condition;
}

class EditorComboPlay : public EditorUnitPlay {
protected:
    void SetUp() override {
        EditorUnitPlay::SetUp();
        addUnit(kUnit, "");
        addUnit(kPartner, "");
        auto* combo = new XQBMst();
        combo->setXqbID(kCombo);
        combo->setXqbName("Twin Flame");
        // The entry of kind 3 between the two units must be skipped without disturbing their
        // order.
        combo->setActivateCond("10:" + std::to_string(kUnit) + ",3:1,10:" + std::to_string(kPartner));
        XQBMstList::shared()->addObject(combo);
    }
};

TEST_F(EditorComboPlay, TheMembersStandInOrderAndStartTakesAFreeEngine) {
    auto* s = open<ComboScene>(std::to_string(kCombo));
    EXPECT_EQ(s->getCommands(), (std::vector<std::string>{"発動"}));
    EXPECT_EQ(name(), "Twin Flame");
    const auto& players = s->getBattleManager()->getPlayerPartyList()->getBattleUnitList();
    ASSERT_EQ(players.size(), 2u);
    // Members stand in the order of the condition, the second 100 lower than the first.
    EXPECT_EQ(place(players[0]), Vec2(464, 380));
    EXPECT_EQ(place(players[1]), Vec2(464, 480));
    ASSERT_EQ(s->getBattleManager()->getEnemyPartyList()->getBattleUnitList().size(), 1u);
    EXPECT_EQ(s->getBattleManager()->getEnemyPartyList()->getBattleUnitList()[0]->getMstID(), kUnit);

    // Engine 0 is marked as running, so a start that ignored the flags would return 0 and not 1.
    BattleXqbScriptEngineList::shared()->getEngine(0)->setStartFlg(true);
    const int index = s->startCombo();
    EXPECT_EQ(index, 1) << "the first free engine";
    EXPECT_TRUE(s->getBattleManager()->getXQBCutinRequestFlg());
    EXPECT_EQ(s->getBattleManager()->getXqbCutinId(), kCombo);
    EXPECT_EQ(BattleXqbScriptEngineList::shared()->getProcXqbMst(1), s->getXqbMst());
}

TEST_F(EditorComboPlay, WithSevenEnginesRunningStartDoesNothing) {
    auto* s = open<ComboScene>(std::to_string(kCombo));
    // With every engine taken, startCombo must give -1 and leave the cut-in request unset.
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i)
        BattleXqbScriptEngineList::shared()->getEngine(i)->setStartFlg(true);
    EXPECT_EQ(s->startCombo(), -1);
    EXPECT_FALSE(s->getBattleManager()->getXQBCutinRequestFlg());
}

TEST_F(EditorComboPlay, AMissingComboShowsItsIdAndStartsNothing) {
    auto* s = open<ComboScene>("75999");
    EXPECT_EQ(name(), "75999");
    EXPECT_EQ(s->getActiveUnit(), nullptr);
    EXPECT_EQ(s->startCombo(), -1);
    EXPECT_FALSE(s->getBattleManager()->getXQBCutinRequestFlg());
    // 25 frames go past the 20 of delay, so the battle is also updated five times without a combo.
    for (int frame = 0; frame < 25; ++frame) s->updateEvent();
}

TEST_F(EditorComboPlay, AConditionWithoutUnitsLeavesThePlayerSideEmpty) {
    auto* combo = new XQBMst();
    combo->setXqbID(kCombo + 1);
    combo->setXqbName("Nobody");
    // The combo's record exists here, unlike in the test above, but kind 3 names no unit and "10"
    // has no id, so there is nobody to start it.
    combo->setActivateCond("3:1,10");
    XQBMstList::shared()->addObject(combo);
    auto* s = open<ComboScene>(std::to_string(kCombo + 1));
    EXPECT_EQ(name(), "Nobody");
    EXPECT_EQ(s->getActiveUnit(), nullptr);
    EXPECT_EQ(s->startCombo(), -1);
}

}  // namespace
