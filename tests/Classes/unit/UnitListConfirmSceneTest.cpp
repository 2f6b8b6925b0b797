// The materials confirmation: its eight kinds and the combinations it
// refuses, the two answers with their sounds and the order of the opener's
// handler and the pop, the back key while a request runs, the window shrunk
// to what it shows and kept centred, the grid's first frame, and the fusion
// preview at the maximum level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitMenuFixture.h"
#include "ui/GameLayer.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

// An opener scene that only records its answers stands under the confirmation dialog, so the tests
// can see what the dialog reports and when. The fixture's show() sets up the dialog's data, pushes
// it over the running opener and hands it back settled. Tests then press an answer and read the
// opener's record, the played sounds and the pending pop, or inspect the window and grid as drawn.
// The text and label rules are checked on dialogs that never run, and the long grid is drawn
// without a dialog so that it can be advanced one update at a time.
class Opener : public GameScene {
public:
    struct Answer {
        bool yes;
        int id;
        bool dialogStillRunning;
    };
    // Both handlers take their snapshot of the dialog inside the call. That is the only moment
    // that can show whether the answer came before the pop.
    void confirmAnswerYes(int id) override { answers.push_back({true, id, dialogRunning()}); }
    void confirmAnswerNo(int id) override { answers.push_back({false, id, dialogRunning()}); }
    // A dialog that has asked to be popped counts as no longer running, even if it is still on the
    // scene stack. Without a dialog the result is false.
    bool dialogRunning() const { return dialog && !dialog->isPopPending(); }

    std::vector<Answer> answers;
    // A plain pointer that show() sets before the push. The fixture's RefPtr owns the dialog, so
    // this is valid only as long as that reference is kept.
    UnitListConfirmScene* dialog = nullptr;
};

// The kinds as the dialog must show them; texts are their keys here.
struct KindCase {
    // The pair given to setConfData. The action is 0 for a sale, 1 for a fusion and 2 for a
    // delivery; the kind is 0 for units, 1 for arms, 2 for items and 3 for spheres.
    int action, kind;
    const char* title;
    const char* message;
    const char* confirm;
    const char* firstLabel;
    const char* secondLabel;
    const char* secondIcon;
    float scale;
    const char* yesLabel;
    // The number held in the dialog's data, not the cue that is heard: 0 leads to the OK cue and
    // 10 to the fusion cue, as the answer tests show.
    int yesSound;
};
// Some keys are shared across rows and must stay so. Item and sphere sales use the unit sale's
// confirm text, arms fusion uses the unit fusion's message, and the sphere delivery uses the item
// delivery's texts.
const KindCase kKinds[] = {
    {0, 0, "UNIT_SELL_TITLE", "UNIT_SELL_MESSAGE", "UNIT_SELL_CONFIRM", "c_label_orange22_sale_unit_number.png",
     "c_label_orange22_acquisition_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_sale.png", 0},
    {0, 1, "ARMS_SELL_TITLE", "ARMS_SELL_MESSAGE", "ARMS_SELL_CONFIRM", "c_label_orange22_weapon_sale_number.png",
     "c_label_orange22_acquisition_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_sale.png", 0},
    {0, 2, "ITEM_SELL_TITLE", "ITEM_SELL_MESSAGE", "UNIT_SELL_CONFIRM", "c_label_orange22_sale_item_number.png",
     "c_label_orange22_acquisition_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_sale.png", 0},
    {0, 3, "SPHERE_SELL_TITLE", "SPHERE_SELL_MESSAGE", "UNIT_SELL_CONFIRM", "c_label_orange22_sale_sphere_number.png",
     "c_label_orange22_acquisition_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_sale.png", 0},
    {1, 0, "UNIT_MIX_MAIN_TITLE", "UNIT_MIX_MESSAGE", "UNIT_MIX_CONFIRM", "c_label_orange22_acquisition_exp.png",
     "c_label_yellow22_necessary_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_synthesis.png", 10},
    {1, 1, "ARMS_MIX_MAIN_TITLE", "UNIT_MIX_MESSAGE", "ARMS_MIX_CONFIRM", "c_label_orange22_acquisition_exp.png",
     "c_label_yellow22_necessary_zod.png", "zod_icon_small.png", 1.0f, "btn_middle_label_synthesis.png", 10},
    {2, 0, "UNIT_DELIVERY_TITLE", "UNIT_DELIVERY_MESSAGE", "UNIT_DELIVERY_CONFIRM",
     "c_label_orange22_delivery_number.png", "c_label_orange22_achievement_point.png", "achievement_p_thum.png", 0.3f,
     "btn_middle_label_delivery.png", 0},
    {2, 3, "SPHERE_DELIVERY_TITLE", "ITEM_DELIVERY_MESSAGE", "ITEM_DELIVERY_DIALOG",
     "c_label_orange22_delivery_number.png", "c_label_orange22_achievement_point.png", "achievement_p_thum.png", 0.3f,
     "btn_middle_label_delivery.png", 0},
};

