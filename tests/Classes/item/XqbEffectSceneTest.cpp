// The party-combo preview: its demo battle's party from the combo's member
// entries (entries of other kinds or without a record skipped), the demo
// manager's fixed answers, the page's layers and offsets, the play with its
// end test on the counts taken at its start, and the preview without a combo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/PreviewUnits.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "item/DictionaryBattleManager.h"
#include "item/XqbEffectScene.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserState.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using engine::Rect;
using engine::Vec2;

namespace {

// The member entries in the tests spell these ids out as text, "10:1001" for a unit and "11:2001"
// for the arms, so a change here has to be made in those strings too.
constexpr int kUnitA = 1001;
constexpr int kUnitB = 1002;
constexpr int kArms = 2001;
constexpr int kCombo = 8;

// A scene carrying the dots the manager places its units by.
class FieldScene : public GameScene {
public:
    FieldScene() : GameScene(71) {
        LayoutCacheList* layouts = getLayoutCacheList();
        // Dot names count from 1 while party positions count from 0: position 0 stands on
        // unit_dot_1 at x = 100. The three families differ only in y (200, 300, 400), so a
        // rectangle in a check tells which family was used.
        for (int i = 1; i <= 7; ++i) {
            const float x = 100.0f * static_cast<float>(i);
            layouts->addLayout("unit_dot_" + std::to_string(i), Rect(x, 200, 60, 60), 0);
            layouts->addLayout("side_dot_" + std::to_string(i), Rect(x, 300, 60, 60), 0);
            layouts->addLayout("pincer_dot_" + std::to_string(i), Rect(x, 400, 60, 60), 0);
        }
        layouts->addLayout("field_area", Rect(0, 60, 640, 418), 0);
    }
};

// A minimal animation with no textures and a single frame row. It is never looked at; its purpose
// is to occupy a place in the shared animation list.
EdgeAnime* makeAnime(int layer) {
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(layer, std::vector<engine::Texture2D*>{}, EdgeAnimeCgg::cggWithArray({}),
                EdgeAnimeCgs::cgsWithArray({"0,0,0,3"}), false);
    return anime;
}

class XqbEffectSceneTest : public tv2test::GameLayersFixture {
protected:
    // Registers just the records that the party cases count as known. Ids such as 9999 are left
    // out on purpose, so that entries naming them have nothing to refer to. The script engine list
    // is shared between tests and starts empty.
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        for (int id : {kUnitA, kUnitB}) {
            auto* unit = new UnitMst();
            unit->setUnitID(id);
            UnitMstList::shared()->addObject(unit);
        }
        tv2test::addArmsRow({kArms, 1, 10, 0, {}, {}, {}, {}});
        BattleXqbScriptEngineList::shared()->removeAllObjects();
    }
    void TearDown() override {
        page.reset();
        // Done only when the test made a manager of its own, and before that manager is released,
        // since the battle state would otherwise go on naming it. A manager belonging to a page is
        // not covered here; the page sees to that when it goes.
        if (manager) BattleState::shared()->setBattleManager(nullptr);
        manager.reset();
        scene.reset();
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        EdgeAnimeList::shared()->removeAllAnime();
        UserState::shared()->setLayerOffset(0);
        // Objects waiting in the pool are let go now, before the base fixture takes down the
        // layers and shared data they may still refer to.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // The member list is set and the manager made known to the battle state before initialize(),
    // after which the tests find the party ready. To build a second manager in one test,
    // unregister and reset the first, as the party test does at the end of each round.
    DictionaryBattleManager* makeManager(const std::vector<std::string>& members) {
        scene = engine::RefPtr<FieldScene>(new FieldScene());
        manager = engine::adoptRef(new DictionaryBattleManager());
        manager->setPartyIdList(members);
        BattleState::shared()->setBattleManager(manager.get());
        manager->initialize(scene.get());
        return manager.get();
    }
    // The condition is a comma-separated list of kind:id entries, such as "10:1001,11:2001", from
    // which the page makes its demo party.
    XQBMst* addCombo(const std::string& condition) {
        auto* combo = new XQBMst();
        combo->setXqbID(kCombo);
        combo->setXqbName("Sword Vow");
        combo->setActivateCond(condition);
        XQBMstList::shared()->addObject(combo);
        return combo;
    }
    // Combo, layer and layouts all have to be set before initialize(), which places the nodes from
    // them. Only unit_dot_1 is given, so further members have no dot of their own; tests that open
    // the page this way check how many units there are, not where they stand. The combo may be
    // null.
    XqbEffectScene* openPage(XQBMst* combo, int layer) {
        page = engine::RefPtr<XqbEffectScene>(new XqbEffectScene());
        page->setParams(combo, nullptr);
        page->setUseLayer(layer);
        LayoutCacheList* layouts = page->getLayoutCacheList();
        layouts->addLayout("effect_frame_attack", Rect(30, 680, 580, 90), 0);
        layouts->addLayout("effect_name_attack", Rect(50, 705, 400, 40), 28);
        layouts->addLayout("effect_btn_attack", Rect(466, 690, 128, 70), 0);
        layouts->addLayout("xqb_desc_area", Rect(44, 790, 552, 180), 24);
        layouts->addLayout("unit_dot_1", Rect(440, 240, 60, 60), 0);
        page->initialize();
        return page.get();
    }

    // A test uses either makeManager(), which fills the scene and the manager, or a page, which
    // brings its own manager. The battle state names one manager at a time, so the two are not
    // mixed.
    engine::RefPtr<FieldScene> scene;
    engine::RefPtr<DictionaryBattleManager> manager;
    engine::RefPtr<XqbEffectScene> page;
};

// Positions and summoner flags have one element for each unit built, so they are shorter than the
// members when entries are skipped.
struct PartyCase {
    const char* what;
    std::vector<std::string> members;
    std::vector<int> positions;  // of the units built, in party order
    std::vector<bool> summoner;
};

// A skipped entry leaves a gap and the others do not move up: with 1001, an unknown 9999 and 1002,
// the party has two units, at positions 0 and 2. Text that cannot be read as kind:id is skipped in
// the same way and still uses up its index.
TEST_F(XqbEffectSceneTest, ThePartyStandsEachMemberAtItsEntrysIndex) {
    const PartyCase cases[] = {
        {"two units and an arms", {"10:1001", "10:1002", "11:2001"}, {0, 1, 2}, {false, false, true}},
        {"a member of another kind", {"10:1001", "30:5"}, {0}, {false}},
        {"a unit without a record", {"10:1001", "10:9999", "10:1002"}, {0, 2}, {false, false}},
        {"an arms without a record", {"11:9999", "10:1002"}, {1}, {false}},
        {"an entry that is not kind:id", {"junk", "10:x", "10:1002"}, {2}, {false}},
    };
    for (const PartyCase& c : cases) {
        SCOPED_TRACE(c.what);
        DictionaryBattleManager* built = makeManager(c.members);
        PlayerPartyList* players = built->getPlayerPartyList();
        ASSERT_NE(players, nullptr);
        ASSERT_EQ(players->getCount(), 1);
        BattleParty* party = players->getBattleParty(0);
        ASSERT_NE(party, nullptr);
        const std::vector<BattleUnit*>& units = party->getBattleUnitList();
        // Must stop the test on a mismatch, because the loop below indexes the expected lists by
        // the units' count.
        ASSERT_EQ(units.size(), c.positions.size());
        for (size_t i = 0; i < units.size(); ++i) {
            ASSERT_NE(units[i], nullptr);
            EXPECT_EQ(units[i]->getPartyPosition(), c.positions[i]);
            EXPECT_EQ(units[i]->getBasePartyPosition(), c.positions[i]);
            EXPECT_EQ(units[i]->getParentParty(), party);
            // Standing at the bottom centre of its dot.
            const Rect dot = built->getUnitRect(c.positions[i], 1);
            EXPECT_FLOAT_EQ(units[i]->getDefaultX(), dot.origin.x + dot.size.width / 2);
            EXPECT_FLOAT_EQ(units[i]->getDefaultY(), dot.origin.y + dot.size.height);
            // The entry's kind decides the class: 11 makes a summoner and 10 a plain dictionary
            // unit. Both casts are checked, so a unit must be the one and must not be the other.
            EXPECT_EQ(dynamic_cast<DictionarySummonerUnit*>(units[i]) != nullptr, c.summoner[i]);
            EXPECT_EQ(dynamic_cast<DictionaryUnit*>(units[i]) != nullptr, !c.summoner[i]);
        }
        // Unregistered before the release, so that the battle state never names a manager that is
        // already gone. The next round then starts with neither.
        BattleState::shared()->setBattleManager(nullptr);
        manager.reset();
    }
}

TEST_F(XqbEffectSceneTest, TheDemoBattleAnswersNoAndStaysOnTurnOne) {
    DictionaryBattleManager* built = makeManager({"10:1001"});
    EXPECT_EQ(built->getType(), 1);
    EXPECT_EQ(built->getNowTurn(), 1);
    // Moved off turn 1 first, so the check shows that initBattleChild() sets it back; the same is
    // done again before updateChild().
    built->setNowTurn(2);
    built->initBattleChild();
    EXPECT_EQ(built->getNowTurn(), 1);
    built->setNowTurn(2);
    built->setTouchBlock(true);
    built->updateChild();
    EXPECT_EQ(built->getNowTurn(), 1);
    EXPECT_FALSE(built->isTouchBlock()) << "the next frame clears the block";
    const bool answers[] = {built->isDropBattleCrystal(), built->isDropHeartCrystal(), built->isDropMaterial(),
                            built->isDropZod(),           built->isDropPlayer(),       built->isDropEnemy(),
                            built->judgeAppearMimic(),    built->isMission(),          built->isArena(),
                            built->isEventMission(),      built->isTutoMission(),      built->isPortionTuto(),
                            built->isTargetEnable()};
    for (bool answer : answers) EXPECT_FALSE(answer);
    EXPECT_EQ(built->getTutoDropHeartCrystalPer(), 0);
    EXPECT_EQ(built->getTutoDropBattleCrystalPer(), 0);
    EXPECT_EQ(built->getPlayerPanelManager(), nullptr);
    EXPECT_EQ(built->getMonsterPanelManager(), nullptr);
    EXPECT_FALSE(built->isItemUseEnable());
    // The second argument picks the family of dots (1 unit, 2 side, 3 pincer) and the first is the
    // position counted from 0. Position 20 would need a unit_dot_21, which the scene lacks, and
    // gives an empty rectangle.
    EXPECT_EQ(built->getUnitRect(0, 1), Rect(100, 200, 60, 60)) << "unit_dot_1";
    EXPECT_EQ(built->getUnitRect(0, 2), Rect(100, 300, 60, 60)) << "side_dot_1";
    EXPECT_EQ(built->getUnitRect(0, 3), Rect(100, 400, 60, 60)) << "pincer_dot_1";
    EXPECT_EQ(built->getUnitRect(1, 1), Rect(200, 200, 60, 60)) << "unit_dot_2";
    EXPECT_EQ(built->getUnitRect(20, 1), Rect()) << "no such dot";
    EXPECT_EQ(built->getFieldRect(), Rect(0, 60, 640, 418));
    // Panel rectangles are kept per index: what is stored at 3 comes back at 3, while 4, never
    // set, answers with an empty rectangle.
    built->setEmptyPlayerPanelRect(3, Rect(1, 2, 3, 4));
    EXPECT_EQ(built->getEmptyPlayerPanelRect(3), Rect(1, 2, 3, 4));
    EXPECT_EQ(built->getEmptyPlayerPanelRect(4), Rect());
}

// Each of the three fields is read on its own. Loading "2,x" over 1,3,2 changes the first to 2,
// keeps 3 because x is not a number, and keeps the last 2 because no third field is given.
TEST_F(XqbEffectSceneTest, TheSuspendTextReadsBackAndKeepsWhatItCannotRead) {
    DictionaryBattleManager* built = makeManager({});
    built->loadSuspendCsv("1,3,2");
    EXPECT_EQ(built->getSuspendCsv(), "1,3,2");
    built->loadSuspendCsv("2,x");
    EXPECT_EQ(built->getSuspendCsv(), "2,3,2") << "an unreadable or missing field keeps its value";
    built->loadSuspendCsv("");
    EXPECT_EQ(built->getSuspendCsv(), "2,3,2");
}

TEST_F(XqbEffectSceneTest, TheDummyStandsAloneOnLineThreeOfTheUnitLayer) {
    DictionaryBattleManager* built = makeManager({"10:1001"});
    // A layer is chosen before the dummy is made, since no page is there to choose one.
    built->setUnitLayer(12);
    built->createMonsterParty();
    built->createMonsterParty();
    EnemyPartyList* enemies = built->getEnemyPartyList();
    ASSERT_NE(enemies, nullptr);
    ASSERT_EQ(enemies->getCount(), 1) << "the second call replaces the first dummy";
    // The count has to hold before front() is used, which is undefined on an empty list.
    ASSERT_EQ(enemies->getBattleUnitList().size(), 1u);
    EXPECT_EQ(enemies->getBattleUnitList().front()->getBaseLineNum(), 3);
}

// The lowering happens when the page is initialised, but the offsets change only when the scene is
// shown. Hiding it has to undo both, because the layers, the engine list and the user state are
// shared with other screens. Layer 13 marks the upper end of what may be moved.
TEST_F(XqbEffectSceneTest, ThePageMovesItsBattleLayersAndSetsTheOffsetsWhileShown) {
    XqbEffectScene* shown = openPage(addCombo("10:1001,10:1002,11:2001"), 6);
    LayerManager* layers = LayerManager::getInstance();
    for (int layer = 6; layer <= 12; ++layer)
        EXPECT_EQ(layers->get(layer)->getPositionUI(), Vec2(0, 120)) << layer;
    EXPECT_EQ(layers->get(13)->getPositionUI(), Vec2(0, 0));
    EXPECT_EQ(shown->getPartyUnits().size(), 3u);
    // The page was opened on layer 6, so the units stand four layers above it.
    EXPECT_EQ(shown->getManager()->getUnitLayer(), 10);
    ASSERT_NE(shown->getManager()->getFocusTarget(), nullptr) << "the dummy is the target";
    // Fetched after the page is open, since SetUp emptied the list. The same pointer serves for
    // the check after hiding.
    BattleXqbScriptEngine* engine = BattleXqbScriptEngineList::shared()->getEngine(0);
    shown->onSceneVisible();
    EXPECT_EQ(engine->getLayerOffset(), 4);
    EXPECT_EQ(UserState::shared()->getLayerOffset(), 4);
    shown->onSceneInvisible();
    EXPECT_EQ(engine->getLayerOffset(), 0);
    EXPECT_EQ(UserState::shared()->getLayerOffset(), 0);
    for (int layer = 6; layer <= 12; ++layer)
        EXPECT_EQ(layers->get(layer)->getPositionUI(), Vec2(0, 0)) << "back in place for the next screen";
}

// Lowered with the preview's layers, the half background would reach under
// the description window: it ends where the window's frame begins.
TEST_F(XqbEffectSceneTest, TheHalfBackgroundEndsWhereTheWindowBegins) {
    TV2_REQUIRE_GL();
    engine::Texture2D* texture = tv2test::RenderTestFixture::solidTexture(640, 440, engine::Color4B(30, 40, 60, 255));
    ASSERT_NE(texture, nullptr);
    // The frame is registered under the name the page asks for and must be there before
    // initialize(), when the background sprite is made.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 640, 440)), "unit_library_bg_half.png");
    // Built by hand and not through openPage(), because the background's area and the window's
    // frame have to be in the layouts before initialize().
    page = engine::RefPtr<XqbEffectScene>(new XqbEffectScene());
    page->setParams(addCombo("10:1001"), nullptr);
    page->setUseLayer(6);
    LayoutCacheList* layouts = page->getLayoutCacheList();
    layouts->addLayout("unit_description_bg", Rect(0, 160, 640, 440), 0);
    layouts->addLayout("tab_frame_area", Rect(16, 660, 600, 330), 0);
    layouts->addLayout("unit_dot_1", Rect(440, 240, 60, 60), 0);
    page->initialize();
    GameSprite* half = nullptr;
    // The sprite has no accessor, so it is searched for among the children of the page's layer by
    // its width of 640. Content size ignores the scale, so a squeezed sprite still matches.
    for (engine::Node* child : LayerManager::getInstance()->get(6)->getChildren())
        if (auto* sprite = dynamic_cast<GameSprite*>(child); sprite && sprite->getContentSize().width == 640)
            half = sprite;
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->getScaleX(), 1.0f);
    // With the layers lowered by 120, the top lies at 160 + 120 = 280 and the window's frame
    // begins at 660. That leaves 380 of the 440, a vertical scale of about 0.86; the width is not
    // scaled.
    EXPECT_FLOAT_EQ(160 + XqbEffectScene::LAYER_Y + 440 * half->getScaleY(), 660);
    // The frame cache is shared, so the stand-alone picture is taken out again and does not reach
    // pages opened by later tests.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("unit_library_bg_half.png");
}

