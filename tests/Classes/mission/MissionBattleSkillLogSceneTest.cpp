// The in-battle log: both logs merged by entry number and grouped by wave
// and turn, the names with their letters, the thumbnails and frames, the
// filter, the planned rows and offsets and the work layers it hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/BitmapFontFixture.h"
#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "lib/cri/FileManager.h"
#include "ui/BitmapLabelEx.h"
#include "common/Coord.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionLogInfo.h"
#include "rules/GameUtils.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"

using namespace engine;
using Log = MissionBattleSkillLogScene;

namespace {

// SetUp registers this monster with a thumbnail and unit 10. Tests that need a missing monster or
// skill row use id 999, which is never added.
constexpr int kSlime = 500;
constexpr int kBat = 501;  // no thumbnail of its own
constexpr int kBite = 70;
constexpr int kRoar = 71;  // shown with the special window

// Adds a monster row under its id. An empty thum makes the log fall back on the picture of the
// given unit.
void monster(int id, const std::string& name, const std::string& thum, int unit) {
    auto* row = new MonsterMst();
    row->setMonsterID(id);
    row->setMonsterDispName(name);
    row->setImgThum(thum);
    row->setUnitID(unit);
    MonsterMstList::shared()->addObject(id, row);
}

// Adds a skill row; a logDispType of 1 gives its entries the special kind, 0 the plain one.
void skill(int id, const std::string& name, int logDispType) {
    auto* row = new SkillMst();
    row->setSkillID(id);
    row->setSkillName(name);
    row->setLogDispType(logDispType);
    SkillMstList::shared()->addObject(id, row);
}

// Appends to the shared skill log in call order, so tests can add entries out of their numbering
// and see the log sort them. The wave, turn and entry number are independent of each other here.
void skillEntry(int entry, int wave, int turn, int monsterId, int index, int skillId, int element = 3) {
    auto* e = new MissionSkillLogInfo();
    e->setLogEntryNo(entry);
    e->setDispWave(wave);
    e->setDispTurn(turn);
    e->setMonsterID(monsterId);
    e->setMonsterIndex(index);
    e->setSkillID(skillId);
    e->setMonsterElement(element);
    MissionSkillLogInfoList::shared()->addObject(e);
}

// Appends to the speech log, which is a separate list; only the entry number relates its entries
// to those of the skill log.
void serifEntry(int entry, int wave, int turn, const std::string& message) {
    auto* e = new MissionSerifLogInfo();
    e->setLogEntryNo(entry);
    e->setDispWave(wave);
    e->setDispTurn(turn);
    e->setName("Guide");
    e->setMessage(message);
    MissionSerifLogInfoList::shared()->addObject(e);
}

// Reads the entry numbers in the order the plan would draw them. Headers and separators are passed
// over, as only ENTRY rows are asked for their entry.
std::vector<int> entryOrder(const Log::Plan& plan) {
    std::vector<int> order;
    for (const Log::PlanRow& r : plan.rows)
        if (r.type == Log::PlanRow::ENTRY) order.push_back(r.entry->entryNo);
    return order;
}

// Tests fill the two shared logs and the master rows, then check the steps in turn: buildDispList
// merges both logs into one list, planRows turns that list into rows with offsets under a filter,
// and an initialized scene draws the plan. The first two are static and need no scene. The logs
// have to be emptied after each test, because buildDispList takes in whatever they hold.
class SkillLogTest : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        monster(kSlime, "Slime", "slime_thum.png", 10);
        monster(kBat, "Bat", "", 11);
        skill(kBite, "Bite", 0);
        skill(kRoar, "Roar", 1);
    }
    void TearDown() override {
        MissionSkillLogInfoList::shared()->removeAllObjects();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        tv2test::GameLayersFixture::TearDown();
    }
};

