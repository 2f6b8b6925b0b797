// The arms sale list over the demo's list layouts: picks in order under
// numbered badges, the refusals with their reasons, the caution and
// select-all questions, the greying at 99 picks, the checks before a sale
// (Zod cap, rarity, the shared list confirmation), the sale itself with its
// one merged request queued at once, and the first press after a sale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "common/ParamList.h"
#include "constants/LayoutPaths.h"
#include "master/ArmsMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/UnitSortInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsRequests.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "scene/ConfirmScene.h"
#include "scene/ListConfirmScreens.h"
#include "scene/NoticeScene.h"
#include "scene/StepScene.h"
#include "summon/ArmsSellWindowView.h"
#include "summon/SummonerArmSortScene.h"
#include "summon/SummonerArmSellScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

constexpr int kHero = 1;
constexpr int kHeroine = 2;
// The start value is far below the cap, so the cap question stays away unless a test raises the
// Zod itself.
constexpr int kMaxZod = 100000;
constexpr int kStartZod = 5000;
constexpr int kAttack = 5;
constexpr int kDescending = 1;

// Gives the non-empty lines of a demo layout; a file that cannot be opened gives an empty list,
// which the set-up checks for.
std::vector<std::string> demoLayout(const std::string& path) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "tests") + "/../demo/base/src/" + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// One arms row for the sale: rarity, series, caution and what it sells for.
struct SaleRow {
    int armsId;
    int summonerId;
    // In these tests rarity 3 brings up the rarity question before a sale, unless the series is 3,
    // and rarity 1 does not.
    int rare;
    int series;
    // 0 picks at once, 1 asks before the pick, 2 refuses the sale.
    int caution;
    int price;
};

