// The script list over categories and scripts written here: what a level
// lists and in what order, the replay's parameter block, a refused script
// name, the return to the category and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/SoundUtils.h"
#include "master/LibraryMst.h"
#include "master/ScenarioMstList.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "script/BaseEventScene.h"
#include "script/PlayScenarioInfo.h"
#include "town/DurivizLibraryScriptListScene.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "town/TownScenes.h"

using namespace engine;

namespace {

// A switch that SetUp() defines as closed. Records name their switches as text, so the same id is
// also kept as a string, and whatever asks for it counts as locked.
constexpr int kOff = 9401;
const std::string kOffText = std::to_string(kOff);

// An empty scene with an id, returned in place of the area event scene so that a replay can be
// followed without running a script.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

class ScriptListTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        tv2test::defineSwitch(kOff, false);
        // The maker keeps a copy of each parameter block, because the reference it receives is not
        // its own to keep. It captures this fixture, so it must be taken out again before the
        // fixture is gone.
        BaseEventScene::setAreaEventMaker([this](BaseEventScene::CParam& block) -> GameScene* {
            made.push_back(block);
            return new Target(310);  // autoreleased, as every new scene
        });
        useFrames();
        addFrames({"list_plate1.png", "library_icon_read.png"});
        world.pack("scripts.cpk", {{DurivizLibraryScriptListScene::LAYOUT,
                                    unittest::joinLines({"20,200,600,120,0,script_frame", "40,210,400,30,24,title",
                                                         "40,210,400,30,24,title_s", "40,245,560,2,0,separate_bar",
                                                         "40,245,560,2,0,separate_bar_s",
                                                         "40,255,560,50,24,description",
                                                         "40,255,500,50,24,description_s", "550,255,40,40,0,read_icon",
                                                         "0,200,640,640,0,scroll_area", "620,200,10,640,0,scroll_bar",
                                                         "0,200,640,640,0,clip_area"}),
                                    "", ""}});
        // Comes after the pack is written and before any list is opened, since the scene's layout
        // is read from it.
        FileManager::shared()->bindCpkAndWait("scripts.cpk");
    }
    void TearDown() override {
        list.reset();
        // Unset here because the maker points into this fixture; left in place, a later replay
        // would write to a destroyed vector.
        BaseEventScene::setAreaEventMaker(nullptr);
        // The played flag is shared state as well, and the tests check it in both directions.
        PlayScenarioInfo::shared()->clear();
        ScenarioCategoryMstList::shared()->removeAllObjects();
        LibraryScenarioMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // An upper id of 0 puts the category at the top level, and an empty switch text means it needs
    // no switch.
    static void category(int id, int upper, int order, const std::string& need = "") {
        auto* c = new ScenarioCategoryMst();
        c->setCategoryID(id);
        c->setUpperCategoryID(upper);
        c->setDispOrder(order);
        c->setReleaseSwitchText(need);
        c->setName("Category " + std::to_string(id));
        ScenarioCategoryMstList::shared()->storeRecord(c);
    }
    // Name and summary are built from the id, so a test can tell from "Summary 101" which record
    // reached the parameter block.
    static void script(int id, int category, int order, const std::string& file, const std::string& need = "") {
        auto* s = new LibraryScenarioMst();
        s->setScenarioId(id);
        s->setCategoryId(category);
        s->setDispOrder(order);
        s->setScriptFileName(file);
        s->setExtraText2("Summary " + std::to_string(id));
        s->setNeedSwitchInfo(need);
        s->setName("Script " + std::to_string(id));
        LibraryScenarioMstList::shared()->storeRecord(s);
    }
    // Top: 1 (over 11 and 12), 2 (locked), 3 (hidden), 4 (over 41, locked).
    static void tree() {
        // Display orders run against the ids on purpose: 12 has order 1 and 11 has order 2, so a
        // list sorted by id would fail. Order 0 is what hides category 3 and script 103.
        category(1, 0, 2);
        category(11, 1, 2);
        category(12, 1, 1);
        category(2, 0, 1, kOffText);
        category(3, 0, 0);
        category(4, 0, 3);
        // The only child of 4 is locked, so 4 is still listed at the top but opens on an empty
        // level.
        category(41, 4, 1, kOffText);
        script(101, 11, 3, "story_a.csv");
        script(102, 11, 1, "story_b.csv");
        script(103, 11, 0, "story_c.csv");
        script(104, 11, 2, "story_d.csv", kOffText);
        script(105, 1, 1, "story_e.csv");  // names a category with sub-categories
        // This script is listed like the others; its name is refused only when a replay is asked
        // for.
        script(106, 12, 1, "../secret/story.csv");
    }
    // Packs kind and id into one number so that a whole level can be compared at once, in order.
    // It works as long as the ids stay below 1000: category 11 gives 11 and script 101 gives 1101.
    static std::vector<int> ids(const DurivizLibraryScriptListScene* scene) {
        std::vector<int> out;
        for (const auto& r : scene->getRows()) out.push_back(r.kind * 1000 + r.id);
        return out;
    }
    // Waits until the scene is both initialised and done, so its rows are drawn before a test
    // touches them. The records must be stored before this call.
    DurivizLibraryScriptListScene* open(int category) {
        list = RefPtr<DurivizLibraryScriptListScene>(new DurivizLibraryScriptListScene(category));
        runScene(list.get());
        EXPECT_TRUE(stepUntil([&] { return list->isInitialized() && list->isDone(); }));
        return list.get();
    }
    // One block for each event scene made; an empty vector proves that no replay was started.
    std::vector<BaseEventScene::CParam> made;
    RefPtr<DurivizLibraryScriptListScene> list;
};

