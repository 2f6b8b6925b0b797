// The mission check screen against the loopback server: the remembered back
// screen and the repetition reset, the lack dialogs, the start handing over
// only after a clean answer (a server message once let the start screen
// follow anyway), and the mask and title of a refused start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "MissionDeckRecords.h"
#include "QuestRecords.h"
#include "player/UserInfo.h"
#include "master/DefineMst.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObject.h"
#include "ui/SpriteButton.h"
#include "player/UserMissionInfo.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "common/ParamList.h"
#include "player/MessageState.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserActionPointInfo.h"
#include "scene/ConfirmScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/UserState.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionCheckSceneMstDataController.h"
#include "quest/MissionStartScene.h"
#include "rules/TutorialManager.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr const char* kStart = "jE6Sp0q4";
constexpr int kMission = 9001;
constexpr int kArea = 901;

gameserver::Reply startWithMessage(int command) {
    return SceneServerFixture::replyOf(std::string(R"({"request": ")") + kStart +
                                       R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                       R"( "message": {"3e9aGpus": )" + std::to_string(command) +
                                       R"(, "iPD12YCr": )" + std::to_string(command) +
                                       R"(, "ZC0msu2L": "Not now", "zcJeTx18": ""}})");
}

class MissionCheckSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        for (int id : {GameScene::HOME_SCENE_ID, MissionStartScene::BATTLE_SCENE_ID, 15300})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"MISSION_START_ERROR_DLG_TITLE,Cannot start"});
        auto* area = new AreaMst();
        area->setAreaID(kArea);
        area->setAreaType(100);
        AreaMstList::shared()->addObject(area);
        auto* m = new MissionMst();
        m->setMissionID(kMission);
        m->setMissionType(1);
        m->setAreaID(kArea);
        m->setDispOrder(1);
        MissionMstList::shared()->addObject(m);
        UserState::shared()->setLastMissionID(kMission);
        UserState::shared()->setBoostItemMissionID(0);
        UserState::shared()->noReinforcementCount = 3;
    }
    void TearDown() override {
        MissionRepeatConfigInfo::shared()->init();
        TutorialManager::resetForTests();
        SceneServerFixture::TearDown();
    }
    RefPtr<MissionCheckScene> shown() {
        RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
        show(check.get());
        EXPECT_TRUE(pumpUntil([&] { return check->isInitialized(); }));
        return check;
    }
};

TEST_F(MissionCheckSceneTest, TheBackScreenIsRememberedAndTheRepetitionResetOnlyByAGivenId) {
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    RefPtr<MissionCheckScene> first(MissionCheckScene::Create(15300));
    EXPECT_FALSE(repeat->getAutoRepeatFlg());
    EXPECT_EQ(first->getBackSceneID(), 15300);
    repeat->setAutoRepeatFlg(true);
    RefPtr<MissionCheckScene> again(MissionCheckScene::Create(0));
    EXPECT_TRUE(repeat->getAutoRepeatFlg());
    EXPECT_EQ(again->getBackSceneID(), 15300);
    EXPECT_EQ(MissionCheckScene::getRememberedBackSceneID(), 15300);
}

TEST_F(MissionCheckSceneTest, EachLackKindOpensItsDialog) {
    const struct {
        int kind;
        int dialog;
    } cases[] = {{1, 105}, {2, 106}, {3, 107}, {4, 108}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(MissionCheckScene::lackDialogId(c.kind), c.dialog) << c.kind;
}

TEST_F(MissionCheckSceneTest, WithoutThePartyRectanglesNothingFurtherIsBuilt) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    EXPECT_EQ(check->getBuiltPartCount(), 0);
    EXPECT_EQ(check->getPartyDecks(), nullptr);
    EXPECT_EQ(check->getItemList(), nullptr);
    EXPECT_EQ(check->getStartButton(), nullptr);
}