// The two cue constants are brought into the public part because the parameter list further down
// names them from outside the class.
class UnitListConfirmTest : public unittest::UnitMenuFixture {
public:
    using unittest::UnitMenuFixture::kCancelCue;
    using unittest::UnitMenuFixture::kOkCue;

protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before any data is added.
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> texts;
        // Registers every text under its own key, in the form "KEY,KEY". A lookup then returns the
        // key itself, and the expectations do not depend on real wording.
        for (const KindCase& k : kKinds)
            for (const char* key : {k.title, k.message, k.confirm}) texts.push_back(std::string(key) + "," + key);
        TextManager::shared()->addLines(texts);
        for (int i = 1; i <= 20; ++i) addUnit(std::to_string(i));
    }
    // The dialog goes before the opener it answers to, and the pool is drained before the base
    // teardown runs.
    void TearDown() override {
        dialog.reset();
        opener.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // Builds records with user ids "1" to count, all for the same target 100. Each local reference
    // ends with its loop pass, so the vector is what keeps the records alive.
    static RefVector<UserMaterialInfo> materials(int count) {
        RefVector<UserMaterialInfo> out;
        for (int i = 1; i <= count; ++i) {
            RefPtr<UserMaterialInfo> m = adoptRef(new UserMaterialInfo());
            m->setCommonType(10);
            m->setTargetID(100);
            m->setUserID(std::to_string(i));
            out.pushBack(m.get());
        }
        return out;
    }
    // The dialog over a running opener, drawn and settled.
    UnitListConfirmScene* show(int action, int kind, int count, MixReachInfo* reach = nullptr) {
        opener = RefPtr<Opener>(new Opener());
        runScene(opener.get());
        EXPECT_TRUE(stepUntil([&] { return opener->isInitialized() && running() == opener.get(); }, 240));
        // All data is set before the push, because the dialog lays itself out from it while
        // initialising. Fusions get answer id 10008 and the rest 10009, so an answer can be traced
        // to its kind. The caller must keep its own reference to reach, which is passed on as a
        // plain pointer.
        dialog = RefPtr<UnitListConfirmScene>(new UnitListConfirmScene());
        opener->dialog = dialog.get();
        dialog->setParam(opener.get(), action == 1 ? 10008 : 10009, "", materials(count), true);
        dialog->setConfData(action, kind, 1200, 3400);
        if (reach) dialog->setMixInfo(100, reach, false);
        opener->pushScene(dialog.get(), false);
        EXPECT_TRUE(stepUntil([&] { return running() == dialog.get() && dialog->isInitialized(); }, 240));
        // Reading the log empties it, so the result is dropped on purpose: the next call returns
        // only the cues caused by the test itself.
        sounds();
        return dialog.get();
    }
    StringLabel* label(const std::string& name) {
        return LayerManager::getInstance()->get(UnitListConfirmScene::LAYER_WINDOW)->getChildByName<StringLabel>(name);
    }

    RefPtr<Opener> opener;
    RefPtr<UnitListConfirmScene> dialog;
};

// ---------------------------------------------------------------- kinds