TEST_F(SkillLogTest, AWavesTurnsStandInTurnOrderAndInsideATurnInEntryOrder) {
    // The entries go in out of order and over both logs, with entries 5 and 6 belonging to an
    // earlier turn than 3 and 4.
    skillEntry(4, 2, 2, kSlime, 0, kBite);
    skillEntry(2, 2, 1, kSlime, 0, kBite);
    skillEntry(6, 2, 1, kSlime, 1, kRoar);
    serifEntry(3, 2, 2, "turn two");
    serifEntry(5, 2, 1, "turn one");
    serifEntry(1, 1, 1, "opening");
    const Log::DispList list = Log::buildDispList();
    std::vector<int> numbers;
    for (const auto& e : list) numbers.push_back(e->entryNo);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "one counter orders both logs";
    // The plan groups by wave, then turn, then entry: wave 1 gives 1, turn 1 of wave 2 gives 2, 5,
    // 6, and its turn 2 gives 3, 4. The plain list before it goes by entry number alone.
    EXPECT_EQ(entryOrder(Log::planRows(list, Log::FILTER_ALL, 10, 30)), (std::vector<int>{1, 2, 5, 6, 3, 4}));
}

TEST_F(SkillLogTest, NamesCarryTheLetterOfTheirIndexAndAMissingRowLeavesThemEmpty) {
    struct Case {
        int monsterId, index, skillId;
        const char *name, *message;
    };
    // Index 0 gives A and 25 gives Z; -1 and 26 lie outside the alphabet and leave the name bare.
    // A missing monster empties only the name, while a missing skill empties both name and message
    // even though the monster exists.
    const Case cases[] = {
        {kSlime, 0, kBite, "SlimeA", "Bite"}, {kSlime, 1, kBite, "SlimeB", "Bite"},
        {kSlime, -1, kBite, "Slime", "Bite"}, {kSlime, 25, kBite, "SlimeZ", "Bite"},
        {kSlime, 26, kBite, "Slime", "Bite"}, {999, 0, kBite, "", "Bite"},
        {kSlime, 0, 999, "", ""},
    };
    int entry = 1;
    // Entries are numbered from 1 in case order within one turn, so list position i belongs to
    // case i.
    for (const Case& c : cases) skillEntry(entry++, 1, 1, c.monsterId, c.index, c.skillId);
    const Log::DispList list = Log::buildDispList();
    // The loop below indexes both sequences by the list's size, so a different size has to stop
    // the test.
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->name, cases[i].name);
        EXPECT_EQ(list[i]->message, cases[i].message);
    }
}

TEST_F(SkillLogTest, AMonsterWithoutAThumbnailTakesItsUnitsAndTheKindFollowsTheSkillRow) {
    skillEntry(1, 1, 1, kSlime, 0, kBite, 4);
    skillEntry(2, 1, 1, kBat, 0, kRoar, 2);
    // Element 5 is logged for a monster without a row, which shows that the element is dropped to
    // 0 and not passed through.
    skillEntry(3, 1, 1, 999, 0, kRoar, 5);
    skillEntry(4, 1, 1, kSlime, 0, 999, 5);
    const Log::DispList list = Log::buildDispList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->thumPath, "slime_thum.png");
    EXPECT_EQ(list[1]->thumPath, GameUtils::getUnitThumImage(11));
    // Without this the comparison above would also hold if both paths were empty.
    EXPECT_FALSE(list[1]->thumPath.empty());
    EXPECT_EQ(list[0]->element, 4);
    EXPECT_EQ(list[2]->element, 0) << "no monster row, no element";
    EXPECT_EQ(list[0]->kind, Log::KIND_SKILL);
    EXPECT_EQ(list[1]->kind, Log::KIND_SKILL_SPECIAL);
    EXPECT_EQ(list[3]->kind, Log::KIND_SKILL) << "no skill row";
}

TEST(SkillLogRules, ElementFramesAndSpeechPictureSafety) {
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(Log::elementFrameName(e), "chara_frame_" + std::to_string(e) + ".png");
    // Values outside 1 to 6 share frame 7, and 7 itself gets it as well.
    for (int e : {0, -1, 7}) EXPECT_EQ(Log::elementFrameName(e), "chara_frame_7.png") << e;
    struct Case {
        const char* path;
        bool safe;
    };
    // Only the relative path with no step upwards is accepted. A ".." is refused at the start and
    // in the middle alike, and so are an absolute path, the word none and an empty path.
    for (const Case& c : {Case{"chara/face_01.png", true}, Case{"../save/user.dat", false},
                          Case{"face/../../x.png", false}, Case{"/etc/passwd", false}, Case{"none", false},
                          Case{"", false}})
        EXPECT_EQ(Log::isSafeThumPath(c.path), c.safe) << c.path;
}