TEST_F(MissionCheckSceneTest, TheStartHandsOverAfterACleanAnswer) {
    server.reply(kStart, emptyReplyFor(kStart));
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->StartBattle();
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_STARTING);
    ASSERT_TRUE(check->getConnectionMask());
    EXPECT_EQ(UserState::shared()->getBoostItemMissionID(), kMission);
    EXPECT_EQ(UserState::shared()->noReinforcementCount, 0);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionStartScene::BATTLE_SCENE_ID; }));
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_HANDED_OVER);
    EXPECT_EQ(server.receivedCount(), 1u);
}

// The screen once handed over as soon as the connector had finished, with
// the server's refusal still on its notice.
TEST_F(MissionCheckSceneTest, ARefusedStartShowsItsTitleDropsTheMaskAndStays) {
    server.reply(kStart, startWithMessage(12));
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->StartBattle();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getTitle(), "Cannot start");
    EXPECT_EQ(check->getConnectionMask(), nullptr);
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_FALSE(pumpUntil([&] { return runningId() == MissionStartScene::SCENE_ID; }, 0.5));
}

// A key item the player lacks and no shop sells for premium currency: a
// refusal, and no start is sent.
TEST_F(MissionCheckSceneTest, AKeyItemLackingAndNotSoldIsRefused) {
    server.reply(kStart, emptyReplyFor(kStart));
    MissionMstList::shared()->getObjectWithMissionID(kMission)->setCostInfo("20:31:1");
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->onTouchStart();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; })) << "the mission must not start";
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_EQ(server.receivedCount(), 0u);
}

// Stamina short of the mission's cost: the refill is offered, unless an
// automatic repetition is on, which asks its own confirm without a cost check.
class StartCheckTest : public MissionCheckSceneTest {
protected:
    void SetUp() override {
        MissionCheckSceneTest::SetUp();
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setCostInfo("40:0:50");
        auto* points = new UserActionPointInfo();
        points->setCommonType(UserActionPointInfoList::ACTION_POINT);
        points->setPoint(10);
        points->setMaxPoint(100);
        UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, points);
    }
    int confirmShown() {
        ConfirmScene* confirm = nullptr;
        pumpUntil([&] { return (confirm = dynamic_cast<ConfirmScene*>(director()->getRunningScene())); }, 1.0);
        return confirm ? confirm->getDialogID() : 0;
    }
};

TEST_F(StartCheckTest, ShortStaminaOffersTheRefill) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->onTouchStart();
    EXPECT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REFILL);
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(StartCheckTest, AnAutomaticRepetitionAsksItsConfirmWithoutACostCheck) {
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setRepeatCount(7);
    repeat->setMaxUseDiaCount(3);
    check->onTouchStart();
    EXPECT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REPEAT);
    EXPECT_EQ(ParamList::shared()->getValue("count"), "7");
    EXPECT_EQ(ParamList::shared()->getValue("useDia"), "3");
    for (const char* key : {"unit", "maxUnit", "item", "maxItem"})
        EXPECT_TRUE(ParamList::shared()->hasValue(key)) << key;
    check->confirmAnswerYes(MissionCheckScene::CONFIRM_REPEAT);
    EXPECT_TRUE(check->isRepeatStartPending());
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(StartCheckTest, YesOnTheRefillBuysTheStaminaAndStartsAfterItsAnswer) {
    server.reply("xe8tiSf4", emptyReplyFor("xe8tiSf4"));
    server.reply(kStart, emptyReplyFor(kStart));
    auto* held = new UserDiamondInfo();
    held->setCount(1000);
    UserDiamondInfoList::shared()->addObject(held);
    RefPtr<MissionCheckScene> check = shown();
    ASSERT_TRUE(check->getController());
    check->onTouchStart();
    ASSERT_EQ(confirmShown(), MissionCheckScene::CONFIRM_REFILL);
    static_cast<ConfirmScene*>(director()->getRunningScene())->answerYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionStartScene::BATTLE_SCENE_ID; }));
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), MissionCheckScene::REFILL_USE_KIND);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    std::vector<std::string> sent;
    for (const auto& r : server.received()) sent.push_back(r.requestId);
    EXPECT_EQ(sent, (std::vector<std::string>{"xe8tiSf4", kStart}));
}

}  // namespace