TEST_F(UnitListConfirmTest, EachKindFillsItsTextsLabelsIconsScaleAndYesSound) {
    // A new dialog for every row, so no field can pass because an earlier kind filled it. None of
    // them is pushed, since setConfData alone fills the data.
    for (const KindCase& k : kKinds) {
        RefPtr<UnitListConfirmScene> scene(new UnitListConfirmScene());
        scene->setConfData(k.action, k.kind, 7, 900);
        const ConfirmData& d = scene->getConfirmData();
        const std::string name = std::to_string(k.action) + "," + std::to_string(k.kind);
        EXPECT_EQ(d.title, k.title) << name;
        EXPECT_EQ(d.message, k.message) << name;
        EXPECT_EQ(d.confirm, k.confirm) << name;
        EXPECT_EQ(d.first.label, k.firstLabel) << name;
        EXPECT_EQ(d.first.icon, "") << name;
        EXPECT_EQ(d.first.scale, 0.0f) << name;
        EXPECT_EQ(d.first.value, 7) << name;
        EXPECT_EQ(d.second.label, k.secondLabel) << name;
        EXPECT_EQ(d.second.icon, k.secondIcon) << name;
        EXPECT_FLOAT_EQ(d.second.scale, k.scale) << name;
        EXPECT_EQ(d.second.value, 900) << name;
        EXPECT_EQ(d.yesLabel, k.yesLabel) << name;
        EXPECT_EQ(d.noLabel, "btn_middle_label_return.png") << name;
        EXPECT_EQ(d.yesSound, k.yesSound) << name;
        EXPECT_EQ(scene->getActionType(), k.action) << name;
    }
}

TEST_F(UnitListConfirmTest, AFusionOfItemsOrADeliveryOfArmsLeavesTheDataAsItWas) {
    for (const std::pair<int, int>& refused : {std::make_pair(1, 2), std::make_pair(2, 1), std::make_pair(3, 0)}) {
        RefPtr<UnitListConfirmScene> scene(new UnitListConfirmScene());
        // Starts from an arms sale because ARMS_SELL_CONFIRM belongs to that row alone. If a
        // refused pair had overwritten anything, the text, the values 5 and 60 or the action type
        // 0 would differ.
        scene->setConfData(0, 1, 5, 60);
        scene->setConfData(refused.first, refused.second, 8, 90);
        const ConfirmData& d = scene->getConfirmData();
        EXPECT_EQ(d.confirm, "ARMS_SELL_CONFIRM") << refused.first << "," << refused.second;
        EXPECT_EQ(d.first.value, 5);
        EXPECT_EQ(d.second.value, 60);
        EXPECT_EQ(scene->getActionType(), 0);
    }
}

// ---------------------------------------------------------------- answers

TEST_F(UnitListConfirmTest, FusionYesPlaysItsSoundAndAnswersTheOpenerBeforeThePop) {
    RefPtr<MixReachInfo> reach = adoptRef(MixReachInfo::create());
    show(1, 0, 3, reach.get());
    dialog->answerYes();
    EXPECT_EQ(sounds(), std::vector<int>{kMixCue});
    ASSERT_EQ(opener->answers.size(), 1u);
    EXPECT_TRUE(opener->answers[0].yes);
    EXPECT_EQ(opener->answers[0].id, 10008);
    EXPECT_TRUE(opener->answers[0].dialogStillRunning) << "the handler runs before the pop";
    EXPECT_TRUE(dialog->isPopPending());
    // The dialog still exists while its pop is pending, so a second press can reach it. It must
    // not send the opener another answer.
    dialog->answerNo();
    EXPECT_EQ(opener->answers.size(), 1u) << "one answer only";
}

struct NoCase {
    const char* name;
    bool okSound;
    int cue;
};

class UnitListConfirmNoTest : public UnitListConfirmTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(UnitListConfirmNoTest, NoPlaysTheCancelSoundOrTheOkSoundWhenAsked) {
    const NoCase& c = GetParam();
    show(0, 0, 2);
    // Changes only the cue of the No answer. The id, the recorded "no" and the return to the
    // opener are expected to be the same in both cases.
    dialog->setNeedOkSeRightButton(c.okSound);
    dialog->answerNo();
    EXPECT_EQ(sounds(), std::vector<int>{c.cue});
    ASSERT_EQ(opener->answers.size(), 1u);
    EXPECT_FALSE(opener->answers[0].yes);
    EXPECT_EQ(opener->answers[0].id, 10009);
    settle();
    EXPECT_EQ(running(), opener.get());
}

