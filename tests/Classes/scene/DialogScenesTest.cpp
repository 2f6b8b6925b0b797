// The framework dialogs: the notice and confirm windows' geometry and
// answers, the modal base's saved layer states, the exit scene's scheduled
// quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "scene/AppExitScene.h"
#include "common/CommonUtils.h"
#include "common/ParamList.h"
#include "scene/ConfirmScene.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "scene/PartyNameEditBaseScene.h"
#include "scene/SearchNameScene.h"
#include "ui/SearchNameView.h"
#include "ui/StringLabel.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "LoopbackHttpServer.h"
#include "network/HttpClient.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "protocol/GameResponseParser.h"
#include <atomic>
#include <chrono>
#include <thread>
#include "scene/PossessionLimitOverScene.h"
#include "ui/CEditBox.h"
#include "ui/LayoutCacheList.h"
#include "scene/RankupScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "player/UserTeamInfo.h"
#include "core/Touch.h"
#include "core/TouchInput.h"
#include "scene/SceneManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Stands in for the screen that opens a dialog. Each answer callback turns into one line of text
// holding the kind of answer and the dialog's id, so comparing the whole list also catches an
// answer given twice or to the wrong callback.
class Screen : public GameScene {
public:
    // In order of arrival. A notice opened with id 4 and closed leaves "ok 4".
    std::vector<std::string> answers;
    void initialize() override {}
    void noticeOK(int id) override { answers.push_back("ok " + std::to_string(id)); }
    void confirmAnswerYes(int id) override { answers.push_back("yes " + std::to_string(id)); }
    void confirmAnswerNo(int id) override { answers.push_back("no " + std::to_string(id)); }
};

// Runs real dialogs over a Screen with the game's layers open. The exit hook is replaced by a
// counter, so a scene that quits the app only raises a number here.
class DialogTest : public kerneltest::KernelFixture {
protected:
    // The kernel must be up before the view is sized and the layers are opened. At 720 wide, a 540
    // wide window has 90 free on each side.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(720, 1136);  // wider than the canvas: the window centres on the real width
        tv2test::GameWorld::openLayers();
        // The hook holds this fixture's address, which is why TearDown has to clear it before the
        // fixture is destroyed.
        CommonUtils::setAppExitPreparation([this] { ++exits; });
    }
    // Undoes SetUp backwards: first the hook that points here, then the layers, and the kernel
    // last because the layers were opened on top of it.
    void TearDown() override {
        CommonUtils::setAppExitPreparation(nullptr);
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
    }
    // Makes a fresh opener the running scene and gives it up to 20 steps to initialise. The
    // returned reference keeps it alive under the dialog, so tests can later compare the running
    // scene with scene.get().
    RefPtr<Screen> startScreen() {
        RefPtr<Screen> scene(new Screen());
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
        return scene;
    }
    // Steps frames until the scene manager has reported no switch three frames in a row. It gives
    // up silently after 240 frames, so callers check the running scene themselves.
    void settle() {
        int idle = 0;
        for (int i = 0; i < 240 && idle < 3; ++i) {
            stepFrames(1);
            // One busy frame starts the count again: idle, idle, switching leaves 0, and three
            // more idle frames are needed.
            idle = SceneManager::getInstance()->isSwitching() ? 0 : idle + 1;
        }
    }
    // Takes the dialog the owner has just asked for, lets the switch finish and checks that this
    // very object now runs. Failures here are only recorded and a null comes back, so callers
    // assert on the result before using it.
    template <class T>
    T* openDialog(GameScene* owner) {
        // Read before settling, while the owner's request is still fresh. A scene of another type
        // gives null as well.
        auto* dialog = dynamic_cast<T*>(owner->getChangecSceneInstance());
        EXPECT_NE(dialog, nullptr);
        settle();
        EXPECT_EQ(director()->getRunningScene(), dialog);
        // The null test comes first, so a failed cast is reported and not dereferenced.
        EXPECT_TRUE(dialog && dialog->isInitialized());
        return dialog;
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // Times the exit hook ran in this test. gtest builds a new fixture for each test, so it starts
    // at 0.
    int exits = 0;
};