// Runs the real sale list with one arms for nearly each outcome. The helpers speak in user arms
// ids, as positions in the list shift with sales and summoner switches, and they run frames until
// a dialog has come or gone.
class SummonerArmSellTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::pair<std::string, std::vector<std::string>>> files;
        for (const char* path : {LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL, LAYOUT_SUMMONER_ARM_SELL_LIST_CLIP_SCROLL})
            files.emplace_back(path, demoLayout(path));
        for (const auto& [path, lines] : files) ASSERT_FALSE(lines.empty()) << path;
        packLayouts(files);
        // The space after the comma belongs to the text. The appended reasons rely on it: "Cannot
        // sell:" and " favourite" join to "Cannot sell: favourite".
        TextManager::shared()->addLines({"ARMS_SELL_TITLE,Sell arms", "UNIT_SELL_CONFIRM,Sell them?",
                                         "UNIT_SELL_NOT_SELECT,Pick first", "UNIT_SELL_ZOD_OVER,Zod over",
                                         "UNIT_NOT_PERMIT_SELL_MESSAGE,Cannot sell:",
                                         "UNIT_NOT_PERMIT_APPEND_FAVORITE, favourite",
                                         "UNIT_NOT_PERMIT_APPEND_EQUIP_WEAPON, worn",
                                         "UNIT_NOT_PERMIT_APPEND_IMPOSSIBLE_SELL, never",
                                         "ARMS_SELL_CAUTION_DIALOG_TITLE,Caution",
                                         "ARMS_SELL_CAUTION_DIALOG,Pick it?", "NAVI_UNIT_SELL_CONFIRM_TITLE,Mind",
                                         "NAVI_UNIT_SELL_CONFIRM,Keep the pick?", "ARMS_SELL_CONFIRM_RARE,Rare ones",
                                         "ARMS_SELL_RESULT,Sold"});
        // The cap the sale compares with. A test that starts from kMaxZod - 500 goes over it with
        // a single rare arms at 900.
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kMaxZod));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(kStartZod);
        UserPointInfoList::shared()->addObject(zod);
        // "w1" is worn in this function type and "fw" in type 2; both must count as worn.
        UserState::shared()->setFunctionType(1);
        // Filter and sort are shared state. They are fixed here so that the list and its order do
        // not depend on an earlier test.
        UnitStatusSortInfo::shared()->setFilterState(std::map<int, bool>{});
        UnitStatusSortInfo::shared()->setSortState(kAttack);
        UnitStatusSortInfo::shared()->setOrderFlg(kDescending);
        // The hero's arms: worn, favourite, never for sale, all three at
        // once (worn in the other function type), one that asks first, a
        // rare one, a rare one of the exempt series, and three plain ones.
        addRow({101, kHero, 1, 0, 0, 100});
        addRow({102, kHero, 1, 0, 2, 100});
        addRow({103, kHero, 1, 0, 1, 300});
        addRow({104, kHero, 3, 0, 0, 900});
        // The same rarity as row 104, so the series alone explains why this one is sold without
        // the rarity question.
        addRow({105, kHero, 3, 3, 0, 800});
        addRow({106, kHero, 1, 0, 0, 10});
        addRow({201, kHeroine, 1, 0, 0, 50});
        addArms("w1", 101);
        addArms("f1", 101)->setFavorite(1);
        addArms("n1", 102);
        addArms("fw", 102)->setFavorite(1);
        addArms("c1", 103);
        addArms("r1", 104);
        addArms("x1", 105);
        // Three arms of one row at 10 Zod each. They can be picked, dropped and sold without a
        // question, which suits the tests about order and badges.
        addArms("p1", 106);
        addArms("p2", 106);
        addArms("p3", 106);
        addArms("s1", 201);
        tv2test::addSummonerEntry(1, kHero, "w1");
        tv2test::addSummonerEntry(2, kHero, "fw");
        // The heroine's only arms is worn, so her list has a single entry and that one is refused.
        tv2test::addSummonerEntry(1, kHeroine, "s1");
        // The real confirmation, as the unit screens install it.
        ListConfirmScreens::setMaker([](const ListConfirmScreens::Params& p) -> GameScene* {
            // Passes the opener's parameters on unchanged, so the tests can read the text, the
            // number and the price the sale scene handed over.
            auto* dialog = new UnitListConfirmScene();
            dialog->setParam(p.opener, p.confirmId, p.text, p.materials, p.mask);
            dialog->setConfData(p.actionType, p.kind, p.firstValue, p.secondValue);
            return dialog;
        });
        registerStandIns({SummonerArmSellScene::BACK_SCENE_ID, SummonerArmSellScene::EQUIP_SCENE_ID});
        scene = SummonerArmSellScene::create();
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 60));
        settle();
    }
    void TearDown() override {
        // The maker, the request queue and the material store are shared and outlive the scene.
        // They are reset so that the next test starts without them.
        ListConfirmScreens::setMaker(nullptr);
        ConnectRequestList::shared()->removeAllObjects();
        UserMaterialInfoList::shared()->removeAllObjects();
        scene.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // Adds the master row of an arms together with its price. The two are separate records that
    // are tied by the arms id.
    static void addRow(const SaleRow& row) {
        ArmsMst* mst = tv2test::addArmsRow({row.armsId, row.summonerId, 10, 2, {100, 100}, {10, 10}, {}, {}});
        mst->setRare(row.rare);
        mst->setSeriesID(row.series);
        mst->setCautionType(row.caution);
        auto* price = new PointExchangeMst();
        price->setTargetType(11);
        price->setConditionType(2);
        // The condition value carries the arms id, so each row has its own price: 900 for 104 and
        // 10 for 106, which add up to the 910 used below.
        price->setConditionValue(row.armsId);
        price->setPointType(30);
        price->setValue(row.price);
        PointExchangeMstList::shared()->addObject(price);
    }
    static UserArmsInfo* addArms(const std::string& id, int armsId) { return tv2test::addUserArms(id, armsId, 1); }
    // The ids in the order of the list on screen, which is also the order in which select-all adds
    // them.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const UserArmsInfo* arms : scene->getArmList()) out.push_back(arms->getUserArmsId());
        return out;
    }
    // Looked up afresh at each call, because a sale, a redraw or a summoner switch changes the
    // positions. An id that is not shown gives -1.
    int indexOf(const std::string& id) const {
        const auto list = shown();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == id) return static_cast<int>(i);
        return -1;
    }
    void tapArms(const std::string& id) {
        const int index = indexOf(id);
        // A fatal failure leaves this helper but not the calling test. It still keeps a tap with
        // index -1 from reaching the scene.
        ASSERT_GE(index, 0) << id;
        scene->touchSummonerArm(index);
    }
    // The ids in the order they were picked, which is the order of the badge numbers.
    std::vector<std::string> picked() const {
        std::vector<std::string> out;
        for (const UserArmsInfo* arms : scene->getSelectList()) out.push_back(arms->getUserArmsId());
        return out;
    }
    // The mask is found by the arms' cache key, "arm_" and the id. An arms without a mask sprite
    // counts as not greyed.
    bool greyed(const std::string& id) const {
        const GameSprite* mask = scene->getCacheSprite("arm_" + id, "mask");
        return mask && mask->isVisible();
    }
    // These three casts give null when another kind of scene is on top, so the tests use them both
    // to ask which dialog is up and to reach it.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(running()); }
    UnitListConfirmScene* listConfirm() const { return dynamic_cast<UnitListConfirmScene*>(running()); }
    // Frames until a dialog is up and drawn over the list, or 20 frames
    // without one (the checks rest).
    void waitDialog() {
        // The result is dropped on purpose: some tests expect that no dialog comes, and check the
        // running scene themselves afterwards.
        stepUntil(
            [&] {
                auto* top = dynamic_cast<GameScene*>(running());
                // A dialog on top is not enough; it must also be initialized, so that the tests do
                // not read or answer it half built.
                return top && top != scene.get() && top->isInitialized();
            },
            20);
        settle();
    }
    // The same wait under a name of its own: the sale checks move on as frames run, and the next
    // question ends the wait.
    void runChecks() { waitDialog(); }
    // Frames until the dialog has gone.
    void waitGone(Scene* dialog) {
        stepUntil([&] { return running() != dialog; }, 60);
        settle();
    }
    // Answers whichever of the two confirmations is up, then waits until it has gone. With neither
    // on top it records a failure and returns, as there is nothing to wait for.
    void answer(bool yes) {
        // Kept from before the answer, since the running scene may be another one afterwards.
        // waitGone() only compares the pointer and does not read through it.
        Scene* top = running();
        if (ConfirmScene* dialog = confirm()) {
            yes ? dialog->answerYes() : dialog->answerNo();
        } else if (UnitListConfirmScene* list = listConfirm()) {
            yes ? list->answerYes() : list->answerNo();
        } else {
            ADD_FAILURE() << "no confirmation is up";
            return;
        }
        waitGone(top);
    }
    // Closes the notice and waits for it to go. If none is up the helper stops at the assertion,
    // before the pointer is used.
    void closeNotice() {
        ASSERT_TRUE(notice());
        Scene* top = running();
        notice()->answerOk();
        waitGone(top);
    }
    // Collects the sale requests alone, in queue order. The list is a copy of pointers, so it has
    // to be fetched again after another sale.
    static std::vector<ArmsSellRequest*> queuedSales() {
        std::vector<ArmsSellRequest*> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (auto* sale = dynamic_cast<ArmsSellRequest*>(queue->getObject(i))) out.push_back(sale);
        return out;
    }
    static std::vector<std::string> ids(const RefVector<UserArmsInfo>& list) {
        std::vector<std::string> out;
        for (const UserArmsInfo* arms : list) out.push_back(arms->getUserArmsId());
        return out;
    }
    // Asks the player's store and not the shown list, so a sale can be told apart from an arms
    // that is merely not listed.
    static bool inStore(const std::string& id) {
        return UserArmsInfoList::shared()->getObjectAtUserArmsID(id) != nullptr;
    }
    // The badge of that number is shown at the arms' thumbnail corner.
    void expectBadge(const std::string& id, int n) {
        UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(id);
        ASSERT_TRUE(arms) << id;
        // Badges are cached by number, not by arms. Badge 1 is one sprite that moves to whichever
        // listed arms is first in the pick, so its place has to be checked too.
        const GameSprite* badge = scene->getUICacheList()->getSprite(GameUtils::COUNT_BADGE, std::to_string(n));
        ASSERT_TRUE(badge) << n;
        EXPECT_TRUE(badge->isVisible()) << n;
        const Vec2 at = scene->getIconPos(arms);
        // The offset from the icon position to the corner of the thumbnail, compared with a
        // tolerance of 1.
        EXPECT_NEAR(badge->getPositionUI().x, at.x + 102, 1.0f) << id;
        EXPECT_NEAR(badge->getPositionUI().y, at.y + 6, 1.0f) << id;
    }
    bool badgeShown(int n) const {
        const GameSprite* badge = scene->getUICacheList()->getSprite(GameUtils::COUNT_BADGE, std::to_string(n));
        // A badge that was not made yet counts as hidden.
        return badge && badge->isVisible();
    }

    RefPtr<SummonerArmSellScene> scene;
};