TEST_F(XqbEffectSceneTest, TheWindowShowsTheComboAndReusesItsNodes) {
    XQBMst* combo = addCombo("10:1001");
    XqbEffectScene* shown = openPage(combo, 6);
    XqbDescriptionWindow& window = shown->getWindow();
    ASSERT_NE(window.getPlayButton(), nullptr);
    EXPECT_EQ(window.getPlayButton()->getTouchTag(), XqbDescriptionWindow::PLAY_TAG);
    ASSERT_NE(window.getNameLabel(), nullptr);
    StringLabelList* name = window.getNameLabel();
    SpriteButton* button = window.getPlayButton();
    // Initialises the window again with the same owner, layer and combo. Getting the same pointers
    // back shows that no second label or button was laid over the first.
    window.initialize(shown, shown->getPageLayer(), combo);
    EXPECT_EQ(window.getNameLabel(), name) << "a second initialisation keeps the nodes";
    EXPECT_EQ(window.getPlayButton(), button);
}

// Follows one play from start to end. While it runs, the button is disabled and both a second
// play() and the back touch are refused; once it is over, the button and back work again.
TEST_F(XqbEffectSceneTest, APlayEndsOnlyOnceTheAnimationsItMadeAreGone) {
    XqbEffectScene* shown = openPage(addCombo("10:1001,10:1002"), 6);
    SpriteButton* button = shown->getWindow().getPlayButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(shown->play());
    EXPECT_TRUE(shown->isPlaying());
    EXPECT_FALSE(button->getIsEnable()) << "no second tap while playing";
    EXPECT_FALSE(shown->play());
    EXPECT_FALSE(shown->touchBackPressed()) << "back is ignored while playing";
    EXPECT_EQ(BattleXqbScriptEngineList::shared()->getXQBUnit(0).size(), 2u);
    EXPECT_EQ(BattleXqbScriptEngineList::shared()->getProcXqbMst(0), shown->getCombo());
    // An animation the play made, still running.
    engine::RefPtr<EdgeAnime> left(makeAnime(10));
    // Added after play() has taken its counts, so it is over the starting number and looks like
    // something the play made. Added before play(), it would be part of the baseline and would not
    // hold up the end.
    EdgeAnimeList::shared()->addAnime(left.get());
    for (int i = 0; i < 5; ++i) shown->updateEvent();
    EXPECT_TRUE(shown->isPlaying()) << "a frame-sprite animation is still running";
    EXPECT_FALSE(shown->isPlayEnded());
    EdgeAnimeList::shared()->removeAnime(left.get());
    // A single update is enough once the list is back to its starting count, so it is the
    // animation alone that kept the five updates above from ending the play.
    shown->updateEvent();
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_TRUE(button->getIsEnable());
    EXPECT_TRUE(LayerManager::getInstance()->get(LayerManager::LAYER_SUB_HEADER)->isVisible());
    EXPECT_TRUE(shown->touchBackPressed()) << "back leaves once the play is over";
}