TEST(SkillLogRules, SpeechOnlyHidesBothSkillKindsAndSkillsOnlyHidesSpeech) {
    struct Case {
        int filter, kind;
        bool hidden;
    };
    // The plain and special skill kinds behave alike under each filter; speech is their opposite
    // except under FILTER_ALL, which hides nothing.
    const Case cases[] = {
        {Log::FILTER_ALL, Log::KIND_SKILL, false},          {Log::FILTER_ALL, Log::KIND_SKILL_SPECIAL, false},
        {Log::FILTER_ALL, Log::KIND_SERIF, false},          {Log::FILTER_SERIF, Log::KIND_SKILL, true},
        {Log::FILTER_SERIF, Log::KIND_SKILL_SPECIAL, true}, {Log::FILTER_SERIF, Log::KIND_SERIF, false},
        {Log::FILTER_SKILL, Log::KIND_SKILL, false},        {Log::FILTER_SKILL, Log::KIND_SKILL_SPECIAL, false},
        {Log::FILTER_SKILL, Log::KIND_SERIF, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::isHidden(c.filter, c.kind), c.hidden) << c.filter << "/" << c.kind;
}

TEST_F(SkillLogTest, ThePlanSkipsEmptyTurnsSeparatesEveryLaterWaveAndAdvancesByRowKind) {
    // Turn 2 of wave 1 and the whole of wave 2 are left empty: the turn must get no header, but
    // the wave still gets its separator.
    skillEntry(1, 1, 1, kSlime, 0, kBite);
    serifEntry(2, 1, 3, "late");
    skillEntry(3, 3, 1, kSlime, 0, kRoar);
    // Distinct heights for the separator and the turn header make a mix-up of the two show in the
    // offsets.
    const float sep = 12, turn = 30;
    const Log::Plan plan = Log::planRows(Log::buildDispList(), Log::FILTER_ALL, sep, turn);
    using R = Log::PlanRow;
    struct Want {
        R::Type type;
        int wave, turn;
        float offset;
    };
    // Wave 1 ends at 250: a header of 30, a skill row of 88, another header of 30 and a speech row
    // of 102. Each separator then takes its height plus 20, here 32, so the separators start at
    // 250 and 282, wave 3's header at 314 and its entry at 344.
    const float afterWave1 = turn + 88 + turn + 102;
    const std::vector<Want> want = {
        {R::TURN_HEADER, 1, 1, 0},
        {R::ENTRY, 1, 1, turn},
        {R::TURN_HEADER, 1, 3, turn + 88},
        {R::ENTRY, 1, 3, turn + 88 + turn},
        {R::SEPARATOR, 2, 0, afterWave1},
        {R::SEPARATOR, 3, 0, afterWave1 + sep + 20},
        {R::TURN_HEADER, 3, 1, afterWave1 + 2 * (sep + 20)},
        {R::ENTRY, 3, 1, afterWave1 + 2 * (sep + 20) + turn},
    };
    // The row counts must agree before the loop indexes both lists.
    ASSERT_EQ(plan.rows.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.rows[i].type, want[i].type);
        EXPECT_EQ(plan.rows[i].wave, want[i].wave);
        EXPECT_EQ(plan.rows[i].turn, want[i].turn);
        EXPECT_FLOAT_EQ(plan.rows[i].offset, want[i].offset);
    }
    // The content ends below the last skill row with 15 to spare: 344 + 88 + 15 = 447.
    EXPECT_FLOAT_EQ(plan.contentHeight, want.back().offset + 88 + 15);
}