// The case name becomes part of the test's name, so it has to be made of letters, digits or
// underscores and be unique in the list.
INSTANTIATE_TEST_SUITE_P(Sounds, UnitListConfirmNoTest,
                         ::testing::Values(NoCase{"cancel", false, UnitListConfirmTest::kCancelCue},
                                           NoCase{"ok", true, UnitListConfirmTest::kOkCue}),
                         [](const ::testing::TestParamInfo<NoCase>& info) { return std::string(info.param.name); });

TEST_F(UnitListConfirmTest, TheBackKeyWaitsForARunningRequest) {
    show(0, 2, 2);
    dialog->setConnecting(true);
    dialog->onTouchAndroidBackKey();
    EXPECT_TRUE(opener->answers.empty());
    EXPECT_FALSE(dialog->isPopPending());
    dialog->setConnecting(false);
    // A second press is needed: the one made during the request was dropped, not kept for later.
    // Exactly one answer in total confirms that.
    dialog->onTouchAndroidBackKey();
    ASSERT_EQ(opener->answers.size(), 1u);
    EXPECT_FALSE(opener->answers[0].yes);
    EXPECT_TRUE(dialog->isPopPending());
}

TEST_F(UnitListConfirmTest, SaleYesPlaysTheOkSound) {
    show(0, 1, 2);
    dialog->answerYes();
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    ASSERT_EQ(opener->answers.size(), 1u);
    EXPECT_EQ(opener->answers[0].id, 10009);
}

// ---------------------------------------------------------------- the window and the grid

// Five columns and three rows fit; four materials leave two rows empty.
struct ShrinkCase {
    const char* name;
    int action;
    float shrink;  // the empty rows plus the block the kind does not show
};

class UnitListConfirmShrinkTest : public UnitListConfirmTest, public ::testing::WithParamInterface<ShrinkCase> {};

