// The stop-repetition question: the counts its message reads, the message
// keys the settings choose, the window sized to the message and centred,
// and each answer reaching the opener once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "common/ParamList.h"
#include "ui/TextManager.h"
#include "mission/MissionRepeatCancelCheckScene.h"
#include "mission/MissionResultScenes.h"
#include "player/MissionRepeatConfigInfo.h"
#include "scene/SceneUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// repeat count, remaining, game overs, allowance, remaining allowance.
void repetition(int runs, int rest, int overs, int allowance, int restAllowance) {
    // The store is a shared singleton, so these values stay in place until the fixture's TearDown
    // calls init(). The auto-restart and auto-continue flags are not touched here.
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setRepeatCount(runs);
    repeat->setRestRepeatCount(rest);
    repeat->setQuestGameOverCount(overs);
    repeat->setMaxUseDiaCount(allowance);
    repeat->setRestUseDiaCount(restAllowance);
}

// Finds a button of the built dialog by its touch tag, looking only at the direct children of the
// dialog layer. It returns null both when the layer does not exist and when no button carries the
// tag, so callers assert on the result first.
SpriteButton* dialogButton(int tag) {
    GameLayer* dialog = LayerManager::getInstance()->get(MissionRepeatCancelCheckScene::DIALOG_LAYER);
    if (!dialog) return nullptr;
    for (Node* child : dialog->getChildren()) {
        auto* b = dynamic_cast<SpriteButton*>(child);
        if (b && b->getTouchTag() == tag) return b;
    }
    return nullptr;
}

class RepeatCancelCheckTest : public tv2test::GameLayersFixture {
protected:
    // Puts the shared repetition store back to its defaults before the base fixture is torn down,
    // so one test's counts and flags do not leak into the next.
    void TearDown() override {
        MissionRepeatConfigInfo::shared()->init();
        tv2test::GameLayersFixture::TearDown();
    }
};

// With 5 runs, 2 remaining and 2 game overs, the clears so far are 5 - 2 - 2 = 1. The run being
// played is number 5 - 2 + 1 = 4, and 50 - 30 = 20 of the allowance is used. Only the clear count
// depends on the flag: opened from a result, the run just ended is added and 1 becomes 2.
TEST_F(RepeatCancelCheckTest, AResultStepCountsTheRunJustEndedAsAClearTheBattleDoesNot) {
    struct Case {
        bool result;
        const char* clears;
    };
    for (const Case& c : {Case{true, "2"}, Case{false, "1"}}) {
        SCOPED_TRACE(c.result ? "from a result" : "from the battle");
        repetition(5, 2, 2, 50, 30);
        // Checks the starting count first, so that a wrong "clearCount" below can only come from
        // how setTextParams treats the flag.
        ASSERT_EQ(MissionRepeatConfigInfo::shared()->getQuestClearCount(), 1);
        MissionRepeatCancelCheckScene::setTextParams(c.result);
        ParamList* params = ParamList::shared();
        EXPECT_EQ(params->getValue("nowRepeatCount"), "4");
        EXPECT_EQ(params->getValue("maxRepeatCount"), "5");
        EXPECT_EQ(params->getValue("clearCount"), c.clears);
        EXPECT_EQ(params->getValue("nowUseDia"), "20");
        EXPECT_EQ(params->getValue("maxUseDia"), "50");
    }
}

TEST_F(RepeatCancelCheckTest, TheMessageAppendsTheClearCountOnlyWithRestartAndTheCurrencyLineByItsUse) {
    const std::string kBase = "QUEST_REPEAT_CANCEL", kCount = "QUEST_REPEAT_CANCEL_APPEND_REPEAT_COUNT",
                      kClear = "QUEST_REPEAT_CANCEL_APPEND_CLEAR_COUNT",
                      kDia = "QUEST_REPEAT_CANCEL_APPEND_USE_DIA_COUNT", kNoDia = "QUEST_REPEAT_CANCEL_APPEND_NO_USE_DIA";
    // The clear count line depends on the restart flag alone. The used-currency line needs both
    // the continue flag and an allowance above zero; if either is missing, the no-use line takes
    // its place. The order of the keys matters too, since the whole vectors are compared.
    struct Case {
        bool restart, continues;
        int allowance;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {false, true, 50, {kBase, kCount, kDia}},
        {true, true, 50, {kBase, kCount, kClear, kDia}},
        {true, true, 0, {kBase, kCount, kClear, kNoDia}},
        {false, false, 50, {kBase, kCount, kNoDia}},
    };
    for (const Case& c : cases) {
        // The trace is the three settings run together, so "0150" means no restart, continue on
        // and an allowance of 50.
        SCOPED_TRACE(std::to_string(c.restart) + std::to_string(c.continues) + std::to_string(c.allowance));
        MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
        repeat->init();
        repeat->setAutoRestartFlg(c.restart);
        repeat->setAutoContinueFlg(c.continues);
        repeat->setMaxUseDiaCount(c.allowance);
        EXPECT_EQ(MissionRepeatCancelCheckScene::messageKeys(), c.keys);
    }
}