namespace {

// A Quelhun run spends its own points: the header's gauge follows the mission kind.
TEST_F(MissionCheckSceneTest, TheHeaderShowsTheQuelhunGaugeOnlyForAQuelhunMission) {
    const struct {
        int kind;
        bool quelhun;
    } cases[] = {{1, false}, {10, false}, {11, true}, {14, true}, {15, false}};
    for (const auto& c : cases) {
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setMissionType(c.kind);
        RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
        EXPECT_EQ(check->getHeaderActionPointType() == MissionCheckScene::QUELHUN_GAUGE_TYPE, c.quelhun) << c.kind;
    }
}

}  // namespace

namespace {

// The repeat button once asked the plate kind for 1, so no normal quest
// offered it; it is the mission kind, and a played but uncleared mission
// does not offer it either.
TEST_F(MissionCheckSceneTest, TheRepeatIsOfferedForAClearedNormalQuestTheMasterLetsRepeat) {
    const struct {
        int missionType;
        int plateKind;
        int repeatValue;
        const char* clearText;  // null: never played
        bool offered;
    } cases[] = {
        {1, 0, 1, "1", true},  {1, 1, 1, "1", true},  {2, 1, 1, "1", false}, {1, 0, 0, "1", false},
        {1, 0, 1, "", false},  {1, 0, 1, nullptr, false}, {11, 0, 1, "1", false},
    };
    MissionMst* m = MissionMstList::shared()->getObjectWithMissionID(kMission);
    for (const auto& c : cases) {
        m->setMissionType(c.missionType);
        m->setQuestType(c.plateKind);
        m->setAutoRepeatFlag(c.repeatValue);
        UserClearMissionInfoList::shared()->removeAllObjects();
        if (c.clearText) questtest::played(kMission, c.clearText);
        EXPECT_EQ(MissionCheckScene::isRepeatOffered(kMission), c.offered)
            << c.missionType << " " << c.plateKind << " " << c.repeatValue << " " << (c.clearText ? c.clearText : "-");
    }
}

}  // namespace

