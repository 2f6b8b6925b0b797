// The arms skill learning list and its confirmation against the loopback
// game server: the list's layouts in an archive of the test's own (readable
// below), the rows' frames on a solid texture. Two summoners of the
// player's side with their own EP; arms 101 and 120 (summoner 1) and 110
// (summoner 2) offer the skills, 506 by arms of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "player/ArmsSortInfo.h"
#include "player/UserArmsSkillInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSummonerInfo.h"
#include "rules/SkillUtils.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "scene/SortFilterButtons.h"
#include "summon/ArmsSkillLearnScene.h"
#include "summon/ArmsSkillView.h"
#include "summon/SummonerArmSortScene.h"
#include "summon/SummonerSelectView.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Id of the request the list sends when it is entered. The reply to it names each summoner's
// learnable skills.
constexpr const char* kInfo = "Bs8ioE3S";
// Id of the request the confirmation sends on Yes. The tests that get that far expect it as the
// second request the server receives, after kInfo.
constexpr const char* kLearn = "yv2zWAG6";
// Equals the y of clip_area_long in kListLayout. The expected row positions are measured from it,
// so the two must change together.
constexpr float kClipTop = 260;

// x, y, width, height, font size, control name.
const std::vector<std::string> kListLayout = {
    "0,180,640,80,10,select_panel",      "0,260,640,600,10,clip_area_long",
    "0,260,640,600,10,scroll_area_long", "0,180,640,700,10,swipe_area_long",
};
// The second layout lies over the same rectangle as clip_area_long, 600 high from y 260.
const std::vector<std::string> kSellLayout = {"0,260,640,600,10,sell_area"};
// Names registered in the frame cache by SetUp, all showing the same picture, so the tests can
// check positions and parents but not the look of a frame.
const std::vector<std::string> kFrames = {
    "btn_square_middle1.png", "btn_square_middle2.png", "c_label_yellow18_cost.png",
    "c_label_yellow17_necessaryep.png", "btn_middle1.png", "btn_middle2.png", "btn_middle_label_yes.png",
    "btn_middle_label_no.png", "btn_square_sub1.png", "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png",
    "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png", "c_label_orange24_learn_enchant.png",
    "c_label_orange24_origin_weapon.png", "c_label_orange17_possessionep.png",
};

// Ends every line with a line break, the last one too, and gives an empty text for no lines.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The first passive kind of the category, found by the category rule itself.
int kindOf(SkillUtils::PassiveCategory category) {
    // Tries kinds 1 to 999 and takes the first match. The 0 returned when none matches is also
    // what SkillRow uses for "no effect", so SetUp asserts against it.
    for (int kind = 1; kind < 1000; ++kind) {
        if (SkillUtils::isPassive(category, kind, {})) return kind;
    }
    return 0;
}

// One skill of the test data. addSkill writes cost as the sort value, price as the first arms
// value and type as the icon id.
struct SkillRow {
    int id;
    int cost;
    int price;
    int type;
    int passiveKind;  // 0: no effect
};

// Both summoners' learnable skills, nothing learned yet.
gameserver::Reply infoReply(const std::string& one, const std::string& two) {
    // A record carries the summoner's id, an empty list of learned skills and the learnable ids as
    // one comma separated string.
    auto record = [](int summoner, const std::string& learnable) {
        return R"({"73BLWpUu": ")" + std::to_string(summoner) + R"(", "f91oUy7C": "", "dE1CMp2J": ")" + learnable +
               R"("})";
    };
    std::string rows = record(1, one);
    // An empty second list leaves out summoner 2's record altogether instead of sending one
    // without skills.
    if (!two.empty()) rows += "," + record(2, two);
    return SceneServerFixture::replyOf(R"({"request": ")" + std::string(kInfo) +
                                       R"(", "header": {"e2LPRjc8": "t"}, "body": {"j41VDZ5N": [)" + rows + "]}}");
}