TEST_F(RepeatCancelCheckTest, TheWindowGrowsWithItsMessageStaysCentredAndKeepsTheButtons108AboveItsBottom) {
    // A message 120 high gives a window of 120 + 156 = 276, and centring it on a height of 1136
    // puts its top at (1136 - 276) / 2 = 430. The label sits 24 inside the window's left and top
    // edges, and the buttons start 48 and 288 from its left edge. Their top is 430 + 276 - 108 =
    // 598.
    const MissionRepeatCancelCheckScene::Geometry g = MissionRepeatCancelCheckScene::layoutFor(120);
    EXPECT_EQ(g.windowHeight, 276);
    EXPECT_EQ(g.windowY, 430);
    EXPECT_EQ(g.windowX, 50);
    EXPECT_EQ(g.windowWidth, 540);
    EXPECT_EQ(g.labelX, 74);
    EXPECT_EQ(g.labelY, 454);
    EXPECT_EQ(g.yesX, 98);
    EXPECT_EQ(g.noX, 338);
    EXPECT_EQ(g.buttonY, 598);
    // A height of 0 is the empty message, where the window is just its fixed 156. The centre stays
    // at 568, half of 1136, for each height.
    for (float h : {0.0f, 40.0f, 300.0f}) {
        const MissionRepeatCancelCheckScene::Geometry t = MissionRepeatCancelCheckScene::layoutFor(h);
        EXPECT_FLOAT_EQ(t.windowY + t.windowHeight / 2, 568) << h;
        EXPECT_FLOAT_EQ(t.windowY + t.windowHeight - t.buttonY, 108) << h;
    }
}

TEST_F(RepeatCancelCheckTest, TheBuiltDialogMeasuresItsMessageAndPutsYesAndNoOnTheDialogLayer) {
    // Supplies the texts this message is built from: the question, the run count and, because the
    // allowance below is 0, the line for no currency use.
    TextManager::shared()->addLines({"QUEST_REPEAT_CANCEL,Stop the repetition?",
                                     "QUEST_REPEAT_CANCEL_APPEND_REPEAT_COUNT,Runs",
                                     "QUEST_REPEAT_CANCEL_APPEND_NO_USE_DIA,No currency"});
    repetition(3, 1, 0, 0, 0);
    RefPtr<MissionRepeatCancelCheckScene> scene(new MissionRepeatCancelCheckScene());
    // The flag has to be set before initialize(), which fills in the message's parameters; the
    // clear count checked at the end includes the extra run because of it.
    scene->setResultFlg(true);
    scene->initialize();
    const MissionRepeatCancelCheckScene::Geometry& g = scene->getGeometry();
    // 156 is the height of the window around an empty message, so anything above it shows that the
    // text was really measured.
    EXPECT_GT(g.windowHeight, 156) << "the message has a height";
    EXPECT_FLOAT_EQ(g.windowY, (1136 - g.windowHeight) / 2);
    SpriteButton* yes = dialogButton(MissionRepeatCancelCheckScene::YES_TAG);
    SpriteButton* no = dialogButton(MissionRepeatCancelCheckScene::NO_TAG);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(ParamList::shared()->getValue("clearCount"), "3") << "two clears so far and this run";
}

TEST_F(RepeatCancelCheckTest, EachAnswerReachesTheCallbackOnceAndOnlyYesEndsTheRepetition) {
    struct Case {
        bool yes, withCallback;
    };
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.yes ? "yes" : "no") + (c.withCallback ? " with" : " without") + " a callback");
        // Switches the repetition on again for each case, because a yes in an earlier round has
        // switched it off.
        repetition(5, 3, 0, 10, 10);
        RefPtr<MissionRepeatCancelCheckScene> scene(new MissionRepeatCancelCheckScene());
        std::vector<bool> answers;
        if (c.withCallback) scene->answerCallback = [&answers](bool stopped) { answers.push_back(stopped); };
        if (c.yes) scene->answerYes();
        else scene->answerNo();
        // The second answer is a yes in all four cases. After a no it would therefore switch the
        // repetition off or add a second entry to the answers if it were still accepted.
        scene->answerYes();  // a second tap after closing is no answer
        EXPECT_TRUE(scene->isPopPending());
        EXPECT_EQ(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg(), !c.yes);
        // Comparing the whole vector checks the value and the number of calls together: one entry,
        // true for yes and false for no.
        if (c.withCallback) EXPECT_EQ(answers, std::vector<bool>{c.yes});
        else EXPECT_TRUE(answers.empty());
    }
}

TEST_F(RepeatCancelCheckTest, TheBattleScenesRegisterTheQuestionUnderItsId) {
    // Registration has to come first, because the factory looks the scene up by its id.
    registerMissionBattleScenes();
    RefPtr<GameScene> made(SceneUtils::getGameScene(MissionRepeatCancelCheckScene::SCENE_ID));
    auto* check = dynamic_cast<MissionRepeatCancelCheckScene*>(made.get());
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->getResultFlg()) << "the battle opens it without the result flag";
}

}  // namespace