TEST_F(SummonerArmSellTest, TheListGreysWhatCannotBeSoldAndTheWindowStartsEmpty) {
    // Eleven arms were added; the heroine's "s1" is left out.
    EXPECT_EQ(shown().size(), 10u) << "the hero's arms only";
    EXPECT_EQ(shown().front(), "w1") << "the worn arms first";
    for (const std::string& id : shown())
        EXPECT_EQ(greyed(id), id == "w1" || id == "f1" || id == "n1" || id == "fw") << id;
    // No picture, figure, status or skill icons of the summoner here.
    EXPECT_EQ(scene->getIllustView(), nullptr);
    EXPECT_EQ(scene->getStatusView(), nullptr);
    // The short list of the sale layout.
    const LayoutCache* clip = scene->getCacheLayout("clip_area");
    ASSERT_TRUE(clip);
    // The list area takes the place of the short one from the sale layout, which is how room is
    // made for the sale window.
    EXPECT_EQ(clip->rect.origin.y, scene->getCacheLayout("clip_area_short")->rect.origin.y);
    ArmsSellWindowView* window = scene->getSellWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getPosition(), scene->getCacheLayout("sell_info")->rect.origin);
    ASSERT_TRUE(window->getCountLabel());
    EXPECT_EQ(window->getCountLabel()->getString(), "0");
    EXPECT_EQ(window->getZodLabel()->getString(), "0");
    // With nothing picked the sale button is off. It comes on with the first pick and goes off
    // again when the last one is dropped.
    EXPECT_FALSE(window->isSellButtonEnabled());
    ASSERT_TRUE(scene->getEquipButton());
    ASSERT_TRUE(scene->getEquipButton()->getLabelSprite());
    EXPECT_FLOAT_EQ(scene->getEquipButton()->getLabelSprite()->getScale(), 0.7f);
    EXPECT_EQ(scene->getSubHeaderTitle(), "Sell arms");
}

