// The choice command on a running screen: the darkened stage, the dialog
// with its question and answer frames, a tap that flashes a frame and the
// jump to the label its answer names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "core/EventListener.h"
#include "core/Touch.h"
#include "nodes/Sprite.h"
#include "script/GmNodes.h"
#include "script/Script.h"
#include "script/ScriptDlg.h"
#include "script/ScriptWindows.h"
#include "texture/SpriteFrame.h"
#include "texture/SpriteFrameCache.h"

namespace {

// Feeds strings of choice commands to a CScript and reads back the dialog it registers as "dlg". A
// test runs a text, checks that dialog() is set, hands taps straight to the touch listeners and
// lets script time pass with seconds(). The program counter then tells which label the script went
// to. touchAt() and middleOf() look the dialog up afresh and use it unchecked, so it has to be
// open when they are called. Between two choices in one test, init() starts the script over.
std::string choice(int count, const std::string& place, const std::vector<std::string>& labels) {
    // The count is written as given, whatever the number of labels, so a test can announce more
    // answers than follow: choice(4, "0", {"LA", "LB"}) gives param=4:0 and two CASE_0000 rows.
    std::string text = "*SELE_0000,param=" + std::to_string(count) + ":" + place + ",msg=Which way?,#";
    for (size_t i = 0; i < labels.size(); ++i)
        text += "*CASE_0000,param=" + labels[i] + ",msg=answer " + std::to_string(i) + ",#";
    return text;
}

// Each place holds a while, so where the script went shows in the counter.
const char* const kAfter =
    "*WAIT_0000,param=5.1,#*LABEL_0000,param=LA,#*WAIT_0000,param=5.2,#*LABEL_0000,param=LB,#*WAIT_0000,param=5.3,#";

class ScriptChoice : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "choice"; }
    std::vector<critest::Entry> archive() override { return scripttest::archiveEntries({}); }
    void SetUp() override {
        scripttest::ScriptStageFixture::SetUp();
        // A skip in the base SetUp() returns from that function alone, so it has to be tested here
        // before image is used.
        if (IsSkipped()) return;
        auto* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(image, engine::Rect(0, 0, 16, 8)),
                              "script_choiceframe1.png");
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(image, engine::Rect(0, 0, 16, 8)),
                              "script_choiceframe2.png");
    }
    // The 1e-4 keeps rounding in the summed float from adding one step beyond s.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kScriptFrame) script->ExcCmd(kScriptFrame);
    }
    CScriptDlg* dialog() const {
        COpeNodeIf* entry = script->getResMng().getCOpeNodeIf("dlg");
        return entry ? dynamic_cast<CScriptDlg*>(entry->getNode()) : nullptr;
    }
    // A touch at a world point handed to every answer's touch node.
    void touchAt(const engine::Vec2& world) {
        auto touch = engine::adoptRef(new engine::Touch());
        touch->setTouchInfo(0, world, world);
        // Every answer gets the same point, so its own node must tell whether the tap falls inside
        // it. The listener returns false even on a hit, so the tap has to act in onTouchBegan()
        // itself.
        for (size_t i = 0; i < dialog()->getItemCount(); ++i) {
            int nodes = 0;
            for (engine::Node* child : dialog()->getFrame(i)->getChildren())
                if (auto* node = dynamic_cast<ScrTouchNode2*>(child)) {
                    ++nodes;
                    EXPECT_FALSE(node->getListener()->onTouchBegan(touch.get(), nullptr)) << "never claimed";
                }
            EXPECT_EQ(nodes, 1) << "answer " << i << " takes its touches through one node";
        }
    }
    engine::Vec2 middleOf(size_t item) const {
        engine::Sprite* frame = dialog()->getFrame(item);
        const engine::Size size = frame->getContentSize();
        return frame->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    int commandIndex(const std::string& text) const {
        const auto& list = script->getCmdList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ScriptChoice, ThreeAnswersWithoutAPlaceStandAtTheDefaultOverTheDarkenedStage) {
    run(choice(3, "0", {"LA", "LB", "LC"}) + kAfter);
    CScriptDlg* dlg = dialog();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(script->isChoiceOpen());
    EXPECT_EQ(dlg->getPositionUI(), engine::Vec2(30, 200));
    ASSERT_EQ(dlg->getItemCount(), 3u);
    const int question = dlg->getMessage().getStyle().height;
    // Answers are stacked toward negative y: the first lies 170 below the question's height, the
    // next one frame height (8) plus a gap of 20 further down.
    EXPECT_EQ(dlg->getFrame(0)->getPosition().y, -(question + 170.0f));
    EXPECT_EQ(dlg->getFrame(1)->getPosition().y, -(question + 170.0f + 8 + 20));
    COpeNodeIf* mask = script->getResMng().getCOpeNodeIf("DlG_ScreenMsk");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->getNode()->getParent(), stage());
    EXPECT_EQ(mask->getNode()->getLocalZOrder(), 500);
    EXPECT_EQ(dlg->getOpacity(), 0) << "fading in";
    seconds(0.6f);
    EXPECT_EQ(dlg->getOpacity(), 255);
    EXPECT_EQ(script->getProgramCounter(), 0) << "held while open";

    script->init(kStage, nullptr);
    run(choice(1, "P$12&34", {"LA"}));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->getPositionUI(), engine::Vec2(12, 34));
}