// At the top, 2 is locked and 3 has order 0, which leaves 1 (order 2) before 4 (order 3). In 11,
// script 103 has order 0 and 104 is locked, so 102 (order 1) comes before 101 (order 3). Script
// 105 never appears under 1, because a category with sub-categories lists those instead.
TEST_F(ScriptListTest, ALevelListsSubCategoriesOrItsScriptsByDisplayOrder) {
    tree();
    // Categories as 0 + id, scripts as 1000 + id.
    const struct {
        int category;
        std::vector<int> rows;
    } cases[] = {{0, {1, 4}}, {1, {12, 11}}, {11, {1102, 1101}}, {4, {}}, {12, {1106}}};
    // One scene serves all the cases without being run, so each call with display 0 has to replace
    // the rows of the case before.
    RefPtr<DurivizLibraryScriptListScene> scene(new DurivizLibraryScriptListScene());
    for (const auto& c : cases) {
        scene->createListData(0, c.category);
        EXPECT_EQ(ids(scene.get()), c.rows) << c.category;
        EXPECT_EQ(scene->getCategoryId(), c.category);
    }
    // Display 1 keeps the rows held.
    scene->createListData(0, 11);
    scene->createListData(1, 12);
    EXPECT_EQ(scene->getRows().size(), 3u);
}

TEST_F(ScriptListTest, AReplayHandsTheBlockToTheAreaEventScene) {
    tree();
    DurivizLibraryScriptListScene* scene = open(11);
    EXPECT_EQ(scene->getDrawnRows(), 2);
    // Set to a value the replay would not produce, so the 2.0 checked below can only come from the
    // touch.
    SoundUtils::state().fadeOut = -1;
    scene->touchScenario(101);
    ASSERT_EQ(made.size(), 1u);
    const BaseEventScene::CParam& block = made[0];
    EXPECT_EQ(block.scriptFile, "story_a.csv");
    EXPECT_EQ(block.summary, "Summary 101");
    // These two fields are the way back: the event returns to this same scene, and the return code
    // tells it which category to reopen.
    EXPECT_EQ(block.nextSceneID, DurivizLibraryScriptListScene::SCENE_ID);
    EXPECT_EQ(block.returnCode, 11);
    EXPECT_EQ(block.value1, 2);
    EXPECT_TRUE(PlayScenarioInfo::shared()->isReturnLibrary());
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeOut, 2.0f);
    ASSERT_NE(scene->getChangecSceneInstance(), nullptr);
    // 310 is the id the maker gave its scene, so the scene it returned is the one the list changes
    // to.
    EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), 310);
}