// Three picks, then the middle one is dropped. The numbers must close up behind it, and the count
// and the price must follow each change.
TEST_F(SummonerArmSellTest, TapsPickInOrderUnderNumberedBadgesAndATapAgainDrops) {
    tapArms("p2");
    tapArms("r1");
    tapArms("p1");
    EXPECT_EQ(picked(), (std::vector<std::string>{"p2", "r1", "p1"}));
    expectBadge("p2", 1);
    expectBadge("r1", 2);
    expectBadge("p1", 3);
    ArmsSellWindowView* window = scene->getSellWindow();
    EXPECT_EQ(window->getCountLabel()->getString(), "3");
    // 10 for "p2", 900 for "r1" and 10 for "p1".
    EXPECT_EQ(window->getZodLabel()->getString(), "920");
    EXPECT_TRUE(window->isSellButtonEnabled());
    tapArms("r1");
    EXPECT_EQ(picked(), (std::vector<std::string>{"p2", "p1"}));
    // "p2" stays first, "p1" moves up from 3 to 2, and badge 3 has no arms left to mark.
    expectBadge("p2", 1);
    expectBadge("p1", 2);
    EXPECT_FALSE(badgeShown(3));
    EXPECT_EQ(window->getZodLabel()->getString(), "20");
    tapArms("p2");
    tapArms("p1");
    EXPECT_TRUE(picked().empty());
    EXPECT_FALSE(badgeShown(1));
    EXPECT_FALSE(window->isSellButtonEnabled());
    EXPECT_EQ(window->getCountLabel()->getString(), "0");
}

