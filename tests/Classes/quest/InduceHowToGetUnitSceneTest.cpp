// The how-to-get-unit dialog: the question or the single OK by the unit's
// getting type and the opener, where yes leads, the window's size with its
// list, the opener's title and explanation, and a layout without its window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "master/UnitMst.h"
#include "quest/InduceHowToGetUnitScene.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The layer handed to SetupParam. NoAndOkClose looks at this same layer afterwards and expects it
// to have no children left, so the dialog must draw here and take everything down when it closes.
constexpr int kBaseLayer = LayerManager::LAYER_WINDOW_FIRST + 1;

// The first four numbers of a row are x, y, width and height, and the last field is the name the
// dialog looks up. window_area_min has to stay the first entry, because the last test drops it by
// copying from begin() + 1. The numbers also feed the size test: btn0 ends at 620 + 60 = 680,
// which is 20 above the window's bottom at 400 + 300 = 700.
const std::vector<std::string> kWindow = {
    "20,400,600,300,0,window_area_min", "20,420,600,40,30,window_title", "40,470,560,60,24,explain_text",
    "40,540,560,300,0,clip_area",       "40,540,560,300,0,scroll_area",  "600,540,10,300,0,scroll_bar",
    "40,540,560,120,0,unit_base_area",  "60,620,204,60,0,btn0",          "376,620,204,60,0,btn1",
};
// The background's height of 120 is the row height by which the window is expected to grow.
const std::vector<std::string> kRow = {
    "0,0,560,120,0,background", "120,10,400,30,26,text_title", "120,45,400,2,0,frame_division_line",
    "120,50,400,60,20,text_explanation",
};
const std::vector<std::string> kThumb = {"10,10,100,100,0,icon"};

class InduceTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        registerStandIns({4000});
        TextManager::shared()->addLines({"INDUCE_SUMMON_TO_GET_UNIT,Summon it?", "INDUCE_GACHA_TO_GET_UNIT,Draw it?",
                                         "INDUCE_DLG_TITLE_EVO_UNIT,Evolution", "INDUCE_DLG_TITLE_UNOWNED_UNIT,Unowned"});
    }
    // The dialog is released before the base fixture takes down what the dialog was built on.
    void TearDown() override {
        dialog.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // The default is the complete window. A test that wants a broken layout passes its own rows,
    // while the row and thumbnail layouts stay the same.
    void packAll(std::vector<std::string> window = kWindow) {
        packLayouts({{"layout/common/InduceHowToGetUnitWindow.csv", window},
                     {"layout/summon/SummonsSelectDetailUnitBase.csv", kRow},
                     {"layout/unit/UnitThum.csv", kThumb}});
    }
    // The dialog over an opener of that id, for a unit of that getting type.
    InduceHowToGetUnitScene* open(int openerId, int gettingType) {
        // The order matters here: the unit gets its fields before SetupParam reads it, SetupParam
        // gets the opener after its scene id is set, and the dialog is pushed once the opener has
        // initialized within 20 steps. The final settle lets the dialog finish its own entry, so
        // callers can read its buttons and labels straight away.
        unit = adoptRef(new UnitMst());
        unit->setUnitID(10010);
        unit->setUnitName("Vargas");
        unit->setUnitType(gettingType);
        dialog = new InduceHowToGetUnitScene();
        opener = new dialogtest::StandIn();
        opener->setMySceneID(openerId);
        EXPECT_TRUE(dialog->SetupParam(opener.get(), kBaseLayer, unit.get()));
        runScene(opener.get());
        EXPECT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 20));
        opener->pushScene(dialog.get(), false);
        settle();
        return dialog.get();
    }
    RefPtr<UnitMst> unit;
    RefPtr<InduceHowToGetUnitScene> dialog;
};