// All positions follow from the message height m. With m = 40 the frame is 220 high and starts at
// y = 630 - 110 = 520, the message sits at 556 and the OK button at 520 + 220 - 108 = 632.
TEST_F(DialogTest, ANoticeWithoutTitleIs180TallerThanItsMessageAndCentredOn630) {
    RefPtr<Screen> scene = startScreen();
    // The 4 comes back with the answer, true asks for the mask, and the empty title leaves out the
    // title row.
    scene->changeNoticeScene(4, "One line of news", true, "");
    auto* notice = openDialog<NoticeScene>(scene.get());
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getMessageLabel(), nullptr);
    const float m = notice->getMessageLabel()->getContentSize().height;
    EXPECT_GT(m, 0);
    const auto& f = notice->getFrame();
    EXPECT_FLOAT_EQ(f.height, m + 180);
    EXPECT_FLOAT_EQ(f.windowHeight, m + 180);
    // Gives 90. Centring on a 640 wide canvas would give 50, so this tells the two widths apart.
    EXPECT_FLOAT_EQ(f.x, (720 - 540) / 2);
    EXPECT_FLOAT_EQ(f.y, 630 - f.height / 2);
    EXPECT_FLOAT_EQ(f.messageY, f.y + 36);
    ASSERT_NE(notice->getOkButton(), nullptr);
    EXPECT_FLOAT_EQ(notice->getOkButton()->getPositionY(), f.y + f.height - 108);
    EXPECT_FLOAT_EQ(notice->getOkButton()->getPositionX(), 720 / 2 - 102);
    EXPECT_TRUE(LayerManager::getInstance()->existMask(NoticeScene::MASK_NAME, 90));
    EXPECT_TRUE(LayerManager::getInstance()->getScrollLock());

    // Backing out of a notice counts as OK. The answer arrives within this call, before the window
    // has gone, so it is checked ahead of settle().
    notice->touchBackPressed();
    EXPECT_EQ(scene->answers, (std::vector<std::string>{"ok 4"}));
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    // Mask, window parts and scroll lock belong to the dialog. If any of them stayed, the opener
    // would remain dark or unable to scroll.
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(NoticeScene::MASK_NAME));
    EXPECT_EQ(layer(90)->getChildrenCount(), 0u);
    EXPECT_FALSE(LayerManager::getInstance()->getScrollLock());
}

// A screen sets the values its text names before it opens the dialog; a
// name without a value stays as its tag.
TEST_F(DialogTest, DialogTextsShowTheValuesTheirParameterTagsName) {
    RefPtr<Screen> scene = startScreen();
    // ParamList is shared by the whole program. The values have to be in place before the dialog
    // opens, since the label's text is filled in from them.
    ParamList::shared()->setValue("price", 12000);
    ParamList::shared()->setValue("rare", 3);
    scene->changeNoticeScene(10001, "Sold for <param=price> Zod.", true, "");
    auto* notice = openDialog<NoticeScene>(scene.get());
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getMessageLabel(), nullptr);
    EXPECT_EQ(notice->getMessageLabel()->getString(), "Sold for 12000 Zod.");
    EXPECT_EQ(notice->getMessage(), "Sold for <param=price> Zod.") << "the text itself is kept as given";
    // The first dialog has to be gone before the same opener asks for another one.
    notice->touchBackPressed();
    settle();
    scene->changeConfirmScene(10006, "Rarity <param=rare> and <param=unset> up");
    auto* confirm = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->getMessageLabel(), nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "Rarity 3 and <param=unset> up");
    confirm->answerNo();
    settle();
    // Leaves no values behind, or a later test's tags would be filled in from this one.
    ParamList::shared()->clear();
}

// With m = 40 the height is 290 and the frame starts at 630 - 145 = 485, the title at 523 and the
// message somewhere below 549. Without a title the message would start 36 under the top edge.
TEST_F(DialogTest, ATitleAdds70AndMovesTheMessageBelowIt) {
    RefPtr<Screen> scene = startScreen();
    scene->changeNoticeScene(0, "Body", false, "Title");
    auto* notice = openDialog<NoticeScene>(scene.get());
    ASSERT_NE(notice, nullptr);
    const float m = notice->getMessageLabel()->getContentSize().height;
    const auto& f = notice->getFrame();
    EXPECT_FLOAT_EQ(f.height, m + 180 + 70);
    EXPECT_FLOAT_EQ(f.titleY, f.y + 38);
    EXPECT_GT(f.messageY, f.y + 64);
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(NoticeScene::MASK_NAME)) << "no mask asked for";
}

