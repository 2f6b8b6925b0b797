// The script list debugger: the list file's five parsing steps, the first
// list's entries, switch and starts in both modes, the second list's
// attribute and mode buttons, and the two fixed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "core/Director.h"
#include "devtools/CDebRevisionScene.h"
#include "devtools/CDebScriptListScene.h"
#include "devtools/CDebScriptListScene2.h"
#include "master/ScenarioMstList.h"
#include "player/UserState.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"

namespace {

using engine::Vec2;
using Fields = std::vector<std::string>;

// ---------------------------------------------------------------- the list file

struct ParseCase {
    // Printed when a comparison fails, since the parameter index alone would not say which rule
    // broke.
    const char* what;
    const char* text;
    std::vector<std::string> attributes;
    // One inner list per entry, with the record's tag kept as field 0, so the label is field 1 and
    // the file field 2.
    std::vector<Fields> entries;
};

class ScriptListFileTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScriptListFileTest, RecordsAndFieldsFollowTheFiveSteps) {
    const ParseCase& c = GetParam();
    // The parser works on plain text and needs no scene, so these cases run without the dialog
    // fixture.
    const CDebScriptListScene2::ListFile file = CDebScriptListScene2::parseListFile(c.text);
    EXPECT_EQ(file.attributes, c.attributes) << c.what;
    EXPECT_EQ(file.entries, c.entries) << c.what;
}

// The parser appends END to the text before it splits it. A text cut off after "b" therefore
// yields "bEND", while a closing "#" turns into a record that is no entry and drops out, which is
// why most cases end in one. A carriage return with a line feed ends a record, but a line feed
// alone is ordinary text. Two slashes begin a comment record even inside a field, so a web address
// keeps just its "http:" and loses the fields after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptListFileTest,
    ::testing::Values(
        ParseCase{"a final entry's last field takes the appended tail", "#SCR,One,a.txt\r\n#SCR,Two,b", {},
                  {{"#SCR", "One", "a.txt"}, {"#SCR", "Two", "bEND"}}},
        ParseCase{"a file ending in # keeps its entries", "#SCR,One,a.txt\r\n#", {}, {{"#SCR", "One", "a.txt"}}},
        ParseCase{"a file ending in a comment keeps its entries", "#SCR,One,a.txt\r\n//last line", {},
                  {{"#SCR", "One", "a.txt"}}},
        ParseCase{"a bare line feed stays inside its field", "#SCR,One\nline,a.txt\r\n#", {},
                  {{"#SCR", "One\nline", "a.txt"}}},
        ParseCase{"a // inside a field starts a comment record", "#SCR,Web,http://host/x.txt,a\r\n#", {},
                  {{"#SCR", "Web", "http:"}}},
        ParseCase{"two #ATB records append their labels", "#ATB,main,side\r\n#ATB,event\r\n#SCR,One,a.txt,side\r\n#",
                  {"main", "side", "event"}, {{"#SCR", "One", "a.txt", "side"}}},
        ParseCase{"an entry record needs a label and a file", "#SCR,Lonely\r\n#SCR\r\n#other,x,y\r\n#", {}, {}},
        ParseCase{"an empty file has nothing", "", {}, {}}));

// ---------------------------------------------------------------- the scenes

class ScriptListTest : public dialogtest::DialogFixture {
protected:
    // The transition mode and the two attribute filters are static members that outlast a scene.
    // They are put back to the unset mode, no attribute and "or" on both sides of a test, or the
    // order of the tests would decide what a list shows.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        CDebScriptListScene::m_sceneTransition = -1;
        CDebScriptListScene2::m_trgAtb = 0;
        CDebScriptListScene2::m_bTrgAtbOR = 1;
    }
    void TearDown() override {
        // The scene reference goes before the base fixture is torn down, so the list is not held
        // beyond the fixture it ran in.
        shown.reset();
        ScenarioMstList::shared()->removeAllRecords();
        CDebScriptListScene::m_sceneTransition = -1;
        CDebScriptListScene2::m_trgAtb = 0;
        CDebScriptListScene2::m_bTrgAtbOR = 1;
        dialogtest::DialogFixture::TearDown();
    }
    // The title and synopsis are built from the id, so a started block can be traced to its row:
    // id 30 gives "title 30" and "synopsis 30".
    static void addScenario(int id, const std::string& file) {
        auto* row = new ScenarioMst();
        row->setScenarioID(id);
        row->setScriptFileName(file);
        row->setName("title " + std::to_string(id));
        row->setExtraText2("synopsis " + std::to_string(id));
        ScenarioMstList::shared()->addObject(id, row);
    }
    // Runs the scene and steps up to 30 times until it is initialized. A null result means it
    // never got there, so callers assert on it before they use the pointer.
    template <typename S>
    S* open(S* scene) {
        // This reference keeps the list alive after a replace. Without it the old pointer could
        // dangle, and a fresh list at the same address would look like the old one.
        shown = scene;
        runScene(scene);
        return stepUntil([&] { return scene->isInitialized(); }, 30) ? scene : nullptr;
    }
    static void tapRect(const engine::Rect& r) {
        tap(Vec2(r.getMidX(), r.getMidY()));
    }
    // Tells the two modes apart: a pushed story makes the stack 2 deep, a replacing one leaves it
    // at 1.
    static size_t stackSize() { return engine::Director::getInstance()->getSceneStackSize(); }
    engine::RefPtr<GameScene> shown;
};