TEST_F(SkillLogTest, TheFilterStepsThroughItsThreeButtonsShowingOnlyTheCurrentOne) {
    // Both skill kinds and a speech entry are present, so each filter has something to show and
    // something it could wrongly let through.
    skillEntry(1, 1, 1, kSlime, 0, kBite);
    skillEntry(2, 1, 1, kSlime, 1, kRoar);
    serifEntry(3, 1, 1, "hello");
    RefPtr<Log> scene(new Log());
    scene->setParam(59, 57, 45, true);
    scene->initialize();
    ASSERT_TRUE(scene->isFilterButtonShown());
    // The tags stand in filter order, so the filter's value picks the button that must be visible.
    const int tags[] = {Log::TAG_FILTER_ALL, Log::TAG_FILTER_SERIF, Log::TAG_FILTER_SKILL};
    // The fourth look expects 0 again, as stepping past the skills-only filter wraps round to all.
    const int expected[] = {0, 1, 2, 0};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(scene->getFilter(), expected[step]);
        GameLayer* label = LayerManager::getInstance()->get(scene->getLabelLayer());
        ASSERT_NE(label, nullptr);
        int visible = 0;
        // The other filter buttons may stay on the layer as long as they are invisible, so visible
        // ones are counted and not children.
        for (Node* child : label->getChildren())
            if (auto* b = dynamic_cast<SpriteButton*>(child); b && b->isVisible()) {
                ++visible;
                EXPECT_EQ(b->getTouchTag(), tags[expected[step]]);
            }
        EXPECT_EQ(visible, 1);
        // The plan has to follow the filter: after each step no row of a hidden kind may be left
        // in it.
        for (const Log::PlanRow& r : scene->getPlan().rows)
            if (r.type == Log::PlanRow::ENTRY) EXPECT_FALSE(Log::isHidden(scene->getFilter(), r.entry->kind));
        scene->stepFilter();
    }
}

TEST_F(SkillLogTest, WithoutSkillsNoFilterButtonShowsAndSpeechIsStillListed) {
    serifEntry(1, 1, 1, "only speech");
    RefPtr<Log> scene(new Log());
    scene->setParam(10);
    scene->initialize();
    EXPECT_FALSE(scene->isFilterButtonShown());
    EXPECT_EQ(entryOrder(scene->getPlan()), std::vector<int>{1});
}

TEST_F(SkillLogTest, OnlyAScreenOfItsOwnHidesTheWorkLayersAndShowsThemAgainWhenItLeaves) {
    LayerManager* layers = LayerManager::getInstance();
    {
        // The embedded log is released at the end of this block, before the log with a screen of
        // its own is tried.
        RefPtr<Log> embedded(new Log());
        embedded->setParam(59, 57, 45, true);
        // The log's layers are counted up from its base: with 59, the mask is on 60 and the labels
        // on 63.
        EXPECT_EQ(embedded->getMaskLayer(), 60);
        EXPECT_EQ(embedded->getLabelLayer(), 63);
        embedded->onSceneVisible();
        // Ids without a layer are skipped; those that exist below the battle's overlays must stay
        // visible, since an embedded log leaves the screen under it alone.
        for (int l = 2; l < 53; ++l)
            if (GameLayer* layer = layers->get(l)) EXPECT_TRUE(layer->isVisible()) << l;
        for (int l : {53, 54, 55}) {
            ASSERT_NE(layers->get(l), nullptr);
            EXPECT_FALSE(layers->get(l)->isVisible()) << "the battle's overlays go under the log: " << l;
        }
    }
    RefPtr<Log> own(new Log());
    // With only a base layer given, the log is not embedded and takes its default position.
    own->setParam(10);
    EXPECT_EQ(own->getPosition(), Vec2(57, 175));
    EXPECT_FALSE(own->isEmbedded());
    own->onSceneVisible();
    // The layers from 2 up to just under the base layer 10 are hidden, and onSceneInvisible has to
    // bring the same range back.
    for (int l = 2; l <= 9; ++l)
        if (GameLayer* layer = layers->get(l)) EXPECT_FALSE(layer->isVisible()) << l;
    own->onSceneInvisible();
    for (int l = 2; l <= 9; ++l)
        if (GameLayer* layer = layers->get(l)) EXPECT_TRUE(layer->isVisible()) << l;
}

TEST_F(SkillLogTest, TheBattleScenesRegisterTheLogUnderItsId) {
    registerMissionBattleScenes();
    // The scene is made from its id alone, without setParam, so the checks below see the defaults:
    // base layer 2 and no filtering.
    RefPtr<GameScene> made(SceneUtils::getGameScene(Log::SCENE_ID));
    auto* log = dynamic_cast<Log*>(made.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getBaseLayer(), 2);
    EXPECT_EQ(log->getFilter(), Log::FILTER_ALL);
}