namespace {

// A battle item deck page that shows nothing (the item screens make the real ones).
class ItemPage : public ScrlObject {
public:
    ItemPage() { setSize(640, 180); }
    void setVisible(bool) override {}
};

// The screen over the demo's layouts, the player's two decks and the item
// deck pages: every part and the footer are built.
class MissionCheckLayoutTest : public StartCheckTest {
protected:
    void SetUp() override {
        StartCheckTest::SetUp();
        const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
        const std::string dir = std::string(root ? root : "tests") + "/../demo/base/src/layout/";
        for (const char* file : {"item/ItemEditParts.csv", "mission/MissionCheck.csv",
                                 "mission/MissionCostInfo.csv",
                                 "mission/ChallengeSmallParts.csv", "unit/UnitThum.csv",
                                 "mission/UIPartsMissionCheckPartyDecks.csv", "mission/UIPartsPartyDeck.csv",
                                 "mission/MissionCheckParts.csv"}) {
            std::ifstream in(dir + file);
            ASSERT_TRUE(in) << dir + file;
            for (std::string line; std::getline(in, line);)
                if (!line.empty() && line[0] != '#') lines.push_back(line);
        }
        using namespace missiondecktest;
        UserInfo::shared()->setUserID(kMe);
        UserState::shared()->setFunctionType(1);
        unitRow(10030, 1003);
        for (const char* id : {"u1", "u2", "u3", "u4"}) unit(id, 10030);
        deck(1, 0, {{0, "u1", 0}, {1, "u2"}});
        deck(1, 1, {{0, "u3", 0}, {1, "u4"}});
        activeDeck(1, 0);
        MissionCheckScene::setItemPageMaker([](GameScene*, int, int, int) -> ScrlObject* { return new ItemPage(); });
    }
    void TearDown() override {
        MissionCheckScene::setItemPageMaker(nullptr);
        StartCheckTest::TearDown();
    }
    // The screen with every layout line but those naming a dropped control.
    RefPtr<MissionCheckScene> shownWithLayout(const std::vector<std::string>& dropped = {}) {
        RefPtr<MissionCheckScene> check(MissionCheckScene::Create(15300));
        for (const std::string& line : lines) {
            bool drop = false;
            for (const std::string& name : dropped) drop = drop || (line.size() >= name.size() + 1 &&
                                                                   line.compare(line.size() - name.size() - 1, std::string::npos, "," + name) == 0);
            if (drop) continue;
            auto control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            if (control) check->setLayoutControl(control.get());
        }
        show(check.get());
        EXPECT_TRUE(pumpUntil([&] { return check->isInitialized(); }));
        return check;
    }
    std::vector<std::string> lines;
};

TEST_F(MissionCheckLayoutTest, EachMissingRectangleEndsTheBuildAtItsPart) {
    const struct {
        const char* dropped;
        int parts;
    } cases[] = {{"", 5}, {"party_area", 0}, {"party_edit_btn", 0}, {"item_area", 1}};
    for (const auto& c : cases) {
        RefPtr<MissionCheckScene> check = shownWithLayout({c.dropped});
        ASSERT_TRUE(check->getController()) << c.dropped;
        EXPECT_EQ(check->getBuiltPartCount(), c.parts) << c.dropped;
        EXPECT_EQ(check->getItemList() != nullptr, c.parts >= 2) << c.dropped;
        EXPECT_EQ(check->getStartButton() != nullptr, c.parts == 5) << c.dropped;
        if (c.parts == 5) {
            EXPECT_EQ(check->getPageDotsOn().size(), 5u);
            EXPECT_EQ(check->getPageDotsOff().size(), 5u);
            EXPECT_EQ(check->getRepeatButton(), nullptr) << "an uncleared mission offers no repeat";
        }
    }
}

// The party edit button is locked for a mission that fixes its party's
// members or is fought with several parties.
TEST_F(MissionCheckLayoutTest, ThePartyEditButtonIsLockedForFixedMembersAndSeveralParties) {
    using namespace missiondecktest;
    deckRow(30, 1, 5, 10030);
    const struct {
        const char* name;
        int terms;  // 0 none, 1 a fixed deck, 2 two parties chosen on the two-party edit
        bool locked;
    } cases[] = {{"the player's decks", 0, false}, {"a fixed deck", 1, true}, {"two parties", 2, true}};
    int id = 9100;
    for (const auto& c : cases) {
        auto* m = mission(++id, kArea);
        m->setMissionType(1);
        m->setCostInfo("40:0:50");
        UserMissionInfo::shared()->ClearPartyIndexList();
        if (c.terms == 1) fixedDeck(id, 30);
        if (c.terms == 2) {
            parties(id, {41, 42});
            UserMissionInfo::shared()->setDeckNo(0, 1);
            UserMissionInfo::shared()->setDeckNo(1, 2);
            deck(1, 1, {{0, "u3", 0}}, 2);
        }
        UserState::shared()->setLastMissionID(id);
        UserState::shared()->setFunctionType(1);
        RefPtr<MissionCheckScene> check = shownWithLayout();
        ASSERT_TRUE(check->getController()) << c.name;
        ASSERT_TRUE(check->getPartyEditButton()) << c.name;
        EXPECT_EQ(!check->getPartyEditButton()->getIsEnable(), c.locked) << c.name;
    }
    UserMissionInfo::shared()->ClearPartyIndexList();
}

// Yes on the repetition's confirm starts once the screen is visible again.
TEST_F(MissionCheckLayoutTest, YesOnTheRepetitionStartsWhenTheScreenIsVisibleAgain) {
    server.reply(kStart, emptyReplyFor(kStart));
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    check->confirmAnswerYes(MissionCheckScene::CONFIRM_REPEAT);
    EXPECT_EQ(server.receivedCount(), 0u);
    check->onSceneVisible();
    EXPECT_FALSE(check->isRepeatStartPending());
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_STARTING);
    ASSERT_TRUE(check->getConnectionMask());
    EXPECT_TRUE(server.waitForRequests(1, 5.0));
    EXPECT_EQ(server.received().front().requestId, kStart);
}