// SetUp builds the archive, the player's data and the skill data, but enters no screen. A test
// calls open() when it is ready, so it can first change the stored settings or the player's
// summoners. The helpers then act on the list member and pump the director until the awaited scene
// runs.
class ArmsSkillLearnTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // May end SetUp here with the test skipped. Everything below is then not made, which is
        // why TearDown asks IsSkipped() before it gives anything back.
        TV2_REQUIRE_GL();
        // A failed ASSERT inside open() only leaves open() itself. The wrapper makes the failure
        // end SetUp too.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("summoner.cpk",
                   {{"layout/summoner/SummonerArmListClipScroll.csv", joinLines(kListLayout), "", ""},
                    {"layout/summoner/SummonerArmSellListClipScroll.csv", joinLines(kSellLayout), "", ""},
                    {"summoner_thum.png", tv2test::solidPNG(140, 100, tv2test::colors::kWhite), "", ""}});
        // The archive has to be packed before it can be bound, and bound before a scene looks for
        // its layouts.
        FileManager::shared()->bindCpkAndWait("summoner.cpk");
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The fixture holds its own reference for the whole test. TearDown gives it back after the
        // frames cut from the texture have been removed.
        image->retain();
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 40)),
                                                            name);
        // Each entry is a key and its text, split by the first comma. The lost connection test
        // compares the notice with the CONNECT_ERROR text.
        TextManager::shared()->addLines({"ARMS_SKILL_LEARN,Learn skills", "ARMS_SKILL_LEARN_CONFIRM1,Learn this",
                                         "ARMS_SKILL_LEARN_CONFIRM2,skill?", "CONNECT_ERROR,Connection lost"});
        // Back leads to this scene id, so something must be registered under it for the director
        // to run. The factory ignores its argument.
        SceneUtils::registerGameScene(ArmsSkillLearnScene::BACK_SCENE_ID,
                                      [](int) -> GameScene* { return new LandingScene(); });
        tv2test::addSummonerEntry(1, 1, "a1");
        tv2test::addSummonerEntry(1, 2, "a2");
        tv2test::addUserArms("a1", 101, 1);
        tv2test::addUserArms("a2", 110, 1);
        // Arms 101 and 110 are the ones the player's two summoners carry. Arms 120 is added
        // further down as a master row only and gets no image.
        for (int arms : {101, 110}) {
            auto* look = new ArmsImageMst();
            look->setArmsImgID(arms);
            look->setArmsID(arms);
            look->setImgThum("summoner_thum.png");
            ArmsImageMstList::shared()->addObject(look);
        }
        ep(1, 500);
        ep(2, 300);
        const int spark = kindOf(SkillUtils::PassiveCategory::Spark);
        const int critical = kindOf(SkillUtils::PassiveCategory::Critical);
        // With kind 0 addSkill would create skills 502 and 504 without an effect, and the filter
        // cases would fail for a reason hard to trace. The test stops here instead.
        ASSERT_NE(spark, 0);
        ASSERT_NE(critical, 0);
        // The costs are chosen with ties, 502 and 506 at 1, 503 and 504 at 2, so that the order by
        // id within a cost shows. The types order the skills differently from the costs, which
        // tells the two sort states apart.
        const SkillRow skills[] = {{501, 4, 100, 3, 0},      {502, 1, 50, 5, spark}, {503, 2, 200, 1, 0},
                                   {504, 2, 80, 2, critical}, {505, 3, 120, 4, 0},    {506, 1, 100, 6, 0}};
        for (const SkillRow& s : skills) addSkill(s);
        tv2test::addArmsRow({101, 1, 80})->setArmsSkillInfo("1:501:0,1:502:0,1:503:0,1:504:0");
        tv2test::addArmsRow({110, 2, 80})->setArmsSkillInfo("1:505:0,1:506:0");
        // Skill 506 now belongs to an arms of each summoner. The test of who pays for it depends
        // on this row.
        tv2test::addArmsRow({120, 1, 80})->setArmsSkillInfo("1:506:0");
        ArmsSkillSortInfo::shared()->getFlgWithSceneID(ArmsSkillLearnScene::SCENE_ID);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The list goes first, while the frames, the texture and the archive it was built from
            // still exist. The base class is torn down last, skipped or not.
            list.reset();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    static void ep(int summoner, int value) {
        // Creates the balance only when the summoner has none, so a second call for the same
        // summoner changes the value and adds no duplicate.
        if (!UserPointInfoList::shared()->getObjectWithCommonType(UserPointInfoList::SP, summoner)) {
            auto* balance = new UserPointInfo();
            balance->setCommonType(UserPointInfoList::SP);
            balance->setTargetID(summoner);
            UserPointInfoList::shared()->addObject(balance);
        }
        UserPointInfoList::shared()->setSP(value, summoner);
    }
    static void addSkill(const SkillRow& row) {
        auto* s = new ArmsSkillMst();
        s->setArmsSkillID(row.id);
        s->setArmsSkillName("Skill " + std::to_string(row.id));
        s->setSortValue(row.cost);
        s->setArmsValue1(row.price);
        s->setIconID(row.type);
        // The passive's id is the skill's id times ten, for example 5020 for skill 502, which
        // keeps the ids distinct. Skills of kind 0 get no passive at all.
        if (row.passiveKind) {
            auto* p = new PassiveSkillMst();
            p->setPassiveSkillID(row.id * 10);
            p->setProcessID(row.passiveKind);
            PassiveSkillMstList::shared()->addObject(row.id * 10, p);
            s->addPassiveSkillID(row.id * 10);
        }
        ArmsSkillMstList::shared()->addObject(row.id, s);
    }
    // The list entered over the reply, rows drawn.
    ArmsSkillLearnScene* open(const std::string& one = "504,501,503,502,506", const std::string& two = "505,506") {
        // The reply must be in place before the scene is shown, because entering the list sends
        // the request. The default ids are out of order on purpose of the checks: the shown order
        // can then only come from sorting.
        server.reply(kInfo, infoReply(one, two));
        list = ArmsSkillLearnScene::create();
        show(list.get());
        EXPECT_TRUE(pumpUntil([&] { return list->isInitialized() && runningId() == ArmsSkillLearnScene::SCENE_ID; },
                              10));
        // The pointer is borrowed. The list member keeps the scene alive until TearDown or the
        // next open().
        return list.get();
    }
    // Skill ids in the order the list shows them, top row first.
    std::vector<int> shown() const {
        std::vector<int> ids;
        for (const ArmsSkillMst* s : list->getShownSkillList()) ids.push_back(s->getArmsSkillID());
        return ids;
    }
    static bool drawn(const ArmsSkillView* row) {
        // A row object outlives its place on the list, so having one proves nothing. It counts as
        // drawn when the first piece of its window has a parent node.
        return row && row->getWindow() && !row->getWindow()->getPieces().empty() &&
               row->getWindow()->getPieces().front()->getParent() != nullptr;
    }
    // The sort settings stored for the list, then the return from the dialog.
    void storeAndReturn(int sortState, int order, const SortInfoBase::FilterState& filter) {
        ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
        sort->setSortState(sortState);
        sort->setOrderFlg(order);
        sort->setFilterState(filter);
        // Stores the settings under the list's scene id. It has to follow the three setters and
        // precede the return, where the list compares and applies them.
        sort->setFlgWithSceneID(ArmsSkillLearnScene::SCENE_ID);
        returnToList();
    }
    // The list shown again, its layers slid back in.
    void returnToList() {
        list->onSceneVisible();
        // Waits on x alone, as the slide is horizontal. The y is the scroll offset, which the
        // tests check separately.
        EXPECT_TRUE(pumpUntil([&] { return list->getLayer(ArmsSkillListBaseScene::LIST_LAYER)->getPositionX() == 0; },
                              10));
    }
    // Every number the sub-header shows.
    std::vector<std::string> subHeaderTexts() const {
        std::vector<std::string> texts;
        // The layer holds other nodes besides labels, and the cast passes over those.
        for (Node* child : list->getLayer(ArmsSkillLearnScene::TOP_WORK_LAYER)->getChildren()) {
            if (auto* label = dynamic_cast<StringLabel*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
    ArmsSkillLearnConfirmScene* confirm() const {
        // Null while any other scene is running, so the waits can poll it.
        return dynamic_cast<ArmsSkillLearnConfirmScene*>(director()->getRunningScene());
    }
    ArmsSkillLearnConfirmScene* openConfirm(int skillId) {
        list->touchLearn(skillId);
        // If the dialog does not come up in time this only records a failure and may return null,
        // hence the ASSERT_NE in the callers.
        EXPECT_TRUE(pumpUntil([&] { return confirm() && confirm()->isInitialized(); }, 10));
        return confirm();
    }
    void swipe(GameScene::SwipeDirection direction) {
        // The end point (320, 500) lies inside swipe_area_long, which spans y 180 to 880. The
        // start is 100 to the right of it for a swipe to the left, and 100 to the left otherwise.
        const Vec2 end = CommonUtils::convertPosition(320, 500);
        list->onSwipe(direction, end + Vec2(direction == GameScene::SWIPE_LEFT ? 100 : -100, 0), end);
    }

    critest::CriWorld world;
    Texture2D* image = nullptr;
    RefPtr<ArmsSkillLearnScene> list;
};

TEST_F(ArmsSkillLearnTest, TheListHoldsTheSummonersLearnableSkillsByCostThenIdWithNothingStored) {
    ArmsSkillLearnScene* scene = open();
    ASSERT_GE(server.receivedCount(), 1u);
    EXPECT_EQ(server.received()[0].requestId, kInfo);
    EXPECT_EQ(scene->getSummonerIdList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(scene->getActiveSummonerID(), 1);
    ASSERT_NE(scene->getSelectView(), nullptr);
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 1);
    // Costs 1, 1, 2, 2, 4, with the lower id first within a cost. Skill 505 is missing because
    // only summoner 2 can learn it.
    EXPECT_EQ(shown(), (std::vector<int>{502, 506, 503, 504, 501}));
    for (size_t i = 0; i < shown().size(); ++i) {
        ArmsSkillView* row = scene->getRowView(shown()[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getViewX(), 10);
        // The first row starts 16 below the clip area and the rows are 124 apart: 276, 400, 524,
        // 648 and 772 for the five skills.
        EXPECT_FLOAT_EQ(row->getViewY(), kClipTop + 16 + 124 * static_cast<float>(i)) << i;
        EXPECT_TRUE(drawn(row));
    }
    const std::vector<std::string> texts = subHeaderTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "500"), texts.end()) << "summoner 1's EP";
    SpriteButton* sortButton = SortFilterButtons::get(scene, false);
    ASSERT_NE(sortButton, nullptr);
    EXPECT_FLOAT_EQ(sortButton->getPositionX(), 548);
    EXPECT_FLOAT_EQ(sortButton->getPositionY(), 170);
    EXPECT_EQ(sortButton->getLayerId(), ArmsSkillListBaseScene::BUTTON_LAYER);
}

TEST_F(ArmsSkillLearnTest, TheStoredSettingsFilterAndSortTheList) {
    struct Case {
        const char* what;
        int sortState, order;
        SortInfoBase::FilterState filter;
        std::vector<int> ids;
    };
    SortInfoBase::FilterState onlySpark, onlyPlain;
    // A bit set to true hides its group. onlySpark leaves just bit 8 open and onlyPlain just bit
    // 16, so 502 remains in the first case and the three skills without a passive in the second.
    for (int bit = 1; bit <= 16; ++bit) {
        onlySpark[bit] = bit != 8;
        onlyPlain[bit] = bit != 16;
    }
    // Key 22 hides cost 4, which is skill 501 alone. Descending order turns only the cost around:
    // 503 still stands before 504, and 502 before 506. By type the skills run 1, 2, 3, 5, 6.
    const std::vector<Case> cases = {
        {"cost 4 hidden", 0, 0, {{22, true}}, {502, 506, 503, 504}},
        {"only spark shown", 0, 0, onlySpark, {502}},
        {"other keeps the skills without effects", 0, 0, onlyPlain, {506, 503, 501}},
        {"cost descending", 0, 1, {}, {501, 503, 504, 502, 506}},
        {"type ascending", 1, 0, {}, {503, 504, 501, 502, 506}},
    };
    ArmsSkillLearnScene* scene = open();
    // The cases run on one scene, each starting from what the previous one left. The empty filter
    // of the fourth case therefore also shows that rows hidden by the third come back.
    for (const Case& c : cases) {
        storeAndReturn(c.sortState, c.order, c.filter);
        EXPECT_EQ(shown(), c.ids) << c.what;
        EXPECT_EQ(scene->getLoggedSortState(), c.sortState) << c.what;
    }
}

TEST_F(ArmsSkillLearnTest, ARowThatLeavesTheListComesBackAsTheSameRow) {
    ArmsSkillLearnScene* scene = open();
    ArmsSkillView* before = scene->getRowView(501);
    ASSERT_NE(before, nullptr);
    // Hides cost 4, so 501 leaves the list. The scene must keep the row object, or the pointer
    // held in before would dangle.
    storeAndReturn(0, 0, {{22, true}});
    EXPECT_EQ(scene->getRowView(501), before) << "kept for the screen's life";
    EXPECT_FALSE(drawn(before)) << "not on the list any more";
    storeAndReturn(0, 0, {});
    EXPECT_EQ(scene->getRowView(501), before);
    EXPECT_TRUE(drawn(before));
    // Skill 501 is the last of five rows, index 4, so it returns to 260 + 16 + 496 = 772.
    EXPECT_FLOAT_EQ(before->getViewY(), kClipTop + 16 + 124 * 4);
    auto* learn = dynamic_cast<LearnArmsSkillView*>(before);
    ASSERT_NE(learn, nullptr);
    ASSERT_NE(learn->getLearnButton(), nullptr);
    // The button is not among the window pieces that drawn() looks at, so its parent is checked by
    // itself.
    EXPECT_NE(learn->getLearnButton()->getNormalSprite()->getParent(), nullptr) << "its button is back too";
    EXPECT_TRUE(learn->getLearnButton()->getIsEnable()) << "500 EP pay 100";
}

TEST_F(ArmsSkillLearnTest, ClosingTheDialogWithoutAChangeLeavesTheListAndItsOffset) {
    ArmsSkillLearnScene* scene = open();
    GameLayer* layer = scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER);
    // An offset of two rows, 2 * 124. It must survive a return without changes and go back to 0
    // after one with changes.
    layer->setPosition(Vec2(0, 248));
    ArmsSkillView* row = scene->getRowView(502);
    EXPECT_FALSE(scene->isChangeSortFilterSettings());
    returnToList();
    EXPECT_EQ(layer->getPosition(), Vec2(0, 248));
    EXPECT_EQ(scene->getRowView(502), row);
    EXPECT_EQ(shown(), (std::vector<int>{502, 506, 503, 504, 501}));
    storeAndReturn(0, 1, {});
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0)) << "a change rebuilds the list from its top";
    EXPECT_EQ(shown(), (std::vector<int>{501, 503, 504, 502, 506}));
}