// One combination of opener and getting type. The name becomes the test's suffix in the suite
// below, so it must be unique and made of characters allowed in a test name.
struct ButtonCase {
    const char* name;
    int opener;
    int gettingType;
    bool question;         // yes and no, else a single OK
    const char* text;      // the question
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class InduceButtonTest : public InduceTest, public ::testing::WithParamInterface<ButtonCase> {};

// The three buttons are checked together, so a dialog showing both the question's pair and the OK
// fails. The question label must exist even with a single OK, where its text is empty.
TEST_P(InduceButtonTest, TheGettingTypeAndTheOpenerChooseTheButtons) {
    const ButtonCase& c = GetParam();
    packAll();
    open(c.opener, c.gettingType);
    EXPECT_EQ(dialog->getYesButton() != nullptr, c.question);
    EXPECT_EQ(dialog->getNoButton() != nullptr, c.question);
    EXPECT_EQ(dialog->getOkButton() != nullptr, !c.question);
    ASSERT_TRUE(dialog->getQuestionLabel());
    EXPECT_EQ(dialog->getQuestionLabel()->getString(), c.text);
}

// Both inputs count. Types 2 and 3 ask their question under opener 2410, but under 4302 the same
// types get the single OK. Types 1 and 5 get it under 2410 as well. Opener 30600 shows that an
// unowned-unit title does not by itself rule out the question.
INSTANTIATE_TEST_SUITE_P(
    Cases, InduceButtonTest,
    ::testing::Values(ButtonCase{"Summon", 2410, 2, true, "Summon it?"}, ButtonCase{"Gacha", 2410, 3, true, "Draw it?"},
                      ButtonCase{"OtherType", 2410, 5, false, ""}, ButtonCase{"TypeOne", 2410, 1, false, ""},
                      ButtonCase{"CatalogueSummon", 4302, 2, false, ""},
                      ButtonCase{"CatalogueGacha", 4302, 3, false, ""},
                      ButtonCase{"DictionarySummon", 30600, 2, true, "Summon it?"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// backSceneId is the back id expected on the scene that yes opens, with -1 where the opener is not
// to be returned to.
struct YesCase {
    int opener;
    int backSceneId;
};

void PrintTo(const YesCase& c, std::ostream* os) { *os << c.opener; }

class InduceYesTest : public InduceTest, public ::testing::WithParamInterface<YesCase> {};

// Getting type 2 is used throughout because it gives the question under these openers. The handler
// is called directly, and the scene it prepares is read before any further step runs.
TEST_P(InduceYesTest, YesLeadsToTheSummonTop) {
    packAll();
    open(GetParam().opener, 2);
    dialog->onTouchYesBtn();
    GameScene* next = dialog->getChangecSceneInstance();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getMySceneID(), 4000);
    EXPECT_EQ(next->getBackSceneID(), GetParam().backSceneId);
}

INSTANTIATE_TEST_SUITE_P(Openers, InduceYesTest,
                         ::testing::Values(YesCase{2410, 2410}, YesCase{21210, 21210}, YesCase{30600, -1},
                                           YesCase{16506, -1}));

// The dialog is first confirmed as the running scene, so that finding the opener running
// afterwards proves a close and not a dialog that never opened.
TEST_F(InduceTest, NoAndOkClose) {
    packAll();
    open(2410, 2);
    ASSERT_EQ(running(), dialog.get());
    ASSERT_TRUE(dialog->getNoButton());
    dialog->onTouchNoBtn();
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_EQ(layer(kBaseLayer)->getChildrenCount(), 0u);
}

// Traced with the layout's numbers: the top moves from 400 to 400 - 120 / 2 = 340, and the height
// from 300 to 420, which puts the bottom at 760. The yes button then stands at 760 - 80 = 680,
// which is 60 lower than its layout position of 620. The x positions stay as laid out.
TEST_F(InduceTest, TheWindowGrowsByTheListAndTheButtonsKeepTheirBottomMargin) {
    packAll();
    open(2410, 2);
    // One row of 120 under a clip of 300: the window is 300 + 120 high,
    // raised by half the row.
    EXPECT_EQ(dialog->getWindowRect(), Rect(20, 400 - 60, 600, 420));
    EXPECT_EQ(dialog->getRowCount(), 1);
    ASSERT_TRUE(dialog->getYesButton());
    // 20 under btn0 in the smallest window, so 20 above the grown window's bottom.
    EXPECT_EQ(dialog->getYesButton()->getPositionY(), 340 + 420 - (20 + 60));
    EXPECT_EQ(dialog->getYesButton()->getPositionX(), 60);
    EXPECT_EQ(dialog->getNoButton()->getPositionX(), 376);
}

TEST_F(InduceTest, TheOpenerNamesTheTitleAndExplanation) {
    struct Row { int opener; const char* title; const char* explain; };
    // 2410 and 21210 share a title but not an explanation, while 4302 and 30600 share both. 1000
    // stands for an opener without a case of its own: it falls back to the unowned title and an
    // empty explanation key.
    const Row rows[] = {
        {2410, "INDUCE_DLG_TITLE_EVO_UNIT", "INDUCE_DLG_EXPLAIN_UNIT_EVO_DETAIL"},
        {21210, "INDUCE_DLG_TITLE_EVO_UNIT", "INDUCE_DLG_EXPLAIN_SUMMONER_ARM_EVO_DETAIL"},
        {4302, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_XQB"},
        {30600, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_XQB"},
        {16506, "INDUCE_DLG_TITLE_UNOWNED_UNIT", "INDUCE_HOW_TO_GET_UNIT_EXPLAIN_OF_STORY_QUEST"},
        {1000, "INDUCE_DLG_TITLE_UNOWNED_UNIT", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(InduceHowToGetUnitScene::getTitleKey(r.opener), r.title) << r.opener;
        EXPECT_EQ(InduceHowToGetUnitScene::getExplainKey(r.opener), r.explain) << r.opener;
    }
    // The loop above checks keys alone. This part opens the dialog to show that the key is also
    // turned into its text on the label.
    packAll();
    open(2410, 2);
    ASSERT_TRUE(dialog->getTitleLabel());
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Evolution");
}

TEST_F(InduceTest, ALayoutWithoutItsWindowClosesTheDialog) {
    // Copies the rows without window_area_min, leaving the title, list and button rows in place,
    // so the missing window is the sole difference from a working layout.
    std::vector<std::string> window(kWindow.begin() + 1, kWindow.end());
    packAll(window);
    // SetupParam is still expected to succeed here, as open() checks it. The missing window shows
    // up later, during the dialog's entry, and the extra settle gives the close time to finish.
    open(2410, 2);
    settle();
    EXPECT_EQ(running(), opener.get());
}

}  // namespace