// The frame names each text box's top-left; a top-centred message placed by
// that point would hang half out of the window on the left.
TEST_F(DialogTest, DialogTextsSitInsideTheirWindowFromTheBoxLeftEdge) {
    RefPtr<Screen> scene = startScreen();
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "notice");
        // Points into the open dialog, so it may be read only until that dialog is closed at the
        // end of the round.
        const ModalDialogBaseScene::Frame* frame = nullptr;
        if (confirm) {
            scene->changeConfirmScene(3, "Title", "Short", false);
            auto* dialog = openDialog<ConfirmScene>(scene.get());
            ASSERT_NE(dialog, nullptr);
            frame = &dialog->getFrame();
        } else {
            scene->changeNoticeScene(2, "Short", false, "Title");
            auto* dialog = openDialog<NoticeScene>(scene.get());
            ASSERT_NE(dialog, nullptr);
            frame = &dialog->getFrame();
        }
        int texts = 0;
        // The layer holds the window's pictures and buttons too; the cast picks out the texts.
        for (Node* child : layer(90)->getChildren()) {
            auto* label = dynamic_cast<StringLabel*>(child);
            if (!label) continue;
            ++texts;
            SCOPED_TRACE(label->getString());
            const float w = label->getContentSize().width;
            // A label's x is the middle of its text, so half its width is taken off to find the
            // left edge. A text 100 wide has to stand at frame x + 74.
            EXPECT_FLOAT_EQ(label->getPositionX() - w / 2, frame->x + 24) << "the box starts 24 inside the window";
            EXPECT_LE(label->getPositionX() + w / 2, frame->x + ModalDialogBaseScene::WINDOW_WIDTH);
        }
        // Without this count the loop would pass even if the layer held no label at all.
        EXPECT_EQ(texts, 2) << "title and message";
        // Both kinds of dialog share this base, so one call closes whichever is open.
        if (auto* open = dynamic_cast<ModalDialogBaseScene*>(director()->getRunningScene())) open->touchBackPressed();
        settle();
        // The next round opens its dialog from this scene, so going on with the old one still up
        // would make no sense.
        ASSERT_EQ(director()->getRunningScene(), scene.get());
    }
}

