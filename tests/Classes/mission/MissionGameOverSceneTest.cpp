// The game-over screen over a landing screen and the loopback server: the
// animation and its skip, the offer and its three-frame answers, the give-up
// confirm, the continue revived only when the server took it, the currency
// shortage, the repetition cases and the work layers' flags given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ui/TextManager.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "mission/MissionGameOverScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserDiamondInfo.h"
#include "scene/ConfirmScene.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// The repetition and offer tests open with mission id 0 instead, so this id has a master row just
// in the flag-off case, which adds one through addMission.
constexpr int kMission = 6101;
constexpr float kFieldHeight = 824;
const char* const kContinueRequest = "p8B2i9rJ";

struct Shot {
    float x, y;
};

// The screen with its animation a plain node (no sprite-studio files here)
// and its sounds kept.
class TestGameOverScene : public MissionGameOverScene {
public:
    // Kept in playing order, so a test can compare the whole list and catch a second sound as well
    // as a wrong one.
    std::vector<int> sounds;
    std::vector<Shot> effects;

protected:
    void playBattleSound(int id) override { sounds.push_back(id); }
    // The node is hung in the effect layer before it is returned. Node::create hands out an
    // autoreleased node, so it is the layer's reference that keeps the pointer valid for the
    // screen once the pool is drained.
    Node* playEffect(float x, float y) override {
        effects.push_back({x, y});
        Node* node = Node::create();
        LayerManager::getInstance()->addChild(LAYER_EFFECT, -1, node);
        return node;
    }
};

// Adds a record instead of changing the one already there. A test that wants another count empties
// the list first, as the shortage test does with the ten from SetUp.
void setDiamonds(int count) {
    auto* dia = new UserDiamondInfo();
    dia->setCount(count);
    UserDiamondInfoList::shared()->addObject(dia);
}

void setContinuePrice(int price) {
    auto* row = new DefineMst();
    row->setName("MISSION_CONTINUE_DIA");
    row->setValue(std::to_string(price));
    DefineMstList::shared()->addObject("MISSION_CONTINUE_DIA", row);
}

// The row goes into a shared list, so the caller empties that list again once its case is done.
void addMission(bool continueFlag) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setContinueFlag(continueFlag);
    MissionMstList::shared()->addObject(mission);
}

class MissionGameOverTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TextManager::shared()->addLines({"CONTINUE,Continue?", "GIVEUP,Give up", "GIVEUP_CONFIRM_TEXT,Really give up?",
                                         "QUEST_REPEAT_NOTICE_NOT_REST_DIA_CONTINUE,No currency left to continue.",
                                         "QUEST_REPEAT_NOTICE_APPEND,Repetition ends.",
                                         "QUEST_REPEAT_NOTICE_APPEND_CLEARCOUNT,Cleared runs end.",
                                         "MISSION_SELECT_SHORTAGE_KORVCOIN_TITLE,Short",
                                         "MISSION_SELECT_SHORTAGE_KORVCOIN_TEXT,Not enough currency."});
        // Ten against a price of five, so a plain yes can pay. The shortage test swaps the ten for
        // four, one short of the price.
        setDiamonds(10);
        setContinuePrice(5);
        // By default the server accepts the continue. A test that wants a refusal registers
        // another reply for the same request before it answers the offer.
        server.reply(kContinueRequest, emptyReplyFor(kContinueRequest));
    }
    void TearDown() override {
        // The repetition settings live in a shared object and would otherwise reach the next test,
        // where the screen could continue or give up by itself instead of making the offer.
        MissionRepeatConfigInfo::shared()->init();
        TextManager::shared()->clear();
        // The screen leaves while the layers are still there.
        if (director()->getRunningScene()) {
            show(new LandingScene());
            stepFrames(2);
        }
        // The fixture's own reference goes after the replacing scene has had its two frames and
        // before the base fixture tears down what the screen was drawn on.
        _scene.reset();
        SceneServerFixture::TearDown();
    }

    // The landing screen, then the game-over screen pushed over it.
    void open(bool ban = false, int missionId = 0) {
        auto* host = new LandingScene();
        show(host);
        // The game-over screen is pushed by the host, so the host has to be running and
        // initialised first. A failed ASSERT in this helper leaves open() but not the calling
        // test, which then goes on to its own checks.
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == host && host->isInitialized(); }));
        // The reference held here lets a test read the state, the offer and the give-up flag even
        // after another scene has taken the screen's place.
        _scene = RefPtr<TestGameOverScene>(new TestGameOverScene());
        // The hooks just count. That shows whether the screen asked the battle to end or to
        // revive, and also whether it asked twice.
        MissionGameOverScene::Battle battle;
        battle.giveUp = [this] { ++giveUps; };
        battle.requestContinue = [this] { ++continues; };
        battle.missionId = missionId;
        battle.fieldHeight = kFieldHeight;
        // The battle and the ban are handed over before the push, so they are in place when the
        // screen initialises and decides how to begin.
        _scene->setBattle(battle);
        _scene->setIsContinueBan(ban);
        host->pushScene(_scene.get(), false);
        ASSERT_TRUE(pumpUntil([&] { return _scene->isInitialized(); }));
    }
    // Skips the animation and waits for what follows it. True means either that the offer stands
    // or that the screen has given up by itself, so a caller that cares must check which one it
    // got. False means that the animation state or an outcome never came.
    bool toOffer() {
        if (!pumpUntil([&] { return _scene->getState() == MissionGameOverScene::EFFECT; })) return false;
        tapScreen();
        return pumpUntil([&] { return _scene->isOfferShown() || _scene->hasGivenUp(); });
    }
    // Calls the screen's handler directly and not through touch dispatch, so the position does not
    // matter for reaching it and no other node can take the tap first. The event is null.
    void tapScreen() {
        Touch touch;
        touch.setTouchInfo(0, Vec2(10, 10), Vec2(10, 10));
        _scene->onTouchEnded2(&touch, nullptr);
    }
    // Null as long as the running scene is something else, which is what lets pumpUntil poll it.
    // Fetch it anew after each change of scene instead of keeping the pointer.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }

    RefPtr<TestGameOverScene> _scene;
    int giveUps = 0;
    int continues = 0;
};

TEST_F(MissionGameOverTest, TheAnimationLoopsAtTheFieldCentreWithSoundSevenAndEndsAfterFiveSeconds) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return _scene->getState() == MissionGameOverScene::EFFECT; }));
    ASSERT_EQ(_scene->effects.size(), 1u);
    EXPECT_FLOAT_EQ(_scene->effects[0].x, CommonUtils::getGameCanvasWidth() / 2.0f);
    EXPECT_FLOAT_EQ(_scene->effects[0].y, kFieldHeight / 2);
    EXPECT_EQ(_scene->sounds, std::vector<int>{MissionGameOverScene::SOUND_GAME_OVER});
    // One frame short of the limit and then one more pins the end to an exact frame. A frame
    // stepped between the wait for EFFECT and this line would shift that boundary.
    stepFrames(MissionGameOverScene::EFFECT_FRAMES - 1);
    EXPECT_TRUE(_scene->isEffectShown()) << "still running just before five seconds";
    stepFrames(1);
    EXPECT_FALSE(_scene->isEffectShown());
    ASSERT_TRUE(pumpUntil([&] { return _scene->isOfferShown(); }));
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::ANSWER);
}

TEST_F(MissionGameOverTest, ATouchSkipsTheAnimationAndYesSendsTheContinueThreeFramesLater) {
    open();
    ASSERT_TRUE(pumpUntil([&] { return _scene->getState() == MissionGameOverScene::EFFECT; }));
    tapScreen();
    EXPECT_FALSE(_scene->isEffectShown());
    ASSERT_TRUE(pumpUntil([&] { return _scene->isOfferShown(); }));
    _scene->touchYes();
    stepFrames(2);
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::ANSWER) << "the answer waits three frames";
    stepFrames(1);
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::SEND);
    // SEND only means that the request is on its way. The battle's hook is called after the
    // server's answer, so it has to be waited for.
    ASSERT_TRUE(pumpUntil([&] { return continues > 0; }));
    EXPECT_EQ(server.receivedCount(), 1u);
    EXPECT_TRUE(_scene->hasContinued());
    EXPECT_EQ(giveUps, 0);
}