TEST_F(SkillLogTest, AnEnemyThumbnailStandsAtItsControlInsideTheFrameUnderItsCacheKey) {
    serifEntry(1, 1, 1, "first");
    skillEntry(2, 1, 1, kSlime, 0, kBite, 2);
    RefPtr<Log> scene(new Log());
    // The controls are added before initialize, which plans the rows and places the pictures from
    // them.
    LayoutCacheList* controls = scene->getLayoutCacheList();
    ASSERT_NE(controls, nullptr);
    // The plain and "_two" boxes differ in each number that matters, so the position checked below
    // shows which box a skill row took.
    controls->addLayout("frame_area", Rect(20, 30, 560, 96), 0);
    controls->addLayout("frame_area_two", Rect(0, 0, 560, 84), 0);
    controls->addLayout("unit_thum", Rect(10, 8, 80, 80), 0);
    controls->addLayout("unit_thum_two", Rect(12, 6, 76, 76), 0);
    for (const char* text : {"unit_name_text", "unit_name_text_two", "skill_log_text", "skill_log_text_two"})
        controls->addLayout(text, Rect(100, 10, 400, 30), 22);
    controls->addLayout("turn_num_text", Rect(24, 0, 200, 28), 24);
    scene->initialize();
    const Log::DispList& list = scene->getDispList();
    ASSERT_EQ(list.size(), 2u);
    // Starts at -1, which no row has, so a plan without the skill entry fails the next check.
    float skillOffset = -1;
    for (const Log::PlanRow& r : scene->getPlan().rows)
        if (r.type == Log::PlanRow::ENTRY && r.entry->kind != Log::KIND_SERIF) skillOffset = r.offset;
    // No number font is loaded here, so the turn header advances by the control's height of 28 and
    // the speech row by 102, giving 130.
    EXPECT_FLOAT_EQ(skillOffset, 28 + 102) << "after the turn header and the speech row";
    GameSprite* base = scene->getCacheSprite(Log::getLogThumCacheKey(*list[1]), "base");
    ASSERT_NE(base, nullptr);
    // The sum combines the origin of frame_area (20, 30) with that of unit_thum_two (12, 6) and
    // the row's offset of 130, which is (32, 166) in layout coordinates before conversion.
    EXPECT_EQ(base->getPosition(), Coord::UItoCCS(Vec2(20 + 12, skillOffset + 30 + 6)));
    EXPECT_NE(scene->getCacheSprite(Log::getLogThumCacheKey(*list[1]), "frame"), nullptr);
    // The same lookup for the speech entry finds nothing, so the enemy picture belongs to skill
    // rows only.
    EXPECT_EQ(scene->getCacheSprite(Log::getLogThumCacheKey(*list[0]), "base"), nullptr) << "speech has no enemy frame";
    EXPECT_EQ(Log::getLogThumCacheKey(*list[1]), "SlimeA_1_2");
}

// The turn number in the game's number font: its glyphs, not the control,
// give the header its height.
class SkillLogFontTest : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be checked
        // here before the layers and the pack are used.
        if (IsSkipped()) return;
        openLayers();
        const std::string png = tv2test::solidPNG(128, 16, tv2test::colors::kWhite);
        // The font needs both its glyph table and its picture in the pack, under the name the
        // header labels ask for.
        ASSERT_NO_FATAL_FAILURE(world.pack("log_font.cpk", {{"font/common_num24_font.fnt", uitest::digitsFnt(), "", ""},
                                                            {"font/common_num24_font.png", png, "", ""}}));
        // Waiting for the pack to be bound makes the font available before a test initializes its
        // scene.
        FileManager::shared()->bindCpkAndWait("log_font.cpk");
    }
    void TearDown() override {
        MissionSkillLogInfoList::shared()->removeAllObjects();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        controlstest::ControlsFixture::TearDown();
    }
};