TEST_F(ScriptListTest, AFreshProcessTurnsTheUnsetModeToReplace) {
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, -1);
    // Creating the list is enough to turn -1 into 1; the scene is not run here.
    engine::RefPtr<CDebScriptListScene> list(createCDebScriptListScene());
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 1);
    CDebScriptListScene::m_sceneTransition = 0;
    engine::RefPtr<CDebScriptListScene> again(createCDebScriptListScene());
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 0) << "only the unset mode is turned";
}

TEST_F(ScriptListTest, TheFixedTextsKeepTheirSizes) {
    EXPECT_EQ(CDebScriptListScene::diagnosticScript().size(), 552u);
    // 548 plus the four line feeds is 552, the whole size, so the script ends with exactly this
    // run of line feeds.
    EXPECT_EQ(CDebScriptListScene::diagnosticScript().rfind("\n\n\n\n"), 548u);
    EXPECT_EQ(CDebRevisionScene::revisionText().size(), 4265u);
    // Compares positions in the text: the later revision has to stand above the earlier one.
    EXPECT_EQ(CDebRevisionScene::revisionText().find("2018/2/06") < CDebRevisionScene::revisionText().find("2017/10/02"),
              true);
}

TEST_F(ScriptListTest, TheFirstListHasDiagThenEveryScenarioInKeyOrder) {
    // Added in the order 30, 10 so that the key order shows: row 0 is scenario 10 and row 1 is
    // scenario 30.
    addScenario(30, "s30.txt");
    addScenario(10, "s10.txt");
    // With the last world at 0 the list fills in a world, area and dungeon of its own, checked
    // below.
    UserState::shared()->setLastWorldID(0);
    CDebScriptListScene* list = open(createCDebScriptListScene());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(UserState::shared()->getLastWorldID(), 101);
    EXPECT_EQ(UserState::shared()->getLastAreaID(), 10101);
    EXPECT_EQ(UserState::shared()->getLastDungeonID(), 1010101);
    // Mode, history, "Diag ", then the two scenarios.
    ASSERT_EQ(list->getButtons().count(), 5u);
    // Rows are 60 apart and index -1 is the "Diag " row: 370 - 60 is 310 for it, and 370 + 60 is
    // 430 for row 1.
    EXPECT_EQ(CDebScriptListScene::entryRect(-1).origin.y, 310);
    EXPECT_EQ(CDebScriptListScene::entryRect(0).origin.y, 370);
    EXPECT_EQ(CDebScriptListScene::entryRect(1).origin.y, 430);
    EXPECT_EQ(list->getModeLabel()->getString(), "画面遷移:許可");

    // The list layer scrolled: the fixed buttons above it are still hit where they stand.
    const engine::Vec2 listAt = layer(3)->getPosition();
    // Only the list layer moves. Hit areas that followed this layer would put the mode button 120
    // away from the tap, and the mode would not change.
    layer(3)->setPosition(listAt + Vec2(0, 120));
    tapRect(engine::Rect(30, 210, 350, 52));
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 0);
    tapRect(engine::Rect(30, 210, 350, 52));
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 1);
    // Put back before a row is tapped, because entryRect gives the place of a row in the
    // unscrolled list.
    layer(3)->setPosition(listAt);

    // Push mode: the second scenario's row starts it over the list.
    tapRect(engine::Rect(30, 210, 350, 52));
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 0);
    EXPECT_EQ(list->getModeLabel()->getString(), "画面遷移:禁止");
    tapRect(CDebScriptListScene::entryRect(1));
    settle();
    // The list keeps the block it last started, so the values can be read here without going
    // through the story scene.
    const BaseEventScene::CParam& block = list->getLastParam();
    EXPECT_EQ(block.scriptFile, "s30.txt");
    EXPECT_EQ(block.text, "title 30");
    EXPECT_EQ(block.summary, "synopsis 30");
    EXPECT_TRUE(block.popAtEnd);
    // A scenario gets separate layers, 41 for the first and 46 for index 5, where the diagnostic
    // script puts all of its layers on 41.
    EXPECT_EQ(block.layers[0], 41);
    EXPECT_EQ(block.layers[5], 46);
    EXPECT_EQ(block.nextSceneID, -1);
    // The block carries a list scene to go on to even in push mode, although popAtEnd is set.
    ASSERT_EQ(block.sceneList.size(), 1u);
    EXPECT_NE(dynamic_cast<CDebScriptListScene*>(block.sceneList.front().get()), nullptr);
}