TEST_F(MissionGameOverTest, ARefusedContinueRevivesNothingAndTheOfferComesBack) {
    // Answers the same request as the reply from SetUp and has to take its place. It carries a
    // message, which the screen shows as a notice before it returns to the offer.
    server.reply(kContinueRequest, replyOf(R"({"request": "p8B2i9rJ", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                           R"( "message": {"3e9aGpus": 2, "iPD12YCr": 12, "ZC0msu2L": "No", "zcJeTx18": ""}})"));
    open();
    ASSERT_TRUE(toOffer());
    _scene->touchYes();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == _scene.get() &&
                                       _scene->getState() == MissionGameOverScene::ANSWER; }));
    // Five frames outlast the three-frame answer delay, so an answer still counting down from
    // before the refusal would show up as a second request or a changed state.
    stepFrames(5);
    EXPECT_EQ(continues, 0) << "the party must not revive on the device alone";
    EXPECT_FALSE(_scene->hasContinued());
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::ANSWER);
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST_F(MissionGameOverTest, YesWithTooLittleCurrencyShowsTheShortageAndKeepsTheOffer) {
    UserDiamondInfoList::shared()->removeAllObjects();
    setDiamonds(4);
    open();
    ASSERT_TRUE(toOffer());
    _scene->touchYes();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), MissionGameOverScene::NOTICE_DIA_SHORTAGE);
    EXPECT_EQ(notice()->getMessage(), "Not enough currency.");
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::ANSWER);
    EXPECT_FALSE(_scene->isAnswered()) << "the offer takes another answer";
    // The shortage is found on the device by comparing 4 with the price of 5, so the server never
    // hears of this yes.
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(MissionGameOverTest, AForbiddenContinueGivesUpAfterTheAnimationWithoutAnOffer) {
    struct Case {
        const char* name;
        bool ban;
        bool hasMission;
        bool flag;
    };
    // The two reasons are tried apart: the ban without any mission row, then a row that forbids
    // the continue without a ban. In the first case the flag is unused, as no row is added.
    const Case cases[] = {{"banned", true, false, true}, {"flag off", false, true, false}};
    for (const Case& c : cases) {
        if (c.hasMission) addMission(c.flag);
        // The fixture lives through the whole loop, so the count of the case before has to go or
        // the second case would read 2.
        giveUps = 0;
        open(c.ban, c.hasMission ? kMission : 0);
        // toOffer also returns true on a give-up, so the missing offer needs its own check below.
        ASSERT_TRUE(toOffer()) << c.name;
        EXPECT_EQ(giveUps, 1) << c.name;
        EXPECT_FALSE(_scene->isOfferShown()) << c.name;
        MissionMstList::shared()->removeAllObjects();
    }
}

TEST_F(MissionGameOverTest, NoAsksTheGiveUpConfirmWhoseYesGivesUpThreeFramesLaterAndNoKeepsTheOffer) {
    open();
    ASSERT_TRUE(toOffer());
    _scene->touchNo();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(confirm()->getDialogID(), MissionGameOverScene::CONFIRM_GIVE_UP);
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == _scene.get(); }));
    // Longer than the three-frame delay, so a give-up wrongly started by the no would have been
    // counted by now.
    stepFrames(5);
    EXPECT_EQ(giveUps, 0);
    EXPECT_EQ(_scene->getState(), MissionGameOverScene::ANSWER);

    // The back key leads to the same confirm as the no button, and it must still work after the
    // first confirm was declined.
    _scene->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    confirm()->answerYes();
    // The delay is set to its full length inside answerYes, before any frame has run, and so the
    // give-up cannot have happened yet.
    EXPECT_EQ(_scene->getTouchDelay(), MissionGameOverScene::TOUCH_DELAY);
    EXPECT_EQ(giveUps, 0) << "not before the delay";
    ASSERT_TRUE(pumpUntil([&] { return giveUps > 0; }));
    EXPECT_EQ(giveUps, 1);
    EXPECT_TRUE(_scene->hasGivenUp());
}