// The last case has all three reasons at once, which shows their order: favourite, worn, never for
// sale.
TEST_F(SummonerArmSellTest, AnArmsThatCannotBeSoldTellsItsReasonsInBitOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"f1", "Cannot sell: favourite"},
        {"w1", "Cannot sell: worn"},
        {"n1", "Cannot sell: never"},
        {"fw", "Cannot sell: favourite worn never"},
    };
    // One pick made beforehand, so the loop can see that a refused tap neither adds to the pick
    // nor empties it.
    tapArms("p1");
    for (const auto& [id, text] : cases) {
        tapArms(id);
        waitDialog();
        ASSERT_TRUE(notice()) << id;
        EXPECT_EQ(notice()->getMessage(), text) << id;
        EXPECT_EQ(picked(), std::vector<std::string>{"p1"}) << id;
        // Closed before the next tap, so that the notice found in the next round is a new one.
        closeNotice();
        EXPECT_EQ(running(), scene.get());
    }
}

// The tapped arms waits as the pending one while the question is up. No drops it, Yes moves it
// into the pick.
TEST_F(SummonerArmSellTest, ACautionArmsAsksFirstAndOnlyYesPicksIt) {
    tapArms("c1");
    waitDialog();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getDialogID(), SummonerArmSellScene::CONFIRM_CAUTION);
    EXPECT_EQ(confirm()->getTitle(), "Caution");
    EXPECT_EQ(confirm()->getMessage(), "Pick it?");
    EXPECT_TRUE(picked().empty()) << "nothing picked before the answer";
    answer(false);
    EXPECT_TRUE(picked().empty());
    // After No nothing may be left waiting, or a later answer could still pick it.
    EXPECT_EQ(scene->getPendingArms(), nullptr);
    tapArms("c1");
    waitDialog();
    answer(true);
    EXPECT_EQ(picked(), std::vector<std::string>{"c1"});
    expectBadge("c1", 1);
    EXPECT_EQ(scene->getSellWindow()->getZodLabel()->getString(), "300");
}

TEST_F(SummonerArmSellTest, The99thPickGreysEveryOtherArmsAndADropUngreysTheSellableOnes) {
    // A hundred arms of the plain row. With "p1" to "p3" that makes 103 candidates, enough to
    // reach 99 and have some left over.
    for (int n = 0; n < 100; ++n) addArms("m" + std::to_string(n), 106);
    // The new arms are in the store but not yet in the list of the scene, which has to be built
    // again to show them.
    scene->redrawArmList();
    // One by one, so that no question comes up.
    std::vector<std::string> order;
    for (const std::string& id : shown()) {
        if (order.size() == 99) break;
        // Ids that begin with m or p belong to row 106, which has no caution.
        if (id[0] == 'm' || id[0] == 'p') order.push_back(id);
    }
    ASSERT_EQ(order.size(), 99u);
    // Leaves out the last entry, so the state at 98 picks, one below the limit, can be checked
    // first.
    for (size_t i = 0; i + 1 < order.size(); ++i) tapArms(order[i]);
    EXPECT_EQ(picked().size(), 98u);
    EXPECT_FALSE(greyed("r1")) << "98 picked: only what cannot be sold is grey";
    tapArms(order.back());
    ASSERT_EQ(picked().size(), 99u);
    for (const std::string& id : shown()) {
        const bool isPicked = std::find(order.begin(), order.end(), id) != order.end();
        // At the limit the grey follows the pick alone: the picked arms stay clear so that they
        // can be dropped, and all others are grey.
        EXPECT_EQ(greyed(id), !isPicked) << id;
    }
    // A greyed sellable arms cannot be picked: nothing asks, nothing changes.
    tapArms("r1");
    EXPECT_EQ(running(), scene.get());
    EXPECT_EQ(picked().size(), 99u);
    // Dropping the first pick frees one place. The grey goes back to the four arms that cannot be
    // sold, and the second pick takes badge 1.
    tapArms(order.front());
    EXPECT_EQ(picked().size(), 98u);
    for (const std::string& id : shown())
        EXPECT_EQ(greyed(id), id == "w1" || id == "f1" || id == "n1" || id == "fw") << id;
    expectBadge(order[1], 1);
}