// A null combo is a valid argument: the page still opens, but with no window nodes, no party and
// nothing to play. Back must work at once, or the player could not leave.
TEST_F(XqbEffectSceneTest, APreviewWithoutAComboHasNoWindowAndBackLeaves) {
    XqbEffectScene* shown = openPage(nullptr, 6);
    EXPECT_EQ(shown->getWindow().getPlayButton(), nullptr);
    EXPECT_EQ(shown->getWindow().getNameLabel(), nullptr);
    EXPECT_TRUE(shown->getPartyUnits().empty());
    EXPECT_FALSE(shown->play());
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_TRUE(shown->touchBackPressed());
}

// The battle context names the running manager; a preview gone must not
// leave it naming a manager that is no more.
TEST_F(XqbEffectSceneTest, APreviewGoneLeavesNoManagerBehind) {
    openPage(addCombo("10:1001"), 6);
    // Makes sure the page's manager really was registered; without this the null check at the end
    // would also pass if it had never been.
    ASSERT_EQ(BattleState::shared()->getBattleManager(), page->getManager());
    page.reset();
    // Releases put off until the pool is emptied take effect here, so the page and what it holds
    // are gone before the check.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), nullptr);
}

}  // namespace

// Works on a bare manager, with no page. The cases share that manager, so their order counts: the
// first runs its label down to nothing, and a missing label in the later ones then means that none
// was made.
TEST_F(XqbEffectSceneTest, AMemberWhoseSkillAsksForItsNameShowsItOnThePlateForAWhile) {
    DictionaryBattleManager* built = makeManager({"10:1001"});
    PlayerPartyList* players = built->getPlayerPartyList();
    ASSERT_NE(players, nullptr);
    BattleParty* party = players->getBattleParty(0);
    ASSERT_NE(party, nullptr);
    BattleUnit* member = party->getBattleUnit(0);
    ASSERT_NE(member, nullptr);
    // The name is drawn one layer above the units, so that layer has to exist before a name is
    // asked for.
    ASSERT_NE(LayerManager::getInstance()->get(built->getUnitLayer() + 1), nullptr) << "the plate's layer";
    // A name is shown only if the skill asks for it and there is one to show; the second and third
    // cases each fail one of the two conditions.
    struct Case {
        bool asks;
        const char* name;
        bool shown;
    } cases[] = {{true, "Blazing Verdict", true}, {false, "Blazing Verdict", false}, {true, "", false}};
    for (const Case& c : cases) {
        engine::RefPtr<BattleUnitSkill> skill = engine::adoptRef(new BattleUnitSkill());
        skill->setSkillName(c.name);
        skill->setSkillNameDispFlg(c.asks);
        member->setSelectSkill(skill.get());
        built->requesSkillNameDisp(member);
        StringLabelList* label = built->getSkillNameLabel();
        EXPECT_EQ(label != nullptr, c.shown) << c.asks << " " << c.name;
        // Cases that show nothing have no label to inspect or to count down.
        if (!label) continue;
        EXPECT_EQ(label->getString(), c.name);
        EXPECT_NE(label->getParent(), nullptr) << "drawn on its layer";
        EXPECT_NE(built->getSkillNameWindow(), nullptr) << "on its window";
        EXPECT_GT(label->getStringWidth(), 0);
        // Runs one update fewer than SKILL_NAME_FRAMES, after which the label must still be there;
        // the single update that follows completes the number and must remove both the label and
        // its window.
        for (int frame = 1; frame < DictionaryBattleManager::SKILL_NAME_FRAMES; ++frame) built->updateChild();
        EXPECT_NE(built->getSkillNameLabel(), nullptr) << "still shown on the last frame but one";
        built->updateChild();
        EXPECT_EQ(built->getSkillNameLabel(), nullptr) << "gone after its frames";
        EXPECT_EQ(built->getSkillNameWindow(), nullptr);
    }
    // A null member is accepted and puts nothing on the plate.
    built->requesSkillNameDisp(nullptr);
    EXPECT_EQ(built->getSkillNameLabel(), nullptr);
}