// For a 40 high message the frame is 220 high, and the offset of -100 moves its top from 520 to
// 420. The buttons are measured from the frame, so they have to move with it.
TEST_F(DialogTest, ConfirmButtonsSitAt48And288AndOffsetsMoveTheWholeWindow) {
    RefPtr<Screen> scene = startScreen();
    ConfirmScene* confirm = scene->changeConfirmScene(8, "Sell the unit?");
    // Set between asking for the dialog and stepping frames, because the geometry is worked out
    // when the window is built.
    confirm->setOffset(0, -100);
    confirm = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(confirm, nullptr);
    const auto& f = confirm->getFrame();
    const float m = confirm->getMessageLabel()->getContentSize().height;
    EXPECT_FLOAT_EQ(f.y, 630 - (m + 180) / 2 - 100);
    EXPECT_FLOAT_EQ(confirm->getYesButton()->getPositionX(), f.x + 48);
    EXPECT_FLOAT_EQ(confirm->getNoButton()->getPositionX(), f.x + 288);
    EXPECT_FLOAT_EQ(confirm->getYesButton()->getPositionY(), f.y + f.height - 108);
    // The cancel button exists only when it was asked for; a caller must expect null here.
    EXPECT_EQ(confirm->getCancelButton(), nullptr);

    confirm->touchBackPressed();
    EXPECT_EQ(scene->answers, (std::vector<std::string>{"no 8"})) << "backing out answers no";
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// The parameter picks the button: true touches Yes, false touches No.
class DialogFingerTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

// Goes the long way round instead of calling answerYes or answerNo: the button is found by its
// tag, its centre is worked out and a touch is played there. This proves that the touch reaches
// the button through the darkening mask.
TEST_P(DialogFingerTest, AFingerOnYesOrNoAnswersThoughTheScreenIsDarkened) {
    const bool yes = GetParam();
    RefPtr<Screen> scene = startScreen();
    ConfirmScene* confirm = scene->changeConfirmScene(5, "Go on?");
    confirm = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(confirm, nullptr);
    const int layerId = LayerManager::LAYER_SYSTEM_DIALOG;
    engine::Node* button = confirm->getObjectByTag(layerId, yes ? ConfirmScene::YES_TAG : ConfirmScene::NO_TAG);
    ASSERT_NE(button, nullptr);
    button->setContentSize(engine::Size(200, 84));  // the fixture has no button pictures
    engine::Rect box = button->getBoundingBox();
    // The bounding box is relative to the layer. Adding the layer's own position gives the place
    // on the screen before it is converted to UI space.
    box.origin += LayerManager::getInstance()->get(layerId)->getPosition();
    // Through the engine's touch input, as a finger: the darkened screen's
    // own touch must not keep it from the dialog.
    const engine::Vec2 at = director()->convertToUI(engine::Vec2(box.getMidX(), box.getMidY()));
    // Beginning and ending at the same point makes a tap.
    engine::TouchInput::getInstance()->begin(at);
    engine::TouchInput::getInstance()->end(at);
    // Exactly one entry: the touch was neither swallowed by the mask nor answered twice.
    EXPECT_EQ(scene->answers, (std::vector<std::string>{yes ? "yes 5" : "no 5"}));
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// Runs the finger test once for each button.
INSTANTIATE_TEST_SUITE_P(Answer, DialogFingerTest, ::testing::Values(true, false));

// Cancel is a third way out beside Yes and No. It closes the window but tells the opener nothing.
TEST_F(DialogTest, TheCancelButtonClosesWithoutAnAnswer) {
    RefPtr<Screen> scene = startScreen();
    // In this form the title comes before the message; an empty title leaves only the question.
    ConfirmScene* confirm = scene->changeConfirmScene(9, "", "Keep going?", true);
    // Has to be set before openDialog steps the frames in which the buttons are made.
    confirm->setNeedCancelButton(true);
    confirm = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->getCancelButton(), nullptr);
    // The extra 96 goes into windowHeight alone, and height keeps its meaning for the other
    // buttons. With a 40 high message, height is 220, windowHeight is 316 and the cancel button
    // sits 208 under the top.
    EXPECT_FLOAT_EQ(confirm->getFrame().windowHeight, confirm->getFrame().height + 96);
    EXPECT_FLOAT_EQ(confirm->getCancelButton()->getPositionY(), confirm->getFrame().y + confirm->getFrame().height - 12);
    confirm->answerCancel();
    confirm->answerNo();  // a second way out after closing does nothing
    // Proves both halves: cancel sent no answer, and the No that followed found the dialog already
    // closing and was dropped.
    EXPECT_TRUE(scene->answers.empty());
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// A yesCallback replaces the opener's confirmAnswerYes, it does not run beside it. Closing does
// not depend on which of the two took the answer.
TEST_F(DialogTest, AYesCallbackTakesTheAnswerAndTheDialogStillPops) {
    RefPtr<Screen> scene = startScreen();
    int called = 0;
    ConfirmScene* confirm = scene->changeConfirmScene(3, "Buy?");
    // Captures a local by reference, so the dialog has to be gone before the test returns; the
    // settle() below sees to that.
    confirm->yesCallback = [&] { ++called; };
    confirm = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(confirm, nullptr);
    confirm->answerYes();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(scene->answers.empty()) << "confirmAnswerYes is not called";
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
}

// A second setRemoveCallback does not replace the first. Code that sets one on a dialog which
// already has one will not be called.
TEST_F(DialogTest, TheRemoveCallbackKeepsTheFirstOneAndRunsWhenTheDialogGoes) {
    RefPtr<Screen> scene = startScreen();
    std::vector<int> calls;
    {
        // This reference keeps the dialog alive past its pop. The inner block ends it, so that the
        // dialog can really go before the calls are compared.
        RefPtr<ConfirmScene> confirm(scene->changeConfirmScene(1, "Q"));
        confirm->setRemoveCallback([&](ConfirmScene*) { calls.push_back(1); });
        confirm->setRemoveCallback([&](ConfirmScene*) { calls.push_back(2); });
        settle();
        confirm->answerNo();
        settle();
    }
    // Gives a removal that is still pending two frames to finish after the last reference is
    // dropped.
    stepFrames(2);
    // Compares the whole list, so it also fails if the first callback ran twice or not at all.
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

// The first dialog shows the normal clean-up, the second the exception: with the keep flag the
// mask stays after the window has closed.
TEST_F(DialogTest, TwoDialogsInARowLeaveNoMaskBehindUnlessKeptOnPurpose) {
    RefPtr<Screen> scene = startScreen();
    scene->changeConfirmScene(1, "First");
    auto* first = openDialog<ConfirmScene>(scene.get());
    ASSERT_NE(first, nullptr);
    first->answerNo();
    settle();
    EXPECT_FALSE(LayerManager::getInstance()->existMask(ConfirmScene::MASK_NAME, 90));
    EXPECT_EQ(layer(90)->getChildrenCount(), 0u);

    ConfirmScene* second = scene->changeConfirmScene(2, "Second");
    // Belongs to this one dialog and has to be set before it closes, because closing is when the
    // mask would be taken away.
    second->setKeepMaskFlg(true);
    second = openDialog<ConfirmScene>(scene.get());
    second->answerNo();
    settle();
    EXPECT_TRUE(LayerManager::getInstance()->existMask(ConfirmScene::MASK_NAME, 90)) << "kept on purpose";
    // Whoever keeps a mask has to remove it. The layer manager is shared, so a mask left here
    // would stay on after the test.
    LayerManager::getInstance()->removeMask(ConfirmScene::MASK_NAME);
}

// The parameter is the header layer's state before the dialog opens; layer 92 is the header.
class ModalRestoreTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

// The dialog turns the layers under it off and later puts back what it found. Running with the
// header on and off tells that apart from simply switching everything on again.
TEST_P(ModalRestoreTest, AModalDialogRestoresTheHeaderAsItFoundIt) {
    const bool headerActive = GetParam();
    RefPtr<Screen> scene = startScreen();
    layer(92)->setActive(headerActive);
    // One layer off and one on: after closing, 5 must still be off and 6 on again. Two equal
    // layers could not show a wrong restore.
    layer(5)->setActive(false);
    layer(6)->setActive(true);
    scene->changeNoticeScene("Note");
    auto* notice = openDialog<NoticeScene>(scene.get());
    ASSERT_NE(notice, nullptr);
    // While the dialog is up these layers are off, even those that were on before.
    EXPECT_FALSE(layer(92)->isActive());
    EXPECT_FALSE(layer(6)->isActive());
    EXPECT_FALSE(layer(94)->isActive());
    notice->answerOk();
    settle();
    EXPECT_EQ(layer(92)->isActive(), headerActive);
    EXPECT_FALSE(layer(5)->isActive());
    EXPECT_TRUE(layer(6)->isActive());
    EXPECT_TRUE(layer(94)->isActive());
    EXPECT_FALSE(layer(70)->isActive()) << "kept as the base does it: layer 70 stays off";
}

INSTANTIATE_TEST_SUITE_P(Header, ModalRestoreTest, ::testing::Values(false, true));

// The quit is a timed step and not a wait, so frames go on running in between and the test can
// look at the counter before and after the moment.
TEST_F(DialogTest, TheExitSceneQuitsASecondLaterWithoutBlocking) {
    RefPtr<AppExitScene> exit(new AppExitScene());
    runScene(exit.get());
    // The time has to be counted from the scheduling, so the frames the scene needs to get there
    // are run first.
    stepUntil([&] { return exit->isQuitScheduled(); }, 20);
    ASSERT_TRUE(exit->isQuitScheduled());
    stepFrames(50, 0.01f);
    EXPECT_EQ(exits, 0) << "half a second: not yet";
    // 50 and 60 frames of 0.01 make 1.1 seconds, just past the one second mark.
    stepFrames(60, 0.01f);
    EXPECT_EQ(exits, 1);
    // Another 1.2 seconds would show a timer that repeats.
    stepFrames(120, 0.01f);
    EXPECT_EQ(exits, 1) << "once";
}

// ------------------------------------------------------------ box full

using Limit = PossessionLimitOverScene;

// plan() works out the window from the parameters, the view width and the message height alone, so
// no scene is needed. Here the height is 40 + 156 + 94 = 290, the top is 630 - 145 = 485 and the
// button sits at 485 + 290 - 108 = 667.
TEST(PossessionLimitPlan, AFullUnitBoxOfTheHeroineHasOneCentredSellButton) {
    Limit::Param p;
    p.kind = Limit::UNIT;
    p.heroine = true;
    const Limit::Plan plan = Limit::plan(p, 640, 40);
    EXPECT_EQ(plan.rows, 1);
    EXPECT_FLOAT_EQ(plan.height, 40 + 156 + 94);
    ASSERT_EQ(plan.buttons.size(), 1u);
    EXPECT_FLOAT_EQ(plan.buttons[0].x, 320 - 102);
    EXPECT_FLOAT_EQ(plan.buttons[0].y, plan.y + plan.height - 108);
    EXPECT_EQ(plan.buttons[0].label, "btn_large_label_unit.png");
    EXPECT_EQ(plan.buttons[0].targetSceneId, 2200);
    EXPECT_FLOAT_EQ(plan.x, 50);
    EXPECT_FLOAT_EQ(plan.y, 630 - plan.height / 2);
}

// Leaving heroine unset means the hero. A third button needs a second row: the height is 40 + 288
// + 94 = 422, the top 419, the upper row 625 and the lower row 733, which is 108 further down.
TEST(PossessionLimitPlan, AFullUnitBoxOfTheHeroHasThreeButtonsTwoInTheUpperRow) {
    Limit::Param p;
    p.kind = Limit::UNIT;
    const Limit::Plan plan = Limit::plan(p, 640, 40);
    EXPECT_EQ(plan.rows, 2);
    EXPECT_FLOAT_EQ(plan.height, 40 + 288 + 94);
    ASSERT_EQ(plan.buttons.size(), 3u);
    const float upper = plan.y + plan.height - 216;
    EXPECT_FLOAT_EQ(plan.buttons[0].x, 320 - 214);
    EXPECT_FLOAT_EQ(plan.buttons[0].y, upper);
    EXPECT_FLOAT_EQ(plan.buttons[1].x, 320 + 20);
    EXPECT_FLOAT_EQ(plan.buttons[1].y, upper);
    EXPECT_FLOAT_EQ(plan.buttons[2].x, 320 - 102);
    EXPECT_FLOAT_EQ(plan.buttons[2].y, plan.y + plan.height - 108);
    // The order matters: the first two targets belong to the upper row, the last to the single
    // button below.
    EXPECT_EQ((std::vector<int>{plan.buttons[0].targetSceneId, plan.buttons[1].targetSceneId,
                                plan.buttons[2].targetSceneId}),
              (std::vector<int>{3300, 2200, 30111}));
}

// Two buttons still fit one row, so the height uses 156 as with a single button. A 30 high message
// gives 280.
TEST(PossessionLimitPlan, ItemAndWeaponBoxesOfTheHeroHaveTwoButtonsInOneRow) {
    struct Case {
        int kind;
        // Target scenes of the first and the second button, in that order.
        int ext, sell;
    };
    for (const Case& c : {Case{Limit::ITEM, 3310, 8300}, Case{Limit::WEAPON, 3330, 21340}}) {
        Limit::Param p;
        p.kind = c.kind;
        const Limit::Plan plan = Limit::plan(p, 720, 30);
        EXPECT_EQ(plan.rows, 1) << c.kind;
        EXPECT_FLOAT_EQ(plan.height, 30 + 156 + 94);
        ASSERT_EQ(plan.buttons.size(), 2u);
        EXPECT_FLOAT_EQ(plan.buttons[0].y, plan.buttons[1].y);
        EXPECT_FLOAT_EQ(plan.buttons[0].y, plan.y + plan.height - 108);
        EXPECT_EQ(plan.buttons[0].targetSceneId, c.ext);
        EXPECT_EQ(plan.buttons[1].targetSceneId, c.sell);
    }
    // The sphere box is checked by its last button only, and its text keys by their parts: kind,
    // then HERO or HEROINE, then the suffix passed in.
    Limit::Param sphere;
    sphere.kind = Limit::SPHERE;
    EXPECT_EQ(Limit::plan(sphere, 640, 0).buttons.back().targetSceneId, 30112);
    EXPECT_EQ(Limit::textKey(sphere, "TITLE"), "POSSESSION_LIMIT_OVER_SPHERE_HERO_TITLE");
    sphere.heroine = true;
    EXPECT_EQ(Limit::textKey(sphere, "MESSAGE"), "POSSESSION_LIMIT_OVER_SPHERE_HEROINE_MESSAGE");
}

// Follows a press from the dialog to the target: the dialog asks for a StepScene that already
// carries the next scene, and that one ends up alone on the stack.
TEST_F(DialogTest, ABoxFullButtonStepsToItsTargetWithTheBackSceneHandedOn) {
    SceneUtils::clearRegistry();
    SceneUtils::registerGameScene(2200, [](int) { return static_cast<GameScene*>(new Screen()); });
    RefPtr<Screen> scene = startScreen();
    Limit::Param p;
    p.kind = Limit::UNIT;
    p.heroine = true;
    // Where the target screen should lead back to. It has to survive two hand-overs, from the
    // dialog's parameters to the scene inside the step.
    p.backSceneId = 1000;
    p.current = 31;
    p.maximum = 30;
    scene->pushScene(new Limit(p));
    auto* dialog = openDialog<Limit>(scene.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(LayerManager::getInstance()->existMask(Limit::MASK_NAME, 90));
    ASSERT_EQ(dialog->getPlan().buttons.size(), 1u);
    // The same sum as in the plan tests, now with the height of the message label that was really
    // built.
    EXPECT_FLOAT_EQ(dialog->getPlan().height,
                    static_cast<float>(dialog->getMessageLabel()->getStringHeight()) + 156 + 94);
    // Presses through the plan's own button entry, so the target is taken from there and not
    // repeated in the test.
    dialog->press(dialog->getPlan().buttons[0]);
    auto* step = dynamic_cast<StepScene*>(dialog->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->getNextScene(), nullptr);
    EXPECT_EQ(step->getNextScene()->getMySceneID(), 2200);
    EXPECT_EQ(step->getNextScene()->getBackSceneID(), 1000);
    settle();
    // The step scene runs only in between. The first settle() may stop while it is showing, so
    // this waits for it to leave before settling again.
    stepUntil([&] { return director()->getRunningScene() != step; }, 60);
    settle();
    auto* landed = dynamic_cast<Screen*>(director()->getRunningScene());
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->getMySceneID(), 2200);
    // Neither the opener nor the dialog is left underneath to come back to.
    EXPECT_EQ(director()->getSceneStackSize(), 1u) << "the whole screen is replaced";
    SceneUtils::clearRegistry();
}

// Only the beginning of a touch is sent, never its end. The flag has to be down and the pop under
// way by then, or the rank-up could be shown again.
TEST_F(DialogTest, TheRankUpScreenPopsOnTheFirstTouchBeginAndClearsTheFlag) {
    RefPtr<Screen> scene = startScreen();
    UserTeamInfo::shared()->setRankupFlg(true);
    auto* rankup = new RankupScene();
    scene->pushScene(rankup);
    settle();
    ASSERT_EQ(director()->getRunningScene(), rankup);
    EXPECT_TRUE(LayerManager::getInstance()->get(96)->getChildrenCount() > 0) << "the dimming mask";
    EXPECT_EQ(LayerManager::getInstance()->get(97)->getChildrenCount(), 1u) << "the text";
    RefPtr<Touch> touch(new Touch());
    // Gives up the reference that came from new and leaves the RefPtr as the only owner.
    touch->release();
    touch->setTouchInfo(0, Vec2(100, 100), Vec2(100, 100));
    rankup->onTouchBegan(touch.get(), nullptr);
    EXPECT_FALSE(UserTeamInfo::shared()->getRankupFlg());
    EXPECT_TRUE(rankup->isPopPending()) << "on the beginning, not the release";
    // The pop is only requested in the touch; the opener returns and layer 97 is emptied in the
    // frames after it.
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    EXPECT_EQ(LayerManager::getInstance()->get(97)->getChildrenCount(), 0u);
}

// ------------------------------------------------------------ name edit

class DeckNameEdit : public PartyNameEditBaseScene {
public:
    // Records which button was pressed and the text it was handed, in order.
    std::vector<std::string> calls;
    // "Party 1" with "23" typed after it has 9 characters, so the limit does not cut the text used
    // below.
    int getMaxLength() override { return 10; }
    std::string getDefaultText() override { return "Party 1"; }
    std::string getCaptionText() override { return "Deck name"; }
    void onTouchedOkButton(const std::string& text) override { calls.push_back("ok " + text); }
    void onTouchedCancelButton(const std::string& text) override { calls.push_back("cancel " + text); }
};

// Builds the dialog from hand-made layout lines, types into its field and tries the three ways to
// press. None of them closes the dialog here, because this subclass only records; the test pops it
// itself.
TEST_F(DialogTest, TheNameDialogHandsTheTypedTextToItsButtonsAndTheBackAction) {
    RefPtr<Screen> scene = startScreen();
    auto* edit = new DeckNameEdit();
    // Everything the dialog uses is counted from this base: 80 puts the mask on 81 and the last
    // layer on 85. It has to be set before the scene is pushed.
    edit->setLayer(80);
    EXPECT_EQ(edit->getMaskLayer(), 81);
    EXPECT_EQ(edit->getLastLayer(), 85);
    layer(30)->setActive(true);
    scene->pushScene(edit);
    settle();
    ASSERT_EQ(director()->getRunningScene(), edit);
    EXPECT_FALSE(layer(30)->isActive()) << "the layers below take no touches";
    // The last entry of each line is the name by which the dialog recognises a part. An unknown
    // name is included to show that it is passed over.
    for (const char* line : {"60,300,520,300,0,party_name_edit_window", "90,330,460,40,28,edit_text",
                             "90,400,460,60,0,edit_area", "80,500,200,80,0,ok_btn", "360,500,200,80,0,back_btn",
                             "0,0,1,1,0,something_else"}) {
        LayoutControl* control = LayoutControl::createFromScript(line, 0, 0, false);
        ASSERT_NE(control, nullptr) << line;
        edit->setLayoutControl(control);
        // The test gives up its reference right after handing the control over, so the dialog
        // cannot count on the test to keep it alive.
        control->release();
    }
    CEditBox* field = edit->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "Party 1");
    EXPECT_EQ(field->getEditBox()->getMaxLength(), 10);
    // The field takes typed text only while its keyboard is open, and return ends the editing.
    ASSERT_TRUE(field->getEditBox()->openKeyboard());
    field->getEditBox()->testType("23");
    field->getEditBox()->testPressReturn();
    edit->touchBackPressed();
    edit->pressOk();
    edit->pressBack();
    // The back action reports as cancel, and each call gets the text as it stands now, not the
    // default.
    EXPECT_EQ(edit->calls, (std::vector<std::string>{"cancel Party 123", "ok Party 123", "cancel Party 123"}));
    edit->popScene();
    settle();
    EXPECT_TRUE(layer(30)->isActive()) << "given back when the dialog goes";
    EXPECT_EQ(layer(83)->getChildrenCount(), 0u) << "its layers are cleared";
}

// ------------------------------------------------------------ name search

class ListScreen : public Screen {
public:
    // Texts received through the search message, in order.
    std::vector<std::string> searched;
    // The message carries a pointer to a string owned by the sender, so the text is copied inside
    // the listener and the pointer is not kept.
    void initialize() override {
        addCustomEventListener(VIEW_MSG_SEARCH_NAME_EXE, [this](EventCustom* event) {
            searched.push_back(*static_cast<const std::string*>(event->getUserData()));
        });
    }
};

// The view, the dialog and the opener are joined by a custom event: pressing search sends the text
// and asks for the pop, and the opener hears it although another scene covers it.
TEST_F(DialogTest, ASearchPopsTheDialogAndTheOpenerGetsTheText) {
    RefPtr<ListScreen> scene(new ListScreen());
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
    layer(10)->setActive(true);
    auto* search = new SearchNameScene();
    // Takes the opener, the base layer and the text to start with. Layer ids are offsets from that
    // base, so index 1 is 41, where the view lives.
    search->setParams(scene.get(), 40, "Fire");
    EXPECT_EQ(search->getLayerID(1), 41);
    scene->pushScene(search);
    settle();
    ASSERT_EQ(director()->getRunningScene(), search);
    EXPECT_FALSE(layer(10)->isActive());
    EXPECT_TRUE(LayerManager::getInstance()->existMask(GameScene::SUB_HEADER_MASK, 72)) << "the opener's sub-header";
    SearchNameView* view = search->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLayerID(), 41);
    EXPECT_EQ(view->getTextField()->getText(), "Fire");
    ui::EditBox* box = view->getTextField()->getEditBox();
    ASSERT_TRUE(box->openKeyboard());
    EXPECT_FALSE(view->getSearchButton()->getIsEnable()) << "off while the field is edited";
    box->testType(" Dragon");
    // Return ends the editing, and that is what lets the search button work again.
    box->testPressReturn();
    EXPECT_TRUE(view->getSearchButton()->getIsEnable());
    stepFrames(30, 0.02f);  // the field's half-second touch block ends
    view->pressSearch();
    // Checked before settle(): the text has arrived while the dialog is still on top.
    EXPECT_EQ(scene->searched, (std::vector<std::string>{"Fire Dragon"}));
    EXPECT_TRUE(search->isPopPending());
    settle();
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    EXPECT_TRUE(layer(10)->isActive());
    EXPECT_FALSE(LayerManager::getInstance()->isExistMask(GameScene::SUB_HEADER_MASK));
    EXPECT_EQ(layer(41)->getChildrenCount(), 0u);
}

// The smallest request that can be started: it has an id and an empty body. Only the time it
// spends waiting matters to the test.
class HeldRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "cTZ3W2JG"; }