// The earlier picks keep their places and the rest follow in list order, without the four that are
// refused.
TEST_F(SummonerArmSellTest, SelectAllAddsTheMissingSellableArmsAfterTheEarlierPicksAndAsksForACautionArms) {
    tapArms("p3");
    tapArms("r1");
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_ALL_SELECT);
    std::vector<std::string> expected = {"p3", "r1"};
    for (const std::string& id : shown())
        if (id != "p3" && id != "r1" && id != "w1" && id != "f1" && id != "n1" && id != "fw") expected.push_back(id);
    // Checked before the question is answered: unlike a single tap on a caution arms, select-all
    // picks first and asks afterwards.
    EXPECT_EQ(picked(), expected);
    EXPECT_EQ(scene->getSellWindow()->getCountLabel()->getString(), std::to_string(expected.size()));
    waitDialog();
    ASSERT_TRUE(confirm()) << "the caution arms is among them";
    EXPECT_EQ(confirm()->getDialogID(), SummonerArmSellScene::CONFIRM_ALL_SELECT);
    EXPECT_EQ(confirm()->getTitle(), "Mind");
    answer(true);
    EXPECT_EQ(picked(), expected);
    // Again: nothing is missing now; No empties the whole pick.
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_ALL_SELECT);
    EXPECT_EQ(picked(), expected);
    waitDialog();
    // No empties all of the pick, "p3" and "r1" included, although they were picked by hand before
    // select-all.
    answer(false);
    EXPECT_TRUE(picked().empty());
    EXPECT_FALSE(badgeShown(1));
}

// Making the caution arms a favourite takes it out of what can be sold, so select-all has nothing
// left to ask about.
TEST_F(SummonerArmSellTest, SelectAllWithoutACautionArmsAsksNothing) {
    UserArmsInfoList::shared()->getObjectAtUserArmsID("c1")->setFavorite(1);
    scene->redrawArmList();
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_ALL_SELECT);
    waitDialog();
    EXPECT_EQ(running(), scene.get());
    // "r1", "x1" and the three plain ones. The rare arms is picked without a question here; rarity
    // is asked about at the sale.
    EXPECT_EQ(picked().size(), 5u);
    const std::vector<std::string> pick = picked();
    EXPECT_EQ(std::count(pick.begin(), pick.end(), "c1"), 0);
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_CLEAR);
    EXPECT_TRUE(picked().empty());
}

TEST_F(SummonerArmSellTest, SaleWithNothingPickedOnlyTellsTheNotice) {
    // Calls the handler directly, as the button in the window is off while nothing is picked. The
    // checks must not start in that case.
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_SELL);
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getDialogID(), SummonerArmSellScene::NOTICE_NOT_SELECT);
    EXPECT_EQ(notice()->getMessage(), "Pick first");
    EXPECT_EQ(scene->getCheckState(), SummonerArmSellScene::CHECK_IDLE);
    closeNotice();
}

// Three questions in a fixed order, each reached only by a Yes to the one before.
TEST_F(SummonerArmSellTest, TheChecksAskTheZodCapThenTheRarityThenTheListConfirmation) {
    // 99500 and the 910 of the two arms make 100410, which is over the cap of 100000, so the cap
    // question comes first.
    UserPointInfoList::shared()->setZod(kMaxZod - 500);
    tapArms("r1");
    tapArms("p1");
    // Goes through the window's own button, so this also covers the way from the window to the
    // scene. Other tests call the scene's handler.
    scene->getSellWindow()->pressSellButton();
    runChecks();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getDialogID(), SummonerArmSellScene::CONFIRM_ZOD_OVER);
    EXPECT_EQ(confirm()->getMessage(), "Zod over");
    answer(true);
    runChecks();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->getDialogID(), SummonerArmSellScene::CONFIRM_RARE);
    EXPECT_EQ(ParamList::shared()->getValue("rare"), "3");
    answer(true);
    runChecks();
    UnitListConfirmScene* list = listConfirm();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getParamText(), "Sell them?");
    EXPECT_EQ(list->getActionType(), UnitListConfirmScene::ACTION_SALE);
    // The first value is the number of arms picked, the second their price together, 900 and 10.
    EXPECT_EQ(list->getConfirmData().first.value, 2);
    EXPECT_EQ(list->getConfirmData().second.value, 910);
    // The confirmation shows its entries from the material store, which must hold the picks in the
    // order they were made.
    ASSERT_EQ(UserMaterialInfoList::shared()->getCount(), 2);
    EXPECT_EQ(UserMaterialInfoList::shared()->getObject(0)->getUserID(), "r1");
    EXPECT_EQ(UserMaterialInfoList::shared()->getObject(1)->getUserID(), "p1");
    EXPECT_TRUE(inStore("r1")) << "nothing sold before the last yes";
}