TEST_F(ScriptListTest, PushModePopsBackToTheSameListWithItsLayersShown) {
    CDebScriptListScene* list = open(createCDebScriptListScene());
    ASSERT_NE(list, nullptr);
    // Mode 0 pushes the story over the list, so the list survives below it and can be compared by
    // pointer after the pop.
    CDebScriptListScene::m_sceneTransition = 0;
    list->startDiag();
    settle();
    auto* story = dynamic_cast<DebBaseEventScene*>(running());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(stackSize(), 2u);
    const BaseEventScene::CParam& block = story->getParam();
    // The diagnostic script travels as text inside the block, with no file name.
    EXPECT_TRUE(block.scriptFile.empty());
    EXPECT_EQ(block.scriptText, CDebScriptListScene::diagnosticScript());
    EXPECT_EQ(block.text, "デバック");
    EXPECT_EQ(block.summary, "調査中");
    for (int layer : block.layers) EXPECT_EQ(layer, 41);
    EXPECT_EQ(block.keepHeaderFooter, 1);
    EXPECT_FALSE(block.menu);
    EXPECT_EQ(block.fadeIn, 0);
    EXPECT_FALSE(block.letterbox);
    EXPECT_EQ(block.exitMask, 0);
    // Hidden by hand while the story is on top, so the visible layers after the pop can only come
    // from the list being shown again.
    for (int n = 0; n <= 4; ++n) list->setLayerVisible(n, false);
    story->popScene();
    settle();
    EXPECT_EQ(running(), list);
    for (int n = 0; n <= 4; ++n) EXPECT_TRUE(layer(n)->isVisible()) << n;
}

TEST_F(ScriptListTest, ReplaceModeLeavesTheListAndAFinishedScriptBuildsAFreshOne) {
    addScenario(5, "missing_script.txt");
    CDebScriptListScene* list = open(createCDebScriptListScene());
    ASSERT_NE(list, nullptr);
    list->startDiag();
    settle();
    auto* story = dynamic_cast<DebBaseEventScene*>(running());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(stackSize(), 1u);
    // Nothing lies below the story after a replace, so it must not pop at its end; it goes on to
    // the scene in its block instead.
    EXPECT_FALSE(story->getParam().popAtEnd);
    EXPECT_EQ(story->getParam().text, "デバック");
    EXPECT_EQ(story->getParam().fadeIn, 1);
    // The story's way out is the block's list, a new one.
    GameScene* next = story->getParam().sceneList.front().get();
    ASSERT_TRUE(story->changeNextScene());
    settle();
    EXPECT_EQ(running(), next);
    // The fixture still holds the old list, so the two addresses cannot coincide by reuse.
    EXPECT_NE(running(), list);
    EXPECT_NE(dynamic_cast<CDebScriptListScene*>(running()), nullptr);
}

TEST_F(ScriptListTest, TheHistoryButtonShowsTheRevisionsAndItsBackButtonAFreshList) {
    CDebScriptListScene* list = open(createCDebScriptListScene());
    ASSERT_NE(list, nullptr);
    tapRect(engine::Rect(400, 210, 350, 52));
    settle();
    auto* history = dynamic_cast<CDebRevisionScene*>(running());
    ASSERT_NE(history, nullptr);
    ASSERT_NE(history->getTextLabel(), nullptr);
    EXPECT_EQ(history->getTextLabel()->getString(), CDebRevisionScene::revisionText());
    // The back button of the history stands where the history button stood in the list, so the
    // same rectangle leads there and back.
    tapRect(engine::Rect(400, 210, 350, 52));
    settle();
    EXPECT_NE(dynamic_cast<CDebScriptListScene*>(running()), nullptr);
}