// 999 has no record, 106 climbs out of its directory, 107 is an absolute path and 108 is empty. A
// refusal must come before any side effect: no event scene, no played flag and no scene change,
// otherwise the next return would act on a replay that never ran.
TEST_F(ScriptListTest, AnUnknownIdOrAnUnsafeScriptNameReplaysNothing) {
    tree();
    script(107, 12, 2, "/etc/story.csv");
    script(108, 12, 3, "");
    DurivizLibraryScriptListScene* scene = open(12);
    for (int id : {999, 106, 107, 108}) {
        scene->touchScenario(id);
        EXPECT_TRUE(made.empty()) << id;
        EXPECT_FALSE(PlayScenarioInfo::shared()->isReturnLibrary()) << id;
        EXPECT_EQ(scene->getChangecSceneInstance(), nullptr) << id;
    }
}

TEST_F(ScriptListTest, TheReturnCodeReopensTheCategoryAndIsCleared) {
    tree();
    list = RefPtr<DurivizLibraryScriptListScene>(new DurivizLibraryScriptListScene(0));
    // The flag and the code are set before the scene runs, because it uses them while it starts
    // up. The list was made for category 0, so finding 11 afterwards can only come from the code.
    list->setReturnFromEvent(true);
    list->setEventReturnCode(11);
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized() && list->isDone(); }));
    EXPECT_EQ(list->getCategoryId(), 11);
    // The code is used once and reset to 0.
    EXPECT_EQ(list->getEventReturnCode(), 0);
    EXPECT_EQ(ids(list.get()), (std::vector<int>{1102, 1101}));
}

TEST_F(ScriptListTest, BackFromAReplayTheListShowsHeaderAndFooterAndClearsThePlayedFlag) {
    tree();
    // Puts the shared state as a replay leaves it, without playing a script.
    PlayScenarioInfo::shared()->setReturnLibrary(true);
    list = RefPtr<DurivizLibraryScriptListScene>(new DurivizLibraryScriptListScene(0));
    list->setReturnFromEvent(true);
    list->setEventReturnCode(11);
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized() && list->isDone(); }));
    EXPECT_FALSE(PlayScenarioInfo::shared()->isReturnLibrary()) << "an ordinary story would come back here";
    // The story hid both; the list shows them again when it is shown.
    list->showHeader(HFControllBase::NONE, false);
    list->showFooter(HFControllBase::NONE, false);
    list->onSceneVisible();
    ASSERT_TRUE(list->getHeader() && list->getFooter());
    EXPECT_FALSE(list->getHeader()->empty()) << "the header stays hidden";
    EXPECT_FALSE(list->getFooter()->empty()) << "the footer stays hidden";
}

// Category 11 lies under 1, so going back makes a new list scene for 1 instead of changing the
// rows of this one.
TEST_F(ScriptListTest, BackGoesUpACategoryOrToTheLibraryThroughTheStepScene) {
    tree();
    DurivizLibraryScriptListScene* scene = open(11);
    EXPECT_TRUE(scene->touchBackPressed());
    auto* up = dynamic_cast<DurivizLibraryScriptListScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getCategoryId(), 1);
    // The pointer up holds no reference of its own and must not be used after these two lines.
    list.reset();
    AutoreleasePool::getInstance()->clear();
}

// The top level has no category above it, so the way back leads through a step scene that carries
// the library's id as its next scene. The 2 rows drawn are categories 1 and 4.
TEST_F(ScriptListTest, BackAtTheTopGoesToTheLibrary) {
    tree();
    DurivizLibraryScriptListScene* scene = open(0);
    EXPECT_EQ(scene->getDrawnRows(), 2);
    EXPECT_TRUE(scene->touchBackPressed());
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), DurivizLibraryScriptListScene::BACK_SCENE_ID);
}

}  // namespace