protected:
    void createBody() override {}
};

// Keeps a real request open against a local server, so that the guard is tested with a true
// connection state and not a made-up one.
TEST_F(DialogTest, TheBackKeyDoesNothingWhileARequestIsInFlight) {
    tv2test::LoopbackHttpServer server;
    // Written by the test and read by the server's thread, hence atomic. While it is false the
    // handler sends no reply.
    std::atomic<bool> release{false};
    server.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    RefPtr<Screen> scene = startScreen();
    auto* search = new SearchNameScene();
    search->setParams(scene.get(), 40, "");
    scene->pushScene(search);
    settle();
    ASSERT_EQ(director()->getRunningScene(), search);
    HttpConnector::shared()->start(server.baseUrl() + "/", "/held.php", new HeldRequest(), GameResponseParser::shared());
    // Shows that the request counts as running; without this the next check could pass for another
    // reason.
    ASSERT_TRUE(search->isConnect());
    search->onTouchAndroidBackKey();
    EXPECT_FALSE(search->isPopPending()) << "a request is in flight";
    // The handler loops until it sees this, so it has to be set before the server is stopped, or
    // stopping would wait for a handler that never returns.
    release = true;
    HttpConnector::shared()->reset();
    EXPECT_FALSE(search->isConnect());
    // The same key on the same dialog now works, so it was the request alone that held it back.
    search->onTouchAndroidBackKey();
    EXPECT_TRUE(search->isPopPending());
    // The client goes before the server, so that nothing is still talking to it when it stops.
    engine::network::HttpClient::destroyInstance();
    server.stop();
}

}  // namespace