TEST_F(MissionCheckLayoutTest, YesOverTheChallengeLimitStarts) {
    server.reply(kStart, emptyReplyFor(kStart));
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    check->confirmAnswerYes(MissionCheckScene::CONFIRM_CHALLENGE_LIMIT);
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_STARTING);
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionStartScene::BATTLE_SCENE_ID; }));
}

// The boost row's owned count is drawn in the numbers' bitmap font.
TEST_F(MissionCheckLayoutTest, TheBoostRowsCountIsInTheNumbersFont) {
    missiondecktest::boostItem(9601, 1, 7);
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    ASSERT_EQ(check->getController()->GetBoostItemNum(), 1);
    const BitmapLabelEx* count = nullptr;
    for (Node* child : LayerManager::getInstance()->get(MissionCheckScene::BOOST_LAYER)->getChildren())
        if (auto* label = dynamic_cast<BitmapLabelEx*>(child); label && label->getString() == "7") count = label;
    ASSERT_NE(count, nullptr) << "the count of 7 as a bitmap label";
    EXPECT_EQ(count->getFontFile(), "font/common_num20_font.fnt");
}

// A mission of story decks plays with one temporary party and offers the
// automatic party: a finger on its button rebuilds the party part, button
// and all, on the next frame, while the button's touch code is still running
// on this one (the sanitizer build catches a button freed under it).
TEST_F(MissionCheckLayoutTest, TheAutomaticPartyButtonsTapRebuildsThePartyPartOnTheNextFrame) {
    using namespace missiondecktest;
    dungeon(2);
    auto* m = mission(9200);
    m->setMissionType(1);
    m->setCostInfo("40:0:50");
    UserState::shared()->setLastMissionID(9200);
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    ASSERT_TRUE(check->getController()->IsUseTemporaryParty());
    SpriteButton* button = check->getAutoPartyButton();
    ASSERT_NE(button, nullptr) << "a temporary party offers the automatic party";
    TouchComponent* component = button->getTouchComponent();
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !component->isBlocked(); })) << "the layers slid in";
    // What the component's touch end does with a finger lifted on it: the
    // tap, then the release on the same component.
    component->onTap();
    component->onRelease();
    EXPECT_TRUE(check->isAutoPartyPending()) << "nothing is cleared inside the tap";
    EXPECT_EQ(check->getAutoPartyBuildCount(), 0);
    ASSERT_TRUE(pumpUntil([&] { return check->getAutoPartyBuildCount() == 1; }));
    EXPECT_FALSE(check->isAutoPartyPending());
    EXPECT_NE(check->getPartyDecks(), nullptr) << "the party part is built again";
    EXPECT_NE(check->getAutoPartyButton(), nullptr) << "with its button";
    EXPECT_NE(check->getPartyEditButton(), nullptr);
}

// Too little premium currency for the refill: its own confirm, nothing bought.
TEST_F(MissionCheckLayoutTest, YesOnTheRefillWithTooFewDiamondsShowsTheShortageConfirm) {
    auto* held = new UserDiamondInfo();
    held->setCount(4);
    UserDiamondInfoList::shared()->addObject(held);
    auto* price = new DefineMst();
    price->setName("RECOVER_ACTION_POINT_DIA");
    price->setValue("5");
    DefineMstList::shared()->addObject("RECOVER_ACTION_POINT_DIA", price);
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    // The start check itself asks 107 when the balance cannot pay the
    // refill; the refill's answer checks the balance again.
    check->onTouchStart();
    ASSERT_EQ(confirmShown(), MissionCheckScene::CONFIRM_DIA_SHORT);
    static_cast<ConfirmScene*>(director()->getRunningScene())->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == check.get(); }));
    // The first confirm is gone (the check runs again), so a confirm running
    // from here on is the refill's answer, wherever it was allocated.
    check->confirmAnswerYes(MissionCheckScene::CONFIRM_REFILL);
    EXPECT_TRUE(pumpUntil([&] {
        auto* shortage = dynamic_cast<ConfirmScene*>(director()->getRunningScene());
        return shortage && shortage->getDialogID() == MissionCheckScene::CONFIRM_DIA_SHORT;
    }));
    EXPECT_EQ(check->getState(), MissionCheckScene::STATE_IDLE);
    EXPECT_EQ(server.receivedCount(), 0u);
}

}  // namespace