TEST_F(MissionGameOverTest, RepetitionContinuesGivesUpOrAnnouncesItsEndByTheSettings) {
    // The field sent does double duty: it is the number of requests expected and it picks the
    // branch that checks the automatic continue.
    struct Case {
        const char* name;
        bool autoContinue, autoRestart;
        int maxDia, restDia;
        int sent, giveUps, restAfter;
        bool notice, offer;
    };
    // With 2 of 3 left, one request is sent and 1 remains. With 0 left, a notice ends the
    // repetition and the ordinary offer follows. The restart case gives up after the animation and
    // offers nothing.
    const Case cases[] = {
        {"allowance left", true, false, 3, 2, 1, 0, 1, false, false},
        {"allowance spent", true, false, 3, 0, 0, 0, 0, true, true},
        {"automatic restart", false, true, 3, 0, 0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
        // Clears what the case before left behind, including the repeat flag that the spent
        // allowance switches off.
        repeat->init();
        repeat->setAutoRepeatFlg(true);
        repeat->setRepeatCount(5);
        repeat->setAutoContinueFlg(c.autoContinue);
        repeat->setAutoRestartFlg(c.autoRestart);
        repeat->setMaxUseDiaCount(c.maxDia);
        repeat->setRestUseDiaCount(c.restDia);
        giveUps = continues = 0;
        // The server's count keeps growing over the cases, so each one is measured by the
        // difference.
        const size_t sentBefore = server.receivedCount();
        open();
        if (c.sent) {
            // The allowance is already down from 2 to 1 when open() returns, ahead of the wait for
            // the continue to be taken.
            EXPECT_EQ(repeat->getRestUseDiaCount(), c.restAfter) << c.name;
            ASSERT_TRUE(pumpUntil([&] { return continues > 0; })) << c.name;
            EXPECT_FALSE(_scene->isEffectShown()) << c.name << ": no animation before an automatic continue";
        } else if (c.notice) {
            ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; })) << c.name;
            EXPECT_EQ(notice()->getDialogID(), 0) << c.name;
            // The two texts are joined with nothing between them, and the line about cleared runs
            // is not added in this case.
            EXPECT_EQ(notice()->getMessage(), "No currency left to continue.Repetition ends.") << c.name;
            EXPECT_FALSE(repeat->getAutoRepeatFlg()) << c.name;
            notice()->answerOk();
            ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == _scene.get(); })) << c.name;
            // Closing the notice brings back the normal course: the animation starts, the tap
            // skips it and the offer comes up.
            ASSERT_TRUE(toOffer()) << c.name;
        } else {
            ASSERT_TRUE(toOffer()) << c.name;
        }
        EXPECT_EQ(server.receivedCount() - sentBefore, static_cast<size_t>(c.sent)) << c.name;
        EXPECT_EQ(giveUps, c.giveUps) << c.name;
        EXPECT_EQ(_scene->isOfferShown(), c.offer) << c.name;
    }
}

TEST_F(MissionGameOverTest, LeavingGivesEveryWorkLayerTheFlagItHadWhenTheScreenFirstShowed) {
    LayerManager* layers = LayerManager::getInstance();
    // One layer is switched off beforehand so that the saved flags hold both values. If all were
    // active, simply activating everything on leaving would pass too.
    layers->getLayer(5)->setActive(false);
    open(true);
    EXPECT_FALSE(_scene->getSavedLayerFlags().at(5));
    EXPECT_TRUE(_scene->getSavedLayerFlags().at(6));
    EXPECT_EQ(_scene->getSavedLayerFlags().size(), 68u);
    // Both flags are now turned round, so the checks after leaving can hold only if the saved
    // values were really written back.
    layers->getLayer(5)->setActive(true);
    layers->getLayer(6)->setActive(false);
    // The screen was opened with the ban, so this ends in a give-up and the screen leaves without
    // any further answer.
    ASSERT_TRUE(toOffer());
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() != _scene.get(); }));
    EXPECT_FALSE(layers->getLayer(5)->isActive());
    EXPECT_TRUE(layers->getLayer(6)->isActive());
    // The layer was off before the screen came and is correctly off again, so the test switches it
    // back on itself.
    layers->getLayer(5)->setActive(true);
}

}  // namespace