TEST_F(ScriptChoice, ATapFlashesTheAnswerAndTheScriptGoesOnAtItsLabel) {
    struct Case {
        size_t answer;
        const char* landsAfter;
    };
    // LA and LB lead to the waits 5.2 and 5.3 behind them. No LABEL_0000 is called nowhere, so
    // that answer falls through to the first wait after the choice, 5.1.
    for (const Case& c : {Case{0, "5.2"}, Case{1, "5.3"}, Case{2, "5.1"}}) {
        run(choice(3, "0", {"LA", "LB", "nowhere"}) + kAfter);
        ASSERT_TRUE(dialog());
        touchAt(middleOf(c.answer));
        EXPECT_TRUE(dialog()->getHighlight(c.answer)->isVisible());
        // The flash outlasts 0.2 seconds; after 0.1 more and one extra step the script has taken
        // the answer and removed dialog and mask.
        seconds(0.2f);
        EXPECT_EQ(dialog()->getSelected(), -1) << "still flashing";
        seconds(0.1f);
        script->ExcCmd(kScriptFrame);
        EXPECT_FALSE(dialog());
        EXPECT_FALSE(script->getResMng().getCOpeNodeIf("DlG_ScreenMsk"));
        EXPECT_FALSE(script->isChoiceOpen());
        // A running wait has the counter one past its own index, unlike the choice, which holds it
        // at its own.
        EXPECT_EQ(script->getProgramCounter(), commandIndex(std::string("param=") + c.landsAfter) + 1) << c.answer;
        script->init(kStage, nullptr);
    }
}

TEST_F(ScriptChoice, ATapOutsideEveryFrameChangesNothing) {
    run(choice(2, "0", {"LA", "LB"}) + kAfter);
    ASSERT_TRUE(dialog());
    touchAt(middleOf(0) + engine::Vec2(0, 200));
    touchAt(engine::Vec2(-50, -50));
    seconds(1.0f);
    EXPECT_EQ(dialog()->getSelected(), -1);
    EXPECT_FALSE(dialog()->getHighlight(0)->isVisible());
    EXPECT_EQ(script->getProgramCounter(), 0);
}

// Only the places that hold answers get buttons, also when the list ends first.
TEST_F(ScriptChoice, ACountAboveTheAnswersThatFollowMakesButtonsForThoseOnly) {
    // Places 3 and 4 behind the choice hold a wait and a label, which make no buttons; with a
    // count of 9 the list ends after one answer.
    run(choice(4, "0", {"LA", "LB"}) + kAfter);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->getItemCount(), 2u);
    script->init(kStage, nullptr);
    run(choice(9, "0", {"LA"}));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->getItemCount(), 1u);
}

}  // namespace

namespace {

// Nothing could answer a choice without answers: the script goes on.
TEST_F(ScriptChoice, AChoiceWithoutAnswersGoesOnAtOnce) {
    // Three ways to have no answers: a count of 0 before a real answer, a count of 2 followed by a
    // wait, and no parameters at all.
    for (const std::string& text : {choice(0, "0", {"LA"}), choice(2, "0", {}) + "*WAIT_0000,param=5.1,#",
                                    std::string("*SELE_0000,#")}) {
        run(text);
        EXPECT_FALSE(dialog()) << text;
        EXPECT_FALSE(script->isChoiceOpen()) << text;
        EXPECT_GT(script->getProgramCounter(), 0) << text;
        script->init(kStage, nullptr);
    }
}

}  // namespace