TEST(MissionCheckFitScale, ScalesDownEvenlyToTheTighterSideAndNeverUp) {
    const struct {
        float w, h, boxW, boxH, scale;
    } cases[] = {
        {280, 100, 188, 52, 0.52f},  // the height binds
        {200, 72, 100, 72, 0.5f},    // the width binds
        {130, 40, 188, 42, 1.0f},    // fits: drawn at its own size
        {0, 40, 188, 42, 1.0f},      // no picture size: left alone
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MissionCheckScene::fitScale(Size(c.w, c.h), Size(c.boxW, c.boxH)), c.scale)
            << c.w << "x" << c.h << " in " << c.boxW << "x" << c.boxH;
}

namespace {

// Scaled size of a node in UI units.
Size scaledSize(const Node* node) {
    return Size(node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY());
}

}  // namespace

// The footer's start and repeat buttons and its cost plate stand inside
// their layout boxes, in the column right of the challenge panel: each
// picture is scaled down evenly, its caption with it, and the button's
// touch is the picture's scaled size.
TEST_F(MissionCheckLayoutTest, TheFootersButtonsAndCostPlateStandInsideTheirBoxesBesideTheChallengePanel) {
    MissionMst* m = MissionMstList::shared()->getObjectWithMissionID(kMission);
    m->setAutoRepeatFlag(1);
    questtest::played(kMission, "1");
    RefPtr<MissionCheckScene> check = shownWithLayout();
    ASSERT_TRUE(check->getController());
    const LayoutCache* panel = check->getCacheLayout("challenge_area");
    ASSERT_TRUE(panel);
    const struct {
        const char* box;
        SpriteButton* button;
    } cases[] = {{"preparation_ok_btn", check->getStartButton()}, {"repeat_config_btn", check->getRepeatButton()}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.button) << c.box;
        const LayoutCache* box = check->getCacheLayout(c.box);
        ASSERT_TRUE(box) << c.box;
        const GameSprite* normal = c.button->getNormalSprite();
        const Rect drawn(c.button->getPositionX(), c.button->getPositionY(), normal->getScaledWidth(),
                         normal->getScaledHeight());
        EXPECT_GE(drawn.getMinX(), box->rect.getMinX() - 0.01f) << c.box;
        EXPECT_LE(drawn.getMaxX(), box->rect.getMaxX() + 0.01f) << c.box;
        EXPECT_GE(drawn.getMinY(), box->rect.getMinY() - 0.01f) << c.box;
        EXPECT_LE(drawn.getMaxY(), box->rect.getMaxY() + 0.01f) << c.box;
        EXPECT_GT(drawn.getMinX(), panel->rect.origin.x + 435) << c.box << " lies over the challenge panel";
        ASSERT_TRUE(c.button->getLabelSprite()) << c.box;
        EXPECT_FLOAT_EQ(c.button->getLabelSprite()->getScaleX(), normal->getScaleX()) << c.box;
        const Size touched = c.button->getPressedSprite()->getBoundingBox().size;
        EXPECT_FLOAT_EQ(touched.width, drawn.size.width) << c.box;
        EXPECT_FLOAT_EQ(touched.height, drawn.size.height) << c.box;
    }
    ASSERT_EQ(check->getCostPlates().size(), 1u);
    const LayoutCache* costBox = check->getCacheLayout("cost_info_1_0");
    ASSERT_TRUE(costBox);
    const Size plate = scaledSize(check->getCostPlates().front());
    EXPECT_LE(plate.width, costBox->rect.size.width + 0.01f);
    EXPECT_LE(plate.height, costBox->rect.size.height + 0.01f);
    EXPECT_GT(plate.width, 0);
}