TEST_F(ArmsSkillLearnTest, TheSortButtonOpensTheSkillDialogForTheListAndBackChangesNothing) {
    // The settings as the dialog writes them back: every key it has, each on or off.
    ArmsSkillSortInfo* sort = ArmsSkillSortInfo::shared();
    // Done before open(), so the list starts from the same complete set of keys that the dialog
    // writes back. Back must then leave nothing that counts as a change.
    for (const auto& group : SummonerArmSkillSortScene::groups()) {
        for (int i = 0; i < group.count(); ++i) sort->setFilterState(group.bitAt(i), false);
    }
    sort->setFlgWithSceneID(ArmsSkillLearnScene::SCENE_ID);
    ArmsSkillLearnScene* scene = open();
    GameLayer* layer = scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER);
    ArmsSkillView* row = scene->getRowView(503);
    scene->touchSortFilterBtn();
    auto dialog = [&] { return dynamic_cast<SummonerArmSkillSortScene*>(director()->getRunningScene()); };
    ASSERT_TRUE(pumpUntil([&] { return dialog() && dialog()->isInitialized(); }, 10));
    EXPECT_EQ(dialog()->getEditedSceneId(), ArmsSkillLearnScene::SCENE_ID);
    layer->setPosition(Vec2(0, 124));  // as the player left it
    dialog()->touchBackPressed();
    // The running id changes before the list has finished sliding in, so both conditions are
    // needed before the offset is read.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArmsSkillLearnScene::SCENE_ID && layer->getPositionX() == 0; },
                          10));
    EXPECT_FALSE(scene->isChangeSortFilterSettings());
    EXPECT_FLOAT_EQ(layer->getPositionY(), 124);
    EXPECT_EQ(scene->getRowView(503), row);
    EXPECT_EQ(shown(), (std::vector<int>{502, 506, 503, 504, 501}));
}