// Four materials fill one of the three rows, so two rows of 100 are empty. A sale loses 200 + 120
// = 320 and ends 380 high; a fusion loses 200 + 40 = 240 and ends 460 high.
TEST_P(UnitListConfirmShrinkTest, FewMaterialsShrinkTheWindowByTheEmptyRowsAndItStaysCentred) {
    const ShrinkCase& c = GetParam();
    RefPtr<MixReachInfo> reach = adoptRef(MixReachInfo::create());
    show(c.action, 0, 4, reach.get());
    const Rect& window = dialog->getWindowRect();
    EXPECT_EQ(window.size.height, 700 - c.shrink);
    EXPECT_EQ(window.getMidY(), 200 + 350.0f) << "centred where the full window is";
    // Half of the lost height is moved to each side. For the sale the shift is 160, so the top
    // goes from 200 to 360, and 360 + 380 / 2 = 550 is the same middle as before.
    EXPECT_EQ(dialog->getShift(), c.shrink / 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitListConfirmShrinkTest,
                         ::testing::Values(ShrinkCase{"sale", 0, 2 * 100 + 120}, ShrinkCase{"fusion", 1, 2 * 100 + 40}),
                         [](const ::testing::TestParamInfo<ShrinkCase>& info) { return std::string(info.param.name); });

// Fifteen is the upper limit for a single screen, 5 columns times 3 rows. Exactly full must still
// mean nothing to scroll and no visible bar.
TEST_F(UnitListConfirmTest, OneScreenOfMaterialsIsAllDrawnOnTheFirstFrameWithoutAScrollBar) {
    show(0, 0, 15);
    UnitListDisp* grid = dialog->getListDisp();
    EXPECT_EQ(grid->getColumns(), 5);
    EXPECT_EQ(grid->getRows(), 3);
    EXPECT_TRUE(grid->isAllDrawn());
    EXPECT_EQ(grid->getDrawnCount(), 15);
    EXPECT_LE(grid->getScrollHeight(), 0.0f);
    const GameLayer* layer = LayerManager::getInstance()->get(UnitListConfirmScene::LAYER_GRID);
    EXPECT_TRUE(!layer->getScrollBar() || !layer->getScrollBar()->isVisible());
}

TEST_F(UnitListConfirmTest, ALongerListDrawsARowAtEachEndPerFrameAndItsBarThenTakesTouches) {
    opener = RefPtr<Opener>(new Opener());
    runScene(opener.get());
    ASSERT_TRUE(stepUntil([&] { return opener->isInitialized(); }, 240));
    RefPtr<UnitListDisp> grid = adoptRef(UnitListDisp::create());
    // The grid is given its own rectangles: 500 / 100 = 5 columns and 300 / 100 = 3 rows. They
    // must all be set before drawList, which uses them for the first 15 cells.
    grid->setParam(opener.get(), UnitListConfirmScene::LAYER_GRID, materials(27), 0);
    grid->setThumRect(Rect(70, 320, 90, 90));
    grid->setThumOffsetRect(Rect(0, 0, 100, 100));
    grid->setClipRect(Rect(70, 320, 500, 300));
    grid->setScrollRect(Rect(70, 320, 500, 300));
    grid->setScrollBarRect(Rect(575, 320, 10, 300));
    grid->drawList(0, 0);
    EXPECT_EQ(grid->getDrawnCount(), 15);
    const GameLayer* layer = LayerManager::getInstance()->get(UnitListConfirmScene::LAYER_GRID);
    ASSERT_NE(layer->getScrollBar(), nullptr);
    EXPECT_EQ(grid->getScrollHeight(), 6 * 100 - 300.0f) << "six rows of 27 in five columns";
    // Drawing began at the top, so no row is left above and each update adds only the next row
    // below: 15, 20, 25, and then the last two for 27.
    grid->updateEvent();
    EXPECT_EQ(grid->getDrawnCount(), 20);
    EXPECT_FALSE(grid->isAllDrawn());
    grid->updateEvent();
    EXPECT_EQ(grid->getDrawnCount(), 25);
    grid->updateEvent();
    EXPECT_EQ(grid->getDrawnCount(), 27);
    EXPECT_TRUE(grid->isAllDrawn());
    EXPECT_EQ(grid->getCacheKey(materials(1).at(0)), "mate_97_1001");
    // The step between cells is 100 from the corner (70, 320). For x = 560 the distance is 490,
    // which is column 4 of the first row. The last two points lie left of the clip area and below
    // its end at 620, so they hit nothing.
    struct Touch {
        Vec2 at;
        int index;
    } touches[] = {{Vec2(100, 350), 0}, {Vec2(560, 340), 4}, {Vec2(30, 350), -1}, {Vec2(100, 700), -1}};
    for (const Touch& t : touches) EXPECT_EQ(grid->isTouchThum(t.at), t.index) << t.at.x << "," << t.at.y;
}

TEST_F(UnitListConfirmTest, AFusionToTheMaximumLevelShowsTheOrangeLevelAndNoNextExp) {
    RefPtr<MixReachInfo> reach = adoptRef(MixReachInfo::create());
    reach->setReachLevel(80);
    reach->setMaxLevelFlg(true);
    // Set although the level is at its maximum, to show that the flag wins: the label must read
    // "----" and not 5000.
    reach->setNextExp(5000);
    MixReachInfo::SkillReachState skill;
    // The skill has no maximum flag set, so in the same window it must keep the plain level
    // picture and its real remainder of 40. The two halves are judged separately.
    skill.qbLevel = 3;
    skill.nextExp = 40;
    skill.gainExp = 7;
    reach->setSkillState(skill);
    show(1, 0, 3, reach.get());
    GameLayer* window = LayerManager::getInstance()->get(UnitListConfirmScene::LAYER_WINDOW);
    // The picture's child name joins the label name and the frame name with a colon, so finding
    // the child also proves which frame was used.
    EXPECT_NE(window->getChildByName("unit_lv_cap:txt_lv_orange.png"), nullptr);
    EXPECT_NE(window->getChildByName("skill_lv_cap:txt_lv.png"), nullptr) << "the skill is not at its maximum";
    ASSERT_NE(label("unit_lv_cap"), nullptr);
    EXPECT_EQ(label("unit_lv_cap")->getString(), "80");
    ASSERT_NE(label("next_level_exp"), nullptr);
    EXPECT_EQ(label("next_level_exp")->getString(), "----");
    EXPECT_EQ(label("next_skill_exp")->getString(), "40");
    // The gain widths at 0 and 1 must be positive and equal, so neither line sets its own width.
    EXPECT_GT(dialog->getGainWidth(0), 0.0f);
    EXPECT_EQ(dialog->getGainWidth(0), dialog->getGainWidth(1));
}

}  // namespace