TEST_F(SkillLogFontTest, TheTurnNumberIsDrawnInTheNumberFontAndItsGlyphsSetTheHeadersAdvance) {
    serifEntry(1, 1, 1, "first");
    // A two-digit turn checks that the number is drawn whole in a single label.
    serifEntry(2, 1, 12, "later");
    RefPtr<Log> scene(new Log());
    // The control is 28 high on purpose, unlike the glyphs, so the offsets tell which height was
    // used.
    scene->getLayoutCacheList()->addLayout("turn_num_text", Rect(24, 0, 200, 28), 24);
    scene->initialize();

    std::vector<float> headers, entries;
    // Both entries are in wave 1, so there is no separator and each row that is not a header is an
    // entry.
    for (const Log::PlanRow& r : scene->getPlan().rows)
        (r.type == Log::PlanRow::TURN_HEADER ? headers : entries).push_back(r.offset);
    // The digits' glyphs are 10 high, the control 28.
    EXPECT_EQ(headers, (std::vector<float>{0, 10 + 102}));
    // Header 0 to 10, speech to 112, header to 122: the second entry starts at 10 + 102 + 10.
    EXPECT_EQ(entries, (std::vector<float>{10, 10 + 102 + 10}));

    std::vector<std::string> numbers;
    // Counting the labels on the list layer also finds any that were made only to measure the
    // text; just the two drawn numbers may remain.
    for (Node* child : tv2test::GameWorld::layer(scene->getListLayer())->getChildren())
        if (auto* label = dynamic_cast<BitmapLabelEx*>(child)) {
            EXPECT_EQ(label->getFontFile(), "font/common_num24_font.fnt");
            EXPECT_EQ(label->getLocalZOrder(), 10);
            numbers.push_back(label->getString());
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "12"})) << "the measuring labels are gone";
}

TEST_F(SkillLogTest, WithoutTheNumberFontTheControlsHeightAdvancesTheHeader) {
    serifEntry(1, 1, 1, "first");
    RefPtr<Log> scene(new Log());
    scene->getLayoutCacheList()->addLayout("turn_num_text", Rect(24, 0, 200, 28), 24);
    scene->initialize();
    ASSERT_EQ(scene->getPlan().rows.size(), 2u);
    // The header falls back on the control's 28, where the test with the font gets 10 from the
    // same control.
    EXPECT_FLOAT_EQ(scene->getPlan().rows[1].offset, 28);
    // Without the font the list layer must hold no bitmap label at all, not even one with nothing
    // to draw.
    for (Node* child : tv2test::GameWorld::layer(scene->getListLayer())->getChildren())
        EXPECT_EQ(dynamic_cast<BitmapLabelEx*>(child), nullptr) << "no empty number label is left";
}

TEST_F(SkillLogTest, TheSubHeaderStandsOnTheBattlesLayerWithTheLogsTitle) {
    TextManager::shared()->addLines({"SKILL_LOG_SUBHEADER,Battle log"});
    for (const bool embedded : {false, true}) {
        // The common sub-header layer is emptied first, so a child found on it at the end was put
        // there by this log.
        tv2test::GameWorld::layer(LayerManager::LAYER_SUB_HEADER)->removeAllChildren();
        RefPtr<Log> scene(new Log());
        // The other pass leaves the scene at its defaults; the title, plate and back button must
        // come out the same both ways.
        if (embedded) scene->setParam(59, 57, 45, true);
        scene->initSubHeader();
        auto* title = dynamic_cast<StringLabelList*>(tv2test::GameWorld::layer(57)->getChildByName("subheader_title"));
        ASSERT_NE(title, nullptr) << embedded;
        EXPECT_EQ(title->getString(), "Battle log");
        GameSprite* plate = nullptr;
        // Takes the first sprite that is not a button, since the back button shares the layer and
        // could otherwise be mistaken for the plate.
        for (Node* child : tv2test::GameWorld::layer(57)->getChildren())
            if (!plate && !dynamic_cast<SpriteButton*>(child)) plate = dynamic_cast<GameSprite*>(child);
        ASSERT_NE(plate, nullptr) << embedded;
        // The plate stands at (57, 45) even for the log that is not embedded, whose list starts
        // further down.
        EXPECT_EQ(plate->getPosition(), Coord::UItoCCS(Vec2(57, 45))) << embedded;
        ASSERT_NE(scene->getBackBtn(), nullptr) << "the log closes by its own back button";
        EXPECT_EQ(scene->getBackBtn()->getLayerId(), 57);
        EXPECT_EQ(tv2test::GameWorld::layer(LayerManager::LAYER_SUB_HEADER)->getChildrenCount(), 0u)
            << "the screens' own sub-header layer stays empty";
    }
    // The texts are shared, and this fixture's own TearDown clears only the two logs before
    // handing over to its base.
    TextManager::shared()->clear();
}

}  // namespace