TEST_F(ArmsSkillLearnTest, SwipesWrapAroundTheSummonersAndEachKeepsItsOffset) {
    ArmsSkillLearnScene* scene = open();
    GameLayer* layer = scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER);
    layer->setPosition(Vec2(0, 200));
    // The offset 200 belongs to summoner 1 and is kept when the swipe leaves that list. Summoner 2
    // is seen for the first time and starts at 0.
    swipe(GameScene::SWIPE_LEFT);
    EXPECT_EQ(scene->getActiveSummonerID(), 2) << "left from the first is the last";
    EXPECT_EQ(scene->getSelectView()->getActiveSummonerID(), 2);
    EXPECT_EQ(shown(), (std::vector<int>{506, 505}));
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    std::vector<std::string> texts = subHeaderTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "300"), texts.end()) << "summoner 2's EP";
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "500"), texts.end());
    layer->setPosition(Vec2(0, 80));
    swipe(GameScene::SWIPE_RIGHT);
    EXPECT_EQ(scene->getActiveSummonerID(), 1) << "right from the last is the first";
    EXPECT_EQ(layer->getPosition(), Vec2(0, 200));
    // Wraps from summoner 1 to 2 again and finds the 80 set on the earlier visit, not summoner 1's
    // 200.
    swipe(GameScene::SWIPE_RIGHT);
    EXPECT_EQ(layer->getPosition(), Vec2(0, 80));
    // A swipe ending outside the swipe area changes nothing.
    scene->onSwipe(GameScene::SWIPE_LEFT, CommonUtils::convertPosition(420, 1000),
                   CommonUtils::convertPosition(320, 1000));
    EXPECT_EQ(scene->getActiveSummonerID(), 2);
}