// 5000 and 810 stay below the cap, and the rarity 3 of "x1" is exempt through its series, so both
// questions are passed over.
TEST_F(SummonerArmSellTest, UnderTheCapAndOfTheExemptSeriesTheChecksGoStraightToTheConfirmation) {
    tapArms("x1");
    tapArms("p1");
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_SELL);
    runChecks();
    ASSERT_TRUE(listConfirm());
    EXPECT_EQ(scene->getCheckState(), SummonerArmSellScene::CHECK_CONFIRM);
}

TEST_F(SummonerArmSellTest, AnyNoReturnsTheChecksToIdleAndSellsNothing) {
    // The question answered No: 0 the Zod cap, 1 the rarity, 2 the list.
    for (int stop = 0; stop < 3; ++stop) {
        // 99500 and the 900 of "r1" go over the cap, so each round meets all three questions until
        // it stops at one.
        UserPointInfoList::shared()->setZod(kMaxZod - 500);
        // A No keeps the pick, so "r1" is still picked when the next round starts. Without this
        // line the tap below would drop it.
        scene->clearList();
        tapArms("r1");
        scene->getSellWindow()->pressSellButton();
        // Answers Yes to the questions before the one under test: with stop at 2, Yes to the cap
        // and to the rarity, then No to the list.
        for (int step = 0; step < stop; ++step) {
            runChecks();
            answer(true);
        }
        runChecks();
        EXPECT_NE(running(), scene.get()) << stop;
        answer(false);
        EXPECT_EQ(scene->getCheckState(), SummonerArmSellScene::CHECK_IDLE) << stop;
        EXPECT_TRUE(inStore("r1")) << stop;
        EXPECT_EQ(picked(), std::vector<std::string>{"r1"}) << stop;
        EXPECT_TRUE(queuedSales().empty()) << stop;
        // A few more frames, as checks that were not really at rest would bring up a question
        // again.
        stepFrames(3);
        EXPECT_EQ(running(), scene.get()) << "no question comes back by itself: " << stop;
    }
}

// The final Yes does everything at once: stores, list, Zod, pick and request. The result notice
// comes up afterwards and has no part in the sale itself.
TEST_F(SummonerArmSellTest, ASaleLeavesTheStoresRaisesTheZodAndQueuesItsRequestBeforeTheNoticeCloses) {
    // A request of another kind is queued beforehand, to show that the sale neither replaces nor
    // removes it.
    ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
    tapArms("p1");
    tapArms("p2");
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_SELL);
    runChecks();
    answer(true);
    EXPECT_FALSE(inStore("p1"));
    EXPECT_FALSE(inStore("p2"));
    EXPECT_EQ(indexOf("p1"), -1) << "the list is built again";
    // Two plain arms at 10 each.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kStartZod + 20);
    EXPECT_TRUE(picked().empty());
    EXPECT_EQ(scene->getCheckState(), SummonerArmSellScene::CHECK_SOLD);
    EXPECT_TRUE(scene->isSold());
    // Queued with the sale itself, while the result is still to be closed.
    std::vector<ArmsSellRequest*> sales = queuedSales();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(ids(sales[0]->getSellList()), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 2) << "nothing else dropped";
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getDialogID(), SummonerArmSellScene::NOTICE_SELL_RESULT);
    EXPECT_EQ(notice()->getMessage(), "Sold");
    EXPECT_EQ(ParamList::shared()->getValue("price"), "20");
    closeNotice();
    // The list of what was sold is kept for the result and emptied once the notice has been
    // closed.
    EXPECT_TRUE(scene->getSoldList().empty());

    // A second sale before the next step joins the same request. After a
    // sale the first press only rests the checks; the second starts them.
    tapArms("r1");
    tapArms("p3");
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_SELL);
    runChecks();
    EXPECT_EQ(running(), scene.get());
    EXPECT_EQ(scene->getCheckState(), SummonerArmSellScene::CHECK_IDLE);
    scene->touchSellLayoutButton(SummonerArmSellScene::TAG_SELL);
    runChecks();
    ASSERT_TRUE(confirm());
    // "r1" brings up the rarity question. 5020 and 910 are far below the cap, so that question
    // does not come.
    EXPECT_EQ(confirm()->getDialogID(), SummonerArmSellScene::CONFIRM_RARE);
    answer(true);
    runChecks();
    answer(true);
    sales = queuedSales();
    ASSERT_EQ(sales.size(), 1u);
    // The second sale is added behind the first in the same request, so four ids in order of sale
    // go out together.
    EXPECT_EQ(ids(sales[0]->getSellList()), (std::vector<std::string>{"p1", "p2", "r1", "p3"}));
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), kStartZod + 20 + 910);
    waitDialog();
    closeNotice();
}