TEST_F(ScriptListTest, TheSecondListReadsItsFileAndItsModeButtons) {
    // The lines carry their own carriage return and the packing adds the line feed. The last line
    // has no carriage return, so its line feed is bare and becomes part of the file name, followed
    // by the appended END.
    packLayouts({{"_script_list.csv",
                  {"#ATB,main,side\r", "#SCR,First,first.txt,side,unknown\r", "//note\r", "#SCR,Second,second.txt"}}});
    // Starts from push mode, so the 1 read after opening shows that the second list sets the mode
    // itself, not just when it is unset.
    CDebScriptListScene::m_sceneTransition = 0;
    CDebScriptListScene2* list = open(createCDebScriptListScene2());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 1) << "entering the list turns it to replace";
    ASSERT_EQ(list->getAttributeButtons().size(), 2u);
    EXPECT_EQ(list->getAttributeMap().at("side"), 1);
    ASSERT_EQ(list->getItems().size(), 2u);
    // Attribute indexes become bits: "side" has index 1, so the mask is 1 << 1 = 2. "unknown" has
    // no index and adds no bit.
    EXPECT_EQ(list->getItems()[0]->mask, 2u) << "an attribute no #ATB defines is ignored";
    EXPECT_EQ(list->getItems()[1]->fields[2], "second.txt\nEND") << "the bare line feed stays";
    EXPECT_EQ(list->getModeButton()->getLabel(), "or");
    EXPECT_EQ(list->getTransitionButton()->getLabel(), "遷移:可");
    // The cursor ends at 380, 120 below the row of the mode buttons at 260, after two entries.
    EXPECT_EQ(list->getYCursor(), 260 + 120);

    const engine::Rect mode = list->getModeButton()->rect;
    EXPECT_EQ(mode.origin.y, 260);
    tapRect(mode);
    EXPECT_EQ(CDebScriptListScene2::m_bTrgAtbOR, 0);
    EXPECT_EQ(list->getModeButton()->getLabel(), "and");
    tapRect(list->getTransitionButton()->rect);
    // The button changes the mode shared with the first list, which also decides how startItem
    // below starts its file.
    EXPECT_EQ(CDebScriptListScene::m_sceneTransition, 0);
    EXPECT_EQ(list->getTransitionButton()->getLabel(), "遷移:不");

    // An attribute button toggles its bit; entries stay listed either way.
    tapRect(list->getAttributeButtons()[1]->info->rect);
    EXPECT_EQ(CDebScriptListScene2::m_trgAtb, 2u);
    EXPECT_EQ(list->getAttributeButtons()[1]->state, 0);
    tapRect(list->getAttributeButtons()[1]->info->rect);
    EXPECT_EQ(CDebScriptListScene2::m_trgAtb, 0u);

    // Push mode: the entry's file is started over the list with the file as synopsis.
    list->startItem(*list->getItems()[0]);
    settle();
    auto* story = dynamic_cast<DebBaseEventScene*>(running());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getParam().scriptFile, "first.txt");
    EXPECT_EQ(story->getParam().text, "first.txt");
    EXPECT_TRUE(story->getParam().popAtEnd);
    // The synopsis holds the text of the list file itself, so its first entry record is found in
    // it.
    EXPECT_NE(story->getParam().summary.find("#SCR,First"), std::string::npos);
}

TEST_F(ScriptListTest, WithoutTheFileTheSecondListHasOnlyItsModeButtons) {
    CDebScriptListScene2* list = open(createCDebScriptListScene2());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->getAttributeButtons().empty());
    EXPECT_EQ(list->getButtons().getButtons().size(), 2u);
    // With no list file there are no attribute buttons, and the mode buttons move up from 260 to
    // 0.
    EXPECT_EQ(list->getModeButton()->rect.origin.y, 0);
    // Built by hand because the empty list has no item to start; startItem uses the item it is
    // given and does not look it up in the list.
    CDebScriptListScene2::CItem item;
    item.fields = {"#SCR", "x", "x.txt"};
    CDebScriptListScene::m_sceneTransition = 0;
    list->startItem(item);
    // With no file text to show, the synopsis falls back to this fixed word.
    EXPECT_EQ(list->getLastParam().summary, "あらすじ");
}

}  // namespace