TEST_F(ArmsSkillLearnTest, WithOneSummonerSwipesChangeNothing) {
    for (UserSummonerInfo* entry : *UserSummonerInfoList::shared()) {
        if (entry->getSummonerID() == 2) {
            // Removing an entry while walking the list invalidates the walk, so the loop ends at
            // once.
            UserSummonerInfoList::shared()->removeObject(entry);
            break;
        }
    }
    ArmsSkillLearnScene* scene = open();
    // The server's reply still holds a record for summoner 2. The ids on the screen follow the
    // player's own entries, not the reply.
    ASSERT_EQ(scene->getSummonerIdList(), (std::vector<int>{1}));
    scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER)->setPosition(Vec2(0, 120));
    for (auto direction : {GameScene::SWIPE_LEFT, GameScene::SWIPE_RIGHT}) {
        swipe(direction);
        EXPECT_EQ(scene->getActiveSummonerID(), 1);
        EXPECT_EQ(scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER)->getPosition(), Vec2(0, 120));
    }
}

TEST_F(ArmsSkillLearnTest, TheLearnEventOpensTheConfirmationAndNoChangesNothing) {
    ArmsSkillLearnScene* scene = open();
    ArmsSkillLearnConfirmScene* dialog = openConfirm(501);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSkill()->getArmsSkillID(), 501);
    EXPECT_EQ(dialog->getSummonerID(), 1);
    EXPECT_EQ(dialog->getMaskLayer(), 73);
    EXPECT_EQ(dialog->getDrawLayer(), 74);
    ASSERT_NE(dialog->getOriginArms(), nullptr);
    // Arms 101 is the one whose skill info lists 501.
    EXPECT_EQ(dialog->getOriginArms()->getArmsID(), 101);
    EXPECT_EQ(dialog->getPrice(), 100);
    EXPECT_EQ(dialog->getHeldEp(), 500);
    EXPECT_FALSE(scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER)->isActive()) << "the list is masked";
    EXPECT_EQ(scene->getConfirmSkill()->getArmsSkillID(), 501);
    dialog->touchNo();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArmsSkillLearnScene::SCENE_ID; }, 10));
    // The list remembers the skill in question only while the confirmation is open.
    EXPECT_EQ(scene->getConfirmSkill(), nullptr);
    EXPECT_EQ(shown(), (std::vector<int>{502, 506, 503, 504, 501}));
    EXPECT_FALSE(UserArmsSkillInfoList::shared()->checkContainArmsSkillID(501));
    EXPECT_TRUE(scene->getLayer(ArmsSkillListBaseScene::LIST_LAYER)->isActive());
    // The single request is the list's own, sent on entry.
    EXPECT_EQ(server.receivedCount(), 1u) << "nothing sent";
}