// The pick is checked again when the scene comes back into sight, as an arms may have changed
// meanwhile so that it can no longer be sold.
TEST_F(SummonerArmSellTest, AnArmsMadeAFavouriteInItsDetailLeavesThePickOnReturn) {
    tapArms("p1");
    tapArms("p2");
    UserArmsInfoList::shared()->getObjectAtUserArmsID("p1")->setFavorite(1);
    // Called directly in place of a return from the detail screen.
    scene->onSceneVisible();
    EXPECT_EQ(picked(), std::vector<std::string>{"p2"});
    // "p1" was first, so "p2" moves from badge 2 to 1, and badge 2 must go out.
    expectBadge("p2", 1);
    EXPECT_FALSE(badgeShown(2));
    EXPECT_TRUE(greyed("p1"));
    EXPECT_EQ(scene->getSellWindow()->getCountLabel()->getString(), "1");
}

// The pick is kept apart from the shown list, and the badges are placed only for the arms that are
// listed.
TEST_F(SummonerArmSellTest, ThePickStaysOverASummonerSwitchWithItsBadgesOnTheShownList) {
    tapArms("p1");
    scene->selectSummoner(kHeroine);
    EXPECT_EQ(shown(), std::vector<std::string>{"s1"});
    EXPECT_FALSE(badgeShown(1)) << "the hero's pick is not listed";
    EXPECT_TRUE(greyed("s1")) << "worn by the heroine";
    tapArms("s1");
    waitDialog();
    closeNotice();
    // The refused tap on the heroine's arms leaves the hero's pick as it was, though that pick is
    // not in sight.
    EXPECT_EQ(picked(), std::vector<std::string>{"p1"});
    scene->selectSummoner(kHero);
    // Back on the hero's list the badge is shown again at the same arms, without a new tap.
    expectBadge("p1", 1);
}

// The dialog hides only the sale's own layers from the buttons up: the list
// stays in sight under it.
TEST_F(SummonerArmSellTest, TheSortDialogOpensOverTheLayersFromTheButtonsUp) {
    scene->touchSortFilterBtn();
    waitDialog();
    ASSERT_TRUE(dynamic_cast<SummonerArmSortScene*>(running()));
    // Checks each layer of the range, both ends included, so one layer left visible is reported by
    // its number.
    for (int n = SummonerArmSellScene::SORT_FIRST_LAYER; n <= SummonerArmSellScene::SORT_LAST_LAYER; ++n)
        EXPECT_FALSE(layer(n)->isVisible()) << n;
    EXPECT_TRUE(layer(SummonerArmListBaseScene::LIST_LAYER)->isVisible());
}

TEST_F(SummonerArmSellTest, TheEquipButtonGoesThroughTheStepToTheArmsEquipment) {
    scene->touchEquipButton();
    // The change leads to a step scene first, and the scene it goes on to is read from there. The
    // step is not run here.
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->getNextSceneID(), SummonerArmSellScene::EQUIP_SCENE_ID);
}

}  // namespace