TEST_F(ArmsSkillLearnTest, YesLearnsTheSkillOnceTheServerTookItAndTheDialogClosesAfterTheAnimation) {
    ArmsSkillLearnScene* scene = open();
    ArmsSkillLearnConfirmScene* dialog = openConfirm(503);
    ASSERT_NE(dialog, nullptr);
    // Keeps the dialog alive after it has left the director, so its flags can still be read at the
    // end of the test.
    RefPtr<ArmsSkillLearnConfirmScene> hold(dialog);
    server.reply(kLearn, emptyReplyFor(kLearn));
    dialog->touchYes();
    // Both buttons are off as soon as Yes is touched, which keeps a second touch from sending the
    // request again.
    EXPECT_FALSE(dialog->getYesButton()->getIsEnable());
    EXPECT_FALSE(dialog->getNoButton()->getIsEnable());
    // Nothing has been pumped since touchYes(), so the reply cannot have been handled yet.
    EXPECT_FALSE(UserArmsSkillInfoList::shared()->checkContainArmsSkillID(503)) << "not before the reply";
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArmsSkillLearnScene::SCENE_ID; }, 10));
    ASSERT_EQ(server.receivedCount(), 2u);
    const auto sent = server.received()[1];
    EXPECT_EQ(sent.requestId, kLearn);
    // The first group is the payment: 200 is the price of skill 503 and the last field is the
    // summoner who pays. The second group names the summoner and the skill learned.
    auto pay = sent.group("8Z2NQrx1");
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(pay[0]["mnZ5K4Ii"].to_str(), "4");
    EXPECT_EQ(pay[0]["wJsB35iH"].to_str(), "200");
    EXPECT_EQ(pay[0]["29MgiJIQ"].to_str(), "32");
    EXPECT_EQ(pay[0]["73BLWpUu"].to_str(), "1");
    auto skill = sent.group("j41VDZ5N");
    ASSERT_EQ(skill.size(), 1u);
    EXPECT_EQ(skill[0]["73BLWpUu"].to_str(), "1");
    EXPECT_EQ(skill[0]["f91oUy7C"].to_str(), "503");
    EXPECT_TRUE(hold->isAnimeStarted());
    EXPECT_TRUE(hold->isClosing());
    UserArmsSkillInfo* record = UserArmsSkillInfoList::shared()->getObjectAtSummonerID(1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isMaster(503));
    // The row disappears although the server was not asked for the list again: the two requests
    // are the entry and the learning.
    EXPECT_EQ(shown(), (std::vector<int>{502, 506, 504, 501})) << "learned: gone from the list";
    EXPECT_EQ(scene->getConfirmSkill(), nullptr);
}

TEST_F(ArmsSkillLearnTest, ARefusedLearningRecordsNothingAndGivesTheButtonsBack) {
    open();
    ArmsSkillLearnConfirmScene* dialog = openConfirm(503);
    ASSERT_NE(dialog, nullptr);
    RefPtr<ArmsSkillLearnConfirmScene> hold(dialog);
    // The server answers, but with a refusal. The dialog must stay open and usable behind the
    // notice, with nothing recorded.
    server.reply(kLearn, refusalFor(kLearn));
    dialog->touchYes();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    EXPECT_TRUE(dialog->getYesButton()->getIsEnable());
    EXPECT_TRUE(dialog->getNoButton()->getIsEnable());
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_FALSE(dialog->isAnimeStarted());
    EXPECT_FALSE(UserArmsSkillInfoList::shared()->checkContainArmsSkillID(503));
}

TEST_F(ArmsSkillLearnTest, ALostLearningRecordsNothingAndGivesTheButtonsBack) {
    open();
    ArmsSkillLearnConfirmScene* dialog = openConfirm(503);
    ASSERT_NE(dialog, nullptr);
    RefPtr<ArmsSkillLearnConfirmScene> hold(dialog);
    // Stopped only once the dialog is open, because the list needs its reply first. The learning
    // request then gets no answer at all.
    server.stop();
    dialog->touchYes();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 20));
    EXPECT_EQ(notice()->getMessage(), "Connection lost");
    EXPECT_TRUE(dialog->getYesButton()->getIsEnable());
    EXPECT_TRUE(dialog->getNoButton()->getIsEnable());
    EXPECT_FALSE(UserArmsSkillInfoList::shared()->checkContainArmsSkillID(503));
}

TEST_F(ArmsSkillLearnTest, ASkillOfBothSummonersArmsIsPaidByTheListsSummoner) {
    ArmsSkillLearnScene* scene = open();
    // The skill has to be picked from summoner 2's list. The payer follows the summoner shown, not
    // the first arms found to offer 506.
    swipe(GameScene::SWIPE_RIGHT);
    ASSERT_EQ(scene->getActiveSummonerID(), 2);
    ArmsSkillLearnConfirmScene* dialog = openConfirm(506);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSummonerID(), 2) << "arms 120 of summoner 1 lists it too";
    EXPECT_EQ(dialog->getHeldEp(), 300);
    server.reply(kLearn, emptyReplyFor(kLearn));
    dialog->touchYes();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArmsSkillLearnScene::SCENE_ID; }, 10));
    ASSERT_EQ(server.receivedCount(), 2u);
    // The payment and the learning must name the same summoner, so both groups are checked.
    EXPECT_EQ(server.received()[1].group("8Z2NQrx1")[0]["73BLWpUu"].to_str(), "2");
    EXPECT_EQ(server.received()[1].group("j41VDZ5N")[0]["73BLWpUu"].to_str(), "2");
    EXPECT_TRUE(UserArmsSkillInfoList::shared()->getObjectAtSummonerID(2)->isMaster(506));
    EXPECT_FALSE(UserArmsSkillInfoList::shared()->getObjectAtSummonerID(1)->isMaster(506));
}

TEST_F(ArmsSkillLearnTest, ASummonerWithoutARecordGetsOneWhenItLearns) {
    // Called directly, without a list or a server. Summoner 7 appears nowhere in the test data, so
    // no record can exist for it beforehand.
    ArmsSkillLearnConfirmScene::getArmsSkillProc(7, 505);
    UserArmsSkillInfo* made = UserArmsSkillInfoList::shared()->getObjectAtSummonerID(7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getArmsSkillIdList(), (std::vector<int>{505}));
    ArmsSkillLearnConfirmScene::getArmsSkillProc(7, 506);
    ArmsSkillLearnConfirmScene::getArmsSkillProc(7, 506);
    EXPECT_EQ(made->getArmsSkillIdList(), (std::vector<int>{505, 506})) << "once each";
    // No list was opened, so no record came from a reply and the one counted is the one just made.
    EXPECT_EQ(UserArmsSkillInfoList::shared()->count(), 1u);
    made->setMasterableArmsSkillInfo("504,507,508");
    ArmsSkillLearnConfirmScene::getArmsSkillProc(7, 507);
    // Learning 507 moves it from the learnable ids to the learned ones and leaves 504 and 508 in
    // their order.
    EXPECT_EQ(made->getMasterableArmsSkillIdList(), (std::vector<int>{504, 508})) << "no longer to learn";
    EXPECT_TRUE(made->isMaster(507));
}

TEST_F(ArmsSkillLearnTest, BackGoesToTheUnitMenu) {
    ArmsSkillLearnScene* scene = open();
    EXPECT_TRUE(scene->touchBackPressed());
    // The id is the one SetUp registered LandingScene under.
    ASSERT_TRUE(pumpUntil([&] { return runningId() == ArmsSkillLearnScene::BACK_SCENE_ID; }, 10));
}

}  // namespace
